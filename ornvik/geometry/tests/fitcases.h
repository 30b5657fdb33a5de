// The accuracy table of the plane, line, circle and sphere fits: hits generated on features of every size
// and position, exact and noisy, in the order they were taken or shuffled. Each fit is compared with the
// feature the hits were made from (exact hits) or with an independent least-squares minimiser written here
// (noisy hits), and must move and scale with its hits. The geometry tests run the lines and circles, the
// measuring tests the planes and spheres, through the same table.
#pragma once
#include <gtest/gtest.h>
#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <random>
#include <string>
#include <vector>
#include "ornvik/geometry/math.h"
#include "ornvik/geometry/pcs.h"

namespace fitcases {
constexpr double kPi = std::numbers::pi;
// Exact hits: the fitted feature within this part of the size of the true one; noisy hits: the fitted
// objective within this part of the reference's; any fit: a moved or scaled result within this part of the size.
constexpr double kTolerance = 1e-9;
// The turned part system of the table.
constexpr std::int16_t kTurnedSlot = 9;

// Line: the 2-D line in the XY plane of the part system (code '2'); Line3d: the orthogonal line (code '9').
enum class Shape { Plane, Line, Line3d, Circle, Sphere };
enum class Order { Sections, Shuffled };

struct Case {
    std::string name;
    Shape shape;
    int count;
    double size;         // side of the plane's face, length of a line, radius of a circle or sphere
    double noise = 0.0;  // standard deviation of the hits off the feature, in parts of the size
    double arc = 360.0;  // degrees: a circle's arc, a sphere's cap (360: the whole sphere)
    Order order = Order::Sections;
    std::int16_t slot = 0;  // part system of lines and circles
    // The centre of the feature, in the slot for lines and circles, else in the machine.
    std::vector<double> position = {0, 0, 0};
    // A line's direction (in the slot), a plane's normal, a cap's axis; empty: a random one.
    std::vector<double> direction = {};
    int groups = 0;  // a plane's hits in this many tight groups
};

using Real = long double;

// A fit's result, or the feature hits were made from, in the coordinates the fit works in: the slot for lines
// and circles, the machine for planes and spheres. Plane: point and normal. Lines: the ends point and second
// (the true line: point and the direction in normal). Circle and sphere: the centre in point, and radius.
struct Feature {
    Real point[3] = {0, 0, 0};
    Real second[3] = {0, 0, 0};
    Real normal[3] = {0, 0, 0};
    Real radius = 0;
};

inline bool InSlot(Shape s) { return s == Shape::Line || s == Shape::Line3d || s == Shape::Circle; }

inline const char* ShapeName(Shape s) {
    static const char* kNames[] = {"plane", "line", "3-D line", "circle", "sphere"};
    return kNames[int(s)];
}

// Slot 9 turned 40 degrees about X and 25 about Z of the machine, moved to (3, -2, 7).
inline void UseTurnedSystem() {
    const double a = 40 * kPi / 180, b = 25 * kPi / 180;
    const double rx[3][3] = {{1, 0, 0}, {0, std::cos(a), -std::sin(a)}, {0, std::sin(a), std::cos(a)}};
    const double rz[3][3] = {{std::cos(b), -std::sin(b), 0}, {std::sin(b), std::cos(b), 0}, {0, 0, 1}};
    view_tp& r = PcsTable[kTurnedSlot];
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            double s = 0.0;
            for (int k = 0; k < 3; ++k) s += rz[j][k] * rx[k][i];
            r.axes[i][j] = s;  // axis i of the system is column i of Rz Rx
        }
    Set3(r.origin, 3, -2, 7);
}

