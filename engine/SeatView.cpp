#include "SeatView.h"

namespace engine {

std::uint8_t SeatView::MyMoves() const {
    return Me == Side::Player ? Rules->PlayerMoves : Rules->ComputerMoves;
}

std::uint8_t SeatView::OtherMoves() const {
    return Me == Side::Player ? Rules->ComputerMoves : Rules->PlayerMoves;
}

BetAction SeatView::OtherLastMove() const {
    return Me == Side::Player ? Rules->ComputerLastMove : Rules->PlayerLastMove;
}

bool MayRaise(const DealRules& rules, Side side, std::uint8_t cycles) {
    const int moves = side == Side::Player ? rules.PlayerMoves : rules.ComputerMoves;
    return rules.LastRaise == 0 || moves < static_cast<int>(cycles) - 1;
}

DealOutcome OutcomeOf(const DealRules& rules, Side side, const std::array<CardCode, 5>& otherHand) {
    const BetAction mine = side == Side::Player ? rules.PlayerLastMove : rules.ComputerLastMove;
    const BetAction other = side == Side::Player ? rules.ComputerLastMove : rules.PlayerLastMove;
    DealOutcome outcome;
    outcome.IFolded = mine == Fold;
    outcome.OtherFolded = other == Fold;
    outcome.Showdown = !outcome.IFolded && !outcome.OtherFolded && rules.ExchangeCount != 0;
    if (outcome.Showdown) {
        outcome.OtherShown = otherHand;
    }
    return outcome;
}

} // namespace engine
