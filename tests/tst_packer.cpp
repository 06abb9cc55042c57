// The packer draws every library the program opens: card faces from SVG decks, table backgrounds,
// the string table. Its faults would show only as a wrong card on the table, a seam in the wallpaper or
// a library the program cannot read, so each part is checked here on small fixtures.
#include "AppPictures.h"
#include "BackPatterns.h"
#include "Backgrounds.h"
#include "CardFaces.h"
#include "CardLibrary.h"
#include "CardOutline.h"
#include "FourColour.h"
#include "PackCommand.h"
#include "PictureLibraryWriter.h"
#include "StringTable.h"
#include "SvgDeck.h"
#include "TileNoise.h"
#include "ZipWriter.h"
#include "support/TestArchive.h"

#include <QColor>
#include <QDir>
#include <QFile>
#include <QPainter>
#include <QSet>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>

namespace {
// The colour that the fixture deck paints element number index with: all different, none grey.
QColor FixtureColour(int index) {
    return QColor(
        QColor::fromHsv((index * 37) % 360, 120 + (index * 53) % 130, 110 + (index * 29) % 140).rgb());
}

// A small deck in the KDE layout: every element a group holding one 20 x 30 card at its own place,
// filled with its own colour and with rounded corners.
QByteArray FixtureDeck(const QStringList& elements) {
    QByteArray svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"1200\" height=\"400\">\n";
    for (int index = 0; index < elements.size(); ++index) {
        svg += QStringLiteral("<g id=\"%1\"><rect x=\"%2\" y=\"%3\" width=\"20\" height=\"30\" rx=\"4\" "
                              "fill=\"%4\"/></g>\n")
                   .arg(elements[index])
                   .arg((index % 40) * 25)
                   .arg((index / 40) * 35)
                   .arg(FixtureColour(index).name())
                   .toUtf8();
    }
    return svg + "</svg>\n";
}

QStringList OrdinaryElements() {
    QStringList elements;
    for (const FaceSource& face : DeckFaces()) {
        if (face.ResourceName != JokerResourceName()) {
            elements.append(face.ElementNames.first());
        }
    }
    return elements;
}

QString WriteFile(const QTemporaryDir& folder, const QString& name, const QByteArray& data) {
    const QString path = folder.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(data) != data.size()) {
        return {};
    }
    return path;
}

CardLibraryOrder Order(const QString& deck, QSize size) {
    CardLibraryOrder order;
    order.DeckFile = deck;
    order.CardSize = size;
    return order;
}

// The pictures of a library drawn from the order; a failure shows as a warning and an empty list.
QList<NamedPicture> Pictures(const CardLibraryOrder& order) {
    QString error;
    const QList<NamedPicture> pictures = CardLibraryPictures(order, &error);
    if (!error.isEmpty()) {
        qWarning("%s", qPrintable(error));
    }
    return pictures;
}

bool CornersAreTransparent(const QImage& picture) {
    const int right = picture.width() - 1;
    const int bottom = picture.height() - 1;
    return picture.pixelColor(0, 0).alpha() == 0 && picture.pixelColor(right, 0).alpha() == 0 &&
           picture.pixelColor(0, bottom).alpha() == 0 && picture.pixelColor(right, bottom).alpha() == 0;
}

// How far two pictures of one size are apart: the mean over all pixels and channels of the difference of
// their colours laid on white, on a scale of 0 to 255.
double MeanDifference(const QImage& first, const QImage& second) {
    QImage onWhite[2] = {QImage(first.size(), QImage::Format_RGB32),
                         QImage(second.size(), QImage::Format_RGB32)};
    for (int index = 0; index < 2; ++index) {
        onWhite[index].fill(Qt::white);
        QPainter painter(&onWhite[index]);
        painter.drawImage(0, 0, index == 0 ? first : second);
    }
    double sum = 0;
    for (int y = 0; y < first.height(); ++y) {
        for (int x = 0; x < first.width(); ++x) {
            const QRgb a = onWhite[0].pixel(x, y);
            const QRgb b = onWhite[1].pixel(x, y);
            sum +=
                std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b));
        }
    }
    return sum / (3.0 * first.width() * first.height());
}

QColor CentreColour(const QImage& picture) {
    return picture.pixelColor(picture.width() / 2, picture.height() / 2);
}

QList<QList<double>> Luminance(const QImage& picture) {
    QList<QList<double>> luminance(picture.height(), QList<double>(picture.width()));
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const QColor colour = picture.pixelColor(x, y);
            luminance[y][x] = 0.299 * colour.red() + 0.587 * colour.green() + 0.114 * colour.blue();
        }
    }
    return luminance;
}

// How much each column steps to the next, for every column; the last entry is the step from the right
// edge back to the left one, which the wallpaper shows where two tiles meet. The signed steps are
// averaged over runs of 16 rows before their size is taken: grain steps up and down at random and
// cancels out, while a seam, where two unrelated areas meet, keeps its sign along the run and stays.
QList<double> ColumnSteps(const QList<QList<double>>& luminance) {
    constexpr int run = 16;
    const int height = int(luminance.size());
    const int width = int(luminance.first().size());
    QList<double> steps(width);
    for (int x = 0; x < width; ++x) {
        double sum = 0;
        for (int y = 0; y < height; ++y) {
            double step = 0;
            for (int row = y; row < y + run; ++row) {
                step += luminance[row % height][(x + 1) % width] - luminance[row % height][x];
            }
            sum += std::abs(step / run);
        }
        steps[x] = sum / height;
    }
    return steps;
}

QList<QList<double>> Transposed(const QList<QList<double>>& rows) {
    QList<QList<double>> columns(rows.first().size(), QList<double>(rows.size()));
    for (int y = 0; y < rows.size(); ++y) {
        for (int x = 0; x < rows[y].size(); ++x) {
            columns[x][y] = rows[y][x];
        }
    }
    return columns;
}

// Where the four-colour fixture draws, in the 20 x 30 units of its cards: inside each part, clear of its
// edges.
const QPointF OutlineAt(10, 1);
const QPointF GroundAt(17, 6);
const QPointF IndexAt(4.5, 7);
const QPointF PipAt(10, 15);
const QPointF MarkAt(14, 25);
const QPointF FigureRedAt(9, 11);
const QPointF FigureBlackAt(10, 17.5);
const QPointF ButtonAt(13, 11);

// A closed path through the corners of a rectangle, in absolute coordinates.
QString RectanglePath(double left, double top, double width, double height) {
    return QStringLiteral("M %1,%2 L %3,%2 L %3,%4 L %1,%4 Z")
        .arg(left)
        .arg(top)
        .arg(left + width)
        .arg(top + height);
}

