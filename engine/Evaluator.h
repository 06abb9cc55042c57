#pragma once

#include <string>

#include "Cards.h"
#include "Random.h"

namespace engine {

// Six characters: the category letter, then rank letters that break ties, "A" where a category has
// no rank to tell. Two codes compare by plain character order.
using HandCode = std::string;

enum class HandCategory : char {
    HighCard = 'A',
    OnePair,
    TwoPairs,
    ThreeOfAKind,
    Straight,
    Flush,
    FullHouse,
    FourOfAKind,
    StraightFlush,
    FiveOfAKind,
};

/// Ranks five cards (jokers wild) and marks Keep on the cards of the combination found; before the
/// exchange a small pair with four to a flush may draw one real to choose which to keep. Never reseeds.
HandCode EvaluateHand(Hand& hand, bool exchanged, Random& random);
/// +1 when the first code is the stronger hand, -1 when the weaker, 0 when equal; six characters count.
int CompareHands(const HandCode& first, const HandCode& second);

/// Category of a code, read from its first letter (high card for an empty code).
HandCategory CategoryOf(const HandCode& code);
/// Code letter of a rank: "A" for a deuce up to "M" for an ace.
char RankLetter(int rank);

} // namespace engine
