#pragma once

#include <random>

#include "Random.h"

namespace engine {

/// A random source seeded once, whose reseeds change nothing: the same seed gives the same draws, so a
/// sample or a match can be made again.
class SeededRandom final : public Random {
public:
    explicit SeededRandom(unsigned seed) : generator(seed) {}
    void Reseed() override {}
    int NextInt(int range) override;
    double NextReal() override;
    std::mt19937_64& Generator() { return generator; }

private:
    std::mt19937_64 generator;
};

} // namespace engine
