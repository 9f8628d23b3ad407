// SPDX-License-Identifier: GPL-3.0-or-later
#include "check/ngspicerunner.h"

#include <QCoreApplication>
#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <string_view>
#include <utility>
#include <vector>

#include "numfield/numfield.h"
#include "check/simulationcomparison.h"
#include "widgets/filewriter.h"
#include "widgets/outsidetext.h"

using namespace Qt::StringLiterals;

namespace zelmarith {

QString NgspiceCause(const QByteArray& output)
{
    QByteArray last;
    for (qsizetype start = 0; start < output.size();) {
        qsizetype end = output.indexOf('\n', start);
        if (end < 0)
            end = output.size();
        const QByteArray line = output.mid(start, end - start).trimmed();
        start = end + 1;
        if (line.isEmpty())
            continue;
        // A cause is printed before the statistics that end every run.
        const QByteArray lower = line.toLower();
        if (lower.contains("error") || lower.contains("too small"))
            return Bounded(QString::fromLocal8Bit(line));
        last = line;
    }
    return Bounded(QString::fromLocal8Bit(last));
}

QString NgspiceFailureText(const NgspiceFailure& f)
{
    using Kind = NgspiceFailure::Kind;
    switch (f.kind) {
    case Kind::Crashed:
        return QCoreApplication::translate("NgspiceRunner",
                                           "ngspice завершився аварійно; таблицю не змінено.");
    case Kind::ExitCode:
        return QCoreApplication::translate("NgspiceRunner", "ngspice завершився з кодом ") +
               QString::number(f.exitCode) + (f.cause.isEmpty() ? QString() : u": "_s + f.cause) +
               QCoreApplication::translate("NgspiceRunner", "; таблицю не змінено.");
    case Kind::NotStarted:
        return QCoreApplication::translate("NgspiceRunner", "ngspice не запустився: ") + f.cause;
    case Kind::TimedOut:
        return QCoreApplication::translate("NgspiceRunner", "ngspice не закінчив за ") +
               FigureText(f.limitSeconds, DecimalSeparator()) +
               QCoreApplication::translate("NgspiceRunner", " с: перевірку зупинено.");
    case Kind::Flooded:
        return QCoreApplication::translate("NgspiceRunner", "ngspice надрукував понад ") +
               QString::number(kNgspiceOutputCap / (1024 * 1024)) +
               QCoreApplication::translate("NgspiceRunner", " МБ: перевірку зупинено.");
    }
    return {};
}

namespace {

// What a run that ended by itself printed, read into its outcome.
NgspiceOutcome Digest(const QByteArray& output, bool crashed, int exitCode)
{
    NgspiceOutcome o;
    if (crashed)
        o.failure = NgspiceFailure{NgspiceFailure::Kind::Crashed, 0, {}, 0};
    else if (exitCode != 0)
        o.failure =
            NgspiceFailure{NgspiceFailure::Kind::ExitCode, exitCode, NgspiceCause(output), 0};
    else
        o.measures = ParseSpiceOutput(std::string_view(output.constData(), output.size()));
    return o;
}

// A run's folder: this name and six characters more, in the temporary folder. The run holds a
// lock on the folder from before its netlist is written until the folder is gone.
constexpr char kFolderPrefix[] = "zelmarith-ngspice-";
constexpr char kNetlistName[] = "zelmarith.cir";

// Removes the folders of runs whose program ended without removing them (killed, or the
// machine stopped): only folders of this program's name, of this user, that are not links,
// whose netlist is written (so their run held the lock) and whose lock nobody holds any more.
void RemoveDeadRunsFolders()
{
    const QByteArray temp = QFile::encodeName(QDir::tempPath());
    DIR* dir = ::opendir(temp.constData());
    if (!dir)
        return;
    const std::string_view prefix(kFolderPrefix);
    while (const dirent* entry = ::readdir(dir)) {
        const std::string_view name(entry->d_name);
        if (name.size() != prefix.size() + 6 || name.substr(0, prefix.size()) != prefix)
            continue;
        struct stat st {};
        if (::fstatat(::dirfd(dir), entry->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0 ||
            !S_ISDIR(st.st_mode) || st.st_uid != ::geteuid())
            continue;
        const int fd =
            ::openat(::dirfd(dir), entry->d_name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (fd < 0)
            continue;
        struct stat netlist {};
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0 &&
            ::fstatat(fd, kNetlistName, &netlist, AT_SYMLINK_NOFOLLOW) == 0)
            QDir(QFile::decodeName(temp + '/' + QByteArray(entry->d_name))).removeRecursively();
        ::close(fd);
    }
    ::closedir(dir);
}

// The living processes below `root`, from /proc. ngspice is a subreaper (start()), so what its
// children leave behind, in a session of their own too, stays below it while it lives.
std::vector<pid_t> Descendants(pid_t root)
{
    std::vector<std::pair<pid_t, pid_t>> parentOf;  // (parent, pid)
    if (DIR* proc = ::opendir("/proc")) {
        while (const dirent* entry = ::readdir(proc)) {
            char* end = nullptr;
            const long pid = std::strtol(entry->d_name, &end, 10);
            if (pid <= 0 || *end != '\0')
                continue;
            char path[64];
            std::snprintf(path, sizeof path, "/proc/%ld/stat", pid);
            QFile stat(QString::fromLatin1(path));
            if (!stat.open(QIODevice::ReadOnly))
                continue;
            // "pid (name) state ppid ...": the name may hold anything, the last ')' ends it.
            const QByteArray line = stat.read(1024);
            const qsizetype close = line.lastIndexOf(')');
            char state = 0;
            long parent = 0;
            if (close < 0 ||
                std::sscanf(line.constData() + close + 1, " %c %ld", &state, &parent) != 2 ||
                state == 'Z' || state == 'X')
                continue;
            parentOf.emplace_back(pid_t(parent), pid_t(pid));
        }
        ::closedir(proc);
    }
    std::vector<pid_t> below;
    std::vector<pid_t> open{root};
    while (!open.empty()) {
        const pid_t parent = open.back();
        open.pop_back();
        for (const auto& [p, pid] : parentOf) {
            if (p == parent) {
                below.push_back(pid);
                open.push_back(pid);
            }
        }
    }
    return below;
}

// Ends `root` and everything below it: `root` stopped first, so that it starts nothing more,
// then whatever is below it killed until nothing new is found (a child made between the look
// and the kill is found the next time), then its group.
void KillTree(pid_t root)
{
    ::kill(root, SIGSTOP);
    std::set<pid_t> killed;
    for (int round = 0; round < 100; ++round) {
        bool found = false;
        for (const pid_t pid : Descendants(root)) {
            if (killed.insert(pid).second) {
                ::kill(pid, SIGKILL);
                found = true;
            }
        }
        if (!found)
            break;
    }
    ::kill(-root, SIGKILL);
    ::kill(root, SIGKILL);
}

}  // namespace

NgspiceRunner::NgspiceRunner(QObject* parent) : QObject(parent) {}

NgspiceRunner::~NgspiceRunner() { stop(); }

QString NgspiceRunner::start(const QString& program, const std::string& netlist, int limitMs)
{
    stop();
    RemoveDeadRunsFolders();
    auto dir = std::make_unique<QTemporaryDir>(QDir::tempPath() + u'/' +
                                               QString::fromLatin1(kFolderPrefix) + u"XXXXXX"_s);
    if (!dir->isValid())
        return Bounded(dir->errorString());
    const int lock =
        ::open(QFile::encodeName(dir->path()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (lock < 0 || ::flock(lock, LOCK_EX) != 0) {
        const QString reason = WriteErrorReason(errno);
        if (lock >= 0)
            ::close(lock);
        return reason;
    }
    const QString path = dir->filePath(QString::fromLatin1(kNetlistName));
    if (QString reason = WriteWholeFile(path, QByteArray::fromStdString(netlist));
        !reason.isEmpty()) {
        dir.reset();
        ::close(lock);
        return reason;
    }
    dir_ = std::move(dir);
    lock_ = lock;
    limitMs_ = limitMs;
    ++run_;

    const SpiceCommand command = NgspiceCommand(path.toStdString());
    QStringList arguments;
    for (const std::string& a : command.arguments)
        arguments << QString::fromStdString(a);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const auto& [name, value] : command.environment)
        environment.insert(QString::fromStdString(name), QString::fromStdString(value));

    process_ = new QProcess(this);
    process_->setProcessEnvironment(environment);
    process_->setProcessChannelMode(QProcess::MergedChannels);
    process_->setWorkingDirectory(dir_->path());
    // A group of its own, so that a stop reaches whatever it starts; a subreaper, so that
    // what leaves the group stays below it (KillTree); and it ends with the program, however
    // the program ends.
    const pid_t self = ::getpid();
    process_->setChildProcessModifier([self] {
        ::setpgid(0, 0);
        ::prctl(PR_SET_CHILD_SUBREAPER, 1);
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
        if (::getppid() != self)
            ::_exit(127);
    });
    connect(process_, &QProcess::readyRead, this, &NgspiceRunner::read);
    connect(process_, &QProcess::finished, this, &NgspiceRunner::processFinished);
    // Queued: start() may report it before it returns.
    const unsigned run = run_;
    connect(
        process_, &QProcess::errorOccurred, this,
        [this, run](QProcess::ProcessError e) {
            if (e == QProcess::FailedToStart && process_ && run == run_)
                fail({NgspiceFailure::Kind::NotStarted, 0, Bounded(process_->errorString()), 0});
        },
        Qt::QueuedConnection);
    if (!timer_) {
        timer_ = new QTimer(this);
        timer_->setSingleShot(true);
        connect(timer_, &QTimer::timeout, this, [this] {
            fail({NgspiceFailure::Kind::TimedOut, 0, {}, limitMs_ / 1000.0});
        });
    }
    timer_->start(limitMs);
    process_->start(program, arguments);
    group_ = process_->processId();
    return {};
}

void NgspiceRunner::read()
{
    if (!process_)
        return;
    const QByteArray chunk = process_->readAll();
    if (output_.size() + chunk.size() > kNgspiceOutputCap) {
        fail({NgspiceFailure::Kind::Flooded, 0, {}, 0});
        return;
    }
    output_ += chunk;
}

void NgspiceRunner::processFinished()
{
    if (!process_)
        return;
    read();  // what is left in the pipe; a flood ends the run there
    if (!process_)
        return;
    const bool crashed = process_->exitStatus() == QProcess::CrashExit;
    const int exitCode = process_->exitCode();
    QByteArray output = std::exchange(output_, {});
    endProcess();
    // Reading megabytes is off the window's thread; the result comes back through its loop.
    parsing_ = true;
    const unsigned run = run_;
    parser_ = std::thread([this, run, crashed, exitCode, output = std::move(output)] {
        NgspiceOutcome outcome = Digest(output, crashed, exitCode);
        QMetaObject::invokeMethod(
            this,
            [this, run, outcome = std::move(outcome)] {
                if (run != run_)
                    return;
                joinParser();
                parsing_ = false;
                emit ended(outcome);
            },
            Qt::QueuedConnection);
    });
}

void NgspiceRunner::endProcess()
{
    if (timer_)
        timer_->stop();
    if (QProcess* process = std::exchange(process_, nullptr)) {
        process->disconnect(this);
        // While it is not reaped its pid is still its own: it, and what it started, go.
        if (group_ > 0 && process->state() != QProcess::NotRunning)
            KillTree(pid_t(group_));
        // The group: what ngspice (or a wrapper in its place) left behind, even once it ended.
        if (group_ > 0)
            ::kill(pid_t(-group_), SIGKILL);
        process->kill();
        process->waitForFinished(1000);  // at once after a kill
        process->deleteLater();
    }
    group_ = 0;
    output_ = QByteArray();
    dir_.reset();
    // Held until the folder is gone: RemoveDeadRunsFolders takes a folder without it for dead.
    if (lock_ >= 0)
        ::close(std::exchange(lock_, -1));
}

void NgspiceRunner::fail(const NgspiceFailure& failure)
{
    endProcess();
    emit ended(NgspiceOutcome{failure, {}});
}

void NgspiceRunner::joinParser()
{
    if (parser_.joinable())
        parser_.join();
}

void NgspiceRunner::stop()
{
    ++run_;  // a result of the parser still on its way is dropped
    endProcess();
    joinParser();
    parsing_ = false;
}

}  // namespace zelmarith
