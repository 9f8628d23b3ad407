// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The mains as the user sets them: the nominal voltage U1 (Supply, regulator.h) and how far
// below and above it the supply may go, in per cent. Every corner of the check takes its emf
// from these: the low corner (U0min, Kpmax, the trough, the regulator's headroom) at
// 1 − low/100, the high one (U0max, the reverse voltage, every no-load stress, the regulator's
// input limit and heat) at 1 + high/100.
//
// Plain constant data and a small struct, so that the check window's library, which links
// nothing of the core, builds its entries from the table too.
#include <array>
#include <cstddef>
#include <optional>
#include <string>

#include "parts/problem.h"

namespace zelmarith {

enum class MainsEntry { Low, High };
inline constexpr int kMainsEntryCount = 2;

struct MainsEntryInfo {
    MainsEntry entry;
    const char* key;          // in design files and the case runner, and the field's object name
    const char* defaultText;  // the text of a new window
    double max;               // per cent: the tolerance must stay below it (Low) or at most it
    bool maxIncluded;
};

// The low corner below half the mains would be no supply; the high one at +50 % already asks
// every part for half again its voltage.
inline constexpr MainsEntryInfo kMainsEntries[] = {
    {MainsEntry::Low, "mainsLow", "10", 50, false},
    {MainsEntry::High, "mainsHigh", "10", 50, true},
};
static_assert(std::size(kMainsEntries) == kMainsEntryCount, "one row for each entry");

constexpr const MainsEntryInfo& MainsInfo(MainsEntry e)
{
    return kMainsEntries[static_cast<std::size_t>(e)];
}

inline constexpr double kDefaultMainsTolerance = 10;  // %, both ways

struct MainsTolerance {
    double low = kDefaultMainsTolerance;   // %, below U1
    double high = kDefaultMainsTolerance;  // %, above U1
    double lowFactor() const { return 1 - low / 100; }
    double highFactor() const { return 1 + high / 100; }
    bool isDefault() const
    {
        return low == kDefaultMainsTolerance && high == kDefaultMainsTolerance;
    }
    bool operator==(const MainsTolerance&) const = default;
};

// What is wrong with a tolerance, as a code and its value; the window words it.
struct MainsFault {
    enum class Kind {
        Empty,         // nothing typed
        NotNumber,     // not a number under the program's rules
        Overflow,      // beyond a double
        OutsideRange,  // not from 0 to below 50 (low) or to 50 (high), or not finite
    };
    Kind kind = Kind::OutsideRange;
    MainsEntry entry = MainsEntry::Low;
    double value = 0;  // OutsideRange: the value read
};

// The first tolerance outside its range, Low first.
std::optional<MainsFault> ValidateMains(const MainsTolerance& mains);

// The texts as typed, in the order of kMainsEntries.
struct MainsTexts {
    std::array<std::string, kMainsEntryCount> texts{};
    std::string& operator[](MainsEntry e) { return texts[static_cast<std::size_t>(e)]; }
    const std::string& operator[](MainsEntry e) const { return texts[static_cast<std::size_t>(e)]; }
    bool operator==(const MainsTexts&) const = default;
};
inline MainsTexts DefaultMainsTexts()
{
    MainsTexts t;
    for (const MainsEntryInfo& info : kMainsEntries)
        t[info.entry] = info.defaultText;
    return t;
}

struct MainsReading {
    MainsTolerance mains;             // the defaults where a fault is
    std::optional<MainsFault> fault;  // the first, in the entries' order
    bool ok() const { return !fault; }
};
// Reads both texts with the program's number rules (either decimal mark).
MainsReading ReadMains(const MainsTexts& texts, char separator);

// A tolerance outside its range as the parts' and the supply's refusals carry it
// (MainsLowOutsideRange or MainsHighOutsideRange, with the value and the range's end).
Problem MainsProblem(const MainsFault& fault);

}  // namespace zelmarith
