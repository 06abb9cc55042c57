#include "StrategyTable.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace engine {

namespace {

// The file: the mark, the format's number, the buckets of both rounds, the cut points (jokers off then
// on, each round in turn, as 32-bit floats), the number of spots, each spot's key and its three shares,
// and an FNV-1a sum of everything before it. Numbers are little-endian.
constexpr std::string_view Mark = "POKERMIX";
constexpr std::uint32_t Format = 1;
constexpr std::uint32_t MostSpots = 1U << 22; // far beyond any abstraction the key can hold
constexpr int ShareTotal = 255;

int BucketsOfRound(int round) {
    return round == 0 ? BucketsBeforeDraw : BucketsAfterDraw;
}

std::uint64_t SumOf(std::string_view bytes) {
    std::uint64_t sum = 14695981039346656037ULL;
    for (const char c : bytes) {
        sum = (sum ^ static_cast<unsigned char>(c)) * 1099511628211ULL;
    }
    return sum;
}

void PutNumber(std::string& out, std::uint64_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) {
        out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
    }
}

// Reads numbers from the front of the bytes; once past their end, every read fails.
class Reader {
public:
    explicit Reader(std::string_view bytes) : bytes(bytes) {}
    bool Take(std::uint64_t& value, int count) {
        if (bytes.size() - at < static_cast<std::size_t>(count)) {
            return false;
        }
        value = 0;
        for (int i = 0; i < count; ++i) {
            value |= static_cast<std::uint64_t>(static_cast<unsigned char>(bytes[at++])) << (8 * i);
        }
        return true;
    }
    std::size_t At() const { return at; }

private:
    std::string_view bytes;
    std::size_t at = 0;
};

} // namespace

BetAction MoveOfMix(const MoveMix& mix, double chance, bool facingBet, bool mayRaise) {
    const double fold = mix[static_cast<std::size_t>(MixedMove::Fold)];
    const double call = mix[static_cast<std::size_t>(MixedMove::CheckOrCall)];
    if (chance < fold && facingBet) {
        return Fold;
    }
    return chance < fold + call || !mayRaise ? CheckOrCall : Raise25;
}

bool StrategyTable::Read(std::string_view bytes) {
    *this = {};
    if (bytes.size() < Mark.size() + 8 || bytes.substr(0, Mark.size()) != Mark) {
        return false;
    }
    Reader reader(bytes.substr(Mark.size()));
    std::uint64_t format = 0, before = 0, after = 0, count = 0, sum = 0;
    if (!reader.Take(format, 4) || format != Format || !reader.Take(before, 4) || !reader.Take(after, 4) ||
        before != BucketsBeforeDraw || after != BucketsAfterDraw) {
        return false;
    }
    StrategyTable table;
    for (std::size_t at = 0; at < table.cuts.size(); ++at) {
        const int round = static_cast<int>(at % 2);
        float last = 0;
        for (int cut = 1; cut < BucketsOfRound(round); ++cut) {
            std::uint64_t raw = 0;
            if (!reader.Take(raw, 4)) {
                return false;
            }
            const auto value = std::bit_cast<float>(static_cast<std::uint32_t>(raw));
            // Strengths are shares: a cut outside 0..1, or below the one before, is no cut.
            if (!std::isfinite(value) || value < last || value > 1) {
                return false;
            }
            table.cuts[at].push_back(value);
            last = value;
        }
    }
    if (!reader.Take(count, 4) || count > MostSpots) {
        return false;
    }
    table.keys.reserve(count);
    table.shares.reserve(count);
    for (std::uint64_t spot = 0; spot < count; ++spot) {
        std::uint64_t key = 0;
        Shares shares{};
        int total = 0;
        if (!reader.Take(key, 4)) {
            return false;
        }
        for (std::uint8_t& share : shares) {
            std::uint64_t raw = 0;
            if (!reader.Take(raw, 1)) {
                return false;
            }
            share = static_cast<std::uint8_t>(raw);
            total += share;
        }
        if (total != ShareTotal || (!table.keys.empty() && key <= table.keys.back())) {
            return false;
        }
        table.keys.push_back(static_cast<std::uint32_t>(key));
        table.shares.push_back(shares);
    }
    const std::size_t summed = Mark.size() + reader.At();
    if (!reader.Take(sum, 8) || Mark.size() + reader.At() != bytes.size() ||
        sum != SumOf(bytes.substr(0, summed))) {
        return false;
    }
    *this = std::move(table);
    return true;
}

std::string StrategyTable::Bytes() const {
    std::string out(Mark);
    PutNumber(out, Format, 4);
    PutNumber(out, BucketsBeforeDraw, 4);
    PutNumber(out, BucketsAfterDraw, 4);
    for (std::size_t at = 0; at < cuts.size(); ++at) {
        const int round = static_cast<int>(at % 2);
        for (int cut = 0; cut + 1 < BucketsOfRound(round); ++cut) {
            const auto index = static_cast<std::size_t>(cut);
            const float value = index < cuts[at].size() ? cuts[at][index] : 1.0F;
            PutNumber(out, std::bit_cast<std::uint32_t>(value), 4);
        }
    }
    PutNumber(out, keys.size(), 4);
    for (std::size_t spot = 0; spot < keys.size(); ++spot) {
        PutNumber(out, keys[spot], 4);
        for (const std::uint8_t share : shares[spot]) {
            out.push_back(static_cast<char>(share));
        }
    }
    PutNumber(out, SumOf(out), 8);
    return out;
}

std::optional<MoveMix> StrategyTable::Mix(std::uint32_t key) const {
    const auto at = std::lower_bound(keys.begin(), keys.end(), key);
    if (at == keys.end() || *at != key) {
        return std::nullopt;
    }
    const Shares& found = shares[static_cast<std::size_t>(at - keys.begin())];
    return MoveMix{found[0] / double{ShareTotal}, found[1] / double{ShareTotal},
                   found[2] / double{ShareTotal}};
}

int StrategyTable::BucketOf(bool jokers, int round, double value) const {
    const std::vector<float>& roundCuts =
        cuts[static_cast<std::size_t>((jokers ? 2 : 0) + (round != 0 ? 1 : 0))];
    return static_cast<int>(std::upper_bound(roundCuts.begin(), roundCuts.end(), value) - roundCuts.begin());
}

void StrategyTable::SetCuts(bool jokers, int round, const std::vector<float>& roundCuts) {
    cuts[static_cast<std::size_t>((jokers ? 2 : 0) + (round != 0 ? 1 : 0))] = roundCuts;
}

void StrategyTable::Set(std::uint32_t key, const MoveMix& mix) {
    // Shares in 255ths that sum to 255 exactly: each rounded down, and what is left to the largest.
    const double total = std::max(mix[0] + mix[1] + mix[2], 1e-12);
    Shares rounded{};
    int given = 0;
    for (std::size_t move = 0; move < rounded.size(); ++move) {
        rounded[move] = static_cast<std::uint8_t>(std::floor(std::max(mix[move], 0.0) / total * ShareTotal));
        given += rounded[move];
    }
    const auto largest = static_cast<std::size_t>(std::max_element(mix.begin(), mix.end()) - mix.begin());
    rounded[largest] = static_cast<std::uint8_t>(rounded[largest] + (ShareTotal - given));
    const auto at = std::lower_bound(keys.begin(), keys.end(), key);
    const auto index = at - keys.begin();
    if (at != keys.end() && *at == key) {
        shares[static_cast<std::size_t>(index)] = rounded;
        return;
    }
    keys.insert(at, key);
    shares.insert(shares.begin() + index, rounded);
}

} // namespace engine
