#!/usr/bin/env bash
# The library as other projects use it, each way built outside this tree and checked by its own
# output: the installed CMake package (moved elsewhere after installing) and pkg-config, of a
# library configured as if X11's development files were missing; a shared library's package,
# its SONAME and the names it exports; a subproject under ThreadSanitizer whose threads race to
# make the first era call; and a Windows program found through the MinGW build's package and
# run under Wine. Builds of the library alone, under build/library-*.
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
cmake -S tests/consumer -B build/library-tsan -G Ninja -DMOJITALLY_SOURCE_DIR="$source" "$werror" \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_FLAGS=-fsanitize=thread \
  -DCMAKE_DISABLE_FIND_PACKAGE_X11=ON >"$work/tsan.log" || { cat "$work/tsan.log" >&2; exit 1; }
cmake --build build/library-tsan
export TSAN_OPTIONS="halt_on_error=1 exitcode=66"
run_consumer build/library-tsan/consumer subproject
# An era file of its own, so that the racing threads read a file as well.
mkdir -p "$work/race/first_era_race"
printf '%s\n' 1868102319120729M明治 1912073019261225T大正 1926122519890107S昭和 \
  1989010820190430H平成 2019050199990101R令和 >"$work/race/first_era_race/Gengo.txt"
XDG_CONFIG_HOME="$work/race" build/library-tsan/first_era_race || fail "the era race failed"
unset TSAN_OPTIONS

echo "library: a Windows program found through the MinGW build's package, under Wine"
install windows "$work/windows" -DCMAKE_TOOLCHAIN_FILE="$source/cmake/mingw-w64-x86_64.cmake"
cmake -S tests/consumer -B "$work/windows-consumer" -G Ninja \
  -DCMAKE_TOOLCHAIN_FILE="$source/cmake/mingw-w64-x86_64.cmake" \
  -DMojitally_DIR="$work/windows/lib/cmake/Mojitally" >"$work/windows-consumer.log" ||
  { cat "$work/windows-consumer.log" >&2; exit 1; }
cmake --build "$work/windows-consumer" --target consumer >/dev/null
export WINEPREFIX="$work/wineprefix" WINEARCH=win64 WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
unset DISPLAY WAYLAND_DISPLAY
/usr/lib/wine/wine64 wineboot -i </dev/null >"$work/wine.log" 2>&1
/usr/lib/wine/wine64 "$work/windows-consumer/consumer.exe" 2>>"$work/wine.log" | tr -d '\r' ||
  fail "the Windows consumer printed a wrong text"
/usr/lib/wine/wineserver -k 2>/dev/null || true
echo "library: every consumer built and ran"
