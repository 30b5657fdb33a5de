/*
 * Works out the codes and numbers the constructions store, from nothing but its arguments, and
 * keeps no state between calls. Class words are matched as whole bit combinations, so an unlisted
 * combination falls to a refusal or to the spatial code. The vector routines write into arrays
 * supplied by the caller.
 */
#include "constructmath.h"
#include <cmath>
#include "ornvik/geometry/math.h"
#include "ornvik/geometry/pcs.h"
#include "ornvik/model/typeflags.h"

namespace {
constexpr double kPi = 3.14159265358979323846;
constexpr double kDegreesPerRadian = 57.29577951308232997;
constexpr double kTiny = 1e-7;
}  // namespace

char DistanceProjectionCode(DWORD classes) {
    using F = CFeatTypeFlags;
    const DWORD axes = classes & (F::ApproachX | F::ApproachY | F::ApproachZ);
    const DWORD planes = classes & (F::PlaneA | F::PlaneB | F::PlaneC);
    switch (axes) {
    // An axis square to one of the planes cannot lie in it, so X is refused with B, Y with C and Z
    // with A.
    case F::ApproachX: return (planes & F::PlaneB) ? 0 : '6';
    case F::ApproachY: return (planes & F::PlaneC) ? 0 : '9';
    case F::ApproachZ: return (planes & F::PlaneA) ? 0 : '8';
    case 0: break;
    default: return 0;
    }
    switch (planes) {
    case F::PlaneA: return 'A';
    case F::PlaneB: return 'B';
    case F::PlaneC: return 'C';
    // Two different planes share one axis, and the distance runs along it: A and B share Y, hence
    // '9'. All three share none and are refused.
    case F::PlaneA | F::PlaneB: return '9';
    case F::PlaneA | F::PlaneC: return '6';
    case F::PlaneB | F::PlaneC: return '8';
    case 0: return (classes & F::ThreeD) ? '5' : 0;
    default: return 0;
    }
}

double ExtendedDistance(double centreDistance, double r1, double r2, int first, int second) {
    if (first < 0 || first > 2 || second < 3 || second > 5) return 0.0;
    const double start = first == 0 ? r1 : first == 2 ? -r1 : 0.0;
    const double end = second == 5 ? r2 : second == 3 ? -r2 : 0.0;
    // With centres 100 apart and radii 10 and 5, outside to outside gives 115 and inside to inside
    // 85.
    return std::fabs(centreDistance + start + end);
}

void PlaneAxisIntercepts(const double point[3], const double normal[3], double out[3], bool crosses[3]) {
    const double d = VecDot(point, normal, 3);
    for (int axis = 0; axis < 3; ++axis) {
        crosses[axis] = std::fabs(normal[axis]) >= kTiny;
        out[axis] = crosses[axis] ? d / normal[axis] : d / kTiny;
    }
}

char AnglePlaneCode(DWORD planeClasses) {
    switch (planeClasses) {
    // Bit 64 may accompany a single plane bit without changing the letter: 72 is 8 + 64. Two plane
    // bits together give '5'.
    case 8: case 72: return 'A';
    case 16: case 80: return 'B';
    case 32: case 96: return 'C';
    default: return '5';
    }
}

void PlaneAngles(const double first[3], const double second[3], double out[3]) {
    static constexpr char kPlanes[3] = {'A', 'B', 'C'};
    for (int n = 0; n < 3; ++n) {
        // The difference can leave the half-turn range: 170 less -170 is 340 degrees, which the
        // loops bring to -20.
        double a = PlaneAngle(second, kPlanes[n]) - PlaneAngle(first, kPlanes[n]);
        while (a > kPi) a -= 2.0 * kPi;
        while (a < -kPi) a += 2.0 * kPi;
        out[n] = a * kDegreesPerRadian;
    }
}

void CadPcsToActivePcs(const CPcsTable& pcs, double out[3], const double in[3]) {
    double cad[3], shifted[3];
    pcs.McsToPcs(cad, in, kCadPcsSlot, 1);
    pcs.PcsToMcs(shifted, cad, kCadPcsSlot, 0);
    pcs.McsToPcs(out, shifted, pcs.current, 1);
}

long double IntPower(int base, int exponent) {
    long double result = 1.0L, factor = base;
    // The magnitude is formed in unsigned arithmetic, because negating the smallest int would
    // overflow.
    for (unsigned long long e = exponent < 0 ? 0ULL - static_cast<unsigned long long>(exponent)
                                              : static_cast<unsigned long long>(exponent);
         e; e >>= 1) {
        if (e & 1ULL) result *= factor;
        factor *= factor;
    }
    if (exponent >= 0) return result;
    return result == 1.0L || result == -1.0L ? result : 0.0L;
}
