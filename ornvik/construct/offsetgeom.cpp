/*
 * Moves planes and lines by a signed distance whose direction follows the coordinate axes, not the
 * sense in which the source was stored, and tests whether a point offset stays on one axis.
 */
#include "offsetgeom.h"
#include <algorithm>
#include <cmath>
#include "ornvik/geometry/math.h"
#include "ornvik/geometry/pcs.h"

void OffsetPlanePoint(const double point[3], const double normal[3], double d, double out[3]) {
    double n[3], v[3];
    VecNormalize(n, normal, 3);
    const int k = VecMaxAbsIndex(n, 3);
    VecScale(v, d, n, 3);
    // With normal (0,0,-1) and d 5, v is (0,0,-5) and is turned to (0,0,5); d -5 ends at (0,0,-5).
    const bool turn = d > 0.0 ? !(v[k] > 0.0) : v[k] > 0.0;
    if (turn) VecScale(v, -1.0, v, 3);
    for (int i = 0; i < 3; ++i) out[i] = point[i] + v[i];
}

int OffsetLineNormalAxis(char planeLetter, int fallback) {
    switch (planeLetter) {
    case 'A': return 2;
    case 'B': return 0;
    case 'C': return 1;
    default: return fallback;
    }
}

void OffsetLineStart(const double start[3], const double end[3], int axis, std::int16_t slot, double d,
                     double out[3]) {
    double u[3];
    const double line[3] = {end[0] - start[0], end[1] - start[1], end[2] - start[2]};
    VecNormalize(u, line, 3);
    const int k = VecMaxAbsIndex(u, 3);
    // Reversing the line's ends therefore leaves the offset on the same side.
    if (u[k] < 0.0) VecScale(u, -1.0, u, 3);
    int c;
    switch (axis) {
    case 0: c = k == 1 ? 2 : 1; break;
    case 1: c = k == 2 ? 0 : 2; break;
    default: c = k == 0 ? 1 : 0; break;
    }
    // A line too close to the levelled axis keeps the copied axes.
    view_tp scratch(PcsRecord(slot));
    scratch.AlignAxis(u, std::clamp(axis, 0, 2), k, c, slot);
    for (int i = 0; i < 3; ++i) out[i] = start[i] + d * scratch.axes[c][i];
}

bool OffsetKeepsOneAxis(const double v[3]) {
    const double length = VecNorm(v, 3);
    // The component keeps its sign, so (-5,0,0) compares 5 with -5 and fails.
    const double largest = v[VecMaxAbsIndex(v, 3)];
    return std::fabs(length - largest) <= 1e-12 * std::max(1.0, length);
}
