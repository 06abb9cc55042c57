// The signals that would end the game at once come through the event loop instead, each as itself, while
// the object that catches them lives.
#include "TerminationSignals.h"

#include <QSignalSpy>
#include <QtTest>
#include <csignal>

class TestTerminationSignals : public QObject {
    Q_OBJECT
private slots:
    void signalComesThroughTheEventLoop_data() {
        QTest::addColumn<int>("signalNumber");
        QTest::newRow("SIGTERM") << int(SIGTERM);
        QTest::newRow("SIGHUP") << int(SIGHUP);
        QTest::newRow("SIGINT") << int(SIGINT);
    }
    void signalComesThroughTheEventLoop() {
        QFETCH(int, signalNumber);
        const TerminationSignals caught;
        QSignalSpy received(&caught, &TerminationSignals::Received);
        QCOMPARE(std::raise(signalNumber), 0);
        // Nothing in the handler itself: the report waits for the event loop.
        QCOMPARE(received.count(), 0);
        QTRY_COMPARE(received.count(), 1);
        QCOMPARE(received.first().first().toInt(), signalNumber);
    }

    // Two signals before the event loop runs: both are told, in order.
    void twoSignalsBothTold() {
        const TerminationSignals caught;
        QSignalSpy received(&caught, &TerminationSignals::Received);
        QCOMPARE(std::raise(SIGHUP), 0);
        QCOMPARE(std::raise(SIGTERM), 0);
        QTRY_COMPARE(received.count(), 2);
        QCOMPARE(received.at(0).first().toInt(), int(SIGHUP));
        QCOMPARE(received.at(1).first().toInt(), int(SIGTERM));
    }
};

QTEST_GUILESS_MAIN(TestTerminationSignals)
#include "tst_termination_signals.moc"
