#pragma once

#include <QColor>
#include <QImage>
#include <QSize>
#include <QString>
#include <QSvgRenderer>

// A card deck in one SVG file (plain or gzip-compressed) whose cards are elements named by the KDE
// card-deck convention ("1_club", "queen_heart", "back", "red_joker").
class TSvgDeck {
public:
    /// Reads the deck file; IsValid tells whether it could be read.
    explicit TSvgDeck(const QString& fileName);

    /// True when the file was read as SVG.
    bool IsValid() const;
    /// True when the deck has an element of that name.
    bool Has(const QString& elementName) const;
    /// The element drawn straight at the given size with antialiasing, over the ground colour, which
    /// shows where the card is transparent (its rounded corners); an empty image for a missing element.
    QImage Render(const QString& elementName, const QSize& size, const QColor& ground);

private:
    QSvgRenderer renderer;
};
