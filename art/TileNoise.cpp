#include "TileNoise.h"

#include <cmath>
#include <numbers>

namespace {
int Wrap(int value, int period) {
    return ((value % period) + period) % period;
}

// A quintic fade: its first and second derivatives vanish at the lattice lines, so the layers show no grid.
double Fade(double t) {
    return t * t * t * (t * (t * 6 - 15) + 10);
}

double Lerp(double from, double to, double amount) {
    return from + (to - from) * amount;
}

// The gradient of a lattice corner, dotted with the offset from that corner.
double CornerInfluence(int x, int y, int cellsAcross, int cellsDown, std::uint32_t seed, double dx,
                       double dy) {
    const double angle = double(HashCell(Wrap(x, cellsAcross), Wrap(y, cellsDown), seed)) / 4294967296.0 * 2 *
                         std::numbers::pi;
    return std::cos(angle) * dx + std::sin(angle) * dy;
}
} // namespace

std::uint32_t HashCell(int x, int y, std::uint32_t seed) {
    // The finaliser of a 32-bit avalanche hash: small changes in any input change every output bit.
    std::uint32_t hash = seed * 0x9E3779B9u ^ std::uint32_t(x) * 0x85EBCA6Bu ^ std::uint32_t(y) * 0xC2B2AE35u;
    hash ^= hash >> 16;
    hash *= 0x7FEB352Du;
    hash ^= hash >> 15;
    hash *= 0x846CA68Bu;
    hash ^= hash >> 16;
    return hash;
}

double HashUnit(int value, std::uint32_t seed) {
    return double(HashCell(value, 0x51ED270B, seed)) / 4294967296.0;
}

double GradientNoise(double u, double v, int cellsAcross, int cellsDown, std::uint32_t seed) {
    const double x = u * cellsAcross;
    const double y = v * cellsDown;
    const int x0 = int(std::floor(x));
    const int y0 = int(std::floor(y));
    const double dx = x - x0;
    const double dy = y - y0;
    const double top = Lerp(CornerInfluence(x0, y0, cellsAcross, cellsDown, seed, dx, dy),
                            CornerInfluence(x0 + 1, y0, cellsAcross, cellsDown, seed, dx - 1, dy), Fade(dx));
    const double bottom =
        Lerp(CornerInfluence(x0, y0 + 1, cellsAcross, cellsDown, seed, dx, dy - 1),
             CornerInfluence(x0 + 1, y0 + 1, cellsAcross, cellsDown, seed, dx - 1, dy - 1), Fade(dx));
    // Gradient noise in two dimensions stays within about +-0.71; scale it to about +-1.
    return Lerp(top, bottom, Fade(dy)) * std::numbers::sqrt2;
}

namespace {
// Octaves of gradient noise, each twice as fine and Gain times as strong as the one before, every octave
// passed through the shaping function; the weighted mean of the shaped octaves.
template <typename Shape> double SumOfOctaves(double u, double v, const NoiseField& noise, Shape shape) {
    double sum = 0;
    double amplitude = 1;
    double total = 0;
    int across = noise.CellsAcross;
    int down = noise.CellsDown;
    for (int octave = 0; octave < noise.Octaves; ++octave) {
        sum +=
            amplitude * shape(GradientNoise(u, v, across, down, noise.Seed + std::uint32_t(octave) * 7919u));
        total += amplitude;
        amplitude *= noise.Gain;
        across *= 2;
        down *= 2;
    }
    return sum / total;
}
} // namespace

double FractalNoise(double u, double v, const NoiseField& noise) {
    return SumOfOctaves(u, v, noise, [](double value) { return value; });
}

double Turbulence(double u, double v, const NoiseField& noise) {
    return SumOfOctaves(u, v, noise, [](double value) { return std::abs(value); });
}

CellDistances CellNoise(double u, double v, int cells, std::uint32_t seed) {
    const double x = u * cells;
    const double y = v * cells;
    const int cellX = int(std::floor(x));
    const int cellY = int(std::floor(y));
    CellDistances result{1e9, 1e9, 0};
    for (int offsetY = -1; offsetY <= 1; ++offsetY) {
        for (int offsetX = -1; offsetX <= 1; ++offsetX) {
            const int neighbourX = cellX + offsetX;
            const int neighbourY = cellY + offsetY;
            const std::uint32_t id = HashCell(Wrap(neighbourX, cells), Wrap(neighbourY, cells), seed);
            const double pointX = neighbourX + double(id & 0xFFFF) / 65536.0;
            const double pointY = neighbourY + double(id >> 16) / 65536.0;
            const double distance = std::hypot(pointX - x, pointY - y);
            if (distance < result.Nearest) {
                result.Second = result.Nearest;
                result.Nearest = distance;
                result.NearestId = id;
            } else if (distance < result.Second) {
                result.Second = distance;
            }
        }
    }
    return result;
}

std::uint64_t NoiseRandom::Next() {
    // splitmix64: a fixed, well-known sequence that does not depend on the standard library.
    state += 0x9E3779B97F4A7C15ull;
    std::uint64_t value = state;
    value = (value ^ (value >> 30)) * 0xBF58476D1CE4E5B9ull;
    value = (value ^ (value >> 27)) * 0x94D049BB133111EBull;
    return value ^ (value >> 31);
}

double NoiseRandom::Unit() {
    return double(Next() >> 11) / 9007199254740992.0;
}
