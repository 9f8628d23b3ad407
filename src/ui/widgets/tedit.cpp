// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/tedit.h"

#include <QFocusEvent>
#include <QMouseEvent>
#include <limits>

TEdit::TEdit(QWidget* parent) : QLineEdit(parent)
{
    // A number field has no length limit; QLineEdit's default is 32767 characters.
    setMaxLength(std::numeric_limits<int>::max());
}

std::string TEdit::readText() const
{
    // Every run reads each field it writes, to compare: some fifty reads per keystroke. Number
    // texts are ASCII, and copied byte by byte they need no UTF-8 encoder and no intermediate
    // QByteArray; short ones stay inside the string.
    const QString current = text();
    std::string utf8(static_cast<std::size_t>(current.size()), '\0');
    char* out = utf8.data();
    for (const QChar c : current) {
        if (c.unicode() >= 0x80)
            return current.toStdString();
        *out++ = static_cast<char>(c.unicode());
    }
    return utf8;
}

void TEdit::writeText(std::string_view utf8)
{
    // QLineEdit::setText raises textChanged only when the text differs.
    setText(QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())));
}

void TEdit::focusInEvent(QFocusEvent* event)
{
    QLineEdit::focusInEvent(event);
    switch (event->reason()) {
    case Qt::TabFocusReason:
    case Qt::BacktabFocusReason:
    case Qt::ShortcutFocusReason:
    case Qt::OtherFocusReason:
        // QLineEdit keeps a partial selection here; a number field is retyped as a whole.
        selectAll();
        break;
    default:
        break;
    }
}

void TEdit::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        leftPressed_ = true;
    QLineEdit::mousePressEvent(event);
}

void TEdit::mouseReleaseEvent(QMouseEvent* event)
{
    QLineEdit::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && leftPressed_) {
        leftPressed_ = false;
        if (rect().contains(event->position().toPoint()))
            emit clicked();
    }
}
