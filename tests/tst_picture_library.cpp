// Choosing a picture library in the interface dialog: a library is taken only when it opens by its file
// name alone and holds its kind's test picture; otherwise the player is told which of the two went wrong.
// The libraries a chooser lists, what keeps each from being chosen, and a file from elsewhere copied into
// the player's folder only when he says yes.
#include "LibraryPreview.h"
#include "PictureLibrary.h"
#include "ResourceLibrary.h"

#include "support/FileBytes.h"
#include "support/RecordingHost.h"
#include "support/TemporaryWorkingDir.h"
#include "support/TestArchive.h"

#include <QScopeGuard>
#include <QtTest>
#include <optional>

// Small archives built in memory by LibraryOf are written to a working folder and a player's
// folder that init and cleanup renew around each test row. The checking code is then asked about
// them in three ways: ProblemOf returns the reason for a path, CheckChosenLibrary judges a name,
// and AdoptLibraryFile takes a path and returns the name to use. The last two also speak to the
// player, so a RecordingHost gathers their questions and messages as strings, which are compared
// whole and in order. The tests of the name rule and of the preview places need no library at all.
Q_DECLARE_METATYPE(PictureLibraryKind)
Q_DECLARE_METATYPE(LibraryProblem)

namespace {
const QString BadLibraryText = QStringLiteral("Damaged library");
// Begins with "message " because the host's records carry the kind of call before its text. The
// rest must match what the checks say letter for letter, and it is not among the texts handed over
// in CheckTexts.
const QString NotInProgramFolder = QStringLiteral("message Library mast be in program folder");
// The lambda runs at once, so the finished set of texts can be const. It reads BadLibraryText,
// which must therefore stay defined above it: objects in one file are initialised in the order
// they are written.
const LibraryCheckTexts CheckTexts = [] {
    LibraryCheckTexts texts;
    texts.BadLibrary = BadLibraryText;
    // The %s takes the refused name, so "coloda05.col " gives "unkept coloda05.col " with its
    // trailing space still visible in the record.
    texts.UnkeptName = QStringLiteral("unkept %s");
    return texts;
}();

// Builds the bytes of an archive with one entry for each name, so a test decides which pictures a
// library holds by naming them. "BK1" becomes the entry BK1.png, while the checks look for the
// name without the extension.
QByteArray LibraryOf(const QStringList& pictureNames) {
    QList<ArchiveEntry> entries;
    for (const QString& name : pictureNames) {
        // The entry must be a real encoded picture, since a test picture that cannot be decoded
        // counts as lacking. Its size and colour play no part in the checks.
        entries.append({name + ".png", EncodedImage(SolidImage(4, 4, 0xFF336699), "PNG")});
    }
    return ArchiveBytes(entries);
}
} // namespace

class TestPictureLibrary : public QObject {
    Q_OBJECT
private:
    // Held as optionals so that each test row gets new folders: init fills them and cleanup
    // empties them, and no file of one row can be found by the next.
    std::optional<TemporaryWorkingDir> WorkingDir;
    std::optional<QTemporaryDir> DataHome;

    // The path the library code should derive from XDG_DATA_HOME, worked out here independently of
    // it. It is only a path: tests that write there make the folder first. DataHome must be
    // filled, so the data functions, which run before init, cannot call this.
    QString PlayerFolder() const { return DataHome->filePath(QStringLiteral("poker")); }

private slots:
    // The player's folder lies in a folder of the test's own, never in the home folder.
    void init() {
        WorkingDir.emplace();
        DataHome.emplace();
        qputenv("XDG_DATA_HOME", DataHome->path().toUtf8());
    }
    void cleanup() {
        // The variable goes before the folder it names, so it does not point at a removed folder
        // between tests.
        qunsetenv("XDG_DATA_HOME");
        DataHome.reset();
        WorkingDir.reset();
    }

