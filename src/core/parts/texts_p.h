// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The sentences of the parts' errors and of a suggestion that cannot be made, in Ukrainian:
// the window shows them as they are, and the case runner answers with them.
#include <cmath>
#include <string>

#include "numfield/numfield.h"
#include "parts/entries.h"

namespace zelmarith::texts {

inline std::string Number(double v, char separator) { return FieldText(v, separator); }

inline std::string Named(PartsEntry e) { return PartsInfo(e).caption; }

// "U2н = 0 В"
inline std::string WithValue(PartsEntry e, double v, char separator)
{
    return Named(e) + " = " + Number(v, separator) + " " + PartsInfo(e).unit;
}

inline std::string Empty(PartsEntry e) { return Named(e) + ": не задано"; }

inline std::string NotNumber(PartsEntry e, const std::string& text)
{
    return Named(e) + " = «" + text + "»: не число";
}

inline std::string Overflow(PartsEntry e, const std::string& text)
{
    return Named(e) + " = «" + text + "»: число завелике";
}

inline std::string NotPositive(PartsEntry e, double v, char separator)
{
    if (!std::isfinite(v))
        return Named(e) + ": має бути скінченним додатним числом";
    return WithValue(e, v, separator) + ": має бути додатним числом";
}

inline std::string TooLarge(PartsEntry e, double v, double limit, char separator)
{
    return WithValue(e, v, separator) + ": має бути меншим за " + Number(limit, separator) + " " +
           PartsInfo(e).unit;
}

// Beyond the range the circuit model is meant for: "S = 1E+308 В·А: поза межами моделі, має
// бути від 0,036 до 360 В·А"; without an upper end "… має бути не меншим за …".
inline std::string OutsideRange(PartsEntry e, double v, double lo, double hi, char separator)
{
    const std::string unit = " " + std::string(PartsInfo(e).unit);
    std::string text = WithValue(e, v, separator) + ": поза межами моделі, має бути ";
    if (!std::isfinite(hi))
        return text + "не меншим за " + Number(lo, separator) + unit;
    if (!(lo > 0))
        return text + "не більшим за " + Number(hi, separator) + unit;
    return text + "від " + Number(lo, separator) + " до " + Number(hi, separator) + unit;
}

inline std::string PointHalf(PartsEntry missing, PartsEntry given)
{
    return Named(missing) + ": не задано, а " + Named(given) +
           " задано (точка — це струм і напруга)";
}

inline std::string SecondWithoutFirst()
{
    return Named(PartsEntry::IF1) + ": не задано, а друга точка задана (спершу перша точка)";
}

inline std::string PointsNotIncreasing(double if2, double if1, char separator)
{
    return WithValue(PartsEntry::IF2, if2, separator) + ": має бути більшим за " +
           WithValue(PartsEntry::IF1, if1, separator);
}

inline std::string SlopeNegative(double vf2, double rT, char separator)
{
    return WithValue(PartsEntry::VF2, vf2, separator) +
           ": пряма напруга має зростати зі струмом (rT = " + Number(rT, separator) + " Ом)";
}

inline std::string ThresholdNegative(double vf1, double vt0, char separator)
{
    return WithValue(PartsEntry::VF1, vf1, separator) + ": поріг VT0 = " + Number(vt0, separator) +
           " В від'ємний";
}

inline std::string UnknownDiode(const std::string& name)
{
    return "Діод «" + name + "»: немає у вбудованій таблиці";
}

// A quantity of the run, such as "Rn = 0 Ом".
inline std::string RunNotValid(const char* name, const char* unit, double v, bool finite,
                               char separator)
{
    if (!finite)
        return std::string(name) + " розрахунку: не є скінченним числом";
    return std::string(name) + " = " + Number(v, separator) + " " + unit +
           " розрахунку: має бути додатним числом";
}

inline std::string OutsideModel(const char* name, double v, char separator)
{
    const std::string what =
        std::isfinite(v) ? " = " + Number(v, separator) : std::string(" не є скінченним числом");
    return "Схема з такими деталями поза моделлю: " + std::string(name) + what;
}

// A current load under which the output falls to 0 or below.
inline std::string Overload(double IL, char separator)
{
    return "Схема з такими деталями поза моделлю: під струмом IL = " + Number(IL, separator) +
           " A вихідна напруга падає до 0";
}

inline std::string FiguresOutsideRange()
{
    return "Схема з такими деталями поза моделлю: її величини виходять за межі чисел";
}

// ---- The suggestion ----

inline std::string CapacitanceBeyondRange(double uF, char separator)
{
    return "Підібрати деталі неможливо: початкова ємність " + Number(uF, separator) +
           " мкФ більша за 1 Ф";
}

inline std::string NoVoltage()
{
    return "Підібрати деталі неможливо: за жодної стандартної напруги жодна стандартна "
           "потужність до 2000 В·А не витримує струму обмотки";
}

inline std::string NoCapacitor(double kp0, char separator)
{
    return "Підібрати деталі неможливо: жодна ємність ряду E12 до 1 Ф не дає Kп ≤ " +
           Number(kp0, separator);
}

inline std::string NoPower(double uF, char separator)
{
    return "Підібрати деталі неможливо: з ємністю " + Number(uF, separator) +
           " мкФ жодна стандартна потужність до 2000 В·А не витримує струму обмотки";
}

inline std::string NotReached(double U0, double U2n, char separator)
{
    return "Жодна стандартна напруга не дає U0 = " + Number(U0, separator) +
           " В; взято найвищу з придатних, " + Number(U2n, separator) + " В";
}

inline std::string NoHeadroom(double need, char separator)
{
    return "Жодна стандартна напруга не дає стабілізатору запасу: у провалі пульсацій за "
           "зниженої мережі потрібно щонайменше " +
           Number(need, separator) + " В; взято найвищу з придатних";
}

inline std::string NoDiode()
{
    return "Жоден кремнієвий діод вбудованої таблиці не витримує цих напруг і струмів";
}

inline std::string NoSeriesCapacitor(const char* series)
{
    return std::string("Жоден конденсатор серії ") + series +
           " не має такої ємності, напруги і струму пульсацій: IC задайте за даними конденсатора";
}

inline std::string NoCapacitorVoltage()
{
    return "Жодна стандартна напруга конденсатора до 500 В не має потрібного запасу";
}

}  // namespace zelmarith::texts
