#include "numfield/tedit.h"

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
    return text().toStdString();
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
