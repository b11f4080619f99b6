#!/usr/bin/env bash
# Side by side under one Xvfb: the program, two floors (a bare frameless 570 x 460 Qt window and
# a bare Xlib window of that size), the same window made of Qt's own widgets with the GIF in a
# QMovie (bench/window/qmovie_window) and yad showing the same GIF in an undecorated, centred
# window.
#
# Start-up, the median of several runs: from exec to the window mapped, and for the program to
# its first complete frame on the screen (frame, message, check box, close button and the first
# animation frame, found by bench/window/first_frame in the window's pixels).
# Then the processor time of decoding every frame of the animation, by Qt's GIF reader and by the
# window core's own decoder, which the program uses. Then for the program, the QMovie window and
# yad: processor use over a whole loop of the animation while the window is visible, then while
# another window covers it, and peak and sampled resident memory, with its anonymous and
# file-backed parts (RssAnon, RssFile) at the end of the visible loop.
#
# Every program runs with the same session bus, one of the script's own, as on a desktop: none
# of them tries to start one. The load average is printed before and after the start-up runs.
#
# Builds of the program to compare with it, such as one with a start-up thread left out, go in
# BENCH_VARIANTS as "label=path ..."; each runs in every round beside the program, and the
# median over the rounds of its first frame's time over the program's in the same round is
# printed, and its processor use and memory beside the program's. A visible time of 0 leaves out
# everything after start-up.
# Usage: bench/window.sh [start-up runs, default 9] [seconds visible, default 70: one loop]
set -euo pipefail
cd "$(dirname "$0")/.."
if [ -z "${DBUS_SESSION_BUS_ADDRESS:-}" ]; then
    exec dbus-run-session -- "$0" "$@" 2> >(grep -v -e 'fd limit' -e 'dbus-daemon' -e 'SpiRegistry' -e 'PipeWire' >&2)
fi
scripts/deps.sh bench
source scripts/xvfb.sh
runs="${1:-9}"
seconds="${2:-70}"
covered_seconds=10
gif="$PWD/app/assets/typing.gif"

build=build/release
cmake --preset release >/dev/null
cmake --build --preset release --target mojitally bare_qt_window bare_xlib_window first_frame \
    gif_decode qmovie_window >/dev/null

work=$(mktemp -d)
start_xvfb "$work"
export XDG_CONFIG_HOME="$work" XDG_RUNTIME_DIR="$work"
ticks=$(getconf CLK_TCK)
probe=(--probe 0,0,4,4:182040 --probe 40,40,490,40:182040 --probe 56,392,17,17:182040
    --probe 81,384,144,33:182040 --probe 408,376,113,50:FFFFF9 --probe 112,93,350,235:182040)
ours=("$PWD/$build/app/mojitally" 12345)
qmovie=("$PWD/$build/bench/window/qmovie_window" "$gif")
yad=(yad --picture --filename="$gif" --undecorated --center --no-buttons --title=YadBench --size=fit)

# start_up <label> [--probe ...] -- <command...>: one run; appends "mapped painted" to a file.
start_up() {
    local label=$1
    shift
    # Not in a command substitution: its subshell would run the trap that stops Xvfb.
    "$PWD/$build/bench/window/first_frame" "$@" >"$work/times" 2>"$work/pid"
    local pid
    pid=$(awk '/^pid/ { print $2 }' "$work/pid")
    kill "$pid" 2>/dev/null || true
    while kill -0 "$pid" 2>/dev/null; do sleep 0.01; done
    awk '{ print $2, $4 }' "$work/times" >>"$work/$label.times"
}

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
column_median() { awk -v c="$2" '{ print $c }' "$work/$1.times" | median; }

