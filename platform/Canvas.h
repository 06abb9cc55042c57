#pragma once

#include "Color.h"

#include <QFont>
#include <QImage>
#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

class QPainter;
class QWidget;

// A drawing surface with the desktop's pixel rules, bound to a QPainter for the length of one paint:
// rectangles are given as left, top, right, bottom with right and bottom exclusive; shapes are outlined
// with the pen and filled with the brush; text is placed by its top-left corner and, unless the text
// background is transparent, drawn on a cell filled with the brush colour. Antialiasing stays off so
// that every pixel lands where the integer coordinates say.
class TCanvas {
public:
    enum class PenStyle { Solid, Clear };
    enum class BrushStyle { Solid, Clear };

    struct TPen {
        TColor Color = clBlack;
        int Width = 1;
        PenStyle Style = PenStyle::Solid;
    };
    struct TBrush {
        TColor Color = clWhite;
        BrushStyle Style = BrushStyle::Solid;
    };
    struct TFont {
        QFont Font;
        TColor Color = clBlack;
    };

    /// Binds the canvas to a painter that is active on its device; the painter's state is left as found.
    explicit TCanvas(QPainter& painter);
    ~TCanvas();
    TCanvas(const TCanvas&) = delete;
    TCanvas& operator=(const TCanvas&) = delete;

    TPen Pen;
    TBrush Brush;
    TFont Font;
    /// When true, text is drawn without filling its cell (the desktop's transparent background mode).
    bool TransparentText = false;

    /// Fills left..right-1, top..bottom-1 with the brush; the pen is not used.
    void FillRect(int left, int top, int right, int bottom);
    /// Outlines with the pen and fills the inside with the brush; right and bottom exclusive.
    void Rectangle(int left, int top, int right, int bottom);
    /// A rectangle whose corners are quarter ellipses of the given width and height.
    void RoundRect(int left, int top, int right, int bottom, int ellipseWidth, int ellipseHeight);
    /// The ellipse inscribed in the rectangle, right and bottom exclusive.
    void Ellipse(int left, int top, int right, int bottom);
    /// A closed polygon through the points, outlined with the pen and filled with the brush.
    void Polygon(const QList<QPoint>& points);
    /// Lines through the points with the pen; the last point itself is not drawn.
    void Polyline(const QList<QPoint>& points);
    /// Text with its cell's top-left corner at (x, y).
    void TextOut(int x, int y, const QString& text);
    /// Text at (x, y) clipped to the rectangle; an opaque background fills the whole rectangle first.
    void TextRect(const QRect& clip, int x, int y, const QString& text);
    /// Width and height of the text's cell in the current font.
    QSize TextExtent(const QString& text) const;
    /// The dotted focus rectangle, drawn by inverting every other pixel of its outline.
    void DrawFocusRect(int left, int top, int right, int bottom);
    /// The image unscaled with its top-left corner at (x, y).
    void Draw(int x, int y, const QImage& image);
    /// The image scaled into left..right-1, top..bottom-1, pixel by pixel without smoothing.
    void StretchDraw(int left, int top, int right, int bottom, const QImage& image);

    /// The desktop's push-button face and frame over the rectangle, sunken when pushed, greyed when inactive.
    void DrawButtonFrame(const QWidget& widget, const QRect& rect, bool pushed, bool inactive);

private:
    void ApplyPen();
    void ApplyBrush();
    void ApplyFont();

    QPainter& painter;
};

/// A font of the given family with a character height in pixels (the desktop's negative font height).
QFont FontWithPixelHeight(const QString& family, int pixelHeight);
/// A font of the given family and size in points.
QFont FontWithPointSize(const QString& family, int pointSize);
