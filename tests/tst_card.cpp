// The card control: which card it is, which side it shows, how its animations step (every frame painted
// at once, then its pause), its quarter turns, the mouse-over highlight and the exchange banner.
#include "Bitmap.h"
#include "Card.h"
#include "Pause.h"
#include "QelPanel.h"
#include "support/ControlTesting.h"
#include "support/RecordingHost.h"
#include "support/TestPictures.h"

#include <QPainter>
#include <QSignalSpy>
#include <QtTest>
#include <functional>
#include <memory>

namespace {
// A state that is neither side: the card keeps the picture it shows.
constexpr CardShows OtherState{2};

// A 24-bit picture whose pixels differ from each other and, with another seed, from another picture.
QImage Pattern24(int width, int height, int seed) {
    // Format_RGB888 has no alpha channel, so a card showing this picture at its own size leaves no
    // pixel of its rectangle uncovered.
    QImage image(width, height, QImage::Format_RGB888);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // The & 255 wraps each channel into a byte. With seed 1, pixel (1, 2) gets red 7 + 1 =
            // 8, green 10 + 3 = 13 and blue 2 + 11 = 13; with seed 2 the same pixel gets 9, 16 and
            // 24. The tests rely on that difference to tell the face (seed 1) from the back (seed
            // 2) and to see which corner a turn has brought to the front.
            image.setPixel(x, y,
                           qRgb((x * 7 + seed) & 255, (y * 5 + seed * 3) & 255, (x * y + seed * 11) & 255));
        }
    }
    return image;
}

// One colour throughout, so that a blended or overpainted pixel can be compared with a value
// worked out by hand, wherever in the picture it lies.
QImage Plain24(int width, int height, QRgb colour) {
    QImage image(width, height, QImage::Format_RGB888);
    image.fill(colour);
    return image;
}

// A shown table with one card on it and a recording host, so that animations run without waiting. Every
// paint of the card goes into the host's call list as "paint left,top widthxheight side[ stretched]", in
// order with the pauses ("sleep 5").
class Table : public QObject {
public:
    // The order matters. Setting the pictures does not show them, so UpdatePicture follows to show
    // the back, the state of a new card. The filter is installed only after the window has been
    // exposed and its first paints delivered, and the call list is emptied last, so that a test
    // starts from an empty record.
    explicit Table(QSize faceSize = QSize(59, 80)) {
        table.resize(600, 400);
        card = new THotCard(&table);
        card->SetFacePicture(Pattern24(faceSize.width(), faceSize.height(), 1));
        card->SetBackPicture(Pattern24(faceSize.width(), faceSize.height(), 2));
        card->UpdatePicture();
        table.show();
        // Paint events reach only an exposed window, and the tests count paints. A failure here
        // gives a warning and the constructor goes on; the comparisons of the test then tell the
        // rest.
        if (!QTest::qWaitForWindowExposed(&table)) {
            qWarning("the table window was not exposed");
        }
        QCoreApplication::processEvents();
        card->installEventFilter(this);
        host.Calls.clear();
    }

    // Runs before the card handles the event, so the geometry, side and stretching noted are those
    // the frame is painted with. Returning false lets the event go on to the card, which paints as
    // usual.
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            const QRect bounds = card->geometry();
            // The last call passes two strings together, which fills %5 and %6 in one go. A card
            // squeezed to 30 pixels at x = 25 gives "paint 25,0 30x80 back stretched"; without
            // stretching the sixth part is empty and the entry ends with the side.
            host.Calls << QStringLiteral("paint %1,%2 %3x%4 %5%6")
                              .arg(bounds.x())
                              .arg(bounds.y())
                              .arg(bounds.width())
                              .arg(bounds.height())
                              .arg(Side(), card->Stretch() ? QStringLiteral(" stretched") : QString());
        }
        return false;
    }

    // Compares pixels instead of asking CardState, so it tells what is really shown: with
    // OtherState it still answers "face" or "back". A highlighted face or one with a banner equals
    // neither picture and gives "other". The face is tried first, so the two pictures must differ,
    // as the constructor's seeds make sure.
    QString Side() const {
        if (card->Picture() == card->FacePicture()) {
            return QStringLiteral("face");
        }
        return card->Picture() == card->BackPicture() ? QStringLiteral("back") : QStringLiteral("other");
    }

    // The bounds of every painted frame.
    QList<QRect> PaintedBounds() const {
        // Undoes the format written by eventFilter. "paint 102,100 55x80 face stretched" splits at
        // blanks into "102,100" and "55x80", and these at the comma and the x, giving QRect(102,
        // 100, 55, 80). A change to the text there has to be followed here.
        QList<QRect> bounds;
        for (const QString& call : host.CallsOf(QStringLiteral("paint"))) {
            const QStringList parts = call.split(QLatin1Char(' '));
            const QStringList corner = parts[1].split(QLatin1Char(','));
            const QStringList size = parts[2].split(QLatin1Char('x'));
            bounds << QRect(corner[0].toInt(), corner[1].toInt(), size[0].toInt(), size[1].toInt());
        }
        return bounds;
    }

    // Declared before the table, hence destroyed after it: the table and the card it owns go while
    // the host still exists.
    RecordingHost host;
    QWidget table;
    THotCard* card = nullptr;
};

// A face of width x height logical pixels drawn at the given device pixel ratio: every pixel alternates
// between two colours, a detail no enlarged picture of lower resolution can have, and a square of three
// logical pixels at each corner is transparent.
QImage FineCheckerFace(int width, int height, int ratio) {
    // The size is counted in device pixels: a face of 80x40 at ratio 2 is an image of 160x80.
    QImage image(width * ratio, height * ratio, QImage::Format_RGBA8888);
    // Three logical pixels are 3 device pixels at ratio 1 and 6 at ratio 2, so the hole in each
    // corner looks the same size on the screen at either ratio.
    const int corner = 3 * ratio;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // Both coordinates must lie near an edge; with only one of them near it, the pixel
            // belongs to a side of the card and stays opaque.
            const bool inCorner =
                (x < corner || x >= image.width() - corner) && (y < corner || y >= image.height() - corner);
            image.setPixel(x, y,
                           inCorner           ? qRgba(0, 0, 0, 0)
                           : (x + y) % 2 == 0 ? qRgb(230, 230, 230)
                                              : qRgb(200, 60, 60));
        }
    }
    // Changes only how the image is measured, not its pixels: 160x80 at ratio 2 now counts as
    // 80x40 logical pixels, which is the size the card takes from it.
    image.setDevicePixelRatio(ratio);
    return image;
}

// The card painted on a screen of device pixel ratio 2, over a backdrop of one colour.
QImage RenderAtRatioTwo(QWidget& card, QColor backdrop) {
    // Twice the card's size in each direction; with the ratio set as well, one logical pixel of
    // the card fills a square of 2x2 pixels here.
    QImage image(card.size() * 2, QImage::Format_RGB32);
    image.setDevicePixelRatio(2);
    image.fill(backdrop);
    // The flags leave out DrawWindowBackground, so Qt does not fill the card's background first
    // and the backdrop shows wherever the card paints nothing or something transparent.
    card.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

// sendEvent delivers at once, so the card has dealt with the event when this returns, and the test
// depends neither on the real mouse pointer nor on a shown window.
void Enter(QWidget& widget) {
    QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
    QCoreApplication::sendEvent(&widget, &enter);
}

void Leave(QWidget& widget) {
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(&widget, &leave);
}

// A shown window with a card at its top-left corner, under the real host: the pauses of an animation
// wait for real. It tells what reaches it: a resize, a close, a key.
class WindowWithCard : public QObject {
public:
    // The card gets a back but no face, which is enough for slides that do not turn it over. The
    // filter sits on the window, not on the card, and is there before the window is shown; until a
    // test sets the callbacks they are empty and what arrives simply passes through.
    WindowWithCard() {
        window.resize(600, 400);
        card = new THotCard(&window);
        card->SetBackPicture(Pattern24(59, 80, 2));
        card->UpdatePicture();
        window.installEventFilter(this);
        window.show();
        if (!QTest::qWaitForWindowExposed(&window)) {
            qWarning("the window was not exposed");
        }
        QCoreApplication::processEvents();
    }

    // Each callback is tested before it is called, because calling an empty std::function throws.
    // The result is false even after a callback has run, so the window still resizes, closes or
    // takes the key itself; the callback sees it just before that.
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Resize && onResize) {
            onResize();
        } else if (event->type() == QEvent::Close && onClose) {
            onClose();
        } else if (event->type() == QEvent::KeyPress && onKey) {
            onKey(static_cast<QKeyEvent*>(event)->key());
        }
        return false;
    }

    QWidget window;
    THotCard* card = nullptr;
    // A test sets the callbacks after construction, so the events of the first showing are not
    // reported to it.
    std::function<void()> onResize;
    std::function<void()> onClose;
    std::function<void(int)> onKey;
};
} // namespace

