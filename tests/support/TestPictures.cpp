/*
 * Paints card and table pictures at a requested size, so no image files are read. Both card
 * pictures start from BeginCard, which creates the image and leaves the caller's painter open on
 * it; the caller adds its own artwork and ends the painter before returning the image. The felt
 * tile is opaque and opens its own painter.
 */
#include "TestPictures.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>

namespace {
constexpr qreal CornerRadius = 5.0;

// The outline is given in fractions of size around centre, y growing downwards. With centre (10,
// 24) and size 10, the notch lies at y 21.8 and the tip at y 29.
QPainterPath Heart(QPointF centre, qreal size) {
    auto at = [centre, size](qreal x, qreal y) { return centre + QPointF(x * size, y * size); };
    QPainterPath heart(at(0, -0.22));
    heart.cubicTo(at(0.02, -0.52), at(0.5, -0.52), at(0.5, -0.17));
    heart.cubicTo(at(0.5, 0.1), at(0.16, 0.26), at(0, 0.5));
    heart.cubicTo(at(-0.16, 0.26), at(-0.5, 0.1), at(-0.5, -0.17));
    heart.cubicTo(at(-0.5, -0.52), at(-0.02, -0.52), at(0, -0.22));
    return heart;
}

// A white card with a grey edge and transparent corners; the painter stays open on it.
void BeginCard(QImage& image, QPainter& painter, int width, int height) {
    image = QImage(width, height, QImage::Format_ARGB32);
    // A new QImage holds undefined pixels, so the corners outside the rounded outline must be
    // cleared first.
    image.fill(Qt::transparent);
    painter.begin(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(90, 90, 90), 1.0));
    painter.setBrush(Qt::white);
    // The half-pixel inset keeps the one-pixel edge inside the image: at width 71 the outline runs
    // from 0.5 to 70.5 and its stroke covers 0 to 71.
    painter.drawRoundedRect(QRectF(0.5, 0.5, width - 1, height - 1), CornerRadius, CornerRadius);
}

// The rank and a small suit sign in one corner; drawn twice, the second time turned half round.
void CornerIndex(QPainter& painter, int width, int height, const QColor& colour) {
    QFont font(QStringLiteral("Times New Roman"));
    font.setPixelSize(16);
    font.setBold(true);
    for (int turn = 0; turn < 2; ++turn) {
        painter.save();
        if (turn == 1) {
            // Moving the origin before rotating maps (x, y) to (width - x, height - y), which puts
            // the second index in the opposite corner.
            painter.translate(width, height);
            painter.rotate(180);
        }
        painter.setFont(font);
        painter.setPen(colour);
        painter.drawText(QRectF(3, 2, 14, 17), Qt::AlignHCenter | Qt::AlignTop, QStringLiteral("A"));
        painter.fillPath(Heart(QPointF(10, 24), 10), colour);
        painter.restore();
    }
}
} // namespace

QImage AceOfHeartsFace(int width, int height) {
    QImage image;
    QPainter painter;
    BeginCard(image, painter, width, height);
    const QColor red(200, 16, 32);
    CornerIndex(painter, width, height, red);
    painter.fillPath(Heart(QPointF(width / 2.0, height / 2.0 + 1), width * 0.42), red);
    painter.end();
    return image;
}

QImage LatticeBack(int width, int height) {
    QImage image;
    QPainter painter;
    BeginCard(image, painter, width, height);
    const QRectF field(4.5, 4.5, width - 9, height - 9);
    QPainterPath fieldPath;
    fieldPath.addRoundedRect(field, 3, 3);
    painter.fillPath(fieldPath, QColor(24, 40, 120));
    painter.setClipPath(fieldPath);
    painter.setPen(QPen(QColor(110, 140, 220), 1.2));
    // Starting at -height lets the falling diagonals reach the bottom left corner; the clip cuts
    // whatever runs past the field.
    for (int k = -height; k < width + height; k += 8) {
        painter.drawLine(QPointF(k, 0), QPointF(k + height, height));
        painter.drawLine(QPointF(k, height), QPointF(k + height, 0));
    }
    painter.setClipping(false);
    painter.setPen(QPen(QColor(200, 170, 60), 1.0));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(field.adjusted(2, 2, -2, -2), 2, 2);
    painter.end();
    return image;
}

QImage FeltTile(int width, int height) {
    QImage image(width, height, QImage::Format_RGB888);
    QPainter painter(&image);
    const QColor felt(20, 110, 60);
    painter.fillRect(image.rect(), felt);
    // A faint weave, so that the repeats can be seen.
    painter.setPen(felt.darker(112));
    // Each line follows x + y = k, so the weave continues across neighbouring tiles when both
    // sides are multiples of 4.
    for (int k = 0; k < width + height; k += 4) {
        painter.drawLine(k, 0, k - height, height);
    }
    painter.setRenderHint(QPainter::Antialiasing);
    const QPointF centre(width / 2.0, height / 2.0);
    // The diamond stays 20 by 28 pixels whatever the tile size.
    const QPolygonF diamond({centre + QPointF(0, -14), centre + QPointF(10, 0), centre + QPointF(0, 14),
                             centre + QPointF(-10, 0)});
    painter.setPen(QPen(QColor(230, 200, 90), 1.5));
    painter.setBrush(felt.lighter(125));
    painter.drawPolygon(diamond);
    painter.end();
    return image;
}