// The cases that once came back wrong first, then every shape at sizes 1e-3, 1 and 1e4, exact and with noise
// of 1e-4 of the size, over arcs of 30 to 360 degrees, in sections and shuffled.
inline std::vector<Case> Cases() {
    std::vector<Case> cases = {
        {"3 exact hits on a face 0.02 across", Shape::Plane, 3, 0.02, 0, 360, Order::Sections, 0, {8.3, -4.1, 2.6},
         {0.3, -0.2, 0.9}},
        {"10 exact hits in three tight groups", Shape::Plane, 10, 0.1, 0, 360, Order::Sections, 0, {8.3, -4.1, 2.6},
         {0.2, 0.5, 0.8}, 3},
        {"3 exact hits along the Y axis of a turned part system", Shape::Line, 3, 2, 0, 360, Order::Sections,
         kTurnedSlot, {1.3, 0.8, 0}, {0, 1, 0}},
        {"50 exact hits along the Y axis of a turned part system", Shape::Line, 50, 2, 0, 360, Order::Sections,
         kTurnedSlot, {1.3, 1.7, 0}, {0, 1, 0}},
        {"code 9 line falling in Z while rising in X", Shape::Line3d, 8, 3, 0, 360, Order::Sections, 0,
         {4, 1, -2}, {1, 0, -0.6}},
        {"30-degree arc with noise 0.001 at radius 1", Shape::Circle, 20, 1, 1e-3, 30, Order::Sections, 0,
         {5.2, -3.1, 1.0}},
        {"exact hits 100 radii from the origin", Shape::Circle, 4, 1, 0, 180, Order::Sections, 0, {60, 80, 0}},
        {"10 exact hits on a 30-degree cap of radius 0.01", Shape::Sphere, 10, 0.01, 0, 30, Order::Sections, 0,
         {10.2, -4.4, 3.3}},
        {"4 hits on a cap of radius 1", Shape::Sphere, 4, 1, 0, 90, Order::Sections, 0, {5, 5, -2}},
    };
    struct Kind {
        Shape shape;
        int count;
        std::vector<double> direction;
        bool arcs;
    } kinds[] = {
        {Shape::Plane, 12, {}, false},          {Shape::Line, 15, {1, 0.36, 0}, false},
        {Shape::Line, 15, {0.17, 1, 0}, false}, {Shape::Line3d, 15, {}, false},
        {Shape::Circle, 16, {}, true},          {Shape::Sphere, 20, {}, true},
    };
    int row = 0;
    for (const Kind& k : kinds)
        for (double size : {1e-3, 1.0, 1e4})
            for (double noise : {0.0, 1e-4})
                for (double arc : k.arcs ? std::vector<double>{30, 90, 180, 360} : std::vector<double>{360})
                    for (Order order : {Order::Sections, Order::Shuffled}) {
                        Case c{"", k.shape, k.count, size, noise, arc, order};
                        c.slot = ++row % 2 ? kTurnedSlot : 0;
                        c.position = {12.5 + 2 * size, -7.25 - size, 3.5 + 0.5 * size};
                        c.direction = k.direction;
                        c.name = std::string(ShapeName(k.shape)) + " size " + std::to_string(size) + " noise " +
                                 std::to_string(noise) + (k.arcs ? " arc " + std::to_string(int(arc)) : "") +
                                 (order == Order::Shuffled ? " shuffled" : " in sections");
                        cases.push_back(c);
                    }
    return cases;
}

inline unsigned Seed(const Case& c) { return unsigned(std::hash<std::string>{}(c.name)); }

// A right-handed frame (rows e1, e2, e3) whose e3 is along the given direction, or a random one.
inline void Frame(const std::vector<double>& direction, std::mt19937& random, double e[3][3]) {
    std::normal_distribution<double> normal(0.0, 1.0);
    double d[3] = {normal(random), normal(random), normal(random)};
    if (!direction.empty()) Set3(d, direction[0], direction[1], direction[2]);
    VecNormalize(e[2], d, 3);
    double other[3] = {0.3, 0.8, -0.5};
    VecCross(e[0], other, e[2], 3);
    VecNormalize(e[0], e[0], 3);
    VecCross(e[1], e[2], e[0], 3);
}

struct Generated {
    std::vector<double> hits;  // machine coordinates
    Feature exact;
};

