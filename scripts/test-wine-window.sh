#!/usr/bin/env bash
# The real mojitally.exe under Wine, in a throw-away prefix on an Xvfb screen of 1280 x 1024 in a
# Japanese locale (code page 932), checked from outside as the Linux window tests check the Linux
# program: place and size, pixels, the centred message, the animation, the hover mark, the check
# box and its settings file, the drag with and without a window manager, the close button, what a
# screen reader finds through MSAA, the same window at 144 DPI, and a still picture while "Show
# animations in Windows" is off, at start or turned off while the window is open. Run by
# scripts/test.sh after scripts/test-windows.sh has built the program. Every check prints what it
# saw when it fails; the script fails if any check did.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/xvfb.sh
start=$SECONDS

build=build/windows-cross
program="$PWD/$build/app/mojitally.exe"
wine=/usr/lib/wine/wine64
wineserver=/usr/lib/wine/wineserver
work=$(mktemp -d)
start_xvfb "$work"
export WINEPREFIX="$PWD/$build/wineprefix-window" WINEARCH=win64 WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml=" LC_ALL=ja_JP.UTF-8
settings="$WINEPREFIX/drive_c/users/$(id -un)/AppData/Roaming/Kakisora3/Kakisora3.ini"
log="$work/wine.log"
pid="" wm=""
cleanup() {
  [ -z "$pid" ] || kill "$pid" 2>/dev/null
  [ -z "$wm" ] || kill "$wm" 2>/dev/null
  "$wineserver" -k 2>/dev/null
  kill "$xvfb_pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

# The prefix learns the screen from the display it starts on.
rm -rf "$WINEPREFIX"
mkdir -p "$WINEPREFIX"
"$wineserver" -p
"$wine" wineboot -i </dev/null >"$log" 2>&1
reg() { "$wine" reg add "$1" /v "$2" /t "${4:-REG_SZ}" /d "$3" /f >>"$log" 2>&1; }
reg 'HKCU\Software\Wine\WineDbg' ShowCrashDialog 0 REG_DWORD
# Wine's DirectWrite has no fallback: the Japanese UI fonts must name an installed font.
for family in "Yu Gothic UI" "游ゴシック" "Meiryo UI" "MS UI Gothic"; do
  reg 'HKCU\Software\Wine\Fonts\Replacements' "$family" IPAexGothic
done
set_dpi() { reg 'HKCU\Control Panel\Desktop' LogPixels "$1" REG_DWORD; }
set_dpi 96
echo "Wine window stage: prefix ready after $((SECONDS - start)) s"

navy=182040 paper=FFFFF9
failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}
check() {  # check WHAT EXPECTED SEEN
  [ "$2" = "$3" ] || fail "$1: expected $2, saw $3"
}

# open COUNT: starts the program and waits for its window and its first paint, generously: a
# cold Wine on a busy machine takes seconds.
open() {
  eventually gone || fail "a window of an earlier program stays: $(xdotool search --name '^FormMain$')"
  "$wine" "$program" "$@" >"$work/program.log" 2>&1 &
  pid=$!
  window=$(timeout 60 xdotool search --sync --onlyvisible --name '^FormMain$' 2>/dev/null | head -1) || true
  if [ -z "$window" ]; then
    fail "no window for $*; the program said: $(cat "$work/program.log")"
    return 1
  fi
  eventually shows 0 0 "$navy" || fail "the window of $* was not painted: its corner is $(pixel now 0 0)"
}
gone() { ! xdotool search --onlyvisible --name '^FormMain$' >/dev/null 2>&1; }
# finish: the program must end by itself, with status 0, within 15 s.
finish() {
  local status=timeout
  for _ in $(seq 150); do
    kill -0 "$pid" 2>/dev/null || { wait "$pid" && status=0 || status=$?; break; }
    sleep 0.1
  done
  check "exit status" 0 "$status"
  [ "$status" != timeout ] || kill "$pid" 2>/dev/null || true
  pid=""
  eventually gone || true
}
stop() {
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  pid=""
  eventually gone || true
}

