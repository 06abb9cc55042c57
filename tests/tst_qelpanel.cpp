// The background panel: the gradient and rainbow rows as numbers, the frame and the four fills, the
// column copied across the panel, the picture tiled as wallpaper, and what is rebuilt or repainted when.
#include "QelPanel.h"
#include "support/ControlTesting.h"
#include "support/PixelRows.h"
#include "support/TestPictures.h"

#include <QPainter>
#include <QtTest>

namespace {
constexpr QRgb Unpainted = qRgb(1, 2, 3);

QString RowText(const QImage& image, int row) {
    const QRgb pixel = image.pixel(0, row);
    return QStringLiteral("%1,%2,%3").arg(qRed(pixel)).arg(qGreen(pixel)).arg(qBlue(pixel));
}

// Each row of the bitmap as "r,g,b", after checking that the row has one colour across.
QStringList Rows(const QImage& image) {
    QStringList rows;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 1; x < image.width(); ++x) {
            if (image.pixel(x, y) != image.pixel(0, y)) {
                return {QStringLiteral("row %1 is not one colour").arg(y)};
            }
        }
        rows << RowText(image, y);
    }
    return rows;
}

QImage Bitmap24(int width, int height) {
    QImage image(width, height, QImage::Format_RGB888);
    image.fill(Unpainted);
    return image;
}

// A picture whose every pixel tells where it came from: red and green the low bytes of x and y, blue
// their high bits.
QRgb Coordinates(int x, int y) {
    return qRgb(x & 255, y & 255, ((x >> 8) << 4) | (y >> 8));
}

QImage CoordinatePicture(QSize size) {
    QImage image(size, QImage::Format_RGB888);
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x) {
            image.setPixel(x, y, Coordinates(x, y));
        }
    }
    return image;
}

// The panel as it paints itself, on a background that shows any pixel it leaves out.
QImage Painted(QWidget& panel) {
    QImage image(panel.size(), QImage::Format_RGB32);
    image.fill(Unpainted);
    panel.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

class PaintCounter : public QObject {
public:
    explicit PaintCounter(QWidget& widget) { widget.installEventFilter(this); }
    bool eventFilter(QObject*, QEvent* event) override {
        Paints += event->type() == QEvent::Paint ? 1 : 0;
        return false;
    }
    int Paints = 0;
};

// A shown panel with its first paint done.
struct ShownPanel {
    explicit ShownPanel(QSize size) {
        panel.resize(size);
        panel.show();
        if (!QTest::qWaitForWindowExposed(&panel)) {
            qWarning("the panel was not exposed");
        }
        QCoreApplication::processEvents();
    }
    TQelPanel panel;
};

// "frame" where every pixel of the two outer rings has the frame colour, else the first one that does not.
QString FrameCheck(const QImage& image, QRgb frame) {
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const bool ring = x < 2 || y < 2 || x >= image.width() - 2 || y >= image.height() - 2;
            if (ring && image.pixel(x, y) != frame) {
                return QStringLiteral("pixel %1,%2").arg(x).arg(y);
            }
        }
    }
    return QStringLiteral("frame");
}
} // namespace

