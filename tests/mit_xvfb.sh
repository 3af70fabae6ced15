#!/usr/bin/env bash
# Runs a command on an X server of its own: Xvfb on the first free display,
# which it reports itself (so that runs side by side, in other roots too, do
# not take the same one). Usage: tests/mit_xvfb.sh <width>x<height> <command...>
set -euo pipefail
groesse=$1
shift
exec 3< <(Xvfb -displayfd 1 -screen 0 "${groesse}x24" -nolisten tcp 2>/dev/null & echo "pid $!")
read -r _ xvfb <&3
read -r nummer <&3 || { echo "Xvfb did not start" >&2; exit 1; }
trap 'kill "$xvfb" 2>/dev/null' EXIT
DISPLAY=:$nummer "$@"
