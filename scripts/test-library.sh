#!/usr/bin/env bash
# The library as other projects use it, each way built outside this tree and checked by its own
# output: the installed CMake package (moved elsewhere after installing) and pkg-config, of a
# library configured as if X11's development files were missing; a shared library's package,
# its SONAME and the names it exports; a subproject under ThreadSanitizer whose threads race to
# make the first era call, which reaches the public headers and no other; and Windows programs
# found through the MinGW builds' packages, static and DLL, run under Wine. Builds of the
# library alone, under build/library-*.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh test
source=$PWD
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "library: $*" >&2; exit 1; }
werror=-DMOJITALLY_WERROR="${MOJITALLY_WERROR:-OFF}"
library_only=(-G Ninja -DCMAKE_BUILD_TYPE=Release -DMOJITALLY_GUI=OFF -DMOJITALLY_TESTS=OFF "$werror")

# install NAME PREFIX [cmake arguments]: configures, builds and installs the library alone.
install() {
  local name=$1 prefix=$2
  shift 2
  cmake -S . -B "build/library-$name" "${library_only[@]}" "$@" >"$work/$name.log" ||
    { cat "$work/$name.log" >&2; exit 1; }
  cmake --build "build/library-$name"
  cmake --install "build/library-$name" --prefix "$prefix" >/dev/null
}

# consume NAME [cmake arguments]: builds tests/consumer with them and runs its program, with a
# data folder of its own (the era file is looked for there).
consume() {
  local name=$1
  shift
  cmake -S tests/consumer -B "$work/$name" -G Ninja "$@" >"$work/$name.log" ||
    { cat "$work/$name.log" >&2; exit 1; }
  cmake --build "$work/$name" --target consumer >"$work/$name.log" ||
    { cat "$work/$name.log" >&2; exit 1; }
  run_consumer "$work/$name/consumer" "$name"
}
run_consumer() {
  local home="$work/home-$2"
  mkdir -p "$home"
  XDG_CONFIG_HOME="$home" "$1" || fail "the $2 consumer printed a wrong text"
  # An era file that is not UTF-8: its error reaches the caller, across a shared library too.
  mkdir -p "$home/$(basename "$1")"
  printf '\xff\n' >"$home/$(basename "$1")/Gengo.txt"
  XDG_CONFIG_HOME="$home" "$1" --broken-era-file || fail "the $2 consumer missed the era error"
}

echo "library: static, configured without X11, found by find_package and by pkg-config"
install static "$work/static" -DCMAKE_DISABLE_FIND_PACKAGE_X11=ON
grep -q 'ScreenMetrics_none' build/library-static/build.ninja || fail "X11 was used"
mv "$work/static" "$work/moved"
consume package -DCMAKE_PREFIX_PATH="$work/moved"
PKG_CONFIG_PATH="$work/moved/lib/pkgconfig" pkg-config --exists 'mojitally >= 1.0' ||
  fail "pkg-config does not find mojitally 1.0"
# shellcheck disable=SC2046 # the flags are words
g++ -std=c++20 tests/consumer/main.cpp -o "$work/pkg-config" \
  $(PKG_CONFIG_PATH="$work/moved/lib/pkgconfig" pkg-config --cflags --libs mojitally)
run_consumer "$work/pkg-config" pkg-config

echo "library: shared"
install shared "$work/shared" -DBUILD_SHARED_LIBS=ON
library=$(readlink -f "$work"/shared/lib/libmojitally.so)
readelf -d "$library" | grep -q 'SONAME.*\[libmojitally\.so\.1\]' || fail "no SONAME libmojitally.so.1"
exported=$(nm -DC --defined-only "$library")
# Exported: the modules' functions and Platform's errors; never the engine inside them.
echo "$exported" | grep -q 'Unit_Str::ConvertCharWidth' || fail "ConvertCharWidth is not exported"
echo "$exported" | grep -q 'typeinfo for Platform::FileError' || fail "FileError is not exported"
internal=$(echo "$exported" | grep -E 'Unit_Str::(detail|Plan|Conversion)|ConversionPlan|Kernel|Platform::(Read|Decode|Parse|Home|Ini)' || true)
[ -z "$internal" ] || fail "internal names exported: $internal"
echo "library: $(echo "$exported" | wc -l) names exported, $(echo "$exported" | grep -c 'Platform::' || true) of them Platform's"
consume shared -DCMAKE_PREFIX_PATH="$work/shared"
! readelf -d "$work/shared/consumer" 2>/dev/null | grep -q libX11 || fail "X11 reached the consumer"

echo "library: a subproject under ThreadSanitizer, threads racing to the first era call"
# It reaches every installed header, and none of the program's, the tests' or the engine's.
mapfile -t public < <(cd "$work/moved/include/mojitally" && find . -name '*.h' | sed 's|^\./||' | sort)
internal=(lib/str/ConversionPlan.h lib/str/Kernels.h platform/files/Utf8File.h app/Program.h
  tests/support/TempDir.h)
