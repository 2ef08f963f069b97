#!/bin/bash
# Compares the classic league's outputs of the current tree with those of a
# base commit (default 77dbe3c): builds the base in a scratch worktree under
# build-compare/, builds the current tree in build/, runs the corpus of
# tests/classic with both and reports every difference (output, step, first
# differing byte or pixel).  Exit status 0 when every output is the same.
#
#   scripts/compare-classic.sh [BASE_COMMIT]
#   scripts/compare-classic.sh --write-manifest [BASE_COMMIT]
#       runs the corpus with the base build only and writes its sums to
#       tests/classic/manifest.sha256 (the ctest guard's reference), with
#       the base's commit id on its first line
#
# Environment: CURRENT_BUILD (default build/) the current tree's build folder;
# JOBS (default 4) parallel compile jobs.
set -euo pipefail
export LC_ALL=C

write_manifest=0
if [ "${1:-}" = --write-manifest ]; then
  write_manifest=1
  shift
fi
base=${1:-77dbe3c}
root=$(git rev-parse --show-toplevel)
cd "$root"
scratch=$root/build-compare
current_build=${CURRENT_BUILD:-$root/build}
jobs=${JOBS:-4}
launcher=()
if command -v ccache > /dev/null; then
  launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
  export CCACHE_BASEDIR=${CCACHE_BASEDIR:-$(dirname "$root")}
fi
programs=(gzr gzr-setup gzr-data)

build() {  # build SOURCE BUILD TARGET...
  local source=$1 dir=$2 log
  log=$scratch/$(basename "$dir")
  shift 2
  if [ ! -f "$dir/CMakeCache.txt" ]; then
    cmake -S "$source" -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo "${launcher[@]}" > "$log.configure.log" 2>&1 ||
      { cat "$log.configure.log"; exit 2; }
  fi
  cmake --build "$dir" -j"$jobs" --target "$@" > "$log.build.log" 2>&1 ||
    { tail -50 "$log.build.log"; exit 2; }
}

mkdir -p "$scratch"
start=$SECONDS
# The base commit's tree, checked out detached in its own worktree.
base_commit=$(git rev-parse --verify "$base^{commit}")
if [ -d "$scratch/base-src" ]; then
  git -C "$scratch/base-src" checkout --quiet --detach "$base_commit"
else
  git worktree add --quiet --detach "$scratch/base-src" "$base_commit"
fi
echo "base $base (${base_commit:0:10}): building in build-compare/base"
build "$scratch/base-src" "$scratch/base" "${programs[@]}"
if [ $write_manifest -eq 0 ]; then
  echo "current tree: building in ${current_build#$root/}"
fi
mkdir -p "$current_build"
build "$root" "$current_build" "${programs[@]}" png_pixels
pixels=$current_build/tests/classic/png_pixels
echo "built in $((SECONDS - start)) s"

run() {  # run BUILD OUT
  "$root/tests/classic/run-corpus.sh" "$1/src/shell/gzr" "$1/src/setup/gzr-setup" \
    "$1/src/exchange/gzr-data" "$2"
}

start=$SECONDS
run "$scratch/base" "$scratch/out-base"
if [ $write_manifest -eq 1 ]; then
  manifest=$root/tests/classic/manifest.sha256
  {
    echo "# base $base_commit"
    "$root/tests/classic/digest.sh" "$pixels" "$scratch/out-base"
  } > "$manifest"
  echo "tests/classic/manifest.sha256: $(grep -vc '^#' "$manifest") outputs of $base" \
    "($((SECONDS - start)) s)"
  exit 0
fi
run "$current_build" "$scratch/out-current"
echo "corpus run twice in $((SECONDS - start)) s"

# The step of a shot: the script line that took it.
shot_step() {  # shot_step screens/NAME/shots/SHOT.png
  local name shot
  name=$(echo "$1" | cut -d/ -f2)
  shot=$(basename "$1" .png)
  grep -n "^shot $shot\$" "$root/tests/classic/corpus/$name.script" | head -1 | cut -d: -f1
}


report() {

  echo "DIFFERS: $*"
}
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
(cd "$scratch/out-base" && find . -type f) > "$tmp/list"
(cd "$scratch/out-current" && find . -type f) >> "$tmp/list"
LC_ALL=C sort -u "$tmp/list" | while IFS= read -r file; do
  file=${file#./}
  a=$scratch/out-base/$file
  b=$scratch/out-current/$file
  if [ ! -f "$a" ]; then
    report "$file: only in the current tree's outputs"
    continue
  fi
  if [ ! -f "$b" ]; then
    report "$file: only in the base's outputs"
    continue
  fi
  cmp -s "$a" "$b" && continue
  case $file in
    *.png)
      "$pixels" "$a" "$tmp/a.ppm"
      "$pixels" "$b" "$tmp/b.ppm"
      first=$(cmp "$tmp/a.ppm" "$tmp/b.ppm" 2> /dev/null | sed -n 's/.* \(byte\|char\) \([0-9]*\),.*/\2/p' || true)
      if [ -z "$first" ]; then
        echo "note: $file: the PNG bytes differ but every pixel is the same"
        continue
      fi
      header=$(head -3 "$tmp/a.ppm" | wc -c)
      pixel=$(((first - 1 - header) / 3))
      colour() { od -An -tu1 -j $((header + 3 * pixel)) -N3 "$1" | xargs | tr ' ' ,; }
      report "$file (script line $(shot_step "$file")): first differing pixel" \
        "($((pixel % 640)), $((pixel / 640))): base rgb($(colour "$tmp/a.ppm")), current rgb($(colour "$tmp/b.ppm"))"
      ;;
    *)
      position=$(cmp "$a" "$b" 2> /dev/null | sed -n 's/.* \(byte\|char\) \([0-9]*\), line \([0-9]*\).*/byte \2, line \3/p' || true)
      [ -n "$position" ] || position="one is a prefix of the other (sizes $(stat -c %s "$a") and $(stat -c %s "$b"))"
      report "$file: first difference at $position"
      diff -u --label base --label current "$a" "$b" 2> /dev/null | head -12 | sed 's/^/    /' || true
      ;;
  esac
done | tee "$tmp/report"
count=$(grep -c '^DIFFERS' "$tmp/report" || true)
total=$(LC_ALL=C sort -u "$tmp/list" | wc -l)
if [ "$count" -ne 0 ]; then
  echo "$count of $total outputs differ between $base and the current tree"
  exit 1
fi
echo "all $total outputs of the current tree are those of $base"
