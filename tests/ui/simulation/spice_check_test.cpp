// SPDX-License-Identifier: GPL-3.0-or-later
// The design the check window shows, leaving the program: the SPICE netlist that ngspice runs,
// the waveforms as CSV read back, and the window's ngspice button with the real ngspice and
// with fakes on PATH that are missing, fail, hang or print something else.
#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <unistd.h>

#include <QDate>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

#include "app/language.h"
#include "numfield/numfield.h"
#include "mainwindow/tform1.h"
#include "check/checkexporter.h"
#include "check/checkwindowcontroller.h"
#include "spice/csv.h"
#include "spice/measures.h"
#include "support/appfixture.h"
#include "widgets/tedit.h"

using namespace Qt::StringLiterals;

using F = zelmarith::RectifierField;

namespace {

void Type(TEdit* edit, const QString& text)
{
    edit->setFocus();
    edit->selectAll();
    QTest::keyClicks(edit, text);
}

// The rows of a table as tab-separated lines.
QStringList Rows(QTableWidget* table)
{
    QStringList rows;
    for (int r = 0; r < table->rowCount(); ++r) {
        QStringList cells;
        for (int c = 0; c < table->columnCount(); ++c)
            cells << (table->item(r, c) ? table->item(r, c)->text() : QString());
        rows << cells.join(u'\t');
    }
    return rows;
}

double Number(QString text)
{
    bool ok = false;
    const double value = text.replace(u',', u'.').toDouble(&ok);
    return ok ? value : qQNaN();
}

// A stand-in for ngspice: an executable script `ngspice` in `dir`.
bool WriteFake(const QString& dir, const QByteArray& body)
{
    QFile file(dir + u"/ngspice"_s);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // A body with its own "#!" line is written as it is.
    file.write((body.startsWith("#!") ? body : "#!/bin/sh\n" + body) + "\n");
    file.close();
    return file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                               QFileDevice::ExeOwner);
}

// What a fake prints for a complete run: every measure, none equal to the engine's.
const QByteArray kFakeMeasures =
    "echo 'u0 = 1.0e1'; echo 'ripplepp = 1'; echo 'diodepeak = 2';"
    "echo 'diodemean = 0.5'; echo 'windingrms = 1.5';"
    "echo 'reversepeak = 20'";

}  // namespace

class SpiceCheckTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void netlistRunsInNgspice();
    void waveformsReadBack();
    void inputLines_data();
    void inputLines();
    void nothingToExport_data();
    void nothingToExport();
    void designBeyondTheNetlist();
    void ngspiceFaults_data();
    void ngspiceFaults();
    void stopEndsTheWholeGroup_data();
    void stopEndsTheWholeGroup();
    void killedProgramLeavesNothing();
    void ngspiceMissingWhenShown();
    void temporaryFileNotWrittenSaysWhy();
    void tableFollowsTheDesign();
    void realNgspiceAgrees();
    void lineWordedAgainInAnotherLanguage();

private:
    QWidget* showCheck();
    QPushButton* button() const;
    QString line() const;
    QTableWidget* table() const;
    bool clickAndWait(int timeoutMs = 10000);

    std::unique_ptr<zelmarith::AppServices> app_;
    TForm1* form_ = nullptr;
    CheckWindowController* check_ = nullptr;
    QByteArray path_;  // PATH as the test started
};

void SpiceCheckTest::initTestCase()
{
    zelmarith::SetDecimalSeparator(',');
    path_ = qgetenv("PATH");
}

void SpiceCheckTest::init()
{
    app_ = zelmarith::test::StartApp();
    form_ = &app_->mainWindow();
    check_ = &app_->checkWindow();
    QVERIFY(QTest::qWaitForWindowExposed(form_));
}

void SpiceCheckTest::cleanup()
{
    form_ = nullptr;
    check_ = nullptr;
    app_.reset();
    qputenv("PATH", path_);
}

QWidget* SpiceCheckTest::showCheck()
{
    if (!check_->showFromMenu())
        return nullptr;
    QWidget* window = check_->window();
    return QTest::qWaitForWindowExposed(window) ? window : nullptr;
}

