// The about box: the tinted snapshot, the picture composed of the snapshot and the three cards, the
// fallback when the screen cannot be captured, the texts it shows and the links that open only safe
// addresses.
#include "ClassicLook.h"
#include "QelLabel.h"
#include "QelPanel.h"
#include "Unit4.h"
#include "support/ControlTesting.h"
#include "support/RecordingHost.h"
#include "support/TemporaryWorkingDir.h"
#include "support/TestArchive.h"
#include "support/TestPictures.h"

#include <QLabel>
#include <QPushButton>
#include <QtTest>
#include <optional>

namespace {
const QRgb Background = qRgb(50, 50, 100);
// The corners and cut rectangles written out in the data tables are worked out for this size, and
// texts() checks that the dialog has it. A change here means recalculating those tables.
const QSize PanelSize(323, 214);
// The cards of a test library, each of one colour and its own size.
const QString CardLibrary = QStringLiteral("c53test.dll");

struct TestCard {
    const char* Name;
    QRgb Colour;
    QSize Size;
};
// The order has to match that of LoadCardPictures, because cardPlaces uses one index for both.
// Different colours and sizes make swapped cards show up as a wrong size or a wrong blended area.
const TestCard TestCards[] = {{"AS", qRgb(250, 0, 0), QSize(20, 30)},
                              {"DD", qRgb(0, 250, 0), QSize(25, 15)},
                              {"2S", qRgb(0, 0, 250), QSize(10, 12)}};

// The dialog's mixing of a snapshot pixel with the tint $995533, 60 to 40.
QRgb Tinted(QRgb pixel) {
    // Integer division drops the fraction: a white pixel's red gives (255 * 60 + 51 * 40) / 100 =
    // 173.4, so 173. Rounding to nearest could differ by one and fail the exact comparisons.
    return qRgb((qRed(pixel) * 60 + 51 * 40) / 100, (qGreen(pixel) * 60 + 85 * 40) / 100,
                (qBlue(pixel) * 60 + 153 * 40) / 100);
}

// The expected colour of a card pixel, halves rounded down. The red ace over the plain background
// gives (150, 25, 50), which neither the background nor the other two test cards produce.
QRgb HalfAndHalf(QRgb under, QRgb card) {
    return qRgb((qRed(under) + qRed(card)) / 2, (qGreen(under) + qGreen(card)) / 2,
                (qBlue(under) + qBlue(card)) / 2);
}

// A picture whose every pixel tells where it lies.
QImage Pattern(const QSize& size) {
    QImage image(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x) {
            // Red and green wrap at 256, so in a picture 323 wide the columns 0 and 256 look
            // alike. Blue stays at 200 throughout, which keeps each pixel distinct from black and
            // from the plain background.
            image.setPixel(x, y, qRgb(x % 256, y % 256, 200));
        }
    }
    return image;
}

// With no pictures to blend, whatever differs from the background in a composed image must come
// from the snapshot.
TOKDlg::CardPictures NoCards() {
    return {};
}

AboutTexts Texts() {
    return {QStringLiteral("About Poker"), QStringLiteral("Poker"), QStringLiteral("The Poker developers"),
            QStringLiteral("mailto:?subject=Poker"), QStringLiteral("https://example.org/poker")};
}

// The main window's stand-in: one colour all over, at a known place on the screen.
struct MainWindow {
    QWidget window;
    // snapshotFallback repeats the default colour as the one it expects after tinting, so the two
    // have to change together.
    explicit MainWindow(QColor colour = QColor(200, 100, 0)) {
        // This places the client area; a window frame, if there is one, lies outside it. Tests
        // that compare screen positions therefore ask for frameGeometry() instead of reusing these
        // numbers.
        window.setGeometry(100, 80, 600, 400);
        QPalette palette = window.palette();
        palette.setColor(QPalette::Window, colour);
        window.setPalette(palette);
        window.setAutoFillBackground(true);
    }
};

