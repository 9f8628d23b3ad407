// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TRadioGroup: a captioned frame holding one column of mutually exclusive option buttons.
#include <QList>
#include <QStringList>

#include "widgets/tgroupbox.h"

class QRadioButton;
class QStyle;

class TRadioGroup : public TGroupBox {
    Q_OBJECT
    Q_PROPERTY(QStringList items READ items WRITE setItems)
    Q_PROPERTY(int itemIndex READ itemIndex WRITE setItemIndex)
public:
    explicit TRadioGroup(QWidget* parent = nullptr);

    QStringList items() const { return items_; }
    // Replaces the option buttons, one per text, top to bottom.
    void setItems(const QStringList& texts);

    // The selected item, -1 while there are no items.
    int itemIndex() const { return index_; }
    // Selects item `index`; an index out of range is ignored (before the items exist it is
    // kept until they come). Raises itemIndexChanged when the selection changes.
    void setItemIndex(int index);

    QRadioButton* button(int index) const;
    int count() const { return static_cast<int>(buttons_.size()); }

    // Moves the selection and the focus by `step` items, wrapping round; what the arrow keys
    // do on a focused item.
    void moveSelection(int step);

signals:
    // The group's click event: the selected item has changed, by the user or the program.
    // itemIndex() already gives the new item.
    void itemIndexChanged();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void select(int index);
    void arrangeButtons();
    void updateFocusPolicies();

    QStringList items_;
    QList<QRadioButton*> buttons_;
    QStyle* itemStyle_ = nullptr;
    int index_ = -1;
};
