#!/usr/bin/env bash
# Builds everything with AddressSanitizer and UndefinedBehaviorSanitizer and runs every test,
# then prints the time each stage took.
set -euo pipefail
cd "$(dirname "$0")/.."

stages=()
stage() {
  local name=$1 start=$SECONDS
  shift
  echo "== $name"
  "$@"
  stages+=("$(printf '%-40s %4d s' "$name" $((SECONDS - start)))")
}
summary() {
  local status=$?
  echo "== stages (load $(cut -d' ' -f1-3 /proc/loadavg))"
  [ ${#stages[@]} -eq 0 ] || printf '  %s\n' "${stages[@]}"
  [ "$status" -eq 0 ] && echo "== every test passed in $SECONDS s" || echo "== FAILED after $SECONDS s"
}
trap summary EXIT

stage "packages and locales" scripts/deps.sh test

# Warnings are errors here and in the fuzz and Windows builds below, which take the option from
# the environment.
export MOJITALLY_WERROR=ON
build_asan() {
  cmake --preset asan -DMOJITALLY_WERROR=ON >/dev/null
  cmake --build --preset asan
}
stage "sanitizer build" build_asan
# clang-tidy runs in .ci/run, beside this command (scripts/lint.sh).
stage "formatting" scripts/lint.sh --format-only

# Tests that need a display get one; the window tests start their own X servers where they
# need particular settings. The test preset makes any sanitizer report fail its test.
stage "tests under the sanitizers" xvfb-run -a -s "-screen 0 1280x1024x24" ctest --preset asan
# Once more in the language of the program's users, whose system messages and font names come
# in Japanese: a test that holds only in English fails here.
stage "tests in a Japanese locale" env LANG=ja_JP.UTF-8 LC_ALL=ja_JP.UTF-8 \
  xvfb-run -a -s "-screen 0 1280x1024x24" ctest --preset asan -L 'quick|qt|display'

# The library as other projects use it: installed, by pkg-config, as a subproject, shared,
# under ThreadSanitizer and for Windows.
stage "the library for other projects" scripts/test-library.sh

# The Debian package, checked and started from where it unpacks.
stage "the Debian package" scripts/package.sh

# A short fuzzing pass, so that a regression shows up here; a long run is scripts/fuzz.sh 600.
stage "fuzzing, 10 s a target" scripts/fuzz.sh 10

# The library and its tests once more, built for Windows and run under Wine; then the Windows
# program's window under Wine.
stage "Windows build and tests" scripts/test-windows.sh
stage "the Windows window" scripts/test-wine-window.sh
stage "no DLL from beside the Windows program" scripts/test-wine-dll-planting.sh

# The library and its tests once more, built for 64-bit ARM Linux and run under qemu-user.
stage "ARM build and tests" scripts/test-aarch64.sh
