/*
 * Builds the log record of one deal step by step from the rules' state and answers.
 * BeginDealRecord comes after the antes, RecordMove after each applied move, RecordDraw between
 * the two betting rounds and RecordShowdown after the bank is settled. The functions read the
 * state as the event left it, so the rules must act first. The record's End and Drawn fields steer
 * later calls: a closed deal takes no more moves, and the draw separates the rounds.
 */
#include "DealRecord.h"

#include <algorithm>

namespace engine {

namespace {
std::array<CardCode, 5> Codes(const Hand& hand) {
    std::array<CardCode, 5> codes{};
    std::transform(hand.begin(), hand.end(), codes.begin(), [](const HandCard& card) { return card.Code; });
    return codes;
}

// The codes of one hand that the other lacks, in the first hand's order: a card is dealt once a deal, so
// these are the cards that went or came.
std::vector<CardCode> Missing(const std::array<CardCode, 5>& from, const std::array<CardCode, 5>& in) {
    std::vector<CardCode> missing;
    for (const CardCode code : from) {
        if (std::find(in.begin(), in.end(), code) == in.end()) {
            missing.push_back(code);
        }
    }
    return missing;
}

// The final stacks are copied here, so the rules must already have paid out the bank.
void Close(DealRecord& record, DealEnd end, const DealRules& after) {
    record.End = end;
    record.PlayerStackAfter = after.PlayerMoney;
    record.ComputerStackAfter = after.ComputerMoney;
}

constexpr Side Other(Side side) {
    return side == Side::Player ? Side::Computer : Side::Player;
}
} // namespace

DealRecord BeginDealRecord(int number, const DealRules& afterAntes, std::int32_t ante, const Hand& player) {
    DealRecord record;
    record.Number = number;
    record.Ante = ante;
    // The antes are already paid, so they are added back to get the starting figures. With an ante
    // of 5, a stack of 95 was 100, and a bank of 30 was 20 carried over.
    record.PlayerStack = afterAntes.PlayerMoney + ante;
    record.ComputerStack = afterAntes.ComputerMoney + ante;
    record.BankAfterAnte = afterAntes.Bank;
    record.BankBefore = afterAntes.Bank - 2 * ante;
    record.PlayerCards = Codes(player);
    return record;
}

void RecordMove(DealRecord& record, Side mover, BetAction move, const MoveAnswer& answer,
                const DealRules& after) {
    if (answer.Next == AfterMove::Ignored || record.End != DealEnd::Open) {
        return;
    }
    LoggedMove logged;
    logged.Mover = mover;
    logged.Move = move;
    // The round follows from Drawn, so RecordDraw must run before the first move of the second
    // round, or that move would be logged in round 1.
    logged.Round = record.Drawn ? 2 : 1;
    logged.Paid = answer.Paid;
    logged.Called = answer.Called;
    // A fold empties the bank into the other side's stack: the move leaves the bank as it stood.
    logged.BankAfter = answer.Next == AfterMove::Folded ? answer.BankTaken : after.Bank;
    record.Moves.push_back(logged);
    if (answer.Next == AfterMove::Folded) {
        // The amount comes from the answer because the rules have already emptied the bank when a
        // fold is recorded.
        record.Takings.push_back({Other(mover), answer.BankTaken});
        Close(record, DealEnd::Folded, after);
    } else if (answer.Next == AfterMove::BankCarriedOver) {
        // Nobody takes anything here: the bank still stands in the rules and becomes the next
        // deal's BankBefore.
        record.CarriedBank = after.Bank;
        Close(record, DealEnd::CarriedOver, after);
    }
}

void RecordDraw(DealRecord& record, const Hand& computerBefore, const Hand& computerAfter,
                const Hand& playerBefore, const Hand& playerAfter) {
    record.Drawn = true;
    // Hands are compared by the codes they contain, not by position, so sorting after the exchange
    // doesn't count as a change.
    record.ComputerChanged = static_cast<int>(Missing(Codes(computerBefore), Codes(computerAfter)).size());
    const std::array<CardCode, 5> before = Codes(playerBefore);
    const std::array<CardCode, 5> afterDraw = Codes(playerAfter);
    // The same comparison run both ways gives the cards that left, in the old hand's order, then
    // those that came, in the new hand's order.
    record.PlayerOut = Missing(before, afterDraw);
    record.PlayerIn = Missing(afterDraw, before);
}

void RecordShowdown(DealRecord& record, const Hand& player, const Hand& computer, const HandCode& playerCode,
                    const HandCode& computerCode, ShowdownResult result, const DealRules& after) {
    record.PlayerShown = Codes(player);
    record.ComputerShown = Codes(computer);
    record.PlayerCode = playerCode;
    record.ComputerCode = computerCode;
    // The current bank is 0 by now; ShowdownBank holds what it was before the payout.
    const std::int32_t bank = after.ShowdownBank;
    switch (result) {
    case ShowdownResult::PlayerWins:
        record.Takings.push_back({Side::Player, bank});
        break;
    case ShowdownResult::ComputerWins:
        record.Takings.push_back({Side::Computer, bank});
        break;
    case ShowdownResult::Tie:
        // Halved the same way as the rules pay a tie: a bank of 30 is logged as 15 for each side.
        record.Takings.push_back({Side::Player, bank / 2});
        record.Takings.push_back({Side::Computer, bank / 2});
        break;
    }
    Close(record, DealEnd::Showdown, after);
}

void AbandonDeal(DealRecord& record) {
    // A deal that already ended keeps its result, so this can be called on a finished record
    // without effect.
    if (record.End == DealEnd::Open) {
        record.End = DealEnd::Abandoned;
    }
}

} // namespace engine
