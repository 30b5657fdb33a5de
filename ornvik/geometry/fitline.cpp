#include <cmath>
#include "fit.h"
#include "framework/core/profile.h"
#include "math.h"
#include "pcs.h"

namespace {
constexpr DWORD kOptionAutoLinePlane = 0x20000;
constexpr int kCommandFourPointIntersect = 342;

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
}  // namespace

int FitLineFromHits(const HitView& hits, double* end1, double* end2, char plane, char currentPlaneChar) {
    if (!hits.Exists() || hits.GetCount() == 0) return -1;
    const int count = hits.GetCount();
    if (count < 2) return -2;
    if (plane == 0) return 999;
    const std::int16_t normal = NormalOfPlane(plane);
    std::int16_t u, v;
    OtherAxes(&u, &v, normal);

    if (count == 2) {
        McsToPcs(end1, hits.At(0), CurrentPcsSlot, 1);
        McsToPcs(end2, hits.At(1), CurrentPcsSlot, 1);
        if (currentPlaneChar != '9') end1[normal] = end2[normal] = 0.0;
        return 1;
    }

    const bool flatten = IsProjectionPlane(plane);
    double lo[3] = {0.0, 0.0, 0.0}, hi[3] = {0.0, 0.0, 0.0};
    double n = 0.0, su = 0.0, sv = 0.0, suu = 0.0, suv = 0.0;
    for (int i = 0; i < count; ++i) {
        double q[3];
        McsToPcs(q, hits.At(i), CurrentPcsSlot, 1);
        if (flatten) q[normal] = 0.0;
        for (int c = 0; c < 3; ++c) {
            if (i == 0 || q[c] < lo[c]) lo[c] = q[c];
            if (i == 0 || q[c] > hi[c]) hi[c] = q[c];
        }
        n += 1.0;
        su += q[u];
        sv += q[v];
        suu += q[u] * q[u];
        suv += q[u] * q[v];
    }
    VecCopy(end1, lo, 3);
    VecCopy(end2, hi, 3);
    double d = n * suu - su * su;
    // Hits that share u exactly can leave a rounding residue in d; they are the vertical case all the same.
    if (d == 0.0 || lo[u] == hi[u]) {
        end1[u] = end2[u] = (lo[u] + hi[u]) / 2.0;
        return 1;
    }
    double slope = (n * suv - su * sv) / d;
    double intercept = (suu * sv - su * suv) / d;
    if (std::fabs(slope) > 1.0) {
        end1[u] = (end1[v] - intercept) / slope;
        end2[u] = (end2[v] - intercept) / slope;
    } else {
        end1[v] = slope * end1[u] + intercept;
        end2[v] = slope * end2[u] + intercept;
    }
    return 1;
}

char AutoLinePlane(const HitView& hits, DWORD optionWord, int command, char approachCode) {
    if (!hits.Exists() || hits.GetCount() == 0) return 0;
    if (!(optionWord & kOptionAutoLinePlane) && command != kCommandFourPointIntersect) return 0;
    if (hits.GetCount() < AfxGetProfile().GetProfileInt("SYSTEM SETTINGS", "Min. Pts Line", 2)) return 0;
    double lo[3] = {0.0, 0.0, 0.0}, hi[3] = {0.0, 0.0, 0.0};
    for (int i = 0; i < hits.GetCount(); ++i) {
        double q[3];
        McsToPcs(q, hits.At(i), CurrentPcsSlot, 1);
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
