// The profile file is edited by players and written at every close: whatever lies in it, reading gives
// values or defaults, writing changes only the keys written, and a write that fails leaves the old file.
#include "FileBytes.h"
#include "IniFile.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QtTest>
#include <csignal>
#include <optional>
#include <sys/resource.h>

namespace {
// Returned by a read only when the key is not found, so a test can tell a missing key from one
// whose value is empty: "DTDLL=" must give an empty string, not this text.
const QString Default = QStringLiteral("(default)");
// Also the one name the directory listings accept after an update, so a temporary file left beside
// it makes those comparisons fail.
const QString FileName = QStringLiteral("poker.ini");

// Writes into a file while its limit is lower than the file would grow fail as they would on a full disk.
class FileSizeLimit {
public:
    // Reads the present limit before changing anything, since the destructor needs it. The limit
    // holds for the whole process, so an object of this class should live only around the write
    // that has to fail.
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &Saved);
        // Without this the process would be stopped by the signal instead of seeing the write fail.
        PreviousHandler = std::signal(SIGXFSZ, SIG_IGN);
        // Starts from the saved pair so that the hard limit stays as it was. A process without
        // privileges may raise its soft limit up to the hard one, but could not raise a lowered
        // hard limit again.
        rlimit lowered = Saved;
        lowered.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &lowered);
    }
    // Restores in the reverse order: the limit goes up first, so there is no moment when a write
    // can hit the low limit while the signal has its earlier action back.
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &Saved);
        std::signal(SIGXFSZ, PreviousHandler);
    }
    // A copy would restore the limit and the handler a second time, perhaps while another object
    // still relies on them.
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit Saved{};
    // What std::signal returned when the signal was set to be ignored; the destructor hands it
    // back.
    void (*PreviousHandler)(int) = nullptr;
};

// ReadOnlyFile is brought about with file permissions, FullDisk with FileSizeLimit.
enum class Obstacle { ReadOnlyFile, FullDisk };
} // namespace

// Lets the enum travel through addColumn and QFETCH, which keep values by meta type. The macro
// specialises a Qt template, so it has to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(Obstacle)

class TestIniFile : public QObject {
    Q_OBJECT
private:
    // Optional so that init can make a fresh directory for every data row and cleanup can delete
    // it at a chosen moment.
    std::optional<QTemporaryDir> Folder;
    QString Path;

    // Puts the bytes on disk first and only then builds the object from the path. A failure ends
    // the program through qFatal, because QVERIFY contains a plain return and cannot be used in a
    // function that returns a value.
    TIniFile FileWith(const QByteArray& text) {
        if (!WriteBytes(Path, text)) {
            qFatal("cannot lay out the test file");
        }
        return TIniFile(Path);
    }

private slots:
    // Qt Test calls this before every data row, not only once per function, so no row sees a file
    // that an earlier one wrote.
    void init() {
        Folder.emplace();
        Path = Folder->filePath(FileName);
    }
    // Destroying the QTemporaryDir removes the directory with its contents. That needs a writable
    // folder, which is why the tests that change permissions put them back first.
    void cleanup() { Folder.reset(); }

