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
#include <QRegularExpression>
#include <QTextStream>

namespace {
const QString Usage = QStringLiteral(R"(Usage:
  pokerpack deck DECK.svgz --size WIDTHxHEIGHT --out NAME.col [--back DECK.svgz]...
                 [--faces NAME,NAME...] [--corner #RRGGBB] [--sheet SHEET.png]
      Draws a card-face library from an SVG card deck with KDE card-deck element names
      (1_club .. 10_spade, jack_heart, queen_diamond, king_club, back, red_joker or joker).
      Each --back adds the back of another deck (BK2 .. BK5); backs still missing are the
      deck's own back in other colours. --faces writes only the faces named and no backs.
      --corner is the colour at the cards' rounded corners (default #202824).
  pokerpack desktop --set 1|2 --out NAME.dll [--sheet SHEET.png]
      Draws one of the two sets of table backgrounds DT1 .. DT7.
  pokerpack strings TABLE.txt --out langlib.dll
      Checks a string table (UTF-8, "id<TAB>text" lines, # comments) and packs it.
  pokerpack app-pictures --out-dir FOLDER
      Draws the program's own pictures (BANK, the brains, the icon) as PNG files.
--sheet also writes a contact sheet of every picture (backgrounds repeated 2 x 2).
)");

int Fail(const QString& message) {
    QTextStream(stderr) << "pokerpack: " << message << '\n';
    return 1;
}

int FailUsage(const QString& message) {
    return Fail(message + QStringLiteral(" (pokerpack --help shows how)"));
}

bool WriteSheet(const QString& fileName, const QList<QImage>& pictures, int columns, int repeats) {
    return fileName.isEmpty() || ContactSheet(pictures, columns, repeats).save(fileName);
}

// The deck sheet shows one suit a row, deuce to ace, then the joker and the backs.
QList<QImage> DeckSheetOrder(const QList<TNamedPicture>& pictures) {
    QList<QImage> ordered;
    if (pictures.size() < 52) {
        for (const TNamedPicture& picture : pictures) {
            ordered.append(picture.Picture);
        }
        return ordered;
    }
    for (int suit = 0; suit < 4; ++suit) {
        for (int rank = 0; rank < 13; ++rank) {
            ordered.append(pictures[rank * 4 + suit].Picture);
        }
    }
    for (qsizetype index = 52; index < pictures.size(); ++index) {
        ordered.append(pictures[index].Picture);
    }
    return ordered;
}

int PackDeck(const QCommandLineParser& parser) {
    const QStringList positional = parser.positionalArguments();
    const QRegularExpressionMatch size = QRegularExpression(QStringLiteral("^(\\d{1,4})x(\\d{1,4})$"))
                                             .match(parser.value(QStringLiteral("size")));
    if (positional.size() != 2 || !size.hasMatch() || parser.value(QStringLiteral("out")).isEmpty()) {
        return FailUsage(QStringLiteral("deck needs one deck file, --size WIDTHxHEIGHT and --out"));
    }
    TCardLibraryOrder order;
    order.DeckFile = positional[1];
    order.CardSize = QSize(size.captured(1).toInt(), size.captured(2).toInt());
    order.MoreBacks = parser.values(QStringLiteral("back"));
    order.Ground = QColor(parser.value(QStringLiteral("corner")));
    if (!order.Ground.isValid()) {
        return Fail(QStringLiteral("--corner needs a colour such as #202824"));
    }
    if (parser.isSet(QStringLiteral("faces"))) {
        order.OnlyFaces = parser.value(QStringLiteral("faces")).split(QLatin1Char(','), Qt::SkipEmptyParts);
    }
    QString error;
    const QList<TNamedPicture> pictures = CardLibraryPictures(order, &error);
    if (pictures.isEmpty()) {
        return Fail(error);
    }
    if (!WritePictureLibrary(parser.value(QStringLiteral("out")), pictures, &error)) {
        return Fail(error);
    }
    if (!WriteSheet(parser.value(QStringLiteral("sheet")), DeckSheetOrder(pictures), 13, 1)) {
        return Fail(QStringLiteral("cannot write the sheet"));
    }
    return 0;
}

int PackDesktop(const QCommandLineParser& parser) {
    bool isNumber = false;
    const int set = parser.value(QStringLiteral("set")).toInt(&isNumber);
    if (!isNumber || set < 1 || set > BackgroundSetCount || parser.value(QStringLiteral("out")).isEmpty()) {
        return FailUsage(QStringLiteral("desktop needs --set 1 or 2 and --out"));
    }
    QList<TNamedPicture> pictures;
    QList<QImage> sheet;
    for (int number = 1; number <= BackgroundsPerSet; ++number) {
        pictures.append({QStringLiteral("DT%1").arg(number), BackgroundPicture(set, number)});
        sheet.append(pictures.last().Picture);
    }
    QString error;
    if (!WritePictureLibrary(parser.value(QStringLiteral("out")), pictures, &error)) {
        return Fail(error);
    }
    if (!WriteSheet(parser.value(QStringLiteral("sheet")), sheet, 4, 2)) {
        return Fail(QStringLiteral("cannot write the sheet"));
    }
    return 0;
}

int PackStrings(const QCommandLineParser& parser) {
    const QStringList positional = parser.positionalArguments();
    if (positional.size() != 2 || parser.value(QStringLiteral("out")).isEmpty()) {
        return FailUsage(QStringLiteral("strings needs one table file and --out"));
    }
    QFile source(positional[1]);
    if (!source.open(QIODevice::ReadOnly)) {
        return Fail(QStringLiteral("cannot read %1").arg(positional[1]));
    }
    QList<TStringEntry> entries;
    QString error;
    if (!ParseStringTable(source.readAll(), &entries, &error)) {
        return Fail(positional[1] + QStringLiteral(", ") + error);
    }
    if (!WriteArchive(parser.value(QStringLiteral("out")),
                      {{QStringLiteral("strings.txt"), StringTableText(entries), true}}, &error)) {
        return Fail(error);
    }
    return 0;
}

int DrawAppPictures(const QCommandLineParser& parser) {
    const QString folder = parser.value(QStringLiteral("out-dir"));
    if (folder.isEmpty() || !QDir().mkpath(folder)) {
        return FailUsage(QStringLiteral("app-pictures needs --out-dir with a folder that can be made"));
    }
    const QDir directory(folder);
    QList<TNamedPicture> pictures{{QStringLiteral("BANK"), DrawBankPicture()},
                                  {QStringLiteral("BrainPlayer"), DrawBrainPicture(false)},
                                  {QStringLiteral("BrainComputer"), DrawBrainPicture(true)}};
    for (int side : IconSides()) {
        pictures.append({QStringLiteral("Icon%1").arg(side), DrawIconPicture(side)});
    }
    for (const TNamedPicture& picture : pictures) {
        if (!picture.Picture.save(directory.filePath(picture.Name + QStringLiteral(".png")))) {
            return Fail(QStringLiteral("cannot write %1.png into %2").arg(picture.Name, folder));
        }
    }
    return 0;
}
} // namespace

int RunPackCommand(const QStringList& arguments) {
    QCommandLineParser parser;
    parser.addOptions({
        {QStringLiteral("size"), QString(), QStringLiteral("size")},
        {QStringLiteral("out"), QString(), QStringLiteral("file")},
        {QStringLiteral("back"), QString(), QStringLiteral("deck")},
        {QStringLiteral("faces"), QString(), QStringLiteral("names")},
        {QStringLiteral("corner"), QString(), QStringLiteral("colour"), QStringLiteral("#202824")},
        {QStringLiteral("sheet"), QString(), QStringLiteral("file")},
        {QStringLiteral("set"), QString(), QStringLiteral("number")},
        {QStringLiteral("out-dir"), QString(), QStringLiteral("folder")},
        {{QStringLiteral("h"), QStringLiteral("help")}, QString()},
    });
    if (!parser.parse(arguments)) {
        return FailUsage(parser.errorText());
    }
    const QString command = parser.positionalArguments().value(0);
    if (parser.isSet(QStringLiteral("help"))) {
        QTextStream(stdout) << Usage;
        return 0;
    }
    if (command == QStringLiteral("deck")) {
        return PackDeck(parser);
    }
    if (command == QStringLiteral("desktop")) {
        return PackDesktop(parser);
    }
    if (command == QStringLiteral("strings")) {
        return PackStrings(parser);
    }
    if (command == QStringLiteral("app-pictures")) {
        return DrawAppPictures(parser);
    }
    return FailUsage(command.isEmpty() ? QStringLiteral("no command given")
                                       : QStringLiteral("there is no command \"%1\"").arg(command));
}
