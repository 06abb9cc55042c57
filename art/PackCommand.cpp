/*
 * Runs the pokerpack command line: it picks a command by the first argument, parses the rest
 * against that command's own options and returns the process exit code, 0 for success and 1 for a
 * failure. A table ties each command's name, usage text and options to the function that runs it.
 * The three library commands check their arguments, read the credits, gather their content in
 * memory and only then hand writing callbacks to one shared routine, which renames finished files
 * into place. The command for the program's own pictures writes plain PNG files into a folder
 * instead.
 */
#include "PackCommand.h"

#include "AppPictures.h"
#include "Backgrounds.h"
#include "CardLibrary.h"
#include "ContactSheet.h"
#include "PictureLibraryWriter.h"
#include "StringTable.h"
#include "ZipWriter.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageWriter>
#include <QRegularExpression>
#include <QTextStream>

#include <climits>
#include <filesystem>
#include <functional>

namespace {
// One row of the command table. Name is compared as Latin-1 and Usage is decoded as UTF-8. Run
// gets the parser after a successful parse, with the full usage text to print if the arguments
// don't fit, and returns the exit code.
struct PackOptions {
    const char* Name;
    const char* Usage;
    QList<QCommandLineOption> Options;
    std::function<int(const QCommandLineParser&, const QString&)> Run;
};

const QString Intro = QStringLiteral("Usage: pokerpack COMMAND ARGUMENTS, where COMMAND is one of:\n");

// Returns the exit code 1 itself, so that a caller can report and leave in one statement.
int Fail(const QString& message) {
    QTextStream(stderr) << "pokerpack: " << message << '\n';
    return 1;
}

// For a wrong command line, where the usage helps; failures of files or drawing go through Fail,
// which leaves it out.
int FailUsage(const QString& message, const QString& usage) {
    QTextStream(stderr) << "pokerpack: " << message << "\n\n" << usage;
    return 1;
}

// The game lists only libraries whose names follow its patterns; another name is written all the same,
// for a player who renames it later, with a word of warning.
void WarnUnlessListed(const QString& fileName, const QString& pattern) {
    // The folder is dropped because the pattern describes a bare file name. The expression is
    // anchored at both ends and minds case: for coloda*.col, coloda2.col passes, while
    // mycoloda.col and Coloda2.col bring the warning.
    const QString name = QFileInfo(fileName).fileName();
    if (!QRegularExpression(QRegularExpression::wildcardToRegularExpression(pattern))
             .match(name)
             .hasMatch()) {
        QTextStream(stderr) << "pokerpack: warning: the game lists only libraries named " << pattern
                            << ", so " << name << " will not be offered until it is renamed\n";
    }
}

// Writes the library and, when one is asked for, the sheet, each first under a temporary name beside its
// target; only when both are complete are both renamed, so that a failure leaves neither behind.
int WriteTogether(const QString& libraryFile,
                  const std::function<bool(const QString&, QString*)>& writeLibrary, const QString& sheetFile,
                  const std::function<QImage()>& drawSheet) {
    // Beside the target means on the same file system, where a rename needs no copying.
    const QString partLibrary = libraryFile + QStringLiteral(".part");
    const QString partSheet = sheetFile + QStringLiteral(".part");
    QString error;
    // The writer gets the temporary name, not the target's, and must fill in the error when it
    // returns false, since that text is what the user sees.
    bool written = writeLibrary(partLibrary, &error);
    if (written && !sheetFile.isEmpty()) {
        // The format is named outright because the temporary name ends in .part, from which Qt
        // could not tell it.
        QImageWriter writer(partSheet, "png");
        // The sheet is drawn only here, after the library has been written and only if a sheet was
        // asked for, so a caller without a sheet may pass a function that returns an empty image.
        written = writer.write(drawSheet());
        if (!written) {
            error = QStringLiteral("cannot write %1: %2").arg(sheetFile, writer.errorString());
        }
    }
    std::error_code renameError;
    if (written) {
        // std::filesystem::rename replaces an existing target, so a library can be packed again
        // under the same name; QFile::rename would refuse. The error_code overload reports a
        // failure as a value instead of throwing.
        std::filesystem::rename(QFile::encodeName(partLibrary).toStdString(),
                                QFile::encodeName(libraryFile).toStdString(), renameError);
        if (!renameError && !sheetFile.isEmpty()) {
            std::filesystem::rename(QFile::encodeName(partSheet).toStdString(),
                                    QFile::encodeName(sheetFile).toStdString(), renameError);
        }
        if (renameError) {
            written = false;
            error = QStringLiteral("cannot put %1 in place: %2")
                        .arg(libraryFile, QString::fromStdString(renameError.message()));
        }
    }
    if (!written) {
        QFile::remove(partLibrary);
        QFile::remove(partSheet);
        return Fail(error);
    }
    return 0;
}

// The text of the file that --credits names, empty without the option; false and the reason when the file
// cannot be read.
bool ReadCredits(const QCommandLineParser& parser, QByteArray* credits, QString* error) {
    const QString fileName = parser.value(QStringLiteral("credits"));
    // An empty value counts as no option at all. The output is left untouched then, so callers
    // pass in an empty array.
    if (fileName.isEmpty()) {
        return true;
    }
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("cannot read %1: %2").arg(fileName, file.errorString());
        return false;
    }
    *credits = file.readAll();
    return true;
}

