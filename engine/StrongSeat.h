#pragma once

#include "BestDraw.h"
#include "HandStrength.h"
#include "StrongOpponent.h"

namespace engine {

/// The strong opponent with the tables it reads, for one choice of the jokers, and a second one that
/// advises the player from his seat: made once, at the first deal or hint that needs them (it takes a
/// moment), then kept.
struct StrongSeat {
    explicit StrongSeat(bool jokers) : Strength(jokers), Draw(Strength), Opponent(Draw), Adviser(Draw) {}
    HandStrength Strength;
    BestDraw Draw;
    StrongOpponent Opponent;
    StrongOpponent Adviser;
};

} // namespace engine
