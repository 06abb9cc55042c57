#include "ZipWriter.h"

#include <QFile>

#include <zip.h>

namespace {
// 2000-01-01 00:00 UTC: a fixed date keeps the archives byte for byte the same from build to build.
constexpr time_t FixedTime = 946684800;

QString ArchiveError(zip_t* archive) {
    return QString::fromUtf8(zip_strerror(archive));
}
} // namespace

void AppendCredits(QList<ZipEntry>& entries, const QByteArray& credits) {
    if (!credits.isEmpty()) {
        entries.append({QStringLiteral("CREDITS.txt"), credits, true});
    }
}

bool WriteArchive(const QString& fileName, const QList<ZipEntry>& entries, QString* error) {
    if (entries.isEmpty()) {
        // libzip writes no file at all for an empty archive; a library without entries is a mistake anyway.
        *error = QStringLiteral("nothing to write into %1").arg(fileName);
        return false;
    }
    // libzip writes into a temporary file beside the target and renames it over the target only when
    // zip_close succeeds, so a failed run never leaves a half-written library behind.
    int openError = 0;
    zip_t* archive = zip_open(QFile::encodeName(fileName).constData(), ZIP_CREATE | ZIP_TRUNCATE, &openError);
    if (archive == nullptr) {
        zip_error_t reason;
        zip_error_init_with_code(&reason, openError);
        *error = QStringLiteral("cannot create %1: %2")
                     .arg(fileName, QString::fromUtf8(zip_error_strerror(&reason)));
        zip_error_fini(&reason);
        return false;
    }
    for (const ZipEntry& entry : entries) {
        // The source only points at the data; the entries list outlives zip_close, which reads it.
        zip_source_t* source =
            zip_source_buffer(archive, entry.Data.constData(), zip_uint64_t(entry.Data.size()), 0);
        const QByteArray name = entry.Name.toUtf8();
        const zip_int64_t index =
            source == nullptr ? -1 : zip_file_add(archive, name.constData(), source, ZIP_FL_ENC_UTF_8);
        if (index < 0) {
            if (source != nullptr) {
                zip_source_free(source);
            }
            *error =
                QStringLiteral("cannot add %1 to %2: %3").arg(entry.Name, fileName, ArchiveError(archive));
            zip_discard(archive);
            return false;
        }
        zip_set_file_compression(archive, zip_uint64_t(index), entry.Compress ? ZIP_CM_DEFLATE : ZIP_CM_STORE,
                                 0);
        zip_file_set_mtime(archive, zip_uint64_t(index), FixedTime, 0);
    }
    if (zip_close(archive) != 0) {
        *error = QStringLiteral("cannot write %1: %2").arg(fileName, ArchiveError(archive));
        zip_discard(archive);
        return false;
    }
    return true;
}
