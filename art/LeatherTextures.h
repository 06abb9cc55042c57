#pragma once

#include "Tile.h"

#include <cstdint>

struct LeatherRecipe {
    Shade Colour;          // the hide's colour on the pebbles
    Shade Crease;          // the colour deep in the creases
    int Pebbles = 32;      // pebbles across the tile
    double Wrinkles = 0.3; // strength of the long wrinkles
    std::uint32_t Seed = 1;
};

/// Pebble-grained leather: small rounded pebbles between fine creases, with a few long wrinkles.
Tile Leather(int size, int scale, const LeatherRecipe& recipe);
