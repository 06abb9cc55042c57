/*
 * Turns the source text of a string table into checked entries, and entries into the text the
 * library holds. ParseStringTable decodes the whole input first, then takes it line by line and
 * stops at the first mistake, with the reason in error. StringTableText does no checking of its
 * own, so it relies on entries that have passed the parser.
 */
#include "StringTable.h"

#include <QMap>
#include <QStringDecoder>

#include <algorithm>

namespace {
// Each language holds the texts 1..165, those added later in 166..199 and, once that block was full,
// 401..599; English is 200 further on in both blocks.
bool IsTextId(int id) {
    // Folds an English id onto its Russian partner so that one pair of ranges serves both: 201
    // becomes 1 and 799 becomes 599. The ids 200, 400 and 600 are not shifted and fall outside
    // both ranges.
    const int russian = id > 600 || (id > 200 && id < 400) ? id - 200 : id;
    return (russian >= 1 && russian <= 199) || (russian >= 401 && russian <= 599);
}
} // namespace

bool ParseStringTable(const QByteArray& source, QList<StringEntry>* entries, QString* error) {
    QStringDecoder decoder(QStringDecoder::Utf8);
    const QString text = decoder.decode(source);
    if (decoder.hasError()) {
        *error = QStringLiteral("the file is not UTF-8 text");
        return false;
    }
    // Keeps the line each id came from, so that a repeated id can be reported with the place of
    // its first use.
    QMap<int, int> lineOfId;
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (int index = 0; index < lines.size(); ++index) {
        QString line = lines[index];
        if (line.endsWith(QLatin1Char('\r'))) {
            line.chop(1);
        }
        if (index == 0 && line.startsWith(QChar(0xFEFF))) {
            line.remove(0, 1);
        }
        const QString where = QStringLiteral("line %1: ").arg(index + 1);
        // A '#' marks a comment only in the first column; after a leading space the line is
        // checked as an entry.
        if (line.trimmed().isEmpty() || line.startsWith(QLatin1Char('#'))) {
            continue;
        }
        // Only the first tab separates. A further one stays in the text and is refused below as a
        // control character, while an empty text after the tab is accepted.
        const qsizetype tab = line.indexOf(QLatin1Char('\t'));
        if (tab < 0) {
            *error = where + QStringLiteral("no tab between id and text");
            return false;
        }
        const QString idText = line.left(tab);
        bool isNumber = false;
        const int id = idText.toInt(&isNumber);
        // The digit check is needed besides toInt, which would also take a sign or surrounding
        // spaces, as in "+5".
        if (!isNumber || !std::all_of(idText.begin(), idText.end(), [](QChar c) { return c.isDigit(); }) ||
            !IsTextId(id)) {
            *error =
                where +
                QStringLiteral("\"%1\" is not an id of 1..199, 201..399, 401..599 or 601..799").arg(idText);
            return false;
        }
        if (lineOfId.contains(id)) {
            *error = where + QStringLiteral("id %1 was given on line %2 already").arg(id).arg(lineOfId[id]);
            return false;
        }
        const QString entryText = line.mid(tab + 1);
        if (std::any_of(entryText.begin(), entryText.end(),
                        [](QChar c) { return c.category() == QChar::Other_Control; })) {
            *error = where + QStringLiteral("text %1 holds a control character").arg(id);
            return false;
        }
        // The size counts UTF-16 units, so a character outside the basic plane counts as two.
        if (entryText.size() > LongestText) {
            *error = where + QStringLiteral("text %1 has %2 characters, more than %3")
                                 .arg(id)
                                 .arg(entryText.size())
                                 .arg(LongestText);
            return false;
        }
        lineOfId.insert(id, index + 1);
        // Entries are added to whatever the list already holds, and those read before a mistake
        // stay there when the result is false.
        entries->append({id, entryText});
    }
    return true;
}

// The list is taken by value, so sorting leaves the caller's order alone.
QByteArray StringTableText(QList<StringEntry> entries) {
    std::sort(entries.begin(), entries.end(),
              [](const StringEntry& left, const StringEntry& right) { return left.Id < right.Id; });
    QByteArray text;
    for (const StringEntry& entry : entries) {
        text += QByteArray::number(entry.Id) + '\t' + entry.Text.toUtf8() + '\n';
    }
    return text;
}
