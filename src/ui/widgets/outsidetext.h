// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Texts that come from outside (a file, ngspice's output) can be megabytes long; laid out
// whole in a box, a field or a label they freeze the window for seconds. Every such text is
// cut to what a person reads at a glance before it is shown.
#include <QString>

namespace zelmarith {

inline constexpr qsizetype kShownTextLength = 200;

// `text` when it is at most kShownTextLength characters, else its start with "…" in place of
// the rest (a character pair is never split).
QString Bounded(const QString& text);

}  // namespace zelmarith
