/*
 * Turns the probe hits of a circular section into radial deviations and then into plot positions,
 * a tolerance verdict and an unrolled strip. BuildCircularProfile comes first; the extremes, the
 * three lowest points and the strip refer to points by their index in its sorted list, so they
 * must all be given that same list. For the round plot, a magnification is chosen,
 * CircularProfilePlotScale derives the scale from it, and the position and outside functions need
 * that plot with the same magnification. The functions keep no state between calls.
 */
#include "circularprofile.h"

#include "ornvik/model/tolerancesigns.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <numeric>

std::vector<CircularProfilePoint> BuildCircularProfile(const CircularProfileCircle& circle,
                                                       const std::vector<CircularProfileHit>& hits) {
    std::vector<CircularProfilePoint> points;
    points.reserve(hits.size());
    for (const CircularProfileHit& hit : hits) {
        const double ax = hit.x - circle.centre[0];
        const double ay = hit.y - circle.centre[1];
        const double bx = hit.x - circle.nominalCentre[0];
        const double by = hit.y - circle.nominalCentre[1];
        const double la = std::hypot(ax, ay);
        // A hit on the measured centre has no direction and is dropped, so the result can be
        // shorter than the hits and its indices are not hit indices.
        if (!(la > 0.0))
            continue;
        CircularProfilePoint p;
        p.ballFromMeasured = la;
        p.ballFromNominal = std::hypot(bx, by);
        p.dirMeasured[0] = ax / la;
        p.dirMeasured[1] = ay / la;
        // The hit is the ball's centre, and the surface lies one stylus radius further out in a
        // bore and further in on a shaft. In a bore of radius 9.98, a ball centre at 9 with stylus
        // radius 1 touches at 10, a deviation of 0.02.
        p.toSurface = circle.inside ? hit.stylusRadius : -hit.stylusRadius;
        const double sx = ax + p.toSurface * p.dirMeasured[0];
        const double sy = ay + p.toSurface * p.dirMeasured[1];
        p.devMeasured = std::hypot(sx, sy) - circle.radius;
        // The same surface point is seen again from the nominal centre. Without a size tolerance,
        // devNominal and dirNominal keep their defaults.
        if (circle.sizeToleranced) {
            const double nx = sx + circle.centre[0] - circle.nominalCentre[0];
            const double ny = sy + circle.centre[1] - circle.nominalCentre[1];
            const double ln = std::hypot(nx, ny);
            if (ln > 0.0) {
                p.dirNominal[0] = nx / ln;
                p.dirNominal[1] = ny / ln;
            }
            p.devNominal = ln - circle.nominalRadius;
        }
        points.push_back(p);
    }
    // Orders the points by angle from -pi to pi, as atan2 gives it; hits at equal angles keep
    // their measuring order.
    std::stable_sort(points.begin(), points.end(), [](const CircularProfilePoint& a, const CircularProfilePoint& b) {
        return std::atan2(a.dirMeasured[1], a.dirMeasured[0]) < std::atan2(b.dirMeasured[1], b.dirMeasured[0]);
    });
    return points;
}

CircularProfileExtremes CircularProfileRadii(const std::vector<CircularProfilePoint>& points) {
    CircularProfileExtremes e;
    if (points.empty())
        return e;
    double sum = 0.0;
    double nomMin = 0.0, nomMax = 0.0;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const CircularProfilePoint& p = points[i];
        const double r = p.ballFromMeasured + p.toSurface;
        // Here the stylus radius is added along the line from the nominal centre, so with shifted
        // centres this can differ slightly from the radius behind devNominal.
        const double rn = p.ballFromNominal + p.toSurface;
        // Strict comparisons: of equal deviations the first in the list stands.
        if (e.maxPoint < 0 || p.devMeasured > points[e.maxPoint].devMeasured) {
            e.maxPoint = static_cast<int>(i);
            e.rMax = r;
        }
        if (e.minPoint < 0 || p.devMeasured < points[e.minPoint].devMeasured) {
            e.minPoint = static_cast<int>(i);
            e.rMin = r;
        }
        nomMin = i == 0 ? rn : std::min(nomMin, rn);
        nomMax = i == 0 ? rn : std::max(nomMax, rn);
        sum += r;
    }
    e.rBar = sum / static_cast<double>(points.size());
    e.rMinNominal = nomMin;
    e.rMaxNominal = nomMax;
    // The middle of the smallest and largest radius, unlike rBar, which is the mean of all points.
    // Radii 9, 10 and 10 give 9.5 here.
    e.rBarNominal = (nomMin + nomMax) / 2.0;
    return e;
}

