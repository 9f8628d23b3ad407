// SPDX-License-Identifier: GPL-3.0-or-later
// The one file writer: every failure keeps the old file whole and says why in the user's
// words. A full disk is a 64 KB tmpfs where the machine lets the test make one
// (small_disk.sh); a device that takes no byte (/dev/full) stands in for it everywhere.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

#include "app/designfile.h"
#include "widgets/filewriter.h"

using namespace Qt::StringLiterals;

namespace {

QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}

void WriteAll(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

// Fills the file system of `dir`, then frees `leave` bytes of it again.
void Fill(const QString& dir, qint64 leave)
{
    QFile filler(QDir(dir).filePath(u"filler"_s));
    QVERIFY(filler.open(QIODevice::WriteOnly));
    const QByteArray block(4096, 'f');
    qint64 size = 0;
    for (ssize_t n; (n = ::write(filler.handle(), block.constData(), 4096)) > 0;)
        size += n;
    QVERIFY(size > leave);
    QCOMPARE(::ftruncate(filler.handle(), size - leave), 0);
}

}  // namespace

class FileWriterTest : public QObject {
    Q_OBJECT
private slots:
    void reasons_data();
    void reasons();
    void aDeviceThatTakesNothing();
    void failures_data();
    void failures();
    void aFullDisk_data();
    void aFullDisk();
    void notARegularFile_data();
    void notARegularFile();
    void aLinkIsFollowed_data();
    void aLinkIsFollowed();
};

void FileWriterTest::reasons_data()
{
    QTest::addColumn<int>("error");
    QTest::addColumn<QString>("reason");
    QTest::newRow("no space") << ENOSPC << u"немає місця на диску"_s;
    QTest::newRow("over the quota") << EDQUOT << u"немає місця на диску"_s;
    QTest::newRow("no permission") << EACCES << u"немає дозволу"_s;
    QTest::newRow("not permitted") << EPERM << u"немає дозволу"_s;
    QTest::newRow("a folder") << EISDIR << u"це тека"_s;
    QTest::newRow("no folder") << ENOENT << u"теки не існує"_s;
    QTest::newRow("else the system's text") << EIO << QString::fromLocal8Bit(std::strerror(EIO));
}

void FileWriterTest::reasons()
{
    QFETCH(int, error);
    QFETCH(QString, reason);
    QCOMPARE(zelmarith::WriteErrorReason(error), reason);
}

// A write the device refuses, byte one or later, is reported, never taken for a whole one.
void FileWriterTest::aDeviceThatTakesNothing()
{
    const int fd = ::open("/dev/full", O_WRONLY | O_CLOEXEC);
    QVERIFY(fd >= 0);
    QCOMPARE(zelmarith::WriteAllBytes(fd, QByteArray(100000, 'x')), ENOSPC);
    QCOMPARE(zelmarith::WriteAllBytes(fd, QByteArray()), 0);  // nothing to write is no failure
    ::close(fd);
    QCOMPARE(zelmarith::WriteErrorReason(ENOSPC), u"немає місця на диску"_s);
}

void FileWriterTest::failures_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("reason");
    QTest::newRow("the folder does not exist") << u"no folder"_s << u"теки не існує"_s;
    QTest::newRow("a file stands for the folder") << u"file as folder"_s << u"теки не існує"_s;
    QTest::newRow("the path is a folder") << u"folder"_s << u"це тека"_s;
    // Root may write anywhere: the permissions tell nothing then.
    if (::geteuid() != 0) {
        QTest::newRow("a read-only folder") << u"read-only folder"_s << u"немає дозволу"_s;
        QTest::newRow("a read-only file") << u"read-only file"_s << u"немає дозволу"_s;
    }
}

