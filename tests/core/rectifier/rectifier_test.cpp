// SPDX-License-Identifier: GPL-3.0-or-later
// The rectifier run on the recording fake window: results, limits, faults, which fields each
// failure leaves written, and runs nested through the change handler.
#include <cmath>
#include <cstring>
#include <map>
#include <new>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "arith/errors.h"
#include "numfield/numfield.h"
#include "fakes/rectifier_fake.h"
#include "rectifier/rectifier.h"

// The tables below are laid out by hand, a case a row, which the formatter would undo.
// clang-format off

namespace zelmarith {
namespace {

using fake::Event;
using fake::FakeRectifierView;
using F = RectifierField;
using Texts = std::vector<std::pair<F, std::string>>;
using Names = std::vector<std::string>;

// Bit for bit, NaN included.
bool SameBits(const RectifierQuantities& a, const RectifierQuantities& b)
{
    return std::memcmp(&a, &b, sizeof a) == 0;
}

const CalcFailure kZeroDivide{CalcErrorCode::ZeroDivide, ""};
const CalcFailure kInvalidOp{CalcErrorCode::InvalidOp, ""};
const CalcFailure kOverflow{CalcErrorCode::Overflow, ""};
const CalcFailure kRippleLimit{CalcErrorCode::RippleLimit, ""};
const CalcFailure kInexact{CalcErrorCode::Inexact, ""};
// The field's text that a failure to read quotes.
CalcFailure NotANumber(const std::string& text) { return {CalcErrorCode::NotANumber, text}; }

// Every write of a run that estimates the winding resistance, in order.
const Names kAllWrites = {"EditRtr", "EditRn",  "EditDUobr", "EditDIsr", "EditDIm",  "EditDRpr",
                          "Edit1",   "EditC0",  "EditI2",    "EditIm",   "EditU2hh", "EditUobr"};

Names FirstWrites(std::size_t n) { return Names(kAllWrites.begin(), kAllWrites.begin() + n); }
Names WithoutRtr(Names names)
{
    std::erase(names, std::string("EditRtr"));
    return names;
}

struct Entries {
    Texts texts = {};
    int scheme = 2;
    int mode = 1;
    bool rtrEntered = false;
};

// Changes the fake's initial state, silently.
void Apply(FakeRectifierView& view, const Entries& e)
{
    view.controls.scheme = e.scheme;
    view.controls.mode = e.mode;
    view.controls.rtrEntered = e.rtrEntered;
    for (const auto& [f, t] : e.texts)
        view.setText(f, t);
}

class RectifierTest : public ::testing::Test {
protected:
    void SetUp() override { SetDecimalSeparator(','); }

    // Applies the setup to the fake's initial state and makes one run, as the button would.
    void Run(const Entries& e)
    {
        Apply(view, e);
        view.run();
    }
    void ExpectTexts(const Texts& expected)
    {
        for (const auto& [f, t] : expected)
            EXPECT_EQ(view.text(f), t) << RectifierFieldName(f);
    }
    void ExpectSuccess()
    {
        EXPECT_FALSE(view.labelVisible());
        ASSERT_FALSE(view.log().empty());
        EXPECT_EQ(view.log().back().kind, Event::HideError);
    }
    // The run failed with this failure, and showing it was the last thing it did.
    void ExpectFailure(const CalcFailure& failure)
    {
        EXPECT_TRUE(view.labelVisible());
        EXPECT_EQ(view.labelFailure(), failure);
        ASSERT_FALSE(view.log().empty());
        EXPECT_EQ(view.log().back(), (Event{Event::ShowError, "", FailureKey(failure)}));
    }