    // XDG_DATA_HOME counts only as an absolute path; HOME stands behind it.
    void playerFolder_data() {
        QTest::addColumn<QByteArray>("dataHome"); // null: not set
        QTest::addColumn<QByteArray>("home");
        QTest::addColumn<QString>("folder");
        QTest::newRow("data home") << QByteArray("/srv/data") << QByteArray("/home/p") << "/srv/data/poker";
        QTest::newRow("unset") << QByteArray() << QByteArray("/home/p") << "/home/p/.local/share/poker";
        // Set but empty is a different case from not set, yet both must fall back to the home
        // folder.
        QTest::newRow("empty") << QByteArray("") << QByteArray("/home/p") << "/home/p/.local/share/poker";
        QTest::newRow("relative") << QByteArray("data") << QByteArray("/home/p")
                                  << "/home/p/.local/share/poker";
        QTest::newRow("trailing slash")
            << QByteArray("/srv/data/") << QByteArray("/home/p") << "/srv/data/poker";
        // With neither variable to build on, the answer is an empty string rather than a path
        // relative to the working folder.
        QTest::newRow("no home") << QByteArray() << QByteArray() << QString();
    }
    void playerFolder() {
        QFETCH(QByteArray, dataHome);
        QFETCH(QByteArray, home);
        QFETCH(QString, folder);
        const QByteArray realHome = qgetenv("HOME");
        // QCOMPARE returns from the function when it fails, so the real HOME is put back by a
        // guard and not by a last line. XDG_DATA_HOME needs no guard, because cleanup unsets it.
        const auto restore = qScopeGuard([&realHome] { qputenv("HOME", realHome); });
        // isNull, not isEmpty, keeps the "unset" and "empty" rows apart: QByteArray() removes the
        // variable, QByteArray("") sets it to nothing.
        dataHome.isNull() ? qunsetenv("XDG_DATA_HOME") : qputenv("XDG_DATA_HOME", dataHome);
        home.isEmpty() ? qunsetenv("HOME") : qputenv("HOME", home);
        QCOMPARE(ResourceLibrary::PlayerFolder(), folder);
    }

    // A library in the player's folder opens by its name, after the working folder's of the same name.
    void playerFolderIsLookedInLast() {
        QVERIFY(QDir().mkpath(PlayerFolder()));
        const QString own = QDir(PlayerFolder()).filePath(QStringLiteral("coloda-own.col"));
        QVERIFY(WriteFile(own, LibraryOf({"BK1"})));
        QCOMPARE(ResourceLibrary::Locate(QStringLiteral("coloda-own.col")), own);
        // Locate only gives a path; this also proves that the bare name is enough to open the
        // library from there.
        QVERIFY(ResourceLibrary::Open(QStringLiteral("coloda-own.col")));
        QVERIFY(WriteFile(WorkingDir->FilePath(QStringLiteral("coloda-own.col")), LibraryOf({"BK1"})));
        // The same question now has another answer, so a path found earlier must not be remembered
        // past the arrival of a file in a folder searched sooner.
        QCOMPARE(ResourceLibrary::Locate(QStringLiteral("coloda-own.col")),
                 WorkingDir->FilePath(QStringLiteral("coloda-own.col")));
        QCOMPARE(ResourceLibrary::Folders().last(), PlayerFolder());
    }

