#!/usr/bin/env bash
# Installs the Debian packages with apt-get into a pristine minimal Debian
# root, the one ../shared/fresh-debian makes for the release they were built
# on, as a school's IT would: over the desktop program as 1.3.0 laid it out,
# with a picture the school had replaced, which the upgrade keeps. Then their
# autopkgtests against the installed programs (autopkgtest's null runner;
# the packages are installed before what the tests need, so that a package
# alone must bring what it needs to start), an upgrade to a higher version
# that keeps a picture replaced where the pictures lie now, and morvelin-web
# removed and purged: Apache keeps running, and nothing of the site is left.
#
# Nothing the test starts outlives it: the root runs in a PID namespace of
# its own, whose processes end with it, after Apache has been stopped by its
# own means; packages start no services (policy-rc.d). The tests run in a
# network namespace of their own, so that the site test reaches this root's
# Apache and no other on this machine's port 80, and two roots side by side
# share neither ports nor X displays.
# Usage (as root): tests/installation_test.sh <folder with the packages: the .dsc, morvelin_*.deb and morvelin-web_*.deb>
# The release is this machine's, or FRESH_DEBIAN_RELEASE's. Exits 2 when no
# pristine root can be had here.
set -euo pipefail
ordner=$(readlink -f "$1")
quelle=$(cd "$(dirname "$0")/.." && pwd)
cache=${FRESH_DEBIAN_CACHE:-${TMPDIR:-/tmp}/fresh-debian}
release=${FRESH_DEBIAN_RELEASE:-$(. /etc/os-release && echo "$VERSION_CODENAME")}
basis=$cache/$release-minbase.tar
[ "$(id -u)" -eq 0 ] || { echo "installation test: needs root (chroot, namespaces)"; exit 2; }
if [ ! -s "$basis" ]; then
  # fresh-debian makes the root once and keeps it.
  status=0
  (cd "$quelle" && FRESH_DEBIAN_RELEASE=$release ../shared/fresh-debian true >/dev/null) || status=$?
  [ -s "$basis" ] || { echo "installation test: no pristine $release root could be made (fresh-debian: $status)"; exit 2; }
fi

