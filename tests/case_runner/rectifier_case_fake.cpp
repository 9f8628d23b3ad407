#include "case_runner/rectifier_case.h"

#include <stdexcept>

#include "numfield/numfield.h"
#include "rectifier/fake_view.h"

namespace zelmarith::cases {

RectifierOutcome RunRectifierCaseOnFake(const RectifierCase& c)
{
    SetDecimalSeparator(c.separator);
    fake::FakeRectifierView view;
    view.logging = false;
    view.controls.scheme = c.scheme;
    view.controls.mode = c.mode;
    view.controls.rtrEntered = c.rtrEntered;
    for (const auto& [name, text] : c.texts) {
        const auto f = fake::FieldByName(name);
        if (!f)
            throw std::invalid_argument("no field named " + name);
        view.setText(*f, text);
    }
    view.run();

    RectifierOutcome out;
    for (RectifierField f : fake::kAllFields)
        out.texts.emplace_back(RectifierFieldName(f), view.text(f));
    out.error = view.shownError();
    return out;
}

}  // namespace zelmarith::cases
