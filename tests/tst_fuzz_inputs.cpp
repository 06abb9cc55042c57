// Every input kept for the fuzz targets, run through the same checks as they are: the seeds made from the
// real files, and every input that once made a target fail (kept under the name "crash-...").
#include "LibraryCheck.h"
#include "SettingsFileCheck.h"
#include "StrategyTableCheck.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {
// Replays stored byte inputs through the check functions as data-driven tests: each target has a
// folder, each file in it becomes a row named after the file, and the row's bytes go to that
// target's check. A check returns an empty string for success and otherwise the text that the test
// reports. The process works inside a temporary folder from initTestCase to cleanupTestCase, so
// relative file names resolve there.
QDir InputFolder(const QString& target) {
    return QDir(QStringLiteral(POKER_FUZZ_CORPUS_DIR "/") + target);
}

void AddInputRows(const QString& target) {
    QTest::addColumn<QByteArray>("bytes");
    const QDir folder = InputFolder(target);
    for (const QString& name : folder.entryList(QDir::Files, QDir::Name)) {
        QFile file(folder.filePath(name));
        // A file that does not open still makes a row, with empty bytes.
        QTest::newRow(qPrintable(name)) << (file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray());
    }
}
} // namespace

class TestFuzzInputs : public QObject {
    Q_OBJECT
private:
    QTemporaryDir Folder;
    QString Previous;

private slots:
    void initTestCase() {
        QVERIFY(Folder.isValid());
        for (const QString& target : {QStringLiteral("settings_file"), QStringLiteral("resource_library"),
                                      QStringLiteral("strategy_table")}) {
            // QDir::isEmpty is also true for a folder that does not exist, so a wrong corpus path
            // stops the run here with the path in the message.
            QVERIFY2(!InputFolder(target).isEmpty(), qPrintable(InputFolder(target).path()));
        }
        Previous = QDir::currentPath();
        QDir::setCurrent(Folder.path());
    }
    // Leaves the temporary folder before Folder's destructor removes it.
    void cleanupTestCase() { QDir::setCurrent(Previous); }

    void settingsFile_data() { AddInputRows(QStringLiteral("settings_file")); }
    void settingsFile() {
        QFETCH(QByteArray, bytes);
        const QString failure = CheckSettingsRoundTrip(bytes, QStringLiteral("poker.ini"));
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
    }

    void resourceLibrary_data() { AddInputRows(QStringLiteral("resource_library")); }
    void resourceLibrary() {
        QFETCH(QByteArray, bytes);
        const QString failure = CheckLibrary(bytes, QStringLiteral("fuzzed.lib"));
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
    }

    void strategyTable_data() { AddInputRows(QStringLiteral("strategy_table")); }
    void strategyTable() {
        QFETCH(QByteArray, bytes);
        const QString failure = CheckStrategyTable(bytes);
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
    }
};

QTEST_GUILESS_MAIN(TestFuzzInputs)
#include "tst_fuzz_inputs.moc"
