#!/usr/bin/env bash
# Long runs of the real program and window, with figures: over 10^5 random pointer events through
# the window, 1,000 SIGKILLs of the program while it saves its setting, two copies of the program
# clicking in turn on one settings file for a minute, 1,000 SIGKILLs of a writer saving by rename
# and as many saving in place, and an editor replacing the file every 10 ms while two copies click
# (MOJITALLY_STORM_SECONDS, 600 by default, over 10,000 of the editor's writes). About 35 minutes;
# not part of scripts/test.sh. MOJITALLY_SOAK_KILLS and MOJITALLY_SOAK_SECONDS lower the figures
# for a quick look.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/deps.sh test
cmake --preset dev >/dev/null
cmake --build build/dev --target mojitally test_qt test_quick soak_program

MOJITALLY_KILLS="${MOJITALLY_SOAK_KILLS:-1000}" build/dev/tests/test_quick \
  --gtest_filter='Saves/SettingsKillLoop.*' | grep -E 'writers killed|FAILED|Failure' | sed 's/^/soak: /'
MOJITALLY_STORM_SECONDS="${MOJITALLY_STORM_SECONDS:-600}" build/dev/tests/test_quick \
  --gtest_filter='EditorStorm.*' | grep -E 'editor storm|FAILED|Failure' | sed 's/^/soak: /'
MOJITALLY_STORM_SEQUENCES=5000 build/dev/tests/test_quick --gtest_filter='PointerStorm.*' \
  --gtest_brief=1 | grep -E 'pointer events|FAILED|Failure' | sed 's/^/soak: pointer storm: /'
build/dev/tests/soak/soak_program --gtest_brief=1
