#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs each fuzz target for a bounded time: fuzz/run.sh <build-dir> [seconds per target].
# The seeds in fuzz/corpus/<target> are only read; what the fuzzer adds goes to
# <build-dir>/fuzz-corpus/<target>, findings to <build-dir>/fuzz-artifacts/. Fails on a finding.
# fuzz_design_file is built only where Qt 6 Core is found; without it, it is left out, said so.
set -eu
cd "$(dirname "$0")/.."
build=${1:?usage: fuzz/run.sh <build-dir> [seconds]}
seconds=${2:-60}

# Each target on a processor of its own, as many at a time as there are processors: the same
# time each, in less time on the clock. ZELMARITH_FUZZ_JOBS sets how many.
jobs=${ZELMARITH_FUZZ_JOBS:-$(nproc 2>/dev/null || echo 1)}

# One target for its time; its summary, or its finding, is printed once the batch ends.
fuzz() {
  target=$1
  work="$build/fuzz-corpus/$target"
  artifacts="$build/fuzz-artifacts"
  mkdir -p "$work" "$artifacts"
  set -- -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
    -artifact_prefix="$artifacts/$target-"
  case $target in
    fuzz_text_to_real) set -- "$@" -max_len=6000 -dict=fuzz/text_to_real.dict ;;
    fuzz_format_general) set -- "$@" -max_len=10 ;;
    fuzz_design_file) set -- "$@" -max_len=4096 -dict=fuzz/design_file.dict ;;
  esac
  "$build/fuzz/$target" "$@" "$work" "fuzz/corpus/$target" >"$build/$target.log" 2>&1
}

report() {
  target=$1 code=$2
  echo "== $target: ${seconds} s"
  if [ "$code" -ne 0 ]; then
    tail -n 60 "$build/$target.log"
    echo "$target: FINDING (log: $build/$target.log, input: $build/fuzz-artifacts/$target-*)" >&2
    status=1
  else
    grep -E '^(#[0-9]+.*DONE|stat::number_of_executed_units|Done [0-9]+ runs)' "$build/$target.log" || true
  fi
}

status=0
batch=
for target in fuzz_text_to_real fuzz_format_general fuzz_simulate fuzz_design_file; do
  if [ "$target" = fuzz_design_file ] && [ ! -x "$build/fuzz/$target" ]; then
    echo "== $target: not built (no Qt 6 Core)"
    continue
  fi
  fuzz "$target" &
  batch="$batch $target:$!"
  set -- $batch
  if [ $# -ge "$jobs" ]; then
    for entry in $batch; do
      code=0; wait "${entry#*:}" || code=$?
      report "${entry%%:*}" "$code"
    done
    batch=
  fi
done
for entry in $batch; do
  code=0; wait "${entry#*:}" || code=$?
  report "${entry%%:*}" "$code"
done
exit $status
