/*
 * Converts one-byte card codes into suits, ranks, picture names and hand records, and serves cards
 * from a shuffled deck. Suit and rank are always computed from the code, so replacing a card means
 * building a new record with MakeHandCard. The deck is read front to back through a position the
 * caller owns: DrawCard advances it and ExchangeCards passes it on, while ShuffleDeck leaves it
 * alone.
 */
#include "Cards.h"

#include <algorithm>
#include <numeric>

namespace engine {

std::uint8_t CardSuit(CardCode code) {
    if (code == 0) {
        return 0;
    }
    if (code > LastOrdinaryCard) {
        return JokerSuit;
    }
    // The fourth suit of each rank divides evenly: code 44 gives remainder 0, hence suit 4, while
    // 43 gives 3.
    const std::uint8_t suit = code % 4;
    return suit == 0 ? 4 : suit;
}

std::uint8_t CardRank(CardCode code) {
    if (code == 0) {
        return 0;
    }
    if (code > LastOrdinaryCard) {
        return JokerRank;
    }
    // Taking 1 off first keeps the fourth suit in its own rank: code 4 gives 3 / 4 + 2 = 2, where
    // 4 / 4 + 2 would give 3.
    return static_cast<std::uint8_t>((code - 1) / 4 + 2);
}

std::string CardResourceName(CardCode code) {
    if (code == 0) {
        return {};
    }
    if (code > LastOrdinaryCard) {
        return "JJ";
    }
    // The decks name the queen "D" (dame).
    static constexpr const char* courtTexts[] = {"J", "D", "K", "A"};
    static constexpr char suitLetters[] = {'S', 'C', 'D', 'H'};
    const int rank = CardRank(code);
    std::string name = rank <= 10 ? std::to_string(rank) : courtTexts[rank - 11];
    name += suitLetters[CardSuit(code) - 1];
    return name;
}

HandCard MakeHandCard(CardCode code) {
    return HandCard{code, CardSuit(code), CardRank(code), 0};
}

void ShuffleDeck(Deck& deck, int lastPosition, Random& random) {
    if (random.StackedDeck(deck)) {
        return;
    }
    std::iota(deck.begin(), deck.end(), CardCode{1});
    random.Reseed();
    // The clamp keeps both positions inside the deck. With lastPosition 51 the range is 52, so the
    // jokers stay in the last two places.
    const int range = std::clamp(lastPosition, 0, static_cast<int>(deck.size()) - 1) + 1;
    // Exactly 251 exchanges, each drawing its first position before its second: the same seed
    // must always give the same deck.
    for (int exchange = 0; exchange < 251; ++exchange) {
        const int first = random.NextInt(range);
        const int second = random.NextInt(range);
        std::swap(deck[first], deck[second]);
    }
}

CardCode DrawCard(const Deck& deck, std::uint8_t& deckPos, bool jokersAllowed) {
    // A joker passed over is used up too, since the position moves on before the test. At the end
    // the position stays put, so further calls keep giving 0.
    while (deckPos < deck.size()) {
        const CardCode code = deck[deckPos++];
        if (code <= LastOrdinaryCard || jokersAllowed) {
            return code;
        }
    }
    return 0;
}

void SortHand(Hand& hand) {
    std::stable_sort(hand.begin(), hand.end(),
                     [](const HandCard& left, const HandCard& right) { return left.Code < right.Code; });
}

int UnmarkedCount(const Hand& hand) {
    return static_cast<int>(
        std::count_if(hand.begin(), hand.end(), [](const HandCard& card) { return card.Keep == 0; }));
}

void ExchangeCards(Hand& hand, int count, const Deck& deck, std::uint8_t& deckPos, bool jokersAllowed,
                   bool sortAfter) {
    int replaced = 0;
    for (HandCard& card : hand) {
        // Only replaced cards count towards the limit; a count of zero or less changes nothing,
        // and one above the unmarked cards changes just those.
        if (replaced >= count) {
            break;
        }
        if (card.Keep == 0) {
            card = MakeHandCard(DrawCard(deck, deckPos, jokersAllowed));
            ++replaced;
        }
    }
    if (sortAfter) {
        SortHand(hand);
    }
    for (HandCard& card : hand) {
        card.Keep = 0;
    }
}

} // namespace engine
