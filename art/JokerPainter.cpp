#include "JokerPainter.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace {
// The flat inks of printed court cards.
const QColor Ink(26, 26, 30);
const QColor Red(196, 30, 42);
const QColor Blue(30, 60, 140);
const QColor Yellow(232, 184, 32);
const QColor Skin(246, 217, 184);
const QColor Paper(251, 250, 246);

// "JOKER" stacked letter by letter down the card's top-left corner, in the place of a rank index.
void DrawCornerIndex(QPainter& painter, const QSizeF& card) {
    QFont font(QStringLiteral("Liberation Serif"));
    font.setBold(true);
    font.setPixelSize(std::max(6, qRound(card.height() * 0.085)));
    painter.setFont(font);
    painter.setPen(Red);
    const double letterHeight = font.pixelSize() * 0.95;
    const double column = card.width() * 0.09;
    const QString word = QStringLiteral("JOKER");
    for (int index = 0; index < word.size(); ++index) {
        const QRectF cell(column - letterHeight, card.height() * 0.04 + index * letterHeight,
                          2 * letterHeight, letterHeight);
        painter.drawText(cell, Qt::AlignCenter, word.mid(index, 1));
    }
}

// The jester's bust in the upper half of the panel, its shoulders on the panel's middle line: a motley
// tunic, a ruff, a calm face and a cap of three points with bells, outlined in black like a court figure.
void DrawBust(QPainter& painter, const QRectF& half, double unit) {
    const double w = half.width();
    const double h = half.height();
    const auto at = [&](double x, double y) { return QPointF(half.left() + x * w, half.top() + y * h); };
    painter.setPen(QPen(Ink, 0.7 * unit, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));

    // The tunic in quarters of red and blue, with a yellow diamond on each quarter.
    const QRectF tunic(at(0.06, 0.74), at(0.94, 1.0));
    painter.setBrush(Red);
    painter.drawRect(QRectF(tunic.topLeft(), QPointF(tunic.center().x(), tunic.bottom())));
    painter.setBrush(Blue);
    painter.drawRect(QRectF(QPointF(tunic.center().x(), tunic.top()), tunic.bottomRight()));
    painter.setBrush(Yellow);
    for (const double x : {0.28, 0.72}) {
        const QPointF middle = at(x, 0.88);
        const double dx = 0.07 * w;
        const double dy = 0.09 * h;
        painter.drawPolygon(QPolygonF({middle + QPointF(0, -dy), middle + QPointF(dx, 0),
                                       middle + QPointF(0, dy), middle + QPointF(-dx, 0)}));
    }

    // The ruff: a zigzag collar of yellow points.
    QPainterPath ruff;
    const int points = 7;
    ruff.moveTo(at(0.18, 0.70));
    for (int index = 0; index < points; ++index) {
        const double left = 0.18 + 0.64 * index / points;
        const double right = 0.18 + 0.64 * (index + 1) / points;
        ruff.lineTo(at((left + right) / 2, 0.84));
        ruff.lineTo(at(right, 0.70));
    }
    ruff.closeSubpath();
    painter.setBrush(Yellow);
    painter.drawPath(ruff);

    // The face: an oval with almond eyes, a straight nose and a small mouth.
    painter.setBrush(Skin);
    painter.drawEllipse(QRectF(at(0.33, 0.38), at(0.67, 0.74)));
    painter.setBrush(Ink);
    for (const double x : {0.43, 0.57}) {
        painter.drawEllipse(at(x, 0.53), 0.028 * w, 0.012 * h);
    }
    painter.setBrush(Qt::NoBrush);
    painter.drawLine(at(0.5, 0.55), at(0.485, 0.62));
    painter.drawLine(at(0.485, 0.62), at(0.51, 0.62));
    painter.setPen(QPen(Red, 0.9 * unit, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(at(0.46, 0.675), at(0.54, 0.675));
    painter.setPen(QPen(Ink, 0.7 * unit, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));

    // The cap: three points curling outwards and up, red, yellow and blue, each with a golden bell.
    const struct {
        QPointF Base1, Control1, Tip, Control2, Base2;
        QColor Colour;
    } horns[] = {
        {at(0.32, 0.47), at(0.06, 0.40), at(0.05, 0.12), at(0.24, 0.20), at(0.46, 0.40), Red},
        {at(0.54, 0.40), at(0.76, 0.20), at(0.95, 0.12), at(0.94, 0.40), at(0.68, 0.47), Blue},
        {at(0.40, 0.42), at(0.42, 0.16), at(0.50, 0.02), at(0.58, 0.16), at(0.60, 0.42), Yellow},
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
    // The band across the forehead, in the other two colours' stripes.
    QPainterPath band;
    band.moveTo(at(0.31, 0.48));
    band.quadTo(at(0.5, 0.40), at(0.69, 0.48));
    band.lineTo(at(0.68, 0.43));
    band.quadTo(at(0.5, 0.34), at(0.32, 0.43));
    band.closeSubpath();
    painter.setBrush(Red);
    painter.drawPath(band);
    painter.setBrush(Yellow);
    const double bell = std::max(1.2, 0.045 * w);
    for (const auto& horn : horns) {
        painter.drawEllipse(horn.Tip, bell, bell);
    }
}
} // namespace

QImage DrawJoker(const CardOutline& outline, const QSize& size) {
    QImage card = CardStock(outline, size);
    QPainter painter(&card);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setCompositionMode(QPainter::CompositionMode_SourceAtop);
    const QSizeF cardSize(size);
    const double unit = cardSize.width() / 71.0;

    DrawCornerIndex(painter, cardSize);
    painter.save();
    painter.translate(cardSize.width(), cardSize.height());
    painter.rotate(180);
    DrawCornerIndex(painter, cardSize);
    painter.restore();

    // The framed panel of a court card, and the figure drawn twice in it, head to tail.
    const QRectF panel(cardSize.width() * 0.19, cardSize.height() * 0.11, cardSize.width() * 0.62,
                       cardSize.height() * 0.78);
    painter.setPen(QPen(Ink, 0.8 * unit));
    painter.setBrush(Paper);
    painter.drawRect(panel);
    painter.save();
    painter.setClipRect(panel);
    const QRectF upper(panel.left(), panel.top(), panel.width(), panel.height() / 2);
    DrawBust(painter, upper, unit);
    painter.translate(panel.center());
    painter.rotate(180);
    painter.translate(-panel.center());
    DrawBust(painter, upper, unit);
    painter.restore();
    painter.setPen(QPen(Ink, 0.8 * unit));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(panel);
    painter.drawLine(QPointF(panel.left(), panel.center().y()), QPointF(panel.right(), panel.center().y()));
    painter.end();
    return card;
}
