// The colour button of the settings dialog: where it draws its glyph and caption, the ten glyph shapes and
// the star's points, the disabled look, and the colour dialog that a click opens.
#include "Canvas.h"
#include "ColBtn.h"
#include "support/ControlTesting.h"

#include <QApplication>
#include <QColorDialog>
#include <QPointer>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

namespace {
// RenderOver gets this as the ground behind the button. It differs from Glyph, so ground that
// shows through can't pass for a filled pixel.
const QColor Backdrop(255, 0, 255);
// A glyph colour that neither the palette nor the frame uses.
constexpr TColor Glyph = RGBColor(200, 30, 40);

// Names the point in a failure message. One data row of glyphShapes checks several points, so the
// row's name alone would not tell which of them failed.
QString PointText(const QPoint& point) {
    return QStringLiteral("(%1, %2)").arg(point.x()).arg(point.y());
}

// A button of the dialog's size and font in a shown, active window, so that focus and clicks work.
struct Dialog {
    // The window must stay declared before the button, whose initialiser takes its address. It is
    // also the button's Qt parent and deletes it, so nothing here may delete the button itself.
    QWidget window;
    TColBtn* button = new TColBtn(&window);

    // Leaves a margin of 20 pixels left and right and 15 above and below: the default 57x25 button
    // sits at (20, 15) in a 97x55 window. The font, caption, side and colour are set here so that
    // each test changes just what it is about.
    explicit Dialog(const QSize& size = QSize(57, 25), TLorR side = TLorR::lrLeft) {
        window.resize(size + QSize(40, 30));
        button->setGeometry(QRect(QPoint(20, 15), size));
        button->setFont(FontWithPointSize(QStringLiteral("MS Sans Serif"), 8));
        button->setText(QStringLiteral("From"));
        button->SetLorR(side);
        button->SetBtnColor(Glyph);
    }
    // Returns false when the window does not become active before Qt's timeout, so callers wrap it
    // in QVERIFY. A widget has the keyboard focus only in an active window, which is why the focus
    // tests need this; tests that just render an image skip it.
    bool Show() {
        window.show();
        window.activateWindow();
        return QTest::qWaitForWindowActive(&window);
    }
};

// Answers the next modal dialog once it shows: notes what it was preset to, then picks the colour and
// confirms, or cancels.
struct DialogAnswer {
    bool Confirm = true;
    QColor Pick;
    bool Answered = false;
    bool WasColourDialog = false;
    QColor Preset;
    // Kept for comparing its address with the button's.
    QWidget* Parent = nullptr;
    // A QPointer turns null when the dialog is destroyed, which lets the test see that the dialog
    // is gone without touching a dangling pointer.
    QPointer<QColorDialog> Shown;
    // Stays -1 until a modal window is met, so it can't be mistaken for a real number of clicks.
    int ClicksBeforeShown = -1;
    QTimer Poll;

    // The handler keeps referring to the caller's counter after the constructor returns, so that
    // counter must outlive this object. In colourDialog it is declared earlier and therefore
    // destroyed later.
    DialogAnswer(bool confirm, QColor pick, const int& clicks) : Confirm(confirm), Pick(pick) {
        Poll.setInterval(5);
        // The connection has no context object and captures this. That holds because Poll, the
        // sender, is a member: it is destroyed together with the object, and the connection goes
        // with it.
        QObject::connect(&Poll, &QTimer::timeout, [this, &clicks] {
            QWidget* modal = QApplication::activeModalWidget();
            if (!modal) {
                return;
            }
            // Stopping before the answer is given makes this a single reply: no later tick can
            // answer the same window or another one.
            Poll.stop();
            Answered = true;
            ClicksBeforeShown = clicks;
            Shown = qobject_cast<QColorDialog*>(modal);
            WasColourDialog = !Shown.isNull();
            // A modal window of another kind is closed so that it doesn't stay open and block the
            // test. WasColourDialog is false by then, and the test fails with its own message.
            if (!Shown) {
                modal->close();
                return;
            }
            // Has to be read before Pick is set two lines below, which overwrites the current
            // colour.
            Preset = Shown->currentColor();
            Parent = Shown->parentWidget();
            // The colour is picked before a cancel too, so the cancelled rows prove that a colour
            // chosen in the dialog is dropped on reject.
            Shown->setCurrentColor(Pick);
            if (Confirm) {
                Shown->accept();
            } else {
                Shown->reject();
            }
        });
        // Ticks arrive only while an event loop runs, so the caller has to wait with something
        // like QTRY_VERIFY after the click.
        Poll.start();
    }
};
} // namespace

