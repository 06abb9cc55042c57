#include "IniFile.h"

#include <QAnyStringView>
#include <QByteArrayView>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <limits>
#include <optional>
#include <vector>

namespace {
constexpr qsizetype MaxValueLength = 2047;
// Far above any settings file a player keeps, and small enough that reading and writing it back stay quick.
// The reader's limit and the writer's are one, so that whatever the game writes it reads again.
constexpr qint64 MaxFileSize = 1024 * 1024;
constexpr QByteArrayView ByteOrderMark("\xEF\xBB\xBF");

bool SameName(QByteArrayView inFile, const QString& name) {
    return QAnyStringView::compare(QUtf8StringView(inFile), name, Qt::CaseInsensitive) == 0;
}

bool IsComment(QByteArrayView trimmedLine) {
    return trimmedLine.startsWith(';') || trimmedLine.startsWith('#');
}

// The name of a section line (trimmed, starting with '['): up to the first ']' or the line's end.
QByteArrayView SectionName(QByteArrayView trimmedLine) {
    const QByteArrayView rest = trimmedLine.sliced(1);
    const qsizetype close = rest.indexOf(']');
    return (close < 0 ? rest : rest.first(close)).trimmed();
}

bool IsDecimalDigit(QChar character) {
    return character >= u'0' && character <= u'9';
}

std::optional<int> HexDigitValue(QChar character) {
    if (IsDecimalDigit(character)) {
        return character.unicode() - u'0';
    }
    const char16_t lower = character.toLower().unicode();
    if (lower >= u'a' && lower <= u'f') {
        return lower - u'a' + 10;
    }
    return std::nullopt;
}

// Hexadecimal digits up to FFFFFFFF, taken as a 32-bit pattern so that colour values with their top byte
// set come back as the negative numbers they are stored as.
std::optional<int> ParseHexadecimal(QStringView digits) {
    if (digits.isEmpty()) {
        return std::nullopt;
    }
    quint64 value = 0;
    for (const QChar character : digits) {
        const std::optional<int> digit = HexDigitValue(character);
        if (!digit) {
            return std::nullopt;
        }
        value = value * 16 + quint64(*digit);
        if (value > 0xFFFFFFFFU) {
            return std::nullopt;
        }
    }
    return int(quint32(value));
}

std::optional<int> ParseDecimal(QStringView text) {
    const bool negative = text.startsWith(u'-');
    const QStringView digits = negative ? text.sliced(1) : text;
    if (digits.isEmpty()) {
        return std::nullopt;
    }
    const qint64 limit =
        negative ? -qint64(std::numeric_limits<int>::min()) : std::numeric_limits<int>::max();
    qint64 value = 0;
    for (const QChar character : digits) {
        if (!IsDecimalDigit(character)) {
            return std::nullopt;
        }
        value = value * 10 + (character.unicode() - u'0');
        if (value > limit) {
            return std::nullopt;
        }
    }
    return int(negative ? -value : value);
}

std::optional<int> ParseInteger(QStringView text) {
    if (text.startsWith(u'$')) {
        return ParseHexadecimal(text.sliced(1));
    }
    if (text.startsWith(u"0x", Qt::CaseInsensitive)) {
        return ParseHexadecimal(text.sliced(2));
    }
    return ParseDecimal(text);
}

// A name as the file's names are matched, without regard to case.
QString FoldedName(QByteArrayView name) {
    return QString::fromUtf8(name).toCaseFolded();
}

QString KeyId(const QString& foldedSection, const QString& foldedKey) {
    return foldedSection + u'\n' + foldedKey;
}

// One line of the text, from its first byte to the first of the next line, and what becomes of it when the
// text is too long.
struct TextLine {
    qsizetype Start = 0;
    qsizetype Next = 0;
    bool Read = false;    // a reader reads it: a section that is the first of its name, or a key within one
    bool Written = false; // a key written this time, or the section line it belongs to
    bool Dropped = false;
};

// The lines of the text, each marked as read or written; the same rules as the reader's.
std::vector<TextLine> LinesOf(QByteArrayView text, const QSet<QString>& writtenKeys,
                              const QSet<QString>& writtenSections) {
    std::vector<TextLine> lines;
    QSet<QString> sectionsSeen;
    QSet<QString> keysSeen;
    QString section;
    bool firstOfItsName = false;
    qsizetype position = 0;
    while (position < text.size()) {
        const qsizetype newline = text.indexOf('\n', position);
        TextLine line{position, newline < 0 ? text.size() : newline + 1};
        const QByteArrayView trimmed = text.sliced(position, line.Next - position).trimmed();
        if (trimmed.startsWith('[')) {
            section = FoldedName(SectionName(trimmed));
            firstOfItsName = !sectionsSeen.contains(section);
            sectionsSeen.insert(section);
            line.Read = firstOfItsName;
            line.Written = firstOfItsName && writtenSections.contains(section);
        } else if (firstOfItsName && !IsComment(trimmed) && trimmed.contains('=')) {
            const QString key = KeyId(section, FoldedName(trimmed.first(trimmed.indexOf('=')).trimmed()));
            line.Read = !keysSeen.contains(key);
            line.Written = line.Read && writtenKeys.contains(key);
            keysSeen.insert(key);
        }
        lines.push_back(line);
        position = line.Next;
    }
    return lines;
}

// A value is one line of the file: it ends where the reader sees a line end, at an LF or a CR LF. A lone
// CR inside it is a character of the value, as it was when the reader read it.
QString FirstLineOf(const QString& value) {
    const qsizetype lineFeed = value.indexOf(u'\n');
    QStringView line = lineFeed < 0 ? QStringView(value) : QStringView(value).first(lineFeed);
    if (line.endsWith(u'\r')) {
        line.chop(1);
    }
    return line.toString();
}
} // namespace

