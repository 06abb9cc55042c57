// The computer's betting decisions and how many cards it changes.
#include <QtTest>

#include <cmath>

#include "Computer.h"
#include "ScriptedRandom.h"

using engine::BetAction;
using engine::CheckOrCall;
using engine::Fold;
using engine::NoMoveYet;
using engine::Raise10;
using engine::Raise15;
using engine::Raise20;
using engine::Raise25;
using engine::Raise5;
using engine::ThresholdTable;

// Makes the table type known to Qt's meta-type system, which addColumn and QFETCH rely on. The
// macro has to stand outside any namespace.
Q_DECLARE_METATYPE(engine::ThresholdTable)

namespace {

// The call log expected of one decision: a reseed, then a single real. Whole lists are compared,
// so a second draw or another order fails too.
const QStringList ReseedThenReal{QStringLiteral("reseed"), QStringLiteral("real")};

// The largest real the generator can give.
const double JustBelowOne = std::nextafter(1.0, 0.0);

} // namespace

// Covers three functions of the engine: picking an action from a threshold table, choosing a bet
// for a hand, and the number of cards to change. Chance is taken out by ScriptedRandom, which
// hands out the reals given to it and logs the calls, or by passing the real directly. Each result
// is therefore exact, and the log shows whether a decision used the generator at all.
class TestComputer : public QObject {
    Q_OBJECT
private slots:
    void pickByThresholds_data() {
        QTest::addColumn<ThresholdTable>("table");
        QTest::addColumn<double>("r");
        QTest::addColumn<BetAction>("action");
        // The action belongs to the highest threshold that the real exceeds, and being equal is
        // not enough: 0.7 is not above T5 but is above T4 = 0.4, so it raises 20. As T0 and T1 are
        // both 0, this table leaves no range for a call.
        const ThresholdTable strong{0, 0, 0.1, 0.3, 0.4, 0.7};
        QTest::newRow("above T5 raises 25") << strong << 0.75 << Raise25;
        QTest::newRow("equal to T5 raises 20") << strong << 0.7 << Raise20;
        QTest::newRow("between T3 and T4 raises 15") << strong << 0.35 << Raise15;
        QTest::newRow("between T2 and T3 raises 10") << strong << 0.2 << Raise10;
        QTest::newRow("between T1 and T2 raises 5") << strong << 0.05 << Raise5;
        // Reals stay below 1, so thresholds of 1 can't be exceeded and no raise is possible. What
        // remains is a fold up to and including 0.1 and a call above it.
        const ThresholdTable last{0.1, 1, 1, 1, 1, 1};
        QTest::newRow("equal to T0 folds") << last << 0.1 << Fold;
        QTest::newRow("above T0 calls") << last << 0.5 << CheckOrCall;
        QTest::newRow("the largest real still calls") << last << JustBelowOne << CheckOrCall;
        QTest::newRow("zero folds") << last << 0.0 << Fold;
    }
    void pickByThresholds() {
        QFETCH(ThresholdTable, table);
        QFETCH(double, r);
        QFETCH(BetAction, action);
        ScriptedRandom random({}, {r});
        QCOMPARE(engine::PickByThresholds(table, random), action);
        QCOMPARE(random.Calls(), ReseedThenReal);
    }

