// The interface settings dialog: its layout for a deck's back size, the loading of the table's values at
// every showing, the previews its controls drive, choosing another library, and the steps the main window
// runs after OK.
#include "ClassicLook.h"
#include "ColBtn.h"
#include "InterValues.h"
#include "LibraryPreview.h"
#include "QelPanel.h"
#include "Unit5.h"
#include "support/ChooserAnswers.h"
#include "support/ControlTesting.h"
#include "support/ModalAnswers.h"
#include "support/RecordingHost.h"
#include "support/TemporaryWorkingDir.h"
#include "support/TestArchive.h"

#include <QColorDialog>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSlider>
#include <QtTest>
#include <optional>

// Needed for the columns that hold steps or lists of steps, which Qt Test stores by meta type;
// QCOMPARE and QFETCH then work on the list as a whole.
Q_DECLARE_METATYPE(InterChange)
Q_DECLARE_METATYPE(QList<InterChange>)

namespace {
// Libraries laid in the working directory; no file of these names lies beside the test program.
const QString Deck = QStringLiteral("coloda91.col");      // backs of 59 x 80
// The same five names as in the first deck, but in another size and in the colours of variant 1,
// so either property shows which deck is loaded.
const QString OtherDeck = QStringLiteral("coloda92.col"); // backs of 71 x 96
// Holds BK2 to BK5 and is there to be refused.
const QString NoBK1Deck = QStringLiteral("coloda93.col");
const QString BK1OnlyDeck = QStringLiteral("coloda94.col"); // BK1 of 40 x 50 alone
// Never written by init, so opening it has to fail.
const QString MissingDeck = QStringLiteral("coloda99.col");
const QString Backgrounds = QStringLiteral("dtop91.dll");
const QString OtherBackgrounds = QStringLiteral("dtop92.dll");
// Holds DT1 to DT6; the missing DT7 makes it invalid as a library of backgrounds.
const QString SixBackgrounds = QStringLiteral("dtop93.dll");

// The red part tells the back and the green part the deck: back 2 is (80, 60, 90) in the first
// deck and (80, 200, 90) in the other. Back 5 reaches 200, still within a byte.
QRgb BackColour(int back, int variant) {
    return qRgb(40 * back, variant == 0 ? 60 : 200, 90);
}

// Packs one picture of a single colour for each name. The colour follows the position in the list
// and not the number in the name, so in a deck that starts with BK2 that back has the colour of
// back 1.
QByteArray LibraryOf(const QStringList& names, const QSize& size, int variant = 0) {
    QList<ArchiveEntry> entries;
    for (int i = 0; i < names.size(); ++i) {
        entries.append(
            {names[i] + ".png",
             EncodedImage(SolidImage(size.width(), size.height(), BackColour(i + 1, variant)), "PNG")});
    }
    return ArchiveBytes(entries);
}

const QStringList FiveBacks = {"BK1", "BK2", "BK3", "BK4", "BK5"};

// The values the dialog starts from. The five colours all differ, so two that were swapped on the
// way in or out show up in a comparison. Fields not set here keep the defaults of InterValues.
InterValues TableValues() {
    InterValues values;
    values.BGround = 2;
    values.DTDLL = Backgrounds;
    values.ColodaPath = Deck;
    values.Looks.GStart = clRed;
    values.Looks.GFin = clBlue;
    values.Looks.RBright = 4;
    values.Looks.DeskColor = clGreen;
    values.Looks.DialogColor = clYellow;
    values.Looks.StatusColor = clAqua;
    values.BrightnessText = QStringLiteral("Brightness");
    values.NotFoundText = QStringLiteral("File not found");
    values.BadLibraryText = QStringLiteral("Not a valid library");
    return values;
}

// The values that the dialog edits, as text, so that a failing comparison shows them all.
QString EditedText(const InterValues& values) {
    // Colours appear in hexadecimal without leading zeros and with red in the lowest byte: clRed
    // reads ff, clBlue ff0000 and clGreen 8000. Expected strings in the tests below have to follow
    // that order.
    return QStringLiteral("back %1, %2, %3, gradient %4..%5, bright %6, desk %7, messages %8/%9")
        .arg(values.BGround)
        .arg(values.DTDLL, values.ColodaPath)
        .arg(values.Looks.GStart, 0, 16)
        .arg(values.Looks.GFin, 0, 16)
        .arg(values.Looks.RBright)
        .arg(values.Looks.DeskColor, 0, 16)
        .arg(values.Looks.DialogColor, 0, 16)
        .arg(values.Looks.StatusColor, 0, 16);
}

// Looks a control up by object name and type. A missing one stops the program with its name, which
// says more than a crash on a null pointer in the calling test.
template <typename T> T* Control(TInterDlg& dialog, const char* name) {
    T* control = dialog.findChild<T*>(QLatin1String(name));
    if (!control) {
        qFatal("no control %s", name);
    }
    return control;
}

// One pixel is enough, since each back is filled with a single colour.
QRgb PreviewColour(TInterDlg& dialog, int back) {
    return Control<QLabel>(dialog, qPrintable(QStringLiteral("Image%1").arg(back)))
        ->pixmap()
        .toImage()
        .pixel(0, 0);
}

// Picks a colour in the next colour dialog and confirms it.
void PickColour(TColBtn* button, QColor colour) {
    // The answer has to be in place before the click, because it is meant for the window the click
    // opens. A failed QVERIFY in this function leaves only the function, so the checks after the
    // click are still needed.
    ModalAnswers answers([colour](QWidget* modal) {
        auto* chooser = qobject_cast<QColorDialog*>(modal);
        QVERIFY(chooser);
        chooser->setCurrentColor(colour);
        chooser->accept();
    });
    button->click();
    // Exactly one modal window must have been answered. Both checks wait for a while and do not
    // look just once, as the window may open and close through the event loop.
    QTRY_COMPARE(answers.Seen, 1);
    QTRY_VERIFY(!QApplication::activeModalWidget());
}
} // namespace

class TestInterDialog : public QObject {
    Q_OBJECT
private:
    // Holds the libraries for one data row. It outlives Host, which cleanup destroys first.
    std::optional<TemporaryWorkingDir> WorkingDir;
    // Records the messages and questions that the dialog raises, so tests can compare their text
    // and nothing waits for a player to answer.
    std::optional<RecordingHost> Host;