    void readInteger_data() {
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<int>("expected");
        // Has to equal the default that readInteger passes, 77. No row with a valid number expects
        // 77, so a fallback cannot be mistaken for a value read.
        constexpr int fallback = 77;
        QTest::newRow("decimal") << QByteArray("42") << 42;
        QTest::newRow("negative") << QByteArray("-42") << -42;
        QTest::newRow("zero") << QByteArray("0") << 0;
        QTest::newRow("leading zeros") << QByteArray("007") << 7;
        QTest::newRow("spaces around") << QByteArray("  12\t") << 12;
        QTest::newRow("$FF") << QByteArray("$FF") << 255;
        QTest::newRow("0xFF") << QByteArray("0xFF") << 255;
        QTest::newRow("0XfF, digits in either case") << QByteArray("0XfF") << 255;
        // The range is judged by value and not by the count of digits: nine digits with leading
        // zeros still make 255.
        QTest::newRow("hexadecimal with nine digits") << QByteArray("$0000000FF") << 255;
        // Hexadecimal covers all 32 bits and the top bit becomes the sign: 0xFF00000F is
        // 4278190095, and 4278190095 - 4294967296 = -16777201.
        QTest::newRow("$FF00000F, a system colour") << QByteArray("$FF00000F") << -16777201;
        QTest::newRow("$FFFFFFFF") << QByteArray("$FFFFFFFF") << -1;
        QTest::newRow("largest") << QByteArray("2147483647") << 2147483647;
        // The literal -2147483648 is a minus applied to 2147483648, which does not fit an int, so
        // its type would be wider and would not match the int column.
        QTest::newRow("smallest") << QByteArray("-2147483648") << std::numeric_limits<int>::min();
        // Decimal text does not wrap as hexadecimal does: 2147483648 is one above the largest int
        // and gives the default, while $FFFFFFFF gives -1.
        QTest::newRow("above 32 bits") << QByteArray("2147483648") << fallback;
        QTest::newRow("below 32 bits") << QByteArray("-2147483649") << fallback;
        // The value is 2 to the power of 32. Cutting it to its low 32 bits would give 0, which the
        // default of 77 tells apart.
        QTest::newRow("hexadecimal above 32 bits") << QByteArray("$100000000") << fallback;
        QTest::newRow("word") << QByteArray("red") << fallback;
        QTest::newRow("empty") << QByteArray("") << fallback;
        // The whole value must be a number. A parser that stops at the first foreign character
        // would return 12 here.
        QTest::newRow("trailing text") << QByteArray("12abc") << fallback;
        QTest::newRow("space inside") << QByteArray("1 2") << fallback;
        QTest::newRow("plus sign") << QByteArray("+5") << fallback;
        QTest::newRow("minus alone") << QByteArray("-") << fallback;
        QTest::newRow("dollar alone") << QByteArray("$") << fallback;
        QTest::newRow("0x alone") << QByteArray("0x") << fallback;
        QTest::newRow("minus before hexadecimal") << QByteArray("-$10") << fallback;
        QTest::newRow("not a hexadecimal digit") << QByteArray("$FG") << fallback;
        QTest::newRow("decimal point") << QByteArray("1.5") << fallback;
        // The two bytes are the UTF-8 form of U+0663, which Unicode classes as the digit three.
        // Only ASCII digits count, so the default comes back and not 3.
        QTest::newRow("Arabic-Indic digits") << QByteArray("\xd9\xa3") << fallback;
    }
    void readInteger() {
        QFETCH(QByteArray, value);
        QFETCH(int, expected);
        const TIniFile ini = FileWith("[Settings]\nValue=" + value + "\n");
        QCOMPARE(ini.ReadInteger(QStringLiteral("Settings"), QStringLiteral("Value"), 77), expected);
    }

    // Booleans follow the integer rules: zero in either notation is false, other numbers are true.
    // In the numeric rows the default is the opposite of the expected result, so returning the
    // default by mistake fails.
    void readBool_data() {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<bool>("defaultValue");
        QTest::addColumn<bool>("expected");
        QTest::newRow("1") << QByteArray("Jokers=1") << false << true;
        QTest::newRow("0") << QByteArray("Jokers=0") << true << false;
        QTest::newRow("2 is true") << QByteArray("Jokers=2") << false << true;
        QTest::newRow("-1 is true") << QByteArray("Jokers=-1") << false << true;
        QTest::newRow("$0 is false") << QByteArray("Jokers=$0") << true << false;
        // A word is no number, so the default decides, whatever the word means: "yes" reads as
        // false here.
        QTest::newRow("yes, default false") << QByteArray("Jokers=yes") << false << false;
        QTest::newRow("true, default true") << QByteArray("Jokers=true") << true << true;
        QTest::newRow("missing, default true") << QByteArray("Sort=0") << true << true;
    }
    void readBool() {
        QFETCH(QByteArray, line);
        QFETCH(bool, defaultValue);
        QFETCH(bool, expected);
        const TIniFile ini = FileWith("[Settings]\n" + line + "\n");
        QCOMPARE(ini.ReadBool(QStringLiteral("Settings"), QStringLiteral("Jokers"), defaultValue), expected);
    }

