// Matches between one of the game's computer opponents and a strategy: deals played through the same rules
// of a deal, evaluator, classic computer and strong opponent as the table plays, the opponent in the
// computer's place. The result is the opponent's chips per deal with a 95% confidence interval, in all and
// by who opened the deal (the opener changes every deal). The other side is a fixed strategy or an outside
// program that answers one line for each line it is told (the protocol is in the README).
#include <algorithm>
#include <array>
#include <bit>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include "BestDraw.h"
#include "Computer.h"
#include "DealRules.h"
#include "Evaluator.h"
#include "SeatView.h"
#include "SeededRandom.h"
#include "StrongOpponent.h"

namespace {

using engine::BetAction;
using engine::CardCode;
using engine::Side;

constexpr std::int32_t Ante = 5;
// The last index of a 54-card deck counted from 0. The shuffle gets it even when the match has no
// jokers, as that setting is passed to the drawing of cards instead.
constexpr int LastDeckPosition = 53;

// A match stops here: the message names what went wrong.
struct MatchError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The settings of one match. The command line holds Cycles within 1 to 99 and StartMoney to at
// least 1 before the match copies them.
struct MatchRules {
    std::uint8_t Cycles = 2;
    bool Jokers = true;
    bool Sort = true;
    std::int32_t StartMoney = 500;
};

// What a seat sees of a deal beyond the rules' open state.
struct SeatDeal {
    engine::Hand Hand{};
    // Both counts are -1 until the draw, because 0 is a real answer: a side that kept all five
    // cards.
    int OtherDrew = -1;
    int IDrew = -1;
};

std::array<CardCode, 5> CodesOf(const engine::Hand& hand) {
    std::array<CardCode, 5> codes{};
    for (std::size_t i = 0; i < hand.size(); ++i) {
        codes[i] = hand[i].Code;
    }
    return codes;
}

// One side of the match.
class Strategy {
public:
    virtual ~Strategy() = default;
    // The calls with an empty body are notices that a strategy may ignore. Bet and Keep are
    // decisions, so each strategy must supply them.
    virtual void NewGame() {}
    virtual void BeginDeal(int deal, const engine::SeatView& view) {
        static_cast<void>(deal);
        static_cast<void>(view);
    }
    virtual BetAction Bet(const engine::SeatView& view, engine::Random& random) = 0;
    /// The cards kept at the draw, bit i for position i.
    virtual unsigned Keep(const engine::SeatView& view, engine::Random& random) = 0;
    // Here won is the change of this seat's stack over the whole deal, antes included, so a loss
    // is negative. otherShown is null unless the deal ended in a showdown.
    virtual void DealOver(const engine::SeatView& view, std::int32_t won, const engine::Hand* otherShown) {
        static_cast<void>(view);
        static_cast<void>(won);
        static_cast<void>(otherShown);
    }
};

// Turns the Keep marks into the mask that Strategy::Keep returns: marks at positions 0 and 3 give
// 1 + 8 = 9.
unsigned MaskOfKeeps(const engine::Hand& hand) {
    unsigned mask = 0;
    for (std::size_t i = 0; i < hand.size(); ++i) {
        mask |= hand[i].Keep != 0 ? 1U << i : 0U;
    }
    return mask;
}

// The usual draw: keep the combination (or four to a flush), change the rest.
unsigned UsualKeep(const engine::SeatView& view, engine::Random& random) {
    // The marks are set on a hand built anew from the codes. The seat's own hand is marked later,
    // by Match::Draw, from the mask returned here.
    engine::Hand hand = engine::HandOfCodes(view.Cards);
    engine::MarkKeeps(hand, false, random);
    return MaskOfKeeps(hand);
}

// MayRaise is asked first because Match::Betting stops the match at a move the rules refuse.
BetAction RaiseOrCall(const engine::SeatView& view) {
    return engine::MayRaise(*view.Rules, view.Me, view.Cycles) ? engine::Raise25 : engine::CheckOrCall;
}

class AlwaysCall final : public Strategy {
    BetAction Bet(const engine::SeatView&, engine::Random&) override { return engine::CheckOrCall; }
    unsigned Keep(const engine::SeatView& view, engine::Random& random) override {
        return UsualKeep(view, random);
    }
};

class MostRaise final : public Strategy {
    BetAction Bet(const engine::SeatView& view, engine::Random&) override { return RaiseOrCall(view); }
    unsigned Keep(const engine::SeatView& view, engine::Random& random) override {
        return UsualKeep(view, random);
    }
};

// Folds whenever a bet stands and checks otherwise, so it reaches the draw and the showdown only
// in deals where nobody bets against it.
class FoldToBet final : public Strategy {
    BetAction Bet(const engine::SeatView& view, engine::Random&) override {
        return view.Rules->LastRaise > 0 ? engine::Fold : engine::CheckOrCall;
    }
    unsigned Keep(const engine::SeatView& view, engine::Random& random) override {
        return UsualKeep(view, random);
    }
};

class RandomMoves final : public Strategy {
    BetAction Bet(const engine::SeatView& view, engine::Random& random) override {
        const bool mayRaise = engine::MayRaise(*view.Rules, view.Me, view.Cycles);
        // Without the right to raise the choice is between 0 and 1, so the raising branch cannot
        // be reached. A fold is as likely as the other moves even when no bet stands.
        switch (random.NextInt(mayRaise ? 3 : 2)) {
        case 0:
            return engine::Fold;
        case 1:
            return engine::CheckOrCall;
        default:
            // One to five steps of 5 chips, so a raise of 5 to 25.
            return engine::RaiseOfSteps(1 + random.NextInt(5));
        }
    }
    unsigned Keep(const engine::SeatView&, engine::Random& random) override {
        // The 32 values are all the masks of five cards: 0 changes the whole hand, 31 changes
        // nothing.
        return static_cast<unsigned>(random.NextInt(32));
    }
};

// Bets and calls by the hand's category: before the draw a pair of jacks or better bets, any pair calls;
// after it two pairs or better bets, a pair of eights or better calls.
class HandRules final : public Strategy {
    BetAction Bet(const engine::SeatView& view, engine::Random&) override {
        const engine::HandCode code = engine::RankHand(engine::HandOfCodes(view.Cards));
        const auto category = engine::CategoryOf(code);
        // The second letter of the code gives the rank, and letters rise with the rank, so they
        // can be compared directly. A code of one letter gets 'A'; the rank is looked at only when
        // the category is one pair.
        const char rank = code.size() > 1 ? code[1] : 'A';
        const bool before = view.Rules->ExchangeCount == 0;
        // A pair of nines shows the two thresholds. Before the draw it is below the jacks, so it
        // is not strong, but any pair is fair and it calls. After the draw it is still fair, being
        // at least eights, while a pair of sevens is not.
        const bool strong =
            before ? category > engine::HandCategory::OnePair ||
                         (category == engine::HandCategory::OnePair && rank >= engine::RankLetter(11))
                   : category >= engine::HandCategory::TwoPairs;
        const bool fair =
            before ? category >= engine::HandCategory::OnePair
                   : strong || (category == engine::HandCategory::OnePair && rank >= engine::RankLetter(8));
        if (strong) {
            return RaiseOrCall(view);
        }
        // With no bet standing CheckOrCall costs nothing, so a weak hand checks; it folds only
        // when there is something to call.
        return fair || view.Rules->LastRaise == 0 ? engine::CheckOrCall : engine::Fold;
    }
    unsigned Keep(const engine::SeatView& view, engine::Random& random) override {
        return UsualKeep(view, random);
    }
};

// The classic computer, the one the game plays by default: its betting tables and its draw, from either seat.
class Classic final : public Strategy {
    BetAction Bet(const engine::SeatView& view, engine::Random& random) override {
        engine::Hand hand = engine::HandOfCodes(view.Cards);
        // The evaluator is told whether the draw is over, and the hand code it returns goes to the
        // betting tables with the other side's last move and the place in the round.
        const engine::HandCode code = engine::EvaluateHand(hand, view.Rules->ExchangeCount > 0, random);
        const bool lastCircle = view.Rules->IsLastCircle(view.Me, view.Cycles);
        return engine::ChooseBet(code, view.OtherLastMove(), view.Rules->ExchangeCount, lastCircle, random);
    }
    unsigned Keep(const engine::SeatView& view, engine::Random& random) override {
        engine::Hand hand = engine::HandOfCodes(view.Cards);
        engine::MarkKeeps(hand, false, random);
        // The number of cards to change is drawn at random from the number left unmarked, so it
        // can be smaller than that number; the loop below then keeps some unmarked cards as well.
        const int count = engine::ComputerDrawCount(engine::UnmarkedCount(hand), random.NextReal());
        // The first `count` unmarked cards in hand order are changed, the later ones kept.
        unsigned keep = 0;
        int changed = 0;
        // With positions 1, 3 and 4 unmarked and a count of 2, positions 1 and 3 are changed and
        // 0, 2 and 4 are kept: the mask is 1 + 4 + 16 = 21.
        for (std::size_t i = 0; i < hand.size(); ++i) {
            if (hand[i].Keep == 0 && changed < count) {
                ++changed;
            } else {
                keep |= 1U << i;
            }
        }
        return keep;
    }
};

// The strong opponent; or, with mixAlone, its solved mix alone, every move drawn from the table at its spot
// whoever leads (the read decides only at a spot the table lacks). The draw is the strong opponent's.
class Strong final : public Strategy {
public:
    // The table may be null, which means playing without one. The table and the draw belong to
    // main, which declares them before the strategies so that they are destroyed after them.
    Strong(const engine::BestDraw& draw, const engine::StrategyTable* table, bool mixAlone)
        : opponent(draw), mixAlone(mixAlone) {
        opponent.UseTable(table);
    }
    void NewGame() override { opponent.NewGame(); }
    void BeginDeal(int, const engine::SeatView&) override { opponent.BeginDeal(); }
    BetAction Bet(const engine::SeatView& view, engine::Random& random) override {
        const auto start = std::chrono::steady_clock::now();
        const std::optional<engine::MoveMix> mix = mixAlone ? opponent.MixAt(view) : std::nullopt;
        // MoveOfMix turns one random number into a move. It is also told whether a bet stands and
        // whether a raise is allowed, since both decide which moves are open.
        const BetAction move = mix ? engine::MoveOfMix(*mix, random.NextReal(), view.Rules->LastRaise > 0,
                                                       engine::MayRaise(*view.Rules, view.Me, view.Cycles))
                                   : opponent.Bet(view, random);
        Note(start);
        return move;
    }
    unsigned Keep(const engine::SeatView& view, engine::Random&) override {
        const auto start = std::chrono::steady_clock::now();
        const unsigned keep = opponent.Keep(view);
        Note(start);
        return keep;
    }
    void DealOver(const engine::SeatView& view, std::int32_t, const engine::Hand* otherShown) override {
        // Without a showdown the other hand is passed as five zero codes. Real codes start at 1,
        // so zero cannot be mistaken for a card.
        opponent.DealOver(engine::OutcomeOf(*view.Rules, view.Me,
                                            otherShown ? CodesOf(*otherShown) : std::array<CardCode, 5>{}));
    }
    // One entry for each bet and each draw decided, warm-up deals included. It is public because
    // main sorts it in place after the match to print the median and the worst.
    std::vector<double> DecisionMicroseconds;

private:
    void Note(std::chrono::steady_clock::time_point start) {
        const auto spent = std::chrono::steady_clock::now() - start;
        DecisionMicroseconds.push_back(std::chrono::duration<double, std::micro>(spent).count());
    }
    engine::StrongOpponent opponent;
    bool mixAlone;
};

// Learns to beat the opponent it meets: for each situation (the round, its chance of the better hand in
// tenths, whether a bet stands, whether it may raise, how many cards the opponent changed) it keeps the
// average result of the deals in which it folded, called or raised 25 there. While it trains it tries a
// move at random one time in ten and otherwise the best so far (an untried move first); then it plays
// the best. It draws by the best draw.
class Exploiter final : public Strategy {
public:
    // The draw is held by reference and must outlive this object. The training count should equal
    // the warm-up given to Match::Play, so that learning ends just as the counted deals begin;
    // main passes the same number to both.
    Exploiter(const engine::BestDraw& draw, long trainingDeals)
        : draw(draw), judge(draw), left(trainingDeals) {}
    BetAction Bet(const engine::SeatView& view, engine::Random& random) override {
        const bool before = view.Rules->ExchangeCount == 0;
        // Before the draw the chance rests on the cards alone; after it the number of cards the
        // other side changed is taken into account too.
        const double equity =
            before ? judge.EquityBeforeDraw(view.Cards) : judge.EquityAfterDraw(view.Cards, view.OtherDrew);
        const bool mayRaise = engine::MayRaise(*view.Rules, view.Me, view.Cycles);
        // A chance of exactly 1.0 would give 10, one past the last tenth, so it is brought back to
        // 9.
        const int tenth = std::clamp(static_cast<int>(equity * 10), 0, 9);
        // Packs the situation into one index, each part multiplied by the sizes of the parts after
        // it. After the draw, with a chance of 0.63, a bet standing, a raise allowed and three
        // cards changed: (1 * 10 + 6) * 2 + 1 = 33, then 33 * 14 + 7 + 4 = 473. The added 1 turns
        // the -1 of a draw not yet made into 0. The largest key is 559, the last row of the table.
        const int key = (((before ? 0 : 1) * 10 + tenth) * 2 + (view.Rules->LastRaise > 0 ? 1 : 0)) * 2 * 7 +
                        (mayRaise ? 7 : 0) + std::clamp(view.OtherDrew + 1, 0, 6);
        // The options are numbered fold, call, raise, so leaving out the last one is enough when
        // no raise is allowed.
        const int choices = mayRaise ? 3 : 2;
        int choice = 0;
        if (left > 0 && random.NextReal() < 0.1) {
            choice = random.NextInt(choices);
        } else {
            // Lower than any average, so the first option always replaces it and a choice is made
            // even when every result was a loss.
            double best = -1e300;
            for (int option = 0; option < choices; ++option) {
                const Outcome& seen =
                    outcomes[static_cast<std::size_t>(key)][static_cast<std::size_t>(option)];
                // In training an untried move is worth more than any real result and so gets its
                // turn; afterwards it counts as 0, better than a move that lost on average. The
                // comparison is strict, so equal values leave the earlier option in place.
                const double value = seen.Count == 0 ? (left > 0 ? 1e200 : 0) : seen.Sum / seen.Count;
                if (value > best) {
                    best = value;
                    choice = option;
                }
            }
        }
        // The result is not known yet. The decision waits here until DealOver can credit it.
        taken.push_back({key, choice});
        return choice == 0 ? engine::Fold : choice == 1 ? engine::CheckOrCall : engine::Raise25;
    }
    unsigned Keep(const engine::SeatView& view, engine::Random&) override {
        return draw.Best(view.Cards).KeepMask;
    }
    void DealOver(const engine::SeatView&, std::int32_t won, const engine::Hand*) override {
        if (left > 0) {
            // Every decision of the deal is credited with the same final result, with no attempt
            // to share it out. A deal with decisions in both rounds therefore adds to at least two
            // situations.
            for (const auto& [key, choice] : taken) {
                Outcome& seen = outcomes[static_cast<std::size_t>(key)][static_cast<std::size_t>(choice)];
                seen.Sum += won;
                seen.Count += 1;
            }
            --left;
        }
        // Cleared after training too, since Bet goes on recording its decisions; otherwise the
        // list would grow for the whole match.
        taken.clear();
    }

private:
    struct Outcome {
        // Count is a double so that Sum / Count needs no conversion.
        double Sum = 0, Count = 0;
    };
    static constexpr int Situations = 2 * 10 * 2 * 2 * 7;
    // Shared with the other strategies and not owned.
    const engine::BestDraw& draw;
    engine::StrongOpponent judge; // only its chances of the better hand are asked
    long left;                    // deals still to train
    std::array<std::array<Outcome, 3>, Situations> outcomes{};
    std::vector<std::pair<int, int>> taken;
};

// ---- The outside program ----

std::string CardText(CardCode code) {
    // Both jokers are written alike, so an agent cannot tell one from the other.
    if (code > engine::LastOrdinaryCard) {
        return "*";
    }
    static constexpr char ranks[] = "23456789TJQKA";
    static constexpr char suits[] = "SCDH";
    // Ranks run from 2 to 14 and suits from 1 to 4, hence the offsets: rank 11 reads index 9, the
    // J, and suit 1 reads index 0, the S.
    return {ranks[engine::CardRank(code) - 2], suits[engine::CardSuit(code) - 1]};
}

std::string CardsText(const std::array<CardCode, 5>& cards) {
    std::string text;
    for (const CardCode code : cards) {
        text += (text.empty() ? "" : " ") + CardText(code);
    }
    return text;
}

std::string MoveText(BetAction move) {
    if (engine::IsRaise(move)) {
        return "raise " + std::to_string(engine::RaiseAmount(move));
    }
    return move == engine::Fold ? "fold" : "call";
}

// Applied both to a finished line and to text still waiting for its line end, so an agent that
// sends no line end cannot make the buffer grow without limit.
constexpr std::size_t LongestAnswer = 100;

class OutsideProgram final : public Strategy {
public:
    // Starts the command through the shell with one pipe to its input and one from its output. In
    // each pair index 0 is the reading end and index 1 the writing end. Its error output is left
    // as it is and shows in the terminal.
    OutsideProgram(const std::string& command, int timeoutMs) : timeoutMs(timeoutMs) {
        int toChild[2];
        int fromChild[2];
        if (pipe(toChild) != 0 || pipe(fromChild) != 0) {
            throw MatchError("cannot make pipes for the agent");
        }
        child = fork();
        if (child < 0) {
            throw MatchError("cannot start the agent");
        }
        if (child == 0) {
            setpgid(0, 0); // a group of its own, so that whatever it starts ends with it
            dup2(toChild[0], STDIN_FILENO);
            dup2(fromChild[1], STDOUT_FILENO);
            // The copies on standard input and output remain. If the child kept the writing end of
            // its own input, it would never see that input end when the match closes it.
            close(toChild[0]);
            close(toChild[1]);
            close(fromChild[0]);
            close(fromChild[1]);
            execl("/bin/sh", "sh", "-c", command.c_str(), static_cast<char*>(nullptr));
            // Reached only when the shell could not be started. _exit leaves without running the
            // exit handlers or flushing the buffers inherited from the parent, which would
            // otherwise print twice.
            _exit(127);
        }
        // The parent must drop the child's ends. While it held the writing end of the output, read
        // could not report that the agent had exited, and Answer would wait for its whole timeout
        // instead.
        close(toChild[0]);
        close(fromChild[1]);
        input = toChild[1];
        output = fromChild[0];
    }
    ~OutsideProgram() override {
        if (input >= 0) {
            // Told once, whether or not it still reads.
            const char quit[] = "quit\n";
            // The result does not matter: an agent that is already gone makes the write fail, and
            // the wait below deals with it either way.
            static_cast<void>(write(input, quit, sizeof quit - 1));
            close(input);
        }
        if (output >= 0) {
            close(output);
        }
        // Whatever it does now, it is done: a second to leave, then it is ended.
        for (int wait = 0; wait < 20; ++wait) {
            // WNOHANG makes waitpid return at once, with 0 while the agent still runs and with its
            // id once it has ended and been collected.
            if (waitpid(child, nullptr, WNOHANG) == child) {
                // A negative id addresses the whole process group, which the child made for itself
                // with setpgid.
                kill(-child, SIGKILL); // what it left running
                return;
            }
            // 50 ms, and twenty rounds make the one second.
            usleep(50000);
        }
        kill(-child, SIGKILL);
        // This wait may block, but only briefly after SIGKILL. It collects the ended process so
        // that no zombie is left.
        waitpid(child, nullptr, 0);
    }

