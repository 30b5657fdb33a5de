#include <cmath>
#include <vector>
#include "fit.h"
#include "framework/core/profile.h"
#include "math.h"
#include "pcs.h"
#include "principalaxes.h"

namespace {
constexpr DWORD kOptionAutoLinePlane = 0x20000;
constexpr int kCommandFourPointIntersect = 342;
// Hits whose coordinate across the line varies by less than this part of their extent along it share that
// coordinate: rounding, not a slope.
constexpr double kSharedCoordinate = 1e-12;

std::int16_t NormalOfPlane(char plane) {
    switch (plane) {
    case '6': case 'B': return 0;
    case '4': case 'C': return 1;
    default: return 2;
    }
}

bool IsProjectionPlane(char plane) {
    switch (plane) {
    case '2': case '4': case '6': case 'A': case 'B': case 'C': return true;
    default: return false;
    }
}

// 0 X, 1 Y, 2 Z of an approach direction code, -1 for none.
int ApproachAxis(char code) {
    switch (code) {
    case '4': case '6': return 0;
    case '1': case '9': return 1;
    case '2': case '8': return 2;
    default: return -1;
    }
}

// The orthogonal line of the hits in the part system, from the extreme hit to the other along it. Its
// direction points along its dominant axis, as the ends of a line in a plane follow their axis.
void FitLine3d(const std::vector<double>& q, double* end1, double* end2) {
    const int count = int(q.size() / 3);
    PrincipalAxes axes;
    FindPrincipalAxes(HitView(q.data(), count), axes);
    double direction[3];
    VecCopy(direction, axes.axis[2], 3);
    if (direction[VecMaxAbsIndex(direction, 3)] < 0.0) VecScale(direction, -1.0, direction, 3);
    double lo = 0.0, hi = 0.0;
    for (int i = 0; i < count; ++i) {
        double d[3];
        VecSub(d, &q[3 * size_t(i)], axes.centroid, 3);
        double t = VecDot(d, direction, 3);
        if (i == 0 || t < lo) lo = t;
        if (i == 0 || t > hi) hi = t;
    }
    VecLinComb(end1, 1.0, axes.centroid, lo, direction, 3);
    VecLinComb(end2, 1.0, axes.centroid, hi, direction, 3);
}
}  // namespace

int FitLineFromHits(const CPcsTable& pcs, const HitView& hits, double* end1, double* end2, char plane,
                    char currentPlaneChar) {
    if (!hits.Exists() || hits.GetCount() == 0) return -1;
    const int count = hits.GetCount();
    if (count < 2) return -2;
    if (plane == 0) return 999;
    const std::int16_t normal = NormalOfPlane(plane);
    std::int16_t u, v;
    OtherAxes(&u, &v, normal);

    if (count == 2) {
        pcs.McsToPcs(end1, hits.At(0), pcs.current, 1);
        pcs.McsToPcs(end2, hits.At(1), pcs.current, 1);
        if (currentPlaneChar != '9') end1[normal] = end2[normal] = 0.0;
        return 1;
    }

    std::vector<double> q(size_t(count) * 3);
    for (int i = 0; i < count; ++i) pcs.McsToPcs(&q[3 * size_t(i)], hits.At(i), pcs.current, 1);
    if (plane == '9') {
        FitLine3d(q, end1, end2);
        return 1;
    }
    const bool flatten = IsProjectionPlane(plane);
    double lo[3] = {0.0, 0.0, 0.0}, hi[3] = {0.0, 0.0, 0.0}, mean[3] = {0.0, 0.0, 0.0};
    for (int i = 0; i < count; ++i) {
        double* p = &q[3 * size_t(i)];
        if (flatten) p[normal] = 0.0;
        for (int c = 0; c < 3; ++c) {
            if (i == 0 || p[c] < lo[c]) lo[c] = p[c];
            if (i == 0 || p[c] > hi[c]) hi[c] = p[c];
            mean[c] += p[c];
        }
    }
    for (double& c : mean) c /= count;
    VecCopy(end1, lo, 3);
    VecCopy(end2, hi, 3);
    double suu = 0.0, svv = 0.0, suv = 0.0;
    for (int i = 0; i < count; ++i) {
        double du = q[3 * size_t(i) + u] - mean[u], dv = q[3 * size_t(i) + v] - mean[v];
        suu += du * du;
        svv += dv * dv;
        suv += du * dv;
    }
    // The regression runs along the line, v on u when the hits spread more along u and u on v otherwise, so
    // that a steep line is as exact as a flat one; the ends keep the extremes of the hits along it.
    const bool alongU = suu >= svv;
    const std::int16_t along = alongU ? u : v, across = alongU ? v : u;
    const double spread = alongU ? suu : svv;
    if (hi[across] - lo[across] <= kSharedCoordinate * (hi[along] - lo[along]) || spread == 0.0) {
        end1[across] = end2[across] = (lo[across] + hi[across]) / 2.0;
        return 1;
    }
    const double slope = suv / spread;
    end1[across] = mean[across] + slope * (end1[along] - mean[along]);
    end2[across] = mean[across] + slope * (end2[along] - mean[along]);
    return 1;
}

char AutoLinePlane(const CPcsTable& pcs, const HitView& hits, DWORD optionWord, int command, char approachCode) {
    if (!hits.Exists() || hits.GetCount() == 0) return 0;
    if (!(optionWord & kOptionAutoLinePlane) && command != kCommandFourPointIntersect) return 0;
    if (hits.GetCount() < AfxGetProfile().GetProfileInt("SYSTEM SETTINGS", "Min. Pts Line", 2)) return 0;
    double lo[3] = {0.0, 0.0, 0.0}, hi[3] = {0.0, 0.0, 0.0};
    for (int i = 0; i < hits.GetCount(); ++i) {
        double q[3];
        pcs.McsToPcs(q, hits.At(i), pcs.current, 1);
        for (int c = 0; c < 3; ++c) {
            if (i == 0 || q[c] < lo[c]) lo[c] = q[c];
            if (i == 0 || q[c] > hi[c]) hi[c] = q[c];
        }
    }
    double extent[3];
    VecSub(extent, hi, lo, 3);
    int line = VecMaxAbsIndex(extent, 3);
    int approach = ApproachAxis(approachCode);
    if (approach < 0) return 0;
    // Rows: the line's axis; columns: the approach axis X, Y, Z.
    static const char kPlanes[3][3] = {{0, '2', '4'}, {'2', 0, '6'}, {'4', '6', 0}};
    return kPlanes[line][approach];
}
