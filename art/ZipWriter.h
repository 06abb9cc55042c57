#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

struct ZipEntry {
    QString Name; // the entry's path inside the archive
    QByteArray Data;
    bool Compress = true; // deflate the data, or store it as it is
};

/// Appends the credits, unless there are none, as the entry "CREDITS.txt": who made the library's contents
/// and under which licence, so that they travel with the library wherever it goes. The game reads only
/// pictures and strings.txt and passes it over.
void AppendCredits(QList<ZipEntry>& entries, const QByteArray& credits);

/// Writes a new ZIP archive holding exactly the entries, replacing any file of that name only when the
/// whole archive has been written. Every entry carries the same fixed time stamp, so the same entries
/// always give the same file. Returns false and the reason on failure.
bool WriteArchive(const QString& fileName, const QList<ZipEntry>& entries, QString* error);
