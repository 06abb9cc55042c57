// The settings kept between runs, checked on the text of the file: what a first close writes, how each
// stored value comes back after a run that changed nothing, and what a hand-edited file keeps; and where
// the saved window goes on the screens there are now.
#include "FileBytes.h"
#include "IniFile.h"
#include "Settings.h"
#include "WindowPlacement.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>
#include <optional>

namespace {
// Compared byte for byte, so the order of sections and keys counts as much as the values.
// choicesEndTheirSections builds its expected text from this one: it relies on the FitCards line
// occurring once and on [Position] being the last section.
const QByteArray DefaultFile("[Settings]\n"
                             "BGround=1\n"
                             "MaxMoney=500\n"
                             "Language=1\n"
                             "Jokers=1\n"
                             "Sort=1\n"
                             "Cycles=2\n"
                             "DeskTop=0\n"
                             "Rules=367\n"
                             "DTDLL=dtop.dll\n"
                             "ColodaPath=coloda00.col\n"
                             "FitCards=0\n"
                             "[Gradient]\n"
                             "GStart=0\n"
                             "GFin=0\n"
                             "RBright=0\n"
                             "DeskColor=0\n"
                             "[Fontc]\n"
                             "DColor=32768\n"
                             "PColor=65535\n"
                             "[Position]\n"
                             "Left=100\n"
                             "Top=50\n"
                             "Width=600\n"
                             "Height=450\n"
                             "State=0\n");

// The lines of the file's text that set the key, without regard to case.
QList<QByteArray> LinesOfKey(const QByteArray& text, const QByteArray& key) {
    // The result is a list rather than the first match, so that a key written twice shows up as
    // two lines and fails the comparison.
    QList<QByteArray> found;
    for (const QByteArray& line : text.split('\n')) {
        // The equals sign is part of the match, so a longer key that merely begins with the same
        // letters is not taken. Both sides are lowered for the match, but the line is returned as
        // it stands in the file, which lets the caller check its spelling.
        if (line.toLower().startsWith(key.toLower() + '=')) {
            found << line;
        }
    }
    return found;
}
} // namespace

// Qt Test runs init and cleanup around each test function, and around each row of a data-driven
// one, so every case starts in an empty folder of its own and no file is carried over.
class TestSettings : public QObject {
    Q_OBJECT
private:
    // Held in an optional because a QTemporaryDir cannot be copied or assigned: emplace makes a
    // fresh folder for each case, and reset destroys the object, which removes the folder from the
    // disk.
    std::optional<QTemporaryDir> Folder;
    // Set by init before each case. Nothing exists at this path until LayOut or UpdateFile writes
    // there.
    QString Path;

    // Puts the text on the disk exactly as given. The file is opened without the Text flag, so
    // line ends are not translated on any platform, and it is closed when the QFile goes out of
    // scope, before the caller opens it through TIniFile.
    void LayOut(const QByteArray& text) {
        QFile file(Path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(text), text.size());
    }

    // A start and a close with nothing changed in between.
    QByteArray StartAndClose() {
        // The start and the close each use their own TIniFile, as two separate openings of the
        // file would, and the bytes returned are read back from the disk after UpdateFile rather
        // than taken from memory.
        TIniFile atStart(Path);
        const Settings settings = ReadSettings(atStart);
        TIniFile atClose(Path);
        WriteSettings(settings, atClose);
        // The marker text matches no expected value, so a failed update fails the calling test. It
        // also holds no key, so LinesOfKey finds nothing in it.
        return atClose.UpdateFile() ? ReadBytes(Path) : QByteArray("(not written)");
    }

private slots:
    void init() {
        Folder.emplace();
        // Only the name is formed here. noFileGivesDefaultsWrittenInOrder depends on the file
        // being absent.
        Path = Folder->filePath(QStringLiteral("poker.ini"));
    }
    void cleanup() { Folder.reset(); }

    void noFileGivesDefaultsWrittenInOrder() { QCOMPARE(StartAndClose(), DefaultFile); }

