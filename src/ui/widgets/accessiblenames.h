// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Accessible names for a window's controls.
class QWidget;

// Gives every control that a caption label of `window` stands for (the label's buddy) the
// caption's text as its accessible name, unless it has one. Qt names a control after its
// buddy label only when the label is the control's sibling, and many captions lie in a frame
// that their field does not belong to. Called again (after a change of language), it names the
// controls it named before after their captions' new texts.
void NameControlsAfterCaptions(QWidget* window);
