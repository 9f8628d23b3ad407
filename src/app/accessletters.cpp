// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/accessletters.h"

#include <QAction>
#include <iterator>

namespace zelmarith {

namespace {

bool IsDigitOrLatinLetter(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= u'0' && u <= u'9') || (u >= u'A' && u <= u'Z') || (u >= u'a' && u <= u'z');
}

// The Ukrainian layout's letters on the US keys, in the US keys' order.
constexpr char16_t kUsKeys[] = u"qwertyuiop[]asdfghjkl;'zxcvbnm,.`\\";
constexpr char16_t kUkrainianKeys[] = u"йцукенгшщзхїфівапролджєячсмитьбю'ґ";
static_assert(std::size(kUsKeys) == std::size(kUkrainianKeys), "one letter for every key");

}  // namespace

QChar AccessKey(QChar letter)
{
    const QChar folded = letter.toCaseFolded();
    for (std::size_t i = 0; i + 1 < std::size(kUkrainianKeys); ++i)
        if (folded.unicode() == kUkrainianKeys[i])
            return QChar(kUsKeys[i]);
    return folded;
}

QStringList AccessLetterClashes(const QStringList& captions)
{
    QStringList clashes;
    QString keys;
    for (const QString& caption : captions) {
        const QChar letter = AccessLetter(caption);
        const QChar key = letter.isNull() ? QChar() : AccessKey(letter);
        if (key.isNull() || keys.contains(key))
            clashes.append(caption);
        else
            keys.append(key);
    }
    return clashes;
}

QChar AccessLetter(const QString& caption)
{
    for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != u'&')
            continue;
        if (caption[i + 1] == u'&') {
            ++i;  // a literal ampersand
            continue;
        }
        return caption[i + 1];
    }
    return {};
}

QStringList WithAccessLetters(const QStringList& captions)
{
    QStringList result;
    result.reserve(captions.size());
    QString taken;  // case-folded letters of the earlier items
    for (const QString& caption : captions) {
        QString text = caption;
        QChar letter = AccessLetter(caption);
        if (letter.isNull()) {
            for (qsizetype i = 0; i < caption.size(); ++i) {
                const QChar c = caption[i];
                if (c == u'&') {
                    ++i;  // "&&", or a lone '&' at the end: neither marks a letter
                    continue;
                }
                if (IsDigitOrLatinLetter(c) && !taken.contains(c.toCaseFolded())) {
                    text.insert(i, u'&');
                    letter = c;
                    break;
                }
            }
        }
        if (!letter.isNull())
            taken.append(letter.toCaseFolded());
        result.append(text);
    }
    return result;
}

void AssignAccessLetters(const QList<QAction*>& actions)
{
    QStringList captions;
    captions.reserve(actions.size());
    for (const QAction* action : actions)
        captions.append(action->text());
    const QStringList lettered = WithAccessLetters(captions);
    for (qsizetype i = 0; i < actions.size(); ++i) {
        if (actions[i]->text() != lettered[i])
            actions[i]->setText(lettered[i]);
    }
}

}  // namespace zelmarith
