#!/usr/bin/env bash
# Builds the Debian packages of the program, the shared library and the library's development
# files with cpack and checks them the way a user would meet them: lintian finds no error in
# any, the program's metadata validates, the program unpacked from it (not the build folder's)
# starts and shows its window on a private X server, on Wayland its window names the package's
# desktop entry, and a project of its own finds the library unpacked elsewhere, by its CMake
# package and by pkg-config, shared and static.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/xvfb.sh

scripts/deps.sh package

build=build/package
for preset in package-library package; do
  cmake --preset "$preset" -DMOJITALLY_WERROR="${MOJITALLY_WERROR:-OFF}" >/dev/null
  cmake --build --preset "$preset"
done
rm -f "$build"/*.deb
(cd "$build" && cpack >cpack.log 2>&1) || { cat "$build/cpack.log" >&2; exit 1; }
package=$(ls "$build"/mojitally_*.deb)
dev_package=$(ls "$build"/libmojitally-dev_*.deb)
library_package=$(ls "$build"/libmojitally[0-9]*_*.deb)

# As root, lintian warns that it runs as root; that line is no finding. Its hardening tags are
# warnings and notes, and fail the package too.
lintian --fail-on error --display-info "$package" "$library_package" "$dev_package" \
  2> >(grep -v '^running with root privileges' >&2) | tee "$build/lintian.log"
# The shared library calls no C function whose buffer sizes the compiler knows (its copies are
# the standard strings' own), so no call of it can be fortified: lintian says so, and
# hardening-check below checks the rest of its protections.
library_name=$(dpkg-deb -f "$library_package" Package)
if grep ' hardening-' "$build/lintian.log" |
  grep -v "^I: $library_name: hardening-no-fortify-functions " | grep -q .; then
  echo "package: lintian finds the program or the library unhardened" >&2
  exit 1
fi

work=$(mktemp -d)
start_xvfb "$work"
root="$work/root"
dpkg-deb -x "$package" "$root"
fail() { echo "package: $*" >&2; exit 1; }

depends=$(dpkg-deb -f "$package" Depends)
for needed in fonts-ipaexfont-gothic libqt6gui6 libqt6widgets6 libc6; do
  [[ ", $depends," == *", $needed"[\ ,]* ]] || fail "Depends lacks $needed: $depends"
done
# Every protection Debian's hardening flags give (cmake/Hardening.cmake). Debian 12's C library
# start files carry no indirect-branch (IBT) mark, so the program can carry only the shadow-stack
# one, which hardening-check does not look at alone. hardening-check reads readelf's report,
# whose field names readelf translates ("型:" for "Type:" in Japanese): both run in the C locale.
LC_ALL=C hardening-check --nocfprotection "$root/usr/bin/mojitally" ||
  fail "the program lacks a protection"
library_root="$work/library"
dpkg-deb -x "$library_package" "$library_root"
LC_ALL=C hardening-check --nocfprotection --nofortify --nopie \
  "$(find "$library_root" -name 'libmojitally.so.*.*')" || fail "the library lacks a protection"
LC_ALL=C readelf -n "$root/usr/bin/mojitally" | grep 'x86 feature:.*SHSTK' >/dev/null ||
  fail "no shadow-stack mark"
for file in usr/bin/mojitally usr/share/applications/mojitally.desktop \
  usr/share/icons/hicolor/256x256/apps/mojitally.png usr/share/man/man1/mojitally.1.gz \
  usr/share/doc/mojitally/copyright; do
  [ -e "$root/$file" ] || fail "$file is missing"
done
grep -q '^Name\[ja\]=' "$root/usr/share/applications/mojitally.desktop" || fail "no Japanese name"
grep -q '^Comment\[ja\]=' "$root/usr/share/applications/mojitally.desktop" || fail "no Japanese comment"
appstreamcli validate --no-net "$root"/usr/share/metainfo/*.metainfo.xml
# man exits 0 on a warning; any word from troff is a fault of the page, in a UTF-8 terminal's
# locale as in the POSIX one, where the Japanese gives way to its reading.
for locale in C.UTF-8 POSIX; do
  warnings=$(LC_ALL=$locale man --warnings -l "$root/usr/share/man/man1/mojitally.1.gz" 2>&1 >/dev/null)
  [ -z "$warnings" ] || fail "the manual page warns in the $locale locale: $warnings"
done
[ "$("$root/usr/bin/mojitally" --version)" = "mojitally $(dpkg-deb -f "$package" Version)" ] ||
  fail "--version does not give the package's version"

mkdir "$work/home"
# No session bus: where none runs, D-Bus would launch one for the display, and the settings
# portal it starts would mount its document folder in the runtime folder and outlive the check.
DBUS_SESSION_BUS_ADDRESS="unix:path=$work/no-bus" XDG_CONFIG_HOME="$work/home" \
  XDG_RUNTIME_DIR="$work" "$root/usr/bin/mojitally" 12345 &
program_pid=$!
window=$(timeout 30 xdotool search --sync --onlyvisible --name '^FormMain$' | head -1) || true
kill "$program_pid" 2>/dev/null || true
wait "$program_pid" 2>/dev/null || true
[ -n "$window" ] || fail "the unpacked program showed no window"

# On Wayland the desktop names the window and shows its icon by the desktop entry whose name is
# the window's app id: the unpacked program on a headless Weston of its own, its requests
# written out by libwayland.
wayland="$work/wayland"
mkdir -m 700 "$wayland"
env -u DISPLAY XDG_RUNTIME_DIR="$wayland" weston --backend=headless-backend.so \
  --socket=wayland-package --log="$wayland/weston.log" &
weston_pid=$!
trap 'kill "$weston_pid" 2>/dev/null || true; stop_xvfb' EXIT
for _ in $(seq 200); do [ -S "$wayland/wayland-package" ] && break; sleep 0.1; done
env -u DISPLAY XDG_RUNTIME_DIR="$wayland" WAYLAND_DISPLAY=wayland-package QT_QPA_PLATFORM=wayland \
  WAYLAND_DEBUG=client DBUS_SESSION_BUS_ADDRESS="unix:path=$work/no-bus" \
  XDG_CONFIG_HOME="$work/home" "$root/usr/bin/mojitally" 12345 \
  2>"$wayland/requests" &
program_pid=$!
for _ in $(seq 300); do grep -q 'set_app_id(' "$wayland/requests" && break; sleep 0.1; done
kill "$program_pid" 2>/dev/null || true
wait "$program_pid" 2>/dev/null || true
app_id=$(sed -n 's/.*xdg_toplevel@[0-9]*\.set_app_id("\([^"]*\)").*/\1/p' "$wayland/requests" | head -1)
entry="$root/usr/share/applications/$app_id.desktop"
[ -n "$app_id" ] && [ -f "$entry" ] ||
  fail "on Wayland the window's app id \"$app_id\" names no desktop entry of the package"
