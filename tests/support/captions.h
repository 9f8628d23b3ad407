// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Whether captions have room in their controls: a button's beside its indicator or inside its
// bevel, and every caption of a window against the room its widget draws it in.
#include <QAbstractButton>
#include <QCheckBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStringList>
#include <QStyle>
#include <QStyleOption>
#include <QTabBar>

namespace zelmarith::test {

inline bool CaptionFits(const QAbstractButton* button)
{
    const QStyle* style = button->style();
    int room = button->width();
    if (button->inherits("QRadioButton"))
        room -= style->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, button) +
                style->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, button);
    else if (button->inherits("QCheckBox"))
        room -= style->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, button) +
                style->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, button);
    else
        room -= 2 * style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, button) + 2;
    return QFontMetrics(button->font()).horizontalAdvance(button->text()) <= room;
}

namespace detail {

// The room a caption is drawn in, in the widget's own coordinates; empty for a widget that
// has no caption of its own.
inline QRect CaptionRoom(const QWidget* widget, const QString& text, int tab = -1)
{
    const QStyle* style = widget->style();
    if (const auto* bar = qobject_cast<const QTabBar*>(widget)) {
        QStyleOptionTab option;
        option.initFrom(bar);
        option.rect = bar->tabRect(tab);
        option.text = text;
        option.shape = bar->shape();
        return style->subElementRect(QStyle::SE_TabBarTabText, &option, bar);
    }
    if (const auto* box = qobject_cast<const QGroupBox*>(widget)) {
        // TGroupBox draws its caption 8 pixels in, with a pixel of air before the right line.
        if (box->inherits("TGroupBox"))
            return QRect(8, 0, box->width() - 8 - 2, box->height());
        QStyleOptionGroupBox option;
        option.initFrom(box);
        option.text = text;
        option.textAlignment = box->alignment();
        option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
        const QRect label =
            style->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, box);
        return label & box->rect();
    }
    if (qobject_cast<const QRadioButton*>(widget) || qobject_cast<const QCheckBox*>(widget) ||
        qobject_cast<const QPushButton*>(widget)) {
        QStyleOptionButton option;
        option.initFrom(widget);
        option.text = text;
        const QStyle::SubElement contents =
            qobject_cast<const QRadioButton*>(widget) ? QStyle::SE_RadioButtonContents
            : qobject_cast<const QCheckBox*>(widget)  ? QStyle::SE_CheckBoxContents
                                                      : QStyle::SE_PushButtonContents;
        return style->subElementRect(contents, &option, widget);
    }
    if (const auto* label = qobject_cast<const QLabel*>(widget)) {
        const int m = label->margin();
        return label->contentsRect().adjusted(m, m, -m, -m);
    }
    return widget->contentsRect();
}

}  // namespace detail

// A caption that does not fit: its widget, its text, the size the text needs and the room the
// widget draws it in.
struct CutCaption {
    const QWidget* widget;
    QString text;
    QSize needs;
    QRect room;

    QString toString() const
    {
        return QString::fromLatin1("%1 %2 \"%3\": %4 x %5 in %6 x %7")
            .arg(QString::fromLatin1(widget->metaObject()->className()), widget->objectName(), text)
            .arg(needs.width())
            .arg(needs.height())
            .arg(room.width())
            .arg(room.height());
    }
};

// Every caption under `root` (root included) that does not fit where its widget draws it:
// labels, buttons of every kind (the option buttons of a radio group among them), group box
// titles and tabs, each measured with its widget's own font as Qt sizes controls for it (the
// advance, a line high); a word-wrapping label and an empty caption have nothing to cut.
inline QList<CutCaption> CutCaptions(const QWidget* root)
{
    QList<const QWidget*> widgets{root};
    for (const QWidget* w : root->findChildren<const QWidget*>())
        widgets << w;
    QList<CutCaption> cut;
    const auto check = [&cut](const QWidget* widget, const QString& text, int tab = -1) {
        if (text.isEmpty())
            return;
        const QRect room = detail::CaptionRoom(widget, text, tab);
        const QSize needs = QFontMetrics(widget->font()).size(Qt::TextShowMnemonic, text);
        if (needs.width() > room.width() || needs.height() > room.height())
            cut.append({widget, text, needs, room});
    };
    for (const QWidget* widget : widgets) {
        if (const auto* label = qobject_cast<const QLabel*>(widget)) {
            if (!label->wordWrap())
                check(label, label->text());
        } else if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) {
            check(button, button->text());
        } else if (const auto* box = qobject_cast<const QGroupBox*>(widget)) {
            check(box, box->title());
        } else if (const auto* bar = qobject_cast<const QTabBar*>(widget)) {
            for (int i = 0; i < bar->count(); ++i)
                check(bar, bar->tabText(i), i);
        }
    }
    return cut;
}

}  // namespace zelmarith::test
