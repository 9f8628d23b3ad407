// SPDX-License-Identifier: GPL-3.0-or-later
// The access-letter rule of the menus, on plain caption lists.
#include <QtTest>

#include "app/accessletters.h"

using zelmarith::WithAccessLetters;

class AccessLettersTest : public QObject {
    Q_OBJECT
private slots:
    void menus_data();
    void menus();
    void accessLetter();
    void clashes_data();
    void clashes();
};

void AccessLettersTest::menus_data()
{
    QTest::addColumn<QStringList>("captions");
    QTest::addColumn<QStringList>("expected");
    using L = QStringList;

    // The program's own menus: always the first letter.
    QTest::newRow("menu bar") << L{"File", "Work", "Help"} << L{"&File", "&Work", "&Help"};
    QTest::newRow("File") << L{"Open", "Save", "Print", "Exit"}
                          << L{"&Open", "&Save", "&Print", "&Exit"};
    QTest::newRow("Work") << L{"Nil", "Filters"} << L{"&Nil", "&Filters"};
    QTest::newRow("Help") << L{"Program", "Author"} << L{"&Program", "&Author"};

    // Collisions, case-blind, and an item with no free character.
    QTest::newRow("Open Order 1st") << L{"Open", "Order", "1st"} << L{"&Open", "O&rder", "&1st"};
    QTest::newRow("no case") << L{"open", "Other", "OTTO"} << L{"&open", "O&ther", "OTTO"};
    QTest::newRow("none free") << L{"Ab", "ba", "AB", "c"} << L{"&Ab", "&ba", "AB", "&c"};
    QTest::newRow("digits") << L{"1st", "12", "21"} << L{"&1st", "1&2", "21"};

    // Only digits and Latin letters qualify; a literal "&&" is no mark.
    QTest::newRow("not Latin") << L{"Файл", "Ж-1", "Über"} << L{"Файл", "Ж-&1", "Ü&ber"};
    QTest::newRow("literal &") << L{"&&B", "A&&B", "&&"} << L{"&&&B", "&A&&B", "&&"};
    QTest::newRow("empty") << L{"", "x"} << L{"", "&x"};

    // A caption that has its letter keeps it, and later items avoid it; earlier ones do not.
    QTest::newRow("marked") << L{"Open", "&Other", "Exit", "Extra"}
                            << L{"&Open", "&Other", "&Exit", "E&xtra"};
    QTest::newRow("marked later") << L{"Exit", "E&xtra", "Xray"} << L{"&Exit", "E&xtra", "X&ray"};
}

void AccessLettersTest::menus()
{
    QFETCH(QStringList, captions);
    QFETCH(QStringList, expected);
    const QStringList once = WithAccessLetters(captions);
    QCOMPARE(once, expected);
    QCOMPARE(WithAccessLetters(once), once);  // each opening of a menu applies it again
}

void AccessLettersTest::accessLetter()
{
    QCOMPARE(zelmarith::AccessLetter("E&xit"), QChar(u'x'));
    QCOMPARE(zelmarith::AccessLetter("A&&B&c"), QChar(u'c'));
    QVERIFY(zelmarith::AccessLetter("A&&B").isNull());
    QVERIFY(zelmarith::AccessLetter("AB&").isNull());
}

// One window's captions: a letter of its own key on both layouts, or a clash.
void AccessLettersTest::clashes_data()
{
    QTest::addColumn<QStringList>("captions");
    QTest::addColumn<QStringList>("expected");
    using L = QStringList;
    QTest::newRow("apart") << L{"&Схема", "&Деталі", "&U2н", "Точка &1"} << L{};
    // The Latin C and the Cyrillic С: one key; so are J and о, S and і, F and а.
    QTest::newRow("C and С") << L{"&Схема", "&C, мкФ"} << L{"&C, мкФ"};
    QTest::newRow("J and о") << L{"Rθ&JC", "Ta (п&овітря)"} << L{"Ta (п&овітря)"};
    QTest::newRow("S and і") << L{"&S, В·А", "Під&ібрати"} << L{"Під&ібрати"};
    QTest::newRow("case") << L{"&Uвих", "&uвх"} << L{"&uвх"};
    // The keys only Ukrainian letters have, and digits.
    QTest::newRow("х and [") << L{"с&хема", "&[", "&ж", "&;", "&1"} << L{"&[", "&;"};
    QTest::newRow("no letter") << L{"Тип", "&Тип"} << L{"Тип"};
}

void AccessLettersTest::clashes()
{
    QFETCH(QStringList, captions);
    QFETCH(QStringList, expected);
    QCOMPARE(zelmarith::AccessLetterClashes(captions), expected);
}

QTEST_APPLESS_MAIN(AccessLettersTest)
#include "accessletters_test.moc"
