#!/bin/bash
# Prints one line "SHA256  PATH" for every file under OUT_DIR (the output of
# run-corpus.sh), sorted by path.  A PNG is summed by its decoded pixels
# (png_pixels), so that only what a shot shows counts.
# Usage: digest.sh PNG_PIXELS OUT_DIR
set -euo pipefail
pixels=$(realpath "$1")
cd "$2"
tmp=$(mktemp)
trap 'rm -f "$tmp"' EXIT
LC_ALL=C find . -type f | LC_ALL=C sort | while IFS= read -r file; do
  file=${file#./}
  case $file in
    *.png)
      "$pixels" "$file" "$tmp"
      printf '%s  %s\n' "$(sha256sum < "$tmp" | cut -d' ' -f1)" "$file"
      ;;
    *) printf '%s  %s\n' "$(sha256sum < "$file" | cut -d' ' -f1)" "$file" ;;
  esac
done