    // Each row reaches one table with a real that, where it can, gives another action in the tables next
    // to it (before and after the exchange, low and high rank class); "r" -1 means no draw may happen.
    void chooseBet_data() {
        QTest::addColumn<QString>("code");
        QTest::addColumn<BetAction>("playerLastMove");
        QTest::addColumn<int>("exchangeCount");
        QTest::addColumn<bool>("lastCircle");
        QTest::addColumn<double>("r");
        QTest::addColumn<BetAction>("action");
        const double noDraw = -1;
        // A pair or better calls on the last move without touching the generator. A high card does
        // draw there, and the real decides between a fold and a call.
        QTest::newRow("last move, pair: call, no draw")
            << "BLMFBA" << Raise15 << 0 << true << noDraw << CheckOrCall;
        QTest::newRow("last move, straight: call, no draw")
            << "EHAAAA" << NoMoveYet << 1 << true << noDraw << CheckOrCall;
        QTest::newRow("last move, five of a kind: call, no draw")
            << "JIAAAA" << Raise25 << 1 << true << noDraw << CheckOrCall;
        QTest::newRow("last move, high card, r 0.1: fold") << "AMLHFC" << Raise10 << 0 << true << 0.1 << Fold;
        QTest::newRow("last move, high card, r 0.99: call")
            << "AMLHFC" << NoMoveYet << 0 << true << 0.99 << CheckOrCall;
        QTest::newRow("high card after a check: check, no draw")
            << "AMLHFC" << CheckOrCall << 0 << false << noDraw << CheckOrCall;
        QTest::newRow("high card after a check, after exchange: no draw")
            << "AHGFDA" << CheckOrCall << 1 << false << noDraw << CheckOrCall;

        // This row and the next differ only in the exchange count. The same hand and the same 0.92
        // give 10 before and 15 after, which proves that two different tables are read.
        QTest::newRow("A opens, before: r 0.92 raises 10")
            << "AMLHFC" << NoMoveYet << 0 << false << 0.92 << Raise10;
        QTest::newRow("A opens, after: r 0.92 raises 15")
            << "AMLHFC" << NoMoveYet << 1 << false << 0.92 << Raise15;
        QTest::newRow("A low raised, before: r 0.2 folds") << "AHGFDA" << Raise5 << 0 << false << 0.2 << Fold;
        QTest::newRow("A high raised, before: r 0.2 calls")
            << "AIGFDA" << Raise5 << 0 << false << 0.2 << CheckOrCall;
        QTest::newRow("A low raised, after: r 0.85 raises 5")
            << "AHGFDA" << Raise25 << 1 << false << 0.85 << Raise5;
        QTest::newRow("A high raised, after: r 0.05 calls")
            << "AMLHFC" << Raise25 << 1 << false << 0.05 << CheckOrCall;
        QTest::newRow("B opens, before: r 0.005 folds")
            << "BEKHAA" << NoMoveYet << 0 << false << 0.005 << Fold;
        QTest::newRow("B opens, after: r 0.3 calls")
            << "BEKHAA" << NoMoveYet << 1 << false << 0.3 << CheckOrCall;
        QTest::newRow("B low raised, before: r 0.95 raises 20")
            << "BHKFAA" << Raise10 << 0 << false << 0.95 << Raise20;
        QTest::newRow("B low raised, after: r 0.96 raises 20")
            << "BHKFAA" << Raise10 << 1 << false << 0.96 << Raise20;
        // Three rows close in on one table. The raises begin above 0.4 and not later than 0.41,
        // and 0.91 already reaches the top raise.
        QTest::newRow("B high raised, after: r 0.4 calls")
            << "BIKFAA" << Raise10 << 1 << false << 0.4 << CheckOrCall;
        QTest::newRow("B high raised, after: r 0.41 raises 5")
            << "BIKFAA" << Raise10 << 1 << false << 0.41 << Raise5;
        QTest::newRow("B high raised, after: r 0.91 raises 25")
            << "BIKFAA" << Raise10 << 1 << false << 0.91 << Raise25;
        QTest::newRow("B after a check, before: r 0.5 raises 5")
            << "BEKHAA" << CheckOrCall << 0 << false << 0.5 << Raise5;
        QTest::newRow("B after a check, after: r 0.5 raises 10")
            << "BEKHAA" << CheckOrCall << 1 << false << 0.5 << Raise10;
        QTest::newRow("C, before: r 0.55 raises 10")
            << "CKDLAA" << NoMoveYet << 0 << false << 0.55 << Raise10;
        QTest::newRow("C, after: r 0.55 raises 5") << "CKDLAA" << Raise20 << 1 << false << 0.55 << Raise5;
        // The same real of 0.5 raises 5 with G as the second letter and 10 with I, so D too has a
        // low and a high class after the exchange.
        QTest::newRow("D low, after: r 0.5 raises 5") << "DGMAAA" << NoMoveYet << 1 << false << 0.5 << Raise5;
        QTest::newRow("D high, after: r 0.5 raises 10")
            << "DIMAAA" << NoMoveYet << 1 << false << 0.5 << Raise10;
        QTest::newRow("D low, after: r 0.9 raises 20")
            << "DGMAAA" << CheckOrCall << 1 << false << 0.9 << Raise20;
        QTest::newRow("D high, before: r 0.95 raises 25")
            << "DIMAAA" << Raise15 << 0 << false << 0.95 << Raise25;
        QTest::newRow("E: r 0.05 calls") << "EHAAAA" << NoMoveYet << 0 << false << 0.05 << CheckOrCall;
        QTest::newRow("F after exchange: r 0.85 raises 25")
            << "FMHFCA" << Raise5 << 1 << false << 0.85 << Raise25;
        QTest::newRow("G: r 0.05 raises 5") << "GBHAAA" << NoMoveYet << 0 << false << 0.05 << Raise5;
        QTest::newRow("J after exchange: r 0.5 raises 20")
            << "JIAAAA" << CheckOrCall << 1 << false << 0.5 << Raise20;
    }
    void chooseBet() {
        QFETCH(QString, code);
        QFETCH(BetAction, playerLastMove);
        QFETCH(int, exchangeCount);
        QFETCH(bool, lastCircle);
        QFETCH(double, r);
        QFETCH(BetAction, action);
        const bool draws = r >= 0;
        // A negative r leaves the script empty, so the row has no real to offer.
        ScriptedRandom random({}, draws ? std::deque<double>{r} : std::deque<double>{});

        const BetAction chosen =
            engine::ChooseBet(code.toStdString(), playerLastMove, exchangeCount, lastCircle, random);

        QCOMPARE(chosen, action);
        // In the rows without a draw the log has to be empty, which rules out a reseed as well.
        QCOMPARE(random.Calls(), draws ? ReseedThenReal : QStringList());
    }

