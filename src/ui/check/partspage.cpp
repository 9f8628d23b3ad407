// SPDX-License-Identifier: GPL-3.0-or-later
#include "check/partspage.h"

#include <QCoreApplication>
#include <cmath>
#include <optional>

#include "numfield/numfield.h"

namespace zelmarith {

namespace {

QString U(const char* utf8) { return QString::fromUtf8(utf8); }
// A text marked with QT_TRANSLATE_NOOP, in the language of the interface.
QString T(const char* text) { return QCoreApplication::translate("PartsPage", text); }

QString Figure(std::optional<double> v, char sep) { return v ? FigureText(*v, sep) : QString(); }

PartsTableRow Row(const QString& quantity, std::optional<double> method,
                  std::optional<double> exact, double asBuilt, char sep)
{
    return {{quantity, Figure(method, sep), Figure(exact, sep), FigureText(asBuilt, sep)}};
}

PartsTableRow Row(const char* quantity, std::optional<double> method, std::optional<double> exact,
                  double asBuilt, char sep)
{
    return Row(T(quantity), method, exact, asBuilt, sep);
}

// A capacitance as the main window writes EditC0: 7 significant digits.
QString Capacitance(std::optional<double> value, char sep)
{
    if (!value || !std::isfinite(*value))
        return Figure(value, sep);
    return QString::fromStdString(FormatGeneral(*value, 7, sep));
}

PartsTableRow CapacitanceRow(const char* quantity, double method, std::optional<double> exact,
                             double asBuilt, char sep)
{
    return {{T(quantity), Capacitance(method, sep), Capacitance(exact, sep),
             Capacitance(asBuilt, sep)}};
}

PartsTableRow RatingRow(const char* stress, const Rating& r, char sep)
{
    return {{T(stress), FigureText(r.required, sep), FigureText(r.rated, sep), VerdictText(r, sep)},
            !r.met};
}

// `sign`: how the tolerance reads, "±5 %" both ways or "+5 %" where only more falls short.
PartsTableRow OutputRow(const char* quantity, const OutputCheck& o, const char* sign, char sep)
{
    QString deviation;
    if (o.deviationPercent) {
        deviation = FigureText(*o.deviationPercent, sep) + U(" %");
        if (!o.judged)
            deviation +=
                QCoreApplication::translate("PartsPage", ", не оцінюється: вихід дає стабілізатор");
        else if (!o.within)
            deviation += QCoreApplication::translate("PartsPage", ", поза ") + U(sign) +
                         FigureText(kOutputTolerancePercent, sep) + U(" %");
    }
    return {{T(quantity), FigureText(o.asked, sep), FigureText(o.asBuilt, sep), deviation},
            !o.within};
}

// Suggested values are round numbers of the standard series: written in full.
std::string Exact(double v, char sep) { return FormatGeneral(v, 7, sep); }

}  // namespace

QString CornerChange(double factor, char sep)
{
    const double percent = (factor - 1) * 100;
    return U(percent < 0 ? "−" : "+") + FigureText(std::abs(percent), sep) + U(" %");
}

QString VerdictText(const Rating& r, char sep)
{
    if (r.met)
        return QCoreApplication::translate("PartsPage", "виконано");
    return QCoreApplication::translate("PartsPage", "бракує ") + FigureText(r.shortByPercent, sep) +
           U(" %");
}

std::vector<PartsTableRow> AsBuiltRows(const CheckDesign& in, const SimulationComparison& check,
                                       const AsBuilt& built, char sep)
{
    const SimulationParameters p = in.parameters();
    const SimulationParameters& b = built.parameters;
    const SimulationFigures& f = built.check.figures;
    const bool hasExact = check.hasExact;
    const SimulationFigures& e = check.exactFigures;
    auto exact = [hasExact](double v) { return hasExact ? std::optional(v) : std::nullopt; };
    const std::nullopt_t none = std::nullopt;
    const QString low = QCoreApplication::translate("PartsPage", " (мережа ") +
                        MainsChange(check.mains.low, false, sep) +
                        QCoreApplication::translate("PartsPage", ", C − допуск)");
    const QString high = QCoreApplication::translate("PartsPage", " (мережа ") +
                         MainsChange(check.mains.high, true, sep) + U(")");
    return {
        Row(QT_TRANSLATE_NOOP("PartsPage", "U2хх, В"), p.U2hh, exact(check.exactU2hh), b.U2hh, sep),
        Row(QT_TRANSLATE_NOOP("PartsPage", "Rtr, Ом"), p.Rtr, exact(p.Rtr), b.Rtr, sep),
        Row(QT_TRANSLATE_NOOP("PartsPage", "Upr, В"), p.DUpr, exact(p.DUpr), b.DUpr, sep),
        CapacitanceRow(QT_TRANSLATE_NOOP("PartsPage", "C0, мкФ"), p.C0uF, exact(check.exactC0uF),
                       b.C0uF, sep),
        Row(QT_TRANSLATE_NOOP("PartsPage", "U0, В"), in.U0, exact(e.U0), f.U0, sep),
        Row(QT_TRANSLATE_NOOP("PartsPage", "Kп, в.о."), in.Kp0, exact(e.Kp), f.Kp, sep),
        Row(QT_TRANSLATE_NOOP("PartsPage", "Im діода, A"), in.Im, exact(e.diodePeak), f.diodePeak,
            sep),
        Row(QT_TRANSLATE_NOOP("PartsPage", "Isr діода, A"), in.DIsr, exact(e.diodeMean),
            f.diodeMean, sep),
        Row(QT_TRANSLATE_NOOP("PartsPage", "Uobr діода, В"), in.Uobr, exact(e.reversePeak),
            f.reversePeak, sep),
        Row(QT_TRANSLATE_NOOP("PartsPage", "I2 обмотки, A"), in.I2, exact(e.windingRms),
            f.windingRms, sep),
        Row(QT_TRANSLATE_NOOP("PartsPage", "Iдіюч конденсатора, A"), none, exact(e.capacitorRms),
            f.capacitorRms, sep),
        Row(QT_TRANSLATE_NOOP("PartsPage", "Потужність обмотки, В·А"), none, exact(e.VA), f.VA,
            sep),
        Row(QT_TRANSLATE_NOOP("PartsPage", "Iмакс діода при ввімкненні, A"), none,
            exact(e.surgePeak), f.surgePeak, sep),
        Row(QCoreApplication::translate("PartsPage", "U0 мін") + low +
                QCoreApplication::translate("PartsPage", ", В"),
            none, exact(e.U0min), f.U0min, sep),
        Row(QCoreApplication::translate("PartsPage", "Kп макс") + low, none, exact(e.Kpmax),
            f.Kpmax, sep),
        Row(QCoreApplication::translate("PartsPage", "U0 макс") + high +
                QCoreApplication::translate("PartsPage", ", В"),
            none, exact(e.U0max), f.U0max, sep),
        Row(QCoreApplication::translate("PartsPage", "Uobr макс") + high +
                QCoreApplication::translate("PartsPage", ", В"),
            none, exact(e.reverseMax), f.reverseMax, sep),
        Row(QCoreApplication::translate("PartsPage", "U вих найменша миттєва") + low +
                QCoreApplication::translate("PartsPage", ", В"),
            none, none, built.vTroughLow, sep),
        Row(QCoreApplication::translate("PartsPage", "Uc без навантаження") + high +
                QCoreApplication::translate("PartsPage", ", В"),
            none, none, built.capacitorNoLoad, sep),
        Row(QCoreApplication::translate("PartsPage", "Uobr без навантаження") + high +
                QCoreApplication::translate("PartsPage", ", В"),
            none, none, built.reverseNoLoad, sep),
    };
}

std::vector<PartsTableRow> RatingRows(const AsBuilt& a, char sep, double Ta, bool typedIC)
{
    std::vector<PartsTableRow> rows;
    rows.push_back(RatingRow(QT_TRANSLATE_NOOP("PartsPage", "Напруга конденсатора, В"),
                             a.capacitorVoltage, sep));
    if (a.capacitorRipple) {
        PartsTableRow ripple =
            RatingRow(QT_TRANSLATE_NOOP("PartsPage", "Струм пульсацій конденсатора, A"),
                      *a.capacitorRipple, sep);
        // Rated from the series' table (IC left empty): at the ripple's frequency.
        if (a.seriesCapacitor && !typedIC)
            ripple.cells[0] =
                T(QT_TRANSLATE_NOOP("PartsPage", "Струм пульсацій конденсатора (%1, %2 Гц), A"))
                    .arg(QString::fromLatin1(kCapacitorSeriesName), FigureText(a.rippleHz, sep));
        rows.push_back(ripple);
    }
    if (a.capacitorLife)
        rows.push_back(
            {{T(QT_TRANSLATE_NOOP("PartsPage", "Ресурс конденсатора при Ta = %1 °C, років"))
                  .arg(FigureText(Ta, sep)),
              QString(), FigureText(a.capacitorLife->years(), sep), QString()}});
    rows.push_back(RatingRow(QT_TRANSLATE_NOOP("PartsPage", "Зворотна напруга діода VRRM, В"),
                             a.diodeReverse, sep));
    // The derating from its figure, with the window's separator.
    PartsTableRow mean = RatingRow("", a.diodeMean, sep);
    mean.cells[0] =
        QCoreApplication::translate("PartsPage", "Середній струм діода IF(AV) (Isr / ") +
        FigureText(kDiodeDerating, sep) + U("), A");
    rows.push_back(mean);
    rows.push_back(RatingRow(QT_TRANSLATE_NOOP("PartsPage", "Ударний струм діода IFSM, A"),
                             a.diodeSurge, sep));
    rows.push_back(RatingRow(QT_TRANSLATE_NOOP("PartsPage", "Потужність трансформатора, В·А"),
                             a.transformer, sep));
    // The same load as the winding's current against its rated current, as a datasheet
    // gives it: in % of the rating, marked above 100 %.
    const double current = a.check.figures.windingRms;
    const double load = current / a.windingRatedCurrent * 100;
    rows.push_back({{QCoreApplication::translate("PartsPage", "Струм обмотки I2, A"),
                     FigureText(current, sep), FigureText(a.windingRatedCurrent, sep),
                     QCoreApplication::translate("PartsPage", "навантаження ") +
                         FigureText(load, sep) + U(" %")},
                    !a.transformer.met});
    rows.push_back(
        OutputRow(QT_TRANSLATE_NOOP("PartsPage", "U0 (задана | як зібрано), В"), a.U0, "±", sep));
    rows.push_back(
        OutputRow(QT_TRANSLATE_NOOP("PartsPage", "Kп (задана | як зібрано)"), a.Kp, "+", sep));
    return rows;
}

std::vector<PartsTableRow> CandidateRows(const Suggestion& s, char sep)
{
    std::vector<PartsTableRow> rows;
    for (int i = 0; i < int(s.candidates.size()); ++i) {
        const Candidate& c = s.candidates[std::size_t(i)];
        const bool chosen = i == s.chosen;
        rows.push_back(
            {{FigureText(c.U2n, sep), FigureText(c.S, sep), FigureText(c.U0, sep),
              FigureText(c.Kp, sep), FigureText(c.U0min, sep), FigureText(c.loadPercent, sep),
              chosen ? QCoreApplication::translate("PartsPage", "◀ обрано") : QString()},
             false,
             chosen});
    }
    return rows;
}

PartsTexts SuggestedTexts(const Suggestion& s, const PartsTexts& typed, char sep)
{
    PartsTexts t = typed;
    const Parts& p = s.parts;
    t[PartsEntry::U2n] = Exact(p.U2n, sep);
    t[PartsEntry::S] = Exact(p.S, sep);
    t[PartsEntry::C] = Exact(p.C0uF, sep);
    t[PartsEntry::Tol] = Exact(p.tol, sep);
    t[PartsEntry::UC] = Exact(p.UC, sep);
    t[PartsEntry::IC].clear();
    if (s.diode) {
        PutDiode(t, *s.diode, sep);
        t.diode = s.diode->name;
    } else {
        // None meets: the figures of the part the ratings show, typed.
        t.diode.clear();
        t[PartsEntry::VRRM] = Exact(p.VRRM, sep);
        t[PartsEntry::IFAV] = Exact(p.IFAV, sep);
        t[PartsEntry::IFSM] = Exact(p.IFSM, sep);
        const PartsEntry ifs[] = {PartsEntry::IF1, PartsEntry::IF2};
        const PartsEntry vfs[] = {PartsEntry::VF1, PartsEntry::VF2};
        for (int i = 0; i < 2; ++i) {
            t[ifs[i]] = i < p.points ? Exact(p.IF[i], sep) : std::string();
            t[vfs[i]] = i < p.points ? Exact(p.VF[i], sep) : std::string();
        }
    }
    return t;
}

}  // namespace zelmarith
