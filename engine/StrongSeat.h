#pragma once

#include "BestDraw.h"
#include "HandStrength.h"
#include "StrongOpponent.h"

namespace engine {

/// The strong opponent with the tables it reads, for one choice of the jokers: made once, at the first
/// deal it plays (it takes a moment), then kept.
struct StrongSeat {
    explicit StrongSeat(bool jokers) : Strength(jokers), Draw(Strength), Opponent(Draw) {}
    HandStrength Strength;
    BestDraw Draw;
    StrongOpponent Opponent;
};

} // namespace engine
