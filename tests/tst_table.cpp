// The card table played through its real handlers: every wait and question goes to a recording host,
// every random draw comes from a script, so each test states what happened in order.
#include "Bitmap.h"
#include "CaptionTable.h"
#include "Cards.h"
#include "ClassicLook.h"
#include "Computer.h"
#include "ModalAnswers.h"
#include "PlayedTable.h"
#include "QelPanel.h"
#include "RadioGroup.h"
#include "RealHost.h"
#include "RecordingHost.h"
#include "ResourceLibrary.h"
#include "ScriptedRandom.h"
#include "TableLabel.h"
#include "TableLayout.h"
#include "TableTesting.h"
#include "TemporaryWorkingDir.h"
#include "Unit2.h"
#include "Unit5.h"

#include <QAbstractButton>
#include <QFile>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLoggingCategory>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QtTest>

#include <memory>
#include <set>

namespace {
// The player's pair of aces beats the computer's pair of kings, whose draw of three brings nothing; the
// player's pair of deuces loses to them.
const std::vector<int> PlayerWins = {Code(14, S), Code(14, H), Code(7, C), Code(4, D), Code(9, S),
                                     Code(13, S), Code(13, C), Code(2, H), Code(5, D), Code(8, C),
                                     Code(3, S),  Code(6, S),  Code(11, D)};
const std::vector<int> ComputerWins = {Code(2, S),  Code(2, H),  Code(7, C), Code(4, D), Code(9, S),
                                       Code(13, S), Code(13, C), Code(3, H), Code(5, D), Code(8, C),
                                       Code(3, S),  Code(6, S),  Code(11, D)};

// The first and last columns of a money plate that its digits' colours reach.
std::pair<int, int> DigitColumns(const QImage& plate) {
    int first = plate.width();
    int last = -1;
    for (int y = 0; y < plate.height(); ++y) {
        for (int x = 0; x < plate.width(); ++x) {
            const QRgb pixel = plate.pixel(x, y) & 0xFFFFFF;
            if (pixel == 0x00FF00 || pixel == 0x008000) {
                first = std::min(first, x);
                last = std::max(last, x);
            }
        }
    }
    return {first, last};
}
} // namespace

class TestTable : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { StartTableTests(); }
    void startUpShowsANewGame();
    void layoutPlacesCardsInEqualColumns_data();
    void layoutPlacesCardsInEqualColumns();
    void layoutOfTheWholeTable();
    void cardScaleFitsTheTable_data();
    void cardScaleFitsTheTable();
    void dealAndDrawWithCardsFittingTheTable();
    void fittedCardsFollowEveryResize();
    void wholeDealPlayedThrough();
    void firstPhaseEndsWithTwoChecks();
    void foldGivesTheBankToTheOtherSide_data();
    void foldGivesTheBankToTheOtherSide();
    void circleLimitOffersRaisesWhileMovesRemain_data();
    void circleLimitOffersRaisesWhileMovesRemain();
    void tieSplitsTheBank();
    void drawWithoutSortingOrJokers();
    void markingOnlyDuringTheDraw();
    void gameOverAsksToPlayAgain_data();
    void gameOverAsksToPlayAgain();
    void newGameCancelsThePendingTurn();
    void raiseMenuEndsWithItsDeal_data();
    void raiseMenuEndsWithItsDeal();
    void languageSwitchChangesOnlyTexts();
    void languageSwitchSetsEveryCaption();
    void captionControlsAreFoundOnceByName_data();
    void captionControlsAreFoundOnceByName();
    void dialogsMadeLaterSpeakTheLanguageInUse();
    void languageSwitchShowsTheShowdownAgain();
    void questionButtonsInTheLanguage();
    void missingCardLibraryGivesWayToTheDefaultDeck();
    void buttonClickedAgainAfterItHidItself();
    void textsAreCutToTheirSlots_data();
    void textsAreCutToTheirSlots();
    void dealEndings_data();
    void dealEndings();
    void drawReportAtThePump_data();
    void drawReportAtThePump();
    void secondClickQueuedBehindTheLastCall();
    void newGameQueuedIntoTheDrawReport_data();
    void newGameQueuedIntoTheDrawReport();
    void speechVariantIsNotTheDecisionsDraw();
    void platesStayInTheMoneyPanel_data();
    void platesStayInTheMoneyPanel();
    void platesShowEveryDigit_data();
    void platesShowEveryDigit();
};

void TestTable::startUpShowsANewGame() {
    ScriptedRandom random({0});
    Table table(random);
    QCOMPARE(table.State().PlayerMoney, 500);
    QCOMPARE(table.State().ComputerMoney, 500);
    QCOMPARE(table.State().Bank, 0);
    QVERIFY(table.State().NoDealYet);
    QCOMPARE(ShownButtons(table.Form), QStringLiteral("D...."));
    QCOMPARE(table.Message(), SpeechText(Speech::NewGame));
    QCOMPARE(SpeechOf(Find<TableLabel>(table.Form, QStringLiteral("Label10"))), Speech::NewGame);
    QCOMPARE(table.Caption("Button2"), Text(1));
    QCOMPARE(table.Form.windowTitle(), Text(41));
    QCOMPARE(table.Form.RaisePictures().size(), 5);
    // A second activation reads nothing and starts nothing: the script holds no more draws.
    table.Form.FormActivate();
    QVERIFY(random.ScriptUsedUp());
    QCOMPARE(table.State().StartupDone, 1);
}

void TestTable::layoutPlacesCardsInEqualColumns_data() {
    QTest::addColumn<QSize>("table");
    QTest::addColumn<QSize>("card");
    QTest::addColumn<QList<int>>("columns");
    QTest::addColumn<int>("playerRowTop");
    QTest::newRow("573x363, 59x80") << QSize(573, 363) << QSize(59, 80) << QList<int>{46, 151, 256, 361, 466}
                                    << 243;
    QTest::newRow("483x313, 71x96") << QSize(483, 313) << QSize(71, 96) << QList<int>{21, 113, 205, 297, 389}
                                    << 177;
    // The gap truncates toward zero: -9, not -10, and the cards overlap.
    QTest::newRow("300x250, 71x96") << QSize(300, 250) << QSize(71, 96) << QList<int>{-9, 53, 115, 177, 239}
                                    << 114;
}

void TestTable::layoutPlacesCardsInEqualColumns() {
    QFETCH(QSize, table);
    QFETCH(QSize, card);
    QFETCH(QList<int>, columns);
    QFETCH(int, playerRowTop);
    const auto places = CardSlotsFor(table.width(), table.height(), card.width(), card.height());
    QCOMPARE(PlayerRowTopFor(table.height(), card.height()), playerRowTop);
    for (int i = 0; i < 5; ++i) {
        QCOMPARE(places[static_cast<std::size_t>(i)], QPoint(columns[i], playerRowTop));
        QCOMPARE(places[static_cast<std::size_t>(i + 5)], QPoint(columns[i], ComputerRowTop));
    }
}

void TestTable::layoutOfTheWholeTable() {
    ScriptedRandom random({0});
    Table table(random);
    auto& panel = Find<TQelPanel>(table.Form, QStringLiteral("Panel3"));
    SizeTable(table.Form, QSize(573, 363));
    QCOMPARE(panel.size(), QSize(573, 363));
    // The standard deck's cards are 71 x 96: five columns with gaps of 36, the player's row at 227.
    QCOMPARE(QSize(table.Form.CardWidth(), table.Form.CardHeight()), QSize(71, 96));
    QCOMPARE(table.Form.CardSlots()[0], QPoint(36, 227));
    QCOMPARE(table.Form.CardSlots()[9], QPoint(464, 40));
    // Before the first deal every card stays parked outside the table.
    for (int number = 1; number <= 10; ++number) {
        QCOMPARE(table.Form.FindCardControl(number)->x(), ParkedLeft);
    }
    const auto& label1 = Find<TableLabel>(table.Form, QStringLiteral("Label1"));
    const auto& label2 = Find<TableLabel>(table.Form, QStringLiteral("Label2"));
    const auto& label10 = Find<TableLabel>(table.Form, QStringLiteral("Label10"));
    QCOMPARE(label1.pos(), QPoint(36, 10));
    QCOMPARE(label2.pos(), QPoint(36, 363 - label2.height() - 10));
    QCOMPARE(label10.pos(), QPoint(36, (363 - label10.height()) / 2));
    QCOMPARE(Find<QLabel>(table.Form, QStringLiteral("Image2")).y(), 72);
    QCOMPARE(Find<QLabel>(table.Form, QStringLiteral("Image3")).y(), 259);
    const auto& bank = Find<QLabel>(table.Form, QStringLiteral("Image6"));
    QCOMPARE(bank.y(), (363 - bank.height()) / 2);
    QCOMPARE(bank.width(), 53);
}

// The message line of the table: a 21-pixel Times line with its one-pixel halo.
constexpr int MessageHeight = 26;

