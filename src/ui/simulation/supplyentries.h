// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The regulator tab's entries as the user types them: the regulator's own figures (typed for
// a regulator of no table, the output alone for an adjustable one), the ambient temperature
// and the mains voltage. Plain C++: the design files, the tab and the check take their keys,
// captions and defaults from this one list.
#include <array>
#include <cstddef>
#include <iterator>
#include <string>

namespace zelmarith {

// In the tab's order.
enum class SupplyEntry {
    Uout,       // the output, V: asked of an adjustable regulator, typed for another
    Dropout,    // the least input above the output, V
    VinMax,     // the highest input, V (a fixed regulator's limit; or VdiffMax)
    VdiffMax,   // the highest input above the output, V (an adjustable regulator's limit)
    Iq,         // the regulator's own current, mA
    Imax,       // the highest output current, A
    RthJC,      // junction to case, K/W
    RthJA,      // junction to air without a heat sink, K/W
    TjMax,      // the highest junction temperature, °C
    Rejection,  // ripple rejection, dB
    Ta,         // ambient temperature, °C
    U1,         // mains voltage, V rms
};
inline constexpr int kSupplyEntryCount = static_cast<int>(SupplyEntry::U1) + 1;

struct SupplyEntryInfo {
    SupplyEntry entry;
    const char* key;          // in design files, and the field's object name after "Edit"
    const char* caption;      // as the tab's label and the messages name it, UTF-8, with units
    const char* defaultText;  // the text of a new tab
    bool typedOnly;           // only a regulator of no table reads it
};

inline constexpr SupplyEntryInfo kSupplyEntries[] = {
    {SupplyEntry::Uout, "Uout", "Uвих, В", "", false},
    {SupplyEntry::Dropout, "dropout", "Мінімальне падіння Uвх − Uвих, В", "", true},
    {SupplyEntry::VinMax, "VinMax", "Uвх макс, В", "", true},
    {SupplyEntry::VdiffMax, "VdiffMax", "(Uвх − Uвих) макс, В", "", true},
    {SupplyEntry::Iq, "Iq", "Власний струм Iq, мA", "", true},
    {SupplyEntry::Imax, "Imax", "Iвих макс, A", "", true},
    {SupplyEntry::RthJC, "RthJC", "RθJC (кристал — корпус), K/W", "", true},
    {SupplyEntry::RthJA, "RthJA", "RθJA (без радіатора), K/W", "", true},
    {SupplyEntry::TjMax, "TjMax", "TJ макс, °C", "", true},
    {SupplyEntry::Rejection, "rejection", "Придушення пульсацій, дБ", "", true},
    {SupplyEntry::Ta, "Ta", "Температура повітря Ta, °C", "40", false},
    {SupplyEntry::U1, "U1", "Напруга мережі U1, В", "230", false},
};
static_assert(std::size(kSupplyEntries) == kSupplyEntryCount, "one row for every SupplyEntry");

constexpr bool SupplyRowsInEnumOrder()
{
    for (int i = 0; i < kSupplyEntryCount; ++i)
        if (static_cast<int>(kSupplyEntries[i].entry) != i)
            return false;
    return true;
}
static_assert(SupplyRowsInEnumOrder(), "row i describes SupplyEntry i");

constexpr const SupplyEntryInfo& SupplyInfo(SupplyEntry entry)
{
    return kSupplyEntries[static_cast<std::size_t>(entry)];
}

// Which regulator: none (the load is the resistor), one of the built-in table by name, or one
// whose figures are typed.
enum class RegulatorChoice { None, Part, Typed };
inline constexpr int kRegulatorChoiceCount = 3;

// What the tab holds.
struct SupplyTexts {
    RegulatorChoice choice = RegulatorChoice::None;
    std::string part;  // the table's name, such as "7812", with RegulatorChoice::Part
    std::array<std::string, kSupplyEntryCount> texts{};

    std::string& operator[](SupplyEntry e) { return texts[static_cast<std::size_t>(e)]; }
    const std::string& operator[](SupplyEntry e) const
    {
        return texts[static_cast<std::size_t>(e)];
    }
    bool operator==(const SupplyTexts&) const = default;
};

// A new tab: no regulator, every entry at its default.
inline SupplyTexts DefaultSupplyTexts()
{
    SupplyTexts t;
    for (const SupplyEntryInfo& info : kSupplyEntries)
        t[info.entry] = info.defaultText;
    return t;
}

}  // namespace zelmarith
