#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# The command line for batch use, on the built program, with no display at all:
#   batch_test.sh PROGRAM
# Each export writes its file and exits 0 with nothing on standard error; every failure says
# one line there, exits non-zero and leaves the old file as it was. With ZELMARITH_SMALL_DISK
# (small_disk.sh) the exports also meet a full disk.
set -u
program=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

design() {  # design FILE EditU0
    cat >"$1" <<END
{"format": "zelmarith-design", "version": 1, "separator": ",",
 "rectifier": {"texts": {"EditU0": "$2", "EditI0": "1", "EditKp0": "0,1", "EditF": "50",
   "EditDUpr": "1,0", "EditRtr": "0,84", "EditC0": "2000,002"},
   "scheme": 2, "mode": 1, "rtrEntered": false, "realTime": true},
 "filters": {"texts": {"EditR": "4,7", "EditC": "2,2", "ComboBoxKR": "kilo",
   "ComboBoxKC": "nano"}, "trueTime": true}}
END
}
good=$work/good.zelmarith
design "$good" 12
failed=$work/failed.zelmarith
design "$failed" x
printf '{"format": "zelmarith-design"' >"$work/broken.zelmarith"

# run NAME ARGS...: the program's status in $status, its output in $work/NAME.out and .err.
run() {
    name=$1
    shift
    "$program" "$@" >"$work/$name.out" 2>"$work/$name.err"
    status=$?
}
lines() { wc -l <"$1" | tr -d ' '; }

# --help and --version, GNU style: on standard output, status 0.
run help --help
[ $status -eq 0 ] || fail "--help: status $status"
for option in --help --version --export-netlist --export-csv --export-schematic --print-pdf; do
    grep -q -- "$option" "$work/help.out" || fail "--help does not list $option"
done
[ -s "$work/help.err" ] && fail "--help wrote to standard error: $(cat "$work/help.err")"
run version --version
[ $status -eq 0 ] || fail "--version: status $status"
grep -qx 'zelmarith [0-9][0-9.]*' "$work/version.out" || fail "--version: $(cat "$work/version.out")"

# Each export of a good design: the file, status 0, nothing on standard error.
check_export() {  # check_export OPTION FILE WHAT-IT-STARTS-WITH
    run export "$1" "$work/$2" "$good"
    [ $status -eq 0 ] || fail "$1: status $status: $(cat "$work/export.err")"
    [ -s "$work/export.err" ] && fail "$1 wrote to standard error: $(cat "$work/export.err")"
    head -c 64 "$work/$2" | grep -q -- "$3" || fail "$1: $2 does not start with $3"
}
check_export --export-netlist out.cir '^\* Zelmarith'
check_export --export-csv out.csv '^"time, ms"'
check_export --export-schematic out.svg '<?xml'
check_export --export-schematic out.png 'PNG'
check_export --print-pdf out.pdf '^%PDF-'
grep -q '<svg' "$work/out.svg" || fail "--export-schematic: no SVG in out.svg"
# Several at once, each as alone (the netlist is dated, so alike on the same day).
cp "$work/out.cir" "$work/alone.cir"
cp "$work/out.csv" "$work/alone.csv"
run several --export-csv "$work/out.csv" --export-netlist="$work/out.cir" "$good"
[ $status -eq 0 ] || fail "two exports at once: status $status"
cmp -s "$work/out.csv" "$work/alone.csv" || fail "the CSV differs when written with the netlist"
cmp -s "$work/out.cir" "$work/alone.cir" || fail "the netlist differs when written with the CSV"

# failure NAME PATTERN ARGS...: status non-zero, one line on standard error matching
# PATTERN, and every old file still "old".
failure() {
    name=$1 pattern=$2
    shift 2
    for f in out.cir out.csv out.svg out.pdf; do echo old >"$work/$f"; done
    run "$name" "$@"
    [ $status -ne 0 ] || fail "$name: status 0"
    [ "$(lines "$work/$name.err")" = 1 ] || fail "$name: not one line: $(cat "$work/$name.err")"
    grep -q -- "$pattern" "$work/$name.err" || fail "$name: $(cat "$work/$name.err")"
    for f in out.cir out.csv out.svg out.pdf; do
        [ "$(cat "$work/$f")" = old ] || fail "$name: $f was changed"
    done
}
failure broken-design 'broken.zelmarith: not JSON' --export-netlist "$work/out.cir" \
    "$work/broken.zelmarith"
failure missing-design 'does not exist' --print-pdf "$work/out.pdf" "$work/none.zelmarith"
failure failed-run "Немає схеми: немає вдалого розрахунку" --export-csv "$work/out.csv" "$failed"
failure no-folder "Не вдалося записати файл $work/no/out.cir: теки не існує" \
    --export-netlist "$work/no/out.cir" "$good"
failure a-folder "Не вдалося записати файл $work: це тека" --export-schematic "$work" "$good"
failure no-design 'No design file given' --export-netlist "$work/out.cir"
failure unknown-option "Unknown option 'frobnicate'" --frobnicate --export-csv "$work/out.csv" \
    "$good"

# A full disk: every kind of file fails whole.
if [ -n "${ZELMARITH_SMALL_DISK:-}" ]; then
    disk=$ZELMARITH_SMALL_DISK
    for f in out.cir out.csv out.svg out.png out.pdf; do echo old >"$disk/$f"; done
    dd if=/dev/zero of="$disk/filler" bs=4096 2>/dev/null
    for export in "--export-netlist out.cir" "--export-csv out.csv" \
        "--export-schematic out.svg" "--export-schematic out.png" "--print-pdf out.pdf"; do
        set -- $export
        run full "$1" "$disk/$2" "$good"
        [ $status -ne 0 ] || fail "$1 on a full disk: status 0"
        grep -q "Не вдалося записати файл $disk/$2: немає місця на диску" "$work/full.err" ||
            fail "$1 on a full disk: $(cat "$work/full.err")"
        [ "$(cat "$disk/$2")" = old ] || fail "$1 on a full disk changed $2"
    done
    [ "$(ls "$disk" | wc -l)" = 6 ] || fail "a temporary file stayed: $(ls "$disk")"
    rm -f "$disk"/*
else
    echo "no small disk here: the full disk is left to app_filewriter_test's fallback"
fi

[ $failures -eq 0 ] || exit 1
echo "batch: all passed"