// The tests go from plain arithmetic to live behaviour. First the static functions of TColBtn are
// compared with literal numbers, then rendered images are probed pixel by pixel, and last come
// clicks in a shown window. Some image tests take their expected places from TColBtn::Boxes, so
// when boxes() fails as well, look at that one first. QTest runs each slot once per row of the
// slot with the same name and the ending _data.
class TestColBtn : public QObject {
    Q_OBJECT
private slots:
    void boxes_data() {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<TLorR>("side");
        QTest::addColumn<bool>("pressed");
        QTest::addColumn<TRect>("glyph");
        QTest::addColumn<TRect>("shape");
        QTest::addColumn<TRect>("caption");
        QTest::addColumn<TRect>("focus");
        // Right and bottom edges are exclusive. The glyph box is a square of 25 - 5 = 20 pixels
        // from (2, 2), and the shape box lies one pixel inside it. The caption starts one pixel
        // after the glyph, at 23, and ends 3 short of the width, at 54. The focus box is the
        // caption box less 2 pixels on every side.
        QTest::newRow("57x25 left") << QSize(57, 25) << TLorR::lrLeft << false << TRect{2, 2, 22, 22}
                                    << TRect{3, 3, 21, 21} << TRect{23, 2, 54, 22} << TRect{25, 4, 52, 20};
        // Pressing moves all four boxes one pixel right and down and keeps their sizes: the glyph
        // box goes from (2, 2, 22, 22) to (3, 3, 23, 23).
        QTest::newRow("57x25 left pressed")
            << QSize(57, 25) << TLorR::lrLeft << true << TRect{3, 3, 23, 23} << TRect{4, 4, 22, 22}
            << TRect{24, 3, 55, 23} << TRect{26, 5, 53, 21};
        // The same rules mirrored: the glyph is 22 - 5 = 17 pixels wide and ends at 89 - 3 = 86,
        // while the caption runs from 2 to 68, one pixel before the glyph.
        QTest::newRow("89x22 right") << QSize(89, 22) << TLorR::lrRight << false << TRect{69, 2, 86, 19}
                                     << TRect{70, 3, 85, 18} << TRect{2, 2, 68, 19} << TRect{4, 4, 66, 17};
        QTest::newRow("89x22 right pressed")
            << QSize(89, 22) << TLorR::lrRight << true << TRect{70, 3, 87, 20} << TRect{71, 4, 86, 19}
            << TRect{3, 3, 69, 20} << TRect{5, 5, 67, 18};
    }
    void boxes() {
        QFETCH(QSize, size);
        QFETCH(TLorR, side);
        QFETCH(bool, pressed);
        QFETCH(TRect, glyph);
        QFETCH(TRect, shape);
        QFETCH(TRect, caption);
        QFETCH(TRect, focus);
        const TColBtn::BoxPlaces boxes = TColBtn::Boxes(size, side, pressed);
        QCOMPARE(boxes.Glyph, glyph);
        QCOMPARE(boxes.Shape, shape);
        QCOMPARE(boxes.Caption, caption);
        QCOMPARE(boxes.Focus, focus);
    }

