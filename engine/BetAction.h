#pragma once

#include <cstdint>

namespace engine {

/// A move of either side in a betting round. The raises put 5 x their value on top of a call.
enum class BetAction : std::uint8_t {
    NoMoveYet = 0,
    Raise5 = 1,
    Raise10 = 2,
    Raise15 = 3,
    Raise20 = 4,
    Raise25 = 5,
    CheckOrCall = 6,
    Fold = 7,
};
// The moves read as engine::Raise5, engine::Fold ...: a move is still a BetAction, never a plain number.
using enum BetAction;

/// Whether a move is one of the five raises.
constexpr bool IsRaise(BetAction move) {
    return move >= Raise5 && move <= Raise25;
}
/// What a raise puts on top of the call.
constexpr std::int32_t RaiseAmount(BetAction move) {
    return IsRaise(move) ? 5 * static_cast<std::int32_t>(move) : 0;
}
/// The raise of that many steps of 5 (1..5); NoMoveYet for any other number.
constexpr BetAction RaiseOfSteps(int steps) {
    return steps >= 1 && steps <= 5 ? static_cast<BetAction>(steps) : NoMoveYet;
}
/// How many steps of 5 a raise is (1..5); 0 for any other move.
constexpr int StepsOf(BetAction move) {
    return IsRaise(move) ? static_cast<int>(move) : 0;
}

} // namespace engine
