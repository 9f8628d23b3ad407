// SPDX-License-Identifier: GPL-3.0-or-later
// SIGTERM, SIGINT and SIGHUP end the event loop as Quit does, so that main() returns and the
// destructors run; a second one of the same kind is the system's default again.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QTimer>
#include <QtTest>

#include "app/termination.h"

class TerminationTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { zelmarith::QuitOnTerminationSignals(QCoreApplication::instance()); }
    void signalEndsTheLoop_data();
    void signalEndsTheLoop();
    void secondSignalIsTheDefault();
};

void TerminationTest::signalEndsTheLoop_data()
{
    QTest::addColumn<int>("signal");
    QTest::newRow("SIGTERM") << SIGTERM;
    QTest::newRow("SIGINT") << SIGINT;
    QTest::newRow("SIGHUP") << SIGHUP;
}

// The loop returns 0, as after Quit; an object whose destructor must run is destroyed after it.
void TerminationTest::signalEndsTheLoop()
{
    QFETCH(int, signal);
    bool destroyed = false;
    {
        struct Guard {
            bool& destroyed;
            ~Guard() { destroyed = true; }
        } guard{destroyed};
        QTimer::singleShot(0, [signal] { ::kill(::getpid(), signal); });
        QTimer::singleShot(10000, [] { QCoreApplication::exit(1); });  // the signal was lost
        QCOMPARE(QCoreApplication::exec(), 0);
    }
    QVERIFY(destroyed);
    // Armed again for the next row: the program gets one, after which the default applies.
    zelmarith::QuitOnTerminationSignals(QCoreApplication::instance());
}

// In a child: the first SIGTERM is handled, the second (the loop never ran) ends it.
void TerminationTest::secondSignalIsTheDefault()
{
    const pid_t child = ::fork();
    if (child == 0) {
        ::kill(::getpid(), SIGTERM);
        ::kill(::getpid(), SIGTERM);
        ::_exit(0);
    }
    QVERIFY(child > 0);
    int status = 0;
    QCOMPARE(::waitpid(child, &status, 0), child);
    QVERIFY(WIFSIGNALED(status));
    QCOMPARE(WTERMSIG(status), SIGTERM);
}

QTEST_GUILESS_MAIN(TerminationTest)
#include "termination_test.moc"