QPushButton* SpiceCheckTest::button() const
{
    return check_->window()->findChild<QPushButton*>(u"ButtonNgspice"_s);
}

// The line shown, which a screen reader reads too: its name says the same, or this says so.
QString SpiceCheckTest::line() const
{
    const QLabel* label = check_->window()->findChild<QLabel*>(u"LabelNgspice"_s);
    if (!label->text().isEmpty() && !label->accessibleName().endsWith(label->text()))
        return u"the accessible name is not the line: "_s + label->accessibleName();
    return label->text();
}

QTableWidget* SpiceCheckTest::table() const
{
    return check_->window()->findChild<QTableWidget*>(u"TableNgspice"_s);
}

// Presses the ngspice button and waits for the run to end.
bool SpiceCheckTest::clickAndWait(int timeoutMs)
{
    QSignalSpy ended(check_, &CheckWindowController::ngspiceEnded);
    button()->click();
    return ended.count() == 1 || ended.wait(timeoutMs);
}

// The file exported runs in ngspice unchanged and prints every measure; its header names the
// program, the inputs and today's date.
void SpiceCheckTest::netlistRunsInNgspice()
{
    const QString ngspice = QStandardPaths::findExecutable(u"ngspice"_s);
    if (ngspice.isEmpty())
        QSKIP("ngspice is not on PATH");
    form_->buttonRaschet()->click();
    QTemporaryDir dir;
    const QString path = dir.filePath(u"design.cir"_s);
    QString error;
    QVERIFY2(check_->exportNetlist(path, &error), qPrintable(error));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(file.readAll());
    QVERIFY(text.startsWith(u"* Zelmarith"_s));
    QVERIFY(text.contains(u"Date: "_s + QDate::currentDate().toString(Qt::ISODate)));
    // The initial design is given its ripple; the capacitance follows on the same line.
    for (const char* input : {"U0 = 12 V", "I0 = 1 A", "F = 50 Hz", "DUpr = ", "Rtr = ", "Kp0 = "})
        QVERIFY2(text.contains(u"*   "_s + QString::fromLatin1(input)), input);
    QVERIFY(text.contains(u"(given), C0 = "_s));
    QVERIFY(text.trimmed().endsWith(u".end"_s));

    QProcess run;
    run.setProcessChannelMode(QProcess::MergedChannels);
    run.start(ngspice, {u"-b"_s, path});
    QVERIFY(run.waitForFinished(120000));
    const QByteArray output = run.readAll();
    QVERIFY2(run.exitStatus() == QProcess::NormalExit && run.exitCode() == 0, output.constData());
    const zelmarith::SpiceMeasures measures = zelmarith::ParseSpiceOutput(output.toStdString());
    QVERIFY2(measures.complete(), output.constData());
}

// The CSV holds the waveforms the plots show, sample for sample, each number exact.
// The netlist's comment lines name the inputs as entered (I0 without the program's own
// addend), what was given first, and with the parts the design as built.
void SpiceCheckTest::inputLines_data()
{
    QTest::addColumn<int>("given");
    QTest::addColumn<bool>("asBuilt");
    QTest::addColumn<QStringList>("lines");
    const QStringList common = {u"U0 = 12 V"_s, u"I0 = 1.5 A"_s, u"F = 50 Hz"_s, u"DUpr = 0.7 V"_s,
                                u"Rtr = 0.85 Ohm"_s};
    QTest::newRow("ripple given") << int(zelmarith::Given::Ripple) << false
                                  << (common + QStringList{u"Kp0 = 0.1 (given), C0 = 2200 uF"_s});
    QTest::newRow("capacitance given, as built")
        << int(zelmarith::Given::Capacitance) << true
        << (common + QStringList{u"C0 = 2200 uF (given), Kp0 = 0.1"_s,
                                 u"As built: transformer 12 V 20 VA, regulation 10 %; capacitor "
                                 u"2200 uF 25 V; diode 1N4007"_s});
}