// Qt Test runs each private slot as a test. A slot named like another with _data added is not a
// test itself: it supplies the rows, and the test runs once for each row. QFETCH must name a
// column of that table and use its exact type, or the test aborts.
class TestCard : public QObject {
    Q_OBJECT
private slots:
    // A card without parent, pictures or window. Its size of 59x80 is the built-in one, which
    // other tests count on when they give it no face.
    void newCard() {
        THotCard card;
        QCOMPARE(card.size(), QSize(59, 80));
        QCOMPARE(card.CardState(), CardShows::Back);
        QCOMPARE(int(card.CardCode()), 0);
        QCOMPARE(int(card.Suit()), 0);
        QCOMPARE(int(card.Rank()), 0);
        QVERIFY(!card.Sideways());
        QVERIFY(!card.Stretch());
        QVERIFY(card.Picture().isNull());
        QVERIFY(card.FacePicture().isNull());
        QVERIFY(card.BackPicture().isNull());
        QVERIFY(!card.HotMouse());
        QCOMPARE(card.HotMouseColor(), clYellow);
        QCOMPARE(card.Tag, 0);
        // Without a native window of its own, the card is painted as part of the window it lies
        // in.
        QVERIFY(!card.testAttribute(Qt::WA_NativeWindow));
    }

    // Codes 1 to 52 run through the four suits within each rank, starting with the deuces: (code -
    // 1) div 4 + 2 is the rank and (code - 1) mod 4 + 1 the suit. For 51, 50 div 4 = 12 gives rank
    // 14 and 50 mod 4 = 2 gives suit 3. Code 0 gives 0 for both, and the rows above 52 all give
    // suit 5, rank 15.
    void cardCodeGivesSuitAndRank_data() {
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("suit");
        QTest::addColumn<int>("rank");
        QTest::newRow("no card") << 0 << 0 << 0;
        QTest::newRow("1: first suit, deuce") << 1 << 1 << 2;
        QTest::newRow("4: fourth suit, deuce") << 4 << 4 << 2;
        QTest::newRow("5: first suit, three") << 5 << 1 << 3;
        QTest::newRow("51: third suit, ace") << 51 << 3 << 14;
        QTest::newRow("52: fourth suit, ace") << 52 << 4 << 14;
        QTest::newRow("53: joker") << 53 << 5 << 15;
        QTest::newRow("54: second joker") << 54 << 5 << 15;
        QTest::newRow("255: joker") << 255 << 5 << 15;
    }
    void cardCodeGivesSuitAndRank() {
        QFETCH(int, code);
        QFETCH(int, suit);
        QFETCH(int, rank);
        THotCard card;
        // The code is a single byte, so the row 255 is the largest value possible. The card has no
        // pictures here: suit and rank come from the code alone.
        card.SetCardCode(std::uint8_t(code), CardShows::Back);
        QCOMPARE(int(card.CardCode()), code);
        QCOMPARE(int(card.Suit()), suit);
        QCOMPARE(int(card.Rank()), rank);
    }

    // The way back from the test above: (rank - 2) * 4 + suit. Suit 2 with rank 10 gives 8 * 4 + 2
    // = 34. The suits 5 and 7 do not go through this formula, which would give 57 and 35 for their
    // rows; both end at 53.
    void suitAndRankGiveCode_data() {
        QTest::addColumn<int>("suit");
        QTest::addColumn<int>("rank");
        QTest::addColumn<int>("code");
        QTest::newRow("suit 7 is a joker whatever the rank") << 7 << 9 << 53;
        QTest::newRow("suit 5, rank 15") << 5 << 15 << 53;
        QTest::newRow("first suit, deuce") << 1 << 2 << 1;
        QTest::newRow("fourth suit, ace") << 4 << 14 << 52;
        QTest::newRow("second suit, ten") << 2 << 10 << 34;
        // (1 - 2) * 4 + 1 = -3, kept in one byte as 256 - 3 = 253. By the table of codes that is a
        // joker, so a rank below 2 does not survive the way there and back.
        QTest::newRow("rank 1 wraps round in 8 bits") << 1 << 1 << 253;
    }
    void suitAndRankGiveCode() {
        QFETCH(int, suit);
        QFETCH(int, rank);
        QFETCH(int, code);
        THotCard card;
        card.SetFacePicture(Pattern24(59, 80, 1));
        // Sets state and picture together with the code: the face given before is on show
        // afterwards without a separate UpdatePicture.
        card.SetSuitRank(std::uint8_t(suit), std::uint8_t(rank), CardShows::Face);
        QCOMPARE(int(card.CardCode()), code);
        QCOMPARE(card.CardState(), CardShows::Face);
        QCOMPARE(card.Picture(), card.FacePicture());
    }

    // The last two rows start from different sides on purpose. With one of them alone, a card that
    // always showed the same side for state 2 would pass.
    void stateChoosesPicture_data() {
        QTest::addColumn<CardShows>("shownBefore");
        QTest::addColumn<CardShows>("state");
        QTest::addColumn<QString>("shown");
        QTest::newRow("Back shows the back") << CardShows::Face << CardShows::Back << "back";
        QTest::newRow("Face shows the face") << CardShows::Back << CardShows::Face << "face";
        QTest::newRow("2 keeps the face") << CardShows::Face << OtherState << "face";
        QTest::newRow("2 keeps the back") << CardShows::Back << OtherState << "back";
    }
    void stateChoosesPicture() {
        QFETCH(CardShows, shownBefore);
        QFETCH(CardShows, state);
        QFETCH(QString, shown);
        Table scene;
        scene.card->SetCardState(shownBefore);
        scene.card->SetCardState(state);
        QCOMPARE(scene.card->CardState(), state);
        QCOMPARE(scene.Side(), shown);
        // Invalidated only: nothing is painted until the event loop runs.
        QCOMPARE(scene.host.CallsOf("paint").size(), 0);
        // Both SetCardState calls end in a single paint, because Qt gathers the invalidated areas
        // and paints them once when the event loop runs. That paint shows the last state.
        QCoreApplication::processEvents();
        QCOMPARE(scene.host.CallsOf("paint"), QStringList({"paint 0,0 59x80 " + shown}));
    }

    void picturesAndSize_data() {
        QTest::addColumn<bool>("sideways");
        QTest::addColumn<QSize>("size");
        QTest::newRow("upright card takes the face's size") << false << QSize(71, 96);
        QTest::newRow("sideways card takes it turned") << true << QSize(96, 71);
    }
    void picturesAndSize() {
        QFETCH(bool, sideways);
        QFETCH(QSize, size);
        THotCard card;
        if (sideways) {
            // The card is turned before it has any picture. The pictures set later must therefore
            // be turned as they come in, which the size and corner checks below confirm.
            card.Rotate();
        }
        const QSize before = card.size();
        const QImage back = Pattern24(40, 50, 2);
        card.SetBackPicture(back);
        // Only the face decides the size: a back of 40x50 leaves the card as it was.
        QCOMPARE(card.size(), before);

        const QImage face = Pattern24(71, 96, 1);
        card.SetFacePicture(face);
        QCOMPARE(card.size(), size);
        QVERIFY(card.Picture().isNull()); // shown only after a state change or UpdatePicture
        if (sideways) {
            // Turned anticlockwise: the top-right corner is now the top-left one.
            QCOMPARE(card.FacePicture().size(), QSize(96, 71));
            // In an anticlockwise quarter turn of a picture 71 wide, the pixel (70, 0) comes to
            // (0, 0). The back, 40 wide, brings its pixel (39, 0) there in the same way.
            QCOMPARE(card.FacePicture().pixel(0, 0), face.pixel(70, 0));
            QCOMPARE(card.BackPicture().size(), QSize(50, 40));
            QCOMPARE(card.BackPicture().pixel(0, 0), back.pixel(39, 0));
        } else {
            QCOMPARE(card.FacePicture(), face);
            QCOMPARE(card.BackPicture(), back);
        }
    }

