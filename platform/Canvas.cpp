/*
 * Draws shapes, text, images and button faces through a borrowed QPainter, turning exclusive right
 * and bottom edges into what Qt expects. Pen, Brush and Font are plain values that callers change
 * freely; the drawing methods read them at the moment of the call, so a change affects later
 * drawing only. Outlines and text both use the painter's single pen, which is why methods set it
 * again before drawing rather than rely on what the previous call left. Two free functions at the
 * end build fonts.
 */
#include "Canvas.h"

#include <QFontMetrics>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>
#include <QWidget>

// The save here pairs with the restore in the destructor, so the painter must stay active and
// outlive the canvas, and any save made in between must be undone first. Font starts as the
// painter's own, so text works before a caller picks one.
TCanvas::TCanvas(QPainter& boundPainter) : painter(boundPainter) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    Font.Font = painter.font();
}

TCanvas::~TCanvas() {
    painter.restore();
}

void TCanvas::ApplyPen() {
    if (Pen.Style == PenStyle::Clear) {
        painter.setPen(Qt::NoPen);
        return;
    }
    QPen pen(ToQColor(Pen.Color));
    pen.setWidth(Pen.Width <= 1 ? 1 : Pen.Width);
    pen.setCapStyle(Qt::SquareCap);
    pen.setJoinStyle(Qt::MiterJoin);
    painter.setPen(pen);
}

void TCanvas::ApplyBrush() {
    if (Brush.Style == BrushStyle::Clear) {
        painter.setBrush(Qt::NoBrush);
    } else {
        painter.setBrush(ToQColor(Brush.Color));
    }
}

// Qt draws text with the pen, so this overwrites the outline pen set by ApplyPen.
void TCanvas::ApplyFont() {
    painter.setFont(Font.Font);
    painter.setPen(ToQColor(Font.Color));
}

void TCanvas::FillRect(int left, int top, int right, int bottom) {
    if (right <= left || bottom <= top || Brush.Style == BrushStyle::Clear) {
        return;
    }
    painter.fillRect(QRect(left, top, right - left, bottom - top), ToQColor(Brush.Color));
}

void TCanvas::Rectangle(int left, int top, int right, int bottom) {
    if (Pen.Style == PenStyle::Clear) {
        // Without a pen the desktop fills one pixel less on the right and bottom.
        FillRect(left, top, right - 1, bottom - 1);
        return;
    }
    // The inside is filled first and the outline goes over it: for left 10 and right 20 the fill
    // covers columns 11 to 18 and a one-pixel outline columns 10 and 19.
    FillRect(left + 1, top + 1, right - 1, bottom - 1);
    if (right - left < 1 || bottom - top < 1) {
        return;
    }
    ApplyPen();
    // A brush left by an earlier shape would otherwise fill the rectangle again, even when Brush
    // is clear.
    painter.setBrush(Qt::NoBrush);
    // With a one-pixel pen Qt outlines width + 1 pixels, so this covers left..right-1 exactly.
    painter.drawRect(QRect(left, top, right - left - 1, bottom - top - 1));
}

void TCanvas::RoundRect(int left, int top, int right, int bottom, int ellipseWidth, int ellipseHeight) {
    if (ellipseWidth <= 2 || ellipseHeight <= 2) {
        Rectangle(left, top, right, bottom);
        return;
    }
    if (right - left < 1 || bottom - top < 1) {
        return;
    }
    ApplyPen();
    ApplyBrush();
    // Qt takes corner radii, hence half the ellipse's width and height.
    painter.drawRoundedRect(QRectF(left, top, right - left - 1, bottom - top - 1), ellipseWidth / 2.0,
                            ellipseHeight / 2.0);
}

void TCanvas::Ellipse(int left, int top, int right, int bottom) {
    if (right - left < 1 || bottom - top < 1) {
        return;
    }
    ApplyPen();
    ApplyBrush();
    painter.drawEllipse(QRect(left, top, right - left - 1, bottom - top - 1));
}

void TCanvas::Polygon(const QList<QPoint>& points) {
    if (points.isEmpty()) {
        return;
    }
    ApplyPen();
    ApplyBrush();
    // Qt's default odd-even rule applies: where the outline crosses itself, areas enclosed twice
    // stay unfilled.
    painter.drawPolygon(points.constData(), static_cast<int>(points.size()));
}

