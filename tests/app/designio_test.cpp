// SPDX-License-Identifier: GPL-3.0-or-later
// Open, Save, Save As and Print on the real windows: all or nothing when opening, one run after
// a good file, boxes that name the file and the problem, the menu's keys and dialogs, and the
// printed page.
#include <QtTest>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextDocument>
#include <functional>
#include <memory>
#include <sys/stat.h>

#include "app/designfile.h"
#include "app/designio.h"
#include "app/report.h"
#include "app/version.h"
#include "app/zelmarithapp.h"
#include "numfield/numfield.h"
#include "filters/tpagesdlg1.h"
#include "mainwindow/tform1.h"
#include "support/appfixture.h"
#include "widgets/tedit.h"
#include "widgets/tradiogroup.h"
#include "widgets/tstatictext.h"
#include "text/messages.h"

using namespace Qt::StringLiterals;

using F = zelmarith::RectifierField;

namespace {

// Everything both windows show and a run may read.
QStringList Snapshot(const TForm1& form, const TPagesDlg1& filters)
{
    QStringList s;
    for (int i = 0; i < zelmarith::kRectifierFieldCount; ++i)
        s << form.edit(F(i))->objectName() + u'=' + form.edit(F(i))->text();
    s << u"Shema="_s + QString::number(form.shema()->itemIndex())
      << u"TypeConst="_s + QString::number(form.typeConst()->itemIndex())
      << u"CheckBoxRtr="_s + QString::number(form.checkBoxRtr()->isChecked())
      << u"RealTime="_s + QString::number(form.realTime()->isChecked())
      // A hidden label keeps its last message unseen: only a shown one counts.
      << u"StTextError="_s +
             (form.errorLabel()->isHidden() ? u"hidden"_s : form.errorLabel()->caption());
    for (const QLineEdit* edit : filters.findChildren<QLineEdit*>())
        s << u"filters."_s + edit->objectName() + u'=' + edit->text();
    for (const QComboBox* list : {filters.ComboBoxKR, filters.ComboBoxKC})
        s << list->objectName() + u'#' + QString::number(list->currentIndex());
    s << u"True time="_s + QString::number(filters.RCCheckBox1->isChecked());
    return s;
}

// Answers every message box that opens while it lives: records its caption and text, then
// presses its first button.
class BoxCloser {
public:
    BoxCloser()
    {
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box || !box->isVisible())
                return;
            titles << box->windowTitle();
            texts << box->text();
            box->buttons().constFirst()->click();
        });
        timer_.start(5);
    }
    QStringList titles;
    QStringList texts;

private:
    QTimer timer_;
};

// Runs `answer` on the first modal dialog of type T that opens while `action` runs. A dialog
// that the answer did not close is rejected after a few seconds, and counts as not seen.
template <typename T>
bool WithDialog(const std::function<void()>& action, const std::function<void(T*)>& answer)
{
    bool seen = false;
    bool stuck = false;
    int polls = 0;
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<T*>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible())
            return;
        if (!seen) {
            seen = true;
            answer(dialog);
        } else if (++polls > 300) {
            stuck = true;
            dialog->reject();
        }
    });
    timer.start(10);
    action();
    timer.stop();
    return seen && !stuck;
}

// Types a name into a file dialog and accepts it, in one go: selectFile() would be undone when
// the dialog's folder has loaded in the background.
void TypeFileName(QFileDialog* dialog, const QString& name)
{
    auto* edit = dialog->findChild<QLineEdit*>(u"fileNameEdit"_s);
    QVERIFY(edit);
    edit->setText(name);
    static_cast<QDialog*>(dialog)->done(QDialog::Accepted);
}

QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void WriteAll(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

zelmarith::Design SampleDesign(char separator)
{
    const auto t = [separator](const char* text) {
        QString s = QString::fromUtf8(text);
        return separator == '.' ? s.replace(u',', u'.') : s;
    };
    zelmarith::Design d;
    d.separator = separator;
    d.entries = {t("24"), t("0,5"), t("0,05"), t("60"), t("0,7"), t(""), t("1000")};
    d.scheme = 0;
    d.mode = 1;
    d.rtrEntered = false;
    d.realTime = true;
    d.editR = t("4,7");
    d.editC = t("2,2");
    d.comboBoxKR = u"kilo"_s;
    d.comboBoxKC = u"nano"_s;
    d.trueTime = false;
    return d;
}

}  // namespace

class DesignIoTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void opensWithOneRun_data();
    void opensWithOneRun();
    void badFileChangesNothing_data();
    void badFileChangesNothing();
    void roundTripThroughTheWindows();
    void saveFailureSaysWhy();
    void hugeKeyIsRefusedReadably();
    void menuKeys_data();
    void menuKeys();
    void saveAsAddsTheSuffixThenSaveReusesIt();
    void openFromTheDialog();
    void printsOnePage_data();
    void printsOnePage();
    void regulatorTexts_data();
    void regulatorTexts();

private:
    std::unique_ptr<zelmarith::AppServices> app_;
    std::unique_ptr<QTemporaryDir> dir_;
};

void DesignIoTest::init()
{
    zelmarith::SetDecimalSeparator(',');
    app_ = zelmarith::test::StartApp();
    Form1->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(Form1));
    dir_ = std::make_unique<QTemporaryDir>();
}

void DesignIoTest::cleanup()
{
    app_.reset();
    dir_.reset();
}

void DesignIoTest::opensWithOneRun_data()
{
    QTest::addColumn<char>("program");  // the separator the program runs with
    QTest::addColumn<char>("file");     // the separator the file was written under
    QTest::addColumn<bool>("realTime");
    QTest::newRow("same mark, RealTime") << ',' << ',' << true;
    QTest::newRow("same mark, no RealTime") << ',' << ',' << false;
    QTest::newRow("file with full stops, program with commas") << ',' << '.' << true;
    QTest::newRow("file with commas, program with full stops") << '.' << ',' << true;
}

void DesignIoTest::opensWithOneRun()
{
    QFETCH(char, program);
    QFETCH(char, file);
    QFETCH(bool, realTime);
    zelmarith::SetDecimalSeparator(program);
    zelmarith::Design d = SampleDesign(file);
    d.realTime = realTime;
    const QString path = dir_->filePath(u"a.zelmarith"_s);
    WriteAll(path, zelmarith::WriteDesign(d));

    // What the buttons show for the same entries typed under the program's own mark.
    TForm1 reference;
    TPagesDlg1 referenceFilters;
    const zelmarith::Design typed = SampleDesign(program);
    TForm1::Inputs in;
    std::copy(typed.entries.begin(), typed.entries.end(), in.entries.begin());
    in.scheme = typed.scheme;
    in.mode = typed.mode;
    in.realTime = realTime;
    reference.setInputsQuietly(in);
    referenceFilters.setInputsQuietly(
        {typed.editR, typed.editC, typed.comboBoxKR, typed.comboBoxKC, typed.trueTime});
    reference.resetRunCounters();
    reference.ButtonRaschetClick();
    referenceFilters.Button1Click();

    Form1->resetRunCounters();
    QVERIFY(zelmarith::OpenDesign(*Form1, PagesDlg1, path));
    QCOMPARE(Form1->outermostRuns(), 1);
    QCOMPARE(Form1->runs(), reference.runs());
    QCOMPARE(Form1->designPath(), path);
    for (int i = 0; i < zelmarith::kRectifierFieldCount; ++i) {
        const F f = F(i);
        const QString expected = i < 7 && f != F::EditRtr && f != F::EditC0
                                     ? d.entries[std::size_t(i)]  // as in the file, unconverted
                                     : reference.edit(f)->text();
        QCOMPARE(Form1->edit(f)->text(), expected);
    }
    QCOMPARE(Form1->shema()->itemIndex(), 0);
    QCOMPARE(Form1->realTime()->isChecked(), realTime);
    QVERIFY(Form1->errorLabel()->isHidden());
    QVERIFY(!Form1->edit(F::EditRn)->text().isEmpty());
    QCOMPARE(PagesDlg1->ComboBoxKR->currentIndex(), 1);
    QCOMPARE(PagesDlg1->ComboBoxKC->currentIndex(), 1);
    QVERIFY(!PagesDlg1->RCCheckBox1->isChecked());
    QCOMPARE(PagesDlg1->EditF->text(), referenceFilters.EditF->text());
    QVERIFY(!PagesDlg1->EditF->text().isEmpty());
    QCOMPARE(Form1->windowTitle(), u"Zelmarith 1.0b"_s);
}