wurzel=$(mktemp -d "$cache/installation.XXXXXX")
aufraeumen() {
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
# As in every chroot Debian's tools make: no package starts a service.
printf '#!/bin/sh\nexit 101\n' >"$wurzel/usr/sbin/policy-rc.d"
chmod +x "$wurzel/usr/sbin/policy-rc.d"

# The packages as built; the desktop program as 1.3.0 laid it out, its
# pictures in /usr/share/morvelin/bilder/ and no maintainer scripts; and the
# same packages as a higher version.
mkdir -p "$wurzel/tmp/neu" "$wurzel/tmp/alt" "$wurzel/tmp/hoeher"
cp "$ordner"/morvelin_*.deb "$ordner"/morvelin-web_*.deb "$wurzel/tmp/neu/"
umbauen() { # <deb> <version> <folder> [1.3.0]
  local baum
  baum=$(mktemp -d)
  dpkg-deb -R "$1" "$baum"
  sed -i "s/^Version: .*/Version: $2/" "$baum/DEBIAN/control"
  if [ "${4:-}" = 1.3.0 ]; then
    rm "$baum/usr/share/morvelin/bilder" "$baum"/DEBIAN/{conffiles,preinst,postinst,postrm,prerm}
    mv "$baum/etc/morvelin/bilder" "$baum/usr/share/morvelin/bilder"
    rm -r "${baum:?}/etc"
    (cd "$baum" && find usr -type f -exec md5sum {} + | sort -k 2) >"$baum/DEBIAN/md5sums"
  fi
  dpkg-deb --root-owner-group -b "$baum" "$3/" >/dev/null
  rm -rf "$baum"
}
version=$(dpkg-deb -f "$ordner"/morvelin_*.deb Version)
umbauen "$ordner"/morvelin_*.deb 1.3.0-1 "$wurzel/tmp/alt" 1.3.0
for paket in "$ordner"/morvelin_*.deb "$ordner"/morvelin-web_*.deb; do
  umbauen "$paket" "$version+1" "$wurzel/tmp/hoeher"
done

# The source package, which holds the tests.
dpkg-source -x --no-check "$ordner"/morvelin_*.dsc "$wurzel/srv/quelle" >/dev/null
mount --bind /dev "$wurzel/dev" && mount --bind /dev/pts "$wurzel/dev/pts" && mount -t sysfs sys "$wurzel/sys"

# A school's own picture: a Windows bitmap of one colour, of another size.
# Usage: python3 /tmp/bild <file> <RRGGBB>
cat >"$wurzel/tmp/bild" <<'BILD'
import struct, sys
breite, hoehe = 320, 180
r, g, b = bytes.fromhex(sys.argv[2])
zeile = bytes([b, g, r]) * breite + bytes(-breite * 3 % 4)
kopf = struct.pack("<2sI4xIIiiHHIIiiII", b"BM", 54 + len(zeile) * hoehe, 54, 40, breite, hoehe, 1, 24, 0,
                   len(zeile) * hoehe, 2835, 2835, 0, 0)
open(sys.argv[1], "wb").write(kopf + zeile * hoehe)
BILD

cat >"$wurzel/tmp/pruefen" <<'INNEN'
#!/bin/bash
# With this machine's network: the packages, then what their tests need.
set -euo pipefail
export DEBIAN_FRONTEND=noninteractive
apt_get() { apt-get -y -qq "$@" >/tmp/apt.log 2>&1 || { tail -n 20 /tmp/apt.log; exit 1; }; }
apt-get update -qq
apt_get install /tmp/alt/morvelin_*.deb python3
python3 /tmp/bild /usr/share/morvelin/bilder/bild_start_Morvelin.bmp c0207a
apt_get install /tmp/neu/morvelin_*.deb /tmp/neu/morvelin-web_*.deb
dpkg-query -W -f='installed: ${Package} ${Version}\n' morvelin morvelin-web
[ -L /etc/apache2/conf-enabled/morvelin-web.conf ] || { echo "the site was not enabled"; exit 1; }
[ "$(readlink /usr/share/morvelin/bilder)" = /etc/morvelin/bilder ] && [ ! -e /usr/share/morvelin/bilder.dpkg-backup ] \
  || { echo "the pictures' folder did not become the link to /etc/morvelin/bilder"; exit 1; }
# What the tests name, but the packages themselves.
tests=$(sed -n 's/^Depends: //p' /srv/quelle/debian/tests/control | tr ',' '\n' | sed 's/ //g' |
  grep -vx -e morvelin -e morvelin-web -e '@' | sort -u)
# shellcheck disable=SC2086
apt_get install --no-install-recommends autopkgtest dpkg-dev iproute2 $tests
exec unshare --net /tmp/pruefen-netz
INNEN

cat >"$wurzel/tmp/pruefen-netz" <<'INNEN'
#!/bin/bash
# In a network namespace of its own: the installed programs tested.
set -euo pipefail
export DEBIAN_FRONTEND=noninteractive
ip link set lo up
mkdir -p /tmp/schirm
gezeigt() { # <RRGGBB>: the installed program shows that start picture
  (cd /srv/quelle && MORVELIN_XVFB_FBDIR=/tmp/schirm MORVELIN_STARTBILD_FARBE=$1 \
    tests/vorlesen_test.sh /usr/bin/morvelin >/tmp/gezeigt.log 2>&1) \
    || { grep -v dbus-daemon /tmp/gezeigt.log | tail -n 5; echo "the start picture shown is not $1"; exit 1; }
  echo "the installed program shows the school's start picture ($1)"
}
gezeigt c0207a

# A port 80 that another program holds fails the site test with a line that
# says so, rather than testing that program's server.
python3 -m http.server --bind 127.0.0.1 80 >/dev/null 2>&1 &
anderer=$!
for _ in $(seq 100); do [ -n "$(ss -Hltn 'sport = :80')" ] && break; sleep 0.1; done
if (cd /srv/quelle && debian/tests/apache) >/tmp/besetzt.log 2>&1 || ! grep -q '^FAIL: port 80 is taken' /tmp/besetzt.log; then
  tail -n 5 /tmp/besetzt.log; echo "the site test did not fail on a port 80 held by another program"; exit 1
fi
kill "$anderer"
wait "$anderer" || true
echo "the site test refuses a port 80 held by another program"

autopkgtest --no-built-binaries /srv/quelle -- null

# An upgrade keeps a picture the school replaced where the pictures lie.
python3 /tmp/bild /etc/morvelin/bilder/bild_start_Morvelin.bmp 10a030
cp /etc/morvelin/bilder/bild_start_Morvelin.bmp /tmp/eigenes.bmp
dpkg -i /tmp/hoeher/*.deb >/tmp/dpkg.log 2>&1 || { tail -n 20 /tmp/dpkg.log; exit 1; }
dpkg-query -W -f='upgraded: ${Package} ${Version}\n' morvelin morvelin-web
cmp /tmp/eigenes.bmp /etc/morvelin/bilder/bild_start_Morvelin.bmp || { echo "the upgrade replaced the school's picture"; exit 1; }
gezeigt 10a030

# Removing the site leaves Apache running, and nothing of the site.
apache2ctl -k start
apt-get purge -y -qq morvelin-web >/tmp/apt.log 2>&1 || { tail -n 20 /tmp/apt.log; exit 1; }
apache2ctl configtest 2>&1 | grep -q 'Syntax OK' || { echo "Apache's configuration broke"; exit 1; }
apache2ctl -k graceful
set +u
. /etc/apache2/envvars
set -u
pid=$(cat "$APACHE_PID_FILE")
kill -0 "$pid" 2>/dev/null || { echo "Apache stopped with the package's removal"; exit 1; }
status=$(python3 -c 'import urllib.request, urllib.error
try: print(urllib.request.urlopen("http://127.0.0.1/morvelin/", timeout=10).status)
except urllib.error.HTTPError as f: print(f.code)')
[ "$status" = 404 ] || { echo "after the purge /morvelin/ still answers $status"; exit 1; }
rest=$(find /etc /usr /var/lib/apache2 -xdev -name '*morvelin-web*' 2>/dev/null || true)
[ -z "$rest" ] || { echo "left behind: $rest"; exit 1; }
echo "morvelin-web purged: Apache runs on, nothing of the site is left"

# Apache stopped as its admin stops it; whatever else is left ends with the root's namespace.
apache2ctl -k stop
for _ in $(seq 100); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
kill -0 "$pid" 2>/dev/null && { echo "Apache did not stop within 10 s"; exit 1; }
echo "Apache stopped"
INNEN
chmod +x "$wurzel/tmp/pruefen" "$wurzel/tmp/pruefen-netz"
# Its /proc mounted from inside the namespace, so that it shows the root's
# own processes; in this machine's mounts, since where this test itself runs
# in a chroot, whose "/" is no mount point, no mount namespace can be made.
# shellcheck disable=SC2016
unshare --pid --fork /bin/sh -c 'mount -t proc proc "$1/proc" && exec chroot "$1" \
  /usr/bin/env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root LANG=C.UTF-8 /tmp/pruefen' sh "$wurzel"
