// SPDX-License-Identifier: GPL-3.0-or-later
#include "rectifier/rectifier.h"

#include "arith/errors.h"
#include "arith/extended.h"
#include "rectifier/circuit.h"
#include "rectifier/runrecord.h"

namespace zelmarith {

namespace {

// Shared by every run, nested ones included: a nested run overwrites it with equal values.
RectifierQuantities g_quantities{};

// The ripple factor that the capacitance formula is good for (extended, so "0,15" passes).
constexpr long double kRippleLimit = 0.15L;
// Range of A over which the curve fits for B and D hold. Below about 0.0044 they turn back and
// give falling, then negative currents, so small values are refused like large ones.
constexpr long double kAMin = 0.005L;
constexpr long double kAMax = 2;

// The constants of the formulas are the handbook's, exactly; they are not rounded forms of
// better ones, so leave them as they are. Decimal ones are held at extended precision.
// Winding resistance estimated from the load when it is not entered.
constexpr long double kWindingEstimate = 0.07L;
// The capacitance formulas are for 50 Hz; another mains frequency enters as 50 / F.
constexpr int kReferenceFrequency = 50;
// 1.4 (with 2.8 = 2 · 1.4) in U2hh and Uobr, and 1.414 in I2, both stand near √2. They are
// the handbook's two different roundings: neither is √2, and making them one changes results.
constexpr long double kRoot2Voltage = 1.4L;
constexpr long double kTwoRoot2Voltage = 2.8L;
constexpr long double kRoot2Current = 1.414L;

// k of A = k · Rsum / Rn by circuit (near π, π/2 and 2π, but not those).
constexpr long double ResistanceRatioFactor(Circuit circuit)
{
    switch (circuit) {
    case Circuit::SinglePhase:
        return 3.2L;
    case Circuit::TwoPhase:
        return 1.6L;
    case Circuit::Bridge:
        return 1.6L;
    case Circuit::Doubling:
        return 6.3L;
    }
    return 0;
}

void Run(RectifierView& view)
{
    RectifierQuantities& q = g_quantities;
    const TChild child;
    const Circuit circuit = CircuitFromIndex(view.schemeIndex());
    const Given given = GivenFromIndex(view.modeIndex());
    auto read = [&](RectifierField f) { return child.ReadEdit(view.field(f)); };
    // With the field's own count of digits (3 for all but EditC0's 7).
    auto write = [&](RectifierField f, double value) {
        child.WriteEdit(view.field(f), FieldInfo(f).digits, value);
    };

    q.U0 = read(RectifierField::EditU0);
    q.I0 = read(RectifierField::EditI0);
    q.I0 = Store(Ext(kCurrentAddend) + q.I0);

    switch (circuit) {
    case Circuit::SinglePhase:
        q.DUobr = Store(Ext(3) * q.U0);
        q.DIsr = q.I0;
        q.DIm = Store(Ext(7) * q.I0);
        break;
    case Circuit::TwoPhase:
        q.DUobr = Store(Ext(3) * q.U0);
        q.DIsr = Store(Ext(q.I0) / 2);
        q.DIm = Store(Ext(3.5L) * q.I0);
        break;
    case Circuit::Bridge:
        q.DUobr = Store(Ext(1.5L) * q.U0);
        q.DIsr = Store(Ext(q.I0) / 2);
        q.DIm = Store(Ext(3.5L) * q.I0);
        break;
    case Circuit::Doubling:
        q.DUobr = Store(Ext(1.5L) * q.U0);
        q.DIsr = q.I0;
        q.DIm = Store(Ext(7) * q.I0);
        break;
    }

    q.Rn = Store(Ext(q.U0) / q.I0);

    if (view.rtrEntered()) {
        q.Rtr = read(RectifierField::EditRtr);
    } else {
        q.Rtr = Store(Ext(kWindingEstimate) * q.Rn);
        write(RectifierField::EditRtr, q.Rtr);
    }

    q.DUpr = read(RectifierField::EditDUpr);
    q.DRpr = Store(Ext(q.DUpr) / q.DIsr);

    write(RectifierField::EditRn, q.Rn);
    write(RectifierField::EditDUobr, q.DUobr);
    write(RectifierField::EditDIsr, q.DIsr);
    write(RectifierField::EditDIm, q.DIm);
    write(RectifierField::EditDRpr, q.DRpr);

    if (circuit == Circuit::Bridge)
        q.Rsum = Store(Ext(2) * q.DRpr + q.Rtr);
    else
        q.Rsum = Store(Ext(q.Rtr) + q.DRpr);

    q.A = Store(Ext(ResistanceRatioFactor(circuit)) * q.Rsum / q.Rn);
    write(RectifierField::Edit1, q.A);

    // Sub-expressions in written order, so that the first operation to fault reports
    // (with A = 0 that is 1/A, not a later one).
    {
        const Ext root = Sqrt(Ext(1) / q.A);
        const Ext first = Ext(0.3L) * root;
        const Ext second = Ext(0.01L) / q.A;
        q.B = Store(first - second + Ext(1.6L));
    }
    {
        const Ext root = Sqrt(Ext(1) / q.A);
        const Ext first = Ext(1.5L) * root;
        const Ext second = Ext(0.0001L) / (Ext(q.A) * q.A);
        q.D = Store(first - second + Ext(3));
    }

    // 2000 for the single-phase circuit against 1500 for the others, as in the handbook.
    q.H = Store(Ext(circuit == Circuit::SinglePhase ? 2000 : 1500) * q.A);
    switch (circuit) {
    case Circuit::SinglePhase:
        q.Im = Store(Ext(q.D) * q.I0);
        q.I2 = Store(Ext(q.B) * q.I0);
        break;
    case Circuit::TwoPhase:
        q.Im = Store(Ext(0.5L) * q.D * q.I0);
        q.I2 = Store(Ext(q.B) * q.I0 / 2);
        break;
    case Circuit::Bridge:
        q.Im = Store(Ext(0.5L) * q.D * q.I0);
        q.I2 = Store(Ext(q.B) * q.I0 / Ext(kRoot2Current));
        break;
    case Circuit::Doubling:
        q.Im = Store(Ext(q.D) * q.I0);
        q.I2 = Store(Ext(kRoot2Current) * q.B * q.I0);
        break;
    }
    {
        Ext sum = Ext(q.I2) * q.Rtr;
        sum = sum + (circuit == Circuit::Doubling ? Ext(q.U0) / Ext(kRoot2Voltage) / 2
                                                  : Ext(q.U0) / Ext(kRoot2Voltage));
        sum = sum + (circuit == Circuit::Bridge ? Ext(kRoot2Voltage) * q.DUpr : Ext(q.DUpr));
        q.U2hh = Store(sum);
    }
    q.Uobr = Store(Ext(circuit == Circuit::Bridge ? kRoot2Voltage : kTwoRoot2Voltage) * q.U2hh);

    q.F = read(RectifierField::EditF);
    if (given == Given::Capacitance) {
        q.C0 = read(RectifierField::EditC0);
        const Ext numerator = Ext(q.H) * kReferenceFrequency;
        const Ext denominator = Ext(q.Rsum) * q.C0 * q.F;
        q.Kp0 = Store(numerator / denominator);
        write(RectifierField::EditKp0, q.Kp0);
    } else {
        q.Kp0 = read(RectifierField::EditKp0);
        if (!(Ext(q.Kp0) <= Ext(kRippleLimit)))
            throw Exception(CalcErrorCode::RippleLimit);
        q.C0 = Store(Ext(q.H) / (Ext(q.Rsum) * q.Kp0));
        q.C0 = Store(Ext(q.C0) * kReferenceFrequency / q.F);
        write(RectifierField::EditC0, q.C0);
    }

    write(RectifierField::EditI2, q.I2);
    write(RectifierField::EditIm, q.Im);
    write(RectifierField::EditU2hh, q.U2hh);
    write(RectifierField::EditUobr, q.Uobr);

    if (Ext(q.A) > Ext(kAMax) || Ext(q.A) < Ext(kAMin))
        throw Exception(CalcErrorCode::Inexact);

    view.hideError();
}

}  // namespace

const RectifierQuantities& CurrentRectifierQuantities() { return g_quantities; }

RunRecord CalculateRectifier(RectifierView& view)
{
    RunRecord record;
    record.circuit = CircuitFromIndex(view.schemeIndex());
    record.given = GivenFromIndex(view.modeIndex());
    try {
        Run(view);
    } catch (const Exception& error) {
        record.outcome = RunRecord::Outcome::Failed;
        record.failure = error.failure();
        view.showError(*record.failure);
    }
    record.quantities = g_quantities;
    return record;
}

}  // namespace zelmarith
