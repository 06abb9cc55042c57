// Hands named with their ranks, from the code the evaluator makes, in both languages of the string
// library the game packs: every category, the irregular forms of the rank names, the joker counted as
// the rank it stands for, and what is said when a code or a text is not as expected.
#include "Cards.h"
#include "Evaluator.h"
#include "HandDescription.h"
#include "LangTexts.h"
#include "ResourceLibrary.h"

#include <QtTest>

#include <memory>

namespace {
// The texts of a language as the table keeps them when it switches to it.
LangTexts ReadLanguage(int offset) {
    LangTexts texts;
    const std::unique_ptr<ResourceLibrary> library = ResourceLibrary::Open(QStringLiteral("langlib.dll"));
    // A library that does not open gives a default LangTexts rather than an error; the check in
    // initTestCase is what notices it.
    if (!library) {
        return texts;
    }
    // Ids start at 1 and the last one counts, hence <=. Numbers that are no text id are passed
    // over.
    for (int id = 1; id <= LanguageTextCount; ++id) {
        if (IsLanguageTextId(id)) {
            // The offset goes into the id that is read but not into the one that is kept, so both
            // languages fill the same slots and the same index finds a text in either.
            KeepText(texts, id, CutText(library->LoadString(id + offset), TextLength));
        }
    }
    return texts;
}

// Card codes: (rank - 2) x 4 + suit, suits 1..4 spades, clubs, diamonds, hearts; a joker above them.
constexpr int Code(int rank, int suit) {
    // The lowest code is 1, the two of spades; the ace of spades is (14 - 2) x 4 + 1 = 49 and the
    // ace of hearts, the highest, 52.
    return (rank - 2) * 4 + suit;
}
constexpr int S = 1, C = 2, D = 3, H = 4;
constexpr int Joker = engine::LastOrdinaryCard + 1;

// Takes the cards through the evaluator, so that a row states what is held and not the code
// expected of it. The loop runs over the size of the hand, so the list must hold at least that
// many cards.
engine::HandCode CodeOf(const QList<int>& cards) {
    engine::Hand hand{};
    for (std::size_t i = 0; i < hand.size(); ++i) {
        hand[i] = engine::MakeHandCard(static_cast<engine::CardCode>(cards[static_cast<qsizetype>(i)]));
    }
    return engine::RankHand(hand);
}
} // namespace