// Hits on the case's feature, with the feature itself.
inline Generated Generate(const Case& c) {
    std::mt19937 random(Seed(c));
    std::normal_distribution<double> noise(0.0, c.noise * c.size);
    std::uniform_real_distribution<double> uniform(-0.5, 0.5);
    double e[3][3];
    if (c.shape == Shape::Line) {
        // In the XY plane of the slot, e1 along the line.
        Set3(e[2], 0, 0, 1);
        double d[3] = {c.direction[0], c.direction[1], 0.0};
        VecNormalize(e[0], d, 3);
        VecCross(e[1], e[2], e[0], 3);
    } else if (c.shape == Shape::Circle) {
        const double start = 20 * kPi / 180;
        Set3(e[0], std::cos(start), std::sin(start), 0);
        Set3(e[1], -std::sin(start), std::cos(start), 0);
        Set3(e[2], 0, 0, 1);
    } else {
        Frame(c.direction, random, e);
        if (c.shape == Shape::Line3d) {
            // The line runs along the given direction: turn the frame to make it e1.
            double t[3];
            VecCopy(t, e[0], 3);
            VecCopy(e[0], e[2], 3);
            VecCopy(e[2], e[1], 3);
            VecCopy(e[1], t, 3);
        }
    }
    Generated g;
    auto put = [&](double x, double y, double z) {
        double p[3];
        for (int k = 0; k < 3; ++k) p[k] = c.position[size_t(k)] + x * e[0][k] + y * e[1][k] + z * e[2][k];
        if (InSlot(c.shape)) PcsToMcs(p, p, c.slot, 1);
        g.hits.insert(g.hits.end(), p, p + 3);
    };
    const double s = c.size;
    for (int i = 0; i < c.count; ++i) {
        const double f = c.count > 1 ? double(i) / (c.count - 1) : 0.0;
        switch (c.shape) {
        case Shape::Plane: {
            double x = s * uniform(random), y = s * uniform(random);
            if (c.groups > 0) {
                // A long narrow triangle of groups, each a thousandth of the face across.
                static const double kCorners[3][2] = {{-0.5, 0.0}, {0.5, 0.0}, {0.0, 0.1}};
                const double* corner = kCorners[i % c.groups % 3];
                x = s * (corner[0] + 1e-3 * uniform(random));
                y = s * (corner[1] + 1e-3 * uniform(random));
            }
            put(x, y, noise(random));
            break;
        }
        case Shape::Line: put(s * (f - 0.5), noise(random), 0.0); break;
        case Shape::Line3d: put(s * (f - 0.5), noise(random), noise(random)); break;
        case Shape::Circle: {
            // At a height in the slot: the fitted centre lies in its XY plane all the same.
            const double t = c.arc * kPi / 180 * (c.arc < 360 ? f : double(i) / c.count), r = s + noise(random);
            put(r * std::cos(t), r * std::sin(t), 0.37 * s);
            break;
        }
        case Shape::Sphere: {
            const double cosCap = std::cos(c.arc * kPi / 360);
            const double ct = 1.0 - (1.0 - cosCap) * (i + 0.5) / c.count, st = std::sqrt(1.0 - ct * ct);
            const double phi = 2.399963229728653 * i, r = s + noise(random);
            put(r * st * std::cos(phi), r * st * std::sin(phi), r * ct);
            break;
        }
        }
    }
    if (c.order == Order::Shuffled)
        for (int i = c.count - 1; i > 0; --i) {
            int j = std::uniform_int_distribution<int>(0, i)(random);
            for (int k = 0; k < 3; ++k) std::swap(g.hits[3 * size_t(i) + size_t(k)], g.hits[3 * size_t(j) + size_t(k)]);
        }
    Feature& x = g.exact;
    for (int k = 0; k < 3; ++k) {
        x.point[k] = c.position[size_t(k)];
        x.normal[k] = c.shape == Shape::Plane ? e[2][k] : e[0][k];
    }
    if (c.shape == Shape::Circle || c.shape == Shape::Line) x.point[2] = 0;  // the fit's plane
    x.radius = s;
    return g;
}

// ---- Objectives, in long double -----------------------------------------------------------------------

inline Real Dot(const Real* a, const Real* b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }

// Hits in the coordinates the fit of the shape works in.
inline std::vector<Real> Coordinates(const Case& c, const std::vector<double>& hits) {
    std::vector<Real> q(hits.size());
    for (size_t i = 0; i < hits.size(); i += 3) {
        double p[3];
        if (InSlot(c.shape)) McsToPcs(p, &hits[i], c.slot, 1);
        else VecCopy(p, &hits[i], 3);
        for (int k = 0; k < 3; ++k) q[i + size_t(k)] = p[k];
    }
    return q;
}

