#include "QelPanel.h"

#include "Bitmap.h"
#include "Canvas.h"
#include "Rounding.h"

#include <QPaintEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <cstring>

namespace {
constexpr int FrameWidth = 2;
constexpr int MaxColumnWidth = 128;
// A band of the column that stays in a processor's second-level cache (512 KB and more) while the copies'
// writes stream through it.
constexpr qsizetype BandBytes = 128 * 1024;
constexpr int RainbowBands = 11;
constexpr int MaxBrightness = 10;

void FillRow(QPainter& painter, int row, int width, int red, int green, int blue) {
    painter.fillRect(0, row, width, 1, QColor(red, green, blue));
}

// Copies whole rows of a 24-bit bitmap onto other rows of the same bitmap; the ranges must not overlap.
void CopyRows(QImage& bitmap, int fromRow, int toRow, int count) {
    uchar* bits = bitmap.bits();
    const qsizetype lineBytes = bitmap.bytesPerLine();
    const qsizetype rowBytes = qsizetype(bitmap.width()) * 3;
    for (int i = 0; i < count; ++i) {
        std::memcpy(bits + (toRow + i) * lineBytes, bits + (fromRow + i) * lineBytes, rowBytes);
    }
}

// Device pixels per pixel of the panel, as the painter maps them.
qreal DeviceRatio(const QPainter& painter) {
    const QTransform transform = painter.deviceTransform();
    return transform.type() <= QTransform::TxScale && transform.m11() == transform.m22() ? transform.m11()
                                                                                         : 1;
}
} // namespace

void DrawGradient(TColor from, TColor to, QImage& bitmap) {
    if (bitmap.height() <= 0 || bitmap.width() <= 0) {
        return;
    }
    ConvertToPaintable(bitmap);
    const int height = bitmap.height();
    const int start[3] = {RedOf(from), GreenOf(from), BlueOf(from)};
    const int finish[3] = {RedOf(to), GreenOf(to), BlueOf(to)};
    double step[3];
    for (int channel = 0; channel < 3; ++channel) {
        step[channel] = double(finish[channel] - start[channel]) / height;
    }
    QPainter painter(&bitmap);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    for (int row = 0; row < height; ++row) {
        FillRow(painter, row, bitmap.width(), Rounded(start[0] + row * step[0]),
                Rounded(start[1] + row * step[1]), Rounded(start[2] + row * step[2]));
    }
}

// Eleven equal bands: the first is the red end, every later pair of bands is one ramp of 256 (red to yellow,
// yellow to green, green to cyan, cyan to blue, blue to magenta). A ramp is held once it reaches its end, so
// a brightness other than 0 reaches the end of each ramp early.
void DrawRainbow(int brightness, QImage& bitmap) {
    if (bitmap.height() < RainbowBands || bitmap.width() <= 0) {
        return;
    }
    ConvertToPaintable(bitmap);
    const int height = bitmap.height();
    const double band = double(height) / RainbowBands;
    const double step = 128 / band;
    if (brightness < -MaxBrightness || brightness > MaxBrightness) {
        brightness = 0;
    }
    const int lo = brightness > 0 ? 10 * brightness : 0;
    const int hi = brightness < 0 ? 255 + 10 * brightness : 255;
    double u = hi;
    double v = lo;
    double w = lo;
    int segment = 0;
    QPainter painter(&bitmap);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    for (int row = 0; row < height; ++row) {
        if (row >= (segment + 1) * band) {
            ++segment;
        }
        switch (segment) {
        case 0:
            FillRow(painter, row, bitmap.width(), hi, lo, lo);
            break;
        case 1:
        case 2:
            v = std::min(v + step, double(hi));
            FillRow(painter, row, bitmap.width(), hi, Rounded(v), lo);
            break;
        case 3:
        case 4:
            u = std::max(u - step, double(lo));
            FillRow(painter, row, bitmap.width(), Rounded(u), hi, lo);
            break;
        case 5:
        case 6:
            w = std::min(w + step, double(hi));
            FillRow(painter, row, bitmap.width(), lo, hi, Rounded(w));
            break;
        case 7:
        case 8:
            v = std::max(v - step, double(lo));
            FillRow(painter, row, bitmap.width(), lo, Rounded(v), hi);
            break;
        default:
            u = std::min(u + step, double(hi));
            FillRow(painter, row, bitmap.width(), Rounded(u), lo, hi);
            break;
        }
    }
}

