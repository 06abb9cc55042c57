#pragma once

#include "Tile.h"

#include <cstdint>

struct MarbleRecipe {
    Shade Ground;        // the stone between the clouds
    Shade Cloud;         // the soft clouds in the stone
    Shade Vein;          // the veins
    int VeinsAcross = 1; // the veins' main direction, as whole waves across ...
    int VeinsDown = 1;   // ... and down the tile (whole numbers keep the veins seamless)
    double Wander = 1.2; // how far the veins wander from their direction
    double VeinStrength = 0.6;
    std::uint32_t Seed = 1;
};

/// Polished marble: clouded ground crossed by wandering veins.
Tile Marble(int size, int scale, const MarbleRecipe& recipe);

struct SlateRecipe {
    Shade Ground; // the slate's mean colour
    Shade Streak; // the faint streaks along the cleavage
    std::uint32_t Seed = 1;
};

/// Riven slate: a dark, finely grained stone with faint streaks and cracks along its cleavage.
Tile Slate(int size, int scale, const SlateRecipe& recipe);
