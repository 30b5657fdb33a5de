// Cylinder and cone fits over generated hits: every size, arc and hit order, exact hits against the exact
// feature and noisy hits against a reference minimiser of the same objective written here.
#include <gtest/gtest.h>
#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <numbers>
#include <random>
#include <string>
#include <vector>
#include "ornvik/geometry/cmatrix.h"
#include "ornvik/geometry/fit.h"
#include "ornvik/geometry/geometryhooks.h"
#include "ornvik/geometry/math.h"
#include "ornvik/geometry/pcs.h"

namespace {
constexpr double kPi = std::numbers::pi;
using Vec = std::array<double, 3>;

Vec Add(const Vec& a, const Vec& b) { return {a[0] + b[0], a[1] + b[1], a[2] + b[2]}; }
Vec Sub(const Vec& a, const Vec& b) { return {a[0] - b[0], a[1] - b[1], a[2] - b[2]}; }
Vec Mul(double s, const Vec& a) { return {s * a[0], s * a[1], s * a[2]}; }
double Dot(const Vec& a, const Vec& b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }
Vec Cross(const Vec& a, const Vec& b) {
    return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}
double Norm(const Vec& a) { return std::sqrt(Dot(a, a)); }
Vec Unit(const Vec& a) { return Mul(1.0 / Norm(a), a); }
Vec At(const double* p) { return {p[0], p[1], p[2]}; }

// Two unit vectors normal to the unit vector a and to each other.
void Basis(const Vec& a, Vec& e1, Vec& e2) {
    Vec other = std::fabs(a[0]) < 0.6 ? Vec{1, 0, 0} : Vec{0, 1, 0};
    e1 = Unit(Cross(a, other));
    e2 = Cross(a, e1);
}

double LineAngle(const Vec& a, const Vec& b) { return std::atan2(Norm(Cross(a, b)), std::fabs(Dot(a, b))); }
// dir is a unit vector.
double LineDistance(const Vec& p, const Vec& point, const Vec& dir) { return Norm(Cross(Sub(p, point), dir)); }

// How the hits are taken: rings (sections) one after the other, each over the arc, or the same hits shuffled;
// no rings means hits at random places, as a tactile pattern or a scan gives them.
struct Layout {
    int hits;
    int rings;
    double arc;  // degrees
    bool shuffled;
};

// Where hit i lies: its fraction of the length (or of the radii) and its angle.
struct Place {
    double along, angle;
};

std::vector<Place> Places(const Layout& l, std::mt19937& random) {
    std::vector<Place> out;
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    if (l.rings == 0) {
        for (int i = 0; i < l.hits; ++i) {
            double along = unit(random);
            out.push_back({along, (15.0 + l.arc * unit(random)) * kPi / 180.0});
        }
        return out;
    }
    const int perRing = l.hits / l.rings;
    for (int r = 0; r < l.rings; ++r)
        for (int j = 0; j < perRing; ++j) {
            // Spread over the arc, each ring turned against the last.
            double f = (j + 0.5) / perRing + 0.618034 * r;
            double along = l.rings == 1 ? 0.0 : double(r) / (l.rings - 1);
            out.push_back({along, (15.0 + l.arc * (f - std::floor(f))) * kPi / 180.0});
        }
    return out;
}

std::vector<double> Flatten(std::vector<Vec> points, const Layout& l, unsigned seed) {
    if (l.shuffled) std::shuffle(points.begin(), points.end(), std::mt19937(seed));
    std::vector<double> out;
    for (const Vec& p : points) out.insert(out.end(), p.begin(), p.end());
    return out;
}

HitView View(const std::vector<double>& xyz) { return HitView(xyz.data(), int(xyz.size() / 3)); }

// Hits of a surface about the unit axis: at(fraction along, unit radial direction, a normal error) places
// each of them.
template <class At>
std::vector<double> SurfaceHits(const Vec& axis, const Layout& l, unsigned seed, At at) {
    Vec e1, e2;
    Basis(axis, e1, e2);
    std::mt19937 random(seed);
    std::normal_distribution<double> error(0.0, 1.0);
    std::vector<Vec> points;
    for (const Place& p : Places(l, random)) {
        Vec radial = Add(Mul(std::cos(p.angle), e1), Mul(std::sin(p.angle), e2));
        points.push_back(at(p.along, radial, error(random)));
    }
    return Flatten(points, l, seed + 1);
}

struct Cylinder {
    Vec base, axis;  // axis point at the first ring, unit direction towards the last
    double radius, length;
};

std::vector<double> CylinderHits(const Cylinder& c, const Layout& l, double noise, unsigned seed) {
    return SurfaceHits(c.axis, l, seed, [&](double along, const Vec& radial, double error) {
        return Add(Add(c.base, Mul(along * c.length, c.axis)), Mul(c.radius + noise * error, radial));
    });
}

struct CylinderFit {
    double diameter, point[3], axis[3], length, form;
    int result;
};

CylinderFit FitCyl(const std::vector<double>& hits) {
    CylinderFit f{};
    f.result = FitCylinder(View(hits), f.diameter, f.point, f.axis, f.length, f.form);
    return f;
}

// The objectives in long double: a few hits may fit to 1e-8 of the size, where a residual in double carries
// rounding of 1e-8 of itself.
using Real = long double;

Real LineDistanceReal(const double* p, const Vec& point, const Vec& dir, Real* along = nullptr) {
    Real w[3], d[3];
    for (int c = 0; c < 3; ++c) {
        w[c] = Real(p[c]) - Real(point[size_t(c)]);
        d[c] = dir[size_t(c)];
    }
    const Real dd = std::sqrt(d[0] * d[0] + d[1] * d[1] + d[2] * d[2]);
    for (Real& x : d) x /= dd;
    const Real x[3] = {w[1] * d[2] - w[2] * d[1], w[2] * d[0] - w[0] * d[2], w[0] * d[1] - w[1] * d[0]};
    if (along) *along = w[0] * d[0] + w[1] * d[1] + w[2] * d[2];
    return std::sqrt(x[0] * x[0] + x[1] * x[1] + x[2] * x[2]);
}

double CylinderObjective(const std::vector<double>& hits, const Vec& point, const Vec& axis, double radius) {
    Real sum = 0.0;
    for (size_t i = 0; i < hits.size(); i += 3) {
        Real e = LineDistanceReal(&hits[i], point, axis) - radius;
        sum += e * e;
    }
    return double(sum);
}

struct Cone {
    Vec apex, axis;  // unit axis from the apex into the hits
    double half;     // half angle, radians
    double r0, r1;   // radii of the first and the last ring
};

std::vector<double> ConeHits(const Cone& c, const Layout& l, double noise, unsigned seed) {
    const double k = std::tan(c.half);
    return SurfaceHits(c.axis, l, seed, [&](double along, const Vec& radial, double error) {
        double radius = c.r0 + (c.r1 - c.r0) * along;
        // Off the surface along its normal.
        Vec normal = Sub(Mul(std::cos(c.half), radial), Mul(std::sin(c.half), c.axis));
        Vec on = Add(Add(c.apex, Mul(radius / k, c.axis)), Mul(radius, radial));
        return Add(on, Mul(noise * error, normal));
    });
}

struct ConeFit {
    double angle, apex[3], axis[3], end1[3], end2[3], length, form;
    int result;
};

ConeFit FitCon(const std::vector<double>& hits) {
    ConeFit f{};
    f.result = FitCone(View(hits), f.angle, f.apex, f.axis, f.end1, f.end2, f.length, f.form);
    return f;
}

// The cone fit's own measure: each hit's distance from the axis minus the cone's radius at its height.
double ConeObjective(const std::vector<double>& hits, const Vec& apex, const Vec& axis, double half) {
    Real sum = 0.0, k = std::tan(Real(half));
    for (size_t i = 0; i < hits.size(); i += 3) {
        Real along;
        Real e = LineDistanceReal(&hits[i], apex, axis, &along) - k * std::fabs(along);
        sum += e * e;
    }
    return double(sum);
}

// A plain damped Gauss-Newton minimiser with numerical derivatives, independent of the fits: it moves the
// axis direction in the plane normal to itself and re-linearises at every step.
class Reference {
public:
    // residuals(p, out): p[0], p[1] turn the direction d by (p0 e1 + p1 e2), the rest are the shape's own.
    using Residuals = std::function<void(const Vec& d, const std::vector<double>& p, std::vector<double>& out)>;

