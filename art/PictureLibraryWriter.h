#pragma once

#include <QImage>
#include <QList>
#include <QString>

struct NamedPicture {
    QString Name; // the resource name ("BK1", "DT3", "10H")
    QImage Picture;
    QImage Sharp; // the same picture at twice the width and height, for "NAME@2x"; may be empty
};

/// Writes the pictures as a picture library: a ZIP archive with a PNG entry "NAME.png" per picture and
/// "NAME@2x.png" for each sharp copy. Returns false and the reason when the file cannot be written.
bool WritePictureLibrary(const QString& fileName, const QList<NamedPicture>& pictures, QString* error);
