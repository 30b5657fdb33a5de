/*
 * Checks the plane, sphere, form, orientation and quick-circle routines on plain coordinate arrays
 * wrapped in a HitView, with no measuring session or host. The least-squares fits go through
 * shared case tables and the NIST planes; the other tests use small hit sets whose answers can be
 * worked out by hand. In these tests a fit returns 1 when it has run, -1 for an empty view and -2
 * for too few hits, so a degenerate shape has to be read from the fitted values instead. The
 * current coordinate system is global, which is why the fixture puts slot 0 back after each test.
 */
#include <array>
#include "measuretest.h"
#include "ornvik/geometry/tests/fitcases.h"
#include "ornvik/geometry/tests/nistdata.h"
#include "ornvik/geometry/planegeom.h"
#include "ornvik/measure/planefit.h"

namespace {
// Gives both fits the one signature the case tables call. What a shape lacks stays zero in the
// result: a plane reports radius 0 and a sphere the normal (0, 0, 0).
bool FitPlaneOrSphere(const fitcases::Case& c, const std::vector<double>& hits, fitcases::Feature& out) {
    // A HitView counts hits, not numbers: 12 values in the flat array are 4 hits.
    const HitView view(hits.data(), int(hits.size() / 3));
    double point[3], normal[3] = {0, 0, 0}, form = 0, radius = 0;
    if (c.shape == fitcases::Shape::Plane) {
        if (FitPlane(view, normal, point, form, 'M', 0, false) != 1) return false;
    } else if (FitSphere(view, point, radius) != 1) {
        return false;
    }
    for (int k = 0; k < 3; ++k) {
        out.point[k] = point[k];
        out.normal[k] = normal[k];
    }
    out.radius = radius;
    return true;
}

// Runs the fits with a turned part system current, so that a fit which mixed up part and machine
// coordinates would miss the expected feature.
class FitAccuracy : public testing::Test {
protected:
    void SetUp() override {
        ResetPcsTable(false);
        fitcases::UseTurnedSystem();
    }
    void TearDown() override { CurrentPcsSlot = 0; }
};

TEST_F(FitAccuracy, PlanesAndSpheresAreTheLeastSquaresFeature) {
    fitcases::RunTable({fitcases::Shape::Plane, fitcases::Shape::Sphere}, FitPlaneOrSphere);
}

TEST_F(FitAccuracy, PlanesAndSpheresMoveAndScaleWithTheirHits) {
    fitcases::RunMotions({fitcases::Shape::Plane, fitcases::Shape::Sphere}, FitPlaneOrSphere);
}

TEST(PlaneFit, ReproducesTheNistPlanes) {
    for (const char* name : {"pla23", "pla26"}) {
        NistDataSet set;
        if (!LoadNist("Plane", name, 6, set)) continue;
        double n[3], p[3], form = 0;
        ASSERT_EQ(FitPlane(set.View(), n, p, form, 'M', 0, false), 1) << name;
        // Size: the largest distance of a hit from the reference point.
        double size = 0, cross[3], offset[3];
        for (int i = 0; i < set.View().GetCount(); ++i)
            size = std::max(size, PointDistance(set.View().At(i), &set.fit[0], 3));
        // The first three values of the reference fit are a point, the next three the normal. The
        // length of the cross product is the sine of the angle between the normals, so a normal of
        // opposite sign passes too.
        VecCross(cross, n, &set.fit[3], 3);
        EXPECT_LT(VecNorm(cross, 3), 1e-9) << name;
        // Two fits of one plane may name different points on it, so the distance is taken along
        // the normal alone, and its limit grows with the size of the data.
        VecSub(offset, &set.fit[0], p, 3);
        EXPECT_LT(std::fabs(VecDot(offset, n, 3)), 1e-9 * size) << name;
    }
}

// Flatness is the distance from the lowest to the highest hit about the fitted plane. Heights
// alternating by 0.001 round a square leave that plane level at 0, which gives 0.002.
TEST(PlaneFit, FormIsTheFlatnessNotASumOfSquares) {
    struct Case {
        std::vector<double> heights;
        double flatness;
    } cases[] = {
        {{0, 0, 0, 0}, 0.0},
        {{0.001, -0.001, 0.001, -0.001}, 0.002},
        // Many hits with small deviations: the sum of squares would stay far below 0.001.
        {{0.0006, -0.0006, 0.0006, -0.0006, 0.0006, -0.0006, 0.0006, -0.0006}, 0.0012},
    };
    for (const Case& c : cases) {
        std::vector<double> xyz;
        static const double kCorners[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
        // Each further group of four repeats the unit square 2 along X: hit 5 is corner 1 of the
        // second square, at (3, 0).
        for (size_t i = 0; i < c.heights.size(); ++i)
            xyz.insert(xyz.end(), {kCorners[i % 4][0] + 2.0 * double(i / 4), kCorners[i % 4][1], c.heights[i]});
        // The form starts at 999 so that a fit which never writes it fails even the case of
        // flatness 0.
        double n[3], p[3], form = 999;
        ASSERT_EQ(FitPlane(HitView(xyz.data(), int(c.heights.size())), n, p, form, 'M', 0, false), 1);
        EXPECT_NEAR(form, c.flatness, 1e-9);
        EXPECT_GT(n[2], 0.99);
    }
}

TEST(PlaneFit, CountsAndSelectors) {
    const double xyz[] = {0, 0, 1, 1, 0, 1.2, 0, 1, 1, 1, 1, 1.2};
    double n[3], p[3], form = 0;
    EXPECT_EQ(FitPlane(HitView(), n, p, form, 'M', 0, false), -1);
    EXPECT_EQ(FitPlane(HitView(xyz, 2), n, p, form, 'M', 0, false), -2);
    // With the last argument true, three hits are too few for 'M', while two are enough for 'E' on
    // the next line.
    EXPECT_EQ(FitPlane(HitView(xyz, 3), n, p, form, 'M', 0, true), -2);
    EXPECT_EQ(FitPlane(HitView(xyz, 2), n, p, form, 'E', 0, true), 1);
    // Opposite corners share a height, so the least-squares plane is level at 1.1 with hits 0.1 to
    // either side. The two boundary selectors shift it to the outermost hits, 0.2 apart, and the
    // one named upper gives the smaller Z.
    const double flat[] = {0, 0, 1, 1, 0, 1.2, 0, 1, 1.2, 1, 1, 1};
    ASSERT_EQ(FitPlane(HitView(flat, 4), n, p, form, 'M', kUpperBoundaryPlane, false), 1);
    double low = p[2];
    ASSERT_EQ(FitPlane(HitView(flat, 4), n, p, form, 'M', kLowerBoundaryPlane, false), 1);
    EXPECT_NEAR(p[2] - low, 0.2, 1e-9);
}

TEST(SphereFit, CentreAndRadiusOfExactHits) {
    const double r = 2.0, c[3] = {1, -2, 3};
    std::vector<double> xyz;
    for (const auto& d : std::vector<std::array<double, 3>>{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {-1, 0, 0}, {0, 0.6, -0.8}})
        for (int k = 0; k < 3; ++k) xyz.push_back(c[k] + r * d[k]);
    double centre[3], radius = 0;
    ASSERT_EQ(FitSphere(HitView(xyz.data(), 5), centre, radius), 1);
    EXPECT_NEAR(radius, 2.0, 1e-6);
    for (int k = 0; k < 3; ++k) EXPECT_NEAR(centre[k], c[k], 1e-6);
    EXPECT_EQ(FitSphere(HitView(xyz.data(), 3), centre, radius), -2);
    EXPECT_EQ(FitSphere(HitView(), centre, radius), -1);
    EXPECT_NEAR(RadialFormError(c, HitView(xyz.data(), 5), '9', 0), 0.0, 1e-12);
}

// Coincident hits still return 1; the radius of exactly 0 is what tells the caller there is no
// sphere. The positions away from the origin check that rounding does not leave a tiny radius
// instead.
TEST(SphereFit, HitsThatCoincideGiveNoSphereWhereverTheyAre) {
    for (const std::array<double, 3> p : {std::array<double, 3>{0, 0, 0}, {20.0, 10.0, 3.55}, {-4321.1, 1e4, 0.3}}) {
        std::vector<double> xyz;
        for (int n = 0; n < 5; ++n) xyz.insert(xyz.end(), p.begin(), p.end());
        double centre[3], radius = 1.0;
        ASSERT_EQ(FitSphere(HitView(xyz.data(), 5), centre, radius), 1);
        EXPECT_EQ(radius, 0.0) << p[0];
    }
}

// The expected dimension is the index of the layout: 0 for a spot, 1 for a line, 2 for a plane, 3
// for space. An empty view gives -1.
TEST(HitSpan, CoincidentLinePlaneAndSpaceAtEveryScaleAndPosition) {
    for (double scale : {1e-6, 1.0, 1e6})
        for (double offset : {0.0, 1e3}) {
            const double o[3] = {offset, -2.0 * offset, 0.5 * offset};
            std::vector<double> xyz[4];
            for (int n = 1; n <= 6; ++n) {
                const double t = n;
                // The third row lies in the plane z = x + y; the fourth climbs steadily while it
                // turns, so no plane holds its six hits.
                const double along[4][3] = {{0, 0, 0},
                                            {0.3 * t, 0.4 * t, 0.5 * t},
                                            {std::cos(t), std::sin(t), std::cos(t) + std::sin(t)},
                                            {std::cos(t), std::sin(t), t / 6.0}};
                for (int d = 0; d < 4; ++d)
                    for (int k = 0; k < 3; ++k) xyz[d].push_back(o[k] + scale * along[d][k]);
            }
            for (int d = 0; d < 4; ++d)
                EXPECT_EQ(HitDimensions(HitView(xyz[d].data(), 6)), d) << scale << " at " << offset;
        }
    EXPECT_EQ(HitDimensions(HitView()), -1);
}

TEST(RadialForm, DropsTheCoordinateAlongThePlaneNormal) {
    const double centre[3] = {0, 0, 0};
    const double xyz[] = {1, 0, 5, 0, 1.1, -5, -1, 0, 0};
    // With '2' the Z values drop out and the distances are 1, 1.1 and 1, a spread of 0.1. With '9'
    // Z counts, the distances are about 5.10, 5.12 and 1, and the spread passes 4.
    EXPECT_NEAR(RadialFormError(centre, HitView(xyz, 3), '2', 0), 0.1, 1e-12);
    EXPECT_GT(RadialFormError(centre, HitView(xyz, 3), '9', 0), 4.0);
    EXPECT_EQ(RadialFormError(centre, HitView(), '2', 0), 0.0);
}

// A code on the normal's own axis is kept and decides the sign: '2' ends at +Z, '8' at -Z, '1' at
// +Y and '9' at -Y. When the axes differ, as for a normal along X with '2', the normal stays and
// the code becomes '6'.
TEST(OrientNormal, PointsAgainstTheTravel) {
    CPcsTable machine;  // the machine system current
    struct Case {
        double n[3];
        char code, newCode;
        double sign;
    } cases[] = {
        {{0, 0, 1}, '2', '2', 1}, {{0, 0, 1}, '8', '8', -1}, {{0, 0, -1}, '2', '2', -1},
        {{1, 0, 0}, '2', '6', 1}, {{0, -1, 0}, '1', '1', -1}, {{0, -1, 0}, '9', '9', 1},
    };
    for (const Case& c : cases) {
        double n[3] = {c.n[0], c.n[1], c.n[2]};
        char code = c.code;
        OrientPlaneNormal(machine, n, code);
        EXPECT_EQ(code, c.newCode);
        // Each normal has a single component other than zero, so the sum is that component with
        // its sign.
        EXPECT_EQ(n[0] + n[1] + n[2], c.sign * (c.n[0] + c.n[1] + c.n[2]));
    }
}

TEST(QuickCircle, FewerThanThreeHitsWriteOnlyTheSlot) {
    CPcsTable machine;
    // The odd starting values show what was written: with two hits the slot goes from 5 to 0 and
    // the radius keeps its -7.
    double centre[3] = {9, 9, 9}, radius = -7;
    std::int16_t slot = 5;
    char plane = 'x';
    const double xyz[] = {1, 0, 0, 0, 1, 0};
    FitCircleFromHits(machine, HitView(xyz, 2), centre, radius, slot, plane);
    EXPECT_EQ(slot, 0);
    EXPECT_EQ(radius, -7);
    const double ring[] = {1, 0, 2, 0, 1, 2, -1, 0, 2, 0, -1, 2};
    FitCircleFromHits(machine, HitView(ring, 4), centre, radius, slot, plane);
    EXPECT_NEAR(radius, 1.0, 1e-6);
    EXPECT_NEAR(centre[0], 0.0, 1e-6);
    EXPECT_EQ(plane, '2');
}
}  // namespace