void SpiceCheckTest::inputLines()
{
    QFETCH(int, given);
    QFETCH(bool, asBuilt);
    QFETCH(QStringList, lines);
    zelmarith::CheckDesign design;
    design.circuit = zelmarith::Circuit::Bridge;
    design.given = zelmarith::Given(given);
    design.U0 = 12, design.I0 = 1.5 + static_cast<double>(zelmarith::kCurrentAddend),
    design.Kp0 = 0.1;
    design.C0uF = 2200, design.Rn = 8, design.F = 50, design.DUpr = 0.7, design.Rtr = 0.85;
    zelmarith::AsBuiltDesign built;
    built.circuit = design.circuit;
    built.parts.U2n = 12, built.parts.S = 20, built.parts.reg = 10;
    built.parts.C0uF = 2200, built.parts.UC = 25;
    built.diode = "1N4007";
    built.asBuilt.forward.rT = 0.02;
    const zelmarith::NetlistDesign netlist =
        zelmarith::NetlistDesignOf(design, asBuilt ? &built : nullptr);
    QStringList got;
    for (const std::string& line : netlist.inputLines)
        got << QString::fromStdString(line);
    QCOMPARE(got, lines);
    QCOMPARE(netlist.rT, asBuilt ? 0.02 : 0.0);
}

void SpiceCheckTest::waveformsReadBack()
{
    form_->buttonRaschet()->click();
    QVERIFY(showCheck());
    QTemporaryDir dir;
    const QString path = dir.filePath(u"waves.csv"_s);
    QString error;
    QVERIFY2(check_->exportWaveforms(path, &error), qPrintable(error));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
    QVERIFY(text.endsWith("\r\n"));
    QList<QByteArray> lines = text.split('\n');
    lines.removeLast();  // after the last CRLF
    for (const QByteArray& l : lines)
        QVERIFY(l.endsWith('\r'));
    QCOMPARE(lines.first(), QByteArray("\"time, ms\",\"output voltage, V\",\"diode current, A\","
                                       "\"winding current, A\"\r"));

    const zelmarith::SimulationWaveforms& shown = check_->lastCheck().waveforms;
    QVERIFY(shown.timeMs.size() > 100);
    QCOMPARE(lines.size() - 1, qsizetype(shown.timeMs.size()));
    const std::vector<double>* columns[] = {&shown.timeMs, &shown.output, &shown.diodeCurrent,
                                            &shown.windingCurrent};
    for (qsizetype r = 1; r < lines.size(); ++r) {
        const QList<QByteArray> fields = lines[r].chopped(1).split(',');
        QCOMPARE(fields.size(), 4);
        for (int c = 0; c < 4; ++c) {
            bool ok = false;
            QCOMPARE(fields[c].toDouble(&ok), (*columns[c])[std::size_t(r - 1)]);
            QVERIFY(ok);
        }
    }
    // Two periods of 50 Hz, in ms.
    QCOMPARE(shown.timeMs.front(), 0.0);
    QCOMPARE(shown.timeMs.back(), 40.0);
}

void SpiceCheckTest::nothingToExport_data()
{
    QTest::addColumn<QString>("u0");  // typed into U0 after a first run; empty: no run at all
    QTest::newRow("no run") << QString();
    QTest::newRow("failed run") << u"x"_s;
}

// Without a successful run there is no design: nothing is written, and the reason is given.
void SpiceCheckTest::nothingToExport()
{
    QFETCH(QString, u0);
    if (!u0.isEmpty()) {
        form_->buttonRaschet()->click();
        Type(form_->edit(F::EditU0), u0);
    }
    QVERIFY(!form_->lastRun() || form_->lastRun()->failed());
    QTemporaryDir dir;
    for (const QString& name : {u"a.cir"_s, u"a.csv"_s}) {
        QString error;
        const QString path = dir.filePath(name);
        QVERIFY(!(name.endsWith(u".cir"_s) ? check_->exportNetlist(path, &error)
                                           : check_->exportWaveforms(path, &error)));
        QVERIFY(error.contains(u"немає вдалого розрахунку"_s));
        QVERIFY(!QFile::exists(path));
    }
}

