#pragma once

#include <QColor>
#include <QImage>
#include <QSize>

/// A joker face of our own for decks that have none: a white card with "JOKER" down two corners and a
/// jester in the middle, drawn at the given size over the ground colour (which shows at the corners).
QImage DrawJoker(const QSize& size, const QColor& ground);
