// The library reader opens files that players make and swap themselves: whatever lies in them, it must
// hand out the pictures and texts that are there and treat the rest as missing, never crash or balloon.
#include "ResourceLibrary.h"

#include "support/TemporaryWorkingDir.h"
#include "support/TestArchive.h"

#include <QCoreApplication>
#include <QtEndian>
#include <QtTest>
#include <optional>

namespace {
// Builds ZIP archives in memory, some of them damaged byte by byte, opens them through
// ResourceLibrary and checks what it hands out. A test typically writes its archive to a working
// folder made afresh in init, opens it by its bare name and asks for pictures by name or texts by
// number. Open is expected to fail for a file that is no archive or a name that is more than a
// file name; trouble inside an archive should instead cost just the entry concerned. The helpers
// before the class produce sizes, checksums and headers that an ordinary encoder would not write.
constexpr QRgb Red = 0xFFFF0000;
constexpr QRgb Green = 0xFF00FF00;
constexpr QRgb Blue = 0xFF0000FF;
constexpr QRgb Yellow = 0xFFFFFF00;
constexpr QRgb Magenta = 0xFFFF00FF;
constexpr QRgb Orange = 0xFFFF8000;
constexpr QRgb Slate = 0xFF0A141E;

constexpr qsizetype MiB = 1024 * 1024;

const QString LibraryName = QStringLiteral("deck.col");

QByteArray Png(int width, int height, QRgb color) {
    return EncodedImage(SolidImage(width, height, color), "PNG");
}

// The CRC-32 used by PNG, worked out bit by bit: it starts with all ones, shifts right and ends
// inverted. 0 - (crc & 1) is all ones when the lowest bit is set and 0 otherwise, so the constant
// is mixed in just for a set bit.
quint32 Crc32(QByteArrayView bytes) {
    quint32 crc = 0xFFFFFFFF;
    for (const char byte : bytes) {
        // char may be signed; without the cast a byte such as 0xFF would extend to 32 ones and
        // upset the upper bits.
        crc ^= quint8(byte);
        for (int bit = 0; bit < 8; ++bit) {
            crc = (crc >> 1) ^ (0xEDB88320 & (0 - (crc & 1)));
        }
    }
    return ~crc;
}

// A real one-pixel PNG whose header (with a correct checksum, so the decoder believes it) claims another
// size.
QByteArray PngClaimingSize(quint32 width, quint32 height) {
    QByteArray png = Png(1, 1, Red);
    qToBigEndian(width, png.data() + 16);
    qToBigEndian(height, png.data() + 20);
    // The header chunk starts after 8 bytes of signature and 4 of length. Its checksum covers the
    // type and the data, 4 + 13 = 17 bytes from offset 12, and is stored right behind them at 12 +
    // 17 = 29. It has to be computed after both sizes are in.
    qToBigEndian(Crc32(QByteArrayView(png).sliced(12, 17)), png.data() + 29);
    return png;
}

// A BMP keeps its size as little-endian numbers at 18 and 22 and has no checksum to put right. A
// negative height is legal and means that the rows run from top to bottom.
QByteArray BmpClaimingSize(qint32 width, qint32 height) {
    QByteArray bmp = EncodedImage(SolidImage(1, 1, Red), "BMP");
    qToLittleEndian(width, bmp.data() + 18);
    qToLittleEndian(height, bmp.data() + 22);
    return bmp;
}

QByteArray PaddedTo(QByteArray bytes, qsizetype size, char padding) {
    bytes.append(size - bytes.size(), padding);
    return bytes;
}

// Damages the first entry of an archive the way a bad disk or a hostile tool would. Offsets are those of the
// ZIP local and central headers; the archive has no comment, so its end record is its last 22 bytes.
struct FirstEntry {
    // Bytes 16 to 19 of the end record give the offset of the central directory, where the first
    // entry's central header stands. It is read once, so the archive must keep its length while
    // this object is used; it must also outlive the object, as just a reference is kept.
    explicit FirstEntry(QByteArray& archive)
        : Archive(archive),
          Central(qFromLittleEndian<quint32>(archive.constData() + archive.size() - 22 + 16)) {}

