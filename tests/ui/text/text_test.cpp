// SPDX-License-Identifier: GPL-3.0-or-later
// The presentation of the core's codes: every failure, problem, note and table word in
// Ukrainian, to the byte, with the decimal separator it is given.
#include <QTest>
#include <cmath>

#include "parts/regulator.h"
#include "text/entrytexts.h"
#include "text/messages.h"

using namespace Qt::StringLiterals;
using namespace zelmarith;

Q_DECLARE_METATYPE(zelmarith::CalcFailure)
Q_DECLARE_METATYPE(zelmarith::Problem)
Q_DECLARE_METATYPE(zelmarith::SuggestionNote)
Q_DECLARE_METATYPE(zelmarith::NetlistError)

namespace {

using P = PartsProblem;
using E = PartsEntry;
using R = RegulatorEntry;

Problem Of(P code, std::optional<E> entry = std::nullopt, double value = 0, double limit = 0,
           double upper = 0)
{
    Problem p;
    p.code = code;
    p.entry = entry;
    p.value = value;
    p.limit = limit;
    p.upper = upper;
    return p;
}

Problem WithText(P code, std::optional<E> entry, const char* text)
{
    Problem p = Of(code, entry);
    p.text = text;
    return p;
}

Problem Reg(P code, R entry, double value = 0, const char* text = "")
{
    Problem p = Of(code);
    p.regulatorEntry = entry;
    p.value = value;
    p.text = text;
    return p;
}

Problem CaseToSink(P code, double value = 0, const char* text = "")
{
    Problem p = Of(code, std::nullopt, value);
    p.caseToSink = true;
    p.text = text;
    return p;
}

Problem Run(P code, RunQuantity q, double value = 0)
{
    Problem p = Of(code, std::nullopt, value);
    p.run = q;
    return p;
}

Problem Model(SimulationParameter parameter, double value)
{
    Problem p = Of(P::OutsideModel, std::nullopt, value);
    p.parameter = parameter;
    p.finite = std::isfinite(value);
    return p;
}

}  // namespace

class TextTest : public QObject {
    Q_OBJECT

private slots:
    void calcFailures_data();
    void calcFailures();
    void ownMessagesAreExactCharacters();
    void problems_data();
    void problems();
    void notes_data();
    void notes();
    void quantityCaptions();
    void partsLabels();
    void typedRegulator();
    void netlistErrors_data();
    void netlistErrors();
    void csvHeader();
};

void TextTest::calcFailures_data()
{
    QTest::addColumn<CalcFailure>("failure");
    QTest::addColumn<QString>("shown");
    using C = CalcErrorCode;
    QTest::newRow("not a number") << CalcFailure{C::NotANumber, "x"}
                                  << u"'x' is not a valid floating point value"_s;
    QTest::newRow("empty") << CalcFailure{C::NotANumber, ""}
                           << u"'' is not a valid floating point value"_s;
    QTest::newRow("after the mark swap")
        << CalcFailure{C::NotANumber, "1,5.3"} << u"'1,5.3' is not a valid floating point value"_s;
    // The user's text is quoted as it is, never read as a format.
    QTest::newRow("markers in the text") << CalcFailure{C::NotANumber, "%1 %2 «ї»"}
                                         << u"'%1 %2 «ї»' is not a valid floating point value"_s;
    QTest::newRow("overflow") << CalcFailure{C::Overflow, ""} << u"Floating point overflow"_s;
    QTest::newRow("zero divide") << CalcFailure{C::ZeroDivide, ""}
                                 << u"Floating point division by zero"_s;
    QTest::newRow("invalid op") << CalcFailure{C::InvalidOp, ""}
                                << u"Invalid floating point operation"_s;
    QTest::newRow("ripple limit") << CalcFailure{C::RippleLimit, ""} << u"Kпр>0.15 !"_s;
    QTest::newRow("inexact") << CalcFailure{C::Inexact, ""} << u"Не можу порахувати точно !"_s;
}

void TextTest::calcFailures()
{
    QFETCH(CalcFailure, failure);
    QFETCH(QString, shown);
    QCOMPARE(text::CalcFailureText(failure), shown);
}

