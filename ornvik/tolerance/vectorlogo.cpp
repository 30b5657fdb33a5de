#include "vectorlogo.h"
#include <cmath>
#include <vector>
#include "framework/gui/dc.h"
#include "framework/gui/gdiobjects.h"

namespace {
struct LogoPoint {
    int x, y;
};
// A probe stylus over a measured circle, in units of 1/1000 of the emblem's width.
const std::vector<std::vector<LogoPoint>> kStrokes = {
    {{-60, 1000}, {60, 1000}, {60, 520}, {20, 470}, {20, 260}, {-20, 260}, {-20, 470}, {-60, 520}, {-60, 1000}},
    {{0, 260}, {-40, 220}, {0, 180}, {40, 220}, {0, 260}},
    {{-500, 0}, {500, 0}},
    {{-350, 0}, {-350, 60}, {350, 60}, {350, 0}},
};
constexpr int kCirclePoints = 36;
}  // namespace

void DrawVectorLogo(CDC* dc, int x, int y, double scale, int flag) {
    if (!dc || flag != 0) return;
    const double unit = 400.0 * scale / 1000.0;
    auto at = [&](double px, double py) {
        POINT p;
        p.x = LONG(std::lround(x + px * unit));
        p.y = LONG(std::lround(y + py * unit));
        return p;
    };
    CPen pen(PS_SOLID, 0, RGB(0, 0, 0));
    CPen* previous = dc->SelectObject(&pen);
    for (const std::vector<LogoPoint>& stroke : kStrokes) {
        std::vector<POINT> points;
        for (const LogoPoint& p : stroke) points.push_back(at(p.x, p.y));
        dc->Polyline(points.data(), int(points.size()));
    }
    std::vector<POINT> circle;
    for (int i = 0; i <= kCirclePoints; ++i) {
        const double a = 2.0 * M_PI * i / kCirclePoints;
        circle.push_back(at(300.0 * std::cos(a), 220.0 + 140.0 * std::sin(a)));
    }
    dc->Polyline(circle.data(), int(circle.size()));
    dc->SelectObject(previous);
}
