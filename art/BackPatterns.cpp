/*
 * Draws card backs as shapes in two colours, and reads such a pattern from text. DrawPatternBack
 * takes the card stock, fills a rounded panel with the ground colour, clips to it and lets
 * BackPainter draw the chosen design, then lifts the clip and lays the frame over the panel's
 * edge. The designs run past the panel and count on that clip to trim them. The order of
 * DesignNames ties the text form to BackDesign, because ParseBackPattern turns a name's index
 * straight into the enum value.
 */
#include "BackPatterns.h"

#include <QPainter>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {
// Every measure is in units of a 71-pixel-wide card, so a sharp copy at twice the size is the same design.
class BackPainter {
public:
    // Holds references to the painter and the pattern, so both must outlive the object;
    // DrawPatternBack uses it as a temporary for a single Draw call.
    BackPainter(QPainter& painter, const QRectF& panel, double unit, const BackPattern& pattern)
        : painter(painter), panel(panel), unit(unit), pattern(pattern) {}

    void Draw() {
        switch (pattern.Design) {
        case BackDesign::Lattice:
            Lattice();
            break;
        case BackDesign::Rosettes:
            Rosettes();
            break;
        case BackDesign::Scales:
            Scales();
            break;
        case BackDesign::Guilloche:
            Guilloche();
            break;
        case BackDesign::Tartan:
            Tartan();
            break;
        }
    }

private:
    QPen InkPen(double width) const { return QPen(pattern.Ink, width * unit, Qt::SolidLine, Qt::RoundCap); }
    // Mixes the two colours channel by channel: 0 gives the ground, 1 the ink. A ground red of 30
    // and an ink red of 224 give about 65 at 0.18. The result is opaque, which Scales needs for
    // one row to hide part of another.
    QColor Between(double amount) const {
        return QColor::fromRgbF(
            float(pattern.Ground.redF() + (pattern.Ink.redF() - pattern.Ground.redF()) * amount),
            float(pattern.Ground.greenF() + (pattern.Ink.greenF() - pattern.Ground.greenF()) * amount),
            float(pattern.Ground.blueF() + (pattern.Ink.blueF() - pattern.Ground.blueF()) * amount));
    }

    // Fine diagonal lines both ways, the classic club back, with an oval medallion in the middle.
    void Lattice() {
        // Measured along the panel's edge; the lines slant at 45 degrees, so they lie 3.2 /
        // sqrt(2), about 2.3 units, apart.
        const double step = 3.2 * unit;
        painter.setPen(InkPen(0.55));
        // A line moves sideways by the panel's height on its way across, so the offsets must begin
        // at least that far to the left or a corner stays bare.
        const double reach = panel.width() + panel.height();
        for (double offset = -reach; offset < reach; offset += step) {
            painter.drawLine(QPointF(panel.left() + offset, panel.top()),
                             QPointF(panel.left() + offset + panel.height(), panel.bottom()));
            painter.drawLine(QPointF(panel.left() + offset, panel.bottom()),
                             QPointF(panel.left() + offset + panel.height(), panel.top()));
        }
        // Comes after the lines, because its filled oval has to cover them.
        Medallion(0.36);
    }

    // A diaper of quatrefoils in offset rows, with small dots between them.
    void Rosettes() {
        const double step = 9 * unit;
        const QPointF centre = panel.center();
        painter.setPen(Qt::NoPen);
        for (int row = -8; row <= 8; ++row) {
            for (int column = -6; column <= 6; ++column) {
                // Rows are half a step apart and odd rows shift half a step sideways, so the
                // rosettes interlock. The test is != 0 and not == 1 because -7 % 2 is -1 in C++.
                const QPointF at =
                    centre + QPointF((column + (row % 2 != 0 ? 0.5 : 0)) * step, row * step * 0.5);
                painter.setBrush(pattern.Ink);
                // Neighbouring leaves have centres 1.6 * sqrt(2), about 2.3 units, apart and radii
                // of 1.5, so they merge into one flower. The ground-coloured eye must follow them
                // to stay visible.
                for (int leaf = 0; leaf < 4; ++leaf) {
                    const double angle = leaf * std::numbers::pi / 2;
                    painter.drawEllipse(at + QPointF(std::cos(angle), std::sin(angle)) * 1.6 * unit,
                                        1.5 * unit, 1.5 * unit);
                }
                painter.setBrush(pattern.Ground);
                painter.drawEllipse(at, 0.8 * unit, 0.8 * unit);
            }
        }
    }

