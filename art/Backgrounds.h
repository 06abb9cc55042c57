#pragma once

#include "PictureLibraryWriter.h"

#include <QString>

// The table backgrounds of the desktop-picture libraries: two sets of seven textures, drawn from fixed
// recipes and seeds, so every build draws the same pixels. Every texture repeats without a seam, because
// the table lays it out unscaled as wallpaper; each is calm (low contrast, nothing the eye finds again
// tile after tile), so that cards of every deck stand out on it.

/// How many background sets there are (set 1 goes into the default library, set 2 into the second one).
constexpr int BackgroundSetCount = 2;
/// How many pictures each set holds: "DT1" .. "DT7".
constexpr int BackgroundsPerSet = 7;

/// The picture "DT" + number (1..7) of the set (1..BackgroundSetCount): drawn at twice its size for the
/// sharp copy, and the plain 24-bit picture made from that, each of its pixels the mean of four.
NamedPicture BackgroundPicture(int set, int number);
/// What the picture shows, in a few words ("green baize").
QString BackgroundTitle(int set, int number);
