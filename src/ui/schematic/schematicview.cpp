// SPDX-License-Identifier: GPL-3.0-or-later
#include "schematic/schematicview.h"

#include <QPainter>
#include <algorithm>

#include "widgets/outsidetext.h"

SchematicView::SchematicView(QWidget* parent) : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setMinimumSize(240, 140);
}

void SchematicView::setPicture(const QPicture& picture, const QString& description)
{
    picture_ = picture;
    if (accessibleName() != description) {
        setAccessibleName(description);
        setToolTip(zelmarith::PlainToolTip(description));
    }
    update();
}

QRectF SchematicView::Fitted(const QRect& picture, const QRectF& into)
{
    if (picture.isEmpty() || into.isEmpty())
        return {};
    const double scale = std::min(into.width() / picture.width(), into.height() / picture.height());
    QRectF fitted(0, 0, picture.width() * scale, picture.height() * scale);
    fitted.moveCenter(into.center());
    return fitted;
}

void SchematicView::Play(QPainter& painter, const QPicture& picture, const QRectF& into)
{
    const QRect source = picture.boundingRect();
    const QRectF target = Fitted(source, into);
    if (target.isEmpty())
        return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.translate(target.topLeft());
    painter.scale(target.width() / source.width(), target.height() / source.height());
    painter.translate(-source.topLeft());
    painter.drawPicture(0, 0, picture);
    painter.restore();
}

QSize SchematicView::sizeHint() const
{
    const QRect r = picture_.boundingRect();
    return r.isEmpty() ? QSize(480, 280) : r.size();
}

void SchematicView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);  // paper, whatever the style's colours
    Play(painter, picture_, QRectF(rect()).adjusted(4, 4, -4, -4));
}
