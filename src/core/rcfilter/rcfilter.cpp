// SPDX-License-Identifier: GPL-3.0-or-later
#include "rcfilter/rcfilter.h"

#include "arith/errors.h"
#include "arith/extended.h"

namespace zelmarith {

namespace {

// Zero at start and never reset; only this file writes it.
RCFilterQuantities g_quantities{};

// SI value of each list item, by item index: "ohm", "kilo", "Mega "; "pico", "nano", "micro".
constexpr double kResistanceUnits[] = {1, 1e3, 1e6};
constexpr double kCapacitanceUnits[] = {1e-12, 1e-9, 1e-6};

constexpr long double kTwoPi = 6.283185307179586477L;

// The multiplier of the selected item, or false when the list has none selected.
bool UnitFor(int index, const double (&units)[3], double& multiplier)
{
    if (index < 0 || index > 2)
        return false;
    multiplier = units[index];
    return true;
}

// A list without a selected item gives no unit, hence no result: the shown text is not a unit
// until it matches an item, and an earlier unit must not be carried into this result.
[[noreturn]] void NoUnit() { throw Exception(CalcErrorCode::NoUnit); }

void Run(RCFilterView& view, const TChild& child)
{
    RCFilterQuantities& q = g_quantities;

    const int rIndex = view.resistanceUnitIndex();
    const bool haveKR = UnitFor(rIndex, kResistanceUnits, q.KR);
    // Edit1 shows the R list's index at every calculation, so it is written before the
    // missing-unit check.
    child.WriteEdit(view.field(RCFilterField::Edit1), 3, rIndex);
    if (!haveKR)
        NoUnit();

    if (!UnitFor(view.capacitanceUnitIndex(), kCapacitanceUnits, q.KC))
        NoUnit();

    q.RFilter = Store(Ext(child.ReadEdit(view.field(RCFilterField::EditR))) * q.KR);
    q.CFilter = Store(Ext(child.ReadEdit(view.field(RCFilterField::EditC))) * q.KC);
    // Cut-off frequency 1 / (2π R C); the product stays in extended precision, so 1e306 Ω with
    // 1e-6 F is fine there and only the stored quotient may underflow to 0.
    const Ext product = Ext(kTwoPi) * q.RFilter * q.CFilter;
    q.FFilter = Store(Ext(1) / product);

    child.WriteEdit(view.field(RCFilterField::EditF), 3, q.FFilter);
}

}  // namespace

const RCFilterQuantities& CurrentRCFilterQuantities() { return g_quantities; }

void CalculateRCFilter(RCFilterView& view)
{
    const TChild child;
    try {
        Run(view, child);
    } catch (const Exception&) {
        // Errors are dropped without a word, but a result that no longer belongs to the
        // inputs must not stay on show.
        NumberField& result = view.field(RCFilterField::EditF);
        if (!result.readText().empty())
            result.writeText("");
    }
}

}  // namespace zelmarith
