// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TFormClient: the main window's client area. It takes the window's layout font as it is made,
// so that the controls made inside it are made with that font, instead of all laying out their
// texts again when the font is set once they exist (3 % of the program's start-up).
#include <QFont>
#include <QWidget>

// The font the window was laid out in, "MS Sans Serif", at `pixelSize`; where it is missing, a
// plain sans-serif of the same pixel size keeps every caption inside its control.
QFont DesignFont(int pixelSize);

class TFormClient : public QWidget {
public:
    explicit TFormClient(QWidget* parent = nullptr);
};
