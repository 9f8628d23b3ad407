// SPDX-License-Identifier: GPL-3.0-or-later
#include "rcfilter_case.h"

#include <QComboBox>
#include <QJsonValue>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <algorithm>

#include "numfield/numfield.h"
#include "widgets/tedit.h"
#include "filters/tpagesdlg1.h"
#include "support/typing.h"

namespace {

// Every refusal returns this object alone, so a refused case never carries a "texts" result.
QJsonObject CaseError(const QString& message) { return QJsonObject{{"caseError", message}}; }

// Replaces the text the way a user does: focus, select everything, then type over it.
void TypeInto(QLineEdit* edit, const QString& text)
{
    edit->setFocus(Qt::OtherFocusReason);
    zelmarith::testing::TypeOver(edit, text);
}

}  // namespace

QJsonObject RunRCFilterCase(const QJsonObject& input)
{
    // Keys are checked first: any key besides kind, sep and texts, such as "scheme", refuses the
    // case rather than being ignored.
    for (auto it = input.begin(); it != input.end(); ++it) {
        if (it.key() != "kind" && it.key() != "sep" && it.key() != "texts")
            return CaseError("unexpected key: " + it.key());
    }
    if (input.value("kind") != QJsonValue("rcfilter"))
        return CaseError("kind must be \"rcfilter\"");
    // A missing sep defaults to ","; the separator is set for the whole process and stays set
    // after this call returns.
    const QString sep = input.value("sep").toString(",");
    if (sep != "," && sep != ".")
        return CaseError("sep must be \",\" or \".\"");
    zelmarith::SetDecimalSeparator(sep.at(0).toLatin1());

    TPagesDlg1 dialog;
    const std::pair<const char*, QLineEdit*> controls[] = {
        {"EditR", dialog.EditR},
        {"ComboBoxKR", dialog.ComboBoxKR->lineEdit()},
        {"EditC", dialog.EditC},
        {"ComboBoxKC", dialog.ComboBoxKC->lineEdit()},
    };
    const QJsonObject texts = input.value("texts").toObject();
    // Every text is checked before the dialog is shown, so a refused case types nothing.
    for (auto it = texts.begin(); it != texts.end(); ++it) {
        const bool known = std::any_of(std::begin(controls), std::end(controls),
                                       [&](const auto& c) { return it.key() == c.first; });
        if (!known)
            return CaseError("unknown control: " + it.key());
        if (!it.value().isString())
            return CaseError("text of " + it.key() + " is not a string");
    }

    dialog.showFromMenu();
    // Typing follows the order of controls, not the key order of the JSON object.
    for (const auto& [name, edit] : controls) {
        if (texts.contains(name))
            TypeInto(edit, texts.value(name).toString());
    }
    // One click runs the calculation even where an earlier edit already did; afterwards only the
    // two result fields are read.
    QTest::mouseClick(dialog.Button1, Qt::LeftButton);

    return QJsonObject{
        {"texts", QJsonObject{{"Edit1", dialog.Edit1->text()}, {"EditF", dialog.EditF->text()}}}};
}
