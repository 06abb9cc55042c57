#include "JokerPainter.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>

namespace {
const QColor Ink(32, 32, 32);
const QColor Red(200, 24, 40);
const QColor Blue(30, 70, 170);
const QColor Gold(236, 184, 40);
const QColor Skin(250, 214, 180);

// "JOKER" stacked letter by letter down the card's top-left corner, in the place of a rank index.
void DrawCornerIndex(QPainter& painter, const QSizeF& card) {
    QFont font(QStringLiteral("Liberation Sans"));
    font.setBold(true);
    font.setPixelSize(qMax(6, qRound(card.height() * 0.085)));
    painter.setFont(font);
    painter.setPen(Red);
    const double letterHeight = font.pixelSize() * 0.98;
    const double column = card.width() * 0.11;
    const QString word = QStringLiteral("JOKER");
    for (int index = 0; index < word.size(); ++index) {
        const QRectF cell(column - letterHeight, card.height() * 0.04 + index * letterHeight,
                          2 * letterHeight, letterHeight);
        painter.drawText(cell, Qt::AlignCenter, word.mid(index, 1));
    }
}

// A jester in a box of the given size: a three-pointed cap with bells over a smiling face and a ruff.
void DrawJester(QPainter& painter, const QRectF& box) {
    const double w = box.width();
    const double h = box.height();
    const auto at = [&](double x, double y) { return QPointF(box.left() + x * w, box.top() + y * h); };
    painter.setPen(QPen(Ink, qMax(1.0, w / 40.0), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));

    // The ruff: a zigzag collar of alternating colours under the chin.
    const int points = 6;
    for (int index = 0; index < points; ++index) {
        const double left = 0.12 + 0.76 * index / points;
        const double right = 0.12 + 0.76 * (index + 1) / points;
        QPainterPath tooth;
        tooth.moveTo(at(0.5, 0.72));
        tooth.lineTo(at(left, 0.86));
        tooth.lineTo(at((left + right) / 2, 0.98));
        tooth.lineTo(at(right, 0.86));
        tooth.closeSubpath();
        painter.setBrush(index % 2 == 0 ? Red : Blue);
        painter.drawPath(tooth);
    }

    // The face.
    painter.setBrush(Skin);
    painter.drawEllipse(QRectF(at(0.27, 0.40), at(0.73, 0.80)));
    painter.setBrush(Ink);
    const double eye = qMax(1.2, w * 0.05);
    painter.drawEllipse(at(0.41, 0.56), eye / 2, eye / 2);
    painter.drawEllipse(at(0.59, 0.56), eye / 2, eye / 2);
    painter.setBrush(Qt::NoBrush);
    painter.drawArc(QRectF(at(0.38, 0.55), at(0.62, 0.72)), 200 * 16, 140 * 16);
    painter.setBrush(QColor(230, 120, 120));
    painter.setPen(Qt::NoPen);
    painter.drawEllipse(at(0.35, 0.65), w * 0.04, w * 0.03);
    painter.drawEllipse(at(0.65, 0.65), w * 0.04, w * 0.03);
    painter.setPen(QPen(Ink, qMax(1.0, w / 40.0), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));

    // The cap: three floppy points, red, blue and red, each ending in a golden bell.
    const struct {
        QPointF Base1, Control1, Tip, Control2, Base2;
        QColor Colour;
    } horns[] = {
        {at(0.28, 0.44), at(0.05, 0.35), at(0.04, 0.14), at(0.25, 0.18), at(0.44, 0.40), Red},
        {at(0.66, 0.40), at(0.75, 0.18), at(0.96, 0.14), at(0.95, 0.35), at(0.72, 0.44), Red},
        {at(0.38, 0.41), at(0.40, 0.15), at(0.50, 0.02), at(0.60, 0.15), at(0.62, 0.41), Blue},
    };
    for (const auto& horn : horns) {
        QPainterPath path;
        path.moveTo(horn.Base1);
        path.quadTo(horn.Control1, horn.Tip);
        path.quadTo(horn.Control2, horn.Base2);
        path.closeSubpath();
        painter.setBrush(horn.Colour);
        painter.drawPath(path);
    }
    // The band that holds the points together, across the forehead.
    QPainterPath band;
    band.moveTo(at(0.25, 0.47));
    band.quadTo(at(0.5, 0.36), at(0.75, 0.47));
    band.lineTo(at(0.73, 0.40));
    band.quadTo(at(0.5, 0.30), at(0.27, 0.40));
    band.closeSubpath();
    painter.setBrush(Gold);
    painter.drawPath(band);
    painter.setBrush(Gold);
    const double bell = qMax(1.5, w * 0.06);
    for (const auto& horn : horns) {
        painter.drawEllipse(horn.Tip, bell, bell);
    }
}
} // namespace

QImage DrawJoker(const QSize& size, const QColor& ground) {
    QImage card(size, QImage::Format_ARGB32_Premultiplied);
    card.fill(ground);
    QPainter painter(&card);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    const QSizeF cardSize(size);
    const double radius = cardSize.width() * 0.07;
    painter.setPen(QPen(Ink, 1));
    painter.setBrush(Qt::white);
    // Half a pixel in, so that the one-pixel outline falls on whole pixels and stays sharp.
    painter.drawRoundedRect(QRectF(0.5, 0.5, cardSize.width() - 1, cardSize.height() - 1), radius, radius);

    DrawCornerIndex(painter, cardSize);
    painter.save();
    painter.translate(cardSize.width(), cardSize.height());
    painter.rotate(180);
    DrawCornerIndex(painter, cardSize);
    painter.restore();

    const double boxWidth = cardSize.width() * 0.62;
    const double boxHeight = qMin(cardSize.height() * 0.6, boxWidth * 1.15);
    DrawJester(painter, QRectF((cardSize.width() - boxWidth) / 2, (cardSize.height() - boxHeight) / 2,
                               boxWidth, boxHeight));
    painter.end();
    return card.convertToFormat(QImage::Format_RGB888);
}