    // The pace, Keep the game, sound, full screen and the log panel, once chosen, end their sections (the log
    // its own); never chosen, they are not written at all.
    void choicesEndTheirSections() {
        // Starts from a default-constructed Settings instead of one read from a file. As the
        // expected text is DefaultFile plus the new lines, the test also holds the defaults of the
        // struct to those that ReadSettings gives for a missing file.
        Settings settings;
        settings.Speed = Pace::Instant;
        settings.KeepGame = true;
        settings.Sound = true;
        settings.FullScreen = true;
        settings.LogShown = true;
        settings.LogWidth = 320;
        TIniFile file(Path);
        WriteSettings(settings, file);
        QVERIFY(file.UpdateFile());
        // A copy, since replace and append change the array in place and DefaultFile is shared by
        // the tests.
        QByteArray expected = DefaultFile;
        // The three keys go in right after FitCards, the last line of [Settings]. FullScreen is
        // appended after State=0, which ends the text, and so falls in [Position]; [Log] then
        // follows as a new last section.
        expected.replace("FitCards=0\n", "FitCards=0\nSpeed=2\nKeepGame=1\nSound=1\n")
            .append("FullScreen=1\n[Log]\nLogShown=1\nLogWidth=320\n");
        QCOMPARE(ReadBytes(Path), expected);
    }

