// One keystroke in EditU0 with RealTime ticked, "12" <-> "13": the key events, the change
// event and the three nested runs it starts, on the real window. Beside it, the floor: the
// same twelve result texts written straight into twelve plain QLineEdits; and the fair floor,
// the same key into a plain QLineEdit and the result texts that change.
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <string>
#include <vector>

#include "numfield/numfield.h"
#include "numfield/tedit.h"
#include "rectifier/tform1.h"

using F = zelmarith::RectifierField;

namespace {

const F kResults[] = {F::EditRtr, F::EditRn,  F::EditDUobr, F::EditDIsr, F::EditDIm, F::EditDRpr,
                      F::Edit1,   F::EditC0,  F::EditI2,    F::EditIm,   F::EditU2hh, F::EditUobr};

// A shown window after one run on the initial entries.
struct Window {
    TForm1 form;
    TEdit* u0 = form.edit(F::EditU0);
    bool exposed = false;

    Window()
    {
        form.show();
        exposed = QTest::qWaitForWindowExposed(&form);
        form.buttonRaschet()->click();
        u0->setFocus();
    }
    // Retypes the last digit of EditU0.
    void keystroke(bool toThirteen)
    {
        u0->setSelection(1, 1);
        QTest::keyClick(u0, toThirteen ? Qt::Key_3 : Qt::Key_2);
    }
    std::vector<QString> results() const
    {
        std::vector<QString> texts;
        for (F field : kResults)
            texts.push_back(form.edit(field)->text());
        return texts;
    }
};

void checkDepth(benchmark::State& state, const TForm1& form)
{
    if (form.deepestRuns() != 3)
        state.SkipWithError("the keystroke did not make three nested runs");
}

void BM_KeystrokeRealTime(benchmark::State& state)
{
    Window window;
    if (!window.exposed)
        state.SkipWithError("the window was not shown");
    bool toThirteen = true;
    for (auto _ : state) {
        window.keystroke(toThirteen);
        toThirteen = !toThirteen;
    }
    window.form.resetRunCounters();
    window.keystroke(toThirteen);
    checkDepth(state, window.form);
    state.SetLabel("3 nested runs");
}
BENCHMARK(BM_KeystrokeRealTime);

// The same, with the repaint that follows it on the event loop.
void BM_KeystrokeRealTimeRepainted(benchmark::State& state)
{
    Window window;
    bool toThirteen = true;
    for (auto _ : state) {
        window.keystroke(toThirteen);
        toThirteen = !toThirteen;
        QCoreApplication::processEvents();
    }
}
BENCHMARK(BM_KeystrokeRealTimeRepainted);

// The result texts for "12" and for "13", and the fields' font, taken from a real window.
void resultTexts(std::vector<QString> (&texts)[2], QFont& font)
{
    Window window;
    texts[0] = window.results();  // "12"
    window.keystroke(true);
    texts[1] = window.results();  // "13"
    font = window.u0->font();
}

void BM_PlainWrites(benchmark::State& state)
{
    std::vector<QString> texts[2];
    QFont font;
    resultTexts(texts, font);
    QWidget panel;
    panel.setFont(font);  // the same glyphs to lay out as in the window's fields
    std::vector<QLineEdit*> fields;
    for (std::size_t i = 0; i < std::size(kResults); ++i) {
        fields.push_back(new QLineEdit(&panel));
        fields.back()->setGeometry(0, int(i) * 21, 80, 21);
        fields.back()->setText(texts[0][i]);
    }
    panel.show();
    if (!QTest::qWaitForWindowExposed(&panel))
        state.SkipWithError("the panel was not shown");
    int which = 1;
    for (auto _ : state) {
        for (std::size_t i = 0; i < fields.size(); ++i)
            fields[i]->setText(texts[which][i]);
        which ^= 1;
    }
    state.SetLabel("12 setText");
}
BENCHMARK(BM_PlainWrites);

// The fair floor of the keystroke: the same key, delivered the same way, into a plain QLineEdit,
// followed by plain setText of exactly the result texts that the window's runs change (a run
// leaves a field alone whose text is already right).
void BM_PlainKeystroke(benchmark::State& state)
{
    std::vector<QString> texts[2];
    QFont font;
    resultTexts(texts, font);
    QWidget panel;
    panel.setFont(font);
    auto* typed = new QLineEdit(QStringLiteral("12"), &panel);
    typed->setGeometry(0, 0, 89, 21);
    std::vector<QLineEdit*> fields;
    for (std::size_t i = 0; i < std::size(kResults); ++i) {
        fields.push_back(new QLineEdit(texts[0][i], &panel));
        fields.back()->setGeometry(100, int(i) * 21, 80, 21);
    }
    panel.show();
    if (!QTest::qWaitForWindowExposed(&panel))
        state.SkipWithError("the panel was not shown");
    typed->setFocus();
    int changed = 0;
    for (std::size_t i = 0; i < fields.size(); ++i)
        changed += texts[0][i] != texts[1][i];
    bool toThirteen = true;
    for (auto _ : state) {
        typed->setSelection(1, 1);
        QTest::keyClick(typed, toThirteen ? Qt::Key_3 : Qt::Key_2);
        const std::vector<QString>& now = texts[toThirteen ? 1 : 0];
        for (std::size_t i = 0; i < fields.size(); ++i)
            if (texts[0][i] != texts[1][i])
                fields[i]->setText(now[i]);
        toThirteen = !toThirteen;
    }
    state.SetLabel("1 key + " + std::to_string(changed) + " setText");
}
BENCHMARK(BM_PlainKeystroke);

}  // namespace
