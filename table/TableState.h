#pragma once

#include "Cards.h"
#include "DealRules.h"
#include "Evaluator.h"
#include "TableCodes.h"

#include <array>
#include <cstdint>

// The state of the game that the table's handlers share: the rules of the deal with the money (from a new
// game on, PlayerMoney + ComputerMoney + Bank stays at twice the start money), the cards, and what the table
// offers and shows of them. The widgets are drawn from it.
struct TableState : engine::DealRules {
    // The table's side of the phase.
    bool MarkingAllowed = false;  // the player may mark cards for the draw
    bool NoDealYet = false;       // no deal since start or since a restart after a finished game
    std::uint8_t StartupDone = 0; // the first activation ran the start-up

    // The cards.
    engine::Deck Deck{};
    std::uint8_t DeckPos = 0;
    engine::Hand PlayerHand{};   // position i is shown on Card(i + 1)
    engine::Hand ComputerHand{}; // position i is shown on Card(i + 6)
    engine::HandCode PlayerCode;
    engine::HandCode ComputerCode;

    // What the table offers and shows.
    std::array<CardMark, 5> Marks{};  // the player's cards marked for the draw; entry i is Card(i + 1)'s
    BetTag BetOffer = BetTag::Bet;    // what Button5 offers: bet or raise
    BetTag CallOffer = BetTag::Check; // what Button6 offers: check or call
    Speech Shown = Speech::None;      // the message on the message line
};
