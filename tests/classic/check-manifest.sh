#!/bin/bash
# The ctest guard: runs the corpus with this build and compares the sums of
# every output with the committed manifest (made from the base commit).
# Usage: check-manifest.sh GZR GZR_SETUP GZR_DATA PNG_PIXELS MANIFEST
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
out=$(mktemp -d "${TMPDIR:-/tmp}/gzr-classic-check.XXXXXX")
trap 'rm -rf "$out"' EXIT
"$here/run-corpus.sh" "$1" "$2" "$3" "$out/run"
"$here/digest.sh" "$4" "$out/run" > "$out/manifest"
# The first line names the commit the sums were made from.
base=$(sed -n 's/^# base //p' "$5")
grep -v '^#' "$5" > "$out/expected"
if ! diff -u "$out/expected" "$out/manifest" > "$out/diff"; then
  echo "The classic league's outputs differ from those of ${base:-the base} (- the manifest, + this build):"
  grep '^[-+][^-+]' "$out/diff" | head -100
  echo
  echo "See every difference, with the first differing byte or pixel:"
  echo "    scripts/compare-classic.sh ${base:0:10}"
  echo "After a change to the corpus itself, make the manifest again from the base commit:"
  echo "    scripts/compare-classic.sh --write-manifest ${base:0:10}"
  exit 1
fi
echo "$(wc -l < "$out/expected") outputs as those of ${base:-the base}"
