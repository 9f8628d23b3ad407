#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds, and then starts the program (`run`) or runs every test
# (`test`). Works as root, or as a normal user who may use sudo for the packages.
set -eu
cd "$(dirname "$0")/.."

what=${1:-}
case "$what" in
  run|test) ;;
  *) echo "usage: $0 run|test" >&2; exit 2 ;;
esac

# Building and running. Qt Charts needs the OpenGL module's CMake files, which Debian ships
# apart (libqt6opengl6-dev); Qt Svg draws the schematic and renders the menu entry's icons;
# Qt's translations put its own dialogs in Ukrainian. The interface's own translations
# (translations/*.ts) are made into .qm files at build time by lrelease and kept up to date by
# lupdate (qt6-l10n-tools), through CMake's Qt6LinguistTools package (qt6-tools-dev).
packages="g++ cmake ninja-build pkg-config qt6-base-dev qt6-base-dev-tools qt6-charts-dev qt6-svg-dev libqt6opengl6-dev libgl-dev libxcb1-dev fonts-liberation2 qt6-translations-l10n qt6-l10n-tools qt6-tools-dev"
# Testing: GoogleTest, Google Benchmark, the fuzzers (clang, and the sanitizer runtime of the
# same version: the unversioned package follows Debian's default clang), the locale definitions that the
# separator tests compile a locale from, and the test of the real program under a virtual X
# server with a small window manager, read through the accessibility bus as a screen reader
# does (a session bus, AT-SPI and its Python binding); the printed report read back from PDF;
# the Debian package built, unpacked, checked by lintian and its metadata validated; the SPICE
# netlists run by ngspice.
test_packages="libgtest-dev libbenchmark-dev clang clang-format libclang-rt-dev locales xvfb xauth xdotool x11-utils imagemagick openbox dbus at-spi2-core python3-pyatspi poppler-utils dpkg-dev file appstream desktop-file-utils shared-mime-info lintian ngspice"
[ "$what" = test ] && packages="$packages $test_packages"
# Without a display the program starts on a virtual one.
if [ "$what" = run ] && [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  packages="$packages xvfb xauth"
fi

# A name may be only provided by another package (on Debian 13, qt6-base-dev provides
# libqt6opengl6-dev): it is there when an installed package provides it.
provided=$(dpkg-query -W -f='${db:Status-Abbrev}|${Provides}\n' 2>/dev/null |
  sed -n 's/^ii *|//p' | tr ',' '\n' | sed 's/(.*//; s/:any//; s/ //g' | sort -u)
missing=
for p in $packages; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q '^install ok installed$' && continue
  printf '%s\n' "$provided" | grep -qxF "$p" && continue
  missing="$missing $p"
done
if [ -n "$missing" ]; then
  if [ "$(id -u)" -eq 0 ]; then as_root=
  elif command -v sudo >/dev/null 2>&1; then as_root=sudo
  else echo "these packages are missing and neither root nor sudo is at hand:$missing" >&2; exit 1
  fi
  echo "installing:$missing"
  $as_root env DEBIAN_FRONTEND=noninteractive apt-get update -q
  # shellcheck disable=SC2086
  $as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends $missing
fi

jobs=$(nproc 2>/dev/null || echo 2)
if [ "$what" = run ]; then
  # A build directory of its own, with every option given: the test command's build/ is never
  # configured here, so the two commands can follow each other in either order.
  cmake -S . -B build-run -G Ninja -DCMAKE_BUILD_TYPE=Release -DZELMARITH_QT=ON \
    -DZELMARITH_TESTS=OFF -DZELMARITH_BENCH=OFF -DZELMARITH_FUZZ=OFF -DZELMARITH_SANITIZE=OFF
  cmake --build build-run --target zelmarith -j "$jobs"
  if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "no display: starting the program on a virtual screen (Xvfb)"
    exec xvfb-run -a -s "-screen 0 1024x768x24" build-run/src/app/zelmarith
  fi
  exec build-run/src/app/zelmarith
fi

exec scripts/test-all.sh
