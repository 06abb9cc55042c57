// The cost of keeping a deal in the history at its end: the entry written out, and the whole file rewritten
// through a temporary that replaces it, with the history empty and at its limit. Prints the median and the
// range of each, in milliseconds.
//
// Usage: bench_history RUNS
#include "HandHistory.h"
#include "HistoryFile.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {
void Report(const char* what, const std::function<void()>& step, int runs) {
    std::vector<double> times;
    for (int run = 0; run < runs; ++run) {
        QElapsedTimer timer;
        timer.start();
        step();
        times.push_back(timer.nsecsElapsed() / 1e6);
    }
    std::sort(times.begin(), times.end());
    std::printf("%-44s median %8.3f ms  (%.3f .. %.3f)\n", what, times[times.size() / 2], times.front(),
                times.back());
}

// A deal to the showdown with a raise in each round, as long as most entries are.
engine::DealRecord ShowdownDeal() {
    engine::DealRecord record;
    record.Number = 12;
    record.PlayerStack = record.ComputerStack = 500;
    record.Ante = 5;
    record.BankAfterAnte = 10;
    record.PlayerCards = {11, 22, 29, 49, 52};
    record.Moves = {{engine::Side::Player, engine::Raise10, 1, 10, 20, false},
                    {engine::Side::Computer, engine::Raise5, 1, 15, 35, false},
                    {engine::Side::Player, engine::CheckOrCall, 1, 5, 40, true},
                    {engine::Side::Player, engine::CheckOrCall, 2, 0, 40, false},
                    {engine::Side::Computer, engine::CheckOrCall, 2, 0, 40, false}};
    record.Drawn = true;
    record.ComputerChanged = 3;
    record.PlayerOut = {11, 22};
    record.PlayerIn = {2, 34};
    record.End = engine::DealEnd::Showdown;
    record.PlayerShown = {2, 29, 34, 49, 52};
    record.ComputerShown = {5, 17, 39, 45, 46};
    record.PlayerCode = "BM";
    record.ComputerCode = "BL";
    record.Takings = {{engine::Side::Player, 40}};
    record.PlayerStackAfter = 520;
    record.ComputerStackAfter = 480;
    return record;
}
} // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: bench_history RUNS\n");
        return 2;
    }
    const int runs = std::max(1, std::atoi(argv[1]));
    const engine::DealRecord record = ShowdownDeal();
    const LangTexts english; // the category names alone: the entry's length, not its words, is measured
    const HistoryHeader header{QDateTime::currentDateTime(), QDateTime::currentDateTime(), true};
    const QString entry = HistoryEntry(record, header, english);

    Report(
        "a deal's entry written out", [&] { HistoryEntry(record, header, english); }, runs);
    QTemporaryDir folder;
    {
        HistoryFile history(folder.filePath(QStringLiteral("empty.txt")));
        Report(
            "the entry kept, the history nearly empty", [&] { history.Append(entry); }, runs);
    }
    HistoryFile full(folder.filePath(QStringLiteral("full.txt")));
    const int entriesToLimit = static_cast<int>(HistoryFile::SizeLimit / (entry.size() + 1)) + 1;
    for (int deal = 0; deal < entriesToLimit; ++deal) {
        full.Append(entry);
    }
    Report(
        "the entry kept, the history at its 1 MiB", [&] { full.Append(entry); }, runs);
    return 0;
}