    static double Minimise(Vec& d, std::vector<double>& p, const Residuals& residuals, double scale) {
        const int n = int(p.size()) + 2;
        double mu = 1e-6;
        std::vector<double> r;
        auto objective = [&](const Vec& dd, const std::vector<double>& pp) {
            residuals(dd, pp, r);
            double s = 0.0;
            for (double x : r) s += x * x;
            return s;
        };
        double best = objective(d, p);
        for (int iteration = 0; iteration < 500 && mu < 1e12; ++iteration) {
            Vec e1, e2;
            Basis(d, e1, e2);
            auto apply = [&](const std::vector<double>& x, Vec& dd, std::vector<double>& pp) {
                dd = Unit(Add(d, Add(Mul(x[0], e1), Mul(x[1], e2))));
                pp = p;
                for (size_t i = 0; i < p.size(); ++i) pp[i] += x[i + 2];
            };
            std::vector<double> x(n, 0.0), r0;
            residuals(d, p, r0);
            const size_t m = r0.size();
            std::vector<std::vector<double>> jac(n, std::vector<double>(m));
            for (int j = 0; j < n; ++j) {
                double h = 1e-6 * (j < 2 ? 1.0 : scale);
                std::vector<double> plus, minus;
                Vec dd;
                std::vector<double> pp;
                x[j] = h;
                apply(x, dd, pp);
                residuals(dd, pp, plus);
                x[j] = -h;
                apply(x, dd, pp);
                residuals(dd, pp, minus);
                x[j] = 0.0;
                for (size_t i = 0; i < m; ++i) jac[j][i] = (plus[i] - minus[i]) / (2 * h);
            }
            std::vector<std::vector<double>> a(n, std::vector<double>(n + 1, 0.0));
            for (int j = 0; j < n; ++j) {
                for (int l = 0; l < n; ++l)
                    for (size_t i = 0; i < m; ++i) a[j][l] += jac[j][i] * jac[l][i];
                for (size_t i = 0; i < m; ++i) a[j][n] -= jac[j][i] * r0[i];
            }
            bool improved = false;
            while (!improved && mu < 1e12) {
                std::vector<std::vector<double>> s = a;
                for (int j = 0; j < n; ++j) s[j][j] += mu * (a[j][j] + 1e-300);
                for (int c = 0; c < n; ++c) {
                    for (int row = c + 1; row < n; ++row) {
                        double f = s[row][c] / s[c][c];
                        for (int l = c; l <= n; ++l) s[row][l] -= f * s[c][l];
                    }
                }
                std::vector<double> step(n);
                for (int c = n - 1; c >= 0; --c) {
                    double v = s[c][n];
                    for (int l = c + 1; l < n; ++l) v -= s[c][l] * step[l];
                    step[c] = v / s[c][c];
                }
                Vec dd;
                std::vector<double> pp;
                apply(step, dd, pp);
                double next = objective(dd, pp);
                if (next < best) {
                    bool tiny = best - next < 1e-15 * best;
                    best = next;
                    d = dd;
                    p = pp;
                    improved = true;
                    mu = std::max(mu / 10, 1e-9);
                    if (tiny) return best;
                } else {
                    mu *= 10;
                }
            }
        }
        return best;
    }
};

double ReferenceCylinder(const std::vector<double>& hits, const Cylinder& start) {
    Vec d = start.axis;
    Vec e1, e2;
    Basis(d, e1, e2);
    const Vec origin = start.base;
    std::vector<double> p = {0.0, 0.0, start.radius};
    auto residuals = [&](const Vec& dd, const std::vector<double>& pp, std::vector<double>& out) {
        Vec point = Add(origin, Add(Mul(pp[0], e1), Mul(pp[1], e2)));
        out.resize(hits.size() / 3);
        for (size_t i = 0; i < hits.size(); i += 3) out[i / 3] = LineDistance(At(&hits[i]), point, dd) - pp[2];
    };
    Reference::Minimise(d, p, residuals, start.radius);
    return CylinderObjective(hits, Add(origin, Add(Mul(p[0], e1), Mul(p[1], e2))), d, p[2]);
}

double ReferenceCone(const std::vector<double>& hits, const Cone& start) {
    Vec d = start.axis;
    std::vector<double> p = {start.apex[0], start.apex[1], start.apex[2], start.half};
    auto residuals = [&](const Vec& dd, const std::vector<double>& pp, std::vector<double>& out) {
        Vec apex = {pp[0], pp[1], pp[2]};
        double k = std::tan(pp[3]);
        out.resize(hits.size() / 3);
        for (size_t i = 0; i < hits.size(); i += 3) {
            Vec w = Sub(At(&hits[i]), apex);
            out[i / 3] = LineDistance(At(&hits[i]), apex, dd) - k * std::fabs(Dot(w, dd));
        }
    };
    Reference::Minimise(d, p, residuals, start.r1);
    return ConeObjective(hits, Vec{p[0], p[1], p[2]}, d, p[3]);
}

class FitAccuracyTest : public testing::Test {
protected:
    void SetUp() override {
        SetGeometryHooks({});
        ResetPcsTable(false);
    }
};

// A tilted axis well away from the machine origin, for a part of the given size.
Vec TiltedAxis() { return Unit(Vec{0.31, -0.22, 0.92}); }
Vec Placed(double size) { return Vec{3.0 * size + 40.0, -2.0 * size - 25.0, 1.5 * size + 60.0}; }

std::string Name(const char* shape, double size, const Layout& l, double noise) {
    return std::string(shape) + " size " + std::to_string(size) + " arc " + std::to_string(int(l.arc)) +
           (l.rings == 0 ? " random" : l.shuffled ? " shuffled" : " rings") + (noise > 0 ? " noisy" : " exact") + " " +
           std::to_string(l.hits) + " hits";
}

void CheckCylinder(const Cylinder& c, const Layout& l, double noise, unsigned seed) {
    const double size = c.radius;
    std::vector<double> hits = CylinderHits(c, l, noise * size, seed);
    std::string name = Name("cylinder", size, l, noise);
    CylinderFit f = FitCyl(hits);
    ASSERT_EQ(f.result, 1) << name;
    if (noise == 0.0) {
        EXPECT_NEAR(f.diameter, 2 * c.radius, 2e-9 * size) << name;
        EXPECT_LT(LineAngle(At(f.axis), c.axis), 1e-9) << name;
        EXPECT_LT(LineDistance(c.base, At(f.point), At(f.axis)), 1e-9 * size) << name;
        EXPECT_LT(f.form, 1e-9 * size) << name;
        return;
    }
    double fitted = CylinderObjective(hits, At(f.point), At(f.axis), f.diameter / 2);
    double reference = ReferenceCylinder(hits, c);
    EXPECT_LE(fitted, reference * (1 + 1e-9)) << name;
}

void CheckCone(const Cone& c, const Layout& l, double noise, unsigned seed) {
    const double size = c.r1;
    std::vector<double> hits = ConeHits(c, l, noise * size, seed);
    std::string name = Name("cone", size, l, noise) + " half angle " + std::to_string(c.half * 180 / kPi);
    ConeFit f = FitCon(hits);
    ASSERT_EQ(f.result, 1) << name;
    if (noise == 0.0) {
        // The apex lies far from the hits of a slender cone: its error grows with that distance.
        double reach = std::max(size, c.r1 / std::tan(c.half));
        EXPECT_NEAR(f.angle, 2 * c.half, 1e-9) << name;
        EXPECT_LT(LineAngle(At(f.axis), c.axis), 1e-9) << name;
        EXPECT_LT(Norm(Sub(At(f.apex), c.apex)), 1e-9 * reach) << name;
        EXPECT_LT(f.form, 1e-9 * size) << name;
        return;
    }
    double fitted = ConeObjective(hits, At(f.apex), At(f.axis), f.angle / 2);
    double reference = ReferenceCone(hits, c);
    EXPECT_LE(fitted, reference * (1 + 1e-9)) << name;
}

struct Shape {
    double arc;
    int hits, rings;
};

// The hits of a shape in rings (0), the same shuffled (1), or at random places (2).
Layout Ordered(const Shape& s, int order) { return Layout{s.hits, order == 2 ? 0 : s.rings, s.arc, order == 1}; }

// Every size, arc and order, exact and with noise of 1e-4 of the size.
TEST_F(FitAccuracyTest, CylindersOfEverySizeArcAndOrder) {
    const Shape shapes[] = {{30, 240, 6}, {90, 200, 5}, {180, 240, 6}, {360, 300, 5}};
    unsigned seed = 1;
    for (double size : {1e-3, 1.0, 1e4})
        for (const Shape& s : shapes)
            for (int order : {0, 1, 2})
                for (double noise : {0.0, 1e-4}) {
                    Cylinder c{Placed(size), TiltedAxis(), size, 0.8 * size};
                    CheckCylinder(c, Ordered(s, order), noise, seed++);
                }
}

TEST_F(FitAccuracyTest, ConesOfEverySizeArcAndOrder) {
    const Shape shapes[] = {{30, 240, 6}, {90, 200, 5}, {180, 240, 6}, {360, 300, 5}};
    unsigned seed = 100;
    for (double size : {1e-3, 1.0, 1e4})
        for (const Shape& s : shapes)
            for (double half : {10.0, 30.0, 60.0})
                for (int order : {0, 1, 2})
                    for (double noise : {0.0, 1e-4}) {
                        double k = std::tan(half * kPi / 180);
                        Cone c{Placed(size), TiltedAxis(), half * kPi / 180, 0.6 * size, size};
                        // The apex lies r0 / k from the first ring along the axis, before it.
                        c.apex = Sub(Placed(size), Mul(0.6 * size / k, c.axis));
                        CheckCone(c, Ordered(s, order), noise, seed++);
                    }
}

// The hits that gave wrong features: a quarter of a large bore in random order, wide cones over a quarter
// turn, and a slender cone from its seven hits.
TEST_F(FitAccuracyTest, LargeBoreOverAQuarterTurnInRandomOrder) {
    const double r = 10000.0;
    Cylinder c{Vec{2500.0, -1200.0, 300.0}, Unit(Vec{0.0, 0.05, 1.0}), r, 0.3 * r};
    for (unsigned seed : {3u, 4u, 5u}) CheckCylinder(c, Layout{200, 0, 90, false}, 0.0, seed);
}

TEST_F(FitAccuracyTest, WideConesOverAQuarterTurn) {
    struct Case {
        double half;
        int rings;
        bool shuffled;
    } cases[] = {{80, 5, false}, {80, 5, true}, {45, 6, false}, {45, 6, true}};
    for (const Case& w : cases) {
        Cone c{Vec{10.0, 20.0, -5.0}, Unit(Vec{0.1, 0.2, 1.0}), w.half * kPi / 180, 20.0, 40.0};
        CheckCone(c, Layout{120, w.rings, 90, w.shuffled}, 0.0, 7);
    }
}

TEST_F(FitAccuracyTest, SlenderConeFromSevenHits) {
    for (double half : {5.0, 10.0}) {
        Cone c{Vec{1.0, 2.0, 3.0}, Unit(Vec{0.3, 0.1, 1.0}), half * kPi / 180, 8.0, 12.0};
        for (unsigned seed = 11; seed < 21; ++seed)
            for (double arc : {90.0, 180.0, 360.0}) CheckCone(c, Layout{7, 0, arc, false}, 0.0, seed);
    }
}

// Few hits over every arc: 6 to 12 on cylinders, 7 and 20 on wide and slender cones, in rings, shuffled and at
// random places, where the starts from the hits' geometry may lead to other local minima. Six hits in rings lie
// on several cylinders alike: they come at random places only. The parts lie a few hundred sizes from the
// origin: the coordinates then round to far less than the 1e-9 of the size asked of the fit.
Vec PlacedNear(double size) { return Add(Mul(size, Vec{3.0, -2.0, 1.5}), Vec{0.4, -0.25, 0.6}); }

TEST_F(FitAccuracyTest, CylindersFromFewHitsInAnyOrder) {
    unsigned seed = 500;
    for (double size : {1e-3, 1.0, 1e4})
        for (double arc : {30.0, 90.0, 180.0, 360.0})
            for (auto [count, rings] : {std::pair{6, 0}, {8, 2}, {12, 3}})
                for (int order : {0, 1, 2})
                    for (double noise : {0.0, 1e-4}) {
                        Cylinder c{PlacedNear(size), TiltedAxis(), size, 0.8 * size};
                        CheckCylinder(c, Ordered(Shape{arc, count, rings}, order), noise, seed++);
                    }
}

TEST_F(FitAccuracyTest, WideAndSlenderConesFromFewHitsInAnyOrder) {
    unsigned seed = 900;
    for (double size : {1e-3, 1.0, 1e4})
        for (double half : {1.0, 10.0, 45.0, 80.0})
            for (double arc : {90.0, 360.0})
                // Seven rings of one hit each: a helix of hits.
                for (auto [count, rings] : {std::pair{7, 7}, {20, 4}})
                    for (int order : {0, 1, 2})
                        for (double noise : {0.0, 1e-4}) {
                            double k = std::tan(half * kPi / 180);
                            Cone c{PlacedNear(size), TiltedAxis(), half * kPi / 180, 0.6 * size, size};
                            c.apex = Sub(PlacedNear(size), Mul(0.6 * size / k, c.axis));
                            CheckCone(c, Ordered(Shape{arc, count, rings}, order), noise, seed++);
                        }
}

// Two sections of three hits, the second turned by 60 degrees: these six hits lie on several cylinders
// alike (their axes tilted by 70 degrees), and the sections say which one is meant.
TEST_F(FitAccuracyTest, TwoSectionsKeepTheirAxis) {
    std::mt19937 random(3);
    std::normal_distribution<double> error(0.0, 2e-5);
    for (int trial = 0; trial < 10; ++trial) {
        std::vector<double> hits;
        for (int n = 0; n < 6; ++n) {
            double t = 0.3 + n * 2 * kPi / 3 + (n < 3 ? 0.0 : kPi / 3), r = 0.75 + error(random);
            hits.insert(hits.end(), {14 + r * std::cos(t), 12 + r * std::sin(t), n < 3 ? 2.5 : 1.5});
        }
        CylinderFit f = FitCyl(hits);
        ASSERT_EQ(f.result, 1) << trial;
        EXPECT_NEAR(f.axis[2], -1.0, 1e-6) << trial;  // from the first section towards the last
        EXPECT_NEAR(f.diameter, 1.5, 2e-4) << trial;
    }
}

// Many hits go through picks of them to the solution on all of them: rings and random order give the same
// feature, the least-squares one.
TEST_F(FitAccuracyTest, ManyHitsInAnyOrder) {
    for (int count : {20000, 300000}) {
        Cylinder c{Placed(1.0), TiltedAxis(), 2.0, 3.0};
        std::vector<double> rings = CylinderHits(c, Layout{count, 50, 120, false}, 2e-4, 31);
        std::vector<double> shuffled = CylinderHits(c, Layout{count, 50, 120, true}, 2e-4, 31);
        CylinderFit f = FitCyl(rings), g = FitCyl(shuffled);
        ASSERT_EQ(f.result, 1) << count;
        ASSERT_EQ(g.result, 1) << count;
        EXPECT_NEAR(f.diameter, g.diameter, 1e-9 * c.radius) << count;
        EXPECT_LT(LineAngle(At(f.axis), At(g.axis)), 1e-9) << count;
        EXPECT_LE(CylinderObjective(rings, At(f.point), At(f.axis), f.diameter / 2),
                  ReferenceCylinder(rings, c) * (1 + 1e-9))
            << count;
    }
    Cone k{Vec{1.0, 2.0, 3.0}, TiltedAxis(), 25 * kPi / 180, 2.0, 3.0};
    std::vector<double> rings = ConeHits(k, Layout{20000, 40, 200, false}, 3e-4, 32);
    std::vector<double> shuffled = ConeHits(k, Layout{20000, 40, 200, true}, 3e-4, 32);
    ConeFit f = FitCon(rings), g = FitCon(shuffled);
    ASSERT_EQ(f.result, 1);
    ASSERT_EQ(g.result, 1);
    EXPECT_NEAR(f.angle, g.angle, 1e-9);
    EXPECT_LT(Norm(Sub(At(f.apex), At(g.apex))), 1e-9 * k.r1 / std::tan(k.half));
    EXPECT_LE(ConeObjective(rings, At(f.apex), At(f.axis), f.angle / 2), ReferenceCone(rings, k) * (1 + 1e-9));
}

// A rigid motion: the rotation by angle about the unit axis, then the shift.
struct Motion {
    Vec axis;
    double angle;
    Vec shift;
    double scale = 1.0;

