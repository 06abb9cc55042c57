// The best draw against full enumeration: for each hand of a table, the expected strength of every one of
// the 32 keeps is counted over every replacement from the unseen cards, and the fast answer must give the
// same values and the same best keep. Where the keep is beyond doubt (a pair, two pairs, a made hand, a
// joker) it is checked too; the draws to flushes and straights are left to the count.
#include <QtTest>

#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "BestDraw.h"
#include "HandText.h"

namespace {

// The text has to name exactly five cards: the copy takes as many codes as were parsed, the array
// has room for five, and a shorter text would leave zeros at the end.
std::array<engine::CardCode, 5> CodesOf(const QString& text) {
    const std::vector<engine::CardCode> codes = ParseCards(text);
    std::array<engine::CardCode, 5> hand{};
    std::copy(codes.begin(), codes.end(), hand.begin());
    return hand;
}

// Every draw of the thrown cards' number from the cards in play but the five held, one by one.
double EnumeratedValue(const engine::HandStrength& strength, const std::array<engine::CardCode, 5>& hand,
                       unsigned keepMask) {
    // All five cards of the hand are left out, the thrown ones too, so a thrown card cannot come
    // back in the draw.
    std::vector<engine::CardCode> unseen;
    for (const engine::CardCode code : engine::CardsInPlay(strength.Jokers())) {
        if (std::find(hand.begin(), hand.end(), code) == hand.end()) {
            unseen.push_back(code);
        }
    }
    // Starts as the whole hand, so the kept positions hold their cards throughout and the
    // recursion overwrites only the thrown ones.
    std::array<engine::CardCode, 5> cards = hand;
    std::vector<int> thrown;
    for (int i = 0; i < 5; ++i) {
        if (((keepMask >> i) & 1U) == 0) {
            thrown.push_back(i);
        }
    }
    double sum = 0;
    long count = 0;
    // Fills the thrown positions one after another, taking only cards that lie after the last one
    // taken. Each set of replacements is thus counted once: two thrown cards and unseen a, b, c
    // give ab, ac and bc, not six ordered pairs. It is a std::function because the lambda has to
    // call itself by name.
    std::function<void(std::size_t, std::size_t)> draw = [&](std::size_t filled, std::size_t from) {
        // With keep mask 31 nothing is thrown, so the first call ends here: the count is 1 and the
        // mean is the strength of the hand as dealt.
        if (filled == thrown.size()) {
            sum += strength.Of(cards);
            ++count;
            return;
        }
        for (std::size_t next = from; next < unseen.size(); ++next) {
            cards[thrown[filled]] = unseen[next];
            draw(filled + 1, next + 1);
        }
    };
    draw(0, 0);
    return sum / static_cast<double>(count);
}

// The leftmost character is bit 0, so "11000" gives 3 and "11110" gives 15. The text needs at
// least five characters.
unsigned MaskOf(const QString& marks) {
    unsigned mask = 0;
    for (int i = 0; i < 5; ++i) {
        mask |= marks.at(i) == QLatin1Char('1') ? 1U << i : 0U;
    }
    return mask;
}

} // namespace

class TestBestDraw : public QObject {
    Q_OBJECT

    std::unique_ptr<engine::HandStrength> withJokers, withoutJokers;
    // Each is built from one of the strengths above; declared after them, they are also destroyed
    // first.
    std::unique_ptr<engine::BestDraw> drawWithJokers, drawWithoutJokers;

private slots:
    // Qt Test runs this once before the tests, which all share these objects and only read them.
    void initTestCase() {
        withJokers = std::make_unique<engine::HandStrength>(true);
        withoutJokers = std::make_unique<engine::HandStrength>(false);
        drawWithJokers = std::make_unique<engine::BestDraw>(*withJokers);
        drawWithoutJokers = std::make_unique<engine::BestDraw>(*withoutJokers);
    }

    void strengthFollowsTheShowdownOrder() {
        const engine::HandStrength& strength = *withJokers;
        QVERIFY(strength.Of(CodesOf("2S 3C 4D 5H 7S")) < strength.Of(CodesOf("2S 2C 4D 5H 7S")));
        // The two sides of a category border: a high ace still loses to a pair of twos.
        QVERIFY(strength.Of(CodesOf("AS KC QD JH 9S")) < strength.Of(CodesOf("2S 2C 4D 5H 7S")));
        QVERIFY(strength.Of(CodesOf("KS KC 4D 5H 7S")) < strength.Of(CodesOf("AS AC 4D 5H 7S")));
        // The joker completes a straight in mixed suits on the left and a straight flush in clubs
        // on the right.
        QVERIFY(strength.Of(CodesOf("* 2C 3D 4H 5S")) < strength.Of(CodesOf("* 2C 3C 4C 5C")));
        // The same ranks in other suits must tie exactly.
        QCOMPARE(strength.Of(CodesOf("KS KC 4D 5H 7S")), strength.Of(CodesOf("KD KH 4C 5S 7H")));
        QVERIFY(strength.Of(CodesOf("* * AS AC AD")) > 0.999);
    }

