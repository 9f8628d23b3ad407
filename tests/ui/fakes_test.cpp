// SPDX-License-Identifier: GPL-3.0-or-later
// The fakes start as the real windows do: every field's text and every selection that a
// calculation reads, so that each worked example run on a fake holds for the window too.
#include <QtTest>

#include "fakes/rcfilter_fake.h"
#include "fakes/rectifier_fake.h"
#include "text/messages.h"
#include "numfield/numfield.h"
#include "filters/tpagesdlg1.h"
#include "mainwindow/tform1.h"
#include "widgets/tedit.h"
#include "widgets/tstatictext.h"

// What the fake's error label would show, in the window's words.
inline QString LabelCaption(const zelmarith::fake::FakeRectifierView& view)
{
    return view.labelFailure() ? zelmarith::text::CalcFailureText(*view.labelFailure()) : QString();
}

using zelmarith::RCFilterField;
using zelmarith::RectifierField;

class FakesTest : public QObject {
    Q_OBJECT
private slots:
    void rectifierField_data()
    {
        QTest::addColumn<int>("field");
        for (const zelmarith::RectifierFieldInfo& info : zelmarith::kRectifierFields)
            QTest::newRow(info.name) << static_cast<int>(info.field);
    }
    void rectifierField()
    {
        QFETCH(int, field);
        const auto which = static_cast<RectifierField>(field);
        // The fake holds the form's texts, which the window shows under ","; under "." its
        // fractions take the full stop (the window's behaviour test).
        zelmarith::SetDecimalSeparator(',');
        TForm1 window;
        zelmarith::fake::FakeRectifierView fake;
        QCOMPARE(window.edit(which)->objectName(),
                 QString::fromLatin1(zelmarith::RectifierFieldName(which)));
        QCOMPARE(QString::fromStdString(fake.text(which)),
                 QString::fromStdString(window.field(which).readText()));
    }

    void rectifierControls()
    {
        TForm1 window;
        zelmarith::fake::FakeRectifierView fake;
        QCOMPARE(fake.schemeIndex(), window.schemeIndex());
        QCOMPARE(fake.modeIndex(), window.modeIndex());
        QCOMPARE(fake.rtrEntered(), window.rtrEntered());
        // The error label: shown and empty until the first run.
        QCOMPARE(fake.labelVisible(), !window.errorLabel()->isHidden());
        QCOMPARE(LabelCaption(fake), window.errorLabel()->caption());
    }

    void rcFilterField_data()
    {
        QTest::addColumn<int>("field");
        QTest::newRow("EditR") << static_cast<int>(RCFilterField::EditR);
        QTest::newRow("EditC") << static_cast<int>(RCFilterField::EditC);
        QTest::newRow("EditF") << static_cast<int>(RCFilterField::EditF);
        QTest::newRow("Edit1") << static_cast<int>(RCFilterField::Edit1);
    }
    void rcFilterField()
    {
        QFETCH(int, field);
        const auto which = static_cast<RCFilterField>(field);
        TPagesDlg1 dialog;
        zelmarith::fake::FakeRCFilterView fake;
        QCOMPARE(QString::fromStdString(fake.field(which).readText()),
                 QString::fromStdString(dialog.field(which).readText()));
    }

    void rcFilterUnits()
    {
        TPagesDlg1 dialog;
        zelmarith::fake::FakeRCFilterView fake;
        QCOMPARE(fake.resistanceUnitIndex(), dialog.resistanceUnitIndex());
        QCOMPARE(fake.capacitanceUnitIndex(), dialog.capacitanceUnitIndex());
    }
};

QTEST_MAIN(FakesTest)
#include "fakes_test.moc"