void TextTest::ownMessagesAreExactCharacters()
{
    // A Latin K, then Cyrillic "пр".
    QCOMPARE(text::CalcFailureText({CalcErrorCode::RippleLimit, ""}).toStdU32String(),
             std::u32string(U"K\u043F\u0440>0.15 !"));
    QCOMPARE(text::CalcFailureText({CalcErrorCode::Inexact, ""}).toStdU32String(),
             std::u32string(U"\u041D\u0435 \u043C\u043E\u0436\u0443 "
                            U"\u043F\u043E\u0440\u0430\u0445\u0443\u0432\u0430\u0442\u0438 "
                            U"\u0442\u043E\u0447\u043D\u043E !"));
}

void TextTest::problems_data()
{
    QTest::addColumn<Problem>("problem");
    QTest::addColumn<QString>("shown");
    const double inf = HUGE_VAL;
    // The parts' entries.
    QTest::newRow("empty") << Of(P::Empty, E::U2n) << u"U2н: не задано"_s;
    QTest::newRow("not positive") << Of(P::NotPositive, E::U2n)
                                  << u"U2н = 0 В: має бути додатним числом"_s;
    QTest::newRow("not a number") << WithText(P::NotNumber, E::S, "abc")
                                  << u"S = «abc»: не число"_s;
    QTest::newRow("regulation") << Of(P::NotPositive, E::Reg)
                                << u"Регулювання = 0 %: має бути додатним числом"_s;
    QTest::newRow("capacitance") << Of(P::NotPositive, E::C, -2200)
                                 << u"C = -2200 мкФ: має бути додатним числом"_s;
    QTest::newRow("tolerance") << Of(P::TooLarge, E::Tol, 100, 100)
                               << u"Допуск ємності = 100 %: має бути меншим за 100 %"_s;
    QTest::newRow("too large") << WithText(P::Overflow, E::UC, "1e999")
                               << u"UC = «1e999»: число завелике"_s;
    QTest::newRow("ripple current")
        << Of(P::NotPositive, E::IC) << u"IC = 0 A: має бути додатним числом"_s;
    QTest::newRow("mean current") << Of(P::NotPositive, E::IFAV)
                                  << u"IF(AV) = 0 A: має бути додатним числом"_s;
    Problem half = Of(P::PointHalf, E::VF1);
    half.other = E::IF1;
    QTest::newRow("half a point")
        << half << u"VF точки 1: не задано, а IF точки 1 задано (точка — це струм і напруга)"_s;
    QTest::newRow("margin") << Of(P::NotPositive, E::Margin, -1)
                            << u"Запас = -1 %: має бути додатним числом"_s;
    QTest::newRow("points") << Of(P::PointsNotIncreasing, E::IF2, 1, 3)
                            << u"IF точки 2 = 1 A: має бути більшим за IF точки 1 = 3 A"_s;
    QTest::newRow("slope") << Of(P::SlopeNegative, E::VF2, 0.6, -0.15)
                           << u"VF точки 2 = 0,6 В: пряма напруга має зростати зі струмом "
                              u"(rT = -0,15 Ом)"_s;
    QTest::newRow("threshold") << Of(P::ThresholdNegative, E::VF1, 0.1, -0.3)
                               << u"VF точки 1 = 0,1 В: поріг VT0 = -0,3 В від'ємний"_s;
    QTest::newRow("second without first")
        << Of(P::SecondWithoutFirst, E::IF1)
        << u"IF точки 1: не задано, а друга точка задана (спершу перша точка)"_s;
    QTest::newRow("unknown diode") << WithText(P::UnknownDiode, std::nullopt, "1N9999")
                                   << u"Діод «1N9999»: немає у вбудованій таблиці"_s;
    QTest::newRow("not finite") << Of(P::NotFinitePositive, E::U2n)
                                << u"U2н: має бути скінченним додатним числом"_s;
    QTest::newRow("power") << Of(P::NotPositive, E::S) << u"S = 0 В·А: має бути додатним числом"_s;
    QTest::newRow("tolerance 120") << Of(P::TooLarge, E::Tol, 120, 100)
                                   << u"Допуск ємності = 120 %: має бути меншим за 100 %"_s;
    // Beyond the model, with the values the entry may take.
    QTest::newRow("huge U2n")
        << Of(P::OutsideRange, E::U2n, 1e308, 0, 1e4 / 1.1)
        << u"U2н = 1E308 В: поза межами моделі, має бути не більшим за 9090,909 В"_s;
    QTest::newRow("regulation on top")
        << Of(P::OutsideRange, E::Reg, 10, 0, (1e4 / 9500 - 1) * 100)
        << u"Регулювання = 10 %: поза межами моделі, має бути не більшим за 5,263158 %"_s;
    QTest::newRow("huge S")
        << Of(P::OutsideRange, E::S, 1e308, 0, 1.2e6)
        << u"S = 1E308 В·А: поза межами моделі, має бути не більшим за 1200000 В·А"_s;
    QTest::newRow("huge C")
        << Of(P::OutsideRange, E::C, 1e308, 0, 8333333.3)
        << u"C = 1E308 мкФ: поза межами моделі, має бути не більшим за 8333333 мкФ"_s;
    QTest::newRow("no upper end")
        << Of(P::OutsideRange, E::S, 0.01, 0.036, inf)
        << u"S = 0,01 В·А: поза межами моделі, має бути не меншим за 0,036 В·А"_s;
    QTest::newRow("both ends")
        << Of(P::OutsideRange, E::S, 1e308, 0.036, 360)
        << u"S = 1E308 В·А: поза межами моделі, має бути від 0,036 до 360 В·А"_s;
    // The run's quantities; Kp0 has no unit, and keeps its blank.
    QTest::newRow("run Rn") << Run(P::RunNotPositive, RunQuantity::Rn)
                            << u"Rn = 0 Ом розрахунку: має бути додатним числом"_s;
    QTest::newRow("run I0") << Run(P::RunNotPositive, RunQuantity::I0)
                            << u"I0 = 0 A розрахунку: має бути додатним числом"_s;
    QTest::newRow("run Kp0") << Run(P::RunNotPositive, RunQuantity::Kp0, -0.1)
                             << u"Kp0 = -0,1  розрахунку: має бути додатним числом"_s;
    QTest::newRow("run C0") << Run(P::RunNotPositive, RunQuantity::C0, -1)
                            << u"C0 = -1 мкФ розрахунку: має бути додатним числом"_s;
    QTest::newRow("run F not finite")
        << Run(P::RunNotFinite, RunQuantity::F) << u"F розрахунку: не є скінченним числом"_s;
    QTest::newRow("run DUpr not finite")
        << Run(P::RunNotFinite, RunQuantity::DUpr) << u"DUpr розрахунку: не є скінченним числом"_s;
    // The design as built beyond the model.
    QTest::newRow("outside model") << Model(SimulationParameter::Rtr, 0.5)
                                   << u"Схема з такими деталями поза моделлю: Rtr = 0,5"_s;
    QTest::newRow("outside model, not finite")
        << Model(SimulationParameter::U2hh, HUGE_VAL)
        << u"Схема з такими деталями поза моделлю: U2hh не є скінченним числом"_s;
    QTest::newRow("overload") << Of(P::Overload, std::nullopt, 50)
                              << u"Схема з такими деталями поза моделлю: під струмом IL = 50 A "
                                 u"вихідна напруга падає до 0"_s;
    QTest::newRow("figures")
        << Of(P::FiguresOutsideRange)
        << u"Схема з такими деталями поза моделлю: її величини виходять за межі чисел"_s;
    QTest::newRow("no regulator") << Of(P::NoRegulator)
                                  << u"Навантажувальна характеристика: не вибрано стабілізатор"_s;
    // The regulator's entries.
    QTest::newRow("RthJA") << Reg(P::NotPositive, R::RthJA)
                           << u"RθJA = 0 K/W: має бути додатним числом"_s;
    QTest::newRow("Iq") << Reg(P::Negative, R::Iq, -1) << u"Iq = -1 мA: не може бути від'ємним"_s;
    QTest::newRow("dropout") << Reg(P::Empty, R::Dropout) << u"Uпад: не задано"_s;
    QTest::newRow("Imax") << Reg(P::NotNumber, R::Imax, 0, "x") << u"Imax = «x»: не число"_s;
    QTest::newRow("no limit")
        << Reg(P::NoLimit, R::VinMax)
        << u"Uвх max і Uвх − Uвих max: не задано жодної (потрібна одна з двох)"_s;
    QTest::newRow("both limits")
        << Reg(P::BothLimits, R::VinMax)
        << u"Uвх max і Uвх − Uвих max задано обидві: потрібна одна з двох"_s;
    QTest::newRow("U1") << Reg(P::NotPositive, R::U1) << u"U1 = 0 В: має бути додатним числом"_s;
    QTest::newRow("Ta") << Reg(P::Overflow, R::Ta, 0, "1e999") << u"Ta = «1e999»: число завелике"_s;
    QTest::newRow("rejection") << Reg(P::Negative, R::Rejection, -3)
                               << u"подавлення пульсацій = -3 дБ: не може бути від'ємним"_s;
    QTest::newRow("unknown regulator") << Reg(P::UnknownRegulator, R::Uout, 0, "7809")
                                       << u"Стабілізатор «7809»: немає у вбудованій таблиці"_s;
    QTest::newRow("RthJC") << Reg(P::NotFinite, R::RthJC) << u"RθJC: має бути скінченним числом"_s;
    // The mounting and its typed RθCS.
    QTest::newRow("unknown mounting")
        << WithText(P::UnknownMounting, std::nullopt, "glue") << u"Монтаж «glue»: невідомий"_s;
    QTest::newRow("RthCS empty") << CaseToSink(P::Empty) << u"RθCS: не задано"_s;
    QTest::newRow("RthCS not a number")
        << CaseToSink(P::NotNumber, 0, "x") << u"RθCS = «x»: не число"_s;
    QTest::newRow("RthCS overflow")
        << CaseToSink(P::Overflow, 0, "1e999") << u"RθCS = «1e999»: число завелике"_s;
    QTest::newRow("RthCS negative")
        << CaseToSink(P::Negative, -1.5) << u"RθCS = -1,5 K/W: не може бути від'ємним"_s;
    QTest::newRow("RthCS not finite")
        << CaseToSink(P::NotFinite) << u"RθCS: має бути скінченним числом"_s;
    QTest::newRow("RthCS beyond") << [] {
        Problem p = CaseToSink(P::OutsideRange, 1e308);
        p.upper = 1e3;
        return p;
    }() << u"RθCS = 1E308 K/W: поза межами моделі, має бути не більшим за 1000 K/W"_s;
    // The regulator's entries beyond their ranges, and against each other.
    const auto range = [](R entry, double value, double lo, double hi) {
        Problem p = Reg(P::OutsideRange, entry, value);
        p.limit = lo;
        p.upper = hi;
        return p;
    };
    QTest::newRow("Uout beyond")
        << range(R::Uout, 1e308, 0.1, 1e4)
        << u"Uвих = 1E308 В: поза межами моделі, має бути від 0,1 до 10000 В"_s;
    QTest::newRow("Ta below") << range(R::Ta, -300, -55, 125)
                              << u"Ta = -300 °C: поза межами моделі, має бути від -55 до 125 °C"_s;
    QTest::newRow("Iq beyond") << range(R::Iq, 2000, 0, 1000)
                               << u"Iq = 2000 мA: поза межами моделі, має бути не більшим за "
                                  u"1000 мA"_s;
    Problem ambient = Reg(P::AmbientNotBelowJunction, R::Ta, 40);
    ambient.limit = 30;
    QTest::newRow("Ta above TJmax") << ambient << u"Ta = 40 °C: має бути нижчою за TJmax = 30 °C"_s;
    Problem resistance = Reg(P::RthJANotAboveRthJC, R::RthJA, 50);
    resistance.limit = 60;
    QTest::newRow("RthJA below RthJC")
        << resistance << u"RθJA = 50 K/W: має бути більшим за RθJC = 60 K/W"_s;
    // Why a suggestion cannot be made.
    QTest::newRow("beyond 1 F")
        << Of(P::CapacitanceBeyondRange, std::nullopt, 2e6)
        << u"Підібрати деталі неможливо: початкова ємність 2000000 мкФ більша за 1 Ф"_s;
    QTest::newRow("no voltage")
        << Of(P::NoVoltage)
        << u"Підібрати деталі неможливо: за жодної стандартної напруги жодна стандартна "
           u"потужність до 2000 В·А не витримує струму обмотки"_s;
    QTest::newRow("no capacitor")
        << Of(P::NoCapacitor, std::nullopt, 0.001)
        << u"Підібрати деталі неможливо: жодна ємність ряду E12 до 1 Ф не дає Kп ≤ 0,001"_s;
    QTest::newRow("no power") << Of(P::NoPower, std::nullopt, 4700)
                              << u"Підібрати деталі неможливо: з ємністю 4700 мкФ жодна "
                                 u"стандартна потужність до 2000 В·А не витримує струму обмотки"_s;
    QTest::newRow("mains low") << Of(P::MainsLowOutsideRange, std::nullopt, 50, 50)
                               << u"Допуск мережі вниз = 50 %: має бути від 0 до менше 50 %"_s;
    QTest::newRow("mains high") << Of(P::MainsHighOutsideRange, std::nullopt, 50.5, 50)
                                << u"Допуск мережі вгору = 50,5 %: має бути від 0 до 50 %"_s;
    Problem infinite = Of(P::MainsHighOutsideRange, std::nullopt, 0, 50);
    infinite.finite = false;
    QTest::newRow("mains not finite")
        << infinite << u"Допуск мережі вгору: має бути від 0 до 50 %"_s;
}

