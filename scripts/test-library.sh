#!/usr/bin/env bash
# The library as other projects use it, each way built outside this tree and checked by its own
# output: a static and a shared library configured as if X11's development files were missing,
# installed into one prefix and moved elsewhere, found by the CMake package (Mojitally::lib the
# shared one, Mojitally::lib_static the static one) and by pkg-config, plain and --static; the
# shared library's SONAME and the names it exports; a subproject under ThreadSanitizer whose
# threads race to make the first era call, which reaches the public headers and no other; every
# example of docs/library.md; and Windows programs found through the MinGW builds' package,
# static and DLL in one prefix, run under Wine. Builds of the library alone, under
# build/library-*. (The Debian package stage links its -dev package, built with X11, by
# pkg-config both ways.)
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
  cmake --build "$work/$name" >"$work/$name.log" ||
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

# pkg_link NAME PREFIX [--static]: links tests/consumer/main.cpp by pkg-config's flags alone and
# runs it; --static asks for the static library's (-l:libmojitally.a, since the linker would
# take the shared one where both are).
pkg_link() {
  local name=$1 prefix=$2
  local pc_path=$prefix/lib/pkgconfig
  shift 2
  PKG_CONFIG_PATH="$pc_path" pkg-config --exists 'mojitally >= 2.0' ||
    fail "pkg-config does not find mojitally 2.0 in $pc_path"
  local flags
  flags=$(PKG_CONFIG_PATH="$pc_path" pkg-config --cflags --libs "$@" mojitally)
  [ "${1:-}" != --static ] || flags=${flags//-lmojitally/-l:libmojitally.a}
  # shellcheck disable=SC2086 # the flags are words
  g++ -std=c++20 -Wall -Wextra -Werror tests/consumer/main.cpp -o "$work/$name" $flags ||
    fail "pkg-config's flags ($flags) do not link"
  LD_LIBRARY_PATH="$prefix/lib" run_consumer "$work/$name" "$name"
}

echo "library: static and shared in one prefix, configured without X11, found by find_package and pkg-config"
install static "$work/both" -DCMAKE_DISABLE_FIND_PACKAGE_X11=ON
grep -q 'ScreenMetrics_none' build/library-static/build.ninja || fail "X11 was used"
install shared "$work/both" -DCMAKE_DISABLE_FIND_PACKAGE_X11=ON -DBUILD_SHARED_LIBS=ON
mv "$work/both" "$work/moved"
consume package -DCMAKE_PREFIX_PATH="$work/moved"
readelf -d "$work/package/consumer" | grep -q 'NEEDED.*libmojitally\.so' ||
  fail "Mojitally::lib is not the shared library where both are installed"
! readelf -d "$work/package/consumer_static" | grep -q libmojitally ||
  fail "Mojitally::lib_static is not the static library"
run_consumer "$work/package/consumer_static" package-static
pkg_link pkg-config "$work/moved"
readelf -d "$work/pkg-config" | grep -q 'NEEDED.*libmojitally\.so' || fail "pkg-config gave no shared link"
pkg_link pkg-config-static "$work/moved" --static

echo "library: the examples of docs/library.md, each compiled, run and its output compared"
# Each C++ block is a whole program, and the text block after it is what it prints.
examples="$work/examples"
mkdir -p "$examples"
awk -v dir="$examples" '
  /^```cpp$/ { n++; file = dir "/" n ".cpp"; next }
  /^```text$/ { file = dir "/" n ".txt"; next }
  /^```$/ { file = ""; next }
  file != "" { print > file }
' docs/library.md
count=0
for example in "$examples"/*.cpp; do
  expected="${example%.cpp}.txt"
  [ -f "$expected" ] || fail "docs/library.md: example $(basename "$example") says not what it prints"
  # shellcheck disable=SC2046 # the flags are words
  g++ -std=c++20 -Wall -Wextra -Werror "$example" -o "${example%.cpp}" \
    $(PKG_CONFIG_PATH="$work/moved/lib/pkgconfig" pkg-config --cflags --libs mojitally) ||
    fail "docs/library.md: example $(basename "$example") does not compile cleanly"
  mkdir -p "$work/examples-home"
  actual=$(LD_LIBRARY_PATH="$work/moved/lib" XDG_CONFIG_HOME="$work/examples-home" "${example%.cpp}") ||
    fail "docs/library.md: example $(basename "$example") failed"
  [ "$actual" = "$(cat "$expected")" ] ||
    fail "docs/library.md: example $(basename "$example") printed"$'\n'"$actual"$'\n'"instead of"$'\n'"$(cat "$expected")"
  count=$((count + 1))
done
[ "$count" -ge 8 ] || fail "docs/library.md: only $count examples found"
echo "library: $count examples print what docs/library.md says"

echo "library: the shared library's SONAME and names"
library=$(readlink -f "$work"/moved/lib/libmojitally.so)
soname="libmojitally.so.$(sed -n 's/^#define MOJITALLY_VERSION_MAJOR //p' include/mojitally/Version.h)"
readelf -d "$library" | grep -q "SONAME.*\[$soname\]" || fail "no SONAME $soname"
exported=$(nm -DC --defined-only "$library")
# Exported: the modules' functions and the errors; never the engine inside them.
echo "$exported" | grep -q 'mojitally::Unit_Str::ConvertCharWidth' || fail "ConvertCharWidth is not exported"
echo "$exported" | grep -q 'typeinfo for mojitally::FileError' || fail "FileError is not exported"
echo "$exported" | grep -q 'mojitally::Version()' || fail "Version is not exported"
outside=$(echo "$exported" | grep -E '(^| )[A-Za-z_]+::' | grep -vE '(^| )(mojitally|std)::|(typeinfo|vtable)( name)? for (mojitally|std)::' || true)
[ -z "$outside" ] || fail "names outside the namespace mojitally exported: $outside"
internal=$(echo "$exported" | grep -E 'Unit_Str::(detail|Plan|Conversion)|ConversionPlan|Kernel|Platform::' || true)
[ -z "$internal" ] || fail "internal names exported: $internal"
echo "library: $(echo "$exported" | wc -l) names exported, all in mojitally::"

echo "library: a subproject under ThreadSanitizer, threads racing to the first era call"
# It reaches every installed header, and none of the program's, the tests' or the engine's.
mapfile -t public < <(cd "$work/moved/include" && find mojitally -name '*.h' | sort)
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
# run_windows PROGRAM NAME: runs a consumer under Wine, then with an era file that is not UTF-8.
run_windows() {
  "$wine" "$1" 2>>"$work/wine.log" | tr -d '\r' || fail "the Windows $2 consumer printed a wrong text"
  mkdir -p "$appdata/$(basename "$1" .exe)"
  printf '\xff\n' >"$appdata/$(basename "$1" .exe)/Gengo.txt"
  "$wine" "$1" --broken-era-file 2>>"$work/wine.log" | tr -d '\r' ||
    fail "the Windows $2 consumer missed the era error"
  rm "$appdata/$(basename "$1" .exe)/Gengo.txt"
}
toolchain=-DCMAKE_TOOLCHAIN_FILE="$source/cmake/mingw-w64-x86_64.cmake"
install windows-static "$work/windows" "$toolchain"
install windows-shared "$work/windows" "$toolchain" -DBUILD_SHARED_LIBS=ON
consumer="$work/windows-consumer"
# As a cross-building project finds an installed package: by CMAKE_PREFIX_PATH, which the
# toolchain file leaves searchable.
cmake -S tests/consumer -B "$consumer" -G Ninja "$toolchain" -DCMAKE_PREFIX_PATH="$work/windows" \
  >"$work/windows-consumer.log" || { cat "$work/windows-consumer.log" >&2; exit 1; }
cmake --build "$consumer" --target consumer consumer_static >/dev/null
# A DLL is found beside the program, as Windows looks for it first.
cp "$work/windows/bin/libmojitally.dll" "$consumer/"
# What each program imports, read whole first: grep -q would end the pipe early.
dlls() { x86_64-w64-mingw32-objdump -p "$1" | grep 'DLL Name'; }
grep -q 'libmojitally.dll' <<<"$(dlls "$consumer/consumer.exe")" ||
  fail "Mojitally::lib is not the DLL on Windows"
! grep -q 'libmojitally' <<<"$(dlls "$consumer/consumer_static.exe")" ||
  fail "Mojitally::lib_static is not the static library on Windows"
run_windows "$consumer/consumer.exe" DLL
run_windows "$consumer/consumer_static.exe" static
# Only the system's DLLs and its own: the compiler's runtime is built into the DLL.
imports=$(dlls "$work/windows/bin/libmojitally.dll")
! grep -qiE 'libstdc|libgcc|libwinpthread' <<<"$imports" || fail "the DLL needs the compiler's DLLs: $imports"
/usr/lib/wine/wineserver -k 2>/dev/null || true
echo "library: every consumer built and ran"
