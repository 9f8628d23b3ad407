#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds and runs every test, in four stages; any failure, sanitizer report or fuzz finding
# fails the script:
#   format  every C++ file as clang-format would write it (.clang-format);
#   normal  the normal build and ctest (preset dev);
#   asan    the whole test suite again with AddressSanitizer and UndefinedBehaviorSanitizer
#           (the benchmarks, the documentation's picture tools and the package's tests left
#           out), and ctest on it
#           (preset asan);
#   core    the core alone, without Qt, built with clang: its tests, and the libFuzzer targets,
#           each run for a bounded time, as many at once as there are processors
#           (fuzz/run.sh) (preset core).
#   scripts/test-all.sh [STAGE...]     (default: all four, in this order)
# Each stage configures from its preset in CMakePresets.json and gives the options that CI
# changes on the command line, so that a build directory left by another command cannot drop
# tests; ctest fails when it finds none. With CI set, a test that skips fails.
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
stages=${*:-format normal asan core}
for st in $stages; do
  case "$st" in format|normal|asan|core) ;; *) echo "unknown stage '$st' (format normal asan core)" >&2; exit 2 ;; esac
done
wants() { case " $stages " in *" $1 "*) return 0 ;; *) return 1 ;; esac; }
# What CI changes from the presets: skipping counts as failing.
common="-DZELMARITH_SKIP_FAILS=$strict"

if wants format; then
  stage "format"
  # The code is written as clang-format 14 (Debian 12) writes it; other versions break some
  # lines differently, so they are not asked.
  formatter=$(clang-format --version | sed -n 's/.*version \([0-9]*\).*/\1/p')
  if [ "$formatter" = 14 ]; then
    git ls-files '*.cpp' '*.h' | xargs clang-format --dry-run --Werror ||
      { echo "clang-format would change the files above: run clang-format -i on them" >&2; exit 1; }
  else
    echo "clang-format $formatter: the format is checked with clang-format 14 only"
  fi
fi

if wants normal; then
stage "normal build and tests"
# shellcheck disable=SC2086
cmake --preset dev -B "$build" $common
cmake --build "$build" -j "$jobs"
run_ctest "$build" --timeout 300
fi

if wants asan; then
stage "sanitizer build and tests"
# shellcheck disable=SC2086
cmake --preset asan -B "$build-asan" $common
cmake --build "$build-asan" -j "$jobs"
# The package's tests (label package) stay in the normal stage: they check the .deb's files and
# metadata, which the sanitizers have nothing to say of.
# Every report ends the test with a failure; leaks too (LeakSanitizer runs at exit). The slow
# unwinder gives stacks through Qt, which the suppressions need; 8 frames are enough for them
# and cost a third of the time of the default 30.
ASAN_OPTIONS=detect_leaks=1:fast_unwind_on_malloc=0:malloc_context_size=8:check_initialization_order=1:strict_init_order=1:detect_stack_use_after_return=1 \
UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
LSAN_OPTIONS="suppressions=$PWD/tests/sanitizer/lsan.supp:print_suppressions=0" \
  run_ctest "$build-asan" --timeout 600 -LE package
fi

if wants core; then
stage "the core without Qt: its tests, and the fuzzers for ${fuzz_seconds} s each"
# shellcheck disable=SC2086
cmake --preset core -B "$build-core" $common
cmake --build "$build-core" -j "$jobs"
run_ctest "$build-core" --timeout 300
fuzz/run.sh "$build-core" "$fuzz_seconds"
fi

stage "all passed: $stages"
