// The libraries the build puts beside the program, opened through the program's own reader: every name the
// game asks for must be there, with pictures of the sizes the table relies on.
#include "Cards.h"
#include "PictureLibrary.h"
#include "ResourceLibrary.h"
#include "support/RecordingHost.h"

#include <QtTest>

namespace {
// Every face of a deck: the 52 ordinary cards and the one joker picture.
QStringList FaceNames() {
    QStringList names;
    for (int code = 1; code <= 53; ++code) {
        names << QString::fromStdString(engine::CardResourceName(static_cast<engine::CardCode>(code)));
    }
    return names;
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
        QTest::newRow("coloda00.col") << "coloda00.col" << QSize(71, 96);
        QTest::newRow("coloda01.col") << "coloda01.col" << QSize(71, 96);
        QTest::newRow("coloda02.col") << "coloda02.col" << QSize(80, 110);
    }
    void cardDecks() {
        QFETCH(QString, file);
        QFETCH(QSize, cardSize);
        const auto library = ResourceLibrary::Open(file);
        QVERIFY2(library, qPrintable(file));
        QCOMPARE(FaceNames().size(), 53);
        QList<QImage> backs;
        for (const QString& name : FaceNames() + Numbered(QStringLiteral("BK"), 5)) {
            const QImage picture = library->LoadBitmap(name);
            QVERIFY2(picture.size() == cardSize, qPrintable(name));
            if (name.startsWith(QLatin1String("BK"))) {
                backs << picture;
            }
        }
        // The interface dialog offers five backs to choose from: they must differ.
        for (int i = 0; i < backs.size(); ++i) {
            for (int j = i + 1; j < backs.size(); ++j) {
                QVERIFY2(backs[i] != backs[j],
                         qPrintable(QStringLiteral("BK%1 = BK%2").arg(i + 1).arg(j + 1)));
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
        QVERIFY(library->LoadString(166).isEmpty());
        QCOMPARE(library->LoadString(241), QStringLiteral("Poker"));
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
        QCOMPARE(CheckChosenLibrary(file, kind, QStringLiteral("bad")), accepted);
        QCOMPARE(host.CallsOf(QStringLiteral("message")).size(), accepted ? 0 : 1);
    }
};

QTEST_MAIN(TestShippedLibraries)
#include "tst_shipped_libraries.moc"
