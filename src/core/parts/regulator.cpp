// SPDX-License-Identifier: GPL-3.0-or-later
// The regulators: the built-in table, the LM317's divider, the page's entries read and
// checked, and the fuse series.
#include <cmath>
#include <cstddef>
#include <string>

#include "arith/errors.h"
#include "numfield/numfield.h"
#include "parts/regulator.h"
#include "parts/field_p.h"
#include "parts/texts_p.h"

namespace zelmarith {

namespace {

// The makers' datasheet figures; the dropouts at 1 A (78xx) and 1.5 A (LM317), the ripple
// rejections the minimums at 120 Hz.
constexpr RegulatorPart kRegulators[] = {
    {"7805", 5, 2.0, 35, 0, 8e-3, 1.5, 5, 50, 125, 62, false},
    {"7806", 6, 2.0, 35, 0, 8e-3, 1.5, 5, 50, 125, 59, false},
    {"7808", 8, 2.0, 35, 0, 8e-3, 1.5, 5, 50, 125, 55, false},
    {"7812", 12, 2.0, 35, 0, 8e-3, 1.5, 5, 50, 125, 55, false},
    {"7815", 15, 2.0, 35, 0, 8e-3, 1.5, 5, 50, 125, 54, false},
    {"7818", 18, 2.0, 35, 0, 8e-3, 1.5, 5, 50, 125, 53, false},
    {"7824", 24, 2.0, 40, 0, 8e-3, 1.5, 5, 50, 125, 50, false},
    {"LM317", 0, 2.5, 0, 40, 0, 1.5, 5, 50, 125, 66, true},
};

constexpr int kE96[] = {100, 102, 105, 107, 110, 113, 115, 118, 121, 124, 127, 130, 133, 137,
                        140, 143, 147, 150, 154, 158, 162, 165, 169, 174, 178, 182, 187, 191,
                        196, 200, 205, 210, 215, 221, 226, 232, 237, 243, 249, 255, 261, 267,
                        274, 280, 287, 294, 301, 309, 316, 324, 332, 340, 348, 357, 365, 374,
                        383, 392, 402, 412, 422, 432, 442, 453, 464, 475, 487, 499, 511, 523,
                        536, 549, 562, 576, 590, 604, 619, 634, 649, 665, 681, 698, 715, 732,
                        750, 768, 787, 806, 825, 845, 866, 887, 909, 931, 953, 976};
static_assert(std::size(kE96) == 96);

std::vector<double> E96Values()
{
    std::vector<double> v;
    for (double decade : {1.0, 10.0, 100.0, 1000.0})
        for (int m : kE96)
            v.push_back(m * decade);
    v.push_back(1e6);
    return v;
}

constexpr double kFuses[] = {0.05, 0.063, 0.08, 0.1, 0.125, 0.16, 0.2,  0.25, 0.315, 0.4, 0.5, 0.63,
                             0.8,  1,     1.25, 1.6, 2,     2.5,  3.15, 4,    5,     6.3, 8,   10};

// ---- The problems ----

RegulatorError Error(PartsProblem code, RegulatorEntry e, double value = 0)
{
    Problem p;
    p.code = code;
    p.regulatorEntry = e;
    p.value = value;
    return p;
}

RegulatorError NotFinite(RegulatorEntry e) { return Error(PartsProblem::NotFinite, e); }

RegulatorError NotPositive(RegulatorEntry e, double v)
{
    return Error(PartsProblem::NotPositive, e, v);
}

RegulatorError Negative(RegulatorEntry e, double v) { return Error(PartsProblem::Negative, e, v); }

// The mounting's typed RθCS.
RegulatorError CaseToSink(PartsProblem code, double value = 0)
{
    Problem p;
    p.code = code;
    p.caseToSink = true;
    p.value = value;
    return p;
}

// The value in the entry's unit: Iq is held in A and typed in mA.
double Shown(RegulatorEntry e, double v) { return e == RegulatorEntry::Iq ? v * 1e3 : v; }

// Beyond the model's range for the entry: OutsideRange with the range's ends.
std::optional<RegulatorError> Beyond(RegulatorEntry e, double v)
{
    const RegulatorRange range = RangeOf(e);
    if (v >= range.lo && v <= range.hi)
        return std::nullopt;
    RegulatorError error = Error(PartsProblem::OutsideRange, e, v);
    error.limit = range.lo;
    error.upper = range.hi;
    return error;
}

// A figure that must pass another's: value that of e, limit the other's.
RegulatorError Related(PartsProblem code, RegulatorEntry e, double v, double other)
{
    RegulatorError error = Error(code, e, v);
    error.limit = other;
    return error;
}

using parts::Field;
using parts::ReadField;

}  // namespace

std::span<const RegulatorPart> BuiltInRegulators() { return kRegulators; }

const RegulatorPart* FindRegulator(std::string_view name)
{
    for (const RegulatorPart& r : kRegulators)
        if (name == r.name)
            return &r;
    return nullptr;
}

std::span<const double> E96Resistors()
{
    static const std::vector<double> values = E96Values();
    return values;
}

double Lm317Output(double R1, double R2) { return kLm317Vref * (1 + R2 / R1) + kLm317Iadj * R2; }

double Lm317Iq(double R1) { return 0.1e-3 + kLm317Vref / R1; }

OutputRange Lm317OutputRange(double R1, double R2)
{
    const double lo = 1 - kDividerTolerance, hi = 1 + kDividerTolerance;
    return {kLm317VrefMin * (1 + R2 * lo / (R1 * hi)) + kLm317Iadj * R2 * lo,
            kLm317VrefMax * (1 + R2 * hi / (R1 * lo)) + kLm317Iadj * R2 * hi};
}

std::optional<Mounting> MountingByKey(std::string_view key)
{
    if (key.empty())
        return Mounting::Paste;
    for (const MountingInfo& m : kMountings)
        if (key == m.key)
            return m.mounting;
    return std::nullopt;
}

Lm317Divider Lm317DividerFor(double asked)
{
    Lm317Divider best;
    best.R1 = kLm317R1;
    double bestDistance = INFINITY;
    for (double R2 : E96Resistors()) {
        const double U = Lm317Output(kLm317R1, R2);
        const double distance = std::abs(U - asked);
        // Two values as near as rounding can tell are a tie, which the smaller (first) keeps.
        if (distance < bestDistance - 1e-12 * std::max(1.0, std::abs(asked))) {
            bestDistance = distance;
            best.R2 = R2;
            best.Uout = U;
        }
    }
    return best;
}

Regulator RegulatorFromPart(const RegulatorPart& part, double askedUout)
{
    Regulator r;
    r.name = part.name;
    r.dropout = part.dropout;
    if (part.VinMax > 0)
        r.VinMax = part.VinMax;
    if (part.VdiffMax > 0)
        r.VdiffMax = part.VdiffMax;
    r.Imax = part.Imax;
    r.RthJC = part.RthJC;
    r.RthJA = part.RthJA;
    r.TjMax = part.TjMax;
    r.rejection = part.rejection;
    if (part.adjustable) {
        const Lm317Divider d = Lm317DividerFor(askedUout);
        r.Uout = d.Uout;
        r.R1 = d.R1;
        r.R2 = d.R2;
        r.Iq = Lm317Iq(d.R1);
    } else {
        r.Uout = part.Uout;
        r.Iq = part.Iq;
    }
    return r;
}

RegulatorTexts DefaultRegulatorTexts(char separator)
{
    RegulatorTexts t;
    for (const RegulatorEntryInfo& info : kRegulatorEntries) {
        std::string s = info.defaultText;
        for (char& c : s)
            if (c == '.')
                c = separator;
        t[info.entry] = s;
    }
    // The first mounting's figure, as the page shows it.
    t.RthCS = FormatGeneral(kCaseToSink, 7, separator);
    return t;
}

void PutRegulator(RegulatorTexts& t, const RegulatorPart& part, char sep)
{
    using E = RegulatorEntry;
    const auto put = [&](E e, double v) {
        t[e] = v > 0 ? FormatGeneral(v, 7, sep) : std::string();
    };
    if (!part.adjustable)
        put(E::Uout, part.Uout);
    put(E::Dropout, part.dropout);
    put(E::VinMax, part.VinMax);
    put(E::VdiffMax, part.VdiffMax);
    put(E::Iq, (part.adjustable ? Lm317Iq(kLm317R1) : part.Iq) * 1000);
    put(E::Imax, part.Imax);
    put(E::RthJC, part.RthJC);
    put(E::RthJA, part.RthJA);
    put(E::TjMax, part.TjMax);
    put(E::Rejection, part.rejection);
}

std::optional<RegulatorError> ValidateSupply(const Supply& supply, char /*separator*/)
{
    using E = RegulatorEntry;
    if (const std::optional<Regulator>& reg = supply.regulator) {
        if (reg->VinMax.has_value() == reg->VdiffMax.has_value())
            return Error(reg->VinMax ? PartsProblem::BothLimits : PartsProblem::NoLimit, E::VinMax);
        struct Item {
            E entry;
            double value;
            bool positive;  // else not negative
        };
        const Item items[] = {{E::Uout, reg->Uout, true},
                              {E::Dropout, reg->dropout, true},
                              {reg->VinMax ? E::VinMax : E::VdiffMax,
                               reg->VinMax ? *reg->VinMax : *reg->VdiffMax, true},
                              {E::Iq, reg->Iq, false},
                              {E::Imax, reg->Imax, true},
                              {E::RthJC, reg->RthJC, true},
                              {E::RthJA, reg->RthJA, true},
                              {E::TjMax, reg->TjMax, false},
                              {E::Rejection, reg->rejection, false}};
        for (const Item& it : items) {
            if (!std::isfinite(it.value))
                return NotFinite(it.entry);
            const double shown = Shown(it.entry, it.value);
            // A junction's limit is a temperature, which may be below 0 °C.
            if (it.entry != E::TjMax) {
                if (it.positive && !(it.value > 0))
                    return NotPositive(it.entry, shown);
                if (!it.positive && !(it.value >= 0))
                    return Negative(it.entry, shown);
            }
            if (auto error = Beyond(it.entry, shown))
                return error;
            // The junction's resistance to the case is a part of that to the air.
            if (it.entry == E::RthJA && !(reg->RthJA > reg->RthJC))
                return Related(PartsProblem::RthJANotAboveRthJC, E::RthJA, reg->RthJA, reg->RthJC);
        }
    }
    if (!std::isfinite(supply.RthCS))
        return CaseToSink(PartsProblem::NotFinite);
    if (!(supply.RthCS >= 0))
        return CaseToSink(PartsProblem::Negative, supply.RthCS);
    if (supply.RthCS > kCaseToSinkMax) {
        RegulatorError error = CaseToSink(PartsProblem::OutsideRange, supply.RthCS);
        error.upper = kCaseToSinkMax;
        return error;
    }
    if (!std::isfinite(supply.Ta))
        return NotFinite(E::Ta);
    if (auto error = Beyond(E::Ta, supply.Ta))
        return error;
    if (supply.regulator && !(supply.Ta < supply.regulator->TjMax))
        return Related(PartsProblem::AmbientNotBelowJunction, E::Ta, supply.Ta,
                       supply.regulator->TjMax);
    if (!std::isfinite(supply.U1))
        return NotFinite(E::U1);
    if (!(supply.U1 > 0))
        return NotPositive(E::U1, supply.U1);
    if (auto error = Beyond(E::U1, supply.U1))
        return error;
    return std::nullopt;
}

SupplyReading ReadSupply(const RegulatorTexts& texts, char separator)
{
    using E = RegulatorEntry;
    SupplyReading r;
    const RegulatorPart* part = nullptr;
    const bool typed = texts.regulator == kTypedRegulatorName;
    if (!texts.regulator.empty() && !typed) {
        part = FindRegulator(texts.regulator);
        if (!part) {
            r.error.code = PartsProblem::UnknownRegulator;
            r.error.text = texts.regulator;
            return r;
        }
    }
    auto read = [&](E e) -> bool {
        const bool limit = e == E::VinMax || e == E::VdiffMax;
        const Field f = ReadField(texts[e], separator);
        switch (f.state) {
        case Field::State::Empty:
            if (limit)
                return true;
            r.error = Error(PartsProblem::Empty, e);
            return false;
        case Field::State::NotNumber:
            r.error = Error(PartsProblem::NotNumber, e);
            r.error.text = texts[e];
            return false;
        case Field::State::Overflow:
            r.error = Error(PartsProblem::Overflow, e);
            r.error.text = texts[e];
            return false;
        case Field::State::Value:
            break;
        }
        Supply& s = r.supply;
        Regulator& g = *s.regulator;
        switch (e) {
        case E::Uout:
            g.Uout = f.value;
            break;
        case E::Dropout:
            g.dropout = f.value;
            break;
        case E::VinMax:
            g.VinMax = f.value;
            break;
        case E::VdiffMax:
            g.VdiffMax = f.value;
            break;
        case E::Iq:
            g.Iq = f.value / 1e3;
            break;
        case E::Imax:
            g.Imax = f.value;
            break;
        case E::RthJC:
            g.RthJC = f.value;
            break;
        case E::RthJA:
            g.RthJA = f.value;
            break;
        case E::TjMax:
            g.TjMax = f.value;
            break;
        case E::Rejection:
            g.rejection = f.value;
            break;
        case E::Ta:
            s.Ta = f.value;
            break;
        case E::U1:
            s.U1 = f.value;
            break;
        }
        return true;
    };
    // The conditions are read into a stand-in regulator when none is chosen.
    r.supply.regulator.emplace();
    if (typed) {
        r.supply.regulator->name = kTypedRegulatorName;
        for (const RegulatorEntryInfo& info : kRegulatorEntries)
            if (info.entry < E::Ta && !read(info.entry))
                return r;
    } else if (part && part->adjustable) {
        if (!read(E::Uout))
            return r;
        // The divider is sought for the asked output: only for one within the range.
        const double asked = r.supply.regulator->Uout;
        if (!(asked > 0)) {
            r.error = NotPositive(E::Uout, asked);
            return r;
        }
        if (auto error = Beyond(E::Uout, asked)) {
            r.error = *error;
            return r;
        }
    }
    if (!read(E::Ta) || !read(E::U1))
        return r;
    const std::optional<Mounting> mounting = MountingByKey(texts.mounting);
    if (!mounting) {
        r.error.code = PartsProblem::UnknownMounting;
        r.error.text = texts.mounting;
        return r;
    }
    r.supply.mounting = *mounting;
    r.supply.RthCS = MountingOf(*mounting).RthCS;
    if (*mounting == Mounting::Typed) {
        const Field f = ReadField(texts.RthCS, separator);
        switch (f.state) {
        case Field::State::Empty:
            r.error = CaseToSink(PartsProblem::Empty);
            return r;
        case Field::State::NotNumber:
            r.error = CaseToSink(PartsProblem::NotNumber);
            r.error.text = texts.RthCS;
            return r;
        case Field::State::Overflow:
            r.error = CaseToSink(PartsProblem::Overflow);
            r.error.text = texts.RthCS;
            return r;
        case Field::State::Value:
            r.supply.RthCS = f.value;
            break;
        }
    }
    if (part)
        r.supply.regulator = RegulatorFromPart(*part, r.supply.regulator->Uout);
    else if (!typed)
        r.supply.regulator.reset();
    if (const auto error = ValidateSupply(r.supply, separator)) {
        r.error = *error;
        return r;
    }
    r.ok = true;
    return r;
}

std::span<const double> FuseSeries() { return kFuses; }

std::optional<double> FuseAtLeast(double required)
{
    for (double f : kFuses)
        if (f >= required)
            return f;
    return std::nullopt;
}

}  // namespace zelmarith
