#include "widgets/accessiblenames.h"

#include <QLabel>
#include <QWidget>

void NameControlsAfterCaptions(QWidget* window)
{
    for (const QLabel* caption : window->findChildren<QLabel*>()) {
        QWidget* control = caption->buddy();
        if (!control || !control->accessibleName().isEmpty())
            continue;
        // An ampersand marks the access letter; a doubled one stands for itself.
        QString name = caption->text();
        name.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
        name.remove(u'&');
        name.replace(u'\x01', u'&');
        control->setAccessibleName(name);
    }
}
