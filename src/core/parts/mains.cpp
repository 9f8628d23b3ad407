// SPDX-License-Identifier: GPL-3.0-or-later
#include "parts/mains.h"

#include <cmath>

#include "parts/field_p.h"

namespace zelmarith {

namespace {

bool InRange(MainsEntry e, double v)
{
    const MainsEntryInfo& info = MainsInfo(e);
    return std::isfinite(v) && v >= 0 && (info.maxIncluded ? v <= info.max : v < info.max);
}

}  // namespace

std::optional<MainsFault> ValidateMains(const MainsTolerance& mains)
{
    if (!InRange(MainsEntry::Low, mains.low))
        return MainsFault{MainsFault::Kind::OutsideRange, MainsEntry::Low, mains.low};
    if (!InRange(MainsEntry::High, mains.high))
        return MainsFault{MainsFault::Kind::OutsideRange, MainsEntry::High, mains.high};
    return std::nullopt;
}

MainsReading ReadMains(const MainsTexts& texts, char separator)
{
    using parts::Field;
    MainsReading r;
    for (const MainsEntryInfo& info : kMainsEntries) {
        const Field f = parts::ReadField(texts[info.entry], separator);
        std::optional<MainsFault::Kind> kind;
        switch (f.state) {
        case Field::State::Empty:
            kind = MainsFault::Kind::Empty;
            break;
        case Field::State::NotNumber:
            kind = MainsFault::Kind::NotNumber;
            break;
        case Field::State::Overflow:
            kind = MainsFault::Kind::Overflow;
            break;
        case Field::State::Value:
            if (!InRange(info.entry, f.value))
                kind = MainsFault::Kind::OutsideRange;
            break;
        }
        if (kind) {
            if (!r.fault)
                r.fault = MainsFault{*kind, info.entry, f.value};
            continue;
        }
        (info.entry == MainsEntry::Low ? r.mains.low : r.mains.high) = f.value;
    }
    return r;
}

Problem MainsProblem(const MainsFault& fault)
{
    Problem p;
    p.code = fault.entry == MainsEntry::Low ? PartsProblem::MainsLowOutsideRange
                                            : PartsProblem::MainsHighOutsideRange;
    p.finite = std::isfinite(fault.value);
    p.value = p.finite ? fault.value : 0;
    p.limit = MainsInfo(fault.entry).max;
    return p;
}

}  // namespace zelmarith