    // On its last move the computer never raises, whatever the hand and the real.
    void chooseBetNeverRaisesOnTheLastMove() {
        for (const char* code : {"AMLHFC", "AHGFDA", "BLMFBA", "JIAAAA"}) {
            // Both ends of the range and its middle. The largest real is the one that would bring
            // the highest raise from a table that allows raises.
            for (const double r : {0.0, 0.5, JustBelowOne}) {
                // The pair and the five of a kind leave this real unused; the log is not compared
                // here.
                ScriptedRandom random({}, {r});
                const BetAction chosen = engine::ChooseBet(code, Raise10, 1, true, random);
                QVERIFY2(chosen == CheckOrCall || chosen == Fold,
                         qPrintable(
                             QStringLiteral("%1, r %2: %3").arg(code).arg(r).arg(static_cast<int>(chosen))));
            }
        }
    }

    void computerDrawCount_data() {
        QTest::addColumn<int>("unmarked");
        QTest::addColumn<double>("r");
        QTest::addColumn<int>("count");
        // With nothing to change the result is 0, whatever the real might be used for otherwise.
        QTest::newRow("n 0") << 0 << 0.5 << 0;
        QTest::newRow("n 1, r 0") << 1 << 0.0 << 1;
        QTest::newRow("n 1, largest r") << 1 << JustBelowOne << 1;
        // Limits belong to the lower range: 0.7 still changes both cards and 0.71 just one. For
        // three cards the steps are 3 up to 0.7, 2 up to 0.9, then 1.
        QTest::newRow("n 2, r 0.7") << 2 << 0.7 << 2;
        QTest::newRow("n 2, r 0.71") << 2 << 0.71 << 1;
        QTest::newRow("n 3, r 0.7") << 3 << 0.7 << 3;
        QTest::newRow("n 3, r 0.8") << 3 << 0.8 << 2;
        QTest::newRow("n 3, r 0.9") << 3 << 0.9 << 2;
        QTest::newRow("n 3, r 0.91") << 3 << 0.91 << 1;
        // Four cards run the other way: small reals change 2, those above 0.4 change 3, and those
        // above 0.8 change all 4.
        QTest::newRow("n 4, r 0.4") << 4 << 0.4 << 2;
        QTest::newRow("n 4, r 0.41") << 4 << 0.41 << 3;
        QTest::newRow("n 4, r 0.8") << 4 << 0.8 << 3;
        QTest::newRow("n 4, r 0.81") << 4 << 0.81 << 4;
        // Five cards have four limits, 0.05, 0.1, 0.7 and 0.95, for 5, 4, 3, 2 and finally 1. The
        // widest range, from 0.1 to 0.7, changes 3.
        QTest::newRow("n 5, r 0.05") << 5 << 0.05 << 5;
        QTest::newRow("n 5, r 0.06") << 5 << 0.06 << 4;
        QTest::newRow("n 5, r 0.1") << 5 << 0.1 << 4;
        QTest::newRow("n 5, r 0.11") << 5 << 0.11 << 3;
        QTest::newRow("n 5, r 0.7") << 5 << 0.7 << 3;
        QTest::newRow("n 5, r 0.71") << 5 << 0.71 << 2;
        QTest::newRow("n 5, r 0.95") << 5 << 0.95 << 2;
        QTest::newRow("n 5, r 0.96") << 5 << 0.96 << 1;
    }
    void computerDrawCount() {
        QFETCH(int, unmarked);
        QFETCH(double, r);
        QFETCH(int, count);
        // The real is an argument here, so no scripted generator is needed.
        QCOMPARE(engine::ComputerDrawCount(unmarked, r), count);
    }
};

// These tests need no event loop and no widgets, so this main creates no application object.
QTEST_APPLESS_MAIN(TestComputer)
#include "tst_computer.moc"
