#!/usr/bin/env bash
# Builds everything with AddressSanitizer and UndefinedBehaviorSanitizer and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/deps.sh test

# Warnings are errors here and in the fuzz and Windows builds below, which take the option from
# the environment.
export MOJITALLY_WERROR=ON
cmake --preset asan -DMOJITALLY_WERROR=ON >/dev/null
cmake --build --preset asan
scripts/lint.sh --strict build/asan

# Tests that need a display get one; the window tests start their own X servers where they
# need particular settings. The test preset makes any sanitizer report fail its test.
xvfb-run -a -s "-screen 0 1280x1024x24" ctest --preset asan

# The Debian package, checked and started from where it unpacks.
scripts/package.sh

# A short fuzzing pass, so that a regression shows up here; a long run is scripts/fuzz.sh 600.
scripts/fuzz.sh 10

# The library and its tests once more, built for Windows and run under Wine; then the Windows
# program's window under Wine.
scripts/test-windows.sh
scripts/test-wine-window.sh

# The library and its tests once more, built for 64-bit ARM Linux and run under qemu-user.
scripts/test-aarch64.sh
