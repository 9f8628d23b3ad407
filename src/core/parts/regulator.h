// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The regulated supply: a linear regulator after the reservoir capacitor, its ratings and
// heat, the losses of the whole supply, the primary current and the mains fuse.
//
// With a regulator the rectifier's load is the constant current IL = I0 + Iq (the run's I0
// and the regulator's own current); the switch-on surge keeps the run's resistor Rn. Without
// one everything is as in parts.h.
//
// Units: V, A, Ω, W, °C, K/W, dB; capacitances in µF as elsewhere. A typed Iq is in A here;
// the window's entry for it is in mA (RegulatorEntry::Iq), and ReadSupply converts.
//
// Example, the 7812 on the bridge with the parts of a page:
//   Supply supply;
//   supply.regulator = RegulatorFromPart(*FindRegulator("7812"));    // Uout 12 V, Iq 8 mA
//   supply.Ta = 40; supply.U1 = 230;
//   SupplyAsBuilt a = BuildSupply(Circuit::Bridge, run, parts, supply);
//   if (a.ok() && a.regulator) {
//       a.regulator->headroom.met;   // vTroughLow >= 12 + 2 V
//       a.regulator->heatsink;       // RθSA bound in K/W, or none when free air will do
//       a.losses.efficiency;         // 0..1
//       a.mains.fuse;                // A, or none beyond 10 A
//   }
//   // !a.ok(): a.asBuilt.error says why (a bad entry, or an output that the current load
//   // draws to 0).
//
// The LM317 at 9 V: RegulatorFromPart(*FindRegulator("LM317"), 9.0) gives R1 = 120 Ω,
// R2 = 732 Ω (E96) and Uout = 1.25·(1 + R2/R1) + 50 µA·R2, not 9 V exactly.
#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "parts/parts.h"

