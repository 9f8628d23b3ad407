// SPDX-License-Identifier: GPL-3.0-or-later
// A fixed number of keystrokes for callgrind, which counts instructions repeatably where the
// timings of a shared machine wander. Each side runs in a function of its own, so that
//   valgrind --tool=callgrind --collect-atstart=no --toggle-collect='*profiled*'
//            bench/keystroke_profile
// counts only the keystrokes, and callgrind_annotate --inclusive=yes splits them up:
// profiledWindowKeystrokes is the keystroke "12" <-> "13" in EditU0 of the real window with
// RealTime ticked (three nested runs); profiledPlainKeystrokes is the same keystroke in a plain
// QLineEdit followed by plain setText of the result texts that change.
#include <QApplication>
#include <cstdio>
#include <cstdlib>

#include "keystroke_fixture.h"
#include "numfield/numfield.h"

using namespace keystroke;

namespace {

constexpr int kKeystrokes = 200;

__attribute__((noinline)) void profiledWindowKeystrokes(Window& window)
{
    for (int i = 0; i < kKeystrokes; ++i)
        window.keystroke(i % 2 == 0);
}

__attribute__((noinline)) void profiledPlainKeystrokes(PlainPanel& plain)
{
    for (int i = 0; i < kKeystrokes; ++i)
        plain.keystroke(i % 2 == 0);
}

}  // namespace

int main(int argc, char** argv)
{
    if (!std::getenv("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    zelmarith::SetDecimalSeparator(',');

    const ResultTexts results;
    {
        Window window;
        if (!window.exposed)
            return 1;
        window.form.resetRunCounters();
        profiledWindowKeystrokes(window);
        std::printf("window: %d keystrokes, %d runs, %d deep\n", kKeystrokes, window.form.runs(),
                    window.form.deepestRuns());
    }

    PlainPanel plain(results);
    if (!plain.exposed)
        return 1;
    profiledPlainKeystrokes(plain);
    std::printf("plain: %d keystrokes, %d changed texts each\n", kKeystrokes, results.changed());
    return 0;
}
