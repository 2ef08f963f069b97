#!/bin/bash
# Runs the classic-league corpus with one build's programs and collects
# everything they produce under OUT_DIR:
#
#   setup/CASE/     the installer: stdout, stderr, exit, files/ (every file it wrote)
#   data/CASE/      gzr-data: the same for each command, files/ the installation after it
#   screens/NAME/   each corpus/NAME.script played in a fresh demo installation:
#                   stdout, stderr, exit, shots/*.png, lp/ (what the stand-in lp
#                   received) and files/ (the whole installation after the script)
#   options/CASE/   gzr's own command line (help, version, no installation)
#
# Usage: run-corpus.sh GZR GZR_SETUP GZR_DATA OUT_DIR
#
# Every program runs with a cleared environment (TZ, locale, HOME fixed),
# fixed dates and seeds, so two runs of the same build give the same bytes.
# The usage texts of the three programs are not kept (see run_clean).
# The scratch folder's path is written as @WORK@ in the standard output and
# error texts, which is the only thing rewritten (the folder is fixed, so
# this changes nothing today; it keeps a move of the folder from showing).
set -euo pipefail

if [ $# -ne 4 ]; then
  echo "usage: $0 GZR GZR_SETUP GZR_DATA OUT_DIR" >&2
  exit 1
fi
here=$(cd "$(dirname "$0")" && pwd)
gzr=$(realpath "$1")
setup=$(realpath "$2")
data=$(realpath "$3")
out=$4
for program in "$gzr" "$setup" "$data"; do
  [ -x "$program" ] || { echo "$0: $program is not an executable" >&2; exit 1; }
done
rm -rf "$out"
mkdir -p "$out"
out=$(realpath "$out")
# Some screens show the installation's full path, so every run uses the
# same scratch folder, one run at a time.
readonly work=/tmp/gzr-classic-work
exec 9> "$work.lock"
flock 9
rm -rf "$work"
mkdir -p "$work"
trap 'rm -rf "$work"' EXIT

# The demo every screen script starts from, and the dates they run on.
readonly YEAR=2001 SEED=7 DATE=2001-10-20

mkdir -p "$work/home" "$work/no-lp" "$work/lp-bin"

# The stand-in lp: each job's arguments and standard input, numbered in the
# order received, in the folder named by its first line.  Only shell
# built-ins and /bin/cat, so that PATH can hold nothing else.
make_lp() {  # make_lp KEEP_DIR
  cat > "$work/lp-bin/lp" <<EOF
#!/bin/sh
keep='$1'
n=1
while [ -e "\$keep/job-\$n.args" ]; do n=\$((n + 1)); done
printf '%s\n' "\$@" > "\$keep/job-\$n.args"
/bin/cat > "\$keep/job-\$n.txt"
EOF
  chmod +x "$work/lp-bin/lp"
}

# run_clean PATH DIR COMMAND...: the command in DIR with a cleared
# environment; stdout, stderr and the exit code go to $case_dir.
run_clean() {
  local path=$1 dir=$2
  shift 2
  local rc=0
  (cd "$dir" && env -i HOME="$work/home" TZ=UTC LC_ALL=C LANG=C PATH="$path" "$@") \
    > "$case_dir/stdout.raw" 2> "$case_dir/stderr.raw" < /dev/null || rc=$?
  echo "$rc" > "$case_dir/exit"
  # The usage (a --help, or what follows a command-line error) lists the
  # options, which a new option extends: it is left out, from its "usage: "
  # line to the end of the stream.
  for stream in stdout stderr; do
    sed "s|$work|@WORK@|g" "$case_dir/$stream.raw" | awk '/^usage: /{skip = 1} !skip' > "$case_dir/$stream"
    rm "$case_dir/$stream.raw"
  done
}

# keep_files DIR: a copy of every file of DIR under $case_dir/files.  A
# writer's lock file (data/.lock: process id, program, time) left in the
# installation is kept with its process id and time replaced by @PID@ and
# @TIME@: what is compared is that it is there and which program left it.
keep_files() {
  mkdir -p "$case_dir/files"
  cp -a "$1/." "$case_dir/files/"
  find "$case_dir/files" -name .lock -type f -exec sed -i '1s/.*/@PID@/; 3s/.*/@TIME@/' {} +
}

new_case() {  # new_case GROUP/NAME
  case_dir="$out/$1"
  mkdir -p "$case_dir"
}

# --- The installer ---------------------------------------------------------

installer_case() {  # installer_case NAME PRE-EXISTING(none|empty|demo) ARGS...
  local name=$1 pre=$2
  shift 2
  new_case "setup/$name"
  local dir="$work/setup/$name"
  mkdir -p "$dir"
  case $pre in
    empty) "$setup" "$dir/inst" --year "$YEAR" > /dev/null ;;
    demo) "$setup" "$dir/inst" --demo --year "$YEAR" --seed "$SEED" > /dev/null ;;
  esac
  run_clean "$work/no-lp" "$dir" "$setup" "$@"
  if [ -d "$dir/inst" ]; then keep_files "$dir/inst"; fi
}

