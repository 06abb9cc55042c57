#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "BestDraw.h"
#include "StrategyTable.h"

/// One deal as the betting sees it: seat 0 opens. Each seat's value of its hand before the draw (what
/// its best draw is expected to leave) and after it (the strength of the hand it drew to), the cards it
/// changed, and who won the showdown (+1 seat 0, -1 seat 1, 0 a tie). Both seats draw the best way.
struct DealValues {
    std::array<float, 2> Before{}, After{};
    std::array<std::uint8_t, 2> Drew{};
    std::int8_t Result = 0;
};

/// A deal with each seat's hand as a bucket of each round.
struct SampledDeal {
    std::array<std::uint8_t, 2> Before{}, After{}, Drew{};
    std::int8_t Result = 0;
};

/// `count` deals, each one made from its own seed (from the seed and its number), on `threads` threads:
/// the same deals whatever the number of threads.
std::vector<DealValues> SampleDeals(const engine::BestDraw& draw, std::size_t count, std::uint64_t seed,
                                    int threads);
/// The deals with each hand in its bucket, by cut points that part the sample's values of each round into
/// buckets of about one size; the cut points go into the table for the jokers' choice.
std::vector<SampledDeal> BucketedDeals(const std::vector<DealValues>& values, bool jokers,
                                       engine::StrategyTable& table);
/// The cut points that part the values into `buckets` groups of about one size.
std::vector<float> CutsOf(std::vector<float> values, int buckets);
/// A seed of its own for each number, well mixed (SplitMix64).
std::uint64_t MixedSeed(std::uint64_t seed, std::uint64_t number);
