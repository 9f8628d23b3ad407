// SPDX-License-Identifier: GPL-3.0-or-later
// The main of the window benchmarks: a QApplication, on the offscreen platform unless another
// is asked for, then Google Benchmark.
#include <QApplication>
#include <benchmark/benchmark.h>
#include <cstdlib>

#include "numfield/numfield.h"

int main(int argc, char** argv)
{
    if (!std::getenv("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    int qtArgc = 1;
    QApplication app(qtArgc, argv);
    zelmarith::SetDecimalSeparator(',');
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