// The 2-D line regresses v on u when the hits spread more along u, else u on v: the axis along it, 0 or 1.
inline int RegressionAxis(const std::vector<Real>& q) {
    const size_t n = q.size() / 3;
    Real mean[2] = {0, 0}, spread[2] = {0, 0};
    for (size_t i = 0; i < n; ++i)
        for (int k = 0; k < 2; ++k) mean[k] += q[3 * i + size_t(k)] / Real(n);
    for (size_t i = 0; i < n; ++i)
        for (int k = 0; k < 2; ++k) spread[k] += (q[3 * i + size_t(k)] - mean[k]) * (q[3 * i + size_t(k)] - mean[k]);
    return spread[0] >= spread[1] ? 0 : 1;
}

// The sum of squares each fit minimises: orthogonal distances for planes, 3-D lines and circles (in the
// slot's XY plane), the regression for 2-D lines, the algebraic |p - c|^2 - r^2 for spheres.
inline Real Objective(const Case& c, const std::vector<Real>& q, const Feature& f) {
    Real n[3];
    for (int k = 0; k < 3; ++k) n[k] = c.shape == Shape::Plane ? f.normal[k] : f.second[k] - f.point[k];
    const Real length = std::sqrt(Dot(n, n));
    for (Real& x : n) x /= length;
    const int along = c.shape == Shape::Line ? RegressionAxis(q) : 0, across = 1 - along;
    const Real slope = (f.second[across] - f.point[across]) / (f.second[along] - f.point[along]);
    Real sum = 0;
    for (size_t i = 0; i < q.size(); i += 3) {
        Real d[3];
        for (int k = 0; k < 3; ++k) d[k] = q[i + size_t(k)] - f.point[k];
        Real r = 0;
        switch (c.shape) {
        case Shape::Plane: r = Dot(d, n); break;
        case Shape::Line: r = d[across] - slope * d[along]; break;
        case Shape::Line3d: r = std::sqrt(std::max(Real(0), Dot(d, d) - Dot(d, n) * Dot(d, n))); break;
        case Shape::Circle: r = std::sqrt(d[0] * d[0] + d[1] * d[1]) - f.radius; break;
        case Shape::Sphere: r = Dot(d, d) - f.radius * f.radius; break;
        }
        sum += r * r;
    }
    return sum;
}

// ---- The reference: a damped Newton minimiser of the objective, in long double, from the true feature ------

// Solves a x = b (n x n, row-major) by elimination with partial pivoting; false when singular.
inline bool Solve(std::vector<Real> a, std::vector<Real> b, int n, std::vector<Real>& x) {
    auto at = [&a, n](int r, int k) -> Real& { return a[size_t(r * n + k)]; };
    for (int c = 0; c < n; ++c) {
        int pivot = c;
        for (int r = c + 1; r < n; ++r)
            if (std::fabs(at(r, c)) > std::fabs(at(pivot, c))) pivot = r;
        if (at(pivot, c) == 0) return false;
        for (int k = 0; k < n; ++k) std::swap(at(c, k), at(pivot, k));
        std::swap(b[size_t(c)], b[size_t(pivot)]);
        for (int r = c + 1; r < n; ++r) {
            Real f = at(r, c) / at(c, c);
            for (int k = c; k < n; ++k) at(r, k) -= f * at(c, k);
            b[size_t(r)] -= f * b[size_t(c)];
        }
    }
    x.assign(size_t(n), 0);
    for (int r = n - 1; r >= 0; --r) {
        Real s = b[size_t(r)];
        for (int k = r + 1; k < n; ++k) s -= at(r, k) * x[size_t(k)];
        x[size_t(r)] = s / at(r, r);
    }
    return true;
}

using ToFeature = std::function<Feature(const std::vector<Real>&)>;

