// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Designs between the windows and their files: what Open, Save and Save As do once a file name
// is known, and the file names the dialogs give.
#include <QString>

#include "app/designfile.h"

class TForm1;
class TPagesDlg1;

namespace zelmarith {

// The design the windows show, with the results as shown. Without the filters dialog its
// inputs are those it starts with. No window holds the parts yet: the design has none, and
// opening a design leaves its parts aside.
Design DesignOf(const TForm1& form, const TPagesDlg1* filters);

// Opens the design at `path`: checks the whole file first, and on any problem shows a box
// naming the file and the problem and changes nothing. A good file sets the entries,
// selections and boxes of both windows without a run, then each window calculates once, as
// its button does, and Save writes to this file from then on. Returns whether it opened.
bool OpenDesign(TForm1& form, TPagesDlg1* filters, const QString& path);

// Writes the windows' design to `path` atomically; on failure a box says why and the old file
// stays as it was. On success Save writes to this file from then on. Returns whether it saved.
bool SaveDesign(TForm1& form, const TPagesDlg1* filters, const QString& path);

// The name a save dialog returned, with ".zelmarith" added when it does not end so.
QString WithDesignSuffix(const QString& path);

// The box text for a file that could not be opened or saved.
QString OpenProblemText(const QString& path, const QString& problem);
QString SaveProblemText(const QString& path, const QString& problem);

}  // namespace zelmarith
