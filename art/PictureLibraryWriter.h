#pragma once

#include <QImage>
#include <QList>
#include <QString>

struct TNamedPicture {
    QString Name; // the resource name ("BK1", "DT3", "10H")
    QImage Picture;
};

/// Writes the pictures as a picture library: a ZIP archive with one 24-bit PNG entry "NAME.png" per
/// picture. Returns false and the reason when the file cannot be written.
bool WritePictureLibrary(const QString& fileName, const QList<TNamedPicture>& pictures, QString* error);
/// The picture as PNG data with 24 bits per pixel (no alpha channel).
QByteArray Png24(const QImage& picture);