class TestQelPanel : public QObject {
    Q_OBJECT
private slots:
    void sharpPictureOnDenseScreen_data();
    void sharpPictureOnDenseScreen();
    void everyDevicePixelAsPlainTiling_data();
    void everyDevicePixelAsPlainTiling();
    void gradientRows_data() {
        QTest::addColumn<TColor>("from");
        QTest::addColumn<TColor>("to");
        QTest::addColumn<int>("height");
        QTest::addColumn<QStringList>("rows");
        // 127.5 is rounded to 128, and the last row stops one step short of the end colour.
        QTest::newRow("black to red, 4 rows")
            << clBlack << RGBColor(255, 0, 0) << 4 << QStringList{"0,0,0", "64,0,0", "128,0,0", "191,0,0"};
        // 0.5 gives 0 and 1.5 gives 2: halves go to the even neighbour.
        QTest::newRow("halves to even")
            << clBlack << RGBColor(2, 0, 0) << 4 << QStringList{"0,0,0", "0,0,0", "1,0,0", "2,0,0"};
        QTest::newRow("channels rise and fall") << RGBColor(10, 20, 30) << RGBColor(40, 20, 0) << 3
                                                << QStringList{"10,20,30", "20,20,20", "30,20,10"};
        // System colours are used as their bytes: clBtnFace is 15, 0, 0 with a flag byte above.
        QTest::newRow("system colour as bytes")
            << clBtnFace << clWhite << 2 << QStringList{"15,0,0", "135,128,128"};
        QTest::newRow("one row is the start colour") << clNavy << clWhite << 1 << QStringList{"0,0,128"};
    }
    void gradientRows() {
        QFETCH(TColor, from);
        QFETCH(TColor, to);
        QFETCH(int, height);
        QFETCH(QStringList, rows);
        QImage bitmap = Bitmap24(5, height);
        DrawGradient(from, to, bitmap);
        QCOMPARE(Rows(bitmap), rows);
    }

    void rainbowRows_data() {
        QTest::addColumn<int>("brightness");
        QTest::addColumn<QStringList>("rows");
        QTest::newRow("brightness 0")
            << 0 << QStringList{"255,0,0",   "255,128,0", "255,255,0", "127,255,0", "0,255,0",  "0,255,128",
                                "0,255,255", "0,127,255", "0,0,255",   "128,0,255", "255,0,255"};
        // Positive brightness lifts the low channels: paler colours, ramps held at their end early.
        QTest::newRow("brightness 10")
            << 10 << QStringList{"255,100,100", "255,228,100", "255,255,100", "127,255,100",
                                 "100,255,100", "100,255,228", "100,255,255", "100,127,255",
                                 "100,100,255", "228,100,255", "255,100,255"};
        // Negative brightness lowers the high channel: darker colours.
        QTest::newRow("brightness -10")
            << -10 << QStringList{"155,0,0",   "155,128,0", "155,155,0", "27,155,0",  "0,155,0",  "0,155,128",
                                  "0,155,155", "0,27,155",  "0,0,155",   "128,0,155", "155,0,155"};
        // Outside -10..10 the routine paints as with 0 (the panel's own value is held to the range instead).
        QTest::newRow("brightness 25 counts as 0")
            << 25 << QStringList{"255,0,0",   "255,128,0", "255,255,0", "127,255,0", "0,255,0",  "0,255,128",
                                 "0,255,255", "0,127,255", "0,0,255",   "128,0,255", "255,0,255"};
    }
    void rainbowRows() {
        QFETCH(int, brightness);
        QFETCH(QStringList, rows);
        QImage bitmap = Bitmap24(3, 11);
        DrawRainbow(brightness, bitmap);
        QCOMPARE(Rows(bitmap), rows);
    }

    void rainbowMenuPicture_data() {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("colour");
        QTest::newRow("row 0") << 0 << "255,0,0";
        QTest::newRow("row 2") << 2 << "255,0,0";
        QTest::newRow("row 3") << 3 << "255,44,0";
        QTest::newRow("row 8") << 8 << "255,255,0";
        QTest::newRow("row 14") << 14 << "0,255,0";
        QTest::newRow("row 20") << 20 << "0,255,255";
        QTest::newRow("row 26") << 26 << "0,0,255";
        QTest::newRow("row 31") << 31 << "220,0,255";
    }
    void rainbowMenuPicture() {
        QFETCH(int, row);
        QFETCH(QString, colour);
        QImage bitmap = Bitmap24(32, 32);
        DrawRainbow(0, bitmap);
        QCOMPARE(Rows(bitmap).at(row), colour);
    }