    // The working folder's files of the pattern, then the player's, each folder's by name; a name in both
    // comes twice; folders and other names stay out.
    void listing() {
        QVERIFY(QDir().mkpath(PlayerFolder()));
        const QDir player(PlayerFolder());
        // The first two are written out of order to prove the sorting. The last two miss the card
        // face pattern, one by its prefix and extension, the other by its prefix alone, and must
        // not be listed.
        for (const QString& name : {QStringLiteral("coloda-b.col"), QStringLiteral("coloda-a.col"),
                                    QStringLiteral("dtop-x.dll"), QStringLiteral("deck.col")}) {
            QVERIFY(WriteFile(WorkingDir->FilePath(name), LibraryOf({"BK1"})));
        }
        // A folder whose name fits the pattern, made in the working folder beside the real files:
        // matching by name alone would list it.
        QVERIFY(QDir().mkdir(QStringLiteral("coloda-folder.col")));
        // coloda-a.col is now in both folders and coloda-c.col only in the player's, which shows
        // the repeated name in the listing and the single one in the fallbacks.
        for (const QString& name : {QStringLiteral("coloda-a.col"), QStringLiteral("coloda-c.col")}) {
            QVERIFY(WriteFile(player.filePath(name), LibraryOf({"BK1"})));
        }
        // The decks beside the test program come first.
        QStringList listed;
        QStringList programFolders;
        // Canonical paths on both sides, so that a symbolic link on the way to the test program
        // does not make the same folder look like two.
        const QString program = QFileInfo(QCoreApplication::applicationDirPath()).canonicalFilePath();
        for (const LibraryFile& file : ListLibraries(PictureLibraryKind::CardFaces)) {
            QCOMPARE(QFileInfo(file.Path).fileName(), file.Name);
            const QString folder = QFileInfo(file.Path).absolutePath();
            if (QFileInfo(folder).canonicalFilePath() == program) {
                // Once a file from another folder has been listed, one from the program's folder
                // would be out of order. How many decks lie there is not fixed, so their names are
                // collected for the fallback check instead of being compared with a list.
                QVERIFY2(listed.isEmpty(), qPrintable(file.Path));
                programFolders << file.Name;
                continue;
            }
            // Keeps only the last folder's name, as in "poker/coloda-a.col", because the temporary
            // paths differ from run to run.
            listed << QDir(folder).dirName() + '/' + file.Name;
        }
        const QString working = QDir::current().dirName();
        QCOMPARE(listed, (QStringList{working + "/coloda-a.col", working + "/coloda-b.col",
                                      "poker/coloda-a.col", "poker/coloda-c.col"}));
        // The wanted library heads the fallbacks whether or not it exists, so it is taken out of
        // its own place here to be expected only once.
        programFolders.removeAll(QStringLiteral("coloda00.col"));
        const QStringList fallbacks = QStringList{"coloda00.col"} + programFolders +
                                      QStringList{"coloda-a.col", "coloda-b.col", "coloda-c.col"};
        // Fallbacks are names, not paths, so each comes once: coloda-a.col was listed for two
        // folders but stands here a single time, at its first place.
        QCOMPARE(FallbackLibraries(PictureLibraryKind::CardFaces, QStringLiteral("coloda00.col")), fallbacks);
    }

    void problem_data() {
        QTest::addColumn<QString>("file"); // in the working folder; "poker/" in front: the player's
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<PictureLibraryKind>("kind");
        QTest::addColumn<LibraryProblem>("problem");
        const auto cards = PictureLibraryKind::CardFaces;
        const auto desktop = PictureLibraryKind::DesktopPictures;
        const QByteArray deck = LibraryOf({"BK1"});
        QTest::newRow("deck") << "coloda-1.col" << deck << cards << LibraryProblem::None;
        QTest::newRow("deck in the player's folder")
            << "poker/coloda-1.col" << deck << cards << LibraryProblem::None;
        QTest::newRow("backgrounds") << "dtop-1.dll" << LibraryOf({"DT7"}) << desktop << LibraryProblem::None;
        // A sound archive with a picture in it, so only the absence of BK1 can be the reason.
        QTest::newRow("deck without BK1")
            << "coloda-1.col" << LibraryOf({"BK2"}) << cards << LibraryProblem::LacksTestPicture;
        QTest::newRow("deck as backgrounds")
            << "dtop-1.dll" << deck << desktop << LibraryProblem::LacksTestPicture;
        QTest::newRow("not an archive")
            << "coloda-1.col" << QByteArray("BK1") << cards << LibraryProblem::Unreadable;
        QTest::newRow("empty file") << "coloda-1.col" << QByteArray() << cards << LibraryProblem::Unreadable;
        // The file exists and holds a good deck; the trailing space in its name is enough to
        // refuse it.
        QTest::newRow("name not kept") << "coloda-1.col " << deck << cards << LibraryProblem::NameNotKept;
        // The working folder's file of that name is the one the name opens.
        QTest::newRow("hidden by the working folder's")
            << "poker/coloda-hidden.col" << deck << cards << LibraryProblem::NotFoundByName;
    }
    void problem() {
        QFETCH(QString, file);
        QFETCH(QByteArray, content);
        QFETCH(PictureLibraryKind, kind);
        QFETCH(LibraryProblem, problem);
        QVERIFY(QDir().mkpath(PlayerFolder()));
        // Written for every row, but it matters to the "hidden" row only: there the tested file
        // lies in the player's folder, while its name opens this one.
        QVERIFY(WriteFile(WorkingDir->FilePath(QStringLiteral("coloda-hidden.col")), LibraryOf({"BK1"})));
        // mid(6) drops the six characters of "poker/", leaving the bare file name to be put in the
        // player's folder.
        const QString path = file.startsWith(QLatin1String("poker/"))
                                 ? QDir(PlayerFolder()).filePath(file.mid(6))
                                 : WorkingDir->FilePath(file);
        QVERIFY(WriteFile(path, content));
        QCOMPARE(ProblemOf(path, kind), problem);
    }

