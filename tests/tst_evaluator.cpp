// Hand codes and Keep marks for the hands that need care (jokers, the low straight, the four-flush
// choice), by the whole evaluation and by the ranking and the keep marks apart, and the comparison of codes.
// Every ordinary hand is checked in tst_allhands.
#include <QtTest>

#include "Evaluator.h"
#include "HandText.h"
#include "ScriptedRandom.h"

// Feeds hands written as text to the evaluator and compares the six-letter code, the five Keep
// marks and the number of random draws with the expected ones. One table serves three tests:
// EvaluateHand is checked for everything, RankHand for the code alone and MarkKeeps for marks and
// draws alone, so the separate functions have to agree with the whole. ScriptedRandom supplies the
// prepared reals and records each call. A second table checks the order that CompareHands gives to
// finished codes.
class TestEvaluator : public QObject {
    Q_OBJECT
private slots:
    // "reals" are played to the evaluator; "draws" is how many of them it must take.
    void evaluateHand_data() {
        QTest::addColumn<QString>("cards");
        QTest::addColumn<bool>("exchanged");
        QTest::addColumn<QList<double>>("reals");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("marks");
        QTest::addColumn<int>("draws");
        const QList<double> none;
        // For hands where chance plays no part: before the exchange, no reals prepared and no draw
        // expected, so a needless draw fails the row too.
        auto row = [&](const char* name, const char* cards, const char* code, const char* marks) {
            QTest::newRow(name) << cards << false << none << code << marks << 0;
        };
        // The first letter is the kind of hand, from A for a high card to J for five of a kind;
        // ranks follow from A for a two to M for an ace, padded with A. Here B is a pair, L the
        // kings, then M, F and B for ace, seven and three, and a last A as padding.
        row("pair of kings", "KS KC AH 7D 3C", "BLMFBA", "11000");
        row("high card", "AS KC 9D 7H 4S", "AMLHFC", "00000");
        row("two pairs", "QS QC 5D 5H KS", "CKDLAA", "11110");
        row("three eights", "8S 8C 8D AH 2S", "DGMAAA", "11100");
        row("straight to nine", "5S 6C 7D 8H 9S", "EHAAAA", "11111");
        // The ace counts as one here, so the straight is coded by its five, D, and not by the ace.
        row("ace-low straight", "AS 2C 3D 4H 5S", "EDAAAA", "11111");
        row("six-high straight", "2S 3C 4D 5H 6S", "EEAAAA", "11111");
        row("flush", "AH 9H 7H 4H 2H", "FMHFCA", "11111");
        row("full house", "3S 3C 3D 9H 9S", "GBHAAA", "11111");
        row("four jacks", "JS JC JD JH 6S", "HJEAAA", "11110");
        row("straight flush", "6H 7H 8H 9H TH", "IIAAAA", "11111");
        row("ace-low straight flush", "AH 2H 3H 4H 5H", "IDAAAA", "11111");
        row("joker pairs the ace", "* AS KC 9D 4H", "BMLHCA", "11000");
        // Either end would complete the straight; the joker takes the higher one, giving H for
        // nine instead of G for eight.
        row("joker is the nine, not the four", "* 5S 6C 7D 8H", "EHAAAA", "11111");
        row("joker completes ace-high straight", "* JS QC KD AH", "EMAAAA", "11111");
        row("joker completes ace-low straight", "* AS 2C 3D 4H", "EDAAAA", "11111");
        row("two jokers fill the gaps", "* * 5S 7C 9D", "EHAAAA", "11111");
        row("two jokers make three kings", "* * 5S 7C KD", "DLFDAA", "11001");
        row("two jokers never extend past the ace", "* * JS QC KD", "EMAAAA", "11111");
        row("two jokers with the ace low", "* * AS 2C 4D", "EDAAAA", "11111");
        row("joker and two pairs: full house on the higher", "* 5S 5C 9D 9H", "GHDAAA", "11111");
        row("joker and three queens", "* QS QC QD 4H", "HKCAAA", "11110");
        row("two jokers and a pair", "* * 7S 7C 3D", "HFBAAA", "11110");
        row("two jokers and three tens", "* * TS TC TD", "JIAAAA", "11111");
        // In a flush the joker stands for the highest rank not yet held: with the ace present that
        // is the king, L.
        row("joker is the king of a flush", "* AH 9H 7H 4H", "FMLHFC", "11111");
        row("two jokers are king and queen of a flush", "* * AH 9H 4H", "FMLKHC", "11111");
        row("joker makes a straight flush to the king", "* 9S TS JS QS", "ILAAAA", "11111");
        row("four to a flush, no pair", "5S 9S QS 2S 8H", "AKHGDA", "11110");
        // Compare with the tens further down: a pair of jacks or better is kept without a draw,
        // and only a lower pair puts the four-flush to chance.
        row("pair of jacks and four to a flush: no draw", "JS JH 9H QH 2H", "BJKHAA", "11000");
        row("joker pair of queens and four to a flush: no draw", "* 4H 9H QH 2S", "BKHCAA", "10010");

        // 0.5 itself still goes to the flush, which gives up one six; the next row shows that 0.51
        // keeps the pair. The code is the same in both, as the draw affects only the marks.
        QTest::newRow("sixes and four hearts, r 0.5: draw to the flush")
            << "6S 6H 9H QH 2H" << false << QList<double>{0.5} << "BEKHAA"
            << "01111" << 1;
        QTest::newRow("sixes and four hearts, r 0.51: keep the pair")
            << "6S 6H 9H QH 2H" << false << QList<double>{0.51} << "BEKHAA"
            << "11000" << 1;
        QTest::newRow("sixes and four hearts after the exchange: no draw")
            << "6S 6H 9H QH 2H" << true << none << "BEKHAA"
            << "11000" << 0;
        QTest::newRow("tens still draw, r 0") << "TS TH 9H QH 2H" << false << QList<double>{0.0} << "BIKHAA"
                                              << "01111" << 1;
        QTest::newRow("joker pair of nines, r 0.4: joker stays with the flush")
            << "* 4H 9H 7H 2S" << false << QList<double>{0.4} << "BHFCAA"
            << "11110" << 1;
    }
    void evaluateHand() {
        QFETCH(QString, cards);
        QFETCH(bool, exchanged);
        QFETCH(QList<double>, reals);
        QFETCH(QString, code);
        QFETCH(QString, marks);
        QFETCH(int, draws);
        engine::Hand hand = ParseHand(cards);
        ScriptedRandom random({}, std::deque<double>(reals.begin(), reals.end()));

        const engine::HandCode result = engine::EvaluateHand(hand, exchanged, random);

        QCOMPARE(QString::fromStdString(result), code);
        QCOMPARE(MarksText(hand), marks);
        // The list holds "real" as many times as draws says and is empty for 0, so this checks
        // both the number and the kind of calls.
        QCOMPARE(random.Calls(), QStringList(draws, QStringLiteral("real")));
        // The cards must come back in the same order with jokers still shown as jokers: the rank a
        // joker stands for goes into the code, never into the hand.
        QCOMPARE(HandText(hand), cards);
    }