    void tooSmallBitmapsStayUntouched_data() {
        QTest::addColumn<QString>("routine");
        QTest::addColumn<QSize>("size");
        QTest::newRow("rainbow, 10 rows") << "rainbow" << QSize(4, 10);
        QTest::newRow("rainbow, empty") << "rainbow" << QSize(0, 0);
        QTest::newRow("gradient, empty") << "gradient" << QSize(0, 0);
    }
    void tooSmallBitmapsStayUntouched() {
        QFETCH(QString, routine);
        QFETCH(QSize, size);
        QImage bitmap = size.isEmpty() ? QImage() : Bitmap24(size.width(), size.height());
        const QImage before = bitmap;
        if (routine == "rainbow") {
            DrawRainbow(0, bitmap);
        } else {
            DrawGradient(clBlack, clWhite, bitmap);
        }
        QCOMPARE(bitmap, before);
    }

    void newPanel() {
        TQelPanel panel;
        QCOMPARE(panel.FillMode(), pfSolid);
        QCOMPARE(panel.Color(), clBtnFace);
        QCOMPARE(panel.GStart(), clBtnFace);
        QCOMPARE(panel.GFin(), clBtnFace);
        QCOMPARE(panel.BColor(), clWhite);
        QCOMPARE(panel.TileHeight(), -1);
        QCOMPARE(panel.RBright(), 0);
        QVERIFY(panel.Dirty());
        QVERIFY(panel.testAttribute(Qt::WA_OpaquePaintEvent));
    }

    void brightnessHeldToRange_data() {
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("stored");
        QTest::newRow("5") << 5 << 5;
        QTest::newRow("11 gives 10") << 11 << 10;
        QTest::newRow("-11 gives -10") << -11 << -10;
        QTest::newRow("25 gives 10") << 25 << 10;
    }
    void brightnessHeldToRange() {
        QFETCH(int, value);
        QFETCH(int, stored);
        TQelPanel panel;
        panel.SetRBright(value);
        QCOMPARE(panel.RBright(), stored);
    }

    void changesRepaintOnlyWhatIsShown_data() {
        QTest::addColumn<TPanelFill>("shown");
        QTest::addColumn<QString>("change");
        QTest::addColumn<bool>("dirty");
        QTest::addColumn<bool>("repainted");
        QTest::newRow("top colour of a shown gradient") << pfGradient << "GStart" << true << true;
        QTest::newRow("bottom colour of a shown gradient") << pfGradient << "GFin" << true << true;
        // A change to a fill that is not shown only marks the column for rebuilding.
        QTest::newRow("top colour while the rainbow shows") << pfRainbow << "GStart" << true << false;
        QTest::newRow("brightness while the gradient shows") << pfGradient << "RBright" << true << false;
        QTest::newRow("bottom colour of a picture panel") << pfPicture << "GFin" << true << false;
        QTest::newRow("brightness of a shown rainbow") << pfRainbow << "RBright" << true << true;
        QTest::newRow("frame colour of a picture panel") << pfPicture << "BColor" << true << true;
        QTest::newRow("frame colour of a rainbow panel") << pfRainbow << "BColor" << true << true;
        QTest::newRow("solid colour") << pfGradient << "Color" << false << true;
        QTest::newRow("rainbow on a gradient panel") << pfGradient << "FillMode rainbow" << true << true;
        // A picture fill comes only with a picture.
        QTest::newRow("picture fill asked for") << pfGradient << "FillMode picture" << false << false;
    }
    void changesRepaintOnlyWhatIsShown() {
        QFETCH(TPanelFill, shown);
        QFETCH(QString, change);
        QFETCH(bool, dirty);
        QFETCH(bool, repainted);
        ShownPanel shownPanel(QSize(60, 40));
        TQelPanel& panel = shownPanel.panel;
        if (shown == pfPicture) {
            panel.SetPicture(CoordinatePicture(QSize(20, 20)));
        } else {
            panel.SetFillMode(shown);
        }
        QCoreApplication::processEvents();
        QVERIFY(!panel.Dirty()); // the paint has built the column
        PaintCounter counter(panel);
        if (change == "GStart") {
            panel.SetGStart(clNavy);
        } else if (change == "GFin") {
            panel.SetGFin(clNavy);
        } else if (change == "RBright") {
            panel.SetRBright(4);
        } else if (change == "BColor") {
            panel.SetBColor(clNavy);
        } else if (change == "Color") {
            panel.SetColor(clNavy);
        } else {
            panel.SetFillMode(change.endsWith("rainbow") ? pfRainbow : pfPicture);
        }
        QCOMPARE(panel.Dirty(), dirty);
        QCOMPARE(panel.FillMode(), change == "FillMode rainbow" ? pfRainbow : shown);
        QCoreApplication::processEvents();
        QCOMPARE(counter.Paints > 0, repainted);
    }