TIniFile::TIniFile(const QString& fileName) : fileName(fileName) {
    // Opening a FIFO would wait for a writer for good, and a device never ends: only a regular file is read.
    const QFileInfo info(fileName);
    Refused = info.exists() && (!info.isFile() || info.size() > MaxFileSize);
    QFile file(fileName);
    if (!Refused && file.open(QIODevice::ReadOnly)) {
        // The file may have grown since it was looked at: never more than the limit is taken in.
        Content = file.read(MaxFileSize + 1);
        if (Content.size() > MaxFileSize) {
            Refused = true;
            Content.clear();
        }
    }
    if (Content.startsWith(ByteOrderMark)) {
        Content.remove(0, ByteOrderMark.size());
        ByteOrderMarkRead = true;
    }
    const qsizetype firstBreak = Content.indexOf('\n');
    LineBreak = firstBreak > 0 && Content.at(firstBreak - 1) == '\r' ? QByteArray("\r\n") : QByteArray("\n");
}

TIniFile::Place TIniFile::Find(const QString& section, const QString& key) const {
    Place place;
    const QByteArrayView text(Content);
    bool inside = false;
    qsizetype position = 0;
    while (position < text.size()) {
        const qsizetype newline = text.indexOf('\n', position);
        const qsizetype next = newline < 0 ? text.size() : newline + 1;
        qsizetype end = newline < 0 ? text.size() : newline;
        if (end > position && text.at(end - 1) == '\r') {
            --end;
        }
        const QByteArrayView line = text.sliced(position, end - position).trimmed();
        if (line.startsWith('[')) {
            if (inside) {
                break; // only the first section of a name counts
            }
            if (SameName(SectionName(line), section)) {
                inside = true;
                place.SectionFound = true;
                place.InsertAt = next;
            }
        } else if (inside && !line.isEmpty()) {
            place.InsertAt = next;
            const qsizetype equals = line.indexOf('=');
            if (!IsComment(line) && equals >= 0 && SameName(line.first(equals).trimmed(), key)) {
                place.KeyFound = true;
                place.LineStart = position;
                place.LineEnd = end;
                return place;
            }
        }
        position = next;
    }
    return place;
}

