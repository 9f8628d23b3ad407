// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Texts that come from outside (a file, an entry, ngspice's output, a path) are shown as what
// they are:
// - cut to what a person reads at a glance, since megabytes laid out whole in a box, a field
//   or a label freeze the window for seconds;
// - with their control characters shown as escapes, so that they can neither drive a terminal
//   (set its title, clear it, colour it) nor turn the order of the characters around in a label;
// - as plain text, never as markup: a file must not draw a heading, a verdict or a picture in
//   the window, or make the program read a local file as an image.
// All but Bounded are inline: the check window's library uses them too, and links no code of
// the windows.
#include <QLabel>
#include <QMessageBox>
#include <QString>
#include <QStringView>
#include <QTextDocument>
#include <algorithm>

namespace zelmarith {

inline constexpr qsizetype kShownTextLength = 200;

// `text` when it is at most kShownTextLength characters, else its start with "…" in place of
// the rest (a character pair is never split).
QString Bounded(const QString& text);

// C0, DEL, C1, and the bidirectional embeddings, overrides and isolates.
inline bool IsControlCharacter(char16_t c)
{
    return c < 0x20 || (c >= 0x7f && c <= 0x9f) || (c >= 0x202a && c <= 0x202e) ||
           (c >= 0x2066 && c <= 0x2069);
}

// `text` with every control character escaped as git and ls show them: C0 and DEL as "\x1b",
// C1 and the bidirectional ones (U+202A–U+202E, U+2066–U+2069) as "\u202e". Every other
// character is kept, a backslash too.
inline QString Escaped(QStringView text)
{
    qsizetype first = 0;
    while (first < text.size() && !IsControlCharacter(text[first].unicode()))
        ++first;
    if (first == text.size())
        return text.toString();
    QString out = text.left(first).toString();
    out.reserve(text.size() + 16);
    for (qsizetype i = first; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (!IsControlCharacter(c)) {
            out += QChar(c);
            continue;
        }
        const bool byte = c < 0x80;
        out += QLatin1String(byte ? "\\x" : "\\u");
        out += QString::number(c, 16).rightJustified(byte ? 2 : 4, u'0');
    }
    return out;
}

inline bool HasControlCharacter(QStringView text)
{
    return std::any_of(text.begin(), text.end(),
                       [](QChar c) { return IsControlCharacter(c.unicode()); });
}

// Escaped, line by line: the line breaks of a text of several lines are kept. A text with
// nothing to escape is given back as it is, shared, not copied.
inline QString EscapedLines(const QString& text)
{
    if (!HasControlCharacter(text))
        return text;
    QString out;
    qsizetype start = 0;
    for (;;) {
        const qsizetype end = text.indexOf(u'\n', start);
        out += Escaped(QStringView(text).mid(start, end < 0 ? text.size() - start : end - start));
        if (end < 0)
            return out;
        out += u'\n';
        start = end + 1;
    }
}

// Every label under `root` (and `root` itself) shows its text as plain text: a label left at
// Qt's default reads a text that looks like markup as markup.
inline void MakeLabelsPlain(QWidget* root)
{
    if (auto* label = qobject_cast<QLabel*>(root))
        label->setTextFormat(Qt::PlainText);
    for (QLabel* label : root->findChildren<QLabel*>())
        label->setTextFormat(Qt::PlainText);
}

// Puts `text` into `label` as plain text, its control characters escaped (line breaks kept).
inline void SetPlainText(QLabel* label, const QString& text)
{
    label->setTextFormat(Qt::PlainText);
    const QString shown = EscapedLines(text);
    if (label->text() != shown)
        label->setText(shown);
}

// A tooltip that shows `text` as it is: a tooltip that looks like markup is read as markup,
// whatever its widget, so such a one is turned into markup that says the text.
inline QString PlainToolTip(const QString& text)
{
    const QString shown = EscapedLines(text);
    return Qt::mightBeRichText(shown) ? Qt::convertFromPlainText(shown, Qt::WhiteSpacePre) : shown;
}

// QMessageBox::warning for a text that may quote something from outside: plain, escaped.
inline void WarnPlain(QWidget* parent, const QString& title, const QString& text)
{
    QMessageBox box(QMessageBox::Warning, title, EscapedLines(text), QMessageBox::Ok, parent);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

}  // namespace zelmarith
