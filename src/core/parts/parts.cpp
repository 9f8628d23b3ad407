// SPDX-License-Identifier: GPL-3.0-or-later
// The parts' entries read and checked, and the built-in diodes.
#include <charconv>
#include <cmath>
#include <cstddef>
#include <string>

#include "arith/errors.h"
#include "arith/extended.h"
#include "numfield/numfield.h"
#include "parts/parts.h"
#include "parts/field_p.h"
#include "parts/texts_p.h"

namespace zelmarith {

namespace {

// Maximum forward voltages at 25 °C from the makers' datasheets.
constexpr DiodePart kDiodes[] = {
    {"1N4001", 50, 1, 30, 1, {1, 0}, {1.1, 0}, false},
    {"1N4002", 100, 1, 30, 1, {1, 0}, {1.1, 0}, false},
    {"1N4003", 200, 1, 30, 1, {1, 0}, {1.1, 0}, false},
    {"1N4004", 400, 1, 30, 1, {1, 0}, {1.1, 0}, false},
    {"1N4005", 600, 1, 30, 1, {1, 0}, {1.1, 0}, false},
    {"1N4006", 800, 1, 30, 1, {1, 0}, {1.1, 0}, false},
    {"1N4007", 1000, 1, 30, 1, {1, 0}, {1.1, 0}, false},
    {"1N5400", 50, 3, 200, 1, {3, 0}, {1.0, 0}, false},
    {"1N5401", 100, 3, 200, 1, {3, 0}, {1.0, 0}, false},
    {"1N5402", 200, 3, 200, 1, {3, 0}, {1.0, 0}, false},
    {"1N5404", 400, 3, 200, 1, {3, 0}, {1.0, 0}, false},
    {"1N5406", 600, 3, 200, 1, {3, 0}, {1.0, 0}, false},
    {"1N5407", 800, 3, 200, 1, {3, 0}, {1.0, 0}, false},
    {"1N5408", 1000, 3, 200, 1, {3, 0}, {1.0, 0}, false},
    {"1N5817", 20, 1, 25, 2, {1, 3}, {0.45, 0.75}, true},
    {"1N5818", 30, 1, 25, 2, {1, 3}, {0.55, 0.875}, true},
    {"1N5819", 40, 1, 25, 2, {1, 3}, {0.60, 0.90}, true},
    {"1N5820", 20, 3, 80, 2, {3, 9.4}, {0.475, 0.85}, true},
    {"1N5821", 30, 3, 80, 2, {3, 9.4}, {0.50, 0.90}, true},
    {"1N5822", 40, 3, 80, 2, {3, 9.4}, {0.525, 0.95}, true},
};

using parts::Field;
using parts::ReadField;

bool IsDiodeEntry(PartsEntry e) { return e >= PartsEntry::VRRM && e <= PartsEntry::VF2; }

// The number an entry fills (none for the optional IC, which has its own).
template <class P>
auto Slot(P& p, PartsEntry e) -> decltype(&p.U2n)
{
    switch (e) {
    case PartsEntry::U2n:
        return &p.U2n;
    case PartsEntry::S:
        return &p.S;
    case PartsEntry::Reg:
        return &p.reg;
    case PartsEntry::C:
        return &p.C0uF;
    case PartsEntry::Tol:
        return &p.tol;
    case PartsEntry::UC:
        return &p.UC;
    case PartsEntry::IC:
        return nullptr;
    case PartsEntry::VRRM:
        return &p.VRRM;
    case PartsEntry::IFAV:
        return &p.IFAV;
    case PartsEntry::IFSM:
        return &p.IFSM;
    case PartsEntry::IF1:
        return &p.IF[0];
    case PartsEntry::VF1:
        return &p.VF[0];
    case PartsEntry::IF2:
        return &p.IF[1];
    case PartsEntry::VF2:
        return &p.VF[1];
    case PartsEntry::Margin:
        return &p.margin;
    }
    return nullptr;
}

}  // namespace

std::span<const DiodePart> BuiltInDiodes() { return kDiodes; }

const DiodePart* FindDiode(std::string_view name)
{
    for (const DiodePart& d : kDiodes)
        if (name == d.name)
            return &d;
    return nullptr;
}

void PutDiode(Parts& parts, const DiodePart& d)
{
    parts.VRRM = d.VRRM;
    parts.IFAV = d.IFAV;
    parts.IFSM = d.IFSM;
    parts.points = d.points;
    for (int i = 0; i < 2; ++i) {
        parts.IF[i] = i < d.points ? d.IF[i] : 0;
        parts.VF[i] = i < d.points ? d.VF[i] : 0;
    }
}

void PutDiode(PartsTexts& texts, const DiodePart& d, char separator)
{
    texts.diode = d.name;
    auto put = [&](PartsEntry e, double v) { texts[e] = FieldText(v, separator); };
    put(PartsEntry::VRRM, d.VRRM);
    put(PartsEntry::IFAV, d.IFAV);
    put(PartsEntry::IFSM, d.IFSM);
    const PartsEntry pointEntries[2][2] = {{PartsEntry::IF1, PartsEntry::VF1},
                                           {PartsEntry::IF2, PartsEntry::VF2}};
    for (int i = 0; i < 2; ++i) {
        if (i < d.points) {
            put(pointEntries[i][0], d.IF[i]);
            put(pointEntries[i][1], d.VF[i]);
        } else {
            texts[pointEntries[i][0]].clear();
            texts[pointEntries[i][1]].clear();
        }
    }
}

DiodeForward ForwardModel(const Parts& parts, double runDUpr)
{
    if (parts.points < 2)
        return {runDUpr, 0};
    const double rT = (parts.VF[1] - parts.VF[0]) / (parts.IF[1] - parts.IF[0]);
    return {parts.VF[0] - rT * parts.IF[0], rT};
}

std::optional<PartsError> ValidateParts(const Parts& p, char /*separator*/)
{
    for (const PartsEntryInfo& info : kPartsEntries) {
        const PartsEntry e = info.entry;
        if (e == PartsEntry::IC) {
            if (p.IC && !(std::isfinite(*p.IC) && *p.IC > 0))
                return texts::NotPositive(e, *p.IC);
            continue;
        }
        const bool point = e >= PartsEntry::IF1 && e <= PartsEntry::VF2;
        if (point && static_cast<int>(e) - static_cast<int>(PartsEntry::IF1) >= 2 * p.points)
            continue;
        const double v = *Slot(p, e);
        if (!(std::isfinite(v) && v > 0))
            return texts::NotPositive(e, v);
        if (e == PartsEntry::Tol && !(v < 100))
            return texts::TooLarge(e, v, 100);
    }
    if (p.points == 2) {
        if (!(p.IF[1] > p.IF[0]))
            return texts::PointsNotIncreasing(p.IF[1], p.IF[0]);
        const DiodeForward f = ForwardModel(p, 0);
        if (!(f.rT >= 0))
            return texts::SlopeNegative(p.VF[1], f.rT);
        if (!(f.VT0 >= 0))
            return texts::ThresholdNegative(p.VF[0], f.VT0);
    }
    return std::nullopt;
}

PartsReading ReadParts(const PartsTexts& texts, char separator)
{
    PartsReading r;
    const DiodePart* picked = nullptr;
    if (!texts.diode.empty()) {
        picked = FindDiode(texts.diode);
        if (!picked) {
            r.error = texts::UnknownDiode(texts.diode);
            return r;
        }
    }
    Field fields[kPartsEntryCount];
    for (const PartsEntryInfo& info : kPartsEntries) {
        const PartsEntry e = info.entry;
        if (picked && IsDiodeEntry(e))
            continue;
        const Field f = ReadField(texts[e], separator);
        fields[static_cast<std::size_t>(e)] = f;
        switch (f.state) {
        case Field::State::Empty:
            if (!info.optional) {
                r.error = texts::Empty(e);
                return r;
            }
            break;
        case Field::State::NotNumber:
            r.error = texts::NotNumber(e, texts[e]);
            return r;
        case Field::State::Overflow:
            r.error = texts::Overflow(e, texts[e]);
            return r;
        case Field::State::Value:
            break;
        }
    }
    Parts& p = r.parts;
    for (const PartsEntryInfo& info : kPartsEntries) {
        const Field& f = fields[static_cast<std::size_t>(info.entry)];
        if (f.state != Field::State::Value)
            continue;
        if (info.entry == PartsEntry::IC)
            p.IC = f.value;
        else if (double* slot = Slot(p, info.entry))
            *slot = f.value;
    }
    if (picked) {
        PutDiode(p, *picked);
    } else {
        // A point is a current and its voltage; the second only beside the first.
        const PartsEntry pointEntries[2][2] = {{PartsEntry::IF1, PartsEntry::VF1},
                                               {PartsEntry::IF2, PartsEntry::VF2}};
        bool given[2];
        for (int i = 0; i < 2; ++i) {
            auto has = [&](PartsEntry e) {
                return fields[static_cast<std::size_t>(e)].state == Field::State::Value;
            };
            const bool hasI = has(pointEntries[i][0]), hasV = has(pointEntries[i][1]);
            if (hasI != hasV) {
                const PartsEntry missing = hasI ? pointEntries[i][1] : pointEntries[i][0];
                const PartsEntry present = hasI ? pointEntries[i][0] : pointEntries[i][1];
                r.error = texts::PointHalf(missing, present);
                return r;
            }
            given[i] = hasI;
        }
        if (given[1] && !given[0]) {
            r.error = texts::SecondWithoutFirst();
            return r;
        }
        p.points = given[1] ? 2 : given[0] ? 1 : 0;
    }
    if (const auto error = ValidateParts(p, separator)) {
        r.error = *error;
        return r;
    }
    r.ok = true;
    return r;
}

CheckDesign CheckDesignOf(Circuit circuit, Given given, const RectifierQuantities& q)
{
    CheckDesign d;
    d.circuit = circuit;
    d.given = given;
    d.U0 = q.U0;
    d.I0 = q.I0;
    d.Kp0 = q.Kp0;
    d.C0uF = q.C0;
    d.Rn = q.Rn;
    d.F = q.F;
    d.DUpr = q.DUpr;
    d.U2hh = q.U2hh;
    d.Rtr = q.Rtr;
    d.Im = q.Im;
    d.DIm = q.DIm;
    d.DIsr = q.DIsr;
    d.Uobr = q.Uobr;
    d.DUobr = q.DUobr;
    d.I2 = q.I2;
    d.enteredI0 = EnteredCurrentOf(q.I0);
    return d;
}

double EnteredCurrentOf(double I0)
{
    const auto runs = [I0](double typed) { return Store(Ext(kCurrentAddend) + typed) == I0; };
    if (runs(0))
        return 0;
    // The subtraction rounds once more, and a small current is lost in the addend's digits:
    // the typed value is the one with the fewest digits near the difference.
    const double near = Store(Ext(I0) - kCurrentAddend);
    for (int digits = 1; digits <= 17; ++digits) {
        char text[64];
        const auto written = std::to_chars(text, text + sizeof text, near,
                                           std::chars_format::scientific, digits - 1);
        double typed = 0;
        if (written.ec != std::errc() ||
            std::from_chars(text, written.ptr, typed).ec != std::errc())
            continue;
        if (runs(typed))
            return typed;
    }
    return near;
}

CheckDesign CheckDesignOf(const RunRecord& run)
{
    return CheckDesignOf(run.circuit, run.given, run.quantities);
}

}  // namespace zelmarith
