#!/usr/bin/env bash
# The metainfo as a software centre reads it: appstreamcli's pedantic checks
# leave only the notes on the component id (its reserved "example" domain),
# and appstream-glib's strict checks pass. Debian 12's appstreamcli (0.16)
# predates <developer>, and appstream-glib predates it and <branding>, and
# reads no translated release notes ("No valid root node specified"): those
# read the file without what they do not know.
set -euo pipefail
datei=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

befund=$(appstreamcli validate --pedantic --no-net "$datei" 2>&1) || { echo "$befund"; exit 1; }
echo "$befund"
erlaubt='cid-(maybe-not-rdns|contains-uppercase-letter)'
appstreamcli --version | grep -q 'version: 0\.' && erlaubt="$erlaubt|unknown-tag developer"
if grep -E '^[EWIP]: ' <<<"$befund" | grep -vE ": ($erlaubt)( |$)"; then
  echo "appstreamcli: more than the notes on the id"; exit 1
fi
sed -e '/<branding>/,/<\/branding>/d' -e '/<developer /,/<\/developer>/d' \
  -e '/<releases>/,/<\/releases>/{/<p xml:lang=/d}' "$datei" >"$scratch/$(basename "$datei")"
appstream-util validate-strict --nonet "$scratch/$(basename "$datei")"
