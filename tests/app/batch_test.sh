#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# The command line for batch use, on the built program, with no display at all:
#   batch_test.sh PROGRAM [nodes]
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

# What is there and no regular file is refused and left as it was: a FIFO, a device node, a
# link to the FIFO (the link followed). Made here, in the test's own folder.
left_alone() {  # left_alone NAME REASON OPTION PATH
    run "$1" "$3" "$4" "$good"
    [ $status -eq 1 ] || fail "$1: status $status"
    [ "$(lines "$work/$1.err")" = 1 ] || fail "$1: not one line: $(cat "$work/$1.err")"
    grep -q "Не вдалося записати файл $4: $2" "$work/$1.err" || fail "$1: $(cat "$work/$1.err")"
}
nodes() {
    mkfifo "$work/fifo"
    left_alone fifo 'це канал (FIFO), а не звичайний файл' --export-netlist "$work/fifo"
    ln -s fifo "$work/to-fifo"
    left_alone link-to-fifo 'це канал (FIFO), а не звичайний файл' --print-pdf "$work/to-fifo"
    [ -p "$work/fifo" ] || fail "the FIFO is no FIFO now: $(ls -l "$work/fifo")"
    [ -L "$work/to-fifo" ] || fail "the link to the FIFO is no link now"
    if mknod "$work/null" c 1 3 2>/dev/null; then
        left_alone device 'це пристрій, а не звичайний файл' --export-csv "$work/null"
        [ -c "$work/null" ] && [ "$(stat -c %t:%T "$work/null")" = 1:3 ] ||
            fail "the device node is not what it was: $(ls -l "$work/null")"
    else
        echo "mknod is not permitted here (a user namespace?): the device node is left out;" \
            "app_batch_nodes makes one"
    fi
}
# Alone: where the test runs in a user namespace for its small disk, no device node can be
# made, and app_batch_nodes runs this part outside it.
if [ "${2:-}" = nodes ]; then
    nodes
    [ $failures -eq 0 ] || exit 1
    echo "batch nodes: all passed"
    exit 0
fi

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

# A design with its parts complete and a 7812: the files are the window's, the design as built
# (its winding, capacitor and the regulator's load; the regulator and the fuse drawn), and the
# report has every section the window prints.
regulated=$work/regulated.zelmarith
cat >"$regulated" <<END
{"format": "zelmarith-design", "version": 3, "separator": ",",
 "rectifier": {"texts": {"EditU0": "12", "EditI0": "1", "EditKp0": "0,1", "EditF": "50",
   "EditDUpr": "1,0", "EditRtr": "0,84", "EditC0": "2000,002"},
   "scheme": 2, "mode": 1, "rtrEntered": false, "realTime": true},
 "filters": {"texts": {"EditR": "4,7", "EditC": "2,2", "ComboBoxKR": "kilo",
   "ComboBoxKC": "nano"}, "trueTime": true},
 "parts": {"U2n": "15", "S": "30", "reg": "10", "C0uF": "3300", "tol": "20", "UC": "35",
   "IC": "", "VRRM": "50", "IFAV": "1", "IFSM": "30", "IF1": "1", "VF1": "1,1", "IF2": "",
   "VF2": "", "margin": "20", "diode": "1N4001"},
 "regulator": {"texts": {"Uout": "12", "dropout": "2", "VinMax": "35", "VdiffMax": "",
   "Iq": "8", "Imax": "1,5", "RthJC": "5", "RthJA": "50", "TjMax": "125", "rejection": "55",
   "Ta": "40", "U1": "230"}, "kind": 1, "part": "7812"}}
END
run built-netlist --export-netlist "$work/built.cir" --export-schematic "$work/built.svg" \
    --print-pdf "$work/built.pdf" "$regulated"
[ $status -eq 0 ] || fail "the regulated design: status $status: $(cat "$work/built-netlist.err")"
grep -q "^\* *As built: transformer 15 V 30 VA" "$work/built.cir" ||
    fail "the netlist is not the design as built: $(head -20 "$work/built.cir")"
