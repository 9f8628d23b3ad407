// SPDX-License-Identifier: GPL-3.0-or-later
// The main menu of Form1 and its commands.
#include "app/mainmenu.h"

#include <QAction>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>
#include <QPrintDialog>
#include <QPrinter>
#include <QDate>

#include "app/accessletters.h"
#include "app/appservices.h"
#include "app/designio.h"
#include "app/messagedlg.h"
#include "app/simulationreport.h"
#include "filters/tpagesdlg1.h"
#include "mainwindow/tform1.h"
#include "check/checkwindowcontroller.h"
#include "widgets/filewriter.h"

using namespace Qt::StringLiterals;

namespace {

// An item: no check mark, no hint, and a shortcut only where given. Items without a command
// only close the menu.
QAction* AddItem(QMenu* menu, const char* name, const char* caption, const char* shortcut = nullptr)
{
    QAction* action = menu->addAction(QString::fromUtf8(caption));
    action->setObjectName(QString::fromLatin1(name));
    if (shortcut)
        action->setShortcut(QKeySequence(QString::fromLatin1(shortcut)));
    return action;
}

// Where a file dialog starts: the folder of the design in use, else the home folder.
QString DialogFolder(const QString& designPath)
{
    return designPath.isEmpty() ? QDir::homePath() : QFileInfo(designPath).absolutePath();
}

QMenu* AddMenu(QMenuBar* bar, const char* name, const char* caption)
{
    QMenu* menu = bar->addMenu(QString::fromUtf8(caption));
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

    QMenu* file = AddMenu(bar, "File1", "File");
    connect(AddItem(file, "Open1", "Open", "Ctrl+O"), &QAction::triggered, this,
            &MainMenu::Open1Click);
    connect(AddItem(file, "Save1", "Save", "Ctrl+S"), &QAction::triggered, this,
            &MainMenu::Save1Click);
    connect(AddItem(file, "SaveAs1", "Save As", "Ctrl+Shift+S"), &QAction::triggered, this,
            &MainMenu::SaveAs1Click);
    // Its own access letter: E stays Exit's, as it always was.
    QMenu* exports = file->addMenu(u"E&xport"_s);
    exports->setObjectName(u"Export1"_s);
    exports->menuAction()->setObjectName(u"Export1"_s);
    connect(AddItem(exports, "ExportSpice1", "SPICE netlist…"), &QAction::triggered, this,
            &MainMenu::ExportSpice1Click);
    connect(AddItem(exports, "ExportCsv1", "Waveforms (CSV)…"), &QAction::triggered, this,
            &MainMenu::ExportCsv1Click);
    connect(AddItem(file, "Print1", "Print", "Ctrl+P"), &QAction::triggered, this,
            &MainMenu::Print1Click);
    connect(AddItem(file, "Exit1", "Exit"), &QAction::triggered, this, &MainMenu::Exit1Click);

    QMenu* work = AddMenu(bar, "Work1", "Work");
    AddItem(work, "Raschet1", "Nil");
    connect(AddItem(work, "Filters1", "Filters"), &QAction::triggered, this,
            &MainMenu::Filters1Click);
    connect(AddItem(work, "Simulation1", "Simulation"), &QAction::triggered, this,
            &MainMenu::Simulation1Click);
    connect(AddItem(work, "SuggestParts1", "Підібрати деталі"), &QAction::triggered, this,
            &MainMenu::SuggestParts1Click);

    QMenu* help = AddMenu(bar, "Help1", "Help");
    connect(AddItem(help, "AboutPro1", "Program"), &QAction::triggered, this,
            &MainMenu::AboutPro1Click);
    connect(AddItem(help, "Author1", "Author"), &QAction::triggered, this,
            &MainMenu::AboutAuthor1Click);

    // Access letters are given when the menu is built and again whenever a menu opens.
    AssignAccessLetters(bar->actions());
    for (QMenu* menu : {file, exports, work, help}) {
        AssignAccessLetters(menu->actions());
        connect(menu, &QMenu::aboutToShow, menu, [menu] { AssignAccessLetters(menu->actions()); });
    }
    // Last: the window fits its client area below the bar as built.
    form_.setMainMenu(bar);
}

TPagesDlg1* MainMenu::filters() const { return services_ ? &services_->filters() : nullptr; }

void MainMenu::Exit1Click()
{
    if (MessageDlg(u"Exit now?"_s, MsgDlgType::Confirmation, mbYes | mbNo | mbCancel) == mrYes)
        form_.close();
}

void MainMenu::AboutPro1Click()
{
    MessageDlg(u" Програма призначена для\r   розрахунку випрямлячів"_s, MsgDlgType::Information,
               mbOK);
}

void MainMenu::AboutAuthor1Click()
{
    MessageDlg(u" Автор програми\rВорпелінд"_s, MsgDlgType::Information, mbOK);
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
    QFileDialog dialog(&form_, u"Open"_s, DialogFolder(form_.designPath()),
                       QString::fromLatin1(kDesignFileFilter));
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
    QFileDialog dialog(&form_, u"Save As"_s, DialogFolder(form_.designPath()),
                       QString::fromLatin1(kDesignFileFilter));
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
