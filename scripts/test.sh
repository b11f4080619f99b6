#!/usr/bin/env bash
# Builds everything with AddressSanitizer and UndefinedBehaviorSanitizer and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/deps.sh test

build=build/asan
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DMOJITALLY_SANITIZE=ON >/dev/null
cmake --build "$build"

# Any sanitizer report fails the test that caused it.
export ASAN_OPTIONS="halt_on_error=1:detect_leaks=1:strict_string_checks=1"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
export LSAN_OPTIONS="suppressions=$PWD/scripts/lsan.supp:print_suppressions=0"

# Tests that need a display get one; the window tests start their own X servers where they
# need particular settings.
xvfb-run -a -s "-screen 0 1280x1024x24" ctest --test-dir "$build" --output-on-failure -j2

# The Debian package, checked and started from where it unpacks.
scripts/package.sh

# A short fuzzing pass, so that a regression shows up here; a long run is scripts/fuzz.sh 600.
scripts/fuzz.sh 10

# The library and its tests once more, built for Windows and run under Wine.
scripts/test-windows.sh
