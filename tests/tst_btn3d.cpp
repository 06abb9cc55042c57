// The 3D button of the command bar: its frame in every state, where the caption's shadow and face go, the
// focus rectangle, and which changes repaint it.
#include "Btn3d.h"
#include "Canvas.h"
#include "ClassicLook.h"
#include "support/ControlTesting.h"

#include <QApplication>
#include <QPainter>
#include <QScopeGuard>
#include <QtTest>
#include <functional>

namespace {
// Never drawn by the button, so it shows every pixel the button leaves alone.
const QColor Backdrop(255, 0, 255);

// Used for the button and for the reference drawing alike. Both must have the same font, or the
// caption's measured extent and its pixels would not match.
QFont BarFont() {
    return FontWithPixelHeight(QStringLiteral("Times New Roman"), 19);
}

// A shown and active window holding one button of the command bar's size and font, so that focus, the
// pointer and repaints behave as they do on the table.
struct Bar {
    // Has to stay declared before the button: members are initialised in this order, and the
    // button takes the window's address as its parent.
    QWidget window;
    // Owned by the window through Qt's parent link and deleted with it, so nothing here deletes
    // it.
    TBtn3d* button = new TBtn3d(&window);

    // The fixed 99 x 32 size is relied on further down, where corners and focus rectangles are
    // given as numbers such as (98, 31).
    explicit Bar(const QString& caption = QStringLiteral("Deal")) {
        window.resize(140, 60);
        button->setGeometry(20, 14, 99, 32);
        button->setFont(BarFont());
        button->setText(caption);
    }
    // False when the window does not become active in time. Callers wrap it in QVERIFY, because
    // without an active window the button cannot hold the focus.
    bool Show() {
        window.show();
        window.activateWindow();
        return QTest::qWaitForWindowActive(&window);
    }
    // Enabled first: disabling a button also releases it.
    void SetState(bool hot, bool pressed, bool enabled) {
        button->setEnabled(enabled);
        SendPointer(*button, hot);
        // Sets the pressed look directly, without a click. That allows states such as pressed with
        // the pointer outside, or pressed while disabled.
        button->setDown(pressed);
    }
};

// Measures a caption through the same canvas code that draws it. Nothing is drawn, so a single
// pixel is enough to give the painter a device.
QSize CaptionExtent(const QFont& font, const QString& caption) {
    QImage scratch(1, 1, QImage::Format_RGB32);
    QPainter painter(&scratch);
    TCanvas canvas(painter);
    canvas.Font.Font = font;
    return canvas.TextExtent(caption);
}

// Counts the paints a widget receives.
class PaintCounter : public QObject {
public:
    int Count = 0;
    // Returning false passes the event on, so the button still paints as usual while it is being
    // counted.
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            ++Count;
        }
        return false;
    }
};

// A call to update() only posts a request, so a repaint becomes visible to a counter after the
// posted events are delivered. Processing the remaining events then covers what the window system
// sends.
void LetPaintsRun() {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

using ButtonChange = std::function<void(TBtn3d&)>;
} // namespace

// Lets QTest::addColumn and QFETCH carry the function in a QVariant. The macro specialises a Qt
// template, so it has to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(ButtonChange)

