#!/usr/bin/env bash
# Installs the Debian packages with apt-get into a pristine minimal Debian
# root, the one ../shared/fresh-debian makes for the release they were built
# on, as a school's IT would, and runs their autopkgtests there against the
# installed programs (autopkgtest's null runner installs what the tests need,
# after the packages: a package alone must bring what it needs to start).
# Then morvelin-web is removed and purged: Apache keeps running, and nothing
# of Morvelin's site is left.
# Usage (as root): tests/installation_test.sh <folder with morvelin_*.deb and morvelin-web_*.deb>
# The release is this machine's, or FRESH_DEBIAN_RELEASE's. Exits 2 when no
# pristine root can be had here.
set -euo pipefail
ordner=$(readlink -f "$1")
quelle=$(cd "$(dirname "$0")/.." && pwd)
cache=${FRESH_DEBIAN_CACHE:-${TMPDIR:-/tmp}/fresh-debian}
release=${FRESH_DEBIAN_RELEASE:-$(. /etc/os-release && echo "$VERSION_CODENAME")}
basis=$cache/$release-minbase.tar
[ "$(id -u)" -eq 0 ] || { echo "installation test: needs root (chroot)"; exit 2; }
if [ ! -s "$basis" ]; then
  # fresh-debian makes the root once and keeps it.
  status=0
  (cd "$quelle" && FRESH_DEBIAN_RELEASE=$release ../shared/fresh-debian true >/dev/null) || status=$?
  [ -s "$basis" ] || { echo "installation test: no pristine $release root could be made (fresh-debian: $status)"; exit 2; }
fi

wurzel=$(mktemp -d "$cache/installation.XXXXXX")
aufraeumen() {
  for p in /proc/[0-9]*; do
    [ "$(readlink "$p/root" 2>/dev/null)" = "$wurzel" ] && kill -9 "${p#/proc/}" 2>/dev/null
  done
  for m in dev/pts dev proc sys; do umount -l "$wurzel/$m" 2>/dev/null; done
  rm -rf "$wurzel"
}
trap aufraeumen EXIT
tar -C "$wurzel" -xf "$basis"
cp /etc/resolv.conf "$wurzel/etc/resolv.conf"
# This machine's sources, naming the root's release, as fresh-debian has them.
cp -a /etc/apt/sources.list.d/. "$wurzel/etc/apt/sources.list.d/" 2>/dev/null || true
if [ -f /etc/apt/sources.list ]; then cp /etc/apt/sources.list "$wurzel/etc/apt/sources.list"
elif ls /etc/apt/sources.list.d/*.sources >/dev/null 2>&1; then rm -f "$wurzel/etc/apt/sources.list"; fi
for f in "$wurzel"/etc/apt/sources.list "$wurzel"/etc/apt/sources.list.d/*; do
  [ -f "$f" ] && sed -i "s/\bbookworm\b/$release/g" "$f"
done
cp "$ordner"/morvelin_*.deb "$ordner"/morvelin-web_*.deb "$wurzel/tmp/"
# The source as the source package has it, with its tests.
mkdir -p "$wurzel/srv/quelle"
(cd "$quelle" && git ls-files -z | grep -zv '^tests/web/pakete/' | tar --null -T - -cf -) | tar -C "$wurzel/srv/quelle" -xf -
mount --bind /dev "$wurzel/dev" && mount --bind /dev/pts "$wurzel/dev/pts"
mount -t proc proc "$wurzel/proc" && mount -t sysfs sys "$wurzel/sys"

cat >"$wurzel/tmp/pruefen" <<'INNEN'
#!/bin/bash
set -euo pipefail
export DEBIAN_FRONTEND=noninteractive
apt-get update -qq
apt-get install -y -qq /tmp/morvelin_*.deb /tmp/morvelin-web_*.deb >/tmp/apt.log 2>&1 || { tail -n 20 /tmp/apt.log; exit 1; }
dpkg-query -W -f='installed: ${Package} ${Version}\n' morvelin morvelin-web
[ -L /etc/apache2/conf-enabled/morvelin-web.conf ] || { echo "the site was not enabled"; exit 1; }
apt-get install -y -qq --no-install-recommends autopkgtest >/tmp/apt.log 2>&1 || { tail -n 20 /tmp/apt.log; exit 1; }
autopkgtest --no-built-binaries /srv/quelle -- null

apachectl -k start 2>/dev/null || true
apt-get purge -y -qq morvelin-web >/tmp/apt.log 2>&1 || { tail -n 20 /tmp/apt.log; exit 1; }
pgrep -x apache2 >/dev/null || { echo "Apache stopped with the package's removal"; exit 1; }
apache2ctl configtest 2>&1 | grep -q 'Syntax OK' || { echo "Apache's configuration broke"; exit 1; }
rest=$(find /etc /usr /var/lib/apache2 -xdev -name '*morvelin-web*' 2>/dev/null || true)
[ -z "$rest" ] || { echo "left behind: $rest"; exit 1; }
echo "morvelin-web purged: Apache runs on, nothing of the site is left"
INNEN
chmod +x "$wurzel/tmp/pruefen"
# One installation at a time on this machine, other roots' too: the site's
# test takes Apache's port 80. /dev is the same in every root.
exec 9>/dev/shm/morvelin-installation.lock
flock 9
chroot "$wurzel" /usr/bin/env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root LANG=C.UTF-8 /tmp/pruefen
