/*
 * Paints a push button with a rounded frame and a two-layer caption, a shadow under a face, that
 * reacts to hovering and pressing. The mouse handlers keep the hover flag and the setters the
 * colours and corner radius; each schedules a repaint, and paintEvent then derives the whole
 * picture from the current state. The static helpers turn sizes and flags into positions without
 * touching the button.
 */
#include "Btn3d.h"

#include "Canvas.h"

#include <QPainter>

TBtn3d::TBtn3d(QWidget* parent) : OwnerDrawButton(parent) {}

void TBtn3d::SetFCol(TColor value) {
    fCol = value;
    update();
}

void TBtn3d::SetBCol(TColor value) {
    bCol = value;
    update();
}

void TBtn3d::SetRad(int value) {
    if (value == rad) {
        return;
    }
    rad = value;
    update();
}

QPoint TBtn3d::CaptionOrigin(const QSize& buttonSize, const QSize& captionSize) {
    // A button of 100 by 30 with a caption of 40 by 13 gives (30, 8). A caption wider than the
    // button gives a negative x and sticks out on both sides.
    return QPoint((buttonSize.width() - captionSize.width()) / 2,
                  (buttonSize.height() - captionSize.height()) / 2);
}

TRect TBtn3d::FocusRect(const QSize& buttonSize, const QSize& captionSize) {
    const TRect client{0, 0, buttonSize.width(), buttonSize.height()};
    // Half the size difference plus a margin of 3 across and 2 down. For the same sizes the
    // amounts are -27 and -6, negative because the rectangle shrinks from the button towards the
    // caption.
    return client.Inflated((captionSize.width() - client.Width()) / 2 + 3,
                           (captionSize.height() - client.Height()) / 2 + 2);
}

TBtn3d::CaptionShifts TBtn3d::CaptionOffsets(bool pressed, bool hot) {
    const int push = pressed ? 1 : 0;
    const int lift = hot ? 1 : 0;
    // At rest the shadow is at (1, 1) and the face at (0, 0); hovering moves both up and left by
    // 1. Pressing moves the shadow alone, so a hovered, pressed button has them at (1, 1) and (-1,
    // -1).
    return {QPoint(1 + push - lift, 1 + push - lift), QPoint(-lift, -lift)};
}

void TBtn3d::paintEvent(QPaintEvent*) {
    const bool pressed = isDown();
    const bool focused = hasFocus();
    const bool enabled = isEnabled();

    QPainter painter(this);
    TCanvas canvas(painter);
    const TRect client{0, 0, width(), height()};
    // The font must be set before the caption is measured, as both the centring and the focus
    // rectangle depend on that size.
    canvas.Font.Font = font();
    const QSize caption = canvas.TextExtent(text());

    canvas.Brush.Color = clBtnFace;
    canvas.Brush.Style = TCanvas::BrushStyle::Solid;
    auto frame = [&canvas, this](TColor pen, const TRect& box) {
        canvas.Pen.Color = pen;
        canvas.RoundRect(box.Left, box.Top, box.Right, box.Bottom, rad, rad);
    };
    if (enabled) {
        canvas.FillRect(client.Left, client.Top, client.Right, client.Bottom);
        if (hot) {
            // Light upper-left and dark lower-right edges look raised; pushed, they change places.
            frame(pressed ? clBtnHighlight : clBtnShadow,
                  {client.Left + 1, client.Top + 1, client.Right, client.Bottom});
            frame(pressed ? clBtnShadow : clBtnHighlight,
                  {client.Left, client.Top, client.Right - 1, client.Bottom - 1});
            // Each frame paints over the inside of the one before, so the order matters: this last
            // one, in the face colour, wipes the inner lines and leaves just the outer edges.
            frame(clBtnFace, client.Inflated(-1, -1));
        } else {
            frame(clBtnHighlight, client);
            frame(clBtnShadow, client.Inflated(-1, -1));
        }
    } else {
        // Only the outline's inside is filled, so the corners outside a rounded frame show what lies behind.
        frame(clBtnShadow, client);
    }

    // The face is drawn over the shadow, and an opaque text background would wipe the shadow out.
    canvas.TransparentText = true;
    const QPoint origin = CaptionOrigin(size(), caption);
    const CaptionShifts offsets = CaptionOffsets(pressed, hot);
    canvas.Font.Color = enabled ? bCol : clHighlightText;
    canvas.TextOut(origin.x() + offsets.Shadow.x(), origin.y() + offsets.Shadow.y(), text());
    canvas.Font.Color = enabled ? fCol : cl3DDkShadow;
    canvas.TextOut(origin.x() + offsets.Face.x(), origin.y() + offsets.Face.y(), text());

    if (focused) {
        // Uses the unshifted caption position, so the focus rectangle stays still while the
        // caption moves.
        const TRect focus = FocusRect(size(), caption);
        canvas.DrawFocusRect(focus.Left, focus.Top, focus.Right, focus.Bottom);
    }
}

void TBtn3d::enterEvent(QEnterEvent* event) {
    hot = true;
    update();
    OwnerDrawButton::enterEvent(event);
}

void TBtn3d::leaveEvent(QEvent* event) {
    hot = false;
    update();
    OwnerDrawButton::leaveEvent(event);
}