// Uses QWidget::grab, which has the panel paint itself into a pixmap, so the result doesn't depend
// on what covers the window on the screen. That grab also sends the panel a paint event, which
// matters to showAndDrag when it counts paints.
QImage PanelPicture(TOKDlg& dialog) {
    return dialog.findChild<TPictPanel*>(QStringLiteral("pp1"))->grab().toImage();
}
} // namespace

class TestAboutDialog : public QObject {
    Q_OBJECT
private:
    // Optional, so that init can build a new folder for each row and cleanup can end its life at a
    // fixed moment.
    std::optional<TemporaryWorkingDir> WorkingDir;
    // Supplies the Snapshot the dialog receives and keeps the list of calls. A new one per row
    // starts with an empty list, which the exact call comparisons need.
    std::optional<RecordingHost> Host;

private slots:
    // QtTest runs this before each data row. If the QVERIFY at the end fails, the row's test
    // function is not run, so no test works with a half-prepared folder.
    void init() {
        WorkingDir.emplace();
        Host.emplace();
        QList<ArchiveEntry> entries;
        for (const TestCard& card : TestCards) {
            entries.append(
                {QString::fromLatin1(card.Name) + ".png",
                 EncodedImage(SolidImage(card.Size.width(), card.Size.height(), card.Colour), "PNG")});
        }
        // Tests hand LoadCardPictures the bare library name, so the file has to lie in the working
        // folder where that name is looked up.
        QVERIFY(WriteFile(WorkingDir->FilePath(CardLibrary), ArchiveBytes(entries)));
    }
    // Takes things down in the reverse order of init: the host goes while the folder still exists.
    void cleanup() {
        Host.reset();
        WorkingDir.reset();
    }

    void tint_data() {
        QTest::addColumn<QRgb>("screen");
        QTest::addColumn<QRgb>("snapshot");
        // The tint's share alone: 51, 85 and 153 times 0.4 are 20.4, 34 and 61.2, cut to 20, 34
        // and 61.
        QTest::newRow("black") << qRgb(0, 0, 0) << qRgb(20, 34, 61);
        QTest::newRow("white") << qRgb(255, 255, 255) << qRgb(173, 187, 214);
        // Red is (100 * 60 + 51 * 40) / 100 = 80, green (150 * 60 + 85 * 40) / 100 = 124, blue
        // 181.2 cut to 181.
        QTest::newRow("mixed") << qRgb(100, 150, 200) << qRgb(80, 124, 181);
    }
    void tint() {
        QFETCH(QRgb, screen);
        QFETCH(QRgb, snapshot);
        MainWindow main;
        TOKDlg dialog(main.window, Texts());
        // One pixel of the colour beside white ones (a screen black all over counts as no snapshot).
        Host->Snapshot = SolidImage(3, 2, qRgb(255, 255, 255));
        Host->Snapshot.setPixel(1, 1, screen);
        QImage bitmap;
        dialog.GetImage(bitmap, TOKDlg::TintColor, TOKDlg::SnapshotWeight, QRect(5, 6, 3, 2));
        // The list holds this one entry, which also shows that constructing the dialog asks the
        // host for nothing. The rectangle must arrive unchanged.
        QCOMPARE(Host->Calls, QStringList{"snapshot 5,6 3x2"});
        QCOMPARE(bitmap.size(), QSize(3, 2));
        QCOMPARE(bitmap.format(), QImage::Format_RGB888);
        // Going through QColor drops the alpha byte, so only red, green and blue are compared.
        QCOMPARE(QColor(bitmap.pixel(1, 1)), QColor(snapshot));
        QCOMPARE(QColor(bitmap.pixel(0, 0)), QColor(173, 187, 214));
    }