    // Overlapping scales in rows, each row laid over the one above, a lighter rim on every scale.
    void Scales() {
        const double radius = 4.2 * unit;
        const double across = 2 * radius;
        const double down = radius * 0.9;
        // Row 0 is centred one row above the panel and the last rows reach below it, so cut scales
        // fill both edges. Going downwards matters: each row hides the lower part of the one
        // before.
        for (int row = 0; panel.top() + (row - 1) * down < panel.bottom() + radius; ++row) {
            const double y = panel.top() + (row - 1) * down;
            // Odd rows start one radius, half the spacing, further left, which puts their scales
            // between those of the row above.
            for (double x = panel.left() - (row % 2 == 0 ? 0 : radius); x < panel.right() + across;
                 x += across) {
                painter.setPen(InkPen(0.7));
                painter.setBrush(Between(0.18));
                painter.drawEllipse(QPointF(x, y), radius, radius);
                painter.setPen(QPen(Between(0.45), 0.5 * unit));
                painter.setBrush(Qt::NoBrush);
                painter.drawEllipse(QPointF(x, y), radius * 0.62, radius * 0.62);
            }
        }
    }

    // Engine-turned rings: ellipses turned around the middle, as on bank notes.
    void Guilloche() {
        const QPointF centre = panel.center();
        painter.setBrush(Qt::NoBrush);
        // Half the panel's diagonal, the distance from the middle to a corner.
        const double outer = std::hypot(panel.width(), panel.height()) / 2;
        for (int ring = 0; ring < 4; ++ring) {
            // The four rings measure 1.05, 0.79, 0.53 and 0.27 of that distance, with 48, 40, 32
            // and 24 ellipses, so the smaller rings do not clog.
            const double size = outer * (1.05 - ring * 0.26);
            painter.setPen(InkPen(ring % 2 == 0 ? 0.5 : 0.4));
            const int count = 48 - ring * 8;
            for (int index = 0; index < count; ++index) {
                painter.save();
                painter.translate(centre);
                painter.rotate(360.0 * index / count);
                // The ellipse lies off centre, from -0.36 to 1.0 of the size along its axis. It
                // therefore needs the full turn, and the outermost ring passes the panel's
                // corners.
                painter.drawEllipse(QPointF(size * 0.32, 0), size * 0.68, size * 0.30);
                painter.restore();
            }
        }
        painter.setPen(InkPen(0.8));
        painter.setBrush(pattern.Ground);
        painter.drawEllipse(centre, 5 * unit, 5 * unit);
        painter.setBrush(pattern.Ink);
        painter.drawEllipse(centre, 2 * unit, 2 * unit);
    }

    // A plaid: broad translucent bands both ways with fine lines between them.
    void Tartan() {
        const double repeat = 16 * unit;
        // Where two bands cross, the ink is laid twice: one band covers 70 / 255, about 27%, a
        // crossing about 47%. That makes the darker squares of the plaid.
        const QColor band(pattern.Ink.red(), pattern.Ink.green(), pattern.Ink.blue(), 70);
        const QColor fine(pattern.Ink.red(), pattern.Ink.green(), pattern.Ink.blue(), 200);
        // Ten repeats from 80 units before the middle span 160 units, against a panel 62 units
        // wide. In each repeat the band takes units 0 to 6, and the fine lines stand at 10 and
        // 12.5 in the gap.
        const QPointF start = panel.center() - QPointF(5 * repeat, 5 * repeat);
        painter.setPen(Qt::NoPen);
        for (int index = 0; index < 10; ++index) {
            const double along = index * repeat;
            painter.setBrush(band);
            painter.drawRect(QRectF(start.x() + along, panel.top(), 6 * unit, panel.height()));
            painter.drawRect(QRectF(panel.left(), start.y() + along, panel.width(), 6 * unit));
            painter.setBrush(fine);
            painter.drawRect(QRectF(start.x() + along + 10 * unit, panel.top(), 0.7 * unit, panel.height()));
            painter.drawRect(QRectF(panel.left(), start.y() + along + 10 * unit, panel.width(), 0.7 * unit));
            painter.drawRect(
                QRectF(start.x() + along + 12.5 * unit, panel.top(), 0.7 * unit, panel.height()));
            painter.drawRect(
                QRectF(panel.left(), start.y() + along + 12.5 * unit, panel.width(), 0.7 * unit));
        }
    }

    // An oval of the ground colour with a ring of petals, over the middle of the pattern.
    void Medallion(double widthShare) {
        const QPointF centre = panel.center();
        const double across = panel.width() * widthShare;
        painter.setPen(InkPen(0.9));
        painter.setBrush(pattern.Ground);
        painter.drawEllipse(centre, across / 2, across * 0.62);
        painter.setPen(Qt::NoPen);
        painter.setBrush(pattern.Ink);
        for (int petal = 0; petal < 8; ++petal) {
            painter.save();
            painter.translate(centre);
            painter.rotate(petal * 45.0);
            // Each petal runs from 0.06 to 0.34 of the medallion's width, so it begins at the rim
            // of the centre dot and ends inside the oval.
            painter.drawEllipse(QPointF(across * 0.2, 0), across * 0.14, across * 0.055);
            painter.restore();
        }
        painter.drawEllipse(centre, across * 0.06, across * 0.06);
    }

