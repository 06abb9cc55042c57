// The libraries the build puts beside the program, opened through the program's own reader: every name the
// game asks for must be there, with pictures of the sizes the table relies on, in the shape of the decks
// they were drawn from, with corners that show the table and backs that a player can tell apart.
#include "CardFaces.h"
#include "Cards.h"
#include "FourColour.h"
#include "PictureLibrary.h"
#include "ResourceLibrary.h"
#include "SvgDeck.h"
#include "support/ControlTesting.h"
#include "support/RecordingHost.h"
#include "support/TestArchive.h"

#include <QPainter>
#include <QRegularExpression>
#include <QtTest>
#include <algorithm>
#include <cmath>

namespace {
// Every face of a deck: the 52 ordinary cards and the one joker picture.
QStringList FaceNames() {
    QStringList names;
    for (int code = 1; code <= 53; ++code) {
        names << QString::fromStdString(engine::CardResourceName(static_cast<engine::CardCode>(code)));
    }
    return names;
}

const QStringList CardDecks{"coloda00.col", "coloda01.col", "coloda02.col", "coloda03.col"};
const QStringList Backgrounds{"dtop.dll", "dtop01.dll"};

// The picture laid on white, as 8-bit RGB.
QImage OnWhite(const QImage& picture) {
    QImage laid(picture.size(), QImage::Format_RGB32);
    laid.fill(Qt::white);
    QPainter painter(&laid);
    painter.drawImage(0, 0, picture);
    return laid;
}

// The mean over all pixels and channels of the difference between two pictures of one size (0..255).
double MeanDifference(const QImage& first, const QImage& second) {
    const QImage a = OnWhite(first);
    const QImage b = OnWhite(second);
    double sum = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            sum +=
                std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q));
        }
    }
    return sum / (3.0 * a.width() * a.height());
}

// The mean over all pixels of the difference of the two pictures' transparency (0..255).
double MeanAlphaDifference(const QImage& first, const QImage& second) {
    double sum = 0;
    for (int y = 0; y < first.height(); ++y) {
        for (int x = 0; x < first.width(); ++x) {
            sum += std::abs(qAlpha(first.pixel(x, y)) - qAlpha(second.pixel(x, y)));
        }
    }
    return sum / (first.width() * first.height());
}

// The mean colour of the opaque part of a picture.
QColor MeanColour(const QImage& picture) {
    double red = 0, green = 0, blue = 0, weight = 0;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const QColor colour = picture.pixelColor(x, y);
            red += colour.redF() * colour.alphaF();
            green += colour.greenF() * colour.alphaF();
            blue += colour.blueF() * colour.alphaF();
            weight += colour.alphaF();
        }
    }
    return QColor::fromRgbF(float(red / weight), float(green / weight), float(blue / weight));
}

// How many pixels of a card, inside the band of its outline, are within a small distance of the colour.
int PixelsNear(QImage card, const QColor& colour) {
    constexpr int band = 6;
    // Every pixel counts, also of a sharp copy, which would be painted at half its size.
    card.setDevicePixelRatio(1);
    const QImage laid = OnWhite(card);
    int count = 0;
    for (int y = band; y < laid.height() - band; ++y) {
        for (int x = band; x < laid.width() - band; ++x) {
            const QColor pixel = laid.pixelColor(x, y);
            count += std::hypot(pixel.red() - colour.red(), pixel.green() - colour.green(),
                                pixel.blue() - colour.blue()) < 24;
        }
    }
    return count;
}

QStringList Numbered(const QString& prefix, int count) {
    QStringList names;
    for (int number = 1; number <= count; ++number) {
        names << prefix + QString::number(number);
    }
    return names;
}
} // namespace

