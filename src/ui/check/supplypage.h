// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The regulator tab's texts and tables: its entries between the window's texts and the
// core's, and the supply as built set out as the tab shows it.
#include <QString>
#include <optional>
#include <vector>

#include "parts/regulator.h"
#include "check/supplyview.h"

namespace zelmarith {

SupplyPageTexts ToSupplyPageTexts(const RegulatorTexts& texts);
RegulatorTexts FromSupplyPageTexts(const SupplyPageTexts& texts);

// A mounting of the list puts its RθCS into the texts (true when they change); the typed one
// leaves them.
bool PutMounting(RegulatorTexts& texts, char separator);

// The built-in regulators' names, in the table's order, and those whose output is asked.
QStringList RegulatorNames();
QStringList AdjustableRegulatorNames();

// The tab for a supply as built. `status` (no run, the parts page incomplete) or a bad entry
// of the tab (`reading` not ok) leaves the tables empty; `built` is the check made with the
// supply read, or none when it could not be made.
SupplyPagePresentation PresentSupply(const QString& status, const SupplyReading& reading,
                                     const SupplyAsBuilt* built, char separator);

// rating | required | available | verdict, for the regulator's ratings; the high corner at
// the mains tolerance `mains`.
std::vector<PartsTableRow> RegulatorRatingRows(const Regulator& regulator,
                                               const RegulatorCheck& check, char separator,
                                               const MainsTolerance& mains = {});
// quantity | value: the losses, the primary current and the fuse.
std::vector<PartsTableRow> SupplyFigureRows(const SupplyAsBuilt& built, bool withRegulator,
                                            char separator);
// The mounting in words, and as the tab's list names it with its figure.
QString MountingName(Mounting mounting);
QString MountingChoice(Mounting mounting, char separator);
// The fuse as a label would name it: "T 315 мA", "T 1,25 A".
QString FuseText(double amperes, char separator);

// The plot and its words for a load characteristic computed for the run's current I0, its
// trough at the low corner of `mains`.
SupplyCharacteristic CharacteristicOf(const LoadCharacteristic& lc, double I0, char separator,
                                      const MainsTolerance& mains = {});

}  // namespace zelmarith
