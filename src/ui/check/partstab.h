// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// PartsTab: the check window's tab "Деталі". The parts as built, typed or picked, with the
// design they make beside the method's, their ratings and the suggestion of standard parts.
#include <QWidget>

#include "check/checkwindowview.h"

namespace Ui {
class PartsTab;
}
class QLineEdit;

class PartsTab : public QWidget {
    Q_OBJECT
public:
    explicit PartsTab(QWidget* parent = nullptr);
    ~PartsTab() override;

    // As the view's parts page (checkwindowview.h).
    void setUp(const QStringList& diodeNames, zelmarith::PartsPageHandlers handlers);
    void setTexts(const zelmarith::PartsTexts& texts);
    zelmarith::PartsTexts texts() const;
    void present(const zelmarith::PartsPagePresentation& page);
    void showTab();
    QString tableText() const;

protected:
    bool event(QEvent* event) override;

private:
    void retranslate();
    void nameError();
    void changeEvent(QEvent* event) override;
    void edited();
    void diodePicked();
    void setDiodeEntriesReadOnly(bool readOnly);

    Ui::PartsTab* ui;
    zelmarith::PartsPageHandlers handlers_;
    QList<QLineEdit*> edits_;       // in the order of kPartsEntries
    QList<QLineEdit*> diodeEdits_;  // the figures a built-in diode fills
};
