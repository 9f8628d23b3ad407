// SPDX-License-Identifier: GPL-3.0-or-later
// The interface in English and the change of language: which language the program takes, the
// menu that chooses it and remembers the choice, every window walked under English for a
// Cyrillic letter, and a live change with the check window open and failed entries shown.
#include <QtTest>

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QProcess>
#include <QSettings>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QtCharts/QAbstractAxis>
#include <QtCharts/QAbstractSeries>
#include <QtCharts/QChart>
#include <QtCharts/QChartView>
#include <algorithm>
#include <functional>
#include <memory>

#include "app/appservices.h"
#include "app/language.h"
#include "app/mainmenu.h"
#include "app/report.h"
#include "app/zelmarithapp.h"
#include "check/checkwindowcontroller.h"
#include "filters/tpagesdlg1.h"
#include "mainwindow/tform1.h"
#include "widgets/tstatictext.h"
#include "parts/entries.h"
#include "support/appfixture.h"

using namespace Qt::StringLiterals;
using zelmarith::Language;
using zelmarith::LanguageChoice;

namespace {

bool HasCyrillic(const QString& text)
{
    for (QChar c : text)
        if (c.unicode() >= 0x0400 && c.unicode() <= 0x04FF)
            return true;
    return false;
}

// Every text a window shows or names: its widgets' string properties (text, title, tool tip,
// accessible name and description ...), tab titles, list items, table headers and cells,
// actions, and the plots' titles, legends and axes. One line each: where | what | text.
void CollectTexts(QWidget* window, QStringList& out)
{
    QList<QWidget*> widgets = window->findChildren<QWidget*>();
    widgets.prepend(window);
    for (QWidget* w : widgets) {
        const QString where = w->window()->objectName() + u'/' + w->objectName() + u'(' +
                              QString::fromLatin1(w->metaObject()->className()) + u')';
        const auto add = [&](const QString& what, const QString& text) {
            if (!text.isEmpty())
                out << where + u" | "_s + what + u" | "_s + text;
        };
        const QMetaObject* meta = w->metaObject();
        for (int i = 0; i < meta->propertyCount(); ++i) {
            const QMetaProperty p = meta->property(i);
            const QString name = QString::fromLatin1(p.name());
            if (name == u"objectName"_s || name == u"styleSheet"_s)
                continue;
            if (p.metaType().id() == QMetaType::QString)
                add(name, p.read(w).toString());
            else if (p.metaType().id() == QMetaType::QStringList)
                add(name, p.read(w).toStringList().join(u'\n'));
        }
        for (QAction* a : w->actions())
            add(u"action "_s + a->objectName(), a->text());
        if (auto* tabs = qobject_cast<QTabWidget*>(w))
            for (int i = 0; i < tabs->count(); ++i)
                add(u"tab"_s, tabs->tabText(i));
        if (auto* list = qobject_cast<QComboBox*>(w))
            for (int i = 0; i < list->count(); ++i)
                add(u"item"_s, list->itemText(i));
        if (auto* table = qobject_cast<QTableWidget*>(w)) {
            for (int c = 0; c < table->columnCount(); ++c)
                if (QTableWidgetItem* h = table->horizontalHeaderItem(c))
                    add(u"header"_s, h->text());
            for (int r = 0; r < table->rowCount(); ++r)
                for (int c = 0; c < table->columnCount(); ++c)
                    if (QTableWidgetItem* item = table->item(r, c))
                        add(u"cell"_s, item->text());
        }
        if (auto* view = qobject_cast<QChartView*>(w); view && view->chart()) {
            add(u"chart"_s, view->chart()->title());
            for (QAbstractSeries* s : view->chart()->series())
                add(u"series"_s, s->name());
            for (QAbstractAxis* axis : view->chart()->axes())
                add(u"axis"_s, axis->titleText());
        }
    }
}

QStringList AllTexts()
{
    QStringList out;
    for (QWidget* window : QApplication::topLevelWidgets())
        if (!qobject_cast<QMenu*>(window))
            CollectTexts(window, out);
    for (QMenu* menu : Form1->findChildren<QMenu*>())
        for (QAction* a : menu->actions())
            out << u"menu | "_s + a->objectName() + u" | "_s + a->text();
    for (QAction* a : Form1->findChild<QMenuBar*>()->actions())
        out << u"menu bar | "_s + a->objectName() + u" | "_s + a->text();
    return out;
}

// The texts of `texts` with a Cyrillic letter.
QStringList Untranslated(const QStringList& texts)
{
    QStringList left;
    for (const QString& line : texts)
        if (HasCyrillic(line.section(u" | "_s, 2)))
            left << line;
    return left;
}

QAction* Item(const char* name)
{
    auto* item = Form1->findChild<QAction*>(QString::fromLatin1(name));
    if (!item)
        qFatal("no menu item %s", name);
    return item;
}

QString MenuTitle(const char* name)
{
    return Form1->findChild<QMenu*>(QString::fromLatin1(name))->menuAction()->text();
}

// The texts of the next message box that opens, which is then closed.
QStringList BoxTexts(const std::function<void()>& open)
{
    QStringList texts;
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        CollectTexts(box, texts);
        timer.stop();
        box->done(0);
    });
    timer.start(5);
    open();
    return texts;
}

}  // namespace

class LanguageTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void firstOfUkrainianAndEnglish_data();
    void firstOfUkrainianAndEnglish();
    void menuChoiceRemembered();
    void noCyrillicUnderEnglish();
    void liveChangeKeepsEverything();
    void commandLineHelp();

private:
    void showEverything();
    std::unique_ptr<zelmarith::AppServices> app_;
};

void LanguageTest::init()
{
    QSettings(u"zelmarith"_s, u"zelmarith"_s).clear();
    zelmarith::SetLanguage(Language::Ukrainian);
    app_ = zelmarith::test::StartApp();
}

void LanguageTest::cleanup()
{
    app_.reset();
    zelmarith::SetLanguage(Language::Ukrainian);
}

void LanguageTest::firstOfUkrainianAndEnglish_data()
{
    QTest::addColumn<QStringList>("languages");
    QTest::addColumn<bool>("english");
    QTest::newRow("uk first") << QStringList{u"uk-UA"_s, u"en-US"_s} << false;
    QTest::newRow("en first") << QStringList{u"en-GB"_s, u"uk"_s} << true;
    QTest::newRow("en after another") << QStringList{u"de-DE"_s, u"en"_s, u"uk"_s} << true;
    QTest::newRow("underscore") << QStringList{u"en_US"_s} << true;
    QTest::newRow("neither") << QStringList{u"de-DE"_s, u"fr"_s} << false;
    QTest::newRow("C") << QStringList{u"C"_s} << false;
    QTest::newRow("none") << QStringList{} << false;
    // "ukr" or "eng" is not a code Qt gives; a prefix alone does not count.
    QTest::newRow("not a prefix") << QStringList{u"ukr"_s, u"eng"_s} << false;
}

void LanguageTest::firstOfUkrainianAndEnglish()
{
    QFETCH(QStringList, languages);
    QFETCH(bool, english);
    QCOMPARE(zelmarith::LanguageFromList(languages) == Language::English, english);
}

void LanguageTest::menuChoiceRemembered()
{
    QCOMPARE(zelmarith::SavedLanguageChoice(), LanguageChoice::System);
    QVERIFY(Item("LanguageSystem1")->isChecked());

    Item("LanguageEn1")->trigger();
    QCOMPARE(zelmarith::CurrentLanguage(), Language::English);
    QCOMPARE(zelmarith::SavedLanguageChoice(), LanguageChoice::English);
    QVERIFY(Item("LanguageEn1")->isChecked());
    QCOMPARE(MenuTitle("Language1"), u"&Language"_s);
    // The program's own menus keep their names and letters.
    QCOMPARE(MenuTitle("File1"), u"&File"_s);
    QCOMPARE(Item("SuggestParts1")->text(), u"S&uggest parts"_s);

    // A new start takes the saved choice, whatever the user's languages.
    app_.reset();
    zelmarith::SetLanguage(Language::Ukrainian);
    QCOMPARE(zelmarith::LanguageOf(zelmarith::SavedLanguageChoice()), Language::English);
    app_ = zelmarith::test::StartApp();
    QVERIFY(Item("LanguageEn1")->isChecked());

    Item("LanguageUk1")->trigger();
    QCOMPARE(zelmarith::CurrentLanguage(), Language::Ukrainian);
    QCOMPARE(zelmarith::SavedLanguageChoice(), LanguageChoice::Ukrainian);
    QCOMPARE(MenuTitle("Language1"), u"Мова"_s);
    QCOMPARE(Item("SuggestParts1")->text(), u"Підібрати деталі"_s);

    Item("LanguageSystem1")->trigger();
    QCOMPARE(zelmarith::SavedLanguageChoice(), LanguageChoice::System);
    QCOMPARE(zelmarith::CurrentLanguage(), zelmarith::SystemLanguage());
    QVERIFY(!QSettings(u"zelmarith"_s, u"zelmarith"_s).contains(u"interface/language"_s));
}

// Every window and tab shown, the check window with a run behind it.
void LanguageTest::showEverything()
{
    app_->mainWindow().buttonRaschet()->click();
    app_->filters().show();
    CheckWindowController& check = app_->checkWindow();
    QVERIFY(check.showFromMenu());
    auto* tabs = check.window()->findChild<QTabWidget*>();
    QVERIFY(tabs);
    for (int i = tabs->count() - 1; i >= 0; --i) {
        tabs->setCurrentIndex(i);
        check.presentCharacteristic();
    }
}

