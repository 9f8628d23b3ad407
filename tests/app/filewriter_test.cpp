// SPDX-License-Identifier: GPL-3.0-or-later
// The one file writer: every failure keeps the old file whole and says why in the user's
// words. A full disk is a 64 KB tmpfs where the machine lets the test make one
// (small_disk.sh); a device that takes no byte (/dev/full) stands in for it everywhere.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <sys/resource.h>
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

QTEST_MAIN(FileWriterTest)
#include "filewriter_test.moc"
