/*
 * Draws the emblem as filled polygons over one another, the white shapes opening up the black ones
 * beneath. The points are kept in emblem units, and each is scaled and moved as it is drawn, so
 * one table serves every factor.
 */
#include "vectorlogo.h"
#include <cmath>
#include <numbers>
#include <vector>
#include "framework/gui/dc.h"
#include "framework/gui/gdiobjects.h"

namespace {
// The span of the base plate, from -440 to 441; it must follow the widest shape, since measuring
// uses it alone.
constexpr int kWidth = 881;

struct Shape {
    std::vector<POINT> points;  // emblem units, bottom middle at the origin
    bool black;
};

std::vector<POINT> Ellipse(double cx, double cy, double rx, double ry) {
    std::vector<POINT> points;
    constexpr int kSteps = 48;
    // The last point stops one step short of the first, because Polygon closes the figure itself.
    for (int i = 0; i < kSteps; ++i) {
        const double a = 2.0 * std::numbers::pi * i / kSteps;
        points.push_back({LONG(std::lround(cx + rx * std::cos(a))), LONG(std::lround(cy + ry * std::sin(a)))});
    }
    return points;
}

// A probe stylus over a measured ring on a plate, drawn back to front.
const std::vector<Shape>& Shapes() {
    static const std::vector<Shape> shapes = {
        {{{-440, 0}, {441, 0}, {441, 40}, {-440, 40}}, true},
        {Ellipse(0, 170, 300, 95), true},
        {Ellipse(0, 170, 236, 62), false},
        {{{-60, 420}, {60, 420}, {60, 262}, {22, 236}, {22, 170}, {-22, 170}, {-22, 236}, {-60, 262}}, true},
        {Ellipse(0, 150, 40, 40), true},
        {Ellipse(-12, 162, 12, 12), false},
    };
    return shapes;
}
}  // namespace

int DrawVectorLogo(CDC* dc, int x, int y, double factor, int measureOnly) {
    // Comes before the test of dc, so measuring works with a null context; factor 0.5 gives 441.
    if (measureOnly) return int(std::lround(kWidth * factor));
    if (!dc) return 0;
    CPen blackPen(PS_SOLID, 0, RGB(0, 0, 0)), whitePen(PS_SOLID, 0, RGB(255, 255, 255));
    CBrush blackBrush(RGB(0, 0, 0)), whiteBrush(RGB(255, 255, 255));
    const int saved = dc->SaveDC();
    for (const Shape& shape : Shapes()) {
        dc->SelectObject(shape.black ? &blackPen : &whitePen);
        dc->SelectObject(shape.black ? &blackBrush : &whiteBrush);
        std::vector<POINT> placed;
        for (const POINT& p : shape.points)
            placed.push_back({LONG(std::lround(x + p.x * factor)), LONG(std::lround(y + p.y * factor))});
        dc->Polygon(placed.data(), int(placed.size()));
    }
    // Deselects the local pens and brushes before their destructors run.
    dc->RestoreDC(saved);
    return 0;
}
