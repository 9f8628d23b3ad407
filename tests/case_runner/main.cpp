// SPDX-License-Identifier: GPL-3.0-or-later
// The case runner: JSON Lines on standard input, one JSON line per input line on standard
// output, in order (see case_protocol.h).
#include <QApplication>
#include <iostream>
#include <string>

#include "case_runner/case_protocol.h"
#include "case_runner/rectifier_case.h"
#include "case_runner/simcheck_case.h"
#include "rcfilter_case.h"

int main(int argc, char* argv[])
{
    // The windows are driven without a screen unless one is asked for.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    std::ios::sync_with_stdio(false);
    const zelmarith::cases::RectifierDriver driver = zelmarith::cases::RunRectifierCaseOnWindow;
    std::string line;
    while (std::getline(std::cin, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        std::cout << zelmarith::cases::HandleCaseLine(line, driver, RunRCFilterCase,
                                                      zelmarith::cases::RunSimCheckCaseOnWindow)
                  << '\n'
                  << std::flush;
    }
    return 0;
}