void DesignIoTest::badFileChangesNothing_data()
{
    QTest::addColumn<QByteArray>("bytes");  // "-" for no file at all, "|" for a named pipe
    QTest::addColumn<QString>("problem");
    const QByteArray good = zelmarith::WriteDesign(SampleDesign(','));
    QTest::newRow("missing") << QByteArray("-") << u"does not exist"_s;
    QTest::newRow("not JSON") << QByteArray("hello") << u"not JSON"_s;
    QTest::newRow("truncated") << good.left(good.size() / 2) << u"not JSON"_s;
    QTest::newRow("wrong version")
        << QByteArray(good).replace("\"version\": 1", "\"version\": 7") << u"version 7"_s;
    QTest::newRow("scheme out of range")
        << QByteArray(good).replace("\"scheme\": 0", "\"scheme\": 9") << u"out of range"_s;
    QTest::newRow("an entry missing")
        << QByteArray(good).replace("\"EditF\"", "\"EditG\"") << u"\"EditF\" is missing"_s;
    QTest::newRow("a named pipe") << QByteArray("|")
                                  << u"this is a named pipe, not a regular file"_s;
    QTest::newRow("over 16 MB") << good + QByteArray(zelmarith::kMaxDesignFileSize, ' ')
                                << u"larger than 16 MB"_s;
}

void DesignIoTest::badFileChangesNothing()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, problem);
    QTest::keyClicks(Form1->edit(F::EditU0), u"3"_s);  // a run, so results are shown
    PagesDlg1->ComboBoxKR->setCurrentIndex(2);
    Form1->setDesignPath(u"/somewhere/else.zelmarith"_s);
    const QStringList before = Snapshot(*Form1, *PagesDlg1);
    const QString path = dir_->filePath(u"bad file.zelmarith"_s);
    if (bytes == "|")
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    else if (bytes != "-")
        WriteAll(path, bytes);

    Form1->resetRunCounters();
    BoxCloser boxes;
    QVERIFY(!zelmarith::OpenDesign(*Form1, PagesDlg1, path));
    QCOMPARE(boxes.titles, QStringList{u"Zelmarith"_s});
    const QString text = boxes.texts.value(0);
    QVERIFY2(text.startsWith(u"The design \""_s + path + u"\" was not opened:\n"_s),
             qPrintable(text));
    QVERIFY2(text.contains(problem), qPrintable(text));
    QCOMPARE(Snapshot(*Form1, *PagesDlg1), before);
    QCOMPARE(Form1->runs(), 0);
    QCOMPARE(Form1->designPath(), u"/somewhere/else.zelmarith"_s);
}

void DesignIoTest::roundTripThroughTheWindows()
{
    // A state away from the start: other circuit and mode, an entered winding resistance with
    // blanks around it, other units.
    QTest::keyClicks(Form1->edit(F::EditU0), u"15"_s);
    Form1->shema()->setItemIndex(3);
    Form1->checkBoxRtr()->setChecked(true);
    Form1->edit(F::EditRtr)->setText(u" 0,5 "_s);
    Form1->edit(F::EditC0)->setText(u"1000"_s);
    Form1->typeConst()->setItemIndex(0);
    PagesDlg1->setInputsQuietly({u"1"_s, u"3"_s, u"Mega "_s, u"MICRO"_s, false});
    PagesDlg1->Button1Click();
    QVERIFY(Form1->errorLabel()->isHidden());
    const QString a = dir_->filePath(u"a.zelmarith"_s);
    const QString b = dir_->filePath(u"b.zelmarith"_s);
    QVERIFY(zelmarith::SaveDesign(*Form1, PagesDlg1, a));
    QCOMPARE(Form1->designPath(), a);
    const QStringList saved = Snapshot(*Form1, *PagesDlg1);

    // Into fresh windows, and out again.
    app_.reset();
    app_ = zelmarith::test::StartApp();
    QVERIFY(zelmarith::OpenDesign(*Form1, PagesDlg1, a));
    QCOMPARE(Snapshot(*Form1, *PagesDlg1), saved);
    QVERIFY(zelmarith::SaveDesign(*Form1, PagesDlg1, b));
    QCOMPARE(ReadAll(b), ReadAll(a));

    // A failed run: what it did not reach stays, so the same windows give the same file again.
    Form1->edit(F::EditI0)->setText(u"x"_s);
    QVERIFY(!Form1->errorLabel()->isHidden());
    QVERIFY(zelmarith::SaveDesign(*Form1, PagesDlg1, a));
    Form1->realTime()->setChecked(false);
    Form1->edit(F::EditU0)->setText(u"99"_s);
    QVERIFY(zelmarith::OpenDesign(*Form1, PagesDlg1, a));
    QVERIFY(zelmarith::SaveDesign(*Form1, PagesDlg1, b));
    QCOMPARE(ReadAll(b), ReadAll(a));
    QVERIFY(ReadAll(a).contains("\"StTextError\": \"'x' is not a valid floating point value\""));

    // The longest text a file holds opens as it would if typed.
    const qsizetype longest = zelmarith::kMaxDesignTextLength;
    zelmarith::Design big = *zelmarith::ReadDesign(ReadAll(a)).design;
    big.entries[0] = u"1"_s + QString(longest - 1, u' ');
    big.entries[1] = u"1"_s;
    WriteAll(a, zelmarith::WriteDesign(big));
    QVERIFY(zelmarith::OpenDesign(*Form1, PagesDlg1, a));
    QCOMPARE(Form1->edit(F::EditU0)->text().size(), longest);
    QCOMPARE(Form1->edit(F::EditRn)->text(), u"1"_s);  // 1 V over 1 A

    // A longer one, typed, is not saved: the file could not be opened again.
    Form1->edit(F::EditU0)->setText(u"1"_s + QString(longest, u' '));
    const QByteArray before = ReadAll(a);
    BoxCloser boxes;
    QVERIFY(!zelmarith::SaveDesign(*Form1, PagesDlg1, a));
    QVERIFY2(boxes.texts.value(0).endsWith(
                 u"rectifier.texts.EditU0: the text is longer than 1000 characters (1001)."_s),
             qPrintable(boxes.texts.value(0)));
    QCOMPARE(ReadAll(a), before);
}

