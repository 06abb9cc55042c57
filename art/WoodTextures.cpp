#include "WoodTextures.h"

#include "TileNoise.h"

#include <algorithm>
#include <cmath>

namespace {
// The colour of wood at a point of one board. along gives the point's place along the grain in pixels of
// the screen, across its place across the board in pixels of the tile, of the board's width boardWidth;
// grainU and grainV give its place in the tile, turned the same way, for the grain's slow wandering, which
// must repeat with the tile.
Shade Grain(double along, double across, double boardWidth, double grainU, double grainV,
            const WoodRecipe& recipe, std::uint32_t board) {
    const NoiseField wander{1, 4, 4, 0.5, recipe.Seed};
    const NoiseField pores{4, 128, 3, 0.7, recipe.Seed + 1};
    // A board is sawn at a slight slant to the rings, so they drift across it (by drift rings in 256
    // pixels of length); the drift differs from board to board, which also makes the grain break at a joint.
    const double drift = (HashUnit(int(board), recipe.Seed + 2) - 0.5) * 0.5;
    const double offset = HashUnit(int(board), recipe.Seed + 3);
    const double phase = recipe.Rings * (across / boardWidth + drift * along / 256.0) + offset +
                         recipe.Figure * FractalNoise(grainU, grainV, wander);
    const double ring = phase - std::floor(phase);
    // Late wood darkens gradually through the year and ends where the next year's light wood begins,
    // within about a pixel, so that the edge is sharp but not jagged; thinner lines within a ring come
    // from the years' uneven growth.
    const double fine = 4 * phase - std::floor(4 * phase);
    const double dark = 0.8 * std::pow(ring, 3) * (1 - SmoothStep(0.9, 1.0, ring)) +
                        0.2 * std::pow(fine, 4) * (1 - SmoothStep(0.6, 1.0, fine));
    const Shade shade = Mix(recipe.Light, recipe.Dark, dark);
    const double tone = 1 + 0.16 * (HashUnit(int(board), recipe.Seed + 4) - 0.5);
    return Scaled(shade, tone * (1 + 0.12 * FractalNoise(grainU, grainV, pores)));
}
} // namespace

Tile Planks(int side, int scale, const WoodRecipe& recipe) {
    Tile tile(side, scale);
    const int size = tile.Size();
    const int boardHeight = size / recipe.Boards;
    for (int y = 0; y < size; ++y) {
        const int row = y / boardHeight;
        const int inRow = y % boardHeight;
        // Two boards of unequal length end to end in every row, with their joints at places of their own,
        // so that no joint lines up with another and no board shows twice in one tile.
        const int firstJoint = int(HashUnit(row, recipe.Seed + 5) * size);
        const int firstLength = int((0.35 + 0.3 * HashUnit(row, recipe.Seed + 6)) * size);
        for (int x = 0; x < size; ++x) {
            // Measured from its joint, a board runs on through the tile's edge and ends at the next joint.
            const int fromJoint = ((x - firstJoint) % size + size) % size;
            const bool second = fromJoint >= firstLength;
            const int along = second ? fromJoint - firstLength : fromJoint;
            const int length = second ? size - firstLength : firstLength;
            Shade shade = Grain(double(along) / scale, inRow, boardHeight, (x + 0.5) / size, (y + 0.5) / size,
                                recipe, std::uint32_t(row * 2 + (second ? 1 : 0)));
            // Narrow joints a little darker than the wood, lit on one side: seen, but not a grid.
            if (inRow < scale || along < scale) {
                shade = Scaled(shade, 0.62);
            } else if (inRow < 2 * scale || along < 2 * scale) {
                shade = Scaled(shade, 1.05);
            } else if (inRow >= boardHeight - scale || along >= length - scale) {
                shade = Scaled(shade, 0.88);
            }
            tile.Set(x, y, shade);
        }
    }
    return tile;
}

Tile Parquet(int side, int scale, const WoodRecipe& recipe) {
    Tile tile(side, scale);
    const int size = tile.Size();
    // Blocks of 64 screen pixels, an even count a side: it keeps the alternation unbroken at the tile's edge.
    const int blocks = side / 64;
    const int block = size / blocks;
    const int slatWidth = block / recipe.Boards;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const int blockColumn = x / block;
            const int blockRow = y / block;
            const bool lengthwise = (blockColumn + blockRow) % 2 == 0;
            const int inBlockX = x % block;
            const int inBlockY = y % block;
            const int along = lengthwise ? inBlockX : inBlockY;
            const int across = lengthwise ? inBlockY : inBlockX;
            const int slat = across / slatWidth;
            const int slatRow = across % slatWidth;
            const auto slatSeed = std::uint32_t((blockRow * blocks + blockColumn) * recipe.Boards + slat);
            const double u = (x + 0.5) / size;
            const double v = (y + 0.5) / size;
            Shade shade = Grain(double(along) / scale, slatRow, slatWidth, lengthwise ? u : v,
                                lengthwise ? v : u, recipe, slatSeed);
            if (slatRow < scale || along < scale) {
                shade = Scaled(shade, 0.75);
            } else if (slatRow >= slatWidth - scale || along >= block - scale) {
                shade = Scaled(shade, 0.92);
            }
            tile.Set(x, y, shade);
        }
    }
    return tile;
}

Tile Cork(int side, int scale, const CorkRecipe& recipe) {
    Tile tile(side, scale);
    const int size = tile.Size();
    const NoiseField clouds{3, 3, 3, 0.5, recipe.Seed};
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const double u = (x + 0.5) / size;
            const double v = (y + 0.5) / size;
            const CellDistances coarse = CellNoise(u, v, recipe.Granules, recipe.Seed + 1);
            const CellDistances fine = CellNoise(u, v, recipe.Granules * 2, recipe.Seed + 2);
            const double tone =
                double(coarse.NearestId & 0xFF) / 255.0 * 0.7 + double(fine.NearestId & 0xFF) / 255.0 * 0.3;
            Shade shade = Mix(recipe.Dark, recipe.Light, tone);
            // The gaps between granules are dark pits.
            const double gap = std::min(1.0, (coarse.Second - coarse.Nearest) / 0.12);
            shade = Scaled(shade, (0.7 + 0.3 * gap) * (1 + 0.08 * FractalNoise(u, v, clouds)));
            tile.Set(x, y, shade);
        }
    }
    return tile;
}