std::array<int, 3> ThreeMinimumPoints(const std::vector<CircularProfilePoint>& points) {
    std::vector<int> order(points.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(),
                     [&](int a, int b) { return points[a].devMeasured < points[b].devMeasured; });
    // Slots stay -1 when there are fewer than three points, so callers must test before indexing.
    std::array<int, 3> three{-1, -1, -1};
    for (std::size_t i = 0; i < three.size() && i < order.size(); ++i)
        three[i] = order[i];
    return three;
}

double RoundMagnification(double n) {
    if (n <= 10.0)
        return 10.0;
    // Rounds to the nearest ten with halves going up: 24 gives 20 and 25 gives 30.
    return std::floor((n + 5.0) / 10.0) * 10.0;
}

namespace {

int PlotRadius(int w, int h) {
    const int side = CPlotRect(0, h, w, 0).CenteredSquare(true).Width();
    return static_cast<int>(0.9 * (side / 2));
}

double ScaleOf(CPlotExtent extent, int plotRadius) {
    const double half = extent.EnclosingSquare(true).Width() / 2.0;
    // An extent without width gives scale 0 instead of a division by zero.
    return half > 0.0 ? plotRadius / half : 0.0;
}

// The box centred on the origin with the vector's corner.
void IncludeVector(CPlotExtent& extent, double x, double y) {
    extent.IncludeBox(-std::abs(x), std::abs(x), std::abs(y), -std::abs(y));
}

void IncludeSquare(CPlotExtent& extent, double half) { IncludeVector(extent, half, half); }

}  // namespace

CircularProfilePlot CircularProfilePlotScale(const CircularProfileCircle& circle,
                                             const std::vector<CircularProfilePoint>& points, double magnification,
                                             bool centred, int w, int h) {
    const double R = circle.nominalRadius;
    const double M = magnification;
    // In diameter mode the size error is taken across the circle and so counts double. With R 10,
    // measured radius 9.99 and M 100, the best-fit circle is drawn at 9 in radius mode and at 8 in
    // diameter mode.
    const double delta = circle.radiusMode ? R - circle.radius : 2.0 * R - 2.0 * circle.radius;
    CircularProfilePlot plot;
    plot.plotRadius = PlotRadius(w, h);
    plot.bestFitRadius = R - delta * M;
    CPlotExtent extent(-R, R, R, -R);
    IncludeSquare(extent, R + circle.plus * M);
    IncludeSquare(extent, R + circle.minus * M);
    IncludeSquare(extent, plot.bestFitRadius);
    for (const CircularProfilePoint& p : points) {
        // The view that is not centred reads devNominal and dirNominal, so it needs a circle with
        // a size tolerance.
        const double r = centred ? circle.radius + M * p.devMeasured : R + M * p.devNominal;
        const double* d = centred ? p.dirMeasured : p.dirNominal;
        IncludeVector(extent, r * d[0], r * d[1]);
    }
    plot.scale = ScaleOf(extent, plot.plotRadius);
    return plot;
}

CPlotPoint CircularProfilePosition(const CircularProfileCircle& circle, const CircularProfilePoint& point,
                                   const CircularProfilePlot& plot, double magnification, bool centred, int w) {
    const double k = plot.scale;
    const double M = magnification;
    const double m = k * plot.bestFitRadius;
    // Both coordinates are centred on the integer w / 2. CircularProfileOutside subtracts the same
    // amount, so the two must change together.
    CPlotPoint f(w / 2 + m * point.dirMeasured[0], w / 2 + m * point.dirMeasured[1]);
    if (centred) {
        f.Offset(k * M * point.devMeasured * point.dirMeasured[0], k * M * point.devMeasured * point.dirMeasured[1]);
    } else {
        f.Offset(k * M * point.devNominal * point.dirNominal[0], k * M * point.devNominal * point.dirNominal[1]);
        f.Offset(k * M * (circle.centre[0] - circle.nominalCentre[0]),
                 k * M * (circle.centre[1] - circle.nominalCentre[1]));
    }
    return f;
}

bool CircularProfileOutside(const CircularProfileCircle& circle, const CPlotPoint& position,
                            const CircularProfilePlot& plot, double magnification, int w) {
    const double rho = std::hypot(position.x - w / 2, position.y - w / 2);
    // The limits are magnified like the deviations. With scale 10, R 10, plus 0.1 and M 50, the
    // upper circle lies at 150.
    const double upper = plot.scale * (circle.nominalRadius + circle.plus * magnification);
    const double lower = plot.scale * (circle.nominalRadius + circle.minus * magnification);
    // Rounding of the position must not push a point on a tolerance circle out of it.
    const double slack = 1e-9 * std::max(std::abs(upper), std::abs(lower));
    return rho > upper + slack || rho < lower - slack;
}