    void frameAndSolidFill() {
        TQelPanel panel;
        panel.resize(7, 6);
        panel.SetBColor(clRed);
        panel.SetColor(clBlue);
        const QImage image = Painted(panel);
        const QStringList rows = PixelRows(image, [](QRgb pixel) {
            return pixel == qRgb(255, 0, 0) ? 'f' : pixel == qRgb(0, 0, 255) ? 's' : '?';
        });
        QCOMPARE(rows, QStringList({"fffffff", "fffffff", "ffsssff", "ffsssff", "fffffff", "fffffff"}));
    }

    void frameTranslatesSystemColours() {
        TQelPanel panel;
        panel.resize(8, 8);
        panel.SetBColor(clBtnShadow);
        panel.SetColor(clBtnFace);
        const QImage image = Painted(panel);
        QCOMPARE(image.pixel(0, 0), ToQColor(clBtnShadow).rgb());
        QCOMPARE(image.pixel(4, 4), ToQColor(clBtnFace).rgb());
    }

    void gradientPanelCopiesOneColumn() {
        ShownPanel shownPanel(QSize(300, 200));
        TQelPanel& panel = shownPanel.panel;
        panel.SetBColor(clRed);
        panel.SetGStart(RGBColor(0, 40, 200));
        panel.SetGFin(RGBColor(196, 40, 0));
        panel.SetFillMode(pfGradient);
        const QImage image = Painted(panel);
        QVERIFY(!panel.Dirty());
        QCOMPARE(panel.Strip().size(), QSize(128, 196));

        QImage expected = Bitmap24(1, 196);
        DrawGradient(RGBColor(0, 40, 200), RGBColor(196, 40, 0), expected);
        QCOMPARE(RowText(expected, 1), QStringLiteral("1,40,199"));
        for (int y = 2; y < 198; ++y) {
            for (int x = 2; x < 298; ++x) {
                if (image.pixel(x, y) != expected.pixel(0, y - 2)) {
                    QFAIL(qPrintable(QStringLiteral("pixel %1,%2").arg(x).arg(y)));
                }
            }
        }
        QCOMPARE(FrameCheck(image, qRgb(255, 0, 0)), QStringLiteral("frame"));

        // Painting again copies the same column; it is rebuilt only after a change.
        const qint64 column = panel.Strip().cacheKey();
        Painted(panel);
        QCOMPARE(panel.Strip().cacheKey(), column);
        panel.resize(310, 200);
        QVERIFY(panel.Dirty());
        Painted(panel);
        QVERIFY(panel.Strip().cacheKey() != column);
    }

