#pragma once

#include "ResourceLibrary.h"

#include <QHash>
#include <QImage>
#include <QSize>
#include <QString>
#include <memory>

// A card deck's pictures as the table shows them, so that a deal, a draw or a resize reads and decodes
// nothing it has seen before:
// - The deck's file is read once, when the deck is loaded: every back and face the table may ask for, with
//   its sharper @2x copy, is kept as it lies in the file, still encoded. A file removed or replaced while
//   the game runs changes nothing on the table.
// - A picture is decoded the first time it is wanted, once for the life of the deck. One larger than any
//   table shows (a side above MaxDecodedSide pixels) is kept shrunk to that side: its size on the table
//   still counts from the deck's own size.
// - Its copy at the cards' scale and the screen's pixel ratio is made the first time it is wanted at them,
//   and kept until the scale or the ratio changes.
class DeckPictures {
public:
    static constexpr int MaxDecodedSide = 1024;
    // What the encoded pictures kept of one deck may take, far above any real deck; an entry beyond it
    // counts as missing, as an oversized entry of the library does.
    static constexpr qsizetype MaxEncodedBytes = 64 * 1024 * 1024;

    /// Reads the deck of that file name (found as ResourceLibrary::Open finds it); null when it cannot be
    /// loaded.
    static std::unique_ptr<DeckPictures> Load(const QString& fileName);

    /// The file name the deck was loaded by.
    const QString& FileName() const { return fileName; }
    /// The size of the plain picture of that name in the deck, in device-independent pixels; empty when
    /// the deck lacks it.
    QSize OwnSize(const QString& name) const;
    /// The picture of that name for cards of that scale (their size over the deck's) on a screen of that
    /// device pixel ratio, as the table shows it. At scale 1 it is the deck's own picture, the sharp @2x
    /// copy above ratio 1 where the deck has a usable one; at any other scale it is made from the sharp
    /// copy (or the plain one), smoothly scaled, in pixels of ratio 2 above ratio 1. Null when missing.
    QImage Picture(const QString& name, double scale, qreal devicePixelRatio) const;
    /// How many pictures were decoded since the deck was loaded.
    int DecodedCount() const { return decodedCount; }

private:
    struct Entry {
        ResourceLibrary::EncodedBitmap Plain;
        ResourceLibrary::EncodedBitmap Sharp;
    };
    struct Decoded {
        QImage Picture; // shrunk when it was larger than MaxDecodedSide
        QSize OwnSize;  // the size the deck gives it, in device-independent pixels
        bool Shrunk = false;
    };

    explicit DeckPictures(const QString& fileName) : fileName(fileName) {}
    const Decoded& PlainPicture(const QString& key) const;
    const Decoded& SharpPicture(const QString& key) const;
    QImage Make(const QString& key, double scale, qreal devicePixelRatio) const;
    // A picture just decoded, counted, and shrunk where it is larger than any table shows.
    Decoded Kept(const QImage& picture) const;

    QString fileName;
    QHash<QString, Entry> entries; // by the resource name in lower case
    mutable QHash<QString, Decoded> plainPictures;
    mutable QHash<QString, Decoded> sharpPictures;
    mutable QHash<QString, QImage> shown; // the pictures at shownScale and shownRatio
    mutable double shownScale = 0;
    mutable qreal shownRatio = 0;
    mutable int decodedCount = 0;
};