// Minimises the objective over parameters x (each of order 1 near the minimum), which make a feature: Newton
// steps on difference quotients of the sum, damped until they lower it.
inline Feature Minimise(const Case& c, const std::vector<Real>& q, std::vector<Real> x, const ToFeature& make) {
    const int n = int(x.size());
    auto value = [&](const std::vector<Real>& y) { return Objective(c, q, make(y)); };
    auto moved = [&x](int i, Real di, int j, Real dj) {
        std::vector<Real> y = x;
        y[size_t(i)] += di;
        y[size_t(j)] += dj;
        return y;
    };
    const Real h = 1e-6L;
    Real sum = value(x), lambda = 1e-3L;
    for (int iteration = 0; iteration < 500 && lambda < 1e15L; ++iteration) {
        std::vector<Real> g(static_cast<size_t>(n)), hessian(static_cast<size_t>(n * n));
        for (int i = 0; i < n; ++i) {
            Real plus = value(moved(i, h, i, 0)), minus = value(moved(i, -h, i, 0));
            g[size_t(i)] = (plus - minus) / (2 * h);
            hessian[size_t(i * n + i)] = (plus - 2 * sum + minus) / (h * h);
            for (int j = 0; j < i; ++j)
                hessian[size_t(i * n + j)] = hessian[size_t(j * n + i)] =
                    (value(moved(i, h, j, h)) - value(moved(i, h, j, -h)) - value(moved(i, -h, j, h)) +
                     value(moved(i, -h, j, -h))) / (4 * h * h);
        }
        for (bool lowered = false; !lowered && lambda < 1e15L;) {
            std::vector<Real> damped = hessian, descent(static_cast<size_t>(n)), delta;
            for (int i = 0; i < n; ++i) {
                damped[size_t(i * n + i)] *= 1 + lambda;
                descent[size_t(i)] = -g[size_t(i)];
            }
            if (Solve(damped, descent, n, delta)) {
                std::vector<Real> y = x;
                for (int i = 0; i < n; ++i) y[size_t(i)] += delta[size_t(i)];
                Real next = value(y);
                if (next < sum) {
                    x = y;
                    sum = next;
                    lowered = true;
                    lambda = std::max(lambda / 10, Real(1e-12L));
                    continue;
                }
            }
            lambda *= 10;
        }
    }
    return make(x);
}

// A unit pair across the unit vector d.
inline void Across(const Real* d, Real* t1, Real* t2) {
    const Real o[3] = {0.3L, 0.8L, -0.5L};
    t1[0] = o[1] * d[2] - o[2] * d[1];
    t1[1] = o[2] * d[0] - o[0] * d[2];
    t1[2] = o[0] * d[1] - o[1] * d[0];
    const Real l = std::sqrt(Dot(t1, t1));
    for (int k = 0; k < 3; ++k) t1[k] /= l;
    t2[0] = d[1] * t1[2] - d[2] * t1[1];
    t2[1] = d[2] * t1[0] - d[0] * t1[2];
    t2[2] = d[0] * t1[1] - d[1] * t1[0];
}

// The least-squares feature of the hits by the reference minimiser, started from the true feature.
inline Feature Reference(const Case& c, const std::vector<double>& hits, const Feature& exact) {
    const std::vector<Real> q = Coordinates(c, hits);
    const Real s = c.size;
    const Real* p0 = exact.point;
    const Real* d0 = exact.normal;
    Real t1[3], t2[3];
    Across(d0, t1, t2);
    // Plane: the normal d0 + a t1 + b t2 through p0 + t d0. 3-D line: the direction d0 + a t1 + b t2 through
    // p0 + u t1 + v t2.
    auto tilted = [&](const std::vector<Real>& x) {
        Feature f;
        Real d[3];
        for (int k = 0; k < 3; ++k) d[k] = d0[k] + x[0] * t1[k] + x[1] * t2[k];
        const Real l = std::sqrt(Dot(d, d));
        for (int k = 0; k < 3; ++k) {
            d[k] /= l;
            if (c.shape == Shape::Plane) {
                f.point[k] = p0[k] + x[2] * s * d0[k];
                f.normal[k] = d[k];
            } else {
                f.point[k] = p0[k] + (x[2] * t1[k] + x[3] * t2[k]) * s;
                f.second[k] = f.point[k] + s * d[k];
            }
        }
        return f;
    };
    // 2-D line: the line of slope d0 + b through p0 + a s across, given by its points there and a size on.
    auto regression = [&](const std::vector<Real>& x) {
        const int along = RegressionAxis(q), across = 1 - along;
        const Real slope = d0[across] / d0[along] + x[1];
        Feature f;
        f.point[along] = p0[along];
        f.point[across] = p0[across] + x[0] * s;
        f.second[along] = p0[along] + s;
        f.second[across] = f.point[across] + slope * s;
        return f;
    };
    // Circle: the centre p0 + (a, b) s in the slot's XY plane, the radius s (1 + r). Sphere: the centre
    // p0 + (a, b, c) s, the radius s (1 + r).
    auto round = [&](const std::vector<Real>& x) {
        Feature f;
        const size_t n = x.size() - 1;
        for (size_t k = 0; k < n; ++k) f.point[k] = p0[k] + x[k] * s;
        f.radius = s * (1 + x[n]);
        return f;
    };
    switch (c.shape) {
    case Shape::Plane: return Minimise(c, q, {0, 0, 0}, tilted);
    case Shape::Line3d: return Minimise(c, q, {0, 0, 0, 0}, tilted);
    case Shape::Line: return Minimise(c, q, {0, 0}, regression);
    case Shape::Circle: return Minimise(c, q, {0, 0, 0}, round);
    case Shape::Sphere: return Minimise(c, q, {0, 0, 0, 0}, round);
    }
    return exact;
}

