/*
 * Holds the history as a list of entries in memory, with the file as its copy. Whichever of Append
 * and Text is called first runs Load, which fills the list or hands the file to SetAside. Append
 * then adds, trims and rewrites; if setting aside failed, it goes on collecting entries but leaves
 * the file alone.
 */
#include "HistoryFile.h"

#include "HandHistory.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStringDecoder>

namespace {
// Names tried for a file set aside, before giving up on writing the history in this run.
constexpr int SetAsideNames = 100;

// For history.txt, attempt 1 gives history-unread.txt and attempt 2 gives history-unread-2.txt.
QString SetAsideName(const QFileInfo& file, int attempt) {
    const QString suffix = attempt == 1 ? QString() : QStringLiteral("-%1").arg(attempt);
    return file.dir().filePath(file.completeBaseName() + QStringLiteral("-unread") + suffix +
                               QLatin1Char('.') + file.suffix());
}
} // namespace

std::optional<QByteArrayList> HistoryEntries(const QByteArray& bytes) {
    QStringDecoder decoder(QStringDecoder::Utf8);
    const QString text = decoder.decode(bytes);
    // A NUL is valid UTF-8, so the decoder does not report it and it needs its own test.
    if (decoder.hasError() || text.contains(QChar(0))) {
        return std::nullopt;
    }
    const QString start = QString::fromLatin1(HistoryEntryStart);
    if (text.trimmed().isEmpty()) {
        return QByteArrayList();
    }
    if (!text.startsWith(start)) {
        return std::nullopt;
    }
    // The lookahead takes only the line break away and leaves the opening words with the entry
    // they begin.
    static const QRegularExpression entryStart(QStringLiteral("\n(?=") + QRegularExpression::escape(start) +
                                               QLatin1Char(')'));
    QByteArrayList entries;
    for (const QString& entry : text.split(entryStart)) {
        QByteArray kept = entry.toUtf8();
        while (kept.endsWith('\n')) {
            kept.chop(1);
        }
        entries << kept + '\n';
    }
    return entries;
}

// Three entries of 400 bytes take 1202; with a limit of 1000 the first goes with its separator,
// leaving 801.
void KeepWithin(QByteArrayList& entries, qint64 limit) {
    qint64 size = entries.size() - 1; // the empty lines between them
    for (const QByteArray& entry : entries) {
        size += entry.size();
    }
    while (entries.size() > 1 && size > limit) {
        size -= entries.front().size() + 1;
        entries.removeFirst();
    }
}

QByteArray JoinedHistory(const QByteArrayList& entries) {
    return entries.join('\n');
}

HistoryFile::HistoryFile(const QString& filePath) : path(filePath) {}

// Marked as loaded before anything can fail, so the file is read at most once.
void HistoryFile::Load() {
    loaded = true;
    const QFileInfo info(path);
    // A link to a missing target does not count as existing, so links are asked about separately.
    if (!info.exists() && !info.isSymLink()) {
        return;
    }
    if (info.isSymLink() || !info.isFile() || info.size() > ReadLimit) {
        SetAside();
        return;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        SetAside();
        return;
    }
    const std::optional<QByteArrayList> read = HistoryEntries(file.read(ReadLimit + 1));
    // Closed before SetAside may rename it, which Windows can refuse for an open file.
    file.close();
    if (!read) {
        SetAside();
        return;
    }
    entries = *read;
}

void HistoryFile::SetAside() {
    const QFileInfo info(path);
    for (int attempt = 1; attempt <= SetAsideNames; ++attempt) {
        const QString name = SetAsideName(info, attempt);
        if (QFileInfo::exists(name) || QFileInfo(name).isSymLink()) {
            continue;
        }
        // The first free name gets the only try: if the rename fails, writable turns false.
        if (QFile::rename(path, name)) {
            setAsideAs = name;
        }
        break;
    }
    writable = !setAsideAs.isEmpty();
}

bool HistoryFile::Append(const QString& entry) {
    if (!loaded) {
        Load();
    }
    // Kept in memory before any writing, so after a failed write Text still has it and the next
    // Append writes it again.
    entries << entry.toUtf8();
    KeepWithin(entries, SizeLimit);
    if (!writable) {
        return false;
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        return false;
    }
    // The result needs no check here: commit fails if a write did, and the old file then stays.
    file.write(JoinedHistory(entries));
    return file.commit();
}

QString HistoryFile::Text() {
    if (!loaded) {
        Load();
    }
    return QString::fromUtf8(JoinedHistory(entries));
}
