// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/filewriter.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <cerrno>
#include <cstring>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace zelmarith {

QString WriteErrorReason(int error)
{
    switch (error) {
    case ENOSPC:
    case EDQUOT:
        return QCoreApplication::translate("FileWriter", "немає місця на диску");
    case EACCES:
    case EPERM:
        return QCoreApplication::translate("FileWriter", "немає дозволу");
    case EISDIR:
        return QCoreApplication::translate("FileWriter", "це тека");
    case ENOENT:
    case ENOTDIR:
        return QCoreApplication::translate("FileWriter", "теки не існує");
    default:
        return QString::fromLocal8Bit(std::strerror(error));
    }
}

int WriteAllBytes(int fd, const QByteArray& bytes)
{
    const char* data = bytes.constData();
    qint64 left = bytes.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, data, static_cast<std::size_t>(left));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return errno;
        if (n == 0)
            return ENOSPC;
        data += n;
        left -= n;
    }
    return 0;
}

namespace {

// Why the file could not be opened for writing: QSaveFile keeps no errno, so the path is
// looked at the way open() would have.
int OpenError(const QString& path)
{
    const QFileInfo info(path);
    if (info.isDir())
        return EISDIR;
    const QString folder = info.absolutePath();
    const QFileInfo dir(folder);
    if (!dir.exists())
        return ENOENT;
    if (!dir.isDir())
        return ENOTDIR;
    if (::access(QFile::encodeName(folder).constData(), W_OK | X_OK) != 0)
        return errno;
    if (info.exists() && ::access(QFile::encodeName(path).constData(), W_OK) != 0)
        return errno;
    return 0;
}

}  // namespace

QString WriteWholeFile(const QString& path, const QByteArray& bytes)
{
    if (const int error = OpenError(path))
        return WriteErrorReason(error);
    QSaveFile file(path);
    errno = 0;
    if (!file.open(QIODevice::WriteOnly)) {
        const int error = errno;
        return error ? WriteErrorReason(error) : file.errorString();
    }
    // Straight to the descriptor: QFileDevice takes a short write (a full disk, a size limit)
    // for a whole one, and commit() would then put a truncated file in place.
    const int error = WriteAllBytes(static_cast<int>(file.handle()), bytes);
    if (error != 0) {
        file.cancelWriting();
        file.commit();  // removes the temporary file
        return WriteErrorReason(error);
    }
    // commit() flushes to the disk before the rename, and reports a failure of either.
    errno = 0;
    if (!file.commit())
        return errno ? WriteErrorReason(errno) : file.errorString();
    return {};
}

QString WriteFailedText(const QString& path, const QString& reason)
{
    return QCoreApplication::translate("FileWriter", "Не вдалося записати файл ") +
           QDir::toNativeSeparators(path) + u": "_s + reason;
}

QString WriteFileOrSay(const QString& path, const QByteArray& bytes)
{
    const QString reason = WriteWholeFile(path, bytes);
    return reason.isEmpty() ? QString() : WriteFailedText(path, reason);
}

}  // namespace zelmarith
