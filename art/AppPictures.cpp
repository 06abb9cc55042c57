#include "AppPictures.h"

#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

namespace {
// The letters of the word BANK in a bold face six pixels wide and seven high, one string per row.
const char* const BankLetters[4][7] = {
    {"#####.", "##..##", "##..##", "#####.", "##..##", "##..##", "#####."},
    {".####.", "##..##", "##..##", "######", "##..##", "##..##", "##..##"},
    {"##..##", "###.##", "###.##", "##.###", "##.###", "##..##", "##..##"},
    {"##..##", "##.##.", "####..", "###...", "####..", "##.##.", "##..##"},
};

void DrawBankWord(QPainter& painter, int left, int top) {
    const QColor ink(24, 40, 112);
    for (int letter = 0; letter < 4; ++letter) {
        for (int row = 0; row < 7; ++row) {
            for (int column = 0; column < 6; ++column) {
                if (BankLetters[letter][row][column] == '#') {
                    painter.fillRect(left + letter * 7 + column, top + row, 1, 1, ink);
                }
            }
        }
    }
}

// A bank note 22 x 11 with its upper-left corner at (left, top): a frame, a portrait oval and a value
// mark in two corners. Lower notes of a pile show only their frame and edge.
void DrawBankNote(QPainter& painter, int left, int top, bool topmost) {
    const QColor edge(38, 96, 52);
    painter.fillRect(left, top, 22, 11, edge);
    painter.fillRect(left + 1, top + 1, 20, 9, QColor(156, 204, 144));
    if (!topmost) {
        return;
    }
    painter.fillRect(left + 2, top + 2, 18, 7, QColor(176, 218, 160));
    // The portrait: an oval ring in the middle.
    const QColor print(60, 120, 70);
    painter.fillRect(left + 9, top + 3, 4, 1, print);
    painter.fillRect(left + 9, top + 7, 4, 1, print);
    painter.fillRect(left + 8, top + 4, 1, 3, print);
    painter.fillRect(left + 13, top + 4, 1, 3, print);
    painter.fillRect(left + 10, top + 5, 2, 2, QColor(110, 160, 110));
    // Value marks.
    painter.fillRect(left + 3, top + 3, 2, 2, print);
    painter.fillRect(left + 17, top + 6, 2, 2, print);
}

// A gold coin seen from above, its centre at (x, y) and the given radius, lit from the top left.
void DrawCoinFace(QPainter& painter, QPointF centre, double radius) {
    painter.setPen(QPen(QColor(140, 96, 16), 1));
    QRadialGradient shine(centre - QPointF(radius / 3, radius / 3), radius * 1.4);
    shine.setColorAt(0, QColor(255, 236, 140));
    shine.setColorAt(1, QColor(214, 160, 32));
    painter.setBrush(shine);
    painter.drawEllipse(centre, radius, radius);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(176, 124, 20), 1));
    painter.drawEllipse(centre, radius - 2, radius - 2);
}

// A gold coin lying flat in a pile, seen from the side: an ellipse with a rim below it.
void DrawCoinEdge(QPainter& painter, QRectF top) {
    painter.setPen(QPen(QColor(140, 96, 16), 1));
    painter.setBrush(QColor(196, 140, 28));
    painter.drawRoundedRect(top.adjusted(0, top.height() / 2, 0, 2), 2, 2);
    painter.setBrush(QColor(246, 206, 84));
    painter.drawEllipse(top);
}

QPainterPath BrainOutline() {
    // The cerebrum seen from the left, its front at the left, drawn on a 32 x 32 grid.
    QPainterPath outline;
    outline.moveTo(5, 21);
    outline.cubicTo(1.5, 18, 1.5, 10, 6, 7);
    outline.cubicTo(9, 3.5, 15, 2.5, 19, 4);
    outline.cubicTo(25, 4.5, 30.5, 9, 30, 15);
    outline.cubicTo(30, 19, 28, 21, 25, 21.5);
    outline.cubicTo(20, 22, 17, 20.5, 14, 21.5);
    outline.cubicTo(10, 23, 7, 23, 5, 21);
    outline.closeSubpath();
    return outline;
}

// The folds of the brain's surface, as open curves on the same grid.
QList<QPainterPath> BrainFolds() {
    QList<QPainterPath> folds;
    const auto curve = [&](QPointF from, QPointF control1, QPointF control2, QPointF to) {
        QPainterPath path(from);
        path.cubicTo(control1, control2, to);
        folds.append(path);
    };
    curve({9, 18}, {12, 15}, {16, 16}, {20, 14});  // the lateral fissure
    curve({17, 4.5}, {15, 8}, {18, 10}, {16, 14}); // the central fissure
    curve({6, 10}, {9, 8}, {10, 12}, {13, 9});
    curve({10, 5.5}, {12, 8}, {9, 10}, {12, 13});
    curve({21, 5}, {21, 8}, {25, 8}, {24, 11});
    curve({27, 9}, {24, 12}, {28, 14}, {25, 17});
    curve({19, 11}, {22, 13}, {20, 17}, {23, 19});
    curve({5, 14}, {7, 16}, {9, 13}, {11, 16});
    curve({14, 18}, {16, 20}, {19, 17}, {21, 20});
    return folds;
}
} // namespace

