#!/usr/bin/env bash
# Builds the speed measurements in Release and runs them; extra arguments go to the program
# (for example --benchmark_filter=mode0).
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/deps.sh test

build=build/bench
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DMOJITALLY_BENCH=ON \
  -DMOJITALLY_GUI=OFF -DMOJITALLY_TESTS=OFF >/dev/null
cmake --build "$build" --target bench_str
"$build/bench/bench_str" "$@"
