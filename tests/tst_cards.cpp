// Card codes, their picture names, the shuffle, drawing, sorting and exchanging cards.
#include <QtTest>

#include <algorithm>
#include <set>

#include "Cards.h"
#include "HandText.h"
#include "ScriptedRandom.h"

using engine::CardCode;
using engine::Deck;
using engine::Hand;

namespace {

// Works on a sorted copy, so the caller's deck keeps its order for the failure message. After
// sorting, position p has to hold p + 1; a duplicate or a missing code breaks that. With 7 twice
// and no 8, for instance, position 7 holds 7 instead of 8 and the result is false.
bool IsPermutationOfAllCodes(const Deck& deck) {
    Deck sorted = deck;
    std::sort(sorted.begin(), sorted.end());
    for (int position = 0; position < 54; ++position) {
        if (sorted[position] != position + 1) {
            return false;
        }
    }
    return true;
}

// Gives the deck as decimal codes separated by spaces, so a failed check prints the whole deck
// instead of just saying that two decks differ.
QString DeckText(const Deck& deck) {
    QStringList codes;
    for (CardCode code : deck) {
        codes << QString::number(code);
    }
    return codes.join(QLatin1Char(' '));
}

} // namespace

// Qt Test runs the private slots as test functions and calls the slot of the same name ending in
// _data first to get its rows. A failing QCOMPARE or QVERIFY returns from the slot at once, so the
// later checks of that row are skipped.
class TestCards : public QObject {
    Q_OBJECT
private slots:
    // Codes run through the four suits within a rank, starting at the deuces: code = (rank - 2) *
    // 4 + suit, with spades 1, clubs 2, diamonds 3 and hearts 4. The king of diamonds is (13 - 2)
    // * 4 + 3 = 47. Jokers stand outside the formula with suit 5 and rank 15.
    void cardProperties_data() {
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("suit");
        QTest::addColumn<int>("rank");
        QTest::addColumn<QString>("name");
        QTest::newRow("0 no card") << 0 << 0 << 0 << "";
        QTest::newRow("1 deuce of spades") << 1 << 1 << 2 << "2S";
        QTest::newRow("4 deuce of hearts") << 4 << 4 << 2 << "2H";
        QTest::newRow("5 three of spades") << 5 << 1 << 3 << "3S";
        // Picture names are not the notation of the hand texts further down: the ten is written
        // "10" here and "T" there, the queen "D" here and "Q" there.
        QTest::newRow("36 ten of hearts") << 36 << 4 << 10 << "10H";
        QTest::newRow("37 jack of spades") << 37 << 1 << 11 << "JS";
        QTest::newRow("41 queen of spades") << 41 << 1 << 12 << "DS";
        QTest::newRow("43 queen of diamonds") << 43 << 3 << 12 << "DD";
        QTest::newRow("47 king of diamonds") << 47 << 3 << 13 << "KD";
        QTest::newRow("49 ace of spades") << 49 << 1 << 14 << "AS";
        QTest::newRow("50 ace of clubs") << 50 << 2 << 14 << "AC";
        QTest::newRow("52 ace of hearts") << 52 << 4 << 14 << "AH";
        QTest::newRow("53 joker") << 53 << 5 << 15 << "JJ";
        QTest::newRow("54 joker") << 54 << 5 << 15 << "JJ";
        // A code above 54 gets the joker's suit, rank and name, yet MakeHandCard has to keep the
        // code itself: the record must still hold 200.
        QTest::newRow("200 counts as a joker") << 200 << 5 << 15 << "JJ";
    }
    void cardProperties() {
        QFETCH(int, code);
        QFETCH(int, suit);
        QFETCH(int, rank);
        QFETCH(QString, name);
        const auto card = static_cast<CardCode>(code);
        QCOMPARE(int(engine::CardSuit(card)), suit);
        QCOMPARE(int(engine::CardRank(card)), rank);
        QCOMPARE(QString::fromStdString(engine::CardResourceName(card)), name);
        const engine::HandCard handCard = engine::MakeHandCard(card);
        QCOMPARE(int(handCard.Code), code);
        QCOMPARE(int(handCard.Suit), suit);
        QCOMPARE(int(handCard.Rank), rank);
        // A freshly made record starts unmarked.
        QCOMPARE(int(handCard.Keep), 0);
    }

    // Rebuilds the code from rank and suit, so the two functions are checked against each other
    // over the whole range, not just for the sampled rows. The set drops repeated names, so a size
    // of 52 shows that no two cards share a picture.
    void everyOrdinaryCardIsItsRankAndSuit() {
        std::set<std::string> names;
        for (int code = 1; code <= 52; ++code) {
            const auto card = static_cast<CardCode>(code);
            QCOMPARE((engine::CardRank(card) - 2) * 4 + engine::CardSuit(card), code);
            names.insert(engine::CardResourceName(card));
        }
        QCOMPARE(names.size(), size_t(52));
    }

