// Libraries that a player or another program got wrong, laid out in place of the real ones and used by the
// table as the program uses them: opened at the start and at a deal. Each gets what its use promises and
// nothing worse: the "not found" message (and the end of the program where the game cannot go on), an
// empty picture, a cut or an empty text.
//
// This program is built into a folder of its own without libraries beside it, so the table finds the ones
// each test lays out in its working folder: the build's real libraries, one of them replaced.
#include "Bitmap.h"
#include "ChooserAnswers.h"
#include "FileBytes.h"
#include "LibraryChooser.h"
#include "ModalAnswers.h"
#include "QelPanel.h"
#include "RecordingHost.h"
#include "ResourceLibrary.h"
#include "TableLabel.h"
#include "TableLayout.h"
#include "TableTesting.h"
#include "TemporaryWorkingDir.h"
#include "TestArchive.h"
#include "Unit5.h"

#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QScopeGuard>
#include <QTimer>
#include <QtEndian>
#include <QtTest>
#include <functional>
#include <sys/stat.h>
#include <zlib.h>

namespace {
const QString CardLibrary = QStringLiteral("coloda00.col");
const QString DesktopLibrary = QStringLiteral("dtop.dll");
const QString StringLibrary = QStringLiteral("langlib.dll");
// Far more than any entry the reader takes (32 MiB a picture, 1 MiB of texts), and quick to deflate.
constexpr qsizetype BombSize = 64 * 1024 * 1024;

QByteArray RealLibrary(const QString& name) {
    return ReadBytes(QStringLiteral(POKER_PROGRAM_DIR "/") + name);
}

// Every entry of a real library, in its order.
QList<ArchiveEntry> RealEntries(const QString& name) {
    const QByteArray bytes = RealLibrary(name);
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* source = zip_source_buffer_create(bytes.constData(), zip_uint64_t(bytes.size()), 0, &error);
    zip_t* archive = zip_open_from_source(source, ZIP_RDONLY, &error);
    QList<ArchiveEntry> entries;
    for (zip_int64_t index = 0; archive && index < zip_get_num_entries(archive, 0); ++index) {
        zip_stat_t stat;
        zip_file_t* file = zip_fopen_index(archive, zip_uint64_t(index), 0);
        if (zip_stat_index(archive, zip_uint64_t(index), 0, &stat) != 0 || !file) {
            continue;
        }
        QByteArray data(qsizetype(stat.size), Qt::Uninitialized);
        data.resize(qsizetype(qMax<zip_int64_t>(0, zip_fread(file, data.data(), stat.size))));
        zip_fclose(file);
        entries.append({QString::fromUtf8(stat.name), data});
    }
    archive ? zip_discard(archive) : zip_source_free(source);
    return entries;
}

// A real library with one entry's data replaced.
QByteArray WithEntry(const QString& library, const QString& entryName, const QByteArray& data) {
    QList<ArchiveEntry> entries = RealEntries(library);
    for (ArchiveEntry& entry : entries) {
        if (entry.Name.compare(entryName, Qt::CaseInsensitive) == 0) {
            entry.Data = data;
        }
    }
    return ArchiveBytes(entries);
}

QByteArray PngChunk(const char* type, const QByteArray& data) {
    QByteArray chunk(4, Qt::Uninitialized);
    qToBigEndian(quint32(data.size()), chunk.data());
    const QByteArray typed = QByteArray(type) + data;
    QByteArray crc(4, Qt::Uninitialized);
    qToBigEndian(quint32(crc32(0, reinterpret_cast<const Bytef*>(typed.constData()), uInt(typed.size()))),
                 crc.data());
    return chunk + typed + crc;
}

// A valid black square PNG of one bit a pixel: small on disk, huge once decoded.
QByteArray HugePng(quint32 side) {
    QByteArray header(13, '\0');
    qToBigEndian(side, header.data());
    qToBigEndian(side, header.data() + 4);
    header[8] = 1;                                            // bits a pixel
    header[9] = 0;                                            // grey
    const qsizetype rowBytes = 1 + (qsizetype(side) + 7) / 8; // a filter byte, then the pixels
    const QByteArray pixels(rowBytes * side, '\0');
    // qCompress puts the length before the zlib stream that a PNG holds.
    const QByteArray compressed = qCompress(pixels, 1).sliced(4);
    return QByteArray("\x89PNG\r\n\x1a\n") + PngChunk("IHDR", header) + PngChunk("IDAT", compressed) +
           PngChunk("IEND", {});
}

// The real string table with each text passed through a change that knows its id; a change that gives a
// null array leaves the line out.
QByteArray StringTable(const std::function<QByteArray(int, const QByteArray&)>& change) {
    QByteArray table;
    for (const QByteArray& line : ReadBytes(QStringLiteral(POKER_STRINGS_FILE)).split('\n')) {
        const qsizetype tab = line.indexOf('\t');
        if (tab < 0 || line.startsWith('#')) {
            continue;
        }
        const QByteArray text = change(line.first(tab).toInt(), line.sliced(tab + 1));
        if (!text.isNull()) {
            table += line.first(tab + 1) + text + '\n';
        }
    }
    return ArchiveBytes({{QStringLiteral("strings.txt"), table}});
}

// The real deck with its backs taken out but for BK1, which becomes a plain picture of that size: a deck a
// player makes with one back of his own.
QByteArray DeckWithOneBack(const QSize& size) {
    QList<ArchiveEntry> entries;
    for (const ArchiveEntry& entry : RealEntries(CardLibrary)) {
        if (!entry.Name.startsWith(QLatin1String("BK"), Qt::CaseInsensitive)) {
            entries.append(entry);
        }
    }
    entries.append({QStringLiteral("BK1.png"),
                    EncodedImage(SolidImage(size.width(), size.height(), qRgb(30, 90, 160)), "PNG")});
    return ArchiveBytes(entries);
}

// A working folder with the real libraries, one of them replaced, and a table started in it as the
// program starts one.
struct HostileTable {
    // beforeStart lays out more, or watches the start.
    HostileTable(const QString& library, const QByteArray& bytes, const QByteArray& settings = {},
                 const std::function<void(HostileTable&)>& beforeStart = {}) {
        for (const QString& name : {CardLibrary, DesktopLibrary, StringLibrary}) {
            QVERIFY(WriteFile(Folder.FilePath(name), name == library ? bytes : RealLibrary(name)));
        }
        if (!settings.isEmpty()) {
            QVERIFY(WriteFile(Folder.FilePath(QStringLiteral("poker.ini")), settings));
        }
        if (beforeStart) {
            beforeStart(*this);
        }
        Form.show();
        Form.FormActivate();
    }
    QStringList Messages() {
        const QStringList messages = Host.CallsOf(QStringLiteral("message"));
        Host.Calls.clear();
        return messages;
    }
    // The close writes the window's place, which no test lays out.
    bool SettingsWritten() const {
        return ReadBytes(Folder.FilePath(QStringLiteral("poker.ini"))).contains("[Position]");
    }
    QString Caption(const char* name) const { return Find<TBtn3d>(Form, QString::fromLatin1(name)).text(); }

