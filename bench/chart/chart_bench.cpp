// Drawing a line chart of 10,000 points with control limits, tolerances and nominal into a 1600 x 1000
// image, as a repaint draws it. Goal: under 20 ms a drawing.
#include <benchmark/benchmark.h>
#include <QImage>
#include <cmath>
#include <random>
#include "controls/chart/chartctl.h"
#include "framework/gui/dc.h"

namespace {
constexpr int kPoints = 10000;

void BM_DrawLineChartWithLimits(benchmark::State& state) {
    OrnControlSite site{};
    CChartCtrl chart(&site);
    // A measured size about its nominal: a slow drift and the scatter of each measurement, a few
    // points out of tolerance.
    std::minstd_rand random(17);
    std::normal_distribution<double> scatter(0.0, 0.03);
    for (int i = 0; i < kPoints; ++i)
        chart.AddDataPt(short(i % 30000), 0.0, 5.0 + 0.02 * std::sin(i * 0.002) + scatter(random), 0.0);
    chart.DrawUcl(5.09, true);
    chart.DrawLowerControlLimit(4.91, true);
    chart.SetUpperTol(5.1, true);
    chart.SetLowerTol(4.9, true);
    chart.SetNominal(5.0, true);
    QImage image(1600, 1000, QImage::Format_RGB32);
    const CRect bounds(0, 0, 1600, 1000);
    for (auto _ : state) {
        CDC dc;
        dc.AttachDevice(&image);
        chart.OnDraw(&dc, bounds, bounds);
        dc.DeleteDC();
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_DrawLineChartWithLimits)->Unit(benchmark::kMillisecond);
}  // namespace
