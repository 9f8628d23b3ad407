// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/filewriter.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <cerrno>
#include <cstring>
#include <sys/stat.h>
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

// The file the bytes are for: `path` with its symbolic links followed, so that a link stays a
// link and the file it points to is the one replaced (empty when the links go round).
QString LinkedFile(const QString& path)
{
    QFileInfo info(path);
    for (int hops = 0; info.isSymLink(); ++hops) {
        if (hops == 40)
            return {};
        info.setFile(info.symLinkTarget());
    }
    return info.absoluteFilePath();
}

// Why an existing `path` that is no regular file is left alone: a device, a FIFO or a socket
// would be replaced by a regular file, and a file put in the place of /dev/null breaks the
// system. Empty for a regular file, a folder (said as OpenError says it) and a missing one.
QString NotRegularReason(const QString& path)
{
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0 || S_ISREG(st.st_mode) ||
        S_ISDIR(st.st_mode))
        return {};
    if (S_ISCHR(st.st_mode) || S_ISBLK(st.st_mode))
        return QCoreApplication::translate("FileWriter", "це пристрій, а не звичайний файл");
    if (S_ISFIFO(st.st_mode))
        return QCoreApplication::translate("FileWriter", "це канал (FIFO), а не звичайний файл");
    if (S_ISSOCK(st.st_mode))
        return QCoreApplication::translate("FileWriter", "це сокет, а не звичайний файл");
    return QCoreApplication::translate("FileWriter", "це не звичайний файл");
}

}  // namespace

QString WriteWholeFile(const QString& requested, const QByteArray& bytes)
{
    const QString path = LinkedFile(requested);
    if (path.isEmpty())
        return WriteErrorReason(ELOOP);
    // Refused, not written into: nothing is renamed over it, and nothing is written to it.
    if (QString reason = NotRegularReason(path); !reason.isEmpty())
        return reason;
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
    // Made a device or a FIFO while the bytes were written: still left alone.
    if (QString reason = NotRegularReason(path); !reason.isEmpty()) {
        file.cancelWriting();
        file.commit();
        return reason;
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
