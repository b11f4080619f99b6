#!/usr/bin/env bash
# Tries the README's two commands as a newcomer would: in a throw-away Debian 12 root made by
# debootstrap (minbase, plus git and ca-certificates), with the apt sources of this machine, a
# clone of the committed main, no LANG and no DISPLAY. The root has a network namespace of its
# own, reaching the package registry through slirp4netns: X servers listen on abstract sockets,
# which belong to the network namespace, so without one the root's tests could meet this
# machine's displays. Prints each command's wall time, the packages it installed and whether it
# passed; removes the root, its mounts, processes and namespace afterwards. Needs root; about
# twenty minutes on two quiet cores.
# Usage: scripts/fresh-machine.sh [logs folder, default a new one under /var/tmp]
set -euo pipefail
cd "$(dirname "$0")/.."
[ "$(id -u)" -eq 0 ] || { echo "fresh-machine: run as root" >&2; exit 2; }
repo=$PWD
logs=${1:-$(mktemp -d /var/tmp/mojitally-fresh-logs.XXXXXX)}
mkdir -p "$logs"

for tool in debootstrap slirp4netns; do
  command -v "$tool" >/dev/null || apt-get install -y -qq "$tool" >"$logs/host-install.log" 2>&1
done

root=$(mktemp -d /var/tmp/mojitally-fresh-root.XXXXXX)
# The root's own / is this folder: mktemp's 0700 would lock every other user out of the system.
chmod 0755 "$root"
netns=mojitally-fresh-$$
holder=""
slirp=""
cleanup() {
  [ -n "$slirp" ] && kill "$slirp" 2>/dev/null
  [ -n "$holder" ] && kill "$holder" 2>/dev/null
  wait 2>/dev/null
  ip netns delete "$netns" 2>/dev/null
  # The mounts live in a mount namespace of the run's own and went with it; never follow one.
  if findmnt -rn -o TARGET | grep -q "^$root"; then
    echo "fresh-machine: mounts left under $root, not removing it" >&2
  else
    rm -rf --one-file-system "$root"
  fi
}
trap cleanup EXIT

mirror=$(awk '/^URIs:/ {print $2; exit}' /etc/apt/sources.list.d/debian.sources 2>/dev/null ||
  true)
echo "fresh-machine: debootstrap bookworm from ${mirror:=http://deb.debian.org/debian}"
debootstrap --variant=minbase --include=git,ca-certificates bookworm "$root" "$mirror" \
  >"$logs/debootstrap.log" 2>&1 || { tail -n 20 "$logs/debootstrap.log" >&2; exit 1; }
rm -f "$root/etc/apt/sources.list"
cp /etc/apt/sources.list.d/*.sources "$root/etc/apt/sources.list.d/" 2>/dev/null ||
  cp /etc/apt/sources.list "$root/etc/apt/"
for conf in /etc/apt/apt.conf.d/99artifact-registry; do
  [ -e "$conf" ] && cp "$conf" "$root/etc/apt/apt.conf.d/"
done
git clone -q --no-local --branch main "$repo" "$root/root/mojitally"

# slirp4netns attaches to a process in the namespace; a sleeping one holds it for the run.
ip netns add "$netns"
ip netns exec "$netns" sleep infinity &
holder=$!
slirp4netns --configure --mtu=65520 --disable-host-loopback "$holder" tap0 \
  >"$logs/slirp4netns.log" 2>&1 &
slirp=$!
echo "nameserver 10.0.2.3" >"$root/etc/resolv.conf"
host=$(sed -E 's|^[a-z]+://([^/:]+).*|\1|' <<<"$mirror")
for _ in $(seq 100); do
  ip netns exec "$netns" chroot "$root" getent hosts "$host" >/dev/null && break
  sleep 0.3
done
ip netns exec "$netns" chroot "$root" getent hosts "$host" >/dev/null ||
  { echo "fresh-machine: the root's network does not resolve $host" >&2; exit 1; }

# One command of the README, run in the root: its own mount and process namespaces, so that its
# mounts and any process it leaves behind end with it.
in_root() {
  ip netns exec "$netns" unshare --mount --pid --fork --propagation private bash -c '
    set -e
    root=$1; shift
    mount -t proc proc "$root/proc"
    mount -t sysfs sys "$root/sys"
    mount --rbind /dev "$root/dev"
    mount -t tmpfs shm "$root/dev/shm"
    mount -t devpts -o newinstance,ptmxmode=0666 devpts "$root/dev/pts"
    exec chroot "$root" env -i HOME=/root TERM=dumb \
      PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
      bash -c "cd /root/mojitally && $*"' bash "$root" "$@"
}

packages() { chroot "$root" dpkg-query -W -f '${Package}\n' | sort; }

status=0
for command in "./scripts/run.sh 12345" "./scripts/test.sh"; do
  log="$logs/$(echo "$command" | tr -c 'a-z0-9' _).log"
  packages >"$logs/before.txt"
  start=$(date +%s)
  if in_root "$command" >"$log" 2>&1; then result=passed; else result=FAILED; status=1; fi
  seconds=$(($(date +%s) - start))
  packages >"$logs/after.txt"
  installed=$(comm -13 "$logs/before.txt" "$logs/after.txt" | wc -l)
  printf 'fresh-machine: %-22s %s in %d min %02d s, %d packages installed, load %s (log: %s)\n' \
    "$command" "$result" $((seconds / 60)) $((seconds % 60)) "$installed" \
    "$(cut -d' ' -f1-3 /proc/loadavg)" "$log"
  [ "$result" = passed ] || tail -n 30 "$log" >&2
done
exit "$status"
