#!/usr/bin/env bash
# Runs every fuzz target for SECONDS each (default 6), one job at a time,
# seeded with the whole files of a demo installation, and prints the
# executions of each. Needs build/ (for gzr-setup) and build-fuzz/ (the
# targets: -DGZR_FUZZ=ON -DCMAKE_CXX_COMPILER=clang++-14). A crash stops the
# script with the fuzzer's report; the input is left in build-fuzz/.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-6}
corpus=build-fuzz/corpus
targets=build-fuzz/tests

rm -rf "$corpus" && mkdir -p "$corpus"/{readers,engine,pictures,text,script}
build/src/setup/gzr-setup "$corpus/demo" --demo >/dev/null
demo="$corpus/demo"

for file in "$demo"/data/*.dat "$demo"/gzr.cfg; do cp "$file" "$corpus/readers/demo-${file##*/}"; done
for file in tests/fixtures/seasondb/*.dat; do cp "$file" "$corpus/readers/fixture-${file##*/}"; done
# A rollover journal, an import journal and a weekly update made of the demo season's lines.
schedule="$demo/data/schedule.dat" stats="$demo/data/26_stat.dat"
{ sed -n '1,25p' "$schedule"; sed -n '76,100p' "$schedule"; sed -n '26,50p' "$schedule"
  printf '2027\r\n30\r\n2027\r\n2026\r\narchive/2026\r\n1\r\nend of the season rollover journal\r\n'
} >"$corpus/readers/rollover-journal"
printf 'files changed together\r\n2\r\n/gzr/stats.tmp\r\n/gzr/data/26_stat.dat\r\n/gzr/sched.tmp\r\n/gzr/data/schedule.dat\r\n1\r\n/gzr/update.dat\r\nend of the journal\r\n' \
  >"$corpus/readers/import-journal"
{ printf '5\r\n'; sed -n '121,150p' "$stats"; sed -n '5p;30p;55p;79p' "$schedule"; } \
  >"$corpus/readers/update"
{ cat "$schedule"; printf '\n%%%%%%%%\n'; cat "$stats"; printf '\n%%%%%%%%\n'; cat "$demo/data/com_pick.dat"; } \
  >"$corpus/engine/demo-week"
cp "$demo"/main.scn "$demo"/*.lib "$corpus/pictures/"
printf 'File Error\n%%%%%%%%\n2\n%%%%%%%%\nCould not locate /home/user/gzr/data/01_stat.dat  This is a critical error and will terminate the program.' \
  >"$corpus/text/message"
printf 'move 320 240\nclick 40 20\nrclick 1 2\nkey Enter\nkey Ctrl-A\nkey F10\ntype john smith\nwait 100\nshot menu # the menu\n' \
  >"$corpus/script/actions"

run() {
  local target=$1 folder=$2 max_len=$3
  local name=${target##*/}
  local log="build-fuzz/$name.log"
  if ! "$targets/$target" -max_total_time="$seconds" -max_len="$max_len" -print_final_stats=1 \
      -artifact_prefix="build-fuzz/$name-" "$corpus/$folder" >"$log" 2>&1; then
    cat "$log"
    echo "fuzz: $target failed" >&2
    exit 1
  fi
  echo "fuzz: $name: $(grep -o 'stat::number_of_executed_units: [0-9]*' "$log" | grep -o '[0-9]*$') executions in ${seconds} s"
}

run seasondb/seasondb_fuzz_readers readers 160000
run fuzz/engine_fuzz_predictions engine 80000
run fuzz/toolkit_fuzz_pictures pictures 160000
run fuzz/toolkit_fuzz_text text 8192
run fuzz/platform_fuzz_script script 8192
