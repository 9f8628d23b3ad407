// SPDX-License-Identifier: GPL-3.0-or-later
#include "spice/netlist.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <string_view>

#include "simulation/quantities.h"
#include "spice/format_p.h"

namespace zelmarith {

namespace {

using spice::Number;

// Periods run, and the measures taken over the last one (the comment in the file says why).
constexpr int kPeriods = 5;
// The longest time step, and the printed step, as parts of a period.
constexpr int kStepsPerPeriod = 2000;
// Samples per period of the engine's run whose integral of v splits the doubler's start.
constexpr int kStartSamples = 2048;
// The exponential diode's own drop at kCurrentMargin times the peak current, against U0; and
// ABSTOL, against the peak current. A conducting diode's conductance I/(N*Vt) turns the
// rounding of a node voltage V (2.2e-16 of it) into an error of a branch current beside it of
// 29*2.2e-16/(kExtraDrop*kCurrentTolerance) * V/U0 of ABSTOL: 0.03 * V/U0 here. At 2e-6 and
// 1e-9 it was 3 * V/U0, and low-voltage bridges, whose nodes stand a volt or two beyond U0's
// scale, failed "timestep too small" on the current of a diode that is off.
constexpr double kExtraDrop = 2e-5;
constexpr double kCurrentTolerance = 1e-8;
constexpr double kCurrentMargin = 4;
// Its saturation current against the peak current: its reverse leakage; and the leak of the
// conductance across each junction at U0, against the same.
constexpr double kSaturation = 1e-12;
constexpr double kLeak = 1e-12;
// kT/q at 27 °C, the temperature the netlist sets (ngspice's constants).
constexpr double kThermalVoltage = 1.38064852e-23 * 300.15 / 1.6021766208e-19;

// One code point of UTF-8 at text[i] (advancing i), or -1 for a malformed sequence.
std::int32_t NextCodePoint(std::string_view text, std::size_t& i)
{
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char b = byte(i);
    int length = b < 0x80 ? 1 : (b >> 5) == 6 ? 2 : (b >> 4) == 14 ? 3 : (b >> 3) == 30 ? 4 : 0;
    if (length == 0 || i + length > text.size()) {
        ++i;
        return -1;
    }
    std::int32_t cp = length == 1 ? b : b & (0x7f >> length);
    for (int k = 1; k < length; ++k) {
        if ((byte(i + k) & 0xc0) != 0x80) {
            ++i;
            return -1;
        }
        cp = (cp << 6) | (byte(i + k) & 0x3f);
    }
    static constexpr std::int32_t kShortest[] = {0, 0, 0x80, 0x800, 0x10000};
    i += length;
    if (cp < kShortest[length] || cp > 0x10ffff || (cp >= 0xd800 && cp <= 0xdfff))
        return -1;
    return cp;
}

// Text for a comment line: no line breaks or other controls (a "+" or "." after a line break
// would reach SPICE as a continuation or a command), malformed UTF-8 as "?".
std::string CommentText(std::string_view text)
{
    std::string out;
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t start = i;
        const std::int32_t cp = NextCodePoint(text, i);
        if (cp < 0)
            out += '?';
        else if (cp < 0x20 || cp == 0x7f || (cp >= 0x80 && cp <= 0x9f) || cp == 0x2028 ||
                 cp == 0x2029)
            out += ' ';
        else
            out.append(text.substr(start, i - start));
    }
    return out;
}

class Deck {
public:
    // "* text": the comment character then a space, so that no text begins a line's "*#"
    // (which ngspice reads as a command).
    void comment(std::string_view text = {})
    {
        text_ += text.empty() ? std::string("*") : "* " + CommentText(text);
        text_ += '\n';
    }
    void line(const std::string& text) { text_ += text + '\n'; }
    std::string str() const { return text_; }

private:
    std::string text_;
};

const char* CircuitWords(Circuit c)
{
    switch (c) {
    case Circuit::SinglePhase:
        return "single-phase half-wave, one diode";
    case Circuit::TwoPhase:
        return "two-phase, a centre-tapped winding (two halves in antiphase), two diodes";
    case Circuit::Bridge:
        return "bridge, four diodes (two conduct in series)";
    case Circuit::Doubling:
        return "symmetric voltage doubler, two diodes, two capacitors, the winding into their "
               "midpoint";
    }
    return "";
}

}  // namespace

std::string NetlistNumber(double v) { return Number(v); }

