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
    bool stay;      // the step proposes x itself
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
        ExampleNewton(x, b, f, next);
        if (e.stay)
            next = x;
        return true;
    };
    const RootResult r = FindRoot(e.x, e.bracket, e.tolerance, step);
    EXPECT_EQ(r.x, e.root);  // to the last bit
    EXPECT_EQ(r.converged, e.converged);
    EXPECT_EQ(r.iterations, e.iterations);
    EXPECT_EQ(calls, r.iterations);
}

constexpr RootTolerance kFine{.relative = 1e-15, .maxSteps = 50};

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Header, RootExamples,
    ::testing::Values(
        Example{"newton", 1, {0, 2}, kFine, 0, false, 1.4142135623730949, true, 6},
        Example{"stepCap", 1, {0, 2}, {.relative = 1e-15, .maxSteps = 2}, 0, false, 17.0 / 12,
                false, 2},
        Example{"residual", 1, {0, 2}, {.residual = 0.5, .maxSteps = 50}, 0, false, 1.5, true, 2},
        Example{"narrowBracket", 1.45, {1.4, 1.5}, {.absolute = 0.2, .maxSteps = 50}, 0, false,
                1.45, true, 0},
        Example{"bisected", 0.1, {0, 2}, {.relative = 1e-15, .maxSteps = 2}, 0, false,
                1.4773809523809525, false, 2},
        Example{"openBracket", 3, {}, kFine, 0, false, 1.4142135623730951, true, 7},
        Example{"abandoned", 1, {0, 2}, kFine, 3, false, 17.0 / 12, false, 3},
        Example{"proposalWithinTolerance", 1.4142135623730951, {0, 2}, kFine, 0, false,
                1.4142135623730949, true, 1},
        Example{"noMoveAtTheBracketsEnd", 1.4142135623730951, {0, 2}, kFine, 0, true,
                1.4142135623730951, true, 1}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

}  // namespace
}  // namespace zelmarith::simulation
