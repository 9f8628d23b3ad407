// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The parts page's state behind its view: the page's texts, the design as built with them,
// the suggestion with its candidates and notes, and what the page shows. It knows the window
// only through what it is handed: the run checked, its check and the regulator tab's texts.
#include <QString>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "parts/parts.h"
#include "parts/regulator.h"
#include "check/checkwindowview.h"
#include "check/simulationcomparison.h"

namespace zelmarith {

// The design as built with the parts of a complete page, as the check shows it: the circuit,
// the parts (with the picked diode's name, empty when typed) and the whole as-built check,
// whose parameters are SimulationParameters as built and whose forward model holds the
// diode's rT.
struct AsBuiltDesign {
    Circuit circuit = Circuit::Bridge;
    Parts parts;
    std::string diode;
    AsBuilt asBuilt;
    // The regulator tab's supply it was checked with (no regulator while the tab is untouched
    // or its entries are bad), the regulator's ratings, the losses and the mains side.
    Supply supply;
    std::optional<RegulatorCheck> regulator;
    std::optional<SupplyLosses> losses;  // none for a regulator out of regulation
    MainsSide mains;
    double I0 = 0;  // the run's
};

// Why the parts cannot be built on the design checked (none without a successful run, a design
// outside the model); empty when they can.
QString PartsStatus(const std::optional<CheckDesign>& design, const SimulationComparison& check);

// What the regulator tab is given after the parts are checked: the line that replaces its
// tables, its texts as read and the supply as built, when it could be.
struct SupplyInput {
    QString status;
    SupplyReading reading;
    std::optional<SupplyAsBuilt> built;
};

class PartsPresenter {
public:
    // The page's texts: kept from a file even before the window exists.
    const PartsTexts& texts() const { return texts_; }
    // True when they changed (the suggestion no longer describes them).
    bool setTexts(const PartsTexts& texts);
    // The page was edited. True when a diode was picked and its figures were put into the
    // texts, which the view must then show.
    bool pageChanged(const PartsTexts& page);
    // A run is checked (`design` none when it failed): the suggestion goes unless it was made
    // for this very design.
    void runChecked(const std::optional<CheckDesign>& design);
    // The suggestion's table and notes no longer describe the parts or the run.
    void dropSuggestion();

    // Checks the parts on `design` (the run checked, none without a successful one) and its
    // `check`, with the regulator tab's supply when its entries are good, at the mains
    // tolerances (a fault is the page's error); the waveforms of the design as built only
    // when `waveforms`.
    SupplyInput check(const std::optional<CheckDesign>& design, const SimulationComparison& check,
                      const RegulatorTexts& regulator, bool waveforms,
                      const MainsReading& mains = {});

    enum class Suggested { Refused, Made };
    // The suggestion for the run checked, sized for the regulator chosen, at the mains
    // tolerances; a refusal says why in the page's note and changes no entry.
    Suggested suggest(const std::optional<CheckDesign>& design, const SimulationComparison& check,
                      const RegulatorTexts& regulator, const MainsReading& mains = {});

    // Of the last check, when the parts were complete.
    const std::optional<AsBuiltDesign>& asBuilt() const { return asBuilt_; }
    const PartsPagePresentation& page() const { return page_; }
    int asBuiltChecks() const { return asBuiltChecks_; }

private:
    PartsTexts texts_ = DefaultPartsTexts();
    std::optional<AsBuiltDesign> asBuilt_;
    PartsPagePresentation page_;
    std::function<QString()> suggestionNote_;  // why not, or the notes; none: no note
    std::optional<Suggestion> suggestion_;     // the one made, for its table of candidates
    std::optional<CheckDesign> suggestedFor_;  // the design the suggestion shown was made for
    int asBuiltChecks_ = 0;
};

}  // namespace zelmarith