// A design the program accepts but whose netlist would overflow a double (the bridge's centring
// resistors at U0 = 1e303 V) is refused: no file with an "inf", and the export says why.
void SpiceCheckTest::designBeyondTheNetlist()
{
    Type(form_->edit(F::EditU0), u"1e303"_s);
    form_->buttonRaschet()->click();
    QVERIFY(form_->lastRun() && !form_->lastRun()->failed());
    QTemporaryDir dir;
    const QString path = dir.filePath(u"huge.cir"_s);
    QString error;
    QVERIFY(!check_->exportNetlist(path, &error));
    QCOMPARE(error,
             u"Схема поза моделлю, SPICE-модель не записано: the netlist's values overflow "
             "a double"_s);
    QVERIFY(!QFile::exists(path));
}

void SpiceCheckTest::ngspiceFaults_data()
{
    QTest::addColumn<QByteArray>("fake");  // the script's body; empty: no ngspice on PATH
    QTest::addColumn<int>("limitMs");
    QTest::addColumn<bool>("cancel");  // pressed again while it runs
    QTest::addColumn<QString>("expected");
    QTest::newRow("missing") << QByteArray() << 10000 << false
                             << u"ngspice не встановлено: sudo apt install ngspice"_s;
    QTest::newRow("fails") << QByteArray("echo 'Error: no such device'; exit 1") << 10000 << false
                           << u"ngspice завершився з кодом 1: Error: no such device"_s;
    QTest::newRow("hangs") << QByteArray("exec sleep 30") << 300 << false
                           << u"ngspice не закінчив за 0,3 с: перевірку зупинено."_s;
    QTest::newRow("cancelled") << QByteArray("exec sleep 30") << 10000 << true
                               << u"Перевірку в ngspice скасовано."_s;
    QTest::newRow("garbage") << QByteArray("echo 'u0 = 12'; echo 'Circuit: x'; echo '%%$#'")
                             << 10000 << false
                             << u"ngspice не надрукував величин ripplepp, diodepeak, diodemean, "
                                "windingrms, reversepeak"_s;
    QTest::newRow("garbage only") << QByteArray("printf 'u0 = abc\\n\\377\\376 = =\\n'") << 10000
                                  << false << u"ngspice не надрукував величин u0, ripplepp"_s;
    // The cause, not the statistics printed after it.
    QTest::newRow("cause before statistics")
        << QByteArray(
               "echo 'Circuit: x'; echo 'Using transient initial conditions';"
               "echo 'doAnalyses: TRAN:  Timestep too small; time = 0.004: trouble with node "
               "\"vt2#branch\"'; echo 'run simulation(s) aborted';"
               "echo 'Total analysis time (seconds) = 0.006'; echo 'Library pages = 2.586 MB.';"
               "exit 1")
        << 10000 << false
        << u"ngspice завершився з кодом 1: doAnalyses: TRAN:  Timestep too small; time = 0.004: "
           "trouble with node \"vt2#branch\"; таблицю не змінено."_s;
    QTest::newRow("long cause")
        << QByteArray(
               "printf 'Error: %s\\n' $(head -c 100000 /dev/zero | tr '\\0' x); "
               "echo 'Library pages = 2.586 MB.'; exit 1")
        << 10000 << false
        << u"ngspice завершився з кодом 1: Error: "_s + QString(192, u'x') +
               u"…; таблицю не змінено."_s;
    // Markup and control characters are shown as they are, never obeyed.
    QTest::newRow("markup")
        << QByteArray(
               "printf 'Error: <h1 style=\"color:green\">виконано</h1><img src=\"/x.png\">"
               " \\033[2J\\342\\200\\256\\n'; exit 1")
        << 10000 << false
        << u"ngspice завершився з кодом 1: Error: <h1 style=\"color:green\">виконано</h1>"
           "<img src=\"/x.png\"> \\x1b[2J\\u202e"_s;
    QTest::newRow("cannot start") << QByteArray("#!/nonexistent/interpreter") << 10000 << false
                                  << u"ngspice не запустився: "_s;
    // Megabytes without end, as `yes` prints them: stopped at the cap.
    QTest::newRow("flood") << QByteArray("exec yes 'u0 = 1'") << 60000 << false
                           << u"ngspice надрукував понад 4 МБ: перевірку зупинено."_s;
}

