#!/bin/sh
# Start-up of the program against a bare Qt 6 program with one empty window of the same size:
# the time from the process's start to its first window being shown, to its end after that
# window is closed (through the event loop and out), and the peak RSS. Both run the same way
# on a fresh Xvfb with no window manager, timed by bench/startup/startup_probe; one warm-up
# run each, then <runs> runs each, interleaved. Prints the medians and the ratios.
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
  ZELMARITH_STARTUP_XVFB=1 exec xvfb-run -a -s "-screen 0 1280x1024x24 -nolisten tcp" "$0" "$@"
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
awk '
  function median(list, n,   sorted, i, j, t) {
    for (i = 1; i <= n; i++) sorted[i] = list[i]
    for (i = 2; i <= n; i++)
      for (j = i; j > 1 && sorted[j - 1] > sorted[j]; j--) { t = sorted[j]; sorted[j] = sorted[j - 1]; sorted[j - 1] = t }
    return n % 2 ? sorted[(n + 1) / 2] : (sorted[n / 2] + sorted[n / 2 + 1]) / 2
  }
  {
    split($2, a, "="); split($3, b, "="); split($4, c, "=")
    n[$1]++; shown[$1, n[$1]] = a[2]; ended[$1, n[$1]] = b[2]; rss[$1, n[$1]] = c[2]
  }
  END {
    for (p in n) {
      for (i = 1; i <= n[p]; i++) { s[i] = shown[p, i]; e[i] = ended[p, i]; r[i] = rss[p, i] }
      ms[p] = median(s, n[p]); me[p] = median(e, n[p]); mr[p] = median(r, n[p]) / 1024
      lo[p] = e[1]; hi[p] = e[1]
      for (i = 2; i <= n[p]; i++) { if (e[i] < lo[p]) lo[p] = e[i]; if (e[i] > hi[p]) hi[p] = e[i] }
    }
    printf "%-12s %14s %14s %18s %14s\n", "", "shown (ms)", "ended (ms)", "ended min-max", "peak RSS (MiB)"
    printf "%-12s %14.1f %14.1f %11.1f-%-6.1f %14.1f\n", "zelmarith", ms["zelmarith"], me["zelmarith"], lo["zelmarith"], hi["zelmarith"], mr["zelmarith"]
    printf "%-12s %14.1f %14.1f %11.1f-%-6.1f %14.1f\n", "bare Qt", ms["bare"], me["bare"], lo["bare"], hi["bare"], mr["bare"]
    printf "%-12s %14.2f %14.2f %18s %14.2f\n", "ratio", ms["zelmarith"] / ms["bare"], me["zelmarith"] / me["bare"], "", mr["zelmarith"] / mr["bare"]
  }' "$results"
