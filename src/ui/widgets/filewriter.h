// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one way the program writes a file: the bytes are made in memory first, then written
// whole to a temporary file beside the target, which takes the target's place only when every
// byte is on the disk. On any failure the old file stays exactly as it was, and the reason is
// said in the user's words, from the system's own error.
#include <QByteArray>
#include <QString>

namespace zelmarith {

// The reason for the system error `error` (an errno value), in Ukrainian: "немає місця на
// диску", "немає дозволу", "це тека", "теки не існує", or the system's own text.
QString WriteErrorReason(int error);

// Writes all of `bytes` to the open descriptor `fd`, retrying short writes. Returns 0, or the
// errno of the write that failed (ENOSPC when the device takes no more and says nothing).
int WriteAllBytes(int fd, const QByteArray& bytes);

// Writes `bytes` to `path` whole, or not at all. A symbolic link is followed: the file it
// points to is replaced, the link stays. Where `path` is there and is no regular file (a
// device, a FIFO, a socket) nothing is written at all, and the reason names what it is.
// Returns an empty text, or the reason it failed as WriteErrorReason gives it.
QString WriteWholeFile(const QString& path, const QByteArray& bytes);

// The sentence a box or a line shows for a write that failed: "Не вдалося записати файл PATH:
// REASON".
QString WriteFailedText(const QString& path, const QString& reason);

// WriteWholeFile with that sentence: empty on success.
QString WriteFileOrSay(const QString& path, const QByteArray& bytes);

}  // namespace zelmarith
