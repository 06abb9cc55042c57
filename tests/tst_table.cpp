// The card table played through its real handlers: every wait and question goes to a recording host,
// every random draw comes from a script, so each test states what happened in order.
#include "ClassicLook.h"
#include "QelPanel.h"
#include "RecordingHost.h"
#include "ResourceLibrary.h"
#include "ScriptedRandom.h"
#include "TableLabel.h"
#include "TableLayout.h"
#include "TableTesting.h"
#include "TemporaryWorkingDir.h"

#include <QFile>
#include <QLabel>
#include <QLoggingCategory>
#include <QtTest>

namespace {
// Card codes: (rank - 2) x 4 + suit, suits 1..4 spades, clubs, diamonds, hearts.
constexpr int Code(int rank, int suit) {
    return (rank - 2) * 4 + suit;
}
constexpr int S = 1, C = 2, D = 3, H = 4;

// Ids of the texts the checks below compare with (Russian, the default language).
QString Text(int id) {
    return ResourceLibrary::Open(QStringLiteral("langlib.dll"))->LoadString(id);
}
// The first variant of a message slot, as ShowSpeech shows it when the variant drawn is 0.
QString Speech(int slot) {
    return Text(SpeechFirstId(slot));
}

// A table in a fresh working folder with its settings file, started as the program starts it.
struct Table {
    explicit Table(ScriptedRandom& random, const QString& settingsFile = QString()) : Form(random) {
        if (!settingsFile.isEmpty()) {
            QFile file(Folder.FilePath(QStringLiteral("poker.ini")));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(settingsFile.toUtf8());
        }
        Form.show();
        Form.FormActivate();
    }
    const TableState& State() const { return Form.State(); }
    QString Message() const { return Find<TableLabel>(Form, QStringLiteral("Label10")).Caption(); }
    QString Caption(const char* button) const {
        return Find<TBtn3d>(Form, QString::fromLatin1(button)).text();
    }
    bool BrainShown(const char* image) const {
        return !Find<QLabel>(Form, QString::fromLatin1(image)).isHidden();
    }
    void Click(const char* button) { Find<TBtn3d>(Form, QString::fromLatin1(button)).click(); }
    QString Hand(const engine::Hand& hand) const {
        QStringList codes;
        for (const engine::HandCard& card : hand) {
            codes << QString::number(card.Code);
        }
        return codes.join(QLatin1Char(' '));
    }

    TemporaryWorkingDir Folder;
    RecordingHost Host;
    TForm1 Form;
};

std::deque<int> Concat(std::initializer_list<std::deque<int>> parts) {
    std::deque<int> all;
    for (const std::deque<int>& part : parts) {
        all.insert(all.end(), part.begin(), part.end());
    }
    return all;
}
} // namespace

class TestTable : public QObject {
    Q_OBJECT
    static inline QtMessageHandler previousHandler = nullptr;

private slots:
    void initTestCase() {
        ApplyClassicLook(*qApp);
        // The offscreen platform cannot raise or grab for the raise menu; that is no fault of the table.
        QLoggingCategory::setFilterRules(QStringLiteral("qt.qpa.*=false"));
        previousHandler = qInstallMessageHandler(
            [](QtMsgType type, const QMessageLogContext& context, const QString& message) {
                if (!message.startsWith(QStringLiteral("This plugin does not support"))) {
                    previousHandler(type, context, message);
                }
            });
    }
    void startUpShowsANewGame();
    void layoutPlacesCardsInEqualColumns_data();
    void layoutPlacesCardsInEqualColumns();
    void layoutOfTheWholeTable();
    void wholeDealOfTheExample();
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
    void languageSwitchChangesOnlyTexts();
    void missingCardLibraryClosesTheTable();
    void buttonClickedAgainAfterItHidItself();
    void textsAreCutToTheirSlots_data();
    void textsAreCutToTheirSlots();
};

