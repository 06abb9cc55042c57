#pragma once

#include "BetAction.h"
#include "Cards.h"
#include "DealRules.h"
#include "Evaluator.h"

#include <array>
#include <cstdint>
#include <vector>

namespace engine {

/// One move of a betting round as the log keeps it.
struct LoggedMove {
    Side Mover = Side::Player;
    BetAction Move = NoMoveYet;
    std::uint8_t Round = 1;     // 1 before the draw, 2 after it
    std::int32_t Paid = 0;      // what the mover put into the bank
    std::int32_t BankAfter = 0; // the bank once it was paid
    bool Called = false;        // a call of a bet, not a check
};

/// What a side took from the bank at the end of a deal.
struct Taking {
    Side Taker = Side::Player;
    std::int32_t Amount = 0;
};

/// How a deal ended: not yet; by a fold; by two checks before the draw, the bank staying for the next deal;
/// at the showdown; or never, a new game or the close having come first.
enum class DealEnd : std::uint8_t { Open, Folded, CarriedOver, Showdown, Abandoned };

/// A deal as the table played it, for its log: only what the table showed the player, so the computer's
/// cards are in it only from a showdown.
struct DealRecord {
    int Number = 0;                 // in its game, from 1
    std::int32_t PlayerStack = 0;   // before the ante
    std::int32_t ComputerStack = 0; // before the ante
    std::int32_t BankBefore = 0;    // carried over from the deal before
    std::int32_t Ante = 0;          // what each side paid
    std::int32_t BankAfterAnte = 0;
    std::array<CardCode, 5> PlayerCards{}; // as dealt
    std::vector<LoggedMove> Moves;
    bool Drawn = false;
    int ComputerChanged = 0;
    std::vector<CardCode> PlayerOut; // the player's cards given up at the draw, in hand order
    std::vector<CardCode> PlayerIn;  // and those he got for them
    DealEnd End = DealEnd::Open;
    // At the showdown: both hands as the table turned them up, with their codes.
    std::array<CardCode, 5> PlayerShown{};
    std::array<CardCode, 5> ComputerShown{};
    HandCode PlayerCode;
    HandCode ComputerCode;
    std::vector<Taking> Takings;
    std::int32_t CarriedBank = 0; // after two checks: the bank that stays
    std::int32_t PlayerStackAfter = 0;
    std::int32_t ComputerStackAfter = 0;

    /// Whether the deal came to an end that counts: a fold, two checks or the showdown.
    bool Finished() const {
        return End == DealEnd::Folded || End == DealEnd::CarriedOver || End == DealEnd::Showdown;
    }
};

/// A deal's record from its antes on: the stacks and the bank as they stood before them, the player's cards.
DealRecord BeginDealRecord(int number, const DealRules& afterAntes, std::int32_t ante, const Hand& player);
/// Adds a move that the rules took (an ignored one adds nothing); a fold or two checks end the deal.
void RecordMove(DealRecord& record, Side mover, BetAction move, const MoveAnswer& answer,
                const DealRules& after);
/// Adds the draw from both hands before and after it: how many cards the computer changed (never which), the
/// player's cards that went and came.
void RecordDraw(DealRecord& record, const Hand& computerBefore, const Hand& computerAfter,
                const Hand& playerBefore, const Hand& playerAfter);
/// Ends the deal at the showdown: both hands shown, and who took what of the bank the showdown found.
void RecordShowdown(DealRecord& record, const Hand& player, const Hand& computer, const HandCode& playerCode,
                    const HandCode& computerCode, ShowdownResult result, const DealRules& after);
/// Marks a deal still open as never ended.
void AbandonDeal(DealRecord& record);

} // namespace engine
