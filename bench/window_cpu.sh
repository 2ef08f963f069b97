#!/usr/bin/env bash
# Measures the real window under Xvfb on a demo installation: the CPU the
# program takes in each waiting state, how fast it answers a key and a
# click, and its peak memory, printed beside the goals. Not a test: a
# shared machine is too noisy for timed checks.
#
#   bench/window_cpu.sh GZR GZR_SETUP WINDOW_ANSWER [SECONDS] [ROUNDS]
#
# GZR and GZR_SETUP are the built programs, WINDOW_ANSWER the helper built
# from bench/window_answer.cpp. Each state is measured ROUNDS times (3) for
# SECONDS seconds (20) from the ticks of /proc/PID/stat; the pointer moves
# and keys come from xdotool and the helper.
set -euo pipefail
. "$(dirname "${BASH_SOURCE[0]}")/../scripts/start_xvfb.sh"
gzr=$(realpath "$1") setup=$(realpath "$2") answer=$(realpath "$3")
seconds=${4:-20} rounds=${5:-3}
for tool in Xvfb xdotool; do
  command -v "$tool" >/dev/null || { echo "$tool is missing"; exit 1; }
done

work=$(mktemp -d)
cleanup() {
  [ -n "${gzr_pid:-}" ] && kill "$gzr_pid" 2>/dev/null || true
  [ -n "${xvfb_pid:-}" ] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
"$setup" "$work/inst" --demo >/dev/null

start_xvfb

(cd "$work/inst" && exec "$gzr") &
gzr_pid=$!
for _ in $(seq 100); do
  window=$(xdotool search --onlyvisible --name "^GZR$" 2>/dev/null | head -n 1) || true
  [ -n "$window" ] && break
  sleep 0.1
done
[ -n "$window" ] || { echo "no GZR window"; exit 1; }
sleep 1
xdotool windowfocus --sync "$window"
hz=$(getconf CLK_TCK)

ticks() {
  local stat
  stat=$(cat "/proc/$gzr_pid/stat")
  stat=${stat##*) }
  # Fields 14 and 15 (user and system time) are the 12th and 13th after the name.
  set -- $stat
  echo $(( ${12} + ${13} ))
}

# The screen coordinates are the window's: at 1024 x 768 the scale is 1.
click() { xdotool mousemove --window "$window" "$1" "$2" click 1; sleep "${3:-0.5}"; }
key() { xdotool key "$1"; sleep "${2:-0.3}"; }

# Pointer motion for `seconds`: back and forth along y from x0 to x1, one
# event every 10 ms (a mouse reports at about 100 Hz).
sweep() {
  local y=$1 x0=$2 x1=$3 steps=() x
  for ((x = x0; x <= x1; x += 8)); do steps+=(mousemove --window "$window" "$x" "$y" sleep 0.01); done
  for ((x = x1; x >= x0; x -= 8)); do steps+=(mousemove --window "$window" "$x" "$y" sleep 0.01); done
  local end=$((SECONDS + seconds))
  while [ $SECONDS -lt $end ]; do xdotool "${steps[@]}"; done
}

# Percent of one core over `seconds`, while "$@" runs (or the program idles).
cpu_of() {
  local before after
  before=$(ticks)
  if [ $# -gt 0 ]; then "$@"; else sleep "$seconds"; fi
  after=$(ticks)
  awk -v t=$((after - before)) -v hz="$hz" -v s="$seconds" 'BEGIN { printf "%.2f", 100 * t / hz / s }'
}

# min / median / max of the numbers given ("none", an input that changed
# nothing, is counted apart).
summary() {
  printf '%s\n' "$@" | sort -g | awk '/^none$/ { none++; next } { v[++n] = $1 } END {
    NR = n; if (n == 0) { printf "%8s %8s %8s (none changed: %d)", "-", "-", "-", none; exit }
    m = (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2
    printf "%8.2f %8.2f %8.2f", v[1], m, v[NR]; if (none) printf " (%d changed nothing)", none }'
}

declare -A results
measure() {  # name, then what makes the state's activity (nothing: idle)
  local name=$1 values=() r
  shift
  for ((r = 0; r < rounds; ++r)); do values+=("$(cpu_of "$@")"); done
  results[$name]=$(summary "${values[@]}")
}

click 320 240 1                       # leave the title picture
xdotool mousemove --window "$window" 320 300
sleep 1
measure menu_still
measure menu_buttons sweep 20 5 635
measure menu_empty sweep 300 5 635

# A prompt: Analyze > Past Res, week 8, the first game: the history years prompt.
click 280 20
click 280 100
click 321 60 1
click 100 10 1
xdotool mousemove --window "$window" 320 300
sleep 0.5
measure prompt_years
key_times=() enter_times=()
for ((i = 0; i < 10; ++i)); do
  key_times+=("$("$answer" "$window" key 1 || true)"); sleep 0.3
  key_times+=("$("$answer" "$window" key BackSpace || true)"); sleep 0.3
done
for ((i = 0; i < 5; ++i)); do
  key 1 0.2
  enter_times+=("$("$answer" "$window" key Return || true)"); sleep 1
  click 5 5 1                         # back to the list of games
  click 100 10 1                      # the prompt again
done
key 1 0.2
key Return 1
click 5 5 1
click 465 465 1                       # leave the list
click 320 222 1                       # EXIT of the week selector

# The statistics editor: Enter > Statistic, week 5, RESET (every team is
# entered in the demo), the first team.
click 120 20
click 120 100
click 220 152 1
click 370 465 1
click 80 16 1
sleep 0.5
measure statistics_editor
click_times=() board_times=()
for ((i = 0; i < 5; ++i)); do
  click_times+=("$("$answer" "$window" click 160 440 || true)"); sleep 1  # EXIT: back to the board
  board_times+=("$("$answer" "$window" click 80 16 || true)"); sleep 1    # the team: its editor
done
click 160 440 1
hwm=$(awk '/VmHWM/ { print $2 }' "/proc/$gzr_pid/status")
threads=$(awk '/Threads/ { print $2 }' "/proc/$gzr_pid/status")
click 570 465 1                       # cancel the board
click 320 222 1
click 600 20 1                        # Exit

printf '%-52s %8s %8s %8s   %s\n' "state (CPU of one core, %; $rounds x ${seconds} s)" min median max goal
printf '%-52s %s   %s\n' "main menu, pointer still" "${results[menu_still]}" "under 0.2"
printf '%-52s %s   %s\n' "history years prompt waiting" "${results[prompt_years]}" "under 0.5"
printf '%-52s %s   %s\n' "statistics editor waiting" "${results[statistics_editor]}" "under 0.5"
printf '%-52s %s   %s\n' "pointer moving over the menu's buttons" "${results[menu_buttons]}" "under 3"
printf '%-52s %s   %s\n' "pointer moving over empty screen" "${results[menu_empty]}" "under 1"
printf '%-52s %8s %8s %8s   %s\n' "answer (ms from input to the changed window)" min median max goal
printf '%-52s %s   %s\n' "typed key in the prompt (${#key_times[@]})" "$(summary "${key_times[@]}")" "under 16"
printf '%-52s %s   %s\n' "Enter in the prompt (${#enter_times[@]})" "$(summary "${enter_times[@]}")" "under 16"
printf '%-52s %s   %s\n' "click EXIT in the statistics editor (${#click_times[@]})" "$(summary "${click_times[@]}")" "under 16"
printf '%-52s %s   %s\n' "click a team on the statistics board (${#board_times[@]})" "$(summary "${board_times[@]}")" "under 16"
awk -v k="$hwm" -v t="$threads" 'BEGIN { printf "peak memory (VmHWM) %.1f MiB with %d threads   goal: under 25 MiB\n", k / 1024, t }'
