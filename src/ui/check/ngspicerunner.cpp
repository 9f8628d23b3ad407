// SPDX-License-Identifier: GPL-3.0-or-later
#include "check/ngspicerunner.h"

#include <QCoreApplication>
#include <signal.h>
#include <unistd.h>

#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <string_view>
#include <utility>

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

}  // namespace

NgspiceRunner::NgspiceRunner(QObject* parent) : QObject(parent) {}

NgspiceRunner::~NgspiceRunner() { stop(); }

bool NgspiceRunner::start(const QString& program, const std::string& netlist, int limitMs)
{
    stop();
    auto dir = std::make_unique<QTemporaryDir>();
    const QString path = dir->filePath(u"zelmarith.cir"_s);
    if (!dir->isValid() || !WriteWholeFile(path, QByteArray::fromStdString(netlist)).isEmpty())
        return false;
    dir_ = std::move(dir);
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
    // A group of its own, so that a stop reaches whatever it starts.
    process_->setChildProcessModifier([] { ::setpgid(0, 0); });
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
    return true;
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
