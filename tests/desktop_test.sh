#!/usr/bin/env bash
# The window belongs to its desktop entry: on X11 (Xvfb) its class is the
# entry's StartupWMClass and it carries an icon; on Wayland (a headless
# weston) it runs natively and its app id is the entry's id.
# Usage: desktop_test.sh <build folder>
set -euo pipefail
build=$(cd "$1" && pwd)
eintrag=$(ls "$build"/packaging/*.desktop)
id=$(basename "$eintrag" .desktop)
klasse=$(sed -n 's/^StartupWMClass=//p' "$eintrag")
scratch=$(mktemp -d)
chmod 700 "$scratch"
trap 'kill $(jobs -p) 2>/dev/null; wait 2>/dev/null; rm -rf "$scratch"' EXIT
cd "$build"

# X11.
cat >"$scratch/x11" <<'X11'
#!/usr/bin/env bash
set -euo pipefail
QT_QPA_PLATFORM=xcb ./morvelin &
fenster=$(timeout 20 xdotool search --sync --onlyvisible --pid $! --name Morvelin | head -n 1)
xprop -id "$fenster" WM_CLASS
# The first icon's width and height.
xprop -id "$fenster" -f _NET_WM_ICON 32c ' = $0 x $1' _NET_WM_ICON
kill $!
X11
chmod +x "$scratch/x11"
x11=$(XDG_RUNTIME_DIR=$scratch "$(dirname "$0")/mit_xvfb.sh" 1366x768 "$scratch/x11" 2>"$scratch/x11.log") \
  || { cat "$scratch/x11.log"; echo "X11: the program did not show its window"; exit 1; }
echo "$x11" | grep -qF "WM_CLASS(STRING) = \"morvelin\", \"$klasse\"" \
  || { echo "X11: the class is not the entry's StartupWMClass ($klasse): $x11"; exit 1; }
echo "$x11" | grep -q '_NET_WM_ICON(CARDINAL) = [1-9][0-9]* x [1-9][0-9]*' \
  || { echo "X11: the window has no icon: $x11"; exit 1; }
echo "X11: class $klasse, icon set"

# Wayland, without XWayland: the program must run on the Wayland plugin itself.
export XDG_RUNTIME_DIR=$scratch
weston --backend=headless-backend.so --socket=morvelin-test --use-pixman --idle-time=0 \
  >"$scratch/weston.log" 2>&1 &
for _ in $(seq 100); do [ -S "$scratch/morvelin-test" ] && break; sleep 0.1; done
[ -S "$scratch/morvelin-test" ] || { cat "$scratch/weston.log"; echo "weston did not start"; exit 1; }
WAYLAND_DISPLAY=morvelin-test QT_QPA_PLATFORM=wayland WAYLAND_DEBUG=1 ./morvelin 2>"$scratch/wayland.log" &
programm=$!
# Up once its window has its app id and it waits for events in its loop.
for _ in $(seq 100); do
  grep -q 'set_app_id' "$scratch/wayland.log" && grep -q poll "/proc/$programm/wchan" 2>/dev/null && break
  sleep 0.1
done
kill -0 "$programm" 2>/dev/null || { tail -n 20 "$scratch/wayland.log"; echo "Wayland: the program ended"; exit 1; }
grep -qF "set_app_id(\"$id\")" "$scratch/wayland.log" \
  || { grep -m3 'set_app_id' "$scratch/wayland.log"; echo "Wayland: the app id is not $id"; exit 1; }
grep -qF 'set_title(" Morvelin")' "$scratch/wayland.log" || { echo "Wayland: no window titled \" Morvelin\""; exit 1; }
echo "Wayland: app id $id"