    Vec Turn(const Vec& v) const {
        // Rodrigues' formula.
        double c = std::cos(angle), s = std::sin(angle);
        return Add(Add(Mul(c, v), Mul(s, Cross(axis, v))), Mul((1 - c) * Dot(axis, v), axis));
    }
    Vec Point(const Vec& p) const { return Add(Mul(scale, Turn(p)), shift); }
    std::vector<double> Hits(const std::vector<double>& hits) const {
        std::vector<double> out;
        for (size_t i = 0; i < hits.size(); i += 3) {
            Vec p = Point(At(&hits[i]));
            out.insert(out.end(), p.begin(), p.end());
        }
        return out;
    }
};

void ExpectSameDirection(const Vec& expected, const Vec& actual, const std::string& name) {
    EXPECT_LT(Norm(Sub(expected, actual)), 1e-9) << name;
}

// Moving and turning the part, or scaling it by 1000, moves and scales the fitted feature the same way and
// changes nothing else.
TEST_F(FitAccuracyTest, MotionAndScaleCarryOverToTheFeature) {
    const Motion motions[] = {{Unit(Vec{1, 2, 3}), 0.7, Vec{300, -150, 80}},
                              {Unit(Vec{-0.2, 1, 0.1}), 2.5, Vec{-40, 900, 12}},
                              {Unit(Vec{0, 0, 1}), 0.0, Vec{0, 0, 0}, 1000.0}};
    const Layout layouts[] = {{240, 6, 90, true}, {200, 0, 180, false}, {300, 5, 360, false}};
    for (const Layout& l : layouts)
        for (const Motion& mo : motions) {
            const std::string name = "arc " + std::to_string(int(l.arc)) + " motion angle " + std::to_string(mo.angle) +
                                     " scale " + std::to_string(mo.scale);
            Cylinder c{Vec{5, -3, 2}, TiltedAxis(), 4.0, 6.0};
            std::vector<double> hits = CylinderHits(c, l, 4e-4, 21);
            CylinderFit f = FitCyl(hits), g = FitCyl(mo.Hits(hits));
            ASSERT_EQ(f.result, 1) << name;
            ASSERT_EQ(g.result, 1) << name;
            const double size = c.radius * mo.scale;
            EXPECT_NEAR(g.diameter, mo.scale * f.diameter, 1e-9 * size) << name;
            ExpectSameDirection(mo.Turn(At(f.axis)), At(g.axis), name);
            EXPECT_LT(Norm(Sub(mo.Point(At(f.point)), At(g.point))), 1e-9 * size) << name;
            EXPECT_NEAR(g.length, mo.scale * f.length, 1e-9 * size) << name;
            EXPECT_NEAR(g.form, mo.scale * f.form, 1e-9 * size) << name;

            Cone k{Vec{5, -3, 2}, TiltedAxis(), 20 * kPi / 180, 3.0, 5.0};
            hits = ConeHits(k, l, 5e-4, 22);
            ConeFit p = FitCon(hits), q = FitCon(mo.Hits(hits));
            ASSERT_EQ(p.result, 1) << name;
            ASSERT_EQ(q.result, 1) << name;
            const double reach = mo.scale * k.r1 / std::tan(k.half);
            EXPECT_NEAR(q.angle, p.angle, 1e-9) << name;
            ExpectSameDirection(mo.Turn(At(p.axis)), At(q.axis), name);
            EXPECT_LT(Norm(Sub(mo.Point(At(p.apex)), At(q.apex))), 1e-9 * reach) << name;
            EXPECT_LT(Norm(Sub(mo.Point(At(p.end1)), At(q.end1))), 1e-9 * reach) << name;
            EXPECT_LT(Norm(Sub(mo.Point(At(p.end2)), At(q.end2))), 1e-9 * reach) << name;
            EXPECT_NEAR(q.length, mo.scale * p.length, 1e-9 * reach) << name;
            EXPECT_NEAR(q.form, mo.scale * p.form, 1e-9 * mo.scale * k.r1) << name;
        }
}
// ---- The least-squares minimum by a second, independent minimiser ----------------------------------------
// Levenberg-Marquardt in long double on hits centred and divided by their size, from many starts. The axis is
// held as a direction tilted from a base by two angles and a point moved across the base from the hits'
// centroid, with the radius at the centroid's height and the slope (0 for the cylinder); the base follows
// every accepted step.
struct Minimum {
    Real d[3], q[3];  // unit direction, point of the axis at the centroid's height (scaled coordinates)
    Real radius, slope;
    Real sum;  // sum of squares, in scaled units
};

class LeastSquares {
public:
    LeastSquares(const std::vector<double>& hits, double size, bool cone) : m_cone(cone), m_size(size) {
        const size_t m = hits.size() / 3;
        Real g[3] = {0, 0, 0};
        for (size_t i = 0; i < m; ++i)
            for (int c = 0; c < 3; ++c) g[c] += Real(hits[3 * i + size_t(c)]) / Real(m);
        for (int c = 0; c < 3; ++c) m_centroid[c] = g[c];
        for (size_t i = 0; i < m; ++i)
            for (int c = 0; c < 3; ++c) m_x.push_back((Real(hits[3 * i + size_t(c)]) - g[c]) / Real(size));
    }

