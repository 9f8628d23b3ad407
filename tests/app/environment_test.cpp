// SPDX-License-Identifier: GPL-3.0-or-later
// The start-up clean-up of the environment: the variables that change the program's look or
// name are gone, the rest is kept.
#include <QProcess>
#include <QtTest>

#include "app/environment.h"

using namespace Qt::StringLiterals;

class EnvironmentTest : public QObject {
    Q_OBJECT
private slots:
    void cleanUp_data()
    {
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<bool>("removed");
        QTest::newRow("QT_STYLE_OVERRIDE") << QByteArray("QT_STYLE_OVERRIDE") << true;
        QTest::newRow("QT_SCALE_FACTOR") << QByteArray("QT_SCALE_FACTOR") << true;
        QTest::newRow("QT_SCREEN_SCALE_FACTORS") << QByteArray("QT_SCREEN_SCALE_FACTORS") << true;
        QTest::newRow("QT_FONT_DPI") << QByteArray("QT_FONT_DPI") << true;
        QTest::newRow("RESOURCE_NAME") << QByteArray("RESOURCE_NAME") << true;
        // The display the program runs on, and the locale it reads its decimal mark from.
        QTest::newRow("QT_QPA_PLATFORM") << QByteArray("QT_QPA_PLATFORM") << false;
        QTest::newRow("DISPLAY") << QByteArray("DISPLAY") << false;
        QTest::newRow("LC_NUMERIC") << QByteArray("LC_NUMERIC") << false;
    }
    void cleanUp()
    {
        QFETCH(QByteArray, name);
        QFETCH(bool, removed);
        const QByteArray before = qgetenv(name.constData());
        const bool wasSet = qEnvironmentVariableIsSet(name.constData());
        qputenv(name.constData(), "fusion:2");
        zelmarith::ClearIgnoredEnvironment();
        if (removed) {
            QVERIFY(!qEnvironmentVariableIsSet(name.constData()));
        } else {
            QCOMPARE(qgetenv(name.constData()), QByteArray("fusion:2"));
        }
        if (wasSet)
            qputenv(name.constData(), before);
        else
            qunsetenv(name.constData());
    }

    // The whole environment but those five stays as it was.
    void restIsKept()
    {
        const char* const looks[] = {"QT_STYLE_OVERRIDE", "QT_SCALE_FACTOR",
                                     "QT_SCREEN_SCALE_FACTORS", "QT_FONT_DPI", "RESOURCE_NAME"};
        qputenv("ZELMARITH_KEPT", "1");
        for (const char* name : looks)
            qputenv(name, "1");
        QStringList expected;
        for (const QString& entry : QProcess::systemEnvironment()) {
            bool look = false;
            for (const char* name : looks)
                look = look || entry.startsWith(QLatin1String(name) + u'=');
            if (!look)
                expected << entry;
        }
        zelmarith::ClearIgnoredEnvironment();
        QCOMPARE(QProcess::systemEnvironment(), expected);
        QVERIFY(expected.contains(u"ZELMARITH_KEPT=1"_s));
        qunsetenv("ZELMARITH_KEPT");
    }
};

QTEST_APPLESS_MAIN(EnvironmentTest)
#include "environment_test.moc"