    TemporaryWorkingDir Folder;
    RecordingHost Host;
    SeededRandom Random{1};
    TForm1 Form{Random};
};

QString RealText(int id) {
    TemporaryWorkingDir folder;
    WriteFile(folder.FilePath(StringLibrary), RealLibrary(StringLibrary));
    return ResourceLibrary::Open(StringLibrary)->LoadString(id);
}

enum class Outcome { Plays, EndsAtStart, EndsAtDeal };
} // namespace

Q_DECLARE_METATYPE(Outcome)

class TestHostileLibraries : public QObject {
    Q_OBJECT
private:
    // The player's folder of libraries: empty, whatever the home folder of the machine holds.
    QTemporaryDir DataHome;

private slots:
    void initTestCase() {
        qputenv("XDG_DATA_HOME", DataHome.path().toUtf8());
        QVERIFY2(!QFile::exists(QCoreApplication::applicationDirPath() + u'/' + StringLibrary),
                 "this test must not have libraries beside it");
        QVERIFY(!RealLibrary(CardLibrary).isEmpty());
    }

    // Libraries that cannot be loaded: the message of their use, and the end of the program where the game
    // cannot go on without them; the settings are written all the same.
    void unusableLibrary_data() {
        QTest::addColumn<QString>("library");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QByteArray>("settings");
        QTest::addColumn<QStringList>("messages"); // at the start, then at the first deal
        QTest::addColumn<Outcome>("outcome");

        const QByteArray notAnArchive =
            QByteArray("MZ\x90\0This program cannot be run in DOS mode.\r\n", 46).repeated(40);
        const QString notFound = RealText(69);
        // Each library spoilt in three ways: nothing in it, its first half, and bytes of another kind of
        // file.
        const auto spoilt = [notAnArchive](const QString& library) {
            const QByteArray real = RealLibrary(library);
            return QList<std::pair<const char*, QByteArray>>{{"empty", QByteArray()},
                                                             {"truncated", real.first(real.size() / 2)},
                                                             {"not an archive", notAnArchive}};
        };
        const QString missing = RealText(167);
        for (const auto& [kind, bytes] : spoilt(CardLibrary)) {
            // The texts of the language are read before any library: the messages speak it. With no other
            // deck to take its place, the deal needs the faces and ends the program.
            QTest::addRow("card library %s", kind)
                << CardLibrary << bytes << QByteArray()
                << QStringList{"message coloda00.col\n" + notFound, "message coloda00.col\n" + notFound}
                << Outcome::EndsAtDeal;
        }
        for (const auto& [kind, bytes] : spoilt(StringLibrary)) {
            QTest::addRow("string library %s", kind)
                << StringLibrary << bytes << QByteArray() << QStringList{"message langlib.dll not found"}
                << Outcome::EndsAtStart;
        }
        for (const auto& [kind, bytes] : spoilt(DesktopLibrary)) {
            // The menu pictures say so, the chosen background falls back to the solid colour; the game goes
            // on.
            QTest::addRow("desktop library %s", kind)
                << DesktopLibrary << bytes << QByteArray("[Settings]\nDeskTop=1\n")
                << QStringList{"message " + QString(missing).replace(QStringLiteral("%s"), DesktopLibrary),
                               "message dtop.dll\n" + notFound}
                << Outcome::Plays;
        }
    }
    void unusableLibrary() {
        QFETCH(QString, library);
        QFETCH(QByteArray, bytes);
        QFETCH(QByteArray, settings);
        QFETCH(QStringList, messages);
        QFETCH(Outcome, outcome);
        HostileTable table(library, bytes, settings);
        QStringList seen = table.Messages();
        QCOMPARE(table.Form.isVisible(), outcome != Outcome::EndsAtStart);
        if (outcome != Outcome::EndsAtStart) {
            Find<TBtn3d>(table.Form, QStringLiteral("Button2")).click();
            seen += table.Messages();
            QCOMPARE(table.Form.isVisible(), outcome == Outcome::Plays);
        }
        if (outcome == Outcome::Plays) {
            QCOMPARE(Find<TQelPanel>(table.Form, QStringLiteral("Panel3")).FillMode(), pfSolid);
        }
        QCOMPARE(seen, messages);
        // Written at the close of a game that ends, and with the record's count of the deal by one that plays
        // on.
        QVERIFY(table.SettingsWritten());
    }

