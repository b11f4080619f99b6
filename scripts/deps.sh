#!/usr/bin/env bash
# Installs the Debian packages a task needs, when any of them is missing.
# Usage: scripts/deps.sh build|run|package|bench|test
set -euo pipefail

build=(cmake ninja-build g++ pkg-config qt6-base-dev libx11-dev libxrandr-dev libfontconfig-dev
  libglib2.0-dev)
run=(xvfb xauth x11-utils xdotool imagemagick fonts-ipaexfont-gothic)
test=(googletest libgtest-dev libgmock-dev libbenchmark-dev libicu-dev openbox clang libclang-rt-14-dev
  clang-format clang-tidy
  x11-xserver-utils libssl-dev libgif-dev libpng-dev libfreetype-dev yad g++-mingw-w64-x86-64
  wine64 locales weston xwayland qt6-wayland dbus at-spi2-core python3-pyatspi xsettingsd
  orca speech-dispatcher libao4
  dosfstools fusefat ntfs-3g exfat-fuse exfatprogs e2fsprogs
  libfuse3-dev rclone
  xdg-desktop-portal xdg-desktop-portal-gtk gsettings-desktop-schemas libglib2.0-bin)
package=(dpkg-dev file lintian appstream man-db devscripts weston qt6-wayland)
bench=(yad libxdamage-dev dbus-daemon)
# The ARM stage (scripts/test-aarch64.sh): the cross compiler, the emulator and the target's own
# libraries, which Debian installs beside the host's once arm64 is a foreign architecture.
aarch64=(g++-aarch64-linux-gnu qemu-user libx11-dev:arm64 libxrandr-dev:arm64 libssl-dev:arm64
  libicu-dev:arm64)

case "${1:-}" in
  build) wanted=("${build[@]}") ;;
  run) wanted=("${build[@]}" "${run[@]}") ;;
  package) wanted=("${build[@]}" "${run[@]}" "${package[@]}") ;;
  bench) wanted=("${build[@]}" "${run[@]}" "${bench[@]}") ;;
  test) wanted=("${build[@]}" "${run[@]}" "${test[@]}" "${package[@]}" "${bench[@]}"
    "${aarch64[@]}") ;;
  *) echo "usage: $0 build|run|package|bench|test" >&2; exit 2 ;;
esac

# Locales the tests run the program in: Japanese is the users' language (and gives Wine code
# page 932), English the other one the program speaks.
locales=(ja_JP en_US)

missing=()
for package in "${wanted[@]}"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'ok installed' || missing+=("$package")
done
missing_locales=()
if [ "${1:-}" = test ]; then
  for name in "${locales[@]}"; do
    locale -a 2>/dev/null | grep -qx "$name.utf8" || missing_locales+=("$name")
  done
fi
[ ${#missing[@]} -eq 0 ] && [ ${#missing_locales[@]} -eq 0 ] && exit 0

sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
# dpkg's progress goes to a log; a newcomer sees one line a step, and the log's end on a failure.
log=$(mktemp "${TMPDIR:-/tmp}/mojitally-deps.XXXXXX.log")
step() {
  local what=$1; shift
  echo "deps: $what"
  "$@" >>"$log" 2>&1 || { tail -n 30 "$log" >&2; echo "deps: failed: $what (log: $log)" >&2; exit 1; }
}
if [ ${#missing[@]} -gt 0 ]; then
  if [[ " ${missing[*]}" == *:arm64* ]] && ! dpkg --print-foreign-architectures | grep -qx arm64; then
    step "adding the arm64 architecture" $sudo dpkg --add-architecture arm64
  fi
  # apt-get update passes over a registry it cannot reach unless told not to; retries ride out a
  # passing fault of the network, and the lock timeout another apt (an unattended upgrade) that
  # holds the package database for a while.
  apt=(apt-get -o Acquire::Retries=3 -o DPkg::Lock::Timeout=600)
  step "updating the package lists" $sudo "${apt[@]}" update -q --error-on=any
  step "installing ${#missing[@]} packages: ${missing[*]}" \
    $sudo env DEBIAN_FRONTEND=noninteractive "${apt[@]}" install -y -q \
    --no-install-recommends "${missing[@]}"
fi
for name in "${missing_locales[@]}"; do
  step "generating the locale $name.UTF-8" $sudo localedef -i "$name" -f UTF-8 "$name.UTF-8"
done
rm -f "$log"