    // Each card lies at its fractions of the panel's size, blended half and half with what lies under it.
    void cardPlaces_data() {
        QTest::addColumn<int>("card");
        QTest::addColumn<QPoint>("corner");
        QTest::newRow("AS") << 0 << QPoint(32, 21);
        QTest::newRow("DD") << 1 << QPoint(129, 64);
        QTest::newRow("2S") << 2 << QPoint(226, 107);
    }
    // Loads the library, checks the computed corner by itself, then checks that the composed
    // picture has the card at that corner. A failure thus tells a wrong place from wrong drawing.
    void cardPlaces() {
        QFETCH(int, card);
        QFETCH(QPoint, corner);
        const TestCard& expected = TestCards[card];
        const TOKDlg::CardPictures cards = TOKDlg::LoadCardPictures(CardLibrary);
        QCOMPARE(cards[card].Picture.size(), expected.Size);
        QCOMPARE(TOKDlg::CardCorner(PanelSize, cards[card].X, cards[card].Y), corner);
        // A null snapshot leaves the plain background under the cards, so a single blended colour
        // identifies the card.
        const QImage picture = TOKDlg::Compose(PanelSize, QImage(), QPoint(), cards);
        QCOMPARE(picture.size(), PanelSize);
        QCOMPARE(BoundsOfColor(picture, HalfAndHalf(Background, expected.Colour)),
                 QRect(corner, expected.Size));
    }

    void cardCutAtTheEdge_data() {
        QTest::addColumn<QSize>("cardSize");
        QTest::addColumn<QPointF>("place"); // empty: the place of "2S"
        QTest::addColumn<QRect>("shown");
        QTest::newRow("fits") << QSize(90, 100) << QPointF() << QRect(226, 107, 90, 100);
        // From column 226 there are 323 - 226 = 97 columns left, so 97 of the card's 120 show; its
        // 50 rows fit.
        QTest::newRow("cut on the right") << QSize(120, 50) << QPointF() << QRect(226, 107, 97, 50);
        // From row 107 there are 214 - 107 = 107 rows left, so 107 of the card's 120 show.
        QTest::newRow("cut at the bottom") << QSize(50, 120) << QPointF() << QRect(226, 107, 50, 107);
        QTest::newRow("cut on both") << QSize(120, 120) << QPointF() << QRect(226, 107, 97, 107);
        // -0.05 of the size: a corner at (-16, -10).
        QTest::newRow("cut on the left and top")
            << QSize(120, 120) << QPointF(-0.05, -0.05) << QRect(0, 0, 104, 110);
    }
    void cardCutAtTheEdge() {
        QFETCH(QSize, cardSize);
        QFETCH(QPointF, place);
        QFETCH(QRect, shown);
        // A snapshot of a pattern under the card, so that every blended pixel differs.
        const QImage snapshot = Pattern(PanelSize);
        // Loaded for the places of the cards; the pictures are replaced below. Emptying the first
        // two leaves one card to blend, so it alone can account for changed pixels.
        TOKDlg::CardPictures cards = TOKDlg::LoadCardPictures(CardLibrary);
        cards[0].Picture = QImage();
        cards[1].Picture = QImage();
        // Blue 1 over the pattern's 200 blends to 100, so a covered pixel differs from its
        // snapshot pixel even where red and green happen to agree.
        cards[2].Picture = SolidImage(cardSize.width(), cardSize.height(), qRgb(255, 255, 1));
        // A default QPointF is null, and so is (0, 0). A row therefore can't ask for the top left
        // corner this way; it would get the place of "2S".
        if (!place.isNull()) {
            cards[2].X = place.x();
            cards[2].Y = place.y();
        }
        const QImage picture = TOKDlg::Compose(PanelSize, snapshot, QPoint(), cards);
        QRect blended;
        for (int y = 0; y < PanelSize.height(); ++y) {
            for (int x = 0; x < PanelSize.width(); ++x) {
                const QRgb under = snapshot.pixel(x, y);
                if (picture.pixel(x, y) == HalfAndHalf(under, qRgb(255, 255, 1))) {
                    // Joins the blended pixels into their bounding rectangle. A pixel that isn't
                    // blended must equal the snapshot exactly, so the card may not disturb
                    // anything around it.
                    blended |= QRect(x, y, 1, 1);
                } else {
                    QCOMPARE(picture.pixel(x, y), under);
                }
            }
        }
        QCOMPARE(blended, shown);
    }