void TestTable::startUpShowsANewGame() {
    ScriptedRandom random({0});
    Table table(random);
    QCOMPARE(table.State().PlayerMoney, 500);
    QCOMPARE(table.State().ComputerMoney, 500);
    QCOMPARE(table.State().Bank, 0);
    QVERIFY(table.State().NoDealYet);
    QCOMPARE(ShownButtons(table.Form), QStringLiteral("D...."));
    QCOMPARE(table.Message(), Speech(18));
    QCOMPARE(Find<TableLabel>(table.Form, QStringLiteral("Label10")).Tag, 18);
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
    // Size the window so that the table is 573 x 363.
    table.Form.resize(table.Form.size() + QSize(573, 363) - panel.size());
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

// The deal that the betting rules walk through: start money 500, three circles, the player opens with
// "$$", the computer raises by 5, the player calls, marks two cards and draws, both check, the showdown.
void TestTable::wholeDealOfTheExample() {
    // The player holds a pair of aces, the computer a pair of kings; the deck then holds the computer's
    // three new cards and the player's two.
    const std::vector<int> deck = {Code(14, S), Code(14, H), Code(7, C),  Code(4, D), Code(9, S),
                                   Code(13, S), Code(13, C), Code(2, H),  Code(5, D), Code(8, C),
                                   Code(3, S),  Code(6, S),  Code(11, D), Code(2, C), Code(10, C)};
    ScriptedRandom random(Concat({{0}, StackedDeck(deck), {0, 0, 0, 0, 0}}), {0.65, 0.5, 0.1});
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

    Raise(table.Form, 2);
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
    QCOMPARE(table.Message(), Speech(6) + QStringLiteral(" 5 ") + Text(71));
    QCOMPARE(ShownButtons(table.Form), QStringLiteral("..BCF"));
    QCOMPARE(table.Caption("Button5"), Text(7));
    QCOMPARE(table.Caption("Button6"), Text(6));
    QVERIFY(table.BrainShown("Image3"));

    table.Click("Button6");
    QCOMPARE(state.PlayerMoney, 480);
    QCOMPARE(state.Bank, 40);
    QCOMPARE(table.Message(), Speech(5));
    QCOMPARE(ShownButtons(table.Form), QStringLiteral(".X..."));
    QVERIFY(state.MarkingAllowed);
    QVERIFY(!table.BrainShown("Image2") && !table.BrainShown("Image3"));

    QTest::mouseClick(table.Form.FindCardControl(1), Qt::LeftButton);
    QTest::mouseClick(table.Form.FindCardControl(2), Qt::LeftButton);
    QCOMPARE(table.Form.FindCardControl(1)->Tag, 1);
    table.Host.Calls.clear();
    table.Click("Button4");
    // The computer reports and pauses before it changes its three unkept cards, first from the deck.
    const QStringList calls = table.Host.Calls;
    QVERIFY(calls.indexOf(QStringLiteral("process")) >= 0);
    QCOMPARE(calls.at(calls.indexOf(QStringLiteral("process")) + 1), QStringLiteral("sleep 500"));
    QCOMPARE(table.Hand(state.ComputerHand), QStringLiteral("5 17 39 45 46"));
    QCOMPARE(table.Hand(state.PlayerHand), QStringLiteral("2 29 34 49 52"));
    QCOMPARE(state.ExchangeCount, 1);
    QVERIFY(!state.MarkingAllowed);
    QCOMPARE(state.LastRaise, 0);
    QCOMPARE(table.Form.FindCardControl(1)->Tag, 0);
    QCOMPARE(ShownButtons(table.Form), QStringLiteral("..BCF"));
    QCOMPARE(table.Caption("Button5"), Text(2));

    table.Click("Button6");
    QCOMPARE(table.Message(), Speech(4));
    QVERIFY(RunComputerTurn(table.Form));
    QCOMPARE(state.ShowdownBank, 40);
    QCOMPARE(state.PlayerMoney, 520);
    QCOMPARE(state.ComputerMoney, 480);
    QCOMPARE(state.Bank, 0);
    QCOMPARE(table.Message(), Speech(2) + QStringLiteral(" 40 ") + Text(71));
    QCOMPARE(Find<TableLabel>(table.Form, QStringLiteral("Label1")).Caption(), Text(9));
    QCOMPARE(ShownButtons(table.Form), QStringLiteral("D...."));
    for (int number = 6; number <= 10; ++number) {
        QCOMPARE(table.Form.FindCardControl(number)->CardState(), 1);
    }
    QVERIFY(random.ScriptUsedUp());
}

void TestTable::firstPhaseEndsWithTwoChecks() {
    // The computer holds a pair of kings and checks back (0.1); the next deal it opens, after a second.
    const std::vector<int> deck = {Code(14, S), Code(14, H), Code(7, C), Code(4, D), Code(9, S),
                                   Code(13, S), Code(13, C), Code(2, H), Code(5, D), Code(8, C)};
    ScriptedRandom random(Concat({{0}, StackedDeck(deck), {0, 0}, StackedDeck(deck)}), {0.1});
    Table table(random);
    table.Click("Button2");
    table.Click("Button6");
    QCOMPARE(table.Message(), Speech(4));
    QVERIFY(RunComputerTurn(table.Form));
    QCOMPARE(table.Message(), Speech(9));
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
    QTest::addColumn<int>("slot");
    // The player folds at once: the antes go to the computer.
    QTest::newRow("player folds") << true << 495 << 505 << 16;
    // The player bets 5 and the computer, with a pair of kings, folds (0.05): the player takes 15.
    QTest::newRow("computer folds") << false << 505 << 495 << 14;
}

void TestTable::foldGivesTheBankToTheOtherSide() {
    QFETCH(bool, playerFolds);
    QFETCH(int, playerMoney);
    QFETCH(int, computerMoney);
    QFETCH(int, slot);
    const std::vector<int> deck = {Code(14, S), Code(14, H), Code(7, C), Code(4, D), Code(9, S),
                                   Code(13, S), Code(13, C), Code(2, H), Code(5, D), Code(8, C)};
    ScriptedRandom random(Concat({{0}, StackedDeck(deck), {0}}),
                          playerFolds ? std::deque<double>{} : std::deque<double>{0.05});
    Table table(random);
    table.Click("Button2");
    if (playerFolds) {
        table.Click("Button7");
    } else {
        Raise(table.Form, 1);
        QVERIFY(RunComputerTurn(table.Form));
    }
    QCOMPARE(table.State().PlayerMoney, playerMoney);
    QCOMPARE(table.State().ComputerMoney, computerMoney);
    QCOMPARE(table.State().Bank, 0);
    QCOMPARE(table.Message(), Speech(slot));
    QCOMPARE(ShownButtons(table.Form), QStringLiteral("D...."));
    // Nobody is broke, so nothing is asked; the computer's cards stay face down after a fold.
    QVERIFY(table.Host.CallsOf(QStringLiteral("confirm")).isEmpty());
    QCOMPARE(table.Form.FindCardControl(6)->CardState(), 0);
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
    std::deque<int> integers = Concat({{0}, StackedDeck(deck)});
    integers.insert(integers.end(), static_cast<std::size_t>(computerRaises) + 1, 0);
    ScriptedRandom random(integers, std::deque<double>(static_cast<std::size_t>(computerRaises), 0.95));
    Table table(random, QStringLiteral("[Settings]\nCycles=%1\n").arg(cycles));
    table.Click("Button2");
    for (int move = 1; move <= computerRaises; ++move) {
        Raise(table.Form, 1);
        QVERIFY(RunComputerTurn(table.Form));
        QCOMPARE(table.State().ComputerLastMove, 5);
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
    ScriptedRandom random(Concat({{0}, StackedDeck(deck), {0, 0, 0}}), {0.05, 0.5, 0.05});
    Table table(random);
    table.Click("Button2");
    Raise(table.Form, 1);
    QVERIFY(RunComputerTurn(table.Form));
    QCOMPARE(table.Message(), Speech(8));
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
    ScriptedRandom random(Concat({{0}, StackedDeck(deck), {0}}), {0.3, 0.5});
    Table table(random, QStringLiteral("[Settings]\nJokers=0\nSort=0\n"));
    table.Click("Button2");
    QCOMPARE(table.Hand(table.State().PlayerHand), QStringLiteral("29 7 49 42 52"));
    Raise(table.Form, 1);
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
    ScriptedRandom random(Concat({{0}, StackedDeck(deck), {0}}), {0.3});
    Table table(random);
    table.Click("Button2");
    THotCard* card = table.Form.FindCardControl(3);
    QTest::mouseClick(card, Qt::LeftButton);
    QCOMPARE(card->Tag, 0);
    Raise(table.Form, 1);
    QVERIFY(RunComputerTurn(table.Form));
    QVERIFY(table.State().MarkingAllowed);
    QCOMPARE(card->cursor().shape(), Qt::PointingHandCursor);
    const QImage plain = card->Picture();
    QTest::mouseClick(card, Qt::LeftButton);
    QCOMPARE(card->Tag, 1);
    QVERIFY(card->Picture() != plain);
    // A double click is one click and one double click: the card stays marked.
    QTest::mouseDClick(card, Qt::LeftButton);
    QCOMPARE(card->Tag, 1);
    QTest::mouseClick(card, Qt::LeftButton);
    QCOMPARE(card->Tag, 0);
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
    ScriptedRandom random(
        Concat({{0}, StackedDeck(deck), answer ? std::deque<int>{0, 0} : std::deque<int>{0}}));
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
    ScriptedRandom random(Concat({{0}, StackedDeck(deck), {0}}));
    Table table(random);
    table.Click("Button2");
    Raise(table.Form, 3);
    QVERIFY(Find<QTimer>(table.Form, QStringLiteral("Timer1")).isActive());
    Find<QAction>(table.Form, QStringLiteral("N8")).trigger();
    QVERIFY(!Find<QTimer>(table.Form, QStringLiteral("Timer1")).isActive());
    QCOMPARE(table.State().PlayerMoney, 500);
    QCOMPARE(table.State().Bank, 0);
    QCOMPARE(ShownButtons(table.Form), QStringLiteral("D...."));
    QVERIFY(table.Message() == Speech(18));
    // The cards of the interrupted deal stay where they were until the next deal.
    QCOMPARE(table.Form.FindCardControl(1)->pos(), table.Form.CardSlots()[0]);
    QVERIFY(random.ScriptUsedUp());
}

void TestTable::languageSwitchChangesOnlyTexts() {
    const std::vector<int> deck = {Code(14, S), Code(14, H), Code(7, C), Code(4, D), Code(9, S),
                                   Code(13, S), Code(13, C), Code(2, H), Code(5, D), Code(8, C)};
    ScriptedRandom random(Concat({{0}, StackedDeck(deck), {0, 0}}), {0.65});
    Table table(random);
    table.Click("Button2");
    Raise(table.Form, 1);
    QVERIFY(RunComputerTurn(table.Form));
    const TableState before = table.State();
    Find<QAction>(table.Form, QStringLiteral("L2")).trigger();
    QCOMPARE(table.State().PlayerMoney, before.PlayerMoney);
    QCOMPARE(table.State().Bank, before.Bank);
    QCOMPARE(table.State().LastRaise, before.LastRaise);
    QCOMPARE(table.Form.CurrentSettings().Language, 2);
    QCOMPARE(table.Caption("Button5"), Text(207));
    QCOMPARE(table.Caption("Button6"), Text(206));
    QCOMPARE(table.Caption("Button2"), Text(201));
    QCOMPARE(Find<TableLabel>(table.Form, QStringLiteral("Label2")).Caption(), Text(209));
    QCOMPARE(table.Message(), Text(SpeechFirstId(6) + 200) + QStringLiteral(" 5 ") + Text(271));
    QCOMPARE(ShownButtons(table.Form), QStringLiteral("...CF"));
    QVERIFY(random.ScriptUsedUp());
}

void TestTable::missingCardLibraryClosesTheTable() {
    ScriptedRandom random(Concat({{0}, StackedDeck({})}));
    Table table(random, QStringLiteral("[Settings]\nColodaPath=missing.col\n"));
    table.Host.Calls.clear();
    table.Click("Button2");
    QCOMPARE(table.Host.CallsOf(QStringLiteral("message")),
             QStringList{QStringLiteral("message missing.col\n") + Text(69)});
    QVERIFY(!table.Form.isVisible());
    // The deal stopped before any card was set or slid.
    QCOMPARE(table.Form.FindCardControl(1)->CardCode(), 0);
}

// A button that hides itself in its own click (the player's check hands the turn to the computer) takes
// the next real mouse click once it shows again.
void TestTable::buttonClickedAgainAfterItHidItself() {
    const std::vector<int> deck = {Code(14, S), Code(14, H), Code(7, C), Code(4, D), Code(9, S),
                                   Code(13, S), Code(13, C), Code(2, H), Code(5, D), Code(8, C)};
    ScriptedRandom random(Concat({{0}, StackedDeck(deck), {0, 0, 0}}), {0.5});
    Table table(random);
    table.Click("Button2");
    auto& check = Find<TBtn3d>(table.Form, QStringLiteral("Button6"));
    QTest::mouseClick(&check, Qt::LeftButton, {}, QPoint(50, 16));
    QCOMPARE(table.Message(), Speech(4));
    QVERIFY(RunComputerTurn(table.Form)); // the pair of kings bets after the check (0.5)
    QCOMPARE(ShownButtons(table.Form), QStringLiteral("...CF"));
    QTest::mouseClick(&check, Qt::LeftButton, {}, QPoint(50, 16));
    QCOMPARE(table.Message(), Speech(5));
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

QTEST_MAIN(TestTable)
#include "tst_table.moc"
