#pragma once

#include <array>
#include <cstdint>

#include "BetAction.h"
#include "Evaluator.h"
#include "Random.h"

namespace engine {

// Ascending thresholds T0..T5 in [0, 1]: a real r up to T0 folds, up to T1 calls, up to T2 raises 5,
// and so on; above T5 it raises 25.
using ThresholdTable = std::array<double, 6>;

/// Reseeds, draws one real and returns the move whose band of the thresholds holds it.
BetAction PickByThresholds(const ThresholdTable& table, Random& random);
/// The computer's move from its hand code, the player's last move (0 none, 1..5 a raise, 6 a check),
/// the exchanges made (0 before, 1 after) and whether this is its last move of the betting phase.
BetAction ChooseBet(const HandCode& computerCode, BetAction playerLastMove, int exchangeCount,
                    bool lastCircle, Random& random);
/// How many of its `unmarked` cards (0..5) the computer changes, for the real r drawn for the exchange.
int ComputerDrawCount(int unmarked, double r);

} // namespace engine
