// The deck's pictures as the table takes them: read from the file once, decoded once, the same pictures
// the library itself gives at every scale and pixel ratio, and still there when the file is gone.
#include "Bitmap.h"
#include "DeckPictures.h"
#include "ResourceLibrary.h"
#include "TableLayout.h"
#include "TemporaryWorkingDir.h"
#include "TestArchive.h"

#include <QFile>
#include <QtTest>

namespace {
const QString DeckName = QStringLiteral("coloda05.col");

// A small deck: BK1 with its sharp copy, the two of spades without one, and a face too large for any table.
QByteArray SmallDeck() {
    return ArchiveBytes(
        {{QStringLiteral("BK1.png"), EncodedImage(SolidImage(60, 90, qRgb(20, 40, 200)), "PNG")},
         {QStringLiteral("BK1@2x.png"), EncodedImage(SolidImage(120, 180, qRgb(20, 40, 220)), "PNG")},
         {QStringLiteral("2S.png"), EncodedImage(SolidImage(60, 90, qRgb(250, 250, 250)), "PNG")},
         {QStringLiteral("AH.png"), EncodedImage(SolidImage(3000, 4000, qRgb(200, 0, 0)), "PNG")}});
}

// What the library itself gives for a picture of the deck at a scale on a screen of a ratio: the plain or
// sharp picture at scale 1, otherwise the sharp one (or the plain one) smoothly scaled.
QImage FromLibrary(const QString& name, double scale, qreal ratio) {
    const std::unique_ptr<ResourceLibrary> library = ResourceLibrary::Open(DeckName);
    if (scale == 1.0) {
        return library->LoadBitmap(name, ratio);
    }
    const QImage source = library->LoadBitmap(name, 2.0);
    return ScaledBitmap(source, ScaledCardSize(LogicalSize(source), scale), ratio > 1 ? 2 : 1);
}
} // namespace

class TestDeckPictures : public QObject {
    Q_OBJECT
private slots:
    void init() {
        folder = std::make_unique<TemporaryWorkingDir>();
        QVERIFY(WriteFile(folder->FilePath(DeckName), SmallDeck()));
    }
    void cleanup() { folder.reset(); }

    void deckThatCannotBeLoaded_data() {
        QTest::addColumn<QString>("fileName");
        QTest::newRow("missing") << QStringLiteral("coloda09.col");
        QTest::newRow("in another folder") << QStringLiteral("../coloda05.col");
        QTest::newRow("not an archive") << QStringLiteral("notes.txt");
    }
    void deckThatCannotBeLoaded() {
        QFETCH(QString, fileName);
        QVERIFY(WriteFile(folder->FilePath(QStringLiteral("notes.txt")), "a deck of words"));
        QVERIFY(!DeckPictures::Load(fileName));
    }

    // The pictures the table shows are the library's own, pixel for pixel, at every scale and ratio.
    void sameAsTheLibrary_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<double>("scale");
        QTest::addColumn<double>("ratio");
        for (const char* name : {"BK1", "2S", "bk1"}) {
            for (const double scale : {1.0, 1.25, 2.0}) {
                for (const double ratio : {1.0, 2.0}) {
                    QTest::addRow("%s at %.2f, ratio %.0f", name, scale, ratio)
                        << QString::fromLatin1(name) << scale << ratio;
                }
            }
        }
        QTest::newRow("missing face") << QStringLiteral("KD") << 1.0 << 1.0;
    }
    void sameAsTheLibrary() {
        QFETCH(QString, name);
        QFETCH(double, scale);
        QFETCH(double, ratio);
        const std::unique_ptr<DeckPictures> deck = DeckPictures::Load(DeckName);
        QVERIFY(deck);
        const QImage picture = deck->Picture(name, scale, ratio);
        const QImage expected = FromLibrary(name, scale, ratio);
        QCOMPARE(picture, expected);
        QCOMPARE(picture.devicePixelRatio(), expected.devicePixelRatio());
    }

    // Read once: the file removed (or replaced) after the deck is loaded changes no picture.
    void fileGoneAfterLoading() {
        const QImage before = FromLibrary(QStringLiteral("2S"), 1.5, 2.0);
        const std::unique_ptr<DeckPictures> deck = DeckPictures::Load(DeckName);
        QVERIFY(deck);
        QVERIFY(QFile::remove(folder->FilePath(DeckName)));
        QCOMPARE(deck->Picture(QStringLiteral("2S"), 1.5, 2.0), before);
        QCOMPARE(deck->OwnSize(QStringLiteral("BK1")), QSize(60, 90));
        QVERIFY(WriteFile(folder->FilePath(DeckName), "no longer a deck"));
        QVERIFY(!deck->Picture(QStringLiteral("BK1"), 1.0, 2.0).isNull());
    }

    // Each picture is decoded once (its sharp copy once more), whatever is asked again, at whatever scale.
    void decodedOnce() {
        const std::unique_ptr<DeckPictures> deck = DeckPictures::Load(DeckName);
        QVERIFY(deck);
        QCOMPARE(deck->DecodedCount(), 0);
        deck->Picture(QStringLiteral("BK1"), 1.0, 1.0);
        QCOMPARE(deck->DecodedCount(), 1);
        deck->Picture(QStringLiteral("BK1"), 1.0, 1.0);
        deck->Picture(QStringLiteral("bk1"), 1.0, 1.0);
        QCOMPARE(deck->DecodedCount(), 1);
        deck->Picture(QStringLiteral("BK1"), 1.0, 2.0); // the sharp copy
        QCOMPARE(deck->DecodedCount(), 2);
        for (const double scale : {1.25, 1.5, 2.0, 1.0, 0.5}) {
            deck->Picture(QStringLiteral("BK1"), scale, 1.0);
            deck->Picture(QStringLiteral("BK1"), scale, 2.0);
        }
        QCOMPARE(deck->DecodedCount(), 2);
        deck->Picture(QStringLiteral("2S"), 1.25, 2.0); // no sharp copy: the plain one alone
        QCOMPARE(deck->DecodedCount(), 3);
        deck->Picture(QStringLiteral("KD"), 1.0, 1.0); // missing: nothing decoded
        QCOMPARE(deck->DecodedCount(), 3);
    }

    // A picture larger than any table shows is kept shrunk, but keeps its own size for the layout; scaled
    // down to a card's size it is the picture it shows, at the size asked.
    void pictureLargerThanAnyTable() {
        const std::unique_ptr<DeckPictures> deck = DeckPictures::Load(DeckName);
        QVERIFY(deck);
        QCOMPARE(deck->OwnSize(QStringLiteral("AH")), QSize(3000, 4000));
        const double scale = 0.025;
        const QImage card = deck->Picture(QStringLiteral("AH"), scale, 2.0);
        QCOMPARE(LogicalSize(card), ScaledCardSize(QSize(3000, 4000), scale));
        QCOMPARE(card.devicePixelRatio(), 2.0);
        QCOMPARE(card.pixel(card.width() / 2, card.height() / 2), qRgb(200, 0, 0));
        QCOMPARE(deck->DecodedCount(), 1);
        const QImage atOwnScale = deck->Picture(QStringLiteral("AH"), 1.0, 1.0);
        QCOMPARE(LogicalSize(atOwnScale), QSize(3000, 4000));
        QCOMPARE(deck->DecodedCount(), 1);
    }

private:
    std::unique_ptr<TemporaryWorkingDir> folder;
};

QTEST_GUILESS_MAIN(TestDeckPictures)
#include "tst_deck_pictures.moc"
