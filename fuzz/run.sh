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

status=0
for target in fuzz_text_to_real fuzz_format_general fuzz_simulate fuzz_design_file; do
  if [ "$target" = fuzz_design_file ] && [ ! -x "$build/fuzz/$target" ]; then
    echo "== $target: not built (no Qt 6 Core)"
    continue
  fi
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
  echo "== $target: ${seconds} s"
  if ! "$build/fuzz/$target" "$@" "$work" "fuzz/corpus/$target" >"$build/$target.log" 2>&1; then
    tail -n 60 "$build/$target.log"
    echo "$target: FINDING (log: $build/$target.log, input: $artifacts/$target-*)" >&2
    status=1
  else
    grep -E '^(#[0-9]+.*DONE|stat::number_of_executed_units|Done [0-9]+ runs)' "$build/$target.log" || true
  fi
done
exit $status