namespace zelmarith {

// ---- The regulators ----

// A part of the built-in table (all in TO-220). The LM317's output is set by its divider
// (Uout = 0 here); its Iq is that of the divider with R1 plus the adjustment current.
struct RegulatorPart {
    const char* name;
    double Uout;       // V (0: set by R1, R2)
    double dropout;    // V
    double VinMax;     // input limit Uin <= VinMax, V (0: the part has VdiffMax instead)
    double VdiffMax;   // input limit Uin - Uout <= VdiffMax, V (0: the part has VinMax)
    double Iq;         // A (78xx: the largest bias current; LM317: 0, see Lm317Iq)
    double Imax;       // A
    double RthJC;      // K/W
    double RthJA;      // K/W
    double TjMax;      // °C
    double rejection;  // ripple rejection at 120 Hz, dB (LM317: with 10 µF on ADJ)
    bool adjustable;   // the LM317
};

// 7805, 7806, 7808, 7812, 7815, 7818, 7824, LM317, in this order.
std::span<const RegulatorPart> BuiltInRegulators();
const RegulatorPart* FindRegulator(std::string_view name);

// The LM317's divider: R1 = 120 Ω, so that the divider alone draws the 10 mA the part needs
// at the worst to stay in regulation with no load; R2 the E96 value from 100 Ω to 1 MΩ that
// brings Uout = 1.25·(1 + R2/R1) + 50 µA·R2 nearest to `asked` (a tie: the smaller R2).
// Lm317DividerFor(9.0) -> {120, 732, 1.25·(1 + 732/120) + 50e-6·732}.
struct Lm317Divider {
    double R1 = 0;    // Ω
    double R2 = 0;    // Ω
    double Uout = 0;  // V, with that R2
};
inline constexpr double kLm317R1 = 120;
inline constexpr double kLm317Vref = 1.25;
inline constexpr double kLm317Iadj = 50e-6;
// The reference's spread over the part's range and the resistors' tolerance, for the output's
// range: Vref 1.20…1.30 V, R1 and R2 ±1 %.
inline constexpr double kLm317VrefMin = 1.20;
inline constexpr double kLm317VrefMax = 1.30;
inline constexpr double kDividerTolerance = 0.01;
struct OutputRange {
    double low = 0, high = 0;  // V
};
// The lowest (Vref low, R2 low, R1 high) and the highest output the divider may give.
OutputRange Lm317OutputRange(double R1, double R2);
Lm317Divider Lm317DividerFor(double asked);
// Uout with a given divider, and the LM317's own current 0.1 mA + 1.25 V/R1.
double Lm317Output(double R1, double R2);
double Lm317Iq(double R1);
// The E96 series from 100 Ω to 1 MΩ, ascending (385 values).
std::span<const double> E96Resistors();

// A regulator as the check uses it: a table part resolved (the LM317 with its divider), or
// typed figure by figure. Exactly one of VinMax and VdiffMax is given.
struct Regulator {
    std::string name;                // "7812", "LM317", or kTypedRegulatorName
    double Uout = 0;                 // V
    double dropout = 0;              // V
    std::optional<double> VinMax;    // V
    std::optional<double> VdiffMax;  // V
    double Iq = 0;                   // A
    double Imax = 0;                 // A
    double RthJC = 0;                // K/W
    double RthJA = 0;                // K/W
    double TjMax = 0;                // °C
    double rejection = 0;            // dB
    std::optional<double> R1, R2;    // Ω, the LM317's divider
};
// The key of a regulator typed figure by figure; the page shows its own word for it.
inline constexpr const char* kTypedRegulatorName = "typed";

// A table part as a regulator; `askedUout` is read only for the LM317 (its divider's target).
Regulator RegulatorFromPart(const RegulatorPart& part, double askedUout = 0);

// ---- The entries ----

// In the window's order: the output asked (the LM317's, or the typed regulator's), the typed
// regulator's figures, then the conditions.
enum class RegulatorEntry {
    Uout,       // V
    Dropout,    // V
    VinMax,     // V (typed: this or VdiffMax)
    VdiffMax,   // V
    Iq,         // mA
    Imax,       // A
    RthJC,      // K/W
    RthJA,      // K/W
    TjMax,      // °C
    Rejection,  // dB
    Ta,         // ambient temperature, °C
    U1,         // mains voltage, V
};
inline constexpr int kRegulatorEntryCount = static_cast<int>(RegulatorEntry::U1) + 1;

struct RegulatorEntryInfo {
    RegulatorEntry entry;
    const char* key;          // in design files and the case runner, and the field's object name
    const char* defaultText;  // the text of a new page, with '.' (DefaultRegulatorTexts puts
                              // the separator in)
};
// The entries' symbols and units are the presentation's (src/ui/text/entrytexts.h).

inline constexpr RegulatorEntryInfo kRegulatorEntries[] = {
    {RegulatorEntry::Uout, "Uout", "12"},     {RegulatorEntry::Dropout, "dropout", "2"},
    {RegulatorEntry::VinMax, "VinMax", "35"}, {RegulatorEntry::VdiffMax, "VdiffMax", ""},
    {RegulatorEntry::Iq, "Iq", "8"},          {RegulatorEntry::Imax, "Imax", "1.5"},
    {RegulatorEntry::RthJC, "RthJC", "5"},    {RegulatorEntry::RthJA, "RthJA", "50"},
    {RegulatorEntry::TjMax, "TjMax", "125"},  {RegulatorEntry::Rejection, "rejection", "55"},
    {RegulatorEntry::Ta, "Ta", "40"},         {RegulatorEntry::U1, "U1", "230"},
};
static_assert(std::size(kRegulatorEntries) == kRegulatorEntryCount, "one row for each entry");

constexpr const RegulatorEntryInfo& RegulatorInfo(RegulatorEntry e)
{
    return kRegulatorEntries[static_cast<std::size_t>(e)];
}

// What the page holds: the regulator chosen ("" none, a table part's name, or
// kTypedRegulatorName) and the texts of the entries. Uout is read for the LM317 and the typed
// regulator, the figures Dropout…Rejection for the typed one only (exactly one of VinMax and
// VdiffMax filled), Ta and U1 always.
struct RegulatorTexts {
    std::string regulator;
    std::array<std::string, kRegulatorEntryCount> texts{};
    // The mounting's key (kMountings; "" is "paste") and, for "typed", RθCS's text in K/W.
    std::string mounting;
    std::string RthCS;