    // Each stored text holds just one key, so the rest of the settings take their defaults. The
    // written column serves twice: its part before the equals sign names the key to look for, and
    // the whole of it is the line expected.
    void storedValueComesBack_data() {
        QTest::addColumn<QByteArray>("stored");  // the whole file
        QTest::addColumn<QByteArray>("written"); // the key's one line after the close
        QTest::newRow("Language 2") << QByteArray("[Settings]\nLanguage=2") << QByteArray("Language=2");
        // A number that is not a known language is not clamped to the nearest: both 3 and 0 come
        // back as 1, the default.
        QTest::newRow("Language 3 is Russian")
            << QByteArray("[Settings]\nLanguage=3") << QByteArray("Language=1");
        QTest::newRow("Language 0 is Russian")
            << QByteArray("[Settings]\nLanguage=0") << QByteArray("Language=1");
        // Section and key are found without regard to case. The single line expected has the usual
        // capitals, so the old line must be replaced by one in the program's own spelling, not
        // left beside a second one.
        QTest::newRow("names in lower case")
            << QByteArray("[settings]\nlanguage=2") << QByteArray("Language=2");
        // RBright is clamped to -10..10, so -15 becomes -10 and 11 becomes 10, while -7 lies
        // inside and is kept.
        QTest::newRow("RBright -15") << QByteArray("[Gradient]\nRBright=-15") << QByteArray("RBright=-10");
        QTest::newRow("RBright 11") << QByteArray("[Gradient]\nRBright=11") << QByteArray("RBright=10");
        QTest::newRow("RBright -7") << QByteArray("[Gradient]\nRBright=-7") << QByteArray("RBright=-7");
        // Both $ and 0x mark a hexadecimal number on reading. The value is written back in
        // decimal, so the file's notation is not kept.
        QTest::newRow("GStart $FF is red")
            << QByteArray("[Gradient]\nGStart=$FF") << QByteArray("GStart=255");
        QTest::newRow("GStart 0xFF is red")
            << QByteArray("[Gradient]\nGStart=0xFF") << QByteArray("GStart=255");
        // A colour name is not a number, so the default 0 is used.
        QTest::newRow("GStart red is 0") << QByteArray("[Gradient]\nGStart=red") << QByteArray("GStart=0");
        // The top bit is set, so the value is a negative 32-bit integer: $FF00000F is 4278190095,
        // and less 4294967296 that is -16777201.
        QTest::newRow("DeskColor, a system colour")
            << QByteArray("[Gradient]\nDeskColor=$FF00000F") << QByteArray("DeskColor=-16777201");
        QTest::newRow("DColor blue") << QByteArray("[Fontc]\nDColor=16711680")
                                     << QByteArray("DColor=16711680");
        // Any nonzero number tried for a switch counts as on and is written back as 1, so the 2
        // itself is not kept.
        QTest::newRow("Jokers 2 is on") << QByteArray("[Settings]\nJokers=2") << QByteArray("Jokers=1");
        QTest::newRow("Jokers 0 is off") << QByteArray("[Settings]\nJokers=0") << QByteArray("Jokers=0");
        // Text that is no number gives the key's default, which is 1 here. The same word under
        // FitCards gives 0, because that is its default.
        QTest::newRow("Jokers yes is the default")
            << QByteArray("[Settings]\nJokers=yes") << QByteArray("Jokers=1");
        QTest::newRow("Sort 0 is off") << QByteArray("[Settings]\nSort=0") << QByteArray("Sort=0");
        // Stored as a byte: 258 = 256 + 2 leaves 2. In the same way Cycles -1 becomes 255 and
        // DeskTop 300 becomes 300 - 256 = 44.
        QTest::newRow("BGround 258 keeps its low byte")
            << QByteArray("[Settings]\nBGround=258") << QByteArray("BGround=2");
        QTest::newRow("Cycles -1 keeps its low byte")
            << QByteArray("[Settings]\nCycles=-1") << QByteArray("Cycles=255");
        QTest::newRow("Cycles 99") << QByteArray("[Settings]\nCycles=99") << QByteArray("Cycles=99");
        QTest::newRow("DeskTop 300 keeps its low byte")
            << QByteArray("[Settings]\nDeskTop=300") << QByteArray("DeskTop=44");
        // $3E8 is 3 * 256 + 14 * 16 + 8 = 1000.
        QTest::newRow("MaxMoney 1000")
            << QByteArray("[Settings]\nMaxMoney=$3E8") << QByteArray("MaxMoney=1000");
        QTest::newRow("MaxMoney 5, one ante")
            << QByteArray("[Settings]\nMaxMoney=5") << QByteArray("MaxMoney=5");
        // MaxMoney is accepted from 5 to 1000000, both ends included. Outside that range it falls
        // back to the default 500 and is not clamped as RBright is, so 4 gives 500, not 5, and
        // 1000001 gives 500, not 1000000.
        QTest::newRow("MaxMoney 4, below the ante")
            << QByteArray("[Settings]\nMaxMoney=4") << QByteArray("MaxMoney=500");
        QTest::newRow("MaxMoney 0") << QByteArray("[Settings]\nMaxMoney=0") << QByteArray("MaxMoney=500");
        QTest::newRow("MaxMoney -100")
            << QByteArray("[Settings]\nMaxMoney=-100") << QByteArray("MaxMoney=500");
        QTest::newRow("MaxMoney 1,000,000")
            << QByteArray("[Settings]\nMaxMoney=1000000") << QByteArray("MaxMoney=1000000");
        QTest::newRow("MaxMoney 1,000,001")
            << QByteArray("[Settings]\nMaxMoney=1000001") << QByteArray("MaxMoney=500");
        QTest::newRow("MaxMoney 2147483647")
            << QByteArray("[Settings]\nMaxMoney=2147483647") << QByteArray("MaxMoney=500");
        // 65903 is 65536 + 367, and only the low sixteen bits are kept.
        QTest::newRow("Rules with bit 16 set")
            << QByteArray("[Settings]\nRules=65903") << QByteArray("Rules=367");
        QTest::newRow("Rules 0") << QByteArray("[Settings]\nRules=0") << QByteArray("Rules=0");
        QTest::newRow("DTDLL of another library")
            << QByteArray("[Settings]\nDTDLL=dtop01.dll") << QByteArray("DTDLL=dtop01.dll");
        QTest::newRow("FitCards 1") << QByteArray("[Settings]\nFitCards=1") << QByteArray("FitCards=1");
        QTest::newRow("FitCards 2 is on") << QByteArray("[Settings]\nFitCards=2") << QByteArray("FitCards=1");
        QTest::newRow("FitCards yes is the default")
            << QByteArray("[Settings]\nFitCards=yes") << QByteArray("FitCards=0");
        // A key present with nothing after the equals sign is an empty path, not a missing one;
        // only a missing key gives coloda00.col.
        QTest::newRow("ColodaPath empty")
            << QByteArray("[Settings]\nColodaPath=") << QByteArray("ColodaPath=");
        // A negative place is kept as stored, since a screen may lie left of the main one.
        // Bringing a lost window back is the work of PlaceOnScreens, not of reading the file.
        QTest::newRow("Left negative") << QByteArray("[Position]\nLeft=-20") << QByteArray("Left=-20");
        // State 1 would start the program minimised, so reading turns it into 0.
        QTest::newRow("minimised comes back normal")
            << QByteArray("[Position]\nState=1") << QByteArray("State=0");
        // State is cut to its low byte before it is judged: 258 - 256 = 2, maximised. A 3 is still
        // 3 after the cut and matches no state, so it reads as normal.
        QTest::newRow("State 258 is maximised")
            << QByteArray("[Position]\nState=258") << QByteArray("State=2");
        QTest::newRow("State 3 is normal") << QByteArray("[Position]\nState=3") << QByteArray("State=0");
        QTest::newRow("Speed 1 is fast") << QByteArray("[Settings]\nSpeed=1") << QByteArray("Speed=1");
        QTest::newRow("Speed 2 is instant") << QByteArray("[Settings]\nSpeed=2") << QByteArray("Speed=2");
        // A pace that was never chosen is not written, but a line already in the file stays there
        // even when it holds the default. The zero rows for KeepGame, Sound and LogShown check the
        // same rule.
        QTest::newRow("Speed 0 stays") << QByteArray("[Settings]\nSpeed=0") << QByteArray("Speed=0");
        QTest::newRow("Speed 3 reads as normal")
            << QByteArray("[Settings]\nSpeed=3") << QByteArray("Speed=0");
        // Unlike State, Speed is checked as a whole number. Cut to a byte, 257 would be 1 and read
        // as fast.
        QTest::newRow("Speed 257 reads as normal")
            << QByteArray("[Settings]\nSpeed=257") << QByteArray("Speed=0");
        QTest::newRow("KeepGame 1") << QByteArray("[Settings]\nKeepGame=1") << QByteArray("KeepGame=1");
        QTest::newRow("KeepGame 0 stays") << QByteArray("[Settings]\nKeepGame=0") << QByteArray("KeepGame=0");
        QTest::newRow("KeepGame 3 is on") << QByteArray("[Settings]\nKeepGame=3") << QByteArray("KeepGame=1");
        // The low byte of 256 is 0, so this row fails if the value is cut to a byte before it is
        // tested for nonzero.
        QTest::newRow("KeepGame 256 is on")
            << QByteArray("[Settings]\nKeepGame=256") << QByteArray("KeepGame=1");
        QTest::newRow("Sound 1") << QByteArray("[Settings]\nSound=1") << QByteArray("Sound=1");
        QTest::newRow("Sound 0 stays") << QByteArray("[Settings]\nSound=0") << QByteArray("Sound=0");
        QTest::newRow("Sound 7 is on") << QByteArray("[Settings]\nSound=7") << QByteArray("Sound=1");
        QTest::newRow("FullScreen 1") << QByteArray("[Position]\nFullScreen=1") << QByteArray("FullScreen=1");
        QTest::newRow("FullScreen 5 is on")
            << QByteArray("[Position]\nFullScreen=5") << QByteArray("FullScreen=1");
        QTest::newRow("LogShown 1") << QByteArray("[Log]\nLogShown=1") << QByteArray("LogShown=1");
        QTest::newRow("LogShown 0 stays") << QByteArray("[Log]\nLogShown=0") << QByteArray("LogShown=0");
        QTest::newRow("LogWidth 350") << QByteArray("[Log]\nLogWidth=350") << QByteArray("LogWidth=350");
        // A width that is not accepted is written back as 0, and the line stays in the file. Both
        // -5 and 4001 end so, while 350 is kept.
        QTest::newRow("LogWidth -5 reads as its own")
            << QByteArray("[Log]\nLogWidth=-5") << QByteArray("LogWidth=0");
        QTest::newRow("LogWidth 4001 reads as its own")
            << QByteArray("[Log]\nLogWidth=4001") << QByteArray("LogWidth=0");
    }
    void storedValueComesBack() {
        QFETCH(QByteArray, stored);
        QFETCH(QByteArray, written);
        LayOut(stored);
        // For a written value of RBright=-10 the key is RBright.
        const QByteArray key = written.left(written.indexOf('='));
        // Comparing with a list of one checks the value and also that the key is neither missing
        // nor doubled.
        QCOMPARE(LinesOfKey(StartAndClose(), key), QList<QByteArray>{written});
    }

