// The strong opponent's table of mixed strategies as a file: what is written reads back as it was (each
// mix to a 255th, each hand to its bucket by the cut points), and a file damaged anywhere is refused whole,
// leaving no table, not half of one.
#include "StrategyTable.h"

#include <QtTest>
#include <bit>
#include <cmath>
#include <limits>

namespace {
// The file's layout: the mark, the format, both rounds' buckets, then the cut points of the four choices of
// the jokers and the round (9, 15, 9, 15 floats), the number of spots, the spots (a key and three shares),
// and the sum of everything before it.
constexpr qsizetype FormatAt = 8;
constexpr qsizetype BucketsAt = 12;
constexpr qsizetype CutsAt = 20;
constexpr qsizetype CountAt = CutsAt + 4 * (9 + 15 + 9 + 15);
constexpr qsizetype SpotsAt = CountAt + 4;
constexpr qsizetype SpotSize = 7;
constexpr qsizetype SumSize = 8;

struct Spot {
    std::uint32_t Key;
    engine::MoveMix Mix;
};
// Keys with gaps, so that a key one bit off still sits between its neighbours.
const std::vector<Spot> Spots = {
    {3, {0.2, 0.5, 0.3}},
    {18, {0.0, 1.0, 0.0}},
    {1000, {1.0 / 3, 1.0 / 3, 1.0 / 3}},
    {0x00FFFFFE, {0.7, 0.0, 0.3}},
};

// Cut points of a round, ascending, different for each choice of the jokers and the round so that a mix-up
// of the four shows.
std::vector<float> CutsOf(bool jokers, int round) {
    const int count = round == 0 ? engine::BucketsBeforeDraw - 1 : engine::BucketsAfterDraw - 1;
    std::vector<float> cuts;
    for (int cut = 1; cut <= count; ++cut) {
        cuts.push_back(static_cast<float>(cut) / static_cast<float>(count + 1) + (jokers ? 0.01F : 0.0F) +
                       (round != 0 ? 0.002F : 0.0F));
    }
    return cuts;
}

engine::StrategyTable MadeTable() {
    engine::StrategyTable table;
    for (const bool jokers : {false, true}) {
        for (const int round : {0, 1}) {
            table.SetCuts(jokers, round, CutsOf(jokers, round));
        }
    }
    for (const Spot& spot : Spots) {
        table.Set(spot.Key, spot.Mix);
    }
    return table;
}

QByteArray GoodFile() {
    const std::string bytes = MadeTable().Bytes();
    return QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

// The bytes with their sum made again: FNV-1a of 64 bits over everything before it, little-endian.
QByteArray Resummed(QByteArray bytes) {
    bytes.chop(SumSize);
    std::uint64_t sum = 14695981039346656037ULL;
    for (const char c : bytes) {
        sum = (sum ^ static_cast<unsigned char>(c)) * 1099511628211ULL;
    }
    for (int i = 0; i < SumSize; ++i) {
        bytes.append(static_cast<char>((sum >> (8 * i)) & 0xFF));
    }
    return bytes;
}

QByteArray WithNumber(QByteArray bytes, qsizetype at, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) {
        bytes[at + i] = static_cast<char>((value >> (8 * i)) & 0xFF);
    }
    return bytes;
}

QByteArray WithCut(const QByteArray& bytes, int cut, float value) {
    return Resummed(WithNumber(bytes, CutsAt + 4 * cut, std::bit_cast<std::uint32_t>(value)));
}

QByteArray WithByte(QByteArray bytes, qsizetype at, int change) {
    bytes[at] = static_cast<char>(static_cast<unsigned char>(bytes[at]) + change);
    return bytes;
}

QByteArray FlippedBit(QByteArray bytes, qsizetype at) {
    bytes[at] = static_cast<char>(bytes[at] ^ 0x01);
    return bytes;
}

bool ReadInto(engine::StrategyTable& table, const QByteArray& bytes) {
    return table.Read(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}
} // namespace

class TestStrategyTable : public QObject {
    Q_OBJECT
private slots:
    // The tests below fix the sum up with their own FNV-1a: it must be the file's, or every "sum fixed up"
    // case would be refused for its sum alone.
    void theTestsSumIsTheFiles() {
        const QByteArray good = GoodFile();
        QCOMPARE(good.size(), SpotsAt + SpotSize * static_cast<qsizetype>(Spots.size()) + SumSize);
        QCOMPARE(Resummed(good), good);
        QCOMPARE(good.first(FormatAt), QByteArray("POKERMIX"));
    }

    void mixesReadBackToA255th() {
        engine::StrategyTable table;
        QVERIFY(ReadInto(table, GoodFile()));
        QCOMPARE(table.Size(), Spots.size());
        for (const Spot& spot : Spots) {
            const std::optional<engine::MoveMix> mix = table.Mix(spot.Key);
            QVERIFY2(mix.has_value(), qPrintable(QString::number(spot.Key)));
            double total = 0;
            for (std::size_t move = 0; move < mix->size(); ++move) {
                QVERIFY2(std::abs((*mix)[move] - spot.Mix[move]) <= 1.0 / 255,
                         qPrintable(
                             QStringLiteral("key %1 move %2: %3").arg(spot.Key).arg(move).arg((*mix)[move])));
                total += (*mix)[move];
            }
            QVERIFY(std::abs(total - 1) < 1e-9);
        }
        QVERIFY(!table.Mix(4).has_value());
        QVERIFY(!table.Mix(0).has_value());
        // Read and written again, the file is the same to the byte.
        const std::string again = table.Bytes();
        QCOMPARE(QByteArray(again.data(), static_cast<qsizetype>(again.size())), GoodFile());
    }