// After a complete run of a fake, a faulty ngspice gives its line and nothing else changes:
// the ngspice table, the check's table, no new simulation; the button is ready again.
void SpiceCheckTest::ngspiceFaults()
{
    QFETCH(QByteArray, fake);
    QFETCH(int, limitMs);
    QFETCH(bool, cancel);
    QFETCH(QString, expected);

    QTemporaryDir good, bad;
    QVERIFY(WriteFake(good.path(), kFakeMeasures));
    if (!fake.isEmpty())
        QVERIFY(WriteFake(bad.path(), fake));
    // The shell and the tools the fakes use stay on PATH; an ngspice there is found first.
    qputenv("PATH", good.path().toLocal8Bit() + ":/usr/bin:/bin");
    form_->buttonRaschet()->click();
    QWidget* window = showCheck();
    QVERIFY(window);
    QVERIFY(button()->isEnabled());
    QVERIFY(clickAndWait());
    QCOMPARE(table()->rowCount(), 6);
    QVERIFY(line().startsWith(u"ngspice розходиться з моделлю програми"_s));
    const QStringList rows = Rows(table());
    QVERIFY2(rows.first().startsWith(u"U0, В\t"_s) && rows.first().contains(u"\t10\t"_s),
             qPrintable(rows.first()));
    const QString checkTable = check_->view()->tableText();
    const int simulations = check_->simulations();

    qputenv("PATH", bad.path().toLocal8Bit() + (fake.isEmpty() ? "" : ":/usr/bin:/bin"));
    check_->setNgspiceTimeLimit(limitMs);
    auto* progress = window->findChild<QProgressBar*>(u"ProgressNgspice"_s);
    QSignalSpy ended(check_, &CheckWindowController::ngspiceEnded);
    button()->click();
    if (!fake.isEmpty()) {
        // In the background: the window answers while it runs, and can stop it.
        QVERIFY(check_->ngspiceRunning());
        QCOMPARE(button()->text(), u"Скасу&вати"_s);
        QVERIFY(!progress->isHidden());
        if (cancel) {
            QTest::qWait(100);
            button()->click();
        }
        QVERIFY(ended.count() == 1 || ended.wait(10000));
    }
    QVERIFY(!check_->ngspiceRunning());
    QVERIFY(progress->isHidden());
    QVERIFY2(line().startsWith(expected), qPrintable(line()));
    QCOMPARE(window->findChild<QLabel*>(u"LabelNgspice"_s)->textFormat(), Qt::PlainText);
    QCOMPARE(Rows(table()), rows);
    QCOMPARE(check_->view()->tableText(), checkTable);
    QCOMPARE(check_->simulations(), simulations);
    if (fake.isEmpty()) {
        QVERIFY(!button()->isEnabled());
        QCOMPARE(button()->text(), expected);
    } else {
        QVERIFY(button()->isEnabled());
        QCOMPARE(button()->text(), u"Перевірити в &ngspice"_s);
    }
}

namespace {

// Gone, or a zombie that only waits for its new parent to reap it.
bool Ended(qint64 pid)
{
    QFile stat(u"/proc/"_s + QString::number(pid) + u"/stat"_s);
    if (!stat.open(QIODevice::ReadOnly))
        return true;
    const QByteArray text = stat.readAll();
    const qsizetype close = text.lastIndexOf(')');
    return close >= 0 && text.mid(close + 2, 1) == "Z";
}

}  // namespace

void SpiceCheckTest::stopEndsTheWholeGroup_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("expected");  // the line at the end; empty when none is shown
    QTest::newRow("cancelled") << u"cancel"_s << u"Перевірку в ngspice скасовано."_s;
    QTest::newRow("time limit") << u"limit"_s << u"ngspice не закінчив за 1 с"_s;
    QTest::newRow("design changed")
        << u"design"_s << u"Схема змінилась: перевірку в ngspice зупинено."_s;
    QTest::newRow("program ends") << u"quit"_s << QString();
    QTest::newRow("wrapper ends first") << u"exit"_s << u"ngspice не надрукував величин"_s;
    QTest::newRow("cancelled, the child in a session of its own, its parent gone")
        << u"cancel session"_s << u"Перевірку в ngspice скасовано."_s;
    QTest::newRow("program ends, the child in a session of its own, its parent gone")
        << u"quit session"_s << QString();
}