class TestBtn3d : public QObject {
    Q_OBJECT
private slots:
    // The program's own look: the captions are drawn for the classic desktop greys.
    void initTestCase() { ApplyClassicLook(*qApp); }
    // Active and inactive windows look alike; otherwise every control would repaint at each change of focus.
    // Whatever the desktop's own palette leaves different (here every role) is set alike.
    void samePaletteWithAndWithoutTheFocus() {
        // Resolving fills each role that ClassicPalette leaves unset from this palette. As active
        // is red and inactive is blue throughout, one forgotten role makes the two groups differ.
        QPalette desktop;
        for (int role = 0; role < QPalette::NColorRoles; ++role) {
            desktop.setColor(QPalette::Active, static_cast<QPalette::ColorRole>(role), Qt::red);
            desktop.setColor(QPalette::Inactive, static_cast<QPalette::ColorRole>(role), Qt::blue);
        }
        QVERIFY(ClassicPalette().resolve(desktop).isEqual(QPalette::Active, QPalette::Inactive));
        // Checks the palette really installed by initTestCase, which Qt Test runs before the other
        // slots.
        QVERIFY(QApplication::palette().isEqual(QPalette::Active, QPalette::Inactive));
    }
    void captionGeometry_data() {
        QTest::addColumn<QSize>("button");
        QTest::addColumn<QSize>("caption");
        QTest::addColumn<QPoint>("origin");
        QTest::addColumn<TRect>("focus");
        // The origin is half the gap: (99 - 60) / 2 = 19 and (32 - 22) / 2 = 5. The focus
        // rectangle starts 3 left of and 2 above it, at (16, 3), and is mirrored at the far side:
        // 99 - 16 = 83 and 32 - 3 = 29. The other rows follow the same sums.
        QTest::newRow("60x22 on 99x32")
            << QSize(99, 32) << QSize(60, 22) << QPoint(19, 5) << TRect{16, 3, 83, 29};
        // Odd gaps: the halves truncate toward zero.
        QTest::newRow("60x21 on 99x32")
            << QSize(99, 32) << QSize(60, 21) << QPoint(19, 5) << TRect{16, 3, 83, 29};
        // The gap is negative here: (99 - 120) / 2 is -10.5 and must become -10. Rounding down or
        // shifting right would give -11.
        QTest::newRow("wider than the button")
            << QSize(99, 32) << QSize(120, 22) << QPoint(-10, 5) << TRect{-13, 3, 112, 29};
        QTest::newRow("wider by an odd amount")
            << QSize(99, 32) << QSize(122, 23) << QPoint(-11, 4) << TRect{-14, 2, 113, 30};
        // With no text a narrow rectangle of 7 x 26 pixels remains around the middle, so the focus
        // can still be seen.
        QTest::newRow("empty caption")
            << QSize(99, 32) << QSize(0, 21) << QPoint(49, 5) << TRect{46, 3, 53, 29};
    }
    void captionGeometry() {
        QFETCH(QSize, button);
        QFETCH(QSize, caption);
        QFETCH(QPoint, origin);
        QFETCH(TRect, focus);
        // Both functions are static and depend on nothing but the two sizes, so no button or font
        // is needed to check them.
        QCOMPARE(TBtn3d::CaptionOrigin(button, caption), origin);
        QCOMPARE(TBtn3d::FocusRect(button, caption), focus);
    }

    void frameEdges_data() {
        QTest::addColumn<bool>("hot");
        QTest::addColumn<bool>("pressed");
        QTest::addColumn<bool>("enabled");
        // Colours of the outermost and the second pixel on each edge, outside in: top, bottom, left, right.
        QTest::addColumn<QList<TColor>>("edges");
        const TColor light = clBtnHighlight;
        const TColor dark = clBtnShadow;
        const TColor face = clBtnFace;
        QTest::newRow("at rest: etched")
            << false << false << true << QList<TColor>{light, dark, light, dark, light, dark, light, dark};
        // Pressed alone does not sink the frame. The pointer has to be over the button as well, so
        // this row equals the one at rest.
        QTest::newRow("pressed, pointer outside: etched")
            << false << true << true << QList<TColor>{light, dark, light, dark, light, dark, light, dark};
        QTest::newRow("hot: raised") << true << false << true
                                     << QList<TColor>{light, face, dark, face, light, face, dark, face};
        QTest::newRow("hot and pressed: sunken")
            << true << true << true << QList<TColor>{dark, face, light, face, dark, face, light, face};
        QTest::newRow("disabled: one outline")
            << false << false << false << QList<TColor>{dark, face, dark, face, dark, face, dark, face};
        // Sets pressed as well as hot, to show that a disabled button ignores both.
        QTest::newRow("disabled and hot: one outline")
            << true << true << false << QList<TColor>{dark, face, dark, face, dark, face, dark, face};
    }
    void frameEdges() {
        QFETCH(bool, hot);
        QFETCH(bool, pressed);
        QFETCH(bool, enabled);
        QFETCH(QList<TColor>, edges);
        Bar bar;
        // The window stays hidden; the picture is rendered straight from the button.
        bar.SetState(hot, pressed, enabled);
        const QImage image = RenderOver(*bar.button, Backdrop);
        const int w = image.width();
        const int h = image.height();
        // The order must match the columns of edges: outer then inner pixel for top, bottom, left
        // and right. The middles of the edges are used so that rounded corners have no influence.
        const QList<QPoint> probes = {{w / 2, 0}, {w / 2, 1}, {w / 2, h - 1}, {w / 2, h - 2},
                                      {0, h / 2}, {1, h / 2}, {w - 1, h / 2}, {w - 2, h / 2}};
        for (qsizetype i = 0; i < probes.size(); ++i) {
            const QPoint at = probes[i];
            // QVERIFY2 is used in place of QCOMPARE so that a failure names the pixel and both
            // colours, as eight probes share this one check.
            QVERIFY2(image.pixelColor(at) == PixelColor(edges[i]),
                     qPrintable(QStringLiteral("pixel (%1, %2) is %3, expected %4")
                                    .arg(at.x())
                                    .arg(at.y())
                                    .arg(image.pixelColor(at).name(), PixelColor(edges[i]).name())));
        }
    }

