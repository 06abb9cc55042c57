#pragma once

#include "Color.h"

#include <QImage>

// Pixel work on bitmaps goes through scan lines of 24-bit pictures (QImage::Format_RGB888: red, green and
// blue bytes, three per pixel). A picture with an alpha channel is worked on as Format_RGBA8888 instead,
// so that transparent parts (the rounded corners of a card) stay transparent. A bitmap may carry a device
// pixel ratio above 1 (a sharper copy for high-density screens): every operation here keeps it.

/// The size the bitmap takes on the screen, in device-independent pixels: its pixel size divided by its
/// device pixel ratio (71 x 96 for both a 71 x 96 picture and its 142 x 192 copy of ratio 2).
QSize LogicalSize(const QImage& bitmap);
/// Converts the bitmap in place to 24 bits per pixel; an empty bitmap stays empty.
void ConvertTo24Bit(QImage& bitmap);
/// Converts a palette or one-bit bitmap to the pixel-work format so that a QPainter can draw on it.
void ConvertToPaintable(QImage& bitmap);
/// Turns the bitmap in place by 90, 180 or 270 degrees anticlockwise; its pixel format stays the same.
void RotateBitmap(QImage& bitmap, int angle);
/// Mixes every pixel with the plain RGB of the colour (keepPercent 0..100):
/// channel := truncated (channel x keepPercent / 100 + colour channel x (100 - keepPercent) / 100).
void TintBitmap(QImage& bitmap, TColor color, int keepPercent);
/// The bitmap smoothly scaled to take that size on the screen (device-independent pixels) on a screen of
/// that device pixel ratio: its pixels are the size times the ratio, and it keeps its format (24 bits, or
/// with alpha). An empty bitmap stays empty.
QImage ScaledBitmap(const QImage& bitmap, QSize logicalSize, int devicePixelRatio);
/// The sharp copy of a picture for a screen of device pixel ratio above 1, with its devicePixelRatio set to
/// 2, when it is exactly twice the plain picture's size; otherwise the plain picture.
QImage SharpOrPlain(const QImage& plain, QImage sharp);
/// The picture file at that path for a screen of that device pixel ratio: above 1, its sharp copy NAME@2x.png
/// beside it where there is one of exactly twice the size, with its devicePixelRatio set to 2; otherwise the
/// picture itself.
QImage LoadPicture(const QString& path, qreal devicePixelRatio);