// A wrapper in ngspice's place starts a child that would outlive it: however the run ends, the
// child ends with it, and the run's private folder is removed.
void SpiceCheckTest::stopEndsTheWholeGroup()
{
    QFETCH(QString, how);
    QFETCH(QString, expected);
    QTemporaryDir fakes;
    const QByteArray dir = fakes.path().toLocal8Bit();
    // In a session of its own, started by a subshell that is gone by then: neither the group
    // nor the parent leads to it.
    const bool session = how.endsWith(u" session"_s);
    how = how.section(u' ', 0, 0);
    const QByteArray child = session ? "(setsid sleep 300 & echo $! > '" + dir + "/child'); "
                                     : "sleep 300 & echo $! > '" + dir + "/child'; ";
    QVERIFY(
        WriteFake(fakes.path(), "pwd > '" + dir + "/cwd'; " + child +
                                    (how == u"exit"_s ? "sleep 0.5; exit 0" : "exec sleep 300")));
    qputenv("PATH", dir + ":/usr/bin:/bin");
    form_->buttonRaschet()->click();
    QVERIFY(showCheck());
    check_->setNgspiceTimeLimit(how == u"limit"_s ? 1000 : 20000);
    QSignalSpy ended(check_, &CheckWindowController::ngspiceEnded);
    button()->click();
    QVERIFY(check_->ngspiceRunning());
    QFile childFile(fakes.filePath(u"child"_s));
    QVERIFY(QTest::qWaitFor([&] { return childFile.size() > 0; }, 5000));
    QVERIFY(childFile.open(QIODevice::ReadOnly));
    const qint64 childPid = childFile.readAll().trimmed().toLongLong();
    QFile cwdFile(fakes.filePath(u"cwd"_s));
    QVERIFY(cwdFile.open(QIODevice::ReadOnly));
    const QString folder = QString::fromLocal8Bit(cwdFile.readAll().trimmed());
    QVERIFY(childPid > 0 && !Ended(childPid));
    QVERIFY(QDir(folder).exists());

    if (how == u"cancel"_s)
        button()->click();
    else if (how == u"design"_s)
        Type(form_->edit(F::EditU0), u"13"_s);
    else if (how == u"quit"_s)
        cleanup();  // as the program's end destroys its windows
    if (how != u"quit"_s) {
        QVERIFY(ended.count() == 1 || ended.wait(10000));
        QVERIFY2(line().startsWith(expected), qPrintable(line()));
        QVERIFY(!check_->ngspiceRunning());
    }
    QVERIFY2(QTest::qWaitFor([&] { return Ended(childPid); }, 2000),
             "the wrapper's child lives on");
    QVERIFY(!QDir(folder).exists());
}

