#!/usr/bin/env bash
# The source and binary packages as scripts/paket builds them, once, checked
# as Debian checks them: lintian on the .changes (source and binaries,
# pedantic) with no error or warning; blhc on the build log; hardening-check
# on the program. Then the package's contents: its section, dependencies and
# files, and the unpacked launcher starts offscreen and loads its start
# picture from its data folder. The packages stay in the folder, for the
# installation test (tests/installation_test.sh). Built without the
# package's own test step: this suite runs the same tests; whether two
# builds give the same bytes scripts/reproduzierbar checks.
# Usage: tests/paket_test.sh <folder for the packages>
set -euo pipefail
quelle=$(cd "$(dirname "$0")/.." && pwd)
a=$1
rm -rf "$a"

DEB_BUILD_OPTIONS=nocheck "$quelle/scripts/paket" "$a" -us -uc -J >/dev/null
deb=$(ls "$a"/morvelin_*.deb)

befund=$(lintian --pedantic --display-info --display-experimental --fail-on error,warning \
  --tag-display-limit 0 "$a"/morvelin_*.changes 2>&1) || { echo "$befund"; echo "lintian reports errors or warnings"; exit 1; }
echo "lintian: ${befund:-nothing to say}"

blhc --bindnow "$a/bau.log" || { echo "blhc: hardening flags missing"; exit 1; }
# Flags hardening-check cannot see in every binary: on every compile line.
for flag in -D_FORTIFY_SOURCE=2 -fstack-clash-protection -fcf-protection; do
  ohne=$(grep -E '/(c\+\+|g\+\+) .* -c ' "$a/bau.log" | grep -v -e "$flag" || true)
  [ -z "$ohne" ] || { echo "a compile without $flag: ${ohne%%$'\n'*}"; exit 1; }
done

wurzel=$a/wurzel
dpkg-deb -x "$deb" "$wurzel"
programm=$wurzel/usr/libexec/morvelin/morvelin
# It fails on the lines that say no; which those may be is judged below.
befund=$(hardening-check "$programm" || true)
echo "$befund"
for zeile in "Position Independent Executable: yes" "Stack protected: yes" \
             "Read-only relocations: yes" "Immediate binding: yes"; do
  grep -qF " $zeile" <<<"$befund" || { echo "hardening-check: not '$zeile'"; exit 1; }
done
# Where a line cannot say yes, only for the reason that holds here: no call
# whose buffer size the compiler knows (every compile has the flag); no stack
# frame large enough to need probes; C library start files without
# control-flow marks (Debian 12's), with which no program can have them.
grep -Eq " Fortify Source functions: (yes|no, only unprotected functions found!)" <<<"$befund" \
  || { echo "hardening-check: fortify"; exit 1; }
grep -Eq " Stack clash protection: (yes|unknown, no -fstack-clash-protection instructions found)" <<<"$befund" \
  || { echo "hardening-check: stack clash"; exit 1; }
if ! grep -q " Control flow integrity: yes" <<<"$befund"; then
  crt=$(gcc -print-file-name=Scrt1.o)
  if grep -q 'IBT, SHSTK' <<<"$(readelf -n "$crt")"; then
    echo "hardening-check: no control flow integrity, though $crt has it"; exit 1
  fi
fi

feld() { dpkg-deb --field "$deb" "$1"; }
[ "$(feld Section)" = education ] || { echo "section: $(feld Section)"; exit 1; }
# Beside the libraries, which come from what the program links, only what
# debian/control names.
genannt=$(sed -n '/^Package: morvelin$/,/^$/p' "$quelle/debian/control" | sed -n '/^Depends:/,/^[A-Z]/p' |
  tr ',' '\n' | sed -e 's/^ *//' -e 's/^Depends: *//' | grep -v -e '^\$' -e '^[A-Z]' -e '^$')
andere=$(feld Depends | tr ',' '\n' | sed 's/^ *//; s/ (.*//' | grep -v '^lib' | grep -vxF "$genannt" || true)
[ -z "$andere" ] || { echo "Depends on what neither debian/control nor the link names: $andere"; exit 1; }

if dpkg-deb --contents "$deb" | awk '{print $6}' | grep -v -e '^\./$' -e '^\./usr/' -e '^\./usr$' \
    -e '^\./etc/$' -e '^\./etc/morvelin/' | grep .; then
  echo "files outside /usr and /etc/morvelin"; exit 1
