#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// The string table of the string library: texts in UTF-8, one a line, "id<TAB>text". Ids 1..199 and
// 401..599 hold the Russian texts, 201..399 and 601..799 the English ones. The source file may also hold
// blank lines and comment lines starting with '#'; the library gets the texts alone, sorted by id.

struct StringEntry {
    int Id = 0;
    QString Text;
};

/// The longest text the program can show: it reads every text into a buffer of 50 characters.
constexpr int LongestText = 49;

/// Reads and checks a string table. On failure returns false and names the line and what is wrong:
/// text that is not UTF-8, a line without a tab, an id that is not a number of either language's
/// range, an id given twice, a control character in a text, or a text longer than LongestText.
bool ParseStringTable(const QByteArray& source, QList<StringEntry>* entries, QString* error);
/// The entries as the library holds them: sorted by id, "id<TAB>text" and a line feed each, UTF-8.
QByteArray StringTableText(QList<StringEntry> entries);
