// The feature profile of a plane of 100,000 points (a laser scan gives as many): placing and classing every
// point. Goal: under 100 ms together with the drawing.
#include <benchmark/benchmark.h>
#include <QImage>
#include <cmath>
#include "framework/gui/dc.h"
#include "ornvik/tolerance/planarprofile.h"
#include "ornvik/tolerance/planarprofiledraw.h"

namespace {
PlanarProfileInput Scan() {
    PlanarProfileInput in;
    for (int i = 0; i < 100000; ++i) {
        const double x = (i % 400) * 0.01, y = (i / 400) * 0.01;
        in.points.push_back({x, y, 0.002 * std::sin(x * 3.0) * std::cos(y * 2.0)});
    }
    in.plotWidth = 600;
    in.plotHeight = 450;
    return in;
}

void BM_ComputePlanarProfile(benchmark::State& state) {
    const PlanarProfileInput in = Scan();
    for (auto _ : state) benchmark::DoNotOptimize(ComputePlanarProfile(in));
}
BENCHMARK(BM_ComputePlanarProfile)->Unit(benchmark::kMillisecond);

// Both together, drawn with tails at 100 dots per inch.
void BM_ComputeAndDrawPlanarProfile(benchmark::State& state) {
    const PlanarProfileInput in = Scan();
    QImage image(600, 450, QImage::Format_RGB32);
    PlanarProfileStyle style;
    style.sideView = style.tails = true;
    style.tailMagnification = 20000.0;
    style.tailBase = 225;
    for (auto _ : state) {
        const PlanarProfile profile = ComputePlanarProfile(in);
        image.fill(Qt::white);
        CDC dc;
        dc.AttachDevice(&image);
        dc.SetMapMode(MM_LOENGLISH);
        dc.SetViewportOrg(0, 450);
        DrawPlanarProfile(dc, profile, style, 600, 450);
        dc.DeleteDC();
    }
}
BENCHMARK(BM_ComputeAndDrawPlanarProfile)->Unit(benchmark::kMillisecond);
}  // namespace
