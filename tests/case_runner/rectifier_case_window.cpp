#include <QCheckBox>
#include <QPushButton>
#include <stdexcept>

#include "case_runner/rectifier_case.h"
#include "numfield/numfield.h"
#include "widgets/tedit.h"
#include "rectifier/tform1.h"
#include "widgets/tradiogroup.h"
#include "widgets/tstatictext.h"
#include "support/typing.h"

namespace zelmarith::cases {

RectifierOutcome RunRectifierCaseOnWindow(const RectifierCase& c)
{
    SetDecimalSeparator(c.separator);
    // A fresh window for every case, so that each starts from the window's initial texts.
    TForm1 window;
    window.realTime()->setChecked(false);  // the texts and states load without a run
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
    window.buttonRaschet()->click();

    RectifierOutcome out;
    for (const RectifierFieldInfo& info : kRectifierFields)
        out.texts.emplace_back(info.name, window.edit(info.field)->readText());
    if (window.errorLabel()->isVisibleTo(&window) && !window.errorLabel()->caption().isEmpty())
        out.error = window.errorLabel()->caption().toStdString();
    return out;
}

}  // namespace zelmarith::cases