geometry() { xdotool getwindowgeometry "$window" | awk '/Position/ { p = $2 } /Geometry/ { g = $2 } END { print p " " g }'; }
shot() { import -window "$window" "$work/$1.png"; }
pixel() { convert "$work/$1.png" -format "%[hex:p{$2,$3}]" info: | cut -c1-6; }
# ink NAME WxH+X+Y: the box of the pixels that are not paper white in that part, as WxH+X+Y.
ink() {
  convert "$work/$1.png" -crop "$2" +repage -fill black -opaque '#FFFFF9' -fill white +opaque black \
    -format '%@' info: 2>/dev/null
}
# changed A B: the box of the pixels that differ, as WxH+X+Y, or "none".
changed() {
  if [ "$(compare -metric AE "$work/$1.png" "$work/$2.png" null: 2>&1)" = 0 ]; then echo none; return; fi
  convert "$work/$1.png" "$work/$2.png" -compose difference -composite -threshold 0 -format '%@' info:
}
# inside BOX LEFT TOP RIGHT BOTTOM: whether the box WxH+X+Y lies within those edges.
inside() {
  awk -v b="$1" -v l="$2" -v t="$3" -v r="$4" -v d="$5" 'BEGIN {
    split(b, p, /[x+]/); exit !(p[3] >= l && p[4] >= t && p[3] + p[1] <= r && p[4] + p[2] <= d) }'
}
# centred BOX WIDTH EM: the message is centred by its advance, not its ink: the full stop at its
# end carries its ink at the left of its box, two thirds of an em short of its advance (as on
# Linux, with the same font). So the ink's right margin in a part WIDTH wide is that much wider
# than its left one, within 3 pixels.
centred() {
  awk -v b="$1" -v w="$2" -v em="$3" 'BEGIN {
    split(b, p, /[x+]/); d = (w - p[3] - p[1]) - p[3] - em * 2 / 3; exit !(d > -3 && d < 3) }'
}
# paper NAME WxH+X+Y: how many pixels of that part are paper white.
paper() {
  convert "$work/$1.png" -crop "$2" +repage -fill black +opaque '#FFFFF9' -fill white -opaque '#FFFFF9' \
    -format '%[fx:round(mean*w*h)]' info:
}
# ticked NAME: the box's inner square is all white when empty; the tick leaves most of it navy.
ticked() { local white; white=$(paper "$1" 13x13+58+394); [ "$white" -gt 0 ] && [ "$white" -lt 84 ]; }
pointer() { xdotool mousemove --window "$window" "$1" "$2"; sleep 0.4; }
# eventually COMMAND...: true once the command succeeds, asked every 0.2 s for 20 s.
eventually() {
  local until=$((SECONDS + 20))
  while [ "$SECONDS" -lt "$until" ]; do "$@" && return 0; sleep 0.2; done
  "$@"
}
shows() { shot now; [ "$(pixel now "$1" "$2")" = "$3" ]; }
# The first frame of the animation stays 1.58 s; the next one must come, changing only its part.
animates() { shot second; [ "$(changed first second)" != none ]; }

# looks_right LABEL GEOMETRY PANEL EM MESSAGE_BAND ANIMATION_BOX PIXEL...: the open window's
# place and size, its pixels ("x y colour"), its message in PANEL centred for its em height and
# inside MESSAGE_BAND, and an animation that changes only inside ANIMATION_BOX.
looks_right() {
  local label=$1 geometry=$2 panel=$3 em=$4 band=$5 box=$6 p message animation
  shift 6
  check "place and size $label" "$geometry" "$(geometry)"
  shot first
  eventually animates || fail "the animation stands still $label"
  for p in "$@"; do
    set -- $p
    check "pixel $1,$2 $label" "$3" "$(pixel first "$1" "$2")"
  done
  message=$(ink first "$panel")
  centred "$message" "${panel%%x*}" "$em" || fail "message $label not centred: ink at $message"
  inside "$message" $band || fail "message $label outside $band: ink at $message"
  animation=$(changed first second)
  inside "$animation" $box || fail "changes outside the animation $label: $animation"
}

echo "Windows program: --help and --version"
# A GUI program writes them on the standard output it was given, here a file (Wine hands a
# program started from Linux its standard streams), with Windows line ends, and opens no window.
version=$(sed -n 's/^#define MOJITALLY_VERSION_STRING "\(.*\)"/\1/p' include/mojitally/Version.h)
for option in "--help:Usage: mojitally COUNT" "--version:mojitally $version"; do
  status=0
  "$wine" "$program" "${option%%:*}" >"$work/option.out" 2>&1 || status=$?
  check "exit status of ${option%%:*}" 0 "$status"
  check "first line of ${option%%:*}" "${option#*:}"$'\r' "$(head -n 1 "$work/option.out")"
done
gone || fail "--help or --version opened a window"
# With no standard output and no console to attach to, the text shows in a message box.
"$wine" "$program" --help >&- 2>"$work/option.err" &
pid=$!
box=$(timeout 60 xdotool search --sync --onlyvisible --name '^Mojitally$' 2>/dev/null | head -1) || true
if [ -n "$box" ]; then
  { xdotool windowactivate --sync "$box" key Return || xdotool key --window "$box" Return; } 2>/dev/null
  finish
