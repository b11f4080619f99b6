# Sourced by scripts that need a display of their own. start_xvfb <folder> starts Xvfb on a free
# display, exports DISPLAY, and stops the server (and removes the folder) when the script exits.
start_xvfb() {
  local work="$1"
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
  xvfb_pid=$!
  trap 'kill "$xvfb_pid" 2>/dev/null || true; rm -rf "'"$work"'"' EXIT
  for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
  [ -s "$work/display" ] || { echo "Xvfb did not start" >&2; exit 1; }
  export DISPLAY=":$(cat "$work/display")"
}