TQelPanel::TQelPanel(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TQelPanel::SetFillMode(TPanelFill kind) {
    if (kind == pfPicture) {
        return;
    }
    FFillMode = kind;
    FDirty = true;
    update();
}

void TQelPanel::SetGStart(TColor value) {
    FGStart = value;
    FDirty = true;
    if (FFillMode == pfGradient) {
        update();
    }
}

void TQelPanel::SetGFin(TColor value) {
    FGFin = value;
    FDirty = true;
    if (FFillMode == pfGradient) {
        update();
    }
}

void TQelPanel::SetRBright(int value) {
    FRBright = std::clamp(value, -MaxBrightness, MaxBrightness);
    FDirty = true;
    if (FFillMode == pfRainbow) {
        update();
    }
}

void TQelPanel::SetBColor(TColor value) {
    FBColor = value;
    FDirty = true;
    update();
}

void TQelPanel::SetColor(TColor value) {
    FColor = value;
    update();
}

// A panel without an inner area yet (not laid out) cannot cut the picture; it keeps it whole, and the
// first paint cuts the tile to the panel's height.
void TQelPanel::SetPicture(const QImage& picture) {
    const int innerWidth = width() - 2 * FrameWidth;
    const int innerHeight = height() - 2 * FrameWidth;
    if (picture.isNull()) {
        FStrip = QImage();
        FTileHeight = -1;
    } else {
        // Sizes are the picture's size on the screen; a sharp picture for a dense screen keeps its pixels.
        const QSize logical = LogicalSize(picture);
        const qreal scale = picture.devicePixelRatio();
        const int stripWidth = innerWidth > 0 && logical.width() >= innerWidth ? innerWidth : logical.width();
        FTileHeight = innerHeight > 0 && logical.height() > innerHeight ? innerHeight : logical.height();
        FStrip = picture.copy(0, 0, qRound(stripWidth * scale), qRound(FTileHeight * scale))
                     .convertToFormat(QImage::Format_RGB888);
        FStrip.setDevicePixelRatio(scale);
    }
    FFillMode = pfPicture;
    FDirty = true;
    update();
}

void TQelPanel::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    FDirty = true;
}

// Repeats the first tile down the column. A panel that was once lower than the tile cuts the tile to that
// height for good.
void TQelPanel::RetilePicture(int stripHeight) {
    const qreal scale = FStrip.devicePixelRatio();
    const auto pixels = [scale](int logical) { return qRound(logical * scale); };
    FStrip = FStrip.copy(0, 0, FStrip.width(), pixels(stripHeight));
    FStrip.setDevicePixelRatio(scale);
    FTileHeight = std::min(FTileHeight, stripHeight);
    const int tiles = stripHeight / FTileHeight;
    for (int k = 1; k < tiles; ++k) {
        CopyRows(FStrip, 0, pixels(k * FTileHeight), pixels(FTileHeight));
    }
    const int rest = stripHeight % FTileHeight;
    if (rest > 0) {
        CopyRows(FStrip, 0, pixels(tiles * FTileHeight), pixels(stripHeight) - pixels(tiles * FTileHeight));
    }
    FDirty = false;
}

