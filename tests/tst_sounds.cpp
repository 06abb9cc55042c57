// The table's sounds: which ones a scripted deal and the end of a game play, in order, through a recording
// player; none with sound off, the default; made ready once, when sound is first turned on; and a sound
// never changes what the table waits for. The real player without an audio output stays silent.
#include "FileBytes.h"
#include "PlayedTable.h"
#include "RecordingSounds.h"
#include "SoundLibrary.h"

#include <QtTest>

namespace {
QList<Sound> Repeated(Sound sound, int times) {
    return QList<Sound>(times, sound);
}

// The tests' whole deal: a raise, the computer's raise back, a call, a draw of two, a check, the computer's
// check and the showdown. What the host was asked, pauses included, comes back.
QStringList PlayWholeDeal(const QString& settingsFile) {
    ScriptedRandom random({0, 0, 0, 0, 0, 0}, {0.65, 0.5, 0.1});
    random.StackDeck(WholeDealDeck);
    Table table(random, settingsFile);
    if (!PlayTheWholeDeal(table)) {
        return {QStringLiteral("a turn of the computer did not come")};
    }
    if (!random.ScriptUsedUp()) {
        return {QStringLiteral("the script was not used up")};
    }
    return table.Host.Calls;
}

// Every message Qt would print while the real player is made ready and plays.
QStringList messages;
void Collect(QtMsgType, const QMessageLogContext&, const QString& message) {
    messages << message;
}
} // namespace

class TestSounds : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { StartTableTests(); }
    void cleanup() { SetSoundOn(false); }

    void wholeDealPlaysItsSoundsInOrder() {
        const RecordingSounds sounds;
        const QStringList calls = PlayWholeDeal(QStringLiteral("[Settings]\nCycles=3\nSound=1\n"));
        QVERIFY2(!calls.isEmpty() && calls.front().startsWith(QStringLiteral("sleep")),
                 qPrintable(calls.join(", ")));
        const QList<Sound> expected =
            QList<Sound>{Sound::Shuffle} + Repeated(Sound::Slide, 10) + Repeated(Sound::Turn, 5) // the deal
            + Repeated(Sound::Chips, 3) // the raise, the raise back and the call
            + Repeated(Sound::Turn, 10) // the player's cards down and up again at the draw
            + Repeated(Sound::Turn, 5)  // the computer's cards at the showdown
            + QList<Sound>{Sound::Bank};
        QCOMPARE(sounds.Played, expected);
        QCOMPARE(sounds.Loads, 1);
    }

    // Off by default: nothing is played, nor made ready.
    void noSoundUnlessTurnedOn() {
        const RecordingSounds sounds;
        PlayWholeDeal(QStringLiteral("[Settings]\nCycles=3\n"));
        QCOMPARE(sounds.Played, QList<Sound>());
        QCOMPARE(sounds.Loads, 0);
    }

    // The table waits, asks and shows the same with sound as without: no sound adds a pause.
    void soundsKeepThePace() {
        const RecordingSounds sounds;
        const QStringList silent = PlayWholeDeal(QStringLiteral("[Settings]\nCycles=3\n"));
        const QStringList heard = PlayWholeDeal(QStringLiteral("[Settings]\nCycles=3\nSound=1\n"));
        QVERIFY(!sounds.Played.isEmpty());
        QCOMPARE(heard, silent);
    }

    // The menu item turns sound on and off; the sounds are made ready the first time only, and the choice
    // is kept.
    void menuItemTurnsSoundOnOnce() {
        const RecordingSounds sounds;
        ScriptedRandom random({0});
        Table table(random);
        auto& item = Find<QAction>(table.Form, QStringLiteral("Sound1"));
        QVERIFY(item.isCheckable());
        QVERIFY(!item.isChecked());
        QCOMPARE(sounds.Loads, 0);
        item.trigger();
        QVERIFY(SoundOn());
        item.trigger();
        QVERIFY(!SoundOn());
        item.trigger();
        QVERIFY(SoundOn());
        QCOMPARE(sounds.Loads, 1);
        table.Form.close();
        QVERIFY(ReadBytes(table.Folder.FilePath(QStringLiteral("poker.ini"))).contains("\nSound=1"));
    }

    // The end of a game plays its phrase after the bank goes; the new game that follows plays nothing.
    void gameEndPlaysItsPhrase_data() {
        QTest::addColumn<bool>("playerFolds");
        QTest::addColumn<QList<Sound>>("afterTheDeal");
        // The ante takes the start money of 5: a fold of the player leaves him with nothing, a fold of the
        // computer after the player's bet leaves the computer with nothing.
        QTest::newRow("lost") << true << QList<Sound>{Sound::Bank, Sound::GameLost};
        QTest::newRow("won") << false << QList<Sound>{Sound::Chips, Sound::Bank, Sound::GameWon};
    }
    void gameEndPlaysItsPhrase() {
        QFETCH(bool, playerFolds);
        QFETCH(QList<Sound>, afterTheDeal);
        const RecordingSounds sounds;
        ScriptedRandom random(Concat({{0}, StackedDeck(WholeDealDeck), {0, 0}}),
                              playerFolds ? std::deque<double>{} : std::deque<double>{0.05});
        Table table(random, QStringLiteral("[Settings]\nMaxMoney=5\nSound=1\n"));
        table.Host.ConfirmAnswers = {true};
        QVERIFY(PlayTheLastDeal(table, playerFolds));
        QCOMPARE(table.Host.CallsOf(QStringLiteral("confirm")).size(), 1);
        const QList<Sound> dealt =
            QList<Sound>{Sound::Shuffle} + Repeated(Sound::Slide, 10) + Repeated(Sound::Turn, 5);
        QCOMPARE(sounds.Played, dealt + afterTheDeal);
        QVERIFY(random.ScriptUsedUp());
    }

    // The real player comes from its library beside the program. Without an audio output (as here, or on a
    // server) it makes nothing and plays nothing; with one it plays; either way it prints nothing.
    void realPlayerIsQuiet() {
        QLibrary library(SoundLibrary::LibraryPath());
        QVERIFY2(library.resolve("MakeSoundEffects"), qPrintable(library.errorString()));
        messages.clear();
        const QtMessageHandler previous = qInstallMessageHandler(Collect);
        {
            SoundLibrary player;
            player.Load();
            for (int number = 0; number < SoundCount; ++number) {
                player.Play(static_cast<Sound>(number));
            }
        }
        qInstallMessageHandler(previous);
        QCOMPARE(messages.join("; "), QString());
    }

    // Each player installed is made ready once sound is on, however often it is turned on; only while on
    // does a sound reach it.
    void eachPlayerMadeReadyOnce() {
        for (int round = 0; round < 2; ++round) {
            const RecordingSounds sounds;
            PlaySound(Sound::Chips);
            SetSoundOn(true);
            SetSoundOn(false);
            PlaySound(Sound::Turn);
            SetSoundOn(true);
            PlaySound(Sound::Bank);
            QCOMPARE(sounds.Loads, 1);
            QCOMPARE(sounds.Played, QList<Sound>{Sound::Bank});
        }
    }

    void soundFilesAreNamed() {
        QStringList names;
        for (int number = 0; number < SoundCount; ++number) {
            names << SoundFileName(static_cast<Sound>(number));
        }
        QCOMPARE(names, (QStringList{"shuffle.wav", "slide.wav", "turn.wav", "chips.wav", "bank.wav",
                                     "won.wav", "lost.wav"}));
    }
};

QTEST_MAIN(TestSounds)
#include "tst_sounds.moc"
