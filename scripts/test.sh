#!/usr/bin/env bash
# Builds GZR and runs every test: the unit and screen tests, the same tests
# under the address and undefined-behaviour sanitizers, and a short bounded
# run of the file-reader fuzzer. Installs missing Debian packages first.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=$(nproc 2>/dev/null || echo 2)

scripts/install-deps.sh

echo "== build and test"
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"$jobs"
ctest --test-dir build --output-on-failure -j"$jobs"

echo "== build and test with sanitizers"
cmake -S . -B build-sanitize -DCMAKE_BUILD_TYPE=Debug -DGZR_SANITIZE=ON >/dev/null
cmake --build build-sanitize -j"$jobs"
ctest --test-dir build-sanitize --output-on-failure -j"$jobs"

echo "== fuzz the file readers"
CXX=clang++-14 cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=Debug -DGZR_FUZZ=ON \
  -DBUILD_TESTING=ON >/dev/null
cmake --build build-fuzz --target fuzz_readers -j"$jobs"
corpus=$(mktemp -d)
cp tests/fixtures/seasondb/* "$corpus"/ 2>/dev/null || true
./build-fuzz/tests/seasondb/fuzz_readers -max_total_time=30 -rss_limit_mb=2048 "$corpus"
rm -rf "$corpus"

echo "== all tests passed"
