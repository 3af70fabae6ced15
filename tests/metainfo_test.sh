#!/usr/bin/env bash
# The metainfo as a software centre reads it: appstreamcli's pedantic checks
# leave only the notes on the component id (its reserved "example" domain),
# and appstream-glib's strict checks pass. appstream-glib 0.8.2 in Debian 12
# predates <branding>, so it reads the file without that block.
set -euo pipefail
datei=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

befund=$(appstreamcli validate --pedantic --no-net "$datei" 2>&1) || { echo "$befund"; exit 1; }
echo "$befund"
if grep -E '^[EWIP]: ' <<<"$befund" | grep -vE ': cid-(maybe-not-rdns|contains-uppercase-letter) '; then
  echo "appstreamcli: more than the notes on the id"; exit 1
fi
sed '/<branding>/,/<\/branding>/d' "$datei" >"$scratch/$(basename "$datei")"
appstream-util validate-strict --nonet "$scratch/$(basename "$datei")"
