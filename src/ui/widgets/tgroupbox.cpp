// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/tgroupbox.h"

#include <QPainter>
#include <QStyle>
#include <qdrawutil.h>

TGroupBox::TGroupBox(QWidget* parent) : QGroupBox(parent) {}

void TGroupBox::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QFontMetrics metrics(font());
    const QString caption = title();
    const QRect captionRect(8, 0, metrics.horizontalAdvance(caption), metrics.height());

    // An etched line (the styles' own group-box frames bring their own top margin), broken
    // for the caption with a pixel of air on either side.
    QRegion outside(rect());
    if (!caption.isEmpty())
        outside -= captionRect.adjusted(-2, 0, 2, 0);
    painter.setClipRegion(outside);
    qDrawShadeRect(&painter, rect().adjusted(0, metrics.height() / 2, 0, 0), palette(), true, 1, 0);
    painter.setClipping(false);

    if (!caption.isEmpty())
        style()->drawItemText(&painter, captionRect,
                              Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, palette(),
                              isEnabled(), caption, QPalette::WindowText);
}
