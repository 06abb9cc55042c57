#pragma once

#include <array>
#include <cstdint>
#include <unordered_map>

#include "Cards.h"
#include "HandStrength.h"

namespace engine {

/// What to keep of five cards at the draw.
struct DrawChoice {
    unsigned KeepMask = 0; // bit i: the card at position i is kept
    double Value = 0;      // the strength the hand is expected to have after the draw
};

/// The draw that leaves the strongest hand on average, every possible replacement counted exactly: the
/// unseen cards are all cards in play but the five held (the other hand is unseen too, so it is drawn
/// from like the deck). A keep's average comes from sums over the draws to at most three cards, made
/// once for every such set of cards up to a change of suits, and corrected by inclusion and exclusion
/// for the cards thrown away, which cannot come back.
class BestDraw {
public:
    explicit BestDraw(const HandStrength& strength);

    /// The best keep of the hand; between equal values the first mask in counting order.
    DrawChoice Best(const std::array<CardCode, 5>& hand) const;
    /// The expected strength after keeping the cards of the mask and drawing the others.
    double KeepValue(const std::array<CardCode, 5>& hand, unsigned keepMask) const;
    const HandStrength& Strength() const { return strength; }

private:
    // The sum of the strengths of every hand made of the cards and any draw of the rest of the cards in
    // play that makes five.
    double SumOver(const CardCode* cards, int count) const;
    double DirectSum(const CardCode* cards, int count) const;
    static std::uint32_t KeyOf(const CardCode* cards, int count);

    const HandStrength& strength;
    std::vector<CardCode> deck;
    std::unordered_map<std::uint32_t, double> sums; // sets of up to three cards
};

} // namespace engine
