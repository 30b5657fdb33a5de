/*
 * Turns measured points into cardinal splines. BuildScanSplines reads the settings word and calls
 * BuildSectionSplines for each direction asked for; that gathers the points into bands, sorts and
 * splits them, and hands each run to CreateCardinalSplineCurve. A run that gives no curve adds
 * nothing to the array or to the count, so the count returned is the number of curves appended.
 */
#include "sectionsplines.h"
#include <algorithm>
#include <cmath>
#include "ornvik/geometry/pcs.h"

namespace {

constexpr std::uint32_t kBitClosedOption = 1u << 3;
constexpr std::uint32_t kBitForceFit = 1u << 7;
constexpr std::uint32_t kBitSingleCurve = 1u << 8;

int Compare(double a, double b) { return a < b ? -1 : a > b ? 1 : 0; }

}  // namespace

int CompareSectionPointX(const void* a, const void* b) {
    return Compare(static_cast<const SectionPoint*>(a)->x, static_cast<const SectionPoint*>(b)->x);
}

int CompareSectionPointY(const void* a, const void* b) {
    return Compare(static_cast<const SectionPoint*>(a)->y, static_cast<const SectionPoint*>(b)->y);
}

IwBSplineCurve* CreateCardinalSplineCurve(IwContext& context, const IwTArray<IwPoint3d>& points, double tension,
                                          long option, std::int16_t slot, bool transform) {
    if (points.GetSize() < 3) return nullptr;
    IwTArray<IwPoint3d> through(points.GetSize());
    // The kernel call takes a list of tensions beside the points, so the single value is repeated
    // for each point.
    IwTArray<double> tensions(points.GetSize());
    for (const IwPoint3d& p : points) {
        double in[3], out[3];
        p.Get(in);
        if (transform && slot != 0)
            McsToPcs(out, in, slot, 1);
        else
            std::copy(in, in + 3, out);
        through.Add(IwPoint3d(out));
        tensions.Add(tension);
    }
    IwBSplineCurve* curve = nullptr;
    IwBSplineCurve::CreateCardinalSpline(context, through, tensions, option, curve);
    return curve;
}

int BuildSectionSplines(IwContext& context, IwTArray<IwBSplineCurve*>& curves, const IwTArray<IwPoint3d>& points,
                        const double settings1937[3], const double settings1936[3], int direction, std::int16_t slot,
                        bool transform) {
    const double grid = settings1936[0], tension = settings1936[1];
    // The settings word is stored as a double.
    const auto word = std::uint32_t(std::int64_t(settings1936[2]));
    // Options are single bits: a stored 136 is 8 + 128, which sets the closed option and force
    // fit.
    const long option = (word & kBitClosedOption) ? 1 : 0;
    // A grid that is not a positive size would cut no section or never stop cutting.
    if (!(grid > 0) || !std::isfinite(grid)) return 0;
    const auto add = [&](const IwTArray<IwPoint3d>& run) {
        IwBSplineCurve* curve = CreateCardinalSplineCurve(context, run, tension, option, slot, transform);
        if (!curve) return 0;
        curves.Add(curve);
        return 1;
    };
    // One curve through all the points in the order given; the direction, the location filter and
    // the gap play no part.
    if (word & kBitSingleCurve) return add(points);
    if ((direction != 0 && direction != 1) || points.GetSize() == 0) return 0;

    const int across = direction == 0 ? 0 : 1;  // the coordinate constant along a section
    const int along = 1 - across;               // the one that orders its hits
    double lowest = points[0][across], highest = lowest;
    for (const IwPoint3d& p : points) lowest = std::min(lowest, p[across]), highest = std::max(highest, p[across]);
    // Half the width of a band, as a share of the grid. At 0.5 neighbouring bands touch; below
    // that some points can fall between bands, above it a point can count in two.
    const double half = grid * settings1937[1];
    const double gap = 3 * grid;
    const bool forceFit = (word & kBitForceFit) != 0;
    // Cutting runs down from the highest point until a band can no longer reach the lowest. From
    // 10 to 0 with grid 4 and half 1, last is -1: cuts fall at 10, 6 and 2, and -2 ends the loop.
    const double last = lowest - half;
    const auto compare = along == 0 ? CompareSectionPointX : CompareSectionPointY;
    int made = 0;
    std::vector<SectionPoint> section;
    // Each position from the step count, so that no error gathers over many sections.
    for (long step = 0;; ++step) {
        const double c = highest - double(step) * grid;
        if (c < last) break;
        section.clear();
        for (const IwPoint3d& p : points)
            if (std::fabs(p[across] - c) <= half) section.push_back({p.x(), p.y(), p.z()});
        if (section.size() < 2) continue;
        std::stable_sort(section.begin(), section.end(),
                         [&](const SectionPoint& a, const SectionPoint& b) { return compare(&a, &b) < 0; });
        const auto key = [&](const SectionPoint& s) { return along == 0 ? s.x : s.y; };
        IwTArray<IwPoint3d> run;
        double reference = key(section.front());
        for (const SectionPoint& s : section) {
            // The gap is measured from the hit before, not from the start of the run. With grid 1,
            // keys 0, 1, 2, 6, 7, 8 split where 6 - 2 = 4 exceeds 3, giving two runs of three; a
            // distance of exactly 3 doesn't split.
            if (!forceFit && std::fabs(key(s) - reference) > gap) {
                made += add(run);
                run.RemoveAll();
            }
            run.Add(IwPoint3d(s.x, s.y, s.z));
            reference = key(s);
        }
        if (run.GetSize() > 1) made += add(run);
    }
    return made;
}

int BuildScanSplines(IwContext& context, IwTArray<IwBSplineCurve*>& curves, const IwTArray<IwPoint3d>& points,
                     const double settings1937[3], const double settings1936[3], std::int16_t slot, bool transform) {
    const int word = int(settings1936[2]);
    int made = 0;
    // 0x100 is also the single-curve bit that BuildSectionSplines tests, so with it set the call
    // fits one curve through the points in list order instead of sections.
    if (word & (kScanSectionsX | kScanSectionsXAlso))
        made += BuildSectionSplines(context, curves, points, settings1937, settings1936, 0, slot, transform);
    if (word & kScanSectionsY)
        made += BuildSectionSplines(context, curves, points, settings1937, settings1936, 1, slot, transform);
    return made;
}
