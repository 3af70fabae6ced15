#!/usr/bin/env bash
# The release as scripts/veroeffentlichen makes it from the packages the
# package test built, taken as those who get it would take it:
# - the files by their names with the version, SHA256SUMS over them as
#   sha256sum -c reads it, the notes in German and English as the metainfo
#   has them;
# - the site, the learning package and the Auswertung byte for byte what
#   morvelin-web installs, and what this build made (as scripts/web makes
#   them), the upstream tarball scripts/paket's, the site's tarball with
#   LICENSE and the examples morvelin-web carries, its entries root's and
#   dated by the release;
# - made a second time from the same packages, in another time zone, locale
#   and umask, the same bytes;
# - the site's tarball unpacked into a folder and served by a plain Apache
#   with the release's configuration, its one folder set: every answer as
#   WEBSERVER.md says, nginx's example too, the page for teachers with the
#   release's SHA-256, the release's Auswertung saved alone and read offline
#   (tests/web/webserver_test.mjs); every scenario of the installed site's
#   test played on it, Apache stopped and started by its own commands
#   (tests/web/installiert_test.mjs); and the release's learning package
#   read as a library reads it (tests/web/metadaten_test.mjs).
# Whether two builds give the same packages, and so the same release,
# scripts/reproduzierbar checks.
# Usage: tests/veroeffentlichung_test.sh <packages> <folder> <the build's site>
#   (ctest: build/pakete, after the test paket, and build/site)
set -euo pipefail
quelle=$(cd "$(dirname "$0")/.." && pwd)
pakete=$(cd "$1" && pwd)
a=$2
gebaut=$3
rm -rf "$a"
mkdir -p "$a"
a=$(cd "$a" && pwd)
freigabe=$a/freigabe
fehler() { echo "$*"; exit 1; }

"$quelle/scripts/veroeffentlichen" --aus "$pakete" "$freigabe"
version=$(sed -n 's/^set(MORVELIN_VERSION \(.*\))$/\1/p' "$quelle/Projekt.cmake")
datum=$(grep -o -m1 '<release version="[^"]*" date="[^"]*"' "$quelle/packaging/metainfo.xml.in" | sed 's/.*date="//; s/"//')
dateien=("morvelin-$version.tar.xz" "morvelin-auswertung-$version.html" "morvelin-scorm-$version.zip"
         "morvelin-web-$version.tar.xz")
[ "$(cd "$freigabe" && ls)" = "$(printf '%s\n' SHA256SUMS "morvelin-$version-hinweise.md" "${dateien[@]}" | LC_ALL=C sort)" ] \
  || fehler "the release's files: $(cd "$freigabe" && echo *)"
[ "$(cut -d' ' -f3 "$freigabe/SHA256SUMS")" = "$(printf '%s\n' "${dateien[@]}")" ] || fehler "SHA256SUMS: $(cat "$freigabe/SHA256SUMS")"
(cd "$freigabe" && sha256sum --quiet -c SHA256SUMS) || fehler "SHA256SUMS does not hold"

# The notes: every paragraph of the newest release, German and English.
hinweise=$freigabe/morvelin-$version-hinweise.md
for sprache in de en; do
  if [ $sprache = de ]; then wahl='@xml:lang="de"'; else wahl='not(@xml:lang)'; fi
  n=$(xmllint --xpath "count(//releases/release[1]/description/p[$wahl])" "$quelle/packaging/metainfo.xml.in")
  [ "$n" -gt 0 ] || fehler "the newest release has no notes ($sprache)"
  for i in $(seq "$n"); do
    absatz=$(xmllint --xpath "normalize-space((//releases/release[1]/description/p[$wahl])[$i])" "$quelle/packaging/metainfo.xml.in")
    grep -qxF "$absatz" "$hinweise" || fehler "the notes lack: $absatz"
  done
done
for titel in Deutsch English; do
  grep -qx "## $titel" "$hinweise" || fehler "the notes have no part $titel"
done

# What morvelin-web installs, byte for byte; the upstream tarball scripts/paket's.
installiert=$a/installiert
dpkg-deb -x "$pakete"/morvelin-web_*_all.deb "$installiert"
cmp "$freigabe/morvelin-scorm-$version.zip" "$installiert/usr/share/morvelin-web/morvelin-scorm.zip"
cmp "$freigabe/morvelin-auswertung-$version.html" "$installiert/usr/share/morvelin-web/morvelin-auswertung.html"
cmp "$freigabe/morvelin-$version.tar.xz" "$pakete/morvelin_$version.orig.tar.xz"
# Unpacked where the server's user can read it, which a checkout in a
# private folder (mktemp -d) is not.
www=$(mktemp -d)
trap 'rm -rf "$www"' EXIT
tar -C "$www" -xJf "$freigabe/morvelin-web-$version.tar.xz"
archiv=$www/morvelin-web-$version
[ "$(cd "$archiv" && ls)" = "$(printf '%s\n' LICENSE WEBSERVER.md morvelin morvelin-apache.conf morvelin-nginx.conf)" ] \
  || fehler "the site's tarball holds: $(cd "$archiv" && echo *)"