installer_case empty none inst --year "$YEAR"
installer_case demo none inst --demo --year "$YEAR" --seed "$SEED"
installer_case demo-seed1 none inst --demo --year 1997
installer_case demo-leap none inst --demo --year 2004 --seed 3
installer_case refused-existing demo inst --year "$YEAR"
installer_case force-over-demo demo inst --year "$YEAR" --force
installer_case force-demo-over-empty empty inst --demo --year "$YEAR" --seed "$SEED" --force
installer_case no-arguments none
installer_case bad-year none inst --year 20x1
installer_case bad-seed none inst --demo --seed -4
installer_case unknown-option none inst --colour
installer_case help none --help
installer_case version none --version

# The pristine installations the other cases copy.
"$setup" "$work/demo" --demo --year "$YEAR" --seed "$SEED" > /dev/null
"$setup" "$work/empty-1997" --year 1997 > /dev/null

# --- gzr-data --------------------------------------------------------------

# data_case NAME FROM ARGS...: gzr-data in a copy of an installation; FROM is
# demo, empty-1997, none, previous (what the case before left) or after:CASE
# (what that case left).
data_inst=
data_case() {
  local name=$1 from=$2
  shift 2
  new_case "data/$name"
  local dir="$work/data/$name"
  mkdir -p "$dir"
  case $from in
    previous) cp -a "$data_inst/." "$dir/" ;;
    after:*) cp -a "$work/data/${from#after:}/." "$dir/" ;;
    none) ;;
    *) cp -a "$work/$from/." "$dir/" ;;
  esac
  cp "$here"/fixtures/*.csv "$dir/"
  run_clean "$work/no-lp" "$dir" "$data" "$@"
  # Each case's own outputs only: the fixtures are the same everywhere.
  local fixture
  for fixture in "$here"/fixtures/*.csv; do rm "$dir/$(basename "$fixture")"; done
  keep_files "$dir"
  data_inst=$dir
}

# A 1997 season started from scratch: teams named, games and history
# imported, statistics imported, then everything written out again.
data_case teams-dry-run empty-1997 teams --dry-run season-1997.csv
data_case teams empty-1997 teams season-1997.csv
data_case import-dry-run previous import --dry-run season-1997.csv
data_case import previous import season-1997.csv
data_case import-again previous import season-1997.csv
data_case import-replace previous import --replace --weeks 2-2 lines-1997-replace.csv
data_case import-history previous import --history season-1997.csv
data_case import-games-layout previous import --weeks 4-4 games-1997.csv
data_case import-aliases previous import --aliases aliases.csv --weeks 5-5 aliased-1997.csv
data_case import-stats-dry-run previous import-stats --dry-run stats-1997.csv
data_case import-stats previous import-stats stats-1997.csv
data_case export previous export export.csv
data_case export-week previous export --week 1 week1.csv
data_case export-members previous export --members members.csv
data_case summary previous summary
data_case teams-refused previous teams season-1997.csv
data_case import-unknown-team after:teams import unknown-team-1997.csv
data_case import-bad-rows after:teams import bad-rows-1997.csv
# The demo season: its games, the pool's picks and the records.
data_case demo-export demo export demo.csv
data_case demo-export-week demo export --week 8 demo-week8.csv
data_case demo-export-members demo export --members demo-members.csv
data_case demo-summary demo summary
data_case demo-import-dry-run demo import --dry-run --weeks 18-18 demo-week18.csv
data_case demo-import demo import --weeks 18-18 demo-week18.csv
# Refusals and the command line.
data_case no-installation none summary
data_case no-arguments demo
data_case unknown-command demo frobnicate
data_case bad-weeks demo import --weeks 9-30 demo-week18.csv
data_case missing-file demo import no-such-file.csv
data_case help none --help
data_case version none --version

# --- gzr's command line ----------------------------------------------------

options_case() {  # options_case NAME FROM(demo|none) ARGS...
  local name=$1 from=$2
  shift 2
  new_case "options/$name"
  local dir="$work/options/$name"
  mkdir -p "$dir"
  [ "$from" = none ] || cp -a "$work/$from/." "$dir/"
  run_clean "$work/no-lp" "$dir" "$gzr" "$@"
  keep_files "$dir"
}

options_case help none --help
options_case version none --version
options_case no-installation none --headless --script /dev/null --date "$DATE"
options_case bad-date demo --headless --script /dev/null --date 2001-02-30
options_case missing-script demo --headless --script no-such-script
options_case unknown-option demo --colour

# --- The screens -----------------------------------------------------------

# The update.dat of week 9: the week's statistics are the demo's week 8
# figures with the games played counted up, its games and lines those the
# demo already holds, and scores of our own.
make_update_week9() {  # make_update_week9 INSTALLATION
  local inst=$1
  {
    printf '9\r\n'
    # Block of week 8 in the statistics file: lines 211..240 (30 a week).
    sed -n '211,240p' "$inst/data/01_stat.dat"
    sed -n '9p' "$inst/data/schedule.dat"
    sed -n '34p' "$inst/data/schedule.dat"
    sed -n '59p' "$inst/data/schedule.dat"
    printf '241703102720211410031307170635283824233110140217092431143010\r\n'
  } > "$inst/update.dat"
}

for script in "$here"/corpus/*.script; do
  name=$(basename "$script" .script)
  new_case "screens/$name"
  dir="$work/screens/$name"
  mkdir -p "$dir/lp"
  # Directives: "#@ date YYYY-MM-DD", "#@ lp none", "#@ install empty",
  # "#@ prepare update9".
  date=$(sed -n 's/^#@ date //p' "$script")
  lp=$(sed -n 's/^#@ lp //p' "$script")
  install=$(sed -n 's/^#@ install //p' "$script")
  prepare=$(sed -n 's/^#@ prepare //p' "$script")
  mkdir -p "$dir/inst"
  if [ "${install:-demo}" = empty ]; then
    "$setup" "$dir/inst" --year "$YEAR" --force > /dev/null
  else
    cp -a "$work/demo/." "$dir/inst/"
  fi
  case ${prepare:-} in
    update9) make_update_week9 "$dir/inst" ;;
    "") ;;
    *) echo "$0: $script: unknown preparation $prepare" >&2; exit 1 ;;
  esac
  path="$work/lp-bin"
  if [ "${lp:-keep}" = none ]; then path="$work/no-lp"; fi
  make_lp "$dir/lp"
  run_clean "$path" "$dir/inst" "$gzr" --headless --script "$script" --shots "$case_dir/shots" \
    --date "${date:-$DATE}"
  keep_files "$dir/inst"
  mkdir -p "$case_dir/lp"
  cp -a "$dir/lp/." "$case_dir/lp/"
done
