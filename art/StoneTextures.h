#pragma once

#include "Tile.h"

#include <cstdint>

struct TMarbleRecipe {
    TShade Ground;       // the stone between the clouds
    TShade Cloud;        // the soft clouds in the stone
    TShade Vein;         // the veins
    int VeinsAcross = 1; // the veins' main direction, as whole waves across ...
    int VeinsDown = 1;   // ... and down the tile (whole numbers keep the veins seamless)
    double Wander = 1.2; // how far the veins wander from their direction
    double VeinStrength = 0.6;
    std::uint32_t Seed = 1;
};

/// Polished marble: clouded ground crossed by wandering veins.
TTile Marble(int size, int scale, const TMarbleRecipe& recipe);

struct TSlateRecipe {
    TShade Ground; // the slate's mean colour
    TShade Streak; // the faint streaks along the cleavage
    std::uint32_t Seed = 1;
};

/// Riven slate: a dark, finely grained stone with faint streaks and cracks along its cleavage.
TTile Slate(int size, int scale, const TSlateRecipe& recipe);
