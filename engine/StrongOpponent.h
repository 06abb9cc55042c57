#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "BestDraw.h"
#include "SeatView.h"
#include "StrategyTable.h"

namespace engine {

/// What the strong opponent has learnt of the other side in this game: how often it goes on when bet
/// into, and how often it raises when it moves. Counts start from a prior of a middling player, so the
/// first deals play as against anyone.
struct OtherSideModel {
    // Before the draw and after it apart, and whether it had checked to the bet: a player may fold much
    // more often in one round than the other, and a check may come from the hands it gives up on.
    std::array<double, 4> FacedBets{}, Continued{}; // bets the other side faced, and calls or raises of them
    std::array<double, 2> Moves{}, Raises{};        // the other side's moves seen, and raises among them
    double RaisedShowdowns = 0, RaisedStrength = 0; // showdowns after its raises, and its hands' strengths
    double RaisedWeak = 0; // of those, the hands weaker than what it raises with at best
    double CalledShowdowns = 0, CalledStrength = 0; // showdowns after it only called our bets, and its hands
    double Showdowns = 0, ShownPlace = 0; // showdowns, and where its hands stood among a plain player's

    /// Where the other side's hands at the showdown stand on average among those a plain player makes
    /// changing as many cards: 0.5 for such a player, less for one who plays weaker hands.
    double ShownMean() const;
    /// The share of its hands the other side raises with in the round (0 before the draw, 1 after).
    double RaiseRate(int round) const;
    /// The share of the best hands the other side's raises come from, as its hands at the showdowns after
    /// them tell: a player who raises with anything shows average hands, one who raises with the best
    /// hands only shows those.
    double RaisingShare() const;
    /// The share of its raises made with weak hands, as its showdowns after them tell.
    double BluffShare() const;
    /// The share of its hands the other side goes on with after a bet in the round, one made after its
    /// check or not.
    double ContinueRate(int round, bool afterCheck) const;
    /// The share of the best hands the other side's calls of a bet after the draw come from, as its
    /// showdowns after them tell: about the share it goes on with for a player who calls with its best
    /// hands, all of them for one who calls with anything.
    double CallingShare() const;
};

/// Why the strong opponent chose a move, in numbers a hint can put in words.
struct BetReason {
    double Equity = 0;     // the chance of the better hand against what the other side holds
    double PotOdds = 0;    // what a call costs against the bank it could win
    bool Bluff = false;    // a bet or raise with a weak hand
    bool SlowPlay = false; // a check or call with a strong hand
};

/// A computer opponent that plays from its seat's knowledge only. It draws by BestDraw. It bets by its
/// chance of the better hand: before the draw against the hands dealt, after it against the hands a
/// player makes drawing that many cards, narrowed by each raise of the other side to the share of hands
/// that side raises with. Facing a bet it calls when that chance pays for the call, raises the most with
/// strong hands, and bluffs at a rate that grows with how often the other side folds; with no bet
/// standing it bets the most with the hands that beat what calls it, and bluffs with the weakest. Every
/// choice is drawn, so no single hand tells what it holds.
class StrongOpponent {
public:
    explicit StrongOpponent(const BestDraw& draw);

    /// A new deal begins: the other side's moves of the last one are counted, then forgotten.
    void BeginDeal();
    /// The side's move, one the rules allow.
    BetAction Bet(const SeatView& view, Random& random, BetReason* reason = nullptr);
    /// The cards to keep at the draw (bit i the card at position i).
    unsigned Keep(const SeatView& view) const;
    /// The deal is over: what the other side did with the last bet counts for the next deals.
    void DealOver(const DealOutcome& outcome);
    /// A new game: nothing is known of the other side.
    void NewGame();
    /// The mixed strategy it plays while it knows little of the other side (none: it plays by its read
    /// of the other side alone). The table must outlive the opponent's use of it.
    void UseTable(const StrategyTable* mixes) { table = mixes; }

    /// The chance of the better hand before the draw, against a hand dealt at random.
    double EquityBeforeDraw(const std::array<CardCode, 5>& cards) const;
    /// The chance of the better hand after the draw, against the other side having changed that many.
    double EquityAfterDraw(const std::array<CardCode, 5>& cards, int otherDrew) const;
    /// EquityAfterDraw against the other side's hands as its showdowns tell them.
    double EquityAgainstOther(const std::array<CardCode, 5>& cards, int otherDrew) const;
    const OtherSideModel& Model() const { return model; }
    /// The solved mix at the side's spot, when it has a table and the table has the spot.
    std::optional<MoveMix> MixAt(const SeatView& view) const;

private:
    void NoteOtherMove(const SeatView& view);

    const BestDraw& draw;
    std::vector<double> valuesBeforeDraw;               // best keeps' values of hands dealt, ascending
    std::array<std::vector<double>, 6> valuesAfterDraw; // strengths after drawing 0..5 cards, ascending
    std::vector<double> valuesAfterAnyDraw;
    OtherSideModel model;
    const StrategyTable* table = nullptr;
    bool awaitingAnswer = false; // our bet or raise is standing
    bool otherRaised = false;    // the other side raised in this deal
    bool otherCalled = false;    // the other side called a bet of ours after the draw
    int otherDrew = -1;          // the cards it changed in this deal, once told
    std::uint8_t betRound = 0;   // the round of that bet: 0 before the draw, 1 after
    bool betAfterCheck = false;  // that bet followed a check of the other side
};

} // namespace engine
