#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "Random.h"

namespace engine {

// A card is one byte: 1..52 the ordinary cards, (rank - 2) * 4 + suit with suit 1..4 and rank 2..14;
// 53 and 54 (and any code above 52) the jokers; 0 no card.
using CardCode = std::uint8_t;

constexpr CardCode LastOrdinaryCard = 52;
constexpr std::uint8_t JokerSuit = 5;
constexpr std::uint8_t JokerRank = 15;

// Suit and Rank always follow from Code; Keep marks the cards the evaluator counts in the combination,
// or the cards the player keeps at the exchange.
struct HandCard {
    std::uint8_t Code = 0, Suit = 0, Rank = 0, Keep = 0;
};
using Hand = std::array<HandCard, 5>;
using Deck = std::array<CardCode, 54>;

/// Suit of a card: 0 for no card, 1..4 (S, C, D, H), 5 for a joker.
std::uint8_t CardSuit(CardCode code);
/// Rank of a card: 0 for no card, 2..14 (11 jack, 12 queen, 13 king, 14 ace), 15 for a joker.
std::uint8_t CardRank(CardCode code);
/// Name of the card's face picture, such as "2S", "10H", "DD" (queen of diamonds), "JJ" (either joker).
std::string CardResourceName(CardCode code);
/// The hand record of a card: its code, suit and rank, not kept.
HandCard MakeHandCard(CardCode code);

/// Refills the deck with 1..54 in order, reseeds, and makes 251 exchanges of two random positions
/// in 0..lastPosition (a position above 53 counts as 53); or takes the deck a test's source stacked.
void ShuffleDeck(Deck& deck, int lastPosition, Random& random);
/// Takes the next card at deckPos and advances it, passing over jokers when they are not allowed;
/// gives 0 (no card) and stops at the end of the deck.
CardCode DrawCard(const Deck& deck, std::uint8_t& deckPos, bool jokersAllowed);
/// Sorts the hand by code, ascending and stable; whole records move.
void SortHand(Hand& hand);

/// Number of cards of the hand whose Keep mark is 0.
int UnmarkedCount(const Hand& hand);
/// Replaces the first `count` unmarked cards in hand order with cards drawn from the deck, sorts the hand
/// when sortAfter is set, and clears every Keep mark.
void ExchangeCards(Hand& hand, int count, const Deck& deck, std::uint8_t& deckPos, bool jokersAllowed,
                   bool sortAfter);

} // namespace engine