    // The least sum of squares over starts along each direction through the point (machine coordinates), and
    // from the given start as it is.
    Minimum Best(const std::vector<Vec>& directions, const Vec& point, Minimum best) const {
        Rebase(best);
        best.sum = Sum(best);
        best = Polish(best);
        for (const Vec& d : directions) {
            Minimum start{};
            for (int c = 0; c < 3; ++c) {
                start.d[c] = d[size_t(c)];
                start.q[c] = (Real(point[size_t(c)]) - m_centroid[c]) / Real(m_size);
            }
            Rebase(start);
            Regress(start);
            Minimum end = Polish(start);
            if (end.sum < best.sum) best = end;
        }
        return best;
    }

    // Sum of squares, in the units of the hits, of the cone of slope k through the axis point p (machine
    // coordinates, on the axis along unit d) with radius r there.
    Real Objective(const Real* p, const Real* d, Real r, Real k) const {
        return Sum(Scaled(p, d, r, k)) * Real(m_size) * Real(m_size);
    }
    Minimum Scaled(const Real* p, const Real* d, Real r, Real k) const {
        Minimum f{};
        for (int c = 0; c < 3; ++c) {
            f.d[c] = d[c];
            f.q[c] = (p[c] - m_centroid[c]) / Real(m_size);
        }
        f.radius = r / Real(m_size);
        f.slope = k;
        return f;
    }
    Real Unscaled(const Minimum& f) const { return f.sum * Real(m_size) * Real(m_size); }

private:
    static Real Dot3(const Real* a, const Real* b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }
    static void Across(const Real* d, Real* e1, Real* e2) {
        const Real o[3] = {std::fabs(d[0]) < 0.6L ? 1.0L : 0.0L, std::fabs(d[0]) < 0.6L ? 0.0L : 1.0L, 0.0L};
        Real c[3] = {d[1] * o[2] - d[2] * o[1], d[2] * o[0] - d[0] * o[2], d[0] * o[1] - d[1] * o[0]};
        const Real l = std::sqrt(Dot3(c, c));
        for (int i = 0; i < 3; ++i) e1[i] = c[i] / l;
        e2[0] = d[1] * e1[2] - d[2] * e1[1];
        e2[1] = d[2] * e1[0] - d[0] * e1[2];
        e2[2] = d[0] * e1[1] - d[1] * e1[0];
    }
    // Normalises the direction and moves the point along it to the centroid's height, carrying the radius.
    void Rebase(Minimum& f) const {
        const Real l = std::sqrt(Dot3(f.d, f.d));
        for (Real& x : f.d) x /= l;
        const Real t = -Dot3(f.q, f.d);
        for (int c = 0; c < 3; ++c) f.q[c] += t * f.d[c];
        f.radius += f.slope * t;
    }
    void Residuals(const Minimum& f, std::vector<Real>& r) const {
        r.resize(m_x.size() / 3);
        for (size_t i = 0; i < r.size(); ++i) {
            Real w[3] = {m_x[3 * i] - f.q[0], m_x[3 * i + 1] - f.q[1], m_x[3 * i + 2] - f.q[2]};
            const Real t = Dot3(w, f.d);
            r[i] = std::sqrt(std::max(Real(0), Dot3(w, w) - t * t)) - f.radius - f.slope * t;
        }
    }
    // Row j of jac: the residuals' derivatives by parameter j of Moved at 0.
    void Jacobian(const Minimum& f, std::vector<std::vector<Real>>& jac) const {
        Real e1[3], e2[3];
        Across(f.d, e1, e2);
        const size_t m = m_x.size() / 3;
        jac.assign(6, std::vector<Real>(m, 0));
        for (size_t i = 0; i < m; ++i) {
            Real w[3] = {m_x[3 * i] - f.q[0], m_x[3 * i + 1] - f.q[1], m_x[3 * i + 2] - f.q[2]};
            const Real t = Dot3(w, f.d), rho = std::sqrt(std::max(Real(0), Dot3(w, w) - t * t));
            const Real w1 = Dot3(w, e1), w2 = Dot3(w, e2);
            jac[0][i] = -(t / rho + f.slope) * w1;
            jac[1][i] = -(t / rho + f.slope) * w2;
            jac[2][i] = -w1 / rho;
            jac[3][i] = -w2 / rho;
            jac[4][i] = -1;
            jac[5][i] = -t;
        }
    }
    Real Sum(const Minimum& f) const {
        std::vector<Real> r;
        Residuals(f, r);
        Real s = 0;
        for (Real x : r) s += x * x;
        return s;
    }
    // Radius and slope by the regression of the distances from the axis on the axial positions.
    void Regress(Minimum& f) const {
        const size_t m = m_x.size() / 3;
        Real st = 0, stt = 0, sr = 0, str = 0;
        for (size_t i = 0; i < m; ++i) {
            Real w[3] = {m_x[3 * i] - f.q[0], m_x[3 * i + 1] - f.q[1], m_x[3 * i + 2] - f.q[2]};
            const Real t = Dot3(w, f.d), rho = std::sqrt(std::max(Real(0), Dot3(w, w) - t * t));
            st += t;
            stt += t * t;
            sr += rho;
            str += t * rho;
        }
        f.slope = m_cone ? (m * str - st * sr) / (m * stt - st * st) : 0;
        f.radius = (sr - f.slope * st) / m;
        f.sum = Sum(f);
    }
    // The parameters x moved from the base f: tilts, shifts across, radius, slope.
    Minimum Moved(const Minimum& f, const Real* x) const {
        Real e1[3], e2[3];
        Across(f.d, e1, e2);
        Minimum g = f;
        for (int c = 0; c < 3; ++c) {
            g.d[c] = f.d[c] + x[0] * e1[c] + x[1] * e2[c];
            g.q[c] = f.q[c] + x[2] * e1[c] + x[3] * e2[c];
        }
        g.radius = f.radius + x[4];
        if (m_cone) g.slope = f.slope + x[5];
        const Real l = std::sqrt(Dot3(g.d, g.d));
        for (Real& v : g.d) v /= l;
        return g;
    }
    Minimum Polish(Minimum f) const {
        const int n = m_cone ? 6 : 5;
        const size_t m = m_x.size() / 3;
        Real lambda = 1e-4L;
        std::vector<Real> r0;
        std::vector<std::vector<Real>> jac;
        for (int iteration = 0; iteration < 300 && lambda < 1e20L; ++iteration) {
            Residuals(f, r0);
            Jacobian(f, jac);
            Real a[6][6] = {}, g[6] = {};
            for (int j = 0; j < n; ++j) {
                for (size_t i = 0; i < m; ++i) g[j] -= jac[size_t(j)][i] * r0[i];
                for (int l = 0; l < n; ++l)
                    for (size_t i = 0; i < m; ++i) a[j][l] += jac[size_t(j)][i] * jac[size_t(l)][i];
            }
            bool accepted = false;
            while (!accepted && lambda < 1e20L) {
                Real s[6][7];
                for (int j = 0; j < n; ++j) {
                    for (int l = 0; l < n; ++l) s[j][l] = a[j][l] + (j == l ? lambda * (a[j][j] + 1e-30L) : 0);
                    s[j][n] = g[j];
                }
                Real x[6] = {0, 0, 0, 0, 0, 0};
                if (!Eliminate(s, n, x)) {
                    lambda *= 10;
                    continue;
                }
                Minimum next = Moved(f, x);
                Rebase(next);
                next.sum = Sum(next);
                if (next.sum < f.sum) {
                    // Only a step close to Gauss-Newton's tells the minimum by its small decrease.
                    const bool done = f.sum - next.sum <= 1e-18L * f.sum && lambda <= 1e-6L;
                    f = next;
                    accepted = true;
                    lambda = std::max(lambda / 10, Real(1e-12L));
                    if (done || f.sum == 0) return f;
                } else {
                    lambda *= 10;
                }
            }
        }
        return f;
    }
    static bool Eliminate(Real (*s)[7], int n, Real* x) {
        for (int c = 0; c < n; ++c) {
            int p = c;
            for (int r = c + 1; r < n; ++r)
                if (std::fabs(s[r][c]) > std::fabs(s[p][c])) p = r;
            if (!(std::fabs(s[p][c]) > 0)) return false;
            std::swap(s[c], s[p]);
            for (int r = c + 1; r < n; ++r) {
                const Real f = s[r][c] / s[c][c];
                for (int l = c; l <= n; ++l) s[r][l] -= f * s[c][l];
            }
        }
        for (int c = n - 1; c >= 0; --c) {
            Real v = s[c][n];
            for (int l = c + 1; l < n; ++l) v -= s[c][l] * x[l];
            x[c] = v / s[c][c];
        }
        return true;
    }

