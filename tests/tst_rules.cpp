// The rule set stored with the settings as one integer.
#include <QtTest>

#include <limits>

#include "Rules.h"

class TestRules : public QObject {
    Q_OBJECT
private slots:
    void rulesRoundTrip_data() {
        QTest::addColumn<qint32>("stored");
        QTest::addColumn<QList<int>>("elements");
        QTest::addColumn<qint32>("written");
        // The seven elements are the set bits of 367: 1 + 2 + 4 + 8 + 32 + 64 + 256.
        QTest::newRow("default 367") << 367 << QList<int>{0, 1, 2, 3, 5, 6, 8} << 367;
        // 65536 is bit 16, just past the sixteen elements, so it reaches neither the set nor the
        // number written back.
        QTest::newRow("bit 16 is lost") << 367 + 65536 << QList<int>{0, 1, 2, 3, 5, 6, 8} << 367;
        QTest::newRow("empty") << 0 << QList<int>{} << 0;
        QTest::newRow("bit 15 is kept") << 32768 << QList<int>{15} << 32768;
        QTest::newRow("all sixteen") << 65535
                                     << QList<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}
                                     << 65535;
        QTest::newRow("minus one keeps the low sixteen bits")
            << -1 << QList<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15} << 65535;
        // The minimum qint32 has bit 31 alone set, so its low sixteen bits are empty and 0 is
        // written.
        QTest::newRow("only the sign bit") << std::numeric_limits<qint32>::min() << QList<int>{} << 0;
    }
    void rulesRoundTrip() {
        QFETCH(qint32, stored);
        QFETCH(QList<int>, elements);
        QFETCH(qint32, written);
        const engine::RuleSet set = engine::RulesToSet(stored);
        QList<int> present;
        // Elements are gathered in rising order, so the expected lists must be in rising order
        // too.
        for (int element = 0; element < 16; ++element) {
            if (set.test(element)) {
                present << element;
            }
        }
        QCOMPARE(present, elements);
        // This is compared with its own column because bits above 15 do not survive the trip.
        QCOMPARE(engine::SetToRules(set), written);
    }
};

QTEST_APPLESS_MAIN(TestRules)
#include "tst_rules.moc"
