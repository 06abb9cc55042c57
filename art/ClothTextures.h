#pragma once

#include "Tile.h"

#include <cstdint>

struct FeltRecipe {
    Shade Colour;        // the cloth's mean colour
    double Mottling = 0; // strength of the large soft clouds (0..0.2 looks like cloth)
    double Nap = 0;      // strength of the fine fuzz
    double Sheen = 0;    // strength of crushed-velvet highlights; 0 for felt and baize
    int Fibres = 0;      // loose hairs drawn on top
    std::uint32_t Seed = 1;
};

/// Felt, baize or velvet: soft clouds, a fine nap and a few loose hairs over one colour.
Tile Felt(int size, int scale, const FeltRecipe& recipe);

struct WeaveRecipe {
    Shade Warp;          // the threads that run down
    Shade Weft;          // the threads that run across
    int ThreadWidth = 4; // pixels per thread; the tile must hold a whole number of weave repeats
    bool Twill = false;  // false: plain weave (over one, under one); true: 2/1 twill with diagonal ribs
    double Slubs = 0;    // unevenness along each thread
    std::uint32_t Seed = 1;
};

/// A woven cloth such as linen or denim, thread by thread.
Tile Weave(int size, int scale, const WeaveRecipe& recipe);