    bool m_cone;
    double m_size;
    Real m_centroid[3];
    std::vector<Real> m_x;
};

// The directions the minimiser starts from: the true axis, the same tilted by up to 0.3 radians, and the
// principal axes of the hits.
std::vector<Vec> StartDirections(const std::vector<double>& hits, const Vec& axis) {
    std::vector<Vec> out = {axis};
    Vec e1, e2;
    Basis(axis, e1, e2);
    for (double tilt : {0.05, 0.3})
        for (int turn = 0; turn < 3; ++turn) {
            const double w = turn * 2 * kPi / 3 + 0.4;
            out.push_back(Unit(Add(axis, Add(Mul(tilt * std::cos(w), e1), Mul(tilt * std::sin(w), e2)))));
        }
    const size_t m = hits.size() / 3;
    Vec g{0, 0, 0};
    for (size_t i = 0; i < m; ++i) g = Add(g, Mul(1.0 / double(m), At(&hits[3 * i])));
    CMatrix s(3, 3);
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) {
            double v = 0;
            for (size_t i = 0; i < m; ++i)
                v += (hits[3 * i + size_t(r)] - g[size_t(r)]) * (hits[3 * i + size_t(c)] - g[size_t(c)]);
            s.Set(r + 1, c + 1, v);
        }
    CMatrix w(3, 1);
    CMatrix v = s.SVD(w);
    for (int k = 1; k <= 3; ++k) out.push_back(Unit(Vec{v.Get(1, k), v.Get(2, k), v.Get(3, k)}));
    return out;
}

