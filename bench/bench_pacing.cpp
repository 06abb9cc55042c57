// Pacing of the card animations: plays deals on the real table window and compares the wall time of the
// deal, the draw and the showdown with the sum of the pauses they ask for. What is left over is drawing
// that the pauses could not take in (and the reading of the card pictures). It also sums the area that the
// table panel repaints during each phase, to show whether a card's step repaints only around the card or the
// whole table.
//
// It plays at each pace of the Settings menu in turn and sets each phase against the pace's goal: the
// pauses the table asks for at Normal, a quarter of them at Fast, and at Instant the pauses that remain
// (those where a message is read, cut short).
//
// Usage: bench_pacing WIDTH HEIGHT DEALS   (needs a display; run it under xvfb-run)
#include "Host.h"
#include "Pace.h"
#include "RealHost.h"
#include "Unit1.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QPaintEvent>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// Pauses for real, as the program does, and adds up the pauses it was asked for. Questions are answered
// without a box: a game that ends starts again.
class PauseCountingHost final : public Host {
public:
    void Sleep(int milliseconds) override {
        paused += std::max(milliseconds, 0);
        goal += PacedNanoseconds(CurrentPace(), milliseconds) / 1e6;
        ++pauses;
        QElapsedTimer timer;
        timer.start();
        real.Sleep(milliseconds);
        slept += timer.nsecsElapsed() / 1e6;
    }
    void ProcessMessages() override { real.ProcessMessages(); }
    void ShowMessage(const QString& text) override { std::fprintf(stderr, "%s\n", qPrintable(text)); }
    bool Confirm(const QString&) override { return true; }
    int PixelsPerInch() override { return real.PixelsPerInch(); }
    QImage ScreenSnapshot(const QRect& rectangle) override { return real.ScreenSnapshot(rectangle); }
    void OpenAddress(const QString&) override {}

    long paused = 0;
    long pauses = 0;
    // What the pauses asked for last at the pace in use.
    double goal = 0;
    // What the sleeps really took: a loaded machine wakes a sleeper late.
    double slept = 0;

private:
    RealHost real;
};

// Adds up the area of every paint of one widget, and the largest single paint.
class PaintCounter final : public QObject {
public:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            long long area = 0;
            for (const QRect& rectangle : static_cast<QPaintEvent*>(event)->region()) {
                area += static_cast<long long>(rectangle.width()) * rectangle.height();
            }
            total += area;
            largest = std::max(largest, area);
            ++paints;
        }
        return false;
    }
    void Reset() {
        total = 0;
        largest = 0;
        paints = 0;
    }
    long long total = 0;
    long long largest = 0;
    long paints = 0;
};

struct Sample {
    double wallMs;
    double goalMs;
    double sleptMs;
    long pausedMs;
    long pauses;
    long paints;
    long long paintedArea;
    long long largestPaint;
};

void ProcessEventsFor(int milliseconds) {
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
}

template <typename Phase>
Sample Measure(PauseCountingHost& host, PaintCounter& counter, QTimer& computerTurn, Phase phase) {
    host.paused = 0;
    host.goal = 0;
    host.pauses = 0;
    host.slept = 0;
    counter.Reset();
    QElapsedTimer timer;
    timer.start();
    phase();
    // The updates that the phase left pending are drawing that belongs to it.
    QCoreApplication::processEvents();
    const double wall = timer.nsecsElapsed() / 1e6;
    // The phases are played back to back: the computer's turn of the betting between them is not.
    computerTurn.stop();
    return {wall,        host.goal,      host.slept,    host.paused,
            host.pauses, counter.paints, counter.total, counter.largest};
}

