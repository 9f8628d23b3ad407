// A fixed number of keystrokes for callgrind, which counts instructions repeatably where the
// timings of a shared machine wander. Each side runs in a function of its own, so that
//   valgrind --tool=callgrind --collect-atstart=no --toggle-collect='*profiled*'
//            bench/keystroke_profile
// counts only the keystrokes, and callgrind_annotate --inclusive=yes splits them up:
// profiledWindowKeystrokes is the keystroke "12" <-> "13" in EditU0 of the real window with
// RealTime ticked (three nested runs); profiledPlainKeystrokes is the same keystroke in a plain
// QLineEdit followed by plain setText of the result texts that change.
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "numfield/numfield.h"
#include "numfield/tedit.h"
#include "rectifier/tform1.h"

using F = zelmarith::RectifierField;

namespace {

constexpr int kKeystrokes = 200;

const F kResults[] = {F::EditRtr, F::EditRn,  F::EditDUobr, F::EditDIsr, F::EditDIm, F::EditDRpr,
                      F::Edit1,   F::EditC0,  F::EditI2,    F::EditIm,   F::EditU2hh, F::EditUobr};

void retype(QLineEdit* field, bool toThirteen)
{
    field->setSelection(1, 1);
    QTest::keyClick(field, toThirteen ? Qt::Key_3 : Qt::Key_2);
}

__attribute__((noinline)) void profiledWindowKeystrokes(QLineEdit* u0)
{
    for (int i = 0; i < kKeystrokes; ++i)
        retype(u0, i % 2 == 0);
}

__attribute__((noinline)) void profiledPlainKeystrokes(QLineEdit* typed,
                                                       const std::vector<QLineEdit*>& fields,
                                                       const std::vector<QString> (&texts)[2])
{
    for (int i = 0; i < kKeystrokes; ++i) {
        const int which = i % 2 == 0 ? 1 : 0;
        retype(typed, which == 1);
        for (std::size_t k = 0; k < fields.size(); ++k)
            if (texts[0][k] != texts[1][k])
                fields[k]->setText(texts[which][k]);
    }
}

}  // namespace

int main(int argc, char** argv)
{
    if (!std::getenv("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    zelmarith::SetDecimalSeparator(',');

    std::vector<QString> texts[2];
    QFont font;
    {
        TForm1 form;
        form.show();
        if (!QTest::qWaitForWindowExposed(&form))
            return 1;
        form.buttonRaschet()->click();
        TEdit* u0 = form.edit(F::EditU0);
        u0->setFocus();
        for (F f : kResults)
            texts[0].push_back(form.edit(f)->text());
        retype(u0, true);
        for (F f : kResults)
            texts[1].push_back(form.edit(f)->text());
        retype(u0, false);
        font = u0->font();
        form.resetRunCounters();
        profiledWindowKeystrokes(u0);
        std::printf("window: %d keystrokes, %d runs, %d deep\n", kKeystrokes, form.runs(),
                    form.deepestRuns());
    }

    QWidget panel;
    panel.setFont(font);  // the same glyphs to lay out as in the window's fields
    auto* typed = new QLineEdit(QStringLiteral("12"), &panel);
    typed->setGeometry(0, 0, 89, 21);
    std::vector<QLineEdit*> fields;
    for (std::size_t i = 0; i < std::size(kResults); ++i) {
        fields.push_back(new QLineEdit(texts[0][i], &panel));
        fields.back()->setGeometry(100, int(i) * 21, 80, 21);
    }
    panel.show();
    if (!QTest::qWaitForWindowExposed(&panel))
        return 1;
    typed->setFocus();
    profiledPlainKeystrokes(typed, fields, texts);
    int changed = 0;
    for (std::size_t k = 0; k < fields.size(); ++k)
        changed += texts[0][k] != texts[1][k];
    std::printf("plain: %d keystrokes, %d changed texts each\n", kKeystrokes, changed);
    return 0;
}
