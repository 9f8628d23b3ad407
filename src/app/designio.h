// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Designs between the windows and their files: what Open, Save and Save As do once a file name
// is known, and the file names the dialogs give.
#include <QString>

#include <optional>

#include "app/designfile.h"
#include "parts/entries.h"
#include "parts/regulator.h"

class CheckWindowController;
class TForm1;
class TPagesDlg1;

namespace zelmarith {

// The design the windows show, with the results as shown. Without the filters dialog its
// inputs are those it starts with. The parts and the regulator come from the check window's
// controller `check`: none without it, and none while their page is untouched (every text at
// its default, nothing picked), so that such a design is written as before they existed.
Design DesignOf(const TForm1& form, const TPagesDlg1* filters,
                const CheckWindowController* check = nullptr);

// The page's texts as a design's parts, none for an untouched page; and back, the defaults
// for a design without parts.
std::optional<DesignParts> DesignPartsOf(const PartsTexts& texts);
PartsTexts PartsTextsOf(const std::optional<DesignParts>& parts);
// The regulator tab's texts as a design's regulator, none for an untouched tab (no regulator,
// every entry at its default with the separator in use); and back, the defaults for a design
// without one.
std::optional<DesignRegulator> DesignRegulatorOf(const RegulatorTexts& texts);
// The mains' tolerances as a design's, none while both are at their defaults (an older
// file's 10 and 10).
std::optional<DesignMains> DesignMainsOf(const MainsTexts& texts);
MainsTexts MainsTextsOf(const std::optional<DesignMains>& mains);
RegulatorTexts RegulatorTextsOf(const std::optional<DesignRegulator>& regulator);

// Opens the design at `path`: checks the whole file first, and on any problem shows a box
// naming the file and the problem and changes nothing. A good file sets the entries,
// selections and boxes of both windows without a run, then each window calculates once, as
// its button does, and Save writes to this file from then on. The parts go to `check`'s page
// (a design without parts resets it). Returns whether it opened.
bool OpenDesign(TForm1& form, TPagesDlg1* filters, const QString& path,
                CheckWindowController* check = nullptr);

// What OpenDesign does once the file at `path` has been read into `design`.
void ShowDesign(TForm1& form, TPagesDlg1* filters, const QString& path, const Design& design,
                CheckWindowController* check = nullptr);

// Writes the windows' design to `path` atomically; on failure a box says why and the old file
// stays as it was. On success Save writes to this file from then on. Returns whether it saved.
bool SaveDesign(TForm1& form, const TPagesDlg1* filters, const QString& path,
                const CheckWindowController* check = nullptr);

// The name a save dialog returned, with ".zelmarith" added when it does not end so.
QString WithDesignSuffix(const QString& path);

// The box text for a file that could not be opened or saved.
QString OpenProblemText(const QString& path, const QString& problem);
QString SaveProblemText(const QString& path, const QString& problem);

}  // namespace zelmarith
