#!/usr/bin/env bash
# Builds the Debian package from the build folder given, as a plain cpack
# does, and checks it as the distribution would: lintian with no error or
# warning, every file under /usr whatever prefix the build has, the
# dependencies a desktop needs. Then unpacks it into a scratch root and starts
# the installed launcher offscreen: it must run in the data folder and load
# its start picture from there.
set -euo pipefail
build=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

(cd "$build" && cpack -G DEB -B "$scratch/paket" >/dev/null)
deb=$(ls "$scratch"/paket/morvelin_*.deb)

if ! befund=$(lintian --fail-on error,warning --no-tag-display-limit "$deb" 2>&1); then
  echo "$befund"
  echo "lintian reports errors or warnings"
  exit 1
fi

feld() { dpkg-deb --field "$deb" "$1"; }
[ "$(feld Section)" = education ] || { echo "section: $(feld Section)"; exit 1; }
# The desktop's needs beside the libraries, and nothing else. (Libraries come
# from what the program links, the sanitizers' runtimes in their builds too.)
bedarf=(qt6-qpa-plugins qt6-translations-l10n fonts-sil-andika "fonts-liberation2 | fonts-dejavu-core")
abhaengig=$(feld Depends | tr ',' '\n' | sed 's/^ *//; s/ (.*//')
for p in "${bedarf[@]}"; do
  grep -qxF "$p" <<<"$abhaengig" || { echo "Depends lacks $p"; exit 1; }
done
andere=$(grep -v '^lib' <<<"$abhaengig" | grep -vxF "${bedarf[@]/#/-e}" || true)
[ -z "$andere" ] || { echo "Depends on what the program does not use: $andere"; exit 1; }
[ "$(feld Recommends)" = qt6-wayland ] || { echo "Recommends: $(feld Recommends)"; exit 1; }

# Under /usr, never /usr/local, whatever the build's prefix.
if dpkg-deb --contents "$deb" | awk '{print $6}' | grep -v -e '^\./$' -e '^\./usr/' -e '^\./usr$' | grep .; then
  echo "files outside /usr"; exit 1
fi
if dpkg-deb --contents "$deb" | awk '{print $6}' | grep -q '^\./usr/local'; then
  echo "files under /usr/local"; exit 1
fi

dpkg -x "$deb" "$scratch/wurzel"
root="$scratch/wurzel/usr"
n=$(ls "$root/share/morvelin/bilder" | grep -c '\.bmp$')
[ "$n" -eq 17 ] || { echo "expected 17 pictures, found $n"; exit 1; }
for f in applications/example.morvelin.Morvelin.desktop metainfo/example.morvelin.Morvelin.metainfo.xml \
         icons/hicolor/scalable/apps/example.morvelin.Morvelin.svg icons/hicolor/48x48/apps/example.morvelin.Morvelin.png \
         man/man1/morvelin.1.gz doc/morvelin/copyright doc/morvelin/changelog.gz; do
  [ -f "$root/share/$f" ] || { echo "missing share/$f"; exit 1; }
done
file "$root/libexec/morvelin/morvelin" | grep -q ', stripped' || { echo "the program is not stripped"; exit 1; }

QT_QPA_PLATFORM=offscreen strace -f -qq -e trace=openat -o "$scratch/spur" "$root/bin/morvelin" &
pid=$!
# Started once it waits for events in its loop, after the start picture.
programm=
for _ in $(seq 100); do
  programm=${programm:-$(pgrep -P "$pid" || true)}
  [ -n "$programm" ] && grep -q poll "/proc/$programm/wchan" 2>/dev/null \
    && grep -q 'bild_start_Morvelin.bmp' "$scratch/spur" && break
  sleep 0.1
done
# Ends the program itself; strace ends with it.
[ -n "$programm" ] && kill "$programm" 2>/dev/null || { echo "the program did not keep running"; exit 1; }
wait "$pid" 2>/dev/null || true
grep -Eq '"\./bilder/bild_start_Morvelin\.bmp", O_RDONLY[^)]*\) = [0-9]+' "$scratch/spur" \
  || { echo "the start picture was not opened from the data folder"; exit 1; }
echo "package ok: $(basename "$deb")"