void TestTable::cardScaleFitsTheTable_data() {
    QTest::addColumn<QSize>("table");
    QTest::addColumn<QSize>("deck");
    QTest::addColumn<double>("scale");
    // The tables of windows of these sizes (the smallest window is 550 x 400). Enlarged cards keep the gaps
    // of the deck's own size on the smallest table: (491 - 5 x 71) / 6 = 22 pixels, 21 for a 72-pixel deck.
    QTest::newRow("smallest window") << QSize(491, 341) << QSize(71, 96) << 1.0;
    // 1.25 makes cards 89 wide, with gaps of 16.
    QTest::newRow("600 x 450") << QSize(541, 391) << QSize(71, 96) << 1.0;
    // 1.75 leaves gaps of 20, 2 leaves 5.
    QTest::newRow("800 x 600") << QSize(741, 541) << QSize(71, 96) << 1.5;
    QTest::newRow("1280 x 800") << QSize(1221, 741) << QSize(71, 96) << 2.0;
    QTest::newRow("1920 x 1080") << QSize(1861, 1021) << QSize(71, 96) << 2.0;
    // At twice its size the deck is 142 x 192: both rows with the message line between them need a height of
    // 2 x 40 + 2 x 192 + 26 = 490, five columns with six gaps of 22 a width of 842; one pixel less of either
    // gives 1.75.
    QTest::newRow("just high enough for 2") << QSize(1000, 490) << QSize(71, 96) << 2.0;
    QTest::newRow("a pixel too low for 2") << QSize(1000, 489) << QSize(71, 96) << 1.75;
    QTest::newRow("just wide enough for 2") << QSize(842, 800) << QSize(71, 96) << 2.0;
    QTest::newRow("a pixel too narrow for 2") << QSize(841, 800) << QSize(71, 96) << 1.75;
    // A deck too wide for the smallest table keeps no least gap, only the cards apart and inside: at 1.25
    // its cards are 188 wide. A gap of -1 / 6 truncates to 0, yet the last card would stick out by a pixel.
    QTest::newRow("188 wide, just wide enough") << QSize(940, 800) << QSize(150, 100) << 1.25;
    QTest::newRow("188 wide, a pixel too narrow") << QSize(939, 800) << QSize(150, 100) << 1.0;
    // A taller deck. Where not even its own size fits, it keeps that size, and the cards overlap.
    QTest::newRow("72 x 112, smallest window") << QSize(491, 341) << QSize(72, 112) << 1.0;
    QTest::newRow("72 x 112, 300 x 250") << QSize(300, 250) << QSize(72, 112) << 1.0;
    // 1.75 makes cards 126 wide, with gaps of 18.
    QTest::newRow("72 x 112, 800 x 600") << QSize(741, 541) << QSize(72, 112) << 1.5;
    QTest::newRow("72 x 112, 1280 x 800") << QSize(1221, 741) << QSize(72, 112) << 2.0;
    // A wide deck on a wide table: the columns decide (1.75 makes cards 262 wide, 1310 in all).
    QTest::newRow("150 x 100, 1280 x 800") << QSize(1221, 741) << QSize(150, 100) << 1.5;
}

void TestTable::cardScaleFitsTheTable() {
    QFETCH(QSize, table);
    QFETCH(QSize, deck);
    QFETCH(double, scale);
    QCOMPARE(FittingCardScale(table.width(), table.height(), deck, MessageHeight), scale);
}

// With the cards fitting a large table, a deal and a draw run through the real handlers at twice the
// deck's size: every card at its place, pictures from the deck's sharp copies, the flips' pauses as at
// the deck's size, the hit area and the exchange banner as large as the card.
void TestTable::dealAndDrawWithCardsFittingTheTable() {
    const std::vector<int> deck = {Code(14, S), Code(14, H), Code(7, C),  Code(4, D), Code(9, S),
                                   Code(13, S), Code(13, C), Code(2, H),  Code(5, D), Code(8, C),
                                   Code(3, S),  Code(6, S),  Code(11, D), Code(10, C)};
    ScriptedRandom random({0, 0}, {0.3, 0.5});
    random.StackDeck(deck);
    Table table(random, QStringLiteral("[Settings]\nFitCards=1\n"));
    QVERIFY(Find<QAction>(table.Form, QStringLiteral("FitCards1")).isChecked());
    SizeTable(table.Form, QSize(1200, 700));
    QCOMPARE(table.Form.CardScale(), 2.0);
    QCOMPARE(QSize(table.Form.CardWidth(), table.Form.CardHeight()), QSize(142, 192));
    const auto library = ResourceLibrary::Open(QStringLiteral("coloda00.col"));
    QVERIFY(library);
    // At twice the size on a screen of ratio 1 a card shows its sharp picture pixel for pixel.
    const auto showsSharpFaces = [&](int first, int last) {
        for (int number = first; number <= last; ++number) {
            const THotCard* card = table.Form.FindCardControl(number);
            const QString name = QString::fromStdString(engine::CardResourceName(card->CardCode()));
            const QImage sharp = library->LoadBitmap(name + QStringLiteral("@2x"));
            if (card->FacePicture().convertToFormat(QImage::Format_ARGB32) !=
                sharp.convertToFormat(QImage::Format_ARGB32)) {
                return QStringLiteral("Card%1 (%2)").arg(number).arg(name);
            }
        }
        return QString();
    };

    table.Host.Calls.clear();
    table.Click("Button2");
    QVERIFY2(CardOffItsPlace(table.Form).isEmpty(), qPrintable(CardOffItsPlace(table.Form)));
    // The panels grown with the cards leave a table of 1200 - 59 = 1141 pixels: gaps of (1141 - 5 x 142) / 6
    // = 71, and the last column starts after five gaps and four cards, the row twice as far from the top.
    QCOMPARE(table.Form.FindCardControl(10)->pos(), QPoint(5 * 71 + 4 * 142, 2 * ComputerRowTop));
    QVERIFY2(showsSharpFaces(1, 10).isEmpty(), qPrintable(showsSharpFaces(1, 10)));
    QCOMPARE(table.Form.FindCardControl(1)->CardState(), CardShows::Face);
    QCOMPARE(table.Form.FindCardControl(6)->CardState(), CardShows::Back);
    QCOMPARE(LogicalSize(table.Form.FindCardControl(6)->BackPicture()), QSize(142, 192));
    // Five cards turned face up with the pauses of the deck's size: 40 ms each.
    QCOMPARE(table.Host.SleptMilliseconds(), 5 * 40);

    Raise(table.Form, engine::Raise5);
    QVERIFY(RunComputerTurn(table.Form)); // the pair of kings calls
    QVERIFY(table.State().MarkingAllowed);
    // A click near the bottom right of the large card, outside where a card of the deck's size would end.
    THotCard* marked = table.Form.FindCardControl(2);
    QTest::mouseClick(marked, Qt::LeftButton, {}, QPoint(130, 180));
    QCOMPARE(CardMarkOf(*marked), CardMark::ToExchange);
    const int largeBanner = BannerHeight(marked->Picture());

    // Off and on again mid-draw: the cards take the deck's size and back at once, the mark stays.
    auto& item = Find<QAction>(table.Form, QStringLiteral("FitCards1"));
    item.trigger();
    QCOMPARE(table.Form.CardScale(), 1.0);
    QCOMPARE(marked->size(), QSize(71, 96));
    QVERIFY2(CardOffItsPlace(table.Form).isEmpty(), qPrintable(CardOffItsPlace(table.Form)));
    QCOMPARE(CardMarkOf(*marked), CardMark::ToExchange);
    const int plainBanner = BannerHeight(marked->Picture());
    QVERIFY(plainBanner > 0);
    QVERIFY2(qAbs(largeBanner - 2 * plainBanner) <= 2,
             qPrintable(QStringLiteral("banners of %1 and %2 rows").arg(largeBanner).arg(plainBanner)));
    item.trigger();
    QCOMPARE(table.Form.CardScale(), 2.0);
    QCOMPARE(BannerHeight(marked->Picture()), largeBanner);

    table.Host.Calls.clear();
    table.Click("Button4");
    QCOMPARE(table.State().ExchangeCount, 1);
    QVERIFY2(CardOffItsPlace(table.Form).isEmpty(), qPrintable(CardOffItsPlace(table.Form)));
    QVERIFY2(showsSharpFaces(1, 5).isEmpty(), qPrintable(showsSharpFaces(1, 5)));
    QCOMPARE(table.Form.FindCardControl(2)->CardState(), CardShows::Face);
    // The computer's report, then the player's cards turned down (20 ms each) and up (40 ms each).
    QCOMPARE(table.Host.SleptMilliseconds(), 500 + 5 * 20 + 5 * 40);
    QCOMPARE(ShownButtons(table.Form), QStringLiteral("..BCF"));
    QVERIFY(random.ScriptUsedUp());
}

// Every resize chooses the scale again, and the cards on the table take their new size and places at
// once; cards not yet dealt stay parked.
void TestTable::fittedCardsFollowEveryResize() {
    const std::vector<int> deck = {Code(14, S), Code(14, H), Code(7, C), Code(4, D), Code(9, S),
                                   Code(13, S), Code(13, C), Code(2, H), Code(5, D), Code(8, C)};
    ScriptedRandom random({0});
    random.StackDeck(deck);
    Table table(random, QStringLiteral("[Settings]\nFitCards=1\n"));
    SizeTable(table.Form, QSize(1200, 700));
    QCOMPARE(table.Form.CardScale(), 2.0);
    QCOMPARE(table.Form.FindCardControl(1)->x(), ParkedLeft);
    table.Click("Button2");
    // The sizes of the window's central area, which the table shares with the panels that grow with it.
    const struct {
        QSize Area;
        double Scale;
        QSize Card;
    } steps[] = {
        {QSize(759, 441), 1.25, QSize(89, 120)},  {QSize(900, 641), 1.75, QSize(124, 168)},
        {QSize(550, 382), 1.0, QSize(71, 96)},    {QSize(859, 561), 1.5, QSize(106, 144)},
        {QSize(1459, 941), 2.0, QSize(142, 192)},
    };
    for (const auto& step : steps) {
        SizeTableArea(table.Form, step.Area);
        const QString where = QStringLiteral("area %1 x %2").arg(step.Area.width()).arg(step.Area.height());
        QVERIFY2(table.Form.CardScale() == step.Scale, qPrintable(where));
        QVERIFY2(table.Form.FindCardControl(7)->size() == step.Card, qPrintable(where));
        QVERIFY2(CardOffItsPlace(table.Form).isEmpty(),
                 qPrintable(where + QStringLiteral(": ") + CardOffItsPlace(table.Form)));
        QVERIFY2(LogicalSize(table.Form.FindCardControl(3)->FacePicture()) == step.Card, qPrintable(where));
    }
    QVERIFY(table.Host.CallsOf(QStringLiteral("message")).isEmpty());
}