// A deck of 20 x 30 cards drawn the way SVG card decks draw them, for the four-colour repainting. Every
// card has a white ground outlined in black, its index (a bar as wide as its rank) at the top left and a
// small suit mark (as wide as its suit) at the bottom right; a number card or an ace has a pip in the
// middle, a court card a figure of its own in the red and the black ink, and on the black suits' court
// cards a black button that their figures share. With copies, each card holds its own copy of every
// shape, as a path or a rectangle, a little further right on each suit (the index) or court rank (the
// mark), and the black suits' indices are in blackIndexInk, a shade beside their ink; without, the
// ground, the index and the pip are symbols shown by uses, the index painted by its use. Diamonds and
// hearts are painted with redInk, spades and clubs with blackInk.
QByteArray FourColourFixture(bool copies, const QString& redInk, const QString& blackInk,
                             const QString& blackIndexInk) {
    static const char* const suitNames[] = {"spade", "club", "diamond", "heart"};
    const QString ground = "<rect width='20' height='30' fill='#ffffff'/>"
                           "<rect x='1' y='1' width='18' height='28' fill='none' stroke='#000000' "
                           "stroke-width='2'/>";
    const auto index = [](int rank, double shift) {
        return RectanglePath(2.5 + shift, 3, 4 + rank * 0.1, 8);
    };
    const auto pip = [](int suit) { return RectanglePath(7, 11, 5 + suit * 0.2, 8); };
    QString svg = "<svg xmlns='http://www.w3.org/2000/svg' xmlns:xlink='http://www.w3.org/1999/xlink' "
                  "width='400' height='200'>\n<defs>"
                  "<linearGradient id='shade'><stop offset='0' stop-color='#800000'/>"
                  "<stop offset='1' stop-color='#ff0000'/></linearGradient>\n";
    if (!copies) {
        svg += "<g id='ground'>" + ground + "</g>\n";
        for (int rank = 2; rank <= 14; ++rank) {
            svg += QStringLiteral("<path id='rank%1' d='%2'/>\n").arg(rank).arg(index(rank, 0));
        }
        for (int suit = 1; suit <= 4; ++suit) {
            svg += QStringLiteral("<path id='%1' d='%2' fill='%3'/>\n")
                       .arg(suitNames[suit - 1], pip(suit), suit >= 3 ? redInk : blackInk);
        }
    }
    svg += "</defs>\n";
    const QList<FaceSource> faces = DeckFaces();
    for (int card = 0; card < 52; ++card) {
        const int rank = faces[card].Rank;
        const int suit = faces[card].Suit;
        const bool court = rank >= 11 && rank <= 13;
        const QString ink = suit >= 3 ? redInk : blackInk;
        svg += QStringLiteral("<g id='%1'><g transform='translate(%2,%3)'>")
                   .arg(faces[card].ElementNames.first())
                   .arg(card % 13 * 25)
                   .arg(card / 13 * 35);
        if (copies) {
            svg += ground;
            svg += QStringLiteral("<path d='%1' fill='%2'/>")
                       .arg(index(rank, suit * 0.05), suit >= 3 ? ink : blackIndexInk);
            svg += QStringLiteral("<rect x='%1' y='23' width='%2' height='4' fill='%3'/>")
                       .arg(court ? 13 + (rank - 10) * 0.05 : 13)
                       .arg(2.5 + suit * 0.1)
                       .arg(ink);
            if (!court) {
                svg += QStringLiteral("<path d='%1' fill='%2'/>").arg(pip(suit), ink);
            }
        } else {
            svg += QStringLiteral("<use xlink:href='#ground'/><use xlink:href='#rank%1' style='fill:%2'/>"
                                  "<use xlink:href='#%3' transform='matrix(0.5,0,0,0.5,9.5,17.5)'/>")
                       .arg(rank)
                       .arg(ink, suitNames[suit - 1]);
            if (!court) {
                svg += QStringLiteral("<use xlink:href='#%1'/>").arg(suitNames[suit - 1]);
            }
        }
        if (court) {
            // Each figure's coat and boots are drawn for it alone.
            svg += QStringLiteral("<rect x='5' y='9' width='10' height='%1' fill='%2'/>"
                                  "<rect x='5' y='15' width='10' height='5' style='fill:%3'/>")
                       .arg(4 + card * 0.01)
                       .arg(redInk, blackInk);
            if (suit <= 2) {
                svg += QStringLiteral("<circle cx='%1' cy='11' r='1' fill='%2'/>")
                           .arg(13 + card * 0.001)
                           .arg(blackInk);
            }
        }
        svg += "</g></g>\n";
    }
    svg += "<g id='back'><rect y='150' width='20' height='30' fill='#203040'/></g>\n</svg>\n";
    return svg.toUtf8();
}

// The colour of a picture of a 20 x 30 card at a point given in the card's units.
QColor ColourAt(const QImage& picture, QPointF at) {
    return picture.pixelColor((at * picture.width() / 20).toPoint());
}

// A colour as a player sees it: with normal vision, or with protanopia or deuteranopia as Machado, Oliveira
// and Fernandes (2009) simulate them at full severity on linear RGB.
enum class Vision { Normal, Protanopia, Deuteranopia };

// A colour's red, green and blue as light, without the sRGB curve (0 to 1).
std::array<double, 3> LinearRgb(const QColor& colour) {
    const auto linear = [](double value) {
        return value <= 0.04045 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
    };
    return {linear(colour.redF()), linear(colour.greenF()), linear(colour.blueF())};
}

// The colour as that player sees it, in CIELAB (D65 white).
std::array<double, 3> SeenLab(const QColor& colour, Vision vision) {
    static const double matrices[3][3][3] = {
        {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}},
        {{0.152286, 1.052583, -0.204868}, {0.114503, 0.786281, 0.099216}, {-0.003882, -0.048116, 1.051998}},
        {{0.367322, 0.860646, -0.227968}, {0.280085, 0.672501, 0.047413}, {-0.011820, 0.042940, 0.968881}}};
    const std::array<double, 3> rgb = LinearRgb(colour);
    const auto& matrix = matrices[int(vision)];
    double seen[3];
    for (int row = 0; row < 3; ++row) {
        seen[row] =
            std::clamp(matrix[row][0] * rgb[0] + matrix[row][1] * rgb[1] + matrix[row][2] * rgb[2], 0.0, 1.0);
    }
    const double x = (0.4124 * seen[0] + 0.3576 * seen[1] + 0.1805 * seen[2]) / 0.95047;
    const double y = 0.2126 * seen[0] + 0.7152 * seen[1] + 0.0722 * seen[2];
    const double z = (0.0193 * seen[0] + 0.1192 * seen[1] + 0.9505 * seen[2]) / 1.08883;
    const auto f = [](double t) { return t > 216.0 / 24389 ? std::cbrt(t) : (24389.0 / 27 * t + 16) / 116; };
    return {116 * f(y) - 16, 500 * (f(x) - f(y)), 200 * (f(y) - f(z))};
}

// The contrast of a colour against white, as WCAG measures it (1 to 21).
double ContrastOnWhite(const QColor& colour) {
    const std::array<double, 3> rgb = LinearRgb(colour);
    return 1.05 / (0.2126 * rgb[0] + 0.7152 * rgb[1] + 0.0722 * rgb[2] + 0.05);
}

