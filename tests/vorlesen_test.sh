#!/usr/bin/env bash
# Runs the real program under Xvfb in a private D-Bus session with the AT-SPI
# bus, as a screen reader's desktop has it, and lets vorlesen.py drive it and
# read what a screen reader gets. Usage: vorlesen_test.sh <program>
# (build/morvelin, started in build/ where its pictures are, or the installed
# launcher /usr/bin/morvelin, which finds its own)
set -euo pipefail
programm=$(readlink -f "$1")
hier=$(cd "$(dirname "$0")" && pwd)

if [ -z "${MORVELIN_IN_SITZUNG:-}" ]; then
  export MORVELIN_IN_SITZUNG=1
  exec "$hier/mit_xvfb.sh" 1366x768 dbus-run-session -- "$0" "$@"
fi

scratch=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null; rm -rf "$scratch"' EXIT
export XDG_RUNTIME_DIR=$scratch
chmod 700 "$scratch"
/usr/libexec/at-spi-bus-launcher --launch-immediately &
# The registry goes on the AT-SPI bus, once the launcher has made it.
a11y=
for _ in $(seq 100); do
  a11y=$(dbus-send --session --print-reply=literal --dest=org.a11y.Bus /org/a11y/bus \
           org.a11y.Bus.GetAddress 2>/dev/null | tr -d ' ') && [ -n "$a11y" ] && break
  sleep 0.1
done
[ -n "$a11y" ] || { echo "the AT-SPI bus did not start"; exit 1; }
/usr/libexec/at-spi2-registryd &
for _ in $(seq 100); do
  dbus-send --bus="$a11y" --print-reply --dest=org.freedesktop.DBus / \
    org.freedesktop.DBus.GetNameOwner string:org.a11y.atspi.Registry >/dev/null 2>&1 && break
  sleep 0.1
done

# vorlesen.py starts the program once it listens, as a screen reader on a
# desktop runs before the programs: the program tells only the events that
# were asked for when its bridge started or that it heard asked for since.
cd "$(dirname "$programm")"
QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 /usr/bin/python3 -u "$hier/vorlesen.py" "$programm"
