// Pixel work on bitmaps: conversion to 24 bits, quarter turns and the highlight tint. The card turns its
// pictures with these and must get them back pixel for pixel.
#include "Bitmap.h"
#include "Color.h"
#include "support/PixelRows.h"

#include <QTemporaryDir>
#include <QtTest>

namespace {
// Six pixels named a..f, laid out as
//   a b c
//   d e f
const QRgb Named[6] = {qRgb(200, 10, 10),  qRgb(10, 200, 10),  qRgb(10, 10, 200),
                       qRgb(200, 200, 10), qRgb(10, 200, 200), qRgb(200, 10, 200)};

// Builds the picture pixel by pixel in a true-colour format first, because setPixel on an indexed
// image takes a table index, not a colour. Index i lands at column i % 3, row i / 3, so i = 4 goes
// to (1, 1), which is e.
QImage NamedPicture(QImage::Format format) {
    QImage image(3, 2, QImage::Format_RGB32);
    for (int i = 0; i < 6; ++i) {
        image.setPixel(i % 3, i / 3, Named[i]);
    }
    image.convertTo(format);
    // The see-through pixel can only be written after the conversion, since RGB32 has no alpha to
    // carry over. It keeps e's red, green and blue, so Names still reads it as 'e'.
    if (format == QImage::Format_ARGB32) {
        image.setPixel(1, 1, qRgba(10, 200, 200, 90)); // e is see-through and must stay so
    }
    return image;
}

// The picture as rows of names; '?' for a pixel that is none of them.
QStringList Names(const QImage& image) {
    // Compares exact colours, so a conversion or turn that shifts one channel by 1 shows up as
    // '?'.
    return PixelRows(image, [](QRgb pixel) {
        // Rebuilding the pixel with qRgb makes it opaque before the search. Without that, e with
        // alpha 90 would never equal its opaque entry in Named.
        const QRgb* found =
            std::find(std::begin(Named), std::end(Named), qRgb(qRed(pixel), qGreen(pixel), qBlue(pixel)));
        return found == std::end(Named) ? QChar('?') : QChar('a' + int(found - std::begin(Named)));
    });
}

// A repeatable pattern that gives the three channels different gradients, so swapped channels or
// misplaced pixels are noticed. The mask wraps each sum into a byte: at (7, 0) red is 7 * 37 =
// 259, stored as 3.
QImage Speckled24(int width, int height) {
    QImage image(width, height, QImage::Format_RGB888);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            image.setPixel(x, y, qRgb((x * 37 + y * 11) & 255, (x * 5 + y * 71) & 255, (x * y * 13) & 255));
        }
    }
    return image;
}
} // namespace

// Qt Test runs the private slots in turn, and a slot ending in _data supplies the rows for the
// slot of the same name. Each QFETCH must match a column's name and type exactly, or the test
// aborts. The tests share no image; each builds its own.
class TestBitmap : public QObject {
    Q_OBJECT
private slots:
    // A picture file and its sharp copy: the copy only above ratio 1, and only at exactly twice the size.
    void loadPicture_data() {
        QTest::addColumn<QSize>("sharpSize"); // empty: no sharp copy
        QTest::addColumn<double>("ratio");
        QTest::addColumn<bool>("sharpTaken");
        QTest::newRow("sharp copy, ratio 2") << QSize(20, 30) << 2.0 << true;
        // A ratio between 1 and 2 still takes the sharp copy, and the loaded picture then reports
        // 2.0, not 1.5.
        QTest::newRow("sharp copy, ratio 1.5") << QSize(20, 30) << 1.5 << true;
        QTest::newRow("sharp copy, ratio 1") << QSize(20, 30) << 1.0 << false;
        // A default QSize is -1 x -1 and thus not valid, which is what keeps the test from writing
        // the second file.
        QTest::newRow("no sharp copy") << QSize() << 2.0 << false;
        // One row too many: 31 is not 2 * 15, so the plain picture must be used.
        QTest::newRow("sharp copy of another size") << QSize(20, 31) << 2.0 << false;
    }
    // The two files differ in colour as well as size, red for the plain one and blue for the sharp
    // one, so a single pixel tells which was loaded. PNG is lossless, so the colours can be
    // compared exactly.
    void loadPicture() {
        QFETCH(QSize, sharpSize);
        QFETCH(double, ratio);
        QFETCH(bool, sharpTaken);
        QTemporaryDir folder;
        QImage plain(10, 15, QImage::Format_RGB888);
        plain.fill(Qt::red);
        QVERIFY(plain.save(folder.filePath(QStringLiteral("BANK.png"))));
        if (sharpSize.isValid()) {
            QImage sharp(sharpSize, QImage::Format_RGB888);
            sharp.fill(Qt::blue);
            QVERIFY(sharp.save(folder.filePath(QStringLiteral("BANK@2x.png"))));
        }
        const QImage loaded = LoadPicture(folder.filePath(QStringLiteral("BANK.png")), ratio);
        // The logical size is the same whichever file is taken: 20 x 30 pixels at ratio 2 are also
        // 10 x 15.
        QCOMPARE(LogicalSize(loaded), QSize(10, 15));
        QCOMPARE(loaded.devicePixelRatio(), sharpTaken ? 2.0 : 1.0);
        QCOMPARE(loaded.pixelColor(0, 0), QColor(sharpTaken ? Qt::blue : Qt::red));
    }

