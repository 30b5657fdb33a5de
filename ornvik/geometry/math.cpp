/*
 * Works on plain arrays whose lengths the caller guarantees. The elementwise routines at the top
 * carry the rest: lengths, normalising, projections and intersections are built from VecDot,
 * VecSub and VecLinComb. Angles come back in radians, turned into the range from 0 up to a full
 * turn. Apart from the unit factor, which may read the program's flag word through the hooks,
 * results depend on the arguments alone.
 */
#include "math.h"
#include <cmath>
#include <cstring>
#include <limits>
#include <numbers>
#include "geometryhooks.h"

namespace {
constexpr double kTwoPi = 2.0 * std::numbers::pi;
constexpr double kShortVector = 1e-7;

// Moves atan2's negative half up by a turn: -pi/2 becomes 3pi/2.
double FullTurn(double angle) { return angle < 0.0 ? angle + kTwoPi : angle; }
}  // namespace

void VecZero(double* v, std::int16_t n) {
    if (n > 0) std::memset(v, 0, sizeof(double) * size_t(n));
}

void VecCopy(double* dst, const double* src, std::int16_t n) {
    // memmove allows dst and src to overlap.
    if (n > 0) std::memmove(dst, src, sizeof(double) * size_t(n));
}

void VecAdd(double* out, const double* a, const double* b, std::int16_t n) {
    for (int i = 0; i < n; ++i) out[i] = a[i] + b[i];
}

void VecSub(double* out, const double* a, const double* b, std::int16_t n) {
    for (int i = 0; i < n; ++i) out[i] = a[i] - b[i];
}

void VecScale(double* out, double s, const double* v, std::int16_t n) {
    for (int i = 0; i < n; ++i) out[i] = s * v[i];
}

void VecLinComb(double* out, double a, const double* u, double b, const double* v, std::int16_t n) {
    for (int i = 0; i < n; ++i) out[i] = a * u[i] + b * v[i];
}

double VecNorm(const double* v, std::int16_t n) { return std::sqrt(VecDot(v, v, n)); }

double VecDot(const double* a, const double* b, std::int16_t n) {
    double s = 0.0;
    for (int i = 0; i < n; ++i) s += a[i] * b[i];
    return s;
}

void VecNormalize(double* out, const double* v, std::int16_t n) {
    // The length is taken before anything is written, so out may be v itself.
    double len = VecNorm(v, n);
    if (len == 0.0) {
        VecZero(out, n);
        return;
    }
    for (int i = 0; i < n; ++i) out[i] = v[i] / len;
}

// On a tie the lowest index wins; an all-zero or empty vector gives 0.
std::int16_t VecMaxAbsIndex(const double* v, std::int16_t n) {
    double best = 0.0;
    std::int16_t index = 0;
    for (std::int16_t i = 0; i < n; ++i) {
        if (std::fabs(v[i]) > best) {
            best = std::fabs(v[i]);
            index = i;
        }
    }
    return index;
}

std::int16_t VecMinAbsIndex(const double* v, std::int16_t n) {
    if (n < 1) return 0;
    double best = std::fabs(v[0]);
    std::int16_t index = 0;
    for (std::int16_t i = 1; i < n; ++i) {
        if (std::fabs(v[i]) < best) {
            best = std::fabs(v[i]);
            index = i;
        }
    }
    return index;
}

void Set2(double* out, double a, double b) {
    out[0] = a;
    out[1] = b;
}

void Set3(double* out, double x, double y, double z) {
    out[0] = x;
    out[1] = y;
    out[2] = z;
}

void Set4(double* out, double a, double b, double c, double d) {
    out[0] = a;
    out[1] = b;
    out[2] = c;
    out[3] = d;
}

void Get3(double* x, double* y, double* z, const double* v) {
    *x = v[0];
    *y = v[1];
    *z = v[2];
}

std::int32_t TruncToLong(double x) {
    // Out of range the cast is undefined: such values clamp, and NaN gives 0.
    constexpr double lo = double(std::numeric_limits<std::int32_t>::min());
    constexpr double hi = double(std::numeric_limits<std::int32_t>::max());
    // NaN must be caught first: it fails both comparisons below and would reach the cast.
    if (std::isnan(x)) return 0;
    if (x <= lo) return std::numeric_limits<std::int32_t>::min();
    if (x >= hi) return std::numeric_limits<std::int32_t>::max();
    return std::int32_t(x);
}

// For axis 0, 1 or 2 both results are written in cyclic order: axis 1 gives next 2 and previous 0.
// For any other value previous is an input that the caller must have set, and only next is
// written.
void OtherAxes(std::int16_t* next, std::int16_t* previous, std::int16_t axis) {
    if (axis >= 0 && axis <= 2) {
        *next = std::int16_t((axis + 1) % 3);
        *previous = std::int16_t((axis + 2) % 3);
        return;
    }
    *next = std::int16_t(3 - *previous - axis);
}

void VecCross(double* out, const double* a, const double* b, std::int16_t n) {
    if (n < 3) {
        out[0] = a[0] * b[1] - a[1] * b[0];
        return;
    }
    out[0] = a[1] * b[2] - a[2] * b[1];
    out[1] = a[2] * b[0] - a[0] * b[2];
    out[2] = a[0] * b[1] - a[1] * b[0];
}

// Both arrays need three elements even when n is 2, because normalising uses all three; n limits
// only the comparison. Opposite senses count as parallel: (0,0,1) and (0,0,-2) have largest
// components of opposite sign, so the first is flipped and they match.
bool VecParallel(const double* a, const double* b, std::int16_t n) {
    double na[3], nb[3];
    VecNormalize(na, a, 3);
    VecNormalize(nb, b, 3);
    if (na[VecMaxAbsIndex(na, 3)] * nb[VecMaxAbsIndex(nb, 3)] < 0.0) VecScale(na, -1.0, na, n < 3 ? n : 3);
    for (int i = 0; i < n && i < 3; ++i)
        if (std::fabs(na[i] - nb[i]) > 1e-5) return false;
    return true;
}