    void BeginDeal(int deal, const engine::SeatView& view) override {
        // The two tests are equal when PlayerOpens is true and this is the player's seat, or false
        // and this is the computer's; either way this seat opens.
        const bool opens = view.Rules->PlayerOpens == (view.Me == Side::Player);
        Tell("deal " + std::to_string(deal) + " opens " + (opens ? "you" : "other") + " cards " +
             CardsText(view.Cards) + Money(view));
        // NoteMove adds to this text through the deal, so it has to start empty or the agent would
        // be told the moves of earlier deals again.
        moves.clear();
    }
    BetAction Bet(const engine::SeatView& view, engine::Random&) override {
        const bool mayRaise = engine::MayRaise(*view.Rules, view.Me, view.Cycles);
        // The whole situation is repeated at each decision, so an agent need not remember earlier
        // lines. The round is 1 before the draw and 2 after it, and tocall is 0 when a check is
        // free.
        Tell("bet round " + std::to_string(view.Rules->ExchangeCount + 1) + " cards " +
             CardsText(view.Cards) + " tocall " + std::to_string(view.Rules->LastRaise) + Money(view) +
             " drew " + std::to_string(myDrew) + " " + std::to_string(view.OtherDrew) + " mayraise " +
             (mayRaise ? "1" : "0") + " moves" + moves);
        const std::string answer = Answer();
        // Stays NoMoveYet unless the answer is understood, so one test at the end catches unknown
        // words and wrong amounts alike.
        BetAction move = engine::NoMoveYet;
        if (answer == "fold") {
            move = engine::Fold;
        } else if (answer == "call" || answer == "check") {
            move = engine::CheckOrCall;
        } else if (answer.rfind("raise ", 0) == 0) {
            const std::string amount = answer.substr(6);
            // The amount is compared as text with 5, 10, 15, 20 and 25. "raise 15" becomes three
            // steps, while "raise 12" or "raise 015" matches nothing and is reported as no move.
            for (int steps = 1; steps <= 5; ++steps) {
                if (amount == std::to_string(5 * steps)) {
                    move = engine::RaiseOfSteps(steps);
                }
            }
            // Told apart from an unreadable answer: the move was well formed but not open at this
            // point, and the rules would refuse it.
            if (move != engine::NoMoveYet && !mayRaise) {
                throw MatchError("the agent raised where no raise is allowed: '" + answer + "'");
            }
        }
        if (move == engine::NoMoveYet) {
            throw MatchError("the agent's answer to a bet is not a move: '" + answer + "'");
        }
        return move;
    }
    unsigned Keep(const engine::SeatView& view, engine::Random&) override {
        Tell("draw cards " + CardsText(view.Cards) + " otherdrew " + std::to_string(view.OtherDrew));
        const std::string answer = Answer();
        unsigned keep = 0;
        // Ten characters are the five of "keep " and five digits. The size is tested first and the
        // digits are searched from position 5 on.
        const bool shaped = answer.size() == 10 && answer.rfind("keep ", 0) == 0 &&
                            answer.find_first_not_of("01", 5) == std::string::npos;
        if (!shaped) {
            throw MatchError("the agent's answer to the draw is not 'keep' and five digits 0 or 1: '" +
                             answer + "'");
        }
        // "keep 10010" sets bits 0 and 3, a mask of 9. Two cards are kept, so myDrew becomes 3 and
        // is told in the bet lines after the draw.
        for (int i = 0; i < 5; ++i) {
            keep |= answer[static_cast<std::size_t>(5 + i)] == '1' ? 1U << i : 0U;
        }
        myDrew = 5 - std::popcount(keep);
        return keep;
    }
    void DealOver(const engine::SeatView& view, std::int32_t won, const engine::Hand* otherShown) override {
        // A dash stands for the other hand when there was no showdown.
        Tell("end won " + std::to_string(won) + " shown " +
             (otherShown ? CardsText(CodesOf(*otherShown)) : "-") + Money(view));
        myDrew = -1;
    }
    // The other side's moves are told as they were seen at each decision.
    void NoteMove(const std::string& who, BetAction move, bool betStanding) {
        // Each entry starts with its own space, so the text can follow "moves" directly: "
        // you:check other:raise15 you:call". CheckOrCall is written as a check when no bet stood
        // before the move.
        moves += " " + who + ":" + (move == engine::CheckOrCall && !betStanding ? "check" : MoveWord(move));
    }
    // The moves after the draw follow a slash.
    void NoteDraw() { moves += " /"; }

private:
    // Unlike MoveText it puts no space inside a raise, so that each entry in the list of moves
    // remains one word.
    static std::string MoveWord(BetAction move) {
        if (engine::IsRaise(move)) {
            return "raise" + std::to_string(engine::RaiseAmount(move));
        }
        return move == engine::Fold ? "fold" : "call";
    }
    // The stacks are told from the seat's own side: its own first, then the other's.
    static std::string Money(const engine::SeatView& view) {
        const bool player = view.Me == Side::Player;
        return " bank " + std::to_string(view.Rules->Bank) + " stacks " +
               std::to_string(player ? view.Rules->PlayerMoney : view.Rules->ComputerMoney) + " " +
               std::to_string(player ? view.Rules->ComputerMoney : view.Rules->PlayerMoney);
    }
    void Tell(const std::string& line) {
        const std::string text = line + "\n";
        std::size_t written = 0;
        // A pipe may take only part of the text at once, so the rest is sent in further turns
        // until the line is out. An interrupted write is tried again.
        while (written < text.size()) {
            const ssize_t result = write(input, text.data() + written, text.size() - written);
            if (result < 0 && errno == EINTR) {
                continue;
            }
            // Since main ignores SIGPIPE, writing to an agent that has gone returns an error here
            // instead of ending the program.
            if (result <= 0) {
                throw MatchError("the agent has stopped reading (it exited?)");
            }
            written += static_cast<std::size_t>(result);
        }
    }
    std::string Answer() {
        // Fixed once for the whole answer. Interrupted calls and an answer arriving in pieces do
        // not extend the time. The steady clock keeps changes of the system time out of it.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
        while (true) {
            // A line already received is returned without waiting. Whatever follows its line end
            // stays in pending for the next call.
            const std::size_t end = pending.find('\n');
            if (end != std::string::npos) {
                std::string line = pending.substr(0, end);
                pending.erase(0, end + 1);
                // Accepts an agent that ends its lines with a carriage return and a line feed.
                if (!line.empty() && line.back() == '\r') {
                    line.pop_back();
                }
                if (line.size() > LongestAnswer) {
                    throw MatchError("the agent's answer is longer than " + std::to_string(LongestAnswer) +
                                     " characters");
                }
                return line;
            }
            if (pending.size() > LongestAnswer) {
                throw MatchError("the agent's answer is longer than " + std::to_string(LongestAnswer) +
                                 " characters");
            }
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                deadline - std::chrono::steady_clock::now());
            if (left.count() <= 0) {
                throw MatchError("the agent did not answer within " + std::to_string(timeoutMs) + " ms");
            }
            // The wait is limited to the time left, so a silent agent cannot hold the match beyond
            // the deadline.
            pollfd watched{output, POLLIN, 0};
            const int ready = poll(&watched, 1, static_cast<int>(left.count()));
            if (ready < 0 && errno == EINTR) {
                continue;
            }
            if (ready == 0) {
                continue; // the deadline is checked above
            }
            char buffer[256];
            const ssize_t got = read(output, buffer, sizeof buffer);
            if (got < 0 && errno == EINTR) {
                continue;
            }
            // A read of 0 means that the agent's output has been closed, so no answer can come any
            // more.
            if (got <= 0) {
                throw MatchError("the agent exited without answering");
            }
            pending.append(buffer, static_cast<std::size_t>(got));
        }
    }

