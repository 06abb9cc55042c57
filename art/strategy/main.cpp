// make-strategy: solves the betting of the strong opponent for every choice of the moves per round and
// of the jokers, and writes the table the game reads. The same seed gives the same table; a run stopped
// part way goes on from its checkpoints when started again with the same options.
#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "BettingSolver.h"
#include "DealSample.h"
#include "HandStrength.h"

namespace {

// Threads serves both the sampling and the solving; the other numbers shape the result.
struct Options {
    std::string Out = "strong.mix";
    std::string Checkpoints; // a folder; none: no checkpoints
    std::uint64_t Seed = 1;
    std::uint64_t Deals = 1000000;       // sampled deals for each choice of the jokers
    std::uint64_t Iterations = 20000000; // for each choice of the rules
    int Threads = 2;
};

constexpr std::uint8_t CyclesSolved[] = {1, 2, 3, 5, 99}; // 2 the default; the rules dialog offers 3, 5, 99

void Usage() {
    std::cerr << "usage: make-strategy [--out FILE] [--seed N] [--deals N] [--iterations N] [--threads N]\n"
                 "                     [--checkpoints FOLDER]\n";
}

// Takes the text only if all of it is a number. Empty or overflowing text makes stoull throw, and
// "12x" stops short of the end; "-1" needs the check of its first character, because stoull would
// wrap it to a huge value.
bool Number(const char* text, std::uint64_t& value) {
    try {
        std::size_t used = 0;
        value = std::stoull(text, &used);
        return text[used] == '\0' && text[0] != '-';
    } catch (const std::exception&) {
        return false;
    }
}

bool ParseOptions(int argc, char** argv, Options& options) {
    for (int at = 1; at < argc; ++at) {
        const std::string name = argv[at];
        // Every option takes a value, so a name standing last is refused.
        if (at + 1 >= argc) {
            return false;
        }
        const char* value = argv[++at];
        std::uint64_t number = 0;
        if (name == "--out") {
            options.Out = value;
        } else if (name == "--checkpoints") {
            options.Checkpoints = value;
        } else if (!Number(value, number)) {
            return false;
        } else if (name == "--seed") {
            options.Seed = number;
        } else if (name == "--deals" && number > 0) {
            options.Deals = number;
        } else if (name == "--iterations") {
            options.Iterations = number;
        } else if (name == "--threads" && number > 0 && number <= 64) {
            options.Threads = static_cast<int>(number);
        } else {
            return false;
        }
    }
    return true;
}

double SecondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

} // namespace