    void starInnerRadius_data() {
        QTest::addColumn<int>("outer");
        QTest::addColumn<TVidStar>("vidStar");
        QTest::addColumn<int>("inner");
        QTest::newRow("5 points, 9 / 2.5 = 3.6") << 9 << TVidStar::vs5 << 4;
        // This row and the next pin the rounding of halves together. Rounding halves up would turn
        // 4.5 into 5, and cutting off the fraction would turn 5.5 into 5; only rounding to the
        // even neighbour gives both 4 and 6.
        QTest::newRow("6 points, 9 / 2 = 4.5 to even") << 9 << TVidStar::vs6 << 4;
        QTest::newRow("7 points, 11 / 2 = 5.5 to even") << 11 << TVidStar::vs7 << 6;
        QTest::newRow("8 points, 9 / 1.7 = 5.29") << 9 << TVidStar::vs8 << 5;
        QTest::newRow("9 points, 8 / 1.5 = 5.33") << 8 << TVidStar::vs9 << 5;
        QTest::newRow("10 points, 9 / 1.5 = 6") << 9 << TVidStar::vs10 << 6;
    }
    void starInnerRadius() {
        QFETCH(int, outer);
        QFETCH(TVidStar, vidStar);
        QFETCH(int, inner);
        QCOMPARE(TColBtn::StarInnerRadius(outer, TColBtn::StarPoints(vidStar)), inner);
    }

    void starVertices_data() {
        QTest::addColumn<int>("points");
        QTest::addColumn<QPoint>("second");
        // The vertex at index "points" is halfway round the list, straight below the centre. With
        // an odd number of points it is an inner one, 12 + 4 = 16 for the five-pointed star; with
        // an even number it is an outer tip, 12 + 9 = 21.
        QTest::addColumn<QPoint>("opposite");
        // The shape box (3, 3, 21, 21) of a 57x25 button: centre (12, 12), outer radius 9.
        QTest::newRow("5 points, inner radius 4") << 5 << QPoint(10, 9) << QPoint(12, 16);
        QTest::newRow("8 points, inner radius 5") << 8 << QPoint(10, 7) << QPoint(12, 21);
        QTest::newRow("10 points, inner radius 6") << 10 << QPoint(10, 6) << QPoint(12, 21);
    }
    void starVertices() {
        QFETCH(int, points);
        QFETCH(QPoint, second);
        QFETCH(QPoint, opposite);
        const QList<QPoint> vertices = TColBtn::StarVertices(TRect{3, 3, 21, 21}, points);
        // Outer tips and inner notches take turns, so there are two vertices per point. The first
        // is the top tip, at 12 - 9 = 3. For five points the second is 36 degrees to its left at
        // radius 4: (12 - 2.35, 12 - 3.24), rounded to (10, 9).
        QCOMPARE(vertices.size(), 2 * points);
        QCOMPARE(vertices[0], QPoint(12, 3));
        QCOMPARE(vertices[1], second);
        QCOMPARE(vertices[points], opposite);
        // Anticlockwise on the screen, whose y axis points down: the shoelace sum comes out negative.
        long long twiceArea = 0;
        for (qsizetype j = 0; j < vertices.size(); ++j) {
            const QPoint a = vertices[j];
            // The modulo joins the last vertex to the first; without that edge the sum would not
            // be the area of a closed outline.
            const QPoint b = vertices[(j + 1) % vertices.size()];
            twiceArea += static_cast<long long>(a.x()) * b.y() - static_cast<long long>(b.x()) * a.y();
        }
        QVERIFY2(twiceArea < 0, qPrintable(QStringLiteral("shoelace sum %1").arg(twiceArea)));
    }