    // An empty face has no size to take over, so the card keeps the 71x96 of the face before it.
    // Choosing the face then shows nothing at all: the former face is not kept as a substitute.
    void missingFaceKeepsTheSize() {
        THotCard card;
        card.SetFacePicture(Pattern24(71, 96, 1));
        card.SetFacePicture(QImage());
        QCOMPARE(card.size(), QSize(71, 96));
        card.SetCardState(CardShows::Face);
        QVERIFY(card.Picture().isNull());
    }

    // The expected frames follow one rule. The distance divided by the step, rounded, is the
    // number of steps; each axis is divided by that number and rounded by itself. Each step is
    // painted and then paused, and at the end the card is set on the target and painted once more
    // without a pause. That last placement takes up whatever the rounding left over.
    void moveTo_data() {
        QTest::addColumn<QPoint>("from");
        QTest::addColumn<QPoint>("to");
        QTest::addColumn<int>("pause");
        QTest::addColumn<int>("step");
        QTest::addColumn<QStringList>("calls");
        QTest::newRow("to its own place: placed only")
            << QPoint(30, 40) << QPoint(30, 40) << 5 << 50 << QStringList{"paint 30,40 59x80 back"};
        // 0.5 lies halfway between 0 and 1 and goes to the even 0. Without any step there is
        // neither a frame on the way nor a pause.
        QTest::newRow("25 / 50 rounds to no step")
            << QPoint(0, 0) << QPoint(25, 0) << 5 << 50 << QStringList{"paint 25,0 59x80 back"};
        QTest::newRow("100 in two steps of 50")
            << QPoint(0, 0) << QPoint(100, 0) << 5 << 50
            << QStringList{"paint 50,0 59x80 back", "sleep 5", "paint 100,0 59x80 back", "sleep 5",
                           "paint 100,0 59x80 back"};
        // The distance is the straight line, not the sum of the axes: the root of 30² + 40² is 50,
        // so 50 / 10 gives five steps of (6, 8).
        QTest::newRow("diagonal 50 in five steps")
            << QPoint(0, 0) << QPoint(30, 40) << 1 << 10
            << QStringList{"paint 6,8 59x80 back",   "sleep 1", "paint 12,16 59x80 back", "sleep 1",
                           "paint 18,24 59x80 back", "sleep 1", "paint 24,32 59x80 back", "sleep 1",
                           "paint 30,40 59x80 back", "sleep 1", "paint 30,40 59x80 back"};
        // 125 / 50 = 2.5 gives 2 steps and 125 / 2 = 62.5 gives 62: halves go to the even neighbour.
        QTest::newRow("halves to even")
            << QPoint(0, 0) << QPoint(125, 0) << 0 << 50
            << QStringList{"paint 62,0 59x80 back", "sleep 0", "paint 124,0 59x80 back", "sleep 0",
                           "paint 125,0 59x80 back"};
        // 99 / 40 = 2.475 gives 2 steps of 49.5, rounded to 50: the steps overshoot, the end is exact.
        QTest::newRow("overshooting steps end on target")
            << QPoint(0, 0) << QPoint(99, 0) << 2 << 40
            << QStringList{"paint 50,0 59x80 back", "sleep 2", "paint 100,0 59x80 back", "sleep 2",
                           "paint 99,0 59x80 back"};
        // 141.42 rounds to 141, 141 / 50 = 2.82 to 3 steps, 100 / 3 = 33.3 to 33.
        QTest::newRow("up and to the left")
            << QPoint(300, 250) << QPoint(200, 150) << 3 << 50
            << QStringList{"paint 267,217 59x80 back", "sleep 3", "paint 234,184 59x80 back", "sleep 3",
                           "paint 201,151 59x80 back", "sleep 3", "paint 200,150 59x80 back"};
        // A step of 0 cannot be used as a divisor, so the card goes to its target without any
        // frame on the way. A negative step would give a negative number of steps and ends the
        // same way.
        QTest::newRow("step 0 places at once")
            << QPoint(0, 0) << QPoint(300, 0) << 5 << 0 << QStringList{"paint 300,0 59x80 back"};
        QTest::newRow("negative step places at once")
            << QPoint(0, 0) << QPoint(300, 0) << 5 << -50 << QStringList{"paint 300,0 59x80 back"};
    }
    void moveTo() {
        QFETCH(QPoint, from);
        QFETCH(QPoint, to);
        QFETCH(int, pause);
        QFETCH(int, step);
        QFETCH(QStringList, calls);
        Table scene;
        scene.card->move(from);
        // The move above may already have left something in the list; it does not belong to the
        // animation.
        scene.host.Calls.clear();
        scene.card->MoveTo(to.x(), to.y(), pause, step, false);
        // The event loop has not run since MoveTo returned, yet the last paint is in the list:
        // MoveTo paints its final placement itself. FlipOver behaves differently and leaves it to
        // the event loop.
        QCOMPARE(scene.host.Calls, calls);
        QCOMPARE(scene.card->geometry(), QRect(to, QSize(59, 80)));
    }

    // Nine rows, three animations from three states each. The two rules differ only for the state
    // that is neither side, which is why that row needs the flag for the flip.
    void sideChanges_data() {
        QTest::addColumn<QString>("animation");
        QTest::addColumn<CardShows>("before");
        QTest::addColumn<CardShows>("after");
        // The slides turn the back into the face and everything else into the back; the flip turns the face
        // into the back and everything else into the face.
        for (const char* animation : {"MoveTo", "FlipMoveTo", "FlipOver"}) {
            const bool flip = QByteArray(animation) == "FlipOver";
            QTest::addRow("%s from the back", animation) << animation << CardShows::Back << CardShows::Face;
            QTest::addRow("%s from the face", animation) << animation << CardShows::Face << CardShows::Back;
            QTest::addRow("%s from 2", animation)
                << animation << OtherState << (flip ? CardShows::Face : CardShows::Back);
        }
    }
    void sideChanges() {
        QFETCH(QString, animation);
        QFETCH(CardShows, before);
        QFETCH(CardShows, after);
        Table scene;
        scene.card->SetCardState(before);
        if (animation == "MoveTo") {
            // Far enough to be animated: 100 / 50 gives two steps. The pause is 0 because only the
            // outcome counts here.
            scene.card->MoveTo(100, 0, 0, 50, true);
        } else if (animation == "FlipMoveTo") {
            // Half of 200 divided by 20 gives five frames each way. The width changes by 59 div 5
            // = 11 a frame, so the frames end at 1 + 5 * 11 = 56 and the size check below sees
            // whether the missing 3 pixels are given back.
            scene.card->FlipMoveTo(200, 0, 0, 20);
        } else {
            scene.card->FlipOver(0, true);
        }
        QCOMPARE(scene.card->CardState(), after);
        QVERIFY(!scene.card->Stretch());
        QCOMPARE(scene.card->size(), QSize(59, 80));
    }

    // Looks at the first frame only. The card already shows its face at x = 50, so it turns over
    // at the start of the slide and not on the way or at the end.
    void turnOverBeforeSliding() {
        Table scene;
        scene.card->MoveTo(100, 0, 5, 50, true);
        QCOMPARE(scene.host.Calls.first(), QStringLiteral("paint 50,0 59x80 face"));
    }

