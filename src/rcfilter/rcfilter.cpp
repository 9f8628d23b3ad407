#include "rcfilter/rcfilter.h"

namespace zelmarith {

namespace {
RCFilterQuantities g_quantities{};
}

const RCFilterQuantities& CurrentRCFilterQuantities() { return g_quantities; }

void CalculateRCFilter(RCFilterView& view)
{
    (void)view;  // TODO
}

}  // namespace zelmarith