    // A library that cannot be loaded at the start gives way to the default one, then to another of its
    // kind beside the program: one message, in the language of the settings and over a table whose texts
    // are in place, names the one that failed and the one used. The game plays on, and the settings keep
    // the library used, not the name that never loaded.
    void libraryGivesWay_data() {
        QTest::addColumn<QByteArray>("settings");
        QTest::addColumn<bool>("defaultSpoilt"); // the default deck laid out as bytes of no archive
        QTest::addColumn<int>("textId");
        QTest::addColumn<QString>("failed");
        QTest::addColumn<QString>("used");
        QTest::addColumn<QByteArray>("written");
        QTest::newRow("deck missing")
            << QByteArray("[Settings]\nColodaPath=coloda05.col\n") << false << 480 << "coloda05.col"
            << CardLibrary << QByteArray("\nColodaPath=coloda00.col");
        QTest::newRow("deck in another folder")
            << QByteArray("[Settings]\nColodaPath=../../etc/passwd\n") << false << 480 << "../../etc/passwd"
            << CardLibrary << QByteArray("\nColodaPath=coloda00.col");
        QTest::newRow("deck and the default deck spoilt")
            << QByteArray("[Settings]\nColodaPath=coloda05.col\n") << true << 480 << "coloda05.col"
            << "coloda03.col" << QByteArray("\nColodaPath=coloda03.col");
        QTest::newRow("deck missing, in English")
            << QByteArray("[Settings]\nColodaPath=coloda05.col\nLanguage=2\n") << false << 680
            << "coloda05.col" << CardLibrary << QByteArray("\nColodaPath=coloda00.col");
        QTest::newRow("backgrounds missing")
            << QByteArray("[Settings]\nDTDLL=dtop05.dll\nDeskTop=1\n") << false << 481 << "dtop05.dll"
            << DesktopLibrary << QByteArray("\nDTDLL=dtop.dll");
    }
    void libraryGivesWay() {
        QFETCH(QByteArray, settings);
        QFETCH(bool, defaultSpoilt);
        QFETCH(int, textId);
        QFETCH(QString, failed);
        QFETCH(QString, used);
        QFETCH(QByteArray, written);
        const QByteArray deck = defaultSpoilt ? QByteArray("not an archive") : RealLibrary(CardLibrary);
        QStringList dealCaptions;
        HostileTable table(CardLibrary, deck, settings, [&](HostileTable& laid) {
            QVERIFY(
                WriteFile(laid.Folder.FilePath(QStringLiteral("coloda03.col")), RealLibrary(CardLibrary)));
            laid.Host.OnMessage = [&] { dealCaptions << laid.Caption("Button2"); };
        });
        QString expected = RealText(textId);
        expected.replace(expected.indexOf(QStringLiteral("%s")), 2, failed);
        expected.replace(expected.indexOf(QStringLiteral("%s")), 2, used);
        QCOMPARE(table.Messages(), QStringList{"message " + expected});
        QCOMPARE(dealCaptions, QStringList{RealText(textId > 600 ? 201 : 1)}); // the deal button's caption
        QCOMPARE(Find<TQelPanel>(table.Form, QStringLiteral("Panel3")).FillMode(),
                 settings.contains("DeskTop=1") ? pfPicture : pfSolid);
        Find<TBtn3d>(table.Form, QStringLiteral("Button2")).click();
        QCOMPARE(table.Messages(), QStringList());
        QVERIFY(table.Form.isVisible());
        QVERIFY(!table.Form.FindCardControl(1)->FacePicture().isNull());
        table.Form.close();
        QVERIFY(ReadBytes(table.Folder.FilePath(QStringLiteral("poker.ini"))).contains(written + '\n'));
    }

