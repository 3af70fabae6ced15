#!/usr/bin/env bash
# Runs a command on an X server of its own: Xvfb on the first free display,
# which it reports itself (so that runs side by side, in other roots too, do
# not take the same one). Usage: tests/mit_xvfb.sh <width>x<height> <command...>
# With MORVELIN_XVFB_FBDIR the screen is also a file there, Xvfb_screen0 (XWD),
# for a test to look at what it shows. It never regenerates (-noreset), as
# an X server does whenever its last client leaves.
set -euo pipefail
groesse=$1
shift
fb=()
[ -z "${MORVELIN_XVFB_FBDIR:-}" ] || fb=(-fbdir "$MORVELIN_XVFB_FBDIR")
exec 3< <(Xvfb -displayfd 1 -screen 0 "${groesse}x24" -nolisten tcp -noreset "${fb[@]}" 2>/dev/null & echo "pid $!")
read -r _ xvfb <&3
read -r nummer <&3 || { echo "Xvfb did not start" >&2; exit 1; }
trap 'kill "$xvfb" 2>/dev/null' EXIT
DISPLAY=:$nummer "$@"