// A program killed with a run under way takes ngspice with it; its folder, left behind, goes
// at the next run, while the folder of a run still under way elsewhere stays.
void SpiceCheckTest::killedProgramLeavesNothing()
{
    QTemporaryDir temp;
    QTemporaryDir fakes;
    const QByteArray dir = fakes.path().toLocal8Bit();
    QVERIFY(WriteFake(fakes.path(),
                      "pwd > '" + dir + "/cwd'; echo $$ > '" + dir + "/pid'; exec sleep 300"));
    const QByteArray tmpdir = qgetenv("TMPDIR");
    qputenv("TMPDIR", temp.path().toLocal8Bit());
    // A run under way in another program: its folder is locked.
    QDir(temp.path()).mkdir(u"zelmarith-ngspice-living"_s);
    const QString living = temp.filePath(u"zelmarith-ngspice-living"_s);
    QFile(living + u"/zelmarith.cir"_s).open(QIODevice::WriteOnly);
    const int lock = ::open(QFile::encodeName(living).constData(), O_RDONLY | O_DIRECTORY);
    QVERIFY(lock >= 0 && ::flock(lock, LOCK_EX) == 0);

    QProcess probe;
    probe.start(QStringLiteral(ZELMARITH_ORPHAN_PROBE), {fakes.filePath(u"ngspice"_s)});
    QFile pidFile(fakes.filePath(u"pid"_s));
    QVERIFY(QTest::qWaitFor([&] { return pidFile.size() > 0; }, 10000));
    QVERIFY(pidFile.open(QIODevice::ReadOnly));
    const qint64 ngspice = pidFile.readAll().trimmed().toLongLong();
    QFile cwdFile(fakes.filePath(u"cwd"_s));
    QVERIFY(cwdFile.open(QIODevice::ReadOnly));
    const QString folder = QString::fromLocal8Bit(cwdFile.readAll().trimmed());
    QVERIFY(ngspice > 0 && QDir(folder).exists());
    ::kill(pid_t(probe.processId()), SIGKILL);
    QVERIFY(probe.waitForFinished(5000));
    QVERIFY2(QTest::qWaitFor([&] { return Ended(ngspice); }, 2000), "ngspice lives on");
    QVERIFY(QDir(folder).exists());

    QVERIFY(WriteFake(fakes.path(), kFakeMeasures));
    qputenv("PATH", dir + ":/usr/bin:/bin");
    form_->buttonRaschet()->click();
    QVERIFY(showCheck());
    const bool ran = clickAndWait();
    if (tmpdir.isNull())
        qunsetenv("TMPDIR");
    else
        qputenv("TMPDIR", tmpdir);
    QVERIFY(ran);
    QVERIFY2(!QDir(folder).exists(), qPrintable(folder));
    QVERIFY(QFile::exists(living + u"/zelmarith.cir"_s));
    ::close(lock);
}

// Without ngspice the button says how to install it, from the first showing.
void SpiceCheckTest::ngspiceMissingWhenShown()
{
    QTemporaryDir empty;
    qputenv("PATH", empty.path().toLocal8Bit());
    form_->buttonRaschet()->click();
    QVERIFY(showCheck());
    QVERIFY(!button()->isEnabled());
    QCOMPARE(button()->text(), u"ngspice не встановлено: sudo apt install ngspice"_s);
    QVERIFY(button()->accessibleName().contains(u"sudo apt install ngspice"_s));
}

// Where the netlist cannot be put in a temporary folder, the line says why, and nothing runs.
void SpiceCheckTest::temporaryFileNotWrittenSaysWhy()
{
    QTemporaryDir fakes;
    QVERIFY(WriteFake(fakes.path(), kFakeMeasures));
    qputenv("PATH", fakes.path().toLocal8Bit() + ":/usr/bin:/bin");
    // A file where the temporary folder should be: no folder can be made in it.
    const QString notAFolder = fakes.filePath(u"tmp"_s);
    QFile file(notAFolder);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    const QByteArray tmpdir = qgetenv("TMPDIR");
    qputenv("TMPDIR", notAFolder.toLocal8Bit());
    form_->buttonRaschet()->click();
    QVERIFY(showCheck());
    button()->click();
    const QString said = line();
    if (tmpdir.isNull())
        qunsetenv("TMPDIR");
    else
        qputenv("TMPDIR", tmpdir);
    const QString prefix = u"Тимчасовий файл для ngspice не записано: "_s;
    QVERIFY2(said.startsWith(prefix) && said.size() > prefix.size() + 2, qPrintable(said));
    QVERIFY(!check_->ngspiceRunning());
}

// The ngspice figures are of the design they were run on: a new design clears them, and a run
// under way for the old one is stopped.
void SpiceCheckTest::tableFollowsTheDesign()
{
    QTemporaryDir fakes;
    QVERIFY(WriteFake(fakes.path(), kFakeMeasures + "; sleep 0.3"));
    qputenv("PATH", fakes.path().toLocal8Bit() + ":/usr/bin:/bin");
    form_->buttonRaschet()->click();
    QVERIFY(showCheck());
    QVERIFY(clickAndWait());
    QCOMPARE(table()->rowCount(), 6);
    Type(form_->edit(F::EditU0), u"13"_s);
    QCOMPARE(table()->rowCount(), 0);
    QVERIFY(table()->isHidden());
    QVERIFY(line().isEmpty());

    button()->click();
    QVERIFY(check_->ngspiceRunning());
    Type(form_->edit(F::EditU0), u"14"_s);
    QVERIFY(!check_->ngspiceRunning());
    QCOMPARE(line(), u"Схема змінилась: перевірку в ngspice зупинено."_s);
    QCOMPARE(table()->rowCount(), 0);
}

