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

// The captions of one menu, in menu order, each with an access letter where it had none: the
// first digit or Latin letter of the caption, compared without case, that no earlier caption
// of the list has as its access letter. A caption with no such character stays as it is.
QStringList WithAccessLetters(const QStringList& captions);

// Applies WithAccessLetters to the texts of the actions of one menu (or of a menu bar).
void AssignAccessLetters(const QList<QAction*>& actions);

}  // namespace zelmarith