    // A local header has 30 fixed bytes, then the name and an extra field whose lengths stand at
    // 26 and 28. For 2S.png without an extra field the data starts at 30 + 6 + 0 = 36.
    qsizetype DataOffset() const {
        return 30 + qFromLittleEndian<quint16>(Archive.constData() + 26) +
               qFromLittleEndian<quint16>(Archive.constData() + 28);
    }
    quint32 CompressedSize() const { return qFromLittleEndian<quint32>(Archive.constData() + 18); }
    quint32 Crc() const { return qFromLittleEndian<quint32>(Archive.constData() + 14); }
    // A ZIP entry's method, checksum and size stand in both its local and its central header, two
    // bytes further on in the central one. The setters change both copies, so a test meets the
    // intended damage and not merely a disagreement between headers.
    void SetMethod(quint16 method) {
        qToLittleEndian(method, Archive.data() + 8);
        qToLittleEndian(method, Archive.data() + Central + 10);
    }
    void SetCrc(quint32 crc) {
        qToLittleEndian(crc, Archive.data() + 14);
        qToLittleEndian(crc, Archive.data() + Central + 16);
    }
    void SetSize(quint32 size) {
        qToLittleEndian(size, Archive.data() + 22);
        qToLittleEndian(size, Archive.data() + Central + 24);
    }
    void FlipDataByte(qsizetype offset) { Archive[DataOffset() + offset] ^= 0x55; }

    QByteArray& Archive;
    qsizetype Central;
};

enum class Damage {
    None,
    DataByteFlipped,
    CrcWrong,
    DeclaredSizeSmaller,
    DeclaredSizeLarger,
    UnknownMethod,
    Encrypted
};

// The damaged entry is a good picture followed by padding that its decoder never reads, so only the
// reader's own checks can tell that something is wrong with it.
QByteArray DamagedArchive(bool stored, Damage damage) {
    const QByteArray png = Png(40, 30, Red);
    const QByteArray password = damage == Damage::Encrypted ? "secret" : "";
    QByteArray archive = ArchiveBytes(
        {{"2S.png", PaddedTo(png, png.size() + 1000, '\0'), stored, password}, {"OK.png", Png(2, 2, Green)}});
    FirstEntry entry(archive);
    switch (damage) {
    case Damage::None:
    case Damage::Encrypted:
        break;
    case Damage::DataByteFlipped:
        // The stored hit lands halfway into the 1000 padding bytes, so the picture's own bytes are
        // untouched; the deflated one lands 4 bytes before the end of the compressed stream.
        entry.FlipDataByte(stored ? png.size() + 500 : entry.CompressedSize() - 4);
        break;
    case Damage::CrcWrong:
        entry.SetCrc(entry.Crc() ^ 1);
        break;
    case Damage::DeclaredSizeSmaller:
        // Exactly the picture's length: it would still decode if the reader went by the declared
        // size, though 1000 more bytes follow. The case below claims 1000 bytes more than there
        // are.
        entry.SetSize(quint32(png.size()));
        break;
    case Damage::DeclaredSizeLarger:
        entry.SetSize(quint32(png.size() + 2000));
        break;
    case Damage::UnknownMethod:
        entry.SetMethod(77);
        break;
    }
    return archive;
}

// A strings.txt of exactly the given size: one text, then one long comment line.
QByteArray StringsOfSize(qsizetype size) {
    // The start is 9 bytes long; the padding brings it to size - 1 and the line break makes up the
    // last byte. A reader that accepts the file finds text 1, so loading it tells acceptance from
    // refusal.
    return PaddedTo("1\tHello\n#", size - 1, 'x') + '\n';
}
} // namespace

class TestResourceLibrary : public QObject {
    Q_OBJECT
private:
    std::optional<TemporaryWorkingDir> WorkingDir;

    QString ProgramFolderPath(const QString& name) const {
        return QDir(QCoreApplication::applicationDirPath()).filePath(name);
    }
    // A name of its own, because this file is also written beside the test program, outside the
    // working folder.
    static QString LookupOrderName() { return QStringLiteral("tst-resource-library-lookup.col"); }