// One row of the table of hard cases: a cone of the half angle (degrees; 0 a cylinder) whose largest radius
// is the size, over the arc, length along the axis in parts of the size.
struct HardCase {
    double half;
    int hits, rings;
    double arc, length;
    double noisiest = 1e-2;
};

std::string HardName(const HardCase& h, double size, double noise, bool shuffled) {
    return std::string(h.half > 0 ? "cone half angle " + std::to_string(h.half) : "cylinder") + " size " +
           std::to_string(size) + " noise " + std::to_string(noise) + " arc " + std::to_string(int(h.arc)) +
           " length " + std::to_string(h.length) + " " + std::to_string(h.hits) + " hits" +
           (h.rings == 0 ? " random" : shuffled ? " shuffled" : " rings");
}

// Exact hits: the fitted surface within 1e-9 of the size of the true one at both ends of the hits; noisy
// hits: the fit's sum of squares within 1e-9 of the least one. Many hits start the minimiser from the true
// axis and the fit's own cone alone.
void CheckHardCase(const HardCase& h, double size, double noise, bool shuffled, unsigned seed) {
    const std::string name = HardName(h, size, noise, shuffled) + " seed " + std::to_string(seed);
    const Layout layout{h.hits, h.rings, h.arc, shuffled};
    const Vec axis = TiltedAxis(), base = PlacedNear(size);
    const double length = h.length * size;
    std::vector<double> hits;
    // The true axis point at the first ring, its radius and the slope.
    double r0 = size, slope = 0;
    if (h.half > 0) {
        slope = std::tan(h.half * kPi / 180);
        r0 = size - slope * length;
        Cone c{Sub(base, Mul(r0 / slope, axis)), axis, h.half * kPi / 180, r0, size};
        hits = ConeHits(c, layout, noise * size, seed);
    } else {
        hits = CylinderHits(Cylinder{base, axis, size, length}, layout, noise * size, seed);
    }
    // The fitted axis point, direction, radius there and slope.
    Vec point, dir;
    double radius, k;
    if (h.half > 0) {
        ConeFit f = FitCon(hits);
        ASSERT_EQ(f.result, 1) << name;
        point = At(f.end1);
        dir = At(f.axis);
        const double s = Dot(Sub(point, At(f.apex)), dir), t = std::tan(f.angle / 2);
        radius = t * std::fabs(s);
        k = s > 0 ? t : -t;
    } else {
        CylinderFit f = FitCyl(hits);
        ASSERT_EQ(f.result, 1) << name;
        point = At(f.point);
        dir = At(f.axis);
        radius = f.diameter / 2;
        k = 0;
    }
    if (noise == 0) {
        for (double along : {0.0, length}) {
            const Vec p = Add(base, Mul(along, axis));
            const double t = Dot(Sub(p, point), dir);
            EXPECT_LT(LineDistance(p, point, dir), 1e-9 * size) << name << " axis at " << along;
            EXPECT_NEAR(radius + k * t, r0 + slope * along, 1e-9 * size) << name << " radius at " << along;
        }
        return;
    }
    const LeastSquares ls(hits, size, h.half > 0);
    const Real p[3] = {point[0], point[1], point[2]}, d[3] = {dir[0], dir[1], dir[2]};
    // The fit's own cone is one more start: from there the minimiser tells a fit that stopped short.
    const std::vector<Vec> starts = h.hits > 1000 ? std::vector<Vec>{axis} : StartDirections(hits, axis);
    const Minimum best = ls.Best(starts, base, ls.Scaled(p, d, radius, k));
    const Real ours = ls.Objective(p, d, radius, k), least = ls.Unscaled(best);
    EXPECT_NEAR(double(ours / least), 1.0, 1e-9) << name;
}

