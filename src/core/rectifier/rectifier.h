#pragma once
// The rectifier design calculation, written against a narrow view of its window.
#include <string>

#include "numfield/tchild.h"

namespace zelmarith {

enum class RectifierField {
    // inputs (EditRtr, EditC0 and EditKp0 are also written, by role)
    EditU0, EditI0, EditKp0, EditF, EditDUpr, EditRtr, EditC0,
    // results
    EditRn, EditDUobr, EditDIsr, EditDIm, EditDRpr, Edit1, EditI2, EditIm, EditU2hh, EditUobr,
};
inline constexpr int kRectifierFieldCount = 17;
const char* RectifierFieldName(RectifierField field);  // "EditU0", ...

class RectifierView {
public:
    virtual NumberField& field(RectifierField which) = 0;
    virtual int schemeIndex() const = 0;   // item index of Shema, 0..3
    virtual int modeIndex() const = 0;     // item index of TypeConst; 0, anything else is 1
    virtual bool rtrEntered() const = 0;   // CheckBoxRtr ticked
    virtual void showError(const std::string& message) = 0;  // StTextError: set text, show
    virtual void hideError() = 0;                            // StTextError: hide

protected:
    ~RectifierView() = default;
};

struct RectifierQuantities {
    double U0, I0, F, DUpr, Rtr, Kp0, C0, Rn, DUobr, DIsr, DIm, DRpr, A, I2, Im, U2hh, Uobr,
        Rsum, B, D, H;
};
// The record shared by every run, nested runs included; zero at start, never reset.
const RectifierQuantities& CurrentRectifierQuantities();

// One run: reads the view's fields, computes, writes the results; a calculation error ends
// the run with its message shown in the error label. Any other error passes to the caller.
void CalculateRectifier(RectifierView& view);

}  // namespace zelmarith