    // Half the distance divided by the step, rounded, gives the number of frames each way, and the
    // width divided by that number, without remainder, the change per frame. In the middle the
    // card gets its other side at width 1, in a frame without a pause. A last paint, no longer
    // stretched, follows once the size is restored.
    void flipMoveTo_data() {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QPoint>("from");
        QTest::addColumn<QPoint>("to");
        QTest::addColumn<int>("step");
        QTest::addColumn<QStringList>("calls");
        // Half of 100 is 50; 50 / 40 = 1.25 rounds to 1: too short to animate.
        QTest::newRow("one step each way is no animation")
            << QSize(59, 80) << QPoint(0, 0) << QPoint(100, 0) << 40 << QStringList{"paint 100,0 59x80 face"};
        // 50 / 20 = 2.5 rounds to 2: two frames narrowing by 59 div 2 = 29, two widening, 25 pixels each.
        QTest::newRow("2 + 2 frames") << QSize(59, 80) << QPoint(0, 0) << QPoint(100, 0) << 20
                                      << QStringList{"paint 25,0 30x80 back stretched",
                                                     "sleep 3",
                                                     "paint 50,0 1x80 back stretched",
                                                     "sleep 3",
                                                     "paint 50,0 1x80 face stretched",
                                                     "paint 75,0 30x80 face stretched",
                                                     "sleep 3",
                                                     "paint 100,0 59x80 face stretched",
                                                     "sleep 3",
                                                     "paint 100,0 59x80 face"};
        // 71 div 3 = 23: the card narrows to 2, restarts from 1, widens to 70 and gets its 71 back at the
        // end.
        QTest::newRow("width restored after 3 + 3 frames upwards")
            << QSize(71, 96) << QPoint(100, 250) << QPoint(100, 100) << 25
            << QStringList{"paint 100,225 48x96 back stretched",
                           "sleep 3",
                           "paint 100,200 25x96 back stretched",
                           "sleep 3",
                           "paint 100,175 2x96 back stretched",
                           "sleep 3",
                           "paint 100,175 1x96 face stretched",
                           "paint 100,150 24x96 face stretched",
                           "sleep 3",
                           "paint 100,125 47x96 face stretched",
                           "sleep 3",
                           "paint 100,100 70x96 face stretched",
                           "sleep 3",
                           "paint 100,100 71x96 face"};
        // Even without a frame the card changes its side: only the movement is left out, as with
        // MoveTo.
        QTest::newRow("step 0 turns without animation")
            << QSize(59, 80) << QPoint(0, 0) << QPoint(300, 0) << 0 << QStringList{"paint 300,0 59x80 face"};
    }
    void flipMoveTo() {
        QFETCH(QSize, size);
        QFETCH(QPoint, from);
        QFETCH(QPoint, to);
        QFETCH(int, step);
        QFETCH(QStringList, calls);
        // Both pictures get the row's size, so the card is as wide with its face as with its back
        // and one starting width holds for the whole flip.
        Table scene(size);
        scene.card->move(from);
        scene.host.Calls.clear();
        scene.card->FlipMoveTo(to.x(), to.y(), 3, step);
        QCOMPARE(scene.host.Calls, calls);
        // The exact size matters for widths that do not divide evenly: the frames alone would
        // leave the 71 wide card at 70.
        QCOMPARE(scene.card->geometry(), QRect(to, size));
        QVERIFY(!scene.card->Stretch());
    }

    // Each of the first ten frames moves the near edge in by a twentieth of the side, rounded
    // down, and takes twice that from the extent, which keeps the middle in place. At 59 wide,
    // frame 5 starts at 5 * 2 = 10 and is 59 - 5 * 4 = 39 wide. The other ten frames go back the
    // same way.
    void flipOver_data() {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("horizontally");
        QTest::addColumn<QList<int>>("offsets"); // left or top of each frame, from the card's corner
        QTest::addColumn<QList<int>>("extents"); // width or height of each frame
        // 59 div 20 = 2: ten frames 4 narrower down to 19, ten back; the squeeze stays centred.
        QTest::newRow("59x80 across")
            << QSize(59, 80) << true
            << QList<int>{2, 4, 6, 8, 10, 12, 14, 16, 18, 20, 18, 16, 14, 12, 10, 8, 6, 4, 2, 0}
            << QList<int>{55, 51, 47, 43, 39, 35, 31, 27, 23, 19, 23, 27, 31, 35, 39, 43, 47, 51, 55, 59};
        // 80 div 20 = 4: flattened to 0 pixels at the tenth frame, which has nothing to paint.
        QTest::newRow("59x80 down") << QSize(59, 80) << false
                                    << QList<int>{4,  8,  12, 16, 20, 24, 28, 32, 36, 40,
                                                  36, 32, 28, 24, 20, 16, 12, 8,  4,  0}
                                    << QList<int>{72, 64, 56, 48, 40, 32, 24, 16, 8,  0,
                                                  8,  16, 24, 32, 40, 48, 56, 64, 72, 80};
        // Narrower than 20: no visible squeeze, but all twenty pauses and the side change.
        QTest::newRow("15 wide across") << QSize(15, 80) << true << QList<int>(20, 0) << QList<int>(20, 15);
    }
    void flipOver() {
        QFETCH(QSize, size);
        QFETCH(bool, horizontally);
        QFETCH(QList<int>, offsets);
        QFETCH(QList<int>, extents);
        Table scene(size);
        const QPoint corner(100, 100);
        scene.card->move(corner);
        scene.card->SetCardState(CardShows::Face);
        // Moving the card and showing its face have only asked for paints. They are delivered
        // here, before the list is emptied; otherwise they would mix with the first frame of the
        // flip.
        QCoreApplication::processEvents();
        scene.host.Calls.clear();

        scene.card->FlipOver(4, horizontally);

        QList<QRect> expected;
        QStringList sides;
        for (int i = 0; i < 20; ++i) {
            // The squeeze works along one axis only: position and extent of the other axis stay
            // those of the resting card.
            const QRect frame = horizontally
                                    ? QRect(corner.x() + offsets[i], corner.y(), extents[i], size.height())
                                    : QRect(corner.x(), corner.y() + offsets[i], size.width(), extents[i]);
            // Qt sends no paint event to a widget of height 0, so the flattened frame is missing
            // from the list of paints. Its pause still comes: in that row 19 paints stand against
            // 20 pauses.
            if (!frame.isEmpty()) {
                expected << frame;
                // The tenth frame, the narrowest, still shows the old side; the card changes over
                // between it and the eleventh.
                sides << (i < 10 ? "face" : "back");
            }
        }
        QCOMPARE(scene.PaintedBounds(), expected);
        QStringList paintedSides;
        for (const QString& call : scene.host.CallsOf("paint")) {
            QVERIFY2(call.endsWith(" stretched"), qPrintable(call));
            // Field 3, counted from 0, is the side: in "paint 102,100 55x80 face stretched" it is
            // "face".
            paintedSides << call.section(QLatin1Char(' '), 3, 3);
        }
        QCOMPARE(paintedSides, sides);
        QCOMPARE(scene.host.CallsOf("sleep"), QStringList(20, "sleep 4"));
        QCOMPARE(scene.card->geometry(), QRect(corner, size));
        QCOMPARE(scene.card->CardState(), CardShows::Back);
        QVERIFY(!scene.card->Stretch());
        // The last placement and the end of stretching only invalidate; the event loop paints the result.
        QVERIFY(scene.host.Calls.last().startsWith("sleep"));
        QCoreApplication::processEvents();
        QCOMPARE(scene.host.Calls.last(),
                 QStringLiteral("paint 100,100 %1x%2 back").arg(size.width()).arg(size.height()));
    }

    void rotateTwiceRestores() {
        Table scene(QSize(71, 96));
        THotCard& card = *scene.card;
        card.move(10, 20);
        card.SetCardState(CardShows::Face);
        // These copies share their pixels with the card's pictures until one of them is written
        // to, and QImage then separates them. They keep the upright pictures whatever the card
        // does to its own.
        const QImage face = card.FacePicture();
        const QImage back = card.BackPicture();

        card.Rotate();
        QVERIFY(card.Sideways());
        // The top-left corner stays at (10, 20) and width and height change places: the card turns
        // about that corner and not about its middle.
        QCOMPARE(card.geometry(), QRect(10, 20, 96, 71));
        QCOMPARE(card.FacePicture().size(), QSize(96, 71));
        QCOMPARE(card.FacePicture().pixel(0, 0), face.pixel(70, 0));
        // The second corner pins down the direction. With a width of 71, the upright pixel (x, y)
        // lands at (y, 70 - x), so (0, 95) comes to (95, 70). A mirrored picture or a clockwise
        // turn would bring other pixels to the two corners.
        QCOMPARE(card.FacePicture().pixel(95, 70), face.pixel(0, 95));
        QCOMPARE(card.BackPicture().pixel(0, 0), back.pixel(70, 0));
        QCOMPARE(card.Picture(), card.FacePicture());

        card.Rotate();
        QVERIFY(!card.Sideways());
        QCOMPARE(card.geometry(), QRect(10, 20, 71, 96));
        QCOMPARE(card.FacePicture(), face);
        QCOMPARE(card.BackPicture(), back);
        // Neither turn converts the picture: it comes back with the 24-bit format it had.
        QCOMPARE(card.FacePicture().format(), QImage::Format_RGB888);
        QCOMPARE(card.Picture(), face);
    }