    // The ranking alone: the same code, from a hand it cannot change, with no random source to draw from.
    void rankHand_data() { evaluateHand_data(); }
    // Uses only the cards and code columns, so rows that differ in reals or in the exchange have
    // to give the same code.
    void rankHand() {
        QFETCH(QString, cards);
        QFETCH(QString, code);
        const engine::Hand hand = ParseHand(cards);

        QCOMPARE(QString::fromStdString(engine::RankHand(hand)), code);
    }

    // The keep marks alone: the same marks and the same draws as the whole evaluation.
    void markKeeps_data() { evaluateHand_data(); }
    void markKeeps() {
        QFETCH(QString, cards);
        QFETCH(bool, exchanged);
        QFETCH(QList<double>, reals);
        QFETCH(QString, marks);
        QFETCH(int, draws);
        engine::Hand hand = ParseHand(cards);
        ScriptedRandom random({}, std::deque<double>(reals.begin(), reals.end()));

        // The hand comes straight from ParseHand, so the marks cannot depend on an earlier ranking
        // call.
        engine::MarkKeeps(hand, exchanged, random);

        QCOMPARE(MarksText(hand), marks);
        QCOMPARE(random.Calls(), QStringList(draws, QStringLiteral("real")));
        QCOMPARE(HandText(hand), cards);
    }

    void compareHands_data() {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::addColumn<int>("order");
        // Both are kings with an ace and a seven; the fifth letter, a three against a two,
        // decides.
        QTest::newRow("kicker decides") << "BLMFBA"
                                        << "BLMFAA" << 1;
        QTest::newRow("kicker decides, other way") << "BLMFAA"
                                                   << "BLMFBA" << -1;
        QTest::newRow("equal codes") << "CKDLAA"
                                     << "CKDLAA" << 0;
        QTest::newRow("straight below flush") << "EDAAAA"
                                              << "FMHFCA" << -1;
        QTest::newRow("ace-low straight below six-high") << "EDAAAA"
                                                         << "EEAAAA" << -1;
        QTest::newRow("straight flush over four aces") << "IFAAAA"
                                                       << "HMLAAA" << 1;
        QTest::newRow("straight flush over the best flush") << "IDAAAA"
                                                            << "FMLKJH" << 1;
        QTest::newRow("five of a kind over the royal flush") << "JAAAAA"
                                                             << "IMAAAA" << 1;
        // Z and A differ in the seventh place, which is not read, so the codes are equal.
        QTest::newRow("only six characters count") << "BLMFBAZ"
                                                   << "BLMFBAA" << 0;
    }
    void compareHands() {
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(int, order);
        QCOMPARE(engine::CompareHands(first.toStdString(), second.toStdString()), order);
    }
};

QTEST_APPLESS_MAIN(TestEvaluator)
#include "tst_evaluator.moc"
