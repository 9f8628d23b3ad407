// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One ngspice run of a netlist in the background: the netlist in a private temporary folder,
// ngspice in a process group of its own, its output read as it comes and kept up to a cap,
// and what it printed read off the window's thread. A run that hangs, floods its output or is
// stopped ends with its whole group, whatever it started; the folder goes with the run, on
// every way out (the object's destruction included).
#include <QByteArray>
#include <QObject>
#include <optional>
#include <QString>
#include <memory>
#include <string>
#include <thread>

#include "spice/measures.h"

class QProcess;
class QTemporaryDir;
class QTimer;

namespace zelmarith {

// The most of ngspice's output kept; a run that prints more is stopped as flooding.
inline constexpr qsizetype kNgspiceOutputCap = 4 * 1024 * 1024;

// The line that names why a run failed: the first that says "error" or "too small" (in any
// case), else the last with text; Bounded() for the window. Empty when nothing was printed.
QString NgspiceCause(const QByteArray& output);

// Why a run gave no figures, with what goes with it; NgspiceFailureText words it.
struct NgspiceFailure {
    enum class Kind {
        Crashed,     // ended by a signal
        ExitCode,    // exitCode, cause
        NotStarted,  // cause: the system's reason
        TimedOut,    // limitSeconds
        Flooded,     // printed more than kNgspiceOutputCap
    };
    Kind kind = Kind::Crashed;
    int exitCode = 0;
    QString cause;  // ngspice's line (NgspiceCause) or the system's, empty when none
    double limitSeconds = 0;
};

// The whole line that says why, in the window's words and the language of the moment.
QString NgspiceFailureText(const NgspiceFailure& failure);

// How a run ended.
struct NgspiceOutcome {
    // None when ngspice ran to the end with exit code 0.
    std::optional<NgspiceFailure> failure;
    SpiceMeasures measures;  // what it printed, when it ran to the end
};

class NgspiceRunner : public QObject {
    Q_OBJECT
public:
    explicit NgspiceRunner(QObject* parent = nullptr);
    ~NgspiceRunner() override;  // ends a run under way, without `ended`

    // Starts `program` (found on PATH by the caller) on `netlist`, stopped after `limitMs`.
    // Empty when started; else, with nothing started, why the temporary folder or file
    // could not be made (the system's reason, in the user's words where it has them).
    QString start(const QString& program, const std::string& netlist, int limitMs);
    // Ends the run under way, if any, without `ended`.
    void stop();
    bool running() const { return process_ != nullptr || parsing_; }

signals:
    // Once per run that was not stopped: finished, failed, timed out or flooding.
    void ended(const zelmarith::NgspiceOutcome& outcome);

private:
    void read();
    void processFinished();
    // Kills the whole group and reaps ngspice; the folder and the output go.
    void endProcess();
    void fail(const NgspiceFailure& failure);
    void joinParser();

    QProcess* process_ = nullptr;
    qint64 group_ = 0;  // the process group of the run, ngspice's own pid
    QTimer* timer_ = nullptr;
    int limitMs_ = 0;
    std::unique_ptr<QTemporaryDir> dir_;
    int lock_ = -1;  // the folder's lock (flock), held while the folder is in use
    QByteArray output_;
    std::thread parser_;
    bool parsing_ = false;
    unsigned run_ = 0;  // counts the runs started: a late result of a stopped run is dropped
};

}  // namespace zelmarith