    // The turn swaps the card's own width and height, not those of a picture, so it works with
    // nothing to show: 59x80 becomes 80x59.
    void rotateWithoutPictures() {
        THotCard card;
        card.Rotate();
        QVERIFY(card.Sideways());
        QCOMPARE(card.size(), QSize(80, 59));
        QVERIFY(card.FacePicture().isNull());
        QVERIFY(card.BackPicture().isNull());
    }

    // Each channel is 65 % of the pixel plus 35 % of the colour, with the fraction dropped from
    // the sum. For red under yellow: 130 + 89.25 gives 219, 10.4 + 89.25 gives 99 and 20.8 + 0
    // gives 20. Rounding the two parts separately would miss the 99.
    void highlightBlendsTheFace_data() {
        QTest::addColumn<QRgb>("pixel");
        QTest::addColumn<TColor>("color");
        QTest::addColumn<QRgb>("highlighted");
        QTest::newRow("white under yellow") << qRgb(255, 255, 255) << clYellow << qRgb(255, 255, 165);
        QTest::newRow("red under yellow") << qRgb(200, 16, 32) << clYellow << qRgb(219, 99, 20);
        QTest::newRow("black under aqua") << qRgb(0, 0, 0) << clAqua << qRgb(0, 89, 89);
        QTest::newRow("exact 63") << qRgb(0, 10, 20) << RGBColor(180, 0, 0) << qRgb(63, 6, 13);
        // The system colour is not looked up on the system: its number is taken apart into bytes
        // like any other colour. Only the lowest byte, red, adds something to 65 % of 100; green
        // and blue stay at 65.
        QTest::newRow("system colour used as bytes") << qRgb(100, 100, 100) << clBtnFace << qRgb(70, 65, 65);
    }
    void highlightBlendsTheFace() {
        QFETCH(QRgb, pixel);
        QFETCH(TColor, color);
        QFETCH(QRgb, highlighted);
        THotCard card;
        const QImage face = Plain24(3, 2, pixel);
        card.SetFacePicture(face);
        card.SetCardState(CardShows::Face);
        card.SetHotMouse(true);
        card.SetHotMouseColor(color);
        // Neither switching the highlight on nor choosing its colour repaints the card; the colour
        // is used when the mouse comes in.
        QCOMPARE(card.Picture(), face); // the colour alone changes nothing

        Enter(card);
        QCOMPARE(card.Picture().pixel(0, 0), highlighted);
        // The last pixel as well as the first: rows of three 24-bit pixels take 9 bytes and are
        // padded to 12, so a blend that ran through the bytes without minding the padding would
        // show here.
        QCOMPARE(card.Picture().pixel(2, 1), highlighted);
        // The highlight goes into the shown picture alone. The stored face stays as it was, and
        // that is what Leave can go back to.
        QCOMPARE(card.FacePicture(), face);

        Leave(card);
        QCOMPARE(card.Picture(), face);
    }

    // Each row lacks one condition: the highlight needs both the switch and the state Face. State
    // 2 is tried over a shown back.
    void highlightOnlyOnFaceUpHotCard_data() {
        QTest::addColumn<bool>("hotMouse");
        QTest::addColumn<CardShows>("state");
        QTest::newRow("face down") << true << CardShows::Back;
        QTest::newRow("state 2 over the back") << true << OtherState;
        QTest::newRow("hot mouse off") << false << CardShows::Face;
    }
    void highlightOnlyOnFaceUpHotCard() {
        QFETCH(bool, hotMouse);
        QFETCH(CardShows, state);
        THotCard card;
        card.SetFacePicture(Plain24(3, 2, qRgb(255, 255, 255)));
        card.SetBackPicture(Plain24(3, 2, qRgb(0, 0, 128)));
        // Shows the back first, so that state 2, which keeps the shown picture, has one to keep; a
        // new card shows none.
        card.SetCardState(CardShows::Back);
        card.SetCardState(state);
        card.SetHotMouse(hotMouse);
        // Taken before the mouse comes in. Leave must not change the picture either: with no
        // highlight to take away, it has nothing to restore.
        const QImage shown = card.Picture();
        Enter(card);
        QCOMPARE(card.Picture(), shown);
        Leave(card);
        QCOMPARE(card.Picture(), shown);
    }

    void switchingHotMouseOffRestoresTheFace() {
        THotCard card;
        const QImage face = Plain24(3, 2, qRgb(255, 255, 255));
        card.SetFacePicture(face);
        card.SetCardState(CardShows::Face);
        card.SetHotMouse(true);
        Enter(card);
        // Makes sure that the highlight was on. Otherwise the last comparison would hold for a
        // card that had never been highlighted.
        QVERIFY(card.Picture() != face);
        card.SetHotMouse(false);
        QCOMPARE(card.Picture(), face);
    }

