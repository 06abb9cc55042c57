#pragma once

#include <QColor>
#include <cstdint>

// A 32-bit colour value as the settings file stores it: red in the lowest byte, then green, then blue.
// A top byte of 0xFF marks a system colour whose low byte is the index of a desktop colour role; only
// pens and brushes translate those (through the application's palette). Code that treats a colour as
// pixels (gradients, highlights) reads the three low bytes as they are.
using TColor = std::int32_t;

/// Builds a plain colour value from its channels (each 0..255).
constexpr TColor RGBColor(int red, int green, int blue) {
    return static_cast<TColor>(static_cast<std::uint32_t>(red & 0xFF) |
                               (static_cast<std::uint32_t>(green & 0xFF) << 8) |
                               (static_cast<std::uint32_t>(blue & 0xFF) << 16));
}

/// The red channel of the value's low bytes, without translating a system colour.
constexpr int RedOf(TColor color) {
    return static_cast<std::uint32_t>(color) & 0xFF;
}
/// The green channel of the value's low bytes, without translating a system colour.
constexpr int GreenOf(TColor color) {
    return (static_cast<std::uint32_t>(color) >> 8) & 0xFF;
}
/// The blue channel of the value's low bytes, without translating a system colour.
constexpr int BlueOf(TColor color) {
    return (static_cast<std::uint32_t>(color) >> 16) & 0xFF;
}

constexpr std::uint32_t SystemColorFlag = 0xFF000000u;

/// True when the value names a system colour rather than RGB.
constexpr bool IsSystemColor(TColor color) {
    return (static_cast<std::uint32_t>(color) & SystemColorFlag) == SystemColorFlag;
}

constexpr TColor SystemColor(int index) {
    return static_cast<TColor>(SystemColorFlag | static_cast<std::uint32_t>(index));
}

constexpr TColor clBlack = RGBColor(0, 0, 0);
constexpr TColor clMaroon = RGBColor(128, 0, 0);
constexpr TColor clGreen = RGBColor(0, 128, 0);
constexpr TColor clOlive = RGBColor(128, 128, 0);
constexpr TColor clNavy = RGBColor(0, 0, 128);
constexpr TColor clPurple = RGBColor(128, 0, 128);
constexpr TColor clTeal = RGBColor(0, 128, 128);
constexpr TColor clGray = RGBColor(128, 128, 128);
constexpr TColor clSilver = RGBColor(192, 192, 192);
constexpr TColor clRed = RGBColor(255, 0, 0);
constexpr TColor clLime = RGBColor(0, 255, 0);
constexpr TColor clYellow = RGBColor(255, 255, 0);
constexpr TColor clBlue = RGBColor(0, 0, 255);
constexpr TColor clFuchsia = RGBColor(255, 0, 255);
constexpr TColor clAqua = RGBColor(0, 255, 255);
constexpr TColor clWhite = RGBColor(255, 255, 255);

// System colours, by the index of their desktop colour role (the values the settings file may hold).
constexpr TColor clMenu = SystemColor(4);
constexpr TColor clWindow = SystemColor(5);
constexpr TColor clWindowText = SystemColor(8);
constexpr TColor clHighlight = SystemColor(13);
constexpr TColor clHighlightText = SystemColor(14);
constexpr TColor clBtnFace = SystemColor(15);
constexpr TColor clBtnShadow = SystemColor(16);
constexpr TColor clGrayText = SystemColor(17);
constexpr TColor clBtnText = SystemColor(18);
constexpr TColor clBtnHighlight = SystemColor(20);
constexpr TColor cl3DDkShadow = SystemColor(21);
constexpr TColor cl3DLight = SystemColor(22);

/// The colour a pen or brush paints: system colours through the application's palette, others as RGB.
QColor ToQColor(TColor color);
/// The value's three low bytes as an RGB colour, system flag ignored (for pixel work).
QColor ToPlainRgb(TColor color);
/// The colour value of an RGB colour.
TColor FromQColor(const QColor& color);