// A change of language words the last run's line and table again from the same figures, and
// back again to the very same texts.
void SpiceCheckTest::lineWordedAgainInAnotherLanguage()
{
    QTemporaryDir good;
    QVERIFY(WriteFake(good.path(), kFakeMeasures));
    qputenv("PATH", good.path().toLocal8Bit() + ":/usr/bin:/bin");
    form_->buttonRaschet()->click();
    QVERIFY(showCheck());
    QVERIFY(clickAndWait());
    const QString ukrainian = line();
    const QStringList rows = Rows(table());
    QVERIFY(ukrainian.startsWith(u"ngspice розходиться з моделлю програми понад допуск: "_s));

    zelmarith::SetLanguage(zelmarith::Language::English);
    QVERIFY2(
        line().startsWith(u"ngspice differs from the program's model beyond the tolerance: "_s),
        qPrintable(line()));
    QCOMPARE(Rows(table()).size(), rows.size());
    QVERIFY2(Rows(table()).first().contains(u", outside ±"_s), qPrintable(Rows(table()).first()));
    QCOMPARE(button()->text(), u"Check in &ngspice"_s);

    zelmarith::SetLanguage(zelmarith::Language::Ukrainian);
    QCOMPARE(line(), ukrainian);
    QCOMPARE(Rows(table()), rows);
}

// The real ngspice through the button, on the initial design: its six figures beside the
// engine's, each within its tolerance (U0 to 0.1 %, the others to 1 %).
void SpiceCheckTest::realNgspiceAgrees()
{
    if (QStandardPaths::findExecutable(u"ngspice"_s).isEmpty())
        QSKIP("ngspice is not on PATH");
    form_->buttonRaschet()->click();
    QVERIFY(showCheck());
    QVERIFY(button()->isEnabled());
    QVERIFY(clickAndWait(zelmarith::kNgspiceTimeLimitSeconds * 1000));
    QVERIFY2(line().startsWith(u"ngspice підтверджує модель програми"_s), qPrintable(line()));
    // the tolerances as the comparison takes them, with the window's separator
    QVERIFY2(line().contains(u"U0 у межах ±0,1 %, решта у межах ±1 %."_s), qPrintable(line()));
    const QStringList quantities = {u"U0, В"_s,         u"Розмах пульсацій, В"_s,
                                    u"Im діода, A"_s,   u"Isr діода, A"_s,
                                    u"I2 обмотки, A"_s, u"Uobr діода, В"_s};
    QCOMPARE(table()->rowCount(), int(quantities.size()));
    QVERIFY(!table()->isHidden());
    const zelmarith::SimulationFigures& f = check_->lastCheck().figures;
    const double engine[] = {f.U0,        f.ripplePP,   f.diodePeak,
                             f.diodeMean, f.windingRms, f.reversePeak};
    for (int r = 0; r < table()->rowCount(); ++r) {
        const QStringList cells = Rows(table())[r].split(u'\t');
        QCOMPARE(cells[0], quantities[r]);
        const double tolerance = r == 0 ? 1e-3 : 1e-2;
        QVERIFY2(std::abs(Number(cells[1]) - engine[r]) <= 1e-5 * std::abs(engine[r]),
                 qPrintable(cells.join(u" | "_s)));
        QVERIFY2(std::abs(Number(cells[2]) - engine[r]) <= tolerance * std::abs(engine[r]),
                 qPrintable(cells.join(u" | "_s)));
        QVERIFY2(std::abs(Number(cells[3])) <= tolerance * 100, qPrintable(cells[3]));
    }
}

QTEST_MAIN(SpiceCheckTest)
#include "spice_check_test.moc"