    FakeRectifierView view;
};

const Texts kWorkedExample = {
    {F::EditU0, "12"},     {F::EditI0, "1"},         {F::EditKp0, "0,1"},   {F::EditF, "50"},
    {F::EditDUpr, "1,0"},  {F::EditRtr, "0,84"},     {F::EditC0, "2000,002"},
    {F::EditRn, "12"},     {F::EditDUobr, "18"},     {F::EditDIsr, "0,5"},  {F::EditDIm, "3,5"},
    {F::EditDRpr, "2"},    {F::Edit1, "0,645"},      {F::EditI2, "1,38"},   {F::EditIm, "2,43"},
    {F::EditU2hh, "11,1"}, {F::EditUobr, "15,6"},
};

TEST_F(RectifierTest, WorkedExampleOnTheInitialEntries)
{
    view.run();
    ExpectTexts(kWorkedExample);
    ExpectSuccess();

    const RectifierQuantities& q = CurrentRectifierQuantities();
    const RunRecord& record = view.lastRecord();
    EXPECT_FALSE(record.failed());
    EXPECT_EQ(record.failure, std::nullopt);
    EXPECT_EQ(record.circuit, Circuit::Bridge);
    EXPECT_EQ(record.given, Given::Ripple);
    EXPECT_TRUE(SameBits(record.quantities, q));
    // The entered current back, as the netlist's header writes it (to 15 digits).
    static_assert(static_cast<double>(kCurrentAddend) == 0.000001);
    EXPECT_DOUBLE_EQ(EnteredCurrent(q.I0), 1.0);
    const std::pair<double, double> values[] = {
        {q.I0, 1.000001},    {q.Rtr, 0.83999916}, {q.Rn, 11.999988},   {q.DUobr, 18},
        {q.DIsr, 0.5000005}, {q.DIm, 3.5000035},  {q.DRpr, 1.999998},  {q.Rsum, 4.8399952},
        {q.A, 0.64533333},   {q.B, 1.9579513},    {q.D, 4.8669959},    {q.H, 968},
        {q.C0, 2000.002},    {q.I2, 1.3846912},   {q.Im, 2.4335004},   {q.U2hh, 11.134568},
        {q.Uobr, 15.588395}, {q.F, 50},           {q.Kp0, 0.1},        {q.DUpr, 1},
    };
    for (const auto& [got, want] : values)
        EXPECT_NEAR(got, want, std::abs(want) * 5e-8);
}

// Exactly the example in CalculateRectifier's comment (rectifier.h): its entries on otherwise
// blank fields, its writes in order with their texts, the label hidden. Change both together.
TEST_F(RectifierTest, TheContractsWorkedExample)
{
    // Only the example's entries; every other field starts blank.
    FakeRectifierView fresh;
    for (const RectifierFieldInfo& info : kRectifierFields)
        fresh.setText(info.field, "");
    Apply(fresh, {.texts = {{F::EditU0, "12"}, {F::EditI0, "1"}, {F::EditKp0, "0,1"},
                            {F::EditF, "50"}, {F::EditDUpr, "1,0"}},
                  .scheme = 2, .mode = 1, .rtrEntered = false});
    fresh.run();

    std::vector<Event> writes;
    for (const Event& e : fresh.log())
        if (e.kind != Event::Read)
            writes.push_back(e);
    const std::vector<Event> expected = {
        {Event::Write, "EditRtr", "0,84"},   {Event::Write, "EditRn", "12"},
        {Event::Write, "EditDUobr", "18"},   {Event::Write, "EditDIsr", "0,5"},
        {Event::Write, "EditDIm", "3,5"},    {Event::Write, "EditDRpr", "2"},
        {Event::Write, "Edit1", "0,645"},    {Event::Write, "EditC0", "2000,002"},
        {Event::Write, "EditI2", "1,38"},    {Event::Write, "EditIm", "2,43"},
        {Event::Write, "EditU2hh", "11,1"},  {Event::Write, "EditUobr", "15,6"},
        {Event::HideError, "", ""},
    };
    EXPECT_EQ(writes, expected);
    const RectifierQuantities& q = CurrentRectifierQuantities();
    EXPECT_NEAR(q.Rn, 11.999988, 1e-6);
    EXPECT_NEAR(q.Rsum, 4.8399952, 1e-7);
    EXPECT_NEAR(q.A, 0.64533333, 1e-8);
    EXPECT_EQ(q.H, 968);
}

TEST_F(RectifierTest, ReadsAndWritesInTheirOrder)
{
    view.run();
    EXPECT_EQ(view.accesses(),
              (Names{"read EditU0", "read EditI0", "write EditRtr", "read EditDUpr",
                     "write EditRn", "write EditDUobr", "write EditDIsr", "write EditDIm",
                     "write EditDRpr", "write Edit1", "read EditF", "read EditKp0",
                     "write EditC0", "write EditI2", "write EditIm", "write EditU2hh",
                     "write EditUobr"}));
}

TEST_F(RectifierTest, ReadsAndWritesInTheirOrderWithEnteredRtrAndGivenCapacitance)
{
    Run({.texts = {{F::EditRtr, "2"}, {F::EditC0, "1000"}}, .mode = 0, .rtrEntered = true});
    EXPECT_EQ(view.accesses(),
              (Names{"read EditU0", "read EditI0", "read EditRtr", "read EditDUpr",
                     "write EditRn", "write EditDUobr", "write EditDIsr", "write EditDIm",
                     "write EditDRpr", "write Edit1", "read EditF", "read EditC0",
                     "write EditKp0", "write EditI2", "write EditIm", "write EditU2hh",
                     "write EditUobr"}));
    ExpectSuccess();
}

struct SchemeCase {
    int scheme;
    Texts expected;
    // A, I2, Im, U2hh, Uobr: the constants of each scheme show beyond three digits.
    double a, i2, im, u2hh, uobr;
};

TEST_F(RectifierTest, OtherSchemes)
{
    const SchemeCase cases[] = {
        {0, {{F::EditRtr, "0,84"}, {F::EditRn, "12"}, {F::EditDUobr, "36"}, {F::EditDIsr, "1"},
             {F::EditDIm, "7"}, {F::EditDRpr, "1"}, {F::Edit1, "0,491"}, {F::EditC0, "5333,339"},
             {F::EditI2, "2,01"}, {F::EditIm, "5,14"}, {F::EditU2hh, "11,3"},
             {F::EditUobr, "31,5"}},
         0.4906666666666667, 2.0079017536572574, 5.140990681564215, 11.258064357864882,
         31.52258020202167},
        {1, {{F::EditRtr, "0,84"}, {F::EditRn, "12"}, {F::EditDUobr, "36"}, {F::EditDIsr, "0,5"},
             {F::EditDIm, "3,5"}, {F::EditDRpr, "2"}, {F::Edit1, "0,379"},
             {F::EditC0, "2000,002"}, {F::EditI2, "1,03"}, {F::EditIm, "2,72"},
             {F::EditU2hh, "10,4"}, {F::EditUobr, "29,2"}},
         0.37866666666666665, 1.0305569620886286, 2.718454799741831, 10.437095553916038,
         29.223867550964904},
        {3, {{F::EditRtr, "0,84"}, {F::EditRn, "12"}, {F::EditDUobr, "18"}, {F::EditDIsr, "1"},
             {F::EditDIm, "7"}, {F::EditDRpr, "1"}, {F::Edit1, "0,966"}, {F::EditC0, "7875,008"},
             {F::EditI2, "2,68"}, {F::EditIm, "4,53"}, {F::EditU2hh, "7,54"},
             {F::EditUobr, "21,1"}},
         0.966, 2.679365659040383, 4.52606660201232, 7.536379188643305, 21.101861728201253},
    };
    for (const SchemeCase& c : cases) {
        SCOPED_TRACE(c.scheme);
        FakeRectifierView fresh;
        fresh.controls.scheme = c.scheme;
        fresh.run();
        for (const auto& [f, t] : c.expected)
            EXPECT_EQ(fresh.text(f), t) << RectifierFieldName(f);
        EXPECT_FALSE(fresh.labelVisible());
        const RectifierQuantities& q = CurrentRectifierQuantities();
        EXPECT_NEAR(q.A, c.a, c.a * 1e-12);
        EXPECT_NEAR(q.I2, c.i2, c.i2 * 1e-12);
        EXPECT_NEAR(q.Im, c.im, c.im * 1e-12);
        EXPECT_NEAR(q.U2hh, c.u2hh, c.u2hh * 1e-12);
        EXPECT_NEAR(q.Uobr, c.uobr, c.uobr * 1e-12);
    }
}

// Results that hold with the initial entries changed as given; mode 1 unless said.
struct VariantCase {
    const char* name;
    Entries setup;
    Texts expected;
};

TEST_F(RectifierTest, VariantsThatSucceed)
{
    const VariantCase cases[] = {
        {"capacitance given", {.texts = {{F::EditC0, "2000"}}, .mode = 0},
         {{F::EditKp0, "0,1"}, {F::EditC0, "2000"}, {F::EditRtr, "0,84"}, {F::Edit1, "0,645"},
          {F::EditI2, "1,38"}, {F::EditIm, "2,43"}, {F::EditU2hh, "11,1"}, {F::EditUobr, "15,6"}}},
        // The ripple limit is for mode 1 only.
        {"half the capacitance given", {.texts = {{F::EditC0, "1000"}}, .mode = 0},
         {{F::EditKp0, "0,2"}}},
        {"ripple at the limit", {.texts = {{F::EditKp0, "0,15"}}}, {{F::EditC0, "1333,335"}}},
        {"negative ripple", {.texts = {{F::EditKp0, "-0,1"}}},
         {{F::EditC0, "-2000,002"}, {F::Edit1, "0,645"}, {F::EditI2, "1,38"}}},
        // In mode 1 the capacitance does not depend on the drop or the winding resistance.
        {"other diode drop", {.texts = {{F::EditDUpr, "2"}}}, {{F::EditC0, "2000,002"}}},
        {"other frequency", {.texts = {{F::EditF, "60"}}}, {{F::EditC0, "1666,668"}}},
        {"entered winding resistance",
         {.texts = {{F::EditRtr, "2"}}, .rtrEntered = true},
         {{F::EditRtr, "2"}, {F::EditRn, "12"}, {F::EditDRpr, "2"}, {F::Edit1, "0,8"},
          {F::EditC0, "2000,002"}, {F::EditI2, "1,36"}, {F::EditIm, "2,34"},
          {F::EditU2hh, "12,7"}, {F::EditUobr, "17,8"}}},
        {"no current", {.texts = {{F::EditI0, "0"}}},
         {{F::EditRtr, "8,4E5"}, {F::EditRn, "1,2E7"}, {F::EditDUobr, "18"}, {F::EditDIsr, "5E-7"},
          {F::EditDIm, "3,5E-6"}, {F::EditDRpr, "2E6"}, {F::Edit1, "0,645"}, {F::EditC0, "0,002"},
          {F::EditI2, "1,38E-6"}, {F::EditIm, "2,43E-6"}, {F::EditU2hh, "11,1"},
          {F::EditUobr, "15,6"}}},
        // The addend has no double equal to it, so the current never becomes 0.
        {"current cancelling the addend", {.texts = {{F::EditI0, "-0,000001"}}},
         {{F::EditRn, "2,65E23"}}},
    };
    for (const VariantCase& c : cases) {
        SCOPED_TRACE(c.name);
        FakeRectifierView fresh;
        Apply(fresh, c.setup);
        fresh.run();
        for (const auto& [f, t] : c.expected)
            EXPECT_EQ(fresh.text(f), t) << RectifierFieldName(f);
        EXPECT_FALSE(fresh.labelVisible());
        if (c.setup.rtrEntered) {
            EXPECT_EQ(fresh.writes(), WithoutRtr(kAllWrites));
        }
    }
}

TEST_F(RectifierTest, ModesRoundTripThroughTheFields)
{
    view.run();
    view.controls.mode = 0;
    view.run();
    EXPECT_EQ(view.text(F::EditKp0), "0,1");
    EXPECT_EQ(view.text(F::EditC0), "2000,002");
    view.controls.mode = 1;
    view.run();
    EXPECT_EQ(view.text(F::EditC0), "2000,002");
    EXPECT_EQ(view.text(F::EditKp0), "0,1");
    ExpectSuccess();
}

// Each failure: what failed, exactly the fields the run wrote before it, and the texts that
// some of those fields, and the fields left alone, then show.
struct FailureCase {
    const char* name;
    Entries setup;
    CalcFailure failure;
    Names writes;
    Texts texts = {};
};

TEST_F(RectifierTest, FailuresAndWhatWasWrittenBeforeThem)
{
    const CalcFailure notNumber = NotANumber("x");
    const FailureCase cases[] = {
        // Reading the entries.
        {"U0 not a number", {.texts = {{F::EditU0, "x"}}}, notNumber, {}},
        {"I0 not a number", {.texts = {{F::EditI0, "x"}}}, notNumber, {}},
        {"U0 beyond a double", {.texts = {{F::EditU0, "1e400"}}}, kOverflow, {}},
        {"entered Rtr not a number", {.texts = {{F::EditRtr, "x"}}, .rtrEntered = true},
         notNumber, {}},
        {"entered Rtr empty", {.rtrEntered = true},
         NotANumber(""), {}},
        {"DUpr not a number", {.texts = {{F::EditDUpr, "x"}}}, notNumber, FirstWrites(1)},
        {"DUpr empty", {.texts = {{F::EditDUpr, ""}}},
         NotANumber(""), FirstWrites(1)},
        {"DUpr not a number, Rtr entered",
         {.texts = {{F::EditDUpr, "x"}, {F::EditRtr, "2"}}, .rtrEntered = true}, notNumber, {}},
        {"F not a number", {.texts = {{F::EditF, "x"}}}, notNumber, FirstWrites(7)},
        {"Kp0 not a number", {.texts = {{F::EditKp0, "x"}}}, notNumber, FirstWrites(7)},
        {"C0 not a number", {.texts = {{F::EditC0, "x"}}, .mode = 0}, notNumber,
         FirstWrites(7)},
        {"C0 empty", {.mode = 0}, NotANumber(""), FirstWrites(7)},
        // The run's own limits.
        {"ripple above the limit", {.texts = {{F::EditKp0, "0,16"}}}, kRippleLimit,
         FirstWrites(7)},
        {"ripple one double above the limit", {.texts = {{F::EditKp0, "0,15000000000000002"}}},
         kRippleLimit, FirstWrites(7)},
        {"A above 2", {.texts = {{F::EditDUpr, "3"}}, .scheme = 3}, kInexact, kAllWrites,
         {{F::EditDRpr, "3"}, {F::Edit1, "2,02"}, {F::EditC0, "7875,008"}, {F::EditI2, "2,55"},
          {F::EditIm, "4,06"}, {F::EditU2hh, "9,43"}, {F::EditUobr, "26,4"}}},
        // The curve fits turn back below A = 0.005 and give negative currents.
        {"A below 0.005",
         {.texts = {{F::EditU0, "10000"}, {F::EditRtr, "0,01"}}, .rtrEntered = true}, kInexact,
         WithoutRtr(kAllWrites),
         {{F::Edit1, "0,000642"}, {F::EditI2, "-1,52"}, {F::EditIm, "-90,4"}}},
        // Arithmetic faults.
        {"U0 zero", {.texts = {{F::EditU0, "0"}}}, kZeroDivide, FirstWrites(6),
         {{F::EditRtr, "0"}, {F::EditRn, "0"}, {F::EditDUobr, "0"}, {F::EditDIsr, "0,5"},
          {F::EditDIm, "3,5"}, {F::EditDRpr, "2"}, {F::Edit1, "Edit1"}}},
        {"U0 and DUpr zero", {.texts = {{F::EditU0, "0"}, {F::EditDUpr, "0"}}}, kInvalidOp,
         FirstWrites(6), {{F::EditDRpr, "0"}, {F::Edit1, "Edit1"}}},
        {"U0 negative", {.texts = {{F::EditU0, "-12"}}}, kInvalidOp, FirstWrites(7),
         {{F::EditRtr, "-0,84"}, {F::EditRn, "-12"}, {F::EditDUobr, "-18"}, {F::EditDIsr, "0,5"},
          {F::EditDIm, "3,5"}, {F::EditDRpr, "2"}, {F::Edit1, "-0,421"}}},
        {"Rtr and DUpr zero",
         {.texts = {{F::EditRtr, "0"}, {F::EditDUpr, "0"}}, .rtrEntered = true}, kZeroDivide,
         WithoutRtr(FirstWrites(7)), {{F::Edit1, "0"}, {F::EditRtr, "0"}}},
        {"Kp0 zero", {.texts = {{F::EditKp0, "0"}}}, kZeroDivide, FirstWrites(7)},
        {"F zero", {.texts = {{F::EditF, "0"}}}, kZeroDivide, FirstWrites(7), {{F::EditC0, ""}}},
        {"F zero, capacitance given", {.texts = {{F::EditF, "0"}, {F::EditC0, "2000"}}, .mode = 0},
         kZeroDivide, FirstWrites(7)},
        {"C0 zero", {.texts = {{F::EditC0, "0"}}, .mode = 0}, kZeroDivide, FirstWrites(7)},
        {"3 U0 beyond a double", {.texts = {{F::EditU0, "1e308"}}, .scheme = 0}, kOverflow, {}},
        // A·A of a tiny A stays nonzero in extended: D overflows only where it is stored.
        {"tiny A", {.texts = {{F::EditRtr, "1e-200"}, {F::EditDUpr, "0"}}, .rtrEntered = true},
         kOverflow, WithoutRtr(FirstWrites(7))},
    };
    for (const FailureCase& c : cases) {
        SCOPED_TRACE(c.name);
        FakeRectifierView fresh;
        Apply(fresh, c.setup);
        fresh.run();
        EXPECT_EQ(fresh.writes(), c.writes);
        for (const auto& [f, t] : c.texts)
            EXPECT_EQ(fresh.text(f), t) << RectifierFieldName(f);
        EXPECT_TRUE(fresh.labelVisible());
        EXPECT_EQ(fresh.labelFailure(), c.failure);
        ASSERT_FALSE(fresh.log().empty());
        EXPECT_EQ(fresh.log().back().kind, Event::ShowError);
        // The run says so itself, with what it left in the shared record.
        const RunRecord& record = fresh.lastRecord();
        EXPECT_TRUE(record.failed());
        EXPECT_EQ(record.failure, c.failure);
        EXPECT_TRUE(SameBits(record.quantities, CurrentRectifierQuantities()));
    }
}

TEST_F(RectifierTest, RippleLimitLeavesTheLaterResultsOfTheLastRun)
{
    view.run();
    view.setText(F::EditKp0, "0,16");
    view.clearLog();
    view.run();
    ExpectFailure(kRippleLimit);
    ExpectTexts({{F::Edit1, "0,645"}, {F::EditC0, "2000,002"}, {F::EditI2, "1,38"},
                 {F::EditIm, "2,43"}, {F::EditU2hh, "11,1"}, {F::EditUobr, "15,6"}});
    // The record keeps what this run computed and, past the failure, what the last run left.
    const RectifierQuantities& q = CurrentRectifierQuantities();
    EXPECT_EQ(q.Kp0, 0.16);
    EXPECT_NEAR(q.C0, 2000.002, 1e-3);
}

// Inputs for which A comes out exactly as wanted: Rn = 320, Rsum = Rtr (no diode drop), so that
// A = 1.6 Rtr / 320 in the bridge. The current is so large that the addend vanishes.
TEST_F(RectifierTest, LimitsOfAAreInclusive)
{
    const double below005 = std::nextafter(0.005, 0.0);
    const double above2 = std::nextafter(2.0, 3.0);
    const struct {
        const char* rtr;
        double a;
        bool passes;
    } cases[] = {
        {"1", 0.005, true},
        {"0,99999999999999989", below005, false},
        {"400", 2.0, true},
        {"400,00000000000006", above2, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rtr);
        FakeRectifierView fresh;
        fresh.controls.rtrEntered = true;
        fresh.setText(F::EditU0, "351843720888320");
        fresh.setText(F::EditI0, "1099511627776");
        fresh.setText(F::EditDUpr, "0");
        fresh.setText(F::EditRtr, c.rtr);
        fresh.run();
        ASSERT_EQ(CurrentRectifierQuantities().Rn, 320.0);
        ASSERT_EQ(CurrentRectifierQuantities().A, c.a);
        EXPECT_EQ(fresh.writes(), WithoutRtr(kAllWrites));
        if (c.passes) {
            EXPECT_FALSE(fresh.labelVisible());
        } else {
            EXPECT_EQ(fresh.shownError(), kInexact);
        }
    }
}

// The run's own limits are told apart by their codes (their exact words are the
// presentation's, tests/ui/text).
TEST_F(RectifierTest, OwnLimitsHaveTheirCodes)
{
    Run({.texts = {{F::EditKp0, "0,2"}}});
    ExpectFailure(kRippleLimit);

    FakeRectifierView other;
    other.controls.scheme = 3;
    other.setText(F::EditDUpr, "3");
    other.run();
    EXPECT_EQ(other.shownError(), kInexact);
}

TEST_F(RectifierTest, SuccessHidesALabelThatShowedAnError)
{
    Run({.texts = {{F::EditU0, ""}}});
    ExpectFailure(NotANumber(""));
    view.setText(F::EditU0, "12");
    view.run();
    ExpectSuccess();
    EXPECT_EQ(view.labelFailure(), NotANumber(""));  // kept while hidden
}

TEST_F(RectifierTest, OtherErrorsPassThrough)
{
    view.beforeRead = [](F f) {
        if (f == F::EditDUpr)
            throw std::bad_alloc();
    };
    EXPECT_THROW(view.run(), std::bad_alloc);
    EXPECT_EQ(view.writes(), FirstWrites(1));
    EXPECT_TRUE(view.labelVisible());
    EXPECT_EQ(view.labelFailure(), std::nullopt);
}

// The texts one run leaves on a fake that has already had a run on the initial entries.
std::map<std::string, std::string> SingleRunTexts(const Texts& changes)
{
    FakeRectifierView single;
    single.run();
    for (const auto& [f, t] : changes)
        single.setText(f, t);
    single.run();
    return single.texts();
}

TEST_F(RectifierTest, ChangedVoltageRunsThreeDeepAndEndsAsOneRun)
{
    view.run();
    view.controls.realTime = true;
    view.resetCounts();
    view.clearLog();
    view.type(F::EditU0, "13");

    EXPECT_EQ(view.maxDepth(), 3);
    EXPECT_EQ(view.runs(), 3);
    // The outer run changes EditRtr, the second EditC0; the third changes nothing.
    EXPECT_EQ(view.writes(), (Names{"EditRtr", "EditRn", "EditDUobr", "Edit1", "EditC0",
                                    "EditI2", "EditIm", "EditU2hh", "EditUobr"}));
    ExpectTexts({{F::EditRtr, "0,91"}, {F::EditC0, "1846,156"}, {F::EditRn, "13"},
                 {F::EditDUobr, "19,5"}, {F::EditDIsr, "0,5"}, {F::EditDIm, "3,5"},
                 {F::EditDRpr, "2"}, {F::Edit1, "0,604"}, {F::EditI2, "1,39"},
                 {F::EditIm, "2,46"}, {F::EditU2hh, "12"}, {F::EditUobr, "16,7"}});
    EXPECT_EQ(view.texts(), SingleRunTexts({{F::EditU0, "13"}}));
    ExpectSuccess();
}

TEST_F(RectifierTest, ChangedFrequencyRunsTwoDeep)
{
    view.run();
    view.controls.realTime = true;
    view.resetCounts();
    view.type(F::EditF, "60");
    EXPECT_EQ(view.maxDepth(), 2);
    EXPECT_EQ(view.runs(), 2);
    EXPECT_EQ(view.text(F::EditC0), "1666,668");
    EXPECT_EQ(view.texts(), SingleRunTexts({{F::EditF, "60"}}));
    ExpectSuccess();
}

TEST_F(RectifierTest, NestedFailureEndsWithTheSameMessage)
{
    view.run();
    view.setText(F::EditKp0, "0,16");
    view.controls.realTime = true;
    view.resetCounts();
    view.type(F::EditU0, "13");
    EXPECT_EQ(view.maxDepth(), 2);
    EXPECT_EQ(view.texts(), SingleRunTexts({{F::EditKp0, "0,16"}, {F::EditU0, "13"}}));
    ExpectFailure(kRippleLimit);
}

TEST_F(RectifierTest, TextTypedIntoAnOutputFieldIsOverwritten)
{
    view.run();
    view.controls.realTime = true;
    view.resetCounts();
    view.type(F::EditC0, "5");
    EXPECT_EQ(view.text(F::EditC0), "2000,002");
    EXPECT_EQ(view.maxDepth(), 2);  // the run's write of EditC0 starts one more
    ExpectSuccess();
}

TEST_F(RectifierTest, NoNestingWithoutRealTime)
{
    view.run();
    EXPECT_EQ(view.maxDepth(), 1);
    FakeRectifierView fresh;
    fresh.controls.realTime = true;
    fresh.run();  // EditRtr and EditC0 both change from empty
    EXPECT_EQ(fresh.maxDepth(), 3);
    EXPECT_EQ(fresh.texts(), view.texts());
}

}  // namespace
}  // namespace zelmarith
// clang-format on