void FileWriterTest::failures()
{
    QFETCH(QString, kind);
    QFETCH(QString, reason);
    QTemporaryDir dir;
    QString path = dir.filePath(u"out.cir"_s);
    WriteAll(path, "old");
    if (kind == u"no folder"_s) {
        path = dir.filePath(u"gone/out.cir"_s);
    } else if (kind == u"file as folder"_s) {
        path = dir.filePath(u"out.cir/x.cir"_s);
    } else if (kind == u"folder"_s) {
        QVERIFY(QDir(dir.path()).mkdir(u"sub"_s));
        path = dir.filePath(u"sub"_s);
    } else if (kind == u"read-only folder"_s) {
        QVERIFY(QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::ExeOwner));
    } else if (kind == u"read-only file"_s) {
        QVERIFY(QFile::setPermissions(path, QFile::ReadOwner));
    }
    const QString said = zelmarith::WriteFileOrSay(path, "new");
    QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QCOMPARE(said, u"Не вдалося записати файл "_s + path + u": "_s + reason);
    QCOMPARE(ReadAll(dir.filePath(u"out.cir"_s)), QByteArray("old"));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{u"out.cir"_s});
}

void FileWriterTest::aFullDisk_data()
{
    QTest::addColumn<qint64>("free");  // bytes left free before the write
    QTest::newRow("nothing free") << qint64(0);
    QTest::newRow("4 KB free") << qint64(4096);
}

// On a full disk a write fails whole: the old file keeps every byte, no temporary file stays,
// and the reason is the disk's. Where no small disk can be made, RLIMIT_FSIZE cuts the write
// short the same way.
void FileWriterTest::aFullDisk()
{
    QFETCH(qint64, free);
    const QByteArray small = qgetenv("ZELMARITH_SMALL_DISK");
    QTemporaryDir own;
    const QString dir = small.isEmpty() ? own.path() : QString::fromLocal8Bit(small);
    const QString design = QDir(dir).filePath(u"a.zelmarith"_s);
    const QString csv = QDir(dir).filePath(u"a.csv"_s);
    const QByteArray oldDesign = "{\"old\": true}\n", oldCsv = "old,csv\n";
    WriteAll(design, oldDesign);
    WriteAll(csv, oldCsv);
    const QByteArray big(15397, 'x');

    rlimit saved{};
    if (small.isEmpty()) {
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &saved);
        rlimit limit = saved;
        limit.rlim_cur = rlim_t(free > 0 ? free : 1);
        QCOMPARE(setrlimit(RLIMIT_FSIZE, &limit), 0);
    } else {
        Fill(dir, free);
    }
    const QString csvSaid = zelmarith::WriteFileOrSay(csv, big);
    const QString designSaid = zelmarith::WriteDesignFile(design, big);
    if (small.isEmpty())
        setrlimit(RLIMIT_FSIZE, &saved);
    QFile::remove(QDir(dir).filePath(u"filler"_s));

    const QString reason =
        small.isEmpty() ? QString::fromLocal8Bit(std::strerror(EFBIG)) : u"немає місця на диску"_s;
    QCOMPARE(csvSaid, u"Не вдалося записати файл "_s + csv + u": "_s + reason);
    QCOMPARE(designSaid, u"cannot be written: "_s + reason);
    QCOMPARE(ReadAll(csv), oldCsv);
    QCOMPARE(ReadAll(design), oldDesign);
    QCOMPARE(QDir(dir).entryList(QDir::Files), (QStringList{u"a.csv"_s, u"a.zelmarith"_s}));
    // With room again the same write goes through.
    QCOMPARE(zelmarith::WriteFileOrSay(csv, big), QString());
    QCOMPARE(ReadAll(csv), big);
    QFile::remove(csv);
    QFile::remove(design);
}

namespace {

// Makes a node of `kind` at `path`: "fifo", "device" (a character device, as /dev/null is),
// "socket". False with `why` where the system does not let it.
bool MakeNode(const QString& kind, const QString& path, QString* why)
{
    const QByteArray name = QFile::encodeName(path);
    int made = -1;
    if (kind == u"fifo"_s) {
        made = ::mkfifo(name.constData(), 0600);
    } else if (kind == u"device"_s) {
        made = ::mknod(name.constData(), S_IFCHR | 0600, makedev(1, 3));
    } else {
        const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        if (fd >= 0 && name.size() < qsizetype(sizeof address.sun_path)) {
            std::memcpy(address.sun_path, name.constData(), std::size_t(name.size()));
            made = ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
        }
        if (fd >= 0)
            ::close(fd);  // the socket's node stays
    }
    if (made != 0)
        *why = QString::fromLocal8Bit(std::strerror(errno));
    return made == 0;
}

}  // namespace

