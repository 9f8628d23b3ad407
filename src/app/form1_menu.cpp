// SPDX-License-Identifier: GPL-3.0-or-later
// The main menu of Form1 and its commands.
#include <QAction>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>
#include <QPrintDialog>
#include <QPrinter>

#include "app/accessletters.h"
#include "app/designio.h"
#include "app/messagedlg.h"
#include "app/simulationreport.h"
#include "rcfilter/tpagesdlg1.h"
#include "rectifier/tform1.h"
#include "simulation/checkwindowcontroller.h"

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

void TForm1::setupMainMenu()
{
    auto* bar = new QMenuBar(this);
    bar->setObjectName(u"MainMenu1"_s);
    bar->setNativeMenuBar(false);  // the menu belongs in the window: its layout counts on it
    setMenuBar(bar);

    QMenu* file = AddMenu(bar, "File1", "File");
    connect(AddItem(file, "Open1", "Open", "Ctrl+O"), &QAction::triggered, this,
            &TForm1::Open1Click);
    connect(AddItem(file, "Save1", "Save", "Ctrl+S"), &QAction::triggered, this,
            &TForm1::Save1Click);
    connect(AddItem(file, "SaveAs1", "Save As", "Ctrl+Shift+S"), &QAction::triggered, this,
            &TForm1::SaveAs1Click);
    connect(AddItem(file, "Print1", "Print", "Ctrl+P"), &QAction::triggered, this,
            &TForm1::Print1Click);
    connect(AddItem(file, "Exit1", "Exit"), &QAction::triggered, this, &TForm1::Exit1Click);

    QMenu* work = AddMenu(bar, "Work1", "Work");
    AddItem(work, "Raschet1", "Nil");
    connect(AddItem(work, "Filters1", "Filters"), &QAction::triggered, this,
            &TForm1::Filters1Click);
    connect(AddItem(work, "Simulation1", "Simulation"), &QAction::triggered, this,
            &TForm1::Simulation1Click);

    QMenu* help = AddMenu(bar, "Help1", "Help");
    connect(AddItem(help, "AboutPro1", "Program"), &QAction::triggered, this,
            &TForm1::AboutPro1Click);
    connect(AddItem(help, "Author1", "Author"), &QAction::triggered, this,
            &TForm1::AboutAuthor1Click);

    // Access letters are given when the menu is built and again whenever a menu opens.
    zelmarith::AssignAccessLetters(bar->actions());
    for (QMenu* menu : {file, work, help}) {
        zelmarith::AssignAccessLetters(menu->actions());
        connect(menu, &QMenu::aboutToShow, menu,
                [menu] { zelmarith::AssignAccessLetters(menu->actions()); });
    }
}

void TForm1::Exit1Click()
{
    using namespace zelmarith;
    if (MessageDlg(u"Exit now?"_s, MsgDlgType::Confirmation, mbYes | mbNo | mbCancel) == mrYes)
        close();
}

void TForm1::AboutPro1Click()
{
    zelmarith::MessageDlg(u" Програма призначена для\r   розрахунку випрямлячів"_s,
                          zelmarith::MsgDlgType::Information, zelmarith::mbOK);
}

void TForm1::AboutAuthor1Click()
{
    zelmarith::MessageDlg(u" Автор програми\rВорпелінд"_s, zelmarith::MsgDlgType::Information,
                          zelmarith::mbOK);
}

void TForm1::Filters1Click()
{
    if (PagesDlg1)
        PagesDlg1->showFromMenu();
}

void TForm1::Simulation1Click()
{
    if (SimulationCheck1)
        SimulationCheck1->showFromMenu();
}

void TForm1::Open1Click()
{
    QFileDialog dialog(this, u"Open"_s, DialogFolder(designPath()),
                       QString::fromLatin1(zelmarith::kDesignFileFilter));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    zelmarith::OpenDesign(*this, PagesDlg1, dialog.selectedFiles().constFirst());
}

void TForm1::Save1Click()
{
    if (designPath().isEmpty())
        SaveAs1Click();
    else
        zelmarith::SaveDesign(*this, PagesDlg1, designPath());
}

void TForm1::SaveAs1Click()
{
    QFileDialog dialog(this, u"Save As"_s, DialogFolder(designPath()),
                       QString::fromLatin1(zelmarith::kDesignFileFilter));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(QString::fromLatin1(zelmarith::kDesignSuffix));
    if (!designPath().isEmpty())
        dialog.selectFile(designPath());
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    zelmarith::SaveDesign(*this, PagesDlg1,
                          zelmarith::WithDesignSuffix(dialog.selectedFiles().constFirst()));
}

void TForm1::Print1Click()
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setDocName(u"Zelmarith"_s);
    QPrintDialog dialog(&printer, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    QList<zelmarith::ReportSection> sections;
    if (auto check = zelmarith::SimulationReportSection(SimulationCheck1))
        sections.append(*check);
    zelmarith::PrintReport(printer, *this, PagesDlg1, sections);
}
