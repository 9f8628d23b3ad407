// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TGroupBox: a captioned frame whose caption sits in the frame's top line, as the window's
// layout expects: the contents begin a caption's height below the top edge, and the line runs
// through the caption's middle. (The usual Qt styles put the whole caption above the frame,
// which would cut through the first row of the contents.)
#include <QGroupBox>

class TGroupBox : public QGroupBox {
    Q_OBJECT
public:
    explicit TGroupBox(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};