    // A file from elsewhere: copied into the player's folder only after a yes, and kept there only when it
    // can be used; a file its name already opens is used where it lies; one whose name opens another file is
    // refused without a question.
    void adopt_data() {
        QTest::addColumn<QString>("file"); // "elsewhere/..." or in the working folder
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("yes");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("calls");
        QTest::addColumn<bool>("copied");
        const QByteArray deck = LibraryOf({"BK1"});
        // %1 stands for the player's folder, which does not exist yet when the rows are built;
        // adopt fills it in before comparing.
        const QString question = "confirm Copy coloda-new.col to %1 to play with it?";
        QTest::newRow("elsewhere, yes") << "elsewhere/coloda-new.col" << deck << true << "coloda-new.col"
                                        << QStringList{question} << true;
        QTest::newRow("elsewhere, no")
            << "elsewhere/coloda-new.col" << deck << false << QString() << QStringList{question} << false;
        // The question comes before the verdict on the content, and after the refusal no copy may
        // be left in the player's folder.
        QTest::newRow("elsewhere, yes, not a library")
            << "elsewhere/coloda-new.col" << QByteArray("PK") << true << QString()
            << QStringList{question, "message file coloda-new.col\n" + BadLibraryText} << false;
        QTest::newRow("elsewhere, yes, without BK1")
            << "elsewhere/coloda-new.col" << LibraryOf({"BK2"}) << true << QString()
            << QStringList{question, "message file coloda-new.col\n" + BadLibraryText} << false;
        // The answer would be yes, but the record holds no question: a copy in the player's folder
        // would stay hidden behind the working folder's file of that name.
        QTest::newRow("elsewhere, named like one here")
            << "elsewhere/coloda-here.col" << deck << true << QString() << QStringList{NotInProgramFolder}
            << false;
        QTest::newRow("elsewhere, name not kept") << "elsewhere/coloda-new.col " << deck << true << QString()
                                                  << QStringList{"message unkept coloda-new.col "} << false;
        // The name already leads to this very file, so there is nothing to ask and nothing to
        // copy.
        QTest::newRow("in the working folder")
            << "coloda-here.col" << deck << true << "coloda-here.col" << QStringList() << false;
    }
    void adopt() {
        QFETCH(QString, file);
        QFETCH(QByteArray, content);
        QFETCH(bool, yes);
        QFETCH(QString, name);
        QFETCH(QStringList, calls);
        QFETCH(bool, copied);
        QVERIFY(QDir().mkpath(QStringLiteral("elsewhere")));
        // The file that the "named like one here" row collides with. In the last row the chosen
        // file is this same path and is simply written again.
        QVERIFY(WriteFile(WorkingDir->FilePath(QStringLiteral("coloda-here.col")), LibraryOf({"BK1"})));
        const QString chosen = WorkingDir->FilePath(file);
        QVERIFY(WriteFile(chosen, content));
        RecordingHost host;
        // The answer given to the confirmation. Rows that expect no question set it to yes, so a
        // refusal there cannot come from the player.
        host.DefaultAnswer = yes;
        // The player's folder has not been made at this point, so a copy after a yes also depends
        // on its being created on the way.
        QCOMPARE(AdoptLibraryFile(chosen, PictureLibraryKind::CardFaces, CheckTexts), name);
        for (QString& call : calls) {
            call.replace(QStringLiteral("%1"), PlayerFolder());
        }
        QCOMPARE(host.Calls, calls);
        const QString copy = QDir(PlayerFolder()).filePath(QFileInfo(chosen).fileName());
        QCOMPARE(QFile::exists(copy), copied);
        // The copy must be whole, and the returned name must lead to it and not to another file.
        if (copied) {
            QCOMPARE(ReadBytes(copy), content);
            QCOMPARE(ResourceLibrary::Locate(name), copy);
        }
        // The chosen file is copied, never moved, and a refusal must leave it in place too.
        QVERIFY(QFile::exists(chosen));
    }

