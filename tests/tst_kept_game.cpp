// The game kept between runs: what makes sense of a kept game, what a close keeps of the deal under way,
// and games played through the table's handlers, closed, and started again.
#include "IniFile.h"
#include "KeptGame.h"
#include "PlayedTable.h"

#include <QtTest>

#include <limits>

Q_DECLARE_METATYPE(KeptGame)

namespace {
// A pair of aces against a pair of kings.
const std::vector<int> AcesAgainstKings = {Code(14, S), Code(14, H), Code(7, C), Code(4, D), Code(9, S),
                                           Code(13, S), Code(13, C), Code(2, H), Code(5, D), Code(8, C)};
constexpr int Max = std::numeric_limits<int>::max();
constexpr int Min = std::numeric_limits<int>::min();

QString FileText(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// The message a kept game starts with, in Russian (or 200 ids further on, in English), as the string library
// has it.
QString GoesOn(int player, int computer, int bank, int offset = 0) {
    QString text = Text(483 + offset);
    for (const int sum : {player, computer, bank}) {
        text = FillIn(text, QString::number(sum));
    }
    return text;
}

// A table started again in the folder the first one played in, as the program starts.
struct Restarted {
    explicit Restarted(engine::Random& random) : Form(random) {
        Form.show();
        Form.FormActivate();
    }
    QString Message() const { return Find<TableLabel>(Form, QStringLiteral("Label10")).Caption(); }
    TForm1 Form;
};
} // namespace

class TestKeptGame : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { StartTableTests(); }

    void makesSense_data() {
        QTest::addColumn<KeptGame>("game");
        QTest::addColumn<int>("startMoney");
        QTest::addColumn<bool>("sense");
        QTest::newRow("a new game's") << KeptGame{500, 500, 0, true} << 500 << true;
        QTest::newRow("after a fold") << KeptGame{495, 505, 0, false} << 500 << true;
        QTest::newRow("a bank carried over") << KeptGame{490, 500, 10, true} << 500 << true;
        QTest::newRow("two banks carried over") << KeptGame{480, 500, 20, true} << 500 << true;
        QTest::newRow("an odd start money") << KeptGame{98, 148, 0, true} << 123 << true;
        QTest::newRow("sums short") << KeptGame{490, 500, 0, true} << 500 << false;
        QTest::newRow("sums over") << KeptGame{510, 500, 0, true} << 500 << false;
        QTest::newRow("another start money") << KeptGame{500, 500, 0, true} << 200 << false;
        QTest::newRow("the player at zero") << KeptGame{0, 1000, 0, true} << 500 << false;
        QTest::newRow("the computer below zero") << KeptGame{1010, -10, 0, true} << 500 << false;
        QTest::newRow("not whole antes") << KeptGame{497, 503, 0, true} << 500 << false;
        QTest::newRow("a bank of one ante") << KeptGame{495, 500, 5, true} << 500 << false;
        QTest::newRow("a bank below zero") << KeptGame{505, 505, -10, true} << 500 << false;
        QTest::newRow("sums that wrap around") << KeptGame{Max, Max, 2, true} << -1 << false;
        QTest::newRow("the limits") << KeptGame{Max, Min, 0, true} << 0 << false;
    }
    void makesSense() {
        QFETCH(KeptGame, game);
        QFETCH(int, startMoney);
        QFETCH(bool, sense);
        QCOMPARE(MakesSense(game, startMoney), sense);
    }

    // A close between deals keeps the game as it stands; one during a deal, the game before its ante; a game
    // with no deal, or one that a side has lost, nothing.
    void whatACloseKeeps_data() {
        QTest::addColumn<int>("phase");
        QTest::addColumn<int>("playerMoney");
        QTest::addColumn<bool>("dealt");
        QTest::addColumn<bool>("kept");
        QTest::addColumn<int>("keptPlayerMoney");
        using engine::DealPhase;
        QTest::newRow("between deals") << int(DealPhase::Over) << 480 << true << true << 480;
        QTest::newRow("a deal being dealt") << int(DealPhase::BeforeDeal) << 480 << true << true << 480;
        QTest::newRow("first betting") << int(DealPhase::FirstBetting) << 470 << true << true << 490;
        QTest::newRow("the draw") << int(DealPhase::Draw) << 460 << true << true << 490;
        QTest::newRow("second betting") << int(DealPhase::SecondBetting) << 450 << true << true << 490;
        QTest::newRow("the showdown") << int(DealPhase::Showdown) << 440 << true << true << 490;
        QTest::newRow("no deal yet") << int(DealPhase::BeforeDeal) << 500 << false << false << 0;
        QTest::newRow("the player lost") << int(DealPhase::Over) << 0 << true << false << 0;
        QTest::newRow("lost in the deal") << int(DealPhase::FirstBetting) << -20 << true << true << 490;
    }
    void whatACloseKeeps() {
        QFETCH(int, phase);
        QFETCH(int, playerMoney);
        QFETCH(bool, dealt);
        QFETCH(bool, kept);
        QFETCH(int, keptPlayerMoney);
        engine::DealRules rules;
        rules.NewGame(500);
        rules.PlayerMoney = playerMoney;
        rules.ComputerMoney = 1000 - playerMoney;
        rules.Phase = static_cast<engine::DealPhase>(phase);
        const KeptGame beforeThisDeal{490, 510, 0, false};
        const std::optional<KeptGame> game = GameToKeep(rules, beforeThisDeal, dealt);
        QCOMPARE(game.has_value(), kept);
        if (kept) {
            QCOMPARE(game->PlayerMoney, keptPlayerMoney);
        }
    }

