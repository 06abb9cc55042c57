// The table grown with the cards: the sizes of the panels, the buttons, the fonts and the pictures at the
// cards' scale, from the rule alone and on the real window, at the window sizes that players have.
#include "Bitmap.h"
#include "Canvas.h"
#include "PlayedTable.h"
#include "QelPanel.h"
#include "TableLabel.h"
#include "TableLayout.h"

#include <QFrame>
#include <QLabel>
#include <QtTest>

#include <algorithm>

namespace {
// The classic deck's cards.
constexpr QSize Deck(71, 96);

QFont MessageFont(double scale) {
    return FontWithPixelHeight(QStringLiteral("Times New Roman"), GrownTableAt(scale).MessageFontHeight);
}

// The widest of the table's messages in both languages, each with a sum of four digits after it, in a
// font: more than any the table shows.
QString LongestMessage(const QFont& font) {
    static QStringList messages;
    if (messages.isEmpty()) {
        for (int language = 0; language <= 200; language += 200) {
            for (int id = TextId::FirstSpeech; id < TextId::FirstSpeech + TextId::SpeechCount; ++id) {
                messages.append(Text(id + language) + QStringLiteral(" 1000 ") + Text(71 + language));
            }
        }
    }
    const QFontMetrics metrics(font);
    return *std::max_element(messages.begin(), messages.end(), [&](const QString& one, const QString& other) {
        return metrics.horizontalAdvance(one) < metrics.horizontalAdvance(other);
    });
}

// A long message of the table, 440 of the 469 pixels that the smallest window's table leaves it.
constexpr int DesignedMessageWidth = 440;

// The message line at a scale for the rule: its height in its font, the long message grown.
QSize MessageLine(double scale) {
    return {GrownLength(DesignedMessageWidth, scale),
            TableLabel::SizeFor(MessageFont(scale), QString()).height()};
}

int StatusHeight(double scale) {
    return TableLabel::SizeFor(
               FontWithPixelHeight(QStringLiteral("Times New Roman"), GrownTableAt(scale).StatusFontHeight),
               QString())
        .height();
}

// Every piece of the grown table in the central area's coordinates, by name: the three panels, the ten
// cards, the status lines and the message line (as high as their fonts, as wide as the table leaves
// them), the turn markers and the money plates (as high as the designed plate grown), and the buttons.
struct Piece {
    QString Name;
    QRect Place;
};

QList<Piece> Pieces(QSize area, double scale) {
    const GrownTable grown = GrownTableAt(scale);
    const QSize table = GrownTableSize(area, scale);
    const QSize card = ScaledCardSize(Deck, scale);
    const auto places =
        CardSlotsFor(table.width(), table.height(), card.width(), card.height(), grown.RowMargin);
    QList<Piece> pieces;
    for (std::size_t i = 0; i < places.size(); ++i) {
        pieces.append({QStringLiteral("Card%1").arg(i + 1), QRect(places[i], card)});
    }
    const int textWidth = table.width() - 2 * places[0].x();
    pieces.append(
        {QStringLiteral("Label1"), QRect(places[0].x(), grown.LabelMargin, textWidth, StatusHeight(scale))});
    pieces.append({QStringLiteral("Label2"),
                   QRect(places[0].x(), table.height() - StatusHeight(scale) - grown.LabelMargin, textWidth,
                         StatusHeight(scale))});
    const QSize message = MessageLine(scale);
    pieces.append({QStringLiteral("Label10"),
                   QRect(QPoint(places[0].x(), (table.height() - message.height()) / 2), message)});
    const int markerLeft = table.width() + (grown.MoneyPanelWidth - grown.MarkerSide) / 2;
    const QSize marker(grown.MarkerSide, grown.MarkerSide);
    pieces.append(
        {QStringLiteral("Image2"),
         QRect(QPoint(markerLeft, (card.height() - marker.height()) / 2 + grown.RowMargin), marker)});
    pieces.append({QStringLiteral("Image3"),
                   QRect(QPoint(markerLeft, (card.height() - marker.height()) / 2 + places[0].y()), marker)});
    // The plate of a sum: a line of its font, the larger of the two it takes, and its margins.
    const QFont plateFont = FontWithPointSize(QStringLiteral("MS Sans Serif"), GrownLength(16, scale));
    const QSize plate(grown.PlateWidth, QFontMetrics(plateFont).height() + GrownLength(4, scale));
    const int plateLeft = table.width() + grown.PlateLeft;
    pieces.append({QStringLiteral("Image4"), QRect(QPoint(plateLeft, grown.PlateMargin), plate)});
    pieces.append({QStringLiteral("Image5"),
                   QRect(QPoint(plateLeft, table.height() - plate.height() - grown.PlateMargin), plate)});
    // The bank's box: its picture in a frame above its plate.
    const int bankBox = GrownLength(QImage(QStringLiteral(":/pictures/BANK.png")).height(), scale) +
                        2 * grown.PlateMargin + 1 + plate.height();
    pieces.append(
        {QStringLiteral("Image6"), QRect(plateLeft, (table.height() - bankBox) / 2, plate.width(), bankBox)});
    for (std::size_t i = 0; i < grown.Buttons.size(); ++i) {
        pieces.append(
            {QStringLiteral("Button %1").arg(i + 1), grown.Buttons[i].translated(0, table.height())});
    }
    return pieces;
}

// The first two pieces that overlap, or one that leaves its panel, as a sentence; empty when none does.
QString Clash(QSize area, double scale) {
    const GrownTable grown = GrownTableAt(scale);
    const QSize tableSize = GrownTableSize(area, scale);
    const QRect table(QPoint(0, 0), tableSize);
    const QRect moneyPanel(tableSize.width(), 0, grown.MoneyPanelWidth, tableSize.height());
    const QRect buttonPanel(0, tableSize.height(), area.width(), grown.ButtonPanelHeight);
    const QList<Piece> pieces = Pieces(area, scale);
    for (const Piece& piece : pieces) {
        const QRect& panel = piece.Name.startsWith(QLatin1String("Image"))    ? moneyPanel
                             : piece.Name.startsWith(QLatin1String("Button")) ? buttonPanel
                                                                              : table;
        if (!panel.contains(piece.Place)) {
            return piece.Name + QStringLiteral(" leaves its panel");
        }
    }
    for (qsizetype i = 0; i < pieces.size(); ++i) {
        for (qsizetype j = i + 1; j < pieces.size(); ++j) {
            if (pieces[i].Place.intersects(pieces[j].Place)) {
                return pieces[i].Name + QStringLiteral(" overlaps ") + pieces[j].Name;
            }
        }
    }
    return {};
}
} // namespace