    // A picture whose pixels name their own coordinates shows where every copy of the column and every
    // tile went: each inner pixel (x, y) must come from ((x - 2) mod column width, (y - 2) mod tile height).
    void tiling_data() {
        QTest::addColumn<QSize>("panelSize");
        QTest::addColumn<QSize>("pictureSize");
        QTest::addColumn<int>("heightBetween");     // a height painted before the panel is made large again
        QTest::addColumn<QSize>("tile");            // column width and tile height
        QTest::addColumn<QList<QPoint>>("corners"); // panel pixels that start a copy of the picture's (0, 0)
        // Five full columns and one of 69; three full rows and one of 59.
        QTest::newRow("100x100 on 573x363")
            << QSize(573, 363) << QSize(100, 100) << 0 << QSize(100, 100)
            << QList<QPoint>{{2, 2}, {102, 2}, {502, 2}, {502, 302}, {2, 302}};
        // Copies at 2, 130 and, 40 wide, 258; like the gradient's column on such a panel.
        QTest::newRow("128 wide on 300x200") << QSize(300, 200) << QSize(128, 300) << 0 << QSize(128, 196)
                                             << QList<QPoint>{{2, 2}, {130, 2}, {258, 2}};
        QTest::newRow("larger than the panel is cut, not scaled")
            << QSize(300, 200) << QSize(640, 480) << 0 << QSize(296, 196) << QList<QPoint>{{2, 2}};
        // Painted once at a height of 80 (76 inside), the tile stays 76 high.
        QTest::newRow("tile cut for good at 76") << QSize(573, 363) << QSize(100, 100) << 80 << QSize(100, 76)
                                                 << QList<QPoint>{{2, 2}, {2, 78}, {2, 306}, {102, 154}};
    }
    void tiling() {
        QFETCH(QSize, panelSize);
        QFETCH(QSize, pictureSize);
        QFETCH(int, heightBetween);
        QFETCH(QSize, tile);
        QFETCH(QList<QPoint>, corners);
        ShownPanel shownPanel(panelSize);
        TQelPanel& panel = shownPanel.panel;
        panel.SetBColor(clRed);
        panel.SetPicture(CoordinatePicture(pictureSize));
        QCOMPARE(panel.FillMode(), pfPicture);
        if (heightBetween > 0) {
            panel.resize(panelSize.width(), heightBetween);
            Painted(panel);
            panel.resize(panelSize);
        }
        const QImage image = Painted(panel);
        QCOMPARE(panel.TileHeight(), tile.height());
        QCOMPARE(panel.Strip().width(), tile.width());
        for (const QPoint& corner : corners) {
            QCOMPARE(image.pixel(corner), Coordinates(0, 0));
        }
        for (int y = 2; y < panelSize.height() - 2; ++y) {
            for (int x = 2; x < panelSize.width() - 2; ++x) {
                const QRgb expected = Coordinates((x - 2) % tile.width(), (y - 2) % tile.height());
                if (image.pixel(x, y) != expected) {
                    QFAIL(qPrintable(QStringLiteral("pixel %1,%2").arg(x).arg(y)));
                }
            }
        }
        QCOMPARE(FrameCheck(image, qRgb(255, 0, 0)), QStringLiteral("frame"));
    }

    void pictureOnPanelNotLaidOutYet() {
        TQelPanel panel;
        panel.resize(3, 3);
        panel.SetPicture(CoordinatePicture(QSize(100, 100)));
        QCOMPARE(panel.TileHeight(), 100);
        panel.resize(250, 150);
        const QImage image = Painted(panel);
        QCOMPARE(image.pixel(2 + 99, 2 + 99), Coordinates(99, 99));
        QCOMPARE(image.pixel(2 + 100, 2 + 100), Coordinates(0, 0));
        QCOMPARE(image.pixel(2 + 245, 2 + 145), Coordinates(45, 45));
    }

    void pictureStopsAtTheNextFill() {
        ShownPanel shownPanel(QSize(100, 80));
        TQelPanel& panel = shownPanel.panel;
        panel.SetPicture(CoordinatePicture(QSize(30, 30)));
        Painted(panel);
        panel.SetFillMode(pfRainbow);
        Painted(panel);
        QCOMPARE(panel.Strip().size(), QSize(96, 76));
        QCOMPARE(panel.FillMode(), pfRainbow);
    }