else
  fail "--help without a standard output showed no message box: $(cat "$work/option.err")"
  stop
fi

echo "Windows program: window, pixels, message, animation"
for count in 12345 1234567; do
  open "$count" || continue
  looks_right "for $count" "355,282 570x460" 562x89+4+4 30 "0 36 562 82" "112 93 462 328" \
    "0 0 $navy" "10 10 $paper" "460 380 $navy" "64 400 $paper" "56 392 $navy" "418 386 $navy"
  stop
done

echo "Windows program: hover, check box and settings file, close"
mkdir -p "$(dirname "$settings")"
sjis() { printf '%b' "$1" | iconv -f UTF-8 -t CP932; }
sjis '[編集]\r\n名前=値\r\n\r\n[Option]\r\nWrap=80\r\n\r\n' >"$work/unticked.ini"
sjis '[編集]\r\n名前=値\r\n\r\n[Option]\r\nWrap=80\r\nInputCharCountOneDayMessageDialogVisible=1\r\n\r\n' \
  >"$work/expected.ini"
cp "$work/unticked.ini" "$settings"
if open 12345; then
  pointer 460 400
  eventually shows 418 386 "$paper" || fail "no hover mark over the close button"
  pointer 300 200
  eventually shows 418 386 "$navy" || fail "the hover mark stays off the button"
  pointer 100 400
  xdotool click 1
  eventually cmp -s "$settings" "$work/expected.ini" ||
    fail "settings after a click on the check box: $(od -c "$settings" | head -5)"
  shot_ticked() { shot now && ticked now; }
  eventually shot_ticked || fail "no check mark: $(paper now 13x13+58+394) of 169 pixels white in the box"
  pointer 460 400
  xdotool click 1
  finish
fi

# What a screen reader finds, asked through MSAA by msaa_client from another process, as screen
# readers ask.
client="$PWD/$build/app/msaa_client.exe"
msaa() { "$wine" "$client" "$@" 2>&1; }
# placed X Y W H: "at X,Y WxH" on the screen for a part at X,Y of the window as xdotool sees it.
placed() { geometry | awk -v x="$1" -v y="$2" -v s="$3x$4" '{ split($1, p, ","); print "at " p[1] + x "," p[2] + y " " s }'; }
# screen_reader_tree LABEL CHECK_STATE WINDOW MESSAGE CHECK_BOX CLOSE_BUTTON, each place "X Y W H".
screen_reader_tree() {
  {
    echo "0 dialog \"モジタリー\" focusable,focused action - $(placed $3) hit 0 outside - children 1..3 parent another-object"
    echo "1 text \"今日は 12,345文字 入力しました。\" read-only action - $(placed $4) hit 1 next 2 previous - around - 2 - -"
    echo "2 check-button \"次回から表示しない\" $2 action \"切り替え\" $(placed $5) hit 2 next 3 previous 1 around 1 - - 3"
    echo "3 push-button \"閉じる\" focusable action \"押す\" $(placed $6) hit 3 next - previous 2 around 1 - 2 -"
  } >"$work/tree.expected"
  msaa tree >"$work/tree.seen" || true
  cmp -s "$work/tree.expected" "$work/tree.seen" ||
    fail "what a screen reader finds $1: $(diff "$work/tree.expected" "$work/tree.seen")"
}
# state_changes ACTION COMMAND...: the changes of focus and state a win-event hook sees while
# COMMAND runs and after the default action of child ACTION (none when empty).
state_changes() {
  msaa watch 4000 $1 >"$work/events" &
  local watcher=$!
  shift
  eventually grep -qs ready "$work/events" || true
  "$@"
  wait "$watcher"
  grep -v '^ready$' "$work/events" | tr '\n' ';'
}

echo "Windows program: a screen reader's tree, actions and events (MSAA)"
cp "$work/unticked.ini" "$settings"
if open 12345; then
  screen_reader_tree "at 96 DPI" focusable "0 0 570 460" "4 40 562 45" "48 384 177 33" "408 376 113 50"
  # The part whose state changed takes the focus, for screen readers speak only the focus's changes.
  check "focus and state after the check box's action" "focus 2;state-change 2 checked,focusable,focused;" \
    "$(state_changes 2 true)"
  eventually cmp -s "$settings" "$work/expected.ini" ||
    fail "settings after the check box's action: $(od -c "$settings" | head -5)"
  pointer 100 400
  check "state changes after a click on the check box" "state-change 2 focusable,focused;" \
    "$(state_changes "" xdotool click 1)"
  eventually cmp -s "$settings" "$work/unticked.ini" ||
    fail "settings after the click that unticks: $(od -c "$settings" | head -5)"
  check "the close button's action" "" "$(msaa do 3)"
  finish