read -ra variants <<<"${BENCH_VARIANTS:-}"
echo "Load average: $(cut -d' ' -f1-3 /proc/loadavg)"
echo "Start-up under Xvfb $DISPLAY, median of $runs runs (ms from exec)"
# A first round, not counted, fills the file cache and starts the session's services.
for ((run = -1; run < runs; run++)); do
    [ "$run" -eq 0 ] && rm -f "$work"/*.times
    start_up xlib -- "$PWD/$build/bench/window/bare_xlib_window"
    start_up qt -- "$PWD/$build/bench/window/bare_qt_window"
    start_up mojitally "${probe[@]}" -- "${ours[@]}"
    for variant in "${variants[@]}"; do
        start_up "${variant%%=*}" "${probe[@]}" -- "${variant#*=}" "${ours[@]:1}"
    done
    start_up qmovie -- "${qmovie[@]}"
    start_up yad -- "${yad[@]}"
done
qt_map=$(column_median qt 1)
for label in xlib qt mojitally qmovie yad; do
    mapped=$(column_median "$label" 1)
    painted=$(column_median "$label" 2)
    printf '%-10s mapped %6.1f   first frame %6.1f   first frame / bare Qt mapped %5.2f\n' \
        "$label" "$mapped" "$painted" "$(awk -v a="$painted" -v b="$qt_map" 'BEGIN { print a / b }')"
done
echo "(first frame: the program's complete first frame; the others' first paint after the map)"
for variant in "${variants[@]}"; do
    label=${variant%%=*}
    printf '%-10s mapped %6.1f   first frame %6.1f   first frame / the program'"'"'s, paired %5.3f\n' \
        "$label" "$(column_median "$label" 1)" "$(column_median "$label" 2)" \
        "$(paste "$work/mojitally.times" "$work/$label.times" | awk '{ print $4 / $2 }' | median)"
done
echo "Load average: $(cut -d' ' -f1-3 /proc/loadavg)"
[ "$seconds" -gt 0 ] || exit 0

cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }
rss_mb() { awk '/^VmRSS/ { print int($2 / 1024) }' "/proc/$1/status"; }
rss_parts() { awk '/^Rss(Anon|File)/ { printf "%s %.1f MB  ", $1, $2 / 1024 }' "/proc/$1/status"; }
hwm_mb() { awk '/^VmHWM/ { print int($2 / 1024) }' "/proc/$1/status"; }
cpu_percent() { awk -v t="$1" -v hz="$ticks" -v s="$2" 'BEGIN { printf "%.2f", 100 * t / hz / s }'; }

# running <label> <title> <command...>: CPU visible and covered, memory.
running() {
    local label=$1 title=$2
    shift 2
    "$@" >/dev/null 2>"$work/$label.err" &
    local pid=$!
    xdotool search --sync --onlyvisible --name "^$title\$" >/dev/null
    sleep 2 # past start-up work
    local before samples=() visible covered
    before=$(cpu_ticks "$pid")
    for ((i = 0; i < seconds; i += 10)); do
        samples+=("$(rss_mb "$pid")")
        sleep "$((seconds - i < 10 ? seconds - i : 10))"
    done
    visible=$(($(cpu_ticks "$pid") - before))
    local parts
    parts=$(rss_parts "$pid")
    xmessage -geometry 1280x1024+0+0 cover 2>/dev/null &
    local cover=$!
    sleep 1
    before=$(cpu_ticks "$pid")
    sleep "$covered_seconds"
    covered=$(($(cpu_ticks "$pid") - before))
    kill "$cover" 2>/dev/null || true
    printf '%-10s CPU visible %5s%%   covered %5s%%   peak %4d MB   RSS every 10 s: %s MB\n' \
        "$label" "$(cpu_percent "$visible" "$seconds")" \
        "$(cpu_percent "$covered" "$covered_seconds")" "$(hwm_mb "$pid")" "${samples[*]}"
    printf '%-10s %s\n' "" "$parts"
    kill "$pid"
    wait "$pid" 2>/dev/null || true
}

"$PWD/$build/bench/window/gif_decode" "$gif"
echo "Animation: $seconds s visible, then $covered_seconds s covered by another window"
running mojitally FormMain "${ours[@]}"
for variant in "${variants[@]}"; do
    running "${variant%%=*}" FormMain "${variant#*=}" "${ours[@]:1}"
done
running qmovie QMovieWindow "${qmovie[@]}"
running yad YadBench "${yad[@]}"