    // At rest the outermost line is the highlight colour, when disabled it is the shadow colour,
    // so a square corner shows one of these. With Rad 12 the arc misses the corner, and what lies
    // there depends on whether the face was filled behind it.
    void corners_data() {
        QTest::addColumn<int>("rad");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<QColor>("corner");
        QTest::newRow("Rad 0 is square") << 0 << true << PixelColor(clBtnHighlight);
        QTest::newRow("Rad 1 is square") << 1 << true << PixelColor(clBtnHighlight);
        QTest::newRow("Rad 1 disabled is square") << 1 << false << PixelColor(clBtnShadow);
        QTest::newRow("Rad 12 fills the corner with the face") << 12 << true << PixelColor(clBtnFace);
        QTest::newRow("Rad 12 disabled leaves the corner alone") << 12 << false << Backdrop;
    }
    void corners() {
        QFETCH(int, rad);
        QFETCH(bool, enabled);
        QFETCH(QColor, corner);
        Bar bar;
        bar.button->SetRad(rad);
        bar.SetState(false, false, enabled);
        const QImage image = RenderOver(*bar.button, Backdrop);
        // The four corner pixels of the 99 x 32 button, the last ones being 99 - 1 = 98 and 32 - 1
        // = 31.
        for (const QPoint at : {QPoint(0, 0), QPoint(98, 0), QPoint(0, 31), QPoint(98, 31)}) {
            QCOMPARE(image.pixelColor(at), corner);
        }
    }