void TextTest::problems()
{
    QFETCH(Problem, problem);
    QFETCH(QString, shown);
    QCOMPARE(text::ProblemText(problem, ','), shown);
}

void TextTest::notes_data()
{
    QTest::addColumn<SuggestionNote>("note");
    QTest::addColumn<QString>("shown");
    using N = SuggestionNoteCode;
    QTest::newRow("not reached")
        << SuggestionNote{N::NotReached, 1000.5, 500}
        << u"Жодна стандартна напруга не дає U0 = 1000,5 В; взято найвищу з придатних, 500 В"_s;
    QTest::newRow("no headroom")
        << SuggestionNote{N::NoHeadroom, 1002, 0}
        << u"Жодна стандартна напруга не дає стабілізатору запасу: у провалі пульсацій за "
           u"зниженої мережі потрібно щонайменше 1002 В; взято найвищу з придатних"_s;
    QTest::newRow("no capacitor voltage")
        << SuggestionNote{N::NoCapacitorVoltage, 0, 0}
        << u"Жодна стандартна напруга конденсатора до 500 В не має потрібного запасу"_s;
    QTest::newRow("no diode")
        << SuggestionNote{N::NoDiode, 0, 0}
        << u"Жоден кремнієвий діод вбудованої таблиці не витримує цих напруг і струмів"_s;
    QTest::newRow("no series capacitor")
        << SuggestionNote{N::NoSeriesCapacitor, 0, 0}
        << u"Жоден конденсатор серії Nichicon VZ (UVZ) не має такої ємності, напруги і струму "
           u"пульсацій: IC задайте за даними конденсатора"_s;
}

