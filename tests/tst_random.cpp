// The process-wide generator keeps to its ranges.
#include <QtTest>

#include <cmath>
#include <set>

#include "Random.h"

// Draws 20000 numbers at a time from the one generator that engine::ProcessRandom hands out and
// checks them against the limits of its integer and real draws. The tests share that generator, so
// its state carries over from one to the next; the integer test reseeds it at the start of each
// row.
class TestRandom : public QObject {
    Q_OBJECT
private slots:
    void integersCoverTheRangeAndNoMore_data() {
        QTest::addColumn<int>("range");
        QTest::newRow("a deck position") << 54;
        QTest::newRow("two values") << 2;
        QTest::newRow("one value") << 1;
    }
    void integersCoverTheRangeAndNoMore() {
        QFETCH(int, range);
        engine::Random& random = engine::ProcessRandom();
        random.Reseed();
        std::set<int> seen;
        for (int draw = 0; draw < 20000; ++draw) {
            const int value = random.NextInt(range);
            QVERIFY2(value >= 0 && value < range, qPrintable(QString::number(value)));
            seen.insert(value);
        }
        // With 20000 draws over 54 values each is expected about 370 times, so a gap in the set
        // means an unreachable value rather than bad luck.
        QCOMPARE(int(seen.size()), range);
    }

    void emptyRangeGivesZero() { QCOMPARE(engine::ProcessRandom().NextInt(0), 0); }

    void realsStayBelowOne() {
        engine::Random& random = engine::ProcessRandom();
        double sum = 0;
        for (int draw = 0; draw < 20000; ++draw) {
            const double value = random.NextReal();
            QVERIFY2(value >= 0 && value < 1, qPrintable(QString::number(value, 'g', 17)));
            sum += value;
        }
        // Twenty standard deviations of slack: this only catches a generator stuck in part of the range.
        QVERIFY2(std::abs(sum / 20000 - 0.5) < 0.04, qPrintable(QString::number(sum / 20000)));
    }
};

QTEST_APPLESS_MAIN(TestRandom)
#include "tst_random.moc"
