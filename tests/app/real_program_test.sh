#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# The built program as a user meets it: under its own Xvfb with openbox, driven by xdotool
# through the X server (text the keyboard map lacks committed through AT-SPI), and read
# through AT-SPI as a screen reader reads it.
#   real_program_test.sh PROGRAM OUTPUT_DIR
# Exit status 0: passed; 77: skipped (a tool of the test is not installed).
# No fixed waits: every step polls for the state it waits for, each with a bounded wait.
set -u
program=$1
out=$2
mkdir -p "$out"
here=$(cd "$(dirname "$0")" && pwd)
probe_script="$here/atspi_probe.py"

for tool in Xvfb openbox xdotool xprop xwininfo import compare convert dbus-run-session dbus-send; do
    command -v "$tool" >/dev/null 2>&1 || { echo "SKIP: $tool is not installed"; exit 77; }
done
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null || { echo "SKIP: python3-pyatspi is not installed"; exit 77; }

# A session bus of our own, for the accessibility bus, and a runtime directory of our own,
# where that bus puts its socket; nothing of the caller's desktop or of a test beside this one.
if [ -z "${ZELMARITH_TEST_RUNTIME:-}" ]; then
    runtime=$(mktemp -d)
    unset DISPLAY DBUS_SESSION_BUS_ADDRESS AT_SPI_BUS_ADDRESS
    ZELMARITH_TEST_RUNTIME=$runtime XDG_RUNTIME_DIR=$runtime \
        exec dbus-run-session -- sh "$0" "$@" 2>&1
fi

work=$(mktemp -d)
xvfb_pid=
wm_pid=
app_pid=
probe_pid=
cleanup() {
    exec 4>&- 5<&-
    for pid in $app_pid $probe_pid $wm_pid $xvfb_pid; do
        kill "$pid" 2>/dev/null && wait "$pid" 2>/dev/null
    done
    rm -rf "$work" "$ZELMARITH_TEST_RUNTIME"
}
trap cleanup EXIT
trap 'exit 1' INT TERM HUP

fail() { echo "FAIL: $*"; exit 1; }
step() { echo "-- $*"; }

# poll SECONDS WHAT COMMAND...: runs COMMAND every tenth of a second until it succeeds; fails
# the test with WHAT when it has not within SECONDS.
# within SECONDS CMD...: whether CMD succeeds within SECONDS, asked every tenth of a second.
within() {
    limit=$(($1 * 10)) n=0
    shift
    until "$@" >/dev/null 2>&1; do
        n=$((n + 1))
        [ $n -le $limit ] || return 1
        sleep 0.1
    done
}
poll() {
    what=$2 seconds=$1
    shift 2
    within "$seconds" "$@" || fail "$what (waited $seconds s)${shown:+; shows '$shown'}"
}

# Xvfb picks a free display itself and writes its number to fd 3.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
poll 10 "Xvfb did not start" test -s "$work/display"
DISPLAY=:$(cat "$work/display")
export DISPLAY