    // Cases the fills cannot draw: the panel shows its frame and, where there is room, its solid colour.
    void whatCannotBeDrawn_data() {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QString>("fill");
        QTest::addColumn<QString>("inside"); // "solid", or "none" when the frame is all there is
        QTest::newRow("empty picture") << QSize(60, 40) << "empty picture"
                                       << "solid";
        QTest::newRow("rainbow lower than 11 inside") << QSize(60, 14) << "rainbow"
                                                      << "solid";
        QTest::newRow("4x4 gradient") << QSize(4, 4) << "gradient"
                                      << "none";
        QTest::newRow("4x30 picture") << QSize(4, 30) << "picture"
                                      << "none";
        QTest::newRow("30x3 rainbow") << QSize(30, 3) << "rainbow"
                                      << "none";
        QTest::newRow("1x1 gradient") << QSize(1, 1) << "gradient"
                                      << "none";
    }
    void whatCannotBeDrawn() {
        QFETCH(QSize, size);
        QFETCH(QString, fill);
        QFETCH(QString, inside);
        TQelPanel panel;
        panel.resize(size);
        panel.SetBColor(clRed);
        panel.SetColor(clBlue);
        if (fill == "empty picture") {
            panel.SetPicture(QImage());
            QCOMPARE(panel.FillMode(), pfPicture);
            QCOMPARE(panel.TileHeight(), -1);
        } else if (fill == "picture") {
            panel.SetPicture(CoordinatePicture(QSize(10, 10)));
        } else {
            panel.SetFillMode(fill == "rainbow" ? pfRainbow : pfGradient);
        }
        const QImage image = Painted(panel);
        QCOMPARE(FrameCheck(image, qRgb(255, 0, 0)), QStringLiteral("frame"));
        if (inside == "solid") {
            for (int y = 2; y < size.height() - 2; ++y) {
                for (int x = 2; x < size.width() - 2; ++x) {
                    QCOMPARE(image.pixel(x, y), qRgb(0, 0, 255));
                }
            }
        }
    }

    void pictPanelDrawsItsBitmap() {
        TPictPanel panel;
        panel.resize(6, 4);
        QVERIFY(panel.DDrawPanel());
        QVERIFY(panel.PanelBitmap().isNull());
        QCOMPARE(Painted(panel).pixel(5, 3), ToQColor(clBtnFace).rgb());
        panel.PanelBitmap() = QImage(4, 3, QImage::Format_RGB888);
        panel.PanelBitmap().fill(qRgb(200, 0, 0));
        const QImage image = Painted(panel);
        QCOMPARE(image.pixel(0, 0), qRgb(200, 0, 0));
        QCOMPARE(image.pixel(3, 2), qRgb(200, 0, 0));
        QCOMPARE(image.pixel(4, 0), ToQColor(clBtnFace).rgb());
        QCOMPARE(image.pixel(0, 3), ToQColor(clBtnFace).rgb());
    }

    void pictPanelHandsPaintingToItsEvent() {
        TPictPanel panel;
        panel.resize(6, 4);
        panel.PanelBitmap() = QImage(6, 4, QImage::Format_RGB888);
        panel.PanelBitmap().fill(qRgb(200, 0, 0));
        TPictPanel* sender = nullptr;
        panel.OnQelPaint = [&sender](TPictPanel& paintedPanel, QPainter& painter) {
            sender = &paintedPanel;
            painter.fillRect(paintedPanel.rect(), QColor(0, 90, 0));
        };
        QCOMPARE(Painted(panel).pixel(2, 2), qRgb(200, 0, 0)); // the event waits while DDrawPanel is on
        QVERIFY(sender == nullptr);
        panel.SetDDrawPanel(false);
        QCOMPARE(Painted(panel).pixel(2, 2), qRgb(0, 90, 0));
        QCOMPARE(sender, &panel);
    }

    void pictPanelRepaintsOnlyOnChange() {
        TPictPanel panel;
        panel.resize(20, 20);
        panel.show();
        QVERIFY(QTest::qWaitForWindowExposed(&panel));
        QCoreApplication::processEvents();
        PaintCounter counter(panel);
        panel.SetDDrawPanel(true);
        QCoreApplication::processEvents();
        QCOMPARE(counter.Paints, 0);
        panel.SetDDrawPanel(false);
        QCoreApplication::processEvents();
        QVERIFY(counter.Paints > 0);
    }