    std::unique_ptr<ResourceLibrary> OpenArchive(const QByteArray& archive) {
        if (!WriteFile(WorkingDir->FilePath(LibraryName), archive)) {
            return nullptr;
        }
        // The bare name is looked up in the program's folder first and then in the current one, so
        // this finds the archive only while no deck.col lies beside the test program.
        return ResourceLibrary::Open(LibraryName);
    }

private slots:
    // QtTest calls init and cleanup around each data row, so a row starts without the files of the
    // one before.
    void init() { WorkingDir.emplace(); }
    void cleanup() {
        WorkingDir.reset();
        // Removed by hand, since it lies outside the working folder. cleanup also runs after a
        // failed check; for tests that made no such file the call just returns false.
        QFile::remove(ProgramFolderPath(LookupOrderName()));
    }

    void filesThatCannotBeLoaded_data() {
        QTest::addColumn<QString>("fileOnDisk");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("nameToOpen");

        const QByteArray valid = ArchiveBytes({{"BK1.png", Png(10, 10, Red)}});
        QTest::newRow("no such file") << QString() << QByteArray() << "absent.col";
        QTest::newRow("empty file") << LibraryName << QByteArray() << LibraryName;
        QTest::newRow("text file") << LibraryName << QByteArray("BK1\tnot an archive\n") << LibraryName;
        QTest::newRow("picture renamed") << LibraryName << Png(10, 10, Red) << LibraryName;
        QTest::newRow("archive cut in half") << LibraryName << valid.first(valid.size() / 2) << LibraryName;
        // Cutting 10 bytes leaves 12 of the 22 bytes of the end record, so its signature is still
        // there but the record is not whole.
        QTest::newRow("end record cut short") << LibraryName << valid.first(valid.size() - 10) << LibraryName;
        QTest::newRow("folder of that name") << LibraryName + "/" << QByteArray() << LibraryName;
        // From here on a valid archive lies on disk, so the refusal can come from the name alone.
        QTest::newRow("empty name") << LibraryName << valid << QString();
        QTest::newRow("dot") << LibraryName << valid << ".";
        QTest::newRow("name with a folder") << "sub/" + LibraryName << valid << "sub/" + LibraryName;
        // Resolves to the valid file in the current folder, yet is refused: the name has to be a
        // plain file name, wherever the path leads.
        QTest::newRow("name through a folder") << LibraryName << valid << "sub/../" + LibraryName;
        QTest::newRow("name from this folder") << LibraryName << valid << "./" + LibraryName;
        QTest::newRow("name with a backslash") << "sub\\" + LibraryName << valid << "sub\\" + LibraryName;
    }
    void filesThatCannotBeLoaded() {
        QFETCH(QString, fileOnDisk);
        QFETCH(QByteArray, content);
        QFETCH(QString, nameToOpen);
        QVERIFY(QDir().mkpath("sub"));
        if (fileOnDisk.endsWith('/')) {
            QVERIFY(QDir().mkpath(fileOnDisk));
        } else if (!fileOnDisk.isEmpty()) {
            QVERIFY(WriteFile(WorkingDir->FilePath(fileOnDisk), content));
        }
        QVERIFY(ResourceLibrary::Open(nameToOpen) == nullptr);
    }

    void emptyArchiveOpensWithNothingInIt() {
        const std::unique_ptr<ResourceLibrary> library = OpenArchive(ArchiveBytes({}));
        QVERIFY(library);
        QVERIFY(library->LoadBitmap("BK1").isNull());
        QVERIFY(!library->HasBitmap("BK1"));
        QCOMPARE(library->LoadString(1), QString());
    }