    // An empty expectedKeep leaves the choice of keep to the enumeration alone. Rows with a joker
    // in the hand set jokers to true, so that the deck counted from contains it.
    void bestKeepMatchesFullEnumeration_data() {
        QTest::addColumn<QString>("hand");
        QTest::addColumn<bool>("jokers");
        QTest::addColumn<QString>("expectedKeep");
        QTest::newRow("pair of kings") << "KS KC 4D 8H 2C" << true << "11000";
        QTest::newRow("pair of threes") << "3S 3C 9D QH 6C" << false << "11000";
        QTest::newRow("two pairs") << "9S 9C 5D 5H KC" << true << "11110";
        QTest::newRow("four to a flush") << "2H 7H 9H QH KS" << true << "";
        QTest::newRow("four to a flush, no jokers") << "2H 7H 9H QH KS" << false << "";
        QTest::newRow("four to an ace-high flush") << "2H 7H JH AH 5S" << false << "";
        QTest::newRow("open straight") << "5S 6C 7D 8H KC" << false << "";
        QTest::newRow("inside straight") << "5S 6C 8D 9H 2C" << false << "";
        QTest::newRow("joker and a pair") << "* QS QC 4D 8H" << true << "11100";
        QTest::newRow("joker, four to a flush") << "* 3D 8D JD 5C" << true << "";
        QTest::newRow("straight flush draw, joker") << "* 6H 7H 8H 2C" << true << "";
        QTest::newRow("joker, inside straight") << "* 5S 6C 8D KH" << true << "";
        QTest::newRow("two jokers") << "* * 7S 2C JD" << true << "";
        QTest::newRow("nothing") << "2S 5C 9D JH KC" << false << "";
        QTest::newRow("pat flush") << "2D 6D 9D JD KD" << true << "11111";
    }

    void bestKeepMatchesFullEnumeration() {
        QFETCH(QString, hand);
        QFETCH(bool, jokers);
        QFETCH(QString, expectedKeep);
        const engine::BestDraw& draw = jokers ? *drawWithJokers : *drawWithoutJokers;
        const std::array<engine::CardCode, 5> cards = CodesOf(hand);
        unsigned bestMask = 0;
        double bestValue = -1;
        // Bit i set keeps position i: mask 0 throws the whole hand, mask 31 stands pat.
        for (unsigned mask = 0; mask < 32; ++mask) {
            const double enumerated = EnumeratedValue(draw.Strength(), cards, mask);
            const double fast = draw.KeepValue(cards, mask);
            // The two ways may add in a different order, so rounding is allowed for.
            if (std::abs(enumerated - fast) > 1e-9) {
                QFAIL(qPrintable(QStringLiteral("%1, keep mask %2: enumerated %3, fast %4")
                                     .arg(hand)
                                     .arg(mask)
                                     .arg(enumerated, 0, 'g', 12)
                                     .arg(fast, 0, 'g', 12)));
            }
            // A later mask must be better by more than rounding, so among equal keeps the lowest
            // mask stays. Best has to settle ties the same way for the masks to compare equal
            // below.
            if (enumerated > bestValue + 1e-12) {
                bestValue = enumerated;
                bestMask = mask;
            }
        }
        const engine::DrawChoice choice = draw.Best(cards);
        QCOMPARE(choice.KeepMask, bestMask);
        QVERIFY(std::abs(choice.Value - bestValue) < 1e-9);
        // Tested first because MaskOf reads five characters.
        if (!expectedKeep.isEmpty()) {
            QCOMPARE(choice.KeepMask, MaskOf(expectedKeep));
        }
        // A joker is never thrown away.
        for (int i = 0; i < 5; ++i) {
            if (cards[i] > engine::LastOrdinaryCard) {
                QVERIFY((choice.KeepMask >> i) & 1U);
            }
        }
    }
};

QTEST_APPLESS_MAIN(TestBestDraw)
#include "tst_best_draw.moc"
