#!/usr/bin/env bash
# Checks the formatting of every C++ source against .clang-format, then runs clang-tidy with
# .clang-tidy over our own sources in the compile database of the given build folder. The
# compiler's own warnings are the build's business (-w), not clang-tidy's. A formatting fault
# always fails; a clang-tidy finding fails with --strict and is listed without it.
#
# clang-tidy is the slow half (minutes on two cores), so a clean pass records the tree it passed
# on; the next pass looks only at the sources changed since, or at all of them when a header, the
# configuration, the compile database or clang-tidy itself changed.
# Usage: scripts/lint.sh [--strict] [--format-only] [build folder, default build/dev]
set -euo pipefail
cd "$(dirname "$0")/.."
strict=0
format_only=0
while [[ "${1:-}" == --* ]]; do
  case "$1" in
    --strict) strict=1 ;;
    --format-only) format_only=1 ;;
    *) echo "usage: $0 [--strict] [--format-only] [build folder]" >&2; exit 2 ;;
  esac
  shift
done
build="${1:-build/dev}"

git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format --dry-run --Werror
echo "clang-format: every source follows .clang-format"
[ "$format_only" -eq 0 ] || exit 0

# The tree of the working copy as it stands, tracked and untracked files alike.
working_tree() {
  local index
  index=$(mktemp)
  cp "$(git rev-parse --git-dir)/index" "$index" 2>/dev/null || true
  GIT_INDEX_FILE=$index git add -A . >/dev/null 2>&1
  GIT_INDEX_FILE=$index git write-tree
  rm -f "$index"
}
setup=$( (clang-tidy --version; cat .clang-tidy "$build/compile_commands.json") | sha256sum)
clean="$build/clang-tidy.clean"
tree=$(working_tree)
sources='(app|bench|gui|lib|platform|tests|tools)/'
only=()
if [ -f "$clean" ] && [ "$(sed -n 2p "$clean")" = "$setup" ]; then
  changed=$(git diff --name-only "$(sed -n 1p "$clean")" "$tree" 2>/dev/null) || changed="*"
  if ! grep -qE '\.h$|^\*$' <<<"$changed"; then
    mapfile -t only < <(grep -E "^$sources.*\.cpp$" <<<"$changed" || true)
    if [ ${#only[@]} -eq 0 ]; then
      echo "clang-tidy: no source changed since its last clean pass"
      exit 0
    fi
  fi
fi

log="$build/clang-tidy.log"
if [ ${#only[@]} -gt 0 ]; then
  echo "clang-tidy: ${#only[@]} sources changed since its last clean pass"
  files=("${only[@]/#/$PWD/}")
else
  files=("$PWD/$sources")
fi
if run-clang-tidy -quiet -j2 -p "$build" -extra-arg=-w "${files[@]}" >"$log" 2>&1; then
  printf '%s\n%s\n' "$tree" "$setup" >"$clean"
  echo "clang-tidy: no finding"
  exit 0
fi
rm -f "$clean"
grep -A4 -E '(warning|error):' "$log" || tail -n 40 "$log"
echo "clang-tidy: findings above (log: $log)"
exit $((strict))