    // The snapshot covers what lies under the main window; beyond it, the plain background.
    void snapshotEnds_data() {
        QTest::addColumn<QPoint>("corner");
        QTest::addColumn<QRect>("covered");
        QTest::newRow("at the corner") << QPoint(0, 0) << QRect(0, 0, 100, 80);
        // The part shifted out is lost: 100 - 30 = 70 columns and 80 - 20 = 60 rows remain,
        // starting at the panel's own corner.
        QTest::newRow("above and left of the panel") << QPoint(-30, -20) << QRect(0, 0, 70, 60);
        // The panel's edge cuts the snapshot to 323 - 250 = 73 columns and 214 - 150 = 64 rows.
        QTest::newRow("inside the panel") << QPoint(250, 150) << QRect(250, 150, 73, 64);
        QTest::newRow("beyond the panel") << QPoint(400, 10) << QRect();
    }
    void snapshotEnds() {
        QFETCH(QPoint, corner);
        QFETCH(QRect, covered);
        const QImage snapshot = SolidImage(100, 80, qRgb(1, 2, 3));
        const QImage picture = TOKDlg::Compose(PanelSize, snapshot, corner, NoCards());
        QCOMPARE(BoundsOfColor(picture, qRgb(1, 2, 3)), covered);
        // With false, the bounds are those of the pixels that are not the given colour. Together
        // with the check above, this shows that nothing but snapshot colour and background
        // appears.
        QCOMPARE(BoundsOfColor(picture, Background, false), covered);
    }

    void missingCards_data() {
        QTest::addColumn<QString>("library");
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<QList<bool>>("present");
        QTest::newRow("no library") << QStringLiteral("c53none.dll") << QStringList()
                                    << QList<bool>{false, false, false};
        QTest::newRow("not an archive")
            << QStringLiteral("c53bad.dll") << QStringList() << QList<bool>{false, false, false};
        QTest::newRow("only the ace")
            << QStringLiteral("c53ace.dll") << QStringList{"AS"} << QList<bool>{true, false, false};
    }
    // Prepares one of three cases: no file at all, a file that is no archive, or an archive with
    // just the named cards. Loading must cope with each and leave a null picture for a card it
    // can't get.
    void missingCards() {
        QFETCH(QString, library);
        QFETCH(QStringList, entries);
        QFETCH(QList<bool>, present);
        if (library == QLatin1String("c53bad.dll")) {
            QVERIFY(WriteFile(WorkingDir->FilePath(library), "AS"));
        } else if (!entries.isEmpty()) {
            QList<ArchiveEntry> archive;
            for (const QString& name : entries) {
                // The size has to stay 20 by 30, as the rectangle expected at the end of the test
                // is built from it.
                archive.append({name + ".png", EncodedImage(SolidImage(20, 30, qRgb(250, 0, 0)), "PNG")});
            }
            QVERIFY(WriteFile(WorkingDir->FilePath(library), ArchiveBytes(archive)));
        }
        const TOKDlg::CardPictures cards = TOKDlg::LoadCardPictures(library);
        for (int card = 0; card < 3; ++card) {
            QCOMPARE(!cards[card].Picture.isNull(), present[card]);
        }
        // Loading goes on without a word to the host, even when the library is absent or
        // unreadable.
        QVERIFY(Host->Calls.isEmpty());
        // The missing cards leave the picture as it is without them.
        const QImage withCards = TOKDlg::Compose(PanelSize, QImage(), QPoint(), cards);
        const QRect changed = BoundsOfColor(withCards, Background, false);
        QCOMPARE(changed, present[0] ? QRect(32, 21, 20, 30) : QRect());
    }

