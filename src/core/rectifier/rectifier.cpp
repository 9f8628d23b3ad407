#include "rectifier/rectifier.h"

#include <algorithm>

#include "arith/errors.h"
#include "arith/extended.h"

namespace zelmarith {

namespace {

// Shared by every run, nested ones included: a nested run overwrites it with equal values.
RectifierQuantities g_quantities{};

// Both start with a blank before "!"; the K of the first is Latin, the "пр" Cyrillic.
constexpr const char* kRippleLimitMessage = "Kпр>0.15 !";
constexpr const char* kInexactMessage = "Не можу порахувати точно !";

// The ripple factor that the capacitance formula is good for (extended, so "0,15" passes).
constexpr long double kRippleLimit = 0.15L;
// Range of A over which the curve fits for B and D hold. Below about 0.0044 they turn back and
// give falling, then negative currents, so small values are refused like large ones.
constexpr long double kAMin = 0.005L;
constexpr long double kAMax = 2;

void Run(RectifierView& view)
{
    RectifierQuantities& q = g_quantities;
    const TChild child;
    // The window always has one of its four circuits selected.
    const int scheme = std::clamp(view.schemeIndex(), 0, 3);
    const bool capacitanceGiven = view.modeIndex() == 0;
    auto read = [&](RectifierField f) { return child.ReadEdit(view.field(f)); };
    auto write = [&](RectifierField f, int digits, double value) {
        child.WriteEdit(view.field(f), digits, value);
    };

    q.U0 = read(RectifierField::EditU0);
    q.I0 = read(RectifierField::EditI0);
    // Keeps Rn and DRpr finite for an entered current of 0.
    q.I0 = Store(Ext(0.000001L) + q.I0);

    switch (scheme) {
    case 0:
        q.DUobr = Store(Ext(3) * q.U0);
        q.DIsr = q.I0;
        q.DIm = Store(Ext(7) * q.I0);
        break;
    case 1:
        q.DUobr = Store(Ext(3) * q.U0);
        q.DIsr = Store(Ext(q.I0) / 2);
        q.DIm = Store(Ext(3.5L) * q.I0);
        break;
    case 2:
        q.DUobr = Store(Ext(1.5L) * q.U0);
        q.DIsr = Store(Ext(q.I0) / 2);
        q.DIm = Store(Ext(3.5L) * q.I0);
        break;
    case 3:
        q.DUobr = Store(Ext(1.5L) * q.U0);
        q.DIsr = q.I0;
        q.DIm = Store(Ext(7) * q.I0);
        break;
    }

    q.Rn = Store(Ext(q.U0) / q.I0);

    if (view.rtrEntered()) {
        q.Rtr = read(RectifierField::EditRtr);
    } else {
        q.Rtr = Store(Ext(0.07L) * q.Rn);
        write(RectifierField::EditRtr, 3, q.Rtr);
    }

    q.DUpr = read(RectifierField::EditDUpr);
    q.DRpr = Store(Ext(q.DUpr) / q.DIsr);

    write(RectifierField::EditRn, 3, q.Rn);
    write(RectifierField::EditDUobr, 3, q.DUobr);
    write(RectifierField::EditDIsr, 3, q.DIsr);
    write(RectifierField::EditDIm, 3, q.DIm);
    write(RectifierField::EditDRpr, 3, q.DRpr);

    if (scheme == 2)
        q.Rsum = Store(Ext(2) * q.DRpr + q.Rtr);
    else
        q.Rsum = Store(Ext(q.Rtr) + q.DRpr);

    static constexpr long double kA[4] = {3.2L, 1.6L, 1.6L, 6.3L};
    q.A = Store(Ext(kA[scheme]) * q.Rsum / q.Rn);
    write(RectifierField::Edit1, 3, q.A);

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

    q.H = Store(Ext(scheme == 0 ? 2000 : 1500) * q.A);
    switch (scheme) {
    case 0:
        q.Im = Store(Ext(q.D) * q.I0);
        q.I2 = Store(Ext(q.B) * q.I0);
        break;
    case 1:
        q.Im = Store(Ext(0.5L) * q.D * q.I0);
        q.I2 = Store(Ext(q.B) * q.I0 / 2);
        break;
    case 2:
        q.Im = Store(Ext(0.5L) * q.D * q.I0);
        q.I2 = Store(Ext(q.B) * q.I0 / Ext(1.414L));
        break;
    case 3:
        q.Im = Store(Ext(q.D) * q.I0);
        q.I2 = Store(Ext(1.414L) * q.B * q.I0);
        break;
    }
    {
        Ext sum = Ext(q.I2) * q.Rtr;
        sum = sum + (scheme == 3 ? Ext(q.U0) / Ext(1.4L) / 2 : Ext(q.U0) / Ext(1.4L));
        sum = sum + (scheme == 2 ? Ext(1.4L) * q.DUpr : Ext(q.DUpr));
        q.U2hh = Store(sum);
    }
    q.Uobr = Store(Ext(scheme == 2 ? 1.4L : 2.8L) * q.U2hh);

    q.F = read(RectifierField::EditF);
    if (capacitanceGiven) {
        q.C0 = read(RectifierField::EditC0);
        const Ext numerator = Ext(q.H) * 50;
        const Ext denominator = Ext(q.Rsum) * q.C0 * q.F;
        q.Kp0 = Store(numerator / denominator);
        write(RectifierField::EditKp0, 3, q.Kp0);
    } else {
        q.Kp0 = read(RectifierField::EditKp0);
        if (!(Ext(q.Kp0) <= Ext(kRippleLimit)))
            throw Exception(kRippleLimitMessage);
        q.C0 = Store(Ext(q.H) / (Ext(q.Rsum) * q.Kp0));
        q.C0 = Store(Ext(q.C0) * 50 / q.F);
        write(RectifierField::EditC0, 7, q.C0);
    }

    write(RectifierField::EditI2, 3, q.I2);
    write(RectifierField::EditIm, 3, q.Im);
    write(RectifierField::EditU2hh, 3, q.U2hh);
    write(RectifierField::EditUobr, 3, q.Uobr);

    if (Ext(q.A) > Ext(kAMax) || Ext(q.A) < Ext(kAMin))
        throw Exception(kInexactMessage);

    view.hideError();
}

}  // namespace

const RectifierQuantities& CurrentRectifierQuantities() { return g_quantities; }

const char* RectifierFieldName(RectifierField field)
{
    static const char* const names[kRectifierFieldCount] = {
        "EditU0", "EditI0", "EditKp0", "EditF", "EditDUpr", "EditRtr", "EditC0",
        "EditRn", "EditDUobr", "EditDIsr", "EditDIm", "EditDRpr", "Edit1",
        "EditI2", "EditIm", "EditU2hh", "EditUobr",
    };
    return names[static_cast<int>(field)];
}

void CalculateRectifier(RectifierView& view)
{
    try {
        Run(view);
    } catch (const Exception& error) {
        view.showError(error.message());
    }
}

}  // namespace zelmarith
