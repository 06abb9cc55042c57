#pragma once

#include <cstdint>

// Noise that repeats over the unit square: every function here takes a position (u, v) in tile units,
// where 1.0 is one whole tile, and gives the same value at (u + 1, v) and (u, v + 1). Textures built
// only from these functions are seamless as wallpaper. All of it is a pure function of its arguments
// and the seed, so the same recipe always gives the same pixels.

/// A well-mixed 32-bit hash of two lattice coordinates and a seed.
std::uint32_t HashCell(int x, int y, std::uint32_t seed);
/// The hash of one number and a seed, as a real in [0, 1).
double HashUnit(int value, std::uint32_t seed);

/// Smooth gradient noise in about -1..1 on a lattice of cellsAcross x cellsDown cells over the tile.
double GradientNoise(double u, double v, int cellsAcross, int cellsDown, std::uint32_t seed);

struct NoiseField {
    int CellsAcross = 4; // lattice cells across the tile in the coarsest layer
    int CellsDown = 4;   // lattice cells down the tile in the coarsest layer (fewer stretch it downwards)
    int Octaves = 4;     // layers, each with twice the cells of the one before
    double Gain = 0.5;   // amplitude of each layer against the one before
    std::uint32_t Seed = 1;
};

/// Layered gradient noise, scaled to about -1..1.
double FractalNoise(double u, double v, const NoiseField& noise);
/// Layered noise of absolute values (sharp creases where a layer crosses zero), about 0..1.
double Turbulence(double u, double v, const NoiseField& noise);

struct CellDistances {
    double Nearest = 0;          // distance to the nearest feature point, in cell widths
    double Second = 0;           // distance to the second nearest
    std::uint32_t NearestId = 0; // a hash that names the nearest point's cell
};

/// Cellular noise with one random feature point per cell on a cells x cells lattice over the tile.
CellDistances CellNoise(double u, double v, int cells, std::uint32_t seed);

// A small random source for placing things in a recipe (the loose hairs of felt): the same seed gives the
// same sequence on every run and every machine, unlike the standard library's distributions.
class NoiseRandom {
public:
    explicit NoiseRandom(std::uint64_t seed) : state(seed) {}
    /// The next 64 random bits.
    std::uint64_t Next();
    /// A real in [0, 1).
    double Unit();
    /// A real in [low, high).
    double Between(double low, double high) { return low + (high - low) * Unit(); }

private:
    std::uint64_t state;
};
