#!/usr/bin/env bash
# Cross-builds the library, the program and their tests for Windows with MinGW-w64 and runs the
# tests under Wine, in a throw-away Wine prefix under the build folder. Run by scripts/test.sh;
# needs no display (scripts/test-wine-window.sh then checks the program's window).
set -euo pipefail
cd "$(dirname "$0")/.."
start=$SECONDS
# The cross compiler, Wine and the Japanese locale, from which Wine takes code page 932.
scripts/deps.sh test

build=build/windows-cross
cmake --preset windows-cross -DMOJITALLY_WERROR="${MOJITALLY_WERROR:-OFF}" >/dev/null
cmake --build --preset windows-cross
built=$SECONDS

wine=/usr/lib/wine/wine64
wineserver=/usr/lib/wine/wineserver
export WINEPREFIX="$PWD/$build/wineprefix"
export WINEARCH=win64 WINEDEBUG=-all
# No Mono or Gecko installer and no X display: Wine then shows no dialog of its own.
export WINEDLLOVERRIDES="mscoree,mshtml="
unset DISPLAY WAYLAND_DISPLAY
log="$build/wine.log"

rm -rf "$WINEPREFIX"
mkdir -p "$WINEPREFIX"
# One server for the whole run. Wine's background services inherit the output of the program that
# starts them, so wineboot starts them here rather than under ctest, which would wait for them.
"$wineserver" -p
trap '"$wineserver" -k 2>/dev/null || true' EXIT
"$wine" wineboot -i </dev/null >"$log" 2>&1
"$wine" reg add 'HKCU\Software\Wine\WineDbg' /v ShowCrashDialog /t REG_DWORD /d 0 /f >>"$log" 2>&1
"$wine" winecfg /v win10 >>"$log" 2>&1
prefixed=$SECONDS

# run_tests LABEL LOCALE CODE_PAGE OS_NAME [ctest arguments]: the tests on one set-up of the
# machine, which the tests compare the system's answers with.
run_tests() {
  echo "Windows tests: $1"
  LC_ALL=$2 MOJITALLY_EXPECTED_CODE_PAGE=$3 MOJITALLY_EXPECTED_OS_NAME=$4 \
    ctest --preset windows-cross "${@:5}"
}
reg_set() { "$wine" reg add "$1" /v "$2" /d "$3" /f >>"$log" 2>&1; }

# One program at a time: TempHome moves the roaming folder for every program of the user.
run_tests "Windows 10, Japanese locale" ja_JP.UTF-8 932 "Windows 10"

# A program in a folder deeper than MAX_PATH (260 characters) still finds its whole path.
deep="$build/long-path/$(printf 'a%.0s' {1..100})/$(printf 'b%.0s' {1..100})/$(printf 'c%.0s' {1..100})"
mkdir -p "$deep"
cp "$build/tests/test_quick.exe" "$deep/"
echo "Windows tests: a program deeper than MAX_PATH"
"$wine" "$deep/test_quick.exe" --gtest_filter='ProgramFilePath.*:CommandLine.*' --gtest_brief=1

# Arguments come from the UTF-16 command line: these characters are not in code page 1252.
argument="日本語 😀"
echo "Windows tests: an argument outside the ANSI code page"
LC_ALL=C.UTF-8 MOJITALLY_EXPECTED_LAST_ARGUMENT="$argument" "$wine" \
  "$build/tests/test_quick.exe" --gtest_filter='OsServicesWindows.Arguments*' --gtest_brief=1 \
  "$argument"

# Wine 8 names no Windows 11, but reports the build number and edition the registry holds. What
# only Windows has is in the suites named *Windows.
export GTEST_FILTER='*Windows.*'
reg_set 'HKLM\Software\Microsoft\Windows NT\CurrentVersion' CurrentBuildNumber 22631
run_tests "a Windows 11 build, C locale" C.UTF-8 1252 "Windows 11" -R '^test_quick$'
reg_set 'HKLM\System\CurrentControlSet\Control\ProductOptions' ProductType ServerNT
run_tests "a server edition of that build" C.UTF-8 1252 "Windows Server 2022" -R '^test_quick$'
unset GTEST_FILTER

now=$SECONDS
echo "Windows stage: $((now - start)) s (build $((built - start)) s," \
  "Wine prefix $((prefixed - built)) s, tests $((now - prefixed)) s)"
