// The picture of the game: the sums the table collects over a scripted game, the last games' results kept
// in the settings file (bounded, hostile values dropped), the summary a screen reader reads in both
// languages, and the lines and bars the chart draws.
#include "FileBytes.h"
#include "IniFile.h"
#include "ModalAnswers.h"
#include "PlayedTable.h"

#include <QtTest>

namespace {
GameCourse CourseOf(std::int32_t start, const std::vector<DealSums>& deals,
                    const std::vector<GameResult>& games) {
    GameCourse course;
    course.Start(start);
    for (const DealSums& deal : deals) {
        course.DealEnded(deal.Player, deal.Computer);
    }
    course.SetLastGames(games);
    return course;
}

int PixelsOf(const QImage& image, QColor colour) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            count += image.pixelColor(x, y) == colour ? 1 : 0;
        }
    }
    return count;
}
} // namespace

Q_DECLARE_METATYPE(std::vector<DealSums>)
Q_DECLARE_METATYPE(std::vector<GameResult>)

class TestGameChart : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { StartTableTests(); }

    // The tests' whole deal (a bet, a raise back, a call, a draw, two checks, the player's aces taking the
    // bank), then a second deal the computer opens with a check and the player folds: the start money and the
    // sums after each deal.
    void tableCollectsTheSumsOfEachDeal() {
        ScriptedRandom random({0, 0, 0, 0, 0, 0, 0, 0, 0}, {0.65, 0.5, 0.1, 0.5});
        random.StackDeck(WholeDealDeck);
        random.StackDeck(WholeDealDeck);
        Table table(random, QStringLiteral("[Settings]\nCycles=3\n"));
        QCOMPARE(table.Form.Course().Sums(), (std::vector<DealSums>{{500, 500}}));
        QVERIFY(PlayTheWholeDeal(table));
        // Each paid 20 (the ante, then the bet of 10 and a call of 5, or a call of 10 and a raise of 5): the
        // bank of 40 is the player's.
        QCOMPARE(table.Form.Course().Sums(), (std::vector<DealSums>{{500, 500}, {520, 480}}));
        table.Click("Button2");
        QVERIFY(RunComputerTurn(table.Form)); // the computer opens this one, with a check
        table.Click("Button7");
        QCOMPARE(table.Form.Course().Sums(), (std::vector<DealSums>{{500, 500}, {520, 480}, {515, 485}}));
        QCOMPARE(table.Form.Course().Deals(), 2);
        QCOMPARE(table.Form.Course().PlayerAhead(), 15);
        // A new game starts its course again.
        table.Form.N8Click();
        QCOMPARE(table.Form.Course().Sums(), (std::vector<DealSums>{{500, 500}}));
        QVERIFY(random.ScriptUsedUp());
    }

    // A game that ends joins the last games, in the file at once and read back at the next start.
    void endedGameIsKept() {
        ScriptedRandom random(Concat({{0}, StackedDeck(WholeDealDeck), {0, 0}}));
        Table table(random, QStringLiteral("[Settings]\nMaxMoney=5\n[LastGames]\nResults=W3 L12\n"));
        table.Host.ConfirmAnswers = {true};
        QVERIFY(PlayTheLastDeal(table, true));
        const std::vector<GameResult> expected{{true, 3}, {false, 12}, {false, 1}};
        QCOMPARE(table.Form.Course().LastGames(), expected);
        QVERIFY(
            ReadBytes(table.Folder.FilePath(QStringLiteral("poker.ini"))).contains("\nResults=W3 L12 L1"));
        ScriptedRandom again({0});
        TForm1 restarted(again);
        restarted.show();
        restarted.FormActivate();
        QCOMPARE(restarted.Course().LastGames(), expected);
    }

    void lastGamesRead_data() {
        QTest::addColumn<QString>("line");
        QTest::addColumn<std::vector<GameResult>>("games");
        QTest::newRow("won and lost") << "W14 L3" << std::vector<GameResult>{{true, 14}, {false, 3}};
        QTest::newRow("spaces around") << "  W1   L2 " << std::vector<GameResult>{{true, 1}, {false, 2}};
        QTest::newRow("none") << "" << std::vector<GameResult>{};
        QTest::newRow("no deals") << "W0 L5" << std::vector<GameResult>{{false, 5}};
        QTest::newRow("signs and zeros") << "W-3 W+3 W03 L 4" << std::vector<GameResult>{};
        QTest::newRow("not a count") << "Wx L1e3 W3.5 w4 X5" << std::vector<GameResult>{};
        QTest::newRow("too long a game") << "L10000000 W9999999" << std::vector<GameResult>{{true, 9999999}};
        QTest::newRow("beyond 32 bits") << "W4294967297" << std::vector<GameResult>{};
        QTest::newRow("other digits") << QStringLiteral("W\u0663 L2") << std::vector<GameResult>{{false, 2}};
        std::vector<GameResult> twenty(KeptGames, GameResult{true, 7});
        QTest::newRow("more than twenty")
            << (QStringLiteral("W7 ").repeated(KeptGames) + QStringLiteral("L9 L9")) << twenty;
    }
    void lastGamesRead() {
        QFETCH(QString, line);
        QFETCH(std::vector<GameResult>, games);
        const QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("poker.ini"));
        QVERIFY(WriteBytes(path, "[LastGames]\nResults=" + line.toUtf8() + "\n"));
        QCOMPARE(ReadLastGames(TIniFile(path)), games);
    }

    // The course keeps the newest twenty results, the oldest first; a file without results gets none.
    void lastGamesBounded() {
        GameCourse course;
        for (int deals = 1; deals <= KeptGames + 3; ++deals) {
            course.Start(500);
            for (int deal = 0; deal < deals; ++deal) {
                course.DealEnded(500, 500);
            }
            course.GameEnded(deals % 2 == 0);
        }
        QCOMPARE(course.LastGames().size(), std::size_t(KeptGames));
        QCOMPARE(course.LastGames().front(), (GameResult{true, 4}));
        QCOMPARE(course.LastGames().back(), (GameResult{false, KeptGames + 3}));

        const QTemporaryDir folder;
        TIniFile file(folder.filePath(QStringLiteral("poker.ini")));
        WriteLastGames({}, file);
        QVERIFY(file.UpdateFile());
        QVERIFY(!ReadBytes(file.FileName()).contains("LastGames"));
    }

    void summaryInBothLanguages_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("playerMoney");
        QTest::addColumn<int>("deals");
        QTest::addColumn<std::vector<GameResult>>("games");
        QTest::addColumn<QString>("summary");
        QTest::addColumn<QString>("lastGames");
        const std::vector<GameResult> three{{true, 14}, {false, 3}, {true, 9}};
        QTest::newRow("English ahead") << "2" << 620 << 14 << three << "You are 120 ahead after 14 deals"
                                       << "Last games: 2 won, 1 lost";
        QTest::newRow("English behind")
            << "2" << 470 << 1 << std::vector<GameResult>{} << "You are 30 behind after 1 deal"
            << "No game finished yet";
        QTest::newRow("English even") << "2" << 500 << 0 << three << "You are even after 0 deals"
                                      << "Last games: 2 won, 1 lost";
        QTest::newRow("Russian ahead") << "1" << 620 << 14 << three << "Вы впереди на 120 после 14 сдач"
                                       << "Последние игры: выиграно 2, проиграно 1";
        QTest::newRow("Russian one deal")
            << "1" << 470 << 1 << std::vector<GameResult>{} << "Вы позади на 30 после 1 сдачи"
            << "Ещё ни одна игра не закончена";
        QTest::newRow("Russian 21 deals") << "1" << 495 << 21 << three << "Вы позади на 5 после 21 сдачи"
                                          << "Последние игры: выиграно 2, проиграно 1";
        QTest::newRow("Russian 11 deals") << "1" << 495 << 11 << three << "Вы позади на 5 после 11 сдач"
                                          << "Последние игры: выиграно 2, проиграно 1";
        QTest::newRow("Russian even") << "1" << 500 << 0 << three << "Вы при своих после 0 сдач"
                                      << "Последние игры: выиграно 2, проиграно 1";
    }
    void summaryInBothLanguages() {
        QFETCH(QString, language);
        QFETCH(int, playerMoney);
        QFETCH(int, deals);
        QFETCH(std::vector<GameResult>, games);
        QFETCH(QString, summary);
        QFETCH(QString, lastGames);
        ScriptedRandom random({0});
        Table table(random, QStringLiteral("[Settings]\nLanguage=%1\n").arg(language));
        std::vector<DealSums> sums(static_cast<std::size_t>(deals), DealSums{500, 500});
        if (deals > 0) {
            sums.back() = DealSums{playerMoney, 1000 - playerMoney};
        }
        const GameCourse course = CourseOf(500, sums, games);
        const ChartTexts texts = table.Form.ChartTextsInUse();
        QCOMPARE(ChartSummary(course, texts), summary);
        QCOMPARE(LastGamesSummary(course, texts), lastGames);
    }

    // The menu item opens the chart of the game under way, which a screen reader reads by its summary.
    void menuItemShowsTheChart() {
        ScriptedRandom random(Concat({{0}, StackedDeck(WholeDealDeck), {0}}));
        Table table(random, QStringLiteral("[Settings]\nLanguage=2\n[LastGames]\nResults=L4\n"));
        table.Click("Button2");
        table.Click("Button7");
        QStringList seen;
        const ModalAnswers answers([&](QWidget* modal) {
            const auto& chart = Find<GameChart>(*modal, QStringLiteral("GameChart"));
            seen << modal->windowTitle() << chart.accessibleName() << chart.accessibleDescription()
                 << Find<QLabel>(*modal, QStringLiteral("ChartSummary")).text();
            modal->close();
        });
        Find<QAction>(table.Form, QStringLiteral("GameChart1")).trigger();
        QCOMPARE(answers.Seen, 1);
        QCOMPARE(seen,
                 (QStringList{"Game chart", "You are 5 behind after 1 deal", "Last games: 0 won, 1 lost",
                              "You are 5 behind after 1 deal\nLast games: 0 won, 1 lost"}));
    }

    void moneyLines() {
        const std::vector<DealSums> sums{{500, 500}, {560, 440}, {400, 600}};
        const QRectF area(10, 0, 200, 100);
        QCOMPARE(GameChart::MoneyLine(sums, true, area),
                 (QPolygonF{QPointF(10, 50), QPointF(110, 20), QPointF(210, 100)}));
        QCOMPARE(GameChart::MoneyLine(sums, false, area),
                 (QPolygonF{QPointF(10, 50), QPointF(110, 80), QPointF(210, 0)}));
        // Before the first deal both lines are one point, in the middle of a range around the start money.
        QCOMPARE(GameChart::MoneyLine({{500, 500}}, true, area), (QPolygonF{QPointF(10, 50)}));
    }

    // The player's line and the games won in the plates' green, the computer's line and the games lost in
    // the table's red; a game without deals or results draws neither.
    void chartDrawsBothSidesAndTheGames() {
        GameChart chart;
        chart.resize(520, 340);
        chart.ShowCourse(CourseOf(500, {{560, 440}, {400, 600}}, {}), ChartTexts());
        const int playerLine = PixelsOf(chart.grab().toImage(), QColor(0, 255, 0));
        const int computerLine = PixelsOf(chart.grab().toImage(), QColor(255, 0, 0));
        QVERIFY(playerLine > 100);
        QVERIFY(computerLine > 100);
        chart.ShowCourse(CourseOf(500, {{560, 440}, {400, 600}}, {{true, 40}, {false, 40}}), ChartTexts());
        const QImage withGames = chart.grab().toImage();
        QVERIFY(PixelsOf(withGames, QColor(0, 255, 0)) > playerLine + 200);
        QVERIFY(PixelsOf(withGames, QColor(255, 0, 0)) > computerLine + 200);
    }
};

QTEST_MAIN(TestGameChart)
#include "tst_game_chart.moc"
