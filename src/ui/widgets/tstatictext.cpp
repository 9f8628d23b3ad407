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

namespace {

// The start of `text` of at most `length` characters, a character pair never split.
QStringView Start(QStringView text, qsizetype length)
{
    if (text.size() <= length)
        return text;
    if (text.at(length - 1).isHighSurrogate())
        --length;
    return text.left(length);
}

}  // namespace

void TStaticText::setCaption(const QString& text)
{
    caption_ = text;
    // A message may quote a control character read from a file: shown, not obeyed.
    const QString shown = zelmarith::EscapedLines(
        text.size() <= kShownLength ? text : Start(text, kShownLength).toString());
    setText(shown.size() <= kShownLength ? shown : Start(shown, kShownLength).toString());
}
