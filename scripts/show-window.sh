#!/usr/bin/env bash
# Usage: scripts/show-window.sh PROGRAM COUNT SCREENSHOT
# Runs PROGRAM with COUNT on the session's display, X11 or Wayland. Without one it runs it under
# a private Xvfb, saves a screenshot of its window to SCREENSHOT and ends it. It waits
# MOJITALLY_WINDOW_TIMEOUT seconds (30) for the window, and ends the program if none came.
set -euo pipefail
program="$1"
count="$2"
screenshot="$3"
timeout="${MOJITALLY_WINDOW_TIMEOUT:-30}"
cd "$(dirname "$0")/.."
source scripts/xvfb.sh

x11_reachable() {
  [ -n "${DISPLAY:-}" ] && timeout 10 xdpyinfo >/dev/null 2>&1
}

# WAYLAND_DISPLAY names a socket in XDG_RUNTIME_DIR, or gives its whole path.
wayland_reachable() {
  local socket="${WAYLAND_DISPLAY:-}"
  [ -n "$socket" ] || return 1
  [[ "$socket" == /* ]] || socket="${XDG_RUNTIME_DIR:-}/$socket"
  [ -S "$socket" ]
}

if x11_reachable || wayland_reachable; then
  exec "$program" "$count"
fi

work=$(mktemp -d)
start_xvfb "$work"
export XDG_RUNTIME_DIR="${XDG_RUNTIME_DIR:-$work}"
unset WAYLAND_DISPLAY

"$program" "$count" &
program_pid=$!
end_program() {
  kill "$program_pid" 2>/dev/null || true
  wait "$program_pid" 2>/dev/null || true
}
trap 'end_program; stop_xvfb' EXIT

microseconds() { echo "${EPOCHREALTIME/./}"; }
window=""
deadline=$(($(microseconds) + timeout * 1000000))
while [ "$(microseconds)" -lt "$deadline" ]; do
  if ! kill -0 "$program_pid" 2>/dev/null; then
    status=0
    wait "$program_pid" || status=$?
    echo "show-window: the program ended with status $status before showing its window" >&2
    exit 1
  fi
  window=$(xdotool search --onlyvisible --name '^FormMain$' 2>/dev/null | head -1) || true
  [ -n "$window" ] && break
  sleep 0.1
done
if [ -z "$window" ]; then
  echo "show-window: no window within $timeout s on the private Xvfb; the program is ended" >&2
  exit 1
fi
sleep 2  # let the animation play a little
import -window "$window" "$screenshot"
echo "No display: ran under Xvfb; screenshot of the window: $screenshot"