    QPainter& painter;
    QRectF panel;
    double unit;
    const BackPattern& pattern;
};

// Must keep the order of BackDesign, and lower case, since the parser lowers its input before
// looking it up.
const char* const DesignNames[] = {"lattice", "rosettes", "scales", "guilloche", "tartan"};
} // namespace

QStringList BackDesignNames() {
    QStringList names;
    for (const char* name : DesignNames) {
        names << QString::fromLatin1(name);
    }
    return names;
}

// For example, "Scales:#1E5A3C:#E0C878" gives index 2, BackDesign::Scales, with a green ground.
// The error string is written only on failure and must then exist.
std::optional<BackPattern> ParseBackPattern(const QString& text, QString* error) {
    const QStringList parts = text.split(QLatin1Char(':'));
    const qsizetype design = parts.isEmpty() ? -1 : BackDesignNames().indexOf(parts.first().toLower());
    const QRegularExpression colour(QStringLiteral("^#[0-9A-Fa-f]{6}$"));
    // The count is tested first, so parts[1] and parts[2] are read only when they are there. The
    // expression keeps out colour names and short forms, which QColor would accept.
    if (parts.size() != 3 || design < 0 || !colour.match(parts[1]).hasMatch() ||
        !colour.match(parts[2]).hasMatch()) {
        *error = QStringLiteral("\"%1\" is no pattern: DESIGN:#RRGGBB:#RRGGBB with DESIGN one of %2")
                     .arg(text, BackDesignNames().join(QStringLiteral(", ")));
        return std::nullopt;
    }
    return BackPattern{BackDesign(design), QColor(parts[1]), QColor(parts[2])};
}

QImage DrawPatternBack(const BackPattern& pattern, const CardOutline& outline, const QSize& size) {
    QImage back = CardStock(outline, size);
    // A card 142 pixels wide has a unit of 2, so its border is 9 pixels.
    const double unit = size.width() / 71.0;
    QPainter painter(&back);
    painter.setRenderHint(QPainter::Antialiasing);
    // Paints only where the stock already has pixels and keeps their alpha, so nothing spills over
    // the card's rounded corners.
    painter.setCompositionMode(QPainter::CompositionMode_SourceAtop);
    const double border = 4.5 * unit;
    // Taking the border off the card's corner radius keeps both curves concentric; the lower limit
    // stops a small radius from turning negative.
    const double radius = std::max(1.5 * unit, outline.CornerRadius() - border);
    QPainterPath panelPath;
    const QRectF panel(border, border, size.width() - 2 * border, size.height() - 2 * border);
    panelPath.addRoundedRect(panel, radius, radius);
    painter.fillPath(panelPath, pattern.Ground);
    painter.save();
    painter.setClipPath(panelPath);
    BackPainter(painter, panel, unit, pattern).Draw();
    // Drops the clip before the frame is drawn: half of the frame's pen lies outside the panel and
    // would be cut away.
    painter.restore();
    // A frame of ink round the panel, and a hairline of card stock just inside it, as printed backs have.
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(pattern.Ink, 0.9 * unit));
    painter.drawPath(panelPath);
    QPainterPath inner;
    // The inset comes off the radius too, so the hairline runs parallel to the frame round the
    // corners.
    inner.addRoundedRect(panel.adjusted(1.8 * unit, 1.8 * unit, -1.8 * unit, -1.8 * unit),
                         std::max(0.5 * unit, radius - 1.8 * unit),
                         std::max(0.5 * unit, radius - 1.8 * unit));
    painter.setPen(QPen(QColor(251, 250, 246, 170), 0.5 * unit));
    painter.drawPath(inner);
    painter.end();
    return back;
}

// The hexadecimal values are read as 0xRRGGBB, and QColor makes them opaque.
QList<BackPattern> FillInBackPatterns() {
    return {
        {BackDesign::Rosettes, QColor(0x9A1B26), QColor(0xF3DCC6)},
        {BackDesign::Scales, QColor(0x1E5A3C), QColor(0xE0C878)},
        {BackDesign::Guilloche, QColor(0x3E2458), QColor(0xE6CDEB)},
        {BackDesign::Tartan, QColor(0x5A3218), QColor(0xF0C060)},
        {BackDesign::Lattice, QColor(0x1C2F66), QColor(0xD6E0F6)},
    };
}
