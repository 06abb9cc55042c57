#include "Computer.h"

#include <algorithm>
#include <limits>

namespace engine {

namespace {

// Plain enumerations, so that the table below reads as a table.
enum LastMove { AnyMove, NoMove, Raised, Checked };
enum RankClass { AnyRank, Low, High };

struct BetRow {
    char FirstCategory, LastCategory;
    LastMove Move;
    RankClass Class;
    ThresholdTable BeforeExchange, AfterExchange;
};

// The computer's betting temper. Rank class low is a main card of nine or less, high ten or more.
// Category A after the player's check has no row: it checks in turn.
// clang-format off
constexpr BetRow BetRows[] = {
    // categories, player's last move, rank class, thresholds before the exchange, after the exchange
    {'A', 'A', NoMove,  AnyRank, {0,    0.8, 0.9, 0.95, 1,    1},    {0,    0.7, 0.8, 0.9, 1,    1}},
    {'A', 'A', Raised,  Low,     {0.3,  0.9, 1,   1,    1,    1},    {0.1,  0.8, 1,   1,   1,    1}},
    {'A', 'A', Raised,  High,    {0.1,  0.7, 1,   1,    1,    1},    {0.01, 0.7, 1,   1,   1,    1}},
    {'B', 'B', NoMove,  AnyRank, {0.01, 0.2, 0.6, 0.8,  0.9,  0.95}, {0,    0.5, 0.7, 0.8, 0.9,  0.95}},
    {'B', 'B', Raised,  Low,     {0.1,  0.6, 0.7, 0.8,  0.9,  1},    {0,    0.7, 0.8, 0.9, 0.95, 1}},
    {'B', 'B', Raised,  High,    {0.1,  0.6, 0.7, 0.8,  0.9,  1},    {0,    0.4, 0.6, 0.7, 0.8,  0.9}},
    {'B', 'B', Checked, AnyRank, {0,    0.3, 0.9, 0.95, 1,    1},    {0,    0.3, 0.4, 0.8, 1,    1}},
    {'C', 'C', AnyMove, AnyRank, {0,    0.2, 0.5, 0.6,  0.8,  0.9},  {0,    0.4, 0.7, 0.8, 0.9,  1}},
    {'D', 'D', AnyMove, Low,     {0,    0.3, 0.4, 0.5,  0.8,  0.9},  {0,    0.3, 0.7, 0.8, 0.85, 1}},
    {'D', 'D', AnyMove, High,    {0,    0.3, 0.4, 0.5,  0.8,  0.9},  {0,    0.2, 0.4, 0.7, 0.8,  0.9}},
    {'E', 'F', AnyMove, AnyRank, {0,    0.1, 0.3, 0.4,  0.6,  0.8},  {0,    0.1, 0.3, 0.4, 0.6,  0.8}},
    {'G', 'J', AnyMove, AnyRank, {0,    0,   0.1, 0.3,  0.4,  0.7},  {0,    0,   0.1, 0.3, 0.4,  0.7}},
};
// clang-format on

// On its last move the computer never raises: with no combination it folds one time in ten.
constexpr ThresholdTable LastMoveHighCard = {0.1, 1, 1, 1, 1, 1};

LastMove KindOfMove(BetAction playerLastMove) {
    if (playerLastMove == NoMoveYet) {
        return NoMove;
    }
    return playerLastMove == CheckOrCall ? Checked : Raised;
}

struct DrawBand {
    double UpTo;
    int Count;
};

constexpr double AnyReal = std::numeric_limits<double>::infinity();

// Row n (unmarked cards): the first band whose bound is at least r gives the number of cards changed.
constexpr std::array<std::array<DrawBand, 5>, 6> DrawBands = {{
    {{{AnyReal, 0}}},
    {{{AnyReal, 1}}},
    {{{0.7, 2}, {AnyReal, 1}}},
    {{{0.7, 3}, {0.9, 2}, {AnyReal, 1}}},
    {{{0.4, 2}, {0.8, 3}, {AnyReal, 4}}},
    {{{0.05, 5}, {0.1, 4}, {0.7, 3}, {0.95, 2}, {AnyReal, 1}}},
}};

} // namespace

BetAction PickByThresholds(const ThresholdTable& table, Random& random) {
    random.Reseed();
    const double r = random.NextReal();
    // Strict comparisons: a real equal to a threshold belongs to the lower band.
    for (int steps = StepsOf(Raise25); steps >= StepsOf(Raise5); --steps) {
        if (r > table[static_cast<std::size_t>(steps)]) {
            return RaiseOfSteps(steps);
        }
    }
    return r > table[0] ? CheckOrCall : Fold;
}

BetAction ChooseBet(const HandCode& computerCode, BetAction playerLastMove, int exchangeCount,
                    bool lastCircle, Random& random) {
    const char category = computerCode.empty() ? '\0' : computerCode[0];
    if (lastCircle) {
        return category == 'A' ? PickByThresholds(LastMoveHighCard, random) : CheckOrCall;
    }
    const LastMove move = KindOfMove(playerLastMove);
    if (category == 'A' && move == Checked) {
        return CheckOrCall;
    }
    const RankClass rankClass = computerCode.size() > 1 && computerCode[1] > RankLetter(9) ? High : Low;
    for (const BetRow& row : BetRows) {
        if (category >= row.FirstCategory && category <= row.LastCategory &&
            (row.Move == AnyMove || row.Move == move) && (row.Class == AnyRank || row.Class == rankClass)) {
            return PickByThresholds(exchangeCount > 0 ? row.AfterExchange : row.BeforeExchange, random);
        }
    }
    // Not a code the evaluator makes: call rather than guess.
    return CheckOrCall;
}

int ComputerDrawCount(int unmarked, double r) {
    for (const DrawBand& band : DrawBands[std::clamp(unmarked, 0, 5)]) {
        if (r <= band.UpTo) {
            return band.Count;
        }
    }
    return 0;
}

} // namespace engine
