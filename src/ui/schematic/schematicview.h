// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// SchematicView: shows a schematic drawn elsewhere (a QPicture) scaled to fit, its proportions
// kept, on white. Part of the check window's library: it takes the drawing from the program and
// needs nothing but Qt.
#include <QPicture>
#include <QWidget>

class SchematicView : public QWidget {
    Q_OBJECT
public:
    explicit SchematicView(QWidget* parent = nullptr);

    // The drawing and its description, which is the view's accessible name and tooltip.
    void setPicture(const QPicture& picture, const QString& description);
    const QPicture& picture() const { return picture_; }

    // Where the picture is drawn in a rectangle: scaled to fit and centred.
    static QRectF Fitted(const QRect& picture, const QRectF& into);
    // The picture replayed on `painter` into `into`.
    static void Play(QPainter& painter, const QPicture& picture, const QRectF& into);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPicture picture_;
};
