// SPDX-License-Identifier: GPL-3.0-or-later
#include <QCheckBox>
#include <QPushButton>
#include <stdexcept>

#include "case_runner/rectifier_case.h"
#include "app/appservices.h"
#include "case_runner/simcheck_case.h"
#include "numfield/numfield.h"
#include "widgets/tedit.h"
#include "mainwindow/tform1.h"
#include "check/checkwindowcontroller.h"
#include "widgets/tradiogroup.h"
#include "widgets/tstatictext.h"
#include "support/typing.h"

namespace zelmarith::cases {

namespace {

// The case's texts and states, loaded with RealTime unticked so that no run happens.
void Load(TForm1& window, const RectifierCase& c)
{
    window.realTime()->setChecked(false);
    for (const auto& [name, text] : c.texts) {
        const auto f = RectifierFieldByName(name);
        if (!f)
            throw std::invalid_argument("no field named " + name);
        TEdit* edit = window.edit(*f);
        // A read-only field takes no typing: its text comes as a run would write it.
        if (edit->isReadOnly())
            edit->writeText(text);
        else
            testing::TypeOver(edit, QString::fromStdString(text));
    }
    window.shema()->setItemIndex(c.scheme);
    window.typeConst()->setItemIndex(c.mode);
    window.checkBoxRtr()->setChecked(c.rtrEntered);
}

RectifierOutcome Outcome(const TForm1& window)
{
    RectifierOutcome out;
    for (const RectifierFieldInfo& info : kRectifierFields)
        out.texts.emplace_back(info.name, window.edit(info.field)->readText());
    if (window.errorLabel()->isVisibleTo(&window) && !window.errorLabel()->caption().isEmpty())
        out.error = window.errorLabel()->caption().toStdString();
    return out;
}

}  // namespace

RectifierOutcome RunRectifierCaseOnWindow(const RectifierCase& c)
{
    SetDecimalSeparator(c.separator);
    // A fresh window for every case, so that each starts from the window's initial texts.
    TForm1 window;
    Load(window, c);
    window.buttonRaschet()->click();
    return Outcome(window);
}

SimCheckOutcome RunSimCheckCaseOnWindow(const RectifierCase& c)
{
    SetDecimalSeparator(c.separator);
    TForm1 window;
    Load(window, c);
    const auto check = zelmarith::MakeCheckWindowController(window);
    if (!check->showFromMenu())
        throw std::runtime_error("the check window could not be made");
    window.buttonRaschet()->click();

    SimCheckOutcome out;
    out.run = Outcome(window);
    const SimulationComparison& held = check->lastCheck();
    if (held.hasFigures)
        out.figures = held.figures;
    if (!held.checkError.isEmpty())
        out.checkError = held.checkError.toStdString();
    if (held.hasExact) {
        out.exactU2hh = held.exactU2hh;
        out.exactC0uF = held.exactC0uF;
    }
    return out;
}

}  // namespace zelmarith::cases
