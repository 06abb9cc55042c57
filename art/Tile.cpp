/*
 * Holds a square texture in real-valued colours and converts it to a picture. At and Set reach the
 * pixels through Index, which wraps the coordinates; ToImage reads them directly, because its
 * loops stay inside the square. Colours are rounded only there, so layers mixed before keep their
 * fractions and may even leave 0..255 for a while.
 */
#include "Tile.h"

#include <algorithm>
#include <cmath>

Shade Mix(const Shade& from, const Shade& to, double amount) {
    return {from.Red + (to.Red - from.Red) * amount, from.Green + (to.Green - from.Green) * amount,
            from.Blue + (to.Blue - from.Blue) * amount};
}

Shade Scaled(const Shade& shade, double factor) {
    return {shade.Red * factor, shade.Green * factor, shade.Blue * factor};
}

Shade ShadeOf(unsigned rgb) {
    return {double((rgb >> 16) & 0xFF), double((rgb >> 8) & 0xFF), double(rgb & 0xFF)};
}

double SmoothStep(double edge0, double edge1, double value) {
    // The edges must differ, since their distance is the divisor.
    const double t = std::clamp((value - edge0) / (edge1 - edge0), 0.0, 1.0);
    return t * t * (3 - 2 * t);
}

// Inside the parentheses size is the parameter, not the member: 64 at scale 2 gives a side of 128
// and 16384 pixels.
Tile::Tile(int size, int scale)
    : size(size * scale), scale(scale), pixels(std::size_t(size * scale) * std::size_t(size * scale)) {}

int Tile::Index(int x, int y) const {
    // The remainder of a negative number is negative in C++, hence the second step: with size 8,
    // -1 gives -1, then 7.
    const int column = ((x % size) + size) % size;
    const int row = ((y % size) + size) % size;
    return row * size + column;
}

const Shade& Tile::At(int x, int y) const {
    return pixels[std::size_t(Index(x, y))];
}

void Tile::Set(int x, int y, const Shade& shade) {
    pixels[std::size_t(Index(x, y))] = shade;
}

QImage Tile::ToImage(int shrink) const {
    // Needs a shrink of at least 1. Whole division drops pixels left over at the right and bottom:
    // size 9 with shrink 2 gives side 4.
    const int side = size / shrink;
    QImage image(side, side, QImage::Format_RGB888);
    // Clamped before the narrowing to a byte, as 260 would otherwise wrap round to 4.
    const auto channel = [](double value) { return uchar(std::clamp(std::lround(value), 0L, 255L)); };
    const double share = 1.0 / (shrink * shrink);
    for (int y = 0; y < side; ++y) {
        uchar* line = image.scanLine(y);
        for (int x = 0; x < side; ++x) {
            Shade sum;
            for (int row = y * shrink; row < (y + 1) * shrink; ++row) {
                for (int column = x * shrink; column < (x + 1) * shrink; ++column) {
                    const Shade& shade = pixels[std::size_t(row * size + column)];
                    sum = {sum.Red + shade.Red, sum.Green + shade.Green, sum.Blue + shade.Blue};
                }
            }
            line[3 * x] = channel(sum.Red * share);
            line[3 * x + 1] = channel(sum.Green * share);
            line[3 * x + 2] = channel(sum.Blue * share);
        }
    }
    return image;
}
