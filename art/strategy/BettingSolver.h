#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "DealSample.h"
#include "StrategyTable.h"

/// Counterfactual regret minimisation (CFR+, with chance sampled) of the betting of a deal under one
/// choice of the rules, the hands abstracted to buckets: every iteration takes one deal of the sample,
/// chosen by the seed and the iteration's number, and walks the whole betting tree for one seat, the
/// seats in turn. The moves are fold, check or call, and the largest raise, at most RaiseCap raises a
/// round; the rules of the game's own deal (DealRules) tell what each move leads to.
class BettingSolver {
public:
    static constexpr int RaiseCap = 4;

    BettingSolver(bool jokers, std::uint8_t cycles, const std::vector<SampledDeal>& deals,
                  std::uint64_t seed);

    /// Iterates until `iterations` are done in all. With a checkpoint file named, it goes on from the
    /// file when it is one of this solve, and writes it again every `every` iterations and at the end.
    /// False, with a message, when the file belongs to another solve or cannot be written.
    bool Run(std::uint64_t iterations, const std::string& checkpoint, std::uint64_t every,
             std::string& error);
    std::uint64_t Done() const { return done; }
    /// The average strategy of every spot reached, into the table.
    void AddTo(engine::StrategyTable& table) const;

private:
    struct Spot {
        std::array<double, 3> Regret{}, Sum{};
    };
    double Walk(const engine::DealRules& rules, int traverser, double reachSelf, double reachOther);
    double After(const engine::DealRules& rules, engine::Side side, engine::MixedMove move, int traverser,
                 double reachSelf, double reachOther);
    bool Load(const std::string& path, std::string& error);
    bool Save(const std::string& path, std::string& error) const;
    std::string Header() const;

    bool jokers;
    std::uint8_t cycles;
    const std::vector<SampledDeal>& deals;
    std::uint64_t seed;
    std::uint64_t done = 0;
    std::unordered_map<std::uint32_t, Spot> spots;
    const SampledDeal* deal = nullptr; // the deal of the iteration under way
    double weight = 0;                 // its weight in the average strategy
};
