#pragma once

// Whole files as bytes, for tests that write a file the program reads or check the file it wrote.
#include <QByteArray>
#include <QFile>
#include <QString>

/// The file's bytes; "(cannot read)" when it cannot be opened, so that a comparison shows why it failed.
inline QByteArray ReadBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(cannot read)");
}

/// Writes the bytes as the whole file; false when that fails.
inline bool WriteBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}
