#!/usr/bin/env bash
# Builds the program and runs it with the given count (12345 when none is given). Without a
# usable display it runs under Xvfb, saves a screenshot of the window and prints its path.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/xvfb.sh

scripts/deps.sh run

build=build/release
cmake --preset release >/dev/null
cmake --build --preset release
program="$PWD/$build/app/mojitally"
count="${1:-12345}"

if [ -n "${DISPLAY:-}" ] && xdpyinfo >/dev/null 2>&1; then
  exec "$program" "$count"
fi

work=$(mktemp -d)
start_xvfb "$work"
export XDG_RUNTIME_DIR="${XDG_RUNTIME_DIR:-$work}"

"$program" "$count" &
program_pid=$!
window=$(timeout 30 xdotool search --sync --onlyvisible --name '^FormMain$' | head -1)
sleep 2  # let the animation play a little
screenshot="$PWD/$build/screenshot.png"
import -window "$window" "$screenshot"
kill "$program_pid" 2>/dev/null || true
wait "$program_pid" 2>/dev/null || true
echo "No display: ran under Xvfb; screenshot of the window: $screenshot"
