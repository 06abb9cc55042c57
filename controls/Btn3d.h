#pragma once

#include "Color.h"
#include "OwnerDrawButton.h"
#include "Rect.h"

#include <QPoint>
#include <QSize>

// A push button with a rounded frame that looks etched at rest, raised while the mouse pointer is over it
// and sunken while it is pushed. Its caption is drawn twice, a coloured shadow under a coloured face, and
// moves by a pixel with the button's state so that the button seems to rise and sink.
class TBtn3d : public OwnerDrawButton {
    Q_OBJECT
public:
    // Where the caption's shadow and face go, relative to the centred caption.
    struct CaptionShifts {
        QPoint Shadow;
        QPoint Face;
    };

    explicit TBtn3d(QWidget* parent = nullptr);

    /// The colour of the caption's face.
    TColor FCol() const { return fCol; }
    /// The colour of the caption's shadow.
    TColor BCol() const { return bCol; }
    /// Width and height of the ellipse that rounds the frame's corners.
    int Rad() const { return rad; }

    virtual void SetFCol(TColor value);
    virtual void SetBCol(TColor value);
    /// Repaints only when the value changes.
    virtual void SetRad(int value);

    /// Top-left corner of a caption of the given size centred on a button of the given size.
    static QPoint CaptionOrigin(const QSize& buttonSize, const QSize& captionSize);
    /// The dotted focus rectangle: the caption's box with a margin of 3 pixels across and 2 down.
    static TRect FocusRect(const QSize& buttonSize, const QSize& captionSize);
    /// The caption's offsets in the given state: it rises under the pointer and sinks while pushed.
    static CaptionShifts CaptionOffsets(bool pressed, bool hot);

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    TColor fCol = clHighlightText;
    TColor bCol = cl3DDkShadow;
    bool hot = false;
    int rad = 1;
};