    // The script plays the given exchanges first and then exchanges of position 5 with itself, which
    // move nothing; "changed" gives, as position and card, every position that ends up holding another
    // card than position + 1.
    void shuffleDeck_data() {
        QTest::addColumn<int>("lastPosition");
        QTest::addColumn<QList<int>>("exchanges");
        QTest::addColumn<QList<int>>("changed");
        QTest::newRow("no exchange moves a card") << 53 << QList<int>{} << QList<int>{};
        // 0<->53 then 0<->1: position 0 holds 2, 1 holds 54, 53 holds 1.
        QTest::newRow("exchanges in order, first position drawn first")
            << 53 << QList<int>{0, 53, 0, 1} << QList<int>{0, 2, 1, 54, 53, 1};
        // 500 fives fill the first 250 exchanges with no effect, so the exchange of 52 and 53 is
        // number 251. A loop that stopped one exchange early would leave the deck in order and
        // fail this row.
        QTest::newRow("the last of the 251 exchanges counts")
            << 53 << (QList<int>(500, 5) << 52 << 53) << QList<int>{52, 54, 53, 53};
        // Position 9 is the highest that can be drawn here, but the expected deck still has 54
        // cards: positions 10 to 53 must hold their own codes, so the whole deck is laid out
        // whatever the last position is.
        QTest::newRow("a lower last position narrows the draws")
            << 9 << QList<int>{9, 0} << QList<int>{0, 10, 9, 1};
    }
    void shuffleDeck() {
        QFETCH(int, lastPosition);
        QFETCH(QList<int>, exchanges);
        QFETCH(QList<int>, changed);
        std::deque<int> script(exchanges.begin(), exchanges.end());
        // 251 exchanges take two draws apiece, hence 502 values; the missing ones are filled with
        // 5.
        script.resize(502, 5);
        ScriptedRandom random(script);
        Deck deck;
        // 99 is not a code the shuffle lays out, so a position it failed to write would show up in
        // the comparison.
        deck.fill(99);

        engine::ShuffleDeck(deck, lastPosition, random);

        // The call log pins the protocol as well as the result: one reseed before the first draw,
        // then 502 draws with the bound lastPosition + 1. For last position 9 the entries read
        // int(10), with 9 itself still a possible result.
        QStringList expectedCalls{QStringLiteral("reseed")};
        for (int draw = 0; draw < 502; ++draw) {
            expectedCalls << QStringLiteral("int(%1)").arg(lastPosition + 1);
        }
        QCOMPARE(random.Calls(), expectedCalls);
        Deck expected;
        for (int position = 0; position < 54; ++position) {
            expected[position] = static_cast<CardCode>(position + 1);
        }
        // Reads the list in pairs: the position first, then the card it must hold.
        for (int index = 0; index + 1 < changed.size(); index += 2) {
            expected[changed[index]] = static_cast<CardCode>(changed[index + 1]);
        }
        QCOMPARE(DeckText(deck), DeckText(expected));
    }

    // A stacked deck is taken whole, once: nothing is drawn for it, and the next shuffle draws again.
    void shuffleTakesAStackedDeck() {
        // The zeros exchange position 0 with itself and are meant for the second shuffle; the
        // first must leave them untouched.
        ScriptedRandom random(std::deque<int>(502, 0));
        random.StackDeck({54, 1, 13});
        Deck deck{};

        engine::ShuffleDeck(deck, 53, random);

        QCOMPARE(random.Calls(), QStringList{QStringLiteral("deck")});
        QVERIFY2(IsPermutationOfAllCodes(deck), qPrintable(DeckText(deck)));
        QCOMPARE(deck[0], CardCode{54});
        QCOMPARE(deck[1], CardCode{1});
        QCOMPARE(deck[2], CardCode{13});
        // Only three cards were stacked. The rest follow in ascending order without those three,
        // so the lowest free code, 2, comes next.
        QCOMPARE(deck[3], CardCode{2});
        engine::ShuffleDeck(deck, 53, random);
        // One entry for the stacked deck, one for the reseed and 502 draws make 504; the script
        // must then be empty.
        QCOMPARE(random.Calls().size(), 1 + 1 + 502);
        QVERIFY(random.ScriptUsedUp());
    }

    // The order is unpredictable with the real generator, so only the invariant is checked: no
    // card is lost or doubled. The deck is reused, so later rounds start from an already shuffled
    // one.
    void shuffleDeckWithTheProcessGeneratorGivesAPermutation() {
        Deck deck{};
        for (int round = 0; round < 20; ++round) {
            engine::ShuffleDeck(deck, 53, engine::ProcessRandom());
            QVERIFY2(IsPermutationOfAllCodes(deck), qPrintable(DeckText(deck)));
        }
    }

