// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The regulator tab's state behind its view: its texts, what it shows of the supply as built
// and its load characteristic, computed only while the tab is in view and once for a burst of
// changes.
#include <QObject>
#include <functional>
#include <optional>

#include "numfield/numfield.h"
#include "parts/regulator.h"
#include "check/partspresenter.h"
#include "check/supplyview.h"

class QTimer;

namespace zelmarith {

class CheckWindowView;

class SupplyPresenter : public QObject {
    Q_OBJECT
public:
    // What it asks of the window: whether it is shown, the design as built it shows (none
    // while hidden or stale) with the run's design it was built on, and whether the last check
    // built one at all.
    struct Window {
        std::function<bool()> shown;
        std::function<std::optional<AsBuiltDesign>()> shownAsBuilt;
        std::function<std::optional<CheckDesign>()> checkedDesign;
        std::function<bool()> builtAny;
    };
    explicit SupplyPresenter(Window window, QObject* parent = nullptr);

    // Sets up the view's tab, which reports each edit to `changed` and its "Підібрати деталі"
    // to `suggest`.
    void setUp(CheckWindowView* view, std::function<void(const SupplyPageTexts&)> changed,
               std::function<void()> suggest);
    // The mounting's choices in the language of the moment, the chosen one kept.
    void showMountings();

    // Kept here from a file even before the window exists. A part of the table gets its own
    // figures in the entries it fixes.
    const RegulatorTexts& texts() const { return texts_; }
    void setTexts(const RegulatorTexts& texts);
    // The tab was edited: a part picked puts its figures into the texts and the tab.
    void pageChanged(const SupplyPageTexts& page);

    // Shows the tab for the parts just checked; the characteristic follows.
    void present(const SupplyInput& input);
    const SupplyPagePresentation& page() const { return page_; }

    // Computes and shows the load characteristic now when the tab is in view.
    void presentCharacteristic();
    // The load characteristic of the supply as built, computed now: none without a regulator
    // or a complete, shown design.
    std::optional<SupplyCharacteristic> characteristicFor();
    int characteristics() const { return characteristics_; }

private:
    SupplyPageView* tab() const;

    Window window_;
    CheckWindowView* view_ = nullptr;
    RegulatorTexts texts_ = DefaultRegulatorTexts(DecimalSeparator());
    SupplyPagePresentation page_;
    QTimer* characteristicTimer_ = nullptr;
    int characteristics_ = 0;
};

}  // namespace zelmarith
