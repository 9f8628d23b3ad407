// SPDX-License-Identifier: GPL-3.0-or-later
// The main menu of Form1 and its commands.
#include "app/mainmenu.h"

#include <QCoreApplication>
#include <QAction>
#include <QActionGroup>
#include <QEvent>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>
#include <QPrintDialog>
#include <QPrinter>
#include <QDate>
#include <tuple>

#include "app/accessletters.h"
#include "app/appservices.h"
#include "app/designio.h"
#include "app/language.h"
#include "app/messagedlg.h"
#include "app/simulationreport.h"
#include "filters/tpagesdlg1.h"
#include "mainwindow/tform1.h"
#include "check/checkwindowcontroller.h"
#include "widgets/filewriter.h"

using namespace Qt::StringLiterals;

namespace {

// The caption's source text, which a change of language translates again.
constexpr char kCaptionSource[] = "zelmarithCaption";

QString Caption(const char* source) { return QCoreApplication::translate("MainMenu", source); }

// An item: no check mark, no hint, and a shortcut only where given. Items without a command
// only close the menu.
QAction* AddItem(QMenu* menu, const char* name, const char* caption, const char* shortcut = nullptr)
{
    QAction* action = menu->addAction(Caption(caption));
    action->setProperty(kCaptionSource, QByteArray(caption));
    action->setObjectName(QString::fromLatin1(name));
    if (shortcut)
        action->setShortcut(QKeySequence(QString::fromLatin1(shortcut)));
    return action;
}

// The file dialogs' filter: the program's designs by their suffix.
QString DesignFileFilter()
{
    return QCoreApplication::translate("MainMenu", "Проєкти Zelmarith (*.%1)")
        .arg(QString::fromLatin1(zelmarith::kDesignSuffix));
}

// Where a file dialog starts: the folder of the design in use, else the home folder.
QString DialogFolder(const QString& designPath)
{
    return designPath.isEmpty() ? QDir::homePath() : QFileInfo(designPath).absolutePath();
}

QMenu* AddMenu(QMenuBar* bar, const char* name, const char* caption)
{
    QMenu* menu = bar->addMenu(Caption(caption));
    menu->menuAction()->setProperty(kCaptionSource, QByteArray(caption));
    menu->setObjectName(QString::fromLatin1(name));
    return menu;
}

}  // namespace

