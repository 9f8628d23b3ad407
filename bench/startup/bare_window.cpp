// SPDX-License-Identifier: GPL-3.0-or-later
// The yardstick for start-up: a bare Qt Widgets program that shows one empty main window of
// the main window's size (a 492 x 362 client area below a menu bar, the lowest 19 pixels of it
// a status bar), its menu bar holding the program's three menus and their items with
// their shortcuts, and runs the event loop until that window is closed.
#include <QApplication>
#include <QKeySequence>
#include <QMainWindow>
#include <QMenuBar>
#include <QStatusBar>
#include <QWidget>

using namespace Qt::StringLiterals;

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QMainWindow window;
    auto* bar = new QMenuBar(&window);
    bar->setNativeMenuBar(false);
    window.setMenuBar(bar);
    QMenu* file = bar->addMenu(u"File"_s);
    file->addAction(u"Open"_s)->setShortcut(QKeySequence(u"Ctrl+O"_s));
    file->addAction(u"Save"_s)->setShortcut(QKeySequence(u"Ctrl+S"_s));
    file->addAction(u"Save As"_s)->setShortcut(QKeySequence(u"Ctrl+Shift+S"_s));
    file->addAction(u"Print"_s)->setShortcut(QKeySequence(u"Ctrl+P"_s));
    file->addAction(u"Exit"_s);
    QMenu* work = bar->addMenu(u"Work"_s);
    for (const QString& item : {u"Nil"_s, u"Filters"_s, u"Simulation"_s})
        work->addAction(item);
    QMenu* help = bar->addMenu(u"Help"_s);
    for (const QString& item : {u"Program"_s, u"Author"_s})
        help->addAction(item);
    window.statusBar()->setSizeGripEnabled(false);
    window.statusBar()->setFixedHeight(19);
    auto* client = new QWidget;
    client->setFixedSize(492, 362 - 19);
    window.setCentralWidget(client);
    window.show();
    return app.exec();
}