    void glyphShapes_data() {
        QTest::addColumn<TVid>("vid");
        QTest::addColumn<QList<QPoint>>("filled");
        QTest::addColumn<QList<QPoint>>("empty");
        // The 57x25 button with the glyph on the left draws its shapes in (3, 3, 21, 21), centre (12, 12).
        QTest::newRow("vbKvadrat") << TVid::vbKvadrat << QList<QPoint>{{12, 12}, {4, 4}, {19, 19}}
                                   << QList<QPoint>{{21, 12}, {12, 21}};
        // The wide side of vb3Up is at the top and the shape narrows downwards; vb3Dn is the same
        // upside down. The points near the corners of the narrow end must stay empty.
        QTest::newRow("vb3Up") << TVid::vb3Up << QList<QPoint>{{12, 8}, {5, 4}, {19, 4}}
                               << QList<QPoint>{{4, 18}, {19, 18}};
        QTest::newRow("vb3Dn") << TVid::vb3Dn << QList<QPoint>{{12, 16}, {5, 20}, {19, 20}}
                               << QList<QPoint>{{4, 5}, {19, 5}};
        // Here the wide side is on the right and the tip points left; vb3Right mirrors it.
        QTest::newRow("vb3Left") << TVid::vb3Left << QList<QPoint>{{16, 12}, {20, 5}, {20, 19}}
                                 << QList<QPoint>{{5, 4}, {5, 20}};
        QTest::newRow("vb3Right") << TVid::vb3Right << QList<QPoint>{{8, 12}, {4, 5}, {4, 19}}
                                  << QList<QPoint>{{19, 4}, {19, 20}};
        // Filled on both sides of the centre along the falling diagonal, but neither at the centre
        // itself nor near the other two corners.
        QTest::newRow("vbSkosh") << TVid::vbSkosh << QList<QPoint>{{6, 6}, {18, 18}}
                                 << QList<QPoint>{{12, 12}, {11, 12}, {20, 4}, {4, 20}};
        QTest::newRow("vbRomb") << TVid::vbRomb << QList<QPoint>{{12, 12}, {12, 5}, {19, 12}}
                                << QList<QPoint>{{5, 5}, {19, 19}};
        QTest::newRow("vbKrug") << TVid::vbKrug << QList<QPoint>{{12, 12}, {12, 5}, {5, 12}}
                                << QList<QPoint>{{4, 4}, {19, 19}};
        // The point (5, 5) is about 9.9 pixels from the centre, outside a circle of radius 9, so
        // this row fails if a plain circle is drawn instead.
        QTest::newRow("vbKvKrug") << TVid::vbKvKrug << QList<QPoint>{{12, 12}, {5, 5}, {17, 17}}
                                  << QList<QPoint>{{3, 3}, {20, 20}};
        // The row sets no star kind and so relies on the button's default. The point (12, 19) is
        // below the notch of a five-pointed star at (12, 16), whereas a star with an even number
        // of points has a tip reaching down there.
        QTest::newRow("vbStar") << TVid::vbStar << QList<QPoint>{{12, 12}, {12, 6}}
                                << QList<QPoint>{{4, 4}, {12, 19}, {19, 19}};
    }
    void glyphShapes() {
        QFETCH(TVid, vid);
        QFETCH(QList<QPoint>, filled);
        QFETCH(QList<QPoint>, empty);
        Dialog dialog;
        dialog.button->SetVid(vid);
        const QImage image = RenderOver(*dialog.button, Backdrop);
        for (const QPoint& at : filled) {
            QVERIFY2(image.pixelColor(at) == ToPlainRgb(Glyph), qPrintable(PointText(at) + " is not filled"));
        }
        // Empty means not in the glyph's colour, so a pixel of the outline, the button's face or
        // the backdrop passes.
        for (const QPoint& at : empty) {
            QVERIFY2(image.pixelColor(at) != ToPlainRgb(Glyph), qPrintable(PointText(at) + " is filled"));
        }
    }

