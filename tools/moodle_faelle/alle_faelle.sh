#!/usr/bin/env bash
# Every case, one after the other, for one learning package:
#   tools/moodle_faelle/alle_faelle.sh [zip] [further options of faelle.mjs, e.g. --moodle 45]
# The zip defaults to the checkout's build/morvelin-scorm.zip. The tables go
# to the screen and to alle-<package>-<time>.txt beside the cases' results
# (build/moodle_faelle/, or --ergebnisse); a case that fails is named at the
# end, and the others still run.
set -uo pipefail
hier=$(cd "$(dirname "$0")" && pwd)
wurzel=$(cd "$hier/../.." && pwd)
paket=${1:-$wurzel/build/morvelin-scorm.zip}
shift || true
ergebnisse=$wurzel/build/moodle_faelle
argumente=("$@")
for ((i = 0; i < ${#argumente[@]}; i++)); do
  [ "${argumente[i]}" != --ergebnisse ] || ergebnisse=${argumente[i + 1]:-$ergebnisse}
done
mkdir -p "$ergebnisse"
protokoll=$ergebnisse/alle-$(basename "$paket" .zip)-$(date -u +%Y-%m-%dT%H-%M-%S).txt
exec > >(tee "$protokoll") 2>&1
gescheitert=()
for fall in A B C D E F befunde; do
  node "$hier/faelle.mjs" "$fall" --paket "$paket" "$@" || gescheitert+=("$fall")
done
echo "all tables: $protokoll"
if [ ${#gescheitert[@]} -gt 0 ]; then
  echo "failed: ${gescheitert[*]}"
  exit 1
fi
