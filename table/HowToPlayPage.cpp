/*
 * Gathers everything the How to play page shows into one HowToPlayPage value. MakeHowToPlayPage
 * fills it from top to bottom: the steps of a deal, the keys, then the example hands with their
 * names and pictures. The helpers pick texts by their ids, and the settings decide which rules are
 * told. Those ids come from HowToPlayText, whose ranges are walked in order, so the numbering of
 * the texts sets the order on the page.
 */
#include "HowToPlayPage.h"

#include "CardNames.h"
#include "DeckPictures.h"
#include "HandDescription.h"
#include "Settings.h"
#include "TableCodes.h"

namespace {
// Card codes: (rank - 2) x 4 + suit, the suits 1..4 spades, clubs, diamonds, hearts.
constexpr engine::CardCode Card(int rank, int suit) {
    // The nine of hearts is (9 - 2) x 4 + 4 = 32.
    return static_cast<engine::CardCode>((rank - 2) * 4 + suit);
}
constexpr int Spades = 1, Clubs = 2, Diamonds = 3, Hearts = 4;
constexpr int Jack = 11, Queen = 12, King = 13, Ace = 14;
// The first code past the ordinary cards, which HistoryCard too takes for a joker.
constexpr engine::CardCode Joker = engine::LastOrdinaryCard + 1;

// The choices of the rules dialog's circles group, with their items' texts.
constexpr std::uint8_t CircleChoices[] = {3, 5, 99};
// The item texts follow one another in the order of CircleChoices: 3 has text 44, 5 has 45 and 99
// has 46. A choice added there needs its text at the matching place.
constexpr int FirstCirclesItem = 44;
constexpr std::uint8_t NoCircleLimit = 99;

// The id is not checked, so it must lie within 0..LanguageTextCount. The result is a copy, which
// callers may change without touching the language's texts.
QString Of(const std::array<QString, LanguageTextCount + 1>& text, int id) {
    return text[static_cast<std::size_t>(id)];
}

// The limit in force as the rules dialog names it, or its number where the settings file holds another.
QString CirclesName(const std::array<QString, LanguageTextCount + 1>& text, std::uint8_t cycles) {
    for (std::size_t item = 0; item < std::size(CircleChoices); ++item) {
        if (CircleChoices[item] == cycles) {
            return Of(text, FirstCirclesItem + static_cast<int>(item));
        }
    }
    // A limit of 7, for instance, is among no choices and reads "7".
    return QString::number(cycles);
}

// Texts 462 to 464 come first, then the limit by its name, the last move by the bare number, the
// rules 467 to 474, and one of the two joker texts.
QStringList DealSteps(const std::array<QString, LanguageTextCount + 1>& text, const Settings& settings) {
    using namespace HowToPlayText;
    QStringList steps;
    for (int id = FirstDealStep; id < CirclesInForce; ++id) {
        steps << Of(text, id);
    }
    steps << FillIn(Of(text, CirclesInForce), CirclesName(text, settings.Cycles));
    // Without a limit no move of a round is the last one.
    if (settings.Cycles != NoCircleLimit) {
        steps << FillIn(Of(text, LastCircleMove), QString::number(settings.Cycles));
    }
    for (int id = FirstRuleStep; id <= LastRuleStep; ++id) {
        steps << Of(text, id);
    }
    steps << Of(text, settings.Jokers ? JokersPlay : NoJokers);
    // A text the language lacks is left out rather than shown as an empty step.
    steps.removeAll(QString());
    return steps;
}

// A text is taken only if it splits into exactly two parts; an empty one, or one with no bar or
// with two, gives no row.
QList<HowToPlayKey> Keys(const std::array<QString, LanguageTextCount + 1>& text) {
    QList<HowToPlayKey> keys;
    for (int id = HowToPlayText::FirstKey; id <= HowToPlayText::LastKey; ++id) {
        const QStringList parts = Of(text, id).split(QLatin1Char('|'));
        if (parts.size() == 2) {
            keys << HowToPlayKey{parts[0], parts[1]};
        }
    }
    return keys;
}
} // namespace

