/*
 * Runs the betting of a deal as a state machine and moves money between the bank and the two
 * stacks. A deal goes through BeginDeal, TakeAntes, moves through Apply, BeginExchange,
 * OpenSecondBetting, more moves and then Settle, unless a fold or two checks before the draw end
 * it early. Phase and ToMove decide whose move is accepted, and ExchangeCount tells the two rounds
 * apart. LastRaise is what the side to move must pay to call.
 */
#include "DealRules.h"

namespace engine {

namespace {
constexpr Side Other(Side side) {
    return side == Side::Player ? Side::Computer : Side::Player;
}
constexpr BankMove Pays(Side side) {
    return side == Side::Player ? BankMove::PlayerPays : BankMove::ComputerPays;
}
constexpr BankMove Takes(Side side) {
    return side == Side::Player ? BankMove::PlayerTakes : BankMove::ComputerTakes;
}
} // namespace

// Each mode keeps the sum of bank and stacks unchanged. The taking modes move the whole bank and
// ignore the amount, so callers pass 0; BothPay takes the amount from each side, so 5 adds 10 to
// the bank.
void DealRules::UpdateBank(std::int32_t amount, BankMove mode) {
    switch (mode) {
    case BankMove::PlayerPays:
        Bank += amount;
        PlayerMoney -= amount;
        break;
    case BankMove::ComputerPays:
        Bank += amount;
        ComputerMoney -= amount;
        break;
    case BankMove::PlayerTakes:
        PlayerMoney += Bank;
        Bank = 0;
        break;
    case BankMove::ComputerTakes:
        ComputerMoney += Bank;
        Bank = 0;
        break;
    case BankMove::BothPay:
        Bank += 2 * amount;
        ComputerMoney -= amount;
        PlayerMoney -= amount;
        break;
    }
}

void DealRules::NewGame(std::int32_t startMoney) {
    // TakeAntes turns this over before the first betting, so the player opens the first deal of a
    // new game.
    PlayerOpens = false;
    Bank = 0;
    ComputerMoney = startMoney;
    PlayerMoney = startMoney;
    Phase = DealPhase::BeforeDeal;
    ++Changes;
}

void DealRules::ResumeGame(std::int32_t playerMoney, std::int32_t computerMoney, std::int32_t bank,
                           bool playerOpensNext) {
    // The antes turn the opener over, so the side that opens next is the one that did not open last.
    PlayerOpens = !playerOpensNext;
    Bank = bank;
    ComputerMoney = computerMoney;
    PlayerMoney = playerMoney;
    Phase = DealPhase::BeforeDeal;
    ++Changes;
}

// The bank and the opener are left as they are: a bank carried over after two checks stays in
// play. Clearing ExchangeCount makes the next OpenBetting reset both rounds.
void DealRules::BeginDeal() {
    LastRaise = 0;
    ExchangeCount = 0;
    Phase = DealPhase::BeforeDeal;
    ++Changes;
}

void DealRules::OpenBetting() {
    PlayerMoves = 0;
    ComputerMoves = 0;
    PlayerLastMove = NoMoveYet;
    ComputerLastMove = NoMoveYet;
    LastRaise = 0;
    ToMove = PlayerOpens ? Side::Player : Side::Computer;
    // The first betting clears the figures of both rounds; the second starts at index 1 and so
    // keeps those of the first.
    for (std::size_t round = ExchangeCount; round < RoundRaises.size(); ++round) {
        OpenedWithCheck[round] = false;
        RoundRaises[round] = 0;
    }
    ++Changes;
}

void DealRules::TakeAntes(std::int32_t ante) {
    UpdateBank(ante, BankMove::BothPay);
    // This must precede OpenBetting, which takes the first mover from it. The second betting
    // doesn't turn it over, so the same side opens both rounds of a deal.
    PlayerOpens = !PlayerOpens;
    Phase = DealPhase::FirstBetting;
    OpenBetting();
}

void DealRules::BeginExchange() {
    // Must be set before OpenSecondBetting: with 0 the first round's figures would be wiped, and a
    // call in the second round would lead to another draw instead of the showdown.
    ExchangeCount = 1;
    ++Changes;
}

void DealRules::OpenSecondBetting() {
    Phase = DealPhase::SecondBetting;
    OpenBetting();
}

bool DealRules::Expects(Side side) const {
    return (Phase == DealPhase::FirstBetting || Phase == DealPhase::SecondBetting) && ToMove == side;
}

bool DealRules::IsLastCircle(Side side, std::uint8_t cycles) const {
    const std::uint8_t moves = side == Side::Player ? PlayerMoves : ComputerMoves;
    // Ask before the move is applied, since Apply raises the count: with 3 cycles, a side that has
    // made 2 moves is on its last.
    return static_cast<std::uint8_t>(moves + 1) == cycles;
}

MoveAnswer DealRules::Apply(Side side, BetAction move, std::uint8_t cycles) {
    const bool known = IsRaise(move) || move == CheckOrCall || move == Fold;
    // A move out of turn, outside a betting phase or of no known kind changes nothing, not even
    // the move counts.
    if (!Expects(side) || !known) {
        return {};
    }
    std::uint8_t& moves = side == Side::Player ? PlayerMoves : ComputerMoves;
    const BetAction otherLast = side == Side::Player ? ComputerLastMove : PlayerLastMove;
    ++moves;
    (side == Side::Player ? PlayerLastMove : ComputerLastMove) = move;
    ++Changes;

    MoveAnswer answer;
    if (IsRaise(move)) {
        // A raise first matches the bet it answers. If one side raises 10 and the other answers
        // with Raise5, the second pays 15, and LastRaise becomes 5, the amount the first still
        // owes. OpeningBet must be read before LastRaise is overwritten.
        answer.Paid = RaiseAmount(move) + LastRaise;
        answer.OpeningBet = LastRaise == 0;
        UpdateBank(answer.Paid, Pays(side));
        LastRaise = RaiseAmount(move);
        std::uint8_t& raises = RoundRaises[ExchangeCount != 0 ? 1 : 0];
        // The count stops at 255 instead of wrapping to 0.
        raises = raises == 255 ? raises : static_cast<std::uint8_t>(raises + 1);
        answer.Next = AfterMove::OtherSidesTurn;
        // The player raises while he has made fewer than cycles - 1 moves of the round.
        answer.RaiseAllowed = static_cast<int>(PlayerMoves) < static_cast<int>(cycles) - 1;
        ToMove = Other(side);
    } else if (move == CheckOrCall) {
        if (otherLast == NoMoveYet) {
            // The opener checked: the other side has every move open.
            OpenedWithCheck[ExchangeCount != 0 ? 1 : 0] = true;
            answer.Next = AfterMove::OtherSidesTurn;
            answer.RaiseAllowed = true;
            ToMove = Other(side);
        } else if (IsRaise(otherLast)) {
            // Paying LastRaise evens the bets and closes the round: the draw follows the first
            // one, the showdown the second.
            answer.Paid = LastRaise;
            answer.Called = true;
            UpdateBank(LastRaise, Pays(side));
            answer.Next = ExchangeCount != 0 ? AfterMove::Showdown : AfterMove::DrawOpens;
        } else if (otherLast == CheckOrCall) {
            // Two checks cost nothing. Before the draw they end the deal with the bank untouched;
            // after it the hands are compared.
            answer.Next = ExchangeCount != 0 ? AfterMove::Showdown : AfterMove::BankCarriedOver;
        }
    } else if (move == Fold) {
        // Saved first, because the next call empties the bank.
        answer.BankTaken = Bank;
        UpdateBank(0, Takes(Other(side)));
        LastRaise = 0;
        answer.Next = AfterMove::Folded;
    }
    // While the turn merely passes, the phase stays, so Expects accepts the other side next. Any
    // other outcome leaves the betting phase and blocks further moves.
    switch (answer.Next) {
    case AfterMove::DrawOpens:
        Phase = DealPhase::Draw;
        break;
    case AfterMove::Showdown:
        Phase = DealPhase::Showdown;
        break;
    case AfterMove::BankCarriedOver:
    case AfterMove::Folded:
        Phase = DealPhase::Over;
        break;
    case AfterMove::Ignored:
    case AfterMove::OtherSidesTurn:
        break;
    }
    return answer;
}

ShowdownResult DealRules::Settle(int comparison) {
    // Kept for the deal's record before any branch empties the bank. A negative comparison means
    // the computer wins, a positive one the player, and zero splits the bank.
    ShowdownBank = Bank;
    Phase = DealPhase::Over;
    ++Changes;
    if (comparison < 0) {
        UpdateBank(0, BankMove::ComputerTakes);
        return ShowdownResult::ComputerWins;
    }
    if (comparison > 0) {
        UpdateBank(0, BankMove::PlayerTakes);
        return ShowdownResult::PlayerWins;
    }
    // Half each; the antes and the matched bets keep the bank even.
    PlayerMoney += Bank / 2;
    ComputerMoney += Bank / 2;
    Bank = 0;
    return ShowdownResult::Tie;
}

} // namespace engine
