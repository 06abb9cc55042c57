// One game per folder: the first start holds the folder, a later one finds it held and asks the first to
// show its window; the folder is free again when the first goes; the socket's name follows the folder.
#include "SingleInstance.h"

#include <QDir>
#include <QFile>
#include <QLocalSocket>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

class TestSingleInstance : public QObject {
    Q_OBJECT
private slots:
    void secondStartAsksTheFirst() {
        QTemporaryDir folder;
        auto first = std::make_unique<SingleInstance>(folder.path());
        QVERIFY(first->IsFirst());
        QSignalSpy shown(first.get(), &SingleInstance::ShowRequested);
        {
            const SingleInstance second(folder.path());
            QVERIFY(!second.IsFirst());
            QVERIFY(second.AskFirstToShow());
        }
        QTRY_COMPARE(shown.count(), 1);
        first.reset();
        const SingleInstance next(folder.path());
        QVERIFY(next.IsFirst());
    }

    // A game in another folder neither holds this one nor hears its starts; a game that is gone leaves
    // nothing that answers.
    void otherFoldersAreOtherGames() {
        QTemporaryDir folder;
        QTemporaryDir other;
        const SingleInstance elsewhere(other.path());
        QVERIFY(elsewhere.IsFirst());
        QSignalSpy shown(&elsewhere, &SingleInstance::ShowRequested);
        auto here = std::make_unique<SingleInstance>(folder.path());
        QVERIFY(here->IsFirst());
        const QString name = SingleInstance::ServerName(folder.path());
        here.reset();
        QLocalSocket socket;
        socket.connectToServer(name);
        QVERIFY(!socket.waitForConnected(200));
        QCoreApplication::processEvents();
        QCOMPARE(shown.count(), 0);
    }

    // The same folder by any path gives one name; another folder another. The name is short and plain
    // whatever the folder is called.
    void serverNameFollowsTheFolder_data() {
        QTest::addColumn<QString>("subfolder");
        QTest::newRow("plain") << QStringLiteral("poker");
        QTest::newRow("spaces and quotes") << QStringLiteral("my \"poker\" folder");
        QTest::newRow("Cyrillic") << QStringLiteral("покер");
        QTest::newRow("long") << QString(200, u'p');
        QTest::newRow("starts with a dash") << QStringLiteral("-p");
    }
    void serverNameFollowsTheFolder() {
        QFETCH(QString, subfolder);
        QTemporaryDir root;
        QVERIFY(QDir(root.path()).mkpath(subfolder + QStringLiteral("/inner")));
        const QString folder = QDir(root.path()).filePath(subfolder);
        QVERIFY(QFile::link(folder, QDir(root.path()).filePath(QStringLiteral("link"))));
        const QString name = SingleInstance::ServerName(folder);
        QVERIFY2(QRegularExpression(QStringLiteral("^poker-[0-9]+-[0-9a-f]{32}$")).match(name).hasMatch(),
                 qPrintable(name));
        QCOMPARE(SingleInstance::ServerName(folder + QStringLiteral("/inner/..")), name);
        QCOMPARE(SingleInstance::ServerName(QDir(root.path()).filePath(QStringLiteral("link"))), name);
        QVERIFY(SingleInstance::ServerName(folder + QStringLiteral("/inner")) != name);
    }
};

QTEST_GUILESS_MAIN(TestSingleInstance)
#include "tst_single_instance.moc"
