/*
 * Runs a settings file through read, write, read and write again, and reports the first thing that
 * goes wrong. CheckSettingsRoundTrip drives these steps on one path, so it keeps the bytes of the
 * first write for the later comparisons. FirstDifference compares two sets of settings as text
 * through Values, while FirstLostLine compares the old and new files line by line, passing over
 * the lines that IsOwnKeyLine recognises.
 */
#include "SettingsFileCheck.h"

#include "FileBytes.h"
#include "IniFile.h"
#include "Settings.h"

#include <QList>
#include <QStringList>
#include <utility>

namespace {
// The program's own keys; a line of one of them may be replaced, every other line must stay.
const QStringList OwnKeys = {
    QStringLiteral("BGround"),    QStringLiteral("MaxMoney"), QStringLiteral("Language"),
    QStringLiteral("Jokers"),     QStringLiteral("Sort"),     QStringLiteral("Cycles"),
    QStringLiteral("DeskTop"),    QStringLiteral("Rules"),    QStringLiteral("DTDLL"),
    QStringLiteral("ColodaPath"), QStringLiteral("FitCards"), QStringLiteral("GStart"),
    QStringLiteral("GFin"),       QStringLiteral("RBright"),  QStringLiteral("DeskColor"),
    QStringLiteral("DColor"),     QStringLiteral("PColor"),   QStringLiteral("Left"),
    QStringLiteral("Top"),        QStringLiteral("Width"),    QStringLiteral("Height"),
    QStringLiteral("State")};

// Every value as text, named after its key.
QList<std::pair<QString, QString>> Values(const Settings& settings) {
    // The order must follow OwnKeys exactly, because the loop below pairs the two lists by index:
    // DialogColor at index 15 takes the name DColor. A value put in here alone would shift the
    // names of those after it and run past the end of OwnKeys.
    const QList<QString> values = {QString::number(settings.BGround),
                                   QString::number(settings.MaxMoney),
                                   QString::number(static_cast<int>(settings.Language)),
                                   QString::number(settings.Jokers),
                                   QString::number(settings.Sort),
                                   QString::number(settings.Cycles),
                                   QString::number(settings.DeskTop),
                                   QString::number(engine::SetToRules(settings.Rules)),
                                   settings.DTDLL,
                                   settings.ColodaPath,
                                   QString::number(settings.FitCards),
                                   QString::number(settings.Looks.GStart),
                                   QString::number(settings.Looks.GFin),
                                   QString::number(settings.Looks.RBright),
                                   QString::number(settings.Looks.DeskColor),
                                   QString::number(settings.Looks.DialogColor),
                                   QString::number(settings.Looks.StatusColor),
                                   QString::number(settings.Left),
                                   QString::number(settings.Top),
                                   QString::number(settings.Width),
                                   QString::number(settings.Height),
                                   QString::number(settings.State)};
    QList<std::pair<QString, QString>> named;
    for (qsizetype index = 0; index < values.size(); ++index) {
        named.append({OwnKeys.at(index), values.at(index)});
    }
    return named;
}

QString FirstDifference(const Settings& written, const Settings& readBack) {
    const auto before = Values(written);
    const auto after = Values(readBack);
    for (qsizetype index = 0; index < before.size(); ++index) {
        if (before.at(index).second != after.at(index).second) {
            return QStringLiteral("%1 was written as \"%2\" and read back as \"%3\"")
                .arg(before.at(index).first, before.at(index).second, after.at(index).second);
        }
    }
    return {};
}

// The lines of a file's text without its byte-order mark, each without its line end.
QList<QByteArray> Lines(QByteArray text) {
    // Dropping the mark lets the first lines compare equal when only one of the two files has it.
    // The text is a copy, so the caller's bytes stay whole.
    if (text.startsWith("\xEF\xBB\xBF")) {
        text.remove(0, 3);
    }
    QList<QByteArray> lines = text.split('\n');
    for (QByteArray& line : lines) {
        if (line.endsWith('\r')) {
            line.chop(1);
        }
    }
    return lines;
}

bool IsOwnKeyLine(const QByteArray& line) {
    const qsizetype equals = line.indexOf('=');
    // Only the part before the first '=' counts, trimmed and in any letter case, so " left = 5" is
    // a line of Left. ";Left=5" is not, and neither is a line without '='.
    return equals >= 0 &&
           OwnKeys.contains(QString::fromUtf8(line.first(equals).trimmed()), Qt::CaseInsensitive);
}

// The first line of the old text, other than a line of the program's keys, that the new text lacks or has
// out of order.
QString FirstLostLine(const QByteArray& before, const QByteArray& after) {
    const QList<QByteArray> newLines = Lines(after);
    qsizetype next = 0;
    for (const QByteArray& line : Lines(before)) {
        if (IsOwnKeyLine(line)) {
            continue;
        }
        // Each search starts after the last match, which checks order and repeats together. With
        // old lines A, B, A and new lines A, B, the matches fall at 0 and 1, and the second A,
        // sought from 2, is reported.
        const qsizetype found = newLines.indexOf(line, next);
        if (found < 0) {
            // Percent-encoding keeps arbitrary bytes printable in the message; the characters
            // listed stay readable as they are.
            return QString::fromLatin1(line.toPercentEncoding(" =[];#"));
        }
        next = found + 1;
    }
    return {};
}
} // namespace

QString CheckSettingsRoundTrip(const QByteArray& bytes, const QString& path) {
    if (!WriteBytes(path, bytes)) {
        return QStringLiteral("cannot lay out the file");
    }
    TIniFile atStart(path);
    const Settings read = ReadSettings(atStart);
    WriteSettings(read, atStart);
    if (!atStart.UpdateFile()) {
        return QStringLiteral("the file could not be written");
    }
    // Taken before the second write below, which goes to the same path.
    const QByteArray written = ReadBytes(path);

    // A fresh object stands for the next start, so that nothing held in atStart can pass for a
    // value read back.
    TIniFile atNextStart(path);
    const Settings readBack = ReadSettings(atNextStart);
    // The comparison is with the settings first read, not with the raw input, so a value that
    // ReadSettings replaces is no fault as long as its replacement survives.
    if (const QString difference = FirstDifference(read, readBack); !difference.isEmpty()) {
        return difference;
    }
    if (const QString lost = FirstLostLine(bytes, written); !lost.isEmpty()) {
        return QStringLiteral("the line \"%1\" was lost").arg(lost);
    }
    WriteSettings(readBack, atNextStart);
    if (!atNextStart.UpdateFile()) {
        return QStringLiteral("the file could not be written a second time");
    }
    if (ReadBytes(path) != written) {
        return QStringLiteral("a close that changed nothing changed the file");
    }
    return {};
}
