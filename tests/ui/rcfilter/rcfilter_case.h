// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The case runner's kind "rcfilter": drives a fresh filters dialog as a user would.
//   in:  {"kind":"rcfilter","sep":",","texts":{"EditR":"1","EditC":"1",
//         "ComboBoxKR":"kilo","ComboBoxKC":"nano"}}
//   out: {"texts":{"Edit1":"1","EditF":"1,59E5"}}, or {"caseError":"..."} for a malformed
//         case (unknown key or control, a text that is not a string, sep not "," or ".").
// Each given text replaces the control's text by typing (select all, then each character as an
// input method commits it, so that any Unicode text arrives as it is; an empty text is a
// Backspace), in the order EditR, ComboBoxKR, EditC, ComboBoxKC; then "Raschet" is clicked
// once. Needs a QApplication.
#include <QJsonObject>

QJsonObject RunRCFilterCase(const QJsonObject& input);