// Qt Test calls each slot once for every row of the slot with the same name and _data at its end;
// a slot without one runs once.
class TestHandDescription : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs this before the other tests and skips them when it fails, so missing texts show
    // as one failure here and not as one in every row.
    void initTestCase() {
        russian = ReadLanguage(0);
        english = ReadLanguage(EnglishIdOffset);
        QVERIFY2(!russian.HandPatterns[0].isEmpty() && !english.HandPatterns[0].isEmpty(),
                 "the string library has the hands' words");
    }

    void namesEveryCategoryWithItsRanks_data() {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("russian");
        QTest::addColumn<QString>("english");
        QTest::newRow("high card") << "AMLHFC"
                                   << "Старшая карта: туз"
                                   << "High card, ace";
        QTest::newRow("high card, queen") << "AKHGDA"
                                          << "Старшая карта: дама"
                                          << "High card, queen";
        // The pair comes before the side cards even when one of them is higher: L is the king, M
        // the ace beside it, and the name must take the L.
        QTest::newRow("pair of kings") << "BLMFBA"
                                       << "Пара королей"
                                       << "One pair, kings";
        QTest::newRow("pair of sixes") << "BEKHAA"
                                       << "Пара шестёрок"
                                       << "One pair, sixes";
        QTest::newRow("pair of twos") << "BAMLKA"
                                      << "Пара двоек"
                                      << "One pair, twos";
        // J and C are the two pairs, jacks and fours; the H after them is the odd nine, which the
        // name leaves out.
        QTest::newRow("jacks and fours") << "CJCHAA"
                                         << "Две пары, валетов и четвёрок"
                                         << "Two pairs, jacks and fours";
        QTest::newRow("queens and fives") << "CKDLAA"
                                          << "Две пары, дам и пятёрок"
                                          << "Two pairs, queens and fives";
        QTest::newRow("three eights") << "DGMAAA"
                                      << "Тройка восьмёрок"
                                      << "Three of a kind, eights";
        QTest::newRow("straight to the nine") << "EHAAAA"
                                              << "Стрит до девятки"
                                              << "Straight to the nine";
        // The ace counts low here, so the straight is named by D, its five, and the ace is not
        // mentioned.
        QTest::newRow("ace to five") << "EDAAAA"
                                     << "Стрит до пятёрки"
                                     << "Straight to the five";
        QTest::newRow("straight to the ace") << "EMAAAA"
                                             << "Стрит до туза"
                                             << "Straight to the ace";
        QTest::newRow("flush, ace high") << "FMHFCA"
                                         << "Флеш, старшая карта: туз"
                                         << "Flush, ace high";
        QTest::newRow("flush, jack high") << "FJIGDA"
                                          << "Флеш, старшая карта: валет"
                                          << "Flush, jack high";
        QTest::newRow("tens over threes") << "GIBAAA"
                                          << "Фулл-хаус из трёх десяток и двух троек"
                                          << "Full house, tens over threes";
        // The three of a kind leads although the pair is higher: B for the threes, then H for the
        // nines. Naming the higher rank first would fail here.
        QTest::newRow("threes over nines") << "GBHAAA"
                                           << "Фулл-хаус из трёх троек и двух девяток"
                                           << "Full house, threes over nines";
        QTest::newRow("four jacks") << "HJEAAA"
                                    << "Каре валетов"
                                    << "Four of a kind, jacks";
        QTest::newRow("straight flush to the king") << "ILAAAA"
                                                    << "Стрит-флеш до короля"
                                                    << "Straight flush to the king";
        QTest::newRow("straight flush to the queen") << "IKAAAA"
                                                     << "Стрит-флеш до дамы"
                                                     << "Straight flush to the queen";
        QTest::newRow("five tens") << "JIAAAA"
                                   << "Покер: пять десяток"
                                   << "Five of a kind, tens";
        QTest::newRow("five aces") << "JMAAAA"
                                   << "Покер: пять тузов"
                                   << "Five of a kind, aces";
    }
    void namesEveryCategoryWithItsRanks() {
        QFETCH(QString, code);
        QFETCH(QString, russian);
        QFETCH(QString, english);
        const engine::HandCode hand = code.toStdString();
        // The fetched strings hide the members of the same names, so the texts of the language
        // need this->.
        QCOMPARE(HandDescription(hand, this->russian), russian);
        QCOMPARE(HandDescription(hand, this->english), english);
    }

    // The hands ranked by the evaluator: a joker is the rank it makes, not a rank of its own.
    void countsTheJokerAsTheRankItStandsFor_data() {
        QTest::addColumn<QList<int>>("cards");
        QTest::addColumn<QString>("russian");
        QTest::addColumn<QString>("english");
        QTest::newRow("pair of aces")
            << QList<int>{Joker, Code(14, S), Code(13, C), Code(9, D), Code(4, H)} << "Пара тузов"
            << "One pair, aces";
        // The joker could also be the four, for a straight to the eight; the evaluator must take
        // the nine, the better end.
        QTest::newRow("straight to the nine")
            << QList<int>{Joker, Code(5, S), Code(6, C), Code(7, D), Code(8, H)} << "Стрит до девятки"
            << "Straight to the nine";
        QTest::newRow("flush, ace high") << QList<int>{Joker, Code(14, S), Code(9, S), Code(7, S), Code(4, S)}
                                         << "Флеш, старшая карта: туз"
                                         << "Flush, ace high";
        // With two fives and two nines the joker joins the nines, as nines over fives beat fives
        // over nines.
        QTest::newRow("full house") << QList<int>{Joker, Code(5, S), Code(5, C), Code(9, D), Code(9, H)}
                                    << "Фулл-хаус из трёх девяток и двух пятёрок"
                                    << "Full house, nines over fives";
        // The two jokers have codes of their own, one after the other, and both count as tens.
        QTest::newRow("five tens") << QList<int>{Joker, Joker + 1, Code(10, S), Code(10, C), Code(10, D)}
                                   << "Покер: пять десяток"
                                   << "Five of a kind, tens";
        QTest::newRow("straight flush to the king")
            << QList<int>{Joker, Code(9, H), Code(10, H), Code(11, H), Code(12, H)} << "Стрит-флеш до короля"
            << "Straight flush to the king";
    }
    void countsTheJokerAsTheRankItStandsFor() {
        QFETCH(QList<int>, cards);
        QFETCH(QString, russian);
        QFETCH(QString, english);
        const engine::HandCode code = CodeOf(cards);
        QCOMPARE(HandDescription(code, this->russian), russian);
        QCOMPARE(HandDescription(code, this->english), english);
    }

    // A code or a text not as expected gives the plain category name, or nothing for no category.
    void fallsBackToTheCategoryName_data() {
        QTest::addColumn<QString>("code");
        QTest::addColumn<int>("emptiedPattern"); // -1 for none
        QTest::addColumn<QString>("expected");
        QTest::newRow("no code") << "" << -1 << "";
        // K is the letter just after J, the last category; the row below tries @, the character
        // just before A.
        QTest::newRow("no category") << "KLAAAA" << -1 << "";
        QTest::newRow("below the categories") << "@LAAAA" << -1 << "";
        // N is one past M, the ace. The category letter is still good, so its name is given
        // without a rank.
        QTest::newRow("joker's rank letter") << "BNAAAA" << -1 << "One pair";
        QTest::newRow("letter below the ranks") << "B@AAAA" << -1 << "One pair";
        QTest::newRow("code too short for its ranks") << "C" << -1 << "Two pair";
        // Patterns are indexed by category from 0, so G is 6. The next row empties 5, the flush,
        // which must leave the full house as it was.
        QTest::newRow("no words for the category") << "GIBAAA" << 6 << "Full house";
        QTest::newRow("another category's words missing") << "GIBAAA" << 5 << "Full house, tens over threes";
    }
    void fallsBackToTheCategoryName() {
        QFETCH(QString, code);
        QFETCH(int, emptiedPattern);
        QFETCH(QString, expected);
        // A copy, so that a pattern emptied for one row is still there for the rows after it.
        LangTexts texts = english;
        // Without this check the -1 would turn into a huge index in the cast.
        if (emptiedPattern >= 0) {
            texts.HandPatterns[static_cast<std::size_t>(emptiedPattern)].clear();
        }
        QCOMPARE(HandDescription(code.toStdString(), texts), expected);
    }

    void missingRankNameGivesTheCategoryName() {
        LangTexts texts = russian;
        texts.RankGroup[12].clear(); // aces
        // M is the thirteenth rank letter, index 12, the name just emptied; B is category 1. The
        // kings of the next check are L, index 11, and keep their full name although an ace lies
        // beside them.
        QCOMPARE(HandDescription("BMLHCA", texts), texts.CategoryNames[1]);
        QCOMPARE(HandDescription("BLMHCA", texts), QStringLiteral("Пара королей"));
    }

private:
    // Both are filled once in initTestCase and only read after that; a test that spoils a text
    // does so in its own copy.
    LangTexts russian;
    LangTexts english;
};

QTEST_MAIN(TestHandDescription)
#include "tst_hand_description.moc"
