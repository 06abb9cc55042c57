#pragma once

#include "BackPatterns.h"
#include "PictureLibraryWriter.h"

#include <QList>
#include <QSize>
#include <QSizeF>
#include <QStringList>
#include <optional>

// How a card-face library is drawn from SVG card decks.
struct CardLibraryOrder {
    QString DeckFile;            // the deck whose faces and back are used
    QSize CardSize;              // every face and back is drawn at this size, and at twice it for @2x
    bool Stretch = false;        // draw at CardSize even when it is not the shape of the deck's cards
    bool OwnBack = true;         // the deck's own back is "BK1"; without it the further backs begin there
    QStringList MoreBacks;       // further decks whose backs follow the deck's own: "BK2", "BK3" ...
    QList<BackPattern> Patterns; // backs of our own that follow those
    QStringList OnlyFaces;       // when not empty: just these faces, and no backs
    bool FourColour = false;     // each suit's faces in its colour of the four-colour deck (FourColour.h)
};

/// The smallest and largest card side the packer draws.
constexpr int SmallestCardSide = 16;
constexpr int LargestCardSide = 1024;
/// How many backs a card-face library holds: "BK1" .. "BK5".
constexpr int BackCount = 5;
/// How far, as a share, a card's shape may be changed before the packer asks for --stretch.
constexpr double ShapeTolerance = 0.04;

/// Nothing when a card of that size has the shape (width to height) of the deck's cards within the
/// tolerance; otherwise why not, with the sizes of the same height and of the same width that would fit.
std::optional<QString> ShapeMismatch(const QSizeF& shape, const QSize& size);

/// The pictures of a card-face library, each with its sharp copy at twice the size: the 53 faces, then
/// "BK1" .. "BK5". The deck's own back is "BK1" unless left out, the further decks' backs follow, fitted into
/// the deck's outline without changing their shape, then the patterns, and any slot still empty gets a
/// pattern of FillInBackPatterns(). Every back and drawn face has the outline of the deck's faces and is
/// transparent outside it. A deck without a joker gets one drawn for it. On failure: an empty list and the
/// reason.
QList<NamedPicture> CardLibraryPictures(const CardLibraryOrder& order, QString* error);
