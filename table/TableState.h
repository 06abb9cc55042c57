#pragma once

#include "Cards.h"
#include "Evaluator.h"

#include <cstdint>

// The state of the game that the table's handlers share. Money may go below zero: no bet is refused for
// lack of it, and the end-of-game check deals with a side at zero or below after the deal.
struct TableState {
    // Money and bets. From a new game on, PlayerMoney + ComputerMoney + Bank stays at twice the start money.
    std::int32_t PlayerMoney = 0;
    std::int32_t ComputerMoney = 0;
    std::int32_t Bank = 0;
    std::int32_t ShowdownBank = 0; // the bank as the showdown found it, named in its message
    std::int32_t LastRaise = 0;    // what the other side pays to call

    // The betting phase.
    bool PlayerOpens = false;          // the player moves first in both phases of this deal
    std::int32_t PlayerLastMove = 0;   // a BetAction; 0 none yet
    std::uint8_t ComputerLastMove = 0; // a BetAction; 0 none yet
    std::uint8_t PlayerMoves = 0;
    std::uint8_t ComputerMoves = 0;

    // The phase of the deal.
    std::uint8_t ExchangeCount = 0; // 0 before the draw, 1 after it
    bool MarkingAllowed = false;    // the player may mark cards for the draw
    bool NoDealYet = false;         // no deal since start or since a restart after a finished game
    std::uint8_t StartupDone = 0;   // the first activation ran the start-up

    // The cards.
    engine::Deck Deck{};
    std::uint8_t DeckPos = 0;
    engine::Hand PlayerHand{};   // position i is shown on Card(i + 1)
    engine::Hand ComputerHand{}; // position i is shown on Card(i + 6)
    engine::HandCode PlayerCode;
    engine::HandCode ComputerCode;
};