    void bitmaps_data() {
        // Opaque pictures are expected as RGB888 and those with real transparency as RGBA8888,
        // whatever the file held. For a missing picture the pixel and format columns are not
        // checked, so their values there are fillers.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QSize>("size"); // 0 x 0 for a missing bitmap
        QTest::addColumn<QRgb>("firstPixel");
        QTest::addColumn<QRgb>("lastPixel");
        QTest::addColumn<QImage::Format>("format");

        QTest::newRow("PNG") << "2S" << QSize(3, 2) << Red << Red << QImage::Format_RGB888;
        QTest::newRow("PNG, name in lower case")
            << "2s" << QSize(3, 2) << Red << Red << QImage::Format_RGB888;
        QTest::newRow("PNG, entry name in mixed case")
            << "Dt7" << QSize(4, 3) << Green << Green << QImage::Format_RGB888;
        QTest::newRow("BMP, entry name in mixed case")
            << "BK1" << QSize(2, 5) << Blue << Blue << QImage::Format_RGB888;
        // The archive below lists AH.bmp before AH.png, so it is the type and not the order of
        // entries that decides.
        QTest::newRow("PNG taken before BMP")
            << "AH" << QSize(2, 2) << Yellow << Yellow << QImage::Format_RGB888;
        // Finding KC.png is not enough: it fails to decode, and the search has to go on to KC.bmp.
        QTest::newRow("BMP when the PNG is no picture")
            << "KC" << QSize(1, 1) << Magenta << Magenta << QImage::Format_RGB888;
        QTest::newRow("transparency kept")
            << "5D" << QSize(2, 1) << QRgb(0) << Red << QImage::Format_RGBA8888;
        QTest::newRow("alpha channel, every pixel opaque")
            << "4D" << QSize(2, 1) << Blue << Red << QImage::Format_RGB888;
        QTest::newRow("PNG of 16 bits a channel")
            << "8C" << QSize(3, 3) << Slate << Slate << QImage::Format_RGB888;
        QTest::newRow("BMP with a palette")
            << "7S" << QSize(2, 2) << Orange << Orange << QImage::Format_RGB888;
        QTest::newRow("text as PNG") << "QD" << QSize(0, 0) << QRgb(0) << QRgb(0) << QImage::Format_RGB888;
        // The decoder is chosen by the entry's extension: a sound PNG under a .bmp name is
        // refused.
        QTest::newRow("PNG as BMP") << "JS" << QSize(0, 0) << QRgb(0) << QRgb(0) << QImage::Format_RGB888;
        QTest::newRow("PNG cut short") << "10H" << QSize(0, 0) << QRgb(0) << QRgb(0) << QImage::Format_RGB888;
        QTest::newRow("empty entry") << "6H" << QSize(0, 0) << QRgb(0) << QRgb(0) << QImage::Format_RGB888;
        QTest::newRow("entry in a folder")
            << "9C" << QSize(0, 0) << QRgb(0) << QRgb(0) << QImage::Format_RGB888;
        QTest::newRow("entry in a folder, named with it")
            << "deck/9C" << QSize(0, 0) << QRgb(0) << QRgb(0) << QImage::Format_RGB888;
        QTest::newRow("no entry") << "KS" << QSize(0, 0) << QRgb(0) << QRgb(0) << QImage::Format_RGB888;
    }
    void bitmaps() {
        QFETCH(QString, name);
        QFETCH(QSize, size);
        QFETCH(QRgb, firstPixel);
        QFETCH(QRgb, lastPixel);
        QFETCH(QImage::Format, format);

        QImage opaqueWithAlpha(2, 1, QImage::Format_ARGB32);
        opaqueWithAlpha.setPixel(0, 0, Blue);
        opaqueWithAlpha.setPixel(1, 0, Red);
        QImage halfTransparent(2, 1, QImage::Format_ARGB32);
        halfTransparent.setPixel(0, 0, qRgba(0, 0, 0, 0));
        halfTransparent.setPixel(1, 0, Red);
        QImage deep(3, 3, QImage::Format_RGBX64);
        // Slate has the channels 10, 20 and 30, all different, so a swap of channels or a wrong
        // scaling from 16 to 8 bits would show.
        deep.fill(QColor(Slate));
        const QByteArray deepPng = EncodedImage(deep, "PNG");
        QCOMPARE(deepPng.at(24), char(16)); // the bit depth in the PNG header
        QImage palette(2, 2, QImage::Format_Indexed8);
        palette.setColorTable({Orange});
        palette.fill(0);
        QImage noise(40, 40, QImage::Format_RGB32);
        // A varied pattern packs into far more bytes than a plain colour, so half the file still
        // has the header and breaks off inside the pixel data.
        for (int y = 0; y < noise.height(); ++y) {
            for (int x = 0; x < noise.width(); ++x) {
                noise.setPixel(x, y, qRgb(x * 37 % 256, y * 91 % 256, (x * y) % 256));
            }
        }
        const QByteArray noisePng = EncodedImage(noise, "PNG");
        const std::unique_ptr<ResourceLibrary> library = OpenArchive(ArchiveBytes({
            {"2S.png", Png(3, 2, Red)},
            {"2s.PNG", Png(5, 5, Blue)}, // differs only in case: the first entry counts
            {"dt7.PNG", Png(4, 3, Green)},
            {"Bk1.Bmp", EncodedImage(SolidImage(2, 5, Blue), "BMP")},
            {"AH.bmp", EncodedImage(SolidImage(3, 3, Magenta), "BMP")},
            {"AH.png", Png(2, 2, Yellow)},
            {"KC.png", "not a picture"},
            {"KC.bmp", EncodedImage(SolidImage(1, 1, Magenta), "BMP")},
            {"5D.png", EncodedImage(halfTransparent, "PNG")},
            {"4D.png", EncodedImage(opaqueWithAlpha, "PNG")},
            {"8C.png", deepPng},
            {"7S.bmp", EncodedImage(palette, "BMP")},
            {"QD.png", "not a picture either"},
            {"JS.bmp", Png(2, 2, Red)},
            {"10H.png", noisePng.first(noisePng.size() / 2)},
            {"6H.png", QByteArray()},
            {"deck/9C.png", Png(2, 2, Red)},
        }));
        QVERIFY(library);

        const QImage image = library->LoadBitmap(name);
        QCOMPARE(image.size(), size);
        QCOMPARE(library->HasBitmap(name), !size.isEmpty());
        if (!size.isEmpty()) {
            QCOMPARE(image.format(), format);
            QCOMPARE(image.pixel(0, 0), firstPixel);
            QCOMPARE(image.pixel(size.width() - 1, size.height() - 1), lastPixel);
        }
    }

