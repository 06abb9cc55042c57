// The opponent of choice: Classic or Strong in the Game menu, kept in poker.ini as Opponent (a bad value
// reads as Classic), in effect from the next deal; the strong one draws by the expected strength of its
// hand, and decides the same whatever the cards it cannot see; it learns how the other side answers its
// bets.
#include "BestDraw.h"
#include "PlayedTable.h"
#include "SeededRandom.h"
#include "StrategySpot.h"
#include "StrongSeat.h"

#include <random>

#include <QAction>
#include <QtTest>

namespace {
// The computer holds a pair of queens; it draws from the deck's places 10 to 14, the player after it.
const std::vector<int> ComputerCards = {Code(12, S), Code(12, C), Code(7, D), Code(4, H), Code(2, S)};
const std::vector<int> ComputerDraws = {Code(12, D), Code(9, C), Code(5, S), Code(3, D), Code(8, H)};

std::vector<int> DeckWith(const std::vector<int>& playerCards, const std::vector<int>& playerDraws) {
    std::vector<int> deck = playerCards;
    deck.insert(deck.end(), ComputerCards.begin(), ComputerCards.end());
    deck.insert(deck.end(), ComputerDraws.begin(), ComputerDraws.end());
    deck.insert(deck.end(), playerDraws.begin(), playerDraws.end());
    return deck;
}

// The computer's side of a deal, after each of its moves and its draw: its move, the message line, the
// bank and its cards. The player bets 5, then calls or checks whatever comes, and changes his first two
// cards.
QStringList ComputerSide(const std::vector<int>& deck) {
    ScriptedRandom random(std::deque<int>(200, 0), std::deque<double>(50, 0.5));
    random.StackDeck(deck);
    Table table(random, QStringLiteral("[Settings]\nOpponent=1\nCycles=3\n"));
    QStringList steps;
    const auto note = [&](const char* when) {
        const TableState& state = table.State();
        steps << QStringLiteral("%1: move %2, '%3', bank %4, cards %5")
                     .arg(QString::fromLatin1(when))
                     .arg(static_cast<int>(state.ComputerLastMove))
                     .arg(table.Message())
                     .arg(state.Bank)
                     .arg(table.Hand(state.ComputerHand));
    };
    table.Click("Button2");
    Raise(table.Form, engine::Raise5);
    for (int turn = 0; turn < 12 && table.State().Phase != engine::DealPhase::Over &&
                       table.State().Phase != engine::DealPhase::Showdown;
         ++turn) {
        if (RunComputerTurn(table.Form)) {
            note("computer's turn");
        } else if (table.State().Phase == engine::DealPhase::Draw) {
            QTest::mouseClick(table.Form.FindCardControl(1), Qt::LeftButton);
            QTest::mouseClick(table.Form.FindCardControl(2), Qt::LeftButton);
            table.Click("Button4");
            note("draw");
        } else {
            table.Click("Button6");
        }
    }
    return steps;
}

// How many cards the computer changes in a deal where the player bets and calls.
QString ComputerChanges(const QString& settingsFile, const char* itemBeforeTheDraw) {
    // The designed computer's reals: its keeps at the deal (none drawn for these hands), then its draw.
    ScriptedRandom random(std::deque<int>(200, 0), std::deque<double>(50, 0.95));
    random.StackDeck(DeckWith({Code(14, S), Code(14, H), Code(13, D), Code(8, C), Code(9, H)},
                              {Code(10, H), Code(11, C)}));
    Table table(random, settingsFile);
    table.Click("Button2");
    if (itemBeforeTheDraw != nullptr) {
        Find<QAction>(table.Form, QString::fromLatin1(itemBeforeTheDraw)).trigger();
    }
    Raise(table.Form, engine::Raise5);
    for (int turn = 0; turn < 6 && table.State().Phase != engine::DealPhase::Draw; ++turn) {
        if (!RunComputerTurn(table.Form)) {
            table.Click("Button6");
        }
    }
    if (table.State().Phase != engine::DealPhase::Draw) {
        return QStringLiteral("no draw: phase %1").arg(static_cast<int>(table.State().Phase));
    }
    table.Click("Button4");
    int changed = 0;
    for (const engine::HandCard& card : table.State().ComputerHand) {
        changed +=
            std::find(ComputerCards.begin(), ComputerCards.end(), card.Code) == ComputerCards.end() ? 1 : 0;
    }
    return QStringLiteral("changed %1").arg(changed);
}
// The hint during the draw of a deal with the designed computer, the player holding the cards given: the
// cards it marks (1 marked for the draw) and what it says. The hint draws nothing from the game's source.
struct DrawHint {
    QString Marks, Message;
    bool GameSourceUntouched = false;
};
DrawHint HintAtTheDraw(const std::vector<int>& playerCards, const std::vector<int>& computerCards) {
    ScriptedRandom random(std::deque<int>(200, 0), std::deque<double>(50, 0.95));
    std::vector<int> deck = playerCards;
    deck.insert(deck.end(), computerCards.begin(), computerCards.end());
    random.StackDeck(deck);
    Table table(random, QStringLiteral("[Settings]\nSort=0\n"));
    table.Click("Button2");
    Raise(table.Form, engine::Raise5);
    for (int turn = 0; turn < 6 && table.State().Phase != engine::DealPhase::Draw; ++turn) {
        if (!RunComputerTurn(table.Form)) {
            table.Click("Button6");
        }
    }
    DrawHint hint;
    const qsizetype calls = random.Calls().size();
    Find<QAction>(table.Form, QStringLiteral("HintItem")).trigger();
    hint.GameSourceUntouched = random.Calls().size() == calls;
    for (const CardMark mark : table.State().Marks) {
        hint.Marks += mark == CardMark::ToExchange ? QLatin1Char('1') : QLatin1Char('0');
    }
    hint.Message = table.Message();
    return hint;
}
// Deals between the strong opponent and a side that checks and calls everything, except a bet after the
// draw that comes after its own check, which it folds to. Then the share of 200 decisions in which the
// strong opponent bets a jack high after the draw, with the other side's check before it or opening.
double BetsWithNothing(bool afterTheCheck) {
    static const engine::StrongSeat seat(false);
    engine::StrongOpponent strong(seat.Draw);
    engine::SeededRandom random(7);
    std::mt19937 shuffle(7);
    std::vector<engine::CardCode> deck = engine::CardsInPlay(false);
    engine::DealRules rules;
    rules.NewGame(500);
    engine::SeatView view;
    view.Rules = &rules;
    view.Jokers = false;
    view.StartMoney = 500;
    view.OtherDrew = 3;
    const auto betting = [&] {
        bool otherChecked = false;
        while (true) {
            const engine::Side side = rules.ToMove;
            engine::BetAction move = engine::CheckOrCall;
            if (side == engine::Side::Computer) {
                move = strong.Bet(view, random);
            } else if (rules.ExchangeCount > 0 && rules.LastRaise > 0 && otherChecked) {
                move = engine::Fold;
            }
            otherChecked = otherChecked || (side == engine::Side::Player && rules.LastRaise == 0);
            const engine::AfterMove next = rules.Apply(side, move, view.Cycles).Next;
            if (next != engine::AfterMove::OtherSidesTurn) {
                return next;
            }
        }
    };
    for (int deal = 0; deal < 2000; ++deal) {
        if (rules.PlayerBroke() || rules.ComputerBroke()) {
            rules.NewGame(500);
        }
        std::shuffle(deck.begin(), deck.end(), shuffle);
        std::array<engine::CardCode, 5> otherHand{};
        std::copy_n(deck.begin(), 5, view.Cards.begin());
        std::copy_n(deck.begin() + 5, 5, otherHand.begin());
        rules.BeginDeal();
        rules.TakeAntes(5);
        strong.BeginDeal();
        engine::AfterMove end = betting();
        if (end == engine::AfterMove::DrawOpens) {
            rules.BeginExchange();
            rules.OpenSecondBetting();
            end = betting();
        }
        if (end == engine::AfterMove::Showdown) {
            rules.Settle(engine::CompareHands(engine::RankHand(engine::HandOfCodes(otherHand)),
                                              engine::RankHand(engine::HandOfCodes(view.Cards))));
        }
        strong.DealOver(engine::OutcomeOf(rules, engine::Side::Computer, otherHand));
    }
    view.Cards = {static_cast<engine::CardCode>(Code(2, S)), static_cast<engine::CardCode>(Code(4, D)),
                  static_cast<engine::CardCode>(Code(7, H)), static_cast<engine::CardCode>(Code(9, C)),
                  static_cast<engine::CardCode>(Code(11, D))};
    int bets = 0;
    for (int decision = 0; decision < 200; ++decision) {
        engine::StrongOpponent probe = strong;
        rules.NewGame(500);
        rules.PlayerOpens = !afterTheCheck; // the antes give the opening to the other side
        rules.BeginDeal();
        rules.TakeAntes(5);
        rules.Apply(rules.ToMove, engine::CheckOrCall, view.Cycles);
        rules.Apply(rules.ToMove, engine::CheckOrCall, view.Cycles);
        rules.BeginExchange();
        rules.OpenSecondBetting();
        if (afterTheCheck) {
            rules.Apply(engine::Side::Player, engine::CheckOrCall, view.Cycles);
        }
        probe.BeginDeal();
        bets += engine::IsRaise(probe.Bet(view, random)) ? 1 : 0;
    }
    return bets / 200.0;
}

// The share of 200 decisions in which the strong opponent, opening after the draw with a jack high, bets:
// the stacks as given, start money 500, with a table whose mix at that spot always raises (or, without a
// table, by its read alone). The first round went check, raise, call.
double BetsWithTable(std::int32_t ownStack, std::int32_t otherStack, const engine::StrategyTable* table) {
    static const engine::StrongSeat seat(false);
    engine::StrongOpponent strong(seat.Draw);
    strong.UseTable(table);
    engine::SeededRandom random(7);
    engine::DealRules rules;
    engine::SeatView view;
    view.Rules = &rules;
    view.Jokers = false;
    view.StartMoney = 500;
    view.OtherDrew = 3;
    view.MyDrew = 4;
    view.Cards = {static_cast<engine::CardCode>(Code(2, S)), static_cast<engine::CardCode>(Code(4, D)),
                  static_cast<engine::CardCode>(Code(7, H)), static_cast<engine::CardCode>(Code(9, C)),
                  static_cast<engine::CardCode>(Code(11, D))};
    int bets = 0;
    for (int decision = 0; decision < 200; ++decision) {
        rules.ResumeGame(otherStack, ownStack, 0, false); // the computer opens
        rules.BeginDeal();
        rules.TakeAntes(5);
        rules.Apply(engine::Side::Computer, engine::CheckOrCall, view.Cycles);
        rules.Apply(engine::Side::Player, engine::Raise5, view.Cycles);
        rules.Apply(engine::Side::Computer, engine::CheckOrCall, view.Cycles);
        rules.BeginExchange();
        rules.OpenSecondBetting();
        strong.BeginDeal();
        bets += engine::IsRaise(strong.Bet(view, random)) ? 1 : 0;
    }
    return bets / 200.0;
}

// A table whose every bucket at the spot of BetsWithTable raises.
engine::StrategyTable RaisingTable() {
    engine::StrategyTable table;
    engine::DealRules rules;
    rules.ResumeGame(500, 500, 0, false);
    rules.BeginDeal();
    rules.TakeAntes(5);
    rules.Apply(engine::Side::Computer, engine::CheckOrCall, 2);
    rules.Apply(engine::Side::Player, engine::Raise5, 2);
    rules.Apply(engine::Side::Computer, engine::CheckOrCall, 2);
    rules.BeginExchange();
    rules.OpenSecondBetting();
    for (int bucket = 0; bucket < engine::BucketsAfterDraw; ++bucket) {
        table.Set(engine::KeyOf(engine::SpotOf(rules, engine::Side::Computer, 2, false, bucket, 4, 3)),
                  {0, 0, 1});
    }
    return table;
}
} // namespace

