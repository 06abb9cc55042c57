/*
 * Feeds bytes to a strategy table's reader and, if they are taken, compares its output with them
 * and probes its bucket lookup with and without jokers, in both rounds.
 */
#include "StrategyTableCheck.h"

#include "StrategyTable.h"

#include <string_view>

QString CheckStrategyTable(const QByteArray& bytes) {
    engine::StrategyTable table;
    const std::string_view file(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    if (!table.Read(file)) {
        // Refusal is a valid outcome here, provided that nothing read before it stays in the
        // table.
        return table.Empty() ? QString() : QStringLiteral("a refused file left %1 spots").arg(table.Size());
    }
    if (table.Bytes() != file) {
        return QStringLiteral("a file taken is not written back as it was read");
    }
    for (const bool jokers : {false, true}) {
        for (const int round : {0, 1}) {
            const int buckets = round == 0 ? engine::BucketsBeforeDraw : engine::BucketsAfterDraw;
            // The values -1.0 and 2.0 lie outside 0 to 1 and must still land between 0 and buckets
            // - 1.
            for (const double value : {-1.0, 0.0, 0.25, 0.5, 0.75, 1.0, 2.0}) {
                const int bucket = table.BucketOf(jokers, round, value);
                if (bucket < 0 || bucket >= buckets) {
                    return QStringLiteral("the value %1 falls in bucket %2 of %3")
                        .arg(value)
                        .arg(bucket)
                        .arg(buckets);
                }
            }
        }
    }
    return {};
}
