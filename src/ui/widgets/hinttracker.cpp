// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/hinttracker.h"

#include <QEvent>
#include <QMouseEvent>
#include <QStatusBar>
#include <QToolTip>
#include <QWidget>

HintTracker::HintTracker(QWidget* window, QStatusBar* bar)
    : QObject(window), window_(window), bar_(bar)
{
    showTimer_.setSingleShot(true);
    showTimer_.setInterval(kShowPauseMs);
    connect(&showTimer_, &QTimer::timeout, this, &HintTracker::showTip);

    // Qt's own tooltips wait 700 ms and stay for a time that grows with the text; this window
    // keeps its own times without touching the application's style or settings.
    watch(window);
}

void HintTracker::watch(QWidget* widget)
{
    QList<QWidget*> widgets = widget->findChildren<QWidget*>();
    widgets.prepend(widget);
    for (QWidget* w : widgets) {
        if (w->window() != window_)
            continue;  // menus and other popups
        w->setMouseTracking(true);
        w->installEventFilter(this);
    }
}

QString HintTracker::hintOf(const QWidget* widget)
{
    for (; widget; widget = widget->parentWidget()) {
        if (!widget->toolTip().isEmpty())
            return widget->toolTip();
        if (widget->isWindow())
            break;
    }
    return {};
}

bool HintTracker::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::ToolTip:
        return true;  // shown by showTip instead
    case QEvent::MouseMove: {
        auto* move = static_cast<QMouseEvent*>(event);
        auto* widget = static_cast<QWidget*>(watched);
        // An event that a child ignored comes up to its parent too; the deepest widget under
        // the pointer is the one that counts.
        if (move->buttons() == Qt::NoButton && !widget->childAt(move->position().toPoint()))
            pointerOver(widget, move->globalPosition().toPoint());
        break;
    }
    case QEvent::Enter: {
        // The pointer may rest while a control comes under it: the window appears under it, or
        // a box over it closes. Of the widgets entered at once, the deepest counts.
        auto* enter = static_cast<QEnterEvent*>(event);
        auto* widget = static_cast<QWidget*>(watched);
        if (!widget->childAt(enter->position().toPoint()))
            pointerOver(widget, enter->globalPosition().toPoint());
        break;
    }
    case QEvent::Leave:
        if (watched == window_) {
            pointerOver(nullptr, {});
        } else if (watched == under_.data()) {
            // Left for a widget that gets no enter event of its own, such as the parent when
            // a control under the resting pointer is hidden: whatever lies there now.
            const QPoint at = window_->mapFromGlobal(tipPos_);
            QWidget* now = window_->rect().contains(at) ? window_->childAt(at) : nullptr;
            if (now != watched)
                pointerOver(now ? now : window_, tipPos_);
        }
        break;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::KeyPress:
        cancelTip();
        break;
    default:
        break;
    }
    return false;
}

void HintTracker::pointerOver(QWidget* widget, QPoint globalPos)
{
    tipPos_ = globalPos;
    const QString hint = hintOf(widget);
    if (hint != hint_) {
        hint_ = hint;
        if (hint.isEmpty())
            bar_->clearMessage();
        else
            bar_->showMessage(hint);
    }
    if (widget != under_) {
        under_ = widget;
        tipDone_ = false;
        showTimer_.stop();
        QToolTip::hideText();
    }
    if (tipDone_ || hint.isEmpty()) {
        showTimer_.stop();
        return;
    }
    showTimer_.start();  // restarted by every move: the pointer must rest
}

void HintTracker::cancelTip()
{
    showTimer_.stop();
    tipDone_ = true;
}

void HintTracker::showTip()
{
    tipDone_ = true;
    if (!under_ || hint_.isEmpty() || !window_->isActiveWindow())
        return;
    QToolTip::showText(tipPos_, hint_, under_, {}, kHidePauseMs);
}
