// The about box's link label: the colour it shows under the pointer and the colour it returns to.
#include "Canvas.h"
#include "QelLabel.h"
#include "support/ControlTesting.h"

#include <QtTest>

namespace {
// The about box's dark backdrop, far from every colour the label is given here.
const QColor Backdrop(50, 50, 100);

// One action on the label in a colour test. Color counts only for SetFont and SetHot; its default
// lets the pointer steps be written as {Step::Enter} alone.
struct Step {
    enum TKind { Enter, Leave, SetFont, SetHot } Kind;
    TColor Color = clBlack;
};

// Words a step for the failure message. The names are picked by the enum's value, so their order
// must follow TKind. Colours are padded to six hex digits: 0xFF set as the font colour reads "font
// 0000ff".
QString StepText(const Step& step) {
    static const char* const names[] = {"enter", "leave", "font", "hot"};
    QString text = QString::fromLatin1(names[step.Kind]);
    if (step.Kind == Step::SetFont || step.Kind == Step::SetHot) {
        text += QStringLiteral(" %1").arg(static_cast<quint32>(step.Color), 6, 16, QLatin1Char('0'));
    }
    return text;
}

// The about box's link: underlined 19-pixel serif text.
void StyleAsLink(TQelLabel& label, const QString& caption) {
    QFont font = FontWithPixelHeight(QStringLiteral("Times New Roman"), 19);
    font.setUnderline(true);
    label.setFont(font);
    label.setText(caption);
    // Comes last because the fitting size depends on both the font and the caption.
    label.adjustSize();
}
} // namespace

// Lets a list of steps be a column of the test table. It has to stand outside the unnamed
// namespace and before the first use of the type in a column.
Q_DECLARE_METATYPE(QList<Step>)

class TestQelLabel : public QObject {
    Q_OBJECT
private slots:
    void colourRules_data() {
        QTest::addColumn<TColor>("font");
        QTest::addColumn<TColor>("hotColor");
        QTest::addColumn<QList<Step>>("steps");
        QTest::addColumn<QList<TColor>>("shown"); // the colour shown after each step
        QTest::newRow("about box: lime under the pointer, yellow again after")
            << clYellow << clLime << QList<Step>{{Step::Enter}, {Step::Leave}}
            << QList<TColor>{clLime, clYellow};
        QTest::newRow("font colour set outside is shown and kept")
            << clYellow << clLime << QList<Step>{{Step::SetFont, clRed}, {Step::Enter}, {Step::Leave}}
            << QList<TColor>{clRed, clLime, clRed};
        // Entering sets yellow aside; the red given while inside is shown but does not replace it,
        // so leaving brings yellow back.
        QTest::newRow("font colour set inside lasts until the pointer leaves")
            << clYellow << clLime
            << QList<Step>{{Step::Enter}, {Step::SetFont, clRed}, {Step::Leave}, {Step::Enter}, {Step::Leave}}
            << QList<TColor>{clLime, clRed, clYellow, clLime, clYellow};
        // The second lime is the point: the new hot colour is stored at once, but the colour on
        // show stays until the pointer has left and come back.
        QTest::newRow("hot colour changed inside waits for the next entry")
            << clYellow << clLime
            << QList<Step>{{Step::Enter}, {Step::SetHot, clAqua}, {Step::Leave}, {Step::Enter}}
            << QList<TColor>{clLime, clLime, clYellow, clAqua};
        QTest::newRow("hot colour changed outside shows at the next entry")
            << clYellow << clLime << QList<Step>{{Step::SetHot, clAqua}, {Step::Enter}}
            << QList<TColor>{clYellow, clAqua};
        // A leave with no entry before it has no colour to restore and must not disturb the one
        // shown.
        QTest::newRow("leaving without entering keeps the colour")
            << clYellow << clLime << QList<Step>{{Step::Leave}, {Step::Enter}, {Step::Leave}}
            << QList<TColor>{clYellow, clLime, clYellow};
        // Entering changes nothing to be seen here, yet leaving must still undo the red. The label
        // therefore has to remember that the pointer is inside and cannot tell it by comparing
        // colours.
        QTest::newRow("hot colour equal to the font colour")
            << clYellow << clYellow << QList<Step>{{Step::Enter}, {Step::SetFont, clRed}, {Step::Leave}}
            << QList<TColor>{clYellow, clRed, clYellow};
    }
    void colourRules() {
        QFETCH(TColor, font);
        QFETCH(TColor, hotColor);
        QFETCH(QList<Step>, steps);
        QFETCH(QList<TColor>, shown);
        TQelLabel label;
        StyleAsLink(label, QStringLiteral("Mail"));
        label.SetFontColor(font);
        label.SetHotColor(hotColor);
        QString done;
        // steps and shown run in parallel, so each row needs one expected colour for every step.
        for (qsizetype i = 0; i < steps.size(); ++i) {
            const Step& step = steps[i];
            switch (step.Kind) {
            case Step::Enter:
                SendPointer(label, true);
                break;
            case Step::Leave:
                SendPointer(label, false);
                break;
            case Step::SetFont:
                label.SetFontColor(step.Color);
                break;
            case Step::SetHot:
                label.SetHotColor(step.Color);
                break;
            }
            // Gathers the steps so far, as in "enter, leave", so that a failure names the whole
            // path to it and not just the last step.
            done += (done.isEmpty() ? QString() : QStringLiteral(", ")) + StepText(step);
            QVERIFY2(label.FontColor() == shown[i], qPrintable(QStringLiteral("after: ") + done));
            // The text is drawn in that colour, not only told so.
            const QImage image = RenderOver(label, Backdrop);
            // At least one pixel must have exactly the expected colour; ToPlainRgb turns the
            // label's colour type into the form the image is searched for.
            QVERIFY2(!BoundsOfColor(image, ToPlainRgb(shown[i])).isEmpty(),
                     qPrintable(QStringLiteral("not drawn in that colour after: ") + done));
        }
    }

