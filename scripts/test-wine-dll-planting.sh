#!/usr/bin/env bash
# No library from beside the program: mojitally.exe is copied into a folder of its own, as into a
# downloads folder, beside libraries planted under the names of every library it loads that is
# not one of Windows' KnownDLLs (which Windows maps from the system whatever the search order),
# and of others programs often load. Each planted library leaves a marker file when loaded; Wine
# is told to prefer a library found on the search path to its own (native first), as Windows
# would. The program must show its window with no marker and no library loaded from its folder.
# Its imports, too, must all be KnownDLLs. Run by scripts/test.sh after scripts/test-windows.sh
# has built the program and the planted library.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/xvfb.sh

build=build/windows-cross
wine=/usr/lib/wine/wine64
wineserver=/usr/lib/wine/wineserver
objdump=x86_64-w64-mingw32-objdump
# Wine's own system libraries, whose imports the libraries Wine loads at start-up are.
wine_libraries=/usr/lib/x86_64-linux-gnu/wine/x86_64-windows
work=$(mktemp -d)
start_xvfb "$work"
export WINEPREFIX="$PWD/$build/wineprefix-planting" WINEARCH=win64 LC_ALL=ja_JP.UTF-8
pid=""
cleanup() {
  [ -z "$pid" ] || kill "$pid" 2>/dev/null
  "$wineserver" -k 2>/dev/null
  stop_xvfb
}
trap cleanup EXIT
fail() { echo "DLL planting: $*" >&2; exit 1; }

# Windows 10's KnownDLLs (HKLM\System\CurrentControlSet\Control\Session Manager\KnownDLLs) and
# the libraries they import, which the system maps from its \KnownDlls section too.
known=(advapi32 clbcatq combase comdlg32 coml2 difxapi gdi32 gdiplus imagehlp imm32 kernel32 msctf
  msvcrt normaliz nsi ole32 oleaut32 psapi rpcrt4 sechost setupapi shcore shell32 shlwapi user32
  wldap32 ws2_32 ntdll kernelbase win32u gdi32full msvcp_win ucrtbase bcryptprimitives cfgmgr32)
is_known() { [[ " ${known[*]} " == *" $1 "* ]]; }
imports() { "$objdump" -p "$1" | awk '/DLL Name:/ { print tolower($3) }' | sed 's/\.dll$//'; }

program="$PWD/$build/app/mojitally.exe"
for name in $(imports "$program"); do
  is_known "$name" || fail "mojitally.exe imports $name.dll, which Windows looks for beside it"
done

# Wine has no KnownDLLs: the libraries its own system libraries import (its user32 imports
# version.dll, which Windows' does not) are looked for beside the program before its first
# instruction. Windows maps those from the system; this test plants none of them.
wine_start=""
pending=$(imports "$program")
while [ -n "$pending" ]; do
  next=""
  for name in $pending; do
    [[ " $wine_start " == *" $name "* ]] && continue
    wine_start+=" $name"
    [ -f "$wine_libraries/$name.dll" ] && next+=" $(imports "$wine_libraries/$name.dll" | tr '\n' ' ')"
  done
  pending=$next
done

rm -rf "$WINEPREFIX"
mkdir -p "$WINEPREFIX"
"$wineserver" -p
WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=" "$wine" wineboot -i </dev/null >"$work/wine.log" 2>&1

# run FOLDER: the program from FOLDER with Wine's log of the libraries it loads; true when its
# window shows.
run() {
  WINEDEBUG=+loaddll "$wine" "$1/mojitally.exe" 12345 >"$work/loads.log" 2>&1 &
  pid=$!
  local window
  window=$(timeout 60 xdotool search --sync --onlyvisible --name '^FormMain$' 2>/dev/null | head -1) || true
  # Time for what the first paints and the accessibility library load.
  sleep 2
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  pid=""
  [ -n "$window" ]
}
loaded() { grep -o 'Loaded L"[^"]*"' "$work/loads.log" | sed 's/.*\\//; s/"$//' | tr '[:upper:]' '[:lower:]' | sort -u; }

# What the program loads, with nothing planted; then the same and the usual names, planted.
folder="$work/Downloads"
mkdir -p "$folder"
cp "$program" "$folder/"
export WINEDLLOVERRIDES="mscoree,mshtml="
run "$folder" || fail "no window with nothing planted: $(tail -5 "$work/loads.log")"
names=""
for file in $(loaded) version.dll uxtheme.dll dwmapi.dll comctl32.dll winmm.dll cryptbase.dll \
  cryptsp.dll propsys.dll profapi.dll d2d1.dll dxgi.dll windowscodecs.dll textinputframework.dll; do
  name=${file%.dll}
  [[ "$file" == *.dll ]] && ! is_known "$name" && [[ " $wine_start $names " != *" $name "* ]] &&
    names+=" $name"
done
for name in $names; do
  cp "$build/tests/mojitally-planted.dll" "$folder/$name.dll"
  WINEDLLOVERRIDES+=";$name=n,b"
done
echo "DLL planting: planted$names; not planted, as Wine's own start-up imports:" \
  "$(for name in $wine_start; do is_known "$name" || printf '%s ' "$name"; done)"

shown=yes
run "$folder" || shown=no
markers=$(find "$folder" -name '*.loaded' -printf '%f ')
[ -z "$markers" ] || fail "planted libraries ran inside the program: $markers"
beside=$(grep -o 'Loaded L"[^"]*"' "$work/loads.log" | grep -i 'Downloads\\\\[^\\"]*\.dll' || true)
[ -z "$beside" ] || fail "libraries loaded from the program's folder: $beside"
[ "$shown" = yes ] || fail "no window with the libraries planted: $(tail -5 "$work/loads.log")"
echo "DLL planting: the window showed; no planted library was loaded"