void TextTest::notes()
{
    QFETCH(SuggestionNote, note);
    QFETCH(QString, shown);
    QCOMPARE(text::SuggestionNoteText(note, ','), shown);
    // The separator passed in writes the figures; the words stay.
    if (note.value != 0)
        QCOMPARE(text::SuggestionNoteText(note, '.'),
                 QString(shown).replace(u"1000,5"_s, u"1000.5"_s));
}

void TextTest::quantityCaptions()
{
    QCOMPARE(text::QuantityCaption(Quantity::U0), u"U0, В"_s);
    QCOMPARE(text::QuantityCaption(Quantity::Kp), u"Kп, в.о."_s);
    QCOMPARE(text::QuantityCaption(Quantity::DiodePeakEstimate), u"Im діода (оцінка), A"_s);
    QCOMPARE(text::QuantityCaption(Quantity::VA), u"Потужність обмотки, В·А"_s);
    QCOMPARE(text::QuantityCaption(Quantity::U0min, u" (мережа −10 %)"_s),
             u"U0 мін (мережа −10 %), В"_s);
    QCOMPARE(text::QuantityCaption(Quantity::Kpmax, u" (мережа −10 %)"_s),
             u"Kп макс (мережа −10 %)"_s);
    QCOMPARE(text::QuantityHeader(), u"Величина"_s);
    QCOMPARE(text::DifferenceHeader(), u"Різниця"_s);
}

