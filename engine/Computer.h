#pragma once

#include <array>
#include <cstdint>

#include "Evaluator.h"
#include "Random.h"

namespace engine {

// A move of either side: 1..5 raise by 5 x value on top of a call, 6 check or call, 7 fold, 0 no move yet.
using BetAction = std::uint8_t;

constexpr BetAction NoMoveYet = 0;
constexpr BetAction Raise5 = 1;
constexpr BetAction Raise10 = 2;
constexpr BetAction Raise15 = 3;
constexpr BetAction Raise20 = 4;
constexpr BetAction Raise25 = 5;
constexpr BetAction CheckOrCall = 6;
constexpr BetAction Fold = 7;

/// Whether a move is one of the five raises.
constexpr bool IsRaise(int move) {
    return move >= Raise5 && move <= Raise25;
}
/// What a raise puts on top of the call.
constexpr std::int32_t RaiseAmount(int move) {
    return 5 * move;
}

// Ascending thresholds T0..T5 in [0, 1]: a real r up to T0 folds, up to T1 calls, up to T2 raises 5,
// and so on; above T5 it raises 25.
using ThresholdTable = std::array<double, 6>;

/// Reseeds, draws one real and returns the move whose band of the thresholds holds it.
BetAction PickByThresholds(const ThresholdTable& table, Random& random);
/// The computer's move from its hand code, the player's last move (0 none, 1..5 a raise, 6 a check),
/// the exchanges made (0 before, 1 after) and whether this is its last move of the betting phase.
BetAction ChooseBet(const HandCode& computerCode, int playerLastMove, int exchangeCount, bool lastCircle,
                    Random& random);
/// How many of its `unmarked` cards (0..5) the computer changes, for the real r drawn for the exchange.
int ComputerDrawCount(int unmarked, double r);

} // namespace engine
