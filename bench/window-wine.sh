#!/usr/bin/env bash
# The Windows counterpart of bench/window.sh: the Linux program and the same program built for
# Windows, under Wine, measured in one run, the Windows program's figures as ratios to the Linux
# program's.
#
# Start-up, the median of several runs taken in turns: from exec to the window shown. Wine's
# server, its services and its desktop process are running already (a first run, not counted,
# starts them, and Notepad is kept open meanwhile, since Wine's desktop process ends with the last
# program that uses it), so that Wine's own start is not counted.
# The animation: both programs at once over the same seconds, each on an Xvfb of its own so that
# neither covers the other (a covered window rests), measured while the machine's load is the
# same for both: the processor time of each, and the wineserver's beside the Windows program's;
# their context switches per second, a count that the load moves less than time, since every
# round trip to the wineserver is a switch there and back; peak and sampled resident memory.
# Usage: bench/window-wine.sh [seconds of animation, default one loop] [start-up runs, default 5]
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/xvfb.sh
gif="$PWD/app/assets/typing.gif"
loop=$(identify -format "%T\n" "$gif" | awk '{ s += $1 } END { printf "%d", s / 100 + 0.999 }')
seconds="${1:-$loop}"
runs="${2:-5}"

cmake --preset release >/dev/null
cmake --build --preset release --target mojitally >/dev/null
cmake --preset windows-release >/dev/null
cmake --build --preset windows-release >/dev/null
wine=/usr/lib/wine/wine64
wineserver=/usr/lib/wine/wineserver
linux=("$PWD/build/release/app/mojitally" 12345)
# The Windows program in a Japanese locale (code page 932), as its users run it.
windows=(env LC_ALL=ja_JP.UTF-8 "$wine" "$PWD/build/windows-release/app/mojitally.exe" 12345)

work=$(mktemp -d)
start_xvfb "$work"
export XDG_CONFIG_HOME="$work"
# The Linux program animates on a screen of its own during the animation's measurement.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display2" 2>/dev/null &
second_xvfb=$!

export WINEPREFIX="$work/wineprefix" WINEARCH=win64 WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
mkdir -p "$WINEPREFIX"
"$wineserver" -p
trap '"$wineserver" -k 2>/dev/null || true; kill "$second_xvfb" "$xvfb_pid" 2>/dev/null || true
    rm -rf "$work"' EXIT
"$wine" wineboot -i </dev/null >"$work/wineboot.log" 2>&1
for family in "Yu Gothic UI" "游ゴシック"; do
    "$wine" reg add 'HKCU\Software\Wine\Fonts\Replacements' /v "$family" /d IPAexGothic /f \
        >>"$work/wineboot.log" 2>&1
done
for _ in $(seq 100); do [ -s "$work/display2" ] && break; sleep 0.1; done
linux_display=":$(cat "$work/display2")"

# The wineserver of this prefix; other Wine sessions on the machine have their own.
server_pid() {
    local pid
    for pid in $(pgrep wineserver); do
        if tr '\0' '\n' <"/proc/$pid/environ" 2>/dev/null | grep -qx "WINEPREFIX=$WINEPREFIX"; then
            echo "$pid"
            return
        fi
    done
}
now_ms() { echo $(($(date +%s%N) / 1000000)); }
# Processor time in nanoseconds and context switches, over the process's threads.
cpu_ns() { cat /proc/"$1"/task/*/schedstat 2>/dev/null | awk '{ s += $1 } END { printf "%d", s }'; }
switches() {
    cat /proc/"$1"/task/*/status 2>/dev/null | awk '/ctxt_switches/ { s += $2 } END { print s }'
}
rss_mb() { awk '/^VmRSS/ { print int($2 / 1024) }' "/proc/$1/status"; }
hwm_mb() { awk '/^VmHWM/ { print int($2 / 1024) }' "/proc/$1/status"; }
alive() { [ -e "/proc/$1" ] && [ "$(awk '{ print $3 }' "/proc/$1/stat" 2>/dev/null)" != Z ]; }
load() { cut -d' ' -f1-3 /proc/loadavg; }