icon=$(sed -n 's/^Icon=//p' "$entry")
[ -f "$root/usr/share/icons/hicolor/256x256/apps/$icon.png" ] ||
  fail "the desktop entry's icon \"$icon\" is not in the package"

# The library's packages, unpacked elsewhere: its CMake package and its pkg-config file find it,
# and a program links it both ways.
dev_root="$work/dev"
dpkg-deb -x "$dev_package" "$dev_root"
dpkg-deb -x "$library_package" "$dev_root"
for file in usr/share/doc/libmojitally-dev/copyright usr/share/doc/libmojitally-dev/CHANGELOG.md \
  "usr/share/doc/$(dpkg-deb -f "$library_package" Package)/CHANGELOG.md"; do
  [ -e "$dev_root/$file" ] || fail "$file is missing"
done
grep -q '^License: Expat' "$dev_root/usr/share/doc/libmojitally-dev/copyright" || fail "no MIT licence"
cmake -S tests/consumer -B "$work/consumer" -G Ninja -DCMAKE_PREFIX_PATH="$dev_root/usr" \
  >"$work/consumer.log" || { cat "$work/consumer.log" >&2; fail "the library is not found"; }
cmake --build "$work/consumer" --target consumer consumer_static >"$work/consumer.log" ||
  { cat "$work/consumer.log" >&2; fail "a consumer of the library does not build"; }
lib_dir=$(dirname "$(find "$dev_root" -name 'libmojitally.so.*' | head -1)")
for program in consumer consumer_static; do
  LD_LIBRARY_PATH="$lib_dir" XDG_CONFIG_HOME="$work/home" "$work/consumer/$program" >/dev/null ||
    fail "the library's $program printed a wrong text"
done
pc_path=$(dirname "$(find "$dev_root" -name mojitally.pc)")
PKG_CONFIG_PATH="$pc_path" pkg-config --exists 'mojitally = '"$(dpkg-deb -f "$package" Version)" ||
  fail "pkg-config does not find the library"
# pkg-config's flags alone link it: the shared library, and with --static the static one, which
# needs X11 and RandR (-l:libmojitally.a, since the linker takes the shared one where both are).
for how in shared static; do
  flags=$(PKG_CONFIG_PATH="$pc_path" pkg-config --cflags --libs $([ $how = static ] && echo --static) mojitally)
  [ $how = shared ] || flags=${flags//-lmojitally/-l:libmojitally.a}
  # shellcheck disable=SC2086 # the flags are words
  g++ -std=c++20 -Wall -Wextra -Werror tests/consumer/main.cpp -o "$work/pkg-$how" $flags ||
    fail "pkg-config's $how flags ($flags) do not link"
  LD_LIBRARY_PATH="$lib_dir" XDG_CONFIG_HOME="$work/home" "$work/pkg-$how" >/dev/null ||
    fail "the program linked by pkg-config ($how) printed a wrong text"
done
readelf -d "$work/pkg-shared" | grep -q 'NEEDED.*libmojitally\.so' || fail "no shared link by pkg-config"
! readelf -d "$work/pkg-static" | grep -q 'NEEDED.*libmojitally' || fail "no static link by pkg-config --static"
echo "package: $package, $library_package and $dev_package pass lintian; the program is hardened"
echo "package: and shows its window, named by its desktop entry on Wayland, and the library is"
echo "package: found and linked both ways, each unpacked"
