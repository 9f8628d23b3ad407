// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The words of the core's tables: the parts' and the regulator's entries, the check's
// quantities and its tables' headers, in the interface's language. Header only, and Qt only,
// so that the check window's library, which links nothing of the core, words its pages too.
#include <QCoreApplication>
#include <QString>
#include <QtGlobal>
#include <cstddef>

#include "parts/entries.h"
#include "simulation/quantities.h"

namespace zelmarith {

enum class RegulatorEntry;  // parts/regulator.h

namespace text {

struct EntryWords {
    const char* caption;      // the entry's name as the messages give it
    const char* unit;         // as the captions write it
    const char* label;        // the page's label before ", <unit>"; "&" marks the access letter
    const char* note;         // after the unit in brackets; empty: none
    const char* description;  // what the field is, for screen readers
};

// In PartsEntry's order.
inline constexpr EntryWords kPartsWords[] = {
    {QT_TRANSLATE_NOOP("PartsEntry", "U2н"), QT_TRANSLATE_NOOP("Unit", "В"),
     QT_TRANSLATE_NOOP("PartsEntry", "&U2н"),
     QT_TRANSLATE_NOOP("PartsEntry", "номінальна, під навантаженням"),
     QT_TRANSLATE_NOOP("PartsEntry",
                       "Номінальна напруга вторинної обмотки під навантаженням, "
                       "вольт; у двофазній схемі — кожної половини")},
    {QT_TRANSLATE_NOOP("PartsEntry", "S"), QT_TRANSLATE_NOOP("Unit", "В·А"),
     QT_TRANSLATE_NOOP("PartsEntry", "&S"), QT_TRANSLATE_NOOP("PartsEntry", "уся вторинна обмотка"),
     QT_TRANSLATE_NOOP("PartsEntry", "Номінальна потужність вторинної обмотки, вольт-ампер")},
    {QT_TRANSLATE_NOOP("PartsEntry", "Регулювання"), "%",
     QT_TRANSLATE_NOOP("PartsEntry", "&Регулювання напруги"), "",
     QT_TRANSLATE_NOOP("PartsEntry", "Регулювання напруги трансформатора, відсотків")},
    {QT_TRANSLATE_NOOP("PartsEntry", "C"), QT_TRANSLATE_NOOP("Unit", "мкФ"),
     QT_TRANSLATE_NOOP("PartsEntry", "C"),
     QT_TRANSLATE_NOOP("PartsEntry", "у под&воювачі — кожен з двох"),
     QT_TRANSLATE_NOOP("PartsEntry", "Ємність конденсатора, мікрофарад")},
    {QT_TRANSLATE_NOOP("PartsEntry", "Допуск ємності"), "%",
     QT_TRANSLATE_NOOP("PartsEntry", "Допуск &ємності"), "",
     QT_TRANSLATE_NOOP("PartsEntry", "Допуск ємності, відсотків")},
    {QT_TRANSLATE_NOOP("PartsEntry", "UC"), QT_TRANSLATE_NOOP("Unit", "В"),
     QT_TRANSLATE_NOOP("PartsEntry", "&Номінальна напруга UC"), "",
     QT_TRANSLATE_NOOP("PartsEntry", "Номінальна напруга конденсатора, вольт")},
    {QT_TRANSLATE_NOOP("PartsEntry", "IC"), QT_TRANSLATE_NOOP("Unit", "A"),
     QT_TRANSLATE_NOOP("PartsEntry", "Струм пульсацій &IC"),
     QT_TRANSLATE_NOOP("PartsEntry", "необов'язково"),
     QT_TRANSLATE_NOOP("PartsEntry",
                       "Допустимий діючий струм пульсацій конденсатора, ампер, необов'язково")},
    {QT_TRANSLATE_NOOP("PartsEntry", "VRRM"), QT_TRANSLATE_NOOP("Unit", "В"),
     QT_TRANSLATE_NOOP("PartsEntry", "&VRRM"), "",
     QT_TRANSLATE_NOOP("PartsEntry", "Повторювана зворотна напруга діода VRRM, вольт")},
    {QT_TRANSLATE_NOOP("PartsEntry", "IF(AV)"), QT_TRANSLATE_NOOP("Unit", "A"),
     QT_TRANSLATE_NOOP("PartsEntry", "IF(&AV)"), "",
     QT_TRANSLATE_NOOP("PartsEntry", "Середній прямий струм діода IF(AV), ампер")},
    {QT_TRANSLATE_NOOP("PartsEntry", "IFSM"), QT_TRANSLATE_NOOP("Unit", "A"),
     QT_TRANSLATE_NOOP("PartsEntry", "IFS&M"), "",
     QT_TRANSLATE_NOOP("PartsEntry", "Ударний прямий струм діода IFSM, ампер")},
    {QT_TRANSLATE_NOOP("PartsEntry", "IF точки 1"), QT_TRANSLATE_NOOP("Unit", "A"),
     QT_TRANSLATE_NOOP("PartsEntry", "Точка &1: IF"), "",
     QT_TRANSLATE_NOOP("PartsEntry", "Перша точка прямої характеристики: струм, ампер")},
    {QT_TRANSLATE_NOOP("PartsEntry", "VF точки 1"), QT_TRANSLATE_NOOP("Unit", "В"),
     QT_TRANSLATE_NOOP("PartsEntry", "Точка 1: V&F"), "",
     QT_TRANSLATE_NOOP("PartsEntry", "Перша точка прямої характеристики: напруга, вольт")},
    {QT_TRANSLATE_NOOP("PartsEntry", "IF точки 2"), QT_TRANSLATE_NOOP("Unit", "A"),
     QT_TRANSLATE_NOOP("PartsEntry", "Точка &2: IF"),
     QT_TRANSLATE_NOOP("PartsEntry", "необов'язково"),
     QT_TRANSLATE_NOOP("PartsEntry",
                       "Друга точка прямої характеристики: струм, ампер, необов'язково")},
    {QT_TRANSLATE_NOOP("PartsEntry", "VF точки 2"), QT_TRANSLATE_NOOP("Unit", "В"),
     QT_TRANSLATE_NOOP("PartsEntry", "То&чка 2: VF"), "",
     QT_TRANSLATE_NOOP("PartsEntry", "Друга точка прямої характеристики: напруга, вольт")},
    {QT_TRANSLATE_NOOP("PartsEntry", "Запас"), "%",
     QT_TRANSLATE_NOOP("PartsEntry", "&Запас за напругою"), "",
     QT_TRANSLATE_NOOP("PartsEntry", "Запас для номінальних напруг, відсотків")},
};
static_assert(std::size(kPartsWords) == kPartsEntryCount, "words for every PartsEntry");

// A table's word in the interface's language; "" stays "" (lupdate never sees an empty one).
inline QString Translated(const char* context, const char* source)
{
    return *source ? QCoreApplication::translate(context, source) : QString::fromUtf8(source);
}

inline const EntryWords& WordsOf(PartsEntry e) { return kPartsWords[static_cast<std::size_t>(e)]; }
inline QString PartsCaption(PartsEntry e) { return Translated("PartsEntry", WordsOf(e).caption); }
inline QString PartsUnit(PartsEntry e) { return Translated("Unit", WordsOf(e).unit); }
inline QString PartsLabel(PartsEntry e) { return Translated("PartsEntry", WordsOf(e).label); }
inline QString PartsNote(PartsEntry e) { return Translated("PartsEntry", WordsOf(e).note); }
inline QString PartsDescription(PartsEntry e)
{
    return Translated("PartsEntry", WordsOf(e).description);
}
// The page's label: "<label>, <unit>", then " (<note>)" where there is a note.
inline QString PartsLabelText(PartsEntry e)
{
    QString caption = PartsLabel(e) + QStringLiteral(", ") + PartsUnit(e);
    if (*WordsOf(e).note)
        caption += QStringLiteral(" (") + PartsNote(e) + QLatin1Char(')');
    return caption;
}

// ---- The regulator's entries, in RegulatorEntry's order: symbol and unit ----

inline constexpr const char* kRegulatorWords[][2] = {
    {QT_TRANSLATE_NOOP("RegulatorEntry", "Uвих"), QT_TRANSLATE_NOOP("Unit", "В")},
    {QT_TRANSLATE_NOOP("RegulatorEntry", "Uпад"), QT_TRANSLATE_NOOP("Unit", "В")},
    {QT_TRANSLATE_NOOP("RegulatorEntry", "Uвх max"), QT_TRANSLATE_NOOP("Unit", "В")},
    {QT_TRANSLATE_NOOP("RegulatorEntry", "Uвх − Uвих max"), QT_TRANSLATE_NOOP("Unit", "В")},
    {"Iq", QT_TRANSLATE_NOOP("Unit", "мA")},
    {"Imax", QT_TRANSLATE_NOOP("Unit", "A")},
    {"RθJC", "K/W"},
    {"RθJA", "K/W"},
    {"TJmax", "°C"},
    {QT_TRANSLATE_NOOP("RegulatorEntry", "подавлення пульсацій"), QT_TRANSLATE_NOOP("Unit", "дБ")},
    {"Ta", "°C"},
    {"U1", QT_TRANSLATE_NOOP("Unit", "В")},
};
inline QString RegulatorSymbol(RegulatorEntry e)
{
    return Translated("RegulatorEntry", kRegulatorWords[static_cast<std::size_t>(e)][0]);
}
inline QString RegulatorUnit(RegulatorEntry e)
{
    return Translated("Unit", kRegulatorWords[static_cast<std::size_t>(e)][1]);
}
// The regulator typed figure by figure, as the page's list names it (kTypedRegulatorName).
inline QString TypedRegulatorCaption()
{
    return QCoreApplication::translate("RegulatorEntry", "інший");
}

// ---- The check's quantities, in Quantity's order: name and unit ----

inline constexpr const char* kQuantityWords[][2] = {
    {"U0", QT_TRANSLATE_NOOP("Unit", "В")},
    {QT_TRANSLATE_NOOP("Quantity", "Kп"), QT_TRANSLATE_NOOP("Unit", "в.о.")},
    {QT_TRANSLATE_NOOP("Quantity", "Розмах пульсацій"), QT_TRANSLATE_NOOP("Unit", "В")},
    {QT_TRANSLATE_NOOP("Quantity", "Im діода"), QT_TRANSLATE_NOOP("Unit", "A")},
    {QT_TRANSLATE_NOOP("Quantity", "Im діода (оцінка)"), QT_TRANSLATE_NOOP("Unit", "A")},
    {QT_TRANSLATE_NOOP("Quantity", "Isr діода"), QT_TRANSLATE_NOOP("Unit", "A")},
    {QT_TRANSLATE_NOOP("Quantity", "Iдіюч діода"), QT_TRANSLATE_NOOP("Unit", "A")},
    {QT_TRANSLATE_NOOP("Quantity", "Uobr діода"), QT_TRANSLATE_NOOP("Unit", "В")},
    {QT_TRANSLATE_NOOP("Quantity", "Uobr діода (оцінка)"), QT_TRANSLATE_NOOP("Unit", "В")},
    {QT_TRANSLATE_NOOP("Quantity", "I2 обмотки"), QT_TRANSLATE_NOOP("Unit", "A")},
    {QT_TRANSLATE_NOOP("Quantity", "Iдіюч конденсатора"), QT_TRANSLATE_NOOP("Unit", "A")},
    {QT_TRANSLATE_NOOP("Quantity", "Потужність обмотки"), QT_TRANSLATE_NOOP("Unit", "В·А")},
    {QT_TRANSLATE_NOOP("Quantity", "Iмакс діода при ввімкненні"), QT_TRANSLATE_NOOP("Unit", "A")},
    {QT_TRANSLATE_NOOP("Quantity", "U0 мін"), QT_TRANSLATE_NOOP("Unit", "В")},
    // A ratio: its caption names no unit.
    {QT_TRANSLATE_NOOP("Quantity", "Kп макс"), ""},
    {QT_TRANSLATE_NOOP("Quantity", "U0 макс"), QT_TRANSLATE_NOOP("Unit", "В")},
    {QT_TRANSLATE_NOOP("Quantity", "Uobr макс"), QT_TRANSLATE_NOOP("Unit", "В")},
};
static_assert(std::size(kQuantityWords) == kQuantities.size(), "words for every Quantity");

inline QString QuantityName(Quantity q)
{
    return Translated("Quantity", kQuantityWords[static_cast<std::size_t>(q)][0]);
}
inline QString QuantityUnit(Quantity q)
{
    return Translated("Unit", kQuantityWords[static_cast<std::size_t>(q)][1]);
}
// "Im діода, A"; a qualifier such as " (мережа −10 %)" stands between the name and the unit.
inline QString QuantityCaption(Quantity q, const QString& qualifier = {})
{
    QString caption = QuantityName(q) + qualifier;
    if (*kQuantityWords[static_cast<std::size_t>(q)][1])
        caption += QStringLiteral(", ") + QuantityUnit(q);
    return caption;
}

// The headers of the check's tables: the quantity, the method's figure, the model's, and how
// far apart they are; the exact design's figures and their difference from the method's.
inline QString QuantityHeader() { return QCoreApplication::translate("CheckTable", "Величина"); }
inline QString MethodHeader() { return QCoreApplication::translate("CheckTable", "Метод"); }
inline QString ModelHeader() { return QCoreApplication::translate("CheckTable", "Модель"); }
inline QString DeviationHeader() { return QCoreApplication::translate("CheckTable", "Відхилення"); }
inline QString ExactHeader() { return QCoreApplication::translate("CheckTable", "Точна схема"); }
inline QString DifferenceHeader() { return QCoreApplication::translate("CheckTable", "Різниця"); }

}  // namespace text
}  // namespace zelmarith
