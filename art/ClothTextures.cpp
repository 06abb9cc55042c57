/*
 * Paints cloth tiles pixel by pixel, multiplying a base colour by a brightness built from layered
 * noise. Felt lays clouds, nap and optional highlights over one colour and then blends hairs into
 * the finished pixels; Weave first decides which thread is on top at a pixel and shades that one
 * alone. Each layer takes its own offset from the recipe's seed, so the layers do not repeat one
 * another's pattern.
 */
#include "ClothTextures.h"

#include "TileNoise.h"

#include <cmath>
#include <numbers>

namespace {
// Loose hairs lying on the cloth, each a short curved stroke a shade lighter or darker than the cloth.
// They are drawn through the tile's wrapping, so a hair that leaves one edge comes back at the other.
void DrawFibres(Tile& tile, int count, std::uint32_t seed) {
    const int scale = tile.Scale();
    NoiseRandom random(seed);
    for (int fibre = 0; fibre < count; ++fibre) {
        double x = random.Between(0, tile.Size());
        double y = random.Between(0, tile.Size());
        double angle = random.Between(0, 2 * std::numbers::pi);
        const double bend = random.Between(-0.15, 0.15);
        const double length = random.Between(5, 14) * scale;
        const double tone = random.Unit() < 0.5 ? 0.9 : 1.12;
        // Each step moves half a square, so a square is usually blended more than once and the
        // hair's tone builds up along its path.
        for (double step = 0; step < length; step += 0.5) {
            // One pixel of the screen wide: a square of scale x scale pixels of the tile.
            const int left = int(std::floor(x)) / scale * scale;
            const int top = int(std::floor(y)) / scale * scale;
            for (int row = top; row < top + scale; ++row) {
                for (int column = left; column < left + scale; ++column) {
                    tile.Set(column, row,
                             Mix(tile.At(column, row), Scaled(tile.At(column, row), tone), 0.35));
                }
            }
            x += 0.5 * scale * std::cos(angle);
            y += 0.5 * scale * std::sin(angle);
            angle += bend * 0.5;
        }
    }
}
} // namespace

Tile Felt(int side, int scale, const FeltRecipe& recipe) {
    Tile tile(side, scale);
    const int size = tile.Size();
    const NoiseField clouds{3, 3, 4, 0.5, recipe.Seed};
    // Counted from side rather than size, so the fuzz does not get finer on a tile of larger
    // scale.
    const NoiseField fuzz{side / 4, side / 4, 2, 0.6, recipe.Seed + 1};
    const NoiseField sheen{2, 2, 2, 0.4, recipe.Seed + 2};
    const Shade lustre = Scaled(recipe.Colour, 1.6);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const double u = (x + 0.5) / size;
            const double v = (y + 0.5) / size;
            // Dividing by 2 to the 32nd and subtracting a half centres the grain on zero, so it
            // roughens the cloth without shifting its mean brightness.
            const double grain = double(HashCell(x, y, recipe.Seed + 3)) / 4294967296.0 - 0.5;
            const double light = 1 + recipe.Mottling * FractalNoise(u, v, clouds) +
                                 recipe.Nap * (FractalNoise(u, v, fuzz) + 0.8 * grain);
            Shade shade = Scaled(recipe.Colour, light);
            if (recipe.Sheen > 0) {
                const double crush = SmoothStep(-0.3, 0.7, FractalNoise(u, v, sheen));
                // The highlight is scaled by the same light as the cloth, so clouds and nap stay
                // visible inside it.
                shade = Mix(shade, Scaled(lustre, light), recipe.Sheen * crush);
            }
            tile.Set(x, y, shade);
        }
    }
    // Hairs come last because they blend with the pixels already there; the loop above would
    // overwrite them.
    DrawFibres(tile, recipe.Fibres, recipe.Seed + 4);
    return tile;
}

Tile Weave(int side, int scale, const WeaveRecipe& recipe) {
    Tile tile(side, scale);
    const int size = tile.Size();
    const int threadWidth = recipe.ThreadWidth * scale;
    // The pattern repeats after 2 threads, or 3 in twill, so 24 threads close at the seam either
    // way, while 32 would break the twill's diagonals.
    const int threads = size / threadWidth;
    const NoiseField clouds{2, 2, 3, 0.5, recipe.Seed};
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const int column = x / threadWidth;
            const int row = y / threadWidth;
            const double across = (x % threadWidth + 0.5) / threadWidth;
            const double down = (y % threadWidth + 0.5) / threadWidth;
            // Adding 3 before the second remainder keeps the result in 0..2 where column is less
            // than row: column 0, row 1 gives 2, so the weft shows.
            const bool warpOnTop = recipe.Twill ? ((column - row) % 3 + 3) % 3 < 2 : (column + row) % 2 == 0;
            const double u = (x + 0.5) / size;
            const double v = (y + 0.5) / size;
            // A thread on top is round: lit along its middle, shaded towards its edges and where it dives.
            double light;
            Shade thread;
            if (warpOnTop) {
                // The thread's centre is sampled instead of u, so its whole width thickens or
                // fades together and only v varies the slub.
                const double slub = GradientNoise((column + 0.5) / threads, v, threads, 6, recipe.Seed + 1);
                thread = Scaled(recipe.Warp,
                                1 + 0.08 * (HashUnit(column, recipe.Seed + 2) - 0.5) + recipe.Slubs * slub);
                // With threads 4 pixels wide, the first factor runs 0.85, 1.03, 1.03, 0.85 across
                // the thread.
                light = (0.72 + 0.34 * std::sin(std::numbers::pi * across)) *
                        (0.9 + 0.1 * std::sin(std::numbers::pi * down));
            } else {
                const double slub = GradientNoise(u, (row + 0.5) / threads, 6, threads, recipe.Seed + 3);
                thread = Scaled(recipe.Weft,
                                1 + 0.08 * (HashUnit(row, recipe.Seed + 4) - 0.5) + recipe.Slubs * slub);
                light = (0.72 + 0.34 * std::sin(std::numbers::pi * down)) *
                        (0.9 + 0.1 * std::sin(std::numbers::pi * across));
            }
            tile.Set(x, y, Scaled(thread, light * (1 + 0.05 * FractalNoise(u, v, clouds))));
        }
    }
    return tile;
}
