#include "Random.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <ctime>
#include <random>
#include <utility>

namespace engine {

namespace {

// Milliseconds since local midnight. The game reseeds at every shuffle and decision, so the seed
// has to change from one click to the next; the time of day does that.
std::uint32_t MillisecondsOfDay() {
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
#ifdef _WIN32
    localtime_s(&local, &seconds);
#else
    localtime_r(&seconds, &local);
#endif
    const auto milliseconds =
        std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
    return static_cast<std::uint32_t>(((local.tm_hour * 60 + local.tm_min) * 60 + local.tm_sec) * 1000 +
                                      milliseconds);
}

class MersenneRandom final : public Random {
public:
    explicit MersenneRandom(std::function<std::uint32_t()> clock) : clock(std::move(clock)) { Reseed(); }

    void Reseed() override { generator.seed(clock()); }

    int NextInt(int range) override {
        std::uniform_int_distribution<int> distribution(0, std::max(range, 1) - 1);
        return distribution(generator);
    }

    // 53 random bits scaled by 2^-53: always below 1, unlike some library versions of
    // std::generate_canonical, which can round up to exactly 1.
    double NextReal() override {
        const std::uint32_t high = generator() >> 5;
        const std::uint32_t low = generator() >> 6;
        return (high * 67108864.0 + low) / 9007199254740992.0;
    }

private:
    std::function<std::uint32_t()> clock;
    std::mt19937 generator;
};

} // namespace

Random& ProcessRandom() {
    static MersenneRandom random(MillisecondsOfDay);
    return random;
}

std::unique_ptr<Random> MersenneRandomWithClock(std::function<std::uint32_t()> clock) {
    return std::make_unique<MersenneRandom>(std::move(clock));
}

} // namespace engine
