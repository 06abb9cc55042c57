// A deal's record for its log, kept from the rules' own answers without a table: the stacks and the bank
// before the antes, the moves with what they paid, how the deal ended and who took what, and the computer's
// cards only from a showdown.
#include <QtTest>

#include "DealRecord.h"

using engine::DealEnd;
using engine::DealRecord;
using engine::DealRules;
using engine::Side;

Q_DECLARE_METATYPE(engine::DealEnd)

namespace {
constexpr std::int32_t Ante = 5;

engine::Hand HandOf(std::initializer_list<engine::CardCode> codes) {
    engine::Hand hand{};
    std::size_t place = 0;
    for (const engine::CardCode code : codes) {
        hand[place++] = engine::MakeHandCard(code);
    }
    return hand;
}

const engine::Hand Player = HandOf({49, 52, 22, 11, 29});
const engine::Hand Computer = HandOf({45, 46, 4, 15, 26});

// Plays "P2 C6 X P6 C6" (a side and a move number, X the draw) through the rules into the record; S settles
// a showdown with the comparison that follows it (S+, S-, S0).
void Play(DealRules& rules, DealRecord& record, const QString& moves) {
    for (const QString& move : moves.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        if (move == QLatin1String("X")) {
            rules.BeginExchange();
            engine::Hand playerAfter = Player;
            playerAfter[3] = engine::MakeHandCard(5);
            playerAfter[4] = engine::MakeHandCard(17);
            engine::Hand computerAfter = Computer;
            computerAfter[2] = engine::MakeHandCard(39);
            engine::RecordDraw(record, Computer, computerAfter, Player, playerAfter);
            rules.OpenSecondBetting();
        } else if (move.front() == QLatin1Char('S')) {
            const int comparison = move.mid(1) == QLatin1String("+")   ? 1
                                   : move.mid(1) == QLatin1String("-") ? -1
                                                                       : 0;
            engine::RecordShowdown(record, Player, Computer, "BM", "BL", rules.Settle(comparison), rules);
        } else {
            const Side side = move.front() == QLatin1Char('P') ? Side::Player : Side::Computer;
            const auto action = static_cast<engine::BetAction>(move.mid(1).toInt());
            engine::RecordMove(record, side, action, rules.Apply(side, action, 3), rules);
        }
    }
}
} // namespace

class TestDealRecord : public QObject {
    Q_OBJECT
private slots:
    // How each ending is kept: the bank each side took (a tie halves it), the bank two checks leave, the
    // stacks after.
    void endings_data() {
        QTest::addColumn<QString>("moves");
        QTest::addColumn<DealEnd>("end");
        QTest::addColumn<QString>("takings"); // "P20 C20": the side and the amount
        QTest::addColumn<int>("carried");
        QTest::addColumn<int>("playerAfter");
        QTest::newRow("player folds") << "P7" << DealEnd::Folded << "C20" << 0 << 490;
        QTest::newRow("computer folds to a bet") << "P1 C7" << DealEnd::Folded << "P25" << 0 << 510;
        QTest::newRow("two checks") << "P6 C6" << DealEnd::CarriedOver << "" << 20 << 490;
        QTest::newRow("showdown won") << "P2 C6 X P6 C6 S+" << DealEnd::Showdown << "P40" << 0 << 520;
        QTest::newRow("showdown lost") << "P2 C6 X P6 C6 S-" << DealEnd::Showdown << "C40" << 0 << 480;
        QTest::newRow("tie") << "P2 C6 X P6 C6 S0" << DealEnd::Showdown << "P20 C20" << 0 << 500;
        QTest::newRow("still open") << "P2" << DealEnd::Open << "" << 0 << 0;
    }
    void endings() {
        QFETCH(QString, moves);
        QFETCH(DealEnd, end);
        QFETCH(QString, takings);
        QFETCH(int, carried);
        QFETCH(int, playerAfter);
        DealRules rules;
        rules.NewGame(500);
        rules.Bank = 10; // carried over from the deal before
        rules.PlayerMoney -= 5;
        rules.ComputerMoney -= 5;
        rules.BeginDeal();
        rules.TakeAntes(Ante);
        DealRecord record = engine::BeginDealRecord(3, rules, Ante, Player);
        QCOMPARE(record.PlayerStack, 495);
        QCOMPARE(record.BankBefore, 10);
        QCOMPARE(record.BankAfterAnte, 20);
        Play(rules, record, moves);
        QCOMPARE(record.End, end);
        QStringList taken;
        for (const engine::Taking& taking : record.Takings) {
            taken << (taking.Taker == Side::Player ? QStringLiteral("P") : QStringLiteral("C")) +
                         QString::number(taking.Amount);
        }
        QCOMPARE(taken.join(QLatin1Char(' ')), takings);
        QCOMPARE(record.CarriedBank, carried);
        QCOMPARE(record.PlayerStackAfter, playerAfter);
        // The computer's cards are in the record from a showdown only.
        const std::array<engine::CardCode, 5> none{};
        QCOMPARE(record.ComputerShown != none, end == DealEnd::Showdown);
    }

    // The moves with what each paid and the bank after it, by round; the draw counts the computer's cards and
    // names the player's that went and came.
    void movesAndDraw() {
        DealRules rules;
        rules.NewGame(500);
        rules.BeginDeal();
        rules.TakeAntes(Ante);
        DealRecord record = engine::BeginDealRecord(1, rules, Ante, Player);
        Play(rules, record, "P2 C3 P6 X P6 C1 P7");
        QCOMPARE(record.Moves.size(), std::size_t(6));
        const engine::LoggedMove& raise = record.Moves[1];
        QCOMPARE(raise.Mover, Side::Computer);
        QCOMPARE(raise.Paid, 25); // the 10 to call and 15 on top
        QCOMPARE(raise.BankAfter, 45);
        QVERIFY(!raise.Called);
        QVERIFY(record.Moves[2].Called);
        QCOMPARE(record.Moves[2].Paid, 15);
        QCOMPARE(record.Moves[2].Round, 1);
        QCOMPARE(record.Moves[3].Round, 2);
        QVERIFY(!record.Moves[3].Called); // a check
        QCOMPARE(record.Moves[5].Move, engine::Fold);
        QCOMPARE(record.Moves[5].BankAfter, 65);
        QCOMPARE(record.ComputerChanged, 1);
        QCOMPARE(record.PlayerOut, (std::vector<engine::CardCode>{11, 29}));
        QCOMPARE(record.PlayerIn, (std::vector<engine::CardCode>{5, 17}));
        // A move after the end changes nothing.
        engine::RecordMove(record, Side::Player, engine::CheckOrCall, {engine::AfterMove::OtherSidesTurn},
                           rules);
        QCOMPARE(record.Moves.size(), std::size_t(6));
    }
};

QTEST_MAIN(TestDealRecord)
#include "tst_deal_record.moc"
