#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the command given with ZELMARITH_SMALL_DISK naming an empty 64 KB tmpfs of a private
# mount namespace, where the machine lets one be made (unshare, as root or in a user
# namespace); elsewhere runs it without, and the test uses its own fallback.
if unshare -rm true 2>/dev/null; then
  exec unshare -rm sh -c '
    d=$(mktemp -d) || exit 1
    mount -t tmpfs -o size=64k zelmarith "$d" || exit 1
    ZELMARITH_SMALL_DISK="$d" "$@"
    status=$?
    umount "$d"
    rmdir "$d"
    exit $status' sh "$@"
fi
exec "$@"
