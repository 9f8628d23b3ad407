// SPDX-License-Identifier: GPL-3.0-or-later
// A program that starts one ngspice run (the `ngspice` given) and waits, to be killed by
// spice_check_test: what it started must not outlive it.
//   ngspice_orphan_probe NGSPICE
#include <QCoreApplication>
#include <cstdio>

#include "check/ngspicerunner.h"

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    if (argc != 2)
        return 2;
    zelmarith::NgspiceRunner runner;
    const QString reason = runner.start(QString::fromLocal8Bit(argv[1]), "* probe\n.end\n", 300000);
    if (!reason.isEmpty()) {
        std::fprintf(stderr, "%s\n", reason.toLocal8Bit().constData());
        return 1;
    }
    return app.exec();
}