    // The decks the program ships keep their own size at the window's smallest: only cards larger than
    // the table allows are shrunk.
    void shippedDeckAtTheSmallestWindow_data() {
        QTest::addColumn<QString>("deck");
        for (const char* name : {"coloda00.col", "coloda01.col", "coloda02.col", "coloda03.col"}) {
            QTest::newRow(name) << QString::fromLatin1(name);
        }
    }
    void shippedDeckAtTheSmallestWindow() {
        QFETCH(QString, deck);
        HostileTable table(CardLibrary, RealLibrary(deck));
        table.Form.resize(table.Form.minimumSize());
        QCoreApplication::processEvents();
        const QImage back = ResourceLibrary::Open(CardLibrary)->LoadBitmap(QStringLiteral("BK1"));
        QCOMPARE(table.Form.CardScale(), 1.0);
        QCOMPARE(QSize(table.Form.CardWidth(), table.Form.CardHeight()), back.size());
    }

    // A small file of huge pictures: the cards are shrunk to fit the table whether they fit it by choice
    // or not, at the start, after a deal and after a resize, and the faces take the cards' size.
    void deckOfHugePictures_data() {
        QTest::addColumn<bool>("fitCards");
        QTest::newRow("cards keep the deck's size") << false;
        QTest::newRow("cards fit the table") << true;
    }
    void deckOfHugePictures() {
        QFETCH(bool, fitCards);
        QList<ArchiveEntry> entries;
        const QByteArray huge = HugePng(4096);
        for (const ArchiveEntry& entry : RealEntries(CardLibrary)) {
            entries.append({entry.Name, entry.Name.contains(QLatin1Char('@')) ? entry.Data : huge});
        }
        QVERIFY(ArchiveBytes(entries).size() < 1024 * 1024);
        HostileTable table(CardLibrary, ArchiveBytes(entries),
                           fitCards ? "[Settings]\nFitCards=1\n" : "[Settings]\nFitCards=0\n");
        QCOMPARE(table.Messages(), QStringList());
        const auto& panel = Find<TQelPanel>(table.Form, QStringLiteral("Panel3"));
        const auto& message = Find<TableLabel>(table.Form, QStringLiteral("Label10"));
        for (const QSize windowSize : {QSize(), QSize(900, 700), QSize(600, 450)}) {
            if (windowSize.isValid()) {
                table.Form.resize(windowSize);
                QCoreApplication::processEvents();
            } else {
                table.Form.Button2Click();
            }
            const QSize card(table.Form.CardWidth(), table.Form.CardHeight());
            QVERIFY2(card.height() < 4096 && card.width() == card.height(),
                     qPrintable(QStringLiteral("%1 x %2").arg(card.width()).arg(card.height())));
            QVERIFY(LayoutFits(panel.width(), panel.height(), card, message.height()));
            for (int number = 1; number <= 10; ++number) {
                QCOMPARE(table.Form.FindCardControl(number)->size(), card);
                QCOMPARE(LogicalSize(table.Form.FindCardControl(number)->FacePicture()), card);
            }
        }
        QVERIFY(table.Form.isVisible());
    }

