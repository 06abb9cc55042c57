#include "ResourceLibrary.h"

#include "Bitmap.h"

#include <QBuffer>
#include <QByteArrayView>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QStringDecoder>
#include <algorithm>
#include <zip.h>

namespace {
// Far above any card or background, far below what would hurt the machine.
constexpr int MaxBitmapSide = 4096;
constexpr qint64 MaxBitmapEntrySize = 32 * 1024 * 1024;
constexpr qint64 MaxStringsEntrySize = 1024 * 1024;
// A picture of the largest size in the widest format a PNG decodes to (16 bits a channel, four channels).
constexpr int DecodeAllocationLimitMiB = MaxBitmapSide * MaxBitmapSide * 8 / (1024 * 1024);
constexpr int MaxStringId = 65535;

const QString StringsEntryName = QStringLiteral("strings.txt");

struct BitmapFormat {
    const char* Extension;
    const char* ReaderFormat;
};
constexpr BitmapFormat BitmapFormats[] = {{".png", "png"}, {".bmp", "bmp"}};

// Qt keeps the allocation limit for the whole process; library pictures get theirs only while they decode.
class AllocationLimitScope {
public:
    AllocationLimitScope() : Previous(QImageReader::allocationLimit()) {
        QImageReader::setAllocationLimit(DecodeAllocationLimitMiB);
    }
    ~AllocationLimitScope() { QImageReader::setAllocationLimit(Previous); }
    AllocationLimitScope(const AllocationLimitScope&) = delete;
    AllocationLimitScope& operator=(const AllocationLimitScope&) = delete;

private:
    int Previous;
};

bool IsBareFileName(const QString& fileName) {
    return !fileName.isEmpty() && fileName != QLatin1String(".") && fileName != QLatin1String("..") &&
           !fileName.contains(QLatin1Char('/')) && !fileName.contains(QLatin1Char('\\'));
}

// The path of the first file of that name in the folders a library is looked up in; empty when none
// holds one.
QString FindLibraryFile(const QString& fileName) {
    for (const QString& folder : ResourceLibrary::Folders()) {
        const QFileInfo candidate(QDir(folder).filePath(fileName));
        if (candidate.isFile()) {
            return candidate.filePath();
        }
    }
    return {};
}

const QString SharpSuffix = QStringLiteral("@2x");

// A format with an alpha channel says nothing about the pixels: a picture keeps its alpha only when some
// pixel is not fully opaque, so that opaque pictures stay in the format pixel work expects of them.
QImage ToWorkingFormat(const QImage& image) {
    if (image.hasAlphaChannel()) {
        QImage withAlpha = image.convertToFormat(QImage::Format_RGBA8888);
        for (int y = 0; y < withAlpha.height(); ++y) {
            const uchar* line = withAlpha.constScanLine(y);
            for (int x = 0; x < withAlpha.width(); ++x) {
                if (line[4 * x + 3] != 0xFF) {
                    return withAlpha;
                }
            }
        }
    }
    return image.convertToFormat(QImage::Format_RGB888);
}

QImage DecodeBitmap(const QByteArray& data, const char* readerFormat) {
    QBuffer buffer;
    buffer.setData(data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, readerFormat);
    reader.setAutoDetectImageFormat(false);
    // The header tells the size before a single pixel is allocated.
    const QSize size = reader.size();
    if (!size.isValid() || size.isEmpty() || size.width() > MaxBitmapSide || size.height() > MaxBitmapSide) {
        return {};
    }
    const AllocationLimitScope allocationLimit;
    QImage image;
    if (!reader.read(&image)) {
        return {};
    }
    return ToWorkingFormat(image);
}

bool IsDecimalId(QByteArrayView text) {
    return !text.isEmpty() && text.size() <= 5 &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

QHash<int, QString> ParseStrings(const QByteArray& text) {
    QHash<int, QString> strings;
    QByteArrayView rest(text);
    if (rest.startsWith("\xEF\xBB\xBF")) {
        rest = rest.sliced(3);
    }
    while (!rest.isEmpty()) {
        const qsizetype end = rest.indexOf('\n');
        QByteArrayView line = end < 0 ? rest : rest.first(end);
        rest = end < 0 ? QByteArrayView() : rest.sliced(end + 1);
        if (line.endsWith('\r')) {
            line.chop(1);
        }
        if (line.trimmed().isEmpty() || line.startsWith('#')) {
            continue;
        }
        const qsizetype tab = line.indexOf('\t');
        if (tab < 0 || !IsDecimalId(line.first(tab))) {
            continue;
        }
        const int id = line.first(tab).toInt();
        if (id > MaxStringId || strings.contains(id)) {
            continue;
        }
        // Stateless: a sequence cut off at the line's end is an error too, not a character left pending.
        QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        const QString value = decoder.decode(line.sliced(tab + 1));
        if (decoder.hasError()) {
            continue;
        }
        strings.insert(id, value);
    }
    return strings;
}
} // namespace

// XDG_DATA_HOME counts only as an absolute path, as the XDG rules say; Qt's own lookup would take a
// relative one as well.
QString ResourceLibrary::PlayerFolder() {
    const QString dataHome = qEnvironmentVariable("XDG_DATA_HOME");
    if (QDir::isAbsolutePath(dataHome)) {
        return QDir::cleanPath(dataHome + QStringLiteral("/poker"));
    }
    const QString home = qEnvironmentVariable("HOME");
    return QDir::isAbsolutePath(home) ? QDir::cleanPath(home + QStringLiteral("/.local/share/poker"))
                                      : QString();
}

QStringList ResourceLibrary::Folders() {
    QStringList folders;
    if (QCoreApplication::instance()) {
        folders << QCoreApplication::applicationDirPath();
    }
    folders << QDir::currentPath();
    const QString player = PlayerFolder();
    if (!player.isEmpty() && !folders.contains(player)) {
        folders << player;
    }
    return folders;
}

QString ResourceLibrary::Locate(const QString& fileName) {
    return IsBareFileName(fileName) ? FindLibraryFile(fileName) : QString();
}

std::unique_ptr<ResourceLibrary> ResourceLibrary::Open(const QString& fileName) {
    const QString path = Locate(fileName);
    if (path.isEmpty()) {
        return nullptr;
    }
    int error = 0;
    zip_t* archive = zip_open(QFile::encodeName(path).constData(), ZIP_RDONLY, &error);
    if (!archive) {
        return nullptr;
    }
    return std::unique_ptr<ResourceLibrary>(new ResourceLibrary(archive));
}

ResourceLibrary::ResourceLibrary(zip* archive) : Archive(archive) {
    const zip_int64_t count = zip_get_num_entries(archive, 0);
    for (zip_int64_t index = 0; index < count; ++index) {
        const char* name = zip_get_name(archive, zip_uint64_t(index), ZIP_FL_ENC_GUESS);
        if (!name) {
            continue;
        }
        const QString key = QString::fromUtf8(name).toLower();
        // Resources are top-level entries; folders of the archive (with either separator) hold none.
        if (key.contains(QLatin1Char('/')) || key.contains(QLatin1Char('\\'))) {
            continue;
        }
        if (!EntryIndex.contains(key)) {
            EntryIndex.insert(key, zip_uint64_t(index));
        }
    }
}

ResourceLibrary::~ResourceLibrary() {
    // Read-only: there is nothing to write back.
    zip_discard(Archive);
}

std::optional<QByteArray> ResourceLibrary::ReadEntry(const QString& entryName, qint64 limit) const {
    const auto found = EntryIndex.constFind(entryName);
    if (found == EntryIndex.cend()) {
        return std::nullopt;
    }
    zip_stat_t stat;
    zip_stat_init(&stat);
    if (zip_stat_index(Archive, *found, 0, &stat) != 0 || !(stat.valid & ZIP_STAT_SIZE) ||
        stat.size > zip_uint64_t(limit)) {
        return std::nullopt;
    }
    const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> file(zip_fopen_index(Archive, *found, 0),
                                                                  &zip_fclose);
    if (!file) {
        return std::nullopt;
    }
    QByteArray data(qsizetype(stat.size), Qt::Uninitialized);
    qsizetype filled = 0;
    while (filled < data.size()) {
        const zip_int64_t got =
            zip_fread(file.get(), data.data() + filled, zip_uint64_t(data.size() - filled));
        if (got <= 0) {
            return std::nullopt;
        }
        filled += qsizetype(got);
    }
    // One read past the end: libzip checks the checksum there, and data longer than the archive declared
    // (a header that lies to get past the size limit) shows up as a byte too many.
    char extra = 0;
    if (zip_fread(file.get(), &extra, 1) != 0) {
        return std::nullopt;
    }
    return data;
}

ResourceLibrary::EncodedBitmap ResourceLibrary::ReadBitmap(const QString& name) const {
    const QString key = name.toLower();
    EncodedBitmap bitmap;
    for (const BitmapFormat& format : BitmapFormats) {
        if (std::optional<QByteArray> data =
                ReadEntry(key + QLatin1String(format.Extension), MaxBitmapEntrySize)) {
            bitmap.Candidates.append({std::move(*data), format.ReaderFormat});
        }
    }
    return bitmap;
}

QImage ResourceLibrary::EncodedBitmap::Decode() const {
    for (const Candidate& candidate : Candidates) {
        const QImage image = DecodeBitmap(candidate.Data, candidate.ReaderFormat);
        if (!image.isNull()) {
            return image;
        }
    }
    return {};
}

qsizetype ResourceLibrary::EncodedBitmap::ByteSize() const {
    qsizetype size = 0;
    for (const Candidate& candidate : Candidates) {
        size += candidate.Data.size();
    }
    return size;
}

QImage ResourceLibrary::LoadBitmap(const QString& name) const {
    // One format at a time, as Decode() tries them, so that NAME.bmp is read only when NAME.png is
    // missing or does not decode.
    const QString key = name.toLower();
    for (const BitmapFormat& format : BitmapFormats) {
        if (const std::optional<QByteArray> data =
                ReadEntry(key + QLatin1String(format.Extension), MaxBitmapEntrySize)) {
            const QImage image = DecodeBitmap(*data, format.ReaderFormat);
            if (!image.isNull()) {
                return image;
            }
        }
    }
    return {};
}

QImage ResourceLibrary::LoadBitmap(const QString& name, qreal devicePixelRatio) const {
    QImage plain = LoadBitmap(name);
    if (devicePixelRatio <= 1 || plain.isNull()) {
        return plain;
    }
    return SharpOrPlain(plain, LoadBitmap(SharpName(name)));
}

QString ResourceLibrary::SharpName(const QString& name) {
    return name + SharpSuffix;
}

bool ResourceLibrary::HasBitmap(const QString& name) const {
    return !LoadBitmap(name).isNull();
}

QString ResourceLibrary::LoadString(int id) const {
    if (!Strings) {
        Strings = ParseStrings(ReadEntry(StringsEntryName, MaxStringsEntrySize).value_or(QByteArray()));
    }
    return Strings->value(id);
}