class TestShippedLibraries : public QObject {
    Q_OBJECT
private slots:
    void cardDecks_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QSize>("cardSize");
        QTest::addColumn<QString>("source");
        const QString decks = QStringLiteral(POKER_CARDDECKS_DIR);
        QTest::newRow("coloda00.col")
            << "coloda00.col" << QSize(71, 96) << decks + "/svg-standard/standard.svgz";
        QTest::newRow("coloda01.col")
            << "coloda01.col" << QSize(71, 96) << decks + "/svg-nicu-white/white.svgz";
        QTest::newRow("coloda02.col")
            << "coloda02.col" << QSize(72, 112) << decks + "/svg-gm-paris/paris.svgz";
        QTest::newRow("coloda03.col")
            << "coloda03.col" << QSize(71, 96) << decks + "/svg-standard/standard.svgz";
    }
    void cardDecks() {
        QFETCH(QString, file);
        QFETCH(QSize, cardSize);
        QFETCH(QString, source);
        const auto library = ResourceLibrary::Open(file);
        QVERIFY2(library, qPrintable(file));

        // The cards keep the shape of the deck they were drawn from.
        SvgDeck deck(source);
        QVERIFY2(deck.IsValid(), qPrintable(source));
        const QSizeF shape = deck.Shape(FaceElementNames(2, 1).first());
        const double change =
            (double(cardSize.width()) / cardSize.height()) / (shape.width() / shape.height());
        QVERIFY2(std::abs(change - 1) < 0.02, qPrintable(QStringLiteral("shape changed by %1").arg(change)));

        QCOMPARE(FaceNames().size(), 53);
        const QImage outline = library->LoadBitmap(QStringLiteral("2S"));
        const QImage sharpOutline = library->LoadBitmap(QStringLiteral("2S"), 2);
        QList<QImage> backs;
        for (const QString& name : FaceNames() + Numbered(QStringLiteral("BK"), 5)) {
            const QImage picture = library->LoadBitmap(name);
            const QImage sharp = library->LoadBitmap(name, 2);
            QVERIFY2(picture.size() == cardSize, qPrintable(name));
            QVERIFY2(sharp.size() == cardSize * 2 && sharp.devicePixelRatio() == 2, qPrintable(name + "@2x"));
            // Every card has the outline of the deck's faces, and the table shows at its corners.
            for (const QImage& image : {picture, sharp}) {
                const int right = image.width() - 1;
                const int bottom = image.height() - 1;
                for (const QPoint corner :
                     {QPoint(0, 0), QPoint(right, 0), QPoint(0, bottom), QPoint(right, bottom)}) {
                    QVERIFY2(image.pixelColor(corner).alpha() == 0, qPrintable(name));
                }
                QCOMPARE(image.pixelColor(image.width() / 2, image.height() / 2).alpha(), 255);
            }
            const double outlineDifference = MeanAlphaDifference(picture, outline);
            QVERIFY2(outlineDifference < 1.5,
                     qPrintable(QStringLiteral("%1: %2").arg(name).arg(outlineDifference)));
            QVERIFY2(MeanAlphaDifference(sharp, sharpOutline) < 1.5, qPrintable(name + "@2x"));
            if (name.startsWith(QLatin1String("BK"))) {
                backs << sharp;
            }
        }
        // The interface dialog offers five backs to choose from: a player must see five different ones. A
        // back and a copy of it that a player cannot tell apart (a grey back whose hue is turned, a slight
        // shift of colour) differ by a few levels; two backs of different designs and colours by 12 or more.
        for (int i = 0; i < backs.size(); ++i) {
            for (int j = i + 1; j < backs.size(); ++j) {
                const double difference = MeanDifference(backs[i], backs[j]);
                QVERIFY2(difference > 10, qPrintable(QStringLiteral("BK%1 and BK%2 differ by %3 on average")
                                                         .arg(i + 1)
                                                         .arg(j + 1)
                                                         .arg(difference)));
            }
        }
    }

    // The decks share no back: a player who changes the deck sees new backs.
    // The joker is framed as the deck's other faces are: across the middle of each side, the first pixels
    // in from the edge are those of the two of spades, at both sizes.
    void jokerFramedAsTheFaces_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<double>("ratio");
        for (const QString& deck : CardDecks) {
            QTest::addRow("%s", qPrintable(deck)) << deck << 1.0;
            QTest::addRow("%s, sharp", qPrintable(deck)) << deck << 2.0;
        }
    }
    void jokerFramedAsTheFaces() {
        QFETCH(QString, file);
        QFETCH(double, ratio);
        const auto library = ResourceLibrary::Open(file);
        QVERIFY(library);
        const QImage joker = OnWhite(library->LoadBitmap(QStringLiteral("JJ"), ratio));
        const QImage two = OnWhite(library->LoadBitmap(QStringLiteral("2S"), ratio));
        QCOMPARE(joker.size(), two.size());
        const int w = joker.width();
        const int h = joker.height();
        const int depth = qRound(2 * ratio);
        for (int step = 0; step < depth; ++step) {
            for (const QPoint point : {QPoint(step, h / 2), QPoint(w - 1 - step, h / 2), QPoint(w / 2, step),
                                       QPoint(w / 2, h - 1 - step)}) {
                QVERIFY2(
                    joker.pixel(point) == two.pixel(point),
                    qPrintable(QStringLiteral("at %1, %2: %3 against %4")
                                   .arg(point.x())
                                   .arg(point.y())
                                   .arg(QColor(joker.pixel(point)).name(), QColor(two.pixel(point)).name())));
            }
        }
    }

    void noBackSharedBetweenDecks() {
        QList<QPair<QString, QImage>> backs;
        for (const QString& file : CardDecks) {
            const auto library = ResourceLibrary::Open(file);
            QVERIFY(library);
            for (const QString& name : Numbered(QStringLiteral("BK"), 5)) {
                // The decks differ in size; compared at one size, a shared back would show as a near match.
                backs.append(
                    {file + " " + name, library->LoadBitmap(name).scaled(QSize(71, 96), Qt::IgnoreAspectRatio,
                                                                         Qt::SmoothTransformation)});
            }
        }
        for (int i = 0; i < backs.size(); ++i) {
            for (int j = i + 1; j < backs.size(); ++j) {
                const double difference = MeanDifference(backs[i].second, backs[j].second);
                QVERIFY2(difference > 10, qPrintable(QStringLiteral("%1 and %2 differ by %3")
                                                         .arg(backs[i].first, backs[j].first)
                                                         .arg(difference)));
            }
        }
    }

    // No back of any deck melts into any table background.
    void backsStandOutOnEveryBackground() {
        for (const QString& backgrounds : Backgrounds) {
            const auto tiles = ResourceLibrary::Open(backgrounds);
            QVERIFY(tiles);
            for (const QString& tileName : Numbered(QStringLiteral("DT"), 7)) {
                const QColor table = MeanColour(tiles->LoadBitmap(tileName));
                for (const QString& file : CardDecks) {
                    const auto library = ResourceLibrary::Open(file);
                    QVERIFY(library);
                    for (const QString& backName : Numbered(QStringLiteral("BK"), 5)) {
                        const QColor back = MeanColour(library->LoadBitmap(backName));
                        const double distance =
                            std::hypot(back.red() - table.red(), back.green() - table.green(),
                                       back.blue() - table.blue());
                        QVERIFY2(distance > 40, qPrintable(QStringLiteral("%1 %2 on %3 %4: %5")
                                                               .arg(file, backName, backgrounds, tileName)
                                                               .arg(distance)));
                    }
                }
            }
        }
    }

    // The four-colour deck is the classic deck with each suit's pips, indices and marks in its own colour,
    // the red of hearts and diamonds and the black of clubs repainted; the court figures keep theirs.
    void fourColourDeck_data() {
        QTest::addColumn<int>("suit");
        QTest::addColumn<QColor>("ink");
        QTest::newRow("spades") << 1 << QColor(Qt::black);
        QTest::newRow("clubs") << 2 << QColor(Qt::black);
        QTest::newRow("diamonds") << 3 << QColor(Qt::red);
        QTest::newRow("hearts") << 4 << QColor(Qt::red);
    }
    void fourColourDeck() {
        QFETCH(int, suit);
        QFETCH(QColor, ink);
        const auto classic = ResourceLibrary::Open(QStringLiteral("coloda00.col"));
        const auto fourColour = ResourceLibrary::Open(QStringLiteral("coloda03.col"));
        QVERIFY(classic && fourColour);
        const QColor colour = FourColourSuitColour(suit);
        for (int rank = 2; rank <= 14; ++rank) {
            const QString name = FaceResourceName(rank, suit);
            const QImage before = classic->LoadBitmap(name, 2);
            const QImage after = fourColour->LoadBitmap(name, 2);
            if (colour == ink) {
                QVERIFY2(before == after, qPrintable(name));
                continue;
            }
            const int inkBefore = PixelsNear(before, ink);
            const int inkAfter = PixelsNear(after, ink);
            const int coloured = PixelsNear(after, colour);
            const QString counts = QStringLiteral("%1: ink %2 before, %3 after, %4 in the suit's colour")
                                       .arg(name)
                                       .arg(inkBefore)
                                       .arg(inkAfter)
                                       .arg(coloured);
            if (rank <= 10 || rank == 14) {
                // Everything in the ink was a pip or an index.
                QVERIFY2(inkAfter == 0 && coloured > inkBefore * 0.9, qPrintable(counts));
            } else {
                // The index and the marks take the suit's colour; the figure, a picture, keeps its ink.
                QVERIFY2(inkAfter > 0 && coloured > (inkBefore - inkAfter) * 0.9, qPrintable(counts));
            }
        }
    }

    void backgrounds_data() {
        QTest::addColumn<QString>("file");
        QTest::newRow("dtop.dll") << "dtop.dll";
        QTest::newRow("dtop01.dll") << "dtop01.dll";
    }
    void backgrounds() {
        QFETCH(QString, file);
        const auto library = ResourceLibrary::Open(file);
        QVERIFY2(library, qPrintable(file));
        for (const QString& name : Numbered(QStringLiteral("DT"), 7)) {
            const QImage picture = library->LoadBitmap(name);
            QVERIFY2(picture.width() >= 32 && picture.height() >= 32, qPrintable(name));
            const QImage sharp = library->LoadBitmap(name, 2);
            QVERIFY2(sharp.size() == picture.size() * 2 && sharp.devicePixelRatio() == 2, qPrintable(name));
        }
    }

    void twoBackgroundSetsDiffer() {
        const auto first = ResourceLibrary::Open(QStringLiteral("dtop.dll"));
        const auto second = ResourceLibrary::Open(QStringLiteral("dtop01.dll"));
        QVERIFY(first && second);
        for (const QString& name : Numbered(QStringLiteral("DT"), 7)) {
            QVERIFY2(first->LoadBitmap(name) != second->LoadBitmap(name), qPrintable(name));
        }
    }

    void aboutBoxCards() {
        const auto library = ResourceLibrary::Open(QStringLiteral("c53.dll"));
        QVERIFY(library);
        for (const QString name : {"AS", "2S", "DD"}) {
            QVERIFY2(library->LoadBitmap(name).size() == QSize(71, 96), qPrintable(name));
            QVERIFY2(library->LoadBitmap(name, 2).size() == QSize(142, 192), qPrintable(name));
        }
    }

    // Pictures of cards of every deck laid over every background, at ratio 1 and 2, for looking at; written
    // only when POKER_RENDER_DIR names a folder.
    void renderCardsOnBackgrounds() {
        if (PictureFolder().isEmpty()) {
            QSKIP("POKER_RENDER_DIR is not set");
        }
        const QStringList cards{"KH", "DS", "AD", "10C", "JJ", "BK1", "BK2", "BK3", "BK4", "BK5"};
        for (const int ratio : {1, 2}) {
            for (const QString& backgrounds : Backgrounds) {
                const auto tiles = ResourceLibrary::Open(backgrounds);
                QVERIFY(tiles);
                const int rowHeight = int(CardDecks.size()) * 122;
                QImage sheet(QSize(10 * 80 + 8, 7 * rowHeight) * ratio, QImage::Format_RGB32);
                sheet.setDevicePixelRatio(ratio);
                QPainter painter(&sheet);
                for (int number = 1; number <= 7; ++number) {
                    const QRect row(0, (number - 1) * rowHeight, 10 * 80 + 8, rowHeight);
                    painter.drawTiledPixmap(row, QPixmap::fromImage(tiles->LoadBitmap(
                                                     QStringLiteral("DT%1").arg(number), ratio)));
                    for (int deck = 0; deck < CardDecks.size(); ++deck) {
                        const auto library = ResourceLibrary::Open(CardDecks[deck]);
                        QVERIFY(library);
                        for (int index = 0; index < cards.size(); ++index) {
                            painter.drawImage(QPoint(8 + index * 80, row.top() + 5 + deck * 120),
                                              library->LoadBitmap(cards[index], ratio));
                        }
                    }
                }
                painter.end();
                QVERIFY(
                    SavePicture(sheet, QStringLiteral("cards-on-%1-ratio-%2").arg(backgrounds).arg(ratio)));
            }
        }
    }

    void stringLibraryHasBothLanguages() {
        const auto library = ResourceLibrary::Open(QStringLiteral("langlib.dll"));
        QVERIFY(library);
        int found = 0;
        for (const int offset : {0, 200}) {
            for (int id = 1; id <= 165; ++id) {
                const QString text = library->LoadString(id + offset);
                QVERIFY2(!text.isEmpty() && text.size() <= 49, qPrintable(QString::number(id + offset)));
                ++found;
            }
        }
        QCOMPARE(found, 330);
        QVERIFY(library->LoadString(200).isEmpty());
        QCOMPARE(library->LoadString(241), QStringLiteral("Poker"));
    }

    // Every library carries its credits in the machine-readable form of Debian's copyright files: our own
    // paragraph, one for each SVG deck its pictures were drawn from (with the notice that the penguins'
    // licence says must go with the Tux pictures) and the text of every licence they name.
    void credits_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QStringList>("decks");
        QTest::newRow("coloda00.col") << "coloda00.col" << QStringList{"svg-standard", "svg-penguins"};
        QTest::newRow("coloda01.col") << "coloda01.col" << QStringList{"svg-nicu-white", "svg-jolly-royal"};
        QTest::newRow("coloda02.col") << "coloda02.col" << QStringList{"svg-gm-paris", "svg-dondorf"};
        QTest::newRow("c53.dll") << "c53.dll" << QStringList{"svg-standard"};
        QTest::newRow("dtop.dll") << "dtop.dll" << QStringList{};
        QTest::newRow("dtop01.dll") << "dtop01.dll" << QStringList{};
        QTest::newRow("langlib.dll") << "langlib.dll" << QStringList{};
    }
    void credits() {
        QFETCH(QString, file);
        QFETCH(QStringList, decks);
        QString credits;
        for (const auto& [name, data] :
             ReadArchiveEntries(QCoreApplication::applicationDirPath() + "/" + file)) {
            if (name == QStringLiteral("CREDITS.txt")) {
                credits = QString::fromUtf8(data);
            }
        }
        QVERIFY2(credits.startsWith(
                     "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/\n"),
                 qPrintable(credits));
        QVERIFY(credits.contains("\n\nFiles: *\nCopyright: "));
        QStringList credited;
        auto paragraphs = QRegularExpression("\n\nFiles: carddecks/([^/]+)/\\*\n").globalMatch(credits);
        while (paragraphs.hasNext()) {
            credited << paragraphs.next().captured(1);
        }
        std::sort(decks.begin(), decks.end());
        std::sort(credited.begin(), credited.end());
        QCOMPARE(credited, decks);
        // Each licence named in a paragraph has its text in a paragraph of its own.
        auto licences = QRegularExpression("\nLicense: ([^\n]+)\n(?! )").globalMatch(credits);
        while (licences.hasNext()) {
            const QString licence = licences.next().captured(1);
            QVERIFY2(credits.contains("\n\nLicense: " + licence + "\n This "), qPrintable(licence));
        }
        QCOMPARE(
            credits.contains("Original Tux artwork created by Larry Ewing, Simon Budig and Anja Gerwinski."),
            decks.contains("svg-penguins"));
    }

    // The interface dialog accepts each shipped library for its own kind and refuses it for the other.
    void chosenLibraryCheck_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<PictureLibraryKind>("kind");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("dtop01.dll as pictures")
            << "dtop01.dll" << PictureLibraryKind::DesktopPictures << true;
        QTest::newRow("coloda02.col as cards") << "coloda02.col" << PictureLibraryKind::CardFaces << true;
        QTest::newRow("coloda01.col as pictures")
            << "coloda01.col" << PictureLibraryKind::DesktopPictures << false;
        QTest::newRow("dtop.dll as cards") << "dtop.dll" << PictureLibraryKind::CardFaces << false;
    }
    void chosenLibraryCheck() {
        QFETCH(QString, file);
        QFETCH(PictureLibraryKind, kind);
        QFETCH(bool, accepted);
        RecordingHost host;
        // As the file chooser gives it: the path in the program's folder.
        const QString chosen = QDir(QCoreApplication::applicationDirPath()).filePath(file);
        LibraryCheckTexts texts;
        texts.BadLibrary = QStringLiteral("bad");
        texts.UnkeptName = QStringLiteral("unkept %s");
        QCOMPARE(CheckChosenLibrary(chosen, kind, texts), accepted);
        QCOMPARE(host.CallsOf(QStringLiteral("message")).size(), accepted ? 0 : 1);
    }
};

QTEST_MAIN(TestShippedLibraries)
#include "tst_shipped_libraries.moc"
