// SPDX-License-Identifier: GPL-3.0-or-later
// What ngspice prints, read back: the batch output of ngspice 39 as it is, the spacings,
// cases and line ends of other versions, measures that failed or are missing, names that only
// begin like a measure; the comparison with the engine at its tolerances; the command line.
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "spice/measures.h"

namespace zelmarith {
namespace {

// ngspice 39's batch output for a bridge (the lines between are cut).
constexpr const char* kNgspice39 = R"(
Note: No compatibility mode selected!


Circuit: * zelmarith: the rectifier's check as a spice netlist; run it with ngspice -b file

Doing analysis at TEMP = 27.000000 and TNOM = 27.000000

Using transient initial conditions

No. of Data Rows : 10029

  Measurements for Transient Analysis

vintegral           =   2.30666e-01 from=  8.00000e-02 to=  1.00000e-01
diodecharge         =   8.87174e-03 from=  8.00000e-02 to=  1.00000e-01
u0                  =  1.15333e+01
ripplepp            =  2.979529e+00 from=  8.000000e-02 to=  1.000000e-01
diodepeak           =  3.317009e+00 at=  8.497960e-02
diodemean           =  4.43587e-01
windingrms          =   1.52929e+00 from=  8.00000e-02 to=  1.00000e-01
reversepeak         =  1.400957e+01 at=  9.497960e-02

Total analysis time (seconds) = 0.51

Total elapsed time (seconds) = 0.539 
)";

TEST(ParseSpiceOutput, ReadsNgspice39)
{
    const SpiceMeasures m = ParseSpiceOutput(kNgspice39);
    EXPECT_TRUE(m.complete());
    EXPECT_EQ(m.u0, 11.5333);
    EXPECT_EQ(m.ripplepp, 2.979529);
    EXPECT_EQ(m.diodepeak, 3.317009);
    EXPECT_EQ(m.diodemean, 0.443587);
    EXPECT_EQ(m.windingrms, 1.52929);
    EXPECT_EQ(m.reversepeak, 14.00957);
    EXPECT_EQ(m.analysisSeconds, 0.51);
}

TEST(ParseSpiceOutput, OtherLayoutsAndWhatIsMissing)
{
    struct Case {
        const char* name;
        std::string output;
        double u0;  // NAN: missing
        std::vector<std::string> missing;
    };
    const std::string rest =
        "ripplepp = 1\ndiodepeak = 2\ndiodemean = 3\nwindingrms = 4\nreversepeak = 5\n";
    const std::vector<std::string> none;
    const Case cases[] = {
        {"tight", "u0=12.5\n" + rest, 12.5, none},
        {"tabs and CRLF", "\tu0\t=\t1.25E+01\tfrom= 0 to= 1\r\n" + rest, 12.5, none},
        {"upper case", "U0 = 12.5\n" + rest, 12.5, none},
        {"plus sign", "u0 = +12.5\n" + rest, 12.5, none},
        {"comma mark", "u0 = 1,25e+01 from= 8,0e-02\n" + rest, 12.5, none},
        {"last line without end", rest + "u0 = 12.5", 12.5, none},
        {"failed", "u0 =   failed\n" + rest, NAN, {"u0"}},
        {"not finite", "u0 = nan\n" + rest, NAN, {"u0"}},
        {"name that begins like one", "u0integral = 3\nu0_x = 4\n" + rest, NAN, {"u0"}},
        {"error line", "Error: measure  u0  :  failed!\n" + rest, NAN, {"u0"}},
        {"number then text", "u0 = 12.5V\n" + rest, NAN, {"u0"}},
        {"nothing",
         "doAnalyses: TRAN:  Timestep too small\nrun simulation(s) aborted\n",
         NAN,
         {"u0", "ripplepp", "diodepeak", "diodemean", "windingrms", "reversepeak"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const SpiceMeasures m = ParseSpiceOutput(c.output);
        if (std::isnan(c.u0))
            EXPECT_FALSE(m.u0);
        else
            EXPECT_EQ(m.u0, c.u0);
        EXPECT_EQ(m.missing, c.missing);
        EXPECT_EQ(m.complete(), c.missing.empty());
    }
}

TEST(CompareWithEngine, ToleranceOfEachFigure)
{
    SimulationFigures engine{};
    engine.U0 = 10;
    engine.ripplePP = 2;
    engine.diodePeak = 4;
    engine.diodeMean = 0.5;
    engine.windingRms = 1.5;
    engine.reversePeak = 0;  // a zero figure: the difference is absolute
    SpiceMeasures spice;
    spice.u0 = 10.02;        // 2e-3: beyond U0's 1e-3
    spice.ripplepp = 2.019;  // 9.5e-3: inside 1e-2
    spice.diodepeak = 3.9;   // -2.5e-2
    spice.diodemean = 0.5;
    spice.reversepeak = 0.005;
    const auto rows = CompareWithEngine(engine, spice);
    const char* names[] = {"u0", "ripplepp", "diodepeak", "diodemean", "windingrms", "reversepeak"};
    const bool agrees[] = {false, true, false, true, false, true};
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(names[i]);
        EXPECT_STREQ(rows[i].name, names[i]);
        EXPECT_EQ(rows[i].agrees, agrees[i]);
        EXPECT_EQ(rows[i].tolerance, i == 0 ? 1e-3 : 1e-2);
    }
    EXPECT_NEAR(*rows[0].difference, 2e-3, 1e-12);
    EXPECT_NEAR(*rows[2].difference, -0.025, 1e-12);
    EXPECT_FALSE(rows[4].spice);
    EXPECT_FALSE(rows[4].difference);
}

TEST(NgspiceCommand, BatchWithoutTheUsersStartupFile)
{
    struct Case {
        const char* path;
        const char* argument;
    };
    const Case cases[] = {
        {"/tmp/a b/design.cir", "/tmp/a b/design.cir"},
        {"design.cir", "design.cir"},
        {"-design.cir", "./-design.cir"},  // not an option
    };
    for (const Case& c : cases) {
        const SpiceCommand command = NgspiceCommand(c.path);
        EXPECT_EQ(command.program, "ngspice");
        EXPECT_EQ(command.arguments, (std::vector<std::string>{"-b", "-n", c.argument}));
        EXPECT_EQ(command.environment,
                  (std::vector<std::pair<std::string, std::string>>{{"LC_ALL", "C"}}));
    }
}

}  // namespace
}  // namespace zelmarith