double CircularProfileStripScale(const std::vector<CircularProfilePoint>& points,
                                 const CircularProfileExtremes& extremes) {
    double s = 0.0;
    if (extremes.minPoint >= 0)
        s = std::abs(points[extremes.minPoint].devMeasured);
    if (extremes.maxPoint >= 0)
        s = std::max(s, std::abs(points[extremes.maxPoint].devMeasured));
    double size = 0.0;
    for (const CircularProfilePoint& p : points)
        size = std::max(size, p.ballFromMeasured);
    // Deviations that are mere rounding noise beside the radius give 1, which keeps the strip flat
    // and avoids dividing by zero.
    return s > 1e-12 * size ? s : 1.0;
}

std::vector<CPlotPoint> CircularProfileStrip(const std::vector<CircularProfilePoint>& points,
                                             const CircularProfileExtremes& extremes, int w, int h) {
    std::vector<CPlotPoint> strip;
    const std::size_t n = points.size();
    // The step divides by n - 1, so at least two points are needed.
    if (n < 2)
        return strip;
    const double s = CircularProfileStripScale(points, extremes);
    const double x0 = 0.05 * w;
    const double y0 = 0.76 * h;
    const double step = 0.9 * w / static_cast<double>(n - 1);
    const int middle = static_cast<int>(y0 + 0.1 * h);
    const int half = static_cast<int>(0.1 * h);
    // Entry i of the strip belongs to points[i + 1], and x falls as the angle rises: with 5 points
    // and w 1000, point 1 is at 950 and point 4 at 275. The largest deviation reaches a tenth of h
    // from the middle.
    for (std::size_t t = 1; t < n; ++t)
        strip.emplace_back(x0 + static_cast<double>(n - t) * step, middle + half * points[t].devMeasured / s);
    return strip;
}

CircularProfileMagnification InitialMagnification(const CircularProfileCircle& circle,
                                                  const std::vector<CircularProfilePoint>& points, int w, int h) {
    CircularProfileMagnification m;
    if (!circle.sizeToleranced)
        return m;
    const double R = circle.nominalRadius;
    CPlotExtent extent(-R, R, R, -R);
    IncludeSquare(extent, R + circle.plus);
    IncludeSquare(extent, R + circle.minus);
    for (const CircularProfilePoint& p : points) {
        IncludeVector(extent, (R + p.devMeasured) * p.dirMeasured[0], (R + p.devMeasured) * p.dirMeasured[1]);
    }
    const int plotRadius = PlotRadius(w, h);
    const double band = ScaleOf(extent, plotRadius) * (circle.plus - circle.minus);
    // Aims at a tolerance band a fifth of the plot radius wide. With plot radius 270 and a band of
    // 2.687 at magnification 1, 54 / 2.687 rounds to 20.
    m.magnification = band > 0.0 ? RoundMagnification(std::floor(0.2 * plotRadius / band)) : 10.0;
    // Keeps the magnified lower tolerance circle well above radius zero: R 10 and minus -0.05
    // allow 150, where that circle still has radius 2.5.
    m.maximum = circle.minus < 0.0 ? RoundMagnification(std::floor(-0.75 * R / circle.minus)) : 10.0;
    return m;
}

std::optional<double> TypedMagnification(const std::string& text, double maximum) {
    const char* begin = text.c_str();
    char* end = nullptr;
    const double n = std::strtod(begin, &end);
    while (end != begin && *end == ' ')
        ++end;
    // The whole text must be a number, trailing spaces aside: "12x" and "0.5" are refused, while a
    // number above the maximum is cut to it.
    if (end == begin || *end != '\0' || !std::isfinite(n) || n < 1.0)
        return std::nullopt;
    return std::min(n, std::max(1.0, maximum));
}

double SteppedMagnification(double typed, bool up, double maximum) {
    const double m = RoundMagnification(typed + (up ? 5.0 : -5.0));
    // The inner max keeps the upper bound from falling below 1, as std::clamp requires.
    return std::clamp(m, 1.0, std::max(1.0, maximum));
}

// Gives the signed excess outside the band, otherwise the signs from ToleranceSigns. With n 10, p
// 0.1, m -0.1 and precision 3, 10.15 gives "0.050" and 9.85 gives "-0.050"; a value on a limit is
// inside.
std::string DeviationFromTolerance(double v, double n, double p, double m, int precision) {
    if (precision < 1 || precision > 20)
        precision = 1;
    double excess = 0.0;
    if (v > n + p)
        excess = v - (n + p);
    else if (v < n + m)
        excess = v - (n + m);
    if (excess != 0.0) {
        char text[64];
        std::snprintf(text, sizeof text, "%.*lf", precision, excess);
        return text;
    }
    return ToleranceSigns(v, n, n + m, n + p);
}
