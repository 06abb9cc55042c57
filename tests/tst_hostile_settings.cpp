// Settings files that a player or another program got wrong, met by the table at its start and its close:
// what cannot be read gives the defaults, what the program does not own stays in the file, what is no
// settings file is left alone, and a folder where the file cannot be written still lets the table close,
// with a message.
#include "FileBytes.h"
#include "IniFile.h"
#include "LangTexts.h"
#include "RecordingHost.h"
#include "ResourceLibrary.h"
#include "TableTesting.h"
#include "TemporaryWorkingDir.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <QtTest>
#include <atomic>
#include <condition_variable>
#include <fcntl.h>
#include <mutex>
#include <optional>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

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

// What lies where the settings file should be.
enum class NoSettingsFile { Fifo, Device, OverOneMebibyte, SparseTwoGigabytes };

QString Text(int id) {
    return ResourceLibrary::Open(QStringLiteral("langlib.dll"))->LoadString(id);
}

// What a FIFO, a device or a file is, and how large and new, so that a test can tell it was left alone.
QString Description(const QString& path) {
    const QFileInfo info(path);
    return QStringLiteral("%1 %2 %3 %4")
        .arg(info.isSymLink() ? QStringLiteral("link to ") + info.symLinkTarget()
             : info.isFile()  ? QStringLiteral("file")
                              : QStringLiteral("other"))
        .arg(info.size())
        .arg(info.lastModified().toMSecsSinceEpoch())
        .arg(QFile::exists(path));
}

// Opens the writing end of a FIFO after a while when a reader still waits for one, so that a reader that
// should never have opened it comes back and the test can fail instead of hanging.
class FifoRelease {
public:
    explicit FifoRelease(const QString& path) : Path(QFile::encodeName(path)), Watch([this] { Run(); }) {}
    ~FifoRelease() {
        {
            const std::lock_guard<std::mutex> lock(Mutex);
            Done = true;
        }
        Wake.notify_one();
        Watch.join();
    }
    FifoRelease(const FifoRelease&) = delete;
    FifoRelease& operator=(const FifoRelease&) = delete;

    /// True when a reader was waiting and had to be released.
    bool Released() const { return ReleasedReader; }

private:
    void Run() {
        std::unique_lock<std::mutex> lock(Mutex);
        if (Wake.wait_for(lock, std::chrono::seconds(10), [this] { return Done; })) {
            return;
        }
        // Without a waiting reader this open fails at once.
        const int descriptor = ::open(Path.constData(), O_WRONLY | O_NONBLOCK);
        if (descriptor >= 0) {
            ReleasedReader = true;
            ::close(descriptor);
        }
    }

    QByteArray Path;
    std::mutex Mutex;
    std::condition_variable Wake;
    bool Done = false;
    std::atomic<bool> ReleasedReader = false;
    std::thread Watch;
};
} // namespace

