// The rules of a deal without a table: what a move of either side pays and what follows it, whose turn it
// is, the circle limit, the showdown's payment, and the moves that the rules do not take.
#include <QtTest>

#include "DealRules.h"

using engine::AfterMove;
using engine::DealPhase;
using engine::DealRules;
using engine::Side;

// Plays short scripted deals against DealRules and compares the answer to the last move, and the
// state left behind, with sums worked out by hand. DealtGame brings a new game to its first
// betting round, Play feeds it a script one Apply at a time, and the tests then read the public
// fields. The calls follow a fixed order: NewGame or ResumeGame, BeginDeal, TakeAntes, the moves,
// then for the draw BeginExchange and OpenSecondBetting, more moves, and Settle at a showdown. The
// tests share no rules object, so they can run in any order.
Q_DECLARE_METATYPE(engine::AfterMove)
Q_DECLARE_METATYPE(engine::DealPhase)

namespace {
// The sums in the move and settle tables start from these two values: after the antes each side
// has 495 and the bank holds 10.
constexpr std::int32_t StartMoney = 500;
constexpr std::int32_t Ante = 5;

// A game's first deal with its antes in, opened by the side asked for.
DealRules DealtGame(bool playerOpens) {
    DealRules rules;
    rules.NewGame(StartMoney);
    rules.BeginDeal();
    // This has to come before TakeAntes, which flips the flag: for a deal that the player opens it
    // is set to false here and reads true once the antes are in.
    rules.PlayerOpens = !playerOpens; // the antes hand the opening to the other side than the last deal's
    rules.TakeAntes(Ante);
    return rules;
}

// Plays moves written as "P2 C1 P6 X C6": P or C and a move number (1..5 a raise, 6 check or call, 7
// fold); X the draw, after which the second betting round opens. Gives the answer to the last move.
engine::MoveAnswer Play(DealRules& rules, const QString& moves, std::uint8_t cycles) {
    // An empty script returns this default answer. The draw does not touch it, so a script ending
    // in X gives the answer to the move before the X.
    engine::MoveAnswer last;
    for (const QString& move : moves.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        // X runs both steps of the draw together. A script that leaves it out stays in the Draw
        // phase, where the next move is ignored, as the row "P1 C6 P1" shows.
        if (move == QLatin1String("X")) {
            rules.BeginExchange();
            rules.OpenSecondBetting();
            continue;
        }
        const Side side = move.front() == QLatin1Char('P') ? Side::Player : Side::Computer;
        // The number is passed on without a range check, which lets rows send 0 and 8. Each answer
        // overwrites the one before, so a move ignored in mid-script shows only in the final
        // state.
        last = rules.Apply(side, static_cast<engine::BetAction>(move.mid(1).toInt()), cycles);
    }
    return last;
}

// The copies are joined by single spaces so that Play can split them again; zero times gives an
// empty script. "P1 C1" repeated 97 times is 194 moves, 97 for each side.
QString Repeated(const QString& moves, int times) {
    QStringList all;
    for (int i = 0; i < times; ++i) {
        all << moves;
    }
    return all.join(QLatin1Char(' '));
}
} // namespace

// A slot whose name ends in _data fills the table for the slot of the same name without that
// ending, which then runs once for each row.
class TestDealRules : public QObject {
    Q_OBJECT
private slots:
    // Follows the bank over two deals: 10 after the first antes, still 10 after two checks, 20
    // after the second antes.
    void antesOpenTheFirstBetting() {
        DealRules rules;
        rules.NewGame(StartMoney);
        QCOMPARE(rules.Phase, DealPhase::BeforeDeal);
        QVERIFY(!rules.Expects(Side::Player));
        // The player is the side that will open, yet the raise is ignored: having the opening is
        // not enough before the antes are in.
        QCOMPARE(rules.Apply(Side::Player, engine::Raise5, 3).Next, AfterMove::Ignored);

        rules.BeginDeal();
        rules.TakeAntes(Ante);
        QCOMPARE(rules.Phase, DealPhase::FirstBetting);
        QVERIFY(rules.PlayerOpens); // the player opens a game's first deal
        QVERIFY(rules.Expects(Side::Player));
        QCOMPARE(rules.PlayerMoney, StartMoney - Ante);
        QCOMPARE(rules.ComputerMoney, StartMoney - Ante);
        QCOMPARE(rules.Bank, 2 * Ante);

        // The next deal: the computer opens, and a bank left by two checks grows by the new antes.
        Play(rules, QStringLiteral("P6 C6"), 3);
        rules.BeginDeal();
        rules.TakeAntes(Ante);
        QVERIFY(!rules.PlayerOpens);
        QVERIFY(rules.Expects(Side::Computer));
        QCOMPARE(rules.Bank, 4 * Ante);
    }

