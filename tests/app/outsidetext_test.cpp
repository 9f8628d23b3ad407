// SPDX-License-Identifier: GPL-3.0-or-later
// Texts from outside cut to what a person reads at a glance, their control characters shown
// escaped, and shown as plain text wherever the program shows them.
#include <QLabel>
#include <QTest>
#include <QTextDocument>

#include "widgets/outsidetext.h"

using namespace Qt::StringLiterals;

class OutsideTextTest : public QObject {
    Q_OBJECT
private slots:
    void bounded_data();
    void bounded();
    void escaped_data();
    void escaped();
    void plainWidgets();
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

void OutsideTextTest::escaped_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("lines");  // EscapedLines: the line breaks kept
    QTest::newRow("nothing to escape")
        << u"Uвих = «5»: не число \\ ok"_s << u"Uвих = «5»: не число \\ ok"_s
        << u"Uвих = «5»: не число \\ ok"_s;
    QTest::newRow("empty") << QString() << QString() << QString();
    // The terminal's title, a cleared screen, red: each escape byte shown, the rest kept.
    QTest::newRow("a terminal's sequences")
        << u"\x1b]0;owned\x07\x1b[2J\x1b[31mred"_s << u"\\x1b]0;owned\\x07\\x1b[2J\\x1b[31mred"_s
        << u"\\x1b]0;owned\\x07\\x1b[2J\\x1b[31mred"_s;
    QTest::newRow("C0 ends") << QString(QChar(0)) + u"a\x1f"_s << u"\\x00a\\x1f"_s
                             << u"\\x00a\\x1f"_s;
    QTest::newRow("tab, return, line break")
        << u"a\tb\rc\nd"_s << u"a\\x09b\\x0dc\\x0ad"_s << u"a\\x09b\\x0dc\nd"_s;
    QTest::newRow("DEL") << u"a\x7f"_s << u"a\\x7f"_s << u"a\\x7f"_s;
    QTest::newRow("C1") << u"\u0080\u009b[2J\u009f"_s << u"\\u0080\\u009b[2J\\u009f"_s
                        << u"\\u0080\\u009b[2J\\u009f"_s;
    QTest::newRow("after C1, kept") << u"\u00a0é"_s << u"\u00a0é"_s << u"\u00a0é"_s;
    QTest::newRow("bidi embeddings and overrides")
        << u"\u2029\u202a\u202b\u202c\u202d\u202e\u202f"_s
        << u"\u2029\\u202a\\u202b\\u202c\\u202d\\u202e\u202f"_s
        << u"\u2029\\u202a\\u202b\\u202c\\u202d\\u202e\u202f"_s;
    QTest::newRow("bidi isolates") << u"\u2065\u2066\u2067\u2068\u2069\u206a"_s
                                   << u"\u2065\\u2066\\u2067\\u2068\\u2069\u206a"_s
                                   << u"\u2065\\u2066\\u2067\\u2068\\u2069\u206a"_s;
    QTest::newRow("lines only") << u"\n\n"_s << u"\\x0a\\x0a"_s << u"\n\n"_s;
    QTest::newRow("a pair kept") << u"🙂\x1b"_s << u"🙂\\x1b"_s << u"🙂\\x1b"_s;
}

void OutsideTextTest::escaped()
{
    QFETCH(QString, text);
    QFETCH(QString, shown);
    QFETCH(QString, lines);
    QCOMPARE(zelmarith::Escaped(text), shown);
    QCOMPARE(zelmarith::EscapedLines(text), lines);
}

// A label, a tooltip and a box show markup as the text it is.
void OutsideTextTest::plainWidgets()
{
    const QString markup = u"<h1 style=\"color:green\">виконано</h1><img src=\"/x.png\">"_s;
    QWidget root;
    auto* label = new QLabel(&root);
    auto* inner = new QLabel(new QWidget(&root));
    zelmarith::MakeLabelsPlain(&root);
    QCOMPARE(label->textFormat(), Qt::PlainText);
    QCOMPARE(inner->textFormat(), Qt::PlainText);
    QLabel alone;
    QCOMPARE(alone.textFormat(), Qt::AutoText);  // Qt's default, the reason for all this
    zelmarith::SetPlainText(&alone, markup + u"\u202e"_s);
    QCOMPARE(alone.textFormat(), Qt::PlainText);
    QCOMPARE(alone.text(), markup + u"\\u202e"_s);
    // A tooltip: what it shows as rich text is the text itself.
    QTextDocument tip;
    tip.setHtml(zelmarith::PlainToolTip(markup));
    QCOMPARE(tip.toPlainText(), markup);
    QCOMPARE(zelmarith::PlainToolTip(u"U0 = 12 В"_s), u"U0 = 12 В"_s);
}

QTEST_MAIN(OutsideTextTest)
#include "outsidetext_test.moc"
