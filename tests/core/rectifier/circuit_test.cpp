// SPDX-License-Identifier: GPL-3.0-or-later
// Each circuit's parts as the table gives them to the netlist, the schematic, the reports and
// the model.
#include <string>

#include <gtest/gtest.h>

#include "rectifier/circuit.h"

namespace zelmarith {
namespace {

// Every name slot joined, the unused ones empty: "VD1,VD2,,".
template <std::size_t N>
std::string Joined(const std::array<std::string_view, N>& names)
{
    std::string out;
    for (std::size_t i = 0; i < N; ++i)
        out += (i ? "," : "") + std::string(names[i]);
    return out;
}

TEST(CircuitTopology, EachCircuitsParts)
{
    struct Case {
        Circuit circuit;
        int diodes, inSeries, windings, capacitors, reversePeaks;
        const char* diodeNames;
        const char* capacitorNames;
    };
    const Case cases[] = {
        {Circuit::SinglePhase, 1, 1, 1, 1, 2, "VD,,,", "C,"},
        {Circuit::TwoPhase, 2, 1, 2, 1, 2, "VD1,VD2,,", "C,"},
        {Circuit::Bridge, 4, 2, 1, 1, 1, "VD1,VD2,VD3,VD4", "C,"},
        {Circuit::Doubling, 2, 1, 1, 2, 2, "VD1,VD2,,", "C1,C2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(CircuitIndex(c.circuit));
        const CircuitTopology& t = Topology(c.circuit);
        EXPECT_EQ(t.diodes, c.diodes);
        EXPECT_EQ(t.diodesInSeries, c.inSeries);
        EXPECT_EQ(t.windings, c.windings);
        EXPECT_EQ(t.capacitors, c.capacitors);
        EXPECT_EQ(t.reversePeaks, c.reversePeaks);
        EXPECT_EQ(Joined(t.diodeNames), c.diodeNames);
        EXPECT_EQ(Joined(t.capacitorNames), c.capacitorNames);
        // The radio group's index finds the same row.
        EXPECT_EQ(&Topology(CircuitFromIndex(CircuitIndex(c.circuit))), &t);
    }
}

}  // namespace
}  // namespace zelmarith