    int timeoutMs;
    pid_t child = -1;
    int input = -1, output = -1;
    std::string pending;
    std::string moves;
    int myDrew = -1;
};

// ---- The match ----

struct Tally {
    // The sum and the sum of squares are enough for the mean and the interval, so no single result
    // is kept however many deals are played.
    double Sum = 0, Squares = 0;
    long Count = 0;
    void Add(double value) {
        Sum += value;
        Squares += value * value;
        ++Count;
    }
    double Mean() const { return Count > 0 ? Sum / static_cast<double>(Count) : 0; }
    // Half of the 95% interval: 1.96 times the standard error. Results of 10 and -10 give a sum of
    // 0 and squares of 200, so a variance of 200 / 1, and 1.96 * sqrt(200 / 2) = 19.6.
    double HalfWidth() const {
        if (Count < 2) {
            return 0;
        }
        const double n = static_cast<double>(Count);
        // Rounding can leave a tiny negative number when the results are nearly equal, and its
        // square root would not be a number.
        const double variance = std::max(0.0, (Squares - Sum * Sum / n) / (n - 1));
        return 1.96 * std::sqrt(variance / n);
    }
};

class Match {
public:
    // Both strategies are held by reference and must outlive the match. outside is null unless an
    // agent plays, and then it is the same object as other.
    Match(const MatchRules& rules, Strategy& opponent, Strategy& other, OutsideProgram* outside,
          unsigned seed)
        : matchRules(rules), opponent(opponent), other(other), outside(outside), random(seed) {}

