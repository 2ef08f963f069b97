#!/usr/bin/env bash
# Drives the real SDL window under Xvfb with xdotool: title picture, main
# menu, View > Comp Pks, week 8, back to the selector, EXIT, Exit. Checks the
# exit code, that week 8's computer picks were stored and that the screen
# showed something. Skips (exit 77) when Xvfb or xdotool is missing.
#   real_window_test.sh GZR GZR_SETUP OUT_DIR
set -euo pipefail
. "$(dirname "${BASH_SOURCE[0]}")/../../scripts/start_xvfb.sh"
gzr=$1 setup=$2 out=$3
command -v Xvfb >/dev/null && command -v xdotool >/dev/null || exit 77

# In the sanitizer build, the window's GL and video drivers, loaded and
# unloaded by SDL, leave allocations that no suppression can name; leaks
# are checked by the headless tests instead.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"

work=$(mktemp -d)
trap 'kill "${xvfb_pid:-}" 2>/dev/null || true; rm -rf "$work"' EXIT
mkdir -p "$out"

"$setup" "$work/inst" --demo >/dev/null

start_xvfb

(cd "$work/inst" && exec "$gzr") &
gzr_pid=$!

window=$(xdotool search --sync --onlyvisible --name 'GZR' | head -n 1)
[ -n "$window" ] || { echo "no GZR window"; exit 1; }
sleep 0.5

# Clicks at screen coordinates of the 640 x 480 screen: the window is shown
# at scale 1 on a 1024 x 768 desktop.
click() {
  xdotool mousemove --window "$window" "$1" "$2"
  sleep 0.15
  xdotool click 1
  sleep "${3:-0.4}"
}
shoot() {
  xwd -root -silent | xwdtopnm 2>/dev/null | pnmtopng > "$out/$1.png"
}

shoot title
click 320 240          # leave the title picture
shoot menu
click 200 20           # View
click 200 60           # Comp Pks
click 320 60           # WEEK 08 (column 2, row 1)
sleep 0.5
shoot week08
click 320 240          # leave the week: the picks are stored
click 320 222          # EXIT of the week selector
click 600 20 0.8       # Exit

status=0
for _ in $(seq 50); do kill -0 "$gzr_pid" 2>/dev/null || break; sleep 0.1; done
if kill -0 "$gzr_pid" 2>/dev/null; then
  echo "gzr did not end after Exit"; kill "$gzr_pid"; exit 1
fi
wait "$gzr_pid" || status=$?
[ "$status" -eq 0 ] || { echo "gzr ended with $status"; exit 1; }

picks=$(sed -n 8p "$work/inst/data/com_pick.dat" | tr -d '\r')
[ ${#picks} -eq 45 ] || { echo "line 8 of com_pick.dat is not 45 characters: '$picks'"; exit 1; }
[ "$picks" != "$(printf '0%.0s' $(seq 45))" ] || { echo "week 8 got no picks"; exit 1; }

# The week's screen must differ from the menu's.
cmp -s "$out/menu.png" "$out/week08.png" && { echo "week 8 screen looks like the menu"; exit 1; }
echo "real window test passed"