    // A game kept from an earlier run goes on between deals: its sums as they were, the next deal opened by
    // the side named, the bank carried over growing by the new antes.
    void resumedGameOpensAsKept_data() {
        QTest::addColumn<bool>("playerOpensNext");
        QTest::newRow("the player opens next") << true;
        QTest::newRow("the computer opens next") << false;
    }
    void resumedGameOpensAsKept() {
        QFETCH(bool, playerOpensNext);
        DealRules rules;
        rules.NewGame(StartMoney);
        // A deal of this run under way, which the kept game replaces.
        rules.BeginDeal();
        rules.TakeAntes(Ante);
        Play(rules, QStringLiteral("P2"), 3);
        // Called while a bet of 10 stands unanswered and the bank holds 20, so anything left of
        // the replaced deal would show in the sums below. The kept sums add up to 1000, as in a
        // new game: 480 + 510 + 10.
        rules.ResumeGame(480, 510, 10, playerOpensNext);
        QCOMPARE(rules.Phase, DealPhase::BeforeDeal);
        QVERIFY(!rules.Expects(Side::Player) && !rules.Expects(Side::Computer));
        rules.BeginDeal();
        rules.TakeAntes(Ante);
        // ResumeGame is told who opens the next deal, not who opened the last one, so after
        // TakeAntes has passed the opening on, the flag equals the argument.
        QCOMPARE(rules.PlayerOpens, playerOpensNext);
        QVERIFY(rules.Expects(playerOpensNext ? Side::Player : Side::Computer));
        QCOMPARE(rules.PlayerMoney, 480 - Ante);
        QCOMPARE(rules.ComputerMoney, 510 - Ante);
        QCOMPARE(rules.Bank, 10 + 2 * Ante);
    }

