#pragma once
// The RC filter calculation, written against a narrow view of the filters dialog.
#include "numfield/tchild.h"

namespace zelmarith {

enum class RCFilterField { EditR, EditC, EditF, Edit1 };

class RCFilterView {
public:
    virtual NumberField& field(RCFilterField which) = 0;
    virtual int resistanceUnitIndex() const = 0;   // item index of ComboBoxKR, -1 for none
    virtual int capacitanceUnitIndex() const = 0;  // item index of ComboBoxKC, -1 for none

protected:
    ~RCFilterView() = default;
};

// KR, KC: ohms and farads per unit of the fields; RFilter, CFilter: ohms, farads;
// FFilter: hertz. Zero at start, never reset.
struct RCFilterQuantities {
    double KR, KC, RFilter, CFilter, FFilter;
};
const RCFilterQuantities& CurrentRCFilterQuantities();

// One run: Edit1 gets the R list's item index, then EditF the cut-off frequency
// 1 / (2π R C) with 3 digits. A calculation error (bad or empty field, missing unit, zero
// product, overflow) is dropped and leaves EditF empty; any other error passes to the caller.
void CalculateRCFilter(RCFilterView& view);

}  // namespace zelmarith
