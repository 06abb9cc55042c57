// The strong opponent's table file, strong.mix, as the table reads it at the first deal of that opponent:
// with a sound file the strong opponent plays; with none, or a damaged one, one message names the file in
// the language of the settings, and the classic computer plays that deal and the next exactly as it plays
// when chosen, while the choice stays Strong.
//
// This program is built into a folder of its own without a table file beside it, so the table finds the
// file each test lays out in its working folder; the libraries come from the player's folder, where the
// test copies the build's.
#include "FileBytes.h"
#include "PlayedTable.h"

#include <QAction>
#include <QDir>
#include <QtTest>

namespace {
const QString TableFile = QStringLiteral("strong.mix");

// The computer holds a pair of queens, which the strong opponent keeps at the draw and the classic one,
// with the reals of these tests, breaks.
const std::vector<int> PlayerCards = {Code(14, S), Code(14, H), Code(13, D), Code(8, C), Code(9, H)};
const std::vector<int> ComputerCards = {Code(12, S), Code(12, C), Code(7, D), Code(4, H), Code(2, S)};
const std::vector<int> ComputerDraws = {Code(12, D), Code(9, C), Code(5, S), Code(3, D), Code(8, H)};

struct Played {
    QStringList Steps;    // the computer's side of both deals
    QStringList Calls;    // every draw from the game's random source
    QStringList Messages; // the message boxes shown
    QString Opponent;     // the Opponent line written to the settings at the end
    bool StrongChecked = false;
};

// Two deals in which the player checks and calls whatever comes and changes no card, with that table file
// in the working folder (none when null).
Played TwoDeals(const QString& settings, const QByteArray& tableFile) {
    ScriptedRandom random(std::deque<int>(400, 0), std::deque<double>(200, 0.95));
    std::vector<int> deck = PlayerCards;
    deck.insert(deck.end(), ComputerCards.begin(), ComputerCards.end());
    deck.insert(deck.end(), ComputerDraws.begin(), ComputerDraws.end());
    random.StackDeck(deck);
    random.StackDeck(deck);
    Table table(random, QStringLiteral("[Settings]\n") + settings + QLatin1Char('\n'));
    if (!tableFile.isNull() && !WriteBytes(table.Folder.FilePath(TableFile), tableFile)) {
        QTest::qFail("the table file cannot be written", __FILE__, __LINE__);
    }
    Played played;
    const auto note = [&](const QString& when) {
        const TableState& state = table.State();
        int changed = 0;
        for (const engine::HandCard& card : state.ComputerHand) {
            changed += std::count(ComputerCards.begin(), ComputerCards.end(), card.Code) == 0 ? 1 : 0;
        }
        played.Steps << QStringLiteral("%1: move %2, '%3', bank %4, changed %5")
                            .arg(when)
                            .arg(static_cast<int>(state.ComputerLastMove))
                            .arg(table.Message())
                            .arg(state.Bank)
                            .arg(changed);
    };
    for (int deal = 1; deal <= 2; ++deal) {
        table.Click("Button2");
        for (int turn = 0; turn < 16 && table.State().Phase != engine::DealPhase::Over &&
                           table.State().Phase != engine::DealPhase::Showdown;
             ++turn) {
            if (RunComputerTurn(table.Form)) {
                note(QStringLiteral("deal %1, the computer's turn").arg(deal));
            } else if (table.State().Phase == engine::DealPhase::Draw) {
                table.Click("Button4");
                note(QStringLiteral("deal %1, the draw").arg(deal));
            } else {
                table.Click("Button6");
            }
        }
        played.Steps << QStringLiteral("deal %1 over: phase %2, money %3 and %4")
                            .arg(deal)
                            .arg(static_cast<int>(table.State().Phase))
                            .arg(table.State().PlayerMoney)
                            .arg(table.State().ComputerMoney);
    }
    played.Calls = random.Calls();
    played.Messages = table.Host.Calls.filter(QRegularExpression(QStringLiteral("^message ")));
    played.StrongChecked = Find<QAction>(table.Form, QStringLiteral("Rival1")).isChecked();
    if (table.Form.WriteSettingsQuietly()) {
        for (const QByteArray& line :
             ReadBytes(table.Folder.FilePath(QStringLiteral("poker.ini"))).split('\n')) {
            if (line.startsWith("Opponent=")) {
                played.Opponent = QString::fromLatin1(line.trimmed());
            }
        }
    }
    return played;
}

QByteArray SoundTable() {
    return ReadBytes(QStringLiteral(POKER_PROGRAM_DIR "/") + TableFile);
}
} // namespace