    // The row with 11 characters ends in a wide letter that would show if it were drawn. The row
    // with 9 is the counter-check: it must differ, which proves that the comparison can see a
    // single missing character.
    void bannerShowsAtMostTenCharacters_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("sameAsTen");
        QTest::newRow("12 characters") << "ABCDEFGHIJKL" << true;
        QTest::newRow("11 characters") << "ABCDEFGHIJW" << true;
        QTest::newRow("9 characters") << "ABCDEFGHI" << false;
    }
    void bannerShowsAtMostTenCharacters() {
        QFETCH(QString, text);
        QFETCH(bool, sameAsTen);
        // Wide enough for twelve characters, so that a longer text would show.
        auto banner = [](const QString& bannerText) {
            THotCard card;
            card.SetFacePicture(Plain24(260, 96, qRgb(255, 255, 255)));
            card.SetCardState(CardShows::Face);
            card.DrawBanner(bannerText, clNavy, clAqua, 12, true);
            // The picture is returned by value and so outlives the card, which ends with the
            // lambda. Each text gets a fresh card, and no banner is drawn over an earlier one.
            return card.Picture();
        };
        const QImage ten = banner("ABCDEFGHIJ");
        QCOMPARE(banner(text) == ten, sameAsTen);
    }

    void bannerBandAcrossTheMiddle_data() {
        QTest::addColumn<CardShows>("state");
        QTest::addColumn<int>("size");
        QTest::addColumn<bool>("bold");
        QTest::newRow("face, 12 points bold") << CardShows::Face << 12 << true;
        QTest::newRow("face, 10 points") << CardShows::Face << 10 << false;
        QTest::newRow("back, 12 points bold") << CardShows::Back << 12 << true;
    }
    void bannerBandAcrossTheMiddle() {
        QFETCH(CardShows, state);
        QFETCH(int, size);
        QFETCH(bool, bold);
        // The banner's height in pixels follows from the points and this resolution: 12 * 96 / 72
        // = 16, and 10 * 96 / 72 = 13.3, taken as 13.
        RecordingHost host; // 96 pixels per inch
        THotCard card;
        const QImage face = Plain24(71, 96, qRgb(255, 255, 255));
        const QImage back = Plain24(71, 96, qRgb(0, 0, 0));
        card.SetFacePicture(face);
        card.SetBackPicture(back);
        card.SetCardState(state);
        // Switched on only to see the banner switch it off; otherwise the next pass of the mouse
        // could replace the banner by the highlighted or the plain face.
        card.SetHotMouse(true);
        card.DrawBanner(QStringLiteral("Change"), clNavy, clAqua, size, bold);

        QVERIFY(!card.HotMouse());
        QCOMPARE(card.FacePicture(), face);
        QCOMPARE(card.BackPicture(), back);
        const QImage& shown = card.Picture();
        const QRgb aqua = qRgb(0, 255, 255);
        const QRgb paper = state == CardShows::Face ? qRgb(255, 255, 255) : qRgb(0, 0, 0);
        QList<int> bandRows;
        for (int y = 0; y < shown.height(); ++y) {
            // Column 1 is the first one the band covers, left of the text, so its colour there
            // tells the rows of the band without letters getting in the way.
            if (shown.pixel(1, y) == aqua) {
                bandRows << y;
            }
            QCOMPARE(shown.pixel(0, y), paper); // the band leaves the outer columns alone
            QCOMPARE(shown.pixel(70, y), paper);
        }
        QVERIFY(!bandRows.isEmpty());
        const int top = bandRows.first();
        const int height = int(bandRows.size());
        // First row, last row and number of rows agree only if the band has no gap.
        QCOMPARE(bandRows.last(), top + height - 1);
        // The band is the text's cell: as high as the font's line (16 or 13 pixels and their leading),
        // centred.
        QVERIFY2(height >= (size == 12 ? 16 : 13) && height <= 2 * size, qPrintable(QString::number(height)));
        // Whole-number division: a band of 19 rows would start at 77 div 2 = 38 and leave one row
        // more below it than above.
        QCOMPARE(top, (96 - height) / 2);
        // The text is written on the band: inside it, some pixels are not the band colour.
        int written = 0;
        for (int y = top; y < top + height; ++y) {
            for (int x = 1; x < 70; ++x) {
                written += shown.pixel(x, y) != aqua ? 1 : 0;
            }
        }
        // A handful of stray pixels would not be a text. The bound is kept low because the exact
        // number depends on the font found on the system.
        QVERIFY(written > 20);

        // Takes the banner off only while the card is face up. With the state Back the picture
        // stays as it is, banner included.
        card.RestoreFace();
        QCOMPARE(card.Picture(), state == CardShows::Face ? face : shown);
    }

    // With no picture there is nothing to draw on, and none is created for the banner. The
    // highlight is switched off all the same, so that effect does not depend on the drawing.
    void bannerOnEmptyPicture() {
        THotCard card;
        card.SetHotMouse(true);
        card.DrawBanner(QStringLiteral("Change"), clNavy, clAqua, 12, true);
        QVERIFY(card.Picture().isNull());
        QVERIFY(!card.HotMouse());
    }

    // QPainter cannot draw on an image of Format_Indexed8. The banner must therefore be drawn on a
    // converted copy, while the stored face keeps its palette format, as the last comparison
    // checks.
    void bannerOnPalettePicture() {
        THotCard card;
        QImage face = Plain24(71, 96, qRgb(255, 255, 255)).convertToFormat(QImage::Format_Indexed8);
        card.SetFacePicture(face);
        card.SetCardState(CardShows::Face);
        card.DrawBanner(QStringLiteral("Change"), clNavy, clAqua, 12, true);
        // Row 48 is the middle of 96 and column 1 the left end of the band, clear of the letters.
        QCOMPARE(card.Picture().pixel(1, 48), qRgb(0, 255, 255));
        QCOMPARE(card.FacePicture(), face);
    }

    // The palette belongs to the shown picture, not to the stored face. After the second
    // SetFacePicture the old one is still on show, hence the UpdatePicture before the palette is
    // asked for again; a 24-bit picture has none.
    void paletteOfThePicture() {
        THotCard card;
        QImage face = Plain24(4, 4, qRgb(10, 20, 30)).convertToFormat(QImage::Format_Indexed8);
        card.SetFacePicture(face);
        card.SetCardState(CardShows::Face);
        QCOMPARE(card.GetPalette(), face.colorTable());
        card.SetFacePicture(Plain24(4, 4, qRgb(10, 20, 30)));
        card.UpdatePicture();
        QVERIFY(card.GetPalette().isEmpty());
    }

    void clickNeedsPressAndReleaseOnTheCard() {
        THotCard card;
        QSignalSpy clicks(&card, &TCustomCard::Click);
        QTest::mouseClick(&card, Qt::LeftButton, {}, QPoint(10, 10));
        QCOMPARE(clicks.size(), 1);
        QTest::mousePress(&card, Qt::LeftButton, {}, QPoint(10, 10));
        // The card is 59 wide, so x = 200 lies beside it. The release still goes to the card, as
        // it does in Qt for the widget that took the press, and the card has to compare the
        // position itself.
        QTest::mouseRelease(&card, Qt::LeftButton, {}, QPoint(200, 10));
        QCOMPARE(clicks.size(), 1);
        // The right button does not count as a click, even with press and release both on the
        // card.
        QTest::mouseClick(&card, Qt::RightButton, {}, QPoint(10, 10));
        QCOMPARE(clicks.size(), 1);
    }

    // WA_OpaquePaintEvent promises Qt that the widget paints all of its pixels, so nothing is
    // drawn behind it first. Set for a picture that leaves gaps, it would leave old pixels
    // standing there. Hence it is expected only when the picture has no transparent parts and
    // fills the card, by its own size or by stretching.
    void opaqueWherePictureCovers_data() {
        QTest::addColumn<QImage>("back");
        QTest::addColumn<bool>("stretch");
        QTest::addColumn<bool>("opaque");
        QTest::newRow("back of the card's size") << Pattern24(59, 80, 2) << false << true;
        QTest::newRow("smaller back") << Pattern24(50, 70, 2) << false << false;
        QTest::newRow("smaller back stretched") << Pattern24(50, 70, 2) << true << true;
        QTest::newRow("no back") << QImage() << false << false;
        QTest::newRow("rounded corners") << LatticeBack(59, 80) << false << false;
    }
    void opaqueWherePictureCovers() {
        QFETCH(QImage, back);
        QFETCH(bool, stretch);
        QFETCH(bool, opaque);
        // Without a face the card keeps its 59x80, against which the back of 50x70 is too small.
        THotCard card;
        card.SetBackPicture(back);
        card.SetStretch(stretch);
        card.UpdatePicture();
        QCOMPARE(card.testAttribute(Qt::WA_OpaquePaintEvent), opaque);
    }

    // The card paints a copy of its picture made for the screen; every change of the picture must reach the
    // screen, including the turn back to a side it showed before.
    void paintsEveryChangeOfThePicture() {
        RecordingHost host;
        THotCard card;
        card.SetFacePicture(FineCheckerFace(59, 80, 1));
        card.SetBackPicture(Pattern24(59, 80, 2));
        card.resize(59, 80);
        card.SetHotMouse(true);
        // Paints through the card's own paint code onto a colour that stands for the table, so
        // transparent corners show up in the comparison as well.
        const auto painted = [&card] {
            QImage image(card.size(), QImage::Format_RGB32);
            image.fill(Qt::darkGreen);
            card.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
            return image;
        };
        const auto expected = [&card] {
            QImage image(card.size(), QImage::Format_RGB32);
            image.fill(Qt::darkGreen);
            // Draws the current picture directly, past any copy the card may hold. The painter is
            // a temporary and ends with this statement, before the image is returned.
            QPainter(&image).drawImage(0, 0, card.Picture());
            return image;
        };
        // A sequence, not a set of separate cases: each step works on what the one before left.
        // The mouse can highlight only because the face is up by then, and RestoreFace has a
        // banner to take off. The first step starts from a card that shows nothing yet.
        const QList<std::function<void()>> changes = {
            [&] { card.SetCardState(CardShows::Back); },
            [&] { card.SetCardState(CardShows::Face); },
            [&] { Enter(card); },
            [&] { Leave(card); },
            [&] { card.DrawBanner(QStringLiteral("DRAW"), clNavy, clAqua, 10, true); },
            [&] { card.RestoreFace(); },
            [&] { card.SetCardState(CardShows::Back); },
            [&] { card.SetBackPicture(LatticeBack(59, 80)); },
            [&] { card.UpdatePicture(); },
            [&] { card.SetCardState(CardShows::Face); },
        };
        QImage before = painted();
        for (qsizetype k = 0; k < changes.size(); ++k) {
            changes[k]();
            const QImage now = painted();
            QVERIFY2(now == expected(), qPrintable(QStringLiteral("change %1").arg(k)));
            // The first six steps must each look different from the one before; without this a
            // card that never changed its shown picture would pass. Later, SetBackPicture alone
            // changes nothing to see: the old back stays until UpdatePicture.
            if (k < 6) {
                QVERIFY2(now != before, qPrintable(QStringLiteral("change %1 shows nothing new").arg(k)));
            }
            before = now;
        }
    }

    // A card on a high-density screen paints its sharp picture when it has one, the plain picture enlarged
    // when not; either way it keeps its logical size, its transparent corners show the table, and the
    // highlight, the banner and the sideways turn work on the picture it has.
    void highDensityScreen_data() {
        // Eight rows: four operations, each with a face of 160x80 device pixels at ratio 2 and one
        // of 80x40 at ratio 1. On the card both measure 80x40.
        QTest::addColumn<bool>("sharp");
        QTest::addColumn<QString>("operation");
        for (const bool sharp : {true, false}) {
            for (const char* operation : {"shown", "highlighted", "banner", "sideways"}) {
                QTest::addRow("%s, %s", sharp ? "sharp picture" : "plain picture", operation)
                    << sharp << QString::fromLatin1(operation);
            }
        }
    }
    void highDensityScreen() {
        QFETCH(bool, sharp);
        QFETCH(QString, operation);
        RecordingHost host; // 96 pixels per inch
        THotCard card;
        const int ratio = sharp ? 2 : 1;
        // Wide enough for the banner's text, whose cell would otherwise reach the edges.
        card.SetFacePicture(FineCheckerFace(80, 40, ratio));
        card.SetCardState(CardShows::Face);
        card.SetHotMouse(true);
        if (operation == "highlighted") {
            Enter(card);
        } else if (operation == "banner") {
            card.DrawBanner(QStringLiteral("Change"), clNavy, clAqua, 12, true);
        } else if (operation == "sideways") {
            card.Rotate();
        }
        // The turn swaps the logical sides. The ratio of the picture has to survive it: if it got
        // lost, a sharp face would suddenly count as 160 long.
        const QSize logical = operation == "sideways" ? QSize(40, 80) : QSize(80, 40);
        QCOMPARE(card.size(), logical);
        QCOMPARE(card.Picture().devicePixelRatio(), qreal(ratio));
        QCOMPARE(LogicalSize(card.Picture()), logical);
        // The highlight, the banner and the turn must not convert the picture to a format without
        // alpha, or the corners checked below would come out opaque.
        QVERIFY(card.Picture().hasAlphaChannel());

        const QColor table(10, 90, 40);
        // The screen has ratio 2 in all rows, whatever the picture has, so the plain picture is
        // painted at twice its size.
        const QImage painted = RenderAtRatioTwo(card, table);
        const int right = painted.width() - 1;
        const int bottom = painted.height() - 1;
        for (const QPoint corner :
             {QPoint(0, 0), QPoint(right, 0), QPoint(0, bottom), QPoint(right, bottom)}) {
            QCOMPARE(painted.pixelColor(corner), table);
        }
        // Row 8 of the screen is the fourth logical row, clear of the corners and of the banner. Within it, a
        // sharp picture shows every screen pixel differing from its neighbour; an enlarged one shows pairs.
        int pairsThatDiffer = 0;
        // Twenty pairs, from 8/9 to 46/47, each starting at an even column and so lying within one
        // logical pixel. An enlarged picture fills both with the same colour and the count is 0;
        // the sharp checker differs in each pair and it is 20. The turned card is only 80 screen
        // pixels wide, and column 47 is still clear of its far corner.
        for (int x = 8; x < 48; x += 2) {
            pairsThatDiffer += painted.pixel(x, 8) != painted.pixel(x + 1, 8) ? 1 : 0;
        }
        QCOMPARE(pairsThatDiffer, sharp ? 20 : 0);
        if (operation == "banner") {
            // The band runs from logical column 1 to the last but one: two screen pixels in from each edge.
            const int middle = painted.height() / 2;
            const QColor aqua(0, 255, 255);
            // Screen columns 0 and 1 are logical column 0, outside the band; column 2 opens
            // logical column 1, its first. At the other end right is 159: column 157 belongs to
            // logical column 78, inside the band, and 158 to the last one, 79.
            QVERIFY(painted.pixelColor(1, middle) != aqua);
            QCOMPARE(painted.pixelColor(2, middle), aqua);
            QCOMPARE(painted.pixelColor(right - 2, middle), aqua);
            QVERIFY(painted.pixelColor(right - 1, middle) != aqua);
        }
        // One call serves all rows: it takes away a highlight or a banner and leaves a turned or
        // plain face as it is.
        card.RestoreFace();
        QCOMPARE(card.Picture(), card.FacePicture());
    }

    // With the real host an animation's pauses keep the window answering: what the event loop brings
    // during a slide (a resize of the window, a screen reader's question, a close) is served while the
    // card is still on its way, and the slide still ends in its place.
    void windowAnswersDuringAnimation_data() {
        QTest::addColumn<QString>("request");
        QTest::newRow("resize") << QStringLiteral("resize");
        QTest::newRow("question") << QStringLiteral("question");
        QTest::newRow("close") << QStringLiteral("close");
    }
    void windowAnswersDuringAnimation() {
        QFETCH(QString, request);
        WindowWithCard scene;
        bool inAnimation = false;
        bool answered = false;
        QPoint cardWhenAnswered;
        // Records whether the request came while MoveTo was still running, and where the card was.
        // Had it come only after the slide, answered would stay false.
        const auto answer = [&] {
            answered = inAnimation;
            cardWhenAnswered = scene.card->pos();
        };
        // The window may also be resized for other reasons, for example while it is shown, so the
        // callback answers only in the row that asks for a resize.
        scene.onResize = [&] {
            if (request == QStringLiteral("resize")) {
                answer();
            }
        };
        scene.onClose = [&] {
            if (request == QStringLiteral("close")) {
                answer();
            }
        };
        // The timer can fire only when the event loop runs, and between here and the end of the
        // slide that happens only in the animation's pauses.
        QTimer::singleShot(10, &scene.window, [&] {
            if (request == QStringLiteral("resize")) {
                scene.window.resize(700, 450);
            } else if (request == QStringLiteral("close")) {
                scene.window.close();
            } else {
                // The question needs no window event: that this code runs at all during the slide
                // is the answer.
                answer();
            }
        });
        inAnimation = true;
        // 400 / 20 makes 20 steps with a pause of 5 ms each, about 100 ms in all, so the 10 ms of
        // the timer end well within the slide.
        scene.card->MoveTo(400, 0, 5, 20, false);
        inAnimation = false;
        QVERIFY(answered);
        QVERIFY(cardWhenAnswered.x() > 0);
        // Strictly between start and target: the request was served on the way, neither before the
        // first step nor after the last.
        QVERIFY(cardWhenAnswered.x() < 400);
        QCOMPARE(scene.card->pos(), QPoint(400, 0));
        // Closing hides the window at once, and still the card has reached its target: the slide
        // is neither broken off nor waiting for the window to come back.
        QCOMPARE(scene.window.isVisible(), request != QStringLiteral("close"));
    }

    // The user's input that comes during an animation (a click, a key) waits for its end and then comes in
    // its order: it never reaches a handler in the middle of the animation.
    void inputWaitsForTheAnimation() {
        WindowWithCard scene;
        QStringList seen;
        // The handler notes where the card is when the click arrives, so a click served too early
        // would show up as a position below 400.
        connect(scene.card, &TCustomCard::Click, &scene.window,
                [&] { seen << QStringLiteral("click at %1").arg(scene.card->x()); });
        scene.onKey = [&](int key) { seen << QStringLiteral("key %1 at %2").arg(key).arg(scene.card->x()); };
        QTimer::singleShot(10, &scene.window, [&] {
            const QPointF inside(5, 5);
            const QPointF global = scene.card->mapToGlobal(inside);
            // Posted, not sent: the event enters the queue as real input would and is delivered
            // when the event loop lets it through. The queue takes over the event and deletes it,
            // so it has to be created with new.
            QCoreApplication::postEvent(scene.card,
                                        new QMouseEvent(QEvent::MouseButtonPress, inside, global,
                                                        Qt::LeftButton, Qt::LeftButton, Qt::NoModifier));
            QCoreApplication::postEvent(scene.card,
                                        new QMouseEvent(QEvent::MouseButtonRelease, inside, global,
                                                        Qt::LeftButton, Qt::NoButton, Qt::NoModifier));
            // Goes to the window and not to the card, so the order is kept between two receivers
            // as well.
            QCoreApplication::postEvent(&scene.window,
                                        new QKeyEvent(QEvent::KeyPress, Qt::Key_C, Qt::NoModifier));
        });
        scene.card->MoveTo(400, 0, 5, 20, false);
        // MoveTo has returned and still nothing has arrived: the held input is not delivered on
        // the way out of the animation but by the event loop afterwards.
        QVERIFY(seen.isEmpty());
        // Runs the event loop until the list matches or the time is up. The extra parentheses keep
        // the macro from taking the comma between the braces for one between its arguments.
        QTRY_COMPARE(seen, (QStringList{"click at 400", QStringLiteral("key %1 at 400").arg(Qt::Key_C)}));
    }

    // What a handler asks to come after the pauses (a New game asked for during a deal) runs at once when
    // no pause runs, else once the animation's caller has returned; never when its context has gone.
    void afterPausesWaitsForTheAnimation_data() {
        // The third row differs from the second only in the vanished context, so the missing
        // action can have no other cause.
        QTest::addColumn<bool>("askedDuringAnimation");
        QTest::addColumn<bool>("contextGone");
        QTest::addColumn<QStringList>("steps");
        QTest::newRow("no pause runs: at once")
            << false << false << QStringList{"action", "animation over", "caller returned"};
        QTest::newRow("during the animation: after its caller")
            << true << false << QStringList{"animation over", "caller returned", "action"};
        QTest::newRow("context gone: never")
            << true << true << QStringList{"animation over", "caller returned"};
    }
    void afterPausesWaitsForTheAnimation() {
        QFETCH(bool, askedDuringAnimation);
        QFETCH(bool, contextGone);
        QFETCH(QStringList, steps);
        WindowWithCard scene;
        QStringList seen;
        // Held by a pointer so that the test can destroy it at a chosen moment, before the waiting
        // action has had its turn.
        auto context = std::make_unique<QObject>();
        const auto ask = [&] { AfterPauses(context.get(), [&] { seen << QStringLiteral("action"); }); };
        if (askedDuringAnimation) {
            QTimer::singleShot(10, &scene.window, ask);
        } else {
            // No animation runs yet, so the action is carried out inside this call and stands
            // first in the list, ahead of both slides.
            ask();
        }
        scene.card->MoveTo(400, 0, 5, 20, false);
        // A second animation of the same handler: what was asked for waits through it as well.
        scene.card->MoveTo(0, 0, 1, 100, false);
        seen << QStringLiteral("animation over");
        if (contextGone) {
            context.reset();
        }
        // Both animations are over here, but the action has not run yet: the end of the pauses
        // alone does not start it, control must first return to the event loop. That gives the
        // caller time to finish its own work undisturbed.
        QVERIFY(!Pausing());
        seen << QStringLiteral("caller returned");
        // Lets the event loop run, which the waiting action needs. In the row without a context it
        // also gives a wrongly kept action the time to show itself.
        QTest::qWait(20);
        QCOMPARE(seen, steps);
    }

    // Pictures of the card in its states, for looking at; written only when POKER_RENDER_DIR names a folder.
    void renderPictures();
};