// A stranger's file of 16 MB, nearly all of it one key: refused with a box a person can read.
void DesignIoTest::hugeKeyIsRefusedReadably()
{
    const QString path = dir_->filePath(u"huge.zelmarith"_s);
    QByteArray bytes = zelmarith::WriteDesign(zelmarith::DesignOf(*Form1, PagesDlg1));
    bytes.insert(1, "\"" + QByteArray(15 << 20, 'k') + "\": 1,");
    QVERIFY(bytes.size() < zelmarith::kMaxDesignFileSize);
    WriteAll(path, bytes);
    BoxCloser boxes;
    QVERIFY(!zelmarith::OpenDesign(*Form1, PagesDlg1, path));
    QCOMPARE(boxes.texts.size(), 1);
    const QString text = boxes.texts.value(0);
    QVERIFY2(text.size() < 300 && text.endsWith(u"kkk…: unknown key."_s), qPrintable(text));
}

void DesignIoTest::saveFailureSaysWhy()
{
    const QString path = dir_->filePath(u"gone/a.zelmarith"_s);
    BoxCloser boxes;
    QVERIFY(!zelmarith::SaveDesign(*Form1, PagesDlg1, path));
    QCOMPARE(boxes.titles, QStringList{u"Zelmarith"_s});
    QVERIFY2(boxes.texts.value(0).startsWith(u"The design was not saved to \""_s + path +
                                             u"\":\ncannot be written: "_s),
             qPrintable(boxes.texts.value(0)));
    QVERIFY(Form1->designPath().isEmpty());
}

void DesignIoTest::menuKeys_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<QKeySequence>("keys");
    QTest::addColumn<QString>("dialog");  // the dialog the key opens
    QTest::newRow("Open") << u"Open1"_s << QKeySequence(u"Ctrl+O"_s) << u"open"_s;
    QTest::newRow("Save, the first time") << u"Save1"_s << QKeySequence(u"Ctrl+S"_s) << u"save"_s;
    QTest::newRow("Save As") << u"SaveAs1"_s << QKeySequence(u"Ctrl+Shift+S"_s) << u"save"_s;
    QTest::newRow("Print") << u"Print1"_s << QKeySequence(u"Ctrl+P"_s) << u"print"_s;
}

