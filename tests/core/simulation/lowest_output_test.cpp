// SPDX-License-Identifier: GPL-3.0-or-later
// The exact lowest output against the minimum of a million samples of the same steady state,
// on designs of every circuit from heavy to light ripple, and the steady state alone against
// the whole check.
#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include <gtest/gtest.h>

#include "simulation/simulate.h"
#include "simulation/steady.h"

namespace zelmarith {
namespace {

const Circuit kCircuits[] = {Circuit::SinglePhase, Circuit::TwoPhase, Circuit::Bridge,
                             Circuit::Doubling};

// Rn·C/T, Rtr/Rn and the drop against the emf's peak.
struct Shape {
    double rnct, rtr, drop;
};
const Shape kShapes[] = {{0.3, 0.05, 0.05}, {3, 0.05, 0.05}, {300, 0.2, 0}};

SimulationParameters Design(const Shape& s)
{
    const double U2hh = 12, Rn = 13, F = 50;
    return {U2hh, s.rtr * Rn, s.drop * std::numbers::sqrt2 * U2hh, s.rnct / (F * Rn) * 1e6, Rn, F};
}

TEST(LowestOutput, IsTheMinimumOfTheDenselySampledSteadyState)
{
    for (const Circuit circuit : kCircuits)
        for (const Shape& shape : kShapes) {
            const SimulationParameters p = Design(shape);
            SCOPED_TRACE("circuit " + std::to_string(CircuitIndex(circuit)) + " Rn·C/T " +
                         std::to_string(shape.rnct));
            const SimulationResult r = SimulateRectifier(circuit, p, 500000);
            ASSERT_TRUE(r.ok && r.conducts);
            ASSERT_EQ(r.waveforms.output.size(), 1000001u);
            const double sampled =
                *std::min_element(r.waveforms.output.begin(), r.waveforms.output.end());
            const double exact = LowestOutput(circuit, p);
            // The samples miss the trough by at most (step)²/8·|v''|: some 1e-10 V here.
            EXPECT_LE(exact, sampled + 1e-13 * sampled);
            EXPECT_NEAR(exact, sampled, 1e-9 * r.figures.U0);
        }
}

TEST(LowestOutput, IsZeroWhereNoDiodeConductsOrTheDesignIsOutsideTheModel)
{
    SimulationParameters p = Design(kShapes[1]);
    p.DUpr = 20;  // above the peak
    EXPECT_EQ(LowestOutput(Circuit::Bridge, p), 0);
    p.DUpr = 1;
    p.Rn = 0;
    EXPECT_EQ(LowestOutput(Circuit::Bridge, p), 0);
}

TEST(SimulateSteadyState, GivesTheWholeChecksSteadyStateFigures)
{
    for (const Circuit circuit : kCircuits) {
        const SimulationParameters p = Design(kShapes[1]);
        const SimulationFigures whole = SimulateRectifier(circuit, p, 0).figures;
        const SimulationResult steady = SimulateSteadyState(circuit, p);
        ASSERT_TRUE(steady.ok && steady.conducts);
        EXPECT_EQ(steady.figures.U0, whole.U0);
        EXPECT_EQ(steady.figures.Kp, whole.Kp);
        EXPECT_EQ(steady.figures.windingRms, whole.windingRms);
        EXPECT_EQ(steady.figures.diodeMean, whole.diodeMean);
        EXPECT_EQ(steady.figures.surgePeak, 0);
    }
}

}  // namespace
}  // namespace zelmarith