    void glyphSideAndPress_data() {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<TLorR>("side");
        QTest::addColumn<bool>("pressed");
        QTest::newRow("57x25 left") << QSize(57, 25) << TLorR::lrLeft << false;
        QTest::newRow("57x25 left pressed") << QSize(57, 25) << TLorR::lrLeft << true;
        QTest::newRow("89x22 right") << QSize(89, 22) << TLorR::lrRight << false;
        QTest::newRow("89x22 right pressed") << QSize(89, 22) << TLorR::lrRight << true;
    }
    void glyphSideAndPress() {
        QFETCH(QSize, size);
        QFETCH(TLorR, side);
        QFETCH(bool, pressed);
        Dialog dialog(size, side);
        // The square is used because its fill touches all four sides of its area, so the bounds of
        // the colour give the whole place of the glyph.
        dialog.button->SetVid(TVid::vbKvadrat);
        // setDown gives the pressed state without a mouse event and without a clicked signal, so
        // no colour dialog comes into play.
        dialog.button->setDown(pressed);
        const QImage image = RenderOver(*dialog.button, Backdrop);
        // The square's fill is the shape box less its one-pixel outline.
        const TRect shape = TColBtn::Boxes(size, side, pressed).Shape;
        // For the 57x25 button the shape box (3, 3, 21, 21) shrinks to a fill of (4, 4, 20, 20),
        // and when pressed to (5, 5, 21, 21).
        QCOMPARE(BoundsOfColor(image, ToPlainRgb(Glyph)), shape.Inflated(-1, -1).ToQRect());
    }

    void inkColours_data() {
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<TColor>("ink");
        QTest::addColumn<TColor>("otherInk");
        QTest::newRow("enabled") << true << clBtnText << clGrayText;
        QTest::newRow("disabled") << false << clGrayText << clBtnText;
    }
    void inkColours() {
        QFETCH(bool, enabled);
        QFETCH(TColor, ink);
        QFETCH(TColor, otherInk);
        Dialog dialog;
        dialog.button->SetVid(TVid::vbKvadrat);
        dialog.button->setEnabled(enabled);
        // Strokes wide enough to have pixels wholly in the ink.
        dialog.button->setFont(FontWithPixelHeight(QStringLiteral("Times New Roman"), 19));
        const QImage image = RenderOver(*dialog.button, Backdrop);
        const TColBtn::BoxPlaces boxes = TColBtn::Boxes(image.size(), TLorR::lrLeft, false);
        // The glyph's outline is drawn in the ink, its inside still in the button's colour.
        QCOMPARE(image.pixelColor(boxes.Shape.Left, 12), PixelColor(ink));
        QCOMPARE(image.pixelColor(12, boxes.Shape.Top), PixelColor(ink));
        QCOMPARE(image.pixelColor(12, 12), ToPlainRgb(Glyph));
        // The search is limited to the caption box because the glyph's outline has the same ink
        // and would otherwise satisfy it without any text being drawn.
        const QImage caption = image.copy(boxes.Caption.ToQRect());
        QVERIFY(!BoundsOfColor(caption, PixelColor(ink)).isEmpty());
        // Catches a caption drawn in both inks. It depends on the palette giving the two inks
        // different pixel colours.
        QVERIFY(BoundsOfColor(caption, PixelColor(otherInk)).isEmpty());
    }

    void starPointsOnlyForStars_data() {
        QTest::addColumn<TVid>("vid");
        QTest::addColumn<bool>("differs");
        QTest::newRow("star") << TVid::vbStar << true;
        QTest::newRow("circle") << TVid::vbKrug << false;
        QTest::newRow("diamond") << TVid::vbRomb << false;
    }
    void starPointsOnlyForStars() {
        QFETCH(TVid, vid);
        QFETCH(bool, differs);
        Dialog dialog;
        dialog.button->SetVid(vid);
        dialog.button->SetVidStar(TVidStar::vs5);
        const QImage five = RenderOver(*dialog.button, Backdrop);
        dialog.button->SetVidStar(TVidStar::vs10);
        const QImage ten = RenderOver(*dialog.button, Backdrop);
        // Whole images are compared, so for the circle and the diamond a change of the star kind
        // must not alter a single pixel.
        QCOMPARE(five != ten, differs);
    }