namespace {
// Takes a picture of the table at every pause of an animation.
class CameraHost final : public Host {
public:
    // Registers itself as the current host for as long as it lives; the destructor then leaves
    // none set. Create it after the window, which it refers to, and just before the animation to
    // be filmed.
    explicit CameraHost(QWidget& scene) : scene(scene) { SetCurrentHost(this); }
    ~CameraHost() override { SetCurrentHost(nullptr); }
    // A copy would not be the registered host, and its destructor would unregister the original.
    CameraHost(const CameraHost&) = delete;
    CameraHost& operator=(const CameraHost&) = delete;

    // Called after each painted frame in place of the wait. The time is ignored: a frame is taken
    // and the animation goes straight on.
    void Sleep(int) override { Frames << scene.grab().toImage(); }
    // Empty, so no event comes in between the frames and the pictures depend on the animation
    // alone.
    void ProcessMessages() override {}
    void ShowMessage(const QString&) override {}
    bool Confirm(const QString&) override { return false; }
    int PixelsPerInch() override { return 96; }
    QImage ScreenSnapshot(const QRect&) override { return {}; }
    void OpenAddress(const QString&) override {}

    QList<QImage> Frames;

private:
    QWidget& scene;
};

// Frames side by side (or one under the other), each cut to the part of the table that the card passes.
QImage FilmStrip(const QList<QImage>& frames, const QRect& cut, Qt::Orientation orientation) {
    const int count = int(frames.size());
    const bool across = orientation == Qt::Horizontal;
    // The frames lie two pixels apart, and the last needs no gap after it: 11 frames of 91 pixels
    // take 11 * 93 - 2 = 1021. At least one frame is needed, as none would give a size of -2.
    const QSize size = across ? QSize(count * (cut.width() + 2) - 2, cut.height())
                              : QSize(cut.width(), count * (cut.height() + 2) - 2);
    QImage strip(size, QImage::Format_RGB32);
    strip.fill(Qt::black);
    QPainter painter(&strip);
    for (int i = 0; i < count; ++i) {
        const QPoint place = across ? QPoint(i * (cut.width() + 2), 0) : QPoint(0, i * (cut.height() + 2));
        // Takes only the part inside cut from the frame and draws it unscaled; the black filled in
        // before stays visible in the gaps as a dividing line.
        painter.drawImage(place, frames[i], cut);
    }
    return strip;
}

// The panel is a child of the window, which deletes it; the caller gets only a pointer to lay
// cards on. It covers the window exactly, so a grab shows nothing else.
TQelPanel* FeltTable(QWidget& window, QSize size) {
    window.resize(size);
    auto* table = new TQelPanel(&window);
    table->setGeometry(QRect(QPoint(0, 0), size));
    table->SetBColor(clRed);
    table->SetColor(RGBColor(20, 110, 60));
    return table;
}

THotCard* DealtCard(QWidget* table, QPoint place, CardShows state) {
    auto* card = new THotCard(table);
    card->SetFacePicture(AceOfHeartsFace());
    card->SetBackPicture(LatticeBack());
    // Comes after the pictures because setting the state is what puts one of them on show. The
    // code says fourth suit, ace, but does not choose a picture: the face is the one set above.
    card->SetCardCode(52, state);
    card->move(place);
    return card;
}
} // namespace

