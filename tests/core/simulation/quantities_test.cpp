// SPDX-License-Identifier: GPL-3.0-or-later
// The table of the quantities: the measures the netlist takes and ngspice's output is read
// by, found from each other (the captions are the presentation's, tests/ui/text).
#include <string>

#include <gtest/gtest.h>

#include "simulation/quantities.h"
#include "spice/measures.h"

namespace zelmarith {
namespace {

TEST(Quantities, EachMeasureIsReadBackAsItsQuantity)
{
    std::string output;
    for (Quantity q : kMeasuredQuantities) {
        const QuantityInfo& info = QuantityInfoOf(q);
        ASSERT_FALSE(info.measure.empty());
        EXPECT_EQ(MeasuredQuantity(info.measure), &info);
        EXPECT_GT(info.spiceTolerance, 0);
        output += MeasureName(q) + " = 1\n";
    }
    EXPECT_TRUE(ParseSpiceOutput(output).complete()) << output;
    // The netlist's helper measures and the quantities no measure takes.
    EXPECT_EQ(MeasuredQuantity("vintegral"), nullptr);
    EXPECT_EQ(MeasuredQuantity(""), nullptr);
}

}  // namespace
}  // namespace zelmarith
