// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Typing any text into a widget the way an input method delivers it: one QInputMethodEvent per
// character, carrying that character as its commit string (a character outside the BMP keeps
// its two UTF-16 halves together). A field changes once per character, as under the keyboard,
// and characters that no key of the test's keyboard has (outside Latin-1, outside the BMP, a
// tab, a no-break space) arrive as they are: key events could carry only some of them, and a
// line edit drops control characters that come as keys.
#include <QCoreApplication>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QString>
#include <QTest>
#include <QWidget>

namespace zelmarith::testing {

inline void CommitText(QWidget* widget, const QString& text)
{
    for (qsizetype i = 0; i < text.size();) {
        const qsizetype length =
            text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()
                ? 2
                : 1;
        QInputMethodEvent commit;
        commit.setCommitString(text.mid(i, length));
        QCoreApplication::sendEvent(widget, &commit);
        i += length;
    }
}

// Replaces the field's text as a user does: select everything (Ctrl+A), then type over it;
// an empty text is one Backspace, when there is something to delete.
inline void TypeOver(QLineEdit* edit, const QString& text)
{
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    if (text.isEmpty()) {
        if (!edit->text().isEmpty())
            QTest::keyClick(edit, Qt::Key_Backspace);
        return;
    }
    CommitText(edit, text);
}

}  // namespace zelmarith::testing
