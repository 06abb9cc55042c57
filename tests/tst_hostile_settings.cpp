// Settings files that a player or another program got wrong, met by the table at its start and its close:
// what cannot be read gives the defaults, what the program does not own stays in the file, and a folder
// where the file cannot be written still lets the table close, with a message.
#include "FileBytes.h"
#include "IniFile.h"
#include "RecordingHost.h"
#include "TableTesting.h"
#include "TemporaryWorkingDir.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <QtTest>

namespace {
const QString FileName = QStringLiteral("poker.ini");

QByteArray RandomBytes(qsizetype size) {
    QRandomGenerator generator(10);
    QByteArray bytes(size, Qt::Uninitialized);
    for (char& byte : bytes) {
        byte = char(generator.bounded(256));
    }
    return bytes;
}

// A table started in the folder as the program starts, with the recording host answering for it.
struct StartedTable {
    StartedTable() {
        Form.show();
        Form.FormActivate();
    }
    RecordingHost Host;
    SeededRandom Random{1};
    TForm1 Form{Random};
};

enum class Obstacle { ReadOnlyFolder, RemovedFolder };
} // namespace

Q_DECLARE_METATYPE(Obstacle)

class TestHostileSettings : public QObject {
    Q_OBJECT
private slots:
    void fileAtStartAndClose_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("language");     // what the table runs in
        QTest::addColumn<QSize>("size");       // the window's size at the start
        QTest::addColumn<QByteArray>("after"); // the file after the close; null: the old text, then new lines

        // What the close adds to a file that has only the language in its sections.
        const QByteArray settingsAfterLanguage(
            "BGround=1\nMaxMoney=500\nJokers=1\nSort=1\nCycles=2\nDeskTop=0\n"
            "Rules=367\nDTDLL=dtop.dll\nColodaPath=coloda00.col\nFitCards=0\n");
        const QByteArray newSections("[Gradient]\nGStart=0\nGFin=0\nRBright=0\nDeskColor=0\n"
                                     "[Fontc]\nDColor=32768\nPColor=65535\n");

        QTest::newRow("random bytes") << RandomBytes(64 * 1024) << 1 << QSize(600, 450) << QByteArray();
        QByteArray big("[Settings]\nLanguage=2\n");
        while (big.size() < 10 * 1024 * 1024) {
            big += "; " + QByteArray(70, 'x') + "\nUnknown=" + QByteArray(70, 'y') + '\n';
        }
        QTest::newRow("10 MB") << big << 2 << QSize(600, 450) << QByteArray();
        // Too long for a number: the default, written in place of the line.
        QTest::newRow("a line of 100,000 characters")
            << "[Position]\nWidth=" + QByteArray(100000, '7') + "\n[Settings]\nLanguage=2\n"
            << 2 << QSize(600, 450)
            << "[Position]\nWidth=600\nLeft=100\nTop=50\nHeight=450\nState=0\n[Settings]\nLanguage=2\n" +
                   settingsAfterLanguage + newSections;
        // The first section of a name and the first key of a name within it count; the others stay.
        const QByteArray duplicates("[SETTINGS]\nLanguage=2\nlanguage=1\n[Position]\nWidth=700\n[Settings]\n"
                                    "Language=1\n[position]\nWidth=800\nHeight=500\n");
        QTest::newRow("duplicate sections and keys")
            << duplicates << 2 << QSize(700, 450)
            << "[SETTINGS]\nLanguage=2\nlanguage=1\n" + settingsAfterLanguage +
                   "[Position]\nWidth=700\nLeft=100\nTop=50\nHeight=450\nState=0\n"
                   "[Settings]\nLanguage=1\n[position]\nWidth=800\nHeight=500\n" +
                   newSections;
        QTest::newRow("CR LF line ends")
            << QByteArray("[Settings]\r\nLanguage=2\r\n[Position]\r\nWidth=640\r\nHeight=480\r\n") << 2
            << QSize(640, 480)
            << QByteArray("[Settings]\nLanguage=2\n" + settingsAfterLanguage +
                          "[Position]\nWidth=640\nHeight=480\nLeft=100\nTop=50\nState=0\n" + newSections)
                   .replace("\n", "\r\n");
    }
    void fileAtStartAndClose() {
        QFETCH(QByteArray, bytes);
        QFETCH(int, language);
        QFETCH(QSize, size);
        QFETCH(QByteArray, after);
        TemporaryWorkingDir folder;
        QVERIFY(WriteBytes(folder.FilePath(FileName), bytes));
        {
            StartedTable table;
            QCOMPARE(table.Form.CurrentSettings().Language, language);
            QCOMPARE(table.Form.size(), size);
            table.Form.close();
            QCOMPARE(table.Host.CallsOf(QStringLiteral("message")), QStringList());
        }
        const QByteArray written = ReadBytes(folder.FilePath(FileName));
        if (after.isNull()) {
            QVERIFY(written.startsWith(bytes));
            const TIniFile file(folder.FilePath(FileName));
            QCOMPARE(file.ReadInteger(QStringLiteral("Settings"), QStringLiteral("Language"), 0), language);
            QCOMPARE(file.ReadInteger(QStringLiteral("Position"), QStringLiteral("Width"), 0), size.width());
        } else {
            QCOMPARE(written, after);
        }
    }

    // The file cannot be written: the table says so and closes all the same.
    void folderWhereTheFileCannotBeWritten_data() {
        QTest::addColumn<Obstacle>("obstacle");
        QTest::newRow("read-only folder") << Obstacle::ReadOnlyFolder;
        QTest::newRow("folder removed while the game runs") << Obstacle::RemovedFolder;
    }
    void folderWhereTheFileCannotBeWritten() {
        QFETCH(Obstacle, obstacle);
        TemporaryWorkingDir folder;
        const QString path = QDir::currentPath();
        StartedTable table;
        const auto restore = qScopeGuard([&] {
            QFile::setPermissions(path,
                                  QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        });
        if (obstacle == Obstacle::ReadOnlyFolder) {
            QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
            QFile probe(folder.FilePath(QStringLiteral("probe")));
            if (probe.open(QIODevice::WriteOnly)) {
                probe.remove();
                QSKIP("this user may write where the permissions say no (the superuser)");
            }
        } else {
            QVERIFY(QDir(path).removeRecursively());
        }
        table.Form.close();
        QVERIFY(!table.Form.isVisible());
        const QStringList messages = table.Host.CallsOf(QStringLiteral("message"));
        QCOMPARE(messages.size(), 1);
        QVERIFY2(messages.first().startsWith(QStringLiteral("message Unable to write to ")) &&
                     messages.first().endsWith(FileName),
                 qPrintable(messages.first()));
        QVERIFY(!QFile::exists(folder.FilePath(FileName)));
    }
};

QTEST_MAIN(TestHostileSettings)
#include "tst_hostile_settings.moc"
