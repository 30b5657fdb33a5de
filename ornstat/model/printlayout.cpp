/*
 * Turns a printer's printable size and margins into the boxes and line positions of the printed
 * pages. ComputePageGeometry comes first; the two chart pages start from its result, and the
 * histogram table needs the current chart's layout as well. As y falls below 0 down the page, G is
 * negative, so subtracting it from a left or bottom edge moves that edge inwards. The logo depends
 * on none of this and takes just an anchor and a scale.
 */
#include "printlayout.h"
#include <cmath>
#include <cstdlib>

PageGeometry ComputePageGeometry(int printableWidth, int printableHeight, int leftMargin, int topMargin,
                                 int rightMargin, int bottomMargin) {
    PageGeometry g;
    // An 8000 by 10500 page with margins of 500 gives L 50, T -50, R 750, B -1000, CX 400, YC -700
    // and G -35.
    g.L = leftMargin / 10;
    g.T = -(topMargin / 10);
    g.R = g.L + (printableWidth - leftMargin - rightMargin) / 10;
    g.B = g.T - (printableHeight - topMargin - bottomMargin) / 10;
    g.CX = (g.L + g.R) / 2;
    g.YC = int(std::floor(0.7 * g.B));
    g.G = int(std::floor(0.05 * g.YC));
    return g;
}

CurrentChartLayout ComputeCurrentChartLayout(const PageGeometry& g, bool histogram) {
    CurrentChartLayout c;
    c.H = int(std::floor(0.3 * std::abs(g.B))) / 6;
    c.half = c.H / 2;
    c.third = (g.CX - g.L) / 3;
    c.chart = {g.L - g.G, g.T + g.G, g.R + g.G, g.YC - g.G};
    if (histogram) {
        // On that page (-665 + 85) / 3 * 2 = -386. The bottom is then measured from T, not from
        // chart.top, and becomes -436.
        c.D = (c.chart.bottom - c.chart.top) / 3 * 2;
        c.chart.bottom = g.T + c.D;
    }
    return c;
}

XBarRangeLayout ComputeXBarRangeLayout(const PageGeometry& g) {
    XBarRangeLayout x;
    x.r = int(std::floor(0.3 * std::abs(g.B))) / 16;
    x.q = (g.CX - g.L) / 2;
    x.XL = g.CX - x.q;
    x.XR = g.R - x.q;
    x.D = ((g.YC - g.G) - (g.T + g.G)) / 3 * 2;
    x.xbar = {g.L - g.G, g.T + g.G, g.R + g.G, g.T + x.D};
    x.range = {g.L - g.G, g.T + x.D + 2 * g.G, g.R + g.G, g.YC - g.G};
    return x;
}

HistogramCellTable ComputeHistogramCellTable(const PageGeometry& g, const CurrentChartLayout& c, int cells) {
    HistogramCellTable t;
    // Rounds up: 7 cells need 3 rows.
    t.rows = (cells + 2) / 3;
    // Needs a layout computed with histogram true; otherwise D is 0 and the table would start at
    // the top of the page.
    t.Y0 = g.T + c.D + 2 * g.G;
    t.P = c.H / 3;
    t.X0 = g.L - g.G;
    t.right = g.R + g.G;
    t.C = (t.right - t.X0) / 9;
    t.h = t.C / 2;
    // A long table shares the space down to the statistics block among its rows.
    if (t.Y0 - t.rows * t.P < g.YC) t.P = std::abs(((g.YC - g.G) - (g.T + c.D + g.G)) / (t.rows + 1));
    // A group is three columns of width C: two for the cell width, one for the count. The outer
    // edges, k 0 and 9, are not among these lines.
    for (int k : {2, 3, 5, 6, 8}) t.innerLines.push_back(t.X0 + k * t.C);
    for (int group = 0; group < 3; ++group) {
        t.cellWidthX[group] = t.X0 + (2 + 6 * group) * t.h;
        t.countX[group] = t.X0 + (5 + 6 * group) * t.h;
    }
    // Cells run across the three groups before going down: cell 4 is group 1, row 1, three pitches
    // below Y0.
    for (int i = 0; i < cells; ++i) t.cells.push_back({i % 3, i / 3, t.Y0 - (2 + i / 3) * t.P});
    return t;
}

int ScaleLogo(int units, double scale) { return int(std::lround(units * scale)); }

namespace {
// The lettering "ORNVIK" in banner units: block letters 70 high between y 40 and 110, each letter's
// strokes a polygon of their own so that the winding fill needs no holes.
using Stroke = std::vector<PagePoint>;
std::vector<Stroke> Lettering() {
    std::vector<Stroke> s;
    auto bar = [&s](int x0, int y0, int x1, int y1) { s.push_back({{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}}); };
    const int b = 40, t = 110, w = 14;
    int x = 170;
    // O
    bar(x, b, x + w, t), bar(x + 70 - w, b, x + 70, t), bar(x, b, x + 70, b + w), bar(x, t - w, x + 70, t);
    x += 95;
    // R
    bar(x, b, x + w, t), bar(x, t - w, x + 60, t), bar(x + 60 - w, 75, x + 60, t), bar(x, 75, x + 60, 75 + w);
    s.push_back({{x + 25, 75}, {x + 42, 75}, {x + 65, b}, {x + 48, b}});
    x += 95;
    // N
    bar(x, b, x + w, t), bar(x + 60 - w, b, x + 60, t);
    s.push_back({{x, t}, {x + w + 4, t}, {x + 60, b}, {x + 60 - w - 4, b}});
    x += 85;
    // V
    s.push_back({{x, t}, {x + w + 2, t}, {x + 37, b + 20}, {x + 30, b}});
    s.push_back({{x + 30, b}, {x + 44, b}, {x + 74, t}, {x + 58, t}});
    x += 100;
    // I
    bar(x, b, x + w, t);
    x += 40;
    // K
    bar(x, b, x + w, t);
    s.push_back({{x + w, 70}, {x + 45, t}, {x + 62, t}, {x + w, 85}});
    s.push_back({{x + w + 8, 78}, {x + 45, b}, {x + 62, b}, {x + w + 18, 88}});
    return s;
}
}  // namespace

LogoBanner ComputeLogoBanner(int anchorX, int anchorY, double scale) {
    // Rounds the scaled offset before adding the anchor, so moving the anchor shifts the logo
    // without changing its shape.
    auto place = [&](PagePoint p) { return PagePoint{anchorX + ScaleLogo(p.x, scale), anchorY + ScaleLogo(p.y, scale)}; };
    LogoBanner logo;
    for (PagePoint p : {PagePoint{0, 0}, PagePoint{794, 0}, PagePoint{881, 150}, PagePoint{87, 150}})
        logo.banner.push_back(place(p));
    for (const Stroke& stroke : Lettering()) {
        std::vector<PagePoint> letter;
        for (PagePoint p : stroke) letter.push_back(place(p));
        logo.letters.push_back(std::move(letter));
    }
    return logo;
}
