#!/usr/bin/env bash
# Builds the speed measurements in Release and runs them; extra arguments go to the program
# (for example --benchmark_filter=mode0).
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/deps.sh test

cmake --preset bench >/dev/null
cmake --build --preset bench
build/bench/bench/bench_str "$@"