namespace zelmarith {

MainMenu* MainMenu::install(TForm1& form, AppServices* services)
{
    auto* menu = new MainMenu(form, services);
    menu->build();
    return menu;
}

MainMenu::MainMenu(TForm1& form, AppServices* services)
    : QObject(&form), form_(form), services_(services)
{
}

void MainMenu::build()
{
    auto* bar = new QMenuBar(&form_);
    bar->setObjectName(u"MainMenu1"_s);
    bar->setNativeMenuBar(false);  // the menu belongs in the window: its layout counts on it

    QMenu* file = AddMenu(bar, "File1", QT_TRANSLATE_NOOP("MainMenu", "File"));
    connect(AddItem(file, "Open1", QT_TRANSLATE_NOOP("MainMenu", "Open"), "Ctrl+O"),
            &QAction::triggered, this, &MainMenu::Open1Click);
    connect(AddItem(file, "Save1", QT_TRANSLATE_NOOP("MainMenu", "Save"), "Ctrl+S"),
            &QAction::triggered, this, &MainMenu::Save1Click);
    connect(AddItem(file, "SaveAs1", QT_TRANSLATE_NOOP("MainMenu", "Save As"), "Ctrl+Shift+S"),
            &QAction::triggered, this, &MainMenu::SaveAs1Click);
    // Its own access letter: E stays Exit's, as it always was.
    QMenu* exports = file->addMenu(Caption(QT_TRANSLATE_NOOP("MainMenu", "E&xport")));
    exports->menuAction()->setProperty(kCaptionSource, QByteArray("E&xport"));
    exports->setObjectName(u"Export1"_s);
    exports->menuAction()->setObjectName(u"Export1"_s);
    connect(AddItem(exports, "ExportSpice1", QT_TRANSLATE_NOOP("MainMenu", "SPICE netlist…")),
            &QAction::triggered, this, &MainMenu::ExportSpice1Click);
    connect(AddItem(exports, "ExportCsv1", QT_TRANSLATE_NOOP("MainMenu", "Waveforms (CSV)…")),
            &QAction::triggered, this, &MainMenu::ExportCsv1Click);
    connect(AddItem(file, "Print1", QT_TRANSLATE_NOOP("MainMenu", "Print"), "Ctrl+P"),
            &QAction::triggered, this, &MainMenu::Print1Click);
    connect(AddItem(file, "Exit1", QT_TRANSLATE_NOOP("MainMenu", "Exit")), &QAction::triggered,
            this, &MainMenu::Exit1Click);

    QMenu* work = AddMenu(bar, "Work1", QT_TRANSLATE_NOOP("MainMenu", "Work"));
    AddItem(work, "Raschet1", QT_TRANSLATE_NOOP("MainMenu", "Nil"));
    connect(AddItem(work, "Filters1", QT_TRANSLATE_NOOP("MainMenu", "Filters")),
            &QAction::triggered, this, &MainMenu::Filters1Click);
    connect(AddItem(work, "Simulation1", QT_TRANSLATE_NOOP("MainMenu", "Simulation")),
            &QAction::triggered, this, &MainMenu::Simulation1Click);
    connect(AddItem(work, "SuggestParts1", QT_TRANSLATE_NOOP("MainMenu", "Підібрати деталі")),
            &QAction::triggered, this, &MainMenu::SuggestParts1Click);

    QMenu* help = AddMenu(bar, "Help1", QT_TRANSLATE_NOOP("MainMenu", "Help"));
    connect(AddItem(help, "AboutPro1", QT_TRANSLATE_NOOP("MainMenu", "Program")),
            &QAction::triggered, this, &MainMenu::AboutPro1Click);
    connect(AddItem(help, "Author1", QT_TRANSLATE_NOOP("MainMenu", "Author")), &QAction::triggered,
            this, &MainMenu::AboutAuthor1Click);

    // After the program's own menus, so that theirs keep their places.
    QMenu* language = AddMenu(bar, "Language1", QT_TRANSLATE_NOOP("MainMenu", "Мова"));
    auto* languages = new QActionGroup(language);
    const LanguageChoice saved = SavedLanguageChoice();
    for (auto [name, caption, choice] :
         {std::tuple{"LanguageUk1", QT_TRANSLATE_NOOP("MainMenu", "Українська"),
                     LanguageChoice::Ukrainian},
          std::tuple{"LanguageEn1", QT_TRANSLATE_NOOP("MainMenu", "English"),
                     LanguageChoice::English},
          std::tuple{"LanguageSystem1", QT_TRANSLATE_NOOP("MainMenu", "Як у системі"),
                     LanguageChoice::System}}) {
        QAction* item = AddItem(language, name, caption);
        item->setCheckable(true);
        item->setChecked(choice == saved);
        languages->addAction(item);
        connect(item, &QAction::triggered, this,
                [this, choice = choice] { chooseLanguage(choice); });
    }
    menus_ = {file, exports, work, help, language};

    // Access letters are given when the menu is built and again whenever a menu opens.
    AssignAccessLetters(bar->actions());
    for (QMenu* menu : menus_) {
        AssignAccessLetters(menu->actions());
        connect(menu, &QMenu::aboutToShow, menu, [menu] { AssignAccessLetters(menu->actions()); });
    }
    bar_ = bar;
    form_.installEventFilter(this);
    // Last: the window fits its client area below the bar as built.
    form_.setMainMenu(bar);
}

void MainMenu::chooseLanguage(LanguageChoice choice)
{
    SaveLanguageChoice(choice);
    if (LanguageOf(choice) != CurrentLanguage())
        SetLanguage(LanguageOf(choice));
}

bool MainMenu::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == &form_ && event->type() == QEvent::LanguageChange && bar_)
        retranslate();
    return QObject::eventFilter(watched, event);
}