    void safeAddress_data() {
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("safe");
        QTest::newRow("web page") << "https://example.org/poker" << true;
        QTest::newRow("plain web page") << "http://example.org" << true;
        QTest::newRow("mail") << "mailto:?subject=Poker" << true;
        QTest::newRow("mail to someone") << "mailto:someone@example.org" << true;
        QTest::newRow("file beside the program") << "README.md" << true;
        QTest::newRow("file in a folder of the program") << "doc/rules.txt" << true;
        // A plain path must name an existing file: this one is never created, and the next two
        // rows name folders.
        QTest::newRow("file the program lacks") << "CHANGES.md" << false;
        QTest::newRow("the program's folder") << "." << false;
        QTest::newRow("a folder of the program") << "doc" << false;
        QTest::newRow("file above the program") << "../secret.txt" << false;
        QTest::newRow("link out of the program") << "outside.txt" << false;
        QTest::newRow("absolute path") << "/bin/sh" << false;
        QTest::newRow("file address") << "file:///bin/sh" << false;
        QTest::newRow("script") << "javascript:alert(1)" << false;
        QTest::newRow("desktop entry scheme") << "ftp://example.org/x" << false;
        // The scheme alone isn't enough; a web address also needs a host.
        QTest::newRow("web address without host") << "http:///poker" << false;
        QTest::newRow("network path") << "//example.org/share/x" << false;
        QTest::newRow("drive letter") << "C:\\Windows\\notepad.exe" << false;
        QTest::newRow("empty") << "" << false;
    }
    // Builds a small tree on disk because the answer for a plain path depends on what exists there
    // and on where it leads.
    void safeAddress() {
        QFETCH(QString, address);
        QFETCH(bool, safe);
        // The program's folder, with a README and a folder of documents, inside a folder with a secret.
        const QString program = WorkingDir->FilePath("program");
        QVERIFY(QDir().mkpath(program + "/doc"));
        QVERIFY(WriteFile(program + "/README.md", "readme"));
        QVERIFY(WriteFile(program + "/doc/rules.txt", "rules"));
        QVERIFY(WriteFile(WorkingDir->FilePath("secret.txt"), "secret"));
        // By name the link lies inside the program's folder, but its target lies above it.
        // Expecting false for it means that the target counts, not the link's own path.
        QVERIFY(QFile::link(WorkingDir->FilePath("secret.txt"), program + "/outside.txt"));
        QCOMPARE(TOKDlg::IsSafeAddress(address, program), safe);
    }

    // Both links share one handler; the clicked one decides what is opened.
    void links_data() {
        QTest::addColumn<QString>("link");
        QTest::addColumn<QString>("address");
        QTest::addColumn<QStringList>("calls");
        QTest::newRow("mail") << "QelLabel1"
                              << "mailto:?subject=Poker" << QStringList{"open mailto:?subject=Poker"};
        QTest::newRow("home page") << "QelLabel2"
                                   << "https://example.org/poker"
                                   << QStringList{"open https://example.org/poker"};
        QTest::newRow("a program elsewhere") << "QelLabel2"
                                             << "/bin/sh" << QStringList();
        QTest::newRow("file address") << "QelLabel1"
                                      << "file:///etc/passwd" << QStringList();
    }
    // Puts the address into the link under test, clicks it and compares the host's record. A
    // refused address still appears in the label and its tooltip; it just leads to no call.
    void links() {
        QFETCH(QString, link);
        QFETCH(QString, address);
        QFETCH(QStringList, calls);
        MainWindow main;
        AboutTexts texts = Texts();
        (link == QLatin1String("QelLabel1") ? texts.MailAddress : texts.HomeAddress) = address;
        TOKDlg dialog(main.window, texts);
        auto* label = dialog.findChild<TQelLabel*>(link);
        QVERIFY(label);
        QCOMPARE(label->Addres, address);
        QCOMPARE(label->toolTip(), address);
        QTest::mouseClick(label, Qt::LeftButton);
        QCOMPARE(Host->CallsOf("open"), calls);
        // A press that ends elsewhere is no click.
        QTest::mousePress(label, Qt::LeftButton);
        QTest::mouseRelease(label, Qt::LeftButton, {}, QPoint(-5, -5));
        // The record accumulates, so the same list as before means that the second press added
        // nothing.
        QCOMPARE(Host->CallsOf("open"), calls);
    }

