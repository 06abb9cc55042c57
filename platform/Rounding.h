#pragma once

#include <cmath>

/// Rounds to the nearest integer with halves to the even neighbour (the processor's default rounding).
inline int Rounded(double value) {
    return static_cast<int>(std::lrint(value));
}
