// SPDX-License-Identifier: GPL-3.0-or-later
#include "check/partspresenter.h"

#include <QCoreApplication>
#include <QStringList>
#include <utility>

#include "numfield/numfield.h"
#include "check/partspage.h"
#include "widgets/outsidetext.h"
#include "text/messages.h"

using namespace Qt::StringLiterals;

namespace zelmarith {

namespace {

// The quantities the suggestion is made from: the same design gives the same suggestion.
bool SameRun(const CheckDesign& a, const CheckDesign& b)
{
    return a.circuit == b.circuit && a.given == b.given && a.U0 == b.U0 && a.I0 == b.I0 &&
           a.Kp0 == b.Kp0 && a.C0uF == b.C0uF && a.Rn == b.Rn && a.F == b.F && a.DUpr == b.DUpr &&
           a.U2hh == b.U2hh && a.Rtr == b.Rtr;
}

// Which limit of the regulator no standard voltage keeps: the input limit with no load at the
// high corner of the mains, with or without the headroom.
QString InputLimitNote(const SupplySuggestion& made, const MainsTolerance& mains, char sep)
{
    const RegulatorCheck& c = *made.supply.regulator;
    // A part limited by Vin − Vout is rated by the no-load input less its output.
    const bool difference = c.input.required != c.outputNoLoad;
    const QString what = difference ? u"Uвх − Uвих"_s : u"Uвх"_s;
    const QString figures =
        QCoreApplication::translate("PartsPresenter",
                                    "без навантаги за мережі %1 %2 = %3 В, а допустимо до %4 В.")
            .arg(MainsChange(mains.high, true, sep), what, FigureText(c.input.required, sep),
                 FigureText(c.input.rated, sep));
    if (made.headroom)
        return QCoreApplication::translate(
                   "PartsPresenter",
                   "Жодна стандартна напруга не дає стабілізатору і запасу, і межі входу: "
                   "узято найменшу із запасом; %1")
            .arg(figures);
    return QCoreApplication::translate("PartsPresenter",
                                       "Жодна придатна стандартна напруга не тримає межі входу "
                                       "стабілізатора: %1")
        .arg(figures);
}

}  // namespace

QString PartsStatus(const std::optional<CheckDesign>& design, const SimulationComparison& check)
{
    using State = SimulationComparison::State;
    if (!design || check.state == State::NoRun || check.state == State::RunFailed)
        return u"Немає вдалого розрахунку: немає схеми, яку зібрати з деталей."_s;
    if (check.state == State::OutsideModel)
        return u"Схема розрахунку поза моделлю: зібрати її з деталей неможливо."_s;
    return QString();
}

void PartsPresenter::dropSuggestion()
{
    candidates_.clear();
    suggestionNote_.clear();
    suggestedFor_.reset();
}

bool PartsPresenter::setTexts(const PartsTexts& texts)
{
    const bool changed = texts != texts_;
    if (changed)
        dropSuggestion();
    texts_ = texts;
    return changed;
}

bool PartsPresenter::pageChanged(const PartsTexts& page)
{
    PartsTexts texts = page;
    const bool picked = !texts.diode.empty() && texts.diode != texts_.diode;
    if (picked) {
        if (const DiodePart* d = FindDiode(texts.diode))
            PutDiode(texts, *d, DecimalSeparator());
    }
    if (texts != texts_)
        dropSuggestion();  // the parts are no longer the suggestion's
    texts_ = std::move(texts);
    return picked;
}

void PartsPresenter::runChecked(const std::optional<CheckDesign>& design)
{
    if (suggestedFor_ && (!design || !SameRun(*design, *suggestedFor_)))
        dropSuggestion();
}

SupplyInput PartsPresenter::check(const std::optional<CheckDesign>& checked,
                                  const SimulationComparison& check,
                                  const RegulatorTexts& regulator, bool waveforms,
                                  const MainsReading& mains)
{
    const char sep = DecimalSeparator();
    asBuilt_.reset();
    PartsPagePresentation page;
    page.candidates = candidates_;
    page.suggestionNote = suggestionNote_;
    page.status = PartsStatus(checked, check);
    // The regulator tab's supply; while its entries are bad the parts are checked without it.
    SupplyInput supply{page.status, ReadSupply(regulator, sep), std::nullopt};
    supply.reading.supply.mains = mains.mains;
    if (page.status.isEmpty()) {
        const PartsReading reading = ReadParts(texts_, sep);
        if (mains.fault) {
            page.error = MainsFaultMessage(*mains.fault, sep);
            supply.status = page.error;
        } else if (!reading.ok) {
            page.error = Bounded(text::ProblemText(reading.error, sep));
            supply.status = u"Деталі не задано повністю (сторінка «Деталі»): "_s + page.error;
        } else {
            ++asBuiltChecks_;
            Supply used = supply.reading.ok ? supply.reading.supply : Supply{};
            used.mains = mains.mains;
            const CheckDesign& design = *checked;
            supply.built = BuildSupply(design.circuit, design, reading.parts, used, sep,
                                       waveforms ? kPlotSamplesPerPeriod : 0);
            const AsBuilt& built = supply.built->asBuilt;
            if (!built.ok)
                page.error = Bounded(text::ProblemText(built.error, sep));
            else {
                page.figures = AsBuiltRows(design, check, built, sep);
                page.ratings = RatingRows(built, sep, used.Ta, reading.parts.IC.has_value());
                asBuilt_ = AsBuiltDesign{design.circuit,
                                         reading.parts,
                                         texts_.diode,
                                         built,
                                         used,
                                         supply.built->regulator,
                                         supply.built->losses,
                                         supply.built->mains,
                                         design.I0};
            }
        }
    }
    page_ = std::move(page);
    return supply;
}

PartsPresenter::Suggested PartsPresenter::suggest(const std::optional<CheckDesign>& checked,
                                                  const SimulationComparison& check,
                                                  const RegulatorTexts& regulator,
                                                  const MainsReading& mains)
{
    const char sep = DecimalSeparator();
    auto refuse = [&](const QString& why) {
        suggestionNote_ = why;
        candidates_.clear();
        return Suggested::Refused;
    };
    suggestedFor_.reset();
    if (const QString status = PartsStatus(checked, check); !status.isEmpty())
        return refuse(u"Підібрати деталі неможливо: "_s + status);
    // The entered regulation and margin, read by themselves: the rest may be still empty.
    PartsTexts probe = DefaultPartsTexts();
    for (PartsEntry e : {PartsEntry::U2n, PartsEntry::S, PartsEntry::C, PartsEntry::UC,
                         PartsEntry::VRRM, PartsEntry::IFAV, PartsEntry::IFSM})
        probe[e] = "1";
    probe[PartsEntry::Reg] = texts_[PartsEntry::Reg];
    probe[PartsEntry::Margin] = texts_[PartsEntry::Margin];
    const PartsReading entered = ReadParts(probe, sep);
    if (!entered.ok)
        return refuse(u"Підібрати деталі неможливо: "_s + text::ProblemText(entered.error, sep));
    if (mains.fault)
        return refuse(u"Підібрати деталі неможливо: "_s + MainsFaultMessage(*mains.fault, sep));
    // Sized for the regulator chosen on its tab.
    SupplyReading supply = ReadSupply(regulator, sep);
    if (!supply.ok)
        return refuse(u"Підібрати деталі неможливо: "_s + text::ProblemText(supply.error, sep));
    supply.supply.mains = mains.mains;
    const CheckDesign& design = *checked;
    const SupplySuggestion made =
        SuggestSupply(design.circuit, design, entered.parts.reg, entered.parts.margin,
                      {design.DUpr, 0}, supply.supply, sep);
    const Suggestion& s = made.suggestion;
    if (s.status != Suggestion::Status::Made)
        return refuse(text::ProblemText(s.problem, sep));
    QStringList notes;
    for (const SuggestionNote& note : s.notes)
        notes << text::SuggestionNoteText(note, sep);
    if (!made.inputLimit && made.supply.regulator)
        notes << InputLimitNote(made, mains.mains, sep);
    suggestionNote_ = notes.join(u' ');
    candidates_ = CandidateRows(s, sep);
    suggestedFor_ = design;
    texts_ = SuggestedTexts(s, texts_, sep);
    return Suggested::Made;
}

}  // namespace zelmarith
