/*
 * Builds a leather tile pixel by pixel from seeded noise: two sizes of cell noise shape the
 * pebbles and creases, and two fractal fields add wrinkles and slow changes of brightness.
 */
#include "LeatherTextures.h"

#include "TileNoise.h"

#include <algorithm>
#include <cmath>

Tile Leather(int side, int scale, const LeatherRecipe& recipe) {
    Tile tile(side, scale);
    const int size = tile.Size();
    const NoiseField clouds{2, 2, 4, 0.5, recipe.Seed};
    const NoiseField wrinkles{3, 3, 4, 0.5, recipe.Seed + 1};
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const double u = (x + 0.5) / size;
            const double v = (y + 0.5) / size;
            const CellDistances pebble = CellNoise(u, v, recipe.Pebbles, recipe.Seed + 2);
            const CellDistances small = CellNoise(u, v, recipe.Pebbles * 2, recipe.Seed + 3);
            // A pebble is a low dome, lightest at its crown; the creases between pebbles are soft valleys.
            const double dome = std::clamp(1 - pebble.Nearest * 0.9, 0.0, 1.0);
            const double valley = std::clamp((pebble.Second - pebble.Nearest) / 0.45, 0.0, 1.0);
            const double smallValley = std::clamp((small.Second - small.Nearest) / 0.45, 0.0, 1.0);
            // The weights sum to 1, so crease runs from 0.45 in a valley to 1 on open grain; the
            // square roots keep the valleys narrow.
            const double crease = 0.45 + 0.4 * std::sqrt(valley) + 0.15 * std::sqrt(smallValley);
            // Only turbulence below 1/8 leaves a wrinkle: 0.05 gives (1 - 0.4) squared, 0.36.
            const double wrinkle = std::pow(std::max(0.0, 1 - Turbulence(u, v, wrinkles) * 8), 2);
            Shade shade = Mix(recipe.Crease, recipe.Colour, crease * (1 - recipe.Wrinkles * wrinkle));
            shade = Scaled(shade, (0.88 + 0.16 * dome) * (1 + 0.1 * FractalNoise(u, v, clouds)));
            tile.Set(x, y, shade);
        }
    }
    return tile;
}
