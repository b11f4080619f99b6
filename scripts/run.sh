#!/usr/bin/env bash
# Builds the program and runs it with the given count (12345 when none is given) on the
# session's display, X11 or Wayland. Without one it runs under Xvfb, saves a screenshot of the
# window and prints its path (scripts/show-window.sh).
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/deps.sh run

cmake --preset release >/dev/null
cmake --build --preset release
exec scripts/show-window.sh "$PWD/build/release/app/mojitally" "${1:-12345}" \
  "$PWD/build/release/screenshot.png"
