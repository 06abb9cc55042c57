// The player's record: what each outcome counts, what a hand-edited section reads as, and a scripted game
// through the table's real handlers whose record survives a restart.
#include "IniFile.h"
#include "ModalAnswers.h"
#include "PlayedTable.h"
#include "PlayerRecord.h"
#include "RecordDialog.h"

#include <QAccessible>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

#include <limits>

// Tests how single outcomes change a player's record, how that record is read from and written to
// poker.ini, and how the table and the record dialog use it. The first tests call the counting and
// reading functions directly, with rows that give an input and the expected result. The later ones
// drive a Table built on a ScriptedRandom, whose queued numbers must match the draws in order, and
// then compare the form's record or a fresh reading of the file. The metatype declarations let the
// record types travel through QtTest's data columns.
Q_DECLARE_METATYPE(PlayerRecord)
Q_DECLARE_METATYPE(RecordOutcome)

namespace {
// The player's hand of the whole deal played through, after the draw: a pair of aces (2C 9S 10C AS AH).
const std::array<engine::CardCode, 5> PairOfAces = {2, 29, 34, 49, 52};
// A full house, kings over sevens, and a flush in hearts.
const std::array<engine::CardCode, 5> FullHouse = {21, 22, 45, 46, 48};
// A card code is (rank - 2) * 4 + suit, with suits 1 to 4 for spades, clubs, diamonds and hearts
// and the ace as rank 14. So 24 is the 7 of hearts (5 * 4 + 4) and 52 the ace of hearts (12 * 4 +
// 4); 53 and 54 are the jokers.
const std::array<engine::CardCode, 5> HeartFlush = {4, 12, 24, 36, 52};

// Asks the engine's own evaluator for the code, so the expected values in the rows can name hands
// by their cards. The price is that a row comparing two such codes says nothing about whether the
// evaluator ranks the hand correctly.
engine::HandCode CodeOf(const std::array<engine::CardCode, 5>& cards) {
    engine::Hand hand{};
    for (std::size_t i = 0; i < cards.size(); ++i) {
        hand[i] = engine::MakeHandCard(cards[i]);
    }
    ScriptedRandom noDraws; // after the exchange the evaluator draws nothing
    return engine::EvaluateHand(hand, true, noDraws);
}

RecordOutcome Outcome(RecordEvent event, int bank = 0) {
    RecordOutcome outcome;
    outcome.Event = event;
    outcome.Bank = bank;
    return outcome;
}

RecordOutcome Shown(RecordEvent event, const std::array<engine::CardCode, 5>& cards, int bank = 0) {
    return {event, bank, CodeOf(cards), cards};
}

PlayerRecord WithBest(PlayerRecord record, const std::array<engine::CardCode, 5>& cards) {
    record.BestHand = CodeOf(cards);
    record.BestCards = cards;
    return record;
}

// Sends the text through a real poker.ini, so number formats, letter case and section headers go
// through the same parsing as a player's own file. The folder object lives until the record has
// been read.
PlayerRecord FromFile(const QString& text) {
    TemporaryWorkingDir folder;
    QFile file(folder.FilePath(QStringLiteral("poker.ini")));
    if (file.open(QIODevice::WriteOnly)) {
        file.write(text.toUtf8());
    }
    // Closing flushes the buffered text; the reader opens the path on its own and might otherwise
    // find the file still empty.
    file.close();
    return ReadRecord(TIniFile(folder.FilePath(QStringLiteral("poker.ini"))));
}

QString FigureText(const QWidget& dialog, const char* name) {
    return Find<QLabel>(dialog, QString::fromLatin1(name)).text();
}

// A deal that goes the whole way: the player's pair of aces beats the computer's kings at the showdown,
// with a bank of 40, after "$$", the computer's raise, a call, two cards marked, and two checks.
void PlayAWholeDeal(Table& table) {
    // On failure QVERIFY returns from this helper and not from the calling test, which runs on
    // with the failure already recorded.
    QVERIFY(PlayTheWholeDeal(table));
}
// A pair of aces against a pair of kings, for the shorter deals.
const std::vector<int> AcesAgainstKings = {Code(14, S), Code(14, H), Code(7, C), Code(4, D), Code(9, S),
                                           Code(13, S), Code(13, C), Code(2, H), Code(5, D), Code(8, C)};
} // namespace