    /// Plays `warmup` deals that are not counted, then `deals` that are.
    void Play(long warmup, long deals, bool opponentOpensFirst) {
        NewGame(opponentOpensFirst);
        for (long deal = 1; deal <= warmup + deals; ++deal) {
            const std::int32_t before = rules.ComputerMoney;
            const bool opponentOpens = rules.PlayerOpens; // the antes turn it over: the other side opens now
            PlayDeal(static_cast<int>(deal));
            // The measured opponent sits in the computer's seat, so its result is the change of
            // ComputerMoney. It is read before a new game can reset the stacks.
            const std::int32_t won = rules.ComputerMoney - before;
            if (deal > warmup) {
                all.Add(won);
                (opponentOpens ? opening : answering).Add(won);
            }
            // A game ends when either side is out of money, but the match goes on. The new game
            // takes the opposite opener, so the alternation runs on across games: if the opponent
            // opened the last deal, the other side opens the next.
            if (rules.PlayerBroke() || rules.ComputerBroke()) {
                NewGame(!opponentOpens);
            }
        }
    }
    Tally all, opening, answering;

private:
    // Built afresh for each call, so a strategy gets its own cards as they are now and only the
    // count of those the other side changed. Rules points to the live state of the match and shows
    // later changes too.
    engine::SeatView ViewOf(Side side) const {
        engine::SeatView view;
        view.Me = side;
        const SeatDeal& seat = side == Side::Computer ? computer : player;
        view.Cards = CodesOf(seat.Hand);
        view.Rules = &rules;
        view.Cycles = matchRules.Cycles;
        view.Jokers = matchRules.Jokers;
        view.StartMoney = matchRules.StartMoney;
        view.OtherDrew = seat.OtherDrew;
        view.MyDrew = seat.IDrew;
        return view;
    }
    Strategy& StrategyOf(Side side) { return side == Side::Computer ? opponent : other; }

