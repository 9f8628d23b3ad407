// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// HintTracker: the hints of one window. A control's hint is its tooltip text; a control
// without one shows the hint of the nearest enclosing widget that has one. The hint under
// the pointer is shown as a tooltip once the pointer has rested on the control, and every
// change of it is passed to the window's status bar. The widget under the pointer is followed
// through the pointer's moves and through enter and leave events, which also come while the
// pointer rests.
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QString>
#include <QTimer>

class QStatusBar;
class QWidget;

class HintTracker : public QObject {
    Q_OBJECT
public:
    static constexpr int kShowPauseMs = 500;   // rest before the tooltip shows
    static constexpr int kHidePauseMs = 2500;  // how long it stays

    // Watches `window` and every widget in it that exists now; `bar` receives the hints.
    HintTracker(QWidget* window, QStatusBar* bar);
    // Watches `widget`, put into the window later, and every widget in it of the same window.
    void watch(QWidget* widget);

    // The hint that `widget` shows: its own, else that of its nearest ancestor within its
    // window that has one, else "".
    static QString hintOf(const QWidget* widget);

    // The hint under the pointer, as last passed to the status bar.
    QString currentHint() const { return hint_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void pointerOver(QWidget* widget, QPoint globalPos);
    void cancelTip();
    void showTip();

    QWidget* window_;
    QStatusBar* bar_;
    QTimer showTimer_;
    QPointer<QWidget> under_;  // the widget under the pointer
    QPoint tipPos_;            // where the pointer was last seen, global
    QString hint_;
    bool tipDone_ = false;  // the tooltip for under_ has been shown or cancelled
};
