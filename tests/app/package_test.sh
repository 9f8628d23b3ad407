#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian package: `cpack -G DEB` builds zelmarith_1.0_amd64.deb, which unpacks to the
# program, its desktop entry, icon, MIME type and metainfo under /usr, with its library
# dependencies computed; the desktop entry and the metainfo validate as installed.
#   package_test.sh BUILD_DIR
# Exit status 0: passed; 77: skipped (the Debian tools are not installed).
set -u
build=$1
for tool in cpack dpkg-deb dpkg-shlibdeps desktop-file-validate appstreamcli update-mime-database; do
    command -v "$tool" >/dev/null 2>&1 || { echo "SKIP: $tool is not installed"; exit 77; }
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

(cd "$build" && cpack -G DEB -B "$work/out") >"$work/log" 2>&1 || { cat "$work/log"; fail "cpack"; }
deb=$work/out/zelmarith_1.0_amd64.deb
[ -f "$deb" ] || fail "no $deb: $(ls "$work/out")"

# Control fields: name, version, and dependencies that dpkg-shlibdeps found.
[ "$(dpkg-deb -f "$deb" Package)" = zelmarith ] || fail "package name"
[ "$(dpkg-deb -f "$deb" Version)" = 1.0 ] || fail "version"
depends=$(dpkg-deb -f "$deb" Depends)
for lib in libc6 libqt6widgets6 libqt6printsupport6; do
    echo "$depends" | grep -q "$lib" || fail "Depends lacks $lib: $depends"
done

[ "$(dpkg-deb -f "$deb" Suggests)" = ngspice ] || fail "Suggests: $(dpkg-deb -f "$deb" Suggests)"

root=$work/root
dpkg-deb -x "$deb" "$root" || fail "dpkg-deb -x"
id=io.github.zelmarith.Zelmarith
for f in bin/zelmarith share/applications/$id.desktop share/icons/hicolor/32x32/apps/$id.png \
    share/mime/packages/$id.xml share/metainfo/$id.metainfo.xml; do
    [ -s "$root/usr/$f" ] || fail "the package lacks /usr/$f"
done
[ -x "$root/usr/bin/zelmarith" ] || fail "the program is not executable"
file "$root/usr/bin/zelmarith" 2>/dev/null | grep -q 'ELF 64-bit' || fail "the program is not an ELF binary"

entry=$root/usr/share/applications/$id.desktop
for line in "Exec=zelmarith %f" "MimeType=application/x-zelmarith-design;" "Icon=$id"; do
    grep -qxF "$line" "$entry" || fail "the desktop entry lacks '$line'"
done
desktop-file-validate "$entry" || fail "desktop-file-validate"
appstreamcli validate --no-net "$root/usr/share/metainfo/$id.metainfo.xml" || fail "appstreamcli validate"

# The MIME database built from the package knows the extension.
update-mime-database "$root/usr/share/mime" >"$work/log" 2>&1 || { cat "$work/log"; fail "update-mime-database"; }
grep -q 'application/x-zelmarith-design:\*\.zelmarith' "$root/usr/share/mime/globs2" ||
    fail "the MIME database has no glob for *.zelmarith"
echo PASS
