// The pace of the table: a whole deal played at Fast and at Instant goes exactly as at Normal (the same
// draws, messages, sums and cards, in the same order); only its pauses and frames change.
#include "PlayedTable.h"

#include <QtTest>

namespace {
// What a deal shows of itself, step by step, and the pauses it asked for.
struct Played {
    QStringList Steps;  // the table after each move, as text
    QStringList Others; // what the host was asked besides pauses, in order
    QList<int> Pauses;  // every pause asked for, in milliseconds, in order
    bool ScriptUsedUp = false;
};

QString Shown(const Table& table) {
    const TableState& state = table.State();
    QStringList faces;
    for (int number = 1; number <= 10; ++number) {
        faces << QString::number(static_cast<int>(table.Form.FindCardControl(number)->CardState()));
    }
    return QStringLiteral("%1 | %2 | money %3 %4 bank %5 | %6 | %7 | %8")
               .arg(table.Hand(state.PlayerHand), table.Hand(state.ComputerHand))
               .arg(state.PlayerMoney)
               .arg(state.ComputerMoney)
               .arg(state.Bank)
               .arg(table.Message(), ShownButtons(table.Form), faces.join(QLatin1Char(' '))) +
           CardOffItsPlace(table.Form);
}

// The deal of the table tests' whole deal: a raise, the computer's raise back, a call, a draw of two, a
// check and the showdown.
Played PlayDeal(const char* paceItem) {
    const std::vector<int>& deck = WholeDealDeck;
    ScriptedRandom random({0, 0, 0, 0, 0, 0}, {0.65, 0.5, 0.1});
    random.StackDeck(deck);
    Table table(random, QStringLiteral("[Settings]\nCycles=3\n"));
    Find<QAction>(table.Form, QString::fromLatin1(paceItem)).trigger();
    Played played;
    const auto step = [&] { played.Steps << Shown(table); };
    table.Click("Button2");
    step();
    Raise(table.Form, engine::Raise10);
    step();
    if (!RunComputerTurn(table.Form)) {
        played.Steps << QStringLiteral("no computer's turn after the raise");
    }
    step();
    table.Click("Button6");
    step();
    QTest::mouseClick(table.Form.FindCardControl(1), Qt::LeftButton);
    QTest::mouseClick(table.Form.FindCardControl(2), Qt::LeftButton);
    table.Click("Button4");
    step();
    table.Click("Button6");
    step();
    if (!RunComputerTurn(table.Form)) {
        played.Steps << QStringLiteral("no computer's turn after the check");
    }
    step();
    for (const QString& call : table.Host.Calls) {
        if (call.startsWith(QStringLiteral("sleep "))) {
            played.Pauses << call.mid(6).toInt();
        } else {
            played.Others << call;
        }
    }
    played.ScriptUsedUp = random.ScriptUsedUp();
    return played;
}

int Count(const QList<int>& pauses, int milliseconds) {
    return static_cast<int>(std::count(pauses.begin(), pauses.end(), milliseconds));
}
} // namespace