    void duplicateEntryNames() {
        // libzip refuses to write two entries of one name, so the second name is put in by hand.
        QByteArray archive = ArchiveBytes({{"BK1.png", Png(2, 2, Red)}, {"XXX.png", Png(2, 2, Blue)}});
        // Both names have 7 bytes, so the offsets and lengths in the headers stay right.
        archive.replace("XXX.png", "BK1.png");
        QCOMPARE(archive.count("BK1.png"), 4); // two local and two central headers
        const std::unique_ptr<ResourceLibrary> library = OpenArchive(archive);
        QVERIFY(library);
        QCOMPARE(library->LoadBitmap("BK1").pixel(0, 0), Red);
    }

    void pictureDimensions_data() {
        QTest::addColumn<QByteArray>("picture");
        QTest::addColumn<bool>("loads");

        QTest::newRow("4096 x 1") << Png(4096, 1, Red) << true;
        QTest::newRow("4097 x 1") << Png(4097, 1, Red) << false;
        QTest::newRow("1 x 4097") << Png(1, 4097, Red) << false;
        // Both sides at the limit of 4096 give 16777216 pixels, 64 MiB at 4 bytes each, and must
        // still load.
        QTest::newRow("4096 x 4096") << Png(4096, 4096, Red) << true;
        // 10000000000 pixels would need about 40 GB at 4 bytes each, so the size has to be refused
        // from the header, before memory is set aside.
        QTest::newRow("PNG claiming 100000 x 100000") << PngClaimingSize(100000, 100000) << false;
        // The claimed size is within the limit, but the data is enough for one pixel, so decoding
        // fails.
        QTest::newRow("PNG claiming 4096 x 4096 of one pixel") << PngClaimingSize(4096, 4096) << false;
        QTest::newRow("BMP claiming 100000 x 100000") << BmpClaimingSize(100000, 100000) << false;
        // A check for sides above 4096 alone would let a height of -100000 through; its magnitude
        // counts.
        QTest::newRow("BMP claiming 100000 x -100000") << BmpClaimingSize(100000, -100000) << false;
    }
    void pictureDimensions() {
        QFETCH(QByteArray, picture);
        QFETCH(bool, loads);
        const char* entryName = picture.startsWith("BM") ? "BK1.bmp" : "BK1.png";
        const std::unique_ptr<ResourceLibrary> library = OpenArchive(ArchiveBytes({{entryName, picture}}));
        QVERIFY(library);
        QCOMPARE(!library->LoadBitmap("BK1").isNull(), loads);
    }

