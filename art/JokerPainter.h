#pragma once

#include "CardOutline.h"

#include <QImage>
#include <QSize>

/// A joker face of our own for decks that have none, in the manner of a court card: "JOKER" down two
/// corners and, inside a framed panel, a jester's bust drawn twice, head to tail. Drawn at the given pixel
/// size inside the deck's outline.
QImage DrawJoker(const CardOutline& outline, const QSize& size);
