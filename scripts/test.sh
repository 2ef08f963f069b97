#!/usr/bin/env bash
# Checks the format of the sources, builds GZR and runs every test: the unit and screen tests, the same tests
# under the address and undefined-behaviour sanitizers, and a short bounded
# run of every fuzz target, and the Debian package built and checked
# from its unpacked files. Installs missing Debian packages first.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=$(nproc 2>/dev/null || echo 2)

scripts/install-deps.sh

echo "== format"
# Every C++ source follows the root .clang-format; a drift fails here, before any build.
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format-14 --dry-run -Werror
else
  find src tests tools bench \( -name '*.cpp' -o -name '*.h' \) -print0 | xargs -0 clang-format-14 --dry-run -Werror
fi

echo "== build and test"
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"$jobs"
ctest --test-dir build --output-on-failure -j"$jobs"

echo "== build and test with sanitizers"
cmake -S . -B build-sanitize -DCMAKE_BUILD_TYPE=Debug -DGZR_SANITIZE=ON >/dev/null
cmake --build build-sanitize -j"$jobs"
LSAN_OPTIONS="suppressions=$PWD/tests/lsan_suppressions.txt" \
  ctest --test-dir build-sanitize --output-on-failure -j"$jobs"

echo "== fuzz the readers and parsers"
cmake -S . -B build-fuzz -DGZR_FUZZ=ON -DCMAKE_CXX_COMPILER=clang++-14 \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build-fuzz -j"$jobs" --target seasondb_fuzz_readers engine_fuzz_predictions \
  toolkit_fuzz_pictures toolkit_fuzz_text platform_fuzz_script
scripts/fuzz.sh 6

echo "== the Debian package, installed into a scratch root"
scripts/package-test.sh

echo "== all tests passed"