    // Pictures of the panel's fills, for looking at; written only when POKER_RENDER_DIR names a folder.
    void renderPictures() {
        if (PictureFolder().isEmpty()) {
            QSKIP("POKER_RENDER_DIR is not set");
        }
        auto save = [](TQelPanel& panel, const char* name) {
            QVERIFY(SavePicture(Painted(panel), QString::fromLatin1(name)));
        };
        TQelPanel panel;
        panel.resize(300, 200);
        panel.SetBColor(clRed);
        panel.SetColor(RGBColor(20, 110, 60));
        save(panel, "panel-solid");
        panel.SetGStart(RGBColor(0, 40, 120));
        panel.SetGFin(RGBColor(120, 200, 255));
        panel.SetFillMode(pfGradient);
        save(panel, "panel-gradient");
        panel.SetFillMode(pfRainbow);
        for (const auto& [brightness, name] :
             {std::pair{-10, "panel-rainbow-minus10"}, std::pair{0, "panel-rainbow-0"},
              std::pair{10, "panel-rainbow-10"}}) {
            panel.SetRBright(brightness);
            save(panel, name);
        }
        panel.resize(573, 363);
        panel.SetPicture(FeltTile());
        save(panel, "panel-picture");

        QImage menu = Bitmap24(32, 32);
        DrawRainbow(0, menu);
        QImage menuGradient = Bitmap24(32, 32);
        DrawGradient(RGBColor(0, 40, 120), RGBColor(120, 200, 255), menuGradient);
        QImage sheet(72, 32, QImage::Format_RGB32);
        sheet.fill(Qt::white);
        QPainter painter(&sheet);
        painter.drawImage(0, 0, menu);
        painter.drawImage(40, 0, menuGradient);
        painter.end();
        QVERIFY(SavePicture(sheet, "panel-menu-pictures"));
    }
};

void TestQelPanel::sharpPictureOnDenseScreen_data() {
    QTest::addColumn<qreal>("ratio");
    QTest::newRow("sharp picture") << qreal(2);
    QTest::newRow("plain picture") << qreal(1);
}

// On a screen of ratio 2 a picture of ratio 2 keeps every pixel: a tile of stripes one pixel wide shows
// stripes one device pixel wide, tile after tile, where a plain picture is blown up to stripes of two.
void TestQelPanel::sharpPictureOnDenseScreen() {
    QFETCH(qreal, ratio);
    const int tile = 8;
    QImage picture(int(tile * ratio), int(tile * ratio), QImage::Format_RGB888);
    for (int x = 0; x < picture.width(); ++x) {
        for (int y = 0; y < picture.height(); ++y) {
            picture.setPixelColor(x, y, x % 2 ? Qt::white : Qt::black);
        }
    }
    picture.setDevicePixelRatio(ratio);
    TQelPanel panel;
    panel.resize(30, 24);
    panel.SetPicture(picture);
    QCOMPARE(panel.TileHeight(), tile);
    QImage screen(panel.size() * 2, QImage::Format_RGB32);
    screen.setDevicePixelRatio(2);
    screen.fill(Qt::red);
    panel.render(&screen);
    // Row 10 (device) lies inside the frame; the columns from device pixel 4 on are the tiles.
    int changes = 0;
    for (int x = 4; x < 4 + 2 * 2 * tile; ++x) {
        changes += screen.pixel(x, 10) != screen.pixel(x + 1, 10);
    }
    QCOMPARE(changes, ratio == 2 ? 2 * 2 * tile : 2 * tile);
    // The two-pixel frame covers all four device rows, leaving nothing of what lay there before.
    for (int y = 0; y < 4; ++y) {
        QCOMPARE(QColor(screen.pixel(10, y)), QColor(Qt::white));
    }
}

