#pragma once

#include "Tile.h"

#include <cstdint>

struct TWoodRecipe {
    TShade Light;        // early wood, between the rings
    TShade Dark;         // late wood, the rings themselves
    int Boards = 4;      // boards down the tile (planks), or slats per block (parquet)
    double Rings = 6;    // rings across one board
    double Figure = 0.3; // how far the grain wanders
    std::uint32_t Seed = 1;
};

/// Boards laid lengthwise with staggered butt joints and dark gaps between them.
TTile Planks(int size, int scale, const TWoodRecipe& recipe);
/// Basket-weave parquet: square blocks of slats, every other block turned by a right angle.
TTile Parquet(int size, int scale, const TWoodRecipe& recipe);

struct TCorkRecipe {
    TShade Light;      // the pale granules
    TShade Dark;       // the dark granules and the gaps between them
    int Granules = 40; // granules across the tile
    std::uint32_t Seed = 1;
};

/// Pressed cork: granules of many browns packed tightly together.
TTile Cork(int size, int scale, const TCorkRecipe& recipe);
