// Cost of one full repaint of the table panel at 1920 x 1080 with each of its four fills, at device pixel
// ratio 1 and 2 (the benchmark's argument). The column of the gradient, the rainbow and the picture is
// built by the first paint; the loop measures the repaints that follow, which only copy it across. The
// target is a 32-bit image, the format of the window's backing store on an ordinary 24-bit X screen; at
// ratio 2 it has twice the pixels each way, and the picture is the sharp one a library gives such a screen.
#include <benchmark/benchmark.h>

#include "QelPanel.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QRandomGenerator>

namespace {

constexpr int TableWidth = 1920;
constexpr int TableHeight = 1080;

// A 256-pixel tile of speckled green, like the felt backgrounds, as a 24-bit picture with `ratio` device
// pixels to each of its pixels.
QImage FeltPicture(int ratio) {
    QImage picture(256 * ratio, 256 * ratio, QImage::Format_RGB888);
    QRandomGenerator generator(7);
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const int shade = static_cast<int>(generator.bounded(24));
            picture.setPixel(x, y, qRgb(20 + shade, 80 + shade, 50 + shade));
        }
    }
    picture.setDevicePixelRatio(ratio);
    return picture;
}

QImage Target(int ratio) {
    QImage target(TableWidth * ratio, TableHeight * ratio, QImage::Format_RGB32);
    target.setDevicePixelRatio(ratio);
    return target;
}

void Repaint(benchmark::State& state, TPanelFill fill) {
    const int ratio = static_cast<int>(state.range(0));
    TQelPanel panel;
    panel.resize(TableWidth, TableHeight);
    panel.SetColor(0x006000);
    panel.SetGStart(0x004000);
    panel.SetGFin(0x00C000);
    if (fill == pfPicture) {
        panel.SetPicture(FeltPicture(ratio));
    } else {
        panel.SetFillMode(fill);
    }
    QImage target = Target(ratio);
    panel.render(&target);
    for (auto _ : state) {
        panel.render(&target);
        benchmark::DoNotOptimize(target.constBits());
    }
    state.SetItemsProcessed(state.iterations());
    state.counters["Mpixel/s"] = benchmark::Counter(
        double(state.iterations()) * target.width() * target.height() / 1e6, benchmark::Counter::kIsRate);
}

// The first paint after a resize or a change of colours, which builds the column as well.
void RebuildAndRepaint(benchmark::State& state, TPanelFill fill) {
    TQelPanel panel;
    panel.resize(TableWidth, TableHeight);
    panel.SetFillMode(fill);
    QImage target = Target(static_cast<int>(state.range(0)));
    int shade = 0;
    for (auto _ : state) {
        // A new colour makes the column dirty, as the colour dialog does.
        panel.SetGStart(shade++ & 0xFF);
        panel.SetRBright(shade % 3 - 1);
        panel.render(&target);
        benchmark::DoNotOptimize(target.constBits());
    }
    state.SetItemsProcessed(state.iterations());
}

// Every case at device pixel ratio 1 and 2.
void AtBothRatios(benchmark::internal::Benchmark* benchmark) {
    benchmark->Arg(1)->Arg(2)->ArgName("ratio")->Unit(benchmark::kMicrosecond);
}

} // namespace

BENCHMARK_CAPTURE(Repaint, solid, pfSolid)->Apply(AtBothRatios);
BENCHMARK_CAPTURE(Repaint, gradient, pfGradient)->Apply(AtBothRatios);
BENCHMARK_CAPTURE(Repaint, rainbow, pfRainbow)->Apply(AtBothRatios);
BENCHMARK_CAPTURE(Repaint, picture, pfPicture)->Apply(AtBothRatios);
BENCHMARK_CAPTURE(RebuildAndRepaint, gradient, pfGradient)->Apply(AtBothRatios);
BENCHMARK_CAPTURE(RebuildAndRepaint, rainbow, pfRainbow)->Apply(AtBothRatios);

int main(int argc, char** argv) {
    // Painting into an image needs no screen.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