    // The first deal ends (a fold, or two checks that carry the bank over); the second is under way when the
    // table closes. The next start goes on from before the second deal's ante, says so, and counts the game
    // once; its next deal is opened by the side whose turn it was.
    void keptOverARestart_data() {
        QTest::addColumn<bool>("twoChecks");
        QTest::addColumn<int>("player");
        QTest::addColumn<int>("computer");
        QTest::addColumn<int>("bank");
        QTest::newRow("the player folds") << false << 495 << 505 << 0;
        QTest::newRow("two checks") << true << 495 << 495 << 10;
    }
    void keptOverARestart() {
        QFETCH(bool, twoChecks);
        QFETCH(int, player);
        QFETCH(int, computer);
        QFETCH(int, bank);
        ScriptedRandom random(twoChecks ? std::deque<int>{0, 0, 0} : std::deque<int>{0, 0},
                              twoChecks ? std::deque<double>{0.1} : std::deque<double>{});
        random.StackDeck(AcesAgainstKings);
        random.StackDeck(AcesAgainstKings);
        Table table(random, QStringLiteral("[Settings]\nCycles=3\nKeepGame=1\n"));
        QVERIFY(Find<QAction>(table.Form, QStringLiteral("KeepGame")).isChecked());
        table.Click("Button2");
        if (twoChecks) {
            table.Click("Button6");
            QVERIFY(RunComputerTurn(table.Form));
        } else {
            table.Click("Button7");
        }
        QCOMPARE(table.State().PlayerMoney + table.State().ComputerMoney + table.State().Bank, 1000);
        QCOMPARE(table.State().Bank, bank);
        // The second deal, opened by the computer: its antes are in and its turn is pending at the close.
        table.Click("Button2");
        QVERIFY(!table.State().PlayerOpens);
        QCOMPARE(table.State().Bank, bank + 10);
        table.Form.close();
        QVERIFY(random.ScriptUsedUp());
        const TIniFile file(table.Folder.FilePath(QStringLiteral("poker.ini")));
        QCOMPARE(ReadKeptGame(file, 500), std::optional<KeptGame>(KeptGame{player, computer, bank, false}));
        QCOMPARE(table.Form.Record().GamesPlayed, 1);
        QCOMPARE(table.Form.Record().DealsPlayed, 2);

        ScriptedRandom again;
        again.StackDeck(AcesAgainstKings);
        Restarted restarted(again);
        QCOMPARE(restarted.Form.State().PlayerMoney, player);
        QCOMPARE(restarted.Form.State().ComputerMoney, computer);
        QCOMPARE(restarted.Form.State().Bank, bank);
        QCOMPARE(restarted.Message(), GoesOn(player, computer, bank));
        // The language switch says it again in the other language.
        Find<QAction>(restarted.Form, QStringLiteral("L2")).trigger();
        QCOMPARE(restarted.Message(), GoesOn(player, computer, bank, 200));
        QCOMPARE(ShownButtons(restarted.Form), QStringLiteral("D...."));
        Find<TBtn3d>(restarted.Form, QStringLiteral("Button2")).click();
        // Dealt again: the computer opens, as it did the deal the close undid.
        QVERIFY(!restarted.Form.State().PlayerOpens);
        QCOMPARE(restarted.Form.State().Bank, bank + 10);
        QCOMPARE(restarted.Form.Record().GamesPlayed, 1);
        QCOMPARE(restarted.Form.Record().DealsPlayed, 3);
    }

    // The end of the session (a signal, the logout) keeps the game the same way as a close.
    void keptAtTheSessionsEnd() {
        ScriptedRandom random({0});
        random.StackDeck(AcesAgainstKings);
        Table table(random, QStringLiteral("[Settings]\nKeepGame=1\n"));
        table.Click("Button2");
        Raise(table.Form, engine::Raise25);
        table.Form.WriteSettingsAtTheEnd();
        const TIniFile file(table.Folder.FilePath(QStringLiteral("poker.ini")));
        QCOMPARE(ReadKeptGame(file, 500), std::optional<KeptGame>(KeptGame{500, 500, 0, true}));
    }

