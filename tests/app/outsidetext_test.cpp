// SPDX-License-Identifier: GPL-3.0-or-later
// Texts from outside cut to what a person reads at a glance.
#include <QTest>

#include "widgets/outsidetext.h"

using namespace Qt::StringLiterals;

class OutsideTextTest : public QObject {
    Q_OBJECT
private slots:
    void bounded_data();
    void bounded();
};

void OutsideTextTest::bounded_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown");
    const qsizetype n = zelmarith::kShownTextLength;
    QTest::newRow("empty") << QString() << QString();
    QTest::newRow("at the bound") << QString(n, u'a') << QString(n, u'a');
    QTest::newRow("one over") << QString(n + 1, u'a') << QString(n - 1, u'a') + u"…"_s;
    QTest::newRow("a megabyte") << QString(1 << 20, u'a') << QString(n - 1, u'a') + u"…"_s;
    // A character of two code units across the cut goes whole.
    const QString emoji = u"🙂"_s;
    QTest::newRow("a pair at the cut")
        << QString(n - 2, u'a') + emoji + u"tail"_s << QString(n - 2, u'a') + u"…"_s;
    QTest::newRow("a pair before the cut")
        << QString(n - 3, u'a') + emoji + u"tail"_s << QString(n - 3, u'a') + emoji + u"…"_s;
}

void OutsideTextTest::bounded()
{
    QFETCH(QString, text);
    QFETCH(QString, shown);
    QCOMPARE(zelmarith::Bounded(text), shown);
    QVERIFY(zelmarith::Bounded(text).size() <= zelmarith::kShownTextLength);
}

QTEST_MAIN(OutsideTextTest)
#include "outsidetext_test.moc"
