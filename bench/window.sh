#!/usr/bin/env bash
# Side by side under one Xvfb: the program and yad showing the same GIF in an undecorated,
# centred window. For each: time from start to the window mapped, CPU use while animating, and
# peak and sampled resident memory.
# Usage: bench/window.sh [seconds of animation to measure, default 20]
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/xvfb.sh
seconds="${1:-20}"
gif="$PWD/app/assets/typing.gif"

build=build/release
cmake --preset release >/dev/null
cmake --build --preset release >/dev/null

work=$(mktemp -d)
start_xvfb "$work"
export XDG_CONFIG_HOME="$work"
ticks=$(getconf CLK_TCK)

now_ms() { echo $(($(date +%s%N) / 1000000)); }
cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }
rss_kb() { awk '/^VmRSS/ { print $2 }' "/proc/$1/status"; }
running() { [ "$(awk '{ print $3 }' "/proc/$1/stat" 2>/dev/null || echo X)" != Z ] && [ -e "/proc/$1" ]; }
hwm_kb() { awk '/^VmHWM/ { print $2 }' "/proc/$1/status"; }

# measure <label> <window title> <command...>
measure() {
    local label=$1 title=$2
    shift 2
    local start pid shown
    start=$(now_ms)
    "$@" >/dev/null 2>"$work/$label.err" &
    pid=$!
    until xdotool search --onlyvisible --name "^$title\$" >/dev/null 2>&1; do
        if ! running "$pid"; then
            echo "$label ended before showing its window:" >&2
            cat "$work/$label.err" >&2
            return 1
        fi
        sleep 0.005
    done
    shown=$(($(now_ms) - start))
    sleep 2 # past start-up work
    local before samples=() after
    before=$(cpu_ticks "$pid")
    for ((i = 0; i < seconds; i += 5)); do
        samples+=("$(($(rss_kb "$pid") / 1024))")
        sleep 5
    done
    after=$(cpu_ticks "$pid")
    local cpu
    cpu=$(awk -v t=$((after - before)) -v hz="$ticks" -v s="$seconds" \
        'BEGIN { printf "%.1f", 100 * t / hz / s }')
    printf '%-10s shown after %5d ms   CPU %5s%% of one core   peak %4d MB   RSS every 5 s: %s MB\n' \
        "$label" "$shown" "$cpu" "$(($(hwm_kb "$pid") / 1024))" "${samples[*]}"
    kill "$pid"
    wait "$pid" 2>/dev/null || true
}

echo "Animation measured over $seconds s, under Xvfb $DISPLAY"
measure mojitally FormMain "$PWD/$build/app/mojitally" 12345
measure yad YadBench yad --picture --filename="$gif" --undecorated --center --no-buttons \
    --title=YadBench --size=fit