SpiceNetlistResult SpiceNetlist(const NetlistDesign& d)
{
    SpiceNetlistResult result;
    const SimulationParameters& p = d.p;
    const SimulationResult engine = SimulateRectifier(d.circuit, p, kStartSamples);
    if (!engine.ok) {
        result.error = NetlistError{NetlistError::Kind::Parameter, engine.error, 0};
        return result;
    }
    if (!std::isfinite(d.rT) || d.rT < 0) {
        result.error = NetlistError{NetlistError::Kind::Slope, {}, d.rT};
        return result;
    }
    const int k = Topology(d.circuit).diodesInSeries;
    double rw = p.Rtr - k * d.rT;
    if (rw < -1e-12 * p.Rtr) {
        result.error = NetlistError{NetlistError::Kind::SlopeExceedsRtr, {}, d.rT};
        return result;
    }
    // What is left of a winding that is all slope is rounding: a wire, not a tiny resistor.
    if (rw <= 1e-12 * p.Rtr)
        rw = 0;

    const double period = 1 / p.F;
    const double amplitude = std::numbers::sqrt2 * p.U2hh;
    const SimulationFigures& f = engine.figures;
    const double emfScale = std::max(std::abs(amplitude), std::abs(p.DUpr));
    const double vref = engine.conducts ? std::max(f.U0, 1e-6 * emfScale) : emfScale;
    double iref = engine.conducts ? f.diodePeak : vref / (p.Rtr + p.Rn);
    if (!(iref > 0 && std::isfinite(iref)))
        iref = 1;
    const double is = kSaturation * iref;
    const double emission =
        kExtraDrop * vref / (kThermalVoltage * std::log1p(kCurrentMargin / kSaturation));

    // The capacitors' voltages at t = 0 in the steady state. The doubler's two follow from v(0)
    // and its symmetry: in the first half period only the load discharges C2 (its diode is
    // off), and half a period on, C2 has C1's voltage at t = 0.
    const double v0 = engine.conducts ? engine.waveforms.output.front() : 0;
    double c1Start = v0, c2Start = 0;
    if (d.circuit == Circuit::Doubling) {
        const auto& w = engine.waveforms;
        double integral = 0;  // ∫ v dt over [0, T/2], V·s
        for (int i = 0; i < kStartSamples / 2; ++i)
            integral +=
                0.5 * (w.output[i] + w.output[i + 1]) * (w.timeMs[i + 1] - w.timeMs[i]) * 1e-3;
        const bool current = p.load == LoadKind::ConstantCurrent;
        const double q =
            current ? p.IL * 0.5 * period / (p.C0uF * 1e-6) : integral / (p.Rn * p.C0uF * 1e-6);
        c2Start = engine.conducts ? 0.5 * (v0 + q) : 0;
        c1Start = engine.conducts ? 0.5 * (v0 - q) : 0;
    }

    // Every number written is finite: a design whose values overflow a double (1e6 x Rn of the
    // bridge's centring resistors at the top of the range) is refused rather than written with
    // an "inf" that ngspice cannot read. Every number below goes through this Number.
    bool overflow = false;
    auto Number = [&overflow](double v) {
        overflow = overflow || !std::isfinite(v);
        return spice::Number(v);
    };

    Deck deck;
    deck.comment(
        "Zelmarith: the rectifier's check as a SPICE netlist; run it with ngspice -b FILE");
    if (!d.title.empty())
        deck.comment("Design: " + d.title);
    if (!d.date.empty())
        deck.comment("Date: " + d.date);
    if (!d.inputLines.empty()) {
        deck.comment("Inputs:");
        for (const std::string& input : d.inputLines)
            deck.comment("  " + input);
    }
    deck.comment(std::string("Circuit: ") + CircuitWords(d.circuit));
    deck.comment("Model of the check: e(t) = sqrt(2)*U2hh*sin(2*pi*F*t) behind the winding's");
    deck.comment("  resistance, diodes of threshold VT0 and slope rT, ideal when off, C0 (each of");
    deck.comment("  the doubler's two), load Rn:");
    deck.comment("  U2hh = " + Number(p.U2hh) + " V, Rtr = " + Number(p.Rtr) + " Ohm = winding " +
                 Number(rw) + " Ohm + " + std::to_string(k) + " x rT,");
    deck.comment("  VT0 = DUpr = " + Number(p.DUpr) + " V, rT = " + Number(d.rT) + " Ohm, C0 = " +
                 Number(p.C0uF) + " uF, Rn = " + Number(p.Rn) + " Ohm, F = " + Number(p.F) + " Hz");
    if (p.load == LoadKind::ConstantCurrent)
        deck.comment("  The load draws a constant IL = " + Number(p.IL) +
                     " A in place of Rn (the check's Rn is the switch-on surge's alone).");
    deck.comment();
    deck.comment(
        "Each diode: a source VT0 (the threshold; its current is the diode's), a resistor");
    deck.comment("  rT (the slope, left out when 0) and a SPICE diode so steep (emission");
    deck.comment("  coefficient N below) that its own drop N*Vt*ln(1+I/IS) at " +
                 Number(kCurrentMargin) + " x the peak current");
    deck.comment("  is " + Number(kExtraDrop) + " of U0, and IS = " + Number(kSaturation) +
                 " of the peak current leaks when off.");
    deck.comment("  An exponential junction rather than a switch: Newton's method, with the");
    deck.comment("  junction's step limiting, converges on it where a switch between two");
    deck.comment("  resistances makes the iterations jump between its states. ABSTOL is " +
                 Number(kCurrentTolerance) + " of");
    deck.comment("  the peak current: at the default 1e-12 A the rounding of the branch currents");
    deck.comment(
        "  beside a junction of conductance I/(N*Vt) never meets it and the step collapses.");
    deck.comment("  GMIN, the conductance across each junction, leaks " + Number(kLeak) +
                 " of the peak current");
    deck.comment("  at U0: the default 1e-12 S would load a high-voltage, high-resistance output.");
    if (d.circuit == Circuit::Bridge)
        deck.comment(
            "  The winding floats while no diode conducts: RC1..RC4 of 1e6 x Rn centre it "
            "between the rails.");
    deck.comment("Time: the capacitors start at the engine's steady-state voltages at t = 0 (IC=,");
    deck.comment("  uic), so the run starts in the periodic state; " + std::to_string(kPeriods) +
                 " periods are run, and the");
    deck.comment("  measures taken over the last, after " + std::to_string(kPeriods - 1) +
                 " periods in which what is left of the start");
    deck.comment("  (the exponential diodes' small difference, the first steps) has decayed. The");
    deck.comment("  step is at most T/" + std::to_string(kStepsPerPeriod) +
                 ", for the peaks and the ripple to 1e-5.");
    deck.comment("  First order (maxord=1): where Rtr*C is shorter than a step, a diode's current");
    deck.comment("  rises at its switch-on faster than any step follows, and a second-order");
    deck.comment("  formula overshoots such a corner by half its change of slope, however short");
    deck.comment("  the step. Each capacitor stands on a source of its mean voltage (VC1, and the");
    deck.comment("  doubler's VC2), so that the step is held to the charge that moves, not to");
    deck.comment("  reltol of the whole charge, which allows a voltage error of reltol*U0 and so");
    deck.comment("  a current error of reltol*U0/Rtr.");
    deck.comment("The winding's resistance and the diodes' slopes as HW and HT, voltages rw*I(VW)");
    deck.comment("  and rT*I(VT) in their branches: a resistor's current taken as the difference");
    deck.comment("  of two node voltages near U0 over a small resistance is rounding, and");
    deck.comment("  Newton's method never settles on it.");
    deck.comment();

    const std::string sine = "SIN(0 " + Number(amplitude) + " " + Number(p.F) + ")";
    const std::string vt0 = Number(p.DUpr);
    // A diode from anode to cathode: VTn, RTn, Dn.
    auto diode = [&](int n, const std::string& anode, const std::string& cathode) {
        const std::string id = std::to_string(n);
        const std::string junction = d.rT > 0 ? "y" + id : "x" + id;
        deck.line("VT" + id + " " + anode + " x" + id + " DC " + vt0);
        if (d.rT > 0)
            deck.line("HT" + id + " x" + id + " y" + id + " VT" + id + " " + Number(d.rT));
        deck.line("D" + id + " " + junction + " " + cathode + " dideal");
    };
    // A winding: its source from `minus` to `plus`, behind its resistance.
    auto winding = [&](int n, const std::string& plus, const std::string& minus) {
        const std::string id = std::to_string(n);
        const std::string terminal = rw > 0 ? "e" + id : plus;
        deck.line("VW" + id + " " + terminal + " " + minus + " " + sine);
        if (rw > 0)
            deck.line("HW" + id + " " + plus + " e" + id + " VW" + id + " " + Number(rw));
    };
    // A capacitor from `plus` to `minus`, on a source of its mean voltage `mean` (node c<n>),
    // starting at `start`.
    auto capacitor = [&](int n, const std::string& plus, const std::string& minus, double start,
                         double mean) {
        const std::string id = std::to_string(n);
        deck.line("C" + id + " " + plus + " c" + id + " " + Number(p.C0uF * 1e-6) +
                  " IC=" + Number(start - mean));
        deck.line("VC" + id + " c" + id + " " + minus + " DC " + Number(mean));
    };
    const double mean = engine.conducts ? f.U0 : 0;

    std::string reverse;  // the reverse voltage of the diode of the figures
    switch (d.circuit) {
    case Circuit::SinglePhase:
        deck.comment("The winding, the diode, the capacitor and the load");
        winding(1, "w1", "0");
        diode(1, "w1", "out");
        capacitor(1, "out", "0", c1Start, mean);
        reverse = "V(out)-V(w1)";
        break;
    case Circuit::TwoPhase:
        deck.comment("The two halves of the winding from the centre tap (node 0), in antiphase");
        winding(1, "w1", "0");
        // VW2 from 0 to its terminal: V(terminal) = -e(t)
        if (rw > 0) {
            deck.line("VW2 0 e2 " + sine);
            deck.line("HW2 e2 w2 VW2 " + Number(rw));
        } else {
            deck.line("VW2 0 w2 " + sine);
        }
        diode(1, "w1", "out");
        diode(2, "w2", "out");
        capacitor(1, "out", "0", c1Start, mean);
        reverse = "V(out)-V(w1)";
        break;
    case Circuit::Bridge:
        deck.comment("The winding from w2 to w1, and the bridge onto the rails out and 0");
        winding(1, "w1", "w2");
        diode(1, "w1", "out");
        diode(2, "w2", "out");
        diode(3, "0", "w1");
        diode(4, "0", "w2");
        {
            const std::string rc = Number(1e6 * p.Rn);
            deck.line("RC1 w1 out " + rc);
            deck.line("RC2 w1 0 " + rc);
            deck.line("RC3 w2 out " + rc);
            deck.line("RC4 w2 0 " + rc);
        }
        capacitor(1, "out", "0", c1Start, mean);
        reverse = "V(out)-V(w1)";
        break;
    case Circuit::Doubling:
        deck.comment("The winding from the capacitors' midpoint mid; D1 charges C1, D2 charges C2");
        winding(1, "w1", "mid");
        diode(1, "w1", "out");
        diode(2, "0", "w1");
        // each holds half the output on the mean, by the doubler's symmetry
        capacitor(1, "out", "mid", c1Start, mean / 2);
        capacitor(2, "mid", "0", c2Start, mean / 2);
        reverse = "V(w1)";  // D2's, as the check's figure; the same as D1's in the steady state
        break;
    }
    if (p.load == LoadKind::ConstantCurrent)
        deck.line("IL out 0 DC " + Number(p.IL));
    else
        deck.line("RN out 0 " + Number(p.Rn));
    deck.comment("The reverse voltage of the diode of the figures, as a node for .meas");
    deck.line("BREV rev 0 V=" + reverse);
    deck.line(".model dideal D(IS=" + Number(is) + " N=" + Number(emission) + ")");
    deck.line(".options reltol=1e-5 abstol=" + Number(kCurrentTolerance * iref) +
              " vntol=" + Number(1e-8 * vref) + " gmin=" + Number(kLeak * iref / vref) +
              " itl4=100 method=gear maxord=1 temp=27 tnom=27");
    const double step = period / kStepsPerPeriod;
    const std::string from = Number((kPeriods - 1) * period);
    const std::string to = Number(kPeriods * period);
    deck.line(".tran " + Number(step) + " " + to + " 0 " + Number(step) + " uic");
    deck.comment("Over the last period, in V and A: the mean output, its peak-to-peak ripple,");
    deck.comment("D1's peak and mean current, the winding's (VW1's) rms current, the reverse peak");
    const std::string window = " FROM=" + from + " TO=" + to;
    deck.comment("The means as integrals times F: AVG sums the samples, off by parts in 1e4 at");
    deck.comment("these steps, where INTEG takes the trapezoids");
    deck.line(".meas tran vintegral INTEG V(out)" + window);
    deck.line(".meas tran diodecharge INTEG I(VT1)" + window);
    deck.line(".meas tran " + MeasureName(Quantity::U0) + " PARAM='vintegral*" + Number(p.F) + "'");
    deck.line(".meas tran " + MeasureName(Quantity::RipplePP) + " PP V(out)" + window);
    deck.line(".meas tran " + MeasureName(Quantity::DiodePeak) + " MAX I(VT1)" + window);
    deck.line(".meas tran " + MeasureName(Quantity::DiodeMean) + " PARAM='diodecharge*" +
              Number(p.F) + "'");
    deck.line(".meas tran " + MeasureName(Quantity::WindingRms) + " RMS I(VW1)" + window);
    deck.line(".meas tran " + MeasureName(Quantity::ReversePeak) + " MAX V(rev)" + window);
    deck.line(".end");
    if (overflow) {
        result.error = NetlistError{NetlistError::Kind::Overflow, {}, 0};
        return result;
    }
    result.netlist = deck.str();
    return result;
}

}  // namespace zelmarith
