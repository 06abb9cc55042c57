// Checks the ground every drawing test stands on: the offscreen platform paints
// real pixels, and the font families the table names map to metric-compatible fonts.
#include <QFontInfo>
#include <QImage>
#include <QPainter>
#include <QWidget>
#include <QtTest>

// Paints a small widget without showing it and reads a pixel back, then asks the font system which
// families it really uses for two requested names.
class TestEnvironment : public QObject {
    Q_OBJECT
private slots:
    void widgetGrabGivesPixels() {
        QWidget widget;
        widget.resize(20, 10);
        widget.setAutoFillBackground(true);
        QPalette palette = widget.palette();
        palette.setColor(QPalette::Window, QColor(10, 200, 30));
        widget.setPalette(palette);
        // grab renders the widget into a pixmap without a visible window. The size check below
        // also needs a device pixel ratio of 1, as the image is measured in device pixels.
        const QImage image = widget.grab().toImage();
        QCOMPARE(image.size(), QSize(20, 10));
        QCOMPARE(image.pixelColor(5, 5), QColor(10, 200, 30));
    }

    void designFontsResolve_data() {
        QTest::addColumn<QString>("family");
        QTest::addColumn<QString>("expected");
        QTest::newRow("Times New Roman") << "Times New Roman"
                                         << "Liberation Serif";
        QTest::newRow("Courier New") << "Courier New"
                                     << "Liberation Mono";
    }
    void designFontsResolve() {
        QFETCH(QString, family);
        QFETCH(QString, expected);
        QFont font(family);
        font.setPixelSize(19);
        // QFont would only repeat the name it was given; QFontInfo reports the family that was
        // matched.
        QCOMPARE(QFontInfo(font).family(), expected);
    }
};

// Widgets need a QApplication, which this macro creates.
QTEST_MAIN(TestEnvironment)
#include "tst_environment.moc"