QImage DrawBankPicture(int ratio) {
    QImage picture(QSize(32, 43) * ratio, QImage::Format_RGB888);
    picture.fill(QColor(214, 212, 206));
    QPainter painter(&picture);
    painter.scale(ratio, ratio);
    DrawBankWord(painter, 2, 2);
    // A fanned pile of three notes, the top one in full.
    DrawBankNote(painter, 6, 12, false);
    DrawBankNote(painter, 4, 15, false);
    DrawBankNote(painter, 2, 18, true);
    painter.setRenderHint(QPainter::Antialiasing);
    // A pile of coins at the left and one coin face up at the right.
    DrawCoinEdge(painter, QRectF(3.5, 36.5, 11, 4));
    DrawCoinEdge(painter, QRectF(3.5, 33.5, 11, 4));
    DrawCoinEdge(painter, QRectF(4.5, 30.5, 11, 4));
    DrawCoinFace(painter, QPointF(23.5, 35.5), 5.5);
    painter.end();
    return picture;
}

QImage DrawBrainPicture(bool computer, int ratio) {
    QImage picture(QSize(32, 32) * ratio, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(ratio, ratio);
    if (computer) {
        // Facing the other way: the two markers look at each other across the table's edge.
        painter.translate(32, 0);
        painter.scale(-1, 1);
    }
    const QColor light = computer ? QColor(236, 184, 232) : QColor(255, 196, 208);
    const QColor deep = computer ? QColor(196, 120, 196) : QColor(232, 128, 156);
    const QColor line = computer ? QColor(120, 56, 128) : QColor(150, 48, 84);

    // The brain stem and the cerebellum behind and below the cerebrum.
    painter.setPen(QPen(line, 1));
    painter.setBrush(deep);
    QPainterPath stem;
    stem.moveTo(17, 20);
    stem.lineTo(21, 20);
    stem.cubicTo(20, 24, 20.5, 27, 21.5, 29.5);
    stem.lineTo(18, 29.5);
    stem.cubicTo(17.5, 26, 17.5, 23, 17, 20);
    painter.drawPath(stem);
    painter.drawEllipse(QRectF(20.5, 17.5, 9, 7));
    painter.setPen(QPen(line, 0.8));
    painter.drawLine(QPointF(22.5, 21.5), QPointF(28, 21.5));
    painter.drawLine(QPointF(23, 23), QPointF(27, 23));

    QRadialGradient shade(QPointF(12, 8), 22);
    shade.setColorAt(0, light);
    shade.setColorAt(1, deep);
    painter.setBrush(shade);
    painter.setPen(QPen(line, 1.2));
    painter.drawPath(BrainOutline());
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(line, 1, Qt::SolidLine, Qt::RoundCap));
    for (const QPainterPath& fold : BrainFolds()) {
        painter.drawPath(fold);
    }
    painter.end();
    return picture;
}

QList<int> IconSides() {
    return {16, 24, 32, 48, 64, 128, 256};
}

QImage DrawIconPicture(int side) {
    QImage picture(side, side, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(side / 256.0, side / 256.0);
    // Small icons get thicker lines, so that the rim and the card edges survive the shrinking.
    const double thin = std::max(2.0, 256.0 / side);

    // The table: green baize in a wooden rim.
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(92, 56, 30));
    painter.drawRoundedRect(QRectF(8, 8, 240, 240), 48, 48);
    QRadialGradient baize(QPointF(110, 100), 170);
    baize.setColorAt(0, QColor(40, 140, 76));
    baize.setColorAt(1, QColor(16, 80, 42));
    painter.setBrush(baize);
    painter.drawRoundedRect(QRectF(24, 24, 208, 208), 34, 34);

    // Two cards fanned out: an ace of spades behind an ace of hearts.
    const auto drawCard = [&](double angle, const QColor& suitColour, bool heart) {
        painter.save();
        // Turned about a point below the cards, as a hand of cards is fanned.
        painter.translate(128, 254);
        painter.rotate(angle);
        painter.translate(0, -100);
        painter.setPen(QPen(QColor(40, 40, 40), thin));
        painter.setBrush(Qt::white);
        painter.drawRoundedRect(QRectF(-50, -104, 100, 140), 12, 12);
        painter.setPen(Qt::NoPen);
        painter.setBrush(suitColour);
        QPainterPath suit;
        if (heart) {
            suit.moveTo(0, 12);
            suit.cubicTo(-46, -22, -30, -62, 0, -40);
            suit.cubicTo(30, -62, 46, -22, 0, 12);
        } else {
            suit.moveTo(0, -64);
            suit.cubicTo(-46, -24, -40, 10, -6, -6);
            suit.lineTo(-16, 18);
            suit.lineTo(16, 18);
            suit.lineTo(6, -6);
            suit.cubicTo(40, 10, 46, -24, 0, -64);
        }
        painter.drawPath(suit);
        if (side >= 48) {
            // The corner index, only where it can still be made out.
            QFont font(QStringLiteral("Liberation Sans"));
            font.setBold(true);
            font.setPixelSize(34);
            painter.setFont(font);
            painter.setPen(suitColour);
            painter.drawText(QRectF(-48, -102, 32, 36), Qt::AlignCenter, QStringLiteral("A"));
        }
        painter.restore();
    };
    drawCard(-17, QColor(24, 24, 24), false);
    drawCard(17, QColor(204, 24, 40), true);
    painter.end();
    return picture;
}