// "WIDTHxHEIGHT" in decimal digits, the x in either case; an empty size when the text is not a size.
QSize ParseSize(const QString& text) {
    // The pattern admits no sign or space, so neither number can be negative: "71x96" gives 71 and
    // 96, while "-71x96" and "71 x 96" do not match. "0x96" does match, but its size counts as
    // empty and the caller turns it down.
    const QRegularExpressionMatch match =
        QRegularExpression(QStringLiteral("^(\\d+)[xX](\\d+)$")).match(text);
    if (!match.hasMatch()) {
        return {};
    }
    // Beyond what an int holds is simply too large: it is held at the largest int, which the range refuses.
    bool widthFits = false;
    // toInt gives 0 for a number that overflows, which would pass for an empty size and be
    // reported as bad syntax. The flags tell the two apart: "99999999999x96" becomes INT_MAX by
    // 96.
    bool heightFits = false;
    const int width = match.captured(1).toInt(&widthFits);
    const int height = match.captured(2).toInt(&heightFits);
    return QSize(widthFits ? width : INT_MAX, heightFits ? height : INT_MAX);
}

// The deck sheet shows one suit a row, deuce to ace, then the joker and the backs.
QList<QImage> DeckSheetOrder(const QList<NamedPicture>& pictures) {
    QList<QImage> ordered;
    // With fewer than 52 pictures, as --faces can leave, the index sum below would not hold, so
    // they keep the order they came in.
    if (pictures.size() < 52) {
        for (const NamedPicture& picture : pictures) {
            ordered.append(picture.Picture);
        }
        return ordered;
    }
    for (int suit = 0; suit < 4; ++suit) {
        for (int rank = 0; rank < 13; ++rank) {
            // The library runs rank by rank with the four suits of a rank side by side. Suit 1 of
            // rank 12 is thus read from 12 * 4 + 1 = 49 and lands at place 1 * 13 + 12 = 25 of the
            // sheet.
            ordered.append(pictures[rank * 4 + suit].Picture);
        }
    }
    for (qsizetype index = 52; index < pictures.size(); ++index) {
        ordered.append(pictures[index].Picture);
    }
    return ordered;
}