// The phase's wall time against its pace's goal (the pauses asked for at Normal) and against the same phase
// at Normal; a goal of no pause at all is reported as what is left over it.
void Report(const char* pace, const char* name, std::vector<Sample> samples, double normalWallMs,
            long long tableArea) {
    std::sort(samples.begin(), samples.end(),
              [](const Sample& a, const Sample& b) { return a.wallMs - a.goalMs < b.wallMs - b.goalMs; });
    const Sample& low = samples.front();
    const Sample& median = samples[samples.size() / 2];
    const Sample& high = samples.back();
    const auto ratio = [](const Sample& sample) {
        return sample.goalMs > 0 ? sample.wallMs / sample.goalMs : 0.0;
    };
    std::printf("%-8s %-9s wall %.1f ms for a goal of %.1f ms (asked %ld ms in %ld pauses): wall/goal "
                "min %.3f median %.3f max %.3f, over the goal median %.1f ms (%.1f .. %.1f); %.3f of "
                "Normal's wall; slept %.0f ms; %ld table paints, %.2f tables painted, largest paint "
                "%.1f%% of the table\n",
                pace, name, median.wallMs, median.goalMs, median.pausedMs, median.pauses, ratio(low),
                ratio(median), ratio(high), median.wallMs - median.goalMs, low.wallMs - low.goalMs,
                high.wallMs - high.goalMs, median.wallMs / normalWallMs, median.sleptMs, median.paints,
                double(median.paintedArea) / tableArea, 100.0 * median.largestPaint / tableArea);
}

double MedianWall(std::vector<Sample> samples) {
    std::sort(samples.begin(), samples.end(),
              [](const Sample& a, const Sample& b) { return a.wallMs < b.wallMs; });
    return samples[samples.size() / 2].wallMs;
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s WIDTH HEIGHT DEALS\n", argv[0]);
        return 2;
    }
    const int width = std::atoi(argv[1]);
    const int height = std::atoi(argv[2]);
    const int deals = std::max(1, std::atoi(argv[3]));

    // A fresh working folder: the table starts with its default settings and leaves none behind.
    QTemporaryDir folder;
    QDir::setCurrent(folder.path());
    PauseCountingHost host;
    SetCurrentHost(&host);

    TForm1 form;
    form.show();
    form.activateWindow();
    ProcessEventsFor(500);
    form.FormActivate();
    form.resize(width, height);
    ProcessEventsFor(500);

    auto* table = form.findChild<QWidget*>(QStringLiteral("Panel3"));
    auto* computerTurn = form.findChild<QTimer*>(QStringLiteral("Timer1"));
    if (!table || !computerTurn) {
        std::fprintf(stderr, "the table window lacks its panel or its timer\n");
        return 1;
    }
    PaintCounter counter;
    table->installEventFilter(&counter);
    const long long tableArea = static_cast<long long>(table->width()) * table->height();
    std::printf("window %d x %d, table panel %d x %d, %d deals\n", form.width(), form.height(),
                table->width(), table->height(), deals);

    const char* paceNames[] = {"Normal", "Fast", "Instant"};
    std::vector<double> normalWalls;
    for (int pace = 0; pace <= static_cast<int>(Pace::Instant); ++pace) {
        auto* item = form.findChild<QAction*>(QStringLiteral("Pace%1").arg(pace));
        if (!item) {
            std::fprintf(stderr, "the Settings menu lacks the pace %s\n", paceNames[pace]);
            return 1;
        }
        item->trigger();
        std::vector<Sample> dealSamples, drawSamples, showdownSamples;
        for (int round = 0; round < deals; ++round) {
            dealSamples.push_back(Measure(host, counter, *computerTurn, [&] { form.Button2Click(); }));
            drawSamples.push_back(Measure(host, counter, *computerTurn, [&] { form.Button4Click(); }));
            showdownSamples.push_back(Measure(host, counter, *computerTurn, [&] { form.Showdown(); }));
            ProcessEventsFor(100);
        }
        if (normalWalls.empty()) {
            normalWalls = {MedianWall(dealSamples), MedianWall(drawSamples), MedianWall(showdownSamples)};
        }
        Report(paceNames[pace], "deal", dealSamples, normalWalls[0], tableArea);
        Report(paceNames[pace], "draw", drawSamples, normalWalls[1], tableArea);
        Report(paceNames[pace], "showdown", showdownSamples, normalWalls[2], tableArea);
    }
    SetCurrentHost(nullptr);
    return 0;
}
