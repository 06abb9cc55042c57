#pragma once

#include "Color.h"
#include "PaintCopy.h"

#include <QImage>
#include <QWidget>
#include <functional>

class QPainter;

enum TPanelFill : int { pfSolid = 0, pfGradient = 1, pfPicture = 2, pfRainbow = 3 };

/// Fills every row of the bitmap with one colour of a vertical gradient from `from` (top row) towards `to`;
/// the colours are plain RGB and the last row stops one step short of `to`.
void DrawGradient(TColor from, TColor to, QImage& bitmap);
/// Fills the bitmap with a vertical rainbow, red to magenta in eleven bands; brightness -10..10 darkens or
/// pales it (other values count as 0). A bitmap lower than 11 rows is left as it is.
void DrawRainbow(int brightness, QImage& bitmap);

// A panel that paints its whole area: a two-pixel frame of colour BColor around one of four fills. Gradient
// and rainbow are computed into a column at most 128 pixels wide, and a picture is cut into a column of
// tiles; painting copies that column across the panel. The column is rebuilt only when Dirty.
class TQelPanel : public QWidget {
    Q_OBJECT
public:
    explicit TQelPanel(QWidget* parent = nullptr);

    TPanelFill FillMode() const { return FFillMode; }
    TColor GStart() const { return FGStart; }
    TColor GFin() const { return FGFin; }
    TColor BColor() const { return FBColor; }
    /// The height of the picture tile in Strip; -1 while no picture is set.
    int TileHeight() const { return FTileHeight; }
    int RBright() const { return FRBright; }
    /// The column that painting copies across the panel.
    const QImage& Strip() const { return FStrip; }
    bool Dirty() const { return FDirty; }
    /// The colour of the solid fill.
    TColor Color() const { return FColor; }

    /// Chooses the solid, gradient or rainbow fill; a picture fill comes only with SetPicture.
    void SetFillMode(TPanelFill kind);
    void SetGStart(TColor value);
    void SetGFin(TColor value);
    /// Sets the rainbow's brightness, held to -10..10.
    void SetRBright(int value);
    void SetBColor(TColor value);
    void SetColor(TColor value);
    /// Cuts the top-left part of the picture that fits the panel into Strip and repeats it as wallpaper;
    /// the panel keeps no reference to the picture.
    void SetPicture(const QImage& picture);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void RetilePicture(int stripHeight);
    void TileAcross(QPainter& painter, const QRect& dirty);

    TPanelFill FFillMode = pfSolid;
    TColor FGStart = clBtnFace;
    TColor FGFin = clBtnFace;
    TColor FBColor = clWhite;
    int FTileHeight = -1;
    int FRBright = 0;
    QImage FStrip;
    PaintCopy paintCopy; // FStrip in the screen's format, for painting
    bool FDirty = true;
    TColor FColor = clBtnFace;
};

// A panel that shows one bitmap of its own at its top-left corner, or leaves its whole painting to
// OnQelPaint.
class TPictPanel : public QWidget {
    Q_OBJECT
public:
    explicit TPictPanel(QWidget* parent = nullptr);

    /// The bitmap drawn while DDrawPanel is true; empty at first.
    QImage& PanelBitmap() { return FPanelBitmap; }
    const QImage& PanelBitmap() const { return FPanelBitmap; }
    bool DDrawPanel() const { return FDDrawPanel; }
    void SetDDrawPanel(bool value);

    /// Paints the whole panel while DDrawPanel is false; gets the panel and a painter on it.
    std::function<void(TPictPanel& sender, QPainter& painter)> OnQelPaint;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage FPanelBitmap;
    bool FDDrawPanel = true;
};
