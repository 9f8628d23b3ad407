// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the program sees of the regulator tab ("Стабілізатор") of the check window: the
// regulator chosen with its entries, its ratings, the losses and the mains side, and the load
// characteristic. Like the rest of the window it lives in the window's library and takes
// everything it shows as texts and numbers (checkwindowview.h).
#include <QImage>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

#include "check/checkwindowview.h"

namespace zelmarith {

// The tab's entries as typed, in the order of kRegulatorEntries (parts/regulator.h), and the
// regulator chosen: empty for none, a name of the built-in table, or the name of the typed one.
struct SupplyPageTexts {
    QString regulator;
    QStringList texts;
    QString mounting;  // the key of the mounting chosen (kMountings), "" for the first
    QString RthCS;     // the typed case-to-sink resistance, K/W
};

// The load characteristic: for each output current the mean output at nominal mains and the
// lowest instantaneous output at the low corner, against what the regulator needs.
struct SupplyCharacteristic {
    QString line;                   // what it says in words: where the regulator drops out
    std::vector<double> current;    // the regulator's output current, A
    std::vector<double> mean;       // V
    std::vector<double> trough;     // V
    double required = 0;            // Uout + dropout, V
    double I0 = 0;                  // the run's current, marked
    std::optional<double> dropout;  // the output current where it drops out, A: marked
    char separator = ',';
    QString troughName;  // the trough's line in the legend, with the low corner of the mains
};

struct SupplyPagePresentation {
    QString error;      // the first bad entry, named with its value; the tables are then empty
    QString status;     // why there is nothing to show, such as an incomplete parts page
    QString regulator;  // the regulator as used: its output, its divider, its output ripple
    std::vector<PartsTableRow> ratings;  // rating | required | available | verdict
    std::vector<PartsTableRow> figures;  // quantity | value: the losses, the mains side
    QString note;                        // what the figures leave out
};

struct SupplyPageHandlers {
    std::function<void(const SupplyPageTexts&)> changed;  // an entry typed or a regulator picked
    std::function<void(bool shown)> shown;                // the tab came into view or left it
    std::function<void()> suggest;                        // "Підібрати деталі"
};

class SupplyPageView {
public:
    virtual ~SupplyPageView() = default;
    // Called once, before anything else: the built-in regulators' names in the table's order,
    // those of them whose output is asked (adjustable), the name of the typed one and where the
    // tab's changes go.
    virtual void setUp(const QStringList& regulatorNames, const QStringList& adjustable,
                       const QString& typedName, SupplyPageHandlers handlers) = 0;
    // The mountings to choose from, their labels and keys, the typed one last.
    virtual void setMountings(const QStringList& labels, const QStringList& keys)
    {
        (void)labels;
        (void)keys;
    }
    // Puts texts into the entries without telling the handlers; only the entries the chosen
    // regulator reads are enabled.
    virtual void setTexts(const SupplyPageTexts& texts) = 0;
    virtual SupplyPageTexts texts() const = 0;
    virtual void present(const SupplyPagePresentation& page) = 0;
    // The plot; `nullptr` clears it.
    virtual void presentCharacteristic(const SupplyCharacteristic* characteristic) = 0;
    // The tab is the one in view (the window itself may be hidden).
    virtual bool isInView() const = 0;
    virtual void showTab() = 0;
    // The tables as tab-separated text: the ratings, then the figures.
    virtual QString tableText() const = 0;
    // The plot as drawn now.
    virtual QImage characteristicImage() = 0;
};

}  // namespace zelmarith
