// SPDX-License-Identifier: GPL-3.0-or-later
// The table of the quantities: the captions the tables show, and the measures the netlist
// takes and ngspice's output is read by, found from each other.
#include <string>

#include <gtest/gtest.h>

#include "simulation/quantities.h"
#include "spice/measures.h"

namespace zelmarith {
namespace {

TEST(Quantities, Captions)
{
    const struct {
        Quantity quantity;
        const char* qualifier;
        const char* caption;
    } cases[] = {
        {Quantity::U0, "", "U0, В"},
        {Quantity::Kp, "", "Kп, в.о."},
        {Quantity::DiodePeakEstimate, "", "Im діода (оцінка), A"},
        {Quantity::VA, "", "Потужність обмотки, В·А"},
        {Quantity::U0min, " (мережа −10 %)", "U0 мін (мережа −10 %), В"},
        {Quantity::Kpmax, " (мережа −10 %)", "Kп макс (мережа −10 %)"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(QuantityCaption(c.quantity, c.qualifier), c.caption);
}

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
