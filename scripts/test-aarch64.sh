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

# Left out: the tests whose child process switches to another user or is killed part-way through a
# save, which hang under qemu-user. The display tests run, with Xvfb started as a host program.
echo "ARM tests under qemu-user"
GTEST_FILTER='-AtomicFile.AFolderThatTakesNoNewFile:SettingsSaveFaults.*:SettingsKillLoop.*' \
  ctest --preset aarch64-cross

now=$SECONDS
echo "ARM stage: $((now - start)) s (build $((built - start)) s, tests $((now - built)) s)"