void TextTest::partsLabels()
{
    QCOMPARE(text::PartsLabelText(E::U2n), u"&U2н, В (номінальна, під навантаженням)"_s);
    QCOMPARE(text::PartsLabelText(E::Tol), u"Допуск &ємності, %"_s);
    QCOMPARE(text::PartsLabelText(E::IC), u"Струм пульсацій &IC, A (необов'язково)"_s);
    QCOMPARE(text::PartsDescription(E::VRRM), u"Повторювана зворотна напруга діода VRRM, вольт"_s);
}

void TextTest::typedRegulator()
{
    QCOMPARE(text::TypedRegulatorCaption(), u"інший"_s);
    QCOMPARE(text::RegulatorNameText(kTypedRegulatorName), u"інший"_s);
    QCOMPARE(text::RegulatorNameKey(u"інший"_s), std::string(kTypedRegulatorName));
    QCOMPARE(text::RegulatorNameText("7812"), u"7812"_s);
    QCOMPARE(text::RegulatorNameKey(u"LM317"_s), std::string("LM317"));
}

void TextTest::netlistErrors_data()
{
    QTest::addColumn<NetlistError>("error");
    QTest::addColumn<QString>("shown");
    using K = NetlistError::Kind;
    using S = SimulationParameter;
    auto parameter = [](S which, double value, bool finite) {
        NetlistError e;
        e.parameter.parameter = which;
        e.parameter.value = value;
        e.parameter.finite = finite;
        return e;
    };
    auto of = [](K kind, double value) {
        NetlistError e;
        e.kind = kind;
        e.value = value;
        return e;
    };
    NetlistError overload = parameter(S::IL, 50, true);
    overload.parameter.overload = true;
    NetlistError beyond = parameter(S::rT, 0.5, true);
    beyond.parameter.beyondRtr = true;
    QTest::newRow("load") << parameter(S::Rn, 0, true) << u"Rn must be positive: 0"_s;
    QTest::newRow("frequency") << parameter(S::F, -50, true) << u"F must be positive: -50"_s;
    QTest::newRow("not finite") << parameter(S::U2hh, NAN, false) << u"U2hh is not finite"_s;
    QTest::newRow("negative slope")
        << parameter(S::rT, -1, true) << u"rT must not be negative: -1"_s;
    QTest::newRow("overload") << overload << u"the output falls to 0 or below under IL = 50"_s;
    QTest::newRow("beyond Rtr")
        << beyond << u"Rtr must be at least the diodes' slopes in series (k*rT): rT = 0.5"_s;
    QTest::newRow("slope") << of(K::Slope, -0.1)
                           << u"rT must be zero or positive and finite: -0.1"_s;
    QTest::newRow("infinite slope")
        << of(K::Slope, INFINITY) << u"rT must be zero or positive and finite: inf"_s;
    QTest::newRow("slopes exceed Rtr")
        << of(K::SlopeExceedsRtr, 0.5)
        << u"Rtr must be at least the diodes' slopes in series (k*rT): rT = 0.5"_s;
    QTest::newRow("overflow") << of(K::Overflow, 0) << u"the netlist's values overflow a double"_s;
}

void TextTest::netlistErrors()
{
    QFETCH(NetlistError, error);
    QFETCH(QString, shown);
    QCOMPARE(text::NetlistErrorText(error), shown);
}

void TextTest::csvHeader()
{
    const WaveformsCsvHeader header = text::WaveformsCsvHeaderText();
    QCOMPARE(WaveformsCsv({}, header),
             std::string("\"time, ms\",\"output voltage, V\",\"diode current, A\","
                         "\"winding current, A\"\r\n"));
}

QTEST_APPLESS_MAIN(TextTest)
#include "text_test.moc"
