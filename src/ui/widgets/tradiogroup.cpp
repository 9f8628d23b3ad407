// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/tradiogroup.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QKeyEvent>
#include <QProxyStyle>
#include <QRadioButton>

namespace {

// Height of a text line in the design font; the items' places follow from it, not from the
// font actually in use, so that they stay where the layout puts them.
constexpr int kCaptionHeight = 13;

// The application's style with the text closer to its circle, as the items' narrow places
// were laid out for.
class ItemStyle : public QProxyStyle {
public:
    ItemStyle() : QProxyStyle(QApplication::style()->name()) {}
    int pixelMetric(PixelMetric metric, const QStyleOption* option,
                    const QWidget* widget) const override
    {
        if (metric == PM_RadioButtonLabelSpacing)
            return 3;
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
};

// Q_OBJECT gives the items a class name of their own, by which their accessible interface
// is found.
class TRadioItem : public QRadioButton {
    Q_OBJECT
public:
    TRadioItem(const QString& text, TRadioGroup* group, QStyle* style)
        : QRadioButton(text, group), group_(group)
    {
        setStyle(style);
        // The group keeps the items exclusive itself; Qt's auto-exclusivity would also take
        // over their tab stops.
        setAutoExclusive(false);
    }

protected:
    // A click selects; it never clears the selected item.
    void nextCheckState() override { setChecked(true); }
    // The whole item takes the click, not only its circle and text.
    bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }

    void keyPressEvent(QKeyEvent* event) override
    {
        if (event->modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier)) {
            QRadioButton::keyPressEvent(event);
            return;
        }
        switch (event->key()) {
        case Qt::Key_Up:
        case Qt::Key_Left:
            group_->moveSelection(-1);
            break;
        case Qt::Key_Down:
        case Qt::Key_Right:
            group_->moveSelection(+1);
            break;
        default:
            QRadioButton::keyPressEvent(event);
        }
    }

private:
    TRadioGroup* group_;
};

// What assistive technology sees of an item. Qt reports a radio button that is not
// auto-exclusive as a check box; the items are exclusive through their group. Qt asks the
// factories by class name, the most derived first, so this one is asked before Qt's own.
class TRadioItemAccessible : public QAccessibleWidget {
public:
    explicit TRadioItemAccessible(TRadioItem* item)
        : QAccessibleWidget(item, QAccessible::RadioButton)
    {
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
            return item()->text();
        return QAccessibleWidget::text(t);
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.checkable = true;
        state.checked = item()->isChecked();
        return state;
    }

    QStringList actionNames() const override
    {
        QStringList names;
        if (widget()->isEnabled())
            names << pressAction();
        return names + QAccessibleWidget::actionNames();
    }

    // A press selects the item, as a click does; it never clears the selection.
    void doAction(const QString& action) override
    {
        if (action == pressAction() && widget()->isEnabled())
            item()->click();
        else
            QAccessibleWidget::doAction(action);
    }

private:
    TRadioItem* item() const { return static_cast<TRadioItem*>(widget()); }
};

QAccessibleInterface* RadioItemAccessibleFactory(const QString& className, QObject* object)
{
    if (className == QLatin1String("TRadioItem"))
        return new TRadioItemAccessible(static_cast<TRadioItem*>(object));
    return nullptr;
}

}  // namespace

TRadioGroup::TRadioGroup(QWidget* parent) : TGroupBox(parent)
{
    static const bool installed = [] {
        QAccessible::installFactory(RadioItemAccessibleFactory);
        return true;
    }();
    (void)installed;
}

void TRadioGroup::setItems(const QStringList& texts)
{
    // The same items in other words (a change of language): the buttons stay, with their
    // place in the tab order and the focus.
    if (!buttons_.isEmpty() && texts.size() == buttons_.size()) {
        items_ = texts;
        for (qsizetype i = 0; i < texts.size(); ++i)
            buttons_[i]->setText(texts[i]);
        arrangeButtons();
        return;
    }
    qDeleteAll(buttons_);
    buttons_.clear();
    items_ = texts;
    for (const QString& text : texts) {
        if (!itemStyle_) {
            itemStyle_ = new ItemStyle;
            itemStyle_->setParent(this);
        }
        auto* item = new TRadioItem(text, this, itemStyle_);
        const int at = static_cast<int>(buttons_.size());
        connect(item, &QAbstractButton::toggled, this, [this, at](bool on) {
            if (on)
                select(at);
        });
        buttons_.append(item);
        item->show();
    }
    if (index_ >= count())
        index_ = -1;
    if (index_ >= 0)
        buttons_[index_]->setChecked(true);
    arrangeButtons();
    updateFocusPolicies();
}

void TRadioGroup::setItemIndex(int index)
{
    if (index == index_)
        return;
    if (buttons_.isEmpty()) {
        if (index >= -1)
            index_ = index;
        return;
    }
    if (index < 0 || index >= count())
        return;
    select(index);
}

QRadioButton* TRadioGroup::button(int index) const
{
    return index >= 0 && index < count() ? buttons_[index] : nullptr;
}

void TRadioGroup::moveSelection(int step)
{
    if (buttons_.isEmpty())
        return;
    // From the focused item, which a press released outside may have left unselected.
    int from = index_;
    for (int i = 0; i < count(); ++i)
        if (buttons_[i]->hasFocus())
            from = i;
    const int n = count();
    const int to = (((from < 0 ? 0 : from) + step) % n + n) % n;
    buttons_[to]->setFocus(step < 0 ? Qt::BacktabFocusReason : Qt::TabFocusReason);
    setItemIndex(to);
}

void TRadioGroup::select(int index)
{
    if (index == index_)
        return;
    index_ = index;
    for (int i = 0; i < count(); ++i)
        buttons_[i]->setChecked(i == index);
    updateFocusPolicies();
    emit itemIndexChanged();
}

void TRadioGroup::resizeEvent(QResizeEvent* event)
{
    TGroupBox::resizeEvent(event);
    arrangeButtons();
}

void TRadioGroup::arrangeButtons()
{
    const int n = count();
    if (n == 0)
        return;
    // The items share the height below the caption; what is left over is split above and
    // below them.
    const int free = height() - kCaptionHeight - 5;
    const int itemHeight = free / n;
    const int top = kCaptionHeight + 1 + (free % n) / 2;
    for (int i = 0; i < n; ++i)
        buttons_[i]->setGeometry(8, top + i * itemHeight, width() - 10, itemHeight);
}

void TRadioGroup::updateFocusPolicies()
{
    // Only the selected item is a tab stop: it stands for the group in the tab order.
    const int stop = index_ >= 0 ? index_ : 0;
    for (int i = 0; i < count(); ++i)
        buttons_[i]->setFocusPolicy(i == stop ? Qt::StrongFocus : Qt::ClickFocus);
}

#include "tradiogroup.moc"
