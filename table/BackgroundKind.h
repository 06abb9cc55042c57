#pragma once

#include <QString>
#include <cstdint>
#include <optional>

// The table's backgrounds as the menus offer them, by the number their items carry in their Tags and the
// settings file keeps as DeskTop: the solid colour, the seven pictures DT1..DT7 of the desktop-picture
// library, the gradient and the rainbow.
enum class BackgroundKind : std::uint8_t {
    Solid = 0,
    FirstPicture = 1, // the kinds 1 .. 7 show the picture "DT" + the kind
    LastPicture = 7,
    Gradient = 8,
    Rainbow = 9,
};

constexpr int BackgroundKindCount = 10;

/// The kind of that number, nothing for a number that names no background.
std::optional<BackgroundKind> BackgroundKindOf(int number);
/// True for the kinds that show a picture of the desktop-picture library.
bool IsPictureKind(BackgroundKind kind);
/// The resource name of a picture kind's picture: "DT1" .. "DT7".
QString DesktopPictureName(BackgroundKind kind);
