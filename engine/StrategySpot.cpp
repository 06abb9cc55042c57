#include "StrategySpot.h"

#include <algorithm>

namespace engine {

namespace {
constexpr unsigned Capped(int value, unsigned largest) {
    return value < 0 ? 0U : std::min(static_cast<unsigned>(value), largest);
}
} // namespace

StrategySpot SpotOf(const DealRules& rules, Side me, std::uint8_t cycles, bool jokers, int bucket,
                    int ownDrew, int otherDrew) {
    StrategySpot spot;
    spot.Jokers = jokers;
    spot.Cycles = cycles;
    spot.Round = rules.ExchangeCount != 0 ? 1 : 0;
    spot.Opens = rules.PlayerOpens == (me == Side::Player);
    spot.Bucket = static_cast<std::uint8_t>(Capped(bucket, 255));
    if (spot.Round == 1) {
        spot.OwnDrew = static_cast<std::uint8_t>(Capped(ownDrew, 5));
        spot.OtherDrew = static_cast<std::uint8_t>(Capped(otherDrew, 5));
        spot.FirstCheck = rules.OpenedWithCheck[0];
        spot.FirstRaises = rules.RoundRaises[0];
    }
    spot.RoundCheck = rules.OpenedWithCheck[spot.Round];
    spot.RoundRaises = rules.RoundRaises[spot.Round];
    return spot;
}

std::uint32_t KeyOf(const StrategySpot& spot) {
    // From the most significant end: jokers 1 bit, cycles 3, round 1, opens 1, bucket 4, the draws 3 and
    // 3, the first round 1 and 3, the round under way 1 and 3.
    std::uint32_t key = spot.Jokers ? 1 : 0;
    key = key << 3 | Capped(spot.Cycles, 7);
    key = key << 1 | spot.Round;
    key = key << 1 | (spot.Opens ? 1U : 0U);
    key = key << 4 | Capped(spot.Bucket, 15);
    key = key << 3 | Capped(spot.OwnDrew, 7);
    key = key << 3 | Capped(spot.OtherDrew, 7);
    key = key << 1 | (spot.FirstCheck ? 1U : 0U);
    key = key << 3 | Capped(spot.FirstRaises, 7);
    key = key << 1 | (spot.RoundCheck ? 1U : 0U);
    key = key << 3 | Capped(spot.RoundRaises, 7);
    return key;
}

} // namespace engine