    // "top" is laid into an otherwise all-deuce deck from startPosition on.
    void drawCard_data() {
        QTest::addColumn<QString>("top");
        QTest::addColumn<int>("startPosition");
        QTest::addColumn<bool>("jokersAllowed");
        QTest::addColumn<QString>("drawn");
        QTest::addColumn<int>("endPosition");
        // The first draw skips position 0 and takes 1, the second skips 2 and takes 3, leaving the
        // deal at 4. Skipped jokers are used up, not left for a later draw.
        QTest::newRow("jokers off pass over both jokers") << "* 3S * 5S" << 0 << false << "3S 5S" << 4;
        QTest::newRow("jokers on take them") << "* 3S * 5S" << 0 << true << "* 3S" << 2;
        QTest::newRow("continues where the deal left off") << "KH AD" << 10 << false << "KH AD" << 12;
        // Both jokers are passed over, which takes the position to 54, one past the last card.
        // "--" is the text for no card.
        QTest::newRow("jokers off at the very end: no card") << "* *" << 52 << false << "--" << 54;
        QTest::newRow("last card, then no card") << "9C" << 53 << false << "9C --" << 54;
        QTest::newRow("past the end stays past the end") << "" << 54 << true << "-- --" << 54;
    }
    void drawCard() {
        QFETCH(QString, top);
        QFETCH(int, startPosition);
        QFETCH(bool, jokersAllowed);
        QFETCH(QString, drawn);
        QFETCH(int, endPosition);
        Deck deck;
        deck.fill(1);
        const std::vector<CardCode> codes = ParseCards(top);
        // startPosition plus the number of cards must not exceed 54, or the copy runs past the
        // deck. Starting at 54 is fine with an empty "top", as nothing is copied.
        std::copy(codes.begin(), codes.end(), deck.begin() + startPosition);
        auto deckPos = static_cast<std::uint8_t>(startPosition);

        QStringList got;
        // The number of words in "drawn" decides how many draws are made, so "9C --" also tests
        // the draw after the last card.
        for (qsizetype draw = 0; draw < drawn.split(QLatin1Char(' ')).size(); ++draw) {
            got << CardText(engine::DrawCard(deck, deckPos, jokersAllowed));
        }
        QCOMPARE(got.join(QLatin1Char(' ')), drawn);
        QCOMPARE(int(deckPos), endPosition);
    }

    // Each record carries its Keep byte along, so the test sees whole records move, and stay in order
    // when codes are equal.
    void sortHand_data() {
        QTest::addColumn<QList<int>>("codes");
        QTest::addColumn<QList<int>>("keeps");
        QTest::addColumn<QList<int>>("sortedCodes");
        QTest::addColumn<QList<int>>("sortedKeeps");
        QTest::newRow("jokers last, 53 before 54")
            << QList<int>{54, 12, 53, 3, 40} << QList<int>{1, 0, 0, 1, 0} << QList<int>{3, 12, 40, 53, 54}
            << QList<int>{1, 0, 0, 0, 1};
        QTest::newRow("reversed") << QList<int>{52, 40, 30, 20, 1} << QList<int>{1, 1, 0, 0, 0}
                                  << QList<int>{1, 20, 30, 40, 52} << QList<int>{0, 0, 0, 1, 1};
        QTest::newRow("already sorted") << QList<int>{2, 3, 4, 5, 6} << QList<int>{0, 1, 0, 1, 0}
                                        << QList<int>{2, 3, 4, 5, 6} << QList<int>{0, 1, 0, 1, 0};
        QTest::newRow("equal codes keep their order")
            << QList<int>{5, 5, 5, 2, 2} << QList<int>{1, 0, 1, 0, 1} << QList<int>{2, 2, 5, 5, 5}
            << QList<int>{0, 1, 1, 0, 1};
    }
    void sortHand() {
        QFETCH(QList<int>, codes);
        QFETCH(QList<int>, keeps);
        QFETCH(QList<int>, sortedCodes);
        QFETCH(QList<int>, sortedKeeps);
        Hand hand;
        for (int position = 0; position < 5; ++position) {
            hand[position] = engine::MakeHandCard(static_cast<CardCode>(codes[position]));
            hand[position].Keep = static_cast<std::uint8_t>(keeps[position]);
        }

        engine::SortHand(hand);

        QList<int> gotCodes, gotKeeps;
        for (const engine::HandCard& card : hand) {
            gotCodes << card.Code;
            gotKeeps << card.Keep;
            // Suit and rank are derived again from the code, which catches a sort that moves codes
            // but leaves the other fields behind.
            QCOMPARE(int(card.Suit), int(engine::CardSuit(card.Code)));
            QCOMPARE(int(card.Rank), int(engine::CardRank(card.Code)));
        }
        QCOMPARE(gotCodes, sortedCodes);
        QCOMPARE(gotKeeps, sortedKeeps);
    }