    // Tab goes from OK to the two links; Enter on a link opens it as a click does, and OK keeps Enter
    // when the box opens.
    void linksByKeys() {
        MainWindow main;
        TOKDlg dialog(main.window, Texts());
        auto* ok = dialog.findChild<QPushButton*>("OKBtn");
        auto* mail = dialog.findChild<TQelLabel*>("QelLabel1");
        auto* home = dialog.findChild<TQelLabel*>("QelLabel2");
        ok->setFocus();
        QTest::keyClick(ok, Qt::Key_Tab);
        // The dialog is never shown here, so no widget has the real keyboard focus. focusWidget()
        // of the dialog still tells which child would have it, and that works without an active
        // window.
        QCOMPARE(dialog.focusWidget(), mail);
        QTest::keyClick(mail, Qt::Key_Tab);
        QCOMPARE(dialog.focusWidget(), home);
        QTest::keyClick(home, Qt::Key_Return);
        QCOMPARE(Host->CallsOf("open"), QStringList{QStringLiteral("open ") + Texts().HomeAddress});
        QTest::keyClick(mail, Qt::Key_A);
        // The single entry is the one from Return above; an ordinary letter on a link must not
        // open it.
        QCOMPARE(Host->CallsOf("open").size(), 1);
    }

    // The name, then the version: the project's unless another is given. The box's words come from the
    // language in use; without them, the English ones. Every line fits the box.
    void texts_data() {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("version");   // null: the texts' own
        QTest::addColumn<QStringList>("words"); // OK, the two links, the copyright line; none: English
        QTest::addColumn<QString>("shownTitle");
        QTest::addColumn<QStringList>("shown");
        const QStringList english = {"OK", "Mail", "Home page", "Copyright (C) The Poker developers"};
        const QStringList russian = {"ОК", "Почта", "Домашняя страница", "© Разработчики игры «Покер»"};
        // Built from ProgramVersion, so the row keeps up with the project's version without being
        // edited.
        QTest::newRow("the project's version")
            << "Poker" << QString() << QStringList()
            << QStringLiteral("Poker v.") + QLatin1String(ProgramVersion) << english;
        QTest::newRow("another version") << "Poker"
                                         << "2.10" << QStringList() << "Poker v.2.10" << english;
        // The full title must come out uncut, with the version after it.
        QTest::newRow("full 50 characters") << QString(50, QLatin1Char('P')) << "1.2" << QStringList()
                                            << QString(50, QLatin1Char('P')) + " v.1.2" << english;
        QTest::newRow("English") << "Poker"
                                 << "1.2" << english << "Poker v.1.2" << english;
        QTest::newRow("Russian") << "Покер"
                                 << "1.2" << russian << "Покер v.1.2" << russian;
    }
    void texts() {
        QFETCH(QString, title);
        QFETCH(QString, version);
        QFETCH(QStringList, words);
        QFETCH(QString, shownTitle);
        QFETCH(QStringList, shown);
        MainWindow main;
        AboutTexts texts = Texts();
        texts.ProgramTitle = title;
        // Asks for null, not empty: a null version leaves the texts' default in place, while an
        // empty string would be passed on as a version.
        if (!version.isNull()) {
            texts.Version = version;
        }
        if (!words.isEmpty()) {
            texts.OkCaption = words[0];
            texts.MailCaption = words[1];
            texts.HomePageCaption = words[2];
            texts.Copyright = words[3];
        }
        TOKDlg dialog(main.window, texts);
        QCOMPARE(dialog.windowTitle(), QStringLiteral("About Poker"));
        QCOMPARE(dialog.findChild<QLabel*>("Label1")->text(), shownTitle);
        QCOMPARE(dialog.findChild<QLabel*>("Label3")->text(), QStringLiteral("The Poker developers"));
        QCOMPARE(dialog.findChild<QPushButton*>("OKBtn")->text(), shown[0]);
        QCOMPARE(dialog.findChild<TQelLabel*>("QelLabel1")->text(), shown[1]);
        QCOMPARE(dialog.findChild<TQelLabel*>("QelLabel2")->text(), shown[2]);
        QCOMPARE(dialog.findChild<QLabel*>("Label2")->text(), shown[3]);
        for (const char* name : {"QelLabel1", "QelLabel2", "Label2"}) {
            const auto* label = dialog.findChild<QLabel*>(name);
            // right() is the last column inside the label, so it has to stay below 323. Fitting
            // the box could still hide cut text; the next check rules that out by asking for the
            // label's full preferred width.
            QVERIFY2(label->geometry().right() < PanelSize.width(), name);
            QCOMPARE(label->width(), label->sizeHint().width());
        }
        QCOMPARE(dialog.size(), PanelSize);
    }