fi
# The pictures where a school may replace them, kept by dpkg as local
# changes; the data folder's bilder/ points there.
bilder=("$wurzel"/etc/morvelin/bilder/*.bmp)
n=${#bilder[@]}
[ "$n" -eq 17 ] || { echo "expected 17 pictures, found $n"; exit 1; }
dpkg-deb -e "$deb" "$a/steuerung"
n=$(grep -c '^/etc/morvelin/bilder/.*\.bmp$' "$a/steuerung/conffiles")
[ "$n" -eq 17 ] || { echo "morvelin: $n pictures kept as local changes, not 17"; exit 1; }
dpkg-deb --contents "$deb" | grep -q ' \./usr/share/morvelin/bilder -> /etc/morvelin/bilder$' \
  || { echo "morvelin: the data folder's bilder/ does not point to /etc/morvelin/bilder"; exit 1; }
for f in applications/example.morvelin.Morvelin.desktop metainfo/example.morvelin.Morvelin.metainfo.xml \
         icons/hicolor/scalable/apps/example.morvelin.Morvelin.svg icons/hicolor/48x48/apps/example.morvelin.Morvelin.png \
         man/man1/morvelin.1.gz doc/morvelin/copyright doc/morvelin/changelog.Debian.gz; do
  [ -f "$wurzel/usr/share/$f" ] || { echo "missing share/$f"; exit 1; }
done
file "$programm" | grep -q ', stripped' || { echo "the program is not stripped"; exit 1; }

# The browser edition: the site, its pictures where a school may replace
# them (kept by dpkg as local changes), and Apache's configuration.
web=$(ls "$a"/morvelin-web_*_all.deb)
dpkg-deb -e "$web" "$a/web-steuerung"
n=$(grep -c '^/etc/morvelin-web/bilder/.*\.bmp$' "$a/web-steuerung/conffiles")
[ "$n" -eq 17 ] || { echo "morvelin-web: $n pictures kept as local changes, not 17"; exit 1; }
grep -qx /etc/apache2/conf-available/morvelin-web.conf "$a/web-steuerung/conffiles" \
  || { echo "morvelin-web: no Apache configuration"; exit 1; }
inhalt=$(dpkg-deb --contents "$web")
grep -q ' \./usr/share/morvelin-web/bilder -> /etc/morvelin-web/bilder$' <<<"$inhalt" \
  || { echo "morvelin-web: the site's bilder/ does not point to /etc/morvelin-web/bilder"; exit 1; }
grep -q ' \./usr/share/morvelin-web/morvelin\.wasm$' <<<"$inhalt" || { echo "morvelin-web: no module"; exit 1; }
grep -q ' \./usr/share/morvelin-web/morvelin-scorm\.zip$' <<<"$inhalt" || { echo "morvelin-web: no learning package"; exit 1; }

spur=$a/spur
# The package's link names /etc/morvelin/bilder of the machine it is
# installed on; unpacked here, the unpacked one.
ln -sfn ../../../etc/morvelin/bilder "$wurzel/usr/share/morvelin/bilder"
QT_QPA_PLATFORM=offscreen strace -f -qq -e trace=openat -o "$spur" "$wurzel/usr/bin/morvelin" &
pid=$!
# However the test ends, the program ends with it, and strace with the program.
trap 'pkill -P "$pid" 2>/dev/null || true' EXIT
trap 'exit 1' INT TERM
# Started once it waits for events in its loop, after the start picture; as
# long as that takes, unless it ends first. The program is strace's child of
# its name: strace first forks a short-lived child of its own, to try what
# the kernel's ptrace can do.
laeuft=
while [ -n "$(jobs -rp)" ]; do
  laeuft=$(pgrep -P "$pid" -x morvelin || true)
  [ -n "$laeuft" ] && grep -q poll "/proc/$laeuft/wchan" 2>/dev/null \
    && grep -q '"\./bilder/' "$spur" && break
  sleep 0.1
done
# Ends the program itself; strace ends with it.
if [ -z "$laeuft" ] || ! kill "$laeuft" 2>/dev/null; then
  echo "the program did not keep running"; exit 1
fi
wait "$pid" 2>/dev/null || true
trap - EXIT INT TERM
# The first picture it reads is the start picture, from the data folder.
grep -Eq '"\./bilder/[^"/]+\.bmp", O_RDONLY[^)]*\) = [0-9]+' "$spur" \
  || { echo "the start picture was not opened from the data folder"; exit 1; }
echo "packages ok: $(cd "$a" && ls morvelin_*)"
