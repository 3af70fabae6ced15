#!/usr/bin/env bash
# Installs the Debian package with apt-get into a pristine minimal Debian 12
# root, the one ../shared/fresh-debian makes, as a user would, and starts the
# installed launcher from /: it must show its window and load its start
# picture. The tools that look at it (Xvfb, strace, xdotool) are installed
# after the package, never before, so the package alone must bring all it needs.
# Usage (as root): tests/installation_test.sh <morvelin_*.deb>
# Exits 2 when no pristine root can be had here.
set -euo pipefail
deb=$(readlink -f "$1")
hier=$(cd "$(dirname "$0")" && pwd)
cache=${FRESH_DEBIAN_CACHE:-${TMPDIR:-/tmp}/fresh-debian}
basis=$cache/bookworm-minbase.tar
[ "$(id -u)" -eq 0 ] || { echo "installation test: needs root (chroot)"; exit 2; }
if [ ! -s "$basis" ]; then
  # fresh-debian makes the root once and keeps it.
  status=0
  (cd "$hier/.." && ../shared/fresh-debian true >/dev/null) || status=$?
  [ -s "$basis" ] || { echo "installation test: no pristine Debian 12 root could be made (fresh-debian: $status)"; exit 2; }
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
cp -a /etc/apt/sources.list.d/. "$wurzel/etc/apt/sources.list.d/" 2>/dev/null || true
[ -f /etc/apt/sources.list ] && cp /etc/apt/sources.list "$wurzel/etc/apt/sources.list"
cp "$deb" "$wurzel/tmp/"
mount --bind /dev "$wurzel/dev" && mount --bind /dev/pts "$wurzel/dev/pts"
mount -t proc proc "$wurzel/proc" && mount -t sysfs sys "$wurzel/sys"

cat >"$wurzel/tmp/pruefen" <<'INNEN'
#!/bin/bash
set -euo pipefail
export DEBIAN_FRONTEND=noninteractive
apt-get update -qq
apt-get install -y -qq /tmp/morvelin_*.deb >/tmp/apt.log 2>&1 || { tail -n 20 /tmp/apt.log; exit 1; }
echo "installed: $(dpkg-query -W -f='${Package} ${Version}' morvelin)"
# Asked from a terminal: the version, and without a display one German line.
version=$(dpkg-query -W -f='${Version}' morvelin)
[ "$(morvelin --version)" = "Morvelin ${version%%-*}" ] || { echo "morvelin --version: $(morvelin --version)"; exit 1; }
morvelin --help | grep -q '^Aufruf: morvelin' || { echo "morvelin --help shows no help"; exit 1; }
status=0
(cd / && env -u DISPLAY -u WAYLAND_DISPLAY morvelin) >/tmp/ohne 2>&1 || status=$?
if [ "$status" -ne 1 ] || [ "$(cat /tmp/ohne)" != "Morvelin braucht eine grafische Oberfläche: weder DISPLAY noch WAYLAND_DISPLAY ist gesetzt." ]; then
  echo "without a display: status $status, said: $(cat /tmp/ohne)"; exit 1
fi
echo "--version, --help and the start without a display answer as they should"
apt-get install -y -qq --no-install-recommends xvfb xauth strace xdotool >/dev/null 2>&1
cat >/tmp/starten <<'X'
#!/bin/bash
cd /
strace -f -qq -e trace=openat -o /tmp/spur morvelin &
fenster=$(timeout 30 xdotool search --sync --onlyvisible --name Morvelin | head -n 1)
[ -n "$fenster" ] && echo "window shown: $(xdotool getwindowname "$fenster")"
kill %1
X
chmod +x /tmp/starten
xvfb-run -a /tmp/starten | tee /tmp/gesehen
grep -q 'window shown:  Morvelin' /tmp/gesehen || { echo "the installed program showed no window"; exit 1; }
grep -Eq '"\./bilder/bild_start_Morvelin\.bmp", O_RDONLY[^)]*\) = [0-9]+' /tmp/spur \
  || { echo "the start picture was not loaded"; exit 1; }
echo "installed program started from /, window shown, start picture loaded"
INNEN
chmod +x "$wurzel/tmp/pruefen"
chroot "$wurzel" /usr/bin/env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root LANG=C.UTF-8 /tmp/pruefen