    // The columns paid and bankTaken belong to the last move alone; the money, bank, lastRaise and
    // phase columns show the state after the whole script. For "P2 C1" paid is 15, the 10 owed
    // plus the raise of 5, while the bank has gone from 10 to 35.
    void move_data() {
        QTest::addColumn<bool>("playerOpens");
        QTest::addColumn<int>("cycles");
        QTest::addColumn<QString>("moves");
        QTest::addColumn<AfterMove>("next");
        QTest::addColumn<bool>("raiseAllowed");
        QTest::addColumn<bool>("openingBet");
        QTest::addColumn<bool>("called");
        QTest::addColumn<int>("paid");
        QTest::addColumn<int>("bankTaken");
        QTest::addColumn<int>("player");
        QTest::addColumn<int>("computer");
        QTest::addColumn<int>("bank");
        QTest::addColumn<int>("lastRaise");
        QTest::addColumn<DealPhase>("phase");
        const auto turn = AfterMove::OtherSidesTurn;
        const auto first = DealPhase::FirstBetting;
        const auto second = DealPhase::SecondBetting;
        // clang-format off
        QTest::newRow("the player opens with 10")
            << true << 3 << "P2" << turn << true << true << false << 10 << 0 << 485 << 495 << 20 << 10 << first;
        QTest::newRow("the computer's raise of 5 over 10 pays 15")
            << true << 3 << "P2 C1" << turn << true << false << false << 15 << 0 << 485 << 480 << 35 << 5 << first;
        // The player's own 10 is already in, so only the raise of 5 on top of it is owed. Both
        // sides then stand at 480, and lastRaise keeps its 5 until the second round opens.
        QTest::newRow("a call of that raise costs 5 and opens the draw")
            << true << 3 << "P2 C1 P6" << AfterMove::DrawOpens << false << false << true << 5 << 0 << 480 << 480 << 40 << 5 << DealPhase::Draw;
        QTest::newRow("the computer calls the player's bet: the draw")
            << true << 3 << "P4" " C6" << AfterMove::DrawOpens << false << false << true << 20 << 0 << 475 << 475 << 50 << 20 << DealPhase::Draw;
        QTest::newRow("the computer opens with a bet of 10")
            << false << 3 << "C2" << turn << true << true << false << 10 << 0 << 495 << 485 << 20 << 10 << first;
        QTest::newRow("an opener's check leaves every move open")
            << true << 3 << "P6" << turn << true << false << false << 0 << 0 << 495 << 495 << 10 << 0 << first;
        // A limit of one circle would otherwise leave no room for a raise. A check with nothing
        // bet is the exception, so the second side still gets its chance to bet.
        QTest::newRow("an opener's check with a limit of one circle still lets the other bet")
            << false << 1 << "C6" << turn << true << false << false << 0 << 0 << 495 << 495 << 10 << 0 << first;
        // Move 6 closes the round here, but called stays false: with nothing bet it is a check and
        // costs nothing. Neither side gets the bank, which keeps its 10 for the next deal.
        QTest::newRow("two checks before the draw carry the bank over")
            << false << 3 << "C6 P6" << AfterMove::BankCarriedOver << false << false << false << 0 << 0 << 495 << 495 << 10 << 0 << DealPhase::Over;
        // The same two checks end the second round in a showdown instead of a carry-over. The bank
        // of 20 comes from the antes and the first round's raise and call.
        QTest::newRow("two checks after the draw: the showdown")
            << true << 3 << "P6 C1 P6 X P6 C6" << AfterMove::Showdown << false << false << false << 0 << 0 << 490 << 490 << 20 << 0 << DealPhase::Showdown;
        QTest::newRow("a call after the draw: the showdown")
            << true << 3 << "P6 C1 P6 X P1 C6" << AfterMove::Showdown << false << false << true << 5 << 0 << 485 << 485 << 30 << 5 << DealPhase::Showdown;
        // The raise of 25 from the first round no longer counts: P1 pays 5 and not 25 + 5, and it
        // is an opening bet again.
        QTest::newRow("the second round opens with no raise standing")
            << true << 3 << "P5 C6 X P1" << turn << true << true << false << 5 << 0 << 465 << 470 << 65 << 5 << second;
        // The limit rows fit one sum: a raise back is allowed while the next side's moves so far,
        // plus the one it is about to make, stay below the limit. Here 1 + 1 is below 3; after two
        // moves each, 2 + 1 is not, and with a limit of 2 the first pair already uses it up.
        QTest::newRow("three circles: one raise back after the first")
            << true << 3 << "P1 C1" << turn << true << false << false << 10 << 0 << 490 << 485 << 25 << 5 << first;
        QTest::newRow("three circles: no raise after the second")
            << true << 3 << "P1 C1 P1 C1" << turn << false << false << false << 10 << 0 << 480 << 475 << 45 << 5 << first;
        QTest::newRow("two circles: no raise back at all")
            << true << 2 << "P1 C1" << turn << false << false << false << 10 << 0 << 490 << 485 << 25 << 5 << first;
        // A limit of 99 is still counted: 97 + 1 is below 99, 98 + 1 is not. The player's first
        // raise costs 5 and the other 96 cost 10 each, so the player ends at 495 - 965 = -470,
        // which the rules accept.
        QTest::newRow("no limit: a raise back after 97 moves")
            << true << 99 << Repeated(QStringLiteral("P1 C1"), 97) << turn << true << false << false << 10 << 0
            << 495 - 5 - 96 * 10 << 495 - 97 * 10 << 10 + 5 + 96 * 10 + 97 * 10 << 5 << first;
        QTest::newRow("no limit: none after 98")
            << true << 99 << Repeated(QStringLiteral("P1 C1"), 98) << turn << false << false << false << 10 << 0
            << 495 - 5 - 97 * 10 << 495 - 98 * 10 << 10 + 5 + 97 * 10 + 98 * 10 << 5 << first;
        // A fold costs nothing itself; the whole bank goes to the other side at once and bankTaken
        // reports how much, here the two antes.
        QTest::newRow("a fold with nothing bet gives the antes away")
            << true << 3 << "P7" << AfterMove::Folded << false << false << false << 0 << 10 << 495 << 505 << 0 << 0 << DealPhase::Over;
        // The player's unanswered 15 comes back with the antes: 480 + 25 = 505, a gain of one
        // ante.
        QTest::newRow("the computer folds to a bet of 15")
            << true << 3 << "P3 C7" << AfterMove::Folded << false << false << false << 0 << 25 << 505 << 495 << 0 << 0 << DealPhase::Over;
        // The bank is 10 from the antes, 5 + 5 from the first round and the computer's 10 after
        // the draw. The computer goes from 480 to 510.
        QTest::newRow("the player folds to a raise after the draw")
            << false << 3 << "C6 P1 C6 X C2 P7" << AfterMove::Folded << false << false << false << 0 << 30 << 490 << 510 << 0 << 0 << DealPhase::Over;
        // In this and the other ignored rows the answer is all false and zero, while the state
        // columns show what the last accepted move left.
        QTest::newRow("a move out of turn changes nothing")
            << false << 3 << "P1" << AfterMove::Ignored << false << false << false << 0 << 0 << 495 << 495 << 10 << 0 << first;
        QTest::newRow("the computer cannot move twice")
            << true << 3 << "P1 C1 C1" << AfterMove::Ignored << false << false << false << 0 << 0 << 490 << 485 << 25 << 5 << first;
        QTest::newRow("no move after a fold")
            << true << 3 << "P7 C6" << AfterMove::Ignored << false << false << false << 0 << 0 << 495 << 505 << 0 << 0 << DealPhase::Over;
        QTest::newRow("no move while the draw is open")
            << true << 3 << "P1 C6 P1" << AfterMove::Ignored << false << false << false << 0 << 0 << 490 << 490 << 20 << 5 << DealPhase::Draw;
        // 0 and 8 lie just outside the moves 1 to 7. It is the player's turn in both rows, so only
        // the number can be the ground for ignoring the move.
        QTest::newRow("no move yet is no move")
            << true << 3 << "P0" << AfterMove::Ignored << false << false << false << 0 << 0 << 495 << 495 << 10 << 0 << first;
        QTest::newRow("nor a number past the fold")
            << true << 3 << "P8" << AfterMove::Ignored << false << false << false << 0 << 0 << 495 << 495 << 10 << 0 << first;
        // clang-format on
    }
    void move() {
        QFETCH(bool, playerOpens);
        QFETCH(int, cycles);
        QFETCH(QString, moves);
        DealRules rules = DealtGame(playerOpens);

        const engine::MoveAnswer answer = Play(rules, moves, static_cast<std::uint8_t>(cycles));

        // QTEST compares with the column of that name in the current row, so these names have to
        // match those given to addColumn.
        QTEST(answer.Next, "next");
        QTEST(answer.RaiseAllowed, "raiseAllowed");
        QTEST(answer.OpeningBet, "openingBet");
        QTEST(answer.Called, "called");
        QTEST(answer.Paid, "paid");
        QTEST(answer.BankTaken, "bankTaken");
        QTEST(rules.PlayerMoney, "player");
        QTEST(rules.ComputerMoney, "computer");
        QTEST(rules.Bank, "bank");
        QTEST(rules.LastRaise, "lastRaise");
        QTEST(rules.Phase, "phase");
        // Money only moves between the two sides and the bank. The three add up to 1000 after any
        // of these scripts, also when a side is below zero.
        QCOMPARE(rules.PlayerMoney + rules.ComputerMoney + rules.Bank, 2 * StartMoney);
    }