// The column is copied across in bands of rows, each band across the whole width before the next: a
// band is small enough to stay in the processor's cache through all its copies, where a whole column (a
// picture's is 1 MB and more) would be read again from memory at every copy. On a screen of ratio 2 the
// column is painted from a copy already enlarged to device pixels, so that painting copies rather than
// scales.
void TQelPanel::TileAcross(QPainter& painter, const QRect& dirty) {
    const int innerWidth = width() - 2 * FrameWidth;
    const int innerHeight = height() - 2 * FrameWidth;
    const int columnWidth = LogicalSize(FStrip).width();
    // The column is kept in 24 bits for its pixel work; the screen takes 32, so it is converted once
    // after each change rather than at each of its copies across the panel.
    const qreal deviceRatio = DeviceRatio(painter);
    const QImage& column = paintCopy.Of(FStrip, deviceRatio);
    const qreal ratio = column.devicePixelRatio();
    // Where the painter still scales (a ratio such as 1.5), the column goes in one piece: scaled bands
    // could meet a device row off from where the whole column puts it.
    const int bandRows =
        ratio == deviceRatio ? std::max(1, int(BandBytes / (column.bytesPerLine() * ratio))) : innerHeight;
    // Only the copies that meet the area to paint: an animation step repaints a card's worth of the table.
    for (int top = 0; top < innerHeight; top += bandRows) {
        const int rows = std::min(bandRows, innerHeight - top);
        if (FrameWidth + top > dirty.bottom() || FrameWidth + top + rows <= dirty.top()) {
            continue;
        }
        for (int left = 0; left < innerWidth; left += columnWidth) {
            const int columns = std::min(columnWidth, innerWidth - left);
            if (FrameWidth + left > dirty.right() || FrameWidth + left + columns <= dirty.left()) {
                continue;
            }
            painter.drawImage(QPointF(FrameWidth + left, FrameWidth + top), column,
                              QRectF(0, qRound(top * ratio), qRound(columns * ratio), qRound(rows * ratio)));
        }
    }
}

void TQelPanel::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    TCanvas canvas(painter);
    const int w = width();
    const int h = height();
    // The two-pixel frame as four filled bands: lines one pixel wide would cover only half of each row on a
    // screen of ratio 2 and leave whatever lay there before.
    canvas.Brush = {FBColor, TCanvas::BrushStyle::Solid};
    canvas.FillRect(0, 0, w, std::min(h, FrameWidth));
    canvas.FillRect(0, std::max(0, h - FrameWidth), w, h);
    canvas.FillRect(0, 0, std::min(w, FrameWidth), h);
    canvas.FillRect(std::max(0, w - FrameWidth), 0, w, h);

    const int innerWidth = w - 2 * FrameWidth;
    const int innerHeight = h - 2 * FrameWidth;
    if (innerWidth <= 0 || innerHeight <= 0) {
        // Too small for an inside: all frame (the outlines alone leave a 1x1 panel unpainted).
        canvas.Brush = {FBColor, TCanvas::BrushStyle::Solid};
        canvas.FillRect(0, 0, w, h);
        return;
    }
    if (FFillMode == pfPicture && FTileHeight > 0) {
        if (FDirty) {
            RetilePicture(innerHeight);
        }
        TileAcross(painter, event->rect());
    } else if (FFillMode == pfGradient || (FFillMode == pfRainbow && innerHeight >= RainbowBands)) {
        if (FDirty) {
            FStrip = QImage(std::min(MaxColumnWidth, innerWidth), innerHeight, QImage::Format_RGB888);
            if (FFillMode == pfGradient) {
                DrawGradient(FGStart, FGFin, FStrip);
            } else {
                DrawRainbow(FRBright, FStrip);
            }
            FDirty = false;
        }
        TileAcross(painter, event->rect());
    } else {
        // The solid colour, also for a picture that a library lacked and a panel too low for a rainbow.
        canvas.Brush = {FColor, TCanvas::BrushStyle::Solid};
        canvas.FillRect(FrameWidth, FrameWidth, w - FrameWidth, h - FrameWidth);
    }
}

TPictPanel::TPictPanel(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TPictPanel::SetDDrawPanel(bool value) {
    if (value == FDDrawPanel) {
        return;
    }
    FDDrawPanel = value;
    update();
}

void TPictPanel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (!FDDrawPanel && OnQelPaint) {
        OnQelPaint(*this, painter);
        return;
    }
    // The panel paints every pixel: where the bitmap does not reach (or nothing is drawn), its face colour.
    painter.fillRect(rect(), ToQColor(clBtnFace));
    if (FDDrawPanel) {
        painter.drawImage(0, 0, FPanelBitmap);
    }
}