    // The deck is read once: removed while the game runs, it still deals and draws, and the table shows
    // the pictures it showed.
    void deckRemovedWhileTheGameRuns() {
        HostileTable table(CardLibrary, RealLibrary(CardLibrary));
        QCOMPARE(table.Messages(), QStringList());
        QVERIFY(QFile::remove(table.Folder.FilePath(CardLibrary)));
        QVERIFY(WriteFile(table.Folder.FilePath(QStringLiteral("reference.col")), RealLibrary(CardLibrary)));
        const std::unique_ptr<ResourceLibrary> reference =
            ResourceLibrary::Open(QStringLiteral("reference.col"));
        for (int deal = 0; deal < 3; ++deal) {
            table.Form.N8Click();
            table.Form.Button2Click();
            table.Form.Button4Click();
        }
        QCOMPARE(table.Messages(), QStringList());
        QVERIFY(table.Form.isVisible());
        for (int number = 1; number <= 10; ++number) {
            const THotCard& card = *table.Form.FindCardControl(number);
            const QString face = QString::fromStdString(engine::CardResourceName(card.CardCode()));
            QCOMPARE(card.FacePicture(), reference->LoadBitmap(face));
        }
    }

    // No deck loads at all: the start says so for the one asked for, the deal for the default one, and the
    // table closes; the name that never loaded is not written back, the default is.
    void noDeckLoadsAtAll() {
        HostileTable table(CardLibrary, QByteArray("not an archive"),
                           "[Settings]\nColodaPath=coloda05.col\n");
        const QString notFound = RealText(69);
        QCOMPARE(table.Messages(), QStringList{"message coloda05.col\n" + notFound});
        table.Form.Button2Click();
        QCOMPARE(table.Messages(), QStringList{"message coloda00.col\n" + notFound});
        QVERIFY(!table.Form.isVisible());
        QVERIFY(ReadBytes(table.Folder.FilePath(QStringLiteral("poker.ini")))
                    .contains("\nColodaPath=coloda00.col\n"));
    }

    // Entries that inflate far beyond any picture, and a picture too large to decode, count as missing:
    // the library opens, that picture is empty, the rest serves as before. A deck whose BK1 is missing
    // gives no backs: it is refused for them, and the cards keep the size they had.
    void cardBackInflatingToGigabytes() {
        HostileTable table(CardLibrary,
                           WithEntry(CardLibrary, QStringLiteral("BK1.png"), QByteArray(BombSize, '\0')));
        QCOMPARE(table.Messages(), QStringList{QStringLiteral("message coloda00.col\n") + RealText(70)});
        QCOMPARE(QSize(table.Form.CardWidth(), table.Form.CardHeight()), QSize(59, 80));
        Find<TBtn3d>(table.Form, QStringLiteral("Button2")).click();
        QCOMPARE(table.Messages(), QStringList());
        QVERIFY(table.Form.isVisible());
        const THotCard& card = *table.Form.FindCardControl(1);
        QVERIFY(card.BackPicture().isNull());
        QCOMPARE(card.FacePicture().size(), QSize(71, 96));
    }