void DesignIoTest::menuKeys()
{
    QFETCH(QString, item);
    QFETCH(QKeySequence, keys);
    QFETCH(QString, dialog);
    auto* action = Form1->findChild<QAction*>(item);
    QVERIFY(action);
    QCOMPARE(action->shortcut(), keys);
    const QStringList before = Snapshot(*Form1, *PagesDlg1);
    const auto press = [&] { QTest::keySequence(Form1, keys); };
    bool seen = false;
    if (dialog == u"print"_s) {
        seen = WithDialog<QPrintDialog>(press, [](QPrintDialog* d) { d->reject(); });
    } else {
        seen = WithDialog<QFileDialog>(press, [&](QFileDialog* d) {
            QCOMPARE(d->acceptMode(),
                     dialog == u"open"_s ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
            // In the interface's language, Ukrainian here, as the rest of the dialog.
            QCOMPARE(d->windowTitle(), dialog == u"open"_s ? u"Відкрити"_s : u"Зберегти як"_s);
            QCOMPARE(d->nameFilters(), QStringList{u"Проєкти Zelmarith (*.zelmarith)"_s});
            d->reject();
        });
    }
    QVERIFY(seen);
    // Cancelled: nothing changed, nothing written.
    QCOMPARE(Snapshot(*Form1, *PagesDlg1), before);
    QVERIFY(QDir(dir_->path()).isEmpty());
}

void DesignIoTest::saveAsAddsTheSuffixThenSaveReusesIt()
{
    const QString typed = dir_->filePath(u"mine"_s);
    const QString path = typed + u".zelmarith"_s;
    QVERIFY(WithDialog<QFileDialog>([] { Form1->findChild<QAction*>(u"Save1"_s)->trigger(); },
                                    [&](QFileDialog* d) { TypeFileName(d, typed); }));
    QCOMPARE(Form1->designPath(), path);
    QVERIFY(ReadAll(path).contains("\"EditU0\": \"12\""));

    // Now Save writes there at once, with no dialog.
    Form1->edit(F::EditU0)->setText(u"7"_s);
    Form1->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(Form1));
    const bool dialog =
        WithDialog<QFileDialog>([] { QTest::keySequence(Form1, QKeySequence(u"Ctrl+S"_s)); },
                                [](QFileDialog* d) { d->reject(); });
    QVERIFY(!dialog);
    QVERIFY(ReadAll(path).contains("\"EditU0\": \"7\""));
    QCOMPARE(QDir(dir_->path()).entryList(QDir::Files), QStringList{u"mine.zelmarith"_s});
}

void DesignIoTest::openFromTheDialog()
{
    const QString path = dir_->filePath(u"b.zelmarith"_s);
    WriteAll(path, zelmarith::WriteDesign(SampleDesign(',')));
    Form1->resetRunCounters();
    QVERIFY(WithDialog<QFileDialog>([] { Form1->findChild<QAction*>(u"Open1"_s)->trigger(); },
                                    [&](QFileDialog* d) { TypeFileName(d, path); }));
    QCOMPARE(Form1->edit(F::EditU0)->text(), u"24"_s);
    QCOMPARE(Form1->outermostRuns(), 1);
    QCOMPARE(Form1->designPath(), path);
}

void DesignIoTest::printsOnePage_data()
{
    QTest::addColumn<bool>("fails");
    QTest::addColumn<bool>("section");  // a further section from the caller
    QTest::newRow("a run that succeeded") << false << false;
    QTest::newRow("a run that failed, and a further section") << true << true;
}

