#pragma once

#include <QImage>

// Pictures for the control tests and their renders, drawn in code (the real decks and backgrounds come
// from the picture libraries).

/// An ace of hearts: a white card with rounded, transparent corners.
QImage AceOfHeartsFace(int width = 71, int height = 96);
/// A card back: a navy lattice inside a white border, with rounded, transparent corners.
QImage LatticeBack(int width = 71, int height = 96);
/// A tile of table felt with a small diamond in the middle.
QImage FeltTile(int width = 100, int height = 100);
