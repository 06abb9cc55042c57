#pragma once

#include "PictureLibraryWriter.h"

#include <QColor>
#include <QList>
#include <QSize>
#include <QStringList>

// How a card-face library is drawn from SVG card decks.
struct TCardLibraryOrder {
    QString DeckFile;      // the deck whose faces and back are used
    QSize CardSize;        // every face and back is drawn at this size
    QStringList MoreBacks; // up to four further decks whose backs become "BK2", "BK3" ...
    QColor Ground;         // what shows at the cards' rounded corners
    QStringList OnlyFaces; // when not empty: just these faces, and no backs
};

/// The smallest and largest card side the packer draws.
constexpr int SmallestCardSide = 16;
constexpr int LargestCardSide = 1024;
/// How many backs a card-face library holds: "BK1" .. "BK5".
constexpr int BackCount = 5;

/// The pictures of a card-face library: the 53 faces, then "BK1" .. "BK5". The deck's own back is
/// "BK1", the further decks' backs follow, and any slot still empty gets the deck's own back in
/// another hue. A deck without a joker gets one drawn for it. On failure: an empty list and the reason.
QList<TNamedPicture> CardLibraryPictures(const TCardLibraryOrder& order, QString* error);