void LanguageTest::noCyrillicUnderEnglish()
{
    showEverything();
    QTextDocument ukrainian;
    zelmarith::BuildReport(ukrainian, zelmarith::MakeReport(*app_, QDate(2024, 2, 29)));
    Item("LanguageEn1")->trigger();
    QStringList texts = AllTexts();
    // The boxes of the menu.
    for (const char* item : {"AboutPro1", "Author1", "Exit1"})
        texts += BoxTexts([item] { Item(item)->trigger(); });
    // The printed report, which must still fit its one page.
    QTextDocument report;
    zelmarith::BuildReport(report, zelmarith::MakeReport(*app_, QDate(2024, 2, 29)));
    qInfo("report height: Ukrainian %.1f pt, English %.1f pt, page %.1f pt",
          ukrainian.size().height(), report.size().height(), zelmarith::kReportPageHeight);
    // On one page at the same scale, give or take a line.
    QVERIFY(report.size().height() <=
            std::max(zelmarith::kReportPageHeight, ukrainian.size().height() + 12));
    for (const QString& line : report.toPlainText().split(u'\n'))
        texts << u"report | | "_s + line;

    const QStringList left = Untranslated(texts);
    QVERIFY2(left.isEmpty(), qPrintable(u"Cyrillic under English:\n"_s + left.join(u'\n')));
}

void LanguageTest::liveChangeKeepsEverything()
{
    TForm1& form = app_->mainWindow();
    CheckWindowController& check = app_->checkWindow();
    showEverything();
    // A refused entry on the parts page, its message shown.
    zelmarith::PartsTexts parts = zelmarith::DefaultPartsTexts();
    parts.texts[0] = "abc";
    check.setPartsTexts(parts);
    auto* partsError = check.window()->findChild<QLabel*>(u"LabelPartsError"_s);
    QVERIFY(partsError);
    QVERIFY2(!partsError->isHidden() && !partsError->text().isEmpty(),
             qPrintable(check.partsPage().status));
    const QStringList ukrainian = AllTexts();
    const TForm1::Inputs inputs = form.inputs();

    QElapsedTimer clock;
    clock.start();
    Item("LanguageEn1")->trigger();
    qInfo("language changed in %lld ms", static_cast<long long>(clock.elapsed()));

    // The same message, as the page words it now, still shown and named; nothing typed lost.
    QVERIFY(!partsError->isHidden());
    QCOMPARE(partsError->text(), check.partsPage().error);
    QCOMPARE(partsError->accessibleName(), u"Error in the parts: "_s + partsError->text());
    QCOMPARE(form.inputs().entries, inputs.entries);
    QCOMPARE(check.partsTexts(), parts);
    const QStringList english = AllTexts();
    const QStringList left = Untranslated(english);
    QVERIFY2(left.isEmpty(), qPrintable(u"Cyrillic under English:\n"_s + left.join(u'\n')));

    // And back: every text, name and cell as it was.
    Item("LanguageUk1")->trigger();
    const QStringList again = AllTexts();
    for (qsizetype i = 0; i < std::min(again.size(), ukrainian.size()); ++i)
        QCOMPARE(again[i], ukrainian[i]);
    QCOMPARE(again.size(), ukrainian.size());

    // A failed run: the main window's message and the check window's line on it.
    form.findChild<QLineEdit*>(u"EditU0"_s)->setText(u"-5"_s);
    form.buttonRaschet()->click();
    QVERIFY(!form.errorLabel()->isHidden());
    const QString failure = form.errorLabel()->caption();
    auto* state = check.window()->findChild<QLabel*>(u"LabelState"_s);
    QVERIFY(state && state->text().startsWith(u"Розрахунок не вдався: "_s));
    Item("LanguageEn1")->trigger();
    QVERIFY(!form.errorLabel()->isHidden());
    QCOMPARE(form.errorLabel()->caption(), failure);
    QCOMPARE(state->text(), check.lastCheck().message);
    QVERIFY2(state->text().startsWith(u"The calculation failed: "_s), qPrintable(state->text()));
    QVERIFY(Untranslated(AllTexts()).isEmpty());
}

void LanguageTest::commandLineHelp()
{
    QTemporaryDir config;
    QVERIFY(config.isValid());
    for (const char* language : {"en", "uk"}) {
        QProcess program;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(u"LANGUAGE"_s, QString::fromLatin1(language));
        env.insert(u"LC_ALL"_s, u"C.UTF-8"_s);
        env.insert(u"XDG_CONFIG_HOME"_s, config.path());
        program.setProcessEnvironment(env);
        program.start(QStringLiteral(ZELMARITH_PROGRAM), {u"--help"_s});
        QVERIFY(program.waitForFinished(10000));
        QCOMPARE(program.exitCode(), 0);
        const QString help = QString::fromUtf8(program.readAllStandardOutput());
        QVERIFY2(help.contains(u"--export-netlist <OUT>"_s), qPrintable(help));
        QVERIFY2(!HasCyrillic(help), qPrintable(help));
    }
}

int main(int argc, char* argv[])
{
    // The settings in a folder of the test's own.
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    zelmarith::ZelmarithApplication app(argc, argv);
    LanguageTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "language_test.moc"
