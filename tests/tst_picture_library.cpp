// Choosing a picture library in the interface dialog: a library is taken only when it opens by its file
// name alone and holds its kind's test picture; otherwise the player is told which of the two went wrong.
#include "PictureLibrary.h"

#include "support/RecordingHost.h"
#include "support/TemporaryWorkingDir.h"
#include "support/TestArchive.h"

#include <QtTest>
#include <optional>

Q_DECLARE_METATYPE(PictureLibraryKind)

namespace {
const QString BadLibraryText = QStringLiteral("Damaged library");
const QString NotInProgramFolder = QStringLiteral("message Library mast be in program folder");

QByteArray LibraryOf(const QStringList& pictureNames) {
    QList<ArchiveEntry> entries;
    for (const QString& name : pictureNames) {
        entries.append({name + ".png", EncodedImage(SolidImage(4, 4, 0xFF336699), "PNG")});
    }
    return ArchiveBytes(entries);
}
} // namespace

class TestPictureLibrary : public QObject {
    Q_OBJECT
private:
    std::optional<TemporaryWorkingDir> WorkingDir;

private slots:
    void init() { WorkingDir.emplace(); }
    void cleanup() { WorkingDir.reset(); }

    void chosenLibrary_data() {
        QTest::addColumn<QString>("fileOnDisk"); // empty: none
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("chosenName");
        QTest::addColumn<PictureLibraryKind>("kind");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<QStringList>("calls");

        const auto desktop = PictureLibraryKind::DesktopPictures;
        const auto cards = PictureLibraryKind::CardFaces;
        const QString dtop = QStringLiteral("dtop-test.dll");
        const QString coloda = QStringLiteral("coloda-test.col");
        const QByteArray sevenBackgrounds = LibraryOf({"DT1", "DT2", "DT3", "DT4", "DT5", "DT6", "DT7"});
        const QByteArray fiveBacks = LibraryOf({"BK1", "BK2", "BK3", "BK4", "BK5"});
        const QStringList none;
        const QStringList lacksTest = {"message file " + dtop + "\n" + BadLibraryText};
        const QStringList lacksBack = {"message file " + coloda + "\n" + BadLibraryText};

        QTest::newRow("backgrounds DT1..DT7") << dtop << sevenBackgrounds << dtop << desktop << true << none;
        QTest::newRow("backgrounds, dt7 in lower case")
            << dtop << LibraryOf({"dt7"}) << dtop << desktop << true << none;
        QTest::newRow("backgrounds DT1..DT6") << dtop << LibraryOf({"DT1", "DT2", "DT3", "DT4", "DT5", "DT6"})
                                              << dtop << desktop << false << lacksTest;
        QTest::newRow("backgrounds with DT7 no picture")
            << dtop << ArchiveBytes({{"DT7.png", "not a picture"}}) << dtop << desktop << false << lacksTest;
        QTest::newRow("card faces as backgrounds")
            << dtop << fiveBacks << dtop << desktop << false << lacksTest;
        QTest::newRow("card faces BK1..BK5") << coloda << fiveBacks << coloda << cards << true << none;
        QTest::newRow("card faces BK2..BK5")
            << coloda << LibraryOf({"BK2", "BK3", "BK4", "BK5"}) << coloda << cards << false << lacksBack;
        QTest::newRow("backgrounds as card faces")
            << coloda << sevenBackgrounds << coloda << cards << false << lacksBack;
        QTest::newRow("no such file")
            << QString() << QByteArray() << dtop << desktop << false << QStringList{NotInProgramFolder};
        QTest::newRow("not an archive")
            << coloda << QByteArray("BK1") << coloda << cards << false << QStringList{NotInProgramFolder};
        QTest::newRow("name with a folder") << "sub/" + coloda << fiveBacks << "sub/" + coloda << cards
                                            << false << QStringList{NotInProgramFolder};
        // Names that the settings file would not give back as they are: refused, whatever the file holds.
        for (const QString& name : {QStringLiteral("coloda05.col "), QStringLiteral(" coloda05.col"),
                                    QStringLiteral("coloda05.col\t"), QStringLiteral("colo\rda05.col"),
                                    QStringLiteral("coloda\u00A0")}) {
            QTest::addRow("name %s",
                          qPrintable(QString(name).replace(QLatin1Char('\r'), QStringLiteral("\\r"))))
                << name << fiveBacks << name << cards << false << QStringList{"message unkept " + name};
        }
        QTest::newRow("name with inner spaces kept")
            << "coloda 05.col" << fiveBacks << "coloda 05.col" << cards << true << none;
    }

    // What the chooser may offer and the settings file keeps exactly, and what it does not.
    void keptInSettings_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("kept");
        QTest::newRow("plain") << QStringLiteral("coloda05.col") << true;
        QTest::newRow("inner space") << QStringLiteral("my deck.col") << true;
        QTest::newRow("Cyrillic") << QStringLiteral("колода.col") << true;
        QTest::newRow("trailing space") << QStringLiteral("coloda05.col ") << false;
        QTest::newRow("leading tab") << QStringLiteral("\tcoloda05.col") << false;
        QTest::newRow("line break") << QStringLiteral("colo\nda.col") << false;
        QTest::newRow("empty") << QString() << false;
        QTest::newRow("2047 characters") << QString(2047, QLatin1Char('c')) << true;
        QTest::newRow("2048 characters") << QString(2048, QLatin1Char('c')) << false;
    }
    void keptInSettings() {
        QFETCH(QString, name);
        QFETCH(bool, kept);
        QCOMPARE(KeptInSettings(name), kept);
    }
    void chosenLibrary() {
        QFETCH(QString, fileOnDisk);
        QFETCH(QByteArray, content);
        QFETCH(QString, chosenName);
        QFETCH(PictureLibraryKind, kind);
        QFETCH(bool, accepted);
        QFETCH(QStringList, calls);
        QVERIFY(QDir().mkpath("sub"));
        if (!fileOnDisk.isEmpty()) {
            QVERIFY(WriteFile(WorkingDir->FilePath(fileOnDisk), content));
        }
        RecordingHost host;
        QCOMPARE(CheckChosenLibrary(chosenName, kind, BadLibraryText, QStringLiteral("unkept %s")), accepted);
        QCOMPARE(host.Calls, calls);
    }
};

QTEST_GUILESS_MAIN(TestPictureLibrary)
#include "tst_picture_library.moc"
