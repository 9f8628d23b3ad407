#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds and runs every test, in three stages; any failure, sanitizer report or fuzz finding
# fails the script:
#   1. the normal build and ctest;
#   2. the whole test suite again with AddressSanitizer and UndefinedBehaviorSanitizer (the
#      benchmarks left out), and ctest on it;
#   3. the core alone, without Qt, built with clang: its tests, and the libFuzzer targets, each
#      run for a bounded time (fuzz/run.sh).
# Every configuration gives every option, so that a build directory left by another command
# cannot drop tests; ctest fails when it finds none. With CI set, a test that skips fails.
# Expects the packages that scripts/setup.sh installs.
#   ZELMARITH_BUILD=<dir>        build directories <dir>, <dir>-asan, <dir>-core (default: build)
#   ZELMARITH_FUZZ_SECONDS=<n>   seconds per fuzz target (default: 60, under CI 30)
set -eu
cd "$(dirname "$0")/.."
jobs=$(nproc 2>/dev/null || echo 2)
build=${ZELMARITH_BUILD:-build}
if [ -n "${CI:-}" ]; then strict=ON fuzz_default=30; else strict=OFF fuzz_default=60; fi
fuzz_seconds=${ZELMARITH_FUZZ_SECONDS:-$fuzz_default}
began=$(date +%s)
stage() { echo "=== $* (at $(($(date +%s) - began)) s)"; }
# ctest with every test's output kept in a JUnit file; with CI set, a test that skips (the
# markers of GoogleTest, QtTest and the scripts, or ctest's own) fails the stage.
run_ctest() {
  dir=$1; shift
  ctest --test-dir "$dir" --output-on-failure --no-tests=error -j "$jobs" \
    --test-output-size-passed 4000000 \
    --output-junit ctest-junit.xml "$@"  # in the build directory
  if [ "$strict" = ON ] &&
     grep -nE '\[  SKIPPED \]|SKIP   : |SKIP: |<skipped' "$dir/ctest-junit.xml"; then
    echo "a test skipped; under CI that is a failure (above, from $dir/ctest-junit.xml)" >&2
    exit 1
  fi
}
common="-G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZELMARITH_TESTS=ON -DZELMARITH_WERROR=ON
  -DZELMARITH_SKIP_FAILS=$strict"

stage "normal build and tests"
# shellcheck disable=SC2086
cmake -S . -B "$build" $common -DZELMARITH_QT=ON -DZELMARITH_BENCH=ON -DZELMARITH_FUZZ=OFF \
  -DZELMARITH_SANITIZE=OFF
cmake --build "$build" -j "$jobs"
run_ctest "$build" --timeout 300

stage "sanitizer build and tests"
# shellcheck disable=SC2086
cmake -S . -B "$build-asan" $common -DZELMARITH_QT=ON -DZELMARITH_BENCH=OFF -DZELMARITH_FUZZ=OFF \
  -DZELMARITH_SANITIZE=ON
cmake --build "$build-asan" -j "$jobs"
# Every report ends the test with a failure; leaks too (LeakSanitizer runs at exit). The slow
# unwinder gives stacks through Qt, which the suppressions need; 8 frames are enough for them
# and cost a third of the time of the default 30.
ASAN_OPTIONS=detect_leaks=1:fast_unwind_on_malloc=0:malloc_context_size=8:check_initialization_order=1:strict_init_order=1:detect_stack_use_after_return=1 \
UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
LSAN_OPTIONS="suppressions=$PWD/tests/sanitizer/lsan.supp:print_suppressions=0" \
  run_ctest "$build-asan" --timeout 600

stage "the core without Qt: its tests, and the fuzzers for ${fuzz_seconds} s each"
# shellcheck disable=SC2086
cmake -S . -B "$build-core" $common -DZELMARITH_QT=OFF -DZELMARITH_BENCH=OFF -DZELMARITH_FUZZ=ON \
  -DZELMARITH_SANITIZE=OFF -DCMAKE_CXX_COMPILER=clang++
cmake --build "$build-core" -j "$jobs"
run_ctest "$build-core" --timeout 300
fuzz/run.sh "$build-core" "$fuzz_seconds"

stage "all passed"
