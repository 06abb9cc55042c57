/*
 * Draws the small pictures that stand for a library: a fan of cards for a deck, a piece of table
 * with a row of swatches for backgrounds, and a dashed frame for a library without a picture.
 * Pictures of one kind share the size given by PreviewSize, so one can replace another in a list.
 * DeckPreview takes its places from DeckPreviewPlaces, which only calculates. The drawing
 * functions start from a transparent picture and pass over a missing face or background.
 */
#include "LibraryPreview.h"

#include "ResourceLibrary.h"

#include <QBrush>
#include <QPainter>
#include <QStringList>
#include <algorithm>
#include <cmath>

namespace {
constexpr QSize DeckBox(190, 100);
// The table at a quarter of the smallest window's, with the row of the seven under it.
constexpr int TableShrink = 4;
constexpr QSize TableBox(160, 96);
constexpr int SwatchSide = 20;
constexpr int SwatchGap = 3;
constexpr int BackgroundCount = 7;
constexpr int RowGap = 4;
constexpr QSize BackgroundsBox(TableBox.width(), TableBox.height() + RowGap + SwatchSide);
// The faces drawn after the back; the decks name the queen "D" (dame) and the joker "JJ".
const QStringList PreviewFaces = {QStringLiteral("AS"), QStringLiteral("KH"), QStringLiteral("DD"),
                                  QStringLiteral("JJ")};
// Each card of the fan lies this part of a card's width right of the one before.
constexpr int FanNumerator = 2;
constexpr int FanDenominator = 5;

QImage EmptyPreview(QSize size) {
    QImage picture(size, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    return picture;
}

// The first card counts in full and each later one adds a step of two fifths, rounded down: 28 for
// a card 71 wide. The product comes before the division because 2 / 5 alone is 0 in integers.
int FanWidth(int cardWidth) {
    return cardWidth + (DeckPreviewCards - 1) * (cardWidth * FanNumerator / FanDenominator);
}
} // namespace

QSize PreviewSize(PictureLibraryKind kind) {
    return kind == PictureLibraryKind::CardFaces ? DeckBox : BackgroundsBox;
}

std::array<QRect, DeckPreviewCards> DeckPreviewPlaces(QSize card, QSize box) {
    std::array<QRect, DeckPreviewCards> places;
    // A picture that did not load has an empty size. The places then stay null rectangles, and the
    // divisions below never meet a zero side.
    if (card.isEmpty() || box.isEmpty()) {
        return places;
    }
    // The 1.0 keeps small cards at their own size; larger ones shrink by whichever is tighter, the
    // height or the width of the whole fan.
    const double scale =
        std::min({1.0, double(box.height()) / card.height(), double(box.width()) / FanWidth(card.width())});
    // A side that the scale makes whole stays whole, in spite of the rounding of the division.
    const auto scaled = [scale](int side) { return std::max(1, int(std::floor(side * scale + 1e-6))); };
    const QSize shown(scaled(card.width()), scaled(card.height()));
    // Worked out from the shown width just as FanWidth does it, so the fan is exactly as wide as
    // the origin below assumes and lies centred.
    const int step = shown.width() * FanNumerator / FanDenominator;
    const QPoint origin((box.width() - FanWidth(shown.width())) / 2, (box.height() - shown.height()) / 2);
    for (int k = 0; k < DeckPreviewCards; ++k) {
        places[std::size_t(k)] = QRect(origin + QPoint(k * step, 0), shown);
    }
    return places;
}

QImage DeckPreview(const ResourceLibrary& library, int back) {
    QImage backPicture = library.LoadBitmap(QStringLiteral("BK%1").arg(back));
    if (backPicture.isNull()) {
        backPicture = library.LoadBitmap(QStringLiteral("BK1"));
    }
    QImage preview = EmptyPreview(DeckBox);
    // The size of the back stands for the whole deck: a face of another size is stretched into the
    // same rectangle.
    const std::array<QRect, DeckPreviewCards> places = DeckPreviewPlaces(backPicture.size(), DeckBox);
    QPainter painter(&preview);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(places[0], backPicture);
    // Going from left to right, each face covers the right part of the card before it. Where a
    // face is missing, its place keeps what was drawn there before.
    for (int k = 1; k < DeckPreviewCards; ++k) {
        const QImage face = library.LoadBitmap(PreviewFaces[k - 1]);
        if (!face.isNull()) {
            painter.drawImage(places[std::size_t(k)], face);
        }
    }
    return preview;
}

QImage BackgroundsPreview(const ResourceLibrary& library) {
    QImage preview = EmptyPreview(BackgroundsBox);
    QPainter painter(&preview);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const QRect table(QPoint(0, 0), TableBox);
    // This ground stays visible when the library has no DT1, the picture that covers the table.
    painter.fillRect(table, Qt::darkGray);
    const int swatchTop = TableBox.height() + RowGap;
    // Seven swatches of 20 and six gaps of 3 take 158 of the 160 pixels, so the row starts at 1.
    const int rowLeft =
        (BackgroundsBox.width() - BackgroundCount * SwatchSide - (BackgroundCount - 1) * SwatchGap) / 2;
    for (int k = 1; k <= BackgroundCount; ++k) {
        const QImage picture = library.LoadBitmap(QStringLiteral("DT%1").arg(k));
        if (picture.isNull()) {
            continue;
        }
        if (k == 1) {
            // A tile 128 pixels wide becomes 32 and repeats five times across the table. The lower
            // bound of 1 keeps a picture under four pixels from shrinking to nothing.
            const QSize far(std::max(1, picture.width() / TableShrink),
                            std::max(1, picture.height() / TableShrink));
            painter.fillRect(table,
                             QBrush(picture.scaled(far, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)));
        }
        const QRect swatch(rowLeft + (k - 1) * (SwatchSide + SwatchGap), swatchTop, SwatchSide, SwatchSide);
        painter.drawImage(swatch, picture);
    }
    painter.setPen(Qt::black);
    // A one-pixel pen draws a rectangle one pixel wider and higher than its size, hence the
    // adjustment. The frame comes after the tiles, which would otherwise cover it.
    painter.drawRect(table.adjusted(0, 0, -1, -1));
    return preview;
}

QImage BlankPreview(PictureLibraryKind kind) {
    QImage preview = EmptyPreview(PreviewSize(kind));
    QPainter painter(&preview);
    painter.setPen(QPen(Qt::gray, 1, Qt::DashLine));
    // Without the same adjustment the right and bottom lines would fall outside the picture.
    painter.drawRect(preview.rect().adjusted(0, 0, -1, -1));
    return preview;
}
