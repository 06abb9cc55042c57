// The pace of the table: how long each pause asked for lasts at each pace, and how a card's slide is cut
// into frames.
#include "Pace.h"

#include <QtTest>

// Checks the arithmetic that turns a pace and a requested pause or slide step into what the table
// uses, without waiting for any real time. Each test method runs once for every row its _data
// partner adds, and reads that row's values by column name. Paces travel through the rows as plain
// numbers, 0 normal, 1 fast and 2 instant, and are cast to Pace at the call. Only the last test
// passes the raw number on, because turning numbers into paces is what it checks.
class TestPace : public QObject {
    Q_OBJECT
private slots:
    void pauseAtEachPace_data() {
        QTest::addColumn<int>("pace");
        QTest::addColumn<int>("asked");          // milliseconds
        QTest::addColumn<qint64>("nanoseconds"); // how long it lasts

        // The casts to qint64 are needed: Qt Test requires a streamed value to have exactly its
        // column's type, and a bare literal here would be an int.
        QTest::newRow("normal: a frame of a turn") << 0 << 2 << qint64(2'000'000);
        QTest::newRow("normal: the draw report") << 0 << 500 << qint64(500'000'000);
        QTest::newRow("normal: the computer's turn") << 0 << 1000 << qint64(1'000'000'000);
        QTest::newRow("normal: no pause") << 0 << 0 << qint64(0);
        QTest::newRow("normal: a negative pause is none") << 0 << -5 << qint64(0);
        // A quarter kept below a millisecond: twenty frames of 1 ms make 5 ms, not 0 or 20.
        QTest::newRow("fast: a frame of 1 ms") << 1 << 1 << qint64(250'000);
        QTest::newRow("fast: a frame of 2 ms") << 1 << 2 << qint64(500'000);
        QTest::newRow("fast: a frame of 4 ms") << 1 << 4 << qint64(1'000'000);
        QTest::newRow("fast: the draw report") << 1 << 500 << qint64(125'000'000);
        QTest::newRow("fast: the computer's turn") << 1 << 1000 << qint64(250'000'000);
        QTest::newRow("fast: a negative pause is none") << 1 << -8 << qint64(0);
        // Instant caps a pause at 300 ms instead of scaling it, so 500 and 1000 both give 300
        // while 120 below stays 120.
        QTest::newRow("instant: the draw report is cut") << 2 << 500 << qint64(300'000'000);
        QTest::newRow("instant: the computer's turn is cut") << 2 << 1000 << qint64(300'000'000);
        QTest::newRow("instant: the limit itself") << 2 << 300 << qint64(300'000'000);
        QTest::newRow("instant: a shorter pause stays") << 2 << 120 << qint64(120'000'000);
        QTest::newRow("instant: a negative pause is none") << 2 << -1 << qint64(0);
        // 86'400'000 ms still fits an int, but multiplied by 1'000'000 it does not, so the product
        // has to be formed in 64 bits.
        QTest::newRow("a day's pause does not overflow") << 0 << 86'400'000 << qint64(86'400'000'000'000);
    }
    void pauseAtEachPace() {
        QFETCH(int, pace);
        QFETCH(int, asked);
        QFETCH(qint64, nanoseconds);
        QCOMPARE(PacedNanoseconds(static_cast<Pace>(pace), asked), nanoseconds);
    }

    void timerAtEachPace_data() {
        QTest::addColumn<int>("pace");
        QTest::addColumn<int>("asked");
        QTest::addColumn<int>("milliseconds");
        QTest::newRow("normal") << 0 << 1000 << 1000;
        QTest::newRow("fast") << 1 << 1000 << 250;
        // A quarter of 2 ms is 0.5 ms, which whole milliseconds give as 1; PacedNanoseconds keeps
        // the same pause exact at 500'000.
        QTest::newRow("fast rounds half a millisecond up") << 1 << 2 << 1;
        QTest::newRow("fast rounds a quarter down") << 1 << 1 << 0;
        QTest::newRow("instant") << 2 << 1000 << 300;
    }
    void timerAtEachPace() {
        QFETCH(int, pace);
        QFETCH(int, asked);
        QFETCH(int, milliseconds);
        QCOMPARE(PacedMilliseconds(static_cast<Pace>(pace), asked), milliseconds);
    }

    void slideStepAtEachPace_data() {
        QTest::addColumn<int>("pace");
        QTest::addColumn<int>("step");
        QTest::addColumn<int>("pause");
        QTest::addColumn<int>("paced");
        QTest::addColumn<bool>("animates");
        QTest::newRow("normal: the deal's slide") << 0 << 50 << 0 << 50 << true;
        QTest::newRow("normal: a slide with pauses") << 0 << 10 << 3 << 10 << true;
        // Frames that do not pause last as long as their drawing: a quarter of them.
        QTest::newRow("fast: the deal's slide") << 1 << 50 << 0 << 200 << true;
        // Frames that pause are quartered by their pauses already.
        QTest::newRow("fast: a slide with pauses") << 1 << 10 << 3 << 10 << true;
        // A paced step of 0 does not by itself mean that nothing slides: here the pace still
        // animates, while the instant rows below give 0 with animates false.
        QTest::newRow("fast: a step of none stays none") << 1 << 0 << 0 << 0 << true;
        QTest::newRow("instant: the deal's slide") << 2 << 50 << 0 << 0 << false;
        QTest::newRow("instant: a slide with pauses") << 2 << 10 << 3 << 0 << false;
    }
    void slideStepAtEachPace() {
        QFETCH(int, pace);
        QFETCH(int, step);
        QFETCH(int, pause);
        QFETCH(int, paced);
        QFETCH(bool, animates);
        QCOMPARE(PacedSlideStep(static_cast<Pace>(pace), step, pause), paced);
        // The answer depends on the pace alone, so rows of one pace must agree in this column
        // whatever their step and pause.
        QCOMPARE(PaceAnimates(static_cast<Pace>(pace)), animates);
    }

    void paceFromItsNumber_data() {
        QTest::addColumn<int>("number");
        QTest::addColumn<int>("pace");
        QTest::newRow("0 normal") << 0 << 0;
        QTest::newRow("1 fast") << 1 << 1;
        QTest::newRow("2 instant") << 2 << 2;
        QTest::newRow("3 reads as normal") << 3 << 0;
        QTest::newRow("-1 reads as normal") << -1 << 0;
        // 258 is 256 + 2, so narrowing it to a byte before the range check would give 2, instant.
        QTest::newRow("258 reads as normal, not by its low byte") << 258 << 0;
    }
    void paceFromItsNumber() {
        QFETCH(int, number);
        QFETCH(int, pace);
        QCOMPARE(static_cast<int>(PaceNumbered(number)), pace);
    }
};

// No application object is created, so tests added here cannot rely on one.
QTEST_APPLESS_MAIN(TestPace)
#include "tst_pace.moc"
