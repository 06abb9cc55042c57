#pragma once

#include <cstdint>

#include "DealRules.h"

namespace engine {

/// Where a side stands in the betting of a deal, as far as the mixed strategy tells spots apart: the
/// rules, the round, whether the side opens, its hand as a bucket of the round, after the draw how many
/// cards each side changed and how the first round went, and the path of the round under way.
struct StrategySpot {
    bool Jokers = true;
    std::uint8_t Cycles = 2;
    std::uint8_t Round = 0; // 0 before the draw, 1 after it
    bool Opens = false;
    std::uint8_t Bucket = 0;
    std::uint8_t OwnDrew = 0, OtherDrew = 0; // after the draw only
    bool FirstCheck = false;                 // after the draw: the first round opened with a check
    std::uint8_t FirstRaises = 0;            // after the draw: the raises of the first round
    bool RoundCheck = false;                 // the round under way opened with a check
    std::uint8_t RoundRaises = 0;            // the raises of the round under way
};

/// The spot of the side to move in the deal the rules hold.
StrategySpot SpotOf(const DealRules& rules, Side me, std::uint8_t cycles, bool jokers, int bucket,
                    int ownDrew, int otherDrew);
/// The spot as one number; counts beyond what the key holds are kept at its largest.
std::uint32_t KeyOf(const StrategySpot& spot);

} // namespace engine
