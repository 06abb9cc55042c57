#pragma once

#include "Color.h"
#include "OwnerDrawButton.h"
#include "Rect.h"

#include <QList>
#include <QPoint>
#include <QSize>

class TCanvas;

/// The shape of the colour button's glyph.
enum class TVid { vbKvadrat, vb3Up, vb3Dn, vb3Left, vb3Right, vbSkosh, vbRomb, vbKrug, vbKvKrug, vbStar };
/// The end of the colour button that holds the glyph.
enum class TLorR { lrLeft, lrRight };
/// The number of the star's points: vs5 is 5, each further value one more.
enum class TVidStar { vs5, vs6, vs7, vs8, vs9, vs10 };

// A push button that stands for a colour: the ordinary push-button frame, a small glyph filled with the
// colour at one end and the caption centred in the rest. A click opens the colour dialog preset to the
// colour; confirming it takes the dialog's colour and announces the change.
class TColBtn : public OwnerDrawButton {
    Q_OBJECT
public:
    // The boxes the button draws into, in client coordinates with right and bottom exclusive.
    struct BoxPlaces {
        TRect Glyph;   // the square at the glyph's end
        TRect Shape;   // the glyph's shape inside its square
        TRect Caption; // the caption is centred and clipped here
        TRect Focus;   // the dotted focus rectangle
    };

    explicit TColBtn(QWidget* parent = nullptr);

    /// The colour that fills the glyph and that the button stands for.
    TColor BtnColor() const { return btnColor; }
    /// The glyph's shape.
    TVid Vid() const { return vid; }
    /// The end of the button that holds the glyph.
    TLorR LorR() const { return lorR; }
    /// The number of the star's points, used only when the glyph is a star.
    TVidStar VidStar() const { return vidStar; }

    virtual void SetVid(TVid value);
    /// Stores the colour without announcing a change.
    virtual void SetBtnColor(TColor value);
    virtual void SetLorR(TLorR value);
    virtual void SetVidStar(TVidStar value);

    /// Where a button of the given size draws its glyph, caption and focus rectangle; pushed, all move by
    /// one.
    static BoxPlaces Boxes(const QSize& buttonSize, TLorR side, bool pressed);
    /// The number of points of a star.
    static int StarPoints(TVidStar vidStar);
    /// The inner radius of a star with the given outer radius and number of points, rounded halves to even.
    static int StarInnerRadius(int outerRadius, int points);
    /// The star's vertices in the shape box: outer and inner in turn, from the top point anticlockwise.
    static QList<QPoint> StarVertices(const TRect& shape, int points);

signals:
    /// The user confirmed a colour in the dialog (even the same one); the sender is the button.
    void ColorChange(QObject* sender);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void Click();
    void DrawGlyph(TCanvas& canvas, const TRect& shape) const;

    TColor btnColor = clYellow;
    TVid vid = TVid::vbKrug;
    TLorR lorR = TLorR::lrRight;
    TVidStar vidStar = TVidStar::vs5;
    bool choosing = false; // the colour dialog is open
};