fi

# drag LABEL: a press in the top band moved by (100, 60) moves the window as far, and the
# animation plays on while the button is held.
drag() {
  open 12345 || return
  local before after
  before=$(geometry)
  read -r x y < <(echo "$before" | awk '{ split($1, p, ","); print p[1] + 300, p[2] + 20 }')
  xdotool mousemove "$x" "$y" mousedown 1 sleep 0.5 mousemove $((x + 10)) $((y + 5)) sleep 0.1 \
    mousemove $((x + 60)) $((y + 30)) sleep 0.1 mousemove $((x + 100)) $((y + 60)) sleep 0.3
  # The system's move loop holds the program until the release; the animation must go on in it.
  shot first
  eventually animates || fail "drag $1: the animation stands still while the button is held"
  xdotool mouseup 1
  expected=$(echo "$before" | awk '{ split($1, p, ","); print p[1] + 100 "," p[2] + 60 " " $2 }')
  moved() { [ "$(geometry)" = "$expected" ]; }
  eventually moved || fail "drag $1: from $before to $(geometry), expected $expected"
  kill -0 "$pid" 2>/dev/null || fail "drag $1 ended the program"
  stop
}
echo "Windows program: drag"
drag "without a window manager"
openbox >"$work/openbox.log" 2>&1 &
wm=$!
managed() { xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id'; }
if eventually managed; then
  drag "with openbox"
  open 12345 && { check "place and size with openbox" "355,282 570x460" "$(geometry)"; stop; }
else
  fail "openbox did not start: $(cat "$work/openbox.log")"
fi
kill "$wm" 2>/dev/null || true
wait "$wm" 2>/dev/null || true
wm=""

echo "Windows program: 144 DPI"
rm -f "$settings"
set_dpi 144
if open 12345; then
  looks_right "at 144 DPI" "212,167 855x690" 843x133+6+6 45 "0 54 843 122" "168 139 693 492" \
    "0 0 $navy" "5 5 $navy" "7 7 $paper" "690 570 $navy" "96 600 $paper" "84 588 $navy"
  screen_reader_tree "at 144 DPI" focusable "0 0 855 690" "6 60 843 68" "72 576 266 50" "612 564 170 75"
  stop
fi
set_dpi 96

# "Show animations in Windows" as another program sets it, as a settings panel would: kept in the
# prefix for programs started later, and announced to the open windows (WM_SETTINGCHANGE).
animation_setting() { "$wine" "$PWD/$build/app/client_area_animation.exe" "$@" 2>&1 | tr -d '\r'; }
cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }
# stands_still LABEL: the window shows the animation's picture, which stays as it is for 3 s or
# more (longer than any of its frames stays, 2.8 s at most), and falls quiet: one of three periods
# of 2.5 s takes no processor time. Work still under way from the start or from a change of the
# setting may fill the first period on a busy machine.
stands_still() {
  local colours before used=() period
  shot first
  colours=$(convert "$work/first.png" -crop 350x235+112+93 -unique-colors -format %w info:)
  [ "$colours" -gt 100 ] || fail "$1: no picture, $colours colours where it stands"
  for period in 1 2 3; do
    before=$(cpu_ticks "$pid")
    sleep 2.5
    used+=($(($(cpu_ticks "$pid") - before)))
    # Wine's own threads in the process take a tick now and then; the animation takes 8 to 13
    # in 3 s.
    [ "${used[-1]}" -gt 2 ] || break
  done
  sleep 0.5
  shot second
  check "what changes while it stands $1" none "$(changed first second)"
  [ "${used[-1]}" -le 2 ] || fail "$1: ${used[*]} ticks of processor time in periods of 2.5 s"
}
echo "Windows program: reduced motion, at start and while the window is open"
animation_setting off >/dev/null
check "the animation setting read back by another program" off "$(animation_setting)"
if open 12345; then
  stands_still "with animations off at start"
  stop
fi
animation_setting on >/dev/null
if open 12345; then
  shot first
  eventually animates || fail "the animation stands still with animations on at start"
  animation_setting off >/dev/null
  # The setting has been announced when the program that set it ends. The program's answer to
  # the announcement, and a frame that was already due, take a few ticks once: what must stop is
  # the steady work, measured after the longest frame (2.8 s) has passed.
  sleep 3
  stands_still "once animations are turned off while the window is open"
  animation_setting on >/dev/null
  shot first
  eventually animates || fail "the animation stands still once animations are turned on again"
  stop
fi

echo "Wine window stage: $((SECONDS - start)) s, $failures failed checks"
[ "$failures" -eq 0 ]
