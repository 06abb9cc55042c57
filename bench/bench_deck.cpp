// The cost of a deal's card pictures: the ten faces of a deal taken as the table took them before the
// deck was kept (the library opened and every face decoded and scaled at each deal), and from the deck
// kept in hand (read once, each picture decoded once, its copy at the cards' scale kept). Also the
// reading of the deck at the start. Prints the median and the range of each, in milliseconds.
//
// Usage: bench_deck DECK_FILE SCALE RATIO RUNS   (the deck found as the game finds it: a bare file name)
#include "Bitmap.h"
#include "Cards.h"
#include "DeckPictures.h"
#include "ResourceLibrary.h"
#include "TableLayout.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {
// Ten faces of a deal: a different ten at each run, as deals are.
QStringList DealFaces(int run) {
    QStringList names;
    for (int card = 0; card < 10; ++card) {
        const int code = 1 + (run * 10 + card * 7) % 54;
        names << QString::fromStdString(engine::CardResourceName(engine::CardCode(code)));
    }
    return names;
}

void Report(const char* what, const std::function<void(int)>& step, int runs) {
    std::vector<double> times;
    for (int run = 0; run < runs; ++run) {
        QElapsedTimer timer;
        timer.start();
        step(run);
        times.push_back(timer.nsecsElapsed() / 1e6);
    }
    std::sort(times.begin(), times.end());
    std::printf("%-44s median %8.3f ms  (%.3f .. %.3f)\n", what, times[times.size() / 2], times.front(),
                times.back());
}
} // namespace

int main(int argc, char** argv) {
    QGuiApplication application(argc, argv);
    if (argc != 5) {
        std::fprintf(stderr, "usage: bench_deck DECK_FILE SCALE RATIO RUNS\n");
        return 2;
    }
    const QString file = QString::fromLocal8Bit(argv[1]);
    const double scale = std::atof(argv[2]);
    const double ratio = std::atof(argv[3]);
    const int runs = std::max(1, std::atoi(argv[4]));

    Report(
        "reading the deck", [&](int) { DeckPictures::Load(file); }, runs);
    Report(
        "a deal's faces, the library opened each deal",
        [&](int run) {
            const std::unique_ptr<ResourceLibrary> library = ResourceLibrary::Open(file);
            for (const QString& name : DealFaces(run)) {
                if (scale == 1.0) {
                    library->LoadBitmap(name, ratio);
                } else {
                    const QImage source = library->LoadBitmap(name, 2.0);
                    ScaledBitmap(source, ScaledCardSize(LogicalSize(source), scale), ratio > 1 ? 2 : 1);
                }
            }
        },
        runs);
    const std::unique_ptr<DeckPictures> deck = DeckPictures::Load(file);
    if (!deck) {
        std::fprintf(stderr, "%s cannot be loaded\n", argv[1]);
        return 1;
    }
    Report(
        "a deal's faces from the deck kept, first deals",
        [&](int run) {
            for (const QString& name : DealFaces(run)) {
                deck->Picture(name, scale, ratio);
            }
        },
        std::min(runs, 6));
    Report(
        "a deal's faces from the deck kept, later",
        [&](int run) {
            for (const QString& name : DealFaces(run)) {
                deck->Picture(name, scale, ratio);
            }
        },
        runs);
    std::printf("pictures decoded in all: %d\n", deck->DecodedCount());
    return 0;
}
