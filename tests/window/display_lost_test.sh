#!/usr/bin/env bash
# The X server ends under a running window: gzr must end within a few
# seconds with exit code 4 and a message on standard error, not spin in its
# window teardown. Skips (exit 77) when Xvfb or xdotool is missing.
#   display_lost_test.sh GZR GZR_SETUP
set -euo pipefail
. "$(dirname "${BASH_SOURCE[0]}")/../../scripts/start_xvfb.sh"
gzr=$1 setup=$2
command -v Xvfb >/dev/null && command -v xdotool >/dev/null || exit 77
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"

work=$(mktemp -d)
trap 'kill "${xvfb_pid:-}" 2>/dev/null || true; kill -KILL "${gzr_pid:-}" 2>/dev/null || true; rm -rf "$work"' EXIT
"$setup" "$work/inst" --demo >/dev/null

for state in title menu; do
  start_xvfb
  (cd "$work/inst" && exec "$gzr") 2>"$work/stderr" &
  gzr_pid=$!
  window=$(xdotool search --sync --onlyvisible --name 'GZR' | head -n 1)
  [ -n "$window" ] || { echo "no GZR window"; exit 1; }
  sleep 0.5
  if [ "$state" = menu ]; then
    xdotool mousemove --window "$window" 320 240 click 1
    sleep 0.5
  fi
  kill "$xvfb_pid"
  wait "$xvfb_pid" 2>/dev/null || true
  for _ in $(seq 50); do kill -0 "$gzr_pid" 2>/dev/null || break; sleep 0.1; done
  if kill -0 "$gzr_pid" 2>/dev/null; then
    echo "$state: gzr still runs 5 s after the X server ended"
    kill -TERM "$gzr_pid"; sleep 1
    kill -0 "$gzr_pid" 2>/dev/null && echo "$state: and SIGTERM did not end it"
    exit 1
  fi
  status=0
  wait "$gzr_pid" || status=$?
  [ "$status" -eq 4 ] || { echo "$state: gzr ended with $status, not 4"; cat "$work/stderr"; exit 1; }
  grep -q "connection to the display was lost" "$work/stderr" ||
    { echo "$state: no message on standard error:"; cat "$work/stderr"; exit 1; }
done
echo "display lost test passed"
