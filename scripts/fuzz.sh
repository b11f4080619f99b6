#!/usr/bin/env bash
# Builds the libFuzzer targets with clang under AddressSanitizer and UndefinedBehaviorSanitizer
# and runs each for the given number of seconds (default 10), starting from its seed corpus and
# from what earlier runs found (build/fuzz/corpus/NAME). Names after the seconds pick targets.
# A longer run: scripts/fuzz.sh 600          Two targets only: scripts/fuzz.sh 600 ini_text int_text
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-10}"
shift || true

source scripts/fuzz-targets.sh
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
# Other work on the machine slows a run, so each line gives the CPU time the target had and the
# load average over the last minute at its start and end beside the executions.
load() { cut -d ' ' -f 1 /proc/loadavg; }
for name in "${names[@]}"; do
  work="$build/corpus/$name"
  mkdir -p "$work"
  log="$build/$name.log"
  loadBefore=$(load)
  TIMEFORMAT="%U %S"
  if ! { time "$build/tests/fuzz/fuzz_$name" -max_total_time="$seconds" -print_final_stats=1 \
      -rss_limit_mb=2048 "$work" "tests/fuzz/corpus/$name" >"$log" 2>&1; } 2>"$log.cpu"; then
    tail -n 40 "$log"
    echo "fuzz target $name FAILED (log: $log)"
    exit 1
  fi
  runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$log" | grep -o '[0-9]*$')
  coverage=$(grep -o 'DONE *cov: [0-9]* ft: [0-9]*' "$log" | tail -n 1 | sed 's/DONE *//')
  cpu=$(awk '{ printf "%.0f", $1 + $2 }' "$log.cpu")
  perCpu=$(awk -v runs="$runs" '{ printf "%.0f", runs / ($1 + $2 + 0.001) }' "$log.cpu")
  echo "fuzz target $name: $runs executions in ${seconds}s, $coverage, no fault;" \
    "${cpu} CPU-s ($perCpu executions per CPU-second), load $loadBefore -> $(load)"
done
