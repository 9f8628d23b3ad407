// The main menu of Form1 and its commands.
#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include "app/accessletters.h"
#include "app/messagedlg.h"
#include "rcfilter/tpagesdlg1.h"
#include "rectifier/tform1.h"
#include "simulation/simulationcheck.h"

namespace {

// An item: no shortcut, no check mark, no hint. Items without a command only close the menu.
QAction* AddItem(QMenu* menu, const char* name, const char* caption)
{
    QAction* action = menu->addAction(QString::fromUtf8(caption));
    action->setObjectName(QString::fromLatin1(name));
    return action;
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
    bar->setObjectName(QStringLiteral("MainMenu1"));
    bar->setNativeMenuBar(false);  // the menu belongs in the window: its layout counts on it
    setMenuBar(bar);

    QMenu* file = AddMenu(bar, "File1", "File");
    AddItem(file, "Open1", "Open");
    AddItem(file, "Save1", "Save");
    AddItem(file, "Print1", "Print");
    connect(AddItem(file, "Exit1", "Exit"), &QAction::triggered, this, &TForm1::Exit1Click);

    QMenu* work = AddMenu(bar, "Work1", "Work");
    AddItem(work, "Raschet1", "Nil");
    connect(AddItem(work, "Filters1", "Filters"), &QAction::triggered, this, &TForm1::Filters1Click);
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
    if (MessageDlg(QStringLiteral("Exit now?"), MsgDlgType::Confirmation, mbYes | mbNo | mbCancel) ==
        mrYes)
        close();
}

void TForm1::AboutPro1Click()
{
    zelmarith::MessageDlg(QStringLiteral(" Програма призначена для\r   розрахунку випрямлячів"),
                          zelmarith::MsgDlgType::Information, zelmarith::mbOK);
}

void TForm1::AboutAuthor1Click()
{
    zelmarith::MessageDlg(QStringLiteral(" Автор програми\rВорпелінд"),
                          zelmarith::MsgDlgType::Information, zelmarith::mbOK);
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