    void NewGame(bool opponentOpensFirst) {
        // The stacks are reset before the opener is set and the strategies are told, so nothing in
        // the reset can undo the chosen opener.
        rules.NewGame(matchRules.StartMoney);
        // The antes give the first deal to the side that did not open the last one.
        rules.PlayerOpens = opponentOpensFirst;
        opponent.NewGame();
        other.NewGame();
    }

    void Deal(engine::Hand& hand) {
        for (engine::HandCard& card : hand) {
            card = engine::MakeHandCard(engine::DrawCard(deck, deckPos, matchRules.Jokers));
        }
        // Sorted before a view is made of the hand, so the bits of a keep mask refer to the same
        // positions that the strategy saw.
        if (matchRules.Sort) {
            engine::SortHand(hand);
        }
    }

    void Draw(Side side) {
        SeatDeal& seat = side == Side::Computer ? computer : player;
        // The mask is cut to the five positions, so stray higher bits in a strategy's answer have
        // no effect.
        const unsigned keep = StrategyOf(side).Keep(ViewOf(side), random) & 31U;
        int changed = 0;
        for (std::size_t i = 0; i < seat.Hand.size(); ++i) {
            // The marks are written for every card, which also removes old ones. A mask of 9 keeps
            // positions 0 and 3 and gives changed = 3.
            seat.Hand[i].Keep = (keep >> i) & 1U;
            changed += seat.Hand[i].Keep != 0 ? 0 : 1;
        }
        engine::ExchangeCards(seat.Hand, changed, deck, deckPos, matchRules.Jokers, matchRules.Sort);
        // The count is stored with both seats. The computer draws first, so the player knows the
        // computer's count when it chooses, while the computer chooses with OtherDrew still at -1.
        seat.IDrew = changed;
        (side == Side::Computer ? player : computer).OtherDrew = changed;
    }

