#!/bin/sh
# The built program as a user meets it: under its own Xvfb with openbox, driven by xdotool.
#   real_program_test.sh PROGRAM OUTPUT_DIR
# Exit status 0: passed; 77: skipped (Xvfb, openbox or the X tools are not installed).
set -u
program=$1
out=$2
mkdir -p "$out"

for tool in Xvfb openbox xdotool xprop xwininfo; do
    command -v "$tool" >/dev/null 2>&1 || { echo "SKIP: $tool is not installed"; exit 77; }
done

work=$(mktemp -d)
xvfb_pid=
wm_pid=
app_pid=
cleanup() {
    for pid in $app_pid $wm_pid $xvfb_pid; do
        kill "$pid" 2>/dev/null && wait "$pid" 2>/dev/null
    done
    rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 1' INT TERM HUP

fail() { echo "FAIL: $*"; exit 1; }
step() { echo "-- $*"; }

# Xvfb picks a free display itself and writes its number to fd 3.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
i=0
while [ ! -s "$work/display" ]; do
    i=$((i + 1)); [ $i -gt 100 ] && fail "Xvfb did not start: $(cat "$work/xvfb.log")"
    sleep 0.1
done
DISPLAY=:$(cat "$work/display")
export DISPLAY

# openbox with its stock configuration, nothing from the user's home.
export XDG_CONFIG_HOME="$work/config" HOME="$work"
openbox --sm-disable >"$work/openbox.log" 2>&1 &
wm_pid=$!
i=0
until xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; do
    i=$((i + 1)); [ $i -gt 100 ] && fail "openbox did not start"
    sleep 0.1
done

# The program draws on this display whatever the caller's environment says.
export QT_QPA_PLATFORM=xcb
unset QT_STYLE_OVERRIDE QT_SCALE_FACTOR

start() {
    "$program" "$@" >"$work/program.log" 2>&1 &
    app_pid=$!
    wid=$(timeout 10 xdotool search --sync --onlyvisible --name '^Zelmarith 1\.0b$' | head -n 1)
    [ -n "$wid" ] || fail "the main window did not appear"
    xdotool windowactivate --sync "$wid" 2>/dev/null || true
}

# Waits up to 10 s for the program to end; sets status to its exit status.
wait_end() {
    i=0
    while kill -0 "$app_pid" 2>/dev/null; do
        i=$((i + 1)); [ $i -gt 100 ] && fail "the program did not end ($1)"
        sleep 0.1
    done
    wait "$app_pid"
    status=$?
    app_pid=
}

# Waits for a window with exactly this name; prints its id.
window_named() {
    timeout 5 xdotool search --sync --onlyvisible --name "^$1\$" | head -n 1
}

value() { sed -n 's/^[^=]*= //p'; }

# 1. The window as the desktop sees it; typing; Exit, then Enter (Yes).
step "run 1: name, size, icon, typing, File > Exit > Enter"
start
name=$(xprop -id "$wid" _NET_WM_NAME | value)
[ "$name" = '"Zelmarith 1.0b"' ] || fail "_NET_WM_NAME is $name"
name=$(xprop -id "$wid" WM_NAME | value)
[ "$name" = '"Zelmarith 1.0b"' ] || fail "WM_NAME is $name"
class=$(xprop -id "$wid" WM_CLASS | value)
[ "$class" = '"zelmarith", "Zelmarith"' ] || fail "WM_CLASS is $class"
xprop -id "$wid" _NET_WM_ICON | grep -q 'Icon (32 x 32)' || fail "no 32 x 32 icon on the main window"

hints=$(xprop -id "$wid" WM_NORMAL_HINTS)
min=$(echo "$hints" | sed -n 's/.*minimum size: \([0-9]*\) by \([0-9]*\).*/\1x\2/p')
max=$(echo "$hints" | sed -n 's/.*maximum size: \([0-9]*\) by \([0-9]*\).*/\1x\2/p')
geometry=$(xwininfo -id "$wid" | awk '/Width:/ {w=$2} /Height:/ {h=$2} END {print w "x" h}')
echo "   window $geometry, minimum $min, maximum $max"
[ -n "$min" ] && [ "$min" = "$max" ] && [ "$min" = "$geometry" ] ||
    fail "the window's size is not fixed: $geometry, minimum '$min', maximum '$max'"

# Typing goes to EditU0, which has the focus: its area of the window must change. EditU0 is
# at 24,48 (89 x 21) in the 492 x 362 client area, below the menu bar.
shots=false
command -v import >/dev/null 2>&1 && command -v compare >/dev/null 2>&1 && shots=true
$shots && import -window "$wid" "$work/before.png"
xdotool type --delay 20 '000'
sleep 0.3
if $shots; then
    import -window "$wid" "$out/zelmarith-window.png" || fail "no screenshot"
    echo "   screenshot: $out/zelmarith-window.png"
    menu=$(( ${geometry#*x} - 362 ))
    changed=$(compare -metric AE -crop "89x21+24+$((48 + menu))" "$work/before.png" \
        "$out/zelmarith-window.png" null: 2>&1)
    echo "   pixels changed in EditU0 by typing: $changed"
    [ "${changed%%[!0-9]*}" -gt 40 ] 2>/dev/null || fail "typing did not reach EditU0 ($changed)"
fi

xdotool key alt+f
sleep 0.2
xdotool key e
box=$(window_named Confirm)
[ -n "$box" ] || fail "Alt+F, E did not open the exit box"
xdotool key Return
wait_end "Enter in the exit box"
[ "$status" -eq 0 ] || fail "exit status $status after Yes"

# 2. A command line changes nothing (Qt would take -platform and -title); Alt+F4 with the
# filters dialog open ends the program with no question, status 0.
step "run 2: with a command line; Work > Filters, then Alt+F4 on the main window"
start -platform offscreen -title Other -reverse file.txt
xdotool type --delay 20 '13'   # replaces the selected "12": one calculation in RealTime
sleep 0.3
# Taken now: an X server without compositing has nothing to show where a window is covered.
$shots && { import -frame -window "$wid" "$work/main.png" || fail "no screenshot of the main window"; }
xdotool key alt+w
sleep 0.2
xdotool key f
dialog=$(window_named 'Tabbed Notebook Dialog Filters')
[ -n "$dialog" ] || fail "Alt+W, F did not show the filters dialog"
# The page tabs have the focus: Tab walks EditC, EditR, ComboBoxKC ... ComboBoxKR.
xdotool key Tab; xdotool type --delay 20 '2,2'
xdotool key Tab; xdotool type --delay 20 '4,7'
xdotool key Tab; xdotool type --delay 20 'nano'
xdotool key Tab Tab Tab Tab Tab; xdotool type --delay 20 'kilo'
sleep 0.3
if $shots; then
    # Both windows with their frames, side by side.
    import -frame -window "$dialog" "$work/dialog.png" &&
        convert "$work/main.png" "$work/dialog.png" -background white -gravity north -splice 0x0 \
            +append "$out/both-windows.png" || fail "no screenshot of both windows"
    echo "   screenshot: $out/both-windows.png"
fi
xdotool windowactivate --sync "$wid"
xdotool key alt+F4
wait_end "Alt+F4"
[ "$status" -eq 0 ] || fail "exit status $status after Alt+F4"

# 3. The exit box answered with Esc, then with its own close (Alt+F4 on the box): still running.
step "run 3: File > Exit > Esc, and File > Exit > close the box"
start
for close_key in Escape alt+F4; do
    xdotool key alt+f
    sleep 0.2
    xdotool key e
    box=$(window_named Confirm)
    [ -n "$box" ] || fail "Alt+F, E did not open the exit box"
    xdotool key "$close_key"
    i=0
    while xdotool search --onlyvisible --name '^Confirm$' >/dev/null 2>&1; do
        i=$((i + 1)); [ $i -gt 50 ] && fail "$close_key did not close the exit box"
        sleep 0.1
    done
    sleep 0.3
    kill -0 "$app_pid" 2>/dev/null || fail "the program ended after $close_key in the exit box"
    xdotool search --onlyvisible --name '^Zelmarith 1\.0b$' >/dev/null || fail "the main window went after $close_key"
done
kill "$app_pid"
wait "$app_pid" 2>/dev/null
app_pid=

echo "PASS"