const char* const SuitNames[] = {"spades", "clubs", "diamonds", "hearts"};
} // namespace

Q_DECLARE_METATYPE(Vision)

class TestPacker : public QObject {
    Q_OBJECT
private slots:
    void faceNames_data() {
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("rank");
        QTest::addColumn<int>("suit");
        QTest::addColumn<QString>("resource");
        QTest::addColumn<QString>("element");
        QTest::addColumn<QString>("gnomeElement");
        QTest::newRow("deuce of spades") << 1 << 2 << 1 << "2S"
                                         << "2_spade"
                                         << "spade_2";
        QTest::newRow("deuce of hearts") << 4 << 2 << 4 << "2H"
                                         << "2_heart"
                                         << "heart_2";
        QTest::newRow("three of spades") << 5 << 3 << 1 << "3S"
                                         << "3_spade"
                                         << "spade_3";
        QTest::newRow("ten of hearts") << 36 << 10 << 4 << "10H"
                                       << "10_heart"
                                       << "heart_10";
        QTest::newRow("jack of spades") << 37 << 11 << 1 << "JS"
                                        << "jack_spade"
                                        << "spade_jack";
        QTest::newRow("queen of spades") << 41 << 12 << 1 << "DS"
                                         << "queen_spade"
                                         << "spade_queen";
        QTest::newRow("queen of diamonds") << 43 << 12 << 3 << "DD"
                                           << "queen_diamond"
                                           << "diamond_queen";
        QTest::newRow("king of diamonds") << 47 << 13 << 3 << "KD"
                                          << "king_diamond"
                                          << "diamond_king";
        QTest::newRow("king of clubs") << 46 << 13 << 2 << "KC"
                                       << "king_club"
                                       << "club_king";
        QTest::newRow("ace of spades") << 49 << 14 << 1 << "AS"
                                       << "1_spade"
                                       << "spade_1";
        QTest::newRow("ace of clubs") << 50 << 14 << 2 << "AC"
                                      << "1_club"
                                      << "club_1";
        QTest::newRow("ace of hearts") << 52 << 14 << 4 << "AH"
                                       << "1_heart"
                                       << "heart_1";
    }

    void faceNames() {
        QFETCH(int, code);
        QFETCH(int, rank);
        QFETCH(int, suit);
        QFETCH(QString, resource);
        QFETCH(QString, element);
        QFETCH(QString, gnomeElement);
        QCOMPARE(FaceResourceName(rank, suit), resource);
        QCOMPARE(FaceElementNames(rank, suit), (QStringList{element, gnomeElement}));
        // The faces come in card-code order, so a library and its contact sheet list them as the game counts.
        const FaceSource face = DeckFaces().at(code - 1);
        QCOMPARE(face.ResourceName, resource);
        QCOMPARE(face.ElementNames, (QStringList{element, gnomeElement}));
    }

    void deckFacesCoverEveryCardOnce() {
        const QList<FaceSource> faces = DeckFaces();
        QCOMPARE(faces.size(), 53);
        QSet<QString> names;
        QSet<QString> elements;
        for (const FaceSource& face : faces) {
            names.insert(face.ResourceName.toUpper());
            elements.insert(face.ElementNames.first());
        }
        QCOMPARE(names.size(), 53);
        QCOMPARE(elements.size(), 53);
        QCOMPARE(faces.last().ResourceName, QStringLiteral("JJ"));
        QCOMPARE(faces.last().ElementNames,
                 (QStringList{"red_joker", "joker_red", "joker", "black_joker", "joker_black"}));
    }

    void cardLibraryDrawsEachFaceFromItsElement() {
        QTemporaryDir folder;
        QStringList elements = OrdinaryElements();
        elements << "back";
        const QString deck = WriteFile(folder, "deck.svg", FixtureDeck(elements));
        const QList<NamedPicture> pictures = Pictures(Order(deck, QSize(20, 30)));
        QCOMPARE(pictures.size(), 58);
        const QList<FaceSource> faces = DeckFaces();
        for (int index = 0; index < 52; ++index) {
            const NamedPicture& picture = pictures[index];
            QCOMPARE(picture.Name, faces[index].ResourceName);
            QCOMPARE(picture.Picture.size(), QSize(20, 30));
            QCOMPARE(picture.Sharp.size(), QSize(40, 60));
            QVERIFY2(CentreColour(picture.Picture) == FixtureColour(index),
                     qPrintable(picture.Name + " is not drawn from " + elements[index]));
            QVERIFY2(CentreColour(picture.Sharp) == FixtureColour(index), qPrintable(picture.Name + "@2x"));
        }
        // Every face and back has the deck's rounded corners, transparent, in both sizes.
        for (const NamedPicture& picture : pictures) {
            for (const QImage& image : {picture.Picture, picture.Sharp}) {
                QVERIFY2(CornersAreTransparent(image), qPrintable(picture.Name));
                QCOMPARE(image.pixelColor(image.width() / 2, image.height() / 2).alpha(), 255);
            }
        }
        // The deck has no joker, so one is drawn on card stock: light at its top edge, unlike any element.
        QCOMPARE(pictures[52].Name, QStringLiteral("JJ"));
        QCOMPARE(pictures[52].Picture.size(), QSize(20, 30));
        QVERIFY(pictures[52].Picture.pixelColor(10, 2).lightness() > 200);
        QCOMPARE(pictures[53].Name, QStringLiteral("BK1"));
        QCOMPARE(CentreColour(pictures[53].Picture), FixtureColour(52));
        // With no further decks the other four backs are patterns of our own, each unlike every other back.
        for (int slot = 0; slot < 5; ++slot) {
            QCOMPARE(pictures[53 + slot].Name, QStringLiteral("BK%1").arg(slot + 1));
            for (int other = 0; other < slot; ++other) {
                const double difference =
                    MeanDifference(pictures[53 + slot].Sharp, pictures[53 + other].Sharp);
                QVERIFY2(difference > 20, qPrintable(QStringLiteral("BK%1 and BK%2 differ by %3 on average")
                                                         .arg(slot + 1)
                                                         .arg(other + 1)
                                                         .arg(difference)));
            }
        }
    }

