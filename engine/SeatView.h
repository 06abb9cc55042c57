#pragma once

#include <array>
#include <cstdint>

#include "Cards.h"
#include "DealRules.h"

namespace engine {

/// What one side of the table may know when it decides: its own five cards, the deal's open state (both
/// stacks, the bank, the raise standing, who opens, each side's moves of the round), how many cards the
/// other side changed, and the rules in force. Never the other hand, never the deck.
struct SeatView {
    Side Me = Side::Computer;
    std::array<CardCode, 5> Cards{};
    const DealRules* Rules = nullptr;
    std::uint8_t Cycles = 2; // moves per betting round
    bool Jokers = true;      // the jokers play
    std::int32_t StartMoney = 0;
    int OtherDrew = -1; // cards the other side changed; -1 before it has drawn
    int MyDrew = -1;    // cards this side changed; -1 before it has drawn

    std::uint8_t MyMoves() const;
    std::uint8_t OtherMoves() const;
    BetAction OtherLastMove() const;
};

/// Whether the side to move may raise: when no bet stands (it opens, or the other side checked), or
/// while it has made fewer than cycles - 1 moves of the round. The table offers the player exactly this.
bool MayRaise(const DealRules& rules, Side side, std::uint8_t cycles);

/// How a deal ended, as the side that asks may have seen it.
struct DealOutcome {
    bool OtherFolded = false;
    bool IFolded = false;
    bool Showdown = false;
    std::array<CardCode, 5> OtherShown{}; // the other side's cards, at a showdown only
};

/// The outcome of the deal the rules have just finished, from a side's place, with the other side's hand
/// as the showdown showed it (read only when there was one).
DealOutcome OutcomeOf(const DealRules& rules, Side side, const std::array<CardCode, 5>& otherHand);

} // namespace engine
