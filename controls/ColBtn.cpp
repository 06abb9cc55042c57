/*
 * Draws a colour button and runs the choice of a new colour. Painting starts in paintEvent, which
 * gets its rectangles from Boxes, draws the frame, caption and focus mark, and leaves the glyph to
 * DrawGlyph; a star takes its corners from StarVertices. The geometry functions are static and use
 * only their arguments, so layout depends on size, side and pushed state alone. The setters store
 * a value and request a repaint, while a click arrives through the event queue, runs the dialog
 * and ends in ColorChange.
 */
#include "ColBtn.h"

#include "Canvas.h"

#include <QColorDialog>
#include <QPainter>
#include <QScopedValueRollback>
#include <cmath>
#include <numbers>

TColBtn::TColBtn(QWidget* parent) : OwnerDrawButton(parent) {
    // Queued, so that the dialog opens only after every handler of the click itself has run.
    connect(this, &QAbstractButton::clicked, this, &TColBtn::Click, Qt::QueuedConnection);
}

void TColBtn::SetVid(TVid value) {
    vid = value;
    update();
}

void TColBtn::SetBtnColor(TColor value) {
    btnColor = value;
    update();
}

void TColBtn::SetLorR(TLorR value) {
    lorR = value;
    update();
}

void TColBtn::SetVidStar(TVidStar value) {
    vidStar = value;
    update();
}

TColBtn::BoxPlaces TColBtn::Boxes(const QSize& buttonSize, TLorR side, bool pressed) {
    const int width = buttonSize.width();
    const int height = buttonSize.height();
    // The offset moves both edges of a box, so pushing shifts it without resizing. At 100 x 25
    // with the glyph on the right, the glyph box is 77, 2, 97, 22 at rest and 78, 3, 98, 23 when
    // pushed.
    const int i = pressed ? 3 : 2;
    BoxPlaces boxes;
    if (side == TLorR::lrLeft) {
        boxes.Glyph = {i, i, height - 5 + i, height - 5 + i};
        boxes.Caption = {boxes.Glyph.Right + 1, i, width - 5 + i, height - 5 + i};
    } else {
        boxes.Glyph = {width - height + i, i, width - 5 + i, height - 5 + i};
        boxes.Caption = {i, i, boxes.Glyph.Left - 1, height - 5 + i};
    }
    boxes.Shape = boxes.Glyph.Inflated(-1, -1);
    boxes.Focus = boxes.Caption.Inflated(-2, -2);
    return boxes;
}

int TColBtn::StarPoints(TVidStar vidStar) {
    // Relies on the enumerators running without gaps from vs5 = 0: vs8 has the value 3 and gives
    // 8.
    return 5 + static_cast<int>(vidStar);
}

int TColBtn::StarInnerRadius(int outerRadius, int points) {
    // Fewer points need a deeper cut to look like a star rather than a cog.
    const double ratio = points <= 5 ? 2.5 : points <= 7 ? 2.0 : points == 8 ? 1.7 : 1.5;
    // An outer radius of 9 with 5 points gives 3.6, so 4; a radius of 5 with 6 points gives
    // exactly 2.5, which rounds to 2.
    return static_cast<int>(std::lrint(outerRadius / ratio));
}

QList<QPoint> TColBtn::StarVertices(const TRect& shape, int points) {
    const int mx = shape.Left + shape.Width() / 2;
    const int my = shape.Top + shape.Height() / 2;
    const int outerRadius = shape.Height() / 2;
    const int innerRadius = StarInnerRadius(outerRadius, points);
    const double step = 2 * std::numbers::pi / (2 * points);
    QList<QPoint> vertices;
    vertices.reserve(2 * points);
    // Even steps are tips, odd ones notches. In an 18 pixel box with 5 points a step is 36
    // degrees: the first tip lies 9 above the centre, the next notch 2 left and 3 up. The sine is
    // subtracted because y grows downwards.
    for (int j = 0; j < 2 * points; ++j) {
        const double angle = j * step + std::numbers::pi / 2;
        const double radius = j % 2 == 0 ? outerRadius : innerRadius;
        // lrint rounds halves to even under the default rounding mode.
        vertices << QPoint(mx + static_cast<int>(std::lrint(std::cos(angle) * radius)),
                           my - static_cast<int>(std::lrint(std::sin(angle) * radius)));
    }
    return vertices;
}

