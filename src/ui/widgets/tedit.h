// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TEdit: the single-line number field of both windows.
#include <QLineEdit>

#include "numfield/tchild.h"

class TEdit : public QLineEdit, public zelmarith::NumberField {
    Q_OBJECT
public:
    explicit TEdit(QWidget* parent = nullptr);

    std::string readText() const override;
    void writeText(std::string_view utf8) override;

signals:
    // The change event is QLineEdit::textChanged: it follows every change of the text, by the
    // user or by the program, synchronously, and not a write of the same text.
    // The click event: left button pressed in the field and released inside it.
    void clicked();

protected:
    // Focus from the keyboard (or from the program) selects the whole text; a mouse click
    // leaves the caret where it was clicked, and regaining an active window keeps the
    // selection as it was.
    void focusInEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool leftPressed_ = false;
};
