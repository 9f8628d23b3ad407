#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# The package builds the same twice: the .deb of this build folder and that of a second build,
# made later from a copy of the sources in other folders (other names, other lengths), with
# the same SOURCE_DATE_EPOCH and umask, are the same to the byte. (CPack gives the .deb's own
# members, control.tar.gz and data.tar.gz, the modes the umask leaves; 022 as on Debian's
# builders. The files inside do not depend on it: app_package builds under 002.) The second
# build holds only what the package ships (no tests, no benchmarks), configured as the first.
# Neither package names a folder it was built in or from.
#   package_reproducible_test.sh BUILD_DIR SOURCE_DIR
# Exit status 0: passed; 77: skipped (the Debian tools are not installed).
set -u
build=$1 source=$2
for tool in cpack dpkg-deb dpkg-shlibdeps ninja; do
    command -v "$tool" >/dev/null 2>&1 || { echo "SKIP: $tool is not installed"; exit 77; }
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

# The time of the last commit, as a package build takes it; any fixed time where the sources
# are not a git checkout.
epoch=$(git -C "$source" log -1 --format=%ct 2>/dev/null) || epoch=
[ -n "$epoch" ] || epoch=1700000000
export SOURCE_DATE_EPOCH="$epoch"

(umask 022 && cd "$build" && cpack -G DEB -B "$work/first") >"$work/log" 2>&1 ||
    { cat "$work/log"; fail "cpack in $build"; }

# The copy gets new times; the build folder has another name and depth than the first.
copy=$work/another-source-folder
mkdir "$copy" || fail "mkdir"
for entry in CMakeLists.txt cmake src packaging translations; do
    cp -R "$source/$entry" "$copy/" || fail "copying $entry"
done
cached() { sed -n "s/^$1:[A-Z]*=//p" "$build/CMakeCache.txt"; }
second=$work/b/second-build
(umask 022 && cmake -S "$copy" -B "$second" -G Ninja \
    -DCMAKE_BUILD_TYPE="$(cached CMAKE_BUILD_TYPE)" \
    -DCMAKE_CXX_COMPILER="$(cached CMAKE_CXX_COMPILER)" \
    -DCMAKE_CXX_FLAGS="$(cached CMAKE_CXX_FLAGS)" \
    -DCMAKE_INSTALL_LIBDIR="$(cached CMAKE_INSTALL_LIBDIR)" \
    -DZELMARITH_PCH="$(cached ZELMARITH_PCH)" \
    -DZELMARITH_SANITIZE="$(cached ZELMARITH_SANITIZE)" \
    -DZELMARITH_TESTS=OFF -DZELMARITH_BENCH=OFF -DZELMARITH_FUZZ=OFF &&
    cmake --build "$second" -j "$(nproc 2>/dev/null || echo 2)" &&
    cd "$second" && cpack -G DEB -B "$work/again") >"$work/log" 2>&1 ||
    { cat "$work/log"; fail "the second build"; }

first_deb=$work/first/zelmarith_1.0_amd64.deb again_deb=$work/again/zelmarith_1.0_amd64.deb
[ -f "$first_deb" ] && [ -f "$again_deb" ] || fail "no package: $(ls "$work/first" "$work/again")"

# Every member owned by root and dated at SOURCE_DATE_EPOCH.
dpkg-deb --fsys-tarfile "$first_deb" | tar -tv --numeric-owner --full-time >"$work/members" ||
    fail "the package's files cannot be listed"
date=$(date -u -d "@$epoch" '+%Y-%m-%d %H:%M:%S')
awk -v date="$date" '$2 != "0/0" || $4 " " $5 != date { print "wrong owner or time: " $0; bad = 1 }
    END { exit bad }' "$work/members" || fail "members not root's at $date"

# No folder of either build: the installed files as unpacked, the control files too.
for deb in "$first_deb" "$again_deb"; do
    dpkg-deb -R "$deb" "$deb.tree" || fail "dpkg-deb -R $deb"
    for folder in "$(cd "$build" && pwd -P)" "$(cd "$source" && pwd -P)" "$work"; do
        if grep -rlaF "$folder" "$deb.tree"; then
            fail "the files above of $deb name the folder $folder"
        fi
    done
done

if ! cmp -s "$first_deb" "$again_deb"; then
    # Where they differ, file by file, and how.
    diff -r "$first_deb.tree" "$again_deb.tree"
    for f in $(cd "$first_deb.tree" && find . -type f); do
        cmp -s "$first_deb.tree/$f" "$again_deb.tree/$f" ||
            echo "$f: $(cmp -l "$first_deb.tree/$f" "$again_deb.tree/$f" 2>&1 | wc -l) bytes differ"
    done
    dpkg-deb --fsys-tarfile "$again_deb" | tar -tv --numeric-owner --full-time | diff "$work/members" -
    fail "the two packages differ: $(sha256sum "$first_deb" "$again_deb")"
fi
echo "PASS: $(sha256sum "$first_deb" | cut -d' ' -f1)"
