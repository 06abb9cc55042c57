#pragma once

#include "Tile.h"

#include <cstdint>

struct WoodRecipe {
    Shade Light;         // early wood, between the rings
    Shade Dark;          // late wood, the rings themselves
    int Boards = 4;      // boards down the tile (planks), or slats per block (parquet)
    double Rings = 6;    // rings across one board
    double Figure = 0.3; // how far the grain wanders
    std::uint32_t Seed = 1;
};

/// Boards laid lengthwise with staggered butt joints and dark gaps between them.
Tile Planks(int size, int scale, const WoodRecipe& recipe);
/// Basket-weave parquet: square blocks of slats, every other block turned by a right angle.
Tile Parquet(int size, int scale, const WoodRecipe& recipe);

struct CorkRecipe {
    Shade Light;       // the pale granules
    Shade Dark;        // the dark granules and the gaps between them
    int Granules = 40; // granules across the tile
    std::uint32_t Seed = 1;
};

/// Pressed cork: granules of many browns packed tightly together.
Tile Cork(int size, int scale, const CorkRecipe& recipe);
