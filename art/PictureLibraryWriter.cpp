#include "PictureLibraryWriter.h"

#include "ZipWriter.h"

#include <QBuffer>

QByteArray Png24(const QImage& picture) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.convertToFormat(QImage::Format_RGB888).save(&buffer, "PNG");
    return bytes;
}

bool WritePictureLibrary(const QString& fileName, const QList<TNamedPicture>& pictures, QString* error) {
    QList<TArchiveEntry> entries;
    for (const TNamedPicture& picture : pictures) {
        // PNG data is compressed already; deflating it again would only cost time when it is read.
        entries.append({picture.Name + QStringLiteral(".png"), Png24(picture.Picture), false});
    }
    return WriteArchive(fileName, entries, error);
}