// Slender cones from few hits, wide cones over part of a turn, and cylinders from six hits over a short arc
// or a short length: every size, exact and noisy, in rings and shuffled, against the least squares.
TEST_F(FitAccuracyTest, HardConesAndCylindersReachTheLeastSquares) {
    const HardCase cases[] = {
        // Slender cones: seven hits one per ring (a helix), twenty in four rings, two sizes long; twelve in
        // three rings over half a turn of a cone 23 sizes long.
        {1, 7, 7, 90, 2}, {1, 7, 7, 360, 2}, {1, 20, 4, 360, 2}, {1, 12, 3, 180, 23}, {10, 7, 7, 90, 2},
        // Wide cones over a quarter and a half turn, 0.07 and 0.14 of the size deep. Seven hits over a quarter
        // turn with noise of a hundredth of the size lie in a valley of their sum of squares so flat and curved
        // that Gauss-Newton steps creep along it.
        {80, 7, 7, 90, 0.07}, {80, 7, 7, 180, 0.07}, {80, 30, 5, 90, 0.07}, {80, 100, 5, 90, 0.14},
        {80, 300, 6, 180, 0.07},
        // Cylinders: six hits at random over 30 and 90 degrees, a length of 0.8 and 0.3 of the radius, and
        // eight in two rings.
        {0, 6, 0, 30, 0.8}, {0, 6, 0, 90, 0.3}, {0, 8, 2, 30, 0.8},
    };
    unsigned seed = 2000;
    for (const HardCase& h : cases)
        for (double size : {1e-3, 1.0, 1e4})
            for (double noise : {0.0, 1e-4, 1e-2})
                for (bool shuffled : {false, true}) {
                    if ((h.rings == 0 && shuffled) || noise > h.noisiest) continue;
                    CheckHardCase(h, size, noise, shuffled, seed++);
                }
}

