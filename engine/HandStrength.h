#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "Cards.h"

namespace engine {

/// The hand records of five cards, none kept.
Hand HandOfCodes(const std::array<CardCode, 5>& cards);
/// Every card a deal can hold under the rules: the 52 ordinary cards, and the two jokers when they play.
std::vector<CardCode> CardsInPlay(bool jokers);

/// How good a five-card hand is at the showdown: the share of the hands a player ends the draw with that
/// it beats (a tie counts half), the player keeping his combination or four to a flush and changing the
/// rest. So it is the chance of winning a showdown against such a player, and it grows with the
/// evaluator's order of hands; an average of it over the draws compares draws by the showdowns they win.
/// Built once from the evaluator and a fixed sample of such hands; reading it is a table look-up.
/// A hand after the draw, and how many cards were changed to make it.
struct FinalHand {
    std::array<CardCode, 5> Cards{};
    int Changed = 0;
};

/// The final hands of `count` deals played the usual way, from a fixed seed.
std::vector<FinalHand> UsualFinalHands(bool jokers, int count, unsigned seed);

class HandStrength {
public:
    explicit HandStrength(bool jokers);

    /// The strength of five cards.
    double Of(const std::array<CardCode, 5>& cards) const;
    bool Jokers() const { return jokers; }

private:
    // A hand's showdown value depends on its ranks (the joker as a rank of its own) and on whether its
    // ordinary cards share one suit: that pair indexes the table.
    static std::size_t ClassOf(const std::array<CardCode, 5>& cards);

    bool jokers;
    std::vector<float> strengths;
};

} // namespace engine
