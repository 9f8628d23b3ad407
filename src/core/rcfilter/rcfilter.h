// SPDX-License-Identifier: GPL-3.0-or-later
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

// The quantities of the last calculation, as stored doubles; zero at start, never reset.
struct RCFilterQuantities {
    double KR;       // resistance unit of the picked item, Ω per unit of EditR
    double KC;       // capacitance unit of the picked item, F per unit of EditC
    double RFilter;  // resistance, EditR times KR, Ω
    double CFilter;  // capacitance, EditC times KC, F
    double FFilter;  // cut-off frequency 1 / (2π RFilter CFilter), Hz
};
const RCFilterQuantities& CurrentRCFilterQuantities();

// One run: Edit1 gets the R list's item index, then EditF the cut-off frequency
// 1 / (2π R C) with 3 digits. A calculation error (bad or empty field, missing unit, zero
// product, overflow) is dropped and leaves EditF empty; any other error passes to the caller.
void CalculateRCFilter(RCFilterView& view);

}  // namespace zelmarith