void TColBtn::Click() {
    // The dialog's own event loop would deliver a second queued click (a fast double click) and open a
    // second dialog inside the first: one choice at a time.
    if (choosing) {
        return;
    }
    // The guard clears the flag on every way out, and holds it through ColorChange too, so a click
    // delivered while a handler runs its own event loop is dropped.
    const QScopedValueRollback<bool> guard(choosing, true);
    QColorDialog dialog(ToQColor(btnColor), this);
    if (dialog.exec() == QDialog::Accepted) {
        // Stored before the signal, so a handler that reads BtnColor gets the new colour.
        btnColor = FromQColor(dialog.selectedColor());
        update();
        emit ColorChange(this);
    }
    update();
}

void TColBtn::paintEvent(QPaintEvent*) {
    const bool pressed = isDown();
    const bool focused = hasFocus();
    const bool enabled = isEnabled();

    QPainter painter(this);
    TCanvas canvas(painter);
    canvas.DrawButtonFrame(*this, rect(), pressed, !enabled);

    const BoxPlaces boxes = Boxes(size(), lorR, pressed);
    const TColor inkColor = enabled ? clBtnText : clGrayText;
    canvas.Font.Font = font();
    canvas.Font.Color = inkColor;
    canvas.Brush.Color = FromQColor(palette().color(QPalette::Button));
    canvas.Brush.Style = TCanvas::BrushStyle::Solid;

    const QSize caption = canvas.TextExtent(text());
    const TRect& box = boxes.Caption;
    // A caption wider than its box gets a negative offset: 94 pixels in a box of 74 start 10 to
    // its left, so both ends are cut equally.
    canvas.TextRect(box.ToQRect(), box.Left + (box.Width() - caption.width()) / 2,
                    box.Top + (box.Height() - caption.height()) / 2, text());
    if (focused) {
        canvas.DrawFocusRect(boxes.Focus.Left, boxes.Focus.Top, boxes.Focus.Right, boxes.Focus.Bottom);
    }

    canvas.Pen.Color = inkColor;
    canvas.Pen.Style = TCanvas::PenStyle::Solid;
    // Set only after the caption, which needs the button's own background colour. A disabled
    // button greys the outline but keeps this fill.
    canvas.Brush.Color = btnColor;
    DrawGlyph(canvas, boxes.Shape);
}

void TColBtn::DrawGlyph(TCanvas& canvas, const TRect& shape) const {
    const int l = shape.Left;
    const int t = shape.Top;
    const int r = shape.Right;
    const int b = shape.Bottom;
    const int mx = l + (r - l) / 2;
    const int my = t + (b - t) / 2;
    switch (vid) {
    case TVid::vbKvadrat:
        canvas.Rectangle(l, t, r, b);
        break;
    case TVid::vb3Up:
        canvas.Polygon({QPoint(l, t), QPoint(r, t), QPoint(mx, b)});
        break;
    case TVid::vb3Dn:
        canvas.Polygon({QPoint(l, b), QPoint(r, b), QPoint(mx, t)});
        break;
    case TVid::vb3Left:
        canvas.Polygon({QPoint(l, my), QPoint(r, t), QPoint(r, b)});
        break;
    case TVid::vb3Right:
        canvas.Polygon({QPoint(l, t), QPoint(r, my), QPoint(l, b)});
        break;
    case TVid::vbSkosh:
        // The two triangles stop 2 pixels short of the shared corners, which leaves a diagonal
        // strip open between them.
        canvas.Polygon({QPoint(l, t), QPoint(r - 2, t), QPoint(l, b - 2)});
        canvas.Polygon({QPoint(r, t + 2), QPoint(r, b), QPoint(l + 2, b)});
        break;
    case TVid::vbRomb:
        canvas.Polygon({QPoint(mx, t), QPoint(r, my), QPoint(mx, b), QPoint(l, my)});
        break;
    case TVid::vbKrug:
        canvas.Ellipse(l, t, r, b);
        break;
    case TVid::vbKvKrug:
        canvas.RoundRect(l, t, r, b, 10, 10);
        break;
    case TVid::vbStar:
        canvas.Polygon(StarVertices(shape, StarPoints(vidStar)));
        break;
    }
}
