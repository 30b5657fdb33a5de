/*
 * Translates between axis indexes, plane letters and direction characters, and computes an offset
 * alignment's target point and an origin circle's datum bonus. The lookups hold no state.
 * OrientAxes and AxisFromAnswer fall back on Z, while a plane letter or primary that is not
 * recognised gives 0, -1 or false. OffsetAlignTarget works in the coordinates of the slot it is
 * given, so its result depends on the process's coordinate system table.
 */
#include "pcsalign.h"
#include <cmath>
#include <numbers>
#include "math.h"
#include "pcs.h"
#include "planegeom.h"

PcsAxisChoice OrientAxes(int k) {
    switch (k) {
    case 0: return {0, 2, 1};
    case 1: return {1, 2, 0};
    default: return {2, 0, 1};
    }
}

int PlaneNormalAxis(char plane) {
    switch (plane) {
    case 'A': return 2;
    case 'B': return 0;
    case 'C': return 1;
    default: return -1;
    }
}

char PrimaryPlaneLetter(int primary) {
    switch (primary) {
    // Stored axes 0 to 2 and the characters '1' to '9' (49 to 57) do not overlap, so one switch
    // can take both.
    case 0: case '4': case '6': return 'B';
    case 1: case '1': case '9': return 'C';
    case 2: case '2': case '8': return 'A';
    default: return 0;
    }
}

// The plane holds both the probing direction and the dominant axis: '4' (X) with axis 1 (Y) gives
// 'A', XY. When the two are the same axis they span no plane, hence 0.
char DirectionPairPlane(char direction, int dominantAxis) {
    switch (direction) {
    case '4': case '6': return dominantAxis == 1 ? 'A' : dominantAxis == 2 ? 'C' : 0;
    case '1': case '9': return dominantAxis == 0 ? 'A' : dominantAxis == 2 ? 'B' : 0;
    case '2': case '8': return dominantAxis == 0 ? 'C' : dominantAxis == 1 ? 'B' : 0;
    default: return 0;
    }
}

char DirectionPlaneForPrimary(char direction, int primary) {
    int axis;
    switch (primary) {
    case 0: case '6': axis = 0; break;
    case 1: case '9': axis = 1; break;
    case 2: case '8': axis = 2; break;
    default: return 0;
    }
    static constexpr char kAlong[3][2] = {{'4', '6'}, {'1', '9'}, {'2', '8'}};
    static constexpr char kPlane[3] = {'B', 'C', 'A'};
    // Probing along the primary axis leaves no direction in the plane normal to it: primary 2 with
    // '8' gives 0, with '6' it gives 'A'.
    if (direction == kAlong[axis][0] || direction == kAlong[axis][1]) return 0;
    return kPlane[axis];
}

int PivotAxisFromLetter(char letter) {
    switch (letter) {
    // '4' goes with plane 'C' and so means Y here, whereas in DirectionPairPlane it is a direction
    // along X.
    case '2': case 'A': return 2;
    case '6': case 'B': return 0;
    case '4': case 'C': return 1;
    default: return -1;
    }
}

int AxisFromAnswer(char answer) { return answer == '6' ? 0 : answer == '9' ? 1 : 2; }

bool OffsetAlignTarget(const double* p1, const double* p2, double* out, double offset, char plane,
                       std::int16_t slot) {
    int u, v, dropped;
    switch (plane) {
    // u, v and dropped stay in cyclic order, so a positive angle turns the same way about the
    // dropped axis in each plane.
    case 'A': case '2': u = 0; v = 1; dropped = 2; break;
    case 'B': case '6': u = 1; v = 2; dropped = 0; break;
    case 'C': case '4': u = 2; v = 0; dropped = 1; break;
    default: return false;
    }
    double a[3], b[3];
    McsToPcs(a, p1, slot, 1);
    McsToPcs(b, p2, slot, 1);
    const double d[2] = {a[u] - b[u], a[v] - b[v]};
    const double r = std::hypot(d[0], d[1]);
    // Points closer than 1e-7 give no direction; T then lands on P2 and the offset is not used.
    double angle = 0.0, radius = r;
    if (r >= 1e-7) {
        // No line through P2 passes farther from P1 than P1 itself.
        if (std::fabs(offset) > r) return false;
        // P2, T and P1 form a right triangle with hypotenuse r. With P1 (5, 0), P2 (0, 0) and
        // offset 3, along is 4, the turn 36.87 degrees and T (3.2, 2.4), 3 away from P1. A
        // negative offset turns to the other side.
        const double along = std::sqrt(r * r - offset * offset);
        angle = (VectorAngleDeg(d[0], d[1]) + VectorAngleDeg(along, offset)) * std::numbers::pi / 180.0;
        radius = along;
    }
    double t[3];
    t[u] = b[u] + radius * std::cos(angle);
    t[v] = b[v] + radius * std::sin(angle);
    t[dropped] = 0.0;
    PcsToMcs(out, t, slot, 1);
    return true;
}

bool OriginCircleBonus(char plane, const int originFlags[3], char sizeCode, double nominal, double plus,
                       double minus, double radius, double* bonus) {
    const bool x = originFlags[0], y = originFlags[1], z = originFlags[2];
    bool fits;
    switch (plane) {
    case 'A': case '2': fits = x && y; break;
    case 'C': case '4': fits = z && x; break;
    case 'B': case '6': fits = y && z; break;
    default: fits = false;
    }
    if (!fits) return false;
    // minus is added, so a lower tolerance is passed as a negative number.
    const double upper = nominal + plus, lower = nominal + minus;
    const bool diameter = sizeCode == '2' || sizeCode == '6';
    if (!diameter && sizeCode != '4' && sizeCode != '8') return false;
    const double size = diameter ? 2.0 * radius : radius;
    if (size < lower || size > upper) return false;
    switch (sizeCode) {
    case '2': *bonus = upper - 2.0 * radius; break;
    // Radius codes double the margin to give a diameter: upper 0.51 and radius 0.5 give 0.02.
    case '4': *bonus = (upper - radius) * 2.0; break;
    case '6': *bonus = 2.0 * radius - lower; break;
    default: *bonus = (radius - lower) * 2.0; break;
    }
    return true;
}