    void entrySizeLimits_data() {
        QTest::addColumn<QString>("entryName");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("loads");

        // A decoder stops at the end of the picture, so the padding shows the limit alone at work.
        const QByteArray png = Png(3, 3, Red);
        // 32 MiB is 33554432 bytes and is still accepted; one byte more is refused. The same edge
        // is tried for strings.txt at 1048576 bytes.
        QTest::newRow("picture of 32 MiB") << "BK1.png" << PaddedTo(png, 32 * MiB, '\0') << true;
        QTest::newRow("picture of 32 MiB + 1") << "BK1.png" << PaddedTo(png, 32 * MiB + 1, '\0') << false;
        QTest::newRow("strings.txt of 1 MiB") << "strings.txt" << StringsOfSize(MiB) << true;
        QTest::newRow("strings.txt of 1 MiB + 1") << "strings.txt" << StringsOfSize(MiB + 1) << false;
    }
    void entrySizeLimits() {
        QFETCH(QString, entryName);
        QFETCH(QByteArray, content);
        QFETCH(bool, loads);
        const std::unique_ptr<ResourceLibrary> library = OpenArchive(ArchiveBytes({{entryName, content}}));
        QVERIFY(library);
        const bool loaded =
            entryName == "strings.txt" ? library->LoadString(1) == "Hello" : library->HasBitmap("BK1");
        QCOMPARE(loaded, loads);
    }

    void damagedEntries_data() {
        QTest::addColumn<QByteArray>("archive");
        QTest::addColumn<bool>("loads");

        QTest::newRow("stored, intact") << DamagedArchive(true, Damage::None) << true;
        QTest::newRow("deflated, intact") << DamagedArchive(false, Damage::None) << true;
        QTest::newRow("stored, a byte changed") << DamagedArchive(true, Damage::DataByteFlipped) << false;
        QTest::newRow("deflated, a byte changed") << DamagedArchive(false, Damage::DataByteFlipped) << false;
        QTest::newRow("stored, checksum wrong") << DamagedArchive(true, Damage::CrcWrong) << false;
        QTest::newRow("declared size smaller than the data")
            << DamagedArchive(false, Damage::DeclaredSizeSmaller) << false;
        QTest::newRow("declared size larger than the data")
            << DamagedArchive(false, Damage::DeclaredSizeLarger) << false;
        QTest::newRow("unknown compression method") << DamagedArchive(false, Damage::UnknownMethod) << false;
        QTest::newRow("encrypted") << DamagedArchive(false, Damage::Encrypted) << false;
    }
    void damagedEntries() {
        QFETCH(QByteArray, archive);
        QFETCH(bool, loads);
        const std::unique_ptr<ResourceLibrary> library = OpenArchive(archive);
        QVERIFY(library);
        QCOMPARE(library->LoadBitmap("2S").size(), loads ? QSize(40, 30) : QSize(0, 0));
        // The damage stays with its entry.
        QCOMPARE(library->LoadBitmap("OK").pixel(1, 1), Green);
    }

