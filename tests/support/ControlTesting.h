#pragma once

// What the control tests share: rendering a control over a known backdrop, finding pixels, and pictures of
// the controls in their states for a person to look at, written only when the environment variable
// POKER_RENDER_DIR names a folder.
#include "Color.h"
#include "Rect.h"

#include <QCoreApplication>
#include <QDir>
#include <QEnterEvent>
#include <QImage>
#include <QPoint>
#include <QRegion>
#include <QString>
#include <QWidget>
#include <QtTest>

/// The folder for pictures, empty when none are wanted.
inline QString PictureFolder() {
    return qEnvironmentVariable("POKER_RENDER_DIR");
}

/// Saves the image as NAME.png in the picture folder; false when it cannot be written.
inline bool SavePicture(const QImage& image, const QString& name) {
    const QDir folder(PictureFolder());
    return QDir().mkpath(folder.path()) && image.save(folder.filePath(name + QStringLiteral(".png")));
}

/// The widget painted over a backdrop of one colour, so that pixels it leaves alone keep that colour.
inline QImage RenderOver(QWidget& widget, QColor backdrop) {
    QImage image(widget.size(), QImage::Format_RGB32);
    image.fill(backdrop);
    widget.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

/// A picture of the widget with a margin of the backdrop colour around it.
inline QImage PictureOf(QWidget& widget, QColor backdrop, int margin = 6) {
    QImage image(widget.size() + QSize(2 * margin, 2 * margin), QImage::Format_RGB32);
    image.fill(backdrop);
    widget.render(&image, QPoint(margin, margin), QRegion(), QWidget::DrawChildren);
    return image;
}

/// The colour a pen or brush puts into pixels (palette colours may come in another colour model).
inline QColor PixelColor(TColor color) {
    return QColor(ToQColor(color).rgb());
}

/// The smallest rectangle holding every pixel that is (or, with matching false, is not) of the colour.
inline QRect BoundsOfColor(const QImage& image, QColor color, bool matching = true) {
    QRect bounds;
    const QRgb wanted = color.rgb();
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if ((image.pixel(x, y) == wanted) == matching) {
                bounds |= QRect(x, y, 1, 1);
            }
        }
    }
    return bounds;
}

// Lets QCOMPARE print rectangles that do not match.
inline char* toString(const TRect& rect) {
    return QTest::toString(
        QStringLiteral("(%1, %2, %3, %4)").arg(rect.Left).arg(rect.Top).arg(rect.Right).arg(rect.Bottom));
}

/// Tells the widget that the mouse pointer has entered it (true) or left it (false).
inline void SendPointer(QWidget& widget, bool inside) {
    if (inside) {
        const QPointF point(1, 1);
        QEnterEvent enter(point, point, widget.mapToGlobal(point));
        QCoreApplication::sendEvent(&widget, &enter);
    } else {
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(&widget, &leave);
    }
}
