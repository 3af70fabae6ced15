#!/usr/bin/env bash
# Installs what is missing, builds the program and starts it.
# Usage: ./start.sh        the desktop program
#        ./start.sh web    the browser edition, served on 127.0.0.1
set -euo pipefail
cd "$(dirname "$0")"

if [ "${1:-}" = web ]; then
  exec scripts/web --serve
fi

# Said first, before anything is installed or built.
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  sed -n 's/^set(MORVELIN_OHNE_ANZEIGE "\(.*\)")$/\1/p' Projekt.cmake >&2
  exit 1
fi
scripts/setup bauen
cmake --preset default >/dev/null
# Only the program and its pictures; ./test.sh builds the rest.
cmake --build --preset default --target morvelin
# The program finds its pictures in bilder/ below its working directory.
cd build
exec ./morvelin
