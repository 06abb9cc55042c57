#pragma once

#include <QBuffer>
#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QList>
#include <QPair>
#include <QString>
#include <zip.h>

// Builds ZIP archives the way a player's ZIP tool would, for tests of the library reader.

struct ArchiveEntry {
    QString Name;
    QByteArray Data;
    bool Stored = false;   // kept uncompressed instead of deflated
    QByteArray Password{}; // encrypted with AES-256 when not empty
};

/// The bytes of a ZIP archive holding the entries in order (names as given, duplicates refused by libzip).
inline QByteArray ArchiveBytes(const QList<ArchiveEntry>& entries) {
    if (entries.isEmpty()) {
        // libzip writes no file for an archive without entries: the end record alone is an empty archive.
        QByteArray end(22, '\0');
        end.replace(0, 4, "PK\x05\x06");
        return end;
    }
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* target = zip_source_buffer_create(nullptr, 0, 0, &error);
    zip_source_keep(target);
    zip_t* archive = zip_open_from_source(target, ZIP_TRUNCATE, &error);
    for (const ArchiveEntry& entry : entries) {
        zip_source_t* source =
            zip_source_buffer(archive, entry.Data.constData(), zip_uint64_t(entry.Data.size()), 0);
        const zip_int64_t index =
            zip_file_add(archive, entry.Name.toUtf8().constData(), source, ZIP_FL_ENC_UTF_8);
        if (index < 0) {
            zip_source_free(source);
            continue;
        }
        zip_set_file_compression(archive, zip_uint64_t(index), entry.Stored ? ZIP_CM_STORE : ZIP_CM_DEFLATE,
                                 0);
        if (!entry.Password.isEmpty()) {
            zip_file_set_encryption(archive, zip_uint64_t(index), ZIP_EM_AES_256, entry.Password.constData());
        }
    }
    zip_close(archive);
    QByteArray bytes;
    zip_stat_t stat;
    if (zip_source_stat(target, &stat) == 0 && zip_source_open(target) == 0) {
        bytes.resize(qsizetype(stat.size));
        bytes.resize(qsizetype(qMax<zip_int64_t>(0, zip_source_read(target, bytes.data(), stat.size))));
        zip_source_close(target);
    }
    zip_source_free(target);
    return bytes;
}

/// Every entry of a ZIP archive, read with plain libzip: name and data, in the archive's order; nothing when
/// it cannot be opened.
inline QList<QPair<QString, QByteArray>> ReadArchiveEntries(const QString& fileName) {
    QList<QPair<QString, QByteArray>> entries;
    int error = 0;
    zip_t* archive = zip_open(QFile::encodeName(fileName).constData(), ZIP_RDONLY, &error);
    if (archive == nullptr) {
        return entries;
    }
    for (zip_int64_t index = 0; index < zip_get_num_entries(archive, 0); ++index) {
        zip_stat_t stat;
        zip_stat_index(archive, zip_uint64_t(index), 0, &stat);
        QByteArray data(qsizetype(stat.size), '\0');
        zip_file_t* file = zip_fopen_index(archive, zip_uint64_t(index), 0);
        const zip_int64_t read = file == nullptr ? -1 : zip_fread(file, data.data(), stat.size);
        if (file != nullptr) {
            zip_fclose(file);
        }
        entries.append({QString::fromUtf8(stat.name), read == zip_int64_t(stat.size) ? data : QByteArray()});
    }
    zip_close(archive);
    return entries;
}

/// Writes bytes to a file; true when all of them were written.
inline bool WriteFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

/// A picture encoded in a format Qt writes ("PNG", "BMP").
inline QByteArray EncodedImage(const QImage& image, const char* format) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return buffer.data();
}

/// A picture of one colour.
inline QImage SolidImage(int width, int height, QRgb color) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(color);
    return image;
}