void MainMenu::retranslate()
{
    QList<QAction*> actions = bar_->actions();
    for (QMenu* menu : menus_)
        actions += menu->actions();
    for (QAction* action : actions) {
        const QByteArray source = action->property(kCaptionSource).toByteArray();
        if (!source.isEmpty())
            action->setText(Caption(source.constData()));
    }
    AssignAccessLetters(bar_->actions());
    for (QMenu* menu : menus_)
        AssignAccessLetters(menu->actions());
}

TPagesDlg1* MainMenu::filters() const { return services_ ? &services_->filters() : nullptr; }

void MainMenu::Exit1Click()
{
    if (MessageDlg(QCoreApplication::translate("MainMenu", "Exit now?"), MsgDlgType::Confirmation,
                   mbYes | mbNo | mbCancel) == mrYes)
        form_.close();
}

void MainMenu::AboutPro1Click()
{
    MessageDlg(QCoreApplication::translate("MainMenu",
                                           " Програма призначена для\r   розрахунку випрямлячів"),
               MsgDlgType::Information, mbOK);
}

void MainMenu::AboutAuthor1Click()
{
    MessageDlg(QCoreApplication::translate("MainMenu", " Автор програми\rВорпелінд"),
               MsgDlgType::Information, mbOK);
}

void MainMenu::Filters1Click()
{
    if (TPagesDlg1* dialog = filters())
        dialog->showFromMenu();
}

void MainMenu::Simulation1Click()
{
    if (services_)
        services_->checkWindow().showFromMenu();
}

void MainMenu::SuggestParts1Click()
{
    if (services_)
        services_->checkWindow().suggestFromMenu();
}

CheckWindowController* MainMenu::checkWindow() const
{
    return services_ ? &services_->checkWindow() : nullptr;
}

void MainMenu::Open1Click()
{
    QFileDialog dialog(&form_, QCoreApplication::translate("MainMenu", "Відкрити"),
                       DialogFolder(form_.designPath()), DesignFileFilter());
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    OpenDesign(form_, filters(), dialog.selectedFiles().constFirst(), checkWindow());
}

void MainMenu::Save1Click()
{
    if (form_.designPath().isEmpty())
        SaveAs1Click();
    else
        SaveDesign(form_, filters(), form_.designPath(), checkWindow());
}

void MainMenu::SaveAs1Click()
{
    QFileDialog dialog(&form_, QCoreApplication::translate("MainMenu", "Зберегти як"),
                       DialogFolder(form_.designPath()), DesignFileFilter());
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(QString::fromLatin1(kDesignSuffix));
    if (!form_.designPath().isEmpty())
        dialog.selectFile(form_.designPath());
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    SaveDesign(form_, filters(), WithDesignSuffix(dialog.selectedFiles().constFirst()),
               checkWindow());
}

// The design the check window shows, which is the latest run's while it is hidden.
void MainMenu::ExportSpice1Click()
{
    if (services_)
        services_->checkWindow().exportNetlistAsked(&form_);
}

void MainMenu::ExportCsv1Click()
{
    if (services_)
        services_->checkWindow().exportWaveformsAsked(&form_);
}

void MainMenu::Print1Click()
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setDocName(u"Zelmarith"_s);
    QPrintDialog dialog(&printer, &form_);
    if (dialog.exec() != QDialog::Accepted)
        return;
    // What the check window shows now: the circuit drawn, then the check by simulation.
    const Report report = services_ ? MakeReport(*services_, QDate::currentDate())
                                    : MakeReport(form_, nullptr, QDate::currentDate(), {});
    // To a PDF file: made in memory and written whole, so that a full disk keeps the old file.
    if (printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty()) {
        const QString failed =
            WriteFileOrSay(printer.outputFileName(), ReportPdf(report, printer.pageLayout()));
        if (!failed.isEmpty())
            ErrorBox(failed);
        return;
    }
    PrintReport(printer, report);
}

}  // namespace zelmarith
