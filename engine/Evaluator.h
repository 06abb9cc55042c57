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

/// Ranks five cards (jokers wild): the code of the best combination. Draws nothing and marks nothing.
HandCode RankHand(const Hand& hand);
/// Marks Keep on the cards the computer keeps at the exchange: the cards of the combination found; before
/// the exchange a pair of tens or lower with four to a flush draws one real to choose which to keep (at or
/// below 0.5 the four to the flush). Never reseeds.
void MarkKeeps(Hand& hand, bool exchanged, Random& random);
/// MarkKeeps, then the code of RankHand: the table's evaluation of a hand just dealt or drawn.
HandCode EvaluateHand(Hand& hand, bool exchanged, Random& random);
/// +1 when the first code is the stronger hand, -1 when the weaker, 0 when equal; six characters count.
int CompareHands(const HandCode& first, const HandCode& second);

/// Category of a code, read from its first letter (high card for an empty code).
HandCategory CategoryOf(const HandCode& code);
/// Code letter of a rank: "A" for a deuce up to "M" for an ace.
char RankLetter(int rank);

} // namespace engine