// A whole deal through every kind of step: start money 500, three circles, the player opens with
// "$$", the computer raises by 5, the player calls, marks two cards and draws, both check, the showdown.
void TestTable::wholeDealPlayedThrough() {
    // The player holds a pair of aces, the computer a pair of kings; the deck then holds the computer's
    // three new cards and the player's two.
    const std::vector<int>& deck = WholeDealDeck;
    ScriptedRandom random({0, 0, 0, 0, 0, 0}, {0.65, 0.5, 0.1});
    random.StackDeck(deck);
    Table table(random, QStringLiteral("[Settings]\nCycles=3\n"));
    table.Click("Button2");
    const TableState& state = table.State();
    QVERIFY(!state.NoDealYet);
    QCOMPARE(table.Hand(state.PlayerHand), QStringLiteral("11 22 29 49 52"));
    QCOMPARE(table.Hand(state.ComputerHand), QStringLiteral("4 15 26 45 46"));
    QCOMPARE(state.PlayerMoney, 495);
    QCOMPARE(state.ComputerMoney, 495);
    QCOMPARE(state.Bank, 10);
    QCOMPARE(ShownButtons(table.Form), QStringLiteral("..BCF"));
    QCOMPARE(table.Caption("Button5"), Text(2));
    QCOMPARE(table.Caption("Button6"), Text(3));
    QVERIFY(table.BrainShown("Image3"));
    QCOMPARE(Find<TableLabel>(table.Form, QStringLiteral("Label2")).Caption(), Text(9));
    QVERIFY(Find<TableLabel>(table.Form, QStringLiteral("Label1")).Caption().isEmpty());

    Raise(table.Form, engine::Raise10);
    QCOMPARE(state.PlayerMoney, 485);
    QCOMPARE(state.Bank, 20);
    QCOMPARE(state.LastRaise, 10);
    QCOMPARE(ShownButtons(table.Form), QStringLiteral("....."));
    QVERIFY(table.BrainShown("Image2"));
    QVERIFY(table.Message().isEmpty());

    QVERIFY(RunComputerTurn(table.Form));
    QCOMPARE(state.ComputerMoney, 480);
    QCOMPARE(state.Bank, 35);
    QCOMPARE(state.LastRaise, 5);
    QCOMPARE(table.Message(), SpeechText(Speech::ComputerRaises) + QStringLiteral(" 5 ") + Text(71));
    QCOMPARE(ShownButtons(table.Form), QStringLiteral("..BCF"));
    QCOMPARE(table.Caption("Button5"), Text(7));
    QCOMPARE(table.Caption("Button6"), Text(6));
    QVERIFY(table.BrainShown("Image3"));

    table.Click("Button6");
    QCOMPARE(state.PlayerMoney, 480);
    QCOMPARE(state.Bank, 40);
    QCOMPARE(table.Message(), SpeechText(Speech::PlayerCallsBeforeDraw));
    QCOMPARE(ShownButtons(table.Form), QStringLiteral(".X..."));
    QVERIFY(state.MarkingAllowed);
    QVERIFY(!table.BrainShown("Image2") && !table.BrainShown("Image3"));

    QTest::mouseClick(table.Form.FindCardControl(1), Qt::LeftButton);
    QTest::mouseClick(table.Form.FindCardControl(2), Qt::LeftButton);
    QCOMPARE(CardMarkOf(*table.Form.FindCardControl(1)), CardMark::ToExchange);
    table.Host.Calls.clear();
    table.Click("Button4");
    // The computer reports and pauses before it changes its three unkept cards, first from the deck.
    const QStringList calls = table.Host.Calls;
    QVERIFY(calls.indexOf(QStringLiteral("process")) >= 0);
    QCOMPARE(calls.at(calls.indexOf(QStringLiteral("process")) + 1), QStringLiteral("sleep 500"));
    QCOMPARE(table.Hand(state.ComputerHand), QStringLiteral("5 17 39 45 46"));
    QCOMPARE(table.Hand(state.PlayerHand), QStringLiteral("2 29 34 49 52"));
    // The records of the cards drawn know their suit and rank, whatever the cards on the table show.
    for (const engine::Hand* hand : {&state.PlayerHand, &state.ComputerHand}) {
        for (const engine::HandCard& card : *hand) {
            QCOMPARE(card.Suit, engine::CardSuit(card.Code));
            QCOMPARE(card.Rank, engine::CardRank(card.Code));
        }
    }
    QCOMPARE(state.ExchangeCount, 1);
    QVERIFY(!state.MarkingAllowed);
    QCOMPARE(state.LastRaise, 0);
    QCOMPARE(CardMarkOf(*table.Form.FindCardControl(1)), CardMark::Kept);
    QCOMPARE(ShownButtons(table.Form), QStringLiteral("..BCF"));
    QCOMPARE(table.Caption("Button5"), Text(2));

    table.Click("Button6");
    QCOMPARE(table.Message(), SpeechText(Speech::PlayerChecksFirst));
    QVERIFY(RunComputerTurn(table.Form));
    QCOMPARE(state.ShowdownBank, 40);
    QCOMPARE(state.PlayerMoney, 520);
    QCOMPARE(state.ComputerMoney, 480);
    QCOMPARE(state.Bank, 0);
    QCOMPARE(table.Message(), SpeechText(Speech::PlayerWinsShowdown) + QStringLiteral(" 40 ") + Text(71));
    QCOMPARE(Find<TableLabel>(table.Form, QStringLiteral("Label1")).Caption(), Text(9));
    QCOMPARE(ShownButtons(table.Form), QStringLiteral("D...."));
    for (int number = 6; number <= 10; ++number) {
        QCOMPARE(table.Form.FindCardControl(number)->CardState(), CardShows::Face);
    }
    QVERIFY(random.ScriptUsedUp());
}

void TestTable::firstPhaseEndsWithTwoChecks() {
    // The computer holds a pair of kings and checks back (0.1); the next deal it opens, after a second.
    const std::vector<int> deck = {Code(14, S), Code(14, H), Code(7, C), Code(4, D), Code(9, S),
                                   Code(13, S), Code(13, C), Code(2, H), Code(5, D), Code(8, C)};
    ScriptedRandom random({0, 0, 0}, {0.1});
    random.StackDeck(deck);
    random.StackDeck(deck);
    Table table(random);
    table.Click("Button2");
    table.Click("Button6");
    QCOMPARE(table.Message(), SpeechText(Speech::PlayerChecksFirst));
    QVERIFY(RunComputerTurn(table.Form));
    QCOMPARE(table.Message(), SpeechText(Speech::ComputerChecksBeforeDraw));
    QCOMPARE(ShownButtons(table.Form), QStringLiteral("D...."));
    QCOMPARE(table.State().Bank, 10);
    QCOMPARE(table.State().PlayerMoney, 495);

    table.Click("Button2");
    QCOMPARE(table.State().Bank, 20);
    QVERIFY(!table.State().PlayerOpens);
    QCOMPARE(ShownButtons(table.Form), QStringLiteral("....."));
    QVERIFY(Find<QTimer>(table.Form, QStringLiteral("Timer1")).isActive());
    QVERIFY(table.BrainShown("Image2"));
    QVERIFY(random.ScriptUsedUp());
}

void TestTable::foldGivesTheBankToTheOtherSide_data() {
    QTest::addColumn<bool>("playerFolds");
    QTest::addColumn<int>("playerMoney");
    QTest::addColumn<int>("computerMoney");
    QTest::addColumn<Speech>("slot");
    // The player folds at once: the antes go to the computer.
    QTest::newRow("player folds") << true << 495 << 505 << Speech::PlayerFolds;
    // The player bets 5 and the computer, with a pair of kings, folds (0.05): the player takes 15.
    QTest::newRow("computer folds") << false << 505 << 495 << Speech::ComputerFolds;
}

