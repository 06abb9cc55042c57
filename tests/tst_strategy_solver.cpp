// The solver of the strong opponent's betting on small runs: a seed gives one table; a run stopped at a
// checkpoint and resumed gives the table of a run in one go; a checkpoint of another solve, or a damaged
// one, is refused with a message; and the solution bets as a solution must: a strong hand gives up to a bet
// far less often than a weak one.
#include "BettingSolver.h"
#include "DealSample.h"
#include "HandStrength.h"
#include "StrategySpot.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

namespace {
constexpr std::size_t DealCount = 3000;
constexpr std::uint8_t Cycles = 2;
constexpr std::uint64_t Iterations = 40000;

// A sample of deals without jokers, each hand in its bucket by cut points of the sample, as the table's
// program makes them; and the table holding those cut points.
struct Sample {
    std::vector<SampledDeal> Deals;
    engine::StrategyTable Cuts;
};

Sample MakeSample() {
    const engine::HandStrength strength(false);
    const engine::BestDraw draw(strength);
    const std::vector<DealValues> values = SampleDeals(draw, DealCount, 11, 1);
    Sample sample;
    sample.Deals = BucketedDeals(values, false, sample.Cuts);
    return sample;
}

const Sample& TheSample() {
    static const Sample sample = MakeSample();
    return sample;
}

engine::StrategyTable TableOf(const BettingSolver& solver) {
    engine::StrategyTable table = TheSample().Cuts;
    solver.AddTo(table);
    return table;
}

// The table's file of a solve run to that many iterations, with a checkpoint or without.
QByteArray Solved(BettingSolver& solver, std::uint64_t iterations, const QString& checkpoint = QString()) {
    std::string error;
    if (!solver.Run(iterations, checkpoint.toStdString(), iterations / 4, error)) {
        return QByteArray("failed: ") + QByteArray::fromStdString(error);
    }
    return QByteArray::fromStdString(TableOf(solver).Bytes());
}

QByteArray SolvedFresh(std::uint64_t seed, std::uint64_t iterations, const QString& checkpoint = QString()) {
    BettingSolver solver(false, Cycles, TheSample().Deals, seed);
    return Solved(solver, iterations, checkpoint);
}

QByteArray ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool WriteAll(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}
} // namespace