    void cardLibraryTakesTheBacksOfFurtherDecks() {
        QTemporaryDir folder;
        QStringList elements = OrdinaryElements();
        elements << "back";
        const QString deck = WriteFile(folder, "deck.svg", FixtureDeck(elements));
        // A further deck of a single element named "back": its back gets the fixture's first colour.
        const QString other = WriteFile(folder, "other.svg", FixtureDeck({"back"}));
        CardLibraryOrder order = Order(deck, QSize(20, 30));
        order.MoreBacks = {other, other};
        order.Patterns = {{BackDesign::Tartan, QColor(0x102030), QColor(0xF0E0D0)}};
        const QList<NamedPicture> pictures = Pictures(order);
        QCOMPARE(pictures.size(), 58);
        QCOMPARE(CentreColour(pictures[53].Picture), FixtureColour(52));
        QCOMPARE(CentreColour(pictures[54].Picture), FixtureColour(0));
        QCOMPARE(CentreColour(pictures[55].Picture), FixtureColour(0));
        // The pattern asked for comes next, then the first fill-in of another design.
        QCOMPARE(pictures[56].Picture,
                 DrawPatternBack(order.Patterns.first(), CardOutline(pictures[0].Picture), QSize(20, 30)));
        QCOMPARE(pictures[57].Picture, DrawPatternBack(FillInBackPatterns().first(),
                                                       CardOutline(pictures[0].Picture), QSize(20, 30)));
    }

    // Without the deck's own back, which then need not exist, the further decks' backs begin at BK1.
    void cardLibraryWithoutItsOwnBack() {
        QTemporaryDir folder;
        const QString deck = WriteFile(folder, "deck.svg", FixtureDeck(OrdinaryElements()));
        const QString other = WriteFile(folder, "other.svg", FixtureDeck({"back"}));
        CardLibraryOrder order = Order(deck, QSize(20, 30));
        order.OwnBack = false;
        order.MoreBacks = {other};
        const QList<NamedPicture> pictures = Pictures(order);
        QCOMPARE(pictures.size(), 58);
        QCOMPARE(pictures[53].Name, QStringLiteral("BK1"));
        QCOMPARE(CentreColour(pictures[53].Picture), FixtureColour(0));
        QCOMPARE(pictures[54].Picture, DrawPatternBack(FillInBackPatterns().first(),
                                                       CardOutline(pictures[0].Picture), QSize(20, 30)));
        // Five backs of other decks or patterns fill every slot; a sixth has no room.
        order.MoreBacks = {other, other, other, other, other};
        QCOMPARE(Pictures(order).size(), 58);
        order.MoreBacks.append(other);
        QString reason;
        QVERIFY(CardLibraryPictures(order, &reason).isEmpty());
        QVERIFY2(reason.contains("at most 5 more backs"), qPrintable(reason));
    }

    void cardLibraryChoosesTheJoker_data() {
        QTest::addColumn<QStringList>("jokers");
        QTest::addColumn<int>("chosen");
        QTest::newRow("red and black") << QStringList{"black_joker", "red_joker"} << 1;
        QTest::newRow("one joker") << QStringList{"joker"} << 0;
        QTest::newRow("black only") << QStringList{"black_joker"} << 0;
    }

    void cardLibraryChoosesTheJoker() {
        QFETCH(QStringList, jokers);
        QFETCH(int, chosen);
        QTemporaryDir folder;
        const QString deck =
            WriteFile(folder, "deck.svg", FixtureDeck(OrdinaryElements() + QStringList{"back"} + jokers));
        const QList<NamedPicture> pictures = Pictures(Order(deck, QSize(20, 30)));
        QCOMPARE(pictures[52].Name, QStringLiteral("JJ"));
        QCOMPARE(CentreColour(pictures[52].Picture), FixtureColour(53 + chosen));
    }

    void cardLibraryReadsGnomeNames() {
        QTemporaryDir folder;
        QStringList elements;
        for (const FaceSource& face : DeckFaces()) {
            elements.append(face.ElementNames.last());
        }
        elements.last() = "joker_red";
        const QString deck = WriteFile(folder, "deck.svg", FixtureDeck(elements + QStringList{"back"}));
        const QList<NamedPicture> pictures = Pictures(Order(deck, QSize(20, 30)));
        QCOMPARE(pictures.size(), 58);
        for (int index = 0; index < 53; ++index) {
            QVERIFY2(CentreColour(pictures[index].Picture) == FixtureColour(index),
                     qPrintable(elements[index]));
        }
    }

    void cardLibraryWithOnlySomeFaces() {
        QTemporaryDir folder;
        const QString deck = WriteFile(folder, "deck.svg", FixtureDeck(OrdinaryElements()));
        CardLibraryOrder order = Order(deck, QSize(20, 30));
        order.OnlyFaces = {"AS", "2S", "dd"};
        const QList<NamedPicture> pictures = Pictures(order);
        QStringList names;
        for (const NamedPicture& picture : pictures) {
            names << picture.Name;
        }
        // No backs are asked for, so a deck without a back serves.
        QCOMPARE(names, (QStringList{"2S", "DD", "AS"}));
    }

    void cardLibraryRefusesBadOrders_data() {
        QTest::addColumn<QByteArray>("deck");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QStringList>("faces");
        QTest::addColumn<bool>("stretch");
        QTest::addColumn<QString>("error");
        const QByteArray complete = FixtureDeck(OrdinaryElements() + QStringList{"back"});
        QTest::newRow("not svg") << QByteArray("PK\x03\x04 not a deck") << QSize(20, 30) << QStringList()
                                 << false << "cannot read";
        QTest::newRow("a card missing")
            << FixtureDeck(OrdinaryElements().mid(1) + QStringList{"back"}) << QSize(20, 30) << QStringList()
            << false << "no element \"2_spade\"";
        QTest::newRow("no back") << FixtureDeck(OrdinaryElements()) << QSize(20, 30) << QStringList() << false
                                 << "no element \"back\"";
        QTest::newRow("too small") << complete << QSize(15, 30) << QStringList() << false << "16 to 1024";
        QTest::newRow("too large") << complete << QSize(71, 1025) << QStringList() << false << "16 to 1024";
        QTest::newRow("unknown face")
            << complete << QSize(20, 30) << QStringList{"QS"} << false << "no face named \"QS\"";
        // The fixture's cards are 20 x 30: two thirds as wide as high.
        QTest::newRow("5 % too wide")
            << complete << QSize(21, 30) << QStringList() << false
            << "0.667 wide to 1 high, so 21x30 would make them 5 % wider; 20x30 or 21x32";
        QTest::newRow("too narrow") << complete << QSize(40, 80) << QStringList() << false
                                    << "25 % narrower; 53x80 or 40x60 keeps their shape";
        QTest::newRow("stretched, but too small")
            << complete << QSize(15, 60) << QStringList() << true << "16 to 1024";
    }

    void cardLibraryRefusesBadOrders() {
        QFETCH(QByteArray, deck);
        QFETCH(QSize, size);
        QFETCH(QStringList, faces);
        QFETCH(bool, stretch);
        QFETCH(QString, error);
        QTemporaryDir folder;
        CardLibraryOrder order = Order(WriteFile(folder, "deck.svg", deck), size);
        order.Stretch = stretch;
        order.OnlyFaces = faces;
        QString reason;
        QVERIFY(CardLibraryPictures(order, &reason).isEmpty());
        QVERIFY2(reason.contains(error), qPrintable(reason));
    }

