#pragma once

#include "PictureLibrary.h"

#include <QImage>
#include <QRect>
#include <QSize>
#include <array>

class ResourceLibrary;

// The pictures by which the library choosers show what a library holds: a deck as it plays (a back, three
// faces and the joker, fanned), a set of backgrounds as a table far off, covered with the first of them,
// over a row of all seven.

constexpr int DeckPreviewCards = 5;

/// The size of every preview of the kind.
QSize PreviewSize(PictureLibraryKind kind);
/// Where a deck preview puts its cards of the deck's card size in a box of that size: fanned from the left,
/// each two fifths of a card right of the one before, the fan centred; at the deck's own size where it fits,
/// else scaled down until it does (never up). Empty places for an empty card size.
std::array<QRect, DeckPreviewCards> DeckPreviewPlaces(QSize card, QSize box);
/// The preview of a deck: its back number `back` (BK1 where the deck lacks it, as the table does), the ace
/// of spades, the king of hearts, the queen of diamonds and the joker, each in the back's size.
QImage DeckPreview(const ResourceLibrary& library, int back);
/// The preview of a set of backgrounds: the table, reduced, covered with DT1 repeated as the table repeats
/// it, over a row of DT1 .. DT7 shrunk or stretched to squares as the background menu shows them.
QImage BackgroundsPreview(const ResourceLibrary& library);
/// The preview of a library that cannot be read, or is not read yet: an empty frame.
QImage BlankPreview(PictureLibraryKind kind);
