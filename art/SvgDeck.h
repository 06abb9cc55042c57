#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QSizeF>
#include <QString>
#include <QSvgRenderer>

// A card deck in one SVG file (plain or gzip-compressed) whose cards are elements named by the KDE
// card-deck convention ("1_club", "queen_heart", "back", "red_joker") or by the GNOME one ("club_1",
// "heart_queen", "back", "joker_red").
class SvgDeck {
public:
    /// Reads the deck file; IsValid tells whether it could be read.
    explicit SvgDeck(const QString& fileName);
    /// Reads the deck from its SVG text.
    explicit SvgDeck(const QByteArray& text);

    /// True when the file was read as SVG.
    bool IsValid() const;
    /// True when the deck has an element of that name.
    bool Has(const QString& elementName) const;
    /// The element's width and height as the deck draws it (its parents' transforms applied).
    QSizeF Shape(const QString& elementName) const;
    /// The element drawn at the given pixel size with antialiasing, its bounds stretched over the whole
    /// picture, on a transparent ground (which stays at the card's rounded corners); an empty image for a
    /// missing element.
    QImage Render(const QString& elementName, const QSize& size);
    /// The element drawn as large as it fits into the given pixel size without changing its shape, centred
    /// on a transparent ground.
    QImage RenderFitted(const QString& elementName, const QSize& size);

private:
    QImage RenderInto(const QString& elementName, const QSize& size, const QRectF& bounds);

    QSvgRenderer renderer;
};

/// The SVG text of a deck file, inflated when the file is gzip-compressed (as .svgz files are); empty when
/// the file cannot be read or inflated.
QByteArray SvgDeckText(const QString& fileName);
