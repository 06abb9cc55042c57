// How long the deck chooser keeps the window from answering over a folder of many decks: the opening
// (listing the folder and reading the deck in use) and each step of reading the others, one at a turn of
// the event loop. Prints the median and the range of each step, in milliseconds, and the whole.
//
// Usage: bench_chooser DECK_FILE COPIES   (the deck found as the game finds it; copied COPIES times into a
// temporary working folder)
#include "LibraryChooser.h"
#include "ResourceLibrary.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <vector>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: bench_chooser DECK_FILE COPIES\n");
        return 2;
    }
    const QString deck = ResourceLibrary::Locate(QString::fromLocal8Bit(argv[1]));
    const int copies = std::max(1, std::atoi(argv[2]));
    if (deck.isEmpty()) {
        std::fprintf(stderr, "no deck %s\n", argv[1]);
        return 1;
    }
    QTemporaryDir folder;
    for (int copy = 0; copy < copies; ++copy) {
        QFile::copy(deck,
                    folder.filePath(QStringLiteral("coloda-%1.col").arg(copy, 4, 10, QLatin1Char('0'))));
    }
    QDir::setCurrent(folder.path());

    LibraryChoice choice;
    choice.Current = QStringLiteral("coloda-0000.col");
    QElapsedTimer timer;
    timer.start();
    LibraryChooser chooser(choice);
    const double opening = timer.nsecsElapsed() / 1e6;
    std::vector<double> steps;
    for (;;) {
        timer.restart();
        if (!chooser.ReadNextPreview()) {
            break;
        }
        steps.push_back(timer.nsecsElapsed() / 1e6);
    }
    std::sort(steps.begin(), steps.end());
    double total = opening;
    for (const double step : steps) {
        total += step;
    }
    std::printf("opening over %d decks (listing, the deck in use)  %8.3f ms\n", copies, opening);
    if (!steps.empty()) {
        std::printf("each further deck, one step                     median %8.3f ms  (%.3f .. %.3f)\n",
                    steps[steps.size() / 2], steps.front(), steps.back());
    }
    std::printf("all of them                                      %8.3f ms\n", total);
    return 0;
}