    void windowNotNormalKeepsLastBounds_data() {
        QTest::addColumn<int>("stateAtClose");
        QTest::addColumn<int>("stateAtNextStart");
        QTest::newRow("maximised") << int(Settings::wsMaximized) << int(Settings::wsMaximized);
        // The two columns differ here: the minimised state is written to the file as it is, and
        // only the next reading turns it into normal.
        QTest::newRow("minimised") << int(Settings::wsMinimized) << int(Settings::wsNormal);
    }
    void windowNotNormalKeepsLastBounds() {
        QFETCH(int, stateAtClose);
        QFETCH(int, stateAtNextStart);
        // These are the bounds from when the window was last normal, and they must outlive the
        // close below.
        LayOut("[Position]\nLeft=10\nTop=20\nWidth=700\nHeight=500\nState=0\n");
        TIniFile ini(Path);
        Settings settings = ReadSettings(ini);
        settings.State = stateAtClose;
        // Bounds such as a window filling the screen would report, each different from the stored
        // one, so that any of them reaching the file is noticed.
        settings.Left = 0;
        settings.Top = 0;
        settings.Width = 1920;
        settings.Height = 1080;
        WriteSettings(settings, ini);
        QVERIFY(ini.UpdateFile());
        // Only the beginning is compared, because the sections the file lacked are added after
        // this one. State must be the new value while the four bounds above it are still the old
        // ones.
        QVERIFY(ReadBytes(Path).startsWith("[Position]\nLeft=10\nTop=20\nWidth=700\nHeight=500\nState=" +
                                           QByteArray::number(stateAtClose) + "\n"));

        // Read through a new TIniFile, so the values come from the disk and not from the object
        // that wrote them.
        const Settings nextStart = ReadSettings(TIniFile(Path));
        QCOMPARE(QRect(nextStart.Left, nextStart.Top, nextStart.Width, nextStart.Height),
                 QRect(10, 20, 700, 500));
        QCOMPARE(nextStart.State, stateAtNextStart);
    }