class TestStrategySolver : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QCOMPARE(TheSample().Deals.size(), DealCount); }

    void aSeedGivesOneTable() {
        const QByteArray first = SolvedFresh(5, Iterations);
        QVERIFY2(!first.startsWith("failed"), first.constData());
        QCOMPARE(SolvedFresh(5, Iterations), first);
        engine::StrategyTable table;
        QVERIFY(table.Read(first.toStdString()));
        QVERIFY2(table.Size() > 100, qPrintable(QString::number(table.Size())));
        // Another seed walks other deals in another order: not the same table.
        QVERIFY(SolvedFresh(6, Iterations) != first);
    }

    // Half the run with checkpoints, then the run resumed from the last one by a solver made afresh: the
    // table of the whole run in one go, to the byte. A solver that reads the checkpoint and runs no further
    // gives the table of the half.
    void aResumedRunIsTheRunInOneGo() {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString checkpoint = folder.filePath(QStringLiteral("solve.cfr"));
        const QByteArray half = SolvedFresh(5, Iterations / 2, checkpoint);
        QVERIFY2(!half.startsWith("failed"), half.constData());
        QVERIFY(QFile::exists(checkpoint));
        const QByteArray kept = ReadAll(checkpoint);

        BettingSolver reader(false, Cycles, TheSample().Deals, 5);
        QCOMPARE(Solved(reader, Iterations / 2, checkpoint), half);
        QCOMPARE(reader.Done(), Iterations / 2);
        QCOMPARE(ReadAll(checkpoint), kept); // the same state written again

        BettingSolver resumed(false, Cycles, TheSample().Deals, 5);
        const QByteArray whole = Solved(resumed, Iterations, checkpoint);
        QCOMPARE(resumed.Done(), Iterations);
        QVERIFY(whole != half);
        QCOMPARE(whole, SolvedFresh(5, Iterations));
    }

    void foreignOrDamagedCheckpointsAreRefused_data() {
        QTest::addColumn<bool>("jokers");
        QTest::addColumn<int>("cycles");
        QTest::addColumn<int>("seed");
        QTest::addColumn<int>("cut");    // bytes cut off the checkpoint's end
        QTest::addColumn<bool>("extra"); // a byte appended
        QTest::addColumn<QString>("says");
        const QString foreign = QStringLiteral("belongs to another solve");
        const QString damaged = QStringLiteral("is damaged");
        QTest::newRow("another seed") << false << 2 << 6 << 0 << false << foreign;
        QTest::newRow("other moves a round") << false << 3 << 5 << 0 << false << foreign;
        QTest::newRow("the jokers on") << true << 2 << 5 << 0 << false << foreign;
        QTest::newRow("the last spot cut short") << false << 2 << 5 << 5 << false << damaged;
        QTest::newRow("half the spots cut off") << false << 2 << 5 << -2 << false << damaged;
        QTest::newRow("a byte appended") << false << 2 << 5 << 0 << true << damaged;
    }
    void foreignOrDamagedCheckpointsAreRefused() {
        QFETCH(bool, jokers);
        QFETCH(int, cycles);
        QFETCH(int, seed);
        QFETCH(int, cut);
        QFETCH(bool, extra);
        QFETCH(QString, says);
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString checkpoint = folder.filePath(QStringLiteral("solve.cfr"));
        QVERIFY(!SolvedFresh(5, Iterations / 8, checkpoint).startsWith("failed"));
        QByteArray bytes = ReadAll(checkpoint);
        bytes.chop(cut >= 0 ? cut : bytes.size() / -cut);
        if (extra) {
            bytes.append('\0');
        }
        QVERIFY(WriteAll(checkpoint, bytes));

        BettingSolver solver(jokers, static_cast<std::uint8_t>(cycles), TheSample().Deals,
                             static_cast<std::uint64_t>(seed));
        std::string error;
        QVERIFY(!solver.Run(Iterations / 4, checkpoint.toStdString(), Iterations / 8, error));
        const QString message = QString::fromStdString(error);
        QVERIFY2(message.contains(says) && message.contains(checkpoint), qPrintable(message));
        QCOMPARE(solver.Done(), std::uint64_t{0});
        QCOMPARE(ReadAll(checkpoint), bytes); // left for the player to remove, not written over
    }

    // Facing the largest bet before the draw, the hands of the best bucket fold less often than those of the
    // worst, which fold more often than not.
    void strongHandsFoldLessToABet() {
        BettingSolver solver(false, Cycles, TheSample().Deals, 5);
        QVERIFY(!Solved(solver, 2 * Iterations).startsWith("failed"));
        const engine::StrategyTable table = TableOf(solver);
        engine::DealRules rules;
        rules.NewGame(1000);
        rules.BeginDeal();
        rules.TakeAntes(5);
        const engine::Side opener = rules.ToMove;
        const engine::Side other =
            opener == engine::Side::Player ? engine::Side::Computer : engine::Side::Player;
        rules.Apply(opener, engine::Raise25, Cycles);
        QCOMPARE(rules.ToMove, other);
        const auto foldShare = [&](int bucket) {
            const std::optional<engine::MoveMix> mix =
                table.Mix(engine::KeyOf(engine::SpotOf(rules, other, Cycles, false, bucket, 0, 0)));
            return mix ? (*mix)[static_cast<std::size_t>(engine::MixedMove::Fold)] : -1.0;
        };
        const double weakest = foldShare(0);
        const double strongest = foldShare(engine::BucketsBeforeDraw - 1);
        QVERIFY2(strongest >= 0 && weakest >= 0, "a bucket has no mix");
        QVERIFY2(strongest < 0.1 && weakest > 0.5 && strongest < weakest,
                 qPrintable(QStringLiteral("folds: weakest %1, strongest %2").arg(weakest).arg(strongest)));
    }
};

QTEST_APPLESS_MAIN(TestStrategySolver)
#include "tst_strategy_solver.moc"