// Turns the options into a CardLibraryOrder, has the pictures drawn from it and writes them out.
// The cheap checks and the credits come before the drawing, so that a mistyped argument or an
// unreadable file is reported at once.
int PackDeck(const QCommandLineParser& parser, const QString& usage) {
    const QStringList positional = parser.positionalArguments();
    // The command's own name is the first positional argument, so two of them mean the name and
    // one deck file, and the file is at index 1.
    if (positional.size() != 2 || !parser.isSet(QStringLiteral("size")) ||
        parser.value(QStringLiteral("out")).isEmpty()) {
        return FailUsage(QStringLiteral("deck needs one deck file, --size and --out"), usage);
    }
    CardLibraryOrder order;
    order.DeckFile = positional[1];
    order.CardSize = ParseSize(parser.value(QStringLiteral("size")));
    // QSize counts as empty when either side is zero or less, which covers both text that did not
    // match and a zero side.
    if (order.CardSize.isEmpty()) {
        return FailUsage(
            QStringLiteral("--size %1 is not WIDTHxHEIGHT").arg(parser.value(QStringLiteral("size"))), usage);
    }
    order.Stretch = parser.isSet(QStringLiteral("stretch"));
    order.FourColour = parser.isSet(QStringLiteral("four-colour"));
    order.OwnBack = !parser.isSet(QStringLiteral("no-own-back"));
    // Values keep their command-line order within one option, but backs and patterns go into
    // separate lists, so how the two were interleaved is lost.
    order.MoreBacks = parser.values(QStringLiteral("back"));
    QString error;
    // The first pattern that does not parse ends the command, before any picture is drawn.
    for (const QString& text : parser.values(QStringLiteral("pattern"))) {
        const std::optional<BackPattern> pattern = ParseBackPattern(text, &error);
        if (!pattern) {
            return Fail(error);
        }
        order.Patterns.append(*pattern);
    }
    if (parser.isSet(QStringLiteral("faces"))) {
        // Empty names are dropped but spaces are kept: "BK1,,BK2" gives two names, and a space
        // after a comma becomes part of the next name. A value of commas alone leaves the list
        // empty, as if the option were not given.
        order.OnlyFaces = parser.value(QStringLiteral("faces")).split(QLatin1Char(','), Qt::SkipEmptyParts);
    }
    QByteArray credits;
    if (!ReadCredits(parser, &credits, &error)) {
        return Fail(error);
    }
    const QList<NamedPicture> pictures = CardLibraryPictures(order, &error);
    // An empty list is the sign of failure here, with the reason in error.
    if (pictures.isEmpty()) {
        return Fail(error);
    }
    const QString out = parser.value(QStringLiteral("out"));
    // A library of a few faces is for the program's own use, not a deck to choose.
    if (order.OnlyFaces.isEmpty()) {
        WarnUnlessListed(out, QStringLiteral("coloda*.col"));
    }
    // Both callbacks refer to local variables; that holds because WriteTogether calls them before
    // it returns and keeps neither.
    return WriteTogether(
        out,
        [&](const QString& file, QString* reason) {
            return WritePictureLibrary(file, pictures, credits, reason);
        },
        parser.value(QStringLiteral("sheet")), [&] { return ContactSheet(DeckSheetOrder(pictures), 13, 1); });
}

// Draws every background of one set, numbered from 1, into a library, and keeps the plain pictures
// in a second list for the sheet.
int PackDesktop(const QCommandLineParser& parser, const QString& usage) {
    bool isNumber = false;
    const int set = parser.value(QStringLiteral("set")).toInt(&isNumber);
    // A missing --set reads as empty text, which is not a number, so it ends here too. The upper
    // limit follows BackgroundSetCount, but the message and the usage text spell out 1 and 2 and
    // must be changed along with it.
    if (!isNumber || set < 1 || set > BackgroundSetCount || parser.value(QStringLiteral("out")).isEmpty() ||
        parser.positionalArguments().size() != 1) {
        return FailUsage(QStringLiteral("desktop needs --set 1 or 2 and --out"), usage);
    }
    QByteArray credits;
    QString error;
    if (!ReadCredits(parser, &credits, &error)) {
        return Fail(error);
    }
    QList<NamedPicture> pictures;
    QList<QImage> sheet;
    for (int number = 1; number <= BackgroundsPerSet; ++number) {
        pictures.append(BackgroundPicture(set, number));
        sheet.append(pictures.last().Picture);
    }
    const QString out = parser.value(QStringLiteral("out"));
    WarnUnlessListed(out, QStringLiteral("dtop*.dll"));
    return WriteTogether(
        out,
        [&](const QString& file, QString* reason) {
            return WritePictureLibrary(file, pictures, credits, reason);
        },
        parser.value(QStringLiteral("sheet")), [&] { return ContactSheet(sheet, 4, 2); });
}

