#include "rectifier/rectifier.h"

namespace zelmarith {

namespace {
RectifierQuantities g_quantities{};
}

const RectifierQuantities& CurrentRectifierQuantities() { return g_quantities; }

const char* RectifierFieldName(RectifierField field)
{
    static const char* const names[kRectifierFieldCount] = {
        "EditU0", "EditI0", "EditKp0", "EditF", "EditDUpr", "EditRtr", "EditC0",
        "EditRn", "EditDUobr", "EditDIsr", "EditDIm", "EditDRpr", "Edit1",
        "EditI2", "EditIm", "EditU2hh", "EditUobr",
    };
    return names[static_cast<int>(field)];
}

void CalculateRectifier(RectifierView& view)
{
    (void)view;  // TODO
}

}  // namespace zelmarith