    // A betting round: the answer that ended it.
    engine::AfterMove Betting() {
        while (true) {
            // The side is read before the move is applied, because Apply may pass the turn.
            const Side side = rules.ToMove;
            const BetAction move = StrategyOf(side).Bet(ViewOf(side), random);
            // Noted before Apply, while LastRaise still shows the bet that this move answers; that
            // is what tells a check from a call. The agent's own moves are noted as well, under
            // "you".
            if (outside != nullptr) {
                outside->NoteMove(side == Side::Player ? "you" : "other", move, rules.LastRaise > 0);
            }
            const engine::MoveAnswer answer = rules.Apply(side, move, matchRules.Cycles);
            // Without this test a refused move would leave the loop like the end of a round, and
            // the deal would finish with neither a draw nor a showdown.
            if (answer.Next == engine::AfterMove::Ignored) {
                throw MatchError("a move the rules refuse: " + MoveText(move));
            }
            if (answer.Next != engine::AfterMove::OtherSidesTurn) {
                return answer.Next;
            }
        }
    }

    void PlayDeal(int number) {
        // Read before the antes, so that an ante lost by folding counts in the result of the deal.
        const std::int32_t computerBefore = rules.ComputerMoney;
        const std::int32_t playerBefore = rules.PlayerMoney;
        rules.BeginDeal();
        // The strategies take their random numbers from this same generator, so the cards of later
        // deals also depend on how many numbers the earlier moves used.
        engine::ShuffleDeck(deck, LastDeckPosition, random);
        deckPos = 0;
        // Empty seats also put both draw counts back to -1, so nothing from the last deal shows in
        // the views of this one.
        player = {};
        computer = {};
        Deal(player.Hand);
        Deal(computer.Hand);
        // The antes are taken before the strategies hear of the deal, so the bank, the stacks and
        // the opener they are shown are already those of this deal.
        rules.TakeAntes(Ante);
        opponent.BeginDeal(number, ViewOf(Side::Computer));
        other.BeginDeal(number, ViewOf(Side::Player));
        engine::AfterMove end = Betting();
        // A first round that ends in another way, as by a fold, skips the draw and the second
        // round.
        if (end == engine::AfterMove::DrawOpens) {
            rules.BeginExchange();
            Draw(Side::Computer); // the computer changes its cards first, as at the table
            Draw(Side::Player);
            if (outside != nullptr) {
                outside->NoteDraw();
            }
            rules.OpenSecondBetting();
            end = Betting();
        }
        // The second round may have replaced end, so this covers a showdown after the draw. The
        // player's hand is compared first and the computer's second.
        if (end == engine::AfterMove::Showdown) {
            rules.Settle(
                engine::CompareHands(engine::RankHand(player.Hand), engine::RankHand(computer.Hand)));
        }
        const bool shown = end == engine::AfterMove::Showdown;
        // Told after the settlement, so the stacks in the view are final. Each side is shown the
        // other's hand, and only after a showdown.
        opponent.DealOver(ViewOf(Side::Computer), rules.ComputerMoney - computerBefore,
                          shown ? &player.Hand : nullptr);
        other.DealOver(ViewOf(Side::Player), rules.PlayerMoney - playerBefore,
                       shown ? &computer.Hand : nullptr);
    }