# open <label> <command...>: starts the program on $DISPLAY and waits for its window; sets
# `pid`, `window` and `shown` (ms from exec).
open() {
    local label=$1 start
    shift
    start=$(now_ms)
    "$@" >/dev/null 2>"$work/$label.err" &
    pid=$!
    until window=$(xdotool search --onlyvisible --name '^FormMain$' 2>/dev/null | head -1) &&
        [ -n "$window" ]; do
        if ! alive "$pid"; then
            echo "$label ended before showing its window:" >&2
            cat "$work/$label.err" >&2
            exit 1
        fi
        sleep 0.005
    done
    shown=$(($(now_ms) - start))
}
# close <pid>: ends the program and waits until the X server has taken its window away, so that
# the next start does not find it.
close() {
    kill "$1" 2>/dev/null || true
    wait "$1" 2>/dev/null || true
    for _ in $(seq 200); do
        xdotool search --onlyvisible --name '^FormMain$' >/dev/null 2>&1 || return 0
        sleep 0.01
    done
}
median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

echo "Load average at the start: $(load)"
"$wine" notepad >/dev/null 2>&1 &
notepad=$!
open wine "${windows[@]}"
close "$pid"
for ((run = 0; run < runs; run++)); do
    open mojitally "${linux[@]}"
    close "$pid"
    echo "$shown" >>"$work/linux.shown"
    open wine "${windows[@]}"
    close "$pid"
    echo "$shown" >>"$work/wine.shown"
done
close "$notepad"
linux_shown=$(median <"$work/linux.shown")
wine_shown=$(median <"$work/wine.shown")
echo "Start-up under Xvfb $DISPLAY, median of $runs runs in turns, ms from exec to the window shown" \
    "(Wine's server and desktop process already running):"
printf '  Linux %6d   Windows under Wine %6d   Wine / Linux %5.2f x\n' "$linux_shown" "$wine_shown" \
    "$(awk -v w="$wine_shown" -v l="$linux_shown" 'BEGIN { print w / l }')"

DISPLAY="$linux_display" open mojitally "${linux[@]}"
linux_pid=$pid
open wine "${windows[@]}"
wine_pid=$(xprop -id "$window" _NET_WM_PID | awk '{ print $NF }')
server=$(server_pid)
sleep 2 # past start-up work
declare -A id=([linux]=$linux_pid [wine]=$wine_pid [server]=$server) cpu0 ctx0 cpu ctx
for process in "${!id[@]}"; do
    cpu0[$process]=$(cpu_ns "${id[$process]}")
    ctx0[$process]=$(switches "${id[$process]}")
done
linux_samples=() wine_samples=()
for ((i = 0; i < seconds; i += 5)); do
    linux_samples+=("$(rss_mb "$linux_pid")")
    wine_samples+=("$(rss_mb "$wine_pid")")
    sleep "$((seconds - i < 5 ? seconds - i : 5))"
done
for process in "${!id[@]}"; do
    cpu[$process]=$(awk -v a="$(cpu_ns "${id[$process]}")" -v b="${cpu0[$process]}" \
        -v s="$seconds" 'BEGIN { printf "%.3f", (a - b) / 1e7 / s }')
    ctx[$process]=$(awk -v a="$(switches "${id[$process]}")" -v b="${ctx0[$process]}" \
        -v s="$seconds" 'BEGIN { printf "%.1f", (a - b) / s }')
done
linux_peak=$(hwm_mb "$linux_pid")
wine_peak=$(hwm_mb "$wine_pid")
close "$wine_pid"
close "$linux_pid"

echo "Animation over $seconds s (one loop is $loop s), both programs at once:"
printf '  %-20s CPU %6s %% of a core   %7s switches/s   peak %3d MB   RSS every 5 s: %s MB\n' \
    Linux "${cpu[linux]}" "${ctx[linux]}" "$linux_peak" "${linux_samples[*]}" \
    "Windows under Wine" "${cpu[wine]}" "${ctx[wine]}" "$wine_peak" "${wine_samples[*]}"
printf '  %-20s CPU %6s %% of a core   %7s switches/s\n' "its wineserver" "${cpu[server]}" \
    "${ctx[server]}"
awk -v l="${cpu[linux]}" -v w="${cpu[wine]}" -v s="${cpu[server]}" -v lc="${ctx[linux]}" \
    -v wc="${ctx[wine]}" -v lp="$linux_peak" -v wp="$wine_peak" 'BEGIN {
    if (l <= 0) { print "The Linux program used no measurable processor time"; exit }
    printf "Windows beside Linux: CPU %.2f x (the aim: at most 1.3), the wineserver'\''s %.2f x" \
        " beside it, both %.2f x; switches %.2f x; peak memory %.2f x (%d MB, the aim: under 60)\n",
        w / l, s / l, (w + s) / l, wc / lc, wp / lp, wp
}'
echo "Load average at the end: $(load)"
