#include "Bitmap.h"

#include <cstring>

namespace {
bool IsIndexed(QImage::Format format) {
    return format == QImage::Format_Indexed8 || format == QImage::Format_Mono ||
           format == QImage::Format_MonoLSB;
}

// Puts the bitmap into the byte-per-channel format that pixel work uses: 24 bits, or red, green, blue and
// alpha bytes when it has transparent parts. Returns the bytes per pixel.
int ConvertToWorkingFormat(QImage& bitmap) {
    if (bitmap.hasAlphaChannel()) {
        bitmap.convertTo(QImage::Format_RGBA8888);
        return 4;
    }
    ConvertTo24Bit(bitmap);
    return 3;
}
} // namespace

QSize LogicalSize(const QImage& bitmap) {
    return bitmap.deviceIndependentSize().toSize();
}

void ConvertTo24Bit(QImage& bitmap) {
    if (!bitmap.isNull() && bitmap.format() != QImage::Format_RGB888) {
        bitmap.convertTo(QImage::Format_RGB888);
    }
}

void ConvertToPaintable(QImage& bitmap) {
    if (IsIndexed(bitmap.format())) {
        ConvertToWorkingFormat(bitmap);
    }
}

// Pixels are moved whole in the bitmap's own format (three bytes at a time for a 24-bit picture), so every
// format, alpha and colour table come back exactly; only one-bit pictures are widened to a byte first.
void RotateBitmap(QImage& bitmap, int angle) {
    if (bitmap.isNull() || (angle != 90 && angle != 180 && angle != 270)) {
        return;
    }
    const QImage::Format format = bitmap.format();
    const QImage source = bitmap.depth() < 8 ? bitmap.convertToFormat(QImage::Format_Indexed8) : bitmap;
    const int pixelBytes = source.depth() / 8;
    const int width = source.width();
    const int height = source.height();

    QImage turned =
        angle == 180 ? QImage(width, height, source.format()) : QImage(height, width, source.format());
    turned.setColorTable(source.colorTable());
    turned.setDevicePixelRatio(source.devicePixelRatio());
    uchar* targetBits = turned.bits();
    const qsizetype targetLine = turned.bytesPerLine();
    for (int row = 0; row < height; ++row) {
        const uchar* sourceLine = source.constScanLine(row);
        for (int column = 0; column < width; ++column) {
            int targetRow = 0;
            int targetColumn = 0;
            if (angle == 90) {
                targetRow = width - 1 - column;
                targetColumn = row;
            } else if (angle == 180) {
                targetRow = height - 1 - row;
                targetColumn = width - 1 - column;
            } else {
                targetRow = column;
                targetColumn = height - 1 - row;
            }
            std::memcpy(targetBits + targetRow * targetLine + targetColumn * pixelBytes,
                        sourceLine + column * pixelBytes, pixelBytes);
        }
    }
    bitmap = turned.format() == format ? turned : turned.convertToFormat(format, turned.colorTable());
}

void TintBitmap(QImage& bitmap, TColor color, int keepPercent) {
    if (bitmap.isNull()) {
        return;
    }
    const int pixelBytes = ConvertToWorkingFormat(bitmap);
    const int tintPercent = 100 - keepPercent;
    const int tint[3] = {RedOf(color) * tintPercent, GreenOf(color) * tintPercent,
                         BlueOf(color) * tintPercent};
    // Whole percentages keep the arithmetic exact: in doubles 0 x 0.65 + 180 x 0.35 truncates to 62, not 63.
    for (int row = 0; row < bitmap.height(); ++row) {
        uchar* pixel = bitmap.scanLine(row);
        for (int column = 0; column < bitmap.width(); ++column, pixel += pixelBytes) {
            for (int channel = 0; channel < 3; ++channel) {
                pixel[channel] = static_cast<uchar>((pixel[channel] * keepPercent + tint[channel]) / 100);
            }
        }
    }
}

QImage ScaledBitmap(const QImage& bitmap, QSize logicalSize, int devicePixelRatio) {
    if (bitmap.isNull()) {
        return bitmap;
    }
    // Qt scales smoothly in a premultiplied format of its own; the pixel work wants the picture's own back.
    QImage scaled =
        bitmap.scaled(logicalSize * devicePixelRatio, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
            .convertToFormat(bitmap.format());
    scaled.setDevicePixelRatio(devicePixelRatio);
    return scaled;
}

QImage LoadPicture(const QString& path, qreal devicePixelRatio) {
    const QImage plain(path);
    if (devicePixelRatio <= 1 || plain.isNull() || !path.endsWith(QLatin1String(".png"))) {
        return plain;
    }
    return SharpOrPlain(plain, QImage(path.chopped(4) + QStringLiteral("@2x.png")));
}

QImage SharpOrPlain(const QImage& plain, QImage sharp) {
    if (plain.isNull() || sharp.size() != plain.size() * 2) {
        return plain;
    }
    sharp.setDevicePixelRatio(2);
    return sharp;
}