// Samples the deals, solves every choice of the rules, merges the solvers into one table and
// writes it. Returns 2 for wrong options and 1 when a solve or the writing fails.
int main(int argc, char** argv) {
    Options options;
    if (!ParseOptions(argc, argv, options)) {
        Usage();
        return 2;
    }
    const auto start = std::chrono::steady_clock::now();
    if (!options.Checkpoints.empty()) {
        std::filesystem::create_directories(options.Checkpoints);
    }
    engine::StrategyTable table;
    // The solvers keep references to these vectors, so they are declared before the solves, to be
    // destroyed after them, and are not touched once filled.
    std::array<std::vector<SampledDeal>, 2> samples; // by the jokers
    for (const bool jokers : {false, true}) {
        const engine::HandStrength strength(jokers);
        const engine::BestDraw draw(strength);
        const std::vector<DealValues> values =
            SampleDeals(draw, options.Deals, MixedSeed(options.Seed, jokers ? 1 : 0), options.Threads);
        // Besides giving the deals, this puts the cut points for this choice of the jokers into
        // the table. One sample serves all the solves with that choice.
        samples[jokers ? 1 : 0] = BucketedDeals(values, jokers, table);
        std::fprintf(stderr, "deals sampled, jokers %s: %.0f s\n", jokers ? "on" : "off",
                     SecondsSince(start));
    }

    // Each choice of the rules is solved on one thread from start to end, so the threads change nothing
    // in the table.
    struct Solve {
        bool Jokers;
        std::uint8_t Cycles;
        std::unique_ptr<BettingSolver> Solver;
        std::string Error;
    };
    // The list is complete before the threads start, as they hold references to its elements.
    std::vector<Solve> solves;
    for (const bool jokers : {false, true}) {
        for (const std::uint8_t cycles : CyclesSolved) {
            // Each solve gets a number of its own: 17 to 115 without jokers, 145 to 243 with them.
            // The samples above use 0 and 1, so no seed is derived twice from the same number.
            const std::uint64_t seed = MixedSeed(options.Seed, 16U + (jokers ? 128U : 0U) + cycles);
            solves.push_back({jokers,
                              cycles,
                              std::make_unique<BettingSolver>(jokers, cycles, samples[jokers ? 1 : 0], seed),
                              {}});
        }
    }
    std::atomic<std::size_t> nextSolve = 0;
    std::mutex reporting;
    {
        std::vector<std::jthread> workers;
        for (int worker = 0; worker < options.Threads; ++worker) {
            workers.emplace_back([&] {
                // The counter hands each index to one worker, which takes the next when it is
                // done, so long and short solves even out. There are ten solves, and threads
                // beyond that find nothing to do.
                for (std::size_t at = nextSolve++; at < solves.size(); at = nextSolve++) {
                    Solve& solve = solves[at];
                    // The name holds both choices, as in jokers1-moves3.cfr, so no two solves
                    // share a file.
                    const std::string checkpoint = options.Checkpoints.empty()
                                                       ? std::string()
                                                       : options.Checkpoints + "/jokers" +
                                                             std::to_string(solve.Jokers ? 1 : 0) + "-moves" +
                                                             std::to_string(solve.Cycles) + ".cfr";
                    // The result needs no check here, since Run leaves a message in Error whenever
                    // it fails. A checkpoint is written each twentieth of the way, every 1000000
                    // iterations by default; at least 1, because Run takes 0 to mean none in
                    // between.
                    solve.Solver->Run(options.Iterations, checkpoint,
                                      std::max<std::uint64_t>(options.Iterations / 20, 1), solve.Error);
                    // The lock just keeps the progress lines whole and in turn; the solving itself
                    // shares nothing that changes.
                    const std::lock_guard lock(reporting);
                    std::fprintf(stderr, "solved jokers %s, %d moves a round: %llu iterations, %.0f s%s%s\n",
                                 solve.Jokers ? "on" : "off", solve.Cycles,
                                 static_cast<unsigned long long>(solve.Solver->Done()), SecondsSince(start),
                                 solve.Error.empty() ? "" : ": ", solve.Error.c_str());
                }
            });
        }
    }
    // The workers have been joined by now, so the solvers and messages can be read without a lock.
    // A single failed solve ends the run before anything is written, while the checkpoints of the
    // others remain.
    for (const Solve& solve : solves) {
        if (!solve.Error.empty()) {
            return 1;
        }
        // Merging in the order of the list, not in that of finishing, keeps the table independent
        // of how the threads ran.
        solve.Solver->AddTo(table);
    }
    const std::string bytes = table.Bytes();
    // The table is written under another name and renamed once complete, so a failed write leaves
    // an earlier table in place. The inner block closes the file before the rename.
    const std::string written = options.Out + ".new";
    {
        std::ofstream file(written, std::ios::binary | std::ios::trunc);
        if (!file.write(bytes.data(), static_cast<std::streamsize>(bytes.size())) || !file.flush()) {
            std::cerr << "make-strategy: cannot write " << written << "\n";
            return 1;
        }
    }
    std::error_code failure;
    std::filesystem::rename(written, options.Out, failure);
    if (failure) {
        std::cerr << "make-strategy: cannot write " << options.Out << ": " << failure.message() << "\n";
        return 1;
    }
    std::fprintf(stderr, "%s: %zu spots, %zu bytes, %.0f s in all\n", options.Out.c_str(), table.Size(),
                 bytes.size(), SecondsSince(start));
    return 0;
}
