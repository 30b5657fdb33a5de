#include <gtest/gtest.h>
#include <cmath>
#include <numbers>
#include <random>
#include <vector>
#include "framework/core/profile.h"
#include "ornvik/geometry/fit.h"
#include "ornvik/geometry/fitsolver.h"
#include "ornvik/geometry/fitstart.h"
#include "ornvik/geometry/math.h"
#include "ornvik/geometry/pcs.h"

namespace {
constexpr double kPi = std::numbers::pi;

class FitTest : public testing::Test {
protected:
    void SetUp() override { ResetPcsTable(false); }

    // A part system in slot 9 turned 40 degrees about X and 25 about Z of the machine, moved to (3, -2, 7).
    static void UseTurnedSystem() {
        view_tp& r = PcsTable[9];
        r.RotateFrom(0, 0, 40 * kPi / 180);
        PcsTable[8] = r;
        r.RotateFrom(8, 2, 25 * kPi / 180);
        Set3(r.origin, 3, -2, 7);
        CurrentPcsSlot = 9;
    }
};

HitView View(const std::vector<double>& xyz) { return HitView(xyz.data(), int(xyz.size() / 3)); }

// Points on a circle of radius r about (cx, cy) at height h in the current system, at the given angles.
std::vector<double> CircleXY(double cx, double cy, double h, double r, std::initializer_list<double> degrees) {
    std::vector<double> out;
    for (double d : degrees) {
        double p[3] = {cx + r * std::cos(d * kPi / 180), cy + r * std::sin(d * kPi / 180), h};
        PcsToMcs(p, p, CurrentPcsSlot, 1);
        out.insert(out.end(), p, p + 3);
    }
    return out;
}

TEST_F(FitTest, CircleCentreLiesInThePlaneOfTheSystem) {
    UseTurnedSystem();
    std::vector<double> hits = CircleXY(1.0, 2.0, 5.0, 0.75, {10, 130, 250});
    double radius, centre[3];
    char plane = 0;
    ASSERT_EQ(FitCircle(View(hits), radius, centre, 9, plane), 1);
    EXPECT_EQ(plane, '2');
    EXPECT_NEAR(radius, 0.75, 1e-14);
    McsToPcs(centre, centre, 9, 1);
    EXPECT_NEAR(centre[0], 1.0, 1e-14);
    EXPECT_NEAR(centre[1], 2.0, 1e-14);
    EXPECT_NEAR(centre[2], 0.0, 1e-15);
}

TEST_F(FitTest, CirclePlaneFollowsTheSmallestSpread) {
    struct Case {
        std::vector<double> hits;
        char plane;
        int axis;
    } cases[] = {
        // YZ plane: normal X.
        {{4, 1, 0, 4, 0, 1, 4, -1, 0, 4, 0, -1}, '6', 0},
        // ZX plane: normal Y.
        {{1, -3, 0, 0, -3, 1, -1, -3, 0, 0, -3, -1.5}, '4', 1},
        // Equal smallest spreads of X and Y: the tie goes to Y, then Z, never to no plane.
        {{std::sqrt(0.5), -std::sqrt(0.5), 0, 0, 0, 1, -std::sqrt(0.5), std::sqrt(0.5), 0, 0, 0, -1}, '4', 1},
    };
    for (const Case& c : cases) {
        double radius, centre[3];
        char plane = 'x';
        int axis = -1;
        ASSERT_EQ(FitCircle(View(c.hits), radius, centre, 0, plane), 1);
        EXPECT_EQ(plane, c.plane);
        ASSERT_EQ(FitCircleInPcs(View(c.hits), radius, centre, axis, 0), 1);
        EXPECT_EQ(axis, c.axis);
    }
    double radius, centre[3];
    int axis;
    std::vector<double> yz = {4, 1, 0, 4, 0, 1, 4, -1, 0, 4, 0, -1};
    FitCircleInPcs(View(yz), radius, centre, axis, 0);
    EXPECT_NEAR(radius, 1.0, 1e-12);
    EXPECT_EQ(centre[0], 0.0);  // 0 along the normal axis of the slot
}

TEST_F(FitTest, CircleOfNoisyHitsMatchesAGeometricFit) {
    std::mt19937 random(2);
    std::normal_distribution<double> noise(0.0, 1e-3);
    std::vector<double> hits;
    for (int i = 0; i < 40; ++i) {
        double t = 0.3 + i * 0.05;  // a 120-degree arc
        double r = 2.5 + noise(random);
        hits.insert(hits.end(), {10 + r * std::cos(t), -4 + r * std::sin(t), 1 + noise(random)});
    }
    double radius, centre[3];
    char plane;
    ASSERT_EQ(FitCircle(View(hits), radius, centre, 0, plane), 1);
    // At the least-squares circle the distances' residuals sum to zero and have no moment along the radius.
    double sum = 0.0;
    for (size_t i = 0; i < hits.size(); i += 3) sum += std::hypot(hits[i] - centre[0], hits[i + 1] - centre[1]) - radius;
    EXPECT_NEAR(sum, 0.0, 1e-12);
    EXPECT_NEAR(radius, 2.5, 5e-3);
}

// A million hits and more are summed pass by pass: over a quarter turn, in order or shuffled, the fit is the
// same least-squares circle.
TEST_F(FitTest, CircleOfManyHitsInAnyOrder) {
    std::mt19937 random(5);
    std::normal_distribution<double> noise(0.0, 1e-4);
    std::uniform_real_distribution<double> angle(0.0, kPi / 2);
    std::vector<double> hits;
    for (int i = 0; i < 200000; ++i) {
        const double t = angle(random), r = 3.0 + noise(random);
        hits.insert(hits.end(), {40 + r * std::cos(t), -25 + r * std::sin(t), 6.0});
    }
    std::vector<double> shuffled = hits;
    for (size_t i = shuffled.size() / 3 - 1; i > 0; --i) {
        const size_t j = std::uniform_int_distribution<size_t>(0, i)(random);
        for (size_t c = 0; c < 3; ++c) std::swap(shuffled[3 * i + c], shuffled[3 * j + c]);
    }
    double radius, centre[3], other, otherCentre[3];
    char plane;
    ASSERT_EQ(FitCircle(View(hits), radius, centre, 0, plane), 1);
    ASSERT_EQ(FitCircle(View(shuffled), other, otherCentre, 0, plane), 1);
    EXPECT_NEAR(other, radius, 1e-9 * radius);
    EXPECT_NEAR(std::hypot(otherCentre[0] - centre[0], otherCentre[1] - centre[1]), 0.0, 1e-9 * radius);
    // The gradient of the sum of squares vanishes: the residuals sum to zero, alone and along the radii.
    double sum = 0.0, along[2] = {0.0, 0.0}, absolute = 0.0;
    for (size_t i = 0; i < hits.size(); i += 3) {
        const double du = hits[i] - centre[0], dv = hits[i + 1] - centre[1], d = std::hypot(du, dv);
        sum += d - radius;
        along[0] += (d - radius) * du / d;
        along[1] += (d - radius) * dv / d;
        absolute += std::fabs(d - radius);
    }
    EXPECT_LT(std::fabs(sum), 1e-9 * absolute);
    EXPECT_LT(std::hypot(along[0], along[1]), 1e-9 * absolute);
    EXPECT_NEAR(radius, 3.0, 1e-5);
}

TEST_F(FitTest, CircleFailures) {
    double radius = -5, centre[3] = {9, 9, 9};
    char plane = 'x';
    std::vector<double> two = {0, 0, 0, 1, 0, 0};
    EXPECT_EQ(FitCircle(HitView(), radius, centre, 0, plane), -1);
    EXPECT_EQ(FitCircle(View(two), radius, centre, 0, plane), -2);
    // Hits on the centre have no direction from it: no circle, and the outputs stay as they were.
    std::vector<double> same = {0, 0, 0, 0, 0, 0, 0, 0, 0};
    EXPECT_EQ(FitCircle(View(same), radius, centre, 0, plane), -1);
    EXPECT_EQ(radius, -5.0);
    EXPECT_EQ(centre[0], 9.0);
    EXPECT_EQ(plane, 'x');
}

TEST_F(FitTest, LineEndsFollowTheRegression) {
    double e1[3], e2[3];
    // Slope exactly 1: v is computed at the u extents.
    std::vector<double> unit = {0, 0.5, 0, 1, 1.5, 0, 2, 2.5, 0, 3, 3.5, 0};
    ASSERT_EQ(FitLineFromHits(theProcessPcsTable, View(unit), e1, e2, '2', '2'), 1);
    EXPECT_EQ(e1[0], 0.0);
    EXPECT_EQ(e1[1], 0.5);
    EXPECT_EQ(e2[0], 3.0);
    EXPECT_EQ(e2[1], 3.5);
    // A slope of 1.0001: u is computed at the v extents.
    std::vector<double> steep = {0, 0.5, 0, 1, 1.5001, 0, 2, 2.5002, 0, 3, 3.5003, 0};
    ASSERT_EQ(FitLineFromHits(theProcessPcsTable, View(steep), e1, e2, '2', '2'), 1);
    EXPECT_EQ(e1[1], 0.5);
    EXPECT_EQ(e2[1], 3.5003);
    EXPECT_NEAR(e1[0], 0.0, 1e-12);
    EXPECT_NEAR(e2[0], 3.0, 1e-12);
    // Hits that spread more along v regress u on v.
    std::vector<double> scattered = {0, 1, 0, 1, 1, 0, 2, 2, 0, 3, 4, 0};
    ASSERT_EQ(FitLineFromHits(theProcessPcsTable, View(scattered), e1, e2, '2', '2'), 1);
    EXPECT_EQ(e1[1], 1.0);
    EXPECT_EQ(e2[1], 4.0);
    EXPECT_NEAR(e1[0], 1.5 - 5.0 / 6.0, 1e-12);
    EXPECT_NEAR(e2[0], 1.5 + 2 * 5.0 / 6.0, 1e-12);
}

TEST_F(FitTest, LineOfHitsSharingU) {
    double e1[3], e2[3];
    // 0.1 is not exact in binary: the sums leave a residue that must not make a slope.
    std::vector<double> vertical = {0.1, 3, 0, 0.1, -1, 0, 0.1, 2, 0};
    ASSERT_EQ(FitLineFromHits(theProcessPcsTable, View(vertical), e1, e2, '2', '2'), 1);
    EXPECT_EQ(e1[0], 0.1);
    EXPECT_EQ(e2[0], 0.1);
    EXPECT_EQ(e1[1], -1.0);
    EXPECT_EQ(e2[1], 3.0);
}

TEST_F(FitTest, LinePlanesAndCounts) {
    double e1[3], e2[3];
    // The 3-D code fits the orthogonal line in space; its ends are the extreme hits on it, the first where its
    // dominant coordinate (X) is smallest. Z falls while X rises.
    std::vector<double> falling = {2, 1, 3, 0, 0, 4, 4, 2, 2};
    ASSERT_EQ(FitLineFromHits(theProcessPcsTable, View(falling), e1, e2, '9', '9'), 1);
    for (int c = 0; c < 3; ++c) {
        EXPECT_NEAR(e1[c], falling[3 + c], 1e-15);
        EXPECT_NEAR(e2[c], falling[6 + c], 1e-15);
    }
    std::vector<double> hits = {0, 0, 1, 1, 1, 5, 2, 2, 3};
    ASSERT_EQ(FitLineFromHits(theProcessPcsTable, View(hits), e1, e2, '2', '2'), 1);
    EXPECT_EQ(e1[2], 0.0);
    // YZ: u = Y, v = Z.
    ASSERT_EQ(FitLineFromHits(theProcessPcsTable, View(hits), e1, e2, 'B', '6'), 1);
    EXPECT_EQ(e1[0], 0.0);

    std::vector<double> two = {1, 2, 3, 4, 5, 6};
    FitLineFromHits(theProcessPcsTable, View(two), e1, e2, '2', '2');
    EXPECT_EQ(e2[0], 4.0);
    EXPECT_EQ(e2[2], 0.0);
    FitLineFromHits(theProcessPcsTable, View(two), e1, e2, '2', '9');
    EXPECT_EQ(e2[2], 6.0);

    std::vector<double> one = {1, 2, 3};
    EXPECT_EQ(FitLineFromHits(theProcessPcsTable, HitView(), e1, e2, '2', '2'), -1);
    EXPECT_EQ(FitLineFromHits(theProcessPcsTable, HitView(one.data(), 0), e1, e2, '2', '2'), -1);
    EXPECT_EQ(FitLineFromHits(theProcessPcsTable, View(one), e1, e2, '2', '2'), -2);
    EXPECT_EQ(FitLineFromHits(theProcessPcsTable, View(two), e1, e2, 0, '2'), 999);
}

TEST_F(FitTest, AutoLinePlaneFromExtentAndApproach) {
    AfxSetProfile(kOrnvikRegistryRoot, "Ornvik");
    std::vector<double> alongX = {0, 0, 0, 2, 0.1, 0, 4, 0, 0.05};
    EXPECT_EQ(AutoLinePlane(theProcessPcsTable, View(alongX), 0x20000, 0, '1'), '2');
    EXPECT_EQ(AutoLinePlane(theProcessPcsTable, View(alongX), 0x20000, 0, '4'), 0);
    EXPECT_EQ(AutoLinePlane(theProcessPcsTable, View(alongX), 0x20000, 0, '8'), '4');
    EXPECT_EQ(AutoLinePlane(theProcessPcsTable, View(alongX), 0, 0, '1'), 0);
    EXPECT_EQ(AutoLinePlane(theProcessPcsTable, View(alongX), 0, 342, '1'), '2');
    std::vector<double> alongZ = {0, 0, 0, 0.1, 0, 3, 0, 0.2, 6};
    EXPECT_EQ(AutoLinePlane(theProcessPcsTable, View(alongZ), 0x20000, 0, '9'), '6');
    EXPECT_EQ(AutoLinePlane(theProcessPcsTable, HitView(), 0x20000, 0, '1'), 0);
    AfxGetProfile().WriteProfileInt("SYSTEM SETTINGS", "Min. Pts Line", 4);
    EXPECT_EQ(AutoLinePlane(theProcessPcsTable, View(alongX), 0x20000, 0, '1'), 0);
}

// count hits in each of two sections of the cylinder of radius r about the axis through base along dir.
std::vector<double> CylinderSections(const double* base, const double* dir, double r, double h, int count,
                                     double noise = 0.0, unsigned seed = 1) {
    double a[3], e1[3], e2[3], other[3] = {0.3, 0.9, 0.1};
    VecNormalize(a, dir, 3);
    VecCross(e1, a, other, 3);
    VecNormalize(e1, e1, 3);
    VecCross(e2, a, e1, 3);
    std::mt19937 random(seed);
    std::normal_distribution<double> error(0.0, noise > 0 ? noise : 1.0);
    std::vector<double> out;
    for (int s = 0; s < 2; ++s) {
        for (int i = 0; i < count; ++i) {
            double t = 2 * kPi * i / count + 0.4 * s;
            double rr = r + (noise > 0 ? error(random) : 0.0);
            for (int c = 0; c < 3; ++c)
                out.push_back(base[c] + s * h * a[c] + rr * (std::cos(t) * e1[c] + std::sin(t) * e2[c]));
        }
    }
    return out;
}

double AxisDistance(const double* p, const double* point, const double* dir) {
    double w[3], x[3];
    VecSub(w, p, point, 3);
    VecCross(x, w, dir, 3);
    return VecNorm(x, 3) / VecNorm(dir, 3);
}

TEST_F(FitTest, CylinderOfSixHitsReproducesTheCylinder) {
    const double base[3] = {2, -1, 0.5}, dir[3] = {0.2, -0.1, 1};
    std::vector<double> hits = CylinderSections(base, dir, 1.25, 3.0, 3);
    double diameter, point[3], axis[3], length, form;
    ASSERT_EQ(FitCylinder(View(hits), diameter, point, axis, length, form), 1);
    EXPECT_NEAR(diameter, 2.5, 1e-9);
    double unit[3];
    VecNormalize(unit, dir, 3);
    for (int c = 0; c < 3; ++c) EXPECT_NEAR(axis[c], unit[c], 1e-9);  // first section towards the last
    EXPECT_NEAR(AxisDistance(base, point, axis), 0.0, 1e-9);
    // The axis point is the point of the axis at the hits' mean height.
    double mid[3];
    VecLinComb(mid, 1.0, base, 1.5, unit, 3);
    for (int c = 0; c < 3; ++c) EXPECT_NEAR(point[c], mid[c], 1e-9);
    EXPECT_NEAR(form, 0.0, 1e-9);
    EXPECT_NEAR(length, 3.0, 1e-9);
}

TEST_F(FitTest, CylinderCountsAndDirection) {
    const double base[3] = {0, 0, 0}, dir[3] = {0, 0, -1};
    std::vector<double> hits = CylinderSections(base, dir, 1.0, 2.0, 5, 1e-4, 3);
    double diameter, point[3], axis[3], length, form;
    ASSERT_EQ(FitCylinder(View(hits), diameter, point, axis, length, form), 1);
    EXPECT_NEAR(axis[2], -1.0, 1e-6);
    EXPECT_NEAR(diameter, 2.0, 1e-3);
    EXPECT_GT(form, 0.0);
    std::vector<double> five(hits.begin(), hits.begin() + 15);
    EXPECT_EQ(FitCylinder(View(five), diameter, point, axis, length, form), -2);
    EXPECT_EQ(FitCylinder(HitView(), diameter, point, axis, length, form), -1);
}

// Sections of a cone about +Z through the origin with the given radii at heights 0 and h.
std::vector<double> ConeSections(double r1, double r2, double h, int count) {
    std::vector<double> out;
    for (int s = 0; s < 2; ++s)
        for (int i = 0; i < count; ++i) {
            double t = 2 * kPi * i / count + 0.3 * s, r = s ? r2 : r1;
            out.insert(out.end(), {r * std::cos(t) + 1.0, r * std::sin(t) - 2.0, s * h + 4.0});
        }
    return out;
}

// Hits on a line lie on every cylinder and cone that has the line on its surface: no fit, few hits or many.
TEST_F(FitTest, HitsOnALineHaveNoCylinderOrCone) {
    for (int count : {8, 10000}) {
        std::vector<double> hits;
        for (int i = 0; i < count; ++i) {
            const double t = double(i) / count;
            hits.insert(hits.end(), {40.0 + 3.0 * t, -25.0 - t, 60.0 + 2.0 * t});
        }
        double diameter = 0, point[3], axis[3], length, form, angle, apex[3], end1[3], end2[3];
        EXPECT_EQ(FitCylinder(View(hits), diameter, point, axis, length, form), -1) << count;
        EXPECT_EQ(FitCone(View(hits), angle, apex, axis, end1, end2, length, form), -1) << count;
    }
}

TEST_F(FitTest, ConeStartRule) {
    struct Case {
        double r2;
        bool fromApex;
    } cases[] = {{4.0, true}, {6.0, false}, {5.0, false}};
    for (const Case& c : cases) {
        std::vector<double> hits = ConeSections(10.0, c.r2, 3.0, 4);
        // The fourth hit of the first section lies off the cone: the apex start, from the circles through
        // the first and the last three hits, does not see it; the regression over all hits does.
        hits[9] += 0.5;
        FitMatrix x(View(hits), 1);
        double centroid[3];
        FitCenterPoints(x, centroid);
        FitVector params;
        ASSERT_TRUE(FitConeStart(x, x, params));
        const double k = params[8];
        if (c.fromApex) {
            // The apex of sections 10 and 4 three apart lies 5 above the first: the start's radius is 0 there.
            double apex[3] = {1.0 - centroid[0], -2.0 - centroid[1], 9.0 - centroid[2]}, d[3];
            EXPECT_NEAR(k, -2.0, 1e-12);
            EXPECT_NEAR(FitAxisDistance(apex, params.Data() + 3, params.Data()), 0.0, 1e-12);
            VecSub(d, apex, params.Data() + 3, 3);
            EXPECT_NEAR(params[7] + k * VecDot(d, params.Data(), 3), 0.0, 1e-12);
        } else {
            EXPECT_GT(std::fabs(k - (c.r2 - 10.0) / 3.0), 1e-3);
            EXPECT_GT(params[7], 0.0);
        }
    }
}

TEST_F(FitTest, ConeReproducesTheCone) {
    for (double r2 : {4.0, 6.0}) {
        std::vector<double> hits = ConeSections(10.0, r2, 3.0, 4);
        double angle, apex[3], axis[3], end1[3], end2[3], length, form;
        ASSERT_EQ(FitCone(View(hits), angle, apex, axis, end1, end2, length, form), 1);
        double k = (10.0 - r2) / 3.0;
        EXPECT_NEAR(angle, 2 * std::atan(k), 1e-9);
        EXPECT_NEAR(apex[0], 1.0, 1e-9);
        EXPECT_NEAR(apex[2], 4.0 + 10.0 / k, 1e-9);
        EXPECT_NEAR(std::fabs(axis[2]), 1.0, 1e-12);
        EXPECT_NEAR(form, 0.0, 1e-9);
        EXPECT_NEAR(length, 3.0, 1e-9);
        EXPECT_NEAR(std::min(end1[2], end2[2]), 4.0, 1e-9);
    }
    std::vector<double> six = ConeSections(10.0, 4.0, 3.0, 3);
    double angle, apex[3], axis[3], end1[3], end2[3], length, form;
    EXPECT_EQ(FitCone(View(six), angle, apex, axis, end1, end2, length, form), -2);
    EXPECT_EQ(FitCone(HitView(), angle, apex, axis, end1, end2, length, form), -1);
}

TEST_F(FitTest, SolverResidualsAndConstraints) {
    // Hits on the unit cylinder about Z: at the true parameters every residual is 0.
    std::vector<double> hits = {1, 0, 0, 0, 1, 1, -1, 0, 2, 0, -1, 3, 0.6, 0.8, 4, -0.8, 0.6, 5};
    FitMatrix x(View(hits), 1);
    FitVector params(7, 1);
    params[3] = 2.0;   // not yet unit
    params[6] = 0.5;   // an axis point off the normal plane
    params[7] = 1.0;
    FitSplitJacobian split;
    FitResiduals(kFitKindCylinder, x, params, split);
    EXPECT_EQ(params[3], 1.0);
    EXPECT_EQ(params[6], 0.0);
    EXPECT_NEAR(split.SumSquares(), 0.0, 1e-28);
    EXPECT_EQ(split.J2().At(2, 3), 2.0);  // d(|a|^2 - 1)/da_z
    EXPECT_EQ(split.J2().At(1, 6), 1.0);  // d(a . P0)/dP0_z
    EXPECT_EQ(split.Normal().At(7, 7), 6.0);
    EXPECT_EQ(split.C()[2], 0.0);

    // From a poor start the solver finds the cylinder again.
    params[1] = 0.1;
    params[4] = 0.2;
    params[7] = 1.3;
    ASSERT_EQ(FitConstrained(kFitKindCylinder, x, params, 7, 2), 0);
    EXPECT_NEAR(params[7], 1.0, 1e-9);
    EXPECT_NEAR(std::fabs(params[3]), 1.0, 1e-12);

    // A hit on the axis leaves no direction: the solver gives up at once instead of iterating on NaN.
    std::vector<double> onAxis = hits;
    onAxis[0] = 0.0;
    FitMatrix y(View(onAxis), 1);
    FitVector exact(7, 1);
    exact[3] = 1.0;
    exact[7] = 1.0;
    EXPECT_EQ(FitConstrained(kFitKindCylinder, y, exact, 7, 2), -1);
}
}  // namespace
