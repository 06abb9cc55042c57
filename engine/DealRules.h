#pragma once

#include <array>
#include <cstdint>

#include "BetAction.h"

namespace engine {

enum class Side : std::uint8_t { Player, Computer };

/// Where a deal stands. Before the deal covers the time from a New game, and from the start of a deal
/// until its antes are in; over, the time from a deal's end to the next one.
enum class DealPhase : std::uint8_t { BeforeDeal, FirstBetting, Draw, SecondBetting, Showdown, Over };

/// How money moves: a side pays the amount into the bank, a side takes the whole bank, or both pay the
/// amount (the ante).
enum class BankMove : std::uint8_t { PlayerPays, ComputerPays, PlayerTakes, ComputerTakes, BothPay };

/// What follows a move.
enum class AfterMove : std::uint8_t {
    Ignored,         // not the mover's turn, no betting under way, or no move: nothing changed
    OtherSidesTurn,  // the other side is to move
    DrawOpens,       // a call ended the first betting
    Showdown,        // a call or a second check ended the second betting
    BankCarriedOver, // two checks ended the first betting: the deal ends, the bank stays for the next
    Folded,          // the mover folded and the other side took the bank
};

struct MoveAnswer {
    AfterMove Next = AfterMove::Ignored;
    bool RaiseAllowed = false;  // on the other side's turn: whether the player may still bet or raise
    bool OpeningBet = false;    // the move was a raise with no bet standing
    bool Called = false;        // the move was a call of a bet, not a check
    std::int32_t Paid = 0;      // what the mover put into the bank
    std::int32_t BankTaken = 0; // on a fold: what the other side took
};

enum class ShowdownResult : std::uint8_t { PlayerWins, ComputerWins, Tie };

/// The rules of a deal and the money of a game, as one value: who has what, who opens and who is to move,
/// the phase, the moves of each side, and the raise standing. Read its fields freely; change them only
/// through its functions, which do all the paying. Money may go below zero: no move is refused for lack
/// of it, and the end of a deal tells when a side is broke.
struct DealRules {
    std::int32_t PlayerMoney = 0;
    std::int32_t ComputerMoney = 0;
    std::int32_t Bank = 0;
    std::int32_t ShowdownBank = 0; // the bank as the showdown found it
    std::int32_t LastRaise = 0;    // what the other side pays to call

    bool PlayerOpens = false; // the player moves first in both betting rounds of this deal
    DealPhase Phase = DealPhase::BeforeDeal;
    Side ToMove = Side::Player; // whose move it is, while a betting round is under way
    BetAction PlayerLastMove = NoMoveYet;
    BetAction ComputerLastMove = NoMoveYet;
    std::uint8_t PlayerMoves = 0;   // moves in this betting round
    std::uint8_t ComputerMoves = 0; // moves in this betting round; counted as bytes, as the circle limit is
    std::uint8_t ExchangeCount = 0; // 0 before the draw, 1 from the draw on
    std::uint32_t Changes = 0;      // grows at every change: what was shown of one state can tell it is gone
    // The path of each betting round (0 before the draw, 1 after): whether its opener checked, and the
    // raises made in it (as many as 255 are told apart). With who opens, these tell the round's moves.
    std::array<bool, 2> OpenedWithCheck{};
    std::array<std::uint8_t, 2> RoundRaises{};

    /// A new game: both sides get the start money, the bank is empty, the player opens the first deal.
    void NewGame(std::int32_t startMoney);
    /// A game kept from an earlier run goes on between deals: the stacks and the bank carried over as they
    /// were, the next deal opened by the side named.
    void ResumeGame(std::int32_t playerMoney, std::int32_t computerMoney, std::int32_t bank,
                    bool playerOpensNext);
    /// A deal begins: no raise stands, no draw has been made, no betting is under way.
    void BeginDeal();
    /// Both sides pay the ante; the first betting round opens, by the side that did not open the last deal.
    void TakeAntes(std::int32_t ante);
    /// The draw: the computer exchanges first; from now on the hands count as exchanged.
    void BeginExchange();
    /// The second betting round opens, by the same side as the first.
    void OpenSecondBetting();

    /// Whether a betting round is under way with the side to move.
    bool Expects(Side side) const;
    /// Whether the side's next move is its last circle: its move number `cycles` of the round.
    bool IsLastCircle(Side side, std::uint8_t cycles) const;
    /// A move of a side: pays what it costs and answers with what follows. The same rule for both sides;
    /// only the player is told whether he may raise, as the computer's last circle is its own limit.
    MoveAnswer Apply(Side side, BetAction move, std::uint8_t cycles);
    /// Pays the bank to the better hand (comparison +1 the player's, -1 the computer's), or half of it to
    /// each on a tie, after a betting round that ended in the showdown.
    ShowdownResult Settle(int comparison);
    /// Whether a side is broke, as a deal's end leaves it.
    bool PlayerBroke() const { return PlayerMoney <= 0; }
    bool ComputerBroke() const { return ComputerMoney <= 0; }

private:
    void UpdateBank(std::int32_t amount, BankMove mode);
    void OpenBetting();
};

} // namespace engine