// ---- Checks ------------------------------------------------------------------------------------------

inline Real Distance(const Real* a, const Real* b, bool inPlane = false) {
    Real d[3] = {a[0] - b[0], a[1] - b[1], inPlane ? 0 : a[2] - b[2]};
    return std::sqrt(Dot(d, d));
}

// Sine of the angle between two lines.
inline Real LineAngle(const Real* a, const Real* b) {
    Real x[3] = {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
    return std::sqrt(Dot(x, x) / (Dot(a, a) * Dot(b, b)));
}

// Distance of p from the line through q along d.
inline Real LineDistance(const Real* p, const Real* q, const Real* d) {
    Real w[3] = {p[0] - q[0], p[1] - q[1], p[2] - q[2]};
    Real t = Dot(w, d) / Dot(d, d);
    Real x[3] = {w[0] - t * d[0], w[1] - t * d[1], w[2] - t * d[2]};
    return std::sqrt(Dot(x, x));
}

// The smallest and largest position of the hits along the line through q along d (unit).
inline void Extent(const std::vector<Real>& q, const Real* p, const Real* d, bool inPlane, Real& lo, Real& hi) {
    for (size_t i = 0; i < q.size(); i += 3) {
        Real w[3] = {q[i] - p[0], q[i + 1] - p[1], inPlane ? 0 : q[i + 2] - p[2]};
        Real t = Dot(w, d);
        if (i == 0 || t < lo) lo = t;
        if (i == 0 || t > hi) hi = t;
    }
}

// The ends of a line lie at the extreme hits along it: along the true line for exact hits, along the fitted
// one for the orthogonal 3-D line.
inline void ExpectEndsAtTheExtremes(const Case& c, const std::vector<Real>& q, const Feature& f, const Real* p,
                                    const Real* d) {
    const bool inPlane = c.shape == Shape::Line;
    Real lo = 0, hi = 0, u[3] = {d[0], d[1], inPlane ? 0 : d[2]};
    const Real l = std::sqrt(Dot(u, u));
    for (Real& x : u) x /= l;
    Extent(q, p, u, inPlane, lo, hi);
    Real a[3] = {f.point[0] - p[0], f.point[1] - p[1], inPlane ? 0 : f.point[2] - p[2]};
    Real b[3] = {f.second[0] - p[0], f.second[1] - p[1], inPlane ? 0 : f.second[2] - p[2]};
    Real ta = Dot(a, u), tb = Dot(b, u);
    EXPECT_LT(std::fabs(std::min(ta, tb) - lo), kTolerance * c.size) << "first end";
    EXPECT_LT(std::fabs(std::max(ta, tb) - hi), kTolerance * c.size) << "second end";
}

inline void ExpectTheTrueFeature(const Case& c, const std::vector<Real>& q, const Feature& f, const Feature& x) {
    const Real tol = kTolerance * c.size;
    switch (c.shape) {
    case Shape::Plane: {
        EXPECT_LT(LineAngle(f.normal, x.normal), kTolerance) << "normal";
        // The centre of the face lies in the fitted plane.
        Real w[3] = {x.point[0] - f.point[0], x.point[1] - f.point[1], x.point[2] - f.point[2]};
        EXPECT_LT(std::fabs(Dot(w, f.normal)), tol) << "point";
        break;
    }
    case Shape::Line:
    case Shape::Line3d:
        EXPECT_LT(LineDistance(f.point, x.point, x.normal), tol) << "first end off the line";
        EXPECT_LT(LineDistance(f.second, x.point, x.normal), tol) << "second end off the line";
        ExpectEndsAtTheExtremes(c, q, f, x.point, x.normal);
        break;
    case Shape::Circle:
    case Shape::Sphere:
        EXPECT_LT(Distance(f.point, x.point), tol) << "centre";
        EXPECT_LT(std::fabs(f.radius - x.radius), tol) << "radius";
        break;
    }
}

// Runs a fit on the hits (machine coordinates) with the current slot set to the case's: false when it fails.
using Fit = std::function<bool(const Case&, const std::vector<double>& hits, Feature& out)>;

// Every row of the table for the given shapes.
inline void RunTable(const std::vector<Shape>& shapes, const Fit& fit) {
    for (const Case& c : Cases()) {
        if (std::find(shapes.begin(), shapes.end(), c.shape) == shapes.end()) continue;
        SCOPED_TRACE(c.name);
        CurrentPcsSlot = c.slot;
        const Generated g = Generate(c);
        Feature f;
        ASSERT_TRUE(fit(c, g.hits, f));
        const std::vector<Real> q = Coordinates(c, g.hits);
        if (c.noise == 0) {
            ExpectTheTrueFeature(c, q, f, g.exact);
            continue;
        }
        const Feature reference = Reference(c, g.hits, g.exact);
        const Real ours = Objective(c, q, f), best = Objective(c, q, reference);
        // Two-sided: a fit far better than the reference would mean a reference that missed the minimum.
        EXPECT_NEAR(double(ours / best), 1.0, kTolerance) << "sum of squares against the reference";
        if (c.shape == Shape::Line3d) {
            const Real d[3] = {f.second[0] - f.point[0], f.second[1] - f.point[1], f.second[2] - f.point[2]};
            ExpectEndsAtTheExtremes(c, q, f, f.point, d);
        }
    }
}

// A rigid motion in the slot of a case, then a scaling about the machine origin.
struct Motion {
    Real rotation[3][3];
    Real shift[3];
    Real scale;
    std::int16_t slot;

    void Point(const double* p, double* out) const {
        double q[3];
        McsToPcs(q, p, slot, 1);
        double r[3];
        for (int i = 0; i < 3; ++i)
            r[i] = double(rotation[i][0] * q[0] + rotation[i][1] * q[1] + rotation[i][2] * q[2] + shift[i]);
        PcsToMcs(out, r, slot, 1);
        for (int k = 0; k < 3; ++k) out[k] = double(scale * out[k]);
    }
    // The expected result on the moved hits from the result f on the hits.
    Feature Apply(const Case& c, const Feature& f) const {
        Feature m = f;
        auto point = [&](const Real* in, Real* out) {
            double p[3] = {double(in[0]), double(in[1]), double(in[2])}, r[3];
            if (InSlot(c.shape)) PcsToMcs(p, p, slot, 1);
            Point(p, r);
            if (InSlot(c.shape)) McsToPcs(r, r, slot, 1);
            for (int k = 0; k < 3; ++k) out[k] = r[k];
        };
        point(f.point, m.point);
        point(f.second, m.second);
        double n[3] = {double(f.normal[0]), double(f.normal[1]), double(f.normal[2])}, t[3], r[3];
        RotateToPcs(t, n, slot);
        for (int i = 0; i < 3; ++i)
            r[i] = double(rotation[i][0] * t[0] + rotation[i][1] * t[1] + rotation[i][2] * t[2]);
        PcsToMcs(n, r, slot, 0);
        for (int k = 0; k < 3; ++k) m.normal[k] = n[k];
        m.radius = scale * f.radius;
        return m;
    }
};

// The rotations a fit must follow: any for the orthogonal fits in space, about the slot's Z for circles,
// quarter turns about it for the regression of 2-D lines (which turns v on u into u on v).
inline Motion RandomMotion(const Case& c, std::mt19937& random) {
    std::normal_distribution<double> normal(0.0, 1.0);
    Motion m{};
    if (c.shape == Shape::Line) {
        // Exact quarter turns: the hits' coordinates only swap and change sign.
        static const Real kTurns[3][2] = {{0, 1}, {-1, 0}, {0, -1}};
        const Real* cs = kTurns[std::uniform_int_distribution<int>(0, 2)(random)];
        m.rotation[0][0] = m.rotation[1][1] = cs[0];
        m.rotation[0][1] = -cs[1];
        m.rotation[1][0] = cs[1];
        m.rotation[2][2] = 1;
    } else {
        Real a[3] = {0, 0, 1};
        if (c.shape != Shape::Circle) {
            for (Real& x : a) x = normal(random);
            const Real l = std::sqrt(Dot(a, a));
            for (Real& x : a) x /= l;
        }
        const Real angle = std::uniform_real_distribution<double>(0.0, 2 * kPi)(random);
        const Real co = std::cos(angle), si = std::sin(angle);
        const Real cross[3][3] = {{0, -a[2], a[1]}, {a[2], 0, -a[0]}, {-a[1], a[0], 0}};
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j)
                m.rotation[i][j] = (i == j ? co : 0) + (1 - co) * a[i] * a[j] + si * cross[i][j];
    }
    for (Real& t : m.shift) t = (5 + 3 * c.size) * normal(random);
    // A circle's centre stays in the slot's XY plane.
    if (c.shape == Shape::Circle) m.shift[2] = 0;
    m.scale = 1;
    m.slot = c.slot;
    return m;
}