    // Hot moves face and shadow up and left by one; pressed moves only the shadow, down and right
    // by one. From the shadow's (1, 1) at rest that gives (0, 0) when hot, (2, 2) when pressed
    // outside, and (1, 1) again when both apply.
    void captionOffsets_data() {
        QTest::addColumn<bool>("hot");
        QTest::addColumn<bool>("pressed");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<QPoint>("shadow");
        QTest::addColumn<QPoint>("face");
        // Being enabled does not enter into the expected shifts. It is a column only because the
        // drawing further down takes its colours from another place when the button is disabled.
        for (const bool enabled : {true, false}) {
            const char* prefix = enabled ? "" : "disabled ";
            QTest::addRow("%sat rest", prefix) << false << false << enabled << QPoint(1, 1) << QPoint(0, 0);
            QTest::addRow("%shot", prefix) << true << false << enabled << QPoint(0, 0) << QPoint(-1, -1);
            QTest::addRow("%shot and pressed", prefix)
                << true << true << enabled << QPoint(1, 1) << QPoint(-1, -1);
            QTest::addRow("%spressed, pointer outside", prefix)
                << false << true << enabled << QPoint(2, 2) << QPoint(0, 0);
        }
    }
    void captionOffsets() {
        QFETCH(bool, hot);
        QFETCH(bool, pressed);
        QFETCH(bool, enabled);
        QFETCH(QPoint, shadow);
        QFETCH(QPoint, face);
        // The arguments are pressed, then hot, the reverse of the test's columns. Both are bool,
        // so a swap would compile without a word.
        const TBtn3d::CaptionShifts offsets = TBtn3d::CaptionOffsets(pressed, hot);
        QCOMPARE(offsets.Shadow, shadow);
        QCOMPARE(offsets.Face, face);

        // Drawn at whole-pixel offsets, face and shadow touch the same pixels as a caption drawn once at the
        // centre, moved. Together they reach from the face's top-left to the shadow's bottom-right, since the
        // shadow never lies up or left of the face. One colour for both keeps their touched pixels alike; a
        // disabled button takes its caption colours from the palette, so the palette lends it that colour.
        const QPalette saved = QApplication::palette();
        // A failing QVERIFY or QCOMPARE returns from the slot at once. The guard puts the palette
        // back on that path too, so that later tests are not drawn in the borrowed colours.
        const auto restore = qScopeGuard([&saved] { QApplication::setPalette(saved); });
        QPalette same = saved;
        same.setColor(QPalette::HighlightedText, Qt::black);
        same.setColor(QPalette::Shadow, Qt::black);
        QApplication::setPalette(same);

        Bar bar;
        bar.button->SetFCol(clBlack);
        bar.button->SetBCol(clBlack);
        bar.SetState(hot, pressed, enabled);
        const QImage image = RenderOver(*bar.button, Backdrop);

        QImage reference(image.size(), QImage::Format_RGB32);
        // Filled with the button's face colour and given no frame, so that the caption is the only
        // thing that stands out.
        reference.fill(ToQColor(clBtnFace));
        {
            // The block ends the canvas first and the painter after it, so the drawing is finished
            // before the image is read.
            QPainter painter(&reference);
            TCanvas canvas(painter);
            canvas.Font.Font = BarFont();
            canvas.Font.Color = clBlack;
            // With opaque text the whole text cell would be filled with the brush, and the bounds
            // would measure the cell instead of the letters.
            canvas.TransparentText = true;
            const QPoint origin = TBtn3d::CaptionOrigin(image.size(), canvas.TextExtent(bar.button->text()));
            canvas.TextOut(origin.x(), origin.y(), bar.button->text());
        }
        // Inside the frame's two outer lines only the face colour and the caption are drawn.
        const QRect inside = image.rect().adjusted(2, 2, -2, -2);
        // The last argument asks for the bounds of everything that is not the face colour. Both
        // images are cut to the same inner area first, so their coordinates can be compared
        // directly.
        const QRect centred = BoundsOfColor(reference.copy(inside), PixelColor(clBtnFace), false);
        // An empty result would mean that no caption was drawn, and the comparison below would
        // then say nothing.
        QVERIFY(!centred.isEmpty());
        // The corners of a QRect made from two points are inclusive. When pressed outside, face
        // (0, 0) and shadow (2, 2) make the bounds two pixels wider and higher than the single
        // caption; when hot they grow by one, up and to the left.
        QCOMPARE(BoundsOfColor(image.copy(inside), PixelColor(clBtnFace), false),
                 QRect(centred.topLeft() + face, centred.bottomRight() + shadow));
    }

    // The colours set through SetFCol and SetBCol count only while the button is enabled. A
    // disabled one takes both from the system colours.
    void captionColours_data() {
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<TColor>("faceColor");
        QTest::addColumn<TColor>("shadowColor");
        QTest::newRow("enabled: FCol over BCol") << true << clRed << clBlue;
        QTest::newRow("disabled: 3D dark shadow over highlight text")
            << false << cl3DDkShadow << clHighlightText;
    }
    void captionColours() {
        QFETCH(bool, enabled);
        QFETCH(TColor, faceColor);
        QFETCH(TColor, shadowColor);
        Bar bar;
        bar.button->SetFCol(clRed);
        bar.button->SetBCol(clBlue);
        bar.SetState(false, false, enabled);
        const QImage image = RenderOver(*bar.button, Backdrop);
        // Only the caption's inside: the frame uses some of the same system colours.
        const QImage inside = image.copy(2, 2, image.width() - 4, image.height() - 4);
        const QRect faceBounds = BoundsOfColor(inside, PixelColor(faceColor));
        const QRect shadowBounds = BoundsOfColor(inside, PixelColor(shadowColor));
        // Both colours have to be found before their corners are compared, or two empty results
        // could be mistaken for a position.
        QVERIFY(!faceBounds.isEmpty());
        QVERIFY(!shadowBounds.isEmpty());
        // The shadow shows one pixel below and right of the face.
        QCOMPARE(shadowBounds.bottomRight(), faceBounds.bottomRight() + QPoint(1, 1));
        // Looks for the colours of the opposite state, which must not appear anywhere in the
        // caption.
        if (enabled) {
            QVERIFY(BoundsOfColor(inside, PixelColor(cl3DDkShadow)).isEmpty());
        } else {
            QVERIFY(BoundsOfColor(inside, Qt::red).isEmpty());
            QVERIFY(BoundsOfColor(inside, Qt::blue).isEmpty());
        }
    }

