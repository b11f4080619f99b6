#!/usr/bin/env bash
# Folds what long runs of scripts/fuzz.sh found (build/fuzz/corpus/NAME) into the seed corpora
# (tests/fuzz/corpus/NAME), keeping only inputs that reach coverage no smaller input reaches
# (libFuzzer's -merge=1). Names pick targets; none means every target.
set -euo pipefail
cd "$(dirname "$0")/.."

source scripts/fuzz-targets.sh
for name in "${names[@]}"; do
  seeds="tests/fuzz/corpus/$name"
  merged="$build/merged/$name"
  rm -rf "$merged"
  mkdir -p "$merged" "$seeds" "$build/corpus/$name"
  before=$(find "$seeds" -type f | wc -l)
  "$build/tests/fuzz/fuzz_$name" -merge=1 "$merged" "$seeds" "$build/corpus/$name" \
    >"$build/$name.merge.log" 2>&1
  rm -rf "$seeds"
  cp -r "$merged" "$seeds"
  echo "fuzz corpus $name: $before seeds before, $(find "$seeds" -type f | wc -l) after" \
    "($(cat "$seeds"/* | wc -c) bytes)"
done