// A hundred thousand hits over a quarter turn of a wide cone, in random order, go through the picks to the
// least squares.
TEST_F(FitAccuracyTest, WideConeOfManyHitsOverAQuarterTurn) {
    CheckHardCase(HardCase{80, 100000, 5, 90, 0.14}, 1.0, 0.0, true, 3000);
    CheckHardCase(HardCase{80, 100000, 5, 90, 0.14}, 1.0, 1e-4, true, 3001);
}

// Seven hits on a cone in two rings, four and three turned against them by 45 degrees, with a little noise:
// slender cones whose axes cross the rings fit them closer than the cone they were taken on, and the rings
// say which is meant.
TEST_F(FitAccuracyTest, ConeFromTwoRingsOfFourAndThree) {
    std::mt19937 random(17);
    const double half = std::atan(0.5);
    for (double size : {1e-3, 1.0, 1e4})
        for (int trial = 0; trial < 10; ++trial) {
            std::normal_distribution<double> error(0.0, 4e-5 * size);
            const Vec apex = Mul(size, Vec{13.5, 14.5, 4.5}), down{0.0, 0.0, -1.0};
            std::vector<double> hits;
            for (int n = 0; n < 7; ++n) {
                const double t = n < 4 ? 0.3 + n * kPi / 2 : 0.3 + kPi / 4 + (n - 4) * 2 * kPi / 3;
                const double depth = (n < 4 ? 1.2 : 0.8) * size, r = depth * std::tan(half) + error(random);
                const Vec p = Add(Add(apex, Mul(depth, down)), Mul(r, Vec{std::cos(t), std::sin(t), 0.0}));
                hits.insert(hits.end(), p.begin(), p.end());
            }
            const std::string name = "size " + std::to_string(size) + " trial " + std::to_string(trial);
            ConeFit f = FitCon(hits);
            ASSERT_EQ(f.result, 1) << name;
            EXPECT_NEAR(f.angle, 2 * half, 1e-3) << name;
            EXPECT_LT(LineAngle(At(f.axis), down), 1e-3) << name;
            EXPECT_LT(Norm(Sub(At(f.apex), apex)), 1e-3 * size) << name;
        }
}
}  // namespace
