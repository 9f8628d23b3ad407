// The main menu of Form1 and its commands.
#include <QMenuBar>

#include "rectifier/tform1.h"

void TForm1::setupMainMenu()
{
    auto* bar = new QMenuBar(this);
    bar->setObjectName("MainMenu1");
    setMenuBar(bar);  // TODO: the menus
}

void TForm1::Exit1Click() {}
void TForm1::AboutPro1Click() {}
void TForm1::AboutAuthor1Click() {}
void TForm1::Filters1Click() {}