void TestTable::foldGivesTheBankToTheOtherSide() {
    QFETCH(bool, playerFolds);
    QFETCH(int, playerMoney);
    QFETCH(int, computerMoney);
    QFETCH(Speech, slot);
    const std::vector<int> deck = {Code(14, S), Code(14, H), Code(7, C), Code(4, D), Code(9, S),
                                   Code(13, S), Code(13, C), Code(2, H), Code(5, D), Code(8, C)};
    ScriptedRandom random({0, 0}, playerFolds ? std::deque<double>{} : std::deque<double>{0.05});
    random.StackDeck(deck);
    Table table(random);
    table.Click("Button2");
    if (playerFolds) {
        table.Click("Button7");
    } else {
        Raise(table.Form, engine::Raise5);
        QVERIFY(RunComputerTurn(table.Form));
    }
    QCOMPARE(table.State().PlayerMoney, playerMoney);
    QCOMPARE(table.State().ComputerMoney, computerMoney);
    QCOMPARE(table.State().Bank, 0);
    QCOMPARE(table.Message(), SpeechText(slot));
    QCOMPARE(ShownButtons(table.Form), QStringLiteral("D...."));
    // Nobody is broke, so nothing is asked; the computer's cards stay face down after a fold.
    QVERIFY(table.Host.CallsOf(QStringLiteral("confirm")).isEmpty());
    QCOMPARE(table.Form.FindCardControl(6)->CardState(), CardShows::Back);
    QVERIFY(random.ScriptUsedUp());
}

void TestTable::circleLimitOffersRaisesWhileMovesRemain_data() {
    QTest::addColumn<int>("cycles");
    QTest::newRow("3 circles") << 3;
    QTest::newRow("no limit") << 99;
}

// The player raises and the computer, with a full house, raises back each time (0.95) until its last
// circle, where it calls at once without a draw.
void TestTable::circleLimitOffersRaisesWhileMovesRemain() {
    QFETCH(int, cycles);
    const std::vector<int> deck = {Code(14, S), Code(14, H), Code(7, C),  Code(4, D), Code(9, S),
                                   Code(13, S), Code(13, C), Code(13, H), Code(5, D), Code(5, C)};
    const int computerRaises = cycles - 1;
    std::deque<int> integers = {0};
    integers.insert(integers.end(), static_cast<std::size_t>(computerRaises) + 1, 0);
    ScriptedRandom random(integers, std::deque<double>(static_cast<std::size_t>(computerRaises), 0.95));
    random.StackDeck(deck);
    Table table(random, QStringLiteral("[Settings]\nCycles=%1\n").arg(cycles));
    table.Click("Button2");
    for (int move = 1; move <= computerRaises; ++move) {
        Raise(table.Form, engine::Raise5);
        QVERIFY(RunComputerTurn(table.Form));
        QCOMPARE(table.State().ComputerLastMove, engine::Raise25);
        // The player may raise again only while he has made fewer than cycles - 1 moves.
        const bool raiseOffered = move < cycles - 1;
        QCOMPARE(ShownButtons(table.Form), raiseOffered ? QStringLiteral("..BCF") : QStringLiteral("...CF"));
    }
    // The player calls the computer's last raise, and the draw opens.
    table.Click("Button6");
    QCOMPARE(ShownButtons(table.Form), QStringLiteral(".X..."));
    QCOMPARE(table.State().PlayerMoney + table.State().ComputerMoney + table.State().Bank, 1000);
    QVERIFY(random.ScriptUsedUp());
}

void TestTable::tieSplitsTheBank() {
    // Two straights from five to nine: the player bets 5, the computer calls (0.05), both stand pat
    // (the computer draws no card whatever its real), both check, and the showdown splits the bank of 20.
    const std::vector<int> deck = {Code(5, S), Code(6, S), Code(7, C), Code(8, D), Code(9, H),
                                   Code(5, C), Code(6, C), Code(7, D), Code(8, H), Code(9, S)};
    ScriptedRandom random({0, 0, 0, 0}, {0.05, 0.5, 0.05});
    random.StackDeck(deck);
    Table table(random);
    table.Click("Button2");
    Raise(table.Form, engine::Raise5);
    QVERIFY(RunComputerTurn(table.Form));
    QCOMPARE(table.Message(), SpeechText(Speech::ComputerCallsBeforeDraw));
    table.Click("Button4");
    table.Click("Button6");
    QVERIFY(RunComputerTurn(table.Form));
    QCOMPARE(table.State().PlayerMoney, 500);
    QCOMPARE(table.State().ComputerMoney, 500);
    QCOMPARE(table.State().Bank, 0);
    QCOMPARE(table.Message(), Text(159));
    QVERIFY(random.ScriptUsedUp());
}

void TestTable::drawWithoutSortingOrJokers() {
    // The jokers lie on top of the deck; with jokers off the deal passes over them. Unsorted, the cards
    // stay in the order dealt and a new card takes the place of the one it replaces.
    const std::vector<int> deck = {
        53,          54,         Code(9, S), Code(3, D), Code(14, S), Code(12, C), Code(14, H), Code(13, S),
        Code(13, C), Code(2, H), Code(5, D), Code(8, C), Code(3, S),  Code(6, S),  Code(11, D), Code(10, C)};
    ScriptedRandom random({0, 0}, {0.3, 0.5});
    random.StackDeck(deck);
    Table table(random, QStringLiteral("[Settings]\nJokers=0\nSort=0\n"));
    table.Click("Button2");
    QCOMPARE(table.Hand(table.State().PlayerHand), QStringLiteral("29 7 49 42 52"));
    Raise(table.Form, engine::Raise5);
    QVERIFY(RunComputerTurn(table.Form)); // the pair of kings calls
    QTest::mouseClick(table.Form.FindCardControl(2), Qt::LeftButton);
    table.Click("Button4");
    // The computer keeps its kings and changes its first three cards; the player's second card is next.
    QCOMPARE(table.Hand(table.State().ComputerHand), QStringLiteral("45 46 5 17 39"));
    QCOMPARE(table.Hand(table.State().PlayerHand), QStringLiteral("29 34 49 42 52"));
    QVERIFY(random.ScriptUsedUp());
}

void TestTable::markingOnlyDuringTheDraw() {
    const std::vector<int> deck = {Code(14, S), Code(14, H), Code(7, C), Code(4, D), Code(9, S),
                                   Code(13, S), Code(13, C), Code(2, H), Code(5, D), Code(8, C)};
    ScriptedRandom random({0, 0}, {0.3});
    random.StackDeck(deck);
    Table table(random);
    table.Click("Button2");
    THotCard* card = table.Form.FindCardControl(3);
    QTest::mouseClick(card, Qt::LeftButton);
    QCOMPARE(CardMarkOf(*card), CardMark::Kept);
    Raise(table.Form, engine::Raise5);
    QVERIFY(RunComputerTurn(table.Form));
    QVERIFY(table.State().MarkingAllowed);
    QCOMPARE(card->cursor().shape(), Qt::PointingHandCursor);
    const QImage plain = card->Picture();
    QTest::mouseClick(card, Qt::LeftButton);
    QCOMPARE(CardMarkOf(*card), CardMark::ToExchange);
    QVERIFY(card->Picture() != plain);
    // A double click is one click and one double click: the card stays marked.
    QTest::mouseDClick(card, Qt::LeftButton);
    QCOMPARE(CardMarkOf(*card), CardMark::ToExchange);
    QTest::mouseClick(card, Qt::LeftButton);
    QCOMPARE(CardMarkOf(*card), CardMark::Kept);
    QCOMPARE(card->Picture(), plain);
}

void TestTable::gameOverAsksToPlayAgain_data() {
    QTest::addColumn<bool>("answer");
    QTest::newRow("yes") << true;
    QTest::newRow("no") << false;
}

// With a start money of 5 the ante takes everything; the player's fold leaves him at 0.
void TestTable::gameOverAsksToPlayAgain() {
    QFETCH(bool, answer);
    const std::vector<int> deck = {Code(14, S), Code(14, H), Code(7, C), Code(4, D), Code(9, S),
                                   Code(13, S), Code(13, C), Code(2, H), Code(5, D), Code(8, C)};
    ScriptedRandom random(answer ? std::deque<int>{0, 0, 0} : std::deque<int>{0, 0});
    random.StackDeck(deck);
    Table table(random, QStringLiteral("[Settings]\nMaxMoney=5\n"));
    table.Host.ConfirmAnswers = {answer};
    table.Click("Button2");
    table.Click("Button7");
    QCOMPARE(table.Host.CallsOf(QStringLiteral("confirm")),
             QStringList{QStringLiteral("confirm ") + Text(157)});
    if (answer) {
        QCOMPARE(table.State().PlayerMoney, 5);
        QCOMPARE(table.State().ComputerMoney, 5);
        QVERIFY(table.State().NoDealYet);
        QCOMPARE(table.Form.FindCardControl(1)->y(), GatheredTop);
        QVERIFY(table.Form.isVisible());
    } else {
        QVERIFY(!table.Form.isVisible());
    }
    QVERIFY(random.ScriptUsedUp());
}

void TestTable::newGameCancelsThePendingTurn() {
    const std::vector<int> deck = {Code(14, S), Code(14, H), Code(7, C), Code(4, D), Code(9, S),
                                   Code(13, S), Code(13, C), Code(2, H), Code(5, D), Code(8, C)};
    ScriptedRandom random({0, 0});
    random.StackDeck(deck);
    Table table(random);
    table.Click("Button2");
    Raise(table.Form, engine::Raise15);
    QVERIFY(Find<QTimer>(table.Form, QStringLiteral("Timer1")).isActive());
    Find<QAction>(table.Form, QStringLiteral("N8")).trigger();
    QVERIFY(!Find<QTimer>(table.Form, QStringLiteral("Timer1")).isActive());
    QCOMPARE(table.State().PlayerMoney, 500);
    QCOMPARE(table.State().Bank, 0);
    QCOMPARE(ShownButtons(table.Form), QStringLiteral("D...."));
    QVERIFY(table.Message() == SpeechText(Speech::NewGame));
    // The cards of the interrupted deal stay where they were until the next deal.
    QCOMPARE(table.Form.FindCardControl(1)->pos(), table.Form.CardSlots()[0]);
    QVERIFY(random.ScriptUsedUp());
}