    // The longer caption makes a focus rectangle that starts left of the button, so its side lines
    // fall outside and only parts of the top and bottom lines can be seen.
    void focusRectangleDots_data() {
        QTest::addColumn<QString>("caption");
        QTest::newRow("short caption") << QStringLiteral("Deal");
        QTest::newRow("caption wider than the button") << QStringLiteral("Deal the cards again");
    }
    void focusRectangleDots() {
        QFETCH(QString, caption);
        Bar bar(caption);
        QVERIFY(bar.Show());
        // An activated window may hand its focus to the button, so it is taken away for the first
        // picture. The two pictures then differ in the focus alone.
        bar.button->clearFocus();
        const QImage plain = RenderOver(*bar.button, Backdrop);
        bar.button->setFocus();
        QVERIFY(bar.button->hasFocus());
        const QImage focused = RenderOver(*bar.button, Backdrop);

        // Worked out from the same extent the button has to use, so the test does not depend on
        // the widths of the installed font.
        const TRect focus = TBtn3d::FocusRect(QSize(99, 32), CaptionExtent(bar.button->font(), caption));
        int expectedDots = 0;
        for (int y = 0; y < plain.height(); ++y) {
            for (int x = 0; x < plain.width(); ++x) {
                // Right and Bottom lie just outside the rectangle, hence the last line at Right -
                // 1 and Bottom - 1.
                const bool onOutline =
                    x >= focus.Left && x < focus.Right && y >= focus.Top && y < focus.Bottom &&
                    (x == focus.Left || x == focus.Right - 1 || y == focus.Top || y == focus.Bottom - 1);
                // The dots are counted from the rectangle's own corner, not the button's. With
                // Left = -14, the pixel at x = 0 on the top line has distance 14 and is a dot. The
                // outline test comes first, so the distance is never negative where the remainder
                // is taken.
                const bool dot = onOutline && (x - focus.Left + y - focus.Top) % 2 == 0;
                expectedDots += dot ? 1 : 0;
                // Works in both directions: a dot must change its pixel, and any other pixel of
                // the button must stay as it was.
                QVERIFY2((plain.pixel(x, y) != focused.pixel(x, y)) == dot,
                         qPrintable(QStringLiteral("pixel (%1, %2) of focus rectangle (%3, %4, %5, %6)")
                                        .arg(x)
                                        .arg(y)
                                        .arg(focus.Left)
                                        .arg(focus.Top)
                                        .arg(focus.Right)
                                        .arg(focus.Bottom)));
            }
        }
        // Guards against a rectangle that lies wholly outside the button, where the loop would
        // pass without one dot. A line across all 99 pixels alone has 49 or 50.
        QVERIFY(expectedDots > 40);
    }

