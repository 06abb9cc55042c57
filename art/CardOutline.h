#pragma once

#include <QImage>
#include <QPainterPath>
#include <QSizeF>

// The outline of a deck's cards, taken from the transparency of one of its faces: the backs and the
// faces drawn for a deck are cut to it, so that every card of a library has the same rounded corners and
// shows the table through them.
class CardOutline {
public:
    /// The outline of the face (a picture with an alpha channel, of the library's pixel size).
    explicit CardOutline(const QImage& face);

    /// The radius of the rounded corners in pixels, measured along the diagonal of the top-left corner.
    double CornerRadius() const { return cornerRadius; }
    /// The outline moved the given number of pixels inwards, as a path: with half a pen's width, the pen
    /// draws a card's edge just inside the outline.
    QPainterPath Path(double inset) const;
    /// The picture, of the outline's size, with everything outside the outline made transparent.
    QImage Cut(const QImage& picture) const;

private:
    QImage mask; // premultiplied ARGB, only its alpha counts
    double cornerRadius = 0;
};

/// Plain card stock inside the outline: an off-white card with a thin grey edge, over transparency. Drawn on
/// with QPainter::CompositionMode_SourceAtop, it keeps the outline.
QImage CardStock(const CardOutline& outline, const QSize& size);

/// The card with the edge of the face laid over it, so that a card drawn for a deck is framed as the deck's
/// own faces are: every pixel of the face (of the card's size) that lies within the face's edge width of its
/// outline. The width is measured across the middle of the face's left side, from the outline to where its
/// paper starts.
QImage WithEdgeOf(const QImage& card, const QImage& face);