    // A deck without the back asked for (a number from the file, or a player's deck with BK1 alone): BK1
    // stands in, the cards take its size, and BK1 is the back in use from then on.
    void backTheDeckLacks_data() {
        QTest::addColumn<QByteArray>("settings");
        QTest::addColumn<QByteArray>("deck");
        const QByteArray real = RealLibrary(CardLibrary);
        QTest::newRow("BGround 0") << QByteArray("[Settings]\nBGround=0\n") << real;
        QTest::newRow("BGround 6") << QByteArray("[Settings]\nBGround=6\n") << real;
        QTest::newRow("BGround 255") << QByteArray("[Settings]\nBGround=255\n") << real;
        QTest::newRow("BGround 3, a deck with BK1 alone")
            << QByteArray("[Settings]\nBGround=3\n") << DeckWithOneBack(QSize(50, 70));
    }
    void backTheDeckLacks() {
        QFETCH(QByteArray, settings);
        QFETCH(QByteArray, deck);
        HostileTable table(CardLibrary, deck, settings);
        QCOMPARE(table.Messages(), QStringList());
        const QImage back = ResourceLibrary::Open(CardLibrary)->LoadBitmap(QStringLiteral("BK1"));
        QCOMPARE(QSize(table.Form.CardWidth(), table.Form.CardHeight()), back.size());
        QCOMPARE(int(table.Form.CurrentSettings().BGround), 1);
        Find<TBtn3d>(table.Form, QStringLiteral("Button2")).click();
        table.Form.resize(table.Form.size() + QSize(40, 30));
        for (int number = 1; number <= 10; ++number) {
            const THotCard& card = *table.Form.FindCardControl(number);
            QCOMPARE(card.BackPicture(), back);
            QCOMPARE(card.pos(), table.Form.CardSlots()[number - 1]);
        }
        QCOMPARE(table.Form.FindCardControl(6)->size(), back.size());
        table.Form.close();
        QVERIFY(ReadBytes(table.Folder.FilePath(QStringLiteral("poker.ini"))).contains("\nBGround=1\n"));
    }

    // The player's own deck with BK1 alone, laid in the working folder and chosen in the interface dialog:
    // the chooser starts there, the previews keep BK1's size, and the cards get BK1 at its size.
    void deckWithOneBackChosenInTheInterfaceDialog() {
        HostileTable table(CardLibrary, RealLibrary(CardLibrary), "[Settings]\nBGround=3\n");
        const QString ownDeck = QStringLiteral("coloda05.col");
        QVERIFY(WriteFile(table.Folder.FilePath(ownDeck), DeckWithOneBack(QSize(50, 70))));
        auto* looks = &table.Form.InterDialog();
        QString startFolder;
        QSize previewSize;
        int choosers = 0;
        // Runs in the dialog's own event loop, once it shows.
        QTimer::singleShot(0, looks, [&] {
            // A check that fails leaves the dialog: it must not wait for ever.
            auto cancel = qScopeGuard([looks] { looks->reject(); });
            const ModalAnswers answers([&](QWidget* modal) {
                if (GoOnToTheFileChooser(modal)) {
                    return;
                }
                auto* chooser = qobject_cast<QFileDialog*>(modal);
                QVERIFY(chooser);
                startFolder = chooser->directory().absolutePath();
                chooser->selectFile(table.Folder.FilePath(ownDeck));
                static_cast<QDialog*>(chooser)->accept();
            });
            Find<QPushButton>(*looks, QStringLiteral("Button2")).click();
            choosers = answers.Seen;
            previewSize = Find<QLabel>(*looks, QStringLiteral("Image5")).size();
            cancel.dismiss();
            Find<QPushButton>(*looks, QStringLiteral("OKBtn")).click();
        });
        Find<QAction>(table.Form, QStringLiteral("N9")).trigger();
        QCOMPARE(choosers, 2); // the library chooser, then the file chooser
        QCOMPARE(startFolder, QDir::currentPath());
        QCOMPARE(previewSize, QSize(50, 70));
        QCOMPARE(table.Messages(), QStringList());
        QCOMPARE(table.Form.CurrentSettings().ColodaPath, ownDeck);
        QCOMPARE(int(table.Form.CurrentSettings().BGround), 1);
        QCOMPARE(QSize(table.Form.CardWidth(), table.Form.CardHeight()), QSize(50, 70));
        QCOMPARE(table.Form.FindCardControl(1)->BackPicture().size(), QSize(50, 70));
    }