    // The deck holds "top" from position 0 on, then deuces.
    void exchangeCards_data() {
        QTest::addColumn<QString>("cards");
        QTest::addColumn<QString>("marks");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("top");
        QTest::addColumn<bool>("jokersAllowed");
        QTest::addColumn<bool>("sortAfter");
        QTest::addColumn<QString>("result");
        QTest::addColumn<int>("endPosition");
        QTest::newRow("two of three unmarked: the first two in hand order")
            << "4S KH 5D KS 9C"
            << "01010" << 2 << "7H 9D QS" << false << false << "7H KH 9D KS 9C" << 2;
        // Two cards are exchanged but four deck positions are consumed, because the jokers at 0
        // and 2 are passed over.
        QTest::newRow("jokers off: jokers in the deck passed over")
            << "4S KH 5D KS 9C"
            << "01010" << 2 << "* 7H * 9D" << false << false << "7H KH 9D KS 9C" << 4;
        QTest::newRow("jokers on: a joker is taken")
            << "4S KH 5D KS 9C"
            << "01010" << 2 << "* 7H" << true << false << "* KH 7H KS 9C" << 2;
        QTest::newRow("none to change") << "4S KH 5D KS 9C"
                                        << "01010" << 0 << "7H" << false << false << "4S KH 5D KS 9C" << 0;
        QTest::newRow("all marked") << "TS JS QS KS AS"
                                    << "11111" << 1 << "7H" << false << false << "TS JS QS KS AS" << 0;
        // Three cards are unmarked, so three are drawn although five are asked for; the 2C stays
        // in the deck and the position stops at 3.
        QTest::newRow("count beyond the unmarked changes every unmarked card")
            << "4S KH 5D KS 9C"
            << "01010" << 5 << "7H 9D QS 2C" << false << false << "7H KH 9D KS QS" << 3;
        // Before sorting the hand is 7H KH 9D KS 9C, with codes 24, 48, 31, 45 and 30. Sorting by
        // code puts clubs before diamonds and spades before hearts within a rank.
        QTest::newRow("sorted after the exchange")
            << "4S KH 5D KS 9C"
            << "01010" << 2 << "7H 9D" << false << true << "7H 9C 9D KS KH" << 2;
    }
    void exchangeCards() {
        QFETCH(QString, cards);
        QFETCH(QString, marks);
        QFETCH(int, count);
        QFETCH(QString, top);
        QFETCH(bool, jokersAllowed);
        QFETCH(bool, sortAfter);
        QFETCH(QString, result);
        QFETCH(int, endPosition);
        Hand hand = ParseHand(cards, marks);
        Deck deck;
        deck.fill(1);
        const std::vector<CardCode> codes = ParseCards(top);
        std::copy(codes.begin(), codes.end(), deck.begin());
        std::uint8_t deckPos = 0;

        engine::ExchangeCards(hand, count, deck, deckPos, jokersAllowed, sortAfter);

        QCOMPARE(HandText(hand), result);
        // The marks are cleared in all rows, even when no card was exchanged, so code that needs
        // them has to read them before the exchange.
        QCOMPARE(MarksText(hand), QStringLiteral("00000"));
        QCOMPARE(int(deckPos), endPosition);
        for (const engine::HandCard& card : hand) {
            // The rank has to be renewed along with the code when a card is replaced.
            QCOMPARE(int(card.Rank), int(engine::CardRank(card.Code)));
        }
    }

    void unmarkedCount_data() {
        QTest::addColumn<QString>("marks");
        QTest::addColumn<int>("unmarked");
        QTest::newRow("none marked") << "00000" << 5;
        QTest::newRow("pair marked") << "01010" << 3;
        QTest::newRow("all marked") << "11111" << 0;
    }
    void unmarkedCount() {
        QFETCH(QString, marks);
        QFETCH(int, unmarked);
        // The cards are just filler; only the marks, one digit per position with 1 for a marked
        // card, affect the count.
        QCOMPARE(engine::UnmarkedCount(ParseHand(QStringLiteral("4S KH 5D KS 9C"), marks)), unmarked);
    }
};

// Generates a main that creates no application object, so these tests must not rely on an event
// loop. The moc output is included after it because the Q_OBJECT class is defined in this source
// file rather than in a header.
QTEST_APPLESS_MAIN(TestCards)
#include "tst_cards.moc"