    // A deck's cards fanned at their own size where they fit, scaled down where they do not, centred.
    void deckPreviewPlaces_data() {
        QTest::addColumn<QSize>("card");
        QTest::addColumn<QSize>("box");
        QTest::addColumn<QRect>("first");
        QTest::addColumn<QRect>("last");
        // Four steps of 28 and a card of 71 make a fan 183 wide; (190 - 183) / 2 gives 3 on the
        // left, and (100 - 96) / 2 gives 2 on top.
        QTest::newRow("71 x 96, own size")
            << QSize(71, 96) << QSize(190, 100) << QRect(3, 2, 71, 96) << QRect(3 + 4 * 28, 2, 71, 96);
        // Scaled to the box's height, 72 x 112 becomes 64 x 100. The fan is then 4 * 25 + 64 = 164
        // wide, which leaves 13 on the left.
        QTest::newRow("72 x 112, taller than the box")
            << QSize(72, 112) << QSize(190, 100) << QRect(13, 0, 64, 100) << QRect(13 + 4 * 25, 0, 64, 100);
        // Here the width is the limit: at 73 x 36 the fan takes 4 * 29 + 73 = 189 of the 190
        // pixels.
        QTest::newRow("wide cards") << QSize(100, 50) << QSize(190, 100) << QRect(0, 32, 73, 36)
                                    << QRect(4 * 29, 32, 73, 36);
        QTest::newRow("small cards stay small")
            << QSize(20, 30) << QSize(190, 100) << QRect(69, 35, 20, 30) << QRect(69 + 4 * 8, 35, 20, 30);
        // An empty size, as when there is no card to measure, must give null places and not a
        // division by zero.
        QTest::newRow("no card") << QSize() << QSize(190, 100) << QRect() << QRect();
    }
    void deckPreviewPlaces() {
        QFETCH(QSize, card);
        QFETCH(QSize, box);
        QFETCH(QRect, first);
        QFETCH(QRect, last);
        const auto places = DeckPreviewPlaces(card, box);
        QCOMPARE(places.front(), first);
        QCOMPARE(places.back(), last);
        for (const QRect& place : places) {
            // Null places are let through for the "no card" row; any other must lie wholly inside
            // the box.
            QVERIFY(place.isNull() || QRect(QPoint(0, 0), box).contains(place));
        }
    }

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
        // Six of the seven backgrounds are there, which shows that DT7 is the one the check asks
        // for and that the others do not make up for it.
        QTest::newRow("backgrounds DT1..DT6") << dtop << LibraryOf({"DT1", "DT2", "DT3", "DT4", "DT5", "DT6"})
                                              << dtop << desktop << false << lacksTest;
        // The entry has the right name but its bytes do not decode, so finding the name is not
        // enough.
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
        // By name, an unreadable file gets the same message as a missing one; the damaged text is
        // kept for a library that opens but lacks its test picture.
        QTest::newRow("not an archive")
            << coloda << QByteArray("BK1") << coloda << cards << false << QStringList{NotInProgramFolder};
        // The deck exists in "sub" and is good; it is the folder in the name that is refused.
        QTest::newRow("name with a folder") << "sub/" + coloda << fiveBacks << "sub/" + coloda << cards
                                            << false << QStringList{NotInProgramFolder};
        // Names that the settings file would not give back as they are: refused, whatever the file holds.
        for (const QString& name : {QStringLiteral("coloda05.col "), QStringLiteral(" coloda05.col"),
                                    QStringLiteral("coloda05.col\t"), QStringLiteral("colo\rda05.col"),
                                    QStringLiteral("coloda\u00A0")}) {
            // The carriage return is spelled out as \r so that the row's name stays on one line in
            // the test output.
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
        // This row and the next fix the limit from both sides: 2047 characters are still kept, one
        // more is not.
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
        // Needed by the row whose file lies in "sub", since writing a file there takes an existing
        // folder.
        QVERIFY(QDir().mkpath("sub"));
        if (!fileOnDisk.isEmpty()) {
            QVERIFY(WriteFile(WorkingDir->FilePath(fileOnDisk), content));
        }
        RecordingHost host;
        // The host is created before this call so that it can record what is said; an accepted
        // library must leave the record empty.
        QCOMPARE(CheckChosenLibrary(chosenName, kind, CheckTexts), accepted);
        QCOMPARE(host.Calls, calls);
    }
};

QTEST_MAIN(TestPictureLibrary)
#include "tst_picture_library.moc"