diff -r -x bilder "$archiv/morvelin" "$installiert/usr/share/morvelin-web" || fehler "the site is not what morvelin-web installs"
diff -r "$archiv/morvelin/bilder" "$installiert/etc/morvelin-web/bilder" || fehler "the pictures are not morvelin-web's"
diff -r "$archiv/morvelin" "$gebaut" || fehler "the site is not what this build made"
for beispiel in WEBSERVER.md morvelin-apache.conf morvelin-nginx.conf; do
  cmp "$archiv/$beispiel" "$installiert/usr/share/doc/morvelin-web/examples/$beispiel"
done
cmp "$archiv/LICENSE" "$quelle/LICENSE"
# shellcheck disable=SC2016
anders=$(tar -tvJf "$freigabe/morvelin-web-$version.tar.xz" --numeric-owner --full-time \
  | awk -v d="$datum" '$2 != "0/0" || $4 != d || $5 != "00:00:00" || ($1 !~ /^-rw-r--r--$/ && $1 !~ /^drwxr-xr-x$/)')
[ -z "$anders" ] || fehler "entries not root's, not 0644/0755 or not dated $datum: $anders"

# The same packages, another time zone, locale and umask: the same bytes.
(umask 0077 && TZ=Pacific/Kiritimati LC_ALL=C.UTF-8 "$quelle/scripts/veroeffentlichen" --aus "$pakete" "$a/noch_einmal" >/dev/null)
diff -r "$freigabe" "$a/noch_einmal" || fehler "a second release from the same packages differs"
echo "the release's files, twice the same:"
sed 's/^/  /' "$freigabe/SHA256SUMS"

# A plain Apache on a free port, with the release's configuration as a
# school's IT would take it: its one folder set to where the site lies.
port=$(/usr/bin/python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
apache=$a/apache
mkdir "$apache"
chmod 755 "$a" "$www"
sed "s|^Define MORVELIN_ORDNER .*|Define MORVELIN_ORDNER $archiv/morvelin|" "$archiv/morvelin-apache.conf" >"$apache/morvelin.conf"
grep -qx "Define MORVELIN_ORDNER $archiv/morvelin" "$apache/morvelin.conf" || fehler "no Define line to set the folder in"
module=/usr/lib/apache2/modules
{
  echo "ServerRoot $apache"
  echo "ServerName 127.0.0.1"
  echo "Listen 127.0.0.1:$port"
  echo "PidFile $apache/apache.pid"
  echo "DefaultRuntimeDir $apache"
  echo "ErrorLog $apache/fehler.log"
  # Root's Apache serves as nobody.
  [ "$(id -u)" -ne 0 ] || printf 'User nobody\nGroup nogroup\n'
  for modul in mpm_event authz_core alias mime headers dir; do
    echo "LoadModule ${modul}_module $module/mod_$modul.so"
  done
  # No types but those the release's configuration gives.
  echo "TypesConfig /dev/null"
  echo "Include $apache/morvelin.conf"
} >"$apache/httpd.conf"
starten="/usr/sbin/apache2 -f $apache/httpd.conf -k start"
stoppen="/usr/sbin/apache2 -f $apache/httpd.conf -k stop"
: >"$apache/fehler.log"
exec 3< <(tail -F -n +1 "$apache/fehler.log" 2>/dev/null)
mitlesen=$!
trap '/usr/sbin/apache2 -f "$apache/httpd.conf" -k stop 2>/dev/null || true; kill "$mitlesen" 2>/dev/null || true; rm -rf "$www"' EXIT
/usr/sbin/apache2 -f "$apache/httpd.conf" -k start
# Apache says when it serves.
timeout 20 grep -q -m1 'resuming normal operations' <&3 || { cat "$apache/fehler.log"; fehler "Apache did not start"; }
kill "$mitlesen"
exec 3<&-

cd "$quelle"
MORVELIN_ADRESSE=http://127.0.0.1:$port/morvelin/ MORVELIN_SITE=$archiv/morvelin MORVELIN_FREIGABE=$freigabe \
  MORVELIN_VERSION=$version node --test tests/web/webserver_test.mjs
MORVELIN_ADRESSE=http://127.0.0.1:$port/morvelin/ MORVELIN_SITE=$archiv/morvelin MORVELIN_BILDER=$archiv/morvelin/bilder \
  MORVELIN_STOPPEN="$stoppen" MORVELIN_STARTEN="$starten" MORVELIN_MOTOR=chromium node --test tests/web/installiert_test.mjs
MORVELIN_LERNPAKET=$freigabe/morvelin-scorm-$version.zip MORVELIN_VERSION=$version MORVELIN_DATUM=$datum \
  node --test tests/web/metadaten_test.mjs
echo "the release: as morvelin-web installs it, served by Apache as WEBSERVER.md says"