    void noiseRepeatsWithTheTile() {
        // Every texture is built from these, so their repeating is what keeps the wallpaper seamless.
        const NoiseField noise{3, 5, 4, 0.5, 77};
        for (double u = 0; u < 1; u += 0.0731) {
            for (double v = 0; v < 1; v += 0.0917) {
                const QString where = QStringLiteral("at %1, %2").arg(u).arg(v);
                QVERIFY2(
                    qFuzzyCompare(1 + GradientNoise(u, v, 3, 5, 9), 1 + GradientNoise(u + 1, v - 1, 3, 5, 9)),
                    qPrintable(where));
                QVERIFY2(qFuzzyCompare(1 + FractalNoise(u, v, noise), 1 + FractalNoise(u - 1, v + 2, noise)),
                         qPrintable(where));
                QVERIFY2(qFuzzyCompare(1 + Turbulence(u, v, noise), 1 + Turbulence(u + 3, v + 1, noise)),
                         qPrintable(where));
                const CellDistances cell = CellNoise(u, v, 7, 5);
                const CellDistances shifted = CellNoise(u + 1, v + 1, 7, 5);
                QVERIFY2(qFuzzyCompare(1 + cell.Nearest, 1 + shifted.Nearest), qPrintable(where));
                QVERIFY2(qFuzzyCompare(1 + cell.Second, 1 + shifted.Second), qPrintable(where));
                QCOMPARE(cell.NearestId, shifted.NearestId);
            }
        }
    }

    void backgrounds_data() {
        QTest::addColumn<int>("set");
        QTest::addColumn<int>("number");
        for (int set = 1; set <= BackgroundSetCount; ++set) {
            for (int number = 1; number <= BackgroundsPerSet; ++number) {
                QTest::addRow("set %d DT%d %s", set, number, qPrintable(BackgroundTitle(set, number)))
                    << set << number;
            }
        }
    }