// Packs a string table only after it has parsed, so a table with an error yields no library.
int PackStrings(const QCommandLineParser& parser, const QString& usage) {
    const QStringList positional = parser.positionalArguments();
    if (positional.size() != 2 || parser.value(QStringLiteral("out")).isEmpty()) {
        return FailUsage(QStringLiteral("strings needs one table file and --out"), usage);
    }
    QFile source(positional[1]);
    // Opened without the Text flag, so the parser gets the bytes as they are, line ends included.
    if (!source.open(QIODevice::ReadOnly)) {
        return Fail(QStringLiteral("cannot read %1: %2").arg(positional[1], source.errorString()));
    }
    QList<StringEntry> entries;
    QString error;
    if (!ParseStringTable(source.readAll(), &entries, &error)) {
        return Fail(positional[1] + QStringLiteral(", ") + error);
    }
    QByteArray credits;
    if (!ReadCredits(parser, &credits, &error)) {
        return Fail(error);
    }
    const QString out = parser.value(QStringLiteral("out"));
    WarnUnlessListed(out, QStringLiteral("langlib.dll"));
    // The archive holds text made anew from the parsed entries, not a copy of the source file.
    QList<ZipEntry> archive{{QStringLiteral("strings.txt"), StringTableText(entries), true}};
    AppendCredits(archive, credits);
    // There is no sheet for strings: the empty name keeps WriteTogether from calling the picture
    // function.
    return WriteTogether(
        out, [&](const QString& file, QString* reason) { return WriteArchive(file, archive, reason); },
        QString(), [] { return QImage(); });
}

// Writes each picture straight under its final name, without the temporary names of the library
// commands. The first failure ends the run, and the files written before it stay.
int DrawAppPictures(const QCommandLineParser& parser, const QString& usage) {
    const QString folder = parser.value(QStringLiteral("out-dir"));
    if (parser.positionalArguments().size() != 1 || folder.isEmpty()) {
        return FailUsage(QStringLiteral("app-pictures needs --out-dir"), usage);
    }
    // mkpath makes missing parent folders as well and succeeds when the folder is already there.
    if (!QDir().mkpath(folder)) {
        return Fail(QStringLiteral("cannot make the folder %1").arg(folder));
    }
    const QDir directory(folder);
    QList<NamedPicture> pictures{
        {QStringLiteral("BANK"), DrawBankPicture(1), DrawBankPicture(2)},
        {QStringLiteral("BrainPlayer"), DrawBrainPicture(false, 1), DrawBrainPicture(false, 2)},
        {QStringLiteral("BrainComputer"), DrawBrainPicture(true, 1), DrawBrainPicture(true, 2)}};
    for (int side : IconSides()) {
        // Each icon side is a picture of its own, so the sharp copy is left null and the loop
        // below writes no @2x file for it.
        pictures.append({QStringLiteral("Icon%1").arg(side), DrawIconPicture(side), {}});
    }
    // Beside a picture its sharp copy, under the name Qt looks for on a high-density screen.
    const auto write = [&directory](const QString& name, const QImage& picture) {
        QImageWriter writer(directory.filePath(name + QStringLiteral(".png")), "png");
        // An empty string means success; otherwise the result is the file's name and the reason,
        // ready to follow "cannot write".
        return writer.write(picture) ? QString()
                                     : writer.fileName() + QStringLiteral(": ") + writer.errorString();
    };
    for (const NamedPicture& picture : pictures) {
        QString error = write(picture.Name, picture.Picture);
        if (error.isEmpty() && !picture.Sharp.isNull()) {
            error = write(picture.Name + QStringLiteral("@2x"), picture.Sharp);
        }
        if (!error.isEmpty()) {
            return Fail(QStringLiteral("cannot write ") + error);
        }
    }
    return 0;
}

// Qt takes an option with a value name as one that needs a value, and one without as a plain
// switch, so leaving out valueName makes a flag such as --stretch.
QCommandLineOption Option(const char* name, const char* valueName = nullptr) {
    return valueName == nullptr
               ? QCommandLineOption(QString::fromLatin1(name))
               : QCommandLineOption(QString::fromLatin1(name), QString(), QString::fromLatin1(valueName));
}