// Built on the first call and kept, so the reference stays valid. Each letter must be the category
// its cards really rank as, because the page takes the title from the letter and the description
// from the cards.
const std::array<ExampleHand, 10>& ExampleHands() {
    static const std::array<ExampleHand, 10> hands = {{
        {'J', {Card(9, Spades), Card(9, Hearts), Card(9, Diamonds), Card(9, Clubs), Joker}},
        {'I', {Card(9, Hearts), Card(8, Hearts), Card(7, Hearts), Card(6, Hearts), Card(5, Hearts)}},
        {'H',
         {Card(Queen, Spades), Card(Queen, Hearts), Card(Queen, Diamonds), Card(Queen, Clubs),
          Card(4, Diamonds)}},
        {'G', {Card(10, Spades), Card(10, Hearts), Card(10, Clubs), Card(3, Diamonds), Card(3, Spades)}},
        {'F', {Card(Ace, Clubs), Card(Jack, Clubs), Card(8, Clubs), Card(6, Clubs), Card(2, Clubs)}},
        {'E',
         {Card(King, Clubs), Card(Queen, Hearts), Card(Jack, Spades), Card(10, Diamonds), Card(9, Clubs)}},
        {'D', {Card(7, Spades), Card(7, Hearts), Card(7, Diamonds), Card(King, Clubs), Card(2, Spades)}},
        {'C', {Card(Jack, Spades), Card(Jack, Diamonds), Card(4, Clubs), Card(4, Hearts), Card(Ace, Spades)}},
        {'B', {Card(King, Hearts), Card(King, Clubs), Card(9, Spades), Card(6, Diamonds), Card(3, Clubs)}},
        {'A', {Card(Ace, Spades), Card(Jack, Diamonds), Card(8, Clubs), Card(5, Hearts), Card(3, Diamonds)}},
    }};
    return hands;
}

HowToPlayPage MakeHowToPlayPage(const std::array<QString, LanguageTextCount + 1>& text,
                                const LangTexts& texts, const Settings& settings, const DeckPictures* deck,
                                double cardScale, qreal devicePixelRatio) {
    HowToPlayPage page;
    // "How to play..." becomes "How to play"; the change is made on the copy from Of.
    page.Caption = Of(text, HowToPlayText::MenuItem).remove(QStringLiteral("...")).trimmed();
    page.DealHeading = Of(text, HowToPlayText::DealHeading);
    page.DealSteps = DealSteps(text, settings);
    page.KeysHeading = Of(text, HowToPlayText::KeysHeading);
    page.Keys = Keys(text);
    page.HandsHeading = Of(text, HowToPlayText::HandsHeading);
    page.OkCaption = texts.OkCaption;
    // The colours come from the settings passed in, so the caller puts the looks in force there
    // first, as HowToPlayClick does.
    page.TableColor = settings.Looks.DeskColor;
    page.HandColor = settings.Looks.StatusColor;
    for (const ExampleHand& example : ExampleHands()) {
        HowToPlayHand hand;
        // The letters count from A, so J gives index 9, the last of the ten names.
        hand.Title = texts.CategoryNames[static_cast<std::size_t>(example.Category - 'A')];
        engine::Hand cards{};
        for (std::size_t i = 0; i < cards.size(); ++i) {
            cards[i] = engine::MakeHandCard(example.Cards[i]);
            hand.CardNames[i] = CardName(example.Cards[i], texts);
            // Without a deck the pictures stay as they were created, while the card names above
            // are still filled in.
            if (deck) {
                hand.Cards[i] =
                    deck->Picture(QString::fromStdString(engine::CardResourceName(example.Cards[i])),
                                  cardScale, devicePixelRatio);
            }
        }
        // Ranked like a dealt hand, so in the first example the joker counts as a fifth nine.
        hand.Description = HandDescription(engine::RankHand(cards), texts);
        page.Hands << hand;
    }
    return page;
}
