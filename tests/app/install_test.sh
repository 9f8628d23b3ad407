#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# cmake --install puts the program, its desktop entry, icon, MIME type and metainfo where the
# desktop finds them, for the prefix given at install time, also when staged with DESTDIR.
#   install_test.sh BUILD_DIR
set -u
build=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

check() {  # check ROOT PREFIX: the tree under ROOT for a program that will live in PREFIX
    root=$1 prefix=$2
    id=io.github.zelmarith.Zelmarith
    [ -x "$root/bin/zelmarith" ] || fail "no program in $root/bin"
    icon=$root/share/icons/hicolor/32x32/apps/$id.png
    [ -f "$icon" ] || fail "no icon $icon"
    # PNG signature, then the IHDR width and height (32 x 32)
    header=$(od -An -tx1 -N24 "$icon" | tr -d ' \n')
    [ "$header" = "89504e470d0a1a0a0000000d494844520000002000000020" ] ||
        fail "the icon is not a 32 x 32 PNG: $header"
    entry=$root/share/applications/$id.desktop
    [ -f "$entry" ] || fail "no desktop entry $entry"
    for line in "Type=Application" "Name=Zelmarith" "Icon=$id" \
        "Categories=Education;Electronics;" "Exec=zelmarith %f" \
        "MimeType=application/x-zelmarith-design;"; do
        grep -qxF "$line" "$entry" || fail "the desktop entry lacks '$line'"
    done
    [ -f "$root/share/mime/packages/$id.xml" ] || fail "no MIME type in $root/share/mime/packages"
    [ -f "$root/share/metainfo/$id.metainfo.xml" ] || fail "no metainfo in $root/share/metainfo"
}

cmake --install "$build" --prefix "$work/home/.local" >"$work/log" 2>&1 || { cat "$work/log"; fail "install"; }
check "$work/home/.local" "$work/home/.local"

DESTDIR=$work/stage cmake --install "$build" --prefix /opt/zelmarith >"$work/log" 2>&1 ||
    { cat "$work/log"; fail "staged install"; }
check "$work/stage/opt/zelmarith" /opt/zelmarith
echo PASS
