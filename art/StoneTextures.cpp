/*
 * Paints two stone textures pixel by pixel. Each pixel centre becomes a position (u, v) in tile
 * units, where several noise fields are read; their values mix or scale the recipe's colours
 * before the result is stored in the tile. Since the fields repeat after one whole tile, opposite
 * edges meet without a seam. Each field takes its own seed, counted up from recipe.Seed, so that
 * the layers don't follow one another's pattern.
 */
#include "StoneTextures.h"

#include "TileNoise.h"

#include <algorithm>
#include <cmath>
#include <numbers>

Tile Marble(int side, int scale, const MarbleRecipe& recipe) {
    Tile tile(side, scale);
    const int size = tile.Size();
    const NoiseField clouds{3, 3, 5, 0.55, recipe.Seed};
    const NoiseField bend{2, 2, 4, 0.5, recipe.Seed + 1};
    const NoiseField cracks{3, 3, 4, 0.5, recipe.Seed + 2};
    const NoiseField fading{2, 2, 3, 0.5, recipe.Seed + 3};
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const double u = (x + 0.5) / size;
            const double v = (y + 0.5) / size;
            const double cloud = 0.5 + 0.5 * FractalNoise(u, v, clouds);
            // The stretch by 1.4 leaves 0.5 where it is but makes cloud values below about 0.14
            // pure Ground and those above about 0.86 pure Cloud.
            Shade shade = Mix(recipe.Ground, recipe.Cloud, std::clamp(cloud * 1.4 - 0.2, 0.0, 1.0));
            // Veins: the crests of a wave with a whole number of periods over the tile, bent by noise,
            // fading in and out along their way.
            const double phase =
                2 * std::numbers::pi *
                (recipe.VeinsAcross * u + recipe.VeinsDown * v + recipe.Wander * FractalNoise(u, v, bend));
            const double fade = std::clamp(0.3 + FractalNoise(u, v, fading) * 1.4, 0.0, 1.0);
            // The term 1 - |sin| peaks at 1 twice in each period, wherever the sine crosses zero,
            // and the 12th power thins the peak to a line: at |sin| = 0.1 only about 0.28 is left.
            const double vein = std::pow(1 - std::abs(std::sin(phase)), 12) * fade;
            // Hairline cracks along the lines where a noise field runs through zero.
            const double crack = std::pow(std::max(0.0, 1 - std::abs(FractalNoise(u, v, cracks)) * 14), 3);
            // The cap matters where a crack meets a vein: 1 + 0.35 counts as 1, so the mix never
            // goes beyond VeinStrength.
            const double amount = recipe.VeinStrength * std::min(1.0, vein + 0.35 * crack);
            shade = Mix(shade, recipe.Vein, amount);
            tile.Set(x, y, shade);
        }
    }
    return tile;
}

Tile Slate(int side, int scale, const SlateRecipe& recipe) {
    Tile tile(side, scale);
    const int size = tile.Size();
    const NoiseField clouds{2, 2, 5, 0.55, recipe.Seed};
    // Two cells across against eight down make each cell four times as wide as it is high, so the
    // streaks run horizontally.
    const NoiseField streaks{2, 8, 4, 0.5, recipe.Seed + 1};
    const NoiseField cracks{3, 3, 4, 0.5, recipe.Seed + 2};
    // Counted from side, not from size, so a grain stays about two screen pixels wide at any
    // scale.
    const NoiseField speckle{side / 2, side / 2, 1, 0.5, recipe.Seed + 3};
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const double u = (x + 0.5) / size;
            const double v = (y + 0.5) / size;
            // Negative noise is clamped to 0, which leaves plain ground between the streaks.
            const double streak = std::clamp(FractalNoise(u, v, streaks) * 1.5, 0.0, 1.0);
            Shade shade = Mix(recipe.Ground, recipe.Streak, 0.35 * streak);
            shade = Scaled(shade, 1 + 0.07 * FractalNoise(u, v, clouds) + 0.06 * FractalNoise(u, v, speckle));
            // Faint hairline cracks along the lines where a noise field runs through zero.
            const double crack = std::pow(std::max(0.0, 1 - std::abs(FractalNoise(u, v, cracks)) * 30), 3);
            shade = Scaled(shade, 1 - 0.06 * crack);
            tile.Set(x, y, shade);
        }
    }
    return tile;
}