    void focusRectangle() {
        Dialog dialog;
        QVERIFY(dialog.Show());
        // The button is the window's only child and may have received the focus on activation, so
        // it is taken away before the plain picture is made.
        dialog.button->clearFocus();
        const QImage plain = RenderOver(*dialog.button, Backdrop);
        dialog.button->setFocus();
        QVERIFY(dialog.button->hasFocus());
        const QImage focused = RenderOver(*dialog.button, Backdrop);
        // Starts as a null rectangle, which takes over the first differing pixel when united with
        // it. It ends as the bounds of all differences, since the dots leave gaps between them.
        QRect changed;
        for (int y = 0; y < plain.height(); ++y) {
            for (int x = 0; x < plain.width(); ++x) {
                if (plain.pixel(x, y) != focused.pixel(x, y)) {
                    changed |= QRect(x, y, 1, 1);
                }
            }
        }
        // The dots start at the top-left corner and, 27 by 16 pixels around, end at the bottom-right one.
        QCOMPARE(changed, (TRect{25, 4, 52, 20}.ToQRect()));
    }

    void colourDialog_data() {
        QTest::addColumn<TColor>("before");
        QTest::addColumn<bool>("confirm");
        QTest::addColumn<QColor>("pick");
        QTest::addColumn<TColor>("after");
        QTest::addColumn<int>("changes");
        QTest::newRow("confirmed new colour") << clYellow << true << QColor(0, 0, 255) << clBlue << 1;
        // ColorChange reports a confirmed dialog, not a different colour: accepting the same
        // yellow still counts as one change.
        QTest::newRow("confirmed same colour") << clYellow << true << QColor(255, 255, 0) << clYellow << 1;
        QTest::newRow("cancelled") << clYellow << false << QColor(0, 0, 255) << clYellow << 0;
        // The dialog hands back a plain QColor, so confirming replaces the system colour by the
        // value it had after that conversion. The cancelled row below keeps clBtnFace itself.
        QTest::newRow("system colour, confirmed unchanged")
            << clBtnFace << true << ToQColor(clBtnFace) << FromQColor(ToQColor(clBtnFace)) << 1;
        QTest::newRow("system colour, cancelled")
            << clBtnFace << false << QColor(0, 0, 255) << clBtnFace << 0;
    }
    void colourDialog() {
        QFETCH(TColor, before);
        QFETCH(bool, confirm);
        QFETCH(QColor, pick);
        QFETCH(TColor, after);
        QFETCH(int, changes);
        Dialog dialog;
        QVERIFY(dialog.Show());
        dialog.button->SetBtnColor(before);
        int clicks = 0;
        bool modalDuringClick = false;
        connect(dialog.button, &QPushButton::clicked, [&] {
            ++clicks;
            // click() calls this handler directly, so it records whether a dialog was already open
            // during the click.
            modalDuringClick = QApplication::activeModalWidget() != nullptr;
        });
        QSignalSpy colourChanges(dialog.button, &TColBtn::ColorChange);
        const DialogAnswer answer(confirm, pick, clicks);

        // Returns before the dialog is there; the dialog opens and gets its answer while
        // QTRY_VERIFY runs the event loop.
        dialog.button->click();
        QTRY_VERIFY(answer.Answered);
        QVERIFY2(answer.WasColourDialog, "the modal window was not a colour dialog");
        QCOMPARE(answer.Preset, ToQColor(before));
        QCOMPARE(answer.Parent, dialog.button);
        // The click's own handlers have run before the dialog opens.
        QCOMPARE(answer.ClicksBeforeShown, 1);
        QVERIFY(!modalDuringClick);
        // The dialog is gone once it has been answered.
        QVERIFY(!answer.Shown);
        QCOMPARE(clicks, 1);
        QCOMPARE(dialog.button->BtnColor(), after);
        QCOMPARE(colourChanges.size(), changes);
        // The spy's list is empty after a cancel, and first() needs an element. The signal's first
        // argument is the button that changed.
        if (changes > 0) {
            QCOMPARE(colourChanges.first().first().value<QObject*>(), dialog.button);
        }
    }

