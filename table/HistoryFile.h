#pragma once

#include <QByteArray>
#include <QByteArrayList>
#include <QString>
#include <optional>

// The history of deals in the player's folder: read when first written to, then rewritten whole at the end
// of every deal through a temporary file that replaces it, so that a game ended at any moment leaves the
// old history or the new one, never half of one. The oldest deals go first once it passes its limit.
//
// A file that is not a history this game wrote (unreadable, larger than any it writes, not UTF-8, holding
// a NUL, or beginning otherwise) is never written over: it is set aside under a name of its own
// (history-unread.txt, history-unread-2.txt ...) and the history starts anew. Where even that fails, the
// deals of this run are kept for the panel's Save as only.
class HistoryFile {
public:
    /// The most the history holds: past it, the oldest deals go.
    static constexpr qint64 SizeLimit = 1024 * 1024;
    /// A file larger than this was not written by the game: it is set aside unread.
    static constexpr qint64 ReadLimit = 4 * SizeLimit;

    explicit HistoryFile(const QString& path);

    /// Adds a deal's entry and writes the file; false when the file could not be written.
    bool Append(const QString& entry);
    /// Every entry kept, oldest first, as the file holds them (read first, if it was not yet).
    QString Text();
    /// Where a file that was not a history was set aside; empty when none was.
    const QString& SetAsideAs() const { return setAsideAs; }

private:
    void Load();
    void SetAside();

    QString path;
    bool loaded = false;
    bool writable = true;
    QByteArrayList entries; // as the file holds them, in UTF-8
    QString setAsideAs;
};

/// The entries of a history file's bytes, oldest first, each ending with one line break; nothing when the
/// bytes are not a history this game writes.
std::optional<QByteArrayList> HistoryEntries(const QByteArray& bytes);
/// Drops the oldest entries until the entries joined take at most limit bytes; the newest always stays.
void KeepWithin(QByteArrayList& entries, qint64 limit);
/// The entries as the file holds them: one after the other, an empty line between two.
QByteArray JoinedHistory(const QByteArrayList& entries);