# openbox with its stock configuration, nothing from the user's home.
export XDG_CONFIG_HOME="$work/config" HOME="$work"
openbox --sm-disable >"$work/openbox.log" 2>&1 &
wm_pid=$!
wm_running() { xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id'; }
poll 10 "openbox did not start" wm_running

# The program draws on this display whatever the caller's environment says, in a locale with
# a full stop; it joins the accessibility bus, which is started first.
export QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 LC_ALL=C.UTF-8
unset QT_STYLE_OVERRIDE QT_SCALE_FACTOR LANG LC_NUMERIC
dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress \
    >/dev/null || fail "no accessibility bus"

# --- What the program shows: windows through X, controls through AT-SPI.

# probe ARGS...: one question to the AT-SPI probe, which runs for the whole test; its text
# goes to standard output, its answer is the exit status.
mkfifo "$work/ask" "$work/answer"
/usr/bin/python3 "$probe_script" serve <"$work/ask" >"$work/answer" 2>"$work/probe.log" &
probe_pid=$!
exec 4>"$work/ask" 5<"$work/answer"
probe() {
    question="pid=$app_pid	${ZELMARITH_PROBE_WINDOW:+window=$ZELMARITH_PROBE_WINDOW	}"
    for word in "$@"; do question="$question$word	"; done
    printf '%s\n' "${question%	}" >&4
    read -r answer_status <&5 || fail "the AT-SPI probe ended: $(cat "$work/probe.log")"
    IFS= read -r answer_text <&5
    [ -n "$answer_text" ] && printf '%s\n' "$answer_text"
    return "$answer_status"
}
# text_is NAME TEXT: the text field named NAME holds TEXT.
text_is() { shown=$(probe text "$1") && [ "$shown" = "$2" ]; }
text_is_not() { t=$(probe text "$1") && [ "$t" != "$2" ]; }
# message_shown TEXT: the error label shows TEXT.
message_shown() { probe has label "$1"; }
not_a_number() { printf "'%s' is not a valid floating point value" "$1"; }

value() { sed -n 's/^[^=]*= //p'; }
active_is() { [ "$(xdotool getactivewindow 2>/dev/null)" = "$1" ]; }
gone() { ! kill -0 "$app_pid" 2>/dev/null; }
# The program's windows on the screen, its menus among them.
visible_windows() { xdotool search --onlyvisible --classname '^zelmarith$' 2>/dev/null | wc -l; }
more_windows_than() { [ "$(visible_windows)" -gt "$1" ]; }
window_named() { xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1; }
window_shown() { [ -n "$(window_named "$1")" ]; }
window_not_shown() { [ -z "$(window_named "$1")" ]; }
hidden() { xprop -id "$1" _NET_WM_STATE | grep -q _NET_WM_STATE_HIDDEN; }
not_hidden() { ! hidden "$1"; }
geometry_of() { xdotool getwindowgeometry "$1" | sed -n 's/^ *\(Position\|Geometry\): \([0-9x,]*\).*/\2/p' | tr '\n' ' '; }
geometry_is() { [ "$(geometry_of "$1")" = "$2" ]; }
size_of() { xwininfo -id "$1" | awk '/Width:/ {w=$2} /Height:/ {h=$2} END {print w "x" h}'; }

# Starts the program and waits for its main window, active, and for it on the accessibility bus.
start() {
    "$program" "$@" >"$work/program.log" 2>&1 &
    app_pid=$!
    poll 10 "the main window did not appear" window_shown 'Zelmarith 1\.0b'
    wid=$(window_named 'Zelmarith 1\.0b')
    xdotool windowactivate --sync "$wid" 2>/dev/null || true
    poll 10 "the main window is not active" active_is "$wid"
    poll 10 "the program is not on the accessibility bus" probe has text 'Edit1'
}

# Waits up to 10 s for the program to end; sets status to its exit status.
wait_end() {
    poll 10 "the program did not end ($1)" gone
    wait "$app_pid"
    status=$?
    app_pid=
}

# menu KEY ITEM: opens a menu of the main window with Alt+KEY and chooses ITEM by its letter.
menu() {
    before=$(visible_windows)
    xdotool key "alt+$1"
    poll 5 "Alt+$1 opened no menu" more_windows_than "$before"
    xdotool key "$2"
}

# Pixels of a window's area that differ between two screenshots.
changed_pixels() { compare -metric AE -crop "$1" "$2" "$3" null: 2>&1; }
area_changed() { import -window "$wid" "$work/now.png" && [ "$(changed_pixels "$1" "$2" "$work/now.png" | sed 's/[^0-9].*//')" -gt 40 ]; }

# 1. The window as the desktop sees it; typing; the "Author" box; Exit, then Enter (Yes).
step "run 1: name, icon name, size, icon, typing, Help > Author, File > Exit > Enter"
start
name=$(xprop -id "$wid" _NET_WM_NAME | value)
[ "$name" = '"Zelmarith 1.0b"' ] || fail "_NET_WM_NAME is $name"
name=$(xprop -id "$wid" WM_NAME | value)
[ "$name" = '"Zelmarith 1.0b"' ] || fail "WM_NAME is $name"
# Taskbars that show the icon name show the application title.
name=$(xprop -id "$wid" _NET_WM_ICON_NAME | value)
[ "$name" = '"Zelmarith"' ] || fail "_NET_WM_ICON_NAME is $name"
name=$(xprop -id "$wid" WM_ICON_NAME | value)
[ "$name" = '"Zelmarith"' ] || fail "WM_ICON_NAME is $name"
class=$(xprop -id "$wid" WM_CLASS | value)
[ "$class" = '"zelmarith", "Zelmarith"' ] || fail "WM_CLASS is $class"
xprop -id "$wid" _NET_WM_ICON | grep -q 'Icon (32 x 32)' || fail "no 32 x 32 icon on the main window"

hints=$(xprop -id "$wid" WM_NORMAL_HINTS)
min=$(echo "$hints" | sed -n 's/.*minimum size: \([0-9]*\) by \([0-9]*\).*/\1x\2/p')
max=$(echo "$hints" | sed -n 's/.*maximum size: \([0-9]*\) by \([0-9]*\).*/\1x\2/p')
geometry=$(size_of "$wid")
echo "   window $geometry, minimum $min, maximum $max"
[ -n "$min" ] && [ "$min" = "$max" ] && [ "$min" = "$geometry" ] ||
    fail "the window's size is not fixed: $geometry, minimum '$min', maximum '$max'"

# A few names and roles as a screen reader hears them: fields by their captions, the circuit
# and mode items as radio buttons.
poll 5 "EditU0 is not named after its caption" probe has text 'Uнoм, В' focused
poll 5 "EditC0 is not named after its caption" probe has text 'C, мкФ'
poll 5 "\"мостова\" is no selected radio button" probe has 'radio button' 'мостова' checked
poll 5 "\"однофазна\" is no radio button" probe has 'radio button' 'однофазна'
poll 5 "\"Пост. Кп0\" is no radio button" probe has 'radio button' 'Пост. Кп0' checked
poll 5 "RealTime is no ticked check box" probe has 'check box' 'RealTime' checked

# Typing goes to EditU0, which has the focus: its text and its area of the window change.
# EditU0 is at 24,48 (89 x 21) in the 492 x 362 client area, below the menu bar.
menu_height=$(( ${geometry#*x} - 362 ))
editu0_area="89x21+24+$((48 + menu_height))"
import -window "$wid" "$work/before.png" || fail "no screenshot"
xdotool type --delay 20 '000'
poll 5 "typing did not reach EditU0" text_is 'Uнoм, В' 000
poll 5 "typing did not show in EditU0" area_changed "$editu0_area" "$work/before.png"
cp "$work/now.png" "$out/zelmarith-window.png"
echo "   screenshot: $out/zelmarith-window.png"

# The "Author" box, wide enough for its caption "Information" in openbox's title bar.
menu h a
poll 5 "Alt+H, A did not open the Author box" window_shown Information
box=$(window_named Information)
box_width=$(size_of "$box")
echo "   Author box $box_width"
[ "${box_width%x*}" -ge 240 ] || fail "the Author box is $box_width, too narrow for its caption"
import -frame -window "$box" "$out/author-box.png" && echo "   screenshot: $out/author-box.png"
xdotool key Return
poll 5 "Enter did not close the Author box" window_not_shown Information

menu f e
poll 5 "Alt+F, E did not open the exit box" window_shown Confirm
xdotool key Return
wait_end "Enter in the exit box"
[ "$status" -eq 0 ] || fail "exit status $status after Yes"

# 2. A command line changes nothing (Qt would take -platform and -title); the filters dialog,
# minimised and brought back; Alt+F4 with the dialog open ends the program, status 0.
step "run 2: with a command line; Work > Filters, minimised, Work > Filters, then Alt+F4"
start -platform offscreen -title Other -reverse file.txt
xdotool type --delay 20 '13'   # replaces the selected "12": one calculation in RealTime
poll 5 "typing 13 did not calculate" text_is_not 'C, мкФ' ''
# Taken now: an X server without compositing has nothing to show where a window is covered.
import -frame -window "$wid" "$work/main.png" || fail "no screenshot of the main window"
menu w f
poll 5 "Alt+W, F did not show the filters dialog" window_shown 'Tabbed Notebook Dialog Filters'
dialog=$(window_named 'Tabbed Notebook Dialog Filters')
poll 5 "the filters dialog is not active" active_is "$dialog"
poll 5 "EditR is not named after its caption" probe has text 'Resistanse, Ohm'
poll 5 "\"True time\" is no ticked check box" probe has 'check box' 'True time' checked
# The page tabs have the focus: Tab walks EditC, EditR, ComboBoxKC ... ComboBoxKR.
xdotool key Tab; xdotool type --delay 20 '2,2'
poll 5 "typing did not reach EditC" text_is 'Capacity, F' '2,2'
xdotool key Tab; xdotool type --delay 20 '4,7'
poll 5 "typing did not reach EditR" text_is 'Resistanse, Ohm' '4,7'
xdotool key Tab; xdotool type --delay 20 'nano'
poll 5 "typing did not reach ComboBoxKC" text_is 'Capacity unit' 'nano'
xdotool key Tab Tab Tab Tab Tab; xdotool type --delay 20 'kilo'
poll 5 "typing did not reach ComboBoxKR" text_is 'Resistance unit' 'kilo'
poll 5 "the dialog did not calculate" text_is 'Frequency, Hz' '1.54E4'
# Both windows with their frames, side by side.
import -frame -window "$dialog" "$work/dialog.png" &&
    convert "$work/main.png" "$work/dialog.png" -background white -gravity north -splice 0x0 \
        +append "$out/both-windows.png" || fail "no screenshot of both windows"
echo "   screenshot: $out/both-windows.png"

# Minimised, the dialog still counts as shown; Filters brings it back where it was, active.
place=$(geometry_of "$dialog")
xdotool windowminimize --sync "$dialog"
poll 5 "the dialog was not minimised" hidden "$dialog"
xdotool windowactivate --sync "$wid"
poll 5 "the main window is not active" active_is "$wid"
menu w f
poll 5 "Filters did not restore the minimised dialog" not_hidden "$dialog"
poll 5 "the restored dialog is not active" active_is "$dialog"
poll 5 "the restored dialog is not at its place $place" geometry_is "$dialog" "$place"
text_is 'Frequency, Hz' '1.54E4' || fail "the restored dialog lost its result"

xdotool windowactivate --sync "$wid"
poll 5 "the main window is not active" active_is "$wid"
xdotool key alt+F4
wait_end "Alt+F4"
[ "$status" -eq 0 ] || fail "exit status $status after Alt+F4"

# 3. The exit box answered with Esc, then with its own close (Alt+F4 on the box): still running.
step "run 3: File > Exit > Esc, and File > Exit > close the box"
start
for close_key in Escape alt+F4; do
    menu f e
    poll 5 "Alt+F, E did not open the exit box" window_shown Confirm
    xdotool key "$close_key"
    poll 5 "$close_key did not close the exit box" window_not_shown Confirm
    poll 5 "the main window is not active after $close_key" active_is "$wid"
    kill -0 "$app_pid" 2>/dev/null || fail "the program ended after $close_key in the exit box"
    window_shown 'Zelmarith 1\.0b' || fail "the main window went after $close_key"
done
kill "$app_pid"
wait "$app_pid" 2>/dev/null
app_pid=

# 4. Text beyond Latin-1 from the keyboard, in every field and list of both windows: Cyrillic,
# µ and a character outside the BMP between spaces, what the keyboard map holds typed through
# the X server and the rest committed as an input method does. (A tab from the keyboard moves
# the focus, so it cannot be typed into a field.)
step "run 4: Unicode text typed into every field and list"
start
typed='1В µ𝄞 2'
# tab_to COUNT NAME: presses Tab COUNT times, which must bring the focus to the field NAME.
tab_to() {
    [ "$1" -gt 0 ] && xdotool key --delay 20 --repeat "$1" Tab
    poll 5 "$1 Tab did not reach $2" probe focused "$2"
}
# type_over NAME TEXT: puts TEXT over the whole text of the focused field NAME: the characters
# of the keyboard map typed through the X server, the others (Cyrillic, µ, 𝄞) inserted through
# AT-SPI as an input method commits them (atspi_probe.py put). Typing a character the map
# lacks would have xdotool remap a key for it and take the mapping back at once, which a busy
# program can lose the race to; the insertion cannot lose a character. The field's text is
# not waited for: for fields that the run rewrites or that are read-only.
type_over() { probe put "$1" "$2" >/dev/null; }
# type_into NAME TEXT: the same, each step waiting until the field holds what was put so far;
# a field that does not hold it fails the test (typed once: a retry would hide a lost key).
type_into() {
    shown=$(probe put "$1" "$2" sync) || fail "$1 does not hold the typed text; shows '$shown'"
    text_is "$1" "$2" || fail "$1 does not hold the typed text; shows '$shown'"
}
# Entries that the run reads, in the tab order: the text stays as typed and the run fails on
# it; the initial text typed back, the next run succeeds and hides the message.
for field in '0:Uнoм, В:12' '1:Iнoм, A:1' '1:Kп0, в.о.:0.1' '3:Частота, Гц:50' '4:Upr, В:1.0'; do
    tabs=${field%%:*} rest=${field#*:}
    name=${rest%:*} initial=${rest#*:}
    tab_to "$tabs" "$name"
    type_into "$name" "$typed"
    poll 5 "no message for the text in $name" message_shown "$(not_a_number "$typed")"
    type_over "$name" "$initial"
    poll 5 "$name did not take its text back" text_is "$name" "$initial"
    message_shown "$(not_a_number "$typed")" && fail "the message stayed after $name was mended"
done
# Entries that the run writes in this mode, a read-only field, and Edit1, which nothing reads.
tab_to 3 'Rtr, Oм'
type_over 'Rtr, Oм' "$typed"
poll 5 "the run did not rewrite EditRtr" text_is 'Rtr, Oм' '0.84'
# A read-only field takes no typing.
tab_to 1 'Rn, Oм'
type_over 'Rn, Oм' "$typed"
text_is 'Rn, Oм' '12' || fail "typing changed the read-only EditRn"
tab_to 4 'C, мкФ'
type_over 'C, мкФ' "$typed"
poll 5 "the run did not rewrite EditC0" text_is 'C, мкФ' '2000.002'
tab_to 3 'Edit1'
type_into 'Edit1' "$typed"

# The dialog: a result first, then the typed text in each field and list, in the tab order
# from the page tabs. Its calculation says nothing of a failure and clears the result; a list
# naming no unit reports none (Edit1 shows -1).
menu w f
poll 5 "Alt+W, F did not show the filters dialog" window_shown 'Tabbed Notebook Dialog Filters'
dialog=$(window_named 'Tabbed Notebook Dialog Filters')
poll 5 "the filters dialog is not active" active_is "$dialog"
for field in '1:Capacity, F:1' '1:Resistanse, Ohm:1' '1:Capacity unit:nano' '5:Resistance unit:kilo'; do
    name=$(echo "$field" | cut -d: -f2)
    tab_to "${field%%:*}" "$name"
    type_over "$name" "${field##*:}"
done
poll 5 "the dialog did not calculate" text_is 'Frequency, Hz' '1.59E5'
for field in '5:Capacity, F:1' '1:Resistanse, Ohm:1' '1:Capacity unit:nano' '5:Resistance unit:kilo'; do
    tabs=${field%%:*} rest=${field#*:}
    name=${rest%:*} initial=${rest#*:}
    tab_to "$tabs" "$name"
    type_into "$name" "$typed"
    text_is 'Frequency, Hz' '' || fail "a result stayed with the text in $name"
    if [ "$name" = 'Resistance unit' ]; then
        (export ZELMARITH_PROBE_WINDOW='Tabbed Notebook Dialog Filters'; text_is 'Edit1' '-1') ||
            fail "the dialog's Edit1 does not show that no unit is picked"
    fi
    type_over "$name" "$initial"
    poll 5 "$name did not take its text back" text_is "$name" "$initial"
    text_is 'Frequency, Hz' '1.59E5' || fail "no result after $name was mended ($shown)"
done
tab_to 8 'Frequency, Hz'
type_into 'Frequency, Hz' "$typed"
tab_to 3 'Edit1'
(export ZELMARITH_PROBE_WINDOW='Tabbed Notebook Dialog Filters'
 type_into 'Edit1' "$typed") || exit 1
window_shown Information && fail "a message box opened"
kill -0 "$app_pid" 2>/dev/null || fail "the program ended"
kill "$app_pid"
wait "$app_pid" 2>/dev/null
app_pid=

# 5. A desktop at 192 dpi (Xft.dpi): Qt scales the window to twice its size.
step "run 5: Xft.dpi 192"
xprop -root -format RESOURCE_MANAGER 8s -set RESOURCE_MANAGER "Xft.dpi:	192" ||
    fail "cannot set Xft.dpi"
start
scaled=$(size_of "$wid")
echo "   window at 192 dpi: $scaled (at 96 dpi: $geometry)"
[ "${scaled%x*}" -eq $((2 * ${geometry%x*})) ] || fail "the window is not scaled: $scaled"
import -window "$wid" "$out/zelmarith-window-192dpi.png" &&
    echo "   screenshot: $out/zelmarith-window-192dpi.png"
kill "$app_pid"
wait "$app_pid" 2>/dev/null
app_pid=
xprop -root -remove RESOURCE_MANAGER

# 6. Designs in files: a design named on the command line opens at start and its run fills the
# results; Ctrl+S writes it back to the same file. A bad file on the command line gives a box
# naming the file, and the program goes on.
step "run 6: zelmarith FILE.zelmarith, then Ctrl+S; a bad file on the command line"
design=$work/design.zelmarith
cat >"$design" <<'JSON'
{"format": "zelmarith-design", "version": 1, "separator": ",",
 "rectifier": {"texts": {"EditU0": "24", "EditI0": "2", "EditKp0": "0,1", "EditF": "50",
                         "EditDUpr": "1,0", "EditRtr": "", "EditC0": ""},
               "scheme": 2, "mode": 1, "rtrEntered": false, "realTime": false},
 "filters": {"texts": {"EditR": "4,7", "EditC": "2,2", "ComboBoxKR": "kilo", "ComboBoxKC": "nano"},
             "trueTime": true}}
JSON
start ignored.txt "$design"
poll 5 "the design on the command line did not open" text_is 'Uнoм, В' '24'
poll 5 "opening the design did not calculate" text_is 'Rn, Oм' '12'
xdotool key ctrl+s
saved() { grep -q '"EditRn": "12"' "$design"; }
poll 5 "Ctrl+S did not write the opened design" saved
grep -q '"EditU0": "24"' "$design" || fail "the saved design lost EditU0: $(cat "$design")"
grep -q '"realTime": false' "$design" || fail "the saved design lost RealTime: $(cat "$design")"
kill "$app_pid"
wait "$app_pid" 2>/dev/null
app_pid=

printf 'not a design' >"$work/bad.zelmarith"
"$program" "$work/bad.zelmarith" >"$work/program.log" 2>&1 &
app_pid=$!
poll 10 "a bad file on the command line gave no box" window_shown Zelmarith
box=$(window_named Zelmarith)
import -window "$box" "$out/bad-design-box.png" && echo "   screenshot: $out/bad-design-box.png"
xdotool windowactivate --sync "$box" 2>/dev/null || true
xdotool key Return
poll 5 "Enter did not close the box about a bad file" window_not_shown Zelmarith
kill -0 "$app_pid" 2>/dev/null || fail "the program ended after the box about a bad file"
window_shown 'Zelmarith 1\.0b' || fail "the main window went after the box about a bad file"
kill "$app_pid"
wait "$app_pid" 2>/dev/null
app_pid=

# 7. A named pipe on the command line: refused without being opened for reading (open() would
# wait for a writer), so the window comes up, with the box about the file (its text is checked
# in designio_test), and the program goes on.
step "run 7: zelmarith PIPE.zelmarith"
mkfifo "$work/pipe.zelmarith"
"$program" "$work/pipe.zelmarith" >"$work/program.log" 2>&1 &
app_pid=$!
poll 10 "a named pipe on the command line gave no box" window_shown Zelmarith
poll 10 "the main window did not come up with the box about a pipe" window_shown 'Zelmarith 1\.0b'
box=$(window_named Zelmarith)
import -window "$box" "$out/pipe-design-box.png" && echo "   screenshot: $out/pipe-design-box.png"
xdotool windowactivate --sync "$box" 2>/dev/null || true
xdotool key Return
poll 5 "Enter did not close the box about a pipe" window_not_shown Zelmarith
kill -0 "$app_pid" 2>/dev/null || fail "the program ended after the box about a pipe"
window_shown 'Zelmarith 1\.0b' || fail "the main window went after the box about a pipe"
kill "$app_pid"
wait "$app_pid" 2>/dev/null
app_pid=

echo "PASS"
