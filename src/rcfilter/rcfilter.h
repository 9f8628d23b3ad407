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

struct RCFilterQuantities {
    double KR, KC, RFilter, CFilter, FFilter;
};
const RCFilterQuantities& CurrentRCFilterQuantities();

void CalculateRCFilter(RCFilterView& view);

}  // namespace zelmarith
