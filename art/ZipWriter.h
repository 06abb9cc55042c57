#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

struct ArchiveEntry {
    QString Name; // the entry's path inside the archive
    QByteArray Data;
    bool Compress = true; // deflate the data, or store it as it is
};

/// Writes a new ZIP archive holding exactly the entries, replacing any file of that name only when the
/// whole archive has been written. Every entry carries the same fixed time stamp, so the same entries
/// always give the same file. Returns false and the reason on failure.
bool WriteArchive(const QString& fileName, const QList<ArchiveEntry>& entries, QString* error);