    // A value below the first cut is in bucket 0, one at a cut in the bucket above it, one beyond the last
    // in the last bucket. Values just under a cut fall in another bucket by the cuts of the other round or
    // the other choice of the jokers.
    void bucketsByTheCutPoints_data() {
        QTest::addColumn<bool>("jokers");
        QTest::addColumn<int>("round");
        QTest::addColumn<int>("cut"); // the value: at this cut point, or -1 below the first
        QTest::addColumn<float>("offset");
        QTest::addColumn<int>("bucket");
        QTest::newRow("before the draw, below the first cut") << false << 0 << -1 << 0.0F << 0;
        QTest::newRow("before the draw, at the first cut") << false << 0 << 0 << 0.0F << 1;
        QTest::newRow("before the draw, just under the fifth") << false << 0 << 4 << -1e-4F << 4;
        QTest::newRow("before the draw, at the last") << false << 0 << 8 << 0.0F << 9;
        QTest::newRow("after the draw, at the last") << false << 1 << 14 << 0.0F << 15;
        QTest::newRow("after the draw, at 1") << false << 1 << 14 << 0.5F << 15;
        QTest::newRow("after the draw, just under the fifth") << false << 1 << 4 << -1e-4F << 4;
        QTest::newRow("jokers, before the draw, just under the third") << true << 0 << 2 << -1e-4F << 2;
        QTest::newRow("jokers, after the draw, just under the tenth") << true << 1 << 9 << -1e-4F << 9;
    }
    void bucketsByTheCutPoints() {
        QFETCH(bool, jokers);
        QFETCH(int, round);
        QFETCH(int, cut);
        QFETCH(float, offset);
        QFETCH(int, bucket);
        engine::StrategyTable table;
        QVERIFY(ReadInto(table, GoodFile()));
        const std::vector<float> cuts = CutsOf(jokers, round);
        const double value =
            cut < 0 ? 0.0 : std::min(1.0, double{cuts[static_cast<std::size_t>(cut)]} + double{offset});
        QCOMPARE(table.BucketOf(jokers, round, value), bucket);
    }

    void damagedFilesAreRefused_data() {
        QTest::addColumn<QByteArray>("bytes");
        const QByteArray good = GoodFile();
        const qsizetype secondSpot = SpotsAt + SpotSize;
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("the mark changed") << Resummed(WithByte(good, 3, 1));
        QTest::newRow("the format's number changed") << Resummed(WithNumber(good, FormatAt, 2));
        QTest::newRow("other buckets")
            << Resummed(WithNumber(good, BucketsAt, engine::BucketsBeforeDraw + 1));
        QTest::newRow("cut in the mark") << good.first(5);
        QTest::newRow("cut in the header") << good.first(BucketsAt + 2);
        QTest::newRow("cut in the cut points") << good.first(CutsAt + 4 * 10 + 2);
        QTest::newRow("cut before the spots") << good.first(SpotsAt);
        QTest::newRow("cut mid-spot") << good.first(secondSpot + 3);
        QTest::newRow("the sum missing") << good.first(good.size() - SumSize);
        QTest::newRow("the sum cut short") << good.first(good.size() - 3);
        QTest::newRow("a share's byte flipped") << FlippedBit(good, secondSpot + 4 + 1);
        QTest::newRow("a share moved to another move")
            << WithByte(WithByte(good, SpotsAt + 4, 1), SpotsAt + 5, -1);
        QTest::newRow("a key's byte flipped") << FlippedBit(good, secondSpot);
        QTest::newRow("a byte of the sum flipped") << FlippedBit(good, good.size() - 1);
        QTest::newRow("keys not ascending, sum fixed up")
            << Resummed(WithNumber(good, secondSpot, Spots[0].Key - 1));
        QTest::newRow("a key twice, sum fixed up") << Resummed(WithNumber(good, secondSpot, Spots[0].Key));
        QTest::newRow("shares summing to 254, sum fixed up") << Resummed(WithByte(good, SpotsAt + 5, -1));
        QTest::newRow("shares summing to 256, sum fixed up") << Resummed(WithByte(good, SpotsAt + 6, 1));
        QTest::newRow("a cut point NaN, sum fixed up")
            << WithCut(good, 3, std::numeric_limits<float>::quiet_NaN());
        QTest::newRow("a cut point above 1, sum fixed up") << WithCut(good, 8, 1.5F);
        QTest::newRow("a cut point below 0, sum fixed up") << WithCut(good, 0, -0.25F);
        QTest::newRow("a cut point below the one before, sum fixed up") << WithCut(good, 12, 0.01F);
        QTest::newRow("more spots counted than held, sum fixed up")
            << Resummed(WithNumber(good, CountAt, static_cast<std::uint32_t>(Spots.size() + 1)));
        QTest::newRow("fewer spots counted than held, sum fixed up")
            << Resummed(WithNumber(good, CountAt, static_cast<std::uint32_t>(Spots.size() - 1)));
        QTest::newRow("a byte appended") << good + '\0';
        QTest::newRow("the file twice") << good + good;
    }
    void damagedFilesAreRefused() {
        QFETCH(QByteArray, bytes);
        QVERIFY(bytes != GoodFile());
        engine::StrategyTable table;
        QVERIFY(ReadInto(table, GoodFile()));
        QVERIFY(!ReadInto(table, bytes));
        QVERIFY(table.Empty());
        QCOMPARE(table.Size(), std::size_t{0});
        QVERIFY(!table.Mix(Spots[0].Key).has_value());
        QCOMPARE(table.BucketOf(false, 0, 0.99), 0);
        QCOMPARE(table.BucketOf(true, 1, 0.99), 0);
    }
};

QTEST_APPLESS_MAIN(TestStrategyTable)
#include "tst_strategy_table.moc"