// The panel paints its column in bands of rows, and on a dense screen from a copy enlarged to device pixels;
// neither may show. Every device pixel inside the frame must be the one that tiling the picture (or
// repeating the gradient's rows) straight from (2, 2) gives: across the band boundaries, the last partial
// column at the right and the last partial tile at the bottom. The pictures are 256 and 512 pixels wide,
// so that a band holds only 32 or 64 rows and a 150-row panel crosses several.
void TestQelPanel::everyDevicePixelAsPlainTiling_data() {
    QTest::addColumn<int>("screenRatio");
    QTest::addColumn<int>("pictureRatio");  // 0 for the gradient
    QTest::addColumn<QSize>("pictureSize"); // in the picture's own pixels
    QTest::newRow("ratio 1, picture") << 1 << 1 << QSize(512, 90);
    QTest::newRow("ratio 2, sharp picture") << 2 << 2 << QSize(512, 180);
    QTest::newRow("ratio 2, plain picture") << 2 << 1 << QSize(256, 90);
    QTest::newRow("ratio 1, gradient") << 1 << 0 << QSize();
    QTest::newRow("ratio 2, gradient") << 2 << 0 << QSize();
}

void TestQelPanel::everyDevicePixelAsPlainTiling() {
    QFETCH(int, screenRatio);
    QFETCH(int, pictureRatio);
    QFETCH(QSize, pictureSize);
    const QSize size(700, 150);
    TQelPanel panel;
    panel.resize(size);
    panel.SetBColor(clRed);
    QImage gradient = Bitmap24(1, size.height() - 4);
    if (pictureRatio > 0) {
        QImage picture = CoordinatePicture(pictureSize);
        picture.setDevicePixelRatio(pictureRatio);
        panel.SetPicture(picture);
    } else {
        panel.SetGStart(RGBColor(0, 40, 200));
        panel.SetGFin(RGBColor(196, 40, 0));
        panel.SetFillMode(pfGradient);
        DrawGradient(RGBColor(0, 40, 200), RGBColor(196, 40, 0), gradient);
    }
    QImage screen(size * screenRatio, QImage::Format_RGB32);
    screen.setDevicePixelRatio(screenRatio);
    const int inside = 2 * screenRatio;
    // Every device pixel of the inside that falls in AREA (logical), as the plain tiling has it.
    const auto check = [&](const QRect& area) {
        const QRect device(area.topLeft() * screenRatio, area.size() * screenRatio);
        for (int y = std::max(inside, device.top()); y < screen.height() - inside && y <= device.bottom();
             ++y) {
            for (int x = std::max(inside, device.left()); x < screen.width() - inside && x <= device.right();
                 ++x) {
                QRgb expected = gradient.pixel(0, (y - inside) / screenRatio);
                if (pictureRatio > 0) {
                    // The picture's own pixel under this device pixel.
                    expected = Coordinates((x - inside) * pictureRatio / screenRatio % pictureSize.width(),
                                           (y - inside) * pictureRatio / screenRatio % pictureSize.height());
                }
                if (screen.pixel(x, y) != expected) {
                    return QStringLiteral("device pixel %1,%2").arg(x).arg(y);
                }
            }
        }
        return QString();
    };
    screen.fill(Unpainted);
    panel.render(&screen);
    QCOMPARE(check(panel.rect()), QString());
    QCOMPARE(screen.pixel(0, 0), qRgb(255, 0, 0));
    QCOMPARE(screen.pixel(screen.width() - 1, screen.height() - 1), qRgb(255, 0, 0));
    // A repaint of a part alone, as an animation step asks, across copies and bands.
    const QRect part(250, 30, 300, 100);
    screen.fill(Unpainted);
    panel.render(&screen, part.topLeft(), QRegion(part));
    QCOMPARE(check(part), QString());
}

QTEST_MAIN(TestQelPanel)
#include "tst_qelpanel.moc"
