// SPDX-License-Identifier: GPL-3.0-or-later
// The yardstick for start-up: a bare Qt Widgets program that shows one empty main window of
// the main window's size (a 492 x 362 client area below a menu bar) and runs the event loop
// until that window is closed.
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QWidget>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.menuBar()->addMenu("File");
    auto* client = new QWidget;
    client->setFixedSize(492, 362);
    window.setCentralWidget(client);
    window.show();
    return app.exec();
}