    void backgrounds() {
        QFETCH(int, set);
        QFETCH(int, number);
        const NamedPicture drawn = BackgroundPicture(set, number);
        const QImage& picture = drawn.Picture;
        QCOMPARE(drawn.Name, QStringLiteral("DT%1").arg(number));
        QVERIFY(picture.width() == 256 || picture.width() == 512);
        QCOMPARE(picture.height(), picture.width());
        QCOMPARE(drawn.Sharp.size(), picture.size() * 2);
        QVERIFY(!picture.hasAlphaChannel());
        // Drawn from fixed seeds: a second drawing gives the same pixels.
        QCOMPARE(BackgroundPicture(set, number).Picture, picture);
        // The plain picture is the sharp one at half the size: the table looks the same at either ratio.
        const double halved = MeanDifference(
            picture, drawn.Sharp.scaled(picture.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
        QVERIFY2(halved < 2, qPrintable(QStringLiteral("differs from the sharp copy by %1").arg(halved)));

        const QList<QList<double>> luminance = Luminance(picture);
        // Seamless: the step from the right edge back to the left one is no larger than the steps inside.
        for (const auto& [direction, steps] : {std::pair{"across", ColumnSteps(luminance)},
                                               std::pair{"down", ColumnSteps(Transposed(luminance))}}) {
            const double wrap = steps.last();
            const double inside = *std::max_element(steps.begin(), steps.end() - 1);
            QVERIFY2(wrap <= inside, qPrintable(QStringLiteral("seam %1: %2, largest step inside %3")
                                                    .arg(direction)
                                                    .arg(wrap)
                                                    .arg(inside)));
        }
        // Calm and mid-dark, so that the cards and the table's messages stay the brightest things on it.
        double sum = 0;
        for (const QList<double>& row : luminance) {
            sum += std::accumulate(row.begin(), row.end(), 0.0);
        }
        const double mean = sum / (picture.width() * picture.height());
        QVERIFY2(mean >= 30 && mean <= 120, qPrintable(QStringLiteral("mean luminance %1").arg(mean)));
    }

    void archiveEntriesReadBack() {
        QTemporaryDir folder;
        const QString fileName = folder.filePath("library.dll");
        QByteArray binary(3000, '\0');
        for (int index = 0; index < binary.size(); ++index) {
            binary[index] = char(index * 7 % 256);
        }
        const QList<ZipEntry> entries{{"strings.txt", QString("1\tСдать\n201\tDeal\n").toUtf8(), true},
                                      {"AS.png", binary, false},
                                      {"empty.txt", QByteArray(), true}};
        // A file of that name that is no archive at all is replaced, as a stale library would be.
        QVERIFY(!WriteFile(folder, "library.dll", "not a ZIP archive").isEmpty());
        QString error;
        QVERIFY2(WriteArchive(fileName, entries, &error), qPrintable(error));
        const auto read = ReadArchiveEntries(fileName);
        QCOMPARE(read.size(), entries.size());
        for (int index = 0; index < entries.size(); ++index) {
            QCOMPARE(read[index].first, entries[index].Name);
            QCOMPARE(read[index].second, entries[index].Data);
        }
        // Fixed time stamps: the same entries give the same file, so a rebuilt library is byte for byte the
        // old one.
        QFile first(fileName);
        QVERIFY(first.open(QIODevice::ReadOnly));
        const QByteArray firstBytes = first.readAll();
        first.close();
        QVERIFY(WriteArchive(fileName, entries, &error));
        QVERIFY(first.open(QIODevice::ReadOnly));
        QCOMPARE(first.readAll(), firstBytes);
    }

    void archiveFailuresAreReported() {
        QTemporaryDir folder;
        QString error;
        QVERIFY(!WriteArchive(folder.filePath("missing/library.dll"), {{"a.txt", "a", true}}, &error));
        QVERIFY2(error.contains("library.dll"), qPrintable(error));
        error.clear();
        QVERIFY(!WriteArchive(folder.filePath("empty.dll"), {}, &error));
        QVERIFY(!error.isEmpty());
    }

    void pictureLibraryHoldsPngEntriesWithSharpCopies() {
        QTemporaryDir folder;
        QImage withAlpha(5, 4, QImage::Format_ARGB32);
        withAlpha.fill(QColor(10, 20, 30, 128));
        QImage plain(3, 2, QImage::Format_RGB888);
        plain.fill(QColor(200, 100, 50));
        QString error;
        QImage opaqueWithAlpha(6, 4, QImage::Format_ARGB32);
        opaqueWithAlpha.fill(QColor(1, 2, 3));
        QVERIFY2(WritePictureLibrary(folder.filePath("dtop.dll"),
                                     {{"DT1", withAlpha, {}}, {"BK2", plain, opaqueWithAlpha}}, {}, &error),
                 qPrintable(error));
        const auto read = ReadArchiveEntries(folder.filePath("dtop.dll"));
        QCOMPARE(read.size(), 3);
        QCOMPARE(read[0].first, QStringLiteral("DT1.png"));
        QCOMPARE(read[1].first, QStringLiteral("BK2.png"));
        QCOMPARE(read[2].first, QStringLiteral("BK2@2x.png"));
        const QImage first = QImage::fromData(read[0].second, "PNG");
        const QImage second = QImage::fromData(read[1].second, "PNG");
        const QImage sharp = QImage::fromData(read[2].second, "PNG");
        QCOMPARE(first.size(), QSize(5, 4));
        QVERIFY(first.hasAlphaChannel());
        QCOMPARE(first.pixelColor(4, 3), QColor(10, 20, 30, 128));
        QCOMPARE(second.pixelColor(2, 1), QColor(200, 100, 50));
        // Opaque pictures are stored without an alpha channel, whatever their format.
        QVERIFY(!sharp.hasAlphaChannel());
        QCOMPARE(sharp.size(), QSize(6, 4));
    }

    void stringTable_data() {
        QTest::addColumn<QByteArray>("source");
        QTest::addColumn<QString>("error");
        QTest::addColumn<QByteArray>("packed");
        const QByteArray longest = "5\t" + QByteArray(49, 'x') + "\n";
        QTest::newRow("sorted, comments and blank lines dropped")
            << QString("# Russian\n\n2\tДеньги\r\n1\tСдать\n201\tDeal\n").toUtf8() << QString()
            << QString("1\tСдать\n2\tДеньги\n201\tDeal\n").toUtf8();
        QTest::newRow("byte order mark") << QByteArray("\xEF\xBB\xBF"
                                                       "365\tend")
                                         << QString() << QByteArray("365\tend\n");
        QTest::newRow("empty text") << QByteArray("161\t\n") << QString() << QByteArray("161\t\n");
        QTest::newRow("49 characters") << longest << QString() << longest;
        QTest::newRow("50 characters")
            << "5\t" + QByteArray(50, 'x') << "line 1: text 5 has 50 characters" << QByteArray();
        QTest::newRow("49 Cyrillic letters") << "7\t" + QString(49, QChar(0x0416)).toUtf8() << QString()
                                             << "7\t" + QString(49, QChar(0x0416)).toUtf8() + "\n";
        QTest::newRow("no tab") << QByteArray("1\tDeal\n2 Check\n") << "line 2: no tab" << QByteArray();
        QTest::newRow("id 0") << QByteArray("0\tx") << "line 1: \"0\" is not an id" << QByteArray();
        QTest::newRow("ids 199 and 399, the last added")
            << QByteArray("399\ty\n199\tx\n") << QString() << QByteArray("199\tx\n399\ty\n");
        QTest::newRow("id 200") << QByteArray("200\tx") << "\"200\" is not an id" << QByteArray();
        QTest::newRow("id 400") << QByteArray("400\tx") << "\"400\" is not an id" << QByteArray();
        QTest::newRow("added ids of both languages")
            << QByteArray("399\tKey\n170\tKey\n") << QString() << QByteArray("170\tKey\n399\tKey\n");
        QTest::newRow("id with a sign") << QByteArray("+5\tx") << "\"+5\" is not an id" << QByteArray();
        QTest::newRow("id with a space") << QByteArray(" 5\tx") << "\" 5\" is not an id" << QByteArray();
        QTest::newRow("id given twice")
            << QByteArray("5\ta\n6\tb\n5\tc\n") << "line 3: id 5 was given on line 1" << QByteArray();
        QTest::newRow("control character") << QByteArray("5\ta\x01"
                                                         "b")
                                           << "control character" << QByteArray();
        QTest::newRow("not UTF-8") << QByteArray("5\t\xC4"
                                                 "ealer\n")
                                   << "not UTF-8" << QByteArray();
    }

    void stringTable() {
        QFETCH(QByteArray, source);
        QFETCH(QString, error);
        QFETCH(QByteArray, packed);
        QList<StringEntry> entries;
        QString reason;
        const bool parsed = ParseStringTable(source, &entries, &reason);
        if (error.isEmpty()) {
            QVERIFY2(parsed, qPrintable(reason));
            QCOMPARE(StringTableText(entries), packed);
        } else {
            QVERIFY(!parsed);
            QVERIFY2(reason.contains(error), qPrintable(reason));
        }
    }

    void appPictures() {
        const QImage bank = DrawBankPicture();
        QCOMPARE(bank.size(), QSize(32, 43));
        QVERIFY(!bank.hasAlphaChannel());
        // The bank display fills its frame with the colour of pixel (1, 1): it must be the light grey ground.
        const QColor ground = bank.pixelColor(1, 1);
        QVERIFY2(ground.lightness() > 180 && ground.hslSaturation() < 40, qPrintable(ground.name()));
        const QImage player = DrawBrainPicture(false);
        const QImage computer = DrawBrainPicture(true);
        QCOMPARE(player.size(), QSize(32, 32));
        QCOMPARE(computer.size(), QSize(32, 32));
        QVERIFY(player != computer);
        // The markers stand on a panel of the desktop's colour, so their corners are see-through.
        QCOMPARE(player.pixelColor(0, 0).alpha(), 0);
        QCOMPARE(player.pixelColor(16, 12).alpha(), 255);
        for (int side : IconSides()) {
            QCOMPARE(DrawIconPicture(side).size(), QSize(side, side));
        }
    }

    // The sharp copies of the bank and the brains: twice the size, the same drawing finer, so that halved
    // they come close to the pictures of their own size.
    void appPicturesSharp_data() {
        QTest::addColumn<QImage>("plain");
        QTest::addColumn<QImage>("sharp");
        QTest::newRow("bank") << DrawBankPicture(1) << DrawBankPicture(2);
        QTest::newRow("player's brain") << DrawBrainPicture(false, 1) << DrawBrainPicture(false, 2);
        QTest::newRow("computer's brain") << DrawBrainPicture(true, 1) << DrawBrainPicture(true, 2);
    }
    void appPicturesSharp() {
        QFETCH(QImage, plain);
        QFETCH(QImage, sharp);
        QCOMPARE(sharp.size(), plain.size() * 2);
        QCOMPARE(sharp.format(), plain.format());
        QCOMPARE(sharp.pixelColor(2, 2), plain.pixelColor(1, 1));
        const QImage halved = sharp.scaled(plain.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                                  .convertToFormat(QImage::Format_ARGB32);
        const QImage own = plain.convertToFormat(QImage::Format_ARGB32);
        double difference = 0;
        for (int y = 0; y < own.height(); ++y) {
            for (int x = 0; x < own.width(); ++x) {
                const QRgb a = own.pixel(x, y);
                const QRgb b = halved.pixel(x, y);
                difference += std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) +
                              std::abs(qBlue(a) - qBlue(b)) + std::abs(qAlpha(a) - qAlpha(b));
            }
        }
        difference /= 4.0 * own.width() * own.height();
        QVERIFY2(difference < 12, qPrintable(QString::number(difference)));
    }

    void packCommand() {
        QTemporaryDir folder;
        const QString deck =
            WriteFile(folder, "deck.svg", FixtureDeck(OrdinaryElements() + QStringList{"back"}));
        const QString table = WriteFile(folder, "strings.txt", "2\tCheck\n1\tDeal\n");
        const QString library = folder.filePath("coloda09.col");
        const QString strings = folder.filePath("langlib.dll");
        const QString sheet = folder.filePath("sheet.png");
        QCOMPARE(RunPackCommand(
                     {"pokerpack", "deck", deck, "--size", "20X30", "--out", library, "--sheet", sheet}),
                 0);
        QCOMPARE(ReadArchiveEntries(library).size(), 2 * 58);
        QCOMPARE(QImage(sheet).isNull(), false);
        QCOMPARE(RunPackCommand({"pokerpack", "strings", table, "--out", strings}), 0);
        const auto read = ReadArchiveEntries(strings);
        QCOMPARE(read.size(), 1);
        QCOMPARE(read[0].first, QStringLiteral("strings.txt"));
        QCOMPARE(read[0].second, QByteArray("1\tDeal\n2\tCheck\n"));
        // The shape of the deck's cards may be changed on request.
        const QString stretched = folder.filePath("coloda10.col");
        QCOMPARE(
            RunPackCommand({"pokerpack", "deck", deck, "--size", "30x30", "--stretch", "--out", stretched}),
            0);
        QCOMPARE(QImage::fromData(ReadArchiveEntries(stretched).first().second).size(), QSize(30, 30));
        // No temporary file is left beside the inputs and the five outputs.
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files).size(), 6);
    }

