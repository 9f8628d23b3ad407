// SPDX-License-Identifier: GPL-3.0-or-later
// The root finder's contract: exactly the examples its header gives.
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "simulation/root_p.h"

namespace zelmarith::simulation {
namespace {

struct Example {
    const char* name;
    double x;
    RootBracket bracket;
    RootTolerance tolerance;
    int abandonAt;  // the call of the step that abandons; 0: none
    double root;
    bool converged;
    int iterations;
};

class RootExamples : public ::testing::TestWithParam<Example> {};

TEST_P(RootExamples, GiveTheDocumentedResult)
{
    const Example& e = GetParam();
    int calls = 0;
    auto step = [&](double x, const RootBracket& b, double& f, double& next) {
        if (++calls == e.abandonAt)
            return false;
        return ExampleNewton(x, b, f, next);
    };
    const RootResult r = FindRoot(e.x, e.bracket, e.tolerance, step);
    EXPECT_EQ(r.x, e.root);  // to the last bit
    EXPECT_EQ(r.converged, e.converged);
    EXPECT_EQ(r.iterations, e.iterations);
    EXPECT_EQ(calls, r.iterations);
}

INSTANTIATE_TEST_SUITE_P(
    Header, RootExamples,
    ::testing::Values(
        Example{"newton",
                1,
                {0, 2},
                {.relative = 1e-15, .maxSteps = 50},
                0,
                1.4142135623730949,
                true,
                6},
        Example{"stepCap", 1, {0, 2}, {.relative = 1e-15, .maxSteps = 2}, 0, 17.0 / 12, false, 2},
        Example{"residual", 1, {0, 2}, {.residual = 0.5, .maxSteps = 50}, 0, 1.5, true, 2},
        Example{
            "narrowBracket", 1.45, {1.4, 1.5}, {.absolute = 0.2, .maxSteps = 50}, 0, 1.45, true, 0},
        Example{"bisected",
                0.1,
                {0, 2},
                {.relative = 1e-15, .maxSteps = 2},
                0,
                1.4773809523809525,
                false,
                2},
        Example{"openBracket",
                3,
                {},
                {.relative = 1e-15, .maxSteps = 50},
                0,
                1.4142135623730951,
                true,
                7},
        Example{
            "abandoned", 1, {0, 2}, {.relative = 1e-15, .maxSteps = 50}, 3, 17.0 / 12, false, 3}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zelmarith::simulation
