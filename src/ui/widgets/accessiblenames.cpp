// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/accessiblenames.h"

#include <QLabel>
#include <QWidget>

using namespace Qt::StringLiterals;

namespace {
// Marks a name given here, which the caption's next text replaces.
constexpr char kNamedAfterCaption[] = "zelmarithNamedAfterCaption";
}  // namespace

void NameControlsAfterCaptions(QWidget* window)
{
    for (const QLabel* caption : window->findChildren<QLabel*>()) {
        QWidget* control = caption->buddy();
        if (!control || (!control->accessibleName().isEmpty() &&
                         !control->property(kNamedAfterCaption).toBool()))
            continue;
        // An ampersand marks the access letter; a doubled one stands for itself.
        QString name = caption->text();
        name.replace(u"&&"_s, u"\x01"_s);
        name.remove(u'&');
        name.replace(u'\x01', u'&');
        control->setAccessibleName(name);
        control->setProperty(kNamedAfterCaption, true);
    }
}