    void readString_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("expected");
        const QString settings = QStringLiteral("Settings");
        const QString bground = QStringLiteral("BGround");
        QTest::newRow("names in another case")
            << QByteArray("[settings]\nbGROUND=3\n") << settings << bground << "3";
        // Folding ASCII letters alone would not find these names; both the section and the key
        // differ in the case of Cyrillic letters.
        QTest::newRow("Cyrillic names in another case") << QByteArray("[Настройки]\nКлюч=3\n") << "НАСТРОЙКИ"
                                                        << "ключ"
                                                        << "3";
        QTest::newRow("spaces around names and value")
            << QByteArray("  [ Settings ]  \n\t BGround  =  3 \t\n") << settings << bground << "3";
        QTest::newRow("CR LF line ends")
            << QByteArray("[Settings]\r\nSort=0\r\nBGround=3\r\n") << settings << bground << "3";
        // If the three marker bytes were left in front of the bracket, the first line would not be
        // seen as a section and the key would be lost.
        QTest::newRow("byte-order mark")
            << QByteArray("\xEF\xBB\xBF[Settings]\nBGround=3\n") << settings << bground << "3";
        QTest::newRow("no line break at the end")
            << QByteArray("[Settings]\nBGround=3") << settings << bground << "3";
        QTest::newRow("first of two sections")
            << QByteArray("[Settings]\nBGround=3\n[Other]\n[SETTINGS]\nBGround=4\nSort=0\n") << settings
            << bground << "3";
        // Sections of the same name are not merged: the search ends with the first one, so Sort in
        // the second is missing.
        QTest::newRow("key only in a repeated section")
            << QByteArray("[Settings]\nBGround=3\n[Settings]\nSort=0\n") << settings << "Sort" << Default;
        QTest::newRow("first of two keys")
            << QByteArray("[Settings]\nBGround=3\nbground=4\n") << settings << bground << "3";
        QTest::newRow("key of another section")
            << QByteArray("[Gradient]\nBGround=3\n[Settings]\n") << settings << bground << Default;
        QTest::newRow("key before any section")
            << QByteArray("BGround=3\n[Settings]\n") << settings << bground << Default;
        // Both comment marks count, and the second line shows that spaces before the mark do not
        // turn the line into a key.
        QTest::newRow("commented out")
            << QByteArray("[Settings]\n;BGround=3\n  # BGround=4\n") << settings << bground << Default;
        // A line without an equals sign is passed over and does not end the search, so the next
        // line of that name supplies 5.
        QTest::newRow("line without equals sign")
            << QByteArray("[Settings]\nBGround\nBGround=5\n") << settings << bground << "5";
        // The line is split at its first equals sign; later ones belong to the value.
        QTest::newRow("equals sign in the value")
            << QByteArray("[Settings]\nDTDLL=a=b.dll\n") << settings << "DTDLL"
            << "a=b.dll";
        QTest::newRow("empty value") << QByteArray("[Settings]\nDTDLL=\n") << settings << "DTDLL"
                                     << "";
        QTest::newRow("note after the section name")
            << QByteArray("[Settings] ; main\nBGround=3\n") << settings << bground << "3";
        QTest::newRow("section name without bracket")
            << QByteArray("[Settings\nBGround=3\n") << settings << bground << "3";
        QTest::newRow("UTF-8 value") << QByteArray("[Settings]\nDTDLL=фон.dll\n") << settings << "DTDLL"
                                     << "фон.dll";
        // A value is read up to 2047 characters and the rest is cut off, without turning the value
        // into a default.
        QTest::newRow("value of 3000 characters") << "[Settings]\nDTDLL=" + QByteArray(3000, 'x') + "\n"
                                                  << settings << "DTDLL" << QString(2047, u'x');
        QTest::newRow("empty file") << QByteArray() << settings << bground << Default;
    }
    void readString() {
        QFETCH(QByteArray, text);
        QFETCH(QString, section);
        QFETCH(QString, key);
        QFETCH(QString, expected);
        const TIniFile ini = FileWith(text);
        QCOMPARE(ini.ReadString(section, key, Default), expected);
    }

    // Building the object and reading from it must not create the file, which the last check
    // confirms.
    void missingFileReadsDefaults() {
        const TIniFile ini(Path);
        QCOMPARE(ini.ReadString(QStringLiteral("Settings"), QStringLiteral("DTDLL"), Default), Default);
        QCOMPARE(ini.ReadInteger(QStringLiteral("Settings"), QStringLiteral("BGround"), 1), 1);
        QCOMPARE(ini.ReadBool(QStringLiteral("Settings"), QStringLiteral("Sort"), true), true);
        QVERIFY(!QFile::exists(Path));
    }

    // Each row gives the bytes before, the writes in order, and the exact bytes expected on disk,
    // so a changed line end or a lost blank line fails too.
    void writes_data() {
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<QList<QStringList>>("writes"); // section, key, value
        QTest::addColumn<QByteArray>("after");
        // D is written after section G was made, yet it belongs under S: a new key joins its own
        // section and is not put at the end of the file.
        QTest::newRow("empty file: each key into its section")
            << QByteArray()
            << QList<QStringList>{{"S", "A", "1"}, {"S", "B", "2"}, {"G", "C", "3"}, {"S", "D", "4"}}
            << QByteArray("[S]\nA=1\nB=2\nD=4\n[G]\nC=3\n");
        QTest::newRow("replaced in place")
            << QByteArray("[S]\nA=1\nB=2\nC=3\n") << QList<QStringList>{{"S", "B", "9"}}
            << QByteArray("[S]\nA=1\nB=9\nC=3\n");
        // The replaced line takes the spelling of the write, "a" for "A". New lines end in CR LF
        // because the lines already there do.
        QTest::newRow("CR LF kept and used for new lines")
            << QByteArray("[S]\r\nA=1\r\nB=2\r\n")
            << QList<QStringList>{{"S", "a", "9"}, {"S", "C", "3"}, {"T", "D", "4"}}
            << QByteArray("[S]\r\na=9\r\nB=2\r\nC=3\r\n[T]\r\nD=4\r\n");
        // Replacing a key rewrites its whole line, so the indent and the note "; old" go. The new
        // key B follows the last line of the section that is not blank, which keeps the two blank
        // lines in front of [Other].
        QTest::newRow("comments, unknown keys and sections kept")
            << QByteArray("; top\n[S]\n; about A\n  A = 1 ; old\nUnknown=5\n\n\n[Other]\nX=y\n\n# end")
            << QList<QStringList>{{"S", "A", "2"}, {"S", "B", "3"}}
            << QByteArray("; top\n[S]\n; about A\nA=2\nUnknown=5\nB=3\n\n\n[Other]\nX=y\n\n# end");
        // The last line first gets the break it lacks; otherwise the new key would run on as
        // "A=1B=2".
        QTest::newRow("no line break at the end")
            << QByteArray("[S]\nA=1") << QList<QStringList>{{"S", "B", "2"}, {"T", "C", "3"}}
            << QByteArray("[S]\nA=1\nB=2\n[T]\nC=3\n");
        // The lone CR stays and an LF joins it, while the added lines end in LF alone.
        QTest::newRow("CR ending the file, the line read without it")
            << QByteArray("[S]\nA=1\r") << QList<QStringList>{{"S", "B", "2"}, {"T", "C", "3"}}
            << QByteArray("[S]\nA=1\r\nB=2\n[T]\nC=3\n");
        QTest::newRow("section line last, without line break")
            << QByteArray("[S]") << QList<QStringList>{{"S", "A", "1"}} << QByteArray("[S]\nA=1\n");
        QTest::newRow("first of two sections")
            << QByteArray("[S]\nA=1\n[s]\nA=2\n") << QList<QStringList>{{"S", "A", "3"}, {"S", "B", "4"}}
            << QByteArray("[S]\nA=3\nB=4\n[s]\nA=2\n");
        QTest::newRow("first of two keys")
            << QByteArray("[S]\nA=1\na=2\n") << QList<QStringList>{{"S", "A", "3"}}
            << QByteArray("[S]\nA=3\na=2\n");
        QTest::newRow("names in another case")
            << QByteArray("[settings]\nbground=1\n") << QList<QStringList>{{"Settings", "BGround", "2"}}
            << QByteArray("[settings]\nBGround=2\n");
        QTest::newRow("key before any section is not the section's")
            << QByteArray("A=1\n[S]\n") << QList<QStringList>{{"S", "A", "2"}}
            << QByteArray("A=1\n[S]\nA=2\n");
        QTest::newRow("a value is one line")
            << QByteArray() << QList<QStringList>{{"S", "A", "x\r\ny"}} << QByteArray("[S]\nA=x\n");
        // Only an LF, with or without a CR before it, ends the value. Of "x", CR, "y", LF, "z" the
        // part up to the LF is written, with its CR.
        QTest::newRow("a lone CR is part of the value, as read")
            << QByteArray() << QList<QStringList>{{"S", "A", "x\ry\nz"}} << QByteArray("[S]\nA=x\ry\n");
        QTest::newRow("byte-order mark kept")
            << QByteArray("\xEF\xBB\xBF[S]\nA=1\n") << QList<QStringList>{{"S", "A", "2"}}
            << QByteArray("\xEF\xBB\xBF[S]\nA=2\n");
        // The length is given because the text holds a zero byte, where a length found by
        // searching for the terminator would stop. It adds up as 4 for the section line, 7 for the
        // X line and 4 for the A line, 15 in all.
        QTest::newRow("bytes that are not UTF-8 kept")
            << QByteArray("[S]\nX=\xff\xfe\x00z\nA=1\n", 15) << QList<QStringList>{{"S", "A", "2"}}
            << QByteArray("[S]\nX=\xff\xfe\x00z\nA=2\n", 15);
        QTest::newRow("UTF-8 text") << QByteArray() << QList<QStringList>{{"Settings", "DTDLL", "фон.dll"}}
                                    << QByteArray("[Settings]\nDTDLL=фон.dll\n");
    }
    // Checks each write twice: at once from the object, before anything reaches the disk, and at
    // the end through the bytes of the file.
    void writes() {
        QFETCH(QByteArray, before);
        QFETCH(QList<QStringList>, writes);
        QFETCH(QByteArray, after);
        TIniFile ini = FileWith(before);
        for (const QStringList& write : writes) {
            ini.WriteString(write.at(0), write.at(1), write.at(2));
            // Works out what a read should return, the text before the first line break. "x\r\ny"
            // gives "x", and "x\ry\nz" gives "x\ry", as a lone CR does not match the pattern.
            const QString oneLine = write.at(2).section(QRegularExpression(QStringLiteral("\r?\n")), 0, 0);
            QCOMPARE(ini.ReadString(write.at(0), write.at(1), Default), oneLine);
        }
        QVERIFY(ini.UpdateFile());
        QCOMPARE(ReadBytes(Path), after);
        // Hidden files are listed as well, since a temporary file could have a name that starts
        // with a dot.
        QCOMPARE(QDir(Folder->path()).entryList(QDir::Files | QDir::Hidden), QStringList{FileName});
    }

    // Starts without a file, so UpdateFile has to create it. Colours are stored as signed decimal
    // numbers and booleans as 1 and 0.
    void integersAndBooleansAsText() {
        TIniFile ini(Path);
        ini.WriteInteger(QStringLiteral("S"), QStringLiteral("Colour"), -16777201);
        ini.WriteInteger(QStringLiteral("S"), QStringLiteral("Money"), 1000);
        ini.WriteBool(QStringLiteral("S"), QStringLiteral("On"), true);
        ini.WriteBool(QStringLiteral("S"), QStringLiteral("Off"), false);
        QVERIFY(ini.UpdateFile());
        QCOMPARE(ReadBytes(Path), QByteArray("[S]\nColour=-16777201\nMoney=1000\nOn=1\nOff=0\n"));
        // A second object reads from disk, so the values cannot come from what the first one holds
        // in memory.
        const TIniFile reread(Path);
        QCOMPARE(reread.ReadInteger(QStringLiteral("S"), QStringLiteral("Colour"), 0), -16777201);
        QCOMPARE(reread.ReadBool(QStringLiteral("s"), QStringLiteral("off"), true), false);
    }

    // The fixed seed makes the same 64 KiB on every run, so a failure can be repeated.
    void randomBytes() {
        QRandomGenerator generator(8);
        // Leaving the bytes unset is fine because the loop below fills each of them before use.
        QByteArray noise(64 * 1024, Qt::Uninitialized);
        for (char& byte : noise) {
            byte = char(generator.bounded(256));
        }
        TIniFile ini = FileWith(noise);
        QCOMPARE(ini.ReadInteger(QStringLiteral("Settings"), QStringLiteral("BGround"), 1), 1);
        ini.WriteInteger(QStringLiteral("Settings"), QStringLiteral("BGround"), 3);
        QVERIFY(ini.UpdateFile());
        const QByteArray written = ReadBytes(Path);
        // All the noise, with its zero bytes and broken UTF-8, has to come through unchanged; the
        // new section and key may only follow it.
        QVERIFY(written.startsWith(noise));
        QVERIFY(written.size() > noise.size());
        QCOMPARE(TIniFile(Path).ReadInteger(QStringLiteral("Settings"), QStringLiteral("BGround"), 1), 3);
    }

    // A file of up to 1 MiB, however many lines, is read and written; one byte more, and it is refused:
    // read as empty and never written.
    void sizeLimit_data() {
        QTest::addColumn<qsizetype>("size");
        QTest::addColumn<bool>("read");
        QTest::newRow("1 MiB") << qsizetype(1024 * 1024) << true;
        QTest::newRow("1 MiB and a byte") << qsizetype(1024 * 1024 + 1) << false;
    }
    // Builds a text of exactly the wanted size with the keys that are checked at its far end, so a
    // reader that stops early would not find them.
    void sizeLimit() {
        QFETCH(qsizetype, size);
        QFETCH(bool, read);
        const QByteArray tail("BGround=3\n[Position]\nLeft=7\n");
        QByteArray text("[Settings]\n");
        // The spare 64 bytes exceed the longest line added here: 36 characters of comment, at most
        // 5 digits and a line break make 42. The text therefore never overshoots, and at least one
        // byte is left for the filler below.
        for (int line = 0; text.size() + 64 + tail.size() < size; ++line) {
            text += line % 4 == 0 ? "; a comment that players left here, " + QByteArray::number(line) + "\n"
                                  : "Unknown" + QByteArray::number(line) + "=some value\n";
        }
        // One comment line of semicolons takes up the remainder. The 1 subtracted is its line
        // break, so filler, break and tail end exactly at the size asked for.
        text += QByteArray(size - text.size() - tail.size() - 1, ';') + '\n' + tail;
        QCOMPARE(text.size(), size);
        TIniFile ini = FileWith(text);
        QCOMPARE(ini.ReadInteger(QStringLiteral("Settings"), QStringLiteral("BGround"), 1), read ? 3 : 1);
        QCOMPARE(ini.ReadInteger(QStringLiteral("Position"), QStringLiteral("Left"), 100), read ? 7 : 100);
        ini.WriteInteger(QStringLiteral("Settings"), QStringLiteral("BGround"), 4);
        // For the file that is a byte too long, the update has to report failure even though a key
        // was written to the object.
        QCOMPARE(ini.UpdateFile(), read);
        // The copy keeps text itself unchanged. Both strings have 9 bytes, so the replaced key
        // leaves the file exactly at the limit, which is still accepted.
        QCOMPARE(ReadBytes(Path), read ? QByteArray(text).replace("BGround=3", "BGround=4") : text);
    }

    // A file at the limit that the keys written make longer: what goes to disk is one the reader takes
    // again, with every key written and every key of the game that was there. Lines nobody reads go first,
    // from the end backwards; the player's own keys only when those are not enough.
    void writtenFileStaysWithinTheLimit_data() {
        QTest::addColumn<QByteArray>("front"); // before the first section
        // A line repeated at the end, in the player's own section; '#' stands for the line's number.
        QTest::addColumn<QByteArray>("filler");
        QTest::addColumn<bool>("fillerKept"); // every filler line is still there after each close
        QTest::newRow("comments at the end") << QByteArray() << QByteArray("; padding\n") << false;
        QTest::newRow("blank lines at the end") << QByteArray() << QByteArray("\n") << false;
        // Repeats of a key are never read, as the first one wins, so they can go, while the first
        // line, Mine=1, has to stay.
        QTest::newRow("a key again and again") << QByteArray() << QByteArray("Mine=2\n") << false;
        // Dropping the comment frees 4001 bytes. The longest addition is 1519 bytes: 9 for the
        // section line, 9 for "BestHand=", 1500 characters and a line break. So none of the
        // player's own keys need go.
        QTest::newRow("a comment before the first section, own keys at the end")
            << QByteArray(4000, ';') + '\n'
            << QByteArray("Own#=value\n") << true;
        // Here hardly anything but the player's keys can make room, so some of them are lost.
        QTest::newRow("the player's own keys") << QByteArray() << QByteArray("Own#=value\n") << false;
        QTest::newRow("a section again") << QByteArray() << QByteArray("[Mine]\n") << false;
        QTest::newRow("CR LF line ends") << QByteArray() << QByteArray("; padding\r\n") << false;
    }
    // Runs three closes on the same file, each with a longer record than the one before, to show
    // that the file stays readable and within the limit every time and not only after the first
    // shortening.
    void writtenFileStaysWithinTheLimit() {
        QFETCH(QByteArray, front);
        QFETCH(QByteArray, filler);
        QFETCH(bool, fillerKept);
        constexpr qsizetype limit = 1024 * 1024;
        QByteArray text = front + "[Settings]\nBGround=3\n[Position]\nLeft=7\n[Mine]\nMine=1\n";
        // The part of a filler line that is the same in all its copies: "Own" for "Own#=value",
        // the whole line where there is no '#'. Counting it shows whether lines were dropped.
        const QByteArray stem = filler.contains('#') ? filler.left(filler.indexOf('#')) : filler;
        // The 8 spare bytes cover the digits put in place of '#'. Own lines run to five-digit
        // numbers, four bytes more than the pattern, so the text stays below the limit and the
        // closing line has room.
        for (int line = 0; text.size() + filler.size() + 8 < limit; ++line) {
            text += QByteArray(filler).replace('#', QByteArray::number(line));
        }
        text += QByteArray(limit - text.size() - 1, ';') + '\n';
        QCOMPARE(text.size(), limit);

        // The first round starts from the prepared text, the later ones from what the round before
        // wrote, and the record grows from 500 to 1000 to 1500 characters.
        for (int close = 1; close <= 3; ++close) {
            TIniFile ini = FileWith(close == 1 ? text : ReadBytes(Path));
            QCOMPARE(ini.ReadInteger(QStringLiteral("Settings"), QStringLiteral("BGround"), 0),
                     close == 1 ? 3 : 4);
            ini.WriteInteger(QStringLiteral("Settings"), QStringLiteral("BGround"), 4);
            ini.WriteString(QStringLiteral("Record"), QStringLiteral("BestHand"), QString(500 * close, u'x'));
            QVERIFY(ini.UpdateFile());
            const QByteArray written = ReadBytes(Path);
            QVERIFY2(written.size() <= limit, qPrintable(QString::number(written.size())));
            const TIniFile reread(Path);
            QCOMPARE(reread.ReadInteger(QStringLiteral("Settings"), QStringLiteral("BGround"), 0), 4);
            QCOMPARE(reread.ReadString(QStringLiteral("Record"), QStringLiteral("BestHand"), Default),
                     QString(500 * close, u'x'));
            QCOMPARE(reread.ReadInteger(QStringLiteral("Position"), QStringLiteral("Left"), 0), 7);
            QCOMPARE(reread.ReadInteger(QStringLiteral("Mine"), QStringLiteral("Mine"), 0), 1);
            // Compared with the original text in every round, so a filler line lost at any close
            // counts as lost.
            QCOMPARE(written.count(stem) == text.count(stem), fillerKept);
        }
    }

    // What is written alone is over the limit: nothing is written, and the old file stays.
    void writtenAloneOverTheLimit() {
        const QByteArray text("[Settings]\nBGround=3\n");
        TIniFile ini = FileWith(text);
        // The value alone has the size of the limit, so with "DTDLL=" in front the line is too
        // long whatever else is dropped.
        ini.WriteString(QStringLiteral("Settings"), QStringLiteral("DTDLL"), QString(1024 * 1024, u'a'));
        QVERIFY(!ini.UpdateFile());
        QCOMPARE(ReadBytes(Path), text);
    }

    // Reading cuts the value to 2047 characters, but writing has to replace the whole line; a
    // remnant of the long value would show up in the final bytes.
    void lineOfHundredThousandCharacters() {
        TIniFile ini = FileWith("[Settings]\nDTDLL=" + QByteArray(100000, 'a') + "\nBGround=3\n");
        QCOMPARE(ini.ReadString(QStringLiteral("Settings"), QStringLiteral("DTDLL"), Default),
                 QString(2047, u'a'));
        QCOMPARE(ini.ReadInteger(QStringLiteral("Settings"), QStringLiteral("BGround"), 1), 3);
        ini.WriteString(QStringLiteral("Settings"), QStringLiteral("DTDLL"), QStringLiteral("dtop.dll"));
        QVERIFY(ini.UpdateFile());
        QCOMPARE(ReadBytes(Path), QByteArray("[Settings]\nDTDLL=dtop.dll\nBGround=3\n"));
    }

    void failedUpdateKeepsOldFile_data() {
        QTest::addColumn<Obstacle>("obstacle");
        QTest::newRow("read-only file") << Obstacle::ReadOnlyFile;
        QTest::newRow("full disk") << Obstacle::FullDisk;
    }
    // The writes are made while nothing stands in the way and only UpdateFile meets the obstacle,
    // so the failure arises at the point where the file is replaced.
    void failedUpdateKeepsOldFile() {
        QFETCH(Obstacle, obstacle);
        const QByteArray old("; mine\n[Settings]\nBGround=3\n");
        TIniFile ini = FileWith(old);
        ini.WriteInteger(QStringLiteral("Settings"), QStringLiteral("BGround"), 4);
        // Long enough that the new file cannot be written in one small piece.
        ini.WriteString(QStringLiteral("Settings"), QStringLiteral("DTDLL"), QString(100000, u'd'));

        const QFileDevice::Permissions writable = QFile::permissions(Folder->path());
        // Runs on every way out, including the returns hidden in QVERIFY and QSKIP, so cleanup can
        // delete the folder.
        const auto restore = qScopeGuard([&] {
            QFile::setPermissions(Folder->path(), writable);
            QFile::setPermissions(Path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        });
        // Starts as true, so the check below passes only if UpdateFile itself reported the
        // failure.
        bool written = true;
        if (obstacle == Obstacle::FullDisk) {
            // No file may grow beyond the old size, far below the 100000 characters to be written.
            // The object ends with this block, so the limit is gone before the results are read.
            const FileSizeLimit limit(rlim_t(old.size()));
            written = ini.UpdateFile();
        } else {
            QFile::setPermissions(Path, QFileDevice::ReadOwner);
            QFile probe(Path);
            // The superuser may write regardless of permissions, and then the refusal cannot be
            // brought about. Opening for append tests this without emptying the file.
            if (probe.open(QIODevice::Append)) {
                QSKIP("this user may write where the permissions say no (the superuser)");
            }
            written = ini.UpdateFile();
        }
        QVERIFY(!written);
        QCOMPARE(ReadBytes(Path), old);
        QCOMPARE(QDir(Folder->path()).entryList(QDir::Files | QDir::Hidden), QStringList{FileName});
    }

    // Nothing can be made beside the file, but the file itself may be written: it is written in place.
    void readOnlyFolderWrittenInPlace() {
        TIniFile ini = FileWith("; mine\n[Settings]\nBGround=3\n");
        ini.WriteInteger(QStringLiteral("Settings"), QStringLiteral("BGround"), 4);
        const QFileDevice::Permissions writable = QFile::permissions(Folder->path());
        const auto restore = qScopeGuard([&] { QFile::setPermissions(Folder->path(), writable); });
        // Read and execute remain, so the folder can still be entered and listed, but no file can
        // be created, renamed or removed in it.
        QFile::setPermissions(Folder->path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        // Finds out whether the folder really refuses new files. If the probe can be made, it is
        // deleted before the test is skipped.
        QFile probe(Folder->filePath(QStringLiteral("probe")));
        if (probe.open(QIODevice::WriteOnly)) {
            probe.remove();
            QSKIP("this user may write where the permissions say no (the superuser)");
        }
        QVERIFY(ini.UpdateFile());
        QCOMPARE(ReadBytes(Path), QByteArray("; mine\n[Settings]\nBGround=4\n"));
        QCOMPARE(QDir(Folder->path()).entryList(QDir::Files | QDir::Hidden), QStringList{FileName});
    }
};

// Makes no application object, as nothing tested here needs an event loop or a window.
QTEST_APPLESS_MAIN(TestIniFile)
#include "tst_ini_file.moc"
