/*
 * Deals random hands, lets both seats draw the best way and sorts the resulting values into
 * buckets for the betting solver. SampleDeals spreads the work over threads, with OneDeal making
 * each deal from a seed that MixedSeed derives. BucketedDeals then takes cut points from the whole
 * sample through CutsOf, stores them in the table and looks each hand's bucket up there.
 */
#include "DealSample.h"

#include <algorithm>
#include <bit>
#include <random>
#include <thread>

#include "Evaluator.h"
#include "HandStrength.h"

namespace {

constexpr std::size_t HandSize = 5;

DealValues OneDeal(const engine::BestDraw& draw, std::uint64_t seed) {
    std::mt19937_64 generator(seed);
    std::vector<engine::CardCode> deck = engine::CardsInPlay(draw.Strength().Jokers());
    // Twenty cards are enough: five dealt to each seat and at most five drawn by each.
    for (std::size_t i = 0; i < 4 * HandSize; ++i) {
        // Picking from i onwards leaves the cards already placed alone, so every card still in the
        // deck is equally likely.
        std::uniform_int_distribution<std::size_t> pick(i, deck.size() - 1);
        std::swap(deck[i], deck[pick(generator)]);
    }
    DealValues values;
    std::array<engine::HandCode, 2> codes;
    // Cards 0 to 4 go to seat 0 and 5 to 9 to seat 1. Both draw from one running place: if seat 0
    // takes three, 10 to 12, seat 1 goes on at 13.
    std::size_t next = 2 * HandSize;
    for (std::size_t seat = 0; seat < 2; ++seat) {
        std::array<engine::CardCode, HandSize> cards{};
        std::copy_n(deck.begin() + static_cast<std::ptrdiff_t>(seat * HandSize), HandSize, cards.begin());
        const engine::DrawChoice choice = draw.Best(cards);
        values.Before[seat] = static_cast<float>(choice.Value);
        for (std::size_t i = 0; i < HandSize; ++i) {
            // A set bit keeps the card at that place. A mask of 00111 keeps the first three,
            // replaces the last two and gives Drew 2.
            if ((choice.KeepMask & (1U << i)) == 0) {
                cards[i] = deck[next++];
            }
        }
        values.Drew[seat] =
            static_cast<std::uint8_t>(HandSize - static_cast<std::size_t>(std::popcount(choice.KeepMask)));
        values.After[seat] = static_cast<float>(draw.Strength().Of(cards));
        codes[seat] = engine::RankHand(engine::HandOfCodes(cards));
    }
    values.Result = static_cast<std::int8_t>(engine::CompareHands(codes[0], codes[1]));
    return values;
}

} // namespace

std::uint64_t MixedSeed(std::uint64_t seed, std::uint64_t number) {
    // The sum and products are meant to wrap. Every step can be undone, so different numbers under
    // one seed never give the same result.
    std::uint64_t z = seed + (number + 1) * 0x9E3779B97F4A7C15ULL;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

std::vector<DealValues> SampleDeals(const engine::BestDraw& draw, std::size_t count, std::uint64_t seed,
                                    int threads) {
    std::vector<DealValues> deals(count);
    {
        std::vector<std::jthread> workers; // joined at the end of the block, before the deals are given
        const auto workerCount = static_cast<std::size_t>(std::max(threads, 1));
        for (std::size_t worker = 0; worker < workerCount; ++worker) {
            workers.emplace_back([&, worker] {
                // With three workers, worker 1 makes deals 1, 4, 7 and so on. No two write the
                // same element, so no lock is needed, but draw is shared and must bear calls from
                // several threads at once.
                for (std::size_t deal = worker; deal < count; deal += workerCount) {
                    deals[deal] = OneDeal(draw, MixedSeed(seed, deal));
                }
            });
        }
    }
    return deals;
}

std::vector<float> CutsOf(std::vector<float> values, int buckets) {
    std::sort(values.begin(), values.end());
    std::vector<float> cuts;
    for (int bucket = 1; bucket < buckets && !values.empty(); ++bucket) {
        // Eight sorted values in four buckets are cut at places 2, 4 and 6. Many equal values can
        // give equal cuts, and no values give none.
        cuts.push_back(
            values[values.size() * static_cast<std::size_t>(bucket) / static_cast<std::size_t>(buckets)]);
    }
    return cuts;
}

std::vector<SampledDeal> BucketedDeals(const std::vector<DealValues>& values, bool jokers,
                                       engine::StrategyTable& table) {
    std::vector<float> before, after;
    for (const DealValues& deal : values) {
        before.insert(before.end(), deal.Before.begin(), deal.Before.end());
        after.insert(after.end(), deal.After.begin(), deal.After.end());
    }
    // The cuts must be in the table before BucketOf is asked below. Both seats' values are pooled,
    // so a bucket means the same strength for either seat.
    table.SetCuts(jokers, 0, CutsOf(before, engine::BucketsBeforeDraw));
    table.SetCuts(jokers, 1, CutsOf(after, engine::BucketsAfterDraw));
    std::vector<SampledDeal> deals;
    deals.reserve(values.size());
    for (const DealValues& deal : values) {
        SampledDeal sampled{{}, {}, deal.Drew, deal.Result};
        for (std::size_t seat = 0; seat < 2; ++seat) {
            sampled.Before[seat] = static_cast<std::uint8_t>(table.BucketOf(jokers, 0, deal.Before[seat]));
            sampled.After[seat] = static_cast<std::uint8_t>(table.BucketOf(jokers, 1, deal.After[seat]));
        }
        deals.push_back(sampled);
    }
    return deals;
}