    // A folder of decks wrong in every way a file can be, beside a good one: the chooser lists every file
    // (not a folder or a pipe of a deck's name), reads each once, one at a time, and greys each wrong one
    // with its reason in its tooltip and its spoken name; it asks and says nothing, and only the good one can
    // be chosen.
    void chooserOverHostileDecks() {
        TemporaryWorkingDir folder;
        const QByteArray real = RealLibrary(CardLibrary);
        const QString unreadable = LibraryChooserTexts().Unreadable;
        const QString lacksBack = QString(LibraryChooserTexts().LacksPicture).replace("%s", "BK1");
        const QList<std::pair<QString, QByteArray>> files = {
            {CardLibrary, real},
            {"coloda-bomb.col",
             WithEntry(CardLibrary, QStringLiteral("BK1.png"), QByteArray(BombSize, '\0'))},
            {"coloda-huge.col", WithEntry(CardLibrary, QStringLiteral("BK1.png"), HugePng(20000))},
            {"coloda-empty.col", QByteArray()},
            {"coloda-half.col", real.first(real.size() / 2)},
            {"coloda-text.col", QByteArray("MZ not an archive")},
            {"coloda-locked.col",
             ArchiveBytes({{"BK1.png", EncodedImage(SolidImage(8, 8, 0xFF000000), "PNG"), false, "secret"}})},
            {"coloda-\ttab.col", real},
        };
        const QHash<QString, QString> spoken = {
            {CardLibrary, "coloda00.col: card deck, in use"},
            {"coloda-bomb.col", "coloda-bomb.col: " + lacksBack},
            {"coloda-huge.col", "coloda-huge.col: " + lacksBack},
            {"coloda-empty.col", "coloda-empty.col: " + unreadable},
            {"coloda-half.col", "coloda-half.col: " + unreadable},
            {"coloda-text.col", "coloda-text.col: " + unreadable},
            {"coloda-locked.col", "coloda-locked.col: " + lacksBack},
            {"coloda-\ttab.col", "coloda-\ttab.col: unkept coloda-\ttab.col"},
        };
        for (const auto& [name, bytes] : files) {
            QVERIFY(WriteFile(folder.FilePath(name), bytes));
        }
        QVERIFY(QDir().mkdir(QStringLiteral("coloda-folder.col")));
        QCOMPARE(mkfifo(qPrintable(folder.FilePath(QStringLiteral("coloda-pipe.col"))), 0600), 0);
        RecordingHost host;
        LibraryChoice choice;
        choice.Current = CardLibrary;
        choice.Check.UnkeptName = QStringLiteral("unkept %s");
        LibraryChooser chooser(choice);
        auto& list = Find<QListWidget>(chooser, QStringLiteral("Libraries"));
        QCOMPARE(list.count(), files.size());
        // The deck in use was read as it became the current entry; the others wait for their turn.
        int reads = 0;
        while (chooser.ReadNextPreview()) {
            ++reads;
        }
        QCOMPARE(reads, files.size() - 1);
        const QColor greyed = chooser.palette().color(QPalette::Disabled, QPalette::Text);
        auto& ok = Find<QPushButton>(chooser, QStringLiteral("OKBtn"));
        for (int row = 0; row < list.count(); ++row) {
            QListWidgetItem* item = list.item(row);
            const QString name = item->text().section(QLatin1Char('\n'), 0, 0);
            QCOMPARE(item->data(Qt::AccessibleTextRole).toString(), spoken.value(name));
            const bool good = name == CardLibrary;
            QCOMPARE(item->foreground().color() == greyed, !good);
            QVERIFY2(good || item->toolTip().startsWith(spoken.value(name).section(": ", 1)),
                     qPrintable(item->toolTip()));
            list.setCurrentRow(row);
            QCOMPARE(ok.isEnabled(), good);
            chooser.Choose();
            QCOMPARE(chooser.Chosen(), good ? CardLibrary : QString());
        }
        QCOMPARE(host.Calls, QStringList());
    }

    void backgroundOf20000By20000Pixels() {
        HostileTable table(DesktopLibrary,
                           WithEntry(DesktopLibrary, QStringLiteral("DT1.png"), HugePng(20000)),
                           "[Settings]\nDeskTop=1\n");
        QCOMPARE(table.Messages(), QStringList());
        const auto& panel = Find<TQelPanel>(table.Form, QStringLiteral("Panel3"));
        QCOMPARE(panel.FillMode(), pfPicture);
        QVERIFY(panel.Strip().isNull()); // the panel shows its solid colour
        QCOMPARE(table.Form.MenuPictures().size(), 10);
    }

