#!/usr/bin/env bash
# Checks the formatting of every C++ source against .clang-format, then runs clang-tidy with
# .clang-tidy over our own sources in the compile database of the given build folder. The
# compiler's own warnings are the build's business (-w), not clang-tidy's. A formatting fault
# always fails; a clang-tidy finding fails with --strict and is listed without it.
# Usage: scripts/lint.sh [--strict] [build folder, default build/dev]
set -euo pipefail
cd "$(dirname "$0")/.."
strict=0
if [ "${1:-}" = --strict ]; then strict=1; shift; fi
build="${1:-build/dev}"

git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format --dry-run --Werror
echo "clang-format: every source follows .clang-format"

log="$build/clang-tidy.log"
if run-clang-tidy -quiet -j2 -p "$build" -extra-arg=-w "$PWD/(app|bench|lib|platform|tests|tools)/" \
    >"$log" 2>&1; then
  echo "clang-tidy: no finding"
  exit 0
fi
grep -A4 -E '(warning|error):' "$log" || tail -n 40 "$log"
echo "clang-tidy: findings above (log: $log)"
exit $((strict))
