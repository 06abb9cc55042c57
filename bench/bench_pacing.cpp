// Pacing of the card animations: plays deals on the real table window and compares the wall time of the
// deal, the draw and the showdown with the sum of the pauses they ask for. What is left over is drawing
// that the pauses could not take in (and the reading of the card pictures). It also sums the area that the
// table panel repaints during each phase, to show whether a card's step repaints only around the card or the
// whole table.
//
// Usage: bench_pacing WIDTH HEIGHT DEALS   (needs a display; run it under xvfb-run)
#include "Host.h"
#include "RealHost.h"
#include "Unit1.h"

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
    return {wall, host.slept, host.paused, host.pauses, counter.paints, counter.total, counter.largest};
}

void Report(const char* name, std::vector<Sample> samples, long long tableArea) {
    std::sort(samples.begin(), samples.end(),
              [](const Sample& a, const Sample& b) { return a.wallMs / a.pausedMs < b.wallMs / b.pausedMs; });
    const Sample& low = samples.front();
    const Sample& median = samples[samples.size() / 2];
    const Sample& high = samples.back();
    std::printf(
        "%-9s wall/pauses  min %.3f  median %.3f  max %.3f   (median: %.0f ms for %ld ms in %ld pauses, "
        "slept %.0f ms; %ld table paints, %.2f tables painted, largest paint %.1f%% of the table)\n",
        name, low.wallMs / low.pausedMs, median.wallMs / median.pausedMs, high.wallMs / high.pausedMs,
        median.wallMs, median.pausedMs, median.pauses, median.sleptMs, median.paints,
        double(median.paintedArea) / tableArea, 100.0 * median.largestPaint / tableArea);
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

    std::vector<Sample> dealSamples, drawSamples, showdownSamples;
    for (int round = 0; round < deals; ++round) {
        dealSamples.push_back(Measure(host, counter, *computerTurn, [&] { form.Button2Click(); }));
        drawSamples.push_back(Measure(host, counter, *computerTurn, [&] { form.Button4Click(); }));
        showdownSamples.push_back(Measure(host, counter, *computerTurn, [&] { form.Showdown(); }));
        ProcessEventsFor(100);
    }
    Report("deal", dealSamples, tableArea);
    Report("draw", drawSamples, tableArea);
    Report("showdown", showdownSamples, tableArea);
    SetCurrentHost(nullptr);
    return 0;
}