void TestTable::raiseMenuEndsWithItsDeal_data() {
    QTest::addColumn<bool>("fold");
    QTest::addColumn<int>("playerMoney");
    QTest::addColumn<int>("computerMoney");
    // With the menu open, the player's fold (a screen reader presses a button the menu does not cover) or a
    // New game ends the deal: the menu closes, and an amount from it afterwards bets nothing.
    QTest::newRow("a fold") << true << 495 << 505;
    QTest::newRow("a New game") << false << 500 << 500;
}

void TestTable::raiseMenuEndsWithItsDeal() {
    QFETCH(bool, fold);
    ScriptedRandom random({0, 0});
    random.StackDeck(PlayerWins);
    Table table(random);
    table.Click("Button2");
    table.Click("Button5");
    auto& menu = Find<QMenu>(table.Form, QStringLiteral("PopupMenu2"));
    QVERIFY(menu.isVisible());
    if (fold) {
        table.Click("Button7");
    } else {
        Find<QAction>(table.Form, QStringLiteral("N8")).trigger();
    }
    QVERIFY(!menu.isVisible());
    const QString message = table.Message();

    for (QAction* item : menu.actions()) {
        item->trigger();
    }

    QTEST(table.State().PlayerMoney, "playerMoney");
    QTEST(table.State().ComputerMoney, "computerMoney");
    QCOMPARE(table.State().Bank, 0);
    QCOMPARE(ShownButtons(table.Form), QStringLiteral("D...."));
    QVERIFY(!Find<QTimer>(table.Form, QStringLiteral("Timer1")).isActive());
    QCOMPARE(table.Message(), message);
    QVERIFY(random.ScriptUsedUp());
}

void TestTable::languageSwitchChangesOnlyTexts() {
    const std::vector<int> deck = {Code(14, S), Code(14, H), Code(7, C), Code(4, D), Code(9, S),
                                   Code(13, S), Code(13, C), Code(2, H), Code(5, D), Code(8, C)};
    ScriptedRandom random({0, 0, 0}, {0.65});
    random.StackDeck(deck);
    Table table(random);
    table.Click("Button2");
    Raise(table.Form, engine::Raise5);
    QVERIFY(RunComputerTurn(table.Form));
    const TableState before = table.State();
    Find<QAction>(table.Form, QStringLiteral("L2")).trigger();
    QCOMPARE(table.State().PlayerMoney, before.PlayerMoney);
    QCOMPARE(table.State().Bank, before.Bank);
    QCOMPARE(table.State().LastRaise, before.LastRaise);
    QCOMPARE(table.Form.CurrentSettings().Language, Language::English);
    QCOMPARE(table.Caption("Button5"), Text(207));
    QCOMPARE(table.Caption("Button6"), Text(206));
    QCOMPARE(table.Caption("Button2"), Text(201));
    QCOMPARE(Find<TableLabel>(table.Form, QStringLiteral("Label2")).Caption(), Text(209));
    QCOMPARE(table.Message(),
             Text(SpeechFirstId(Speech::ComputerRaises) + 200) + QStringLiteral(" 5 ") + Text(271));
    QCOMPARE(ShownButtons(table.Form), QStringLiteral("...CF"));
    QVERIFY(random.ScriptUsedUp());
}

// Every caption the switch sets, by the control's object name and the text's id, in both directions.
void TestTable::languageSwitchSetsEveryCaption() {
    // The new game's message, and again at each switch.
    ScriptedRandom random({0, 0, 0});
    Table table(random);
    auto* rules = &table.Form.GameDialog();
    auto* looks = &table.Form.InterDialog();
    // Menus and their items of the main window, the table's pop-up, the window's title.
    QList<std::pair<QObject*, int>> captions;
    const std::pair<const char*, int> mainWindow[] = {
        {"File1", 18}, {"N8", 19}, {"N2", 20},    {"Options1", 21},   {"N3", 22},         {"N9", 23},
        {"N4", 24},    {"F0", 25}, {"N10", 25},   {"F1", 26},         {"N11", 26},        {"F2", 27},
        {"N21", 27},   {"F3", 28}, {"N31", 28},   {"F4", 29},         {"N41", 29},        {"F5", 30},
        {"N51", 30},   {"F6", 31}, {"N61", 31},   {"F7", 32},         {"N71", 32},        {"F8", 33},
        {"N12", 33},   {"F9", 34}, {"N13", 34},   {"Language1", 35},  {"L1", 36},         {"L2", 37},
        {"N6", 38},    {"N5", 39}, {"Exit1", 40}, {"FitCards1", 168}, {"RecordItem", 176}};
    for (const auto& [name, id] : mainWindow) {
        captions.append({&Find(table.Form, QString::fromLatin1(name)), id});
    }
    // The buttons of the window's own button panel (the interface dialog has a Button2 of its own).
    const auto& buttonPanel = Find(table.Form, QStringLiteral("Panel1"));
    for (const auto& [name, id] :
         {std::pair{"Button2", 1}, std::pair{"Button7", 4}, std::pair{"Button4", 5}}) {
        captions.append({&Find(buttonPanel, QString::fromLatin1(name)), id});
    }
    captions.append({&table.Form, 41});
    captions.append({rules, 42});
    const std::pair<const char*, int> interface[] = {
        {"GGB", 53},     {"ColBtn1", 54}, {"ColBtn2", 55},  {"GCB", 57},     {"ColBtn3", 58},
        {"GSB", 59},     {"ColBtn4", 60}, {"ColBtn5", 61},  {"RubBox1", 62}, {"GPB", 63},
        {"Button1", 64}, {"Button2", 64}, {"ColodaBox", 65}};
    captions.append({looks, 52});
    for (const auto& [name, id] : interface) {
        captions.append({&Find(*looks, QString::fromLatin1(name)), id});
    }
    // The rules dialog: group captions, and the items of the circles, jokers and sort groups.
    const auto rulesCaptions = [rules] {
        QStringList all{rules->RadioGroup1->title(), rules->RadioGroup3->title(),
                        rules->RadioGroup4->title()};
        for (int item = 0; item < 3; ++item) {
            all << rules->RadioGroup1->ItemCaption(item);
        }
        for (TRadioGroup* group : {rules->RadioGroup3, rules->RadioGroup4}) {
            all << group->ItemCaption(0) << group->ItemCaption(1);
        }
        all << rules->RadioGroup2->title();
        return all;
    };
    const QList<int> rulesIds{43, 48, 51, 44, 45, 46, 49, 50, 49, 50, 47};
    // A menu's caption is the string table's text with its access letter marked by '&'.
    const auto caption = [](QObject* control) {
        if (auto* action = qobject_cast<QAction*>(control)) {
            return QString(action->text()).remove(u'&');
        }
        if (auto* menu = qobject_cast<QMenu*>(control)) {
            return QString(menu->title()).remove(u'&');
        }
        if (auto* button = qobject_cast<QAbstractButton*>(control)) {
            return button->text();
        }
        if (auto* group = qobject_cast<QGroupBox*>(control)) {
            return group->title();
        }
        return qobject_cast<QWidget*>(control)->windowTitle();
    };
    for (const auto& [item, offset] : {std::pair{"L2", 200}, std::pair{"L1", 0}}) {
        Find<QAction>(table.Form, QString::fromLatin1(item)).trigger();
        QStringList wrong;
        for (const auto& [control, id] : captions) {
            if (caption(control) != Text(id + offset)) {
                wrong << QStringLiteral("%1: '%2'").arg(control->objectName(), caption(control));
            }
        }
        const QStringList shown = rulesCaptions();
        for (int place = 0; place < rulesIds.size(); ++place) {
            if (shown[place] != Text(rulesIds[place] + offset)) {
                wrong << QStringLiteral("rules %1: '%2'").arg(rulesIds[place]).arg(shown[place]);
            }
        }
        QVERIFY2(wrong.isEmpty(),
                 qPrintable(QString::fromLatin1(item) + QStringLiteral(": ") + wrong.join(u", ")));
    }
}

// The switch finds the controls of its captions when they are made: a name must stand for exactly one
// control, and one that does not is listed, not skipped, so that a renamed control cannot lose its caption
// unseen.
void TestTable::captionControlsAreFoundOnceByName_data() {
    QTest::addColumn<QString>("names");
    QTest::addColumn<QStringList>("found");
    QTest::addColumn<QStringList>("unmatched");
    QTest::newRow("each once") << "Item Button" << QStringList{"Item", "Button"} << QStringList();
    QTest::newRow("the root itself") << "Root Item" << QStringList{"Root", "Item"} << QStringList();
    QTest::newRow("renamed") << "Item Renamed Button" << QStringList{"Item", "Button"}
                             << QStringList{"Renamed"};
    QTest::newRow("two of a name") << "Twice Item" << QStringList{"Item"} << QStringList{"Twice"};
    QTest::newRow("deep in a menu") << "Deep" << QStringList{"Deep"} << QStringList();
}