    void oneColourDialogAtATime_data() {
        QTest::addColumn<int>("clicksBeforeOpen");
        QTest::addColumn<int>("clicksWhileOpen");
        // Both clicks of a fast double click are queued before the first dialog opens.
        QTest::newRow("double click") << 2 << 0;
        // The open dialog blocks the user's mouse, but a click() from code still reaches the
        // button, so this case can be made here.
        QTest::newRow("click on the open dialog's button") << 1 << 1;
        QTest::newRow("double click, then more while open") << 2 << 2;
    }
    void oneColourDialogAtATime() {
        QFETCH(int, clicksBeforeOpen);
        QFETCH(int, clicksWhileOpen);
        Dialog dialog;
        QVERIFY(dialog.Show());
        QSignalSpy colourChanges(dialog.button, &TColBtn::ColorChange);
        // Confirms every colour dialog that shows, counting them; a dialog opened inside another is
        // the active modal window first and is answered first.
        int dialogsShown = 0;
        QTimer poll;
        poll.setInterval(5);
        connect(&poll, &QTimer::timeout, [&] {
            auto* shown = qobject_cast<QColorDialog*>(QApplication::activeModalWidget());
            // The poll goes on every 5 ms while a dialog waits 30 ms for its answer. The
            // "answering" property marks a dialog already dealt with; without it the same dialog
            // would be counted several times.
            if (!shown || !shown->isVisible() || shown->property("answering").toBool()) {
                return;
            }
            shown->setProperty("answering", true);
            ++dialogsShown;
            // The counter was raised just before, so it is 1 for the first dialog only. Later
            // dialogs cause no further clicks, which could otherwise go on opening one after
            // another.
            for (int click = 0; dialogsShown == 1 && click < clicksWhileOpen; ++click) {
                dialog.button->click();
            }
            // Give the clicks made while it is open their turn before the dialog closes.
            QTimer::singleShot(30, shown, [shown] {
                // The dialog is also the timer's context object, so this does not run if the
                // dialog is destroyed first.
                shown->setCurrentColor(QColor(0, 0, 255));
                shown->accept();
            });
        });
        poll.start();

        for (int click = 0; click < clicksBeforeOpen; ++click) {
            dialog.button->click();
        }
        QTRY_COMPARE(colourChanges.size(), 1);
        // Whatever was still queued has run by now.
        QTest::qWait(100);
        QCOMPARE(dialogsShown, 1);
        QCOMPARE(colourChanges.size(), 1);
        QCOMPARE(dialog.button->BtnColor(), clBlue);

        // Once the dialog is closed, the next click opens one again.
        dialog.button->click();
        // This dialog is the second one, so no extra clicks are made while it is open, whatever
        // the row says.
        QTRY_COMPARE(dialogsShown, 2);
        QTRY_COMPARE(colourChanges.size(), 2);
    }

    // The setter stays silent, unlike a confirmed dialog, so code can load a stored colour without
    // setting off the handlers of ColorChange.
    void writingTheColourIsNoChange() {
        TColBtn button;
        QSignalSpy colourChanges(&button, &TColBtn::ColorChange);
        button.SetBtnColor(clRed);
        QCOMPARE(button.BtnColor(), clRed);
        QCOMPARE(colourChanges.size(), 0);
    }