    void convertTo24BitKeepsColours_data() {
        QTest::addColumn<QImage::Format>("format");
        QTest::newRow("32-bit") << QImage::Format_RGB32;
        QTest::newRow("32-bit with alpha") << QImage::Format_ARGB32;
        QTest::newRow("palette") << QImage::Format_Indexed8;
        // Already in the target format, so the conversion has to leave it as it is.
        QTest::newRow("24-bit") << QImage::Format_RGB888;
    }
    // The alpha row checks colour only: the target format has no alpha channel, and Names ignores
    // alpha anyway.
    void convertTo24BitKeepsColours() {
        QFETCH(QImage::Format, format);
        QImage image = NamedPicture(format);
        ConvertTo24Bit(image);
        QCOMPARE(image.format(), QImage::Format_RGB888);
        QCOMPARE(Names(image), QStringList({"abc", "def"}));
        // Reads the raw bytes because pixel() would hide their order. Pixel x starts at byte 3 *
        // x, so f at x = 2 starts at byte 6.
        const uchar* line = image.constScanLine(1);
        // Scan lines hold red, green, blue bytes: f is (200, 10, 200) at bytes 6..8 of row 1.
        QCOMPARE(QList<int>({line[6], line[7], line[8]}), QList<int>({200, 10, 200}));
    }

    // A null image has no scan lines to walk, so each function has to return before touching
    // pixels. ScaledBitmap must give back a null image too, not a blank one of the 4 x 4 size it
    // was asked for.
    void emptyBitmapsStayEmpty() {
        QImage image;
        ConvertTo24Bit(image);
        RotateBitmap(image, 90);
        TintBitmap(image, clYellow, 65);
        ConvertToPaintable(image);
        image = ScaledBitmap(image, QSize(4, 4), 2);
        QVERIFY(image.isNull());
    }

    // A card enlarged for the table keeps the format the pixel work expects, its transparent corners and
    // the screen's ratio: 4 x 2 pixels, the left half see-through or blue, the right half red, taken to a
    // size of 8 x 4 on the screen.
    void scaledBitmapKeepsFormatAndTransparency_data() {
        QTest::addColumn<QImage::Format>("format");
        QTest::addColumn<int>("ratio");
        QTest::newRow("24 bits") << QImage::Format_RGB888 << 1;
        QTest::newRow("24 bits, ratio 2") << QImage::Format_RGB888 << 2;
        QTest::newRow("with alpha") << QImage::Format_RGBA8888 << 1;
        QTest::newRow("with alpha, ratio 2") << QImage::Format_RGBA8888 << 2;
    }
    void scaledBitmapKeepsFormatAndTransparency() {
        QFETCH(QImage::Format, format);
        QFETCH(int, ratio);
        const bool alpha = format == QImage::Format_RGBA8888;
        // Drawn in a format that accepts both the opaque and the see-through values, then
        // converted, so that one setup serves all rows.
        QImage image(4, 2, QImage::Format_ARGB32);
        image.fill(qRgb(255, 0, 0));
        for (int y = 0; y < 2; ++y) {
            for (int x = 0; x < 2; ++x) {
                image.setPixel(x, y, alpha ? qRgba(0, 0, 0, 0) : qRgb(0, 0, 255));
            }
        }
        image.convertTo(format);
        const QImage scaled = ScaledBitmap(image, QSize(8, 4), ratio);
        QCOMPARE(scaled.format(), format);
        // The size asked for is in screen units. At ratio 2, 8 x 4 becomes 16 x 8 real pixels.
        QCOMPARE(scaled.size(), QSize(8, 4) * ratio);
        QCOMPARE(scaled.devicePixelRatio(), qreal(ratio));
        // Only the two opposite corners are compared. They lie far from the seam between the
        // halves, where smooth scaling may mix the colours.
        QCOMPARE(scaled.pixel(0, 0), alpha ? qRgba(0, 0, 0, 0) : qRgb(0, 0, 255));
        QCOMPARE(scaled.pixel(8 * ratio - 1, 4 * ratio - 1), qRgb(255, 0, 0));
    }

