// SPDX-License-Identifier: GPL-3.0-or-later
// A megabyte pasted into an entry of the main window: the field takes all of it, the run
// shows its message, and the error label lays out only the start of that message.
// The expected texts are the core's own run on the fake: this catches a field, a run or a label
// that mishandles a long text, not the arithmetic, which the calculation's tests cover.
#include <QApplication>
#include <QClipboard>
#include <QPushButton>
#include <QtTest>

#include "numfield/numfield.h"
#include "widgets/tedit.h"
#include "fakes/rectifier_fake.h"
#include "text/messages.h"
#include "mainwindow/tform1.h"
#include "widgets/tstatictext.h"

// What the fake's error label would show, in the window's words.
inline QString LabelCaption(const zelmarith::fake::FakeRectifierView& view)
{
    return view.labelFailure() ? zelmarith::text::CalcFailureText(*view.labelFailure()) : QString();
}

using namespace Qt::StringLiterals;

using zelmarith::RectifierField;
using F = RectifierField;

namespace {

constexpr int kLength = 1'000'000;

QString notANumber(const QString& text)
{
    return u'\'' + text + u"' is not a valid floating point value"_s;
}

}  // namespace

class LongInputTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { zelmarith::SetDecimalSeparator(','); }
    void init();
    void cleanup();

    void pastedMegabyte_data();
    void pastedMegabyte();
    void typingOnAMegabyte();

private:
    TForm1* form = nullptr;
    void paste(F which, const QString& text);
    void checkLabelBounded() const;
};

void LongInputTest::init()
{
    form = new TForm1;
    form->show();
    QVERIFY(QTest::qWaitForWindowActive(form));
    QTest::mouseClick(form->buttonRaschet(), Qt::LeftButton);
    QVERIFY(form->errorLabel()->isHidden());
    form->resetRunCounters();
}

void LongInputTest::cleanup()
{
    delete form;
    form = nullptr;
}

void LongInputTest::paste(F which, const QString& text)
{
    TEdit* field = form->edit(which);
    field->setFocus(Qt::TabFocusReason);
    QGuiApplication::clipboard()->setText(text);
    QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
}

void LongInputTest::checkLabelBounded() const
{
    const TStaticText* label = form->errorLabel();
    QVERIFY(label->text().size() <= TStaticText::kShownLength);
    QVERIFY(label->caption().startsWith(label->text()));
}

void LongInputTest::pastedMegabyte_data()
{
    QTest::addColumn<int>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("convertError");  // else the run gets past the read

    QTest::newRow("EditU0, digits") << int(F::EditU0) << QString(kLength, u'7') << true;
    QString junk;
    junk.reserve(kLength);
    while (junk.size() < kLength)
        junk += u"1,5 xe-"_s;
    junk.truncate(kLength);
    QTest::newRow("EditU0, junk") << int(F::EditU0) << junk << true;
    // Read after EditRtr is written: the write starts a nested run, which fails the same way.
    QTest::newRow("EditDUpr, digits") << int(F::EditDUpr) << QString(kLength, u'1') << true;
    // Blanks around a number are allowed: a megabyte can be a valid entry.
    QTest::newRow("EditU0, blanks and 13")
        << int(F::EditU0) << QString(kLength - 2, u' ') + u"13"_s << false;
}

void LongInputTest::pastedMegabyte()
{
    QFETCH(int, field);
    QFETCH(QString, text);
    QFETCH(bool, convertError);

    // What one run makes of the texts, on the fake.
    zelmarith::fake::FakeRectifierView alone;
    alone.logging = false;
    for (int i = 0; i < zelmarith::kRectifierFieldCount; ++i)
        alone.setText(F(i), form->edit(F(i))->text().toStdString());
    alone.setText(F(field), text.toStdString());
    alone.run();

    TEdit* edit = form->edit(F(field));
    edit->selectAll();
    paste(F(field), text);
    QCOMPARE(edit->text().size(), kLength);  // no length limit
    QVERIFY(edit->text() == text);
    QCOMPARE(form->outermostRuns(), 1);
    QCOMPARE(form->activeRuns(), 0);

    QCOMPARE(!form->errorLabel()->isHidden(), alone.labelVisible());
    if (convertError) {
        QVERIFY(form->errorLabel()->isVisible());
        QVERIFY(form->errorLabel()->caption() == notANumber(text));
    }
    if (alone.labelVisible())
        QVERIFY(form->errorLabel()->caption() == LabelCaption(alone));
    for (int i = 0; i < zelmarith::kRectifierFieldCount; ++i)
        QCOMPARE(form->edit(F(i))->text().toStdString() == alone.text(F(i)), true);
    checkLabelBounded();

    // Painted as a whole, the window still draws only what fits.
    QCoreApplication::processEvents();
    const QPixmap shot = form->grab();
    QVERIFY(!shot.isNull());
}

void LongInputTest::typingOnAMegabyte()
{
    TEdit* u0 = form->edit(F::EditU0);
    u0->selectAll();
    paste(F::EditU0, QString(kLength, u'9'));
    form->resetRunCounters();

    // Each key is one run on the whole text.
    QTest::keyClick(u0, Qt::Key_End);
    QTest::keyClick(u0, Qt::Key_5);
    QCOMPARE(u0->text().size(), kLength + 1);
    QVERIFY(form->errorLabel()->caption() == notANumber(QString(kLength, u'9') + u'5'));
    QTest::keyClick(u0, Qt::Key_Backspace);
    QCOMPARE(u0->text().size(), kLength);
    QCOMPARE(form->outermostRuns(), 2);
    checkLabelBounded();

    // Cleared and retyped, the field works as before and the message goes.
    QTest::keyClick(u0, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(u0, "12");
    QVERIFY(form->errorLabel()->isHidden());
    QCOMPARE(form->edit(F::EditC0)->text(), u"2000,002"_s);
}

QTEST_MAIN(LongInputTest)
#include "longinput_test.moc"
