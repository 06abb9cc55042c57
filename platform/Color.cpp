#include "Color.h"

#include <QGuiApplication>
#include <QPalette>

namespace {
// The desktop roles that the program draws with, mapped to the nearest role of Qt's palette.
QColor PaletteColor(int index) {
    const QPalette palette = QGuiApplication::palette();
    switch (index) {
    case 4: // menu
        return palette.color(QPalette::Window);
    case 5: // window
        return palette.color(QPalette::Base);
    case 8: // window text
        return palette.color(QPalette::WindowText);
    case 13: // highlight
        return palette.color(QPalette::Highlight);
    case 14: // highlight text
        return palette.color(QPalette::HighlightedText);
    case 15: // button face
        return palette.color(QPalette::Button);
    case 16: // button shadow
        return palette.color(QPalette::Dark);
    case 17: // grey text
        return palette.color(QPalette::Disabled, QPalette::Text);
    case 18: // button text
        return palette.color(QPalette::ButtonText);
    case 20: // button highlight
        return palette.color(QPalette::Light);
    case 21: // dark 3D shadow
        return palette.color(QPalette::Shadow);
    case 22: // 3D light
        return palette.color(QPalette::Midlight);
    default:
        return palette.color(QPalette::Window);
    }
}
} // namespace

QColor ToQColor(TColor color) {
    if (IsSystemColor(color)) {
        return PaletteColor(static_cast<int>(static_cast<std::uint32_t>(color) & 0xFF));
    }
    return ToPlainRgb(color);
}

QColor ToPlainRgb(TColor color) {
    return QColor(RedOf(color), GreenOf(color), BlueOf(color));
}

TColor FromQColor(const QColor& color) {
    return RGBColor(color.red(), color.green(), color.blue());
}