    std::string& operator[](RegulatorEntry e) { return texts[static_cast<std::size_t>(e)]; }
    const std::string& operator[](RegulatorEntry e) const
    {
        return texts[static_cast<std::size_t>(e)];
    }
    bool operator==(const RegulatorTexts&) const = default;
};
// No regulator, every entry at its default text with `separator`.
RegulatorTexts DefaultRegulatorTexts(char separator = ',');

// How the regulator's tab meets the heat sink, and the case-to-sink resistance of a TO-220
// mounted so, K/W (the source is named in docs/references.md); Typed: the page's figure.
enum class Mounting { Paste, MicaPaste, SiliconePad, Typed };
struct MountingInfo {
    Mounting mounting;
    const char* key;  // in design files and the page's choice
    double RthCS;     // K/W (Typed: 0, the page gives it)
    bool insulated;   // the tab is insulated from the heat sink
};
inline constexpr MountingInfo kMountings[] = {
    {Mounting::Paste, "paste", 0.5, false},
    {Mounting::MicaPaste, "mica", 1.6, true},
    {Mounting::SiliconePad, "pad", 2.5, true},
    {Mounting::Typed, "typed", 0, false},
};
constexpr const MountingInfo& MountingOf(Mounting m)
{
    return kMountings[static_cast<std::size_t>(m)];
}
std::optional<Mounting> MountingByKey(std::string_view key);

// A part of the table fills the figures it fixes, to be shown (read-only) as the diode's are
// on the parts page: its output unless it is adjustable, its dropout, its input limit (the
// other one emptied), Iq in mA (the adjustable one's with its R1) and the rest.
void PutRegulator(RegulatorTexts& texts, const RegulatorPart& part, char separator);

// The conditions of the supply: the regulator (none: the resistor Rn as today), the ambient
// temperature, the mains voltage and its tolerances, and the regulator's mounting.
inline constexpr double kDefaultAmbient = 40;  // °C
inline constexpr double kDefaultMains = 230;   // V
struct Supply {
    std::optional<Regulator> regulator;
    double Ta = kDefaultAmbient;
    double U1 = kDefaultMains;
    MainsTolerance mains;
    Mounting mounting = Mounting::Paste;
    double RthCS = 0.5;  // K/W, the mounting's (or typed)
};

// The range each entry may take, in the entry's unit (Iq in mA): beyond it a figure is no
// longer a regulator's or a room's, and the supply's figures would leave the numbers (TJ
// with RθJA = 1e308 K/W, a primary current of U2/1e-320).
struct RegulatorRange {
    double lo, hi;
};
inline constexpr RegulatorRange kRegulatorRanges[] = {
    {0.1, 1e4},   // Uout, V
    {0.01, 1e3},  // dropout, V
    {0.1, 1e5},   // VinMax, V
    {0.1, 1e5},   // VdiffMax, V
    {0, 1e3},     // Iq, mA
    {1e-3, 1e3},  // Imax, A
    {0.01, 1e3},  // RθJC, K/W
    {0.01, 1e3},  // RθJA, K/W
    {-55, 300},   // TJmax, °C
    {0, 200},     // rejection, dB
    {-55, 125},   // Ta, °C
    {1, 1e5},     // U1, V
};
static_assert(std::size(kRegulatorRanges) == kRegulatorEntryCount, "one range for each entry");
constexpr RegulatorRange RangeOf(RegulatorEntry e)
{
    return kRegulatorRanges[static_cast<std::size_t>(e)];
}

// A problem whose regulatorEntry names the entry (none: the regulator's name).
using RegulatorError = Problem;

struct SupplyReading {
    bool ok = false;
    Supply supply;
    RegulatorError error;  // when !ok: the first bad entry in the page's order
};

// Reads the page with the program's number rules and `separator`, and checks it as
// ValidateSupply does: a problem such as NotPositive of RthJA, or NoLimit.
SupplyReading ReadSupply(const RegulatorTexts& texts, char separator);

// The first thing wrong: every figure finite; Uout, dropout, the input limit, Imax, RθJC,
// RθJA and U1 positive; Iq and the rejection not negative; exactly one input limit; every
// figure within its RangeOf; RθJC below RθJA; Ta below TJmax.
std::optional<RegulatorError> ValidateSupply(const Supply& supply, char separator);

// ---- The ratings, the losses, the mains side ----

// RθCS of a TO-220 on thermal paste, K/W; a typed one from 0 up to the range of RθJC.
inline constexpr double kCaseToSink = 0.5;
inline constexpr double kCaseToSinkMax = 1e3;
static_assert(MountingOf(Mounting::Paste).RthCS == kCaseToSink);

struct RegulatorCheck {
    // The input's mean at nominal mains reaches Uout + dropout. When it does not, the part
    // cannot regulate: its output is not Uout, so power, TjFree and heatsink are none, and the
    // supply's losses too.
    bool inRegulation = true;
    double inputMean = 0;          // the input's mean at nominal mains (U0 as built), V
    double Uout = 0;               // V
    std::optional<double> R1, R2;  // Ω, the LM317's divider
    double IL = 0;                 // the rectifier's load I0 + Iq, A
    double outputNoLoad = 0;       // capacitorNoLoad, the doubler's ×2, V
    Rating headroom;               // required Uout + dropout, rated vTroughLow
    Rating input;                  // required outputNoLoad (LM317: − Uout), rated the limit
    // False when even the no-load input stays below Uout on a part limited by Vin − Vout: it
    // never reaches its output, so Vin − Vout (negative) rates nothing; the short still does.
    bool inputApplies = true;
    Rating current;  // required I0 as entered, rated Imax
    // The output shorted (or the output capacitor empty at switch-on): the whole no-load
    // input at the high corner against VdiffMax; only for a part limited by Vin − Vout.
    std::optional<Rating> shortCircuit;
    std::optional<OutputRange> outputRange;  // the LM317's, from its divider
    double RthCS = kCaseToSink;              // K/W, used in the heat sink's bound
    // The tab is the output (the LM317's) and touches the heat sink: the sink carries Uout.
    bool sinkLive = false;
    std::optional<double> power;   // U0max·IL − Uout·I0 at the high corner of the mains, W
    std::optional<double> TjFree;  // Ta + power·RθJA, °C
    // None: free air holds TjMax. Else the RθSA bound (TjMax − Ta)/P − RθJC − RθCS, K/W;
    // heatsinkPossible false when that bound is 0 or below.
    std::optional<double> heatsink;
    bool heatsinkPossible = true;
    double rippleOut = 0;  // input ripple p-p × 10^(−rejection/20), V

