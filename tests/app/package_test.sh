#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian package: `cpack -G DEB` builds zelmarith_1.0_amd64.deb, which unpacks to the
# program, its check window's library, desktop entry, icons, MIME type, metainfo, copyright,
# changelog and manual page under /usr, with its library dependencies computed, the font the
# windows are laid out in and ngspice declared; lintian finds neither error nor warning in it,
# and the desktop entry and the metainfo validate as installed.
#   package_test.sh BUILD_DIR
# Exit status 0: passed; 77: skipped (the Debian tools are not installed).
set -u
build=$1
for tool in cpack dpkg-deb dpkg-shlibdeps dpkg-architecture lintian desktop-file-validate appstreamcli \
    update-mime-database; do
    command -v "$tool" >/dev/null 2>&1 || { echo "SKIP: $tool is not installed"; exit 77; }
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

# Under a user's usual umask (002), which must not reach the package's directories: lintian
# below wants them 0755.
(umask 002 && cd "$build" && cpack -G DEB -B "$work/out") >"$work/log" 2>&1 || { cat "$work/log"; fail "cpack"; }
deb=$work/out/zelmarith_1.0_amd64.deb
[ -f "$deb" ] || fail "no $deb: $(ls "$work/out")"

# Control fields: name, version, and dependencies that dpkg-shlibdeps found.
[ "$(dpkg-deb -f "$deb" Package)" = zelmarith ] || fail "package name"
[ "$(dpkg-deb -f "$deb" Version)" = 1.0 ] || fail "version"
depends=$(dpkg-deb -f "$deb" Depends)
for lib in libc6 libqt6widgets6 libqt6printsupport6; do
    echo "$depends" | grep -q "$lib" || fail "Depends lacks $lib: $depends"
done
# Liberation Sans 2, under either name: fonts-liberation2 on Debian 12, fonts-liberation from
# version 1:2 on 13 (Debian 12's fonts-liberation, 1:1.07, is not enough).
echo "$depends" | grep -qF 'fonts-liberation2 | fonts-liberation (>= 1:2)' ||
    fail "Depends lacks the Liberation fonts: $depends"
# Qt's Ukrainian translation, which start-up loads for Qt's own dialogs.
echo "$depends" | grep -qw 'qt6-translations-l10n' ||
    fail "Depends lacks Qt's translations: $depends"
[ "$(dpkg-deb -f "$deb" Suggests)" = ngspice ] || fail "Suggests: $(dpkg-deb -f "$deb" Suggests)"
for field in Section Priority Homepage Maintainer Description; do
    [ -n "$(dpkg-deb -f "$deb" "$field")" ] || fail "no $field field"
done
# The description's lines fit 80 columns.
dpkg-deb -f "$deb" Description | awk 'length > 80 { bad = 1; print "too long: " $0 } END { exit bad }' ||
    fail "the description has lines over 80 characters"

# No maintainer scripts: the check window's library is private, nothing runs ldconfig.
dpkg-deb -e "$deb" "$work/control" || fail "dpkg-deb -e"
for script in preinst postinst prerm postrm triggers shlibs; do
    [ ! -e "$work/control/$script" ] || fail "the package has a $script: $(cat "$work/control/$script")"
done
[ -s "$work/control/md5sums" ] || fail "the package has no md5sums"

# lintian as Debian runs it: no error and no warning (the informational tags are printed).
lintian --fail-on error,warning --display-info "$deb" >"$work/lintian" 2>&1 ||
    { cat "$work/lintian"; fail "lintian"; }
cat "$work/lintian"

[ "$(dpkg-deb -f "$deb" Suggests)" = ngspice ] || fail "Suggests: $(dpkg-deb -f "$deb" Suggests)"

root=$work/root
dpkg-deb -x "$deb" "$root" || fail "dpkg-deb -x"
id=io.github.zelmarith.Zelmarith
multiarch=$(dpkg-architecture -qDEB_HOST_MULTIARCH)
for f in bin/zelmarith lib/$multiarch/zelmarith/zelmarith_checkwindow.so \
    share/applications/$id.desktop share/icons/hicolor/32x32/apps/$id.png \
    share/icons/hicolor/scalable/apps/$id.svg share/mime/packages/$id.xml \
    share/metainfo/$id.metainfo.xml share/doc/zelmarith/copyright \
    share/doc/zelmarith/changelog.gz share/man/man1/zelmarith.1.gz; do
    [ -s "$root/usr/$f" ] || fail "the package lacks /usr/$f"
done
[ -x "$root/usr/bin/zelmarith" ] || fail "the program is not executable"
file "$root/usr/bin/zelmarith" 2>/dev/null | grep -q 'ELF 64-bit' || fail "the program is not an ELF binary"

# The menu entry's icon at every size the theme offers, each a PNG of that size: the signature,
# then the IHDR chunk's width and height.
for size in 48 64 128 256; do
    icon=$root/usr/share/icons/hicolor/${size}x${size}/apps/$id.png
    [ -f "$icon" ] || fail "no icon $icon"
    hex=$(printf '%08x' "$size")
    header=$(od -An -tx1 -N24 "$icon" | tr -d ' \n')
    [ "$header" = "89504e470d0a1a0a0000000d49484452$hex$hex" ] ||
        fail "the $size icon is not a $size x $size PNG: $header"
done
grep -q '<svg' "$root/usr/share/icons/hicolor/scalable/apps/$id.svg" || fail "the scalable icon is no SVG"

# The copyright file is machine-readable; the changelog and the manual page are gzip files
# that unpack, the page to zelmarith(1) (lintian has read it through man above).
head -n 1 "$root/usr/share/doc/zelmarith/copyright" |
    grep -qxF 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' ||
    fail "the copyright file is not in the machine-readable format"
grep -qx 'License: GPL-3+' "$root/usr/share/doc/zelmarith/copyright" || fail "the copyright's licence"
gzip -dc "$root/usr/share/doc/zelmarith/changelog.gz" | head -n 1 | grep -q '^zelmarith (1.0) ' ||
    fail "the changelog's first entry is not zelmarith 1.0"
gzip -dc "$root/usr/share/man/man1/zelmarith.1.gz" | grep -q '^\.TH ZELMARITH 1 ' ||
    fail "the manual page is not zelmarith(1)"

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