// The table is built on the first call and shared afterwards, so references into it stay valid.
// Its order is the order of the help text. A command function may ask only for options listed in
// its row: Qt warns about any other and treats it as not set.
const QList<PackOptions>& Commands() {
    static const QList<PackOptions> commands{
        {"deck",
         R"(  pokerpack deck DECK.svgz --size WIDTHxHEIGHT --out NAME.col [--stretch] [--no-own-back]
                 [--back DECK.svgz]... [--pattern DESIGN:#RRGGBB:#RRGGBB]... [--faces NAME,NAME...]
                 [--four-colour] [--sheet SHEET.png] [--credits FILE]
      Draws a card-face library from an SVG card deck whose cards are named the KDE way (1_club ..
      10_spade, jack_heart, queen_diamond, king_club, back, red_joker or joker) or the GNOME way
      (club_1, heart_jack, back, joker_red). Every picture NAME.png gets a sharp copy NAME@2x.png at
      twice the size for high-density screens. --size is the card size on the table, 16 to 1024
      pixels a side, in the shape of the deck's cards (within 4 %; --stretch draws any shape). The
      deck's own back is BK1 (left out with --no-own-back, as for a second library of one deck);
      each --back adds the back of another deck, each --pattern a back of our own (DESIGN one of
      lattice, rosettes, scales, guilloche, tartan, then the ground and the ink colour), and the
      slots still empty up to BK5 get patterns. --faces writes only the faces named and no backs.
      --four-colour paints spades black, hearts red, diamonds blue and clubs green: the colour that
      paints a suit's number cards is repainted in its pips, its indices and the suit marks beside
      its court figures; the figures keep their colours. The game lists card-face libraries named
      coloda*.col.
)",
         {Option("size", "size"), Option("out", "file"), Option("stretch"), Option("no-own-back"),
          Option("back", "deck"), Option("pattern", "pattern"), Option("faces", "names"),
          Option("four-colour"), Option("sheet", "file"), Option("credits", "file")},
         PackDeck},
        {"desktop",
         R"(  pokerpack desktop --set 1|2 --out NAME.dll [--sheet SHEET.png] [--credits FILE]
      Draws one of the two sets of table backgrounds DT1 .. DT7, each with its @2x copy. The game
      lists desktop-picture libraries named dtop*.dll.
)",
         {Option("set", "number"), Option("out", "file"), Option("sheet", "file"), Option("credits", "file")},
         PackDesktop},
        {"strings",
         R"(  pokerpack strings TABLE.txt --out langlib.dll [--credits FILE]
      Checks a string table (UTF-8, "id<TAB>text" lines, # comments) and packs it.
)",
         {Option("out", "file"), Option("credits", "file")},
         PackStrings},
        {"app-pictures",
         R"(  pokerpack app-pictures --out-dir FOLDER
      Draws the program's own pictures (BANK, the brains, the icon) as PNG files.
)",
         {Option("out-dir", "folder")},
         DrawAppPictures},
    };
    return commands;
}

// The notes on --sheet and --credits are shared by several commands, so they stand once at the end
// here and are not part of a single command's help.
QString AllUsages() {
    QString text = Intro;
    for (const PackOptions& command : Commands()) {
        text += QString::fromUtf8(command.Usage);
    }
    return text +
           QStringLiteral(
               "--sheet also writes a contact sheet of every picture (backgrounds repeated 2 x 2).\n"
               "--credits puts the text of FILE into the library as CREDITS.txt: who made what it holds\n"
               "and under which licence. The game does not read it.\n");
}
} // namespace

// Expects the program's name as the first argument, since the command is read from index 1 and
// QCommandLineParser skips index 0 too.
int RunPackCommand(const QStringList& arguments) {
    // value() gives an empty string when there is no such argument, where indexing would be out of
    // range; the last statement then reports that no command was given.
    const QString name = arguments.value(1);
    if (name == QStringLiteral("-h") || name == QStringLiteral("--help")) {
        QTextStream(stdout) << AllUsages();
        return 0;
    }
    for (const PackOptions& command : Commands()) {
        if (name != QLatin1String(command.Name)) {
            continue;
        }
        const QString usage = Intro + QString::fromUtf8(command.Usage);
        QCommandLineParser parser;
        // Only this command's options are declared, so an option of another command, such as --set
        // after deck, is a parse error.
        parser.addOptions(command.Options);
        const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")});
        parser.addOption(help);
        // parse() hands errors back, whereas process() would print its own message and end the
        // program.
        if (!parser.parse(arguments)) {
            return FailUsage(parser.errorText(), usage);
        }
        // Help is looked at before Run checks for required arguments, so "deck --help" works
        // alone. An unknown option beside it still fails, because parsing comes first.
        if (parser.isSet(help)) {
            QTextStream(stdout) << usage;
            return 0;
        }
        return command.Run(parser, usage);
    }
    return FailUsage(name.isEmpty() ? QStringLiteral("no command given")
                                    : QStringLiteral("there is no command \"%1\"").arg(name),
                     AllUsages());
}
