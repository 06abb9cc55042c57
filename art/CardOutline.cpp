#include "CardOutline.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {
// A quarter circle of radius r around (r, r) crosses the diagonal at r (1 - 1 / sqrt 2) from the corner.
const double DiagonalShare = 1 - 1 / std::sqrt(2.0);
const QColor Stock(Qt::white);
const QColor Edge(128, 128, 128);
// The light of a face's paper, and the widest edge looked for, in parts of the card's width.
constexpr int PaperLightness = 235;
constexpr int WidestEdgeShare = 12;

bool Opaque(QRgb pixel) {
    return qAlpha(pixel) >= 128;
}

// How many pixels in from the outline the face's edge runs across the middle of its left side.
int EdgeWidth(const QImage& face) {
    const int y = face.height() / 2;
    const int widest = std::max(2, face.width() / WidestEdgeShare);
    int x = 0;
    while (x < face.width() / 2 && !Opaque(face.pixel(x, y))) {
        ++x;
    }
    const int outline = x;
    while (x - outline < widest && QColor(face.pixel(x, y)).lightness() < PaperLightness) {
        ++x;
    }
    return std::max(1, x - outline);
}
} // namespace

CardOutline::CardOutline(const QImage& face)
    : mask(face.convertToFormat(QImage::Format_ARGB32_Premultiplied)) {
    const int diagonal = std::min(mask.width(), mask.height()) / 2;
    int inside = 0;
    while (inside < diagonal && qAlpha(mask.pixel(inside, inside)) < 128) {
        ++inside;
    }
    cornerRadius = inside == 0 ? 0 : (inside + 0.5) / DiagonalShare;
}

QPainterPath CardOutline::Path(double inset) const {
    QPainterPath path;
    const double radius = std::max(0.0, cornerRadius - inset);
    path.addRoundedRect(QRectF(inset, inset, mask.width() - 2 * inset, mask.height() - 2 * inset), radius,
                        radius);
    return path;
}

QImage CardOutline::Cut(const QImage& picture) const {
    QImage cut = picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&cut);
    painter.setCompositionMode(QPainter::CompositionMode_DestinationIn);
    painter.drawImage(0, 0, mask);
    painter.end();
    return cut;
}

QImage CardStock(const CardOutline& outline, const QSize& size) {
    // The stock covers the whole picture and takes its transparency from the outline alone, so that it
    // matches the faces pixel for pixel; the edge is drawn along the measured corners.
    QImage card(size, QImage::Format_ARGB32_Premultiplied);
    card.fill(Stock);
    QPainter painter(&card);
    painter.setRenderHint(QPainter::Antialiasing);
    // One pixel wide on a card of the usual size, and as wide again on its sharp copy.
    const double edge = std::max(1.0, std::round(size.width() / 71.0));
    painter.setPen(QPen(Edge, edge));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(outline.Path(edge / 2));
    painter.end();
    return outline.Cut(card);
}

QImage WithEdgeOf(const QImage& card, const QImage& face) {
    const QImage source = face.convertToFormat(QImage::Format_ARGB32);
    QImage framed = card.convertToFormat(QImage::Format_ARGB32);
    const int width = EdgeWidth(source);
    const auto outside = [&source](int x, int y) {
        return x < 0 || y < 0 || x >= source.width() || y >= source.height() || !Opaque(source.pixel(x, y));
    };
    for (int y = 0; y < framed.height() && y < source.height(); ++y) {
        for (int x = 0; x < framed.width() && x < source.width(); ++x) {
            if (outside(x, y)) {
                continue;
            }
            bool nearOutline = false;
            for (int dy = -width; dy <= width && !nearOutline; ++dy) {
                for (int dx = -width; dx <= width && !nearOutline; ++dx) {
                    nearOutline = outside(x + dx, y + dy);
                }
            }
            if (nearOutline) {
                framed.setPixel(x, y, source.pixel(x, y));
            }
        }
    }
    return framed.convertToFormat(card.format());
}