    // Does with a shown window and a moving mouse what colourRules does with events sent straight
    // to the label.
    void pointerSwitchesTheColour() {
        QWidget window;
        window.resize(200, 60);
        // The window is the label's parent and deletes it, so the bare pointer needs no clean-up.
        auto* label = new TQelLabel(&window);
        StyleAsLink(*label, QStringLiteral("Home page"));
        label->move(20, 20);
        label->SetFontColor(clYellow);
        label->SetHotColor(clLime);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // The point is counted from the label's own corner and lies over its text area. The later
        // (5, 5) is counted from the window's corner, outside the label placed at (20, 20).
        QTest::mouseMove(label, QPoint(10, 8));
        // The colour changes only when the event loop delivers the pointer's entry, so the check
        // is repeated until it holds or times out.
        QTRY_COMPARE(label->FontColor(), clLime);
        QTest::mouseMove(&window, QPoint(5, 5));
        QTRY_COMPARE(label->FontColor(), clYellow);
    }

    // Saves the label's two looks as pictures to be viewed by eye; nothing is compared, and
    // without a folder to save in the test is skipped.
    void pictures() {
        if (PictureFolder().isEmpty()) {
            QSKIP("POKER_RENDER_DIR is not set");
        }
        for (const bool hot : {false, true}) {
            TQelLabel label;
            StyleAsLink(label, QStringLiteral("Home page"));
            label.SetFontColor(clYellow);
            label.SetHotColor(clLime);
            // For the normal picture this sends a leave to a label never entered, which keeps it
            // yellow.
            SendPointer(label, hot);
            QVERIFY(SavePicture(PictureOf(label, Backdrop),
                                hot ? QStringLiteral("qellabel-hot") : QStringLiteral("qellabel-normal")));
        }
    }
};

QTEST_MAIN(TestQelLabel)
#include "tst_qellabel.moc"
