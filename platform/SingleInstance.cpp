#include "SingleInstance.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QLocalSocket>
#include <QThread>
#include <unistd.h>

namespace {
const QString LockFileName = QStringLiteral("poker.lock");
// How long a later start waits for the first game to answer: the first may still be starting.
constexpr int AnswerAttempts = 20;
constexpr int AttemptMilliseconds = 250;
} // namespace

SingleInstance::SingleInstance(const QString& folder, QObject* parent)
    : QObject(parent), Name(ServerName(folder)), Lock(QDir(folder).filePath(LockFileName)) {
    // A game may run for days: only a lock whose process is gone is stale, never one that is merely old.
    Lock.setStaleLockTime(0);
    if (!Lock.tryLock(0)) {
        First = Lock.error() != QLockFile::LockFailedError;
        return;
    }
    // The lock is ours, so a socket left under the name belongs to a game that is gone.
    QLocalServer::removeServer(Name);
    Server.setSocketOptions(QLocalServer::UserAccessOption);
    connect(&Server, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket* socket = Server.nextPendingConnection()) {
            socket->deleteLater();
            emit ShowRequested();
        }
    });
    Server.listen(Name);
}

bool SingleInstance::AskFirstToShow() const {
    for (int attempt = 0; attempt < AnswerAttempts; ++attempt) {
        QLocalSocket socket;
        socket.connectToServer(Name);
        if (socket.waitForConnected(AttemptMilliseconds)) {
            socket.disconnectFromServer();
            return true;
        }
        QThread::msleep(AttemptMilliseconds);
    }
    return false;
}

QString SingleInstance::ServerName(const QString& folder) {
    const QString canonical = QFileInfo(folder).canonicalFilePath();
    const QString path = canonical.isEmpty() ? QFileInfo(folder).absoluteFilePath() : canonical;
    const QByteArray digest =
        QCryptographicHash::hash(path.toUtf8(), QCryptographicHash::Sha256).toHex().left(32);
    return QStringLiteral("poker-%1-%2").arg(getuid()).arg(QString::fromLatin1(digest));
}