    void rotate_data() {
        QTest::addColumn<int>("angle");
        QTest::addColumn<QImage::Format>("format");
        QTest::addColumn<QStringList>("expected");
        // Four formats times three angles make twelve rows. The names are plain C strings because
        // addRow formats them with %s.
        const QList<QPair<const char*, QImage::Format>> formats = {{"24-bit", QImage::Format_RGB888},
                                                                   {"32-bit", QImage::Format_RGB32},
                                                                   {"alpha", QImage::Format_ARGB32},
                                                                   {"palette", QImage::Format_Indexed8}};
        for (const auto& [name, format] : formats) {
            // 90: the top edge becomes the left edge, the top-right corner the top-left corner.
            QTest::addRow("90 %s", name) << 90 << format << QStringList({"cf", "be", "ad"});
            QTest::addRow("180 %s", name) << 180 << format << QStringList({"fed", "cba"});
            // 270: a quarter turn clockwise, the top edge becomes the right edge.
            QTest::addRow("270 %s", name) << 270 << format << QStringList({"da", "eb", "fc"});
        }
    }
    void rotate() {
        QFETCH(int, angle);
        QFETCH(QImage::Format, format);
        QFETCH(QStringList, expected);
        QImage image = NamedPicture(format);
        // Taken before the turn so that a rebuilt or reordered palette is noticed. For the formats
        // without a palette both tables are empty and the comparison holds trivially.
        const QList<QRgb> colorTable = image.colorTable();
        RotateBitmap(image, angle);
        QCOMPARE(Names(image), expected);
        QCOMPARE(image.format(), format);
        QCOMPARE(image.colorTable(), colorTable);
        if (format == QImage::Format_ARGB32) {
            // Where e lands, read off the expected rows: the middle of "be" / "ad" for 90 is (1,
            // 1), the middle of "fed" for 180 is (1, 0), and the start of "eb" for 270 is (0, 1).
            const QPoint e = angle == 90 ? QPoint(1, 1) : angle == 180 ? QPoint(1, 0) : QPoint(0, 1);
            QCOMPARE(qAlpha(image.pixel(e)), 90);
        }
    }

    // The angles in each row add up to 360, so the last turn must bring back the starting picture.
    // A new row has to keep to that.
    void rotateBackAndForth_data() {
        QTest::addColumn<QImage::Format>("format");
        QTest::addColumn<QList<int>>("angles");
        QTest::newRow("24-bit, 90 then 270") << QImage::Format_RGB888 << QList<int>{90, 270};
        QTest::newRow("24-bit, 270 then 90") << QImage::Format_RGB888 << QList<int>{270, 90};
        QTest::newRow("24-bit, 180 twice") << QImage::Format_RGB888 << QList<int>{180, 180};
        QTest::newRow("24-bit, 90 four times") << QImage::Format_RGB888 << QList<int>{90, 90, 90, 90};
        QTest::newRow("16-bit, 90 then 270") << QImage::Format_RGB16 << QList<int>{90, 270};
        QTest::newRow("one-bit, 90 then 270") << QImage::Format_Mono << QList<int>{90, 270};
        QTest::newRow("premultiplied alpha, 270 then 90")
            << QImage::Format_ARGB32_Premultiplied << QList<int>{270, 90};
    }
    void rotateBackAndForth() {
        QFETCH(QImage::Format, format);
        QFETCH(QList<int>, angles);
        // 13 x 7 is deliberately awkward for code that walks scan lines. In 24 bits a row takes 39
        // bytes padded to 40, after a quarter turn 21 padded to 24, and in one bit per pixel 13
        // pixels do not fill whole bytes.
        QImage original = Speckled24(13, 7).convertToFormat(format);
        if (original.hasAlphaChannel()) {
            // In this format setPixel stores the value as given, so it has to be premultiplied
            // first: red 90 at alpha 77 is stored as 27.
            original.setPixel(3, 2, qPremultiply(qRgba(90, 60, 30, 77)));
        }
        QImage image = original;
        // The first turn is checked on its own, because a wrong size or format halfway could be
        // undone by the later turns.
        RotateBitmap(image, angles.first());
        QCOMPARE(image.format(), format);
        QCOMPARE(image.size(), angles.first() == 180 ? QSize(13, 7) : QSize(7, 13));
        for (qsizetype i = 1; i < angles.size(); ++i) {
            RotateBitmap(image, angles[i]);
        }
        QCOMPARE(image, original);
    }