    // The pop-up's pictures come from the library as it was when they were built, even when they are first
    // looked at after the library is gone; a picture missing from it repeats the one before.
    void menuPicturesTakenWhenBuilt() {
        HostileTable table(DesktopLibrary,
                           WithEntry(DesktopLibrary, QStringLiteral("DT3.png"), QByteArray()));
        QVERIFY(QFile::remove(table.Folder.FilePath(DesktopLibrary)));
        const QList<QImage> pictures = table.Form.MenuPictures();
        QCOMPARE(pictures.size(), 10);
        QCOMPARE(pictures[3], pictures[2]);
        for (int kind : {1, 2, 4, 5, 6, 7}) {
            QVERIFY2(pictures[kind] != pictures[0], qPrintable(QString::number(kind)));
            QVERIFY2(pictures[kind] != pictures[kind - 1] || kind == 4, qPrintable(QString::number(kind)));
        }
        QVERIFY(pictures[4] != pictures[3]);
        QCOMPARE(table.Messages(), QStringList());
    }

    // Without the library at the start the list stays empty; a picture built afterwards goes to the first
    // place, and the pop-up shows it on its first item.
    void menuPictureBuiltIntoAnEmptyList() {
        HostileTable table(DesktopLibrary, QByteArray());
        QCOMPARE(table.Messages(),
                 QStringList{"message " + RealText(167).replace(QStringLiteral("%s"), DesktopLibrary)});
        QCOMPARE(table.Form.MenuPictures().size(), 0);
        QVERIFY(WriteFile(table.Folder.FilePath(DesktopLibrary), RealLibrary(DesktopLibrary)));
        table.Form.MakeMenuPictures(9);
        auto& menu = Find<QMenu>(table.Form, QStringLiteral("PopupMenu1"));
        QVERIFY(QMetaObject::invokeMethod(&menu, "aboutToShow"));
        QCOMPARE(table.Form.MenuPictures().size(), 1);
        QVERIFY(!Find<QAction>(table.Form, QStringLiteral("N10")).icon().isNull());
        QVERIFY(Find<QAction>(table.Form, QStringLiteral("N13")).icon().isNull());
    }

    // The language's texts: cut to their slots, empty when missing or unreadable, never more.
    void texts_data() {
        QTest::addColumn<QByteArray>("library");
        QTest::addColumn<QString>("deal");  // Button2, id 1: any text up to 49 characters
        QTest::addColumn<QString>("bet");   // Button5, id 2: a short slot of 20
        QTest::addColumn<QString>("title"); // the window, id 41
        const QString deal = RealText(1);
        const QString title = RealText(41);
        QTest::newRow("texts of 500 characters")
            << StringTable([](int, const QByteArray&) { return QString(500, u'Ж').toUtf8(); })
            << QString(49, u'Ж') << QString(20, u'Ж') << QString(49, u'Ж');
        QTest::newRow("ids 2 and 41 missing") << StringTable([](int id, const QByteArray& text) {
            return id == 2 || id == 41 ? QByteArray() : text;
        }) << deal << QString() << QString();
        QTest::newRow("texts of ids 1 and 2 not UTF-8") << StringTable([](int id, const QByteArray& text) {
            return id <= 2 ? "\xD0\xA1\xFF" + text : text;
        }) << QString() << QString() << title;
        // Were it read, the real texts at its head would show.
        const QByteArray real = ReadBytes(QStringLiteral(POKER_STRINGS_FILE));
        QTest::newRow("strings.txt inflating to 64 MiB")
            << ArchiveBytes(
                   {{QStringLiteral("strings.txt"), real + QByteArray(BombSize - real.size(), '\n')}})
            << QString() << QString() << QString();
    }
    void texts() {
        QFETCH(QByteArray, library);
        QFETCH(QString, deal);
        QFETCH(QString, bet);
        QFETCH(QString, title);
        HostileTable table(StringLibrary, library);
        QCOMPARE(table.Messages(), QStringList());
        QVERIFY(table.Form.isVisible());
        QCOMPARE(table.Caption("Button2"), deal);
        QCOMPARE(table.Caption("Button5"), bet);
        QCOMPARE(table.Form.windowTitle(), title);
    }
};

QTEST_MAIN(TestHostileLibraries)
#include "tst_hostile_libraries.moc"