    // The areas are the usable part of each screen, without panels. Rectangles are given as left,
    // top, width and height, so the first area ends at row 24 + 776 = 800.
    void windowPlacedOnTheScreens_data() {
        QTest::addColumn<QRect>("wanted");
        QTest::addColumn<QList<QRect>>("areas");
        QTest::addColumn<QRect>("placed");
        // A screen of 1280 x 800 whose panel takes the top 24 rows.
        const QList<QRect> one{QRect(0, 24, 1280, 776)};
        // A second screen to the right, lower and smaller.
        const QList<QRect> two{QRect(0, 24, 1280, 776), QRect(1280, 200, 1024, 568)};
        QTest::newRow("a normal place kept exactly")
            << QRect(100, 50, 600, 450) << one << QRect(100, 50, 600, 450);
        QTest::newRow("touching the edges kept") << QRect(0, 24, 1280, 776) << one << QRect(0, 24, 1280, 776);
        // The window moves only as far as it must: to the corner of the area, which is row 24 and
        // not 0. The size is unchanged.
        QTest::newRow("far off to the left and above")
            << QRect(-5000, -5000, 600, 450) << one << QRect(0, 24, 600, 450);
        // The right edge is brought to 1280, so left becomes 1280 - 600 = 680, and top, already
        // fitting, stays 50.
        QTest::newRow("beyond the right edge")
            << QRect(3000, 50, 600, 450) << one << QRect(680, 50, 600, 450);
        // The bottom would be 600 + 450 = 1050; the area ends at 800, so top becomes 800 - 450 =
        // 350.
        QTest::newRow("partly below the bottom")
            << QRect(100, 600, 600, 450) << one << QRect(100, 350, 600, 450);
        // A window that is too large is first cut to the area's size, and then only the area's own
        // corner is left for it.
        QTest::newRow("larger than the screen")
            << QRect(100, 50, 100000, 100000) << one << QRect(0, 24, 1280, 776);
        // Width and height are treated separately: the width is cut to 1280 and left goes to 0,
        // while top and height keep their values.
        QTest::newRow("wider than the screen only")
            << QRect(300, 100, 2000, 450) << one << QRect(0, 100, 1280, 450);
        QTest::newRow("on the second screen, kept")
            << QRect(1400, 250, 600, 450) << two << QRect(1400, 250, 600, 450);
        // The centre lies on neither screen, and the second is the one chosen. It ends at 1280 +
        // 1024 = 2304, so left becomes 2304 - 600 = 1704; top 300 fits and is kept.
        QTest::newRow("beyond the second screen")
            << QRect(4000, 300, 600, 450) << two << QRect(1704, 300, 600, 450);
        // The centre decides the screen, not the left edge: 1000 + 350 = 1350 is past 1280, so the
        // window goes wholly onto the second and left becomes 1280.
        QTest::newRow("across both, centre on the second")
            << QRect(1000, 300, 700, 450) << two << QRect(1280, 300, 700, 450);
        // The centre is at 1900, 550, on the second screen, so the window is cut to that area even
        // though the first one is larger.
        QTest::newRow("larger than the second, centre on it")
            << QRect(1300, 100, 1200, 900) << two << QRect(1280, 200, 1024, 568);
        // With no area to fit into, the wanted place comes back unchanged, even a negative one.
        QTest::newRow("no screen at all")
            << QRect(-5000, 50, 600, 450) << QList<QRect>() << QRect(-5000, 50, 600, 450);
    }
    void windowPlacedOnTheScreens() {
        QFETCH(QRect, wanted);
        QFETCH(QList<QRect>, areas);
        QFETCH(QRect, placed);
        // The areas are passed in as plain rectangles, so no real screen is needed and the result
        // is the same on any machine.
        QCOMPARE(PlaceOnScreens(wanted, areas), placed);
    }

