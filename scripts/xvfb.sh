# Sourced by scripts that need a display of their own. start_xvfb <folder> starts Xvfb on a free
# display, exports DISPLAY, and stops the server (and removes the folder) when the script exits;
# a script with more to end on exit sets its own trap and calls stop_xvfb from it.
start_xvfb() {
  xvfb_work="$1"
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$xvfb_work/display" 2>/dev/null &
  xvfb_pid=$!
  trap stop_xvfb EXIT
  for _ in $(seq 100); do [ -s "$xvfb_work/display" ] && break; sleep 0.1; done
  [ -s "$xvfb_work/display" ] || { echo "Xvfb did not start" >&2; exit 1; }
  export DISPLAY=":$(cat "$xvfb_work/display")"
}

stop_xvfb() {
  kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$xvfb_work"
}
