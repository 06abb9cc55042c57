#pragma once

#include <QHash>
#include <QImage>
#include <QList>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

struct zip;

// A picture or string library: a ZIP archive found by its file name alone. Players build their own decks
// and backgrounds with an image editor and a ZIP tool, so the format is kept that simple:
//
//   coloda05.col                 (any file name; the extension means nothing to the reader)
//   +-- BK1.png                  bitmap resource "BK1"
//   +-- BK1@2x.png               the same picture at twice the width and height, for high-density screens
//   +-- bk2.PNG                  bitmap resource "BK2": names match without regard to case
//   +-- 10H.bmp                  bitmap resource "10H": NAME.bmp is read when there is no usable NAME.png
//   +-- strings.txt              string resources (the string library only)
//
// - Bitmaps are the top-level entries NAME.png (a PNG) and NAME.bmp (a BMP); the extension names the format,
//   and an entry inside a folder of the archive is not a resource. When two entries have one name, whatever
//   the case of its letters, the first in the archive counts. A picture keeps its transparency, so that the
//   rounded corners of a card show the table under them: a picture with any pixel that is not fully opaque
//   comes back as QImage::Format_RGBA8888 (straight, not premultiplied alpha), every other one as
//   QImage::Format_RGB888.
// - NAME@2x.png (or NAME@2x.bmp) beside NAME.png is an optional sharper copy for screens with a device pixel
//   ratio above 1: exactly twice the width and height of NAME. A deck without it works everywhere; one
//   whose size is not exactly twice NAME's is ignored, so that it can never change the size of a card.
// - strings.txt is UTF-8, one text a line: `id<TAB>text`, the id a decimal number 0..65535 without sign or
//   spaces, the text everything after the first tab up to the line end (LF or CRLF), kept whole: cutting
//   texts to their slots is the caller's business. A byte-order mark at the start, blank lines and lines
//   starting with '#' are skipped, and so is every bad line: no tab, a bad id, text that is not UTF-8. The
//   first line of an id counts.
// - The library cannot be loaded when no file of that name lies in the program's folder or, failing that,
//   in the current directory or the player's folder (Folders()), when the first file found is not a
//   readable ZIP archive, or when the name is
//   not a bare file name (empty, ".", "..", or with a '/' or '\' in it): the settings file holds a bare name,
//   and a name typed into it must not reach any other folder.
// - An entry that cannot be used counts as missing, never as a failure of the library: a picture entry over
//   32 MiB or a strings.txt over 1 MiB (uncompressed), data that does not decompress to what the archive
//   says (damaged, encrypted, unknown method), a picture that does not decode, or one wider or higher than
//   4096 pixels.
class ResourceLibrary {
public:
    /// A bitmap's entries as read from the library, not yet decoded: reading needs the library open,
    /// decoding does not. Decode() gives what LoadBitmap(name) would have given then.
    class EncodedBitmap {
    public:
        QImage Decode() const;
        /// The bytes held: what keeping the bitmap to decode later costs.
        qsizetype ByteSize() const;

    private:
        friend class ResourceLibrary;
        struct Candidate {
            QByteArray Data;
            const char* ReaderFormat;
        };
        // NAME.png first, then NAME.bmp: the first that decodes counts.
        QList<Candidate> Candidates;
    };

    /// The player's own folder for libraries: $XDG_DATA_HOME/poker, or ~/.local/share/poker when that is
    /// not an absolute path; empty without a home folder. It need not exist.
    static QString PlayerFolder();
    /// The folders a library is looked up in, in order: the program's, the current directory, the player's.
    static QStringList Folders();
    /// Opens a library by file name: the first of Folders() that holds a file of that name. Null when it
    /// cannot be loaded.
    static std::unique_ptr<ResourceLibrary> Open(const QString& fileName);
    /// The path of the file that Open would open for that file name; empty when there is none.
    static QString Locate(const QString& fileName);
    /// The bitmap of that resource name (case-insensitive), empty when missing, oversized or undecodable.
    QImage LoadBitmap(const QString& name) const;
    /// The entries of that bitmap, to be decoded later, after the library is closed.
    EncodedBitmap ReadBitmap(const QString& name) const;
    /// The bitmap for a screen of that device pixel ratio: above 1, the NAME@2x picture when the library
    /// has a usable one, with its devicePixelRatio set to 2, so that its deviceIndependentSize() is NAME's
    /// size; otherwise the same as LoadBitmap(name).
    QImage LoadBitmap(const QString& name, qreal devicePixelRatio) const;
    /// The name of a bitmap's sharper copy for high-density screens: NAME@2x.
    static QString SharpName(const QString& name);
    /// True when the library holds a readable bitmap of that name.
    bool HasBitmap(const QString& name) const;
    /// The text of a string id, empty when missing.
    QString LoadString(int id) const;
    ~ResourceLibrary(); // closes the archive

    ResourceLibrary(const ResourceLibrary&) = delete;
    ResourceLibrary& operator=(const ResourceLibrary&) = delete;

private:
    explicit ResourceLibrary(zip* archive);

    // The uncompressed bytes of an entry (its name in lower case); nothing when it is missing, larger than
    // the limit or unreadable.
    std::optional<QByteArray> ReadEntry(const QString& entryName, qint64 limit) const;

    zip* Archive;
    QHash<QString, quint64> EntryIndex; // lower-case entry name -> index of its first entry
    // strings.txt is parsed at the first LoadString, once for the whole life of the library.
    mutable std::optional<QHash<int, QString>> Strings;
};