    // Angles other than 90, 180 and 270 leave the bitmap untouched. They are not normalised: -90
    // is not taken as 270.
    void rotateIgnoresOtherAngles() {
        const QImage original = Speckled24(4, 3);
        QImage image = original;
        RotateBitmap(image, 45);
        RotateBitmap(image, 0);
        RotateBitmap(image, -90);
        QCOMPARE(image, original);
    }

    // Each channel is (pixel * keep + colour * (100 - keep)) / 100 in whole numbers. White under
    // yellow gives blue 255 * 65 / 100 = 165.75, cut to 165. The products must be added before
    // dividing: in the "exact sums" row green is (65 + 2135) / 100 = 22, while dividing each part
    // first would give 0 + 21.
    void tint_data() {
        QTest::addColumn<QRgb>("pixel");
        QTest::addColumn<TColor>("color");
        QTest::addColumn<int>("keepPercent");
        QTest::addColumn<QRgb>("expected");
        // The card highlight: 65 % of the picture, 35 % of the colour, truncated.
        QTest::newRow("white under yellow") << qRgb(255, 255, 255) << clYellow << 65 << qRgb(255, 255, 165);
        QTest::newRow("black under yellow") << qRgb(0, 0, 0) << clYellow << 65 << qRgb(89, 89, 0);
        QTest::newRow("mixed channels")
            << qRgb(100, 200, 30) << RGBColor(200, 0, 81) << 65 << qRgb(135, 130, 47);
        // Exactly 63 and 22: doubles would truncate 0 x 0.65 + 180 x 0.35 to 62 and 1 x 0.65 + 61 x 0.35
        // to 21.
        QTest::newRow("exact sums") << qRgb(0, 1, 2) << RGBColor(180, 61, 102) << 65 << qRgb(63, 22, 37);
        // A system colour is used as its bytes, not translated.
        QTest::newRow("system colour as bytes") << qRgb(0, 0, 0) << clBtnFace << 65 << qRgb(5, 0, 0);
        QTest::newRow("glass tint") << qRgb(6, 200, 255) << RGBColor(1, 85, 153) << 60 << qRgb(4, 154, 214);
    }
    void tint() {
        QFETCH(QRgb, pixel);
        QFETCH(TColor, color);
        QFETCH(int, keepPercent);
        QFETCH(QRgb, expected);
        // Starts in 32 bits on purpose, since the tint also has to turn an opaque picture into 24
        // bits.
        QImage image(2, 1, QImage::Format_RGB32);
        image.fill(pixel);
        TintBitmap(image, color, keepPercent);
        QCOMPARE(image.format(), QImage::Format_RGB888);
        QCOMPARE(image.pixel(0, 0), expected);
        QCOMPARE(image.pixel(1, 0), expected);
    }

    // Unlike an opaque picture, one with alpha may not drop to 24 bits, or its corners would turn
    // solid. For the see-through pixel only alpha is compared; its hidden colour is left open.
    void tintKeepsTransparency() {
        QImage image(2, 1, QImage::Format_ARGB32);
        image.setPixel(0, 0, qRgba(0, 0, 0, 0));
        image.setPixel(1, 0, qRgba(255, 255, 255, 255));
        TintBitmap(image, clYellow, 65);
        QCOMPARE(qAlpha(image.pixel(0, 0)), 0);
        QCOMPARE(image.pixel(1, 0), qRgba(255, 255, 165, 255));
    }

    // QPainter cannot draw on an indexed image, so that one is converted. A format that can
    // already be painted on must keep its format, as the 32-bit picture shows.
    void paletteBitmapsBecomePaintable() {
        QImage image = NamedPicture(QImage::Format_Indexed8);
        ConvertToPaintable(image);
        QCOMPARE(image.format(), QImage::Format_RGB888);
        QCOMPARE(Names(image), QStringList({"abc", "def"}));
        QImage truecolour = NamedPicture(QImage::Format_RGB32);
        ConvertToPaintable(truecolour);
        QCOMPARE(truecolour.format(), QImage::Format_RGB32);
    }
};

QTEST_MAIN(TestBitmap)
#include "tst_bitmap.moc"