void TestCard::renderPictures() {
    // QSKIP leaves the test at once and reports it as skipped, so an ordinary run writes no files.
    if (PictureFolder().isEmpty()) {
        QSKIP("POKER_RENDER_DIR is not set");
    }

    {
        QWidget window;
        TQelPanel* table = FeltTable(window, QSize(590, 136));
        DealtCard(table, QPoint(12, 20), CardShows::Back);
        DealtCard(table, QPoint(95, 20), CardShows::Face);
        THotCard* hot = DealtCard(table, QPoint(178, 20), CardShows::Face);
        hot->SetHotMouse(true);
        // The highlight belongs to the shown picture, so it can be put on before the window is
        // visible and is still there when the picture is taken.
        Enter(*hot);
        THotCard* marked = DealtCard(table, QPoint(261, 20), CardShows::Face);
        // Sets the resolution for the banner's font to 96 pixels per inch, so the picture does not
        // depend on the screen of the machine. It has to exist before DrawBanner is called.
        RecordingHost dpi;
        marked->DrawBanner(QStringLiteral("Change"), clNavy, clAqua, 12, true);
        THotCard* sidewaysFace = DealtCard(table, QPoint(344, 32), CardShows::Face);
        sidewaysFace->Rotate();
        THotCard* sidewaysBack = DealtCard(table, QPoint(452, 32), CardShows::Back);
        sidewaysBack->Rotate();
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY(SavePicture(window.grab().toImage(), "card-states"));
    }

    for (const bool horizontally : {true, false}) {
        QWidget window;
        TQelPanel* table = FeltTable(window, QSize(120, 130));
        THotCard* card = DealtCard(table, QPoint(24, 17), CardShows::Back);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // Only now, with the window exposed: from here on each pause of the flip becomes a
        // picture.
        CameraHost camera(window);
        card->FlipOver(1, horizontally);
        QCOMPARE(camera.Frames.size(), 20);
        QList<QImage> every;
        // Every second frame is enough to follow the movement: ten of the twenty, and the resting
        // card as the eleventh.
        for (int i = 0; i < 20; i += 2) {
            every << camera.Frames[i];
        }
        // The flip leaves its last paint to the event loop, but grab draws the widgets afresh in
        // their present state and needs no waiting for it.
        every << window.grab().toImage();
        const QString name = horizontally ? "card-flipover-across" : "card-flipover-down";
        // The cut leaves a margin around the card at (24, 17), so the squeeze can be seen against
        // the felt.
        QVERIFY(SavePicture(FilmStrip(every, QRect(14, 8, 91, 114), Qt::Horizontal), name));
    }

    {
        QWidget window;
        TQelPanel* table = FeltTable(window, QSize(420, 130));
        THotCard* card = DealtCard(table, QPoint(10, 17), CardShows::Back);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        CameraHost camera(window);
        // The way is 320 long; half of it, 160 / 60 = 2.67, gives three frames each way. With the
        // resting card added below, seven pictures of the whole table stand one under the other.
        card->FlipMoveTo(330, 17, 1, 60);
        camera.Frames << window.grab().toImage();
        QVERIFY(
            SavePicture(FilmStrip(camera.Frames, QRect(0, 0, 420, 130), Qt::Vertical), "card-flipmoveto"));
    }
}

QTEST_MAIN(TestCard)
#include "tst_card.moc"
