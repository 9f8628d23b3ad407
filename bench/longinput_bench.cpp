// SPDX-License-Identifier: GPL-3.0-or-later
// Keystrokes at the end of a 1,000,000-character EditU0 with RealTime ticked: the key, the
// run that fails on the text and its message of a megabyte in StTextError. Beside them, the
// same keystrokes in a plain QLineEdit holding the same text, which is what the toolkit's own
// field costs; and both with the repaint that follows each key.
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>
#include <benchmark/benchmark.h>
#include <cstdlib>

#include "numfield/numfield.h"
#include "widgets/tedit.h"
#include "mainwindow/tform1.h"
#include "widgets/tstatictext.h"

using namespace Qt::StringLiterals;

using F = zelmarith::RectifierField;

namespace {

constexpr int kLength = 1'000'000;

// One iteration is two keystrokes, a digit added at the end and taken away again, so that the
// text stays a megabyte and every iteration does the same.
void keystrokes(QLineEdit* field, bool repaint)
{
    QTest::keyClick(field, Qt::Key_5);
    if (repaint)
        QCoreApplication::processEvents();
    QTest::keyClick(field, Qt::Key_Backspace);
    if (repaint)
        QCoreApplication::processEvents();
}

void BM_LongInputKeystroke(benchmark::State& state)
{
    const bool repaint = state.range(0) != 0;
    TForm1 form;
    form.show();
    if (!QTest::qWaitForWindowExposed(&form))
        state.SkipWithError("the window was not shown");
    form.buttonRaschet()->click();
    TEdit* u0 = form.edit(F::EditU0);
    u0->setFocus();
    u0->setText(QString(kLength, u'7'));
    u0->end(false);
    QCoreApplication::processEvents();
    for (auto _ : state)
        keystrokes(u0, repaint);
    if (form.errorLabel()->isHidden() || form.errorLabel()->caption().size() < kLength)
        state.SkipWithError("the run did not show the conversion message");
    state.SetLabel(repaint ? "2 keys: TEdit, run, repaint" : "2 keys: TEdit, run");
}
BENCHMARK(BM_LongInputKeystroke)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_LongInputPlainField(benchmark::State& state)
{
    const bool repaint = state.range(0) != 0;
    QWidget panel;
    panel.setFont(TForm1().edit(F::EditU0)->font());  // the window's glyphs
    panel.resize(120, 30);
    auto* field = new QLineEdit(&panel);
    field->setMaxLength(2 * kLength);
    field->setGeometry(10, 5, 89, 21);
    panel.show();
    if (!QTest::qWaitForWindowExposed(&panel))
        state.SkipWithError("the panel was not shown");
    field->setFocus();
    field->setText(QString(kLength, u'7'));
    field->end(false);
    QCoreApplication::processEvents();
    for (auto _ : state)
        keystrokes(field, repaint);
    state.SetLabel(repaint ? "2 keys: QLineEdit, repaint" : "2 keys: QLineEdit");
}
BENCHMARK(BM_LongInputPlainField)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The error label alone: a megabyte of message set and laid out.
void BM_LongMessageLabel(benchmark::State& state)
{
    TForm1 form;
    form.show();
    if (!QTest::qWaitForWindowExposed(&form))
        state.SkipWithError("the window was not shown");
    const QString messages[2] = {u'\'' + QString(kLength, u'7') + u"' is not a valid"_s,
                                 u'\'' + QString(kLength, u'8') + u"' is not a valid"_s};
    int which = 0;
    for (auto _ : state) {
        form.errorLabel()->setCaption(messages[which]);
        which ^= 1;
        QCoreApplication::processEvents();
    }
    state.SetLabel("setCaption, repaint");
}
BENCHMARK(BM_LongMessageLabel)->Unit(benchmark::kMillisecond);

}  // namespace