// near: a point among the moved hits, where two planes are compared (their points may lie far away).
inline void ExpectMovedAlike(const Case& c, const Feature& got, const Feature& expected, Real size,
                             const Real* near) {
    const Real tol = kTolerance * size;
    const bool inPlane = c.shape == Shape::Line || c.shape == Shape::Circle;
    switch (c.shape) {
    case Shape::Plane: {
        EXPECT_LT(LineAngle(got.normal, expected.normal), kTolerance) << "normal";
        Real a[3], b[3];
        for (int k = 0; k < 3; ++k) {
            a[k] = near[k] - got.point[k];
            b[k] = near[k] - expected.point[k];
        }
        const Real sign = Dot(got.normal, expected.normal) < 0 ? -1 : 1;
        EXPECT_LT(std::fabs(Dot(a, got.normal) - sign * Dot(b, expected.normal)), tol) << "plane";
        break;
    }
    case Shape::Line:
    case Shape::Line3d: {
        // The ends may change places.
        const Real same =
            std::max(Distance(got.point, expected.point, inPlane), Distance(got.second, expected.second, inPlane));
        const Real swapped =
            std::max(Distance(got.point, expected.second, inPlane), Distance(got.second, expected.point, inPlane));
        EXPECT_LT(std::min(same, swapped), tol) << "ends";
        break;
    }
    case Shape::Circle:
    case Shape::Sphere:
        EXPECT_LT(Distance(got.point, expected.point, inPlane), tol) << "centre";
        EXPECT_LT(std::fabs(got.radius - expected.radius), tol) << "radius";
        break;
    }
}

// Every row of the table moved and turned, and scaled by 1000: the result moves, turns and scales alike.
inline void RunMotions(const std::vector<Shape>& shapes, const Fit& fit) {
    for (const Case& c : Cases()) {
        if (std::find(shapes.begin(), shapes.end(), c.shape) == shapes.end()) continue;
        SCOPED_TRACE(c.name);
        CurrentPcsSlot = c.slot;
        std::mt19937 random(Seed(c) + 1);
        const Generated g = Generate(c);
        Feature before;
        ASSERT_TRUE(fit(c, g.hits, before));
        Motion scaling{{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}, {0, 0, 0}, 1000, c.slot};
        for (const Motion& m : {RandomMotion(c, random), scaling}) {
            std::vector<double> moved(g.hits.size());
            for (size_t i = 0; i < moved.size(); i += 3) m.Point(&g.hits[i], &moved[i]);
            Feature after;
            ASSERT_TRUE(fit(c, moved, after));
            const Real near[3] = {moved[0], moved[1], moved[2]};
            ExpectMovedAlike(c, after, m.Apply(c, before), m.scale * c.size, near);
        }
    }
}
}  // namespace fitcases
