#!/usr/bin/env bash
# Long runs of the real program and window, with figures: over 10^5 random pointer events through
# the window, 1,000 SIGKILLs of the program while it saves its setting, and two copies of the
# program clicking in turn on one settings file for a minute. About 20 minutes; not part of
# scripts/test.sh. MOJITALLY_SOAK_KILLS and MOJITALLY_SOAK_SECONDS lower the figures for a quick look.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/deps.sh test
cmake --preset dev >/dev/null
cmake --build build/dev --target mojitally test_qt soak_program

MOJITALLY_STORM_SEQUENCES=5000 build/dev/tests/test_qt --gtest_filter='PointerStorm.*' \
  --gtest_brief=1 | grep -E 'pointer events|FAILED|Failure' | sed 's/^/soak: pointer storm: /'
build/dev/tests/soak/soak_program --gtest_brief=1