class TestGrownTable : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { StartTableTests(); }

    void grownSizesAtTheWindowsPlayersHave_data() {
        QTest::addColumn<QSize>("area");
        QTest::addColumn<double>("scale");
        QTest::addColumn<int>("moneyPanelWidth");
        QTest::addColumn<int>("buttonPanelHeight");
        QTest::addColumn<QRect>("lastButton");
        QTest::addColumn<int>("messageFont");
        QTest::addColumn<int>("markerSide");
        // The central area of the window below its menu bar. The smallest window is as designed.
        QTest::newRow("smallest window")
            << QSize(550, 382) << 1.0 << 59 << 41 << QRect(403, 5, 99, 32) << 21 << 32;
        QTest::newRow("800 x 600") << QSize(800, 582) << 1.5 << 88 << 62 << QRect(604, 8, 149, 48) << 32
                                   << 48;
        QTest::newRow("1280 x 800") << QSize(1280, 782) << 2.0 << 118 << 82 << QRect(806, 10, 198, 64) << 42
                                    << 64;
        QTest::newRow("1920 x 1080") << QSize(1920, 1062) << 2.0 << 118 << 82 << QRect(806, 10, 198, 64) << 42
                                     << 64;
        // At 1.75 the long message is 770 pixels: a table of 799 leaves gaps of 29 and it ends at 799.
        QTest::newRow("message just fits at 1.75")
            << QSize(902, 700) << 1.75 << 103 << 72 << QRect(705, 9, 173, 56) << 37 << 56;
        QTest::newRow("a pixel too narrow for 1.75")
            << QSize(901, 700) << 1.5 << 88 << 62 << QRect(604, 8, 149, 48) << 32 << 48;
        // At 2 both rows of 192, 80 pixels from the table's edges, and the 48-pixel message line between
        // them need a table 592 high, beside a button panel of 82.
        QTest::newRow("just high enough for 2")
            << QSize(1200, 674) << 2.0 << 118 << 82 << QRect(806, 10, 198, 64) << 42 << 64;
        QTest::newRow("a pixel too low for 2")
            << QSize(1200, 673) << 1.75 << 103 << 72 << QRect(705, 9, 173, 56) << 37 << 56;
    }

    // The rule alone: the scale chosen for an area, every size at it, and nothing of the table overlapping
    // another piece of it or leaving its panel.
    void grownSizesAtTheWindowsPlayersHave() {
        QFETCH(QSize, area);
        QFETCH(double, scale);
        QFETCH(int, moneyPanelWidth);
        QFETCH(int, buttonPanelHeight);
        QFETCH(QRect, lastButton);
        QFETCH(int, messageFont);
        QFETCH(int, markerSide);
        QCOMPARE(GrownTableScale(area, Deck, MessageLine), scale);
        const GrownTable grown = GrownTableAt(scale);
        QCOMPARE(grown.Scale, scale);
        QCOMPARE(grown.MoneyPanelWidth, moneyPanelWidth);
        QCOMPARE(grown.ButtonPanelHeight, buttonPanelHeight);
        QCOMPARE(grown.Buttons.back(), lastButton);
        QCOMPARE(grown.MessageFontHeight, messageFont);
        QCOMPARE(grown.MarkerSide, markerSide);
        // The rest grows by the same steps.
        QCOMPARE(grown.StatusFontHeight, GrownLength(19, scale));
        QCOMPARE(grown.ButtonFontHeight, GrownLength(19, scale));
        QCOMPARE(grown.RowMargin, GrownLength(ComputerRowTop, scale));
        QCOMPARE(grown.PlateWidth, moneyPanelWidth - 2 * GrownLength(3, scale));
        const QString clash = Clash(area, scale);
        QVERIFY2(clash.isEmpty(), qPrintable(clash));
    }

    // At scale 1 every size is the designed one, and the buttons of any scale stand side by side as
    // designed, none over the next.
    void buttonsStaySideBySide_data() {
        QTest::addColumn<double>("scale");
        for (const double scale : CardScales) {
            QTest::newRow(qPrintable(QString::number(scale))) << scale;
        }
    }
    void buttonsStaySideBySide() {
        QFETCH(double, scale);
        const GrownTable grown = GrownTableAt(scale);
        const GrownTable designed = GrownTableAt(1.0);
        const int designedLefts[] = {4, 104, 204, 303, 403};
        for (std::size_t i = 0; i < grown.Buttons.size(); ++i) {
            QCOMPARE(designed.Buttons[i], QRect(designedLefts[i], 5, 99, 32));
            QCOMPARE(grown.Buttons[i].left(), GrownLength(designedLefts[i], scale));
            QVERIFY(qAbs(grown.Buttons[i].width() - 99 * scale) <= 1);
            if (i > 0) {
                QVERIFY(grown.Buttons[i].left() > grown.Buttons[i - 1].right());
            }
        }
    }

    void theWindowGrowsWithTheCards_data() {
        QTest::addColumn<QSize>("window");
        QTest::addColumn<bool>("fitCards");
        QTest::addColumn<double>("scale");
        QTest::newRow("smallest window") << QSize(550, 400) << true << 1.0;
        QTest::newRow("1280 x 800") << QSize(1280, 800) << true << 2.0;
        QTest::newRow("1920 x 1080") << QSize(1920, 1080) << true << 2.0;
        QTest::newRow("1920 x 1080, cards not fitting") << QSize(1920, 1080) << false << 1.0;
    }

    // The real window after a deal, the computer's turn marker shown: every control at its grown size, the
    // fonts and the pictures too, every piece inside its panel and none over another.
    void theWindowGrowsWithTheCards() {
        QFETCH(QSize, window);
        QFETCH(bool, fitCards);
        QFETCH(double, scale);
        SeededRandom random(7);
        Table table(random, QStringLiteral("[Settings]\nFitCards=%1\n").arg(fitCards ? 1 : 0));
        table.Form.resize(window);
        table.Click("Button2");
        table.Form.Brain(Turn::Computer);
        QCOMPARE(table.Form.CardScale(), scale);
        const GrownTable grown = GrownTableAt(scale);
        const QWidget& area = *table.Form.centralWidget();
        if (fitCards) {
            QCOMPARE(GrownTableScale(area.size(), Deck, MessageLine), scale);
        }
        const auto& panel1 = Find<QFrame>(table.Form, QStringLiteral("Panel1"));
        const auto& panel2 = Find<QFrame>(table.Form, QStringLiteral("Panel2"));
        const auto& panel3 = Find<TQelPanel>(table.Form, QStringLiteral("Panel3"));
        QCOMPARE(panel2.width(), grown.MoneyPanelWidth);
        QCOMPARE(panel1.height(), grown.ButtonPanelHeight);
        QCOMPARE(panel3.size(), GrownTableSize(area.size(), scale));
        const char* buttons[] = {"Button2", "Button5", "Button6", "Button7", "Button4"};
        for (std::size_t i = 0; i < grown.Buttons.size(); ++i) {
            const auto& button = Find<TBtn3d>(table.Form, QString::fromLatin1(buttons[i]));
            QCOMPARE(button.geometry(), grown.Buttons[i]);
            QCOMPARE(button.font().pixelSize(), grown.ButtonFontHeight);
        }
        for (const char* name : {"Label1", "Label2"}) {
            QCOMPARE(Find<TableLabel>(table.Form, QString::fromLatin1(name)).font().pixelSize(),
                     grown.StatusFontHeight);
        }
        QCOMPARE(Find<TableLabel>(table.Form, QStringLiteral("Label10")).font().pixelSize(),
                 grown.MessageFontHeight);
        const auto& marker = Find<QLabel>(table.Form, QStringLiteral("Image2"));
        QVERIFY(marker.isVisible());
        QCOMPARE(marker.size(), QSize(grown.MarkerSide, grown.MarkerSide));
        QCOMPARE(marker.pixmap().deviceIndependentSize().toSize(), marker.size());
        if (scale == 2.0) {
            // Twice the designed size on a screen of ratio 1: the sharp copy of the art, pixel for pixel.
            QImage sharp(QStringLiteral(":/pictures/BrainComputer@2x.png"));
            sharp.setDevicePixelRatio(1);
            QCOMPARE(marker.pixmap().toImage().convertToFormat(QImage::Format_ARGB32),
                     sharp.convertToFormat(QImage::Format_ARGB32));
        }
        for (const char* name : {"Image4", "Image5", "Image6"}) {
            const auto& plate = Find<QLabel>(table.Form, QString::fromLatin1(name));
            QCOMPARE(plate.x(), grown.PlateLeft);
            QCOMPARE(plate.width(), grown.PlateWidth);
            QCOMPARE(plate.pixmap().deviceIndependentSize().toSize(), plate.size());
        }
        // The longest message of both languages, with a sum, on the message line.
        auto& message = Find<TableLabel>(table.Form, QStringLiteral("Label10"));
        // The designed table lets its longest messages run past its right edge; a grown one keeps them
        // inside.
        if (scale > 1) {
            message.SetCaption(LongestMessage(message.font()));
        }
        for (const QWidget* panel :
             {static_cast<const QWidget*>(&panel1), static_cast<const QWidget*>(&panel2),
              static_cast<const QWidget*>(&panel3)}) {
            const QString clash = ChildrenClash(*panel);
            QVERIFY2(clash.isEmpty(), qPrintable(clash));
        }
    }

    // The window shrinks and grows through every step of the cards, the table dealt: each time the panels
    // take their size and their place beside and below the table, and the cards theirs on it.
    void panelsFollowEveryStep() {
        SeededRandom random(7);
        Table table(random, QStringLiteral("[Settings]\nFitCards=1\n"));
        SizeTableArea(table.Form, QSize(1280, 782));
        table.Click("Button2");
        const auto& panel1 = Find<QFrame>(table.Form, QStringLiteral("Panel1"));
        const auto& panel2 = Find<QFrame>(table.Form, QStringLiteral("Panel2"));
        const auto& panel3 = Find<TQelPanel>(table.Form, QStringLiteral("Panel3"));
        const struct {
            QSize Area;
            double Scale;
        } steps[] = {{QSize(902, 700), 1.75}, {QSize(800, 582), 1.5},   {QSize(550, 382), 1.0},
                     {QSize(759, 441), 1.25}, {QSize(1920, 1062), 2.0}, {QSize(700, 450), 1.25}};
        for (const auto& step : steps) {
            SizeTableArea(table.Form, step.Area);
            const QString where =
                QStringLiteral("area %1 x %2").arg(step.Area.width()).arg(step.Area.height());
            QVERIFY2(table.Form.CardScale() == step.Scale, qPrintable(where));
            const GrownTable grown = GrownTableAt(step.Scale);
            QVERIFY2(panel3.size() == GrownTableSize(step.Area, step.Scale), qPrintable(where));
            QVERIFY2(CardOffItsPlace(table.Form).isEmpty(),
                     qPrintable(where + QStringLiteral(": ") + CardOffItsPlace(table.Form)));
            QTRY_VERIFY2(panel2.geometry() ==
                             QRect(panel3.width(), 0, grown.MoneyPanelWidth, panel3.height()),
                         qPrintable(where));
            QTRY_VERIFY2(panel1.geometry() ==
                             QRect(0, panel3.height(), step.Area.width(), grown.ButtonPanelHeight),
                         qPrintable(where));
        }
    }

    // The longest message of the language in use ends on the table: on a central area of 1015 pixels the
    // Russian one leaves the table a step below 2, the English one does not; each switch chooses again.
    void theLanguageChoosesTheStepAgain() {
        SeededRandom random(7);
        Table table(random, QStringLiteral("[Settings]\nFitCards=1\n"));
        SizeTableArea(table.Form, QSize(1015, 700));
        table.Click("Button2");
        QCOMPARE(table.Form.CardScale(), 1.75);
        Find<QAction>(table.Form, QStringLiteral("L2")).trigger();
        QCOMPARE(table.Form.CardScale(), 2.0);
        QCOMPARE(Find<QFrame>(table.Form, QStringLiteral("Panel2")).width(),
                 GrownTableAt(2.0).MoneyPanelWidth);
        QVERIFY2(CardOffItsPlace(table.Form).isEmpty(), qPrintable(CardOffItsPlace(table.Form)));
        Find<QAction>(table.Form, QStringLiteral("L1")).trigger();
        QCOMPARE(table.Form.CardScale(), 1.75);
        QCOMPARE(Find<QFrame>(table.Form, QStringLiteral("Panel2")).width(),
                 GrownTableAt(1.75).MoneyPanelWidth);
    }

private:
    // The first visible child of a panel that leaves it, or two that overlap; empty when none does.
    static QString ChildrenClash(const QWidget& panel) {
        QList<const QWidget*> shown;
        for (const QWidget* child : panel.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (!child->isVisible() || child->objectName().isEmpty()) {
                continue;
            }
            if (!panel.rect().contains(child->geometry())) {
                return child->objectName() + QStringLiteral(" leaves ") + panel.objectName();
            }
            for (const QWidget* other : shown) {
                if (child->geometry().intersects(other->geometry())) {
                    return child->objectName() + QStringLiteral(" overlaps ") + other->objectName();
                }
            }
            shown.append(child);
        }
        return {};
    }
};

QTEST_MAIN(TestGrownTable)
#include "tst_grown_table.moc"