    void repaints_data() {
        QTest::addColumn<ButtonChange>("change");
        QTest::addColumn<bool>("repaints");
        QTest::newRow("Rad to its present value")
            << ButtonChange([](TBtn3d& b) { b.SetRad(b.Rad()); }) << false;
        // Only meaningful while a new button's Rad is something other than 8.
        QTest::newRow("Rad to another value") << ButtonChange([](TBtn3d& b) { b.SetRad(8); }) << true;
        // The two colour setters repaint even when the value stays the same, unlike SetRad, which
        // compares first.
        QTest::newRow("FCol to its present value")
            << ButtonChange([](TBtn3d& b) { b.SetFCol(b.FCol()); }) << true;
        QTest::newRow("BCol to its present value")
            << ButtonChange([](TBtn3d& b) { b.SetBCol(b.BCol()); }) << true;
        QTest::newRow("becoming the default button")
            << ButtonChange([](TBtn3d& b) { b.setDefault(true); }) << true;
        QTest::newRow("disabled") << ButtonChange([](TBtn3d& b) { b.setEnabled(false); }) << true;
        QTest::newRow("another font") << ButtonChange([](TBtn3d& b) {
            b.setFont(FontWithPixelHeight(QStringLiteral("Courier New"), 13));
        }) << true;
        QTest::newRow("pointer enters") << ButtonChange([](TBtn3d& b) { SendPointer(b, true); }) << true;
        // The control row: if the paints from showing the window had not settled before counting,
        // this one would fail.
        QTest::newRow("nothing") << ButtonChange([](TBtn3d&) {}) << false;
    }
    void repaints() {
        QFETCH(ButtonChange, change);
        QFETCH(bool, repaints);
        Bar bar;
        QVERIFY(bar.Show());
        LetPaintsRun();
        PaintCounter counter;
        // Installed only after the window's first paints have run, so that these are not counted.
        // The counter is destroyed before the bar, and Qt then drops it from the button's filters.
        bar.button->installEventFilter(&counter);
        change(*bar.button);
        LetPaintsRun();
        // Asks whether there was a paint, not how many, because Qt may merge several update
        // requests into one.
        QCOMPARE(counter.Count > 0, repaints);
    }

    void pointerMakesItHot() {
        Bar bar;
        QVERIFY(bar.Show());
        // The middle of the bottom line tells the two frames apart: light when etched, dark when
        // raised. The top line is light in both and would show nothing.
        const QPoint bottomMiddle(49, 31);
        const QColor etched = PixelColor(clBtnHighlight);
        const QColor raised = PixelColor(clBtnShadow);
        QCOMPARE(RenderOver(*bar.button, Backdrop).pixelColor(bottomMiddle), etched);
        // Uses a simulated mouse move here in place of SendPointer, so the button's own reaction
        // to the pointer is covered. The change may need a turn of the event loop, so the check
        // retries.
        QTest::mouseMove(bar.button, QPoint(40, 16));
        QTRY_COMPARE(RenderOver(*bar.button, Backdrop).pixelColor(bottomMiddle), raised);
        QTest::mouseMove(&bar.window, QPoint(5, 5));
        QTRY_COMPARE(RenderOver(*bar.button, Backdrop).pixelColor(bottomMiddle), etched);
    }

    // Writes pictures for looking at and compares no pixels. It fails only if a window cannot be
    // activated or a picture cannot be saved.
    void pictures() {
        if (PictureFolder().isEmpty()) {
            QSKIP("POKER_RENDER_DIR is not set");
        }
        struct Look {
            const char* name;
            bool hot, pressed, focused, enabled;
            int rad;
        };
        // The four flags are hot, pressed, focused and enabled, in that order, followed by the
        // radius. Names have to stay distinct, since each one names the picture that is saved.
        const Look looks[] = {
            {"btn3d-rest", false, false, false, true, 1},
            {"btn3d-hot", true, false, false, true, 1},
            {"btn3d-pressed", false, true, false, true, 1},
            {"btn3d-hot-pressed", true, true, false, true, 1},
            {"btn3d-focused", false, false, true, true, 1},
            {"btn3d-disabled", false, false, false, false, 1},
            {"btn3d-rad10-rest", false, false, false, true, 10},
            {"btn3d-rad10-hot", true, false, false, true, 10},
            {"btn3d-rad10-disabled", false, false, false, false, 10},
        };
        for (const Look& look : looks) {
            Bar bar;
            QVERIFY(bar.Show());
            bar.button->SetRad(look.rad);
            bar.SetState(look.hot, look.pressed, look.enabled);
            if (look.focused) {
                // Comes after SetState because a disabled widget does not accept the focus.
                bar.button->setFocus();
            } else {
                bar.button->clearFocus();
            }
            // Rendered over the face colour instead of Backdrop, so rounded corners look as they
            // would on a grey bar.
            QVERIFY(SavePicture(PictureOf(*bar.button, ToQColor(clBtnFace)), QString::fromLatin1(look.name)));
        }
    }
};

QTEST_MAIN(TestBtn3d)
#include "tst_btn3d.moc"