    // Comments, blank lines, an unknown key and an unknown section must all come through a
    // rewrite. Keys already there stay in their places, and missing ones are added at the end of
    // their section.
    void handEditedFileKeepsItsLines() {
        LayOut("; Poker, set by hand\n"
               "[Settings]\n"
               "Language=2\n"
               "; my favourite deck\n"
               "ColodaPath=coloda02.col\n"
               "Volume=11\n"
               "\n"
               "[Extras]\n"
               "Theme=dark\n"
               "\n"
               "[Position]\n"
               "State=2\n");
        TIniFile ini(Path);
        Settings settings = ReadSettings(ini);
        // The only setting changed. The file has no MaxMoney line, so the new value has to appear
        // as an added one.
        settings.MaxMoney = 1000;
        WriteSettings(settings, ini);
        QVERIFY(ini.UpdateFile());
        // The added keys follow Volume, before the blank line that ends the section, in the order
        // of DefaultFile without the two already present. [Position] gains no bounds, because
        // State=2 is not normal and bounds are written only for a normal window. [Gradient] and
        // [Fontc] were absent, so they come at the end of the file, after [Position].
        QCOMPARE(ReadBytes(Path), QByteArray("; Poker, set by hand\n"
                                             "[Settings]\n"
                                             "Language=2\n"
                                             "; my favourite deck\n"
                                             "ColodaPath=coloda02.col\n"
                                             "Volume=11\n"
                                             "BGround=1\n"
                                             "MaxMoney=1000\n"
                                             "Jokers=1\n"
                                             "Sort=1\n"
                                             "Cycles=2\n"
                                             "DeskTop=0\n"
                                             "Rules=367\n"
                                             "DTDLL=dtop.dll\n"
                                             "FitCards=0\n"
                                             "\n"
                                             "[Extras]\n"
                                             "Theme=dark\n"
                                             "\n"
                                             "[Position]\n"
                                             "State=2\n"
                                             "[Gradient]\n"
                                             "GStart=0\n"
                                             "GFin=0\n"
                                             "RBright=0\n"
                                             "DeskColor=0\n"
                                             "[Fontc]\n"
                                             "DColor=32768\n"
                                             "PColor=65535\n"));
    }
};

// This main creates no application object; the tests need only files and rectangles. The moc file
// is included below because a class with Q_OBJECT is defined in this source file and not in a
// header.
QTEST_APPLESS_MAIN(TestSettings)
#include "tst_settings.moc"