    void strings_data() {
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("text");

        QTest::newRow("after the byte-order mark, CRLF") << 1 << "Deal";
        QTest::newRow("comment line") << 15 << "";
        QTest::newRow("Cyrillic") << 3 << QString::fromUtf8("Сдать карты");
        QTest::newRow("tab inside the text") << 4 << "one\ttwo";
        QTest::newRow("first of two lines with one id") << 5 << "first";
        QTest::newRow("empty text") << 6 << "";
        QTest::newRow("negative id") << -7 << "";
        QTest::newRow("id with a plus sign") << 8 << "";
        QTest::newRow("id after a space") << 9 << "";
        QTest::newRow("id before a space") << 10 << "";
        QTest::newRow("line without a tab") << 11 << "";
        QTest::newRow("text that is not UTF-8") << 12 << "";
        // E2 82 are the first two bytes of a three-byte character. In the next row a carriage
        // return follows, which must not hide that the character is incomplete.
        QTest::newRow("text ending in a cut-off character") << 16 << "";
        QTest::newRow("text ending in a cut-off character, CRLF") << 17 << "";
        QTest::newRow("highest id") << 65535 << "top";
        QTest::newRow("id above the highest") << 65536 << "";
        // The line's id is 4294967296, or 2 to the power 32, which wraps to 0 in 32 bits; asking
        // for 0 shows whether it was cut down that way.
        QTest::newRow("id too long for a number") << 0 << "";
        QTest::newRow("last line without a line break") << 13 << "last";
        QTest::newRow("no such id") << 14 << "";
        QTest::newRow("the line after a blank one") << 2 << "after blank lines";
    }
    void strings() {
        QFETCH(int, id);
        QFETCH(QString, text);
        // The byte-order mark is a literal of its own, because a hex escape takes in as many hex
        // digits as follow: joined to the next literal, it would swallow the 1 of the first id.
        const QByteArray table =
            "\xEF\xBB\xBF"
            "1\tDeal\r\n"
            "#15\tcommented out\n"
            "\n"
            "  \t \r\n"
            "2\tafter blank lines\n"
            "3\t\xD0\xA1\xD0\xB4\xD0\xB0\xD1\x82\xD1\x8C \xD0\xBA\xD0\xB0\xD1\x80\xD1\x82\xD1\x8B\n"
            "4\tone\ttwo\n"
            "5\tfirst\n"
            "5\tsecond\n"
            "6\t\n"
            "-7\tnegative\n"
            "+8\tplus\n"
            " 9\tspace before\n"
            "10 \tspace after\n"
            "11 no tab\n"
            "12\tbad \xFF\xFE bytes\n"
            "16\tmid \xE2\x82\n"
            "17\tmid \xE2\x82\r\n"
            "65535\ttop\n"
            "65536\tbeyond\n"
            "4294967296\twraps to 0\n"
            "13\tlast";
        // The entry name in capitals also shows that strings.txt is found without regard to case.
        const std::unique_ptr<ResourceLibrary> library = OpenArchive(ArchiveBytes({{"STRINGS.TXT", table}}));
        QVERIFY(library);
        QCOMPARE(library->LoadString(id), text);
    }

    void lookupOrder_data() {
        // What the library of each folder shows as BK1 ("red" or "blue"), "broken" for a file that is no
        // archive, nothing for no file; and what is found, nothing when the library cannot be loaded.
        QTest::addColumn<QString>("inProgramFolder");
        QTest::addColumn<QString>("inCurrentFolder");
        QTest::addColumn<QString>("found");

        const QString red = QStringLiteral("red");
        const QString blue = QStringLiteral("blue");
        const QString broken = QStringLiteral("broken");
        const QString none;
        QTest::newRow("both: program folder first") << red << blue << red;
        QTest::newRow("program folder only") << red << none << red;
        QTest::newRow("current folder only") << none << blue << blue;
        // The first file found decides: a broken one in the program's folder is not passed over
        // for the good one in the current folder.
        QTest::newRow("broken file in the program folder") << broken << blue << none;
        QTest::newRow("neither") << none << none << none;
    }
    void lookupOrder() {
        QFETCH(QString, inProgramFolder);
        QFETCH(QString, inCurrentFolder);
        QFETCH(QString, found);
        // The return type is spelled out because the two returns give a string literal and a
        // QByteArray, from which no common type could be deduced.
        const auto contentOf = [](const QString& kind) -> QByteArray {
            if (kind == "broken") {
                return "not an archive";
            }
            return ArchiveBytes({{"BK1.png", Png(1, 1, kind == "red" ? Red : Blue)}});
        };
        if (!inProgramFolder.isEmpty()) {
            QVERIFY(WriteFile(ProgramFolderPath(LookupOrderName()), contentOf(inProgramFolder)));
        }
        if (!inCurrentFolder.isEmpty()) {
            QVERIFY(WriteFile(WorkingDir->FilePath(LookupOrderName()), contentOf(inCurrentFolder)));
        }
        const std::unique_ptr<ResourceLibrary> library = ResourceLibrary::Open(LookupOrderName());
        QCOMPARE(library != nullptr, !found.isEmpty());
        if (library) {
            QCOMPARE(library->LoadBitmap("BK1").pixel(0, 0), found == "red" ? Red : Blue);
        }
    }

