#!/usr/bin/env bash
# Builds GZR, makes a demo installation (once) and starts the program in it.
#   scripts/run-demo.sh [DIR]     DIR defaults to ./demo
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=$(nproc 2>/dev/null || echo 2)

scripts/install-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"$jobs" --target gzr gzr-setup

dir=${1:-demo}
if [ ! -f "$dir/gzr.cfg" ]; then
  ./build/src/setup/gzr-setup "$dir" --demo
fi
cd "$dir"
exec "$OLDPWD/build/src/shell/gzr"
