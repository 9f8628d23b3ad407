#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Start-up of the program against a bare Qt 6 program with one empty window of the same size,
# its menu bar holding the same menus and items and a status bar at its foot: the time from
# the process's start to its first window being shown, and to its end after that window is
# closed (through the event loop and out); its CPU time (user and system, steadier than those
# times on a busy machine); and its peak RSS. Both run the same way on a fresh Xvfb with no
# window manager, timed by bench/startup/startup_probe: one warm-up run each, then <runs> runs
# each, interleaved. Prints the medians and the ratios.
#   bench/startup.sh [build-dir] [runs]      (default: build 15)
# The build directory is configured with the benchmarks on (the default); the three targets
# are built there if they are not up to date. Not part of ctest.
set -eu
cd "$(dirname "$0")/.."
build=${1:-build}
runs=${2:-15}

if [ -z "${ZELMARITH_STARTUP_XVFB:-}" ]; then
  [ -f "$build/build.ninja" ] || cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
  cmake --build "$build" --target zelmarith startup_bare startup_probe >/dev/null
  ZELMARITH_STARTUP_XVFB=1 exec xvfb-run -a -s "-screen 0 1280x1024x24 -nolisten tcp -noreset" "$0" "$@"
fi

export QT_QPA_PLATFORM=xcb
real="$build/src/app/zelmarith"
bare="$build/bench/startup_bare"
probe="$build/bench/startup_probe"
results=$(mktemp)
trap 'rm -f "$results"' EXIT

measure() {  # name program
  line=$("$probe" "$2") || { echo "startup.sh: $2 failed" >&2; exit 1; }
  echo "$1 $line" >>"$results"
}

"$probe" "$real" >/dev/null
"$probe" "$bare" >/dev/null
i=0
while [ "$i" -lt "$runs" ]; do
  measure zelmarith "$real"
  measure bare "$bare"
  i=$((i + 1))
done

echo "Start-up under Xvfb, $runs runs each, medians ($(uname -m), $(nproc) cores)"
for name in zelmarith bare; do
  echo "  window of $name: $(grep "^$name " "$results" | sed 's/.*window=//' | sort -u | tr '\n' ' ')"
done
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
    printf "%-10s %12.1f %12.1f %12.1f %15.1f\n", "zelmarith", m["zelmarith", 1], m["zelmarith", 2], m["zelmarith", 3], m["zelmarith", 4] / 1024
    printf "%-10s %12.1f %12.1f %12.1f %15.1f\n", "bare Qt", m["bare", 1], m["bare", 2], m["bare", 3], m["bare", 4] / 1024
    printf "%-10s %12.2f %12.2f %12.2f %15.2f\n", "ratio", m["zelmarith", 1] / m["bare", 1], m["zelmarith", 2] / m["bare", 2], m["zelmarith", 3] / m["bare", 3], m["zelmarith", 4] / m["bare", 4]
  }' "$results"