void TestTable::captionControlsAreFoundOnceByName() {
    QFETCH(QString, names);
    QFETCH(QStringList, found);
    QFETCH(QStringList, unmatched);
    QWidget root;
    root.setObjectName(QStringLiteral("Root"));
    auto* menu = new QMenu(&root);
    for (const char* name : {"Item", "Twice", "Twice"}) {
        menu->addAction(QStringLiteral("-"))->setObjectName(QString::fromLatin1(name));
    }
    menu->addMenu(QStringLiteral("-"))->addAction(QStringLiteral("-"))->setObjectName(QStringLiteral("Deep"));
    (new QPushButton(&root))->setObjectName(QStringLiteral("Button"));
    const QByteArray targetNames = names.toLatin1();
    const CaptionTarget targets[] = {{7, targetNames.constData()}};
    const CaptionTable table = FindCaptionControls(root, targets);
    QStringList foundNames;
    for (const auto& [id, control] : table.Controls) {
        QCOMPARE(id, 7);
        foundNames << control->objectName();
    }
    QCOMPARE(foundNames, found);
    QCOMPARE(table.Unmatched, unmatched);
    // What is found takes its caption of whatever kind it is.
    for (const auto& [id, control] : table.Controls) {
        SetCaption(*control, QStringLiteral("text %1").arg(id));
    }
    if (found.contains(QStringLiteral("Root"))) {
        QCOMPARE(root.windowTitle(), QStringLiteral("text 7"));
    }
    if (found.contains(QStringLiteral("Button"))) {
        QCOMPARE(root.findChild<QPushButton*>(QStringLiteral("Button"))->text(), QStringLiteral("text 7"));
    }
    if (found.contains(QStringLiteral("Item"))) {
        QCOMPARE(root.findChild<QAction*>(QStringLiteral("Item"))->text(), QStringLiteral("text 7"));
    }
}

// The dialogs are made when first opened: one made after a switch to English comes in English, and a later
// switch back reaches it.
void TestTable::dialogsMadeLaterSpeakTheLanguageInUse() {
    ScriptedRandom random({0, 0, 0});
    Table table(random);
    QVERIFY(!table.Form.findChild<TGameDlg*>());
    QVERIFY(!table.Form.findChild<TInterDlg*>());
    Find<QAction>(table.Form, QStringLiteral("L2")).trigger();
    TGameDlg& rules = table.Form.GameDialog();
    TInterDlg& looks = table.Form.InterDialog();
    QCOMPARE(rules.windowTitle(), Text(242));
    QCOMPARE(rules.RadioGroup1->title(), Text(243));
    QCOMPARE(looks.windowTitle(), Text(252));
    QCOMPARE(&table.Form.GameDialog(), &rules);
    Find<QAction>(table.Form, QStringLiteral("L1")).trigger();
    QCOMPARE(rules.windowTitle(), Text(42));
    QCOMPARE(looks.windowTitle(), Text(52));
}

// After a showdown the computer's hand name and the tie text come again in the language switched to.
void TestTable::languageSwitchShowsTheShowdownAgain() {
    // The same tie of two straights as tieSplitsTheBank.
    const std::vector<int> deck = {Code(5, S), Code(6, S), Code(7, C), Code(8, D), Code(9, H),
                                   Code(5, C), Code(6, C), Code(7, D), Code(8, H), Code(9, S)};
    ScriptedRandom random({0, 0, 0, 0}, {0.05, 0.5, 0.05});
    random.StackDeck(deck);
    Table table(random);
    table.Click("Button2");
    Raise(table.Form, engine::Raise5);
    QVERIFY(RunComputerTurn(table.Form));
    table.Click("Button4");
    table.Click("Button6");
    QVERIFY(RunComputerTurn(table.Form));
    const auto& label1 = Find<TableLabel>(table.Form, QStringLiteral("Label1"));
    QCOMPARE(label1.Caption(), Text(12));
    QCOMPARE(table.Message(), Text(159));
    Find<QAction>(table.Form, QStringLiteral("L2")).trigger();
    QCOMPARE(label1.Caption(), Text(212));
    QCOMPARE(table.Message(), Text(359));
    Find<QAction>(table.Form, QStringLiteral("L1")).trigger();
    QCOMPARE(label1.Caption(), Text(12));
    QCOMPARE(table.Message(), Text(159));
    QVERIFY(random.ScriptUsedUp());
}

// Qt's own buttons of a question speak the language of the table, and switch with it.
void TestTable::questionButtonsInTheLanguage() {
    // The new game's message, and again at each switch.
    ScriptedRandom random({0, 0, 0});
    Table table(random);
    RealHost real;
    QStringList buttons;
    const ModalAnswers answers([&buttons](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        QVERIFY(box);
        buttons.clear();
        for (QMessageBox::StandardButton button : {QMessageBox::Yes, QMessageBox::No}) {
            buttons << box->button(button)->text();
        }
        box->button(QMessageBox::No)->click();
    });
    QVERIFY(!real.Confirm(QStringLiteral("?")));
    QCOMPARE(buttons, (QStringList{QStringLiteral("&Да"), QStringLiteral("&Нет")}));
    Find<QAction>(table.Form, QStringLiteral("L2")).trigger();
    QVERIFY(!real.Confirm(QStringLiteral("?")));
    QCOMPARE(buttons, (QStringList{QStringLiteral("&Yes"), QStringLiteral("&No")}));
    Find<QAction>(table.Form, QStringLiteral("L1")).trigger();
    QVERIFY(!real.Confirm(QStringLiteral("?")));
    QCOMPARE(buttons, (QStringList{QStringLiteral("&Да"), QStringLiteral("&Нет")}));
    QCOMPARE(answers.Seen, 3);
}

// A deck that cannot be loaded gives way to the default deck at the start, with a message that names both;
// the deal plays with it, and it is the deck the settings keep.
void TestTable::missingCardLibraryGivesWayToTheDefaultDeck() {
    ScriptedRandom random({0});
    random.StackDeck(std::vector<int>{});
    Table table(random, QStringLiteral("[Settings]\nColodaPath=missing.col\n"));
    QString expected = Text(480);
    expected.replace(expected.indexOf(QStringLiteral("%s")), 2, QStringLiteral("missing.col"));
    expected.replace(expected.indexOf(QStringLiteral("%s")), 2, QStringLiteral("coloda00.col"));
    QCOMPARE(table.Host.CallsOf(QStringLiteral("message")),
             QStringList{QStringLiteral("message ") + expected});
    QCOMPARE(table.Form.CurrentSettings().ColodaPath, QStringLiteral("coloda00.col"));
    table.Host.Calls.clear();
    table.Click("Button2");
    QCOMPARE(table.Host.CallsOf(QStringLiteral("message")), QStringList());
    QVERIFY(table.Form.isVisible());
    QVERIFY(table.Form.FindCardControl(1)->CardCode() != 0);
    QVERIFY(!table.Form.FindCardControl(1)->FacePicture().isNull());
}

// A button that hides itself in its own click (the player's check hands the turn to the computer) takes
// the next real mouse click once it shows again.
void TestTable::buttonClickedAgainAfterItHidItself() {
    const std::vector<int> deck = {Code(14, S), Code(14, H), Code(7, C), Code(4, D), Code(9, S),
                                   Code(13, S), Code(13, C), Code(2, H), Code(5, D), Code(8, C)};
    ScriptedRandom random({0, 0, 0, 0}, {0.5});
    random.StackDeck(deck);
    Table table(random);
    table.Click("Button2");
    auto& check = Find<TBtn3d>(table.Form, QStringLiteral("Button6"));
    QTest::mouseClick(&check, Qt::LeftButton, {}, QPoint(50, 16));
    QCOMPARE(table.Message(), SpeechText(Speech::PlayerChecksFirst));
    QVERIFY(RunComputerTurn(table.Form)); // the pair of kings bets after the check (0.5)
    QCOMPARE(ShownButtons(table.Form), QStringLiteral("...CF"));
    QTest::mouseClick(&check, Qt::LeftButton, {}, QPoint(50, 16));
    QCOMPARE(table.Message(), SpeechText(Speech::PlayerCallsBeforeDraw));
    QCOMPARE(ShownButtons(table.Form), QStringLiteral(".X..."));
}

void TestTable::textsAreCutToTheirSlots_data() {
    QTest::addColumn<int>("id");
    QTest::addColumn<int>("kept");
    // A 30-character bet caption keeps 20 characters; a message keeps them all; the deal button's caption
    // is not kept at all (it goes straight to the button, whole).
    QTest::newRow("bet caption") << 2 << 20;
    QTest::newRow("message") << 72 << 30;
    QTest::newRow("mark banner") << 162 << 20;
}

void TestTable::textsAreCutToTheirSlots() {
    QFETCH(int, id);
    QFETCH(int, kept);
    const QString thirty = QStringLiteral("abcdefghijklmnopqrstuvwxyz1234");
    LangTexts texts;
    KeepText(texts, id, CutText(thirty, TextLength));
    const QString stored = id == 2 ? texts.BetCaption : id == 162 ? texts.MarkBanner : texts.SpeechTexts[0];
    QCOMPARE(stored, thirty.left(kept));
    QCOMPARE(CutText(thirty + thirty, TextLength).size(), 49);
    QCOMPARE(CutText(QStringLiteral("ab") + QChar(0) + QStringLiteral("cd"), TextLength),
             QStringLiteral("ab"));
}