class TestSpeed : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { StartTableTests(); }
    void cleanup() { SetCurrentPace(Pace::Normal); }

    void dealGoesAsAtTheNormalPace_data() {
        QTest::addColumn<QString>("item");
        QTest::newRow("Fast") << QStringLiteral("Pace1");
        QTest::newRow("Instant") << QStringLiteral("Pace2");
    }
    void dealGoesAsAtTheNormalPace() {
        QFETCH(QString, item);
        const Played normal = PlayDeal("Pace0");
        QVERIFY(normal.ScriptUsedUp);
        const Played paced = PlayDeal(qPrintable(item));
        QVERIFY(paced.ScriptUsedUp);
        QCOMPARE(paced.Steps, normal.Steps);
        QCOMPARE(paced.Others, normal.Others);
        // The pauses at Normal: the turns of the deal (2 ms), the draw (1 and 2 ms) and the showdown (4 ms),
        // twenty frames a card, and the computer's draw report.
        QCOMPARE(Count(normal.Pauses, 2), 2 * 5 * 20);
        QCOMPARE(Count(normal.Pauses, 1), 5 * 20);
        QCOMPARE(Count(normal.Pauses, 4), 5 * 20);
        QCOMPARE(Count(normal.Pauses, 500), 1);
        const int slideFrames = Count(normal.Pauses, 0);
        QVERIFY(slideFrames > 10);
    }

    // Fast keeps every frame that pauses (the real pause takes a quarter of it) and a quarter of the deal's
    // slide frames, which do not pause.
    void fastKeepsThePausesAndAQuarterOfTheSlides() {
        const Played normal = PlayDeal("Pace0");
        const Played fast = PlayDeal("Pace1");
        QList<int> normalPausing, fastPausing;
        std::copy_if(normal.Pauses.begin(), normal.Pauses.end(), std::back_inserter(normalPausing),
                     [](int pause) { return pause > 0; });
        std::copy_if(fast.Pauses.begin(), fast.Pauses.end(), std::back_inserter(fastPausing),
                     [](int pause) { return pause > 0; });
        QCOMPARE(fastPausing, normalPausing);
        const int normalSlides = Count(normal.Pauses, 0);
        const int fastSlides = Count(fast.Pauses, 0);
        // Each of the ten slides rounds its count of frames: at most 2.5 frames of four off, each.
        QVERIFY2(fastSlides > 0 && qAbs(4 * fastSlides - normalSlides) <= 25,
                 qPrintable(QStringLiteral("%1 frames at Fast for %2").arg(fastSlides).arg(normalSlides)));
    }

    // Instant plays no frame: the only pause asked for is the computer's draw report, which the real pause
    // cuts short.
    void instantPausesOnlyToRead() {
        const Played instant = PlayDeal("Pace2");
        QCOMPARE(instant.Pauses, QList<int>{500});
    }

    // The computer's answer comes after its wait at the pace; the pace applies to the whole process, and a
    // new table takes it from its settings.
    void computerTurnWaitsAtThePace_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("item"); // chosen from the menu; empty: none
        QTest::addColumn<int>("interval");
        QTest::addColumn<int>("pace");
        QTest::addColumn<QString>("written"); // the Speed lines of the file after the close
        QTest::newRow("no key") << QString() << QString() << 1000 << 0 << QString();
        QTest::newRow("Fast kept") << QStringLiteral("Speed=1") << QString() << 250 << 1 << "Speed=1";
        QTest::newRow("Instant kept") << QStringLiteral("Speed=2") << QString() << 300 << 2 << "Speed=2";
        QTest::newRow("a bad value is Normal")
            << QStringLiteral("Speed=7") << QString() << 1000 << 0 << "Speed=0";
        QTest::newRow("Fast chosen") << QString() << QStringLiteral("Pace1") << 250 << 1 << "Speed=1";
        QTest::newRow("Normal chosen again")
            << QStringLiteral("Speed=2") << QStringLiteral("Pace0") << 1000 << 0 << "Speed=0";
    }
    void computerTurnWaitsAtThePace() {
        QFETCH(QString, file);
        QFETCH(QString, item);
        QFETCH(int, interval);
        QFETCH(int, pace);
        QFETCH(QString, written);
        ScriptedRandom random({0});
        Table table(random, QStringLiteral("[Settings]\n") + file + QLatin1Char('\n'));
        if (!item.isEmpty()) {
            Find<QAction>(table.Form, item).trigger();
        }
        QCOMPARE(Find<QTimer>(table.Form, QStringLiteral("Timer1")).interval(), interval);
        QCOMPARE(static_cast<int>(CurrentPace()), pace);
        QVERIFY(Find<QAction>(table.Form, QStringLiteral("Pace%1").arg(pace)).isChecked());
        QVERIFY(table.Form.WriteSettingsQuietly());
        QFile saved(table.Folder.FilePath(QStringLiteral("poker.ini")));
        QVERIFY(saved.open(QIODevice::ReadOnly));
        QStringList speedLines;
        for (const QByteArray& line : saved.readAll().split('\n')) {
            if (line.startsWith("Speed=")) {
                speedLines << QString::fromLatin1(line);
            }
        }
        QCOMPARE(speedLines.join(QLatin1Char(' ')), written);
    }
};

QTEST_MAIN(TestSpeed)
#include "tst_speed.moc"
