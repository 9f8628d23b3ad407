// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The two sides of the keystroke comparison, shared by the benchmark and the callgrind profile
// so that both measure exactly the same work: the real window with RealTime ticked, where
// retyping the last digit of EditU0 ("12" <-> "13") starts three nested runs, and a plain
// panel where the same key goes into a plain QLineEdit and the result texts that the window's
// runs change are set with plain setText (a run leaves a field alone whose text is right).
#include <QFont>
#include <QLineEdit>
#include <QPushButton>
#include <QString>
#include <QWidget>
#include <QtTest>
#include <iterator>
#include <vector>

#include "widgets/tedit.h"
#include "mainwindow/tform1.h"

namespace keystroke {

using namespace Qt::StringLiterals;

using F = zelmarith::RectifierField;

inline constexpr F kResults[] = {F::EditRtr, F::EditRn,   F::EditDUobr, F::EditDIsr,
                                 F::EditDIm, F::EditDRpr, F::Edit1,     F::EditC0,
                                 F::EditI2,  F::EditIm,   F::EditU2hh,  F::EditUobr};

// Retypes the last digit of a field holding "12" or "13".
inline void retype(QLineEdit* field, bool toThirteen)
{
    field->setSelection(1, 1);
    QTest::keyClick(field, toThirteen ? Qt::Key_3 : Qt::Key_2);
}

// A shown window after one run on the initial entries, EditU0 focused.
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
    void keystroke(bool toThirteen) { retype(u0, toThirteen); }
    std::vector<QString> results() const
    {
        std::vector<QString> texts;
        for (F field : kResults)
            texts.push_back(form.edit(field)->text());
        return texts;
    }
};

// The result texts for "12" and for "13", and the fields' font, taken from a real window.
struct ResultTexts {
    std::vector<QString> texts[2];
    QFont font;

    ResultTexts()
    {
        Window window;
        texts[0] = window.results();
        window.keystroke(true);
        texts[1] = window.results();
        font = window.u0->font();
    }
    int changed() const
    {
        int count = 0;
        for (std::size_t i = 0; i < texts[0].size(); ++i)
            count += texts[0][i] != texts[1][i];
        return count;
    }
};

// The fair floor: the same key, delivered the same way, into a plain QLineEdit, followed by
// plain setText of exactly the result texts that change.
struct PlainPanel {
    const ResultTexts& results;
    QWidget panel;
    QLineEdit* typed = nullptr;
    std::vector<QLineEdit*> fields;
    bool exposed = false;

    explicit PlainPanel(const ResultTexts& r) : results(r)
    {
        panel.setFont(results.font);  // the same glyphs to lay out as in the window's fields
        typed = new QLineEdit(u"12"_s, &panel);
        typed->setGeometry(0, 0, 89, 21);
        for (std::size_t i = 0; i < std::size(kResults); ++i) {
            fields.push_back(new QLineEdit(results.texts[0][i], &panel));
            fields.back()->setGeometry(100, int(i) * 21, 80, 21);
        }
        panel.show();
        exposed = QTest::qWaitForWindowExposed(&panel);
        typed->setFocus();
    }
    void keystroke(bool toThirteen)
    {
        retype(typed, toThirteen);
        const std::vector<QString>& now = results.texts[toThirteen ? 1 : 0];
        for (std::size_t i = 0; i < fields.size(); ++i)
            if (results.texts[0][i] != results.texts[1][i])
                fields[i]->setText(now[i]);
    }
};

}  // namespace keystroke
