#!/usr/bin/env bash
# Cross-builds the library and its tests for 64-bit ARM Linux with Debian's cross compiler and runs
# them under qemu-user, which takes the target's C library and libstdc++ from the compiler's
# folder (cmake/aarch64-linux-gnu.cmake). Run by scripts/test.sh.
set -euo pipefail
cd "$(dirname "$0")/.."
start=$SECONDS

cmake --preset aarch64-cross >/dev/null
cmake --build --preset aarch64-cross
built=$SECONDS

# Left out: the tests that fork a child of their own, which spins in qemu-user right after the fork
# and never reaches its first system call; they test the POSIX save and the reading of special
# files, the same code as on x86-64, where they run. The display tests run, with Xvfb started as a
# host program.
echo "ARM tests under qemu-user"
forking='AtomicFile.AFolderThatTakesNoNewFile:SettingsSaveFaults.*:*SettingsKillLoop.*'
forking+=':SpecialFiles.*:SaveCallStops.*:SaveStops.*:SharedFiles.*:EditorStorm.*'
forking+=':DroppedWrites.*:FileSystems.*:SettingsSaver.*:SaveProcessStops.*:Rclone.*'
GTEST_FILTER="-$forking" ctest --preset aarch64-cross

now=$SECONDS
echo "ARM stage: $((now - start)) s (build $((built - start)) s, tests $((now - built)) s)"