    // NAME@2x is handed out only to a screen of a ratio above 1, only with NAME beside it and only at
    // exactly twice NAME's size; the picture then says it has ratio 2 and keeps NAME's logical size.
    void sharpPictures_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<qreal>("screenRatio");
        QTest::addColumn<QRgb>("colour"); // red for NAME, blue for NAME@2x, 0 for nothing
        QTest::addColumn<qreal>("pictureRatio");
        QTest::newRow("ordinary screen") << "BK1" << 1.0 << Red << 1.0;
        QTest::newRow("ratio 2") << "BK1" << 2.0 << Blue << 2.0;
        // No picture of ratio 1.5 is offered: the one for ratio 2 is given and says 2, which
        // leaves the scaling down to whoever draws it.
        QTest::newRow("ratio 1.5") << "BK1" << 1.5 << Blue << 2.0;
        QTest::newRow("ratio 2, name in lower case") << "bk1" << 2.0 << Blue << 2.0;
        QTest::newRow("ratio 2, BMP") << "BK2" << 2.0 << Blue << 2.0;
        QTest::newRow("ratio 2, no sharp picture") << "BK3" << 2.0 << Red << 1.0;
        // Twice 3 x 4 is 6 x 8, and this sharp picture is 6 x 9, so the ordinary one is used.
        QTest::newRow("ratio 2, sharp picture of the wrong size") << "BK4" << 2.0 << Red << 1.0;
        QTest::newRow("ratio 2, sharp picture that does not decode") << "BK5" << 2.0 << Red << 1.0;
        QTest::newRow("ratio 2, sharp picture alone") << "DT1" << 2.0 << QRgb(0) << 1.0;
    }
    void sharpPictures() {
        QFETCH(QString, name);
        QFETCH(qreal, screenRatio);
        QFETCH(QRgb, colour);
        QFETCH(qreal, pictureRatio);
        const std::unique_ptr<ResourceLibrary> library = OpenArchive(ArchiveBytes({
            {"BK1.png", Png(3, 4, Red)},
            {"bk1@2X.png", Png(6, 8, Blue)},
            {"BK2.png", Png(3, 4, Red)},
            {"BK2@2x.bmp", EncodedImage(SolidImage(6, 8, Blue), "BMP")},
            {"BK3.png", Png(3, 4, Red)},
            {"BK4.png", Png(3, 4, Red)},
            {"BK4@2x.png", Png(6, 9, Blue)},
            {"BK5.png", Png(3, 4, Red)},
            {"BK5@2x.png", "not a picture"},
            {"DT1@2x.png", Png(6, 8, Blue)},
        }));
        QVERIFY(library);
        const QImage image = library->LoadBitmap(name, screenRatio);
        if (colour == 0) {
            QVERIFY(image.isNull());
            return;
        }
        QCOMPARE(image.pixel(0, 0), colour);
        QCOMPARE(image.devicePixelRatio(), pictureRatio);
        // 6 x 8 pixels at ratio 2 and 3 x 4 at ratio 1 both come to 3 x 4 logical units, so a
        // layout does not depend on which was chosen.
        QCOMPARE(image.deviceIndependentSize(), QSizeF(3, 4));
    }

    // A QImage can be a mere view of memory owned by someone else. Reading a pixel after the
    // library is gone shows that this one does not depend on the library's data.
    void pictureOutlivesItsLibrary() {
        QImage image;
        {
            const std::unique_ptr<ResourceLibrary> library =
                OpenArchive(ArchiveBytes({{"DT1.png", Png(8, 8, Red)}}));
            QVERIFY(library);
            image = library->LoadBitmap("DT1");
        }
        // The file can go once the library is closed, and the picture stays.
        QVERIFY(QFile::remove(WorkingDir->FilePath(LibraryName)));
        QCOMPARE(image.size(), QSize(8, 8));
        QCOMPARE(image.pixel(7, 7), Red);
    }
};

// QImage works without a GUI, but the program folder's path comes from an application object, so a
// QCoreApplication is enough here.
QTEST_GUILESS_MAIN(TestResourceLibrary)
#include "tst_resource_library.moc"