    MatchRules matchRules;
    Strategy& opponent;
    Strategy& other;
    OutsideProgram* outside;
    engine::SeededRandom random;
    engine::DealRules rules;
    engine::Deck deck{};
    std::uint8_t deckPos = 0;
    SeatDeal player, computer;
};

void Usage() {
    std::fprintf(
        stderr,
        "usage: bench_match [--opponent strong|classic|mix] [--against NAME | --agent COMMAND]\n"
        "                   [--deals N] [--seed S] [--cycles C] [--jokers 0|1] [--start-money M]\n"
        "                   [--seat first|second] [--timeout-ms T] [--train N] [--table FILE|none]\n"
        "  NAME: call, raise, fold, random, rules, classic, strong, mix, exploit (trains N deals first)\n");
}

// Returns null for an unknown name, and for "mix" when there is no table to draw the moves from;
// main answers both with the usage text. The training count matters to "exploit" alone.
std::unique_ptr<Strategy> MakeStrategy(const std::string& name, const engine::BestDraw& draw,
                                       const engine::StrategyTable* table, long training) {
    if (name == "call") {
        return std::make_unique<AlwaysCall>();
    }
    if (name == "raise") {
        return std::make_unique<MostRaise>();
    }
    if (name == "fold") {
        return std::make_unique<FoldToBet>();
    }
    if (name == "random") {
        return std::make_unique<RandomMoves>();
    }
    if (name == "rules") {
        return std::make_unique<HandRules>();
    }
    if (name == "classic") {
        return std::make_unique<Classic>();
    }
    if (name == "strong") {
        return std::make_unique<Strong>(draw, table, false);
    }
    if (name == "mix" && table != nullptr) {
        return std::make_unique<Strong>(draw, table, true);
    }
    if (name == "exploit") {
        return std::make_unique<Exploiter>(draw, training);
    }
    return nullptr;
}

void PrintTally(const char* label, const Tally& tally) {
    std::printf("%-22s %+8.3f  [%+8.3f, %+8.3f]  over %ld deals\n", label, tally.Mean(),
                tally.Mean() - tally.HalfWidth(), tally.Mean() + tally.HalfWidth(), tally.Count);
}

} // namespace

