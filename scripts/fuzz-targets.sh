# Sourced by scripts/fuzz.sh and scripts/fuzz-merge.sh with the names of targets: builds the
# libFuzzer targets with clang under the sanitizers, and sets `build` to their build folder and
# `names` to the targets asked for, every target when none is.
build=build/fuzz
cmake --preset fuzz -DMOJITALLY_WERROR="${MOJITALLY_WERROR:-OFF}" >/dev/null
cmake --build --preset fuzz

names=("$@")
if [ ${#names[@]} -eq 0 ]; then
  for target in "$build"/tests/fuzz/fuzz_*; do names+=("${target##*/fuzz_}"); done
fi
export ASAN_OPTIONS="halt_on_error=1:detect_leaks=1"
