#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "BetAction.h"
#include "StrategySpot.h"

namespace engine {

/// The moves the mixed strategy tells apart: a raise is always the largest.
enum class MixedMove : std::uint8_t { Fold, CheckOrCall, Raise };
using MoveMix = std::array<double, 3>; // by MixedMove

/// The move a mix draws for a chance in 0..1: a fold only facing a bet (else a check), a raise (of 25) only
/// where one is allowed (else a check or call).
BetAction MoveOfMix(const MoveMix& mix, double chance, bool facingBet, bool mayRaise);

constexpr int BucketsBeforeDraw = 10;
constexpr int BucketsAfterDraw = 16;

/// The mixed betting strategy of the strong opponent: for each spot, how often to fold, check or call,
/// and raise. Hands are put in buckets by cut points of the round's value of a hand (the best draw's
/// expected strength before the draw, the hand's strength after it). Read from a file made offline;
/// the file is checked whole, so a damaged one is refused rather than half read.
class StrategyTable {
public:
    /// Takes a table file's bytes: false, with the table left empty, unless they are a whole table of
    /// this format.
    bool Read(std::string_view bytes);
    /// The file's bytes: the spots in order of their keys, each mix in 255ths.
    std::string Bytes() const;

    /// The mix at a spot, when the table has one.
    std::optional<MoveMix> Mix(std::uint32_t key) const;
    /// The bucket of a hand's value in the round for the jokers' choice.
    int BucketOf(bool jokers, int round, double value) const;
    bool Empty() const { return keys.empty(); }
    std::size_t Size() const { return keys.size(); }

    /// For the program that makes the table: the cut points of a round (one fewer than its buckets,
    /// ascending), and a spot's mix (its shares need not sum to 1; a spot set twice keeps the last).
    void SetCuts(bool jokers, int round, const std::vector<float>& cuts);
    void Set(std::uint32_t key, const MoveMix& mix);

private:
    using Shares = std::array<std::uint8_t, 3>;
    std::array<std::vector<float>, 4> cuts; // by jokers * 2 + round
    std::vector<std::uint32_t> keys;        // ascending
    std::vector<Shares> shares;             // by the keys' order, in 255ths
};

} // namespace engine