    // --credits puts the text of a file into any kind of library as its last entry, CREDITS.txt, byte for
    // byte, beside everything the library holds anyway.
    void packCommandCredits_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("pictureEntries");
        QTest::newRow("deck") << QStringList{"deck", "DECK", "--size", "20x30"} << 2 * 58;
        QTest::newRow("desktop") << QStringList{"desktop", "--set", "2"} << 2 * 7;
        QTest::newRow("strings") << QStringList{"strings", "TABLE"} << 1;
    }
    void packCommandCredits() {
        QFETCH(QStringList, arguments);
        QFETCH(int, pictureEntries);
        QTemporaryDir folder;
        arguments.replaceInStrings(
            QRegularExpression("^DECK$"),
            WriteFile(folder, "deck.svg", FixtureDeck(OrdinaryElements() + QStringList{"back"})));
        arguments.replaceInStrings(QRegularExpression("^TABLE$"),
                                   WriteFile(folder, "strings.txt", "1\tDeal\n"));
        const QByteArray credits = QString("Files: *\nCopyright: 2026 Игроки\nLicense: GPL-3+\n").toUtf8();
        const QString library = folder.filePath("library.dll");
        QCOMPARE(RunPackCommand(
                     QStringList{"pokerpack"} + arguments +
                     QStringList{"--credits", WriteFile(folder, "credits.txt", credits), "--out", library}),
                 0);
        const auto entries = ReadArchiveEntries(library);
        QCOMPARE(entries.size(), pictureEntries + 1);
        QCOMPARE(entries.last().first, QStringLiteral("CREDITS.txt"));
        QCOMPARE(entries.last().second, credits);
    }

    // The four suits' colours stay apart for a player with normal vision and for one who confuses red and
    // green: at least 40 CIELAB units between any two (the pure red and green of many four-colour decks,
    // #FF0000 and #008000, come within 10 of each other under protanopia). Each also stands out on the
    // white card at the contrast asked of graphics, 3 to 1.
    void fourColoursStayApart_data() {
        QTest::addColumn<Vision>("vision");
        QTest::newRow("normal vision") << Vision::Normal;
        QTest::newRow("protanopia") << Vision::Protanopia;
        QTest::newRow("deuteranopia") << Vision::Deuteranopia;
    }
    void fourColoursStayApart() {
        QFETCH(Vision, vision);
        for (int suit = 1; suit <= 4; ++suit) {
            const QColor colour = FourColourSuitColour(suit);
            QVERIFY2(ContrastOnWhite(colour) >= 3, qPrintable(colour.name()));
            for (int other = suit + 1; other <= 4; ++other) {
                const std::array<double, 3> first = SeenLab(colour, vision);
                const std::array<double, 3> second = SeenLab(FourColourSuitColour(other), vision);
                const double distance =
                    std::hypot(first[0] - second[0], first[1] - second[1], first[2] - second[2]);
                QVERIFY2(distance >= 40, qPrintable(QStringLiteral("%1 and %2: %3")
                                                        .arg(SuitNames[suit - 1], SuitNames[other - 1])
                                                        .arg(distance)));
            }
        }
    }

    // Each suit's pips, indices and marks take its colour on number cards, aces and court cards alike, in a
    // deck of shared symbols and in one of copies; the figures keep both inks, and every card its black
    // outline and white ground.
    void fourColourRepaintsTheSuitMarks_data() {
        QTest::addColumn<bool>("copies");
        QTest::addColumn<int>("suit");
        for (const bool copies : {false, true}) {
            for (int suit = 1; suit <= 4; ++suit) {
                QTest::addRow("%s, %s", copies ? "copies" : "symbols", SuitNames[suit - 1]) << copies << suit;
            }
        }
    }
    void fourColourRepaintsTheSuitMarks() {
        QFETCH(bool, copies);
        QFETCH(int, suit);
        QString error;
        const QList<QByteArray> texts =
            FourColourSuitTexts(FourColourFixture(copies, "#ff0000", "#000000", "#0c0c0c"), &error);
        QVERIFY2(texts.size() == 4, qPrintable(error));
        SvgDeck deck(texts[suit - 1]);
        QVERIFY(deck.IsValid());
        const QColor colour = FourColourSuitColour(suit);
        const struct {
            const char* Part;
            int Rank;
            QPointF At;
            QColor Expected;
        } parts[] = {
            {"index of the five", 5, IndexAt, colour},
            {"pip of the five", 5, PipAt, colour},
            {"mark of the five", 5, MarkAt, colour},
            {"outline of the five", 5, OutlineAt, Qt::black},
            {"ground of the five", 5, GroundAt, Qt::white},
            {"index of the ace", 14, IndexAt, colour},
            {"pip of the ace", 14, PipAt, colour},
            {"index of the king", 13, IndexAt, colour},
            {"mark of the queen", 12, MarkAt, colour},
            {"outline of the queen", 12, OutlineAt, Qt::black},
            {"red of the jack's figure", 11, FigureRedAt, QColor(0xff0000)},
            {"black of the king's figure", 13, FigureBlackAt, Qt::black},
            {"button of the queen's figure", 12, ButtonAt, suit <= 2 ? Qt::black : QColor(0xff0000)}};
        for (const auto& part : parts) {
            const QImage picture = deck.Render(FaceElementNames(part.Rank, suit).first(), QSize(80, 120));
            const QColor seen = ColourAt(picture, part.At);
            QVERIFY2(
                seen.rgba() == part.Expected.rgba(),
                qPrintable(
                    QStringLiteral("%1 is %2, not %3").arg(part.Part, seen.name(), part.Expected.name())));
        }
    }

    // A deck that paints a suit's number cards with no plain colour cannot be drawn in four colours.
    void fourColourRefuses_data() {
        QTest::addColumn<QByteArray>("deck");
        QTest::addColumn<QString>("error");
        QTest::newRow("not XML") << QByteArray("<svg><g id='2_spade'></svg>") << "not XML";
        QTest::newRow("no cards") << QByteArray("<svg xmlns='http://www.w3.org/2000/svg'/>")
                                  << "no plain colour paints the number cards of spades";
        QTest::newRow("gradients everywhere")
            << FourColourFixture(false, "url(#shade)", "url(#shade)", "url(#shade)")
            << "no plain colour paints the number cards of spades";
        QTest::newRow("red suits in gradients")
            << FourColourFixture(true, "url(#shade)", "#000000", "#000000")
            << "no plain colour paints the number cards of diamonds";
    }
    void fourColourRefuses() {
        QFETCH(QByteArray, deck);
        QFETCH(QString, error);
        QString reason;
        QVERIFY(FourColourSuitTexts(deck, &reason).isEmpty());
        QVERIFY2(reason.contains(error), qPrintable(reason));
    }

    // The packer's --four-colour draws each face from its suit's repainted text, at both sizes; the joker
    // and the backs stay as the deck draws them.
    void packCommandInFourColours() {
        QTemporaryDir folder;
        const QString deck =
            WriteFile(folder, "deck.svg", FourColourFixture(true, "#ff0000", "#000000", "#0c0c0c"));
        const QString plain = folder.filePath("coloda09.col");
        const QString fourColour = folder.filePath("coloda10.col");
        QCOMPARE(RunPackCommand({"pokerpack", "deck", deck, "--size", "20x30", "--out", plain}), 0);
        QCOMPARE(RunPackCommand(
                     {"pokerpack", "deck", deck, "--size", "20x30", "--four-colour", "--out", fourColour}),
                 0);
        const auto plainEntries = ReadArchiveEntries(plain);
        const auto entries = ReadArchiveEntries(fourColour);
        QCOMPARE(entries.size(), plainEntries.size());
        QMap<QString, QImage> pictures;
        for (qsizetype index = 0; index < entries.size(); ++index) {
            const QString name = entries[index].first;
            QCOMPARE(name, plainEntries[index].first);
            pictures[name] = QImage::fromData(entries[index].second);
            if (name.startsWith("JJ") || name.startsWith("BK")) {
                QVERIFY2(entries[index].second == plainEntries[index].second, qPrintable(name));
            }
        }
        for (int suit = 1; suit <= 4; ++suit) {
            for (const char* size : {".png", "@2x.png"}) {
                const QImage five = pictures.value(FaceResourceName(5, suit) + size);
                const QImage king = pictures.value(FaceResourceName(13, suit) + size);
                QCOMPARE(ColourAt(five, PipAt).rgba(), FourColourSuitColour(suit).rgba());
                QCOMPARE(ColourAt(king, MarkAt).rgba(), FourColourSuitColour(suit).rgba());
                QCOMPARE(ColourAt(king, FigureRedAt).rgba(), QColor(0xff0000).rgba());
            }
        }
    }

    // A mistake in the command, or a failure to write, leaves nothing behind: neither the library nor the
    // sheet, nor a half-written file of either.
    void packCommandRefuses_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("no size") << QStringList{"deck", "DECK", "--out", "OUT"};
        QTest::newRow("size in words") << QStringList{"deck", "DECK", "--size", "20 by 30", "--out", "OUT"};
        QTest::newRow("size with a sign") << QStringList{"deck", "DECK", "--size", "+20x30", "--out", "OUT"};
        QTest::newRow("side below the range")
            << QStringList{"deck", "DECK", "--size", "10x15", "--out", "OUT"};
        QTest::newRow("side above the range")
            << QStringList{"deck", "DECK", "--size", "2000x3000", "--out", "OUT"};
        QTest::newRow("side beyond any number")
            << QStringList{"deck", "DECK", "--size", "99999999999x30", "--out", "OUT"};
        QTest::newRow("shape of another deck")
            << QStringList{"deck", "DECK", "--size", "30x30", "--out", "OUT"};
        QTest::newRow("option of another command")
            << QStringList{"deck", "DECK", "--size", "20x30", "--set", "1", "--out", "OUT"};
        QTest::newRow("unknown option")
            << QStringList{"deck", "DECK", "--size", "20x30", "--corner", "#000000", "--out", "OUT"};
        QTest::newRow("bad pattern") << QStringList{
            "deck", "DECK", "--size", "20x30", "--pattern", "stripes:#000000:#FFFFFF", "--out", "OUT"};
        QTest::newRow("deck option to desktop")
            << QStringList{"desktop", "--set", "1", "--size", "20x30", "--out", "OUT"};
        QTest::newRow("set 3") << QStringList{"desktop", "--set", "3", "--out", "OUT"};
        QTest::newRow("no command") << QStringList{"--out", "OUT"};
        QTest::newRow("unknown command") << QStringList{"shuffle", "--out", "OUT"};
        // The sheet's folder is a plain file, so the sheet cannot be written.
        QTest::newRow("deck with its sheet in a file")
            << QStringList{"deck", "DECK", "--size", "20x30", "--out", "OUT", "--sheet", "SHEET"};
        QTest::newRow("desktop with its sheet in a file")
            << QStringList{"desktop", "--set", "2", "--out", "OUT", "--sheet", "SHEET"};
        QTest::newRow("deck with credits that are missing")
            << QStringList{"deck", "DECK", "--size", "20x30", "--credits", "MISSING", "--out", "OUT"};
        QTest::newRow("desktop with credits that are missing")
            << QStringList{"desktop", "--set", "1", "--credits", "MISSING", "--out", "OUT"};
    }
    void packCommandRefuses() {
        QFETCH(QStringList, arguments);
        QTemporaryDir folder;
        const QString deck =
            WriteFile(folder, "deck.svg", FixtureDeck(OrdinaryElements() + QStringList{"back"}));
        const QString blocker = WriteFile(folder, "blocker", "a file, not a folder");
        arguments.replaceInStrings(QRegularExpression("^DECK$"), deck);
        arguments.replaceInStrings(QRegularExpression("^OUT$"), folder.filePath("coloda09.col"));
        arguments.replaceInStrings(QRegularExpression("^SHEET$"), blocker + "/sheet.png");
        arguments.replaceInStrings(QRegularExpression("^MISSING$"), folder.filePath("credits.txt"));
        QCOMPARE(RunPackCommand(QStringList{"pokerpack"} + arguments), 1);
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files), (QStringList{"blocker", "deck.svg"}));
    }
};

QTEST_MAIN(TestPacker)
#include "tst_packer.moc"