    // A dialog loaded with the table's values, shown and active.
    bool Show(TInterDlg& dialog, const InterValues& values = TableValues()) {
        // The values go in before the window shows, because showing is what loads them into the
        // controls. The result is returned so that callers can wrap it in QVERIFY and stop their
        // own test if the window never becomes active.
        dialog.SetTableValues(values);
        dialog.show();
        return QTest::qWaitForWindowActive(&dialog);
    }

private slots:
    // Runs before every data row and lays out all the libraries again, since some tests remove
    // them or add folders.
    void init() {
        WorkingDir.emplace();
        Host.emplace();
        // The player's folder, where a library from elsewhere is copied, lies in the working folder.
        qputenv("XDG_DATA_HOME", WorkingDir->FilePath(QStringLiteral("data")).toUtf8());
        const QStringList sevenBackgrounds = {"DT1", "DT2", "DT3", "DT4", "DT5", "DT6", "DT7"};
        QVERIFY(WriteFile(WorkingDir->FilePath(Deck), LibraryOf(FiveBacks, QSize(59, 80))));
        // The last argument picks variant 1, whose green part is 200 where the first deck has 60.
        QVERIFY(WriteFile(WorkingDir->FilePath(OtherDeck), LibraryOf(FiveBacks, QSize(71, 96), 1)));
        QVERIFY(WriteFile(WorkingDir->FilePath(NoBK1Deck),
                          LibraryOf({"BK2", "BK3", "BK4", "BK5"}, QSize(59, 80))));
        QVERIFY(WriteFile(WorkingDir->FilePath(BK1OnlyDeck), LibraryOf({"BK1"}, QSize(40, 50))));
        QVERIFY(WriteFile(WorkingDir->FilePath(Backgrounds), LibraryOf(sevenBackgrounds, QSize(8, 8))));
        QVERIFY(WriteFile(WorkingDir->FilePath(OtherBackgrounds), LibraryOf(sevenBackgrounds, QSize(8, 8))));
        // Takes the first six names, which leaves DT7 out.
        QVERIFY(WriteFile(WorkingDir->FilePath(SixBackgrounds),
                          LibraryOf(sevenBackgrounds.mid(0, 6), QSize(8, 8))));
    }
    // Undoes init in reverse, beginning with the variable, so that it does not go on naming a
    // folder that is about to disappear.
    void cleanup() {
        qunsetenv("XDG_DATA_HOME");
        Host.reset();
        WorkingDir.reset();
    }

    // The expected places, one row for each back size. Only the back and the outer width differ
    // between rows; the sizes of the other controls are fixed in the test, so each difference in a
    // result comes from one of these two.
    void layout_data() {
        QTest::addColumn<QSize>("back");
        QTest::addColumn<int>("outerWidth");
        QTest::addColumn<QRect>("rubBox1");
        QTest::addColumn<QList<int>>("imageLefts");
        QTest::addColumn<int>("rowTop");
        QTest::addColumn<int>("gsbWidth");
        QTest::addColumn<QRect>("gpb");
        QTest::addColumn<QRect>("colodaBox");
        QTest::addColumn<QPoint>("label1");
        QTest::addColumn<QPoint>("button1");
        QTest::addColumn<QRect>("okBtn");
        QTest::addColumn<QRect>("cancelBtn");
        QTest::addColumn<int>("clientHeight");
        // The gap is what five backs leave of 415, shared by six spaces: (415 - 5 * 59) / 6 = 20,
        // so the backs start at 20, 20 + 59 + 20 = 99 and so on. The box is 80 + 30 = 110 high,
        // and the next row starts at 10 + 110 + 10 = 130.
        QTest::newRow("59 x 80, gap 20")
            << QSize(59, 80) << 435 << QRect(10, 10, 415, 110) << QList<int>{20, 99, 178, 257, 336} << 130
            << 118 << QRect(194, 207, 231, 34) << QRect(194, 246, 231, 34) << QPoint(10, 12)
            << QPoint(160, 10) << QRect(71, 290, 75, 32) << QRect(287, 290, 75, 32) << 332;
        // Here the gap is (415 - 355) / 6 = 10. The wider frame moves only OKBtn and CancelBtn,
        // from 71 and 287 to 73 and 293; the boxes keep their widths, which follow the client
        // width.
        QTest::newRow("71 x 96, framed 441 wide")
            << QSize(71, 96) << 441 << QRect(10, 10, 415, 126) << QList<int>{10, 91, 172, 253, 334} << 146
            << 118 << QRect(194, 223, 231, 34) << QRect(194, 262, 231, 34) << QPoint(10, 12)
            << QPoint(160, 10) << QRect(73, 306, 75, 32) << QRect(293, 306, 75, 32) << 348;
        // (415 - 400) / 6 = 2.5 and (415 - 450) / 6 = -5.83: both cut toward zero.
        QTest::newRow("80 x 110, gap 2")
            << QSize(80, 110) << 435 << QRect(10, 10, 415, 140) << QList<int>{2, 84, 166, 248, 330} << 160
            << 118 << QRect(194, 237, 231, 34) << QRect(194, 276, 231, 34) << QPoint(10, 12)
            << QPoint(160, 10) << QRect(71, 320, 75, 32) << QRect(287, 320, 75, 32) << 362;
        // With a negative gap the backs overlap: the first starts at -5 and the second at -5 + 90
        // - 5 = 80, five pixels before the first one ends.
        QTest::newRow("90 x 120, gap -5")
            << QSize(90, 120) << 435 << QRect(10, 10, 415, 150) << QList<int>{-5, 80, 165, 250, 335} << 170
            << 118 << QRect(194, 247, 231, 34) << QRect(194, 286, 231, 34) << QPoint(10, 12)
            << QPoint(160, 10) << QRect(71, 330, 75, 32) << QRect(287, 330, 75, 32) << 372;
    }
    // Calls the calculation without making a dialog, so the control sizes come from the numbers
    // below and not from the fonts and style of the machine.
    void layout() {
        QFETCH(QSize, back);
        QFETCH(int, outerWidth);
        QFETCH(QRect, rubBox1);
        QFETCH(QList<int>, imageLefts);
        QFETCH(int, rowTop);
        QFETCH(int, gsbWidth);
        QFETCH(QRect, gpb);
        QFETCH(QRect, colodaBox);
        QFETCH(QPoint, label1);
        QFETCH(QPoint, button1);
        QFETCH(QRect, okBtn);
        QFETCH(QRect, cancelBtn);
        QFETCH(int, clientHeight);
        TInterDlg::Sizes sizes;
        sizes.ClientWidth = 435;
        sizes.OuterWidth = outerWidth;
        sizes.Back = back;
        sizes.GGB = QSize(73, 150);
        sizes.GRB = QSize(91, 150);
        sizes.GCB = QSize(103, 72);
        sizes.GSBHeight = 72;
        sizes.Label1Height = 16;
        sizes.Button1 = QSize(61, 20);
        sizes.OKBtn = QSize(75, 32);
        sizes.CancelBtn = QSize(75, 32);
        const TInterDlg::Placement layout = TInterDlg::Layout(sizes);

        QCOMPARE(layout.RubBox1, rubBox1);
        // The backs differ only in their left edge: the top stays at 20 for every size, and the
        // box grows downwards.
        for (int k = 0; k < 5; ++k) {
            QCOMPARE(layout.Images[k], QRect(imageLefts[k], 20, back.width(), back.height()));
        }
        // The boxes follow each other with 10 pixels between them: 10 + 73 + 10 = 93, 93 + 91 + 10
        // = 194 and 194 + 103 + 10 = 307. GSB takes what is left up to 425, which is 118.
        QCOMPARE(layout.GGB, QRect(10, rowTop, 73, 150));
        QCOMPARE(layout.GRB, QRect(93, rowTop, 91, 150));
        QCOMPARE(layout.GCB, QRect(194, rowTop, 103, 72));
        QCOMPARE(layout.GSB, QRect(307, rowTop, gsbWidth, 72));
        QCOMPARE(layout.GPB, gpb);
        QCOMPARE(layout.ColodaBox, colodaBox);
        QCOMPARE(layout.Label1, label1);
        QCOMPARE(layout.Button1, button1);
        // Both library boxes are 231 x 34, so the second label and button have the same expected
        // places as the first.
        QCOMPARE(layout.Label2, label1);
        QCOMPARE(layout.Button2, button1);
        QCOMPARE(layout.OKBtn, okBtn);
        QCOMPARE(layout.CancelBtn, cancelBtn);
        QCOMPARE(layout.ClientHeight, clientHeight);
    }

