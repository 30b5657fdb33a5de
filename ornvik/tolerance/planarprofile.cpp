/*
 * Fits a list of measured points into a plot and classes each against the profile zone. A first
 * pass finds the extent in the two plot axes, from which scale and centring follow; a second
 * places and classes each point, counts, sums and tracks the extremes. The extremes get their
 * class last.
 */
#include "planarprofile.h"
#include <algorithm>
#include <cmath>
#include "ornvik/ui/plotgeometry.h"

PlanarProfile ComputePlanarProfile(const PlanarProfileInput& in) {
    PlanarProfile out;
    const std::size_t n = in.points.size();
    double minX = 0.0, maxX = 0.0, minY = 0.0, maxY = 0.0;
    for (std::size_t i = 0; i < n; ++i) {
        const double x = in.points[i][size_t(in.horizontal)], y = in.points[i][size_t(in.vertical)];
        minX = i ? std::min(minX, x) : x;
        maxX = i ? std::max(maxX, x) : x;
        minY = i ? std::min(minY, y) : y;
        maxY = i ? std::max(maxY, y) : y;
    }
    out.squareSize = CPlotRect(0, in.plotHeight, in.plotWidth, 0).CenteredSquare(true).Width();
    const double width = std::abs(maxX - minX), height = std::abs(maxY - minY);
    const double t = std::max(width, height);
    out.scaleBarInches = t / 4.0;
    // The larger extent fills 80% of the square: 4 by 2 inches in a square of 500 gives 0.8 * 500
    // / 4 = 100 units per inch and a 1 inch bar 100 units long. Without an extent the fixed 0.8
    // avoids a division by zero.
    out.scale = t > 0.0 ? 0.8 * out.squareSize / t : 0.8;
    out.scaleBarLength = int(out.scaleBarInches * out.scale);
    const double ox = (in.plotWidth - out.scale * width) / 2.0;
    const double oy = (in.plotHeight - out.scale * height) / 2.0;
    out.points.resize(n);
    double highest = -1000000.0, lowest = 1000000.0;
    for (std::size_t i = 0; i < n; ++i) {
        const std::array<double, 3>& p = in.points[i];
        ProfilePoint& q = out.points[i];
        const double c = p[size_t(in.deviationAxis)];
        if (in.planeAvailable) {
            if (c < in.lower) q.cls = kBelow;
            if (c > in.upper) q.cls = kAbove;
        }
        for (int k = 0; k < 3; ++k) q.coords[k] = p[size_t(k)] * in.unitFactor;
        q.deviation = c;
        q.plotX = out.scale * p[size_t(in.horizontal)] - out.scale * minX + ox;
        q.plotY = out.scale * p[size_t(in.vertical)] - out.scale * minY + oy;
        q.order = std::int32_t(i + 1);
        out.sumOfDeviations += c;
        out.below += q.cls == kBelow;
        out.above += q.cls == kAbove;
        if (c > highest) {
            highest = c;
            out.highest = int(i);
        }
        if (c < lowest) {
            lowest = c;
            out.lowest = int(i);
        }
    }
    // Done after the counting, so an extreme outside the zone still counts as above or below. If
    // one point is both extremes, kLowest wins.
    if (n > 0) {
        out.points[size_t(out.highest)].cls = kHighest;
        out.points[size_t(out.lowest)].cls = kLowest;
    }
    return out;
}
