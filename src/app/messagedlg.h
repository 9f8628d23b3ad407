// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's message boxes: a caption naming the kind, the kind's icon, the text and a row
// of buttons; modal, centred on the screen.
#include <QString>

namespace zelmarith {

enum class MsgDlgType { Confirmation, Information };

// Buttons, to be or-ed together; they always stand in this order, left to right.
enum MsgDlgButton : unsigned { mbYes = 1, mbNo = 2, mbOK = 4, mbCancel = 8 };

// What closed the box.
enum ModalResult : int { mrOk = 1, mrCancel = 2, mrYes = 6, mrNo = 7 };

// Shows the box and returns when it has been closed. The default button, first in the row and
// focused, is OK if present, else Yes; Esc chooses Cancel, else No, else OK; the close box
// gives Cancel. A carriage return (char 13) in the text ends a line.
ModalResult MessageDlg(const QString& text, MsgDlgType type, unsigned buttons);

// The box that reports an error escaping an event handler: the application title as its
// caption, the error icon, the text as given and OK.
void ErrorBox(const QString& text);

// The least width of a box whose title bar shows `caption` whole. Window managers draw the
// caption in a bold title font beside the window's icon and up to three buttons, about two
// lines of that font wide each, and some centre it, which takes that room on both sides.
// A narrower box has its caption cut ("Infor… tion").
int CaptionRoom(const QString& caption);

// The text as the box shows it: each CR, CR LF or LF ends a line.
QString DisplayLines(const QString& text);

}  // namespace zelmarith