Q_DECLARE_METATYPE(Obstacle)
Q_DECLARE_METATYPE(NoSettingsFile)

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
                                     "[Fontc]\nDColor=32768\nPColor=65535\n"
                                     "[Record]\nGamesPlayed=0\nGamesWon=0\nGamesLost=0\nDealsPlayed=0\n"
                                     "ShowdownsWon=0\nShowdownsLost=0\nShowdownsTied=0\nPlayerFolded=0\n"
                                     "ComputerFolded=0\nTwoChecks=0\nBiggestBank=0\nBestHand=\n");

        QTest::newRow("random bytes") << RandomBytes(64 * 1024) << 1 << QSize(600, 450) << QByteArray();
        // Nearly as large as a settings file may be, with room for the keys the close adds.
        QByteArray big("[Settings]\nLanguage=2\n");
        const QByteArray lines = "; " + QByteArray(70, 'x') + "\nUnknown=" + QByteArray(70, 'y') + '\n';
        while (big.size() + lines.size() <= 1024 * 1024 - 1024) {
            big += lines;
        }
        QTest::newRow("almost 1 MiB") << big << 2 << QSize(600, 450) << QByteArray();
        // Too long for a number: the default, written in place of the line.
        QTest::newRow("a line of 100,000 characters")
            << "[Position]\nWidth=" + QByteArray(100000, '7') + "\n[Settings]\nLanguage=2\n"
            << 2 << QSize(600, 450)
            << "[Position]\nWidth=600\nLeft=100\nTop=50\nHeight=450\nState=0\n[Settings]\nLanguage=2\n" +
                   settingsAfterLanguage + newSections;
        // The first section of a name and the first key of a name within it count; the others stay. (The
        // window, framed, still fits the test's screen of 800 x 600.)
        const QByteArray duplicates("[SETTINGS]\nLanguage=2\nlanguage=1\n[Position]\nWidth=690\n[Settings]\n"
                                    "Language=1\n[position]\nWidth=800\nHeight=500\n");
        QTest::newRow("duplicate sections and keys")
            << duplicates << 2 << QSize(690, 450)
            << "[SETTINGS]\nLanguage=2\nlanguage=1\n" + settingsAfterLanguage +
                   "[Position]\nWidth=690\nLeft=100\nTop=50\nHeight=450\nState=0\n"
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
            QCOMPARE(static_cast<int>(table.Form.CurrentSettings().Language), language);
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

    // What is no settings file is read as the defaults, without waiting for a writer or taking more than a
    // settings file in, and left as it is at the close, where the table says it cannot write it.
    void noSettingsFile_data() {
        QTest::addColumn<NoSettingsFile>("kind");
        QTest::newRow("FIFO") << NoSettingsFile::Fifo;
        QTest::newRow("link to /dev/zero") << NoSettingsFile::Device;
        QTest::newRow("1 MiB and a byte") << NoSettingsFile::OverOneMebibyte;
        QTest::newRow("sparse 2 GiB") << NoSettingsFile::SparseTwoGigabytes;
    }
    void noSettingsFile() {
        QFETCH(NoSettingsFile, kind);
        TemporaryWorkingDir folder;
        const QString path = folder.FilePath(FileName);
        const QByteArray english("[Settings]\nLanguage=2\n");
        switch (kind) {
        case NoSettingsFile::Fifo:
            QCOMPARE(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
            break;
        case NoSettingsFile::Device:
            QVERIFY(QFile::link(QStringLiteral("/dev/zero"), path));
            break;
        case NoSettingsFile::OverOneMebibyte:
            QVERIFY(WriteBytes(path, english + QByteArray(1024 * 1024 + 1 - english.size(), '\n')));
            break;
        case NoSettingsFile::SparseTwoGigabytes: {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly) && file.write(english) == english.size());
            QVERIFY(file.resize(qint64(2) << 30));
            break;
        }
        }
        const QString before = Description(path);
        const QByteArray bytes = kind == NoSettingsFile::OverOneMebibyte ? ReadBytes(path) : QByteArray();
        {
            std::optional<FifoRelease> release;
            if (kind == NoSettingsFile::Fifo) {
                release.emplace(path);
            }
            StartedTable table;
            QCOMPARE(table.Form.CurrentSettings().Language, Language::Russian);
            QCOMPARE(table.Form.size(), QSize(600, 450));
            table.Form.close();
            QVERIFY(!table.Form.isVisible());
            QCOMPARE(
                table.Host.CallsOf(QStringLiteral("message")),
                QStringList{QStringLiteral("message ") +
                            FillIn(Text(166), QDir::toNativeSeparators(QDir::current().filePath(FileName)))});
            QVERIFY(!release || !release->Released());
        }
        QCOMPARE(Description(path), before);
        if (kind == NoSettingsFile::OverOneMebibyte) {
            QCOMPARE(ReadBytes(path), bytes);
        }
        QCOMPARE(QDir(folder.FilePath(QString()))
                     .entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList{FileName});
    }

    // A file at the limit that the close makes longer: every later start still reads it, and every close
    // writes it.
    void fileAtTheLimitStaysReadable() {
        TemporaryWorkingDir folder;
        QByteArray text("[Settings]\nLanguage=2\nMaxMoney=1000\n");
        while (text.size() < 1024 * 1024 - 80) {
            text += "; " + QByteArray(70, 'x') + '\n';
        }
        text += QByteArray(1024 * 1024 - text.size() - 1, ';') + '\n';
        QVERIFY(WriteBytes(folder.FilePath(FileName), text));
        for (int start = 1; start <= 3; ++start) {
            StartedTable table;
            QCOMPARE(table.Form.CurrentSettings().Language, Language::English);
            QCOMPARE(table.Form.CurrentSettings().MaxMoney, 1000);
            table.Form.close();
            QCOMPARE(table.Host.CallsOf(QStringLiteral("message")), QStringList());
            QVERIFY(QFileInfo(folder.FilePath(FileName)).size() <= 1024 * 1024);
        }
    }

    // A window manager that never activates the window, then a close from the taskbar: nothing was read, so
    // nothing is written over the player's settings.
    void closeBeforeTheFirstActivation() {
        TemporaryWorkingDir folder;
        const QByteArray mine("[Settings]\nMaxMoney=1000\nLanguage=2\n[Position]\nLeft=300\n");
        QVERIFY(WriteBytes(folder.FilePath(FileName), mine));
        RecordingHost host;
        SeededRandom random(1);
        TForm1 form(random);
        form.show();
        QCOMPARE(form.State().StartupDone, 0);
        form.close();
        QVERIFY(!form.isVisible());
        QCOMPARE(ReadBytes(folder.FilePath(FileName)), mine);
        QCOMPARE(host.Calls, QStringList());
    }

    // A settings file the player may write, in a folder he may not: it is written in place.
    void writableFileInAReadOnlyFolder() {
        TemporaryWorkingDir folder;
        const QString path = QDir::currentPath();
        QVERIFY(WriteBytes(folder.FilePath(FileName), "[Settings]\nMaxMoney=1000\n"));
        StartedTable table;
        const auto restore = qScopeGuard([&] {
            QFile::setPermissions(path,
                                  QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        });
        QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        QFile probe(folder.FilePath(QStringLiteral("probe")));
        if (probe.open(QIODevice::WriteOnly)) {
            probe.remove();
            QSKIP("this user may write where the permissions say no (the superuser)");
        }
        table.Form.close();
        QCOMPARE(table.Host.CallsOf(QStringLiteral("message")), QStringList());
        const QByteArray written = ReadBytes(folder.FilePath(FileName));
        QVERIFY2(written.startsWith("[Settings]\nMaxMoney=1000\nBGround=1\n") &&
                     written.endsWith("State=0\n"),
                 written.constData());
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
        // In the language in use, the path in place of %s.
        const QStringList around = Text(166).split(QStringLiteral("%s"));
        QCOMPARE(around.size(), 2);
        QVERIFY2(messages.first().startsWith(QStringLiteral("message ") + around[0]) &&
                     messages.first().endsWith(FileName + around[1]),
                 qPrintable(messages.first()));
        QVERIFY(!QFile::exists(folder.FilePath(FileName)));
    }
};

QTEST_MAIN(TestHostileSettings)
#include "tst_hostile_settings.moc"