void FileWriterTest::notARegularFile_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("throughLink");
    QTest::addColumn<QString>("reason");
    QTest::newRow("a FIFO") << u"fifo"_s << false << u"це канал (FIFO), а не звичайний файл"_s;
    QTest::newRow("a device") << u"device"_s << false << u"це пристрій, а не звичайний файл"_s;
    QTest::newRow("a socket") << u"socket"_s << false << u"це сокет, а не звичайний файл"_s;
    QTest::newRow("a link to a device")
        << u"device"_s << true << u"це пристрій, а не звичайний файл"_s;
}

// A device, a FIFO or a socket is refused with its name and left exactly as it was: no file
// renamed over it, no byte written to it, no temporary file beside it. (Writing to it would
// block on a FIFO with no reader, or go to whatever the device is.)
void FileWriterTest::notARegularFile()
{
    QFETCH(QString, kind);
    QFETCH(bool, throughLink);
    QFETCH(QString, reason);
    QTemporaryDir dir;
    const QString node = dir.filePath(u"node"_s);
    QString why;
    if (!MakeNode(kind, node, &why))
        QSKIP(qPrintable(u"no "_s + kind + u" can be made here: "_s + why));
    struct stat before {};
    QCOMPARE(::lstat(QFile::encodeName(node).constData(), &before), 0);
    QString path = node;
    if (throughLink) {
        path = dir.filePath(u"link"_s);
        QVERIFY(QFile::link(node, path));
    }

    QCOMPARE(zelmarith::WriteFileOrSay(path, "new"),
             u"Не вдалося записати файл "_s + path + u": "_s + reason);
    QCOMPARE(zelmarith::WriteDesignFile(path, "new"), u"cannot be written: "_s + reason);
    struct stat after {};
    QCOMPARE(::lstat(QFile::encodeName(node).constData(), &after), 0);
    QCOMPARE(after.st_mode, before.st_mode);
    QCOMPARE(after.st_ino, before.st_ino);
    QCOMPARE(after.st_rdev, before.st_rdev);
    QCOMPARE(after.st_size, before.st_size);
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System),
             throughLink ? (QStringList{u"link"_s, u"node"_s}) : QStringList{u"node"_s});
}

void FileWriterTest::aLinkIsFollowed_data()
{
    QTest::addColumn<QString>("target");  // relative to the link's folder, as `ln -s` takes it
    QTest::addColumn<bool>("exists");
    QTest::newRow("a file beside it") << u"real.cir"_s << true;
    QTest::newRow("a file in another folder") << u"sub/real.cir"_s << true;
    QTest::newRow("through a second link") << u"second"_s << true;
    QTest::newRow("a file not there yet") << u"sub/new.cir"_s << false;
}

// The file a link points to is replaced; the link stays the same link.
void FileWriterTest::aLinkIsFollowed()
{
    QFETCH(QString, target);
    QFETCH(bool, exists);
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkdir(u"sub"_s));
    const QString real = dir.filePath(target == u"second"_s ? u"sub/real.cir"_s : target);
    if (exists)
        WriteAll(real, "old");
    if (target == u"second"_s)
        QCOMPARE(
            ::symlink("sub/real.cir", QFile::encodeName(dir.filePath(u"second"_s)).constData()), 0);
    const QString link = dir.filePath(u"out.cir"_s);
    QCOMPARE(::symlink(QFile::encodeName(target).constData(), QFile::encodeName(link).constData()),
             0);

    QCOMPARE(zelmarith::WriteFileOrSay(link, "new"), QString());
    QCOMPARE(QFileInfo(link).isSymLink(), true);
    char points[256] = {};
    QVERIFY(::readlink(QFile::encodeName(link).constData(), points, sizeof points - 1) > 0);
    QCOMPARE(QString::fromLocal8Bit(points), target);
    QCOMPARE(ReadAll(real), QByteArray("new"));
    // No temporary file stays beside either.
    const QStringList names = {u"real.cir"_s, u"new.cir"_s, u"out.cir"_s, u"second"_s};
    for (const QString& folder : {dir.path(), dir.filePath(u"sub"_s)})
        for (const QString& name :
             QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System))
            QVERIFY2(names.contains(name), qPrintable(name));
}

QTEST_MAIN(FileWriterTest)
#include "filewriter_test.moc"