void DesignIoTest::printsOnePage()
{
    QFETCH(bool, fails);
    QFETCH(bool, section);
    const QString pdftotext = QStandardPaths::findExecutable(u"pdftotext"_s);
    const QString pdfinfo = QStandardPaths::findExecutable(u"pdfinfo"_s);
    if (pdftotext.isEmpty() || pdfinfo.isEmpty())
        QSKIP("poppler-utils are not installed");

    Form1->buttonRaschet()->click();
    if (fails)
        Form1->edit(F::EditF)->setText(u"5O"_s);  // RealTime: a run that fails
    PagesDlg1->setInputsQuietly({u"4,7"_s, u"2,2"_s, u"kilo"_s, u"nano"_s, true});
    PagesDlg1->Button1Click();
    QList<zelmarith::ReportSection> sections;
    if (section) {
        QImage plot(200, 80, QImage::Format_RGB32);
        plot.fill(Qt::white);
        QPainter(&plot).drawLine(0, 79, 199, 0);
        sections.append({u"Check by simulation"_s,
                         {zelmarith::ParagraphBlock({u"Ripple 0,42 V"_s}),
                          zelmarith::PictureBlock(u"plot"_s, plot.width(), false)},
                         {{u"plot"_s, plot}}});
    }

    const QString pdf = dir_->filePath(u"report.pdf"_s);
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    printer.setPageSize(QPageSize(QPageSize::A4));
    zelmarith::PrintReport(printer, *Form1, PagesDlg1, sections);

    QProcess info;
    info.start(pdfinfo, {pdf});
    QVERIFY(info.waitForFinished());
    const QString about = QString::fromUtf8(info.readAllStandardOutput());
    QVERIFY2(about.contains(QRegularExpression(u"Pages:\\s+1\\n"_s)), qPrintable(about));
    QVERIFY2(
        about.contains(u"595.276 x 841.89 pts (A4)"_s) || about.contains(u"595 x 842 pts (A4)"_s),
        qPrintable(about));

    QProcess text;
    text.start(pdftotext, {u"-layout"_s, pdf, u"-"_s});
    QVERIFY(text.waitForFinished());
    const QString page = QString::fromUtf8(text.readAllStandardOutput());
    const QString program = u"Zelmarith "_s + QString::fromLatin1(zelmarith::kVersion);
    QStringList expected = {program,      QDate::currentDate().toString(Qt::ISODate),
                            u"мостова"_s, u"Пост. Кп0"_s,
                            u"Uнoм, В"_s, u"Iнoм, A"_s,
                            u"U2хх, В"_s, u"C, мкФ"_s,
                            u"Rn, Oм"_s,  u"Resistanse, Ohm"_s,
                            u"kilo"_s,    PagesDlg1->EditF->text()};
    for (F f : {F::EditU0, F::EditRn, F::EditC0, F::EditU2hh, F::EditDIm})
        if (!Form1->edit(f)->text().isEmpty())
            expected << Form1->edit(f)->text();
    if (fails)
        expected << u"Останній розрахунок не вдався: '5O' is not a valid floating point value"_s;
    if (section)
        expected << u"Check by simulation"_s << u"Ripple 0,42 V"_s;
    // The page as an image in the test's folder, for a look.
    const QString pdftoppm = QStandardPaths::findExecutable(u"pdftoppm"_s);
    if (!pdftoppm.isEmpty()) {
        const QString out = QDir::current().filePath(fails ? u"report-failed"_s : u"report"_s);
        QProcess::execute(pdftoppm, {u"-png"_s, u"-r"_s, u"70"_s, u"-singlefile"_s, pdf, out});
        QVERIFY(QFile::exists(out + u".png"_s));
    }
    for (const QString& e : expected)
        QVERIFY2(page.contains(e), qPrintable(e + u" is not on the page"_s));
    QCOMPARE(page.contains(u"Останній розрахунок не вдався"_s), fails);
    QVERIFY(!page.contains(u"Zelmarith 1.0b"_s));  // the window's caption, not the version
    // One language: none of the report's own words in English (the filters dialog's captions
    // are the dialog's, and the further section is the caller's).
    for (const char* english : {"Rectifier", "Entr", "Result", "RC filter", "estimated", "entered",
                                "Frame", "Value", "Quantity", "Unit", "failed"})
        QVERIFY2(!page.contains(QString::fromLatin1(english)), english);
}

void DesignIoTest::regulatorTexts_data()
{
    QTest::addColumn<QString>("regulator");  // as the tab holds it
    QTest::addColumn<QString>("U1");
    QTest::addColumn<int>("kind");  // -1: no regulator in the file
    QTest::addColumn<QString>("part");
    QTest::newRow("untouched") << QString() << u"230"_s << -1 << QString();
    QTest::newRow("none, other mains") << QString() << u"220"_s << 0 << QString();
    QTest::newRow("a part of the table") << u"7812"_s << u"230"_s << 1 << u"7812"_s;
    QTest::newRow("typed") << u"інший"_s << u"230"_s << 2 << QString();
}

// The tab's texts as the file keeps them and back: an untouched tab leaves the file as before,
// a tab with no regulator but other conditions keeps them, a part by its name.
void DesignIoTest::regulatorTexts()
{
    QFETCH(QString, regulator);
    QFETCH(QString, U1);
    QFETCH(int, kind);
    QFETCH(QString, part);
    zelmarith::RegulatorTexts texts = zelmarith::DefaultRegulatorTexts(',');
    texts.regulator = zelmarith::text::RegulatorNameKey(regulator);
    texts[zelmarith::RegulatorEntry::U1] = U1.toStdString();
    const std::optional<zelmarith::DesignRegulator> kept = zelmarith::DesignRegulatorOf(texts);
    QCOMPARE(kept.has_value(), kind >= 0);
    if (kept) {
        QCOMPARE(kept->kind, kind);
        QCOMPARE(kept->part, part);
        QCOMPARE(kept->texts[std::size_t(zelmarith::RegulatorEntry::U1)], U1);
    }
    QVERIFY(zelmarith::RegulatorTextsOf(kept) == texts);
}

int main(int argc, char* argv[])
{
    zelmarith::ZelmarithApplication app(argc, argv);
    DesignIoTest test;
    return QTest::qExec(&test, argc, argv);
}
#include "designio_test.moc"