// Who opens x how the deal ends: each move through the real handlers, the computer's answers from its
// tables. The table's messages come in the order listed; the message of a move that leads to the showdown
// is read at the showdown's pump, before the result replaces it. When the computer opens, a first deal
// opened by the player ends with his fold.
void TestTable::dealEndings_data() {
    QTest::addColumn<QString>("settingsFile");
    QTest::addColumn<bool>("computerOpens");
    QTest::addColumn<bool>("playerWins");
    // The moves: b1..b5 the player bets, c checks or calls, f folds, x draws, t the computer's turn.
    QTest::addColumn<QString>("moves");
    QTest::addColumn<QList<double>>("reals");
    QTest::addColumn<QString>("shown");          // the buttons after each move
    QTest::addColumn<QList<Speech>>("messages"); // the messages shown
    QTest::addColumn<QList<int>>("money");       // player, computer, bank at the end
    QTest::addColumn<int>("showdownBank");       // 0: no showdown

    QTest::newRow("player checks, computer checks back")
        << QString() << false << true << "c t" << QList<double>{0.1} << "..... D...."
        << QList<Speech>{Speech::PlayerChecksFirst, Speech::ComputerChecksBeforeDraw}
        << QList<int>{495, 495, 10} << 0;
    QTest::newRow("player bets, computer calls, both check after the draw, computer wins")
        << QString() << false << false << "b1 t x c t" << QList<double>{0.5, 0.5, 0.2}
        << "..... .X... ..BCF ..... D...."
        << QList<Speech>{Speech::ComputerCallsBeforeDraw, Speech::PlayerChecksFirst,
                         Speech::ComputerChecksShowdown, Speech::ComputerWinsShowdown}
        << QList<int>{490, 510, 0} << 20;
    QTest::newRow("computer raises, player calls, bets after the draw, computer calls, player wins")
        << QString() << false << true << "b1 t c x b1 t" << QList<double>{0.65, 0.5, 0.3}
        << "..... ...CF .X... ..BCF ..... D...."
        << QList<Speech>{Speech::ComputerRaises, Speech::PlayerCallsBeforeDraw, Speech::ComputerCallsShowdown,
                         Speech::PlayerWinsShowdown}
        << QList<int>{520, 480, 0} << 40;
    QTest::newRow("computer raises, player folds")
        << QString() << false << true << "b1 t f" << QList<double>{0.65} << "..... ...CF D...."
        << QList<Speech>{Speech::ComputerRaises, Speech::PlayerFolds} << QList<int>{490, 510, 0} << 0;
    QTest::newRow("computer folds") << QString() << false << true << "b1 t" << QList<double>{0.05}
                                    << "..... D...." << QList<Speech>{Speech::ComputerFolds}
                                    << QList<int>{505, 495, 0} << 0;
    QTest::newRow("computer checks, player checks back")
        << QString() << true << true << "t c" << QList<double>{0.1} << "..BCF D...."
        << QList<Speech>{Speech::ComputerChecksFirst, Speech::PlayerChecksBeforeDraw}
        << QList<int>{490, 500, 10} << 0;
    // With the default two circles the computer's second move is its last: it calls without a draw.
    QTest::newRow("computer checks, calls at its last circle, opens after the draw with a check, player wins")
        << QString() << true << true << "t b1 t x t c" << QList<double>{0.1, 0.5, 0.3}
        << "..BCF ..... .X... ..... ..BCF D...."
        << QList<Speech>{Speech::ComputerChecksFirst, Speech::ComputerCallsBeforeDraw,
                         Speech::ComputerChecksFirst, Speech::PlayerChecksShowdown,
                         Speech::PlayerWinsShowdown}
        << QList<int>{505, 495, 0} << 20;
    QTest::newRow("computer bets in both phases, player calls, computer wins")
        << QString() << true << false << "t c x t c" << QList<double>{0.4, 0.5, 0.6}
        << "..BCF .X... ..... ..BCF D...."
        << QList<Speech>{Speech::ComputerBets, Speech::PlayerCallsBeforeDraw, Speech::ComputerBets,
                         Speech::PlayerCallsShowdown, Speech::ComputerWinsShowdown}
        << QList<int>{480, 520, 0} << 30;
    // Its third move is the computer's last circle: it calls at once, drawing nothing.
    QTest::newRow("computer opens with 3 circles, calls at its last circle")
        << QStringLiteral("[Settings]\nCycles=3\n") << true << true << "t b1 t b1 t"
        << QList<double>{0.4, 0.65} << "..BCF ..... ..BCF ..... .X..."
        << QList<Speech>{Speech::ComputerBets, Speech::ComputerRaises, Speech::ComputerCallsBeforeDraw}
        << QList<int>{470, 480, 50} << 0;
}

void TestTable::dealEndings() {
    QFETCH(QString, settingsFile);
    QFETCH(bool, computerOpens);
    QFETCH(bool, playerWins);
    QFETCH(QString, moves);
    QFETCH(QList<double>, reals);
    QFETCH(QString, shown);
    QFETCH(QList<Speech>, messages);
    QFETCH(QList<int>, money);
    QFETCH(int, showdownBank);
    const std::vector<int>& deck = playerWins ? PlayerWins : ComputerWins;
    std::deque<int> integers = {0};
    if (computerOpens) {
        integers.push_back(0);
    }
    integers.insert(integers.end(), static_cast<std::size_t>(messages.size()), 0);
    ScriptedRandom random(integers, std::deque<double>(reals.begin(), reals.end()));
    random.StackDeck(deck);
    if (computerOpens) {
        random.StackDeck(deck);
    }
    Table table(random, settingsFile);
    table.Click("Button2");
    if (computerOpens) {
        table.Click("Button7");
        table.Click("Button2");
        QVERIFY(!table.State().PlayerOpens);
    }
    QList<Speech> seen;
    const auto readSlot = [&] {
        const Speech slot = SpeechOf(Find<TableLabel>(table.Form, QStringLiteral("Label10")));
        if (slot != Speech::None && (seen.isEmpty() || seen.last() != slot)) {
            seen << slot;
        }
    };
    table.Host.OnProcessMessages = readSlot;
    QStringList shownAfter;
    for (const QString& move : moves.split(QLatin1Char(' '))) {
        if (move.startsWith(QLatin1Char('b'))) {
            Raise(table.Form, engine::RaiseOfSteps(move.mid(1).toInt()));
        } else if (move == QStringLiteral("c")) {
            table.Click("Button6");
        } else if (move == QStringLiteral("f")) {
            table.Click("Button7");
        } else if (move == QStringLiteral("x")) {
            table.Click("Button4");
        } else {
            QVERIFY2(RunComputerTurn(table.Form), qPrintable(move));
        }
        readSlot();
        shownAfter << ShownButtons(table.Form);
    }
    QCOMPARE(shownAfter.join(QLatin1Char(' ')), shown);
    QCOMPARE(seen, messages);
    const TableState& state = table.State();
    QCOMPARE((QList<int>{state.PlayerMoney, state.ComputerMoney, state.Bank}), money);
    const bool showdown = showdownBank > 0;
    QCOMPARE(table.Form.FindCardControl(6)->CardState(), showdown ? CardShows::Face : CardShows::Back);
    if (showdown) {
        QCOMPARE(state.ShowdownBank, showdownBank);
        QCOMPARE(table.Message(),
                 SpeechText(messages.last()) + QStringLiteral(" %1 ").arg(showdownBank) + Text(71));
    }
    QVERIFY(random.ScriptUsedUp());
}

// The computer's report of its draw as the player reads it while the table lets messages through: a high
// card changes from one to five cards by the real drawn, a straight none.
void TestTable::drawReportAtThePump_data() {
    QTest::addColumn<int>("language");
    QTest::addColumn<bool>("straight");
    QTest::addColumn<double>("drawReal");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("ending");
    QTest::newRow("Russian, none") << 1 << true << 0.5 << 0 << QString();
    QTest::newRow("Russian, one") << 1 << false << 0.97 << 1 << QStringLiteral("у");
    QTest::newRow("Russian, two") << 1 << false << 0.8 << 2 << QStringLiteral("ы");
    QTest::newRow("Russian, three") << 1 << false << 0.5 << 3 << QStringLiteral("ы");
    QTest::newRow("Russian, four") << 1 << false << 0.07 << 4 << QStringLiteral("ы");
    QTest::newRow("Russian, five") << 1 << false << 0.01 << 5 << QString();
    QTest::newRow("English, none") << 2 << true << 0.5 << 0 << QString();
    QTest::newRow("English, one") << 2 << false << 0.97 << 1 << QString();
    QTest::newRow("English, three") << 2 << false << 0.5 << 3 << QString();
    QTest::newRow("English, five") << 2 << false << 0.01 << 5 << QString();
}

void TestTable::drawReportAtThePump() {
    QFETCH(int, language);
    QFETCH(bool, straight);
    QFETCH(double, drawReal);
    QFETCH(int, count);
    QFETCH(QString, ending);
    const std::vector<int> computer =
        straight ? std::vector<int>{Code(5, C), Code(6, C), Code(7, D), Code(8, H), Code(9, S)}
                 : std::vector<int>{Code(13, S), Code(11, C), Code(9, D), Code(6, H), Code(3, S)};
    std::vector<int> deck = {Code(14, S), Code(14, H), Code(7, C), Code(4, D), Code(2, H)};
    deck.insert(deck.end(), computer.begin(), computer.end());
    // The computer calls the player's bet: a high card from 0.1 on, a straight up to 0.1.
    ScriptedRandom random({0, 0}, {straight ? 0.05 : 0.5, drawReal});
    random.StackDeck(deck);
    Table table(random, QStringLiteral("[Settings]\nLanguage=%1\n").arg(language));
    table.Click("Button2");
    Raise(table.Form, engine::Raise5);
    QVERIFY(RunComputerTurn(table.Form));
    QStringList read;
    table.Host.OnProcessMessages = [&] { read << table.Message(); };
    table.Click("Button4");
    const int offset = language == 2 ? 200 : 0;
    QCOMPARE(read,
             QStringList{Text(67 + offset) + QStringLiteral(" %1 ").arg(count) + Text(68 + offset) + ending});
    QCOMPARE(table.State().DeckPos, 10 + count);
    QVERIFY(random.ScriptUsedUp());
}

