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
    const QString what = difference ? QCoreApplication::translate("PartsPresenter", "Uвх − Uвих")
                                    : QCoreApplication::translate("PartsPresenter", "Uвх");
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
        return QCoreApplication::translate(
            "PartsPresenter", "Немає вдалого розрахунку: немає схеми, яку зібрати з деталей.");
    if (check.state == State::OutsideModel)
        return QCoreApplication::translate(
            "PartsPresenter", "Схема розрахунку поза моделлю: зібрати її з деталей неможливо.");
    return QString();
}

void PartsPresenter::dropSuggestion()
{
    suggestion_.reset();
    suggestionNote_ = nullptr;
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
    // Worded now: the language may have changed since the suggestion was made.
    if (suggestion_)
        page.candidates = CandidateRows(*suggestion_, sep);
    if (suggestionNote_)
        page.suggestionNote = suggestionNote_();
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
            supply.status =
                QCoreApplication::translate("PartsPresenter",
                                            "Деталі не задано повністю (сторінка «Деталі»): ") +
                page.error;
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
    // The note is worded each time the page is: in the language of the moment.
    auto refuse = [&](std::function<QString()> why) {
        suggestionNote_ = std::move(why);
        suggestion_.reset();
        return Suggested::Refused;
    };
    const auto cannot = [](const QString& why) {
        return QCoreApplication::translate("PartsPresenter", "Підібрати деталі неможливо: ") + why;
    };
    suggestedFor_.reset();
    if (const QString status = PartsStatus(checked, check); !status.isEmpty())
        return refuse([checked, check, cannot] { return cannot(PartsStatus(checked, check)); });
    // The entered regulation and margin, read by themselves: the rest may be still empty.
    PartsTexts probe = DefaultPartsTexts();
    for (PartsEntry e : {PartsEntry::U2n, PartsEntry::S, PartsEntry::C, PartsEntry::UC,
                         PartsEntry::VRRM, PartsEntry::IFAV, PartsEntry::IFSM})
        probe[e] = "1";
    probe[PartsEntry::Reg] = texts_[PartsEntry::Reg];
    probe[PartsEntry::Margin] = texts_[PartsEntry::Margin];
    const PartsReading entered = ReadParts(probe, sep);
    if (!entered.ok)
        return refuse([problem = entered.error, sep, cannot] {
            return cannot(text::ProblemText(problem, sep));
        });
    if (mains.fault)
        return refuse(
            [fault = *mains.fault, sep, cannot] { return cannot(MainsFaultMessage(fault, sep)); });
    // Sized for the regulator chosen on its tab.
    SupplyReading supply = ReadSupply(regulator, sep);
    if (!supply.ok)
        return refuse([problem = supply.error, sep, cannot] {
            return cannot(text::ProblemText(problem, sep));
        });
    supply.supply.mains = mains.mains;
    const CheckDesign& design = *checked;
    const SupplySuggestion made =
        SuggestSupply(design.circuit, design, entered.parts.reg, entered.parts.margin,
                      {design.DUpr, 0}, supply.supply, sep);
    const Suggestion& s = made.suggestion;
    if (s.status != Suggestion::Status::Made)
        return refuse([problem = s.problem, sep] { return text::ProblemText(problem, sep); });
    suggestionNote_ = [made, mainsTolerance = mains.mains, sep] {
        QStringList words;
        for (const SuggestionNote& note : made.suggestion.notes)
            words << text::SuggestionNoteText(note, sep);
        if (!made.inputLimit && made.supply.regulator)
            words << InputLimitNote(made, mainsTolerance, sep);
        return words.join(u' ');
    };
    suggestion_ = s;
    suggestedFor_ = design;
    texts_ = SuggestedTexts(s, texts_, sep);
    return Suggested::Made;
}

}  // namespace zelmarith