int main(int argc, char** argv) {
    std::signal(SIGPIPE, SIG_IGN); // a closed agent is a write error, told as such
    MatchRules rules;
    std::string opponentName = "strong", againstName = "call", agentCommand;
    long deals = 10000;
    long training = 200000; // the exploiter's deals of training, played before the counted ones
    unsigned seed = 1;
    bool opensFirst = true;
    int timeoutMs = 2000;
    // The strong opponent's table of mixed strategies: the build's, beside this program, unless named.
    std::string tableFile = (std::filesystem::path(argv[0]).parent_path() / "strong.mix").string();
    for (int i = 1; i < argc; ++i) {
        const std::string option = argv[i];
        // Every option takes a value, so one at the end of the line without it is an error.
        if (i + 1 >= argc) {
            Usage();
            return 2;
        }
        const std::string value = argv[++i];
        if (option == "--opponent") {
            opponentName = value;
        } else if (option == "--against") {
            againstName = value;
        } else if (option == "--agent") {
            agentCommand = value;
        } else if (option == "--deals") {
            deals = std::atol(value.c_str());
        } else if (option == "--seed") {
            seed = static_cast<unsigned>(std::strtoul(value.c_str(), nullptr, 10));
        } else if (option == "--cycles") {
            // Clamped before it is narrowed to eight bits: 300 becomes 99 and does not wrap round
            // to 44.
            rules.Cycles = static_cast<std::uint8_t>(std::clamp(std::atoi(value.c_str()), 1, 99));
        } else if (option == "--jokers") {
            rules.Jokers = value != "0";
        } else if (option == "--start-money") {
            rules.StartMoney = std::max(1, std::atoi(value.c_str()));
        } else if (option == "--seat") {
            opensFirst = value != "second";
        } else if (option == "--train") {
            training = std::max(0L, std::atol(value.c_str()));
        } else if (option == "--table") {
            tableFile = value;
        } else if (option == "--timeout-ms") {
            timeoutMs = std::max(1, std::atoi(value.c_str()));
        } else {
            Usage();
            return 2;
        }
    }
    engine::StrategyTable table;
    // Stays null with --table none. The strong opponent then plays without a table.
    const engine::StrategyTable* mixes = nullptr;
    if (tableFile != "none") {
        const auto start = std::chrono::steady_clock::now();
        std::ifstream file(tableFile, std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        // Reading through the stream buffer does not change the state of the stream, so !file
        // tells of a file that could not be opened. The contents are judged by Read.
        if (!file || !table.Read(bytes)) {
            std::fprintf(stderr,
                         "bench_match: %s is not a table of mixed strategies (--table none plays without)\n",
                         tableFile.c_str());
            return 2;
        }
        mixes = &table;
        std::printf(
            "%s: %zu spots read and checked in %.1f ms\n", tableFile.c_str(), table.Size(),
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    // An error thrown in the match destroys everything made in this block before the handler runs,
    // so the agent is told to quit and collected before the message appears.
    try {
        // The order of these objects matters: the draw is built on the strength, and the
        // strategies and the match on the draw. They are destroyed in the reverse order.
        const engine::HandStrength strength(rules.Jokers);
        const engine::BestDraw draw(strength);
        // Only these three names can be measured; any other leaves a null pointer and leads to the
        // usage text. None of them trains, hence the 0.
        std::unique_ptr<Strategy> opponent =
            opponentName == "classic" || opponentName == "strong" || opponentName == "mix"
                ? MakeStrategy(opponentName, draw, mixes, 0)
                : nullptr;
        // Kept under its own type besides the Strategy reference below, because the match also
        // calls NoteMove and NoteDraw, which Strategy does not have.
        std::unique_ptr<OutsideProgram> outside;
        std::unique_ptr<Strategy> against;
        // An agent takes the place of the named strategy, so --against has no effect beside
        // --agent.
        if (!agentCommand.empty()) {
            outside = std::make_unique<OutsideProgram>(agentCommand, timeoutMs);
        } else {
            against = MakeStrategy(againstName, draw, mixes, training);
        }
        if (!opponent || (!against && !outside)) {
            Usage();
            return 2;
        }
        Strategy& other = outside ? static_cast<Strategy&>(*outside) : *against;
        Match match(rules, *opponent, other, outside.get(), seed);
        // Only the exploiter has a warm-up: by default 200000 deals of training and then 10000
        // counted. The test for an agent is needed because againstName may still say "exploit"
        // when an agent plays.
        match.Play(againstName == "exploit" && !outside ? training : 0, deals, opensFirst);
        std::printf("%s against %s: %d moves a round, jokers %s, start money %d, seed %u\n",
                    opponentName.c_str(), outside ? "the agent" : againstName.c_str(), rules.Cycles,
                    rules.Jokers ? "on" : "off", rules.StartMoney, seed);
        std::printf("chips a deal for the %s opponent, with 95%% intervals:\n", opponentName.c_str());
        PrintTally("all deals", match.all);
        PrintTally("deals it opened", match.opening);
        PrintTally("deals it answered", match.answering);
        // The cast gives null for the classic opponent, which keeps no times. The second test
        // avoids indexing an empty list when no decision was made.
        if (auto* strong = dynamic_cast<Strong*>(opponent.get());
            strong && !strong->DecisionMicroseconds.empty()) {
            std::vector<double>& times = strong->DecisionMicroseconds;
            std::sort(times.begin(), times.end());
            std::printf("strong decisions: median %.1f us, worst %.1f us over %zu\n", times[times.size() / 2],
                        times.back(), times.size());
        }
    } catch (const MatchError& error) {
        std::fprintf(stderr, "bench_match: the match stops: %s\n", error.what());
        // 1 means that the match stopped on an error, 2 that the options or the table were not
        // usable.
        return 1;
    }
    return 0;
}