    // The dialog itself, loaded from a deck with backs of 59 x 80, lies out as its fixed sizes give.
    void dialogLayout() {
        TInterDlg dialog;
        dialog.SetTableValues(TableValues());
        // Called directly, so the test depends neither on a window being shown nor on the system
        // giving it the focus.
        dialog.FormActivate();
        QCOMPARE(Control<QGroupBox>(dialog, "RubBox1")->geometry(), QRect(10, 10, 415, 110));
        const int lefts[] = {20, 99, 178, 257, 336};
        for (int k = 1; k <= 5; ++k) {
            const auto* image = Control<QLabel>(dialog, qPrintable(QStringLiteral("Image%1").arg(k)));
            QCOMPARE(image->geometry(), QRect(lefts[k - 1], 20, 59, 80));
            QCOMPARE(PreviewColour(dialog, k), BackColour(k, 0));
        }
        // Only the corners are compared for these three boxes, while the ones after them are
        // compared with their sizes as well.
        QCOMPARE(Control<QGroupBox>(dialog, "GGB")->pos(), QPoint(10, 130));
        QCOMPARE(Control<QGroupBox>(dialog, "GRB")->pos(), QPoint(93, 130));
        QCOMPARE(Control<QGroupBox>(dialog, "GCB")->pos(), QPoint(194, 130));
        QCOMPARE(Control<QGroupBox>(dialog, "GSB")->geometry(), QRect(307, 130, 118, 72));
        QCOMPARE(Control<QGroupBox>(dialog, "GPB")->geometry(), QRect(194, 207, 231, 34));
        QCOMPARE(Control<QGroupBox>(dialog, "ColodaBox")->geometry(), QRect(194, 246, 231, 34));
        QCOMPARE(Control<QPushButton>(dialog, "Button1")->pos(), QPoint(160, 10));
        QCOMPARE(Control<QPushButton>(dialog, "Button2")->pos(), QPoint(160, 10));
        // Only the height on the form is checked: the left edges of these two buttons depend on
        // the outer width, which the window frame decides.
        QCOMPARE(Control<QPushButton>(dialog, "OKBtn")->y(), 290);
        QCOMPARE(Control<QPushButton>(dialog, "CancelBtn")->y(), 290);
        QCOMPARE(dialog.height(), 332);
        // The table's back 2 is framed.
        QCOMPARE(Control<QFrame>(dialog, "Bevel2")->geometry(), QRect(94, 15, 69, 90));
        QVERIFY(Host->Calls.isEmpty());
    }

    // Loads a good deck first and then a missing one, since only then can the test show that the
    // earlier previews remain.
    void missingDeck() {
        TInterDlg dialog;
        dialog.SetTableValues(TableValues());
        dialog.FormActivate();
        InterValues missing = TableValues();
        missing.ColodaPath = MissingDeck;
        // Differs from the back that is framed, so the checks can tell the value taken over, 4,
        // from the frame, which stays around Image2.
        missing.BGround = 4;
        dialog.SetTableValues(missing);
        dialog.FormActivate();
        QCOMPARE(Host->Calls, QStringList{"message " + MissingDeck + "\nFile not found"});
        // The previews and their arrangement stay as they were, the frame too; the rest is loaded.
        QCOMPARE(PreviewColour(dialog, 1), BackColour(1, 0));
        QCOMPARE(Control<QLabel>(dialog, "Image5")->geometry(), QRect(336, 20, 59, 80));
        QCOMPARE(Control<QFrame>(dialog, "Bevel2")->geometry(), QRect(94, 15, 69, 90));
        QCOMPARE(dialog.height(), 332);
        // The name and the back are taken over although the deck could not be opened; a failed
        // deck does not stop the loading of the other values.
        QCOMPARE(dialog.Values().ColodaPath, MissingDeck);
        QCOMPARE(dialog.Values().BGround, 4);
    }

