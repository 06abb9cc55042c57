// The drawing helpers must put pixels exactly where the desktop's rules put them: controls and
// pictures are specified to the pixel on top of them.
#include "Canvas.h"
#include "Color.h"
#include "Tag.h"
#include "support/PixelRows.h"

#include <QApplication>
#include <QPainter>
#include <QPushButton>
#include <QtTest>

namespace {
// Opaque white. QImage::pixel reports alpha 255 for a 24-bit image, so the alpha byte is needed
// for the comparisons to match.
constexpr QRgb Paper = 0xFFFFFFFF;

QImage Paper24(int width, int height) {
    QImage image(width, height, QImage::Format_RGB888);
    image.fill(Paper);
    return image;
}

// The image after drawing on it through a canvas, which is released before the painter ends.
template <typename Drawing> QImage Drawn(QImage image, Drawing draw) {
    // The image is taken by value, so the caller's copy stays as it was.
    QPainter painter(&image);
    {
        TCanvas canvas(painter);
        draw(canvas);
    }
    // An image must not be moved or copied out while a painter is still active on it, so the
    // painter is ended before the return.
    painter.end();
    return image;
}

// Every pixel as one character: '.' paper, 'p' pen colour, 'b' brush colour, '?' anything else.
QStringList Picture(const QImage& image, QRgb pen, QRgb brush) {
    return PixelRows(image, [pen, brush](QRgb pixel) {
        // The pen is tested before the brush, so if both had one colour every such pixel would
        // read 'p'. The tests therefore use red and blue.
        return pixel == Paper ? '.' : pixel == pen ? 'p' : pixel == brush ? 'b' : '?';
    });
}
} // namespace

class TestCanvas : public QObject {
    Q_OBJECT
private slots:
    void colourChannels() {
        const TColor color = RGBColor(10, 20, 30);
        // Red sits in the lowest byte and blue in the third: 30, 20, 10 are 1E, 14, 0A. QRgb has
        // them the other way round, so the two types cannot be exchanged as plain numbers.
        QCOMPARE(color, 0x001E140A);
        QCOMPARE(RedOf(color), 10);
        QCOMPARE(GreenOf(color), 20);
        QCOMPARE(BlueOf(color), 30);
        QCOMPARE(clYellow, 0x0000FFFF);
        QCOMPARE(clAqua, 0x00FFFF00);
        QCOMPARE(clNavy, 0x00800000);
        QVERIFY(IsSystemColor(clBtnFace));
        QVERIFY(!IsSystemColor(clWhite));
        // Pixel work ignores the system flag; pens translate it.
        QCOMPARE(ToPlainRgb(clBtnFace), QColor(15, 0, 0));
        QCOMPARE(ToQColor(clBtnFace), QGuiApplication::palette().color(QPalette::Button));
        QCOMPARE(FromQColor(QColor(1, 2, 3)), RGBColor(1, 2, 3));
    }

    void rectangleExcludesRightAndBottom() {
        const QImage image = Drawn(Paper24(7, 6), [](TCanvas& canvas) {
            canvas.Pen.Color = clRed;
            canvas.Brush.Color = clBlue;
            // Covers columns 1 to 5 and rows 1 to 4. The pen takes the outermost pixels of that
            // area and the brush fills the 3 x 2 left inside.
            canvas.Rectangle(1, 1, 6, 5);
        });
        const QStringList expected = {".......", ".ppppp.", ".pbbbp.", ".pbbbp.", ".ppppp.", "......."};
        QCOMPARE(Picture(image, qRgb(255, 0, 0), qRgb(0, 0, 255)), expected);
    }

    void fillRectAndClearPen() {
        const QImage image = Drawn(Paper24(5, 4), [](TCanvas& canvas) {
            canvas.Brush.Color = clBlue;
            // Right and bottom are excluded here too, so this fills 2 x 2 pixels.
            canvas.FillRect(1, 1, 3, 3);
            canvas.Pen.Style = TCanvas::PenStyle::Clear;
            // The box would hold 2 x 2 pixels with a pen. Without one the last column and row drop
            // out, leaving only (3, 0).
            canvas.Rectangle(3, 0, 5, 2); // fills one pixel less without a pen
        });
        const QStringList expected = {"...b.", ".bb..", ".bb..", "....."};
        QCOMPARE(Picture(image, qRgb(255, 0, 0), qRgb(0, 0, 255)), expected);
    }