// A double click on Call at the last call: the second click comes while the showdown lets messages
// through, at the place of a button the first click has already hidden, and takes nothing.
void TestTable::secondClickQueuedBehindTheLastCall() {
    // The player bets, the computer calls (0.5), draws three (0.5), answers the player's check with a bet
    // of 15 (0.9); the player calls.
    ScriptedRandom random({0, 0, 0, 0, 0, 0}, {0.5, 0.5, 0.9});
    random.StackDeck(PlayerWins);
    Table table(random);
    table.Click("Button2");
    Raise(table.Form, engine::Raise5);
    QVERIFY(RunComputerTurn(table.Form));
    table.Click("Button4");
    table.Click("Button6");
    QVERIFY(RunComputerTurn(table.Form));
    QCOMPARE(table.State().LastRaise, 15);
    QCOMPARE((QList<int>{table.State().PlayerMoney, table.State().ComputerMoney}), (QList<int>{490, 475}));
    int queued = 0;
    table.Host.OnProcessMessages = [&] {
        if (queued++ == 0) {
            ClickWhere(table.Form, QStringLiteral("Button6"));
        }
    };
    ClickWhere(table.Form, QStringLiteral("Button6"));
    QCOMPARE(queued, 1);
    QCOMPARE(table.State().ShowdownBank, 50);
    QCOMPARE((QList<int>{table.State().PlayerMoney, table.State().ComputerMoney, table.State().Bank}),
             (QList<int>{525, 475, 0}));
    QCOMPARE(table.Message(), SpeechText(Speech::PlayerWinsShowdown) + QStringLiteral(" 50 ") + Text(71));
    QCOMPARE(ShownButtons(table.Form), QStringLiteral("D...."));
    for (int number = 6; number <= 10; ++number) {
        QCOMPARE(table.Form.FindCardControl(number)->CardState(), CardShows::Face);
    }
    QVERIFY(random.ScriptUsedUp());
}

// New game (F2), or New game and then the deal button, pressed while the computer's draw report is
// painted: the old draw goes no further, and the new game or the new deal is left as it began.
void TestTable::newGameQueuedIntoTheDrawReport_data() {
    QTest::addColumn<bool>("deal");
    QTest::newRow("New game") << false;
    QTest::newRow("New game, then Deal") << true;
}

void TestTable::newGameQueuedIntoTheDrawReport() {
    QFETCH(bool, deal);
    ScriptedRandom random({0, 0, 0}, {0.5, 0.5});
    random.StackDeck(PlayerWins);
    if (deal) {
        random.StackDeck(ComputerWins);
    }
    Table table(random);
    table.Click("Button2");
    Raise(table.Form, engine::Raise5);
    QVERIFY(RunComputerTurn(table.Form));
    QVERIFY(table.State().MarkingAllowed);
    table.Host.OnProcessMessages = [&] {
        Find<QAction>(table.Form, QStringLiteral("N8")).trigger();
        if (deal) {
            ClickWhere(table.Form, QStringLiteral("Button2"));
        }
    };
    table.Click("Button4");
    const TableState& state = table.State();
    const std::vector<int>& dealt = deal ? ComputerWins : PlayerWins;
    auto codes = [](const std::vector<int>& cards, std::size_t first) {
        std::vector<int> hand(cards.begin() + static_cast<std::ptrdiff_t>(first),
                              cards.begin() + static_cast<std::ptrdiff_t>(first + 5));
        std::sort(hand.begin(), hand.end());
        QStringList text;
        for (int code : hand) {
            text << QString::number(code);
        }
        return text.join(QLatin1Char(' '));
    };
    QCOMPARE(table.Hand(state.PlayerHand), codes(dealt, 0));
    QCOMPARE(table.Hand(state.ComputerHand), codes(dealt, 5));
    QCOMPARE(int(state.DeckPos), 10);
    QVERIFY(!state.MarkingAllowed);
    QVERIFY(!Find<QTimer>(table.Form, QStringLiteral("Timer1")).isActive());
    if (deal) {
        QCOMPARE((QList<int>{state.PlayerMoney, state.ComputerMoney, state.Bank}),
                 (QList<int>{495, 495, 10}));
        QCOMPARE(int(state.ExchangeCount), 0);
        QCOMPARE(ShownButtons(table.Form), QStringLiteral("..BCF"));
        QVERIFY(table.Message().isEmpty());
    } else {
        QCOMPARE((QList<int>{state.PlayerMoney, state.ComputerMoney, state.Bank}), (QList<int>{500, 500, 0}));
        QCOMPARE(ShownButtons(table.Form), QStringLiteral("D...."));
        QCOMPARE(table.Message(), SpeechText(Speech::NewGame));
    }
    QVERIFY(random.ScriptUsedUp());
}

// The computer checks as opener holding a pair, and its message follows in the same millisecond: with the
// decision held fixed, the message still takes any of its five variants.
void TestTable::speechVariantIsNotTheDecisionsDraw() {
    std::uint32_t now = 0;
    const std::unique_ptr<engine::Random> random = engine::MersenneRandomWithClock([&now] { return now; });
    Table table(*random);
    QStringList variants;
    for (int variant = 0; variant < 5; ++variant) {
        variants << Text(SpeechFirstId(Speech::ComputerChecksFirst) + variant);
    }
    std::set<int> shown;
    int checks = 0;
    for (now = 1; now <= 2000; ++now) {
        if (engine::ChooseBet("BLJIHA", engine::NoMoveYet, 0, false, *random) != engine::CheckOrCall) {
            continue;
        }
        ++checks;
        table.Form.ShowSpeech(Speech::ComputerChecksFirst);
        shown.insert(static_cast<int>(variants.indexOf(table.Message())));
    }
    QVERIFY(checks > 100);
    QCOMPARE(shown, (std::set<int>{0, 1, 2, 3, 4}));
}

// The three plates keep their places in the money panel, whichever way the window's size went.
void TestTable::platesStayInTheMoneyPanel_data() {
    QTest::addColumn<QList<QSize>>("sizes"); // an empty size: maximised; a size after it: restored first
    QTest::newRow("taller, then back") << QList<QSize>{{600, 800}, {600, 450}};
    QTest::newRow("shorter, then back") << QList<QSize>{{600, 400}, {600, 450}};
    QTest::newRow("wider and taller at once") << QList<QSize>{{900, 700}};
    QTest::newRow("maximised, then restored") << QList<QSize>{{}, {600, 450}};
}

void TestTable::platesStayInTheMoneyPanel() {
    QFETCH(QList<QSize>, sizes);
    ScriptedRandom random({0});
    Table table(random);
    for (const QSize& size : sizes) {
        if (size.isEmpty()) {
            table.Form.setWindowState(Qt::WindowMaximized);
        } else {
            table.Form.setWindowState(Qt::WindowNoState);
            table.Form.resize(size);
        }
        QCoreApplication::processEvents();
    }
    const auto& panel = Find<QFrame>(table.Form, QStringLiteral("Panel2"));
    const auto& computer = Find<QLabel>(table.Form, QStringLiteral("Image4"));
    const auto& player = Find<QLabel>(table.Form, QStringLiteral("Image5"));
    const auto& bank = Find<QLabel>(table.Form, QStringLiteral("Image6"));
    QCOMPARE(panel.height(), Find<TQelPanel>(table.Form, QStringLiteral("Panel3")).height());
    QCOMPARE(computer.y(), 2);
    QCOMPARE(player.y(), panel.height() - player.height() - 2);
    QCOMPARE(bank.y(), (panel.height() - bank.height()) / 2);
    QVERIFY(computer.geometry().bottom() < bank.y() && bank.geometry().bottom() < player.y());
}

// Every sum a game can hold, up to twice the largest start money (and as far below zero), shows every digit
// inside the plate's frame, on a plate of the same size.
void TestTable::platesShowEveryDigit_data() {
    QTest::addColumn<int>("value");
    QTest::newRow("500") << 500;
    QTest::newRow("1000000") << 1000000;
    QTest::newRow("2000000") << 2000000;
    QTest::newRow("-2000000") << -2000000;
}

void TestTable::platesShowEveryDigit() {
    QFETCH(int, value);
    ScriptedRandom random({0});
    Table table(random);
    const auto& plate = Find<QLabel>(table.Form, QStringLiteral("Image4"));
    const QSize ordinary = plate.size();
    table.Form.MakeDigit(value, Plate::Computer);
    QCOMPARE(plate.size(), ordinary);
    const QImage shown = plate.pixmap().toImage();
    const auto [first, last] = DigitColumns(shown);
    QVERIFY2(
        first >= 2 && last <= shown.width() - 3,
        qPrintable(
            QStringLiteral("digits from column %1 to %2 of %3").arg(first).arg(last).arg(shown.width())));
}

QTEST_MAIN(TestTable)
#include "tst_table.moc"
