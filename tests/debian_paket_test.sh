#!/usr/bin/env bash
# The package as scripts/paket builds it for Debian: hardening-check says yes
# on every line that can say yes here, blhc finds no flag missing in the build
# log, and a second build in another folder, under another time zone, umask
# and number of jobs, gives the same bytes.
# Usage: tests/debian_paket_test.sh <scratch folder>
set -euo pipefail
quelle=$(cd "$(dirname "$0")/.." && pwd)
a=$1/paket-a
b=$1/paket-b
rm -rf "$a" "$b"

"$quelle/scripts/paket" "$a" >/dev/null 2>&1
(export TZ=Pacific/Kiritimati CMAKE_BUILD_PARALLEL_LEVEL=1; umask 077
 "$quelle/scripts/paket" "$b" >/dev/null 2>&1)
deb_a=$(ls "$a"/morvelin_*.deb)
deb_b=$(ls "$b"/morvelin_*.deb)
if ! cmp -s "$deb_a" "$deb_b"; then
  diffoscope --text - "$deb_a" "$deb_b" | head -n 60 || true
  echo "two builds of the same commit differ"; exit 1
fi
echo "two builds give the same bytes: $(sha256sum "$deb_a" | cut -c1-16)"

blhc --bindnow "$a/bau.log" || { echo "blhc: hardening flags missing"; exit 1; }
# Flags hardening-check cannot see in every binary: on every compile line.
for flag in -D_FORTIFY_SOURCE=2 -fstack-clash-protection -fcf-protection; do
  if grep -E '/(c\+\+|g\+\+) .* -c ' "$a/bau.log" | grep -v -e "$flag" | grep -q .; then
    echo "a compile without $flag"; exit 1
  fi
done

dpkg-deb -x "$deb_a" "$a/wurzel"
# It fails on the lines that say no; which those may be is judged below.
befund=$(hardening-check "$a/wurzel/usr/libexec/morvelin/morvelin" || true)
echo "$befund"
for zeile in "Position Independent Executable: yes" "Stack protected: yes" \
             "Read-only relocations: yes" "Immediate binding: yes"; do
  grep -qF " $zeile" <<<"$befund" || { echo "hardening-check: not '$zeile'"; exit 1; }
done
# Where a line cannot say yes, only for the reason that holds here: no call
# whose buffer size the compiler knows (every compile has the flag); no stack
# frame large enough to need probes; Debian 12's C library start files carry
# no control-flow marks, so no program linked with them can.
grep -Eq " Fortify Source functions: (yes|no, only unprotected functions found!)" <<<"$befund" \
  || { echo "hardening-check: fortify"; exit 1; }
grep -Eq " Stack clash protection: (yes|unknown, no -fstack-clash-protection instructions found)" <<<"$befund" \
  || { echo "hardening-check: stack clash"; exit 1; }
if ! grep -q " Control flow integrity: yes" <<<"$befund"; then
  crt=$(gcc -print-file-name=Scrt1.o)
  if readelf -n "$crt" | grep -q 'IBT, SHSTK'; then
    echo "hardening-check: no control flow integrity, though $crt has it"; exit 1
  fi
fi
echo "package built as Debian builds it: hardened, reproducible"