class TestOpponent : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { StartTableTests(); }

    void choiceKeptInTheSettings_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("item"); // chosen from the menu; empty: none
        QTest::addColumn<int>("checked");
        QTest::addColumn<QString>("written"); // the Opponent lines of the file after the close
        QTest::newRow("no key") << QString() << QString() << 0 << QString();
        QTest::newRow("Strong kept") << QStringLiteral("Opponent=1") << QString() << 1 << "Opponent=1";
        QTest::newRow("a bad value is Classic")
            << QStringLiteral("Opponent=7") << QString() << 0 << "Opponent=0";
        QTest::newRow("Strong chosen") << QString() << QStringLiteral("Rival1") << 1 << "Opponent=1";
        QTest::newRow("Classic chosen again")
            << QStringLiteral("Opponent=1") << QStringLiteral("Rival0") << 0 << "Opponent=0";
    }
    void choiceKeptInTheSettings() {
        QFETCH(QString, file);
        QFETCH(QString, item);
        QFETCH(int, checked);
        QFETCH(QString, written);
        ScriptedRandom random({0});
        Table table(random, QStringLiteral("[Settings]\n") + file + QLatin1Char('\n'));
        if (!item.isEmpty()) {
            Find<QAction>(table.Form, item).trigger();
        }
        QVERIFY(Find<QAction>(table.Form, QStringLiteral("Rival%1").arg(checked)).isChecked());
        QVERIFY(!Find<QAction>(table.Form, QStringLiteral("Rival%1").arg(1 - checked)).isChecked());
        QVERIFY(table.Form.WriteSettingsQuietly());
        QFile saved(table.Folder.FilePath(QStringLiteral("poker.ini")));
        QVERIFY(saved.open(QIODevice::ReadOnly));
        QStringList lines;
        for (const QByteArray& line : saved.readAll().split('\n')) {
            if (line.startsWith("Opponent=")) {
                lines << QString::fromLatin1(line.trimmed());
            }
        }
        QCOMPARE(lines.join(QLatin1Char(' ')), written);
    }

    void menuTextsInBothLanguages() {
        ScriptedRandom random({0, 0, 0});
        Table table(random, QStringLiteral("[Settings]\nLanguage=2\n"));
        QCOMPARE(Find<QAction>(table.Form, QStringLiteral("Rival1")).text().remove(QLatin1Char('&')),
                 QStringLiteral("Strong"));
        QCOMPARE(Text(562), QStringLiteral("Сильный"));
        Find<QAction>(table.Form, QStringLiteral("L1")).trigger();
        QCOMPARE(Find<QAction>(table.Form, QStringLiteral("Rival0")).text().remove(QLatin1Char('&')),
                 QStringLiteral("Обычный"));
    }

    // The same real that makes the designed computer change one card of its pair of queens and three
    // others: the strong one keeps the pair and changes three. A choice made during a deal waits for the
    // next one.
    void theChoiceDrawsFromTheNextDeal_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("item");
        QTest::addColumn<int>("changed");
        QTest::newRow("classic") << QString() << QString() << 1;
        QTest::newRow("strong") << QStringLiteral("[Settings]\nOpponent=1\n") << QString() << 3;
        QTest::newRow("strong chosen during the deal") << QString() << QStringLiteral("Rival1") << 1;
        QTest::newRow("classic chosen during the deal")
            << QStringLiteral("[Settings]\nOpponent=1\n") << QStringLiteral("Rival0") << 3;
    }
    void theChoiceDrawsFromTheNextDeal() {
        QFETCH(QString, file);
        QFETCH(QString, item);
        QFETCH(int, changed);
        QCOMPARE(ComputerChanges(file, item.isEmpty() ? nullptr : qPrintable(item)),
                 QStringLiteral("changed %1").arg(changed));
    }

    // The hint marks the cards of the best draw for the player's hand and says his chances after it; it
    // reads nothing of the computer's cards, and draws nothing from the game's random source.
    void hintMarksTheBestDraw() {
        const std::vector<int> player = {Code(14, S), Code(7, C), Code(14, H), Code(4, D), Code(9, S)};
        const DrawHint hint = HintAtTheDraw(player, ComputerCards);
        const engine::HandStrength strength(true);
        const engine::BestDraw draw(strength);
        const unsigned keep =
            draw.Best({static_cast<engine::CardCode>(player[0]), static_cast<engine::CardCode>(player[1]),
                       static_cast<engine::CardCode>(player[2]), static_cast<engine::CardCode>(player[3]),
                       static_cast<engine::CardCode>(player[4])})
                .KeepMask;
        QCOMPARE(keep, 0b00101U); // the aces
        QCOMPARE(hint.Marks, QStringLiteral("01011"));
        QVERIFY2(hint.Message.startsWith(QStringLiteral("Меняйте 3: улучшение ")), qPrintable(hint.Message));
        // With the jokers in play the likeliest gain is three of a kind: two aces and two jokers make it.
        QVERIFY2(hint.Message.contains(Text(11).toLower()), qPrintable(hint.Message));
        QVERIFY(hint.GameSourceUntouched);
        const DrawHint otherComputer =
            HintAtTheDraw(player, {Code(13, S), Code(13, C), Code(6, D), Code(3, H), Code(2, C)});
        QCOMPARE(otherComputer.Marks, hint.Marks);
        QCOMPARE(otherComputer.Message, hint.Message);
    }

    // While the player bets, the hint names the move and the hand.
    void hintNamesTheMove() {
        ScriptedRandom random(std::deque<int>(200, 0), std::deque<double>(50, 0.95));
        random.StackDeck(DeckWith({Code(14, S), Code(14, H), Code(13, D), Code(13, C), Code(9, H)}, {}));
        Table table(random);
        table.Click("Button2");
        const qsizetype calls = random.Calls().size();
        Find<QAction>(table.Form, QStringLiteral("HintItem")).trigger();
        QCOMPARE(random.Calls().size(), calls);
        const QString message = table.Message();
        QVERIFY2(message.endsWith(QStringLiteral(" до обмена")) ||
                     message.contains(QStringLiteral(" до обмена,")),
                 qPrintable(message));
        QVERIFY2(message.startsWith(Text(2)) || message.startsWith(Text(3)),
                 qPrintable(message)); // bet, check
    }

    // A player who gives up after checking is bet into with nothing; one who calls when bet into first is
    // not bluffed as often.
    void foldsAfterChecksAreBetInto_data() {
        QTest::addColumn<bool>("afterTheCheck");
        QTest::addColumn<double>("atLeast");
        QTest::addColumn<double>("atMost");
        QTest::newRow("after the other side's check") << true << 0.8 << 1.0;
        QTest::newRow("opening the round") << false << 0.0 << 0.3;
    }
    void foldsAfterChecksAreBetInto() {
        QFETCH(bool, afterTheCheck);
        QFETCH(double, atLeast);
        QFETCH(double, atMost);
        const double share = BetsWithNothing(afterTheCheck);
        QVERIFY2(share >= atLeast && share <= atMost, qPrintable(QString::number(share)));
    }

    // The solved mix plays only once the other side is well ahead in the game: from 40% of the start
    // money won, more often the more it won, always from 80%. Ahead or a little behind, the read alone
    // decides, drawing from the random source as it would without a table.
    void solvedMixWhenFarBehind_data() {
        QTest::addColumn<int>("ownStack");
        QTest::addColumn<int>("otherStack");
        QTest::addColumn<double>("atLeast");
        QTest::addColumn<double>("atMost");
        QTest::newRow("far behind: the mix always") << 100 << 900 << 1.0 << 1.0; // 400 won of 500
        QTest::newRow("behind: the mix often") << 200 << 800 << 0.3 << 0.95;     // 300 won
    }
    void solvedMixWhenFarBehind() {
        QFETCH(int, ownStack);
        QFETCH(int, otherStack);
        QFETCH(double, atLeast);
        QFETCH(double, atMost);
        const engine::StrategyTable table = RaisingTable();
        const double withTable = BetsWithTable(ownStack, otherStack, &table);
        const double readAlone = BetsWithTable(ownStack, otherStack, nullptr);
        QVERIFY2(readAlone < 0.3, qPrintable(QString::number(readAlone)));
        QVERIFY2(withTable >= atLeast && withTable <= atMost, qPrintable(QString::number(withTable)));
    }
    void readAloneWhileAhead() {
        const engine::StrategyTable table = RaisingTable();
        for (const auto& [own, other] : {std::pair{500, 500}, {700, 300}, {400, 600}}) {
            QCOMPARE(BetsWithTable(own, other, &table), BetsWithTable(own, other, nullptr));
        }
    }

    // Two deals alike in the computer's cards and draw, unlike in the player's cards and his draw: the
    // strong opponent moves and draws the same in both.
    void hiddenCardsChangeNothing() {
        const QStringList seen = ComputerSide(DeckWith(
            {Code(14, S), Code(14, H), Code(13, D), Code(13, C), Code(9, H)}, {Code(11, H), Code(11, C)}));
        const QStringList other = ComputerSide(DeckWith(
            {Code(2, C), Code(3, C), Code(6, H), Code(8, D), Code(10, D)}, {Code(5, H), Code(6, S)}));
        QVERIFY2(seen.size() >= 3, qPrintable(seen.join(QLatin1Char('\n'))));
        QVERIFY2(!seen.filter(QStringLiteral("draw:")).isEmpty(), qPrintable(seen.join(QLatin1Char('\n'))));
        QCOMPARE(other, seen);
    }
};

QTEST_MAIN(TestOpponent)
#include "tst_opponent.moc"
