#pragma once

#include <QImage>
#include <vector>

// One colour of a texture in the making: sRGB channels on a 0..255 scale, kept as reals so that
// several layers can be mixed before anything is rounded.
struct Shade {
    double Red = 0;
    double Green = 0;
    double Blue = 0;
};

/// The colour part way from one colour to another (amount 0 gives from, 1 gives to).
Shade Mix(const Shade& from, const Shade& to, double amount);
/// The colour with every channel multiplied by the factor (above 1 lightens, below 1 darkens).
Shade Scaled(const Shade& shade, double factor);
/// The colour of a 0xRRGGBB value.
Shade ShadeOf(unsigned rgb);
/// 0 below edge0, 1 above edge1, and a smooth S-curve between them.
double SmoothStep(double edge0, double edge1, double value);

// A square texture whose coordinates wrap at both edges: a texture that is drawn only through
// this wrapping is seamless when the table repeats it as wallpaper.
class Tile {
public:
    /// An empty tile of the given side on the screen, drawn with scale pixels for each of the screen's
    /// (2 for the sharp copy of a high-density screen), every pixel black.
    Tile(int size, int scale);

    /// The side of the square in pixels.
    int Size() const { return size; }
    /// Pixels a side for one pixel of the screen: recipes draw their lines and threads that much wider.
    int Scale() const { return scale; }
    /// The pixel at (x, y), both taken modulo the side.
    const Shade& At(int x, int y) const;
    /// Replaces the pixel at (x, y), both taken modulo the side.
    void Set(int x, int y, const Shade& shade);
    /// The tile as a 24-bit picture, channels rounded and held to 0..255; with shrink above 1, each square
    /// of shrink x shrink pixels becomes one pixel of their mean colour.
    QImage ToImage(int shrink) const;

private:
    int Index(int x, int y) const;

    int size;
    int scale;
    std::vector<Shade> pixels;
};