class TestOpponentTable : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        StartTableTests();
        QVERIFY(players.isValid());
        QVERIFY(!QFile::exists(QDir(QCoreApplication::applicationDirPath()).filePath(TableFile)));
        const QDir build(QStringLiteral(POKER_PROGRAM_DIR));
        QVERIFY(QDir().mkpath(players.filePath(QStringLiteral("poker"))));
        const QStringList libraries = build.entryList({QStringLiteral("*.col"), QStringLiteral("*.dll")});
        QVERIFY(libraries.contains(QStringLiteral("langlib.dll")));
        for (const QString& library : libraries) {
            QVERIFY(
                QFile::copy(build.filePath(library), players.filePath(QStringLiteral("poker/") + library)));
        }
        qputenv("XDG_DATA_HOME", QFile::encodeName(players.path()));
        QVERIFY(SoundTable().size() > 1000);
    }

    void withoutASoundTableTheDesignedComputerPlays_data() {
        QTest::addColumn<QString>("language"); // the settings' line
        QTest::addColumn<QByteArray>("file");  // null: none
        QTest::addColumn<int>("textId");
        QTest::addColumn<bool>("named"); // the message names the file's path, not only its name
        const QByteArray sound = SoundTable();
        QByteArray changed = sound;
        changed[changed.size() / 2] = static_cast<char>(changed[changed.size() / 2] ^ 0x20);
        QTest::newRow("missing") << QString() << QByteArray() << 570 << false;
        QTest::newRow("missing, in English") << QStringLiteral("Language=2") << QByteArray() << 770 << false;
        QTest::newRow("empty") << QString() << QByteArray("") << 570 << true;
        QTest::newRow("cut short") << QString() << sound.first(sound.size() - 100) << 570 << true;
        QTest::newRow("one byte changed, in English")
            << QStringLiteral("Language=2") << changed << 770 << true;
        QTest::newRow("too large") << QString() << sound + QByteArray((8 << 20) + 1 - sound.size(), '\0')
                                   << 570 << true;
        QTest::newRow("another kind of file")
            << QString() << QByteArray("[Settings]\nOpponent=1\n") << 570 << true;
    }
    void withoutASoundTableTheDesignedComputerPlays() {
        QFETCH(QString, language);
        QFETCH(QByteArray, file);
        QFETCH(int, textId);
        QFETCH(bool, named);
        const Played classic = TwoDeals(language + QStringLiteral("\nOpponent=0"), file);
        const Played strong = TwoDeals(language + QStringLiteral("\nOpponent=1"), file);
        QCOMPARE(strong.Steps, classic.Steps);
        QCOMPARE(strong.Calls, classic.Calls);
        QVERIFY(classic.Messages.isEmpty());
        QCOMPARE(strong.Messages.size(), 1);
        const QString message = strong.Messages.first();
        QVERIFY2(
            message.startsWith(QStringLiteral("message ") + Text(textId).section(QStringLiteral("%s"), 0, 0)),
            qPrintable(message));
        QVERIFY2(message.endsWith(Text(textId).section(QStringLiteral("%s"), 1)), qPrintable(message));
        QVERIFY2(message.contains(named ? QDir::separator() + TableFile : QStringLiteral(" ") + TableFile),
                 qPrintable(message));
        // The player's choice stands, in the menu and in the settings.
        QVERIFY(strong.StrongChecked);
        QCOMPARE(strong.Opponent, QStringLiteral("Opponent=1"));
    }

    // With the build's table the strong opponent plays both deals: its own draw, keeping the pair, and no
    // message.
    void withASoundTableTheStrongOnePlays() {
        const Played classic = TwoDeals(QStringLiteral("Opponent=0"), SoundTable());
        const Played strong = TwoDeals(QStringLiteral("Opponent=1"), SoundTable());
        QVERIFY(strong.Messages.isEmpty());
        QVERIFY(classic.Messages.isEmpty());
        const QStringList draws = strong.Steps.filter(QStringLiteral("deal 1, the draw"));
        QCOMPARE(draws.size(), 1);
        QVERIFY2(draws.first().endsWith(QStringLiteral("changed 3")), qPrintable(draws.first()));
        QVERIFY2(classic.Steps.filter(QStringLiteral("deal 1, the draw"))
                     .first()
                     .endsWith(QStringLiteral("changed 1")),
                 qPrintable(classic.Steps.join(QLatin1Char('\n'))));
        QVERIFY(strong.Steps.filter(QStringLiteral("deal 2 over")).size() == 1);
    }

    // Without a table the hint still says what the strong opponent would do in the player's place.
    void theHintWorksWithoutATable() {
        ScriptedRandom random(std::deque<int>(200, 0), std::deque<double>(50, 0.95));
        random.StackDeck(WholeDealDeck);
        Table table(random, QStringLiteral("[Settings]\nOpponent=1\n"));
        table.Click("Button2");
        QCOMPARE(table.Host.Calls.filter(QRegularExpression(QStringLiteral("^message "))).size(), 1);
        Find<QAction>(table.Form, QStringLiteral("HintItem")).trigger();
        const QString message = table.Message();
        QVERIFY2(message.contains(QStringLiteral(" до обмена")), qPrintable(message));
        QVERIFY2(message.startsWith(Text(2)) || message.startsWith(Text(3)),
                 qPrintable(message)); // bet, check
    }

private:
    QTemporaryDir players; // the player's folder of libraries
};

QTEST_MAIN(TestOpponentTable)
#include "tst_opponent_table.moc"