    // Shown, the box sits centred over the main window and shows the tinted screen under it; dragged, it
    // repaints and shows what lies under its new place, the plain background beyond the main window.
    void showAndDrag() {
        // Follows one dialog through two positions. The host supplies a pattern as large as the
        // main window's frame, so each colour in the panel tells which screen pixel it was taken
        // from.
        MainWindow main;
        main.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&main.window));
        const QRect mainFrame = main.window.frameGeometry();
        Host->Snapshot = Pattern(mainFrame.size());
        TOKDlg dialog(main.window, Texts());
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QCOMPARE(Host->CallsOf("snapshot"), QStringList{QStringLiteral("snapshot %1,%2 %3x%4")
                                                            .arg(mainFrame.x())
                                                            .arg(mainFrame.y())
                                                            .arg(mainFrame.width())
                                                            .arg(mainFrame.height())});
        const QSize outer = dialog.frameGeometry().size();
        QCOMPARE(dialog.pos(), QPoint(mainFrame.x() + (mainFrame.width() - outer.width()) / 2,
                                      mainFrame.y() + (mainFrame.height() - outer.height()) / 2));
        // The snapshot pixel under a pixel of the panel, as the pattern tells it.
        auto under = [&](int x, int y) {
            const QPoint onScreen = dialog.mapToGlobal(QPoint(x, y)) - mainFrame.topLeft();
            return QColor(Tinted(qRgb(onScreen.x() % 256, onScreen.y() % 256, 200)));
        };
        // Pixels where no card lies, whatever card library lies beside the program.
        QImage picture = PanelPicture(dialog);
        QCOMPARE(QColor(picture.pixel(5, 5)), under(5, 5));
        QCOMPARE(QColor(picture.pixel(315, 170)), under(315, 170));

        int paints = 0;
        auto* panel = dialog.findChild<TPictPanel*>(QStringLiteral("pp1"));
        struct PaintCounter : QObject {
            int& Count;
            explicit PaintCounter(int& count) : Count(count) {}
            bool eventFilter(QObject*, QEvent* event) override {
                // Adds one for a paint event and zero for others. Returning false below lets the
                // panel still handle the event, without which it wouldn't repaint.
                Count += event->type() == QEvent::Paint;
                return false;
            }
        } counter(paints);
        // Installed after the first grab, so the paints of showing and grabbing aren't counted and
        // only later ones can satisfy the wait.
        panel->installEventFilter(&counter);
        // Over the main window's lower right corner: (100, 180) of the panel lies just beyond it.
        const QPoint corner =
            mainFrame.bottomRight() + QPoint(1, 1) - dialog.mapToGlobal(QPoint(100, 180)) + dialog.pos();
        dialog.move(corner);
        // The repaint arrives through the event loop, so it has to be waited for. The check must
        // come before the next PanelPicture, whose grab would raise the count by itself.
        QTRY_VERIFY(paints > 0);
        picture = PanelPicture(dialog);
        QCOMPARE(QColor(picture.pixel(5, 5)), under(5, 5));
        // The last covered pixel, then its neighbours to the right and below, which pin the
        // snapshot's edge to the exact column and row.
        QCOMPARE(QColor(picture.pixel(99, 179)), under(99, 179));
        QCOMPARE(QColor(picture.pixel(100, 179)), QColor(Background));
        QCOMPARE(QColor(picture.pixel(99, 180)), QColor(Background));
        QCOMPARE(QColor(picture.pixel(315, 170)), QColor(Background));
        // Dragging only repaints: the snapshot is the one taken when the box was shown.
        QCOMPARE(Host->CallsOf("snapshot").size(), 1);
    }

    // Where the screen gives nothing (an empty or a black snapshot), the main window's own picture shows.
    void snapshotFallback_data() {
        QTest::addColumn<QImage>("screen");
        QTest::addColumn<QRgb>("shown");
        const QRgb window = qRgb(200, 100, 0);
        QTest::newRow("no snapshot") << QImage() << Tinted(window);
        // Expects the window's (200, 100, 0) after tinting: (140, 94, 61). Treating black as a
        // real picture would give (20, 34, 61).
        QTest::newRow("black snapshot") << SolidImage(600, 400, qRgb(0, 0, 0)) << Tinted(window);
        QTest::newRow("snapshot") << SolidImage(600, 400, qRgb(10, 20, 30)) << Tinted(qRgb(10, 20, 30));
        QImage nearlyBlack = SolidImage(600, 400, qRgb(0, 0, 0));
        // One barely blue pixel in the last corner makes the snapshot count as real, so the check
        // for black has to look at the whole image and at small values.
        nearlyBlack.setPixel(599, 399, qRgb(0, 0, 1));
        QTest::newRow("snapshot black but one pixel") << nearlyBlack << Tinted(qRgb(0, 0, 0));
    }
    void snapshotFallback() {
        QFETCH(QImage, screen);
        QFETCH(QRgb, shown);
        MainWindow main;
        main.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&main.window));
        // Must be set before show(), since that is when the dialog takes its snapshot.
        Host->Snapshot = screen;
        TOKDlg dialog(main.window, Texts());
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        const QImage picture = PanelPicture(dialog);
        QCOMPARE(QColor(picture.pixel(5, 5)), QColor(shown));
        QCOMPARE(QColor(picture.pixel(315, 170)), QColor(shown));
    }

    // Renders the dialog to image files for viewing; apart from saving, it checks nothing about
    // their content. Without a picture folder it is skipped.
    void pictures() {
        if (PictureFolder().isEmpty()) {
            QSKIP("POKER_RENDER_DIR is not set");
        }
        // Changes the look of the whole application and isn't undone. This is the last test slot,
        // so the tests before it run without that look; one added after it would run with it.
        ApplyClassicLook(*qApp);
        const QImage face = AceOfHeartsFace();
        // The dialog is given no library name here, so the file has to bear the name it looks for
        // on its own.
        QVERIFY(WriteFile(WorkingDir->FilePath("c53.dll"),
                          ArchiveBytes({{"AS.png", EncodedImage(face, "PNG")},
                                        {"DD.png", EncodedImage(LatticeBack(), "PNG")},
                                        {"2S.png", EncodedImage(face, "PNG")}})));
        MainWindow main(QColor(20, 110, 40));
        main.window.show();
        QImage screen = Pattern(QSize(600, 400));
        Host->Snapshot = screen;
        TOKDlg dialog(main.window, Texts());
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QVERIFY(SavePicture(dialog.grab().toImage(), QStringLiteral("about-dialog")));
        // The main window's client area ends at (700, 480), so without frames about 140 columns
        // and 130 rows of the box still lie over it and the rest shows the plain background.
        dialog.move(560, 350);
        QVERIFY(SavePicture(dialog.grab().toImage(), QStringLiteral("about-dialog-dragged")));
    }
};

QTEST_MAIN(TestAboutDialog)
#include "tst_about_dialog.moc"
