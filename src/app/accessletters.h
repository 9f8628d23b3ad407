// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Access letters of menu captions, Qt style: "&F" marks F, "&&" is a literal ampersand.
#include <QChar>
#include <QList>
#include <QString>
#include <QStringList>

class QAction;

namespace zelmarith {

// The access letter that a caption already carries, or a null QChar.
QChar AccessLetter(const QString& caption);

// The key that types `letter` on the US (QWERTY) and the Ukrainian layout: the US key's own
// character, lower case ('c' for both "C" and "С"; 'j' for "J" and "о"; '[' for "х"); any
// other character is its own key, case-folded. Two access letters on one key are one Alt+key.
QChar AccessKey(QChar letter);

// The captions of one window that have no access letter, or whose letter shares its key
// (AccessKey) with an earlier caption's: empty when every one is reached by a key of its own.
QStringList AccessLetterClashes(const QStringList& captions);

// The captions of one menu, in menu order, each with an access letter where it had none: the
// first digit or Latin letter of the caption, compared without case, that no earlier caption
// of the list has as its access letter. A caption with no such character stays as it is.
QStringList WithAccessLetters(const QStringList& captions);

// Applies WithAccessLetters to the texts of the actions of one menu (or of a menu bar).
void AssignAccessLetters(const QList<QAction*>& actions);

}  // namespace zelmarith
