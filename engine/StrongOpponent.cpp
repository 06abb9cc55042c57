#include "StrongOpponent.h"

#include <algorithm>
#include <bit>

#include "SeededRandom.h"

namespace engine {

namespace {

constexpr int HandSize = 5;
constexpr BetAction OnlyBet = Raise25; // one size for strong hands and bluffs alike: the size tells nothing
constexpr double SlowPlayShare = 0.15;
// The share of the start money the other side wins from it in a game before the solved mix plays.
constexpr double BehindForMix = 0.4;
constexpr double BalancingBluffShare = 0.1;
constexpr double WeakHand = 0.2;
constexpr double StrongHand = 0.9;
// A hand at the showdown after a raise below this strength counts as a raise made with a weak hand.
constexpr double WeakRaise = 0.4;
// Where among a plain player's hands the showdowns of a player who calls with anything stand on average.
constexpr double AnyHandShown = 0.4;

// The samples that give the hands the other side is likely to hold; fixed, so that the opponent plays the
// same for the same cards and draws.
constexpr unsigned SampleSeed = 20240611;
constexpr int DealtSamples = 1500;
constexpr int DrawnSamples = 40000;

// The share of the values below v, ties counted half.
double ShareBelow(const std::vector<double>& sorted, double v) {
    if (sorted.empty()) {
        return 0.5;
    }
    const auto low = std::lower_bound(sorted.begin(), sorted.end(), v);
    const auto high = std::upper_bound(low, sorted.end(), v);
    const double below = static_cast<double>(low - sorted.begin());
    const double equal = static_cast<double>(high - low);
    return (below + equal / 2) / static_cast<double>(sorted.size());
}

// The chance of beating a hand of the other side's range once that range is its top `share`.
double AgainstTop(double equity, double share) {
    share = std::clamp(share, 0.05, 1.0);
    return std::clamp((equity - (1 - share)) / share, 0.0, 1.0);
}

// Where the counts of the other side's answers to a bet in this round are kept.
std::size_t BetSituation(int round, bool afterCheck) {
    return static_cast<std::size_t>(round * 2 + (afterCheck ? 1 : 0));
}

// The share of the best hands dealt that the other side calls a bet before the draw with. What it held
// before the draw is never seen, only what it showed after it: a player who ends with much weaker hands
// than a plain player's draws and calls with anything, and calls with more than its best hands.
double CallingBeforeDraw(const OtherSideModel& model) {
    const double c = model.ContinueRate(0, false);
    return c + (1 - c) * std::clamp((AnyHandShown - model.ShownMean()) / 0.1, 0.0, 1.0);
}

} // namespace

double OtherSideModel::ContinueRate(int round, bool afterCheck) const {
    // A prior of six bets faced, four of them answered.
    const std::size_t at = BetSituation(round, afterCheck);
    return (Continued[at] + 4) / (FacedBets[at] + 6);
}

double OtherSideModel::RaisingShare() const {
    // A prior of four showdowns with hands of the top 60%.
    const double mean = (RaisedStrength + 4 * 0.7) / (RaisedShowdowns + 4);
    return std::clamp(2 * (1 - mean), 0.1, 1.0);
}

double OtherSideModel::ShownMean() const {
    // A prior of six showdowns of a plain player's hands.
    return (ShownPlace + 6 * 0.5) / (Showdowns + 6);
}

double OtherSideModel::CallingShare() const {
    // A prior of four showdowns with hands from the top of its range as often as it goes on.
    const double prior = 1 - ContinueRate(1, false) / 2;
    const double mean = (CalledStrength + 4 * prior) / (CalledShowdowns + 4);
    return std::clamp(2 * (1 - mean), 0.1, 1.0);
}

double OtherSideModel::BluffShare() const {
    // A prior of five showdowns after raises, half a weak hand among them.
    return (RaisedWeak + 0.5) / (RaisedShowdowns + 5);
}

double OtherSideModel::RaiseRate(int round) const {
    // A prior of ten moves, half of them raises.
    const auto r = static_cast<std::size_t>(round);
    return (Raises[r] + 5) / (Moves[r] + 10);
}

StrongOpponent::StrongOpponent(const BestDraw& draw) : draw(draw) {
    SeededRandom random(SampleSeed);
    std::vector<CardCode> deck = CardsInPlay(draw.Strength().Jokers());
    std::array<CardCode, HandSize> cards{};
    for (int sample = 0; sample < DealtSamples; ++sample) {
        std::shuffle(deck.begin(), deck.end(), random.Generator());
        std::copy_n(deck.begin(), HandSize, cards.begin());
        valuesBeforeDraw.push_back(draw.Best(cards).Value);
    }
    // The other side draws as a plain player does: it keeps what makes its combination, or four to a
    // flush, and changes the rest.
    for (const FinalHand& hand : UsualFinalHands(draw.Strength().Jokers(), DrawnSamples, SampleSeed)) {
        const double value = draw.Strength().Of(hand.Cards);
        valuesAfterDraw[static_cast<std::size_t>(hand.Changed)].push_back(value);
        valuesAfterAnyDraw.push_back(value);
    }
    std::sort(valuesBeforeDraw.begin(), valuesBeforeDraw.end());
    for (std::vector<double>& values : valuesAfterDraw) {
        std::sort(values.begin(), values.end());
    }
    std::sort(valuesAfterAnyDraw.begin(), valuesAfterAnyDraw.end());
}

double StrongOpponent::EquityBeforeDraw(const std::array<CardCode, 5>& cards) const {
    return ShareBelow(valuesBeforeDraw, draw.Best(cards).Value);
}

double StrongOpponent::EquityAfterDraw(const std::array<CardCode, 5>& cards, int otherDrew) const {
    const bool known = otherDrew >= 0 && otherDrew <= HandSize &&
                       valuesAfterDraw[static_cast<std::size_t>(otherDrew)].size() > 100;
    return ShareBelow(known ? valuesAfterDraw[static_cast<std::size_t>(otherDrew)] : valuesAfterAnyDraw,
                      draw.Strength().Of(cards));
}

double StrongOpponent::EquityAgainstOther(const std::array<CardCode, 5>& cards, int otherDrew) const {
    // The other side's hands taken as spread evenly over the places its showdowns tell: weaker hands than
    // a plain player's, or stronger.
    const double equity = EquityAfterDraw(cards, otherDrew);
    const double mean = model.ShownMean();
    return mean < 0.5 ? std::clamp(equity / (2 * mean), 0.0, 1.0) : AgainstTop(equity, 2 * (1 - mean));
}

void StrongOpponent::NewGame() {
    model = {};
    awaitingAnswer = false;
    otherRaised = false;
    otherCalled = false;
}

void StrongOpponent::BeginDeal() {
    awaitingAnswer = false;
    otherDrew = -1;
    otherRaised = false;
    otherCalled = false;
}

void StrongOpponent::DealOver(const DealOutcome& outcome) {
    if (awaitingAnswer && !outcome.IFolded) {
        model.FacedBets[BetSituation(betRound, betAfterCheck)] += 1;
        model.Moves[betRound] += 1;
        model.Continued[BetSituation(betRound, betAfterCheck)] += outcome.OtherFolded ? 0 : 1;
    }
    if (outcome.Showdown && otherDrew >= 0) {
        // Where the other side's hand stood among those a plain player makes drawing as many cards.
        model.Showdowns += 1;
        model.ShownPlace += EquityAfterDraw(outcome.OtherShown, otherDrew);
    }
    if (outcome.Showdown && !otherRaised && (otherCalled || (awaitingAnswer && betRound == 1))) {
        model.CalledShowdowns += 1;
        model.CalledStrength += draw.Strength().Of(outcome.OtherShown);
    }
    if (outcome.Showdown && otherRaised) {
        model.RaisedShowdowns += 1;
        const double strength = draw.Strength().Of(outcome.OtherShown);
        model.RaisedStrength += strength;
        model.RaisedWeak += strength < WeakRaise ? 1 : 0;
    }
    awaitingAnswer = false;
    otherRaised = false;
    otherCalled = false;
}

std::optional<MoveMix> StrongOpponent::MixAt(const SeatView& view) const {
    if (table == nullptr) {
        return std::nullopt;
    }
    const DealRules& rules = *view.Rules;
    const int round = rules.ExchangeCount != 0 ? 1 : 0;
    const double value = round == 0 ? draw.Best(view.Cards).Value : draw.Strength().Of(view.Cards);
    const int bucket = table->BucketOf(view.Jokers, round, value);
    // None at a spot the solve never reached, such as more raises than it allows.
    return table->Mix(
        KeyOf(SpotOf(rules, view.Me, view.Cycles, view.Jokers, bucket, view.MyDrew, view.OtherDrew)));
}

void StrongOpponent::NoteOtherMove(const SeatView& view) {
    const std::uint8_t round = view.Rules->ExchangeCount;
    const bool sameRound = round == betRound;
    const bool raisedNow = view.OtherMoves() > 0 && IsRaise(view.OtherLastMove());
    if (awaitingAnswer) {
        // Our bet was answered: by a raise when the round goes on, by a call when a new one has opened.
        model.FacedBets[BetSituation(betRound, betAfterCheck)] += 1;
        model.Continued[BetSituation(betRound, betAfterCheck)] += 1;
        if (!(sameRound && raisedNow)) {
            model.Moves[betRound] += 1;
            otherCalled = otherCalled || betRound == 1;
        }
        awaitingAnswer = false;
    }
    if (view.OtherMoves() > 0) {
        model.Moves[round] += 1;
        model.Raises[round] += raisedNow ? 1 : 0;
    }
    otherRaised = otherRaised || raisedNow;
}

BetAction StrongOpponent::Bet(const SeatView& view, Random& random, BetReason* reason) {
    NoteOtherMove(view);
    const DealRules& rules = *view.Rules;
    const bool beforeDraw = rules.ExchangeCount == 0;
    double equity =
        beforeDraw ? EquityBeforeDraw(view.Cards) : EquityAgainstOther(view.Cards, view.OtherDrew);
    otherDrew = view.OtherDrew;
    // Each raise of the other side in this round tells its hand is among those it raises with, or a bluff
    // with any hand.
    const int otherRaises = IsRaise(view.OtherLastMove()) ? std::max(1, view.OtherMoves() - 1) : 0;
    const double bluffShare = model.BluffShare();
    for (int raise = 0; raise < otherRaises; ++raise) {
        equity = bluffShare * equity + (1 - bluffShare) * AgainstTop(equity, model.RaisingShare());
    }
    // A check tells its hand is not among those it raises with, unless it checks strong hands too.
    if (view.OtherMoves() > 0 && view.OtherLastMove() == CheckOrCall && rules.LastRaise == 0) {
        const double capped = std::clamp(1 - model.RaiseRate(rules.ExchangeCount), 0.3, 1.0);
        equity = bluffShare * equity + (1 - bluffShare) * std::min(1.0, equity / capped);
    }
    const bool afterCheck =
        view.OtherMoves() > 0 && view.OtherLastMove() == CheckOrCall && rules.LastRaise == 0;
    const double continueRate = model.ContinueRate(rules.ExchangeCount, afterCheck);
    const double foldRate = 1 - continueRate;
    const double pot = rules.Bank;
    const double cost = rules.LastRaise;
    const double size = RaiseAmount(OnlyBet);
    const bool mayRaise = MayRaise(rules, view.Me, view.Cycles);
    // The chance of winning when the other side goes on after our bet or raise, with its best hands.
    const double equityCalled =
        AgainstTop(equity, beforeDraw ? CallingBeforeDraw(model) : model.CallingShare());

    const double raiseValue = foldRate * pot + (1 - foldRate) * (equityCalled * (pot + cost + size) -
                                                                 (1 - equityCalled) * (cost + size));
    const double restValue = cost > 0 ? equity * pot - (1 - equity) * cost : equity * pot;
    const double r = random.NextReal();
    BetReason why{equity, cost > 0 ? cost / (pot + cost) : 0, false, false};
    BetAction move = CheckOrCall;
    if (mayRaise && raiseValue > restValue && raiseValue > 0) {
        if (equity > StrongHand && r < SlowPlayShare && !(cost == 0 && view.OtherLastMove() == CheckOrCall)) {
            why.SlowPlay = true;
        } else {
            move = OnlyBet;
            why.Bluff = equity < 0.5;
        }
    } else if (cost > 0 && restValue < 0) {
        move = mayRaise && equity < WeakHand && r < BalancingBluffShare * foldRate * 2 ? OnlyBet : Fold;
        why.Bluff = move == OnlyBet;
    } else if (mayRaise && equity < WeakHand && r < BalancingBluffShare) {
        move = OnlyBet;
        why.Bluff = true;
    }
    // The read of the other side plays while it wins. Once the other side is well ahead in this game, the
    // read may be what it beats: the solved mix, which no strategy beats by much, plays more and more
    // often, and all the time when the other side has won twice as much.
    const std::int32_t mine = view.Me == Side::Computer ? rules.ComputerMoney : rules.PlayerMoney;
    const std::int32_t theirs = view.Me == Side::Computer ? rules.PlayerMoney : rules.ComputerMoney;
    const double behind = std::max(0, theirs - mine) / 2.0;
    const double mixFrom = BehindForMix * std::max(view.StartMoney, 1);
    const std::optional<MoveMix> mix = behind > mixFrom ? MixAt(view) : std::nullopt;
    if (mix && random.NextReal() < behind / mixFrom - 1) {
        move = MoveOfMix(*mix, random.NextReal(), cost > 0, mayRaise);
        why.Bluff = IsRaise(move) && equity < 0.5;
        why.SlowPlay = !IsRaise(move) && mayRaise && equity > StrongHand;
    }
    awaitingAnswer = IsRaise(move);
    betRound = rules.ExchangeCount;
    betAfterCheck = afterCheck;
    if (reason != nullptr) {
        *reason = why;
    }
    return move;
}

unsigned StrongOpponent::Keep(const SeatView& view) const {
    return draw.Best(view.Cards).KeepMask;
}

} // namespace engine