    // Whose move follows, and the counts that the circle limit reads.
    void turnsAndCounts() {
        DealRules rules = DealtGame(true);
        Play(rules, QStringLiteral("P1 C2"), 5);
        QVERIFY(rules.Expects(Side::Player));
        QVERIFY(!rules.Expects(Side::Computer));
        QCOMPARE(rules.PlayerMoves, std::uint8_t{1});
        QCOMPARE(rules.ComputerMoves, std::uint8_t{1});
        QCOMPARE(rules.PlayerLastMove, engine::Raise5);
        QCOMPARE(rules.ComputerLastMove, engine::Raise10);

        // The player's call closes the first round and X opens the second. Counts, last moves and
        // the standing raise start afresh there; if they did not, moves made before the draw would
        // use up the circle limit after it.
        Play(rules, QStringLiteral("P6 X"), 5);
        QCOMPARE(rules.Phase, DealPhase::SecondBetting);
        QCOMPARE(rules.ExchangeCount, std::uint8_t{1});
        QVERIFY(rules.Expects(Side::Player)); // the opener of the first round opens the second
        QCOMPARE(rules.PlayerMoves, std::uint8_t{0});
        QCOMPARE(rules.ComputerLastMove, engine::NoMoveYet);
        QCOMPARE(rules.LastRaise, 0);
    }