grep -q '7812' "$work/built.svg" || fail "the schematic has no regulator"
grep -q 'FU1' "$work/built.svg" || fail "the schematic has no fuse"
if command -v pdftotext >/dev/null; then
    pdftotext "$work/built.pdf" "$work/built.txt"
    for heading in 'Схема' 'Моделювання' 'Деталі' 'Стабілізатор і мережа'; do
        grep -qx "$heading" "$work/built.txt" || fail "the report has no section $heading"
    done
fi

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

# A wrong command line, with no display: status 2 and one line with the hint, answered before
# Qt would look for a display; nothing written.
usage() {  # usage NAME PATTERN ARGS...
    name=$1 pattern=$2
    shift 2
    run "$name" "$@"
    [ $status -eq 2 ] || fail "$name: status $status, not 2: $(cat "$work/$name.err")"
    [ "$(lines "$work/$name.err")" = 1 ] || fail "$name: not one line: $(cat "$work/$name.err")"
    grep -q -- "$pattern" "$work/$name.err" || fail "$name: $(cat "$work/$name.err")"
    grep -q -- "Try 'zelmarith --help'." "$work/$name.err" || fail "$name: no hint"
    [ -s "$work/$name.out" ] && fail "$name wrote to standard output: $(cat "$work/$name.out")"
}
usage frobnicate "^zelmarith: Unknown option 'frobnicate'" --frobnicate
usage dash-h "Unknown option 'h'" -h
usage dash-v "Unknown option 'v'" -v
usage unknown-with-design "Unknown option 'x'" -x "$good"
usage missing-value "Missing value after '--export-csv'" "$good" --export-csv
usage version-and-export "--help and --version take no other" --version \
    --export-netlist "$work/asked.cir" "$good"
usage help-and-design "--help and --version take no other" --help "$good"
usage help-and-version "--help and --version take no other" --help --version
[ -e "$work/asked.cir" ] && fail "--version with an export wrote the netlist"
# Qt's own options are still taken, and ignored.
run qt-options -platform xcb -style=Fusion -reverse --export-netlist "$work/qt.cir" "$good"
[ $status -eq 0 ] || fail "Qt's options with an export: status $status: $(cat "$work/qt-options.err")"
cmp -s "$work/qt.cir" "$work/alone.cir" || fail "Qt's options changed the netlist"

# Control characters from outside reach the terminal escaped: from the command line, and from
# a design file's unknown key (set the title, clear the screen, red, turn the text around).
esc=$(printf '\033')
bel=$(printf '\007')
rlo=$(printf '\342\200\256')
no_controls() {  # no_controls NAME: nothing but the one line's end is a control character
    if tr -d '\n' <"$work/$1.err" | LC_ALL=C grep -q '[[:cntrl:]]'; then
        fail "$1: a control character on standard error: $(od -c "$work/$1.err" | head -3)"
    fi
    grep -q "$rlo" "$work/$1.err" && fail "$1: U+202E on standard error"
    grep -qF -- "$2" "$work/$1.err" || fail "$1: not $2 in: $(cat "$work/$1.err")"
}
run control-option "--${esc}]0;owned${bel}${esc}[2J${rlo}"
[ $status -eq 2 ] || fail "an option of control characters: status $status"
no_controls control-option '\x1b]0;owned\x07\x1b[2J\u202e'
design "$work/control.zelmarith" 12
sed -i 's/"version": 1,/"version": 1, "\\u001b]0;owned\\u0007\\u001b[2J\\u001b[31m\\u202e": 1,/' \
    "$work/control.zelmarith"
run control-key --export-netlist "$work/out.cir" "$work/control.zelmarith"
[ $status -eq 1 ] || fail "a key of control characters: status $status"
no_controls control-key '\x1b]0;owned\x07\x1b[2J\x1b[31m\u202e'

nodes
# A link to a regular file replaces the file, and stays a link.
echo old >"$work/target.cir"
ln -s target.cir "$work/to-target"
run to-target --export-netlist "$work/to-target" "$good"
[ $status -eq 0 ] || fail "through a link: status $status: $(cat "$work/to-target.err")"
[ -L "$work/to-target" ] || fail "the link was replaced"
cmp -s "$work/target.cir" "$work/alone.cir" || fail "the link's file was not written"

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
