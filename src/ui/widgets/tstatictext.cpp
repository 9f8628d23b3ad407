// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/tstatictext.h"

#include "widgets/outsidetext.h"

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
    qsizetype length = text.size();
    if (length > kShownLength) {
        length = kShownLength;
        if (text.at(length - 1).isHighSurrogate())
            --length;
    }
    // A message may quote a control character read from a file: shown, not obeyed.
    setText(zelmarith::EscapedLines(QStringView(text).left(length)));
}