    bool heatMet() const { return !heatsink || heatsinkPossible; }
    bool allMet() const
    {
        return inRegulation && headroom.met && input.met && current.met && heatMet() &&
               (!shortCircuit || shortCircuit->met);
    }
};

// At nominal mains, as built; W, and the efficiency as a fraction.
struct SupplyLosses {
    int diodeCount = 0;     // 1, 2, 4 or 2
    double diode = 0;       // one diode: VT0·diodeMean + rT·diodeRms²
    double diodes = 0;      // all of them
    double winding = 0;     // Rw·windingRms² (two-phase: both halves)
    double regulator = 0;   // U0·IL − Uout·I0 (0 without a regulator)
    double output = 0;      // Uout·I0, or U0·I0 with the resistor
    double efficiency = 0;  // output / (output + diodes + winding + regulator)
};

// The slow-blow series, A: 50 mA … 10 A.
std::span<const double> FuseSeries();
// The smallest fuse of the series rated at >= `required` A; none beyond 10 A.
std::optional<double> FuseAtLeast(double required);
inline constexpr double kFuseFactor = 1.5;

struct MainsSide {
    double I1 = 0;               // (U2hh/U1)·windingRms (two-phase: ·√2), A
    double fuseRequired = 0;     // 1.5·max(I1, S/U1), A
    std::optional<double> fuse;  // A; none: no fuse of the series fits
};

// ---- The design as built, as a supply ----

// AsBuilt (parts.h) with the supply: with a regulator the check runs with the current load
// and `regulator` holds its ratings, and U0 is not judged against the one asked; the losses
// and the mains side are filled with or without one, the losses not for a regulator out of
// regulation. A bad supply, or a design whose output falls to 0 under the current load, gives
// !ok with the error.
struct SupplyAsBuilt {
    AsBuilt asBuilt;
    std::optional<RegulatorCheck> regulator;
    std::optional<SupplyLosses> losses;
    MainsSide mains;
    bool ok() const { return asBuilt.ok; }
};
SupplyAsBuilt BuildSupply(Circuit circuit, const CheckDesign& run, const Parts& parts,
                          const Supply& supply, char separator = ',', int samplesPerPeriod = 0);

// The check's parameters with the supply's load (with a regulator: ConstantCurrent, IL).
SimulationParameters SupplyParameters(Circuit circuit, const CheckDesign& run, const Parts& parts,
                                      DiodeForward forward, const Supply& supply);

// ---- The load characteristic ----

// For IL from 0.1·I0 to 1.5·I0 in 30 points (both ends included), with the current load: the
// mean output at nominal mains and vTroughLow at the low corner (a point where the output falls
// to 0 is left out). `dropoutCurrent` is the
// rectifier's load above which vTroughLow < Uout + dropout (none: not below 1000·I0, or the
// regulator drops out at any current). Needs a regulator; !ok with NoRegulator otherwise.
struct LoadPoint {
    double IL = 0;          // the rectifier's load, A
    double Iout = 0;        // IL − Iq, the regulator's output current, A
    double U0 = 0;          // V
    double vTroughLow = 0;  // V
};
struct LoadCharacteristic {
    bool ok = false;
    Problem problem;  // when !ok
    std::vector<LoadPoint> points;
    std::optional<LoadPoint> noLoad;       // the regulator's own current alone (Iout 0)
    double required = 0;                   // Uout + dropout, V
    double Imax = 0;                       // the regulator's current limit, A
    std::optional<double> dropoutCurrent;  // IL, A
    std::optional<double> dropoutOutput;   // the same as the output current IL − Iq, A
    bool dropsOutEverywhere = false;       // already at 0.1·I0
};
inline constexpr int kLoadPoints = 30;
LoadCharacteristic ComputeLoadCharacteristic(Circuit circuit, const CheckDesign& run,
                                             const Parts& parts, const Supply& supply,
                                             char separator = ',');

// ---- The suggestion with a regulator ----

// SuggestParts (parts.h) sized for the supply: with a regulator every figure has the current
// load; with Kp given the transformer is the lowest voltage with an E12 capacitor up to
// 4·C_a meeting Kp0 and the headroom; with C given the lowest voltage with the headroom. A
// voltage whose no-load input at the high corner of the mains is beyond the regulator's input
// limit is passed over; when none keeps both, the lowest with the headroom is taken and
// `inputLimit` is false. When no voltage gives the headroom: the highest within the input
// limit (else the highest), `headroom` false and a note. Every corner at supply.mains. Without
// a regulator it is exactly SuggestParts with supply.mains.
struct SupplySuggestion {
    Suggestion suggestion;  // its asBuilt is supply.asBuilt
    bool headroom = true;
    bool inputLimit = true;  // the chosen voltage's no-load input keeps the regulator's limit
    SupplyAsBuilt supply;    // of the suggested parts (when made)
};
SupplySuggestion SuggestSupply(Circuit circuit, const CheckDesign& run, double reg, double margin,
                               DiodeForward forward, const Supply& supply, char separator = ',');

}  // namespace zelmarith