list() { local IFS=';'; echo "$*"; }
cmake -S tests/consumer -B build/library-tsan -G Ninja -DMOJITALLY_SOURCE_DIR="$source" "$werror" \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_FLAGS=-fsanitize=thread \
  -DCMAKE_DISABLE_FIND_PACKAGE_X11=ON -DMOJITALLY_REACHABLE="$(list "${public[@]}")" \
  -DMOJITALLY_UNREACHABLE="$(list "${internal[@]}")" >"$work/tsan.log" ||
  { cat "$work/tsan.log" >&2; exit 1; }
cmake --build build/library-tsan
# reach HEADER...: builds the sources that include them, with the compiler's words in English,
# which the check below reads whatever the user's language.
reach() {
  local header targets=()
  for header in "$@"; do targets+=("reach_${header//[\/.]/_}"); done
  LC_ALL=C cmake --build build/library-tsan --target "${targets[@]}" >"$work/reach.log" 2>&1
}
reach "${public[@]}" || { cat "$work/reach.log" >&2; fail "a public header is out of reach"; }
for header in "${internal[@]}"; do
  [ -f "$header" ] || fail "$header is gone: name another internal header"
  if reach "$header" || ! grep -q "$header: No such file" "$work/reach.log"; then
    cat "$work/reach.log" >&2
    fail "a subproject's user reaches $header"
  fi
done
echo "library: ${#public[@]} public headers reached, ${#internal[@]} internal ones out of reach"
export TSAN_OPTIONS="halt_on_error=1 exitcode=66"
run_consumer build/library-tsan/consumer subproject
# An era file of its own, so that the racing threads read a file as well.
mkdir -p "$work/race/first_era_race"
printf '%s\n' 1868102319120729M明治 1912073019261225T大正 1926122519890107S昭和 \
  1989010820190430H平成 2019050199990101R令和 >"$work/race/first_era_race/Gengo.txt"
XDG_CONFIG_HOME="$work/race" build/library-tsan/first_era_race || fail "the era race failed"
unset TSAN_OPTIONS

echo "library: Windows programs found through the MinGW build's packages, static and DLL, under Wine"
export WINEPREFIX="$work/wineprefix" WINEARCH=win64 WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
unset DISPLAY WAYLAND_DISPLAY
wine=/usr/lib/wine/wine64
"$wine" wineboot -i </dev/null >"$work/wine.log" 2>&1
appdata=$("$wine" winepath -u "$("$wine" cmd /c echo %APPDATA% 2>>"$work/wine.log" | tr -d '\r')" 2>>"$work/wine.log")
# windows NAME [cmake arguments]: installs the library so built, builds the consumer against its
# package and runs it, then with an era file that is not UTF-8.
windows() {
  local name=$1 consumer="$work/windows-$1-consumer"
  shift
  install "windows-$name" "$work/windows-$name" -DCMAKE_TOOLCHAIN_FILE="$source/cmake/mingw-w64-x86_64.cmake" "$@"
  cmake -S tests/consumer -B "$consumer" -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$source/cmake/mingw-w64-x86_64.cmake" \
    -DMojitally_DIR="$work/windows-$name/lib/cmake/Mojitally" >"$work/windows-$name.log" ||
    { cat "$work/windows-$name.log" >&2; exit 1; }
  cmake --build "$consumer" --target consumer >/dev/null
  # A DLL is found beside the program, as Windows looks for it first.
  [ ! -d "$work/windows-$name/bin" ] || cp "$work/windows-$name"/bin/*.dll "$consumer/"
  "$wine" "$consumer/consumer.exe" 2>>"$work/wine.log" | tr -d '\r' ||
    fail "the Windows $name consumer printed a wrong text"
  mkdir -p "$appdata/consumer"
  printf '\xff\n' >"$appdata/consumer/Gengo.txt"
  "$wine" "$consumer/consumer.exe" --broken-era-file 2>>"$work/wine.log" | tr -d '\r' ||
    fail "the Windows $name consumer missed the era error"
  rm "$appdata/consumer/Gengo.txt"
}
windows static
windows shared -DBUILD_SHARED_LIBS=ON
# Only the system's DLLs and its own: the compiler's runtime is built into the DLL.
imports=$(x86_64-w64-mingw32-objdump -p "$work/windows-shared/bin/libmojitally.dll" | grep 'DLL Name')
! grep -qiE 'libstdc|libgcc|libwinpthread' <<<"$imports" || fail "the DLL needs the compiler's DLLs: $imports"
/usr/lib/wine/wineserver -k 2>/dev/null || true
echo "library: every consumer built and ran"