class TestRecord : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { StartTableTests(); }

    void outcomesCount_data() {
        QTest::addColumn<PlayerRecord>("before");
        QTest::addColumn<RecordOutcome>("outcome");
        QTest::addColumn<PlayerRecord>("after");
        const auto with = [](auto change) {
            PlayerRecord record;
            change(record);
            return record;
        };
        QTest::newRow("a game starts") << PlayerRecord() << Outcome(RecordEvent::GameStarted)
                                       << with([](PlayerRecord& r) { r.GamesPlayed = 1; });
        QTest::newRow("a game won") << PlayerRecord() << Outcome(RecordEvent::GameWon)
                                    << with([](PlayerRecord& r) { r.GamesWon = 1; });
        QTest::newRow("a game lost") << PlayerRecord() << Outcome(RecordEvent::GameLost)
                                     << with([](PlayerRecord& r) { r.GamesLost = 1; });
        QTest::newRow("a deal") << PlayerRecord() << Outcome(RecordEvent::DealStarted)
                                << with([](PlayerRecord& r) { r.DealsPlayed = 1; });
        QTest::newRow("the player folds") << PlayerRecord() << Outcome(RecordEvent::PlayerFolded)
                                          << with([](PlayerRecord& r) { r.PlayerFolded = 1; });
        QTest::newRow("two checks") << PlayerRecord() << Outcome(RecordEvent::TwoChecks)
                                    << with([](PlayerRecord& r) { r.TwoChecks = 1; });
        // Here the bank of 15 exceeds the 10 on record and replaces it. The next row is the
        // opposite case: a bank of 40 leaves a record of 50 alone while the showdown still counts.
        QTest::newRow("the computer folds, a bigger bank")
            << with([](PlayerRecord& r) { r.BiggestBank = 10; }) << Outcome(RecordEvent::ComputerFolded, 15)
            << with([](PlayerRecord& r) {
                   r.ComputerFolded = 1;
                   r.BiggestBank = 15;
               });
        QTest::newRow("a showdown won, a smaller bank") << with([](PlayerRecord& r) { r.BiggestBank = 50; })
                                                        << Shown(RecordEvent::ShowdownWon, PairOfAces, 40)
                                                        << WithBest(with([](PlayerRecord& r) {
                                                                        r.ShowdownsWon = 1;
                                                                        r.BiggestBank = 50;
                                                                    }),
                                                                    PairOfAces);
        // The best hand is judged apart from who won. A pair of aces does not displace a full
        // house here, and in the next row a full house displaces a flush though the showdown was a
        // tie.
        QTest::newRow("a showdown lost keeps the better hand")
            << WithBest(PlayerRecord(), FullHouse) << Shown(RecordEvent::ShowdownLost, PairOfAces)
            << WithBest(with([](PlayerRecord& r) { r.ShowdownsLost = 1; }), FullHouse);
        QTest::newRow("a tie with a better hand takes its place")
            << WithBest(PlayerRecord(), HeartFlush) << Shown(RecordEvent::ShowdownTied, FullHouse)
            << WithBest(with([](PlayerRecord& r) { r.ShowdownsTied = 1; }), FullHouse);
        // The same kings full in other suits: the hand shown first stays.
        QTest::newRow("an equal hand leaves the first")
            << WithBest(PlayerRecord(), FullHouse)
            << Shown(RecordEvent::ShowdownLost, std::array<engine::CardCode, 5>{23, 24, 47, 46, 48})
            << WithBest(with([](PlayerRecord& r) { r.ShowdownsLost = 1; }), FullHouse);
        // Adding one to 2147483647 would overflow a signed int, which is undefined in C++, so the
        // count has to stop at its ceiling.
        QTest::newRow("a count at the largest int stays there")
            << with([](PlayerRecord& r) { r.DealsPlayed = std::numeric_limits<int>::max(); })
            << Outcome(RecordEvent::DealStarted)
            << with([](PlayerRecord& r) { r.DealsPlayed = std::numeric_limits<int>::max(); });
    }
    void outcomesCount() {
        QFETCH(PlayerRecord, before);
        QFETCH(RecordOutcome, outcome);
        QFETCH(PlayerRecord, after);
        QVERIFY(Counted(before, outcome) == after);
    }

    void handEditedValues_data() {
        QTest::addColumn<QString>("line");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("bestCode"); // empty: no best hand
        QTest::newRow("missing") << QString() << 0 << QString();
        QTest::newRow("a count") << QStringLiteral("DealsPlayed=140") << 140 << QString();
        QTest::newRow("hexadecimal") << QStringLiteral("DealsPlayed=$10") << 16 << QString();
        QTest::newRow("the largest int")
            << QStringLiteral("DealsPlayed=2147483647") << 2147483647 << QString();
        QTest::newRow("negative") << QStringLiteral("DealsPlayed=-3") << 0 << QString();
        QTest::newRow("a negative pattern") << QStringLiteral("DealsPlayed=$FFFFFFFF") << 0 << QString();
        // 99999999999 is above 4294967295, the largest 32-bit value; it is expected to read as 0,
        // neither cut to its low bits nor held at the largest int.
        QTest::newRow("beyond 32 bits") << QStringLiteral("DealsPlayed=99999999999") << 0 << QString();
        QTest::newRow("text") << QStringLiteral("DealsPlayed=many") << 0 << QString();
        // The line has the 7 of diamonds where FullHouse has the 7 of spades, and the cards stand
        // in another order. The codes must still match, as suits and order make no difference to a
        // full house.
        QTest::newRow("a best hand") << QStringLiteral("BestHand=KS KC 7C 7D KH") << 0
                                     << QString::fromStdString(CodeOf(FullHouse));
        QTest::newRow("a best hand in small letters")
            << QStringLiteral("BestHand=ks kc 7c 7d kh") << 0 << QString::fromStdString(CodeOf(FullHouse));
        // The joker makes five aces.
        QTest::newRow("a joker") << QStringLiteral("BestHand=JJ AS AH AD AC") << 0
                                 << QString::fromStdString(CodeOf({53, 49, 52, 51, 50}));
        QTest::newRow("an unknown card") << QStringLiteral("BestHand=KS KC 7C 7D 1H") << 0 << QString();
        QTest::newRow("four cards") << QStringLiteral("BestHand=KS KC 7C 7D") << 0 << QString();
        QTest::newRow("six cards") << QStringLiteral("BestHand=KS KC 7C 7D KH 2S") << 0 << QString();
        // One pack has every card once and two jokers.
        QTest::newRow("two jokers") << QStringLiteral("BestHand=JJ AS JJ AD AC") << 0
                                    << QString::fromStdString(CodeOf({53, 49, 54, 51, 50}));
        QTest::newRow("three jokers") << QStringLiteral("BestHand=JJ JJ JJ AD AC") << 0 << QString();
        QTest::newRow("five jokers") << QStringLiteral("BestHand=JJ JJ JJ JJ JJ") << 0 << QString();
        QTest::newRow("the same card five times")
            << QStringLiteral("BestHand=AS AS AS AS AS") << 0 << QString();
        // Small letters are accepted, so KS and ks are the same king. The check for duplicates has
        // to see the cards and not the spelling, or this hand would get through.
        QTest::newRow("a card twice, told apart by case")
            << QStringLiteral("BestHand=KS ks 7C 7D KH") << 0 << QString();
    }

    // Counts that play cannot give: a part above its whole reads as 0 with the whole, the rest as it is.
    void contradictingCounts_data() {
        // Two groups are checked apart: games won plus lost against games played, and the six ways
        // a deal can end against deals played. In the first row 3 won of 2 played clears the
        // games, while the 9 deals stay.
        QTest::addColumn<QString>("lines");
        QTest::addColumn<QList<int>>("counts"); // GamesPlayed, GamesWon, GamesLost, DealsPlayed, the six ends
        QTest::newRow("games won above played") << QStringLiteral("GamesPlayed=2\nGamesWon=3\nDealsPlayed=9")
                                                << QList<int>{0, 0, 0, 9, 0, 0, 0, 0, 0, 0};
        // Neither count alone exceeds the 3 games played, but 2 + 2 = 4 does, so the sum has to be
        // checked.
        QTest::newRow("games won and lost above played")
            << QStringLiteral("GamesPlayed=3\nGamesWon=2\nGamesLost=2\nDealsPlayed=9")
            << QList<int>{0, 0, 0, 9, 0, 0, 0, 0, 0, 0};
        QTest::newRow("every game won or lost")
            << QStringLiteral("GamesPlayed=4\nGamesWon=2\nGamesLost=2\nDealsPlayed=9")
            << QList<int>{4, 2, 2, 9, 0, 0, 0, 0, 0, 0};
        QTest::newRow("deals ended above played")
            << QStringLiteral("GamesPlayed=1\nDealsPlayed=5\nShowdownsWon=1\nShowdownsLost=1\n"
                              "ShowdownsTied=1\nPlayerFolded=1\nComputerFolded=1\nTwoChecks=1")
            << QList<int>{1, 0, 0, 0, 0, 0, 0, 0, 0, 0};
        // Six ends for six deals: a sum equal to the total is valid, while the row above fails
        // with six ends for five deals. Fewer ends than deals are accepted too, as the 9 deals
        // without an end in the earlier rows show.
        QTest::newRow("every deal ended")
            << QStringLiteral("GamesPlayed=1\nDealsPlayed=6\nShowdownsWon=1\nShowdownsLost=1\n"
                              "ShowdownsTied=1\nPlayerFolded=1\nComputerFolded=1\nTwoChecks=1")
            << QList<int>{1, 0, 0, 6, 1, 1, 1, 1, 1, 1};
        // 2147483647 + 1 wraps to a negative number in 32 bits and would then look smaller than
        // the total. The row passes only if the sums are made in a wider type or guarded against
        // overflow.
        QTest::newRow("a sum beyond 32 bits")
            << QStringLiteral("GamesPlayed=2147483647\nGamesWon=2147483647\nGamesLost=1\n"
                              "DealsPlayed=2147483647\nShowdownsWon=2147483647\nTwoChecks=1")
            << QList<int>{0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    }
    void contradictingCounts() {
        QFETCH(QString, lines);
        QFETCH(QList<int>, counts);
        const PlayerRecord record = FromFile(QStringLiteral("[Record]\n") + lines + u'\n');
        const QList<int> read{record.GamesPlayed,   record.GamesWon,     record.GamesLost,
                              record.DealsPlayed,   record.ShowdownsWon, record.ShowdownsLost,
                              record.ShowdownsTied, record.PlayerFolded, record.ComputerFolded,
                              record.TwoChecks};
        QCOMPARE(read, counts);
    }
    void handEditedValues() {
        QFETCH(QString, line);
        QFETCH(int, count);
        QFETCH(QString, bestCode);
        const PlayerRecord record =
            FromFile(QStringLiteral("[Settings]\nLanguage=2\n[Record]\n") + line + u'\n');
        QCOMPARE(record.DealsPlayed, count);
        QCOMPARE(QString::fromStdString(record.BestHand), bestCode);
        // Both sides of the comparison above come from the same evaluator and would agree on a
        // wrong hand. This row therefore also fixes the first letter of the code.
        if (QByteArray(QTest::currentDataTag()) == "a joker") {
            QCOMPARE(bestCode.front(), QLatin1Char('J')); // five of a kind
        }
        // A rejected best hand has to leave no cards behind either: code and cards are set or
        // cleared as a pair.
        if (bestCode.isEmpty()) {
            QVERIFY(record.BestCards == (std::array<engine::CardCode, 5>{}));
        }
    }

    // A new file gets the record after every other section; what is written reads back the same.
    void writtenAfterTheOtherSections() {
        TemporaryWorkingDir folder;
        const QString path = folder.FilePath(QStringLiteral("poker.ini"));
        PlayerRecord record = WithBest(PlayerRecord(), PairOfAces);
        record.GamesPlayed = 3;
        record.BiggestBank = 40;
        {
            // The block ends the writer before the file is read again, so the checks below see the
            // bytes on disk and nothing held in memory.
            TIniFile file(path);
            WriteSettings(Settings(), file);
            WriteRecord(record, file);
            QVERIFY(file.UpdateFile());
        }
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(file.readAll());
        QVERIFY(text.indexOf(QStringLiteral("[Record]")) > text.indexOf(QStringLiteral("[Position]")));
        QVERIFY2(text.contains(QStringLiteral("\nBestHand=2C 9S 10C AS AH")), qPrintable(text));
        QVERIFY(ReadRecord(TIniFile(path)) == record);
    }

    // Each count is on disk as it is made, before any close: a game killed loses at most the deal in
    // progress. The file holds everything the close writes, in its order.
    void everyCountOnDiskAtOnce() {
        ScriptedRandom random(Concat({{0}, StackedDeck(AcesAgainstKings), {0}}));
        Table table(random, QStringLiteral("[Settings]\nLanguage=2\n[Record]\nDealsPlayed=7\n"));
        const QString path = table.Folder.FilePath(QStringLiteral("poker.ini"));
        table.Click("Button2");
        PlayerRecord expected;
        expected.GamesPlayed = 1;
        expected.DealsPlayed = 8;
        // A new TIniFile reads the path again, so the check is of the disk and not of the form's
        // record in memory.
        QVERIFY(ReadRecord(TIniFile(path)) == expected);
        table.Click("Button7");
        expected.PlayerFolded = 1;
        QVERIFY(ReadRecord(TIniFile(path)) == expected);
        // The form is still open, so the counts read above cannot have come from the saving done
        // on close.
        QVERIFY(table.Form.isVisible());
        const TIniFile file(path);
        QCOMPARE(file.ReadInteger(QStringLiteral("Settings"), QStringLiteral("Language"), 0), 2);
        QCOMPARE(file.ReadInteger(QStringLiteral("Position"), QStringLiteral("Width"), 0),
                 table.Form.width());
    }

    // A game of four deals, each from a new game: a fold of each side, two checks and the showdown of the
    // whole deal. The language switch, a resize and the record dialog count nothing; a restart reads it all.
    void gameThroughTheHandlersSurvivesARestart() {
        // The generator hands out these integers in order, so each deal's share must be appended
        // in the order the deals are played. One number too many or too few for a deal would shift
        // those that follow.
        std::deque<int> integers = Concat({{0}, StackedDeck(AcesAgainstKings), {0}}); // the player folds
        integers = Concat({integers, {0}, StackedDeck(AcesAgainstKings), {0}});       // the computer folds
        integers = Concat({integers, {0}, StackedDeck(AcesAgainstKings), {0, 0}});    // two checks
        integers =
            Concat({integers, {0}, StackedDeck(WholeDealDeck), {0, 0, 0, 0, 0}, {0}}); // showdown, switch
        ScriptedRandom random(integers, {0.05, 0.1, 0.65, 0.5, 0.1});
        Table table(random,
                    QStringLiteral("[Settings]\nCycles=3\n[Record]\nDealsPlayed=7\nBiggestBank=30\n"));
        QAction& newGame = Find<QAction>(table.Form, QStringLiteral("N8"));

        table.Click("Button2");
        table.Click("Button7");
        newGame.trigger();
        table.Click("Button2");
        Raise(table.Form, engine::Raise5);
        QVERIFY(RunComputerTurn(table.Form));
        newGame.trigger();
        table.Click("Button2");
        table.Click("Button6");
        QVERIFY(RunComputerTurn(table.Form));
        newGame.trigger();
        PlayAWholeDeal(table);
        QCOMPARE(table.State().PlayerMoney, 520);

        // The file began with 7 deals and a biggest bank of 30. Four more deals make 11, and the
        // showdown's bank of 40 replaces the 30.
        PlayerRecord expected = WithBest(PlayerRecord(), PairOfAces);
        expected.GamesPlayed = 4;
        expected.DealsPlayed = 7 + 4;
        expected.PlayerFolded = 1;
        expected.ComputerFolded = 1;
        expected.TwoChecks = 1;
        expected.ShowdownsWon = 1;
        expected.BiggestBank = 40;
        QVERIFY(table.Form.Record() == expected);

        Find<QAction>(table.Form, QStringLiteral("L2")).trigger();
        table.Form.resize(table.Form.size() + QSize(120, 80));
        {
            // RecordItemClick blocks while its dialog is open, so whatever closes the dialog has
            // to be in place before the call. Seen then proves that a dialog did appear.
            const ModalAnswers close([](QWidget* dialog) { static_cast<QDialog*>(dialog)->accept(); });
            table.Form.RecordItemClick();
            QCOMPARE(close.Seen, 1);
        }
        QVERIFY(table.Form.Record() == expected);
        // The last scripted integer belongs to the language switch, so the check has to come after
        // it; leftovers would mean that some step drew less than planned.
        QVERIFY(random.ScriptUsedUp());

        table.Form.close();
        ScriptedRandom again({0});
        // A second form in the same folder stands for the next start of the program. It has a
        // generator of its own, because the first one's script is used up.
        TForm1 restarted(again);
        restarted.show();
        restarted.FormActivate();
        QVERIFY(restarted.Record() == expected);
    }

    void gameOverCountsTheGame_data() {
        QTest::addColumn<bool>("playerFolds");
        QTest::addColumn<int>("won");
        QTest::addColumn<int>("lost");
        // The ante takes the start money of 5: a fold of the player leaves him with nothing, a fold of
        // the computer after the player's bet leaves the computer with nothing.
        QTest::newRow("lost") << true << 0 << 1;
        QTest::newRow("won") << false << 1 << 0;
    }
    void gameOverCountsTheGame() {
        QFETCH(bool, playerFolds);
        QFETCH(int, won);
        QFETCH(int, lost);
        // The real number is there just for the row in which the player bets and the computer
        // replies. In the other row it would stay unused and fail the check at the end.
        ScriptedRandom random(Concat({{0}, StackedDeck(AcesAgainstKings), {0, 0}}),
                              playerFolds ? std::deque<double>{} : std::deque<double>{0.05});
        Table table(random, QStringLiteral("[Settings]\nMaxMoney=5\n"));
        table.Host.ConfirmAnswers = {true};
        QVERIFY(PlayTheLastDeal(table, playerFolds));
        QCOMPARE(table.Host.CallsOf(QStringLiteral("confirm")).size(), 1);
        QCOMPARE(table.Form.Record().GamesPlayed, 1);
        QCOMPARE(table.Form.Record().GamesWon, won);
        QCOMPARE(table.Form.Record().GamesLost, lost);
        QVERIFY(random.ScriptUsedUp());
    }

    void dialogShowsTheRecordAndResetsIt_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("offset");
        QTest::newRow("Russian") << QStringLiteral("1") << 0;
        // English texts have the ids of the Russian ones plus 200: the dialog's title is 177 in
        // Russian and 377 in English.
        QTest::newRow("English") << QStringLiteral("2") << 200;
    }
    void dialogShowsTheRecordAndResetsIt() {
        QFETCH(QString, language);
        QFETCH(int, offset);
        ScriptedRandom random({0});
        // The counts fit together (3 won of 4 games, 2 tied of 9 deals); otherwise the reader
        // would zero them and the dialog would have nothing to show for them.
        Table table(random, QStringLiteral("[Settings]\nLanguage=%1\n[Record]\nGamesPlayed=4\nGamesWon=3\n"
                                           "DealsPlayed=9\nShowdownsTied=2\n"
                                           "BiggestBank=160\nBestHand=KS KC 7C 7D KH\n")
                                .arg(language));
        table.Host.ConfirmAnswers = {false, true};
        QStringList seen;
        QStringList heard;         // the dialog's description, as it opens and once reset
        QStringList wonLabelledBy; // what labels the figure of the games won
        // Runs while RecordItemClick is blocked by the dialog. It gathers what it sees and leaves
        // the comparing for later, since a QCOMPARE in here would return from the lambda alone and
        // the dialog would stay open.
        const ModalAnswers answers([&](QWidget* modal) {
            const auto description = [modal] {
                return QAccessible::queryAccessibleInterface(modal)->text(QAccessible::Description);
            };
            heard << description();
            // Follows the accessibility link from the figure to the widgets that label it, as a
            // screen reader would to announce the number with its caption.
            const auto relations =
                QAccessible::queryAccessibleInterface(&Find<QLabel>(*modal, QStringLiteral("GamesWon")))
                    ->relations(QAccessible::Label);
            for (const auto& [label, relation] : relations) {
                wonLabelledBy << label->text(QAccessible::Name);
            }
            seen << modal->windowTitle() << FigureText(*modal, "GamesWon")
                 << FigureText(*modal, "ShowdownsTied") << FigureText(*modal, "BiggestBank")
                 << FigureText(*modal, "BestHand");
            auto& reset = Find<QPushButton>(*modal, QStringLiteral("ResetBtn"));
            seen << reset.text();
            reset.click(); // No: nothing changes
            seen << FigureText(*modal, "GamesWon");
            reset.click(); // Yes
            seen << FigureText(*modal, "GamesWon") << FigureText(*modal, "BestHand");
            heard << description();
            Find<QPushButton>(*modal, QStringLiteral("OKBtn")).click();
        });
        table.Form.RecordItemClick();
        QCOMPARE(answers.Seen, 1);
        const QString fullHouse = Text(14 + offset) + QStringLiteral(": ");
        QCOMPARE(seen.mid(0, 4), (QStringList{Text(177 + offset), QStringLiteral("3"), QStringLiteral("2"),
                                              QStringLiteral("160")}));
        // The court cards by the first letter of their names: K in both languages for the king.
        QCOMPARE(
            seen.at(4),
            fullHouse +
                QStringLiteral("K♠ K♣ 7♣ 7♦ K♥").replace(u'K', Text(193 + offset).split(u'|')[5].front()));
        // The reset button's text, then the games won after No (still 3) and after Yes (0), and
        // last the dash that stands for no best hand.
        QCOMPARE(seen.mid(5), (QStringList{Text(190 + offset), QStringLiteral("3"), QStringLiteral("0"),
                                           QStringLiteral("—")}));
        QCOMPARE(table.Host.CallsOf(QStringLiteral("confirm")),
                 (QStringList{QStringLiteral("confirm ") + Text(191 + offset),
                              QStringLiteral("confirm ") + Text(191 + offset)}));
        // The labels could show zeros while the form kept the old counts, so the record itself is
        // checked too.
        QVERIFY(table.Form.Record() == PlayerRecord());

        // A screen reader hears the record group by group as the dialog opens, each figure after its row's
        // caption, and the best hand by its cards' names.
        const auto word = [offset](int id) { return Text(id + offset); };
        // Some texts are lists split by a bar and counted from 0. In text 194 the suits run
        // spades, clubs, diamonds, hearts; index 5 is the 7 in text 192 and the king in text 193.
        const auto part = [offset](int id, int index) { return Text(id + offset).split(u'|').at(index); };
        const QString bestHand = word(14) + QStringLiteral(": %1 %2, %1 %3, %4 %3, %4 %5, %1 %6")
                                                .arg(part(193, 5), part(194, 0), part(194, 1), part(192, 5),
                                                     part(194, 2), part(194, 3));
        // Numbered places let a caption recur: %2, %4 and %6 come back in later groups. The three
        // arg calls fill 9, 8 and 2 places, each taking the lowest numbers left, so their order
        // matters.
        const auto record = [&](const QStringList& figures, const QString& best) {
            return QStringLiteral("%1: %2 %3, %4 %5, %6 %7. %8: %2 %9, %10 0, %11 0, %12 0. "
                                  "%13: %4 0, %6 0, %14 %15. %16: %17. %18: %19")
                .arg(word(178), word(181), figures[0], word(182), figures[1], word(183), QStringLiteral("0"),
                     word(179), figures[2])
                .arg(word(185), word(186), word(187), word(180), word(184), figures[3], word(188), figures[4])
                .arg(word(189), best);
        };
        // After the reset each of the figures reads 0, and text 427, with the language offset
        // added, takes the place of the best hand.
        QCOMPARE(heard, (QStringList{record({"4", "3", "9", "2", "160"}, bestHand),
                                     record({"0", "0", "0", "0", "0"}, word(427))}));
        // Its row first; Qt adds the group around it.
        QCOMPARE(wonLabelledBy.value(0), word(182));
    }
};

QTEST_MAIN(TestRecord)
#include "tst_record.moc"
