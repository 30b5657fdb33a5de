#include "ornvik/ui/plotgeometry.h"
#include <algorithm>
#include <cmath>

namespace {
int RoundAway(double v) { return int(v >= 0.0 ? v + 0.5 : v - 0.5); }
}

CPlotPoint::IntPoint CPlotPoint::ToPoint() const { return {RoundAway(x), RoundAway(y)}; }

CPlotRect CPlotRect::CenteredSquare(bool yUp) const {
    const double w = double(right) - left;
    const double h = yUp ? double(top) - bottom : double(bottom) - top;
    if (w < 0.0 || h < 0.0) return {};
    const double a = w / 2.0, b = h / 2.0;
    CPlotRect square = *this;
    if (w < h) {
        const double cy = yUp ? top - b : top + b;
        square.top = std::int32_t(yUp ? cy + a : cy - a);
        square.bottom = std::int32_t(yUp ? cy - a : cy + a);
    } else {
        const double cx = left + a;
        square.left = std::int32_t(cx - b);
        square.right = std::int32_t(cx + b);
    }
    return square;
}

CPlotExtent CPlotExtent::EnclosingSquare(bool yUp) const {
    const double w = right - left;
    const double h = yUp ? top - bottom : bottom - top;
    if (!(w >= 0.0) || !(h >= 0.0)) return {};
    CPlotExtent square = *this;
    if (w > h) {
        const double cy = yUp ? top - h / 2.0 : top + h / 2.0;
        square.top = yUp ? cy + w / 2.0 : cy - w / 2.0;
        square.bottom = yUp ? cy - w / 2.0 : cy + w / 2.0;
    } else {
        const double cx = left + w / 2.0;
        square.left = cx - h / 2.0;
        square.right = cx + h / 2.0;
    }
    return square;
}

bool CPlotExtent::Include(double l, double t, double r, double b, bool yUp) {
    if (!(l <= r)) return false;
    left = std::min(left, l);
    right = std::max(right, r);
    if (yUp ? !(b <= t) : !(b >= t)) return false;
    top = yUp ? std::max(top, t) : std::min(top, t);
    bottom = yUp ? std::min(bottom, b) : std::max(bottom, b);
    return true;
}

void PlotPlaneAxes(char plane, int& q, int& v, int& n) {
    switch (plane) {
    case '4': case 'C': q = 0, v = 2, n = 1; break;
    case '6': case 'B': q = 1, v = 2, n = 0; break;
    default: q = 0, v = 1, n = 2; break;
    }
}
