// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/tstatictext.h"

TStaticText::TStaticText(QWidget* parent) : QLabel(parent)
{
    // Messages quote what the user typed: never read them as markup.
    setTextFormat(Qt::PlainText);
    setWordWrap(true);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void TStaticText::setCaption(const QString& text)
{
    caption_ = text;
    if (text.size() <= kShownLength) {
        setText(text);
        return;
    }
    qsizetype length = kShownLength;
    if (text.at(length - 1).isHighSurrogate())
        --length;
    setText(text.left(length));
}
