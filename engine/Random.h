#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>

namespace engine {

// The random source of the game. Every shuffle and every decision takes it as a parameter,
// so a test can replay them with scripted values.
class Random {
public:
    virtual ~Random() = default;
    /// Seeds the generator again from the local time of day, to the millisecond.
    virtual void Reseed() = 0;
    /// Returns a uniform integer in 0 .. range - 1 (0 when range is below 1).
    virtual int NextInt(int range) = 0;
    /// Returns a uniform real in [0, 1).
    virtual double NextReal() = 0;
    /// A source for tests may hand the next shuffle its deck whole (54 codes): true when it filled the
    /// deck, and the shuffle then draws nothing. The game's own generator never does.
    virtual bool StackedDeck(std::array<std::uint8_t, 54>& deck) {
        static_cast<void>(deck);
        return false;
    }
};

/// The one process-wide generator (a Mersenne Twister), seeded from the clock at first use.
Random& ProcessRandom();
/// A generator like the process-wide one that reseeds from the given clock (milliseconds of the day) in
/// place of the time of day, so that a test can hold the clock still within one millisecond.
std::unique_ptr<Random> MersenneRandomWithClock(std::function<std::uint32_t()> clock);

} // namespace engine
