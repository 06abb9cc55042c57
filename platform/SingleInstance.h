#pragma once

#include <QLocalServer>
#include <QLockFile>
#include <QObject>
#include <QString>

// One game per folder: two games writing one settings file would each write back only what they counted,
// and the last to close would wipe the other's record. The first game of a folder holds a lock file there
// and listens on a local socket; a later start in the same folder finds the lock held, asks the first game
// through the socket to show its window, and ends. A lock left by a game that was killed names a process
// that is gone, and is taken over.
class SingleInstance : public QObject {
    Q_OBJECT
public:
    /// Tries to become the game of that folder.
    explicit SingleInstance(const QString& folder, QObject* parent = nullptr);

    /// False when another game holds the folder. A folder where no lock can be made at all (one that may
    /// not be written into) cannot be guarded, and counts as free.
    bool IsFirst() const { return First; }
    /// Asks the game that holds the folder to show its window; false when it does not answer within a few
    /// seconds.
    bool AskFirstToShow() const;

    /// The local socket's name for a folder: the same for every path of one folder, the user's own, and
    /// short and plain whatever the folder is called.
    static QString ServerName(const QString& folder);

signals:
    /// A later start in the folder asked for the window.
    void ShowRequested();

private:
    QString Name;
    QLockFile Lock;
    QLocalServer Server;
    bool First = true;
};