    // The path of each round as the rules keep it: whether the opener checked, and the raises; the second
    // round starts its own, and a new deal clears both.
    void roundPaths_data() {
        // Index 0 of both arrays is the round before the draw, index 1 the round after it. A 6
        // that answers a raise is neither a check by the opener nor a raise: "P5 C6 X P6 C2 P4 C1"
        // gives no check and one raise, then a check and three raises.
        QTest::addColumn<QString>("moves");
        QTest::addColumn<bool>("firstChecked");
        QTest::addColumn<int>("firstRaises");
        QTest::addColumn<bool>("secondChecked");
        QTest::addColumn<int>("secondRaises");
        QTest::newRow("nothing yet") << QString() << false << 0 << false << 0;
        QTest::newRow("check, raise") << QStringLiteral("P6 C5") << true << 1 << false << 0;
        QTest::newRow("raise, raise") << QStringLiteral("P5 C5") << false << 2 << false << 0;
        QTest::newRow("check, raise, raise") << QStringLiteral("P6 C1 P3") << true << 2 << false << 0;
        QTest::newRow("second round") << QStringLiteral("P5 C6 X P6 C2 P4 C1") << false << 1 << true << 3;
        QTest::newRow("second round, a raise") << QStringLiteral("P6 C5 P6 X P2") << true << 1 << false << 1;
    }
    void roundPaths() {
        QFETCH(QString, moves);
        DealRules rules = DealtGame(true);
        // The high limit keeps the circle count from getting in the way of the raises in these
        // scripts.
        Play(rules, moves, 99);
        QTEST(rules.OpenedWithCheck[0], "firstChecked");
        QTEST(static_cast<int>(rules.RoundRaises[0]), "firstRaises");
        QTEST(rules.OpenedWithCheck[1], "secondChecked");
        QTEST(static_cast<int>(rules.RoundRaises[1]), "secondRaises");

        // The new deal starts here in the middle of a betting round, with no fold or showdown
        // before it, and still has to clear both paths.
        rules.BeginDeal();
        rules.TakeAntes(Ante);
        QCOMPARE(rules.OpenedWithCheck, (std::array<bool, 2>{}));
        QCOMPARE(rules.RoundRaises, (std::array<std::uint8_t, 2>{}));
    }

    // The question is put just before the computer moves, so the circle is the last one when its
    // moves so far plus this one reach the limit. After "C1 P1 C1 P1" it has made two, and 2 + 1 =
    // 3. The player's moves do not enter into it, so the opener makes no difference.
    void lastCircle_data() {
        QTest::addColumn<bool>("playerOpens");
        QTest::addColumn<int>("cycles");
        QTest::addColumn<QString>("moves");
        QTest::addColumn<bool>("last");
        QTest::newRow("three circles, the computer's first move") << false << 3 << "" << false;
        QTest::newRow("three circles, its second") << false << 3 << "C1 P1" << false;
        QTest::newRow("three circles, its third is the last") << false << 3 << "C1 P1 C1 P1" << true;
        QTest::newRow("the player opens: its third answer is the last")
            << true << 3 << "P1 C1 P1 C1 P1" << true;
        QTest::newRow("one circle: its first move is the last") << false << 1 << "" << true;
        QTest::newRow("no limit, its 98th move")
            << false << 99 << Repeated(QStringLiteral("C1 P1"), 97) << false;
        QTest::newRow("no limit, its 99th move")
            << false << 99 << Repeated(QStringLiteral("C1 P1"), 98) << true;
    }
    void lastCircle() {
        QFETCH(bool, playerOpens);
        QFETCH(int, cycles);
        QFETCH(QString, moves);
        DealRules rules = DealtGame(playerOpens);
        Play(rules, moves, static_cast<std::uint8_t>(cycles));
        // Guards the table itself: a script that ended on the computer's move would ask about a
        // turn that is not the computer's.
        QVERIFY(rules.Expects(Side::Computer));

        QTEST(rules.IsLastCircle(Side::Computer, static_cast<std::uint8_t>(cycles)), "last");
    }