    // Saves pictures for looking at; the test checks that they could be written, not what they
    // show. It is skipped unless a folder is set.
    void pictures() {
        if (PictureFolder().isEmpty()) {
            QSKIP("POKER_RENDER_DIR is not set");
        }
        const QList<std::pair<TVid, QString>> shapes = {
            {TVid::vbKvadrat, "kvadrat"}, {TVid::vb3Up, "3up"},       {TVid::vb3Dn, "3dn"},
            {TVid::vb3Left, "3left"},     {TVid::vb3Right, "3right"}, {TVid::vbSkosh, "skosh"},
            {TVid::vbRomb, "romb"},       {TVid::vbKrug, "krug"},     {TVid::vbKvKrug, "kvkrug"},
            {TVid::vbStar, "star"}};
        const QColor face = ToQColor(clBtnFace);
        for (const auto& [vid, name] : shapes) {
            for (const TLorR side : {TLorR::lrLeft, TLorR::lrRight}) {
                Dialog dialog(QSize(97, 25), side);
                dialog.button->SetBtnColor(clYellow);
                dialog.button->SetVid(vid);
                dialog.button->setText(QStringLiteral("Dialog"));
                const QString sideName =
                    side == TLorR::lrLeft ? QStringLiteral("left") : QStringLiteral("right");
                QVERIFY(SavePicture(PictureOf(*dialog.button, face),
                                    QStringLiteral("colbtn-%1-%2").arg(name, sideName)));
            }
        }
        for (const TVidStar vidStar : {TVidStar::vs6, TVidStar::vs8, TVidStar::vs10}) {
            Dialog dialog(QSize(97, 25));
            dialog.button->SetVid(TVid::vbStar);
            dialog.button->SetVidStar(vidStar);
            dialog.button->SetBtnColor(clRed);
            QVERIFY(SavePicture(PictureOf(*dialog.button, face),
                                QStringLiteral("colbtn-star-%1").arg(TColBtn::StarPoints(vidStar))));
        }
        struct Look {
            const char* name;
            QSize size;
            TVid vid;
            TLorR side;
            // The order matters: the rows below fill these three by position.
            bool pressed, focused, enabled;
        };
        const Look looks[] = {
            {"colbtn-from", QSize(57, 25), TVid::vb3Up, TLorR::lrLeft, false, false, true},
            {"colbtn-from-pressed", QSize(57, 25), TVid::vb3Up, TLorR::lrLeft, true, false, true},
            {"colbtn-from-focused", QSize(57, 25), TVid::vb3Up, TLorR::lrLeft, false, true, true},
            {"colbtn-from-disabled", QSize(57, 25), TVid::vb3Up, TLorR::lrLeft, false, false, false},
            {"colbtn-desk", QSize(89, 22), TVid::vbKrug, TLorR::lrRight, false, false, true},
            {"colbtn-desk-pressed", QSize(89, 22), TVid::vbKrug, TLorR::lrRight, true, false, true},
            {"colbtn-desk-focused", QSize(89, 22), TVid::vbKrug, TLorR::lrRight, false, true, true},
            {"colbtn-desk-disabled", QSize(89, 22), TVid::vbKrug, TLorR::lrRight, false, false, false},
        };
        for (const Look& look : looks) {
            Dialog dialog(look.size, look.side);
            // Shown for every look because the focused ones need an active window.
            QVERIFY(dialog.Show());
            dialog.button->SetVid(look.vid);
            dialog.button->SetBtnColor(clYellow);
            if (look.side == TLorR::lrRight) {
                dialog.button->setText(QStringLiteral("Desk color"));
            }
            dialog.button->setEnabled(look.enabled);
            dialog.button->setDown(look.pressed);
            if (look.focused) {
                dialog.button->setFocus();
            } else {
                dialog.button->clearFocus();
            }
            QVERIFY(SavePicture(PictureOf(*dialog.button, face), QString::fromLatin1(look.name)));
        }
    }
};

// The widgets need a QApplication, which this main creates. The moc file is included because the
// Q_OBJECT class is defined in this source file.
QTEST_MAIN(TestColBtn)
#include "tst_colbtn.moc"
