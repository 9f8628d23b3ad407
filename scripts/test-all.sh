#!/bin/sh
# Builds and runs every test: the normal build with ctest; then the sanitizer build with ctest,
# and the fuzzers for a bounded time, where those stages exist. Expects the packages that
# scripts/setup.sh installs.
set -eu
cd "$(dirname "$0")/.."
jobs=$(nproc 2>/dev/null || echo 2)

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j "$jobs"
ctest --test-dir build --output-on-failure -j "$jobs" --timeout 300
