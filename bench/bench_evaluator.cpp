// Speed of ranking one hand, on random hands from the 52 ordinary cards, from the full 54-card pack,
// and on hands that hold at least one joker.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <numeric>
#include <random>
#include <vector>

#include "Cards.h"
#include "Evaluator.h"

namespace {

// Ordinary deals from codes 1 to 52, WithJokers from 1 to 54, and JokerInEveryHand from the same
// 54 with the hands that hold no joker thrown away.
enum class Pack { Ordinary, WithJokers, JokerInEveryHand };

// Shuffles again for each hand and takes the first five codes. The seed is fixed, so runs of one
// build rank the same hands and their times can be compared.
std::vector<engine::Hand> RandomHands(Pack pack, int count) {
    std::mt19937 generator(20240611);
    std::vector<engine::CardCode> cards(pack == Pack::Ordinary ? 52 : 54);
    std::iota(cards.begin(), cards.end(), engine::CardCode{1});
    std::vector<engine::Hand> hands;
    while (static_cast<int>(hands.size()) < count) {
        std::shuffle(cards.begin(), cards.end(), generator);
        // Codes 53 and 54 are the jokers. About 18 shuffles in 100 bring one into the first five,
        // so a hand costs five or six shuffles here, all of them before the timed loop.
        if (pack == Pack::JokerInEveryHand &&
            std::none_of(cards.begin(), cards.begin() + 5, [](engine::CardCode code) { return code > 52; })) {
            continue;
        }
        engine::Hand hand;
        for (int position = 0; position < 5; ++position) {
            hand[position] = engine::MakeHandCard(cards[position]);
        }
        hands.push_back(hand);
    }
    return hands;
}

void EvaluateHand(benchmark::State& state, Pack pack) {
    const std::vector<engine::Hand> hands = RandomHands(pack, 4096);
    engine::Random& random = engine::ProcessRandom();
    size_t next = 0;
    for (auto _ : state) {
        // The copy is made inside the timed loop, so its cost is part of the result. RankHand
        // below is given the stored hand without one.
        engine::Hand hand = hands[next];
        next = (next + 1) % hands.size();
        benchmark::DoNotOptimize(engine::EvaluateHand(hand, false, random));
    }
    state.SetItemsProcessed(state.iterations());
}

// The ranking alone, as the record ranks a stored hand.
void RankHand(benchmark::State& state, Pack pack) {
    const std::vector<engine::Hand> hands = RandomHands(pack, 4096);
    size_t next = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(engine::RankHand(hands[next]));
        next = (next + 1) % hands.size();
    }
    state.SetItemsProcessed(state.iterations());
}

} // namespace

BENCHMARK_CAPTURE(RankHand, ordinary_52, Pack::Ordinary);
BENCHMARK_CAPTURE(RankHand, pack_54_with_jokers, Pack::WithJokers);
BENCHMARK_CAPTURE(EvaluateHand, ordinary_52, Pack::Ordinary);
BENCHMARK_CAPTURE(EvaluateHand, pack_54_with_jokers, Pack::WithJokers);
BENCHMARK_CAPTURE(EvaluateHand, joker_in_every_hand, Pack::JokerInEveryHand);

BENCHMARK_MAIN();
