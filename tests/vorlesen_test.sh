#!/usr/bin/env bash
# Runs the real program under Xvfb in a private D-Bus session with the AT-SPI
# bus, as a screen reader's desktop has it, and lets vorlesen.py drive it and
# read what a screen reader gets. Usage: vorlesen_test.sh <build folder>
set -euo pipefail
build=$(cd "$1" && pwd)
hier=$(cd "$(dirname "$0")" && pwd)

if [ -z "${MORVELIN_IN_SITZUNG:-}" ]; then
  export MORVELIN_IN_SITZUNG=1
  exec xvfb-run -a -s "-screen 0 1366x768x24" dbus-run-session -- "$0" "$@"
fi

scratch=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null; rm -rf "$scratch"' EXIT
export XDG_RUNTIME_DIR=$scratch
chmod 700 "$scratch"
/usr/libexec/at-spi-bus-launcher --launch-immediately &
/usr/libexec/at-spi2-registryd &
sleep 1

cd "$build"
QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 ./morvelin &
/usr/bin/python3 -u "$hier/vorlesen.py" $!
