#!/bin/sh
# Builds and runs every test, in three stages; any failure, sanitizer report or fuzz finding
# fails the script:
#   1. the normal build and ctest;
#   2. the whole test suite again with AddressSanitizer and UndefinedBehaviorSanitizer (the
#      benchmarks left out), and ctest on it;
#   3. the libFuzzer targets, built with clang, each run for a bounded time (fuzz/run.sh).
# Expects the packages that scripts/setup.sh installs.
#   ZELMARITH_BUILD=<dir>        build directories <dir>, <dir>-asan, <dir>-fuzz (default: build)
#   ZELMARITH_FUZZ_SECONDS=<n>   seconds per fuzz target (default: 60)
set -eu
cd "$(dirname "$0")/.."
jobs=$(nproc 2>/dev/null || echo 2)
build=${ZELMARITH_BUILD:-build}
fuzz_seconds=${ZELMARITH_FUZZ_SECONDS:-60}
began=$(date +%s)
stage() { echo "=== $* (at $(($(date +%s) - began)) s)"; }

stage "normal build and tests"
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build "$build" -j "$jobs"
ctest --test-dir "$build" --output-on-failure -j "$jobs" --timeout 300

stage "sanitizer build and tests"
cmake -S . -B "$build-asan" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DZELMARITH_SANITIZE=ON -DZELMARITH_BENCH=OFF
cmake --build "$build-asan" -j "$jobs"
# Every report ends the test with a failure; leaks too (LeakSanitizer runs at exit). The slow
# unwinder gives stacks through Qt, which the suppressions need; 8 frames are enough for them
# and cost a third of the time of the default 30.
ASAN_OPTIONS=detect_leaks=1:fast_unwind_on_malloc=0:malloc_context_size=8:check_initialization_order=1:strict_init_order=1:detect_stack_use_after_return=1 \
UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
LSAN_OPTIONS="suppressions=$PWD/tests/sanitizer/lsan.supp:print_suppressions=0" \
  ctest --test-dir "$build-asan" --output-on-failure -j "$jobs" --timeout 600

stage "fuzzers, ${fuzz_seconds} s each"
cmake -S . -B "$build-fuzz" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DZELMARITH_QT=OFF -DZELMARITH_FUZZ=ON -DCMAKE_CXX_COMPILER=clang++
cmake --build "$build-fuzz" -j "$jobs"
fuzz/run.sh "$build-fuzz" "$fuzz_seconds"

stage "all passed"
