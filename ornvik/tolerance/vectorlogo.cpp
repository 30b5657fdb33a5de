#include "vectorlogo.h"
#include <cmath>
#include <vector>
#include "framework/gui/dc.h"
#include "framework/gui/gdiobjects.h"

namespace {
struct LogoPoint {
    int x, y;
};
// A probe stylus over a measured ring on a plate, in units of 1/1000 of the emblem's width; it stands
// less than half as high as it is wide.
const std::vector<std::vector<LogoPoint>> kStrokes = {
    {{-60, 450}, {60, 450}, {60, 234}, {20, 212}, {20, 117}, {-20, 117}, {-20, 212}, {-60, 234}, {-60, 450}},
    {{0, 117}, {-40, 99}, {0, 81}, {40, 99}, {0, 117}},
    {{-500, 0}, {500, 0}},
    {{-350, 0}, {-350, 27}, {350, 27}, {350, 0}},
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
        circle.push_back(at(300.0 * std::cos(a), 99.0 + 63.0 * std::sin(a)));
    }
    dc->Polyline(circle.data(), int(circle.size()));
    dc->SelectObject(previous);
}
