#!/usr/bin/env bash
# Builds the Debian package from the build folder given, unpacks it into a
# scratch root and starts the installed launcher offscreen: it must run in
# the data folder and load its start picture from there.
set -euo pipefail
build=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

(cd "$build" && cpack -G DEB -B "$scratch/paket" >/dev/null)
deb=$(ls "$scratch"/paket/morvelin_*.deb)
dpkg-deb --field "$deb" Section | grep -qx education
dpkg-deb --field "$deb" Depends | grep -q fonts-sil-andika
dpkg -x "$deb" "$scratch/wurzel"

prefix=$(dpkg-deb --contents "$deb" | awk '{print $6}' | grep -m1 '/bin/morvelin$' | sed -e 's|^\./||' -e 's|/bin/morvelin$||')
root="$scratch/wurzel/$prefix"
n=$(ls "$root/share/morvelin/bilder" | grep -c '\.bmp$')
[ "$n" -eq 17 ] || { echo "expected 17 pictures, found $n"; exit 1; }
for f in applications/example.morvelin.Morvelin.desktop metainfo/example.morvelin.Morvelin.metainfo.xml \
         icons/hicolor/scalable/apps/example.morvelin.Morvelin.svg icons/hicolor/48x48/apps/example.morvelin.Morvelin.png; do
  [ -f "$root/share/$f" ] || { echo "missing share/$f"; exit 1; }
done

QT_QPA_PLATFORM=offscreen strace -f -qq -e trace=openat -o "$scratch/spur" "$root/bin/morvelin" &
pid=$!
for _ in $(seq 50); do
  grep -q 'bild_start_Morvelin.bmp' "$scratch/spur" 2>/dev/null && break
  sleep 0.2
done
sleep 0.5
# Ends the program itself; strace ends with it.
pkill -P "$pid" || { echo "the program did not keep running"; exit 1; }
wait "$pid" 2>/dev/null || true
grep -Eq '"\./bilder/bild_start_Morvelin\.bmp", O_RDONLY[^)]*\) = [0-9]+' "$scratch/spur" \
  || { echo "the start picture was not opened from the data folder"; exit 1; }
echo "package ok: $(basename "$deb")"
