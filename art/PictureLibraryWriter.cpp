#include "PictureLibraryWriter.h"

#include "ZipWriter.h"

#include <QBuffer>

namespace {
bool IsOpaque(const QImage& picture) {
    if (!picture.hasAlphaChannel()) {
        return true;
    }
    const QImage argb = picture.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < argb.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        for (int x = 0; x < argb.width(); ++x) {
            if (qAlpha(line[x]) != 255) {
                return false;
            }
        }
    }
    return true;
}

// The picture as PNG data: with an alpha channel when some pixel is not opaque, else 24 bits a pixel.
QByteArray PngData(const QImage& picture) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // PNG keeps straight, not premultiplied, alpha.
    picture.convertToFormat(IsOpaque(picture) ? QImage::Format_RGB888 : QImage::Format_ARGB32)
        .save(&buffer, "PNG");
    return bytes;
}
} // namespace

bool WritePictureLibrary(const QString& fileName, const QList<NamedPicture>& pictures,
                         const QByteArray& credits, QString* error) {
    QList<ZipEntry> entries;
    for (const NamedPicture& picture : pictures) {
        // PNG data is compressed already; deflating it again would only cost time when it is read.
        entries.append({picture.Name + QStringLiteral(".png"), PngData(picture.Picture), false});
        if (!picture.Sharp.isNull()) {
            entries.append({picture.Name + QStringLiteral("@2x.png"), PngData(picture.Sharp), false});
        }
    }
    AppendCredits(entries, credits);
    return WriteArchive(fileName, entries, error);
}