    // With Keep the game off (as it is at first), a close keeps nothing and writes no section for it; one
    // turned off drops the game it kept.
    void notKeptWhenOff_data() {
        QTest::addColumn<QString>("settingsFile");
        QTest::addColumn<bool>("sectionWritten");
        QTest::newRow("never chosen") << QString() << false;
        QTest::newRow("turned off") << QStringLiteral(
                                           "[Settings]\nKeepGame=1\n[Game]\nKept=1\nPlayerMoney=490\n"
                                           "ComputerMoney=510\nBank=0\nPlayerOpensNext=1\n")
                                    << true;
    }
    void notKeptWhenOff() {
        QFETCH(QString, settingsFile);
        QFETCH(bool, sectionWritten);
        ScriptedRandom random({0, 0});
        random.StackDeck(AcesAgainstKings);
        Table table(random, settingsFile);
        QAction& keep = Find<QAction>(table.Form, QStringLiteral("KeepGame"));
        if (keep.isChecked()) {
            keep.trigger();
            QVERIFY(!keep.isChecked());
            table.Form.N8Click();
        }
        table.Click("Button2");
        table.Click("Button7");
        table.Form.close();
        const QString written = FileText(table.Folder.FilePath(QStringLiteral("poker.ini")));
        QCOMPARE(written.contains(QStringLiteral("[Game]")), sectionWritten);
        QVERIFY(!written.contains(QStringLiteral("Kept=1")));

        ScriptedRandom again({0});
        Restarted restarted(again);
        QCOMPARE(restarted.Form.State().PlayerMoney, 500);
        QCOMPARE(restarted.Message(), SpeechText(Speech::NewGame));
    }

    // A kept game that play cannot give, or that the file spoils, is dropped for a new game.
    void hostileKeptGames_data() {
        QTest::addColumn<int>("startMoney");
        QTest::addColumn<QString>("game");
        QTest::addColumn<bool>("goesOn");
        const auto section = [](const char* player, const char* computer, const char* bank,
                                const char* opens) {
            return QStringLiteral("Kept=1\nPlayerMoney=%1\nComputerMoney=%2\nBank=%3\nPlayerOpensNext=%4\n")
                .arg(QLatin1String(player), QLatin1String(computer), QLatin1String(bank),
                     QLatin1String(opens));
        };
        QTest::newRow("sound") << 500 << section("480", "510", "10", "1") << true;
        QTest::newRow("in hexadecimal") << 500 << section("0x1E0", "$1FE", "10", "0") << true;
        QTest::newRow("not kept") << 500 << section("480", "510", "10", "1").replace("Kept=1", "Kept=0")
                                  << false;
        QTest::newRow("kept twice over")
            << 500 << section("480", "510", "10", "1").replace("Kept=1", "Kept=2") << false;
        QTest::newRow("sums short") << 500 << section("480", "500", "10", "1") << false;
        QTest::newRow("a side at zero") << 500 << section("0", "1000", "0", "1") << false;
        QTest::newRow("below zero") << 500 << section("-100", "1100", "0", "1") << false;
        QTest::newRow("a bank of 5") << 500 << section("480", "515", "5", "1") << false;
        QTest::newRow("not whole antes") << 500 << section("481", "509", "10", "1") << false;
        QTest::newRow("no number") << 500 << section("lots", "510", "10", "1") << false;
        QTest::newRow("beyond 32 bits") << 500 << section("4294967776", "510", "10", "1") << false;
        QTest::newRow("an opener of 2") << 500 << section("480", "510", "10", "2") << false;
        QTest::newRow("an opener missing")
            << 500 << QStringLiteral("Kept=1\nPlayerMoney=480\nComputerMoney=510\nBank=10\n") << false;
        QTest::newRow("the bank missing")
            << 500 << QStringLiteral("Kept=1\nPlayerMoney=490\nComputerMoney=510\nPlayerOpensNext=1\n")
            << false;
        QTest::newRow("a start money of 200") << 200 << section("190", "210", "0", "1") << true;
        QTest::newRow("another start money") << 200 << section("480", "510", "10", "1") << false;
    }
    void hostileKeptGames() {
        QFETCH(int, startMoney);
        QFETCH(QString, game);
        QFETCH(bool, goesOn);
        ScriptedRandom random(goesOn ? std::deque<int>{} : std::deque<int>{0});
        Table table(random,
                    QStringLiteral("[Settings]\nMaxMoney=%1\nKeepGame=1\n[Game]\n").arg(startMoney) + game);
        QVERIFY(random.ScriptUsedUp());
        if (goesOn) {
            QCOMPARE(table.State().PlayerMoney + table.State().ComputerMoney + table.State().Bank,
                     2 * startMoney);
            QVERIFY(table.State().PlayerMoney != startMoney);
            QVERIFY(table.Message().startsWith(GoesOn(0, 0, 0).section(QLatin1Char(':'), 0, 0)));
        } else {
            QCOMPARE(table.State().PlayerMoney, startMoney);
            QCOMPARE(table.State().ComputerMoney, startMoney);
            QCOMPARE(table.State().Bank, 0);
            QCOMPARE(table.Message(), SpeechText(Speech::NewGame));
        }
    }
};

QTEST_MAIN(TestKeptGame)
#include "tst_kept_game.moc"