QString TIniFile::ReadString(const QString& section, const QString& key, const QString& defaultValue) const {
    const Place place = Find(section, key);
    if (!place.KeyFound) {
        return defaultValue;
    }
    const QByteArrayView line =
        QByteArrayView(Content).sliced(place.LineStart, place.LineEnd - place.LineStart);
    const QString value = QString::fromUtf8(line.sliced(line.indexOf('=') + 1).trimmed());
    return value.left(MaxValueLength);
}

int TIniFile::ReadInteger(const QString& section, const QString& key, int defaultValue) const {
    return ParseInteger(ReadString(section, key, QString())).value_or(defaultValue);
}

bool TIniFile::ReadBool(const QString& section, const QString& key, bool defaultValue) const {
    return ReadInteger(section, key, defaultValue ? 1 : 0) != 0;
}

void TIniFile::WriteString(const QString& section, const QString& key, const QString& value) {
    WrittenSections.insert(section.toCaseFolded());
    WrittenKeys.insert(KeyId(section.toCaseFolded(), key.toCaseFolded()));
    const QByteArray line = (key + u'=' + FirstLineOf(value)).toUtf8();
    const Place place = Find(section, key);
    if (place.KeyFound) {
        Content.replace(place.LineStart, place.LineEnd - place.LineStart, line);
        return;
    }
    // The last line of a file need not end with a line break; one goes in before anything follows it. A CR
    // that ends the file already ended its line for the reader: an LF completes it, so that the line stays.
    const auto breakBefore = [this](qsizetype offset) {
        if (offset == 0 || Content.at(offset - 1) == '\n') {
            return QByteArray();
        }
        return Content.at(offset - 1) == '\r' ? QByteArray("\n") : LineBreak;
    };
    if (place.SectionFound) {
        Content.insert(place.InsertAt, breakBefore(place.InsertAt) + line + LineBreak);
    } else {
        Content += breakBefore(Content.size()) + '[' + section.toUtf8() + ']' + LineBreak + line + LineBreak;
    }
}

void TIniFile::WriteInteger(const QString& section, const QString& key, int value) {
    WriteString(section, key, QString::number(value));
}

void TIniFile::WriteBool(const QString& section, const QString& key, bool value) {
    WriteString(section, key, value ? QStringLiteral("1") : QStringLiteral("0"));
}

std::optional<QByteArray> TIniFile::TextWithinLimit(qsizetype markSize) const {
    qsizetype size = markSize + Content.size();
    if (size <= MaxFileSize) {
        return Content;
    }
    std::vector<TextLine> lines = LinesOf(Content, WrittenKeys, WrittenSections);
    // Backwards, so that a section line goes only after every line of its section that may go has gone.
    const auto dropFromTheEnd = [&lines, &size](auto mayGo) {
        for (auto line = lines.rbegin(); line != lines.rend() && size > MaxFileSize; ++line) {
            if (!line->Dropped && mayGo(*line)) {
                line->Dropped = true;
                size -= line->Next - line->Start;
            }
        }
    };
    dropFromTheEnd([](const TextLine& line) { return !line.Read; });
    dropFromTheEnd([](const TextLine& line) { return !line.Written; });
    if (size > MaxFileSize) {
        return std::nullopt;
    }
    QByteArray text;
    text.reserve(size - markSize);
    for (const TextLine& line : lines) {
        if (!line.Dropped) {
            text += QByteArrayView(Content).sliced(line.Start, line.Next - line.Start);
        }
    }
    return text;
}

bool TIniFile::UpdateFile() const {
    if (Refused) {
        return false;
    }
    const QByteArrayView mark = ByteOrderMarkRead ? ByteOrderMark : QByteArrayView();
    const std::optional<QByteArray> text = TextWithinLimit(mark.size());
    if (!text) {
        return false;
    }
    QSaveFile file(fileName);
    // A folder the player may not write into can still hold a settings file he may write.
    file.setDirectWriteFallback(true);
    if (!file.open(QIODevice::WriteOnly)) {
        return false;
    }
    // A write that stops short (a full disk) reports the bytes it did write, not an error; the new file is
    // then dropped with the QSaveFile, and the old one stays.
    if (file.write(mark.data(), mark.size()) != mark.size() || file.write(*text) != text->size()) {
        return false;
    }
    return file.commit();
}