// The component normal to the plane is dropped and the angle runs from X towards Y, from Z towards
// X or from Y towards Z. So (1,0,0) gives 0 for plane '2' but pi/2 for '4'. An unknown plane gives
// 0.
double PlaneAngle(const double* v, char plane) {
    double p[3] = {v[0], v[1], v[2]};
    double angle;
    switch (plane) {
    case '2': case '3': case '7': case 'A':
        p[2] = 0.0;
        angle = std::atan2(p[1], p[0]);
        break;
    case '4': case 'C':
        p[1] = 0.0;
        angle = std::atan2(p[0], p[2]);
        break;
    case '6': case 'B':
        p[0] = 0.0;
        angle = std::atan2(p[2], p[1]);
        break;
    default:
        return 0.0;
    }
    // A vector almost normal to the plane leaves a projection too short to have a meaningful
    // direction.
    if (VecNorm(p, 3) < kShortVector) return 0.0;
    return FullTurn(angle);
}

double Angle2D(const double* v) {
    if (VecNorm(v, 2) < kShortVector) return 0.0;
    return FullTurn(std::atan2(v[1], v[0]));
}

// Gives the angles PlaneAngle finds for planes '2', '6' and '4', in that order, but without its
// short-vector test.
void AxisPlaneAngles(const double* v, double* a, double* b, double* c) {
    *a = FullTurn(std::atan2(v[1], v[0]));
    *b = FullTurn(std::atan2(v[2], v[1]));
    *c = FullTurn(std::atan2(v[0], v[2]));
}

void MatVecMul(double* out, const double* m, const double* v, std::int16_t rows, std::int16_t cols) {
    VecZero(out, rows);
    for (int i = 0; i < rows; ++i)
        for (int j = 0; j < cols; ++j) out[i] += m[i * cols + j] * v[j];
}

// Multiplies by the transpose of m without forming it; rows and cols describe m as stored, so v
// has rows elements and out has cols. out must not be v, as it is cleared first.
void MatTransVecMul(double* out, const double* v, const double* m, std::int16_t cols, std::int16_t rows) {
    VecZero(out, cols);
    for (int i = 0; i < rows; ++i)
        for (int j = 0; j < cols; ++j) out[j] += m[i * cols + j] * v[i];
}

void MatMul(double* c, const double* a, const double* b, std::int16_t n, std::int16_t m) {
    VecZero(c, std::int16_t(n * n));
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j)
            for (int k = 0; k < m; ++k) c[i * n + j] += a[i * m + k] * b[k * n + j];
}

// The cross product's length is the distance times the length of d. For p (0,3,0) and a line from
// the origin to (2,0,0) that is 6 / 2 = 3. Coinciding line points give 0, whatever p is.
double PointLineDistance(const double* p, const double* a, const double* b) {
    double d[3], w[3], x[3];
    VecSub(d, b, a, 3);
    VecSub(w, p, a, 3);
    double len = VecNorm(d, 3);
    if (len == 0.0) return 0.0;
    VecCross(x, w, d, 3);
    return VecNorm(x, 3) / len;
}

void ProjectPointOnLine(double* out, const double* q, const double* a, const double* b) {
    double pa[3] = {a[0], a[1], a[2]};
    double u[3], w[3];
    VecSub(u, b, pa, 3);
    // If a and b coincide, u becomes zero and the result is a.
    VecNormalize(u, u, 3);
    VecSub(w, q, pa, 3);
    double t = VecDot(w, u, 3);
    VecLinComb(out, 1.0, pa, t, u, 3);
}

int LinePlaneIntersection(double* out, const double* line, const double* plane) {
    double a[3] = {line[0], line[1], line[2]};
    double d[3], n[3], w[3];
    VecSub(d, line + 3, a, 3);
    VecNormalize(d, d, 3);
    VecNormalize(n, plane + 3, 3);
    VecSub(w, plane, a, 3);
    double t = 0.0;
    int status = kGeomNoIntersection;
    double dn = VecDot(d, n, 3);
    // With both vectors normalised, dn is the sine of the angle between line and plane, so the
    // limit does not depend on their lengths. A zero direction or normal gives 0 and ends here
    // too.
    if (std::fabs(dn) > 1e-12) {
        t = VecDot(w, n, 3) / dn;
        status = kGeomSuccess;
    }
    // Without an intersection t is still 0, so the line's first point is written.
    VecLinComb(out, 1.0, a, t, d, 3);
    return status;
}

// Letters name the axis normal to the plane PlaneAngle gives them, but digits differ: '4' is -X
// here and the ZX plane there. An unknown character gives the zero vector.
void DirCharToVector(double* out, char c) {
    switch (c) {
    case '6': case 'B': Set3(out, 1.0, 0.0, 0.0); break;
    case '4': Set3(out, -1.0, 0.0, 0.0); break;
    case '9': case 'C': Set3(out, 0.0, 1.0, 0.0); break;
    case '1': Set3(out, 0.0, -1.0, 0.0); break;
    case '8': case 'A': Set3(out, 0.0, 0.0, 1.0); break;
    case '2': Set3(out, 0.0, 0.0, -1.0); break;
    default: Set3(out, 0.0, 0.0, 0.0); break;
    }
}

double GetUnitFactor(const DWORD* flags) {
    DWORD word = flags ? *flags : GeometryGeneralFlags();
    return (word & kFlagMetric) ? 25.4 : 1.0;
}