    // Each showing loads the table's values again; while it shows, the player's edits stay, whatever
    // window he goes to and comes back from.
    void showingLoadsTheTableAndEditsSurviveActivation() {
        TInterDlg dialog;
        QVERIFY(Show(dialog));
        QCOMPARE(EditedText(dialog.Values()), EditedText(TableValues()));
        // The title is put together from the table's text and its brightness, "Brightness" and 4.
        QCOMPARE(Control<QGroupBox>(dialog, "GRB")->title(), QStringLiteral("Brightness (4)"));
        QCOMPARE(dialog.findChild<TQelPanel*>("QelPanel2")->RBright(), 4);
        QCOMPARE(dialog.findChild<TColBtn*>("ColBtn1")->BtnColor(), clRed);
        QCOMPARE(dialog.findChild<TColBtn*>("ColBtn2")->BtnColor(), clBlue);
        QCOMPARE(dialog.findChild<TColBtn*>("ColBtn3")->BtnColor(), clGreen);
        QCOMPARE(Control<QLabel>(dialog, "Label1")->text(), Backgrounds);
        QCOMPARE(Control<QLabel>(dialog, "Label2")->text(), Deck);

        // Three edits of different kinds, a click on a preview, the track bar and a colour
        // chooser, so that a reload on activation would undo at least one of them visibly.
        QTest::mouseClick(Control<QLabel>(dialog, "Image5"), Qt::LeftButton);
        Control<QSlider>(dialog, "TrackBar1")->setValue(-7);
        PickColour(dialog.findChild<TColBtn*>("ColBtn5"), Qt::magenta);
        // Taken after the edits and compared again once the focus has come back, so every edited
        // value is covered and not only the three changed here.
        const QString edited = EditedText(dialog.Values());
        QCOMPARE(dialog.Values().BGround, 5);
        QCOMPARE(dialog.Values().Looks.RBright, -7);
        // Magenta is full red with full blue, the same colour as clFuchsia.
        QCOMPARE(dialog.Values().Looks.StatusColor, clFuchsia);

        // Another window takes the focus and gives it back, twice.
        for (int away = 0; away < 2; ++away) {
            // A window of its own in each round. It is destroyed at the end of the round, after
            // the dialog has become active again.
            QWidget elsewhere;
            elsewhere.show();
            elsewhere.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&elsewhere));
            dialog.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&dialog));
        }
        QCOMPARE(EditedText(dialog.Values()), edited);
        // The frame is worked out from the preview it surrounds, so this holds for any size of
        // back. For Image2 at (99, 20), 59 x 80, the other tests expect (94, 15), 69 x 90: five
        // pixels more on each side.
        QCOMPARE(Control<QFrame>(dialog, "Bevel2")->geometry(),
                 TInterDlg::BevelBounds(Control<QLabel>(dialog, "Image5")->geometry()));
        QCOMPARE(Control<QGroupBox>(dialog, "GRB")->title(), QStringLiteral("Brightness (-7)"));
        QVERIFY(Host->Calls.isEmpty());

        // Shown again, it starts from the table.
        dialog.hide();
        // Hiding and showing is a new showing, unlike a mere return of the focus, so the edits
        // made above have to be gone.
        QVERIFY(Show(dialog));
        QCOMPARE(EditedText(dialog.Values()), EditedText(TableValues()));
    }

    // A deck that cannot be opened is reported when the dialog shows, not again at every return to it.
    void missingDeckReportedOnce() {
        InterValues missing = TableValues();
        missing.ColodaPath = MissingDeck;
        TInterDlg dialog;
        QVERIFY(Show(dialog, missing));
        QWidget elsewhere;
        elsewhere.show();
        elsewhere.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&elsewhere));
        dialog.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        // The list has to hold exactly one message: the one from the showing, with nothing added
        // when the focus came back.
        QCOMPARE(Host->Calls, QStringList{"message " + MissingDeck + "\nFile not found"});
    }

    // The backs a deck lacks show as BK1, which the table puts in their place; the previews keep BK1's
    // size. A deck without BK1 is refused, and the previews stay as they were.
    void backsTheDeckLacks_data() {
        QTest::addColumn<QString>("deck");
        QTest::addColumn<QSize>("previewSize");
        QTest::addColumn<QList<QRgb>>("colours"); // of the five previews
        QTest::addColumn<QStringList>("calls");
        // The fill constructor makes five equal entries, as each of the previews has to show BK1.
        QTest::newRow("BK1 alone") << BK1OnlyDeck << QSize(40, 50) << QList<QRgb>(5, BackColour(1, 0))
                                   << QStringList();
        // The expected colours are those of the deck loaded before. In the refused deck BK2 has
        // the colour of back 1, so previews taken from it would not match this list.
        QTest::newRow("no BK1") << NoBK1Deck << QSize(59, 80)
                                << QList<QRgb>{BackColour(1, 0), BackColour(2, 0), BackColour(3, 0),
                                               BackColour(4, 0), BackColour(5, 0)}
                                << QStringList{"message " + NoBK1Deck + "\nNot a valid library"};
    }
    void backsTheDeckLacks() {
        QFETCH(QString, deck);
        QFETCH(QSize, previewSize);
        QFETCH(QList<QRgb>, colours);
        QFETCH(QStringList, calls);
        TInterDlg dialog;
        // The first deck is loaded before the one under test, so that the previews have something
        // to keep when a deck is refused.
        dialog.SetTableValues(TableValues());
        dialog.FormActivate();
        InterValues values = TableValues();
        values.ColodaPath = deck;
        dialog.SetTableValues(values);
        dialog.FormActivate();
        for (int k = 1; k <= 5; ++k) {
            // Checks the size as well as the colour: with BK1 alone all five previews shrink from
            // 59 x 80 to 40 x 50.
            QCOMPARE(Control<QLabel>(dialog, qPrintable(QStringLiteral("Image%1").arg(k)))->size(),
                     previewSize);
            QCOMPARE(PreviewColour(dialog, k), colours[k - 1]);
        }
        QCOMPARE(Host->Calls, calls);
    }

    // The colour and file choosers are the dialog's own windows: coming back from them keeps the choice.
    void colourButtonsDrivePreviews_data() {
        // Each row changes one colour and names the full text of values expected afterwards, so a
        // button wired to the wrong colour fails twice: its own value stays and another one moves.
        QTest::addColumn<QString>("button");
        QTest::addColumn<QColor>("pick");
        QTest::addColumn<QString>("expected");
        // The chosen blue of 128 reads 800000, as blue is in the highest of the three bytes.
        QTest::newRow("From")
            << "ColBtn1" << QColor(0, 0, 128)
            << "back 2, dtop91.dll, coloda91.col, gradient 800000..ff0000, bright 4, desk 8000, "
               "messages ffff/ffff00";
        QTest::newRow("To") << "ColBtn2" << QColor(0, 0, 128)
                            << "back 2, dtop91.dll, coloda91.col, gradient ff..800000, bright 4, desk 8000, "
                               "messages ffff/ffff00";
        QTest::newRow("Desk color")
            << "ColBtn3" << QColor(0, 0, 128)
            << "back 2, dtop91.dll, coloda91.col, gradient ff..ff0000, bright 4, desk "
               "800000, messages ffff/ffff00";
        QTest::newRow("Dialog")
            << "ColBtn4" << QColor(0, 0, 128)
            << "back 2, dtop91.dll, coloda91.col, gradient ff..ff0000, bright 4, desk 8000, "
               "messages 800000/ffff00";
        QTest::newRow("Status")
            << "ColBtn5" << QColor(0, 0, 128)
            << "back 2, dtop91.dll, coloda91.col, gradient ff..ff0000, bright 4, desk 8000, "
               "messages ffff/800000";
    }
    void colourButtonsDrivePreviews() {
        QFETCH(QString, button);
        QFETCH(QColor, pick);
        QFETCH(QString, expected);
        TInterDlg dialog;
        QVERIFY(Show(dialog));
        auto* colourButton = dialog.findChild<TColBtn*>(button);
        PickColour(colourButton, pick);
        // The player comes back to the dialog (a window manager would give it the focus at once).
        dialog.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        // Compares the colour kept by the button after the dialog became active again, which would
        // be the table's colour if activation loaded the values once more.
        QCOMPARE(colourButton->BtnColor(), FromQColor(pick));
        QCOMPARE(EditedText(dialog.Values()), expected);
    }

    void trackBar() {
        TInterDlg dialog;
        QVERIFY(Show(dialog));
        // Setting the value in code makes the slider send its change signal just as a drag would,
        // and the panel and the title follow from that.
        Control<QSlider>(dialog, "TrackBar1")->setValue(-3);
        QCOMPARE(dialog.findChild<TQelPanel*>("QelPanel2")->RBright(), -3);
        QCOMPARE(Control<QGroupBox>(dialog, "GRB")->title(), QStringLiteral("Brightness (-3)"));
        // The head of the caption is cut to 20 characters.
        InterValues longText = TableValues();
        // The text has 25 characters. The first 20 are "Brightness of the ra", and the number in
        // brackets is added after the cut, so it is not lost.
        longText.BrightnessText = QStringLiteral("Brightness of the rainbow");
        dialog.SetTableValues(longText);
        dialog.FormActivate();
        // The number is 4 again and not -3, because loading the table's values also resets the
        // brightness.
        QCOMPARE(Control<QGroupBox>(dialog, "GRB")->title(), QStringLiteral("Brightness of the ra (4)"));
    }

    void cancel() {
        TInterDlg dialog;
        QVERIFY(Show(dialog));
        QTest::mouseClick(Control<QLabel>(dialog, "Image3"), Qt::LeftButton);
        Control<QSlider>(dialog, "TrackBar1")->setValue(9);
        PickColour(dialog.findChild<TColBtn*>("ColBtn3"), Qt::white);
        // Shows that the edits reach Values() at once, before any button is pressed. Without this,
        // the comparison at the end could pass for a dialog that had taken no edit at all.
        QCOMPARE(dialog.Values().Looks.DeskColor, clWhite);
        Control<QPushButton>(dialog, "CancelBtn")->click();
        // Cancel closes the window but need not restore anything itself: it is the next showing
        // that brings the table's values back.
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        QVERIFY(!dialog.isVisible());
        // Shown again, it starts from the table.
        QVERIFY(Show(dialog));
        QCOMPARE(EditedText(dialog.Values()), EditedText(TableValues()));
    }

    // What OK hands back, and the steps the main window runs for it.
    void ok_data() {
        // A back of 0 means no preview is clicked, and an empty deck means no chooser is opened. A
        // brightness of 4 is the table's own value, so setting it changes nothing.
        QTest::addColumn<int>("back");
        QTest::addColumn<int>("brightness");
        QTest::addColumn<QString>("deck");
        QTest::addColumn<QList<InterChange>>("changes");
        using C = InterChange;
        // MessageColours is expected even when nothing was edited, so it appears in every list
        // below.
        QTest::newRow("no change") << 0 << 4 << QString() << QList<C>{C::MessageColours};
        QTest::newRow("back 3") << 3 << 4 << QString() << QList<C>{C::Back, C::MessageColours};
        // With a new deck there is no Back step of its own although the back changed, and Deck
        // comes last.
        QTest::newRow("back 3 and another deck")
            << 3 << 4 << OtherDeck << QList<C>{C::MessageColours, C::Deck};
        QTest::newRow("another deck, same back")
            << 0 << 4 << OtherDeck << QList<C>{C::MessageColours, C::Deck};
        QTest::newRow("track bar at -3")
            << 0 << -3 << QString() << QList<C>{C::Brightness, C::MessageColours};
    }
    // Goes through the controls from the click to the OK button and then compares the values
    // handed back with the table's, as the main window would.
    void ok() {
        QFETCH(int, back);
        QFETCH(int, brightness);
        QFETCH(QString, deck);
        QFETCH(QList<InterChange>, changes);
        TInterDlg dialog;
        QVERIFY(Show(dialog));
        if (back > 0) {
            QTest::mouseClick(Control<QLabel>(dialog, qPrintable(QStringLiteral("Image%1").arg(back))),
                              Qt::LeftButton);
        }
        Control<QSlider>(dialog, "TrackBar1")->setValue(brightness);
        if (!deck.isEmpty()) {
            // This function is called for both windows in turn. GoOnToTheFileChooser answers true
            // for the library chooser, and the next call deals with the file chooser.
            ModalAnswers answers([this, deck](QWidget* modal) {
                if (GoOnToTheFileChooser(modal)) {
                    return;
                }
                auto* chooser = qobject_cast<QFileDialog*>(modal);
                QVERIFY(chooser);
                chooser->selectFile(WorkingDir->FilePath(deck));
                // QFileDialog declares accept as protected, while in QDialog it is public, hence
                // the call through the base class. The call is virtual, so the file dialog's own
                // version still runs.
                static_cast<QDialog*>(chooser)->accept();
            });
            Control<QPushButton>(dialog, "Button2")->click();
            QCOMPARE(answers.Seen, 2); // the library chooser, then the file chooser
        }
        Control<QPushButton>(dialog, "OKBtn")->click();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        const InterValues after = dialog.Values();
        QCOMPARE(after.BGround, back > 0 ? back : 2);
        QCOMPARE(after.ColodaPath, deck.isEmpty() ? Deck : deck);
        // The first argument is the state before and the second the state after; the result is a
        // list in the order in which the steps are to run, so the comparison checks the order too.
        QCOMPARE(InterChanges(TableValues(), after), changes);
        QVERIFY(Host->CallsOf("message").isEmpty());
    }

    void changes_data() {
        QTest::addColumn<InterValues>("after");
        QTest::addColumn<QList<InterChange>>("changes");
        using C = InterChange;
        const InterValues table = TableValues();
        // Gives a copy of the table's values with one edit applied, so that each row names only
        // what it changes.
        auto with = [&table](auto change) {
            InterValues values = table;
            change(values);
            return values;
        };
        QTest::newRow("nothing") << table << QList<C>{C::MessageColours};
        // Two other message colours do not add a second step: the single MessageColours step
        // covers them both.
        QTest::newRow("message colours") << with([](InterValues& v) {
            v.Looks.DialogColor = clRed;
            v.Looks.StatusColor = clRed;
        }) << QList<C>{C::MessageColours};
        // The texts are not among the values the dialog edits, so a change of language adds no
        // step.
        QTest::newRow("texts of another language")
            << with([](InterValues& v) { v.BrightnessText = QStringLiteral("Яркость"); })
            << QList<C>{C::MessageColours};
        QTest::newRow("back") << with([](InterValues& v) { v.BGround = 5; })
                              << QList<C>{C::Back, C::MessageColours};
        QTest::newRow("desk colour") << with([](InterValues& v) { v.Looks.DeskColor = clBtnFace; })
                                     << QList<C>{C::DeskColor, C::MessageColours};
        // Either end of the gradient gives the same single step, as this row and the next show one
        // at a time.
        QTest::newRow("gradient end") << with([](InterValues& v) { v.Looks.GFin = clBlack; })
                                      << QList<C>{C::Gradient, C::MessageColours};
        QTest::newRow("gradient start") << with([](InterValues& v) { v.Looks.GStart = clBlack; })
                                        << QList<C>{C::Gradient, C::MessageColours};
        QTest::newRow("brightness") << with([](InterValues& v) { v.Looks.RBright = -3; })
                                    << QList<C>{C::Brightness, C::MessageColours};
        QTest::newRow("background library") << with([](InterValues& v) { v.DTDLL = OtherBackgrounds; })
                                            << QList<C>{C::DesktopLibrary, C::MessageColours};
        // Library names are compared with regard to case, so a different spelling counts as
        // another library.
        QTest::newRow("library name in other case")
            << with([](InterValues& v) { v.DTDLL = QStringLiteral("DTOP91.dll"); })
            << QList<C>{C::DesktopLibrary, C::MessageColours};
        QTest::newRow("deck") << with([](InterValues& v) { v.ColodaPath = OtherDeck; })
                              << QList<C>{C::MessageColours, C::Deck};
        // Every kind of step but Deck, in the order they have to be listed: Back first and
        // MessageColours last.
        QTest::newRow("everything, same deck") << with([](InterValues& v) {
            v.BGround = 1;
            v.Looks.DeskColor = clBlack;
            v.Looks.RBright = 10;
            v.Looks.GStart = clBlack;
            v.DTDLL = OtherBackgrounds;
            v.Looks.DialogColor = clBlack;
        }) << QList<C>{C::Back,     C::DeskColor,      C::Brightness,
                       C::Gradient, C::DesktopLibrary, C::MessageColours};
        // The back is changed here as well, but the list has no Back, since the Deck step at the
        // end stands in for it.
        QTest::newRow("everything, another deck") << with([](InterValues& v) {
            v.BGround = 1;
            v.Looks.DeskColor = clBlack;
            v.Looks.RBright = 10;
            v.Looks.GFin = clBlack;
            v.DTDLL = OtherBackgrounds;
            v.ColodaPath = OtherDeck;
        }) << QList<C>{C::DeskColor,      C::Brightness,     C::Gradient,
                       C::DesktopLibrary, C::MessageColours, C::Deck};
    }
    // Compares two sets of values directly, without a dialog, which reaches combinations that
    // would take many clicks.
    void changes() {
        QFETCH(InterValues, after);
        QFETCH(QList<InterChange>, changes);
        QCOMPARE(InterChanges(TableValues(), after), changes);
    }

    // Each row names the button, the file picked, the filter the chooser has to offer, the label
    // afterwards and the messages raised. A refused or cancelled choice has to leave the label as
    // it was.
    void chooseLibrary_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("file"); // in the working directory (or the program's folder with a "bin:"
                                           // in front); empty: the chooser is cancelled
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QStringList>("messages");
        const QString backgroundsFilter = QStringLiteral("Desk top pictures dtop*.dll (dtop*.dll)");
        const QString decksFilter = QStringLiteral("Card faces coloda*.col (coloda*.col)");
        const QStringList none;
        QTest::newRow("backgrounds") << "Button1" << OtherBackgrounds << backgroundsFilter << OtherBackgrounds
                                     << none;
        // The message names the file and gives the table's text for a bad library. The label goes
        // on showing the library chosen before.
        QTest::newRow("backgrounds without DT7")
            << "Button1" << SixBackgrounds << backgroundsFilter << Backgrounds
            << QStringList{"message file " + SixBackgrounds + "\nNot a valid library"};
        // Nothing is copied into the player's folder unless he says yes, and the question's answer is no.
        QTest::newRow("backgrounds in another folder")
            << "Button1"
            << "elsewhere/dtop94.dll" << backgroundsFilter << Backgrounds << none;
        QTest::newRow("backgrounds, cancelled")
            << "Button1" << QString() << backgroundsFilter << Backgrounds << none;
        QTest::newRow("backgrounds of the program's folder")
            << "Button1"
            << "bin:dtop01.dll" << backgroundsFilter << "dtop01.dll" << none;
        // The name opens the one in the working folder, not the one chosen.
        QTest::newRow("backgrounds in another folder, named like one here")
            << "Button1"
            << "elsewhere/" + OtherBackgrounds << backgroundsFilter << Backgrounds
            << QStringList{"message Library mast be in program folder"};
        QTest::newRow("deck") << "Button2" << OtherDeck << decksFilter << OtherDeck << none;
        // Decks are held to the same rule as backgrounds: without BK1 the file is refused and the
        // present deck stays.
        QTest::newRow("deck without BK1")
            << "Button2" << NoBK1Deck << decksFilter << Deck
            << QStringList{"message file " + NoBK1Deck + "\nNot a valid library"};
        QTest::newRow("deck, cancelled") << "Button2" << QString() << decksFilter << Deck << none;
    }
    // Reaches the file chooser by way of the library chooser, picks the row's file there, and then
    // checks the chooser's settings, the messages, both labels and the previews.
    void chooseLibrary() {
        QFETCH(QString, button);
        QFETCH(QString, file);
        QFETCH(QString, filter);
        QFETCH(QString, label);
        QFETCH(QStringList, messages);
        QVERIFY(QDir().mkdir(QStringLiteral("elsewhere")));
        // One name is not present in the working folder and the other is, which separates the case
        // where copying is offered from the one where the choice is refused outright.
        for (const QString& name : {QStringLiteral("dtop94.dll"), OtherBackgrounds}) {
            QVERIFY(WriteFile(WorkingDir->FilePath("elsewhere/" + name),
                              LibraryOf({"DT1", "DT2", "DT3", "DT4", "DT5", "DT6", "DT7"}, QSize(8, 8))));
        }
        const QString workingDirectory = QDir::currentPath();
        TInterDlg dialog;
        QVERIFY(Show(dialog));
        QString startFolder;
        QStringList filters;
        // Starts as true, so the check fails if the function below never reaches the file chooser.
        bool native = true;
        ModalAnswers answers([&](QWidget* modal) {
            if (GoOnToTheFileChooser(modal)) {
                return;
            }
            auto* chooser = qobject_cast<QFileDialog*>(modal);
            QVERIFY(chooser);
            startFolder = chooser->directory().absolutePath();
            filters = chooser->nameFilters();
            // The chooser has to be Qt's own window. A native one is not made of Qt widgets, and
            // the test could not steer it.
            native = !chooser->testOption(QFileDialog::DontUseNativeDialog);
            if (file.isEmpty()) {
                chooser->reject();
                return;
            }
            // The prefix "bin:" has four characters, and mid(4) leaves the name to look up beside
            // the test program. Other names are taken from the working folder.
            chooser->selectFile(file.startsWith(QLatin1String("bin:"))
                                    ? QDir(QCoreApplication::applicationDirPath()).filePath(file.mid(4))
                                    : WorkingDir->FilePath(file));
            static_cast<QDialog*>(chooser)->accept();
        });
        Control<QPushButton>(dialog, qPrintable(button))->click();
        QCOMPARE(answers.Seen, 2); // the library chooser, then the file chooser
        // The working folder holds libraries of both kinds: the chooser starts there.
        QCOMPARE(startFolder, workingDirectory);
        QCOMPARE(filters, QStringList{filter});
        QVERIFY(!native);
        // A file dialog must not change the current directory, because the libraries are given by
        // bare names that are looked up from there.
        QCOMPARE(QDir::currentPath(), workingDirectory);
        QCOMPARE(Host->CallsOf("message"), messages);
        const QString copyQuestion =
            "confirm Copy dtop94.dll to " + WorkingDir->FilePath("data/poker") + " to play with it?";
        // Copying is offered in one row only, where the name is not yet present in the working
        // folder. In every other row no question may be asked.
        QCOMPARE(Host->CallsOf("confirm"),
                 file == QLatin1String("elsewhere/dtop94.dll") ? QStringList{copyQuestion} : QStringList());
        // The question was answered with no, so nothing may have been copied to the player's
        // folder.
        QVERIFY(!QFile::exists(WorkingDir->FilePath("data/poker/dtop94.dll")));
        const bool deck = button == QLatin1String("Button2");
        QCOMPARE(Control<QLabel>(dialog, deck ? "Label2" : "Label1")->text(), label);
        // The library of the other kind has to stay as it was, whatever was done with this one.
        QCOMPARE(Control<QLabel>(dialog, deck ? "Label1" : "Label2")->text(), deck ? Backgrounds : Deck);
        // A new deck shows its backs at once, at their size.
        const bool newDeck = label == OtherDeck;
        // Back 1 differs between the two decks only in its green part, 200 in the new one and 60
        // in the old one, which is enough to tell them apart.
        QCOMPARE(PreviewColour(dialog, 1), BackColour(1, newDeck ? 1 : 0));
        QCOMPARE(Control<QLabel>(dialog, "Image1")->size(), newDeck ? QSize(71, 96) : QSize(59, 80));
    }

    // A library chosen outside the program's folder is refused with the table's words for it, text and
    // title; the box's title is its own, as no window may be active to lend it one when the chooser closes.
    // The chooser lists the decks in the table's words too.
    void libraryOutsideTheProgramFolder_data() {
        // Empty strings leave the InterValues defaults in place, so the first row checks the
        // wording the table starts with.
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("title");
        QTest::newRow("English, as the table starts") << QString() << QString();
        QTest::newRow("Russian") << "Библиотека должна быть в папке программы"
                                 << "Покер";
    }
    // Picks a deck from another folder whose name also exists in the working folder. The bare name
    // would open the deck here and not the one chosen, so the choice has to be refused with a
    // message.
    void libraryOutsideTheProgramFolder() {
        QFETCH(QString, text);
        QFETCH(QString, title);
        QVERIFY(QDir().mkdir(QStringLiteral("elsewhere")));
        QVERIFY(
            WriteFile(WorkingDir->FilePath("elsewhere/" + OtherDeck), LibraryOf(FiveBacks, QSize(71, 96))));
        InterValues values = TableValues();
        if (!text.isEmpty()) {
            // Text and title are set as a pair; both are checked below, each against its own
            // record.
            values.NotInProgramFolder = {text, title};
            values.DecksChooserText = QStringLiteral("Колоды карт coloda*.col");
        }
        TInterDlg dialog;
        QVERIFY(Show(dialog, values));
        QStringList filters;
        ModalAnswers answers([&](QWidget* modal) {
            if (GoOnToTheFileChooser(modal)) {
                return;
            }
            auto* chooser = qobject_cast<QFileDialog*>(modal);
            QVERIFY(chooser);
            filters = chooser->nameFilters();
            chooser->selectFile(WorkingDir->FilePath("elsewhere/" + OtherDeck));
            static_cast<QDialog*>(chooser)->accept();
        });
        Control<QPushButton>(dialog, "Button2")->click();
        QCOMPARE(answers.Seen, 2); // the library chooser, then the file chooser
        QCOMPARE(Host->CallsOf("message"),
                 QStringList{"message " + (text.isEmpty() ? "Library mast be in program folder" : text)});
        // Recorded apart from the text of the message, so a box that shows the right words under a
        // wrong title is caught as well.
        QCOMPARE(Host->MessageTitles, QStringList{title.isEmpty() ? QStringLiteral("Poker") : title});
        // The filter is the chooser's text followed by the pattern in brackets, so the pattern
        // appears twice. Only the words in front of it change with the language.
        QCOMPARE(filters, QStringList{(text.isEmpty() ? "Card faces" : "Колоды карт") +
                                      QStringLiteral(" coloda*.col (coloda*.col)")});
        QCOMPARE(Control<QLabel>(dialog, "Label2")->text(), Deck);
    }

    // A library picked among the previews: the chooser opens on the one the dialog shows, marked, with the
    // back the dialog has picked, and hands back the one chosen; a deck's backs show at once at their size.
    void chooseFromThePreviews_data() {
        // The name to pick is matched against the texts of the chooser's list, and the label is
        // what the dialog has to show afterwards.
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("pick"); // empty: Esc
        QTest::addColumn<QString>("label");
        QTest::newRow("deck") << "Button2" << OtherDeck << OtherDeck;
        QTest::newRow("deck, cancelled") << "Button2" << QString() << Deck;
        // Choosing this deck must not change the label, and unlike with the file chooser no
        // message is expected.
        QTest::newRow("deck without BK1") << "Button2" << NoBK1Deck << Deck;
        QTest::newRow("backgrounds") << "Button1" << OtherBackgrounds << OtherBackgrounds;
        QTest::newRow("backgrounds without DT7") << "Button1" << SixBackgrounds << Backgrounds;
    }
    void chooseFromThePreviews() {
        QFETCH(QString, button);
        QFETCH(QString, pick);
        QFETCH(QString, label);
        TInterDlg dialog;
        QVERIFY(Show(dialog));
        // Moves the dialog from the table's back 2 to back 4 first, so that the chooser's preview
        // can show which of the two it was given.
        QTest::mouseClick(Control<QLabel>(dialog, "Image4"), Qt::LeftButton);
        const bool deck = button == QLatin1String("Button2");
        QString current;
        QString back4;
        ModalAnswers answers([&](QWidget* modal) {
            auto* chooser = qobject_cast<LibraryChooser*>(modal);
            QVERIFY(chooser);
            auto* list = chooser->findChild<QListWidget*>(QStringLiteral("Libraries"));
            // Read before the selection is moved, so this is the entry the chooser opened on. Its
            // accessible text names the library and its kind and says that it is in use.
            current = list->currentItem()->data(Qt::AccessibleTextRole).toString();
            if (deck) {
                const QImage preview =
                    list->currentItem()->icon().pixmap(PreviewSize(PictureLibraryKind::CardFaces)).toImage();
                const auto places =
                    DeckPreviewPlaces(QSize(59, 80), PreviewSize(PictureLibraryKind::CardFaces));
                // Looks just inside the first of the places where the preview draws backs. The
                // colour is kept as hexadecimal text so that a failed comparison prints it in a
                // readable form.
                back4 = QString::number(preview.pixel(places.front().topLeft() + QPoint(2, 2)), 16);
            }
            // The selection moves only where the text is exactly the wanted name. For an empty
            // pick or a name not in the list it stays where it was.
            for (int row = 0; row < list->count(); ++row) {
                if (list->item(row)->text() == pick) {
                    list->setCurrentRow(row);
                }
            }
            chooser->Choose();
            // If the choice did not close the window, Esc does, since a modal window left open
            // would hold up the test.
            if (chooser->isVisible()) {
                QTest::keyClick(list, Qt::Key_Escape);
            }
        });
        Control<QPushButton>(dialog, qPrintable(button))->click();
        // One window and no more: a pick among the previews never leads on to the file chooser.
        QCOMPARE(answers.Seen, 1);
        QCOMPARE(current,
                 deck ? Deck + ": card deck, in use" : Backgrounds + ": seven table backgrounds, in use");
        if (deck) {
            // Back 4 of the first deck is (160, 60, 90); the table's own back 2 would have 80 in
            // the red part.
            QCOMPARE(back4, QString::number(BackColour(4, 0), 16));
        }
        QCOMPARE(Control<QLabel>(dialog, deck ? "Label2" : "Label1")->text(), label);
        QCOMPARE(Control<QLabel>(dialog, deck ? "Label1" : "Label2")->text(), deck ? Backgrounds : Deck);
        const bool newDeck = label == OtherDeck;
        QCOMPARE(Control<QLabel>(dialog, "Image1")->size(), newDeck ? QSize(71, 96) : QSize(59, 80));
        QCOMPARE(PreviewColour(dialog, 1), BackColour(1, newDeck ? 1 : 0));
        // Nothing may be reported or asked in any row, not even for the libraries that cannot be
        // chosen.
        QCOMPARE(Host->Calls, QStringList());
    }

    // Without a library of the kind in the working folder, the chooser starts in the program's folder.
    void chooserStartsInTheProgramFolder_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("pattern");
        QTest::newRow("backgrounds") << "Button1"
                                     << "dtop*.dll";
        QTest::newRow("decks") << "Button2"
                               << "coloda*.col";
    }
    // Removes the libraries of one kind from the working folder before the dialog is made, then
    // notes where the file chooser starts and cancels it.
    void chooserStartsInTheProgramFolder() {
        QFETCH(QString, button);
        QFETCH(QString, pattern);
        QDir working = QDir::current();
        // The list of names is complete before the first file is removed, so the removals do not
        // disturb the loop.
        for (const QString& library : working.entryList({pattern}, QDir::Files)) {
            QVERIFY(working.remove(library));
        }
        TInterDlg dialog;
        // The values are set but the dialog is not shown: in the decks row the table's deck has
        // just been deleted, and showing the dialog would report it as missing.
        dialog.SetTableValues(TableValues());
        QString startFolder;
        ModalAnswers answers([&](QWidget* modal) {
            if (GoOnToTheFileChooser(modal)) {
                return;
            }
            auto* chooser = qobject_cast<QFileDialog*>(modal);
            QVERIFY(chooser);
            // Noted before the rejection, while the chooser is certainly still there.
            startFolder = chooser->directory().absolutePath();
            chooser->reject();
        });
        Control<QPushButton>(dialog, qPrintable(button))->click();
        QCOMPARE(answers.Seen, 2); // the library chooser, then the file chooser
        QCOMPARE(startFolder, QCoreApplication::applicationDirPath());
    }

    // The language switch finds every caption of its table by the control's name, on a control that shows
    // a caption of its own.
    void captionNames_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("kind");
        QTest::newRow("InterDlg") << "InterDlg"
                                  << "TInterDlg";
        // GRB is not in this list: its title is not a plain caption but is put together from the
        // brightness text and the track bar's value.
        for (const char* name : {"GGB", "GCB", "GSB", "RubBox1", "GPB", "ColodaBox"}) {
            QTest::newRow(name) << QString::fromLatin1(name) << "QGroupBox";
        }
        for (const char* name : {"ColBtn1", "ColBtn2", "ColBtn3", "ColBtn4", "ColBtn5"}) {
            QTest::newRow(name) << QString::fromLatin1(name) << "TColBtn";
        }
        for (const char* name : {"Button1", "Button2"}) {
            QTest::newRow(name) << QString::fromLatin1(name) << "QPushButton";
        }
    }
    // The expected class has to match exactly, so replacing a control with one of a derived class
    // fails here, as does giving a second object the same name.
    void captionNames() {
        QFETCH(QString, name);
        QFETCH(QString, kind);
        TInterDlg dialog;
        // The search covers the objects inside the dialog but not the dialog itself, which is why
        // the dialog's own name is handled separately below.
        const QList<QObject*> named = dialog.findChildren<QObject*>(name);
        // For an empty list value(0) gives a null pointer, so a name that is not found ends in the
        // failed check below and not in a read past the end.
        QObject* control = dialog.objectName() == name ? &dialog : named.value(0);
        QVERIFY(control);
        // A name must be unique: exactly one object for a control, and none inside the dialog that
        // shares the name of the dialog itself.
        QCOMPARE(named.size(), dialog.objectName() == name ? 0 : 1);
        QCOMPARE(QString::fromLatin1(control->metaObject()->className()), kind);
    }

    // Saves the dialog as it opens and again after two edits, for a person to look at; without a
    // folder for the pictures it is skipped.
    void pictures() {
        if (PictureFolder().isEmpty()) {
            QSKIP("POKER_RENDER_DIR is not set");
        }
        // Changes the look of the whole application for the rest of the run. Qt Test calls the
        // functions in the order they are declared, and this is the last, so the layout tests are
        // not affected.
        ApplyClassicLook(*qApp);
        TInterDlg dialog;
        QVERIFY(Show(dialog));
        QVERIFY(SavePicture(dialog.grab().toImage(), QStringLiteral("inter-dialog")));
        // Brightness -10 and back 4 both differ from the table's values, so the second picture
        // shows a changed title and a moved frame.
        Control<QSlider>(dialog, "TrackBar1")->setValue(-10);
        QTest::mouseClick(Control<QLabel>(dialog, "Image4"), Qt::LeftButton);
        QVERIFY(SavePicture(dialog.grab().toImage(), QStringLiteral("inter-dialog-edited")));
    }
};

// Makes the application object that widgets need and starts the tests under it.
QTEST_MAIN(TestInterDialog)
#include "tst_inter_dialog.moc"