    void polylineStopsShortOfLastPoint() {
        const QImage image = Drawn(Paper24(5, 4), [](TCanvas& canvas) {
            canvas.Pen.Color = clRed;
            // The bend at (4, 0) is drawn, but the end at (4, 3) stays paper.
            canvas.Polyline({QPoint(0, 0), QPoint(4, 0), QPoint(4, 3)});
        });
        const QStringList expected = {"ppppp", "....p", "....p", "....."};
        QCOMPARE(Picture(image, qRgb(255, 0, 0), qRgb(0, 0, 255)), expected);
    }

    void ellipseStaysInsideItsBox() {
        const QImage image = Drawn(Paper24(12, 10), [](TCanvas& canvas) {
            canvas.Pen.Color = clRed;
            canvas.Brush.Color = clBlue;
            canvas.Ellipse(1, 1, 11, 9);
        });
        // Grows to the bounds of all touched pixels. Starting from a null rectangle adds nothing,
        // so the first pixel found sets it.
        QRect used;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                if (image.pixel(x, y) != Paper) {
                    used |= QRect(x, y, 1, 1);
                }
            }
        }
        // The box from 1, 1 to 11, 9 allows columns 1 to 10 and rows 1 to 8. The outline has to
        // touch all four sides without going past them.
        QCOMPARE(used, QRect(QPoint(1, 1), QPoint(10, 8)));
        QCOMPARE(image.pixel(6, 5), qRgb(0, 0, 255));
    }

    void focusRectangleInvertsEveryOtherPixel() {
        QImage blank = Paper24(6, 4);
        // Inverting black gives white, so the dots can be told from the ground.
        blank.fill(Qt::black);
        const QImage image = Drawn(blank, [](TCanvas& canvas) { canvas.DrawFocusRect(0, 0, 6, 4); });
        const QStringList rows =
            PixelRows(image, [](QRgb pixel) { return pixel == qRgb(255, 255, 255) ? 'x' : '.'; });
        // A pixel is inverted when its column and row, counted from the corner, add up to an even
        // number: (5, 1) gives 6 and is a dot, (0, 1) gives 1 and is not.
        const QStringList expected = {"x.x.x.", ".....x", "x.....", ".x.x.x"};
        QCOMPARE(rows, expected);
    }

    void opaqueTextFillsItsCellWithTheBrush() {
        QSize extent;
        const QImage image = Drawn(Paper24(80, 30), [&extent](TCanvas& canvas) {
            canvas.Font.Font = FontWithPixelHeight(QStringLiteral("Times New Roman"), 19);
            canvas.Font.Color = clRed;
            canvas.Brush.Color = clBlue;
            extent = canvas.TextExtent(QStringLiteral("Ab"));
            canvas.TextOut(2, 3, QStringLiteral("Ab"));
        });
        QVERIFY(extent.width() > 0 && extent.height() >= 19);
        // The corners of the text cell are probed because the letters leave them free, so the
        // brush must show there. One pixel further right has to be paper again, which pins the
        // cell to exactly the measured width.
        QCOMPARE(image.pixel(2, 3), qRgb(0, 0, 255));
        QCOMPARE(image.pixel(2 + extent.width() - 1, 3 + extent.height() - 1), qRgb(0, 0, 255));
        QCOMPARE(image.pixel(2 + extent.width(), 3), Paper);
    }

    // Uses a plain Qt button to show that a tag needs no class of its own. An untagged widget and
    // a null pointer both read as 0.
    void tagsOnForeignWidgets() {
        QPushButton button;
        QCOMPARE(TagOf(&button), 0);
        SetTag(&button, 4);
        QCOMPARE(TagOf(&button), 4);
        QCOMPARE(TagOf(nullptr), 0);
    }
};

// Creates the application object before the tests run. The button above and the palette lookup in
// colourChannels both need it.
QTEST_MAIN(TestCanvas)
#include "tst_canvas.moc"
