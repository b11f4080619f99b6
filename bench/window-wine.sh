#!/usr/bin/env bash
# The Windows counterpart of bench/window.sh: side by side under one Xvfb, the Linux program and
# the same program built for Windows under Wine. For each: time from start to the window mapped,
# CPU use while animating over a whole loop of the animation, and peak and sampled resident
# memory of the process that owns the window (for Wine, the program's own process; the
# wineserver's CPU is given beside it). Wine runs in a throw-away prefix booted beforehand; its
# start-up still includes Wine starting its desktop process for the first window of the session.
# Usage: bench/window-wine.sh [seconds of animation to measure, default one loop of the animation]
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/xvfb.sh
gif="$PWD/app/assets/typing.gif"
loop=$(identify -format "%T\n" "$gif" | awk '{ s += $1 } END { printf "%d", s / 100 + 0.999 }')
seconds="${1:-$loop}"

cmake --preset release >/dev/null
cmake --build --preset release --target mojitally >/dev/null
cmake --preset windows-release >/dev/null
cmake --build --preset windows-release >/dev/null

work=$(mktemp -d)
start_xvfb "$work"
export XDG_CONFIG_HOME="$work"
ticks=$(getconf CLK_TCK)

wine=/usr/lib/wine/wine64
wineserver=/usr/lib/wine/wineserver
export WINEPREFIX="$work/wineprefix" WINEARCH=win64 WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
mkdir -p "$WINEPREFIX"
"$wineserver" -p
trap '"$wineserver" -k 2>/dev/null || true; kill "$xvfb_pid" 2>/dev/null || true; rm -rf "$work"' EXIT
"$wine" wineboot -i </dev/null >"$work/wineboot.log" 2>&1
for family in "Yu Gothic UI" "游ゴシック"; do
    "$wine" reg add 'HKCU\Software\Wine\Fonts\Replacements' /v "$family" /d IPAexGothic /f \
        >>"$work/wineboot.log" 2>&1
done

now_ms() { echo $(($(date +%s%N) / 1000000)); }
cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }
rss_kb() { awk '/^VmRSS/ { print $2 }' "/proc/$1/status"; }
running() { [ "$(awk '{ print $3 }' "/proc/$1/stat" 2>/dev/null || echo X)" != Z ] && [ -e "/proc/$1" ]; }
hwm_kb() { awk '/^VmHWM/ { print $2 }' "/proc/$1/status"; }
percent() { awk -v t="$1" -v hz="$ticks" -v s="$seconds" 'BEGIN { printf "%.2f", 100 * t / hz / s }'; }

# measure <label> <window title> <command...>: the figures, and "label cpu peak" in $work/figures.
measure() {
    local label=$1 title=$2
    shift 2
    local start pid shown window owner
    start=$(now_ms)
    "$@" >/dev/null 2>"$work/$label.err" &
    pid=$!
    until window=$(xdotool search --onlyvisible --name "^$title\$" 2>/dev/null | head -1) &&
        [ -n "$window" ]; do
        if ! running "$pid"; then
            echo "$label ended before showing its window:" >&2
            cat "$work/$label.err" >&2
            return 1
        fi
        sleep 0.005
    done
    shown=$(($(now_ms) - start))
    owner=$(xprop -id "$window" _NET_WM_PID | awk '{ print $NF }')
    sleep 2 # past start-up work
    local before server samples=() after
    before=$(cpu_ticks "$owner")
    server=$(cpu_ticks "$(pgrep -n wineserver)")
    for ((i = 0; i < seconds; i += 5)); do
        samples+=("$(($(rss_kb "$owner") / 1024))")
        sleep 5
    done
    after=$(cpu_ticks "$owner")
    server=$(($(cpu_ticks "$(pgrep -n wineserver)") - server))
    local cpu peak
    cpu=$(percent $((after - before)))
    peak=$(($(hwm_kb "$owner") / 1024))
    printf '%-10s shown after %5d ms   CPU %5s%% of one core   peak %4d MB   RSS every 5 s: %s MB\n' \
        "$label" "$shown" "$cpu" "$peak" "${samples[*]}"
    [ "$label" != wine ] || echo "           (the wineserver meanwhile: CPU $(percent "$server")% of one core)"
    echo "$label $cpu $peak" >>"$work/figures"
    kill "$pid"
    wait "$pid" 2>/dev/null || true
}

echo "Animation measured over $seconds s (one loop is $loop s), under Xvfb $DISPLAY"
measure mojitally FormMain "$PWD/build/release/app/mojitally" 12345
LC_ALL=ja_JP.UTF-8 measure wine FormMain "$wine" "$PWD/build/windows-release/app/mojitally.exe" 12345
awk '{ cpu[$1] = $2; peak[$1] = $3 } END {
    ratio = "(Linux used none)"
    if (cpu["mojitally"] > 0) ratio = sprintf("%.2f x", cpu["wine"] / cpu["mojitally"])
    printf "Wine beside Linux: CPU %s, peak memory %.2f x\n", ratio, peak["wine"] / peak["mojitally"]
}' "$work/figures"
