#pragma once

#include <QByteArray>
#include <QSet>
#include <QString>
#include <optional>

// The profile file: a small text file of sections and key=value lines that players read and edit by hand.
//
//   ; the table as it was left          a comment (';' or '#' first): kept as it stands, never read
//   [Settings]                          a section; the name ends at the first ']'
//   BGround=3                           a key and its value
//   maxmoney = 1000                     names match without regard to case; spaces around names and
//                                       values do not count
//   DeskColor=$00FF00                   integers: decimal with an optional minus, or hexadecimal
//   GStart=0xFF                         after '$' or '0x'
//   DTDLL=dtop01.dll                    texts: the rest of the line
//   [Position]
//   Left=100
//
// Reading takes whatever lies in the file and never fails:
// - Lines end with LF or CR LF; a UTF-8 byte-order mark at the start is skipped. Names and values are
//   UTF-8; bytes that are not read as a name or value may be anything.
// - A section runs from its line to the next section line; key lines before the first section belong to
//   none and are never read. A line that is no section, comment or key (no '=') is ignored.
// - When a section name or a key name within a section appears twice, the first one is read and written;
//   the later ones stay in the file as they are.
// - A value is read up to its first 2047 characters.
// - An integer is "-" (optional) and decimal digits within 32 bits, or "$", "0x" or "0X" and hexadecimal
//   digits up to FFFFFFFF taken as a 32-bit pattern ($FF000000 is a negative number, as colour values
//   are). Anything else, and a missing key, gives the caller's default. A Boolean is an integer, true
//   unless 0.
// - A file that is missing or cannot be read counts as empty. So does anything that is no regular file (a
//   FIFO, a device, a folder) or a file over 1 MiB; such a file is refused: UpdateFile leaves it as it is.
//
// The file written is never over 1 MiB either, so that it is always one that is read again. When the
// written keys would take it past the limit, lines go from the end of the file backwards until it fits:
// first lines that are never read (comments, blank lines, lines of no key, keys and sections that come
// again, anything before the first section), then, only when those are not enough, the other keys and
// sections that nothing wrote this time. What was written this time always stays; when that alone is over
// the limit, nothing is written.
//
// Writing changes the text in memory; UpdateFile puts it on disk in one go:
// - A key that is there has its line replaced in place, keeping the line's end; a new key goes after the
//   last line of its section that is not blank, a new section to the end of the file. New lines end like
//   the file's first line (LF when it has none). Every other line stays byte for byte as it was.
// - Integers are written in decimal, Booleans as "1" and "0". A value is one line: a text written with a
//   line break (LF or CR LF) in it keeps what comes before the break; a lone CR inside a value is kept, as
//   the reader keeps it.
// - The new file is written beside the old one and renamed over it, so that a crash or a full disk never
//   leaves half a file: when writing fails, the old file is left as it was. Only where nothing can be
//   made beside it (a folder that may not be written into) is the file written over in place, without
//   that guard.
class TIniFile {
public:
    /// Reads the file at that path once; later reads and writes work on that copy.
    explicit TIniFile(const QString& fileName);

    /// The path the file was read from and is written to.
    const QString& FileName() const { return fileName; }

    /// The key's value as text; the default when the section or the key is missing.
    QString ReadString(const QString& section, const QString& key, const QString& defaultValue) const;
    /// The key's value as an integer; the default when missing or not an integer.
    int ReadInteger(const QString& section, const QString& key, int defaultValue) const;
    /// The key's value as a Boolean (any integer but 0 is true); the default when missing or not an integer.
    bool ReadBool(const QString& section, const QString& key, bool defaultValue) const;

    void WriteString(const QString& section, const QString& key, const QString& value);
    void WriteInteger(const QString& section, const QString& key, int value);
    void WriteBool(const QString& section, const QString& key, bool value);

    /// Puts the text on disk, replacing the file at once. False when it cannot be written or was refused;
    /// the old file is then left as it was.
    bool UpdateFile() const;

private:
    // Where a key is in the text, or where it would go: byte offsets into Content.
    struct Place {
        bool SectionFound = false;
        bool KeyFound = false;
        qsizetype LineStart = 0; // the key's line, without its line end
        qsizetype LineEnd = 0;
        qsizetype InsertAt = 0; // after the section's last line that is not blank
    };

    Place Find(const QString& section, const QString& key) const;
    // The text to put on disk: Content, with lines dropped as the header says when it is over the limit;
    // nothing when even the lines written this time do not fit.
    std::optional<QByteArray> TextWithinLimit(qsizetype markSize) const;

    QString fileName;
    QByteArray Content; // the file's bytes after its byte-order mark
    bool ByteOrderMarkRead = false;
    bool Refused = false; // no regular file, or too large: neither read nor written
    QByteArray LineBreak;
    // The keys written since the file was read, and their sections, by their case-folded names.
    QSet<QString> WrittenKeys;
    QSet<QString> WrittenSections;
};
