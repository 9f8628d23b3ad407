#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Start-up of the program in English against the same start in Ukrainian, its own language:
# the time from the process's start to its first window being shown, its CPU time and peak
# RSS, timed by bench/startup/startup_probe on a fresh Xvfb with no window manager, one
# warm-up run each, then <runs> runs each, interleaved. Prints the medians and the ratios.
#   bench/language_startup.sh [build-dir] [runs]      (default: build 21)
# Not part of ctest.
set -eu
cd "$(dirname "$0")/.."
build=${1:-build}
runs=${2:-21}

if [ -z "${ZELMARITH_STARTUP_XVFB:-}" ]; then
  cmake --build "$build" --target zelmarith startup_probe >/dev/null
  ZELMARITH_STARTUP_XVFB=1 exec xvfb-run -a -s "-screen 0 1280x1024x24 -nolisten tcp -noreset" "$0" "$@"
fi

export QT_QPA_PLATFORM=xcb LC_ALL=C.UTF-8
unset LANG LC_MESSAGES
real="$build/src/app/zelmarith"
probe="$build/bench/startup_probe"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# No saved choice: the language comes from LANGUAGE.
export XDG_CONFIG_HOME="$work/config"

measure() {  # language
  line=$(LANGUAGE=$1 "$probe" "$real") || { echo "language_startup.sh: $real failed" >&2; exit 1; }
  echo "$1 $line" >>"$work/results"
}

LANGUAGE=uk "$probe" "$real" >/dev/null
LANGUAGE=en "$probe" "$real" >/dev/null
i=0
while [ "$i" -lt "$runs" ]; do
  measure uk
  measure en
  i=$((i + 1))
done

echo "Start-up under Xvfb in Ukrainian and in English, $runs runs each, medians ($(uname -m), $(nproc) cores)"
awk '
  function median(list, n,   sorted, i, j, t) {
    for (i = 1; i <= n; i++) sorted[i] = list[i]
    for (i = 2; i <= n; i++)
      for (j = i; j > 1 && sorted[j - 1] > sorted[j]; j--) { t = sorted[j]; sorted[j] = sorted[j - 1]; sorted[j - 1] = t }
    return n % 2 ? sorted[(n + 1) / 2] : (sorted[n / 2] + sorted[n / 2 + 1]) / 2
  }
  {
    n[$1]++
    for (f = 2; f <= NF; f++) { split($f, kv, "="); v[$1, kv[1], n[$1]] = kv[2] }
  }
  END {
    split("shown_ms exit_ms cpu_ms maxrss_kb", keys, " ")
    for (p in n)
      for (k = 1; k <= 4; k++) {
        for (i = 1; i <= n[p]; i++) list[i] = v[p, keys[k], i]
        m[p, k] = median(list, n[p])
      }
    printf "%-10s %12s %12s %12s %15s\n", "", "shown (ms)", "ended (ms)", "CPU (ms)", "peak RSS (MiB)"
    printf "%-10s %12.1f %12.1f %12.1f %15.1f\n", "Ukrainian", m["uk", 1], m["uk", 2], m["uk", 3], m["uk", 4] / 1024
    printf "%-10s %12.1f %12.1f %12.1f %15.1f\n", "English", m["en", 1], m["en", 2], m["en", 3], m["en", 4] / 1024
    printf "%-10s %12.3f %12.3f %12.3f %15.3f\n", "ratio", m["en", 1] / m["uk", 1], m["en", 2] / m["uk", 2], m["en", 3] / m["uk", 3], m["en", 4] / m["uk", 4]
  }' "$work/results"