    void settle_data() {
        QTest::addColumn<int>("comparison");
        QTest::addColumn<engine::ShowdownResult>("result");
        QTest::addColumn<int>("player");
        QTest::addColumn<int>("computer");
        QTest::newRow("the player's hand is better") << 1 << engine::ShowdownResult::PlayerWins << 520 << 480;
        QTest::newRow("the computer's hand is better")
            << -1 << engine::ShowdownResult::ComputerWins << 480 << 520;
        QTest::newRow("a tie splits the bank") << 0 << engine::ShowdownResult::Tie << 500 << 500;
    }
    void settle() {
        QFETCH(int, comparison);
        DealRules rules = DealtGame(true);
        // Each side puts in 5 + 5 + 10 and keeps 480. The winner of the 40 ends at 520, and a tie
        // returns 20 to each.
        Play(rules, QStringLiteral("P1 C6 X P2 C6"), 3);
        QCOMPARE(rules.Phase, DealPhase::Showdown);
        QCOMPARE(rules.Bank, 40);

        QTEST(rules.Settle(comparison), "result");

        // Settling empties the bank, so the sum played for can be read afterwards only from
        // ShowdownBank.
        QCOMPARE(rules.ShowdownBank, 40);
        QCOMPARE(rules.Bank, 0);
        QTEST(rules.PlayerMoney, "player");
        QTEST(rules.ComputerMoney, "computer");
        QCOMPARE(rules.Phase, DealPhase::Over);
    }

    // A side at zero or below after a deal is broke; money below zero is never refused.
    void broke() {
        DealRules rules;
        // With 10 to start, each side has 5 after the antes. P5 takes the player to -20; C1 costs
        // 25 + 5 and takes the computer to -25, which makes the bank 65.
        rules.NewGame(10);
        rules.BeginDeal();
        rules.TakeAntes(Ante);
        QCOMPARE(Play(rules, QStringLiteral("P5 C1"), 3).Next, AfterMove::OtherSidesTurn);
        QCOMPARE(rules.PlayerMoney, -20);
        QCOMPARE(rules.ComputerMoney, -25);
        // The fold lifts the computer from -25 to 40. Being broke depends on the money after the
        // bank is paid out, not on how low a side went during the deal.
        QCOMPARE(Play(rules, QStringLiteral("P7"), 3).BankTaken, 65);
        QVERIFY(rules.PlayerBroke());
        QVERIFY(!rules.ComputerBroke());
        QCOMPARE(rules.ComputerMoney, 40);
    }

    // Each change shows in the count that a view of the state compares.
    void changesCount() {
        DealRules rules = DealtGame(true);
        const std::uint32_t dealt = rules.Changes;
        Play(rules, QStringLiteral("C1"), 3);
        QCOMPARE(rules.Changes, dealt); // an ignored move changes nothing
        Play(rules, QStringLiteral("P1"), 3);
        // Only a difference is asked for, so a single move may raise the count by more than one.
        QVERIFY(rules.Changes != dealt);
        const std::uint32_t moved = rules.Changes;
        // A new game must not bring the count back to the value just read, or a view that
        // remembers it would miss the change.
        rules.NewGame(StartMoney);
        QVERIFY(rules.Changes != moved);
    }
};

Q_DECLARE_METATYPE(engine::ShowdownResult)

QTEST_APPLESS_MAIN(TestDealRules)
#include "tst_deal_rules.moc"
