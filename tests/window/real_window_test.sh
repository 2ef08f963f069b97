#!/usr/bin/env bash
# Drives the real SDL window under Xvfb with xdotool: title picture, main
# menu, View, Comp Pks, week 8, back to the selector, EXIT, Exit. The
# headless program plays the same steps in a copy of the installation made
# before; at each step the window must show exactly the headless shot, every
# pixel of the 640 x 480 screen as the X server gives its colour. Also
# checked: the exit code, week 8's computer picks stored, the window's icon
# (the desktop's 64 x 64 icon file) and its class, which the desktop entry
# names as StartupWMClass, even when the program is started under another
# name. Skips (exit 77) when Xvfb or xdotool is missing.
#   real_window_test.sh GZR GZR_SETUP WINDOW_PIXELS ICON.png DESKTOP_ENTRY OUT_DIR
set -euo pipefail
. "$(dirname "${BASH_SOURCE[0]}")/../../scripts/start_xvfb.sh"
gzr=$1 setup=$2 pixels=$3 icon=$4 entry=$5 out=$6
command -v Xvfb >/dev/null && command -v xdotool >/dev/null && command -v xprop >/dev/null ||
  exit 77

# In the sanitizer build, the window's GL and video drivers, loaded and
# unloaded by SDL, leave allocations that no suppression can name; leaks
# are checked by the headless tests instead.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"

work=$(mktemp -d)
trap 'kill "${gzr_pid:-}" 2>/dev/null || true; kill "${xvfb_pid:-}" 2>/dev/null || true; rm -rf "$work"' EXIT
rm -rf "$out"
mkdir -p "$out/headless" "$out/window"

"$setup" "$work/inst" --demo >/dev/null
cp -a "$work/inst" "$work/headless"
# Started under a name of its own, the window's class must still be the one
# of the desktop entry.
cp "$gzr" "$work/gzr-renamed"

# The steps, as the window test takes them: "STEP NAME" saves a shot.
# The headless script passes the title with a click, a move and a click (its
# start-up's mouse check takes one); the window's single click does both.
cat > "$work/steps.script" <<'SCRIPT'
shot title
click 320 240
move 320 240
click 320 240
shot menu
click 200 20
shot view
click 200 60
click 320 60
shot week08
click 320 240
click 320 222
click 600 20
SCRIPT
(cd "$work/headless" && "$gzr" --headless --script "$work/steps.script" \
  --shots "$out/headless") || { echo "the headless run failed"; exit 1; }

start_xvfb

(cd "$work/inst" && exec "$work/gzr-renamed") &
gzr_pid=$!

window=$(xdotool search --sync --onlyvisible --name 'GZR' | head -n 1)
[ -n "$window" ] || { echo "no GZR window"; exit 1; }
sleep 0.5

# The window's own class and icon.
class=$(xprop -id "$window" WM_CLASS)
wanted=$(sed -n 's/^StartupWMClass=//p' "$entry")
[ -n "$wanted" ] || { echo "the desktop entry names no StartupWMClass"; exit 1; }
[ "$class" = "WM_CLASS(STRING) = \"$wanted\", \"$wanted\"" ] ||
  { echo "window class is $class, the desktop entry names $wanted"; exit 1; }
"$pixels" icon "$window" "$icon" || { echo "the window's icon is not the desktop's"; exit 1; }

# Clicks at screen coordinates of the 640 x 480 screen: the window is shown
# at scale 1 on a 1024 x 768 desktop.
click() {
  xdotool mousemove --window "$window" "$1" "$2"
  sleep 0.15
  xdotool click 1
  sleep "${3:-0.4}"
}
# The window must come to show the headless shot NAME exactly; it is given
# two seconds to draw it.
expect_shot() {
  local tries=0
  until "$pixels" shot "$window" "$out/headless/$1.png" "$out/window/$1.png" > "$work/diff"; do
    tries=$((tries + 1))
    if [ "$tries" -ge 10 ]; then
      echo "step $1: the window does not show the headless shot:"; cat "$work/diff"; exit 1
    fi
    sleep 0.2
  done
}

expect_shot title
click 320 240          # leave the title picture
expect_shot menu
# The comparison tells screens apart: the menu is not the title picture.
if "$pixels" shot "$window" "$out/headless/title.png" > /dev/null; then
  echo "the menu compares equal to the title picture"; exit 1
fi
click 200 20           # View
expect_shot view
click 200 60           # Comp Pks
click 320 60 0.9       # WEEK 08 (column 2, row 1)
expect_shot week08
click 320 240          # leave the week: the picks are stored
click 320 222          # EXIT of the week selector
click 600 20 0.8       # Exit

status=0
for _ in $(seq 50); do kill -0 "$gzr_pid" 2>/dev/null || break; sleep 0.1; done
if kill -0 "$gzr_pid" 2>/dev/null; then
  echo "gzr did not end after Exit"; exit 1
fi
wait "$gzr_pid" || status=$?
gzr_pid=
[ "$status" -eq 0 ] || { echo "gzr ended with $status"; exit 1; }

picks=$(sed -n 8p "$work/inst/data/com_pick.dat" | tr -d '\r')
[ ${#picks} -eq 45 ] || { echo "line 8 of com_pick.dat is not 45 characters: '$picks'"; exit 1; }
[ "$picks" != "$(printf '0%.0s' $(seq 45))" ] || { echo "week 8 got no picks"; exit 1; }
cmp -s "$work/inst/data/com_pick.dat" "$work/headless/data/com_pick.dat" ||
  { echo "the window and the headless run stored different picks"; exit 1; }
echo "real window test passed"