void TCanvas::Polyline(const QList<QPoint>& points) {
    if (points.size() < 2 || Pen.Style == PenStyle::Clear) {
        return;
    }
    ApplyPen();
    for (qsizetype i = 1; i < points.size(); ++i) {
        const QPoint from = points[i - 1];
        const QPoint to = points[i];
        // Each segment stops one pixel short of its end point, as the desktop's lines do.
        const QPoint step((to.x() > from.x()) - (to.x() < from.x()),
                          (to.y() > from.y()) - (to.y() < from.y()));
        // A repeated point has no direction and would leave a stray dot. Otherwise (0,0) to (10,0)
        // gives step (1,0) and ends at (9,0), leaving (10,0) to the next segment.
        if (step.isNull()) {
            continue;
        }
        painter.drawLine(from, to - step);
    }
}

QSize TCanvas::TextExtent(const QString& text) const {
    const QFontMetrics metrics(Font.Font);
    return QSize(metrics.horizontalAdvance(text), metrics.height());
}

void TCanvas::TextOut(int x, int y, const QString& text) {
    const QSize extent = TextExtent(text);
    if (!TransparentText) {
        painter.fillRect(QRect(QPoint(x, y), extent), ToQColor(Brush.Color));
    }
    ApplyFont();
    // drawText places the baseline, so the ascent moves it down from the cell's top: y 100 with
    // ascent 12 draws at 112.
    painter.drawText(x, y + QFontMetrics(Font.Font).ascent(), text);
}

void TCanvas::TextRect(const QRect& clip, int x, int y, const QString& text) {
    painter.save();
    // Intersecting keeps a clip already set on the painter in force; the restore below removes
    // this one.
    painter.setClipRect(clip, Qt::IntersectClip);
    if (!TransparentText) {
        painter.fillRect(clip, ToQColor(Brush.Color));
    }
    ApplyFont();
    painter.drawText(x, y + QFontMetrics(Font.Font).ascent(), text);
    painter.restore();
}

void TCanvas::DrawFocusRect(int left, int top, int right, int bottom) {
    if (right - left < 1 || bottom - top < 1) {
        return;
    }
    painter.save();
    // XOR with white inverts a pixel, so drawing the same rectangle a second time erases it.
    painter.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    painter.setPen(QColor(255, 255, 255));
    auto invert = [this, left, top](int x, int y) {
        if (((x - left) + (y - top)) % 2 == 0) {
            painter.drawPoint(x, y);
        }
    };
    for (int x = left; x < right; ++x) {
        invert(x, top);
        // In a rectangle one pixel high both edges are the same row, and a second inversion would
        // cancel the first. The side loop skips the corners for the same reason.
        if (bottom - 1 > top) {
            invert(x, bottom - 1);
        }
    }
    for (int y = top + 1; y < bottom - 1; ++y) {
        invert(left, y);
        if (right - 1 > left) {
            invert(right - 1, y);
        }
    }
    painter.restore();
}

void TCanvas::Draw(int x, int y, const QImage& image) {
    if (!image.isNull()) {
        // An image with a device pixel ratio takes its logical size: 142 x 192 pixels at ratio 2
        // cover 71 x 96.
        painter.drawImage(x, y, image);
    }
}

void TCanvas::StretchDraw(int left, int top, int right, int bottom, const QImage& image) {
    if (image.isNull() || right <= left || bottom <= top) {
        return;
    }
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.drawImage(QRect(left, top, right - left, bottom - top), image);
    painter.restore();
}

void TCanvas::DrawButtonFrame(const QWidget& widget, const QRect& rect, bool pushed, bool inactive) {
    QStyleOptionButton option;
    option.initFrom(&widget);
    // initFrom copies the widget's whole rectangle and state, so the rectangle is replaced and
    // focus and hover are cleared. The enabled state is only ever removed: a disabled widget stays
    // grey even when inactive is false.
    option.rect = rect;
    option.state &= ~(QStyle::State_HasFocus | QStyle::State_MouseOver);
    option.state |= pushed ? QStyle::State_Sunken : QStyle::State_Raised;
    if (inactive) {
        option.state &= ~QStyle::State_Enabled;
    }
    widget.style()->drawControl(QStyle::CE_PushButtonBevel, &option, &painter, &widget);
}

QFont FontWithPixelHeight(const QString& family, int pixelHeight) {
    QFont font(family);
    font.setPixelSize(pixelHeight);
    // Without merging, Qt does not borrow characters the font lacks from other fonts.
    font.setStyleStrategy(QFont::NoFontMerging);
    return font;
}

// Unlike a pixel height, a point size grows with the screen's logical resolution.
QFont FontWithPointSize(const QString& family, int pointSize) {
    QFont font(family);
    font.setPointSize(pointSize);
    font.setStyleStrategy(QFont::NoFontMerging);
    return font;
}
