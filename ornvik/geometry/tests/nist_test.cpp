#include <gtest/gtest.h>
#include <gtest/gtest-spi.h>
#include <cmath>
#include <numbers>
#include <random>
#include <string>
#include <vector>
#include "ornvik/geometry/fit.h"
#include "ornvik/geometry/geometryhooks.h"
#include "ornvik/geometry/math.h"
#include "ornvik/geometry/pcs.h"
#include "ornvik/geometry/planegeom.h"
#include "nistdata.h"

namespace {
constexpr double kPi = std::numbers::pi;
using DataSet = NistDataSet;

double AngleBetweenLines(const double* a, const double* b) {
    double x[3];
    VecCross(x, a, b, 3);
    return std::atan2(VecNorm(x, 3), std::fabs(VecDot(a, b, 3)));
}

class NistTest : public testing::Test {
protected:
    void SetUp() override {
        SetGeometryHooks({});
        ResetPcsTable(false);
    }
};

void LoadAMissingPair() {
    DataSet set;
    EXPECT_FALSE(LoadNist("Cone", "con99", 8, set));
}

TEST_F(NistTest, AMissingPairFailsWithItsName) {
    EXPECT_NONFATAL_FAILURE(LoadAMissingPair(), "Cone/con99.ds");
}

void ExpectCylinder(const DataSet& set, const std::string& name, double tolerance) {
    double diameter, point[3], axis[3], length, form;
    ASSERT_EQ(FitCylinder(set.View(), diameter, point, axis, length, form), 1) << name;
    const double size = set.fit[6];
    EXPECT_NEAR(diameter, size, tolerance * size) << name;
    EXPECT_LT(AngleBetweenLines(axis, &set.fit[3]), tolerance) << name;
    EXPECT_LT(DistancePointToLine(&set.fit[0], point, axis), tolerance * size) << name;
}

TEST_F(NistTest, CylindersReproduceTheReference) {
    // In the files' order the steps shrink well below the convergence rule's 1e-6 of the parameters.
    for (const char* name : {"cyl4", "cyl14", "cyl29"}) {
        DataSet set;
        if (LoadNist("Cylinder", name, 7, set)) ExpectCylinder(set, name, 1e-9);
    }
}

TEST_F(NistTest, CylindersConvergeWhateverTheOrderOfTheHits) {
    // Hits in no particular order give start circles that say nothing about the axis.
    std::mt19937 random(17);
    for (const char* name : {"cyl4", "cyl14", "cyl29"}) {
        DataSet set;
        if (!LoadNist("Cylinder", name, 7, set)) continue;
        for (int trial = 0; trial < 10; ++trial) {
            int count = int(set.points.size() / 3);
            for (int i = count - 1; i > 0; --i) {
                int j = std::uniform_int_distribution<int>(0, i)(random);
                for (int c = 0; c < 3; ++c) std::swap(set.points[3 * i + c], set.points[3 * j + c]);
            }
            ExpectCylinder(set, name + std::string(" shuffled"), 1e-7);
        }
    }
}

// The cone fit minimises each hit's radial residual (distance from the axis minus the cone's radius there),
// which is the orthogonal distance divided by the cosine of the half angle; the reference minimises the
// orthogonal distances. The two agree for a slender cone (con22, 3 degrees); for wide cones the factor pulls
// the fit towards a smaller angle, by 0.01 to 0.02 degrees for con13, con24 and con28. Those pairs are
// checked as fits of their own measure: the reference cone must have the larger sum of squared radial
// residuals, and the axis must still agree closely.
struct ConeFit {
    double angle, apex[3], axis[3];
};

// Sums of squared radial and orthogonal residuals of the hits from a cone (apex, unit axis towards the
// hits, half angle).
void ConeSums(const DataSet& set, const double* apex, const double* axis, double half, double& radial,
              double& orthogonal) {
    radial = orthogonal = 0.0;
    for (size_t i = 0; i < set.points.size(); i += 3) {
        double d[3];
        VecSub(d, &set.points[i], apex, 3);
        double h = VecDot(d, axis, 3);
        double rho = std::sqrt(std::max(VecDot(d, d, 3) - h * h, 0.0));
        double e = rho * std::cos(half) - h * std::sin(half);
        orthogonal += e * e;
        radial += (e / std::cos(half)) * (e / std::cos(half));
    }
}

TEST_F(NistTest, ConesAgainstTheReference) {
    struct Case {
        const char* name;
        bool orthogonalAgrees;
    } cases[] = {{"con13", false}, {"con22", true}, {"con24", false}, {"con28", false}};
    for (const Case& c : cases) {
        DataSet set;
        if (!LoadNist("Cone", c.name, 8, set)) continue;
        ConeFit f;
        double end1[3], end2[3], length, form;
        ASSERT_EQ(FitCone(set.View(), f.angle, f.apex, f.axis, end1, end2, length, form), 1) << c.name;
        const double* refPoint = &set.fit[0];
        const double* refAxis = &set.fit[3];
        const double refHalf = set.fit[7] * kPi / 360.0;
        double refApex[3];
        VecLinComb(refApex, 1.0, refPoint, -set.fit[6] / std::sin(refHalf), refAxis, 3);
        // Size: the largest diameter among the hits.
        double size = 0.0;
        for (size_t i = 0; i < set.points.size(); i += 3)
            size = std::max(size, 2 * DistancePointToLine(&set.points[i], refApex, refAxis));
        if (VecDot(f.axis, refAxis, 3) < 0) VecScale(f.axis, -1.0, f.axis, 3);

        if (c.orthogonalAgrees) {
            EXPECT_NEAR(f.angle, 2 * refHalf, 1e-7) << c.name;
            EXPECT_LT(AngleBetweenLines(f.axis, refAxis), 1e-7) << c.name;
            // The surfaces agree: the reference point lies the reference offset s inside the fitted cone.
            double d[3];
            VecSub(d, refPoint, f.apex, 3);
            double h = VecDot(d, f.axis, 3);
            double rho = std::sqrt(std::max(VecDot(d, d, 3) - h * h, 0.0));
            double s = rho * std::cos(f.angle / 2) - h * std::sin(f.angle / 2);
            EXPECT_NEAR(-s, set.fit[6], 1e-7 * size) << c.name;
            continue;
        }
        double fitRadial, fitOrthogonal, refRadial, refOrthogonal;
        ConeSums(set, f.apex, f.axis, f.angle / 2, fitRadial, fitOrthogonal);
        ConeSums(set, refApex, refAxis, refHalf, refRadial, refOrthogonal);
        EXPECT_LT(fitRadial, refRadial) << c.name;
        EXPECT_LT(refOrthogonal, fitOrthogonal) << c.name;
        EXPECT_LT(f.angle, 2 * refHalf) << c.name;
        EXPECT_NEAR(f.angle, 2 * refHalf, 0.03 * kPi / 180) << c.name;
        EXPECT_LT(AngleBetweenLines(f.axis, refAxis), 1e-6) << c.name;
    }
}

// The code '9' line is the orthogonal line in space: it reproduces the reference lines in space and, as the
// 2-D sets lie in coordinate planes, those too.
TEST_F(NistTest, LinesReproduceTheReferenceAsThreeDimensionalLines) {
    const char* const lines[][2] = {
        {"Line2d", "lin2d1"},  {"Line2d", "lin2d2"},  {"Line2d", "lin2d3"},  {"Line2d", "lin2d9"},
        {"Line2d", "lin2d10"}, {"Line2d", "lin2d11"}, {"Line2d", "lin2d12"}, {"Line2d", "lin2d16"},
        {"Line2d", "lin2d17"}, {"Line2d", "lin2d19"}, {"Line2d", "lin2d21"}, {"Line2d", "lin2d27"},
        {"Line3d", "lin3"},    {"Line3d", "lin7"},    {"Line3d", "lin8"},    {"Line3d", "lin18"},
        {"Line3d", "lin26"},
    };
    for (const auto& line : lines) {
        const char* name = line[1];
        DataSet set;
        if (!LoadNist(line[0], name, 6, set)) continue;
        double end1[3], end2[3], direction[3];
        ASSERT_EQ(FitLineFromHits(theProcessPcsTable, set.View(), end1, end2, '9', '9'), 1) << name;
        VecSub(direction, end2, end1, 3);
        const double size = VecNorm(direction, 3);
        EXPECT_LT(AngleBetweenLines(direction, &set.fit[3]), 1e-9) << name;
        EXPECT_LT(DistancePointToLine(&set.fit[0], end1, direction), 1e-9 * size) << name;
    }
}

// The circle fit projects on a coordinate plane of the coordinate system. For cir7 (normal X) and cir18
// (normal Z) that is the machine system; cir5 and cir30 lie in tilted planes and are fitted in a system whose
// Z axis is the reference normal, through the reference centre.
TEST_F(NistTest, CirclesReproduceTheReference) {
    struct Case {
        const char* name;
        bool tilted;
        char plane;
    } cases[] = {{"cir7", false, '6'}, {"cir18", false, '2'}, {"cir5", true, '2'}, {"cir30", true, '2'}};
    for (const Case& c : cases) {
        DataSet set;
        if (!LoadNist("Circle3d", c.name, 7, set)) continue;
        const double* refCentre = &set.fit[0];
        const double* refNormal = &set.fit[3];
        const double size = set.fit[6];
        std::int16_t slot = 0;
        if (c.tilted) {
            slot = 9;
            view_tp& r = PcsTable[slot];
            double x[3], y[3], other[3] = {1, 0, 0};
            VecCross(y, refNormal, other, 3);
            VecNormalize(y, y, 3);
            VecCross(x, y, refNormal, 3);
            VecCopy(r.axes[0], x, 3);
            VecCopy(r.axes[1], y, 3);
            VecNormalize(r.axes[2], refNormal, 3);
            VecCopy(r.origin, refCentre, 3);
        }
        double radius, centre[3];
        char plane = 0;
        ASSERT_EQ(FitCircle(set.View(), radius, centre, slot, plane), 1) << c.name;
        EXPECT_EQ(plane, c.plane) << c.name;
        EXPECT_NEAR(2 * radius, size, 1e-7 * size) << c.name;
        // Only the in-plane coordinates are fitted; the normal one is 0 in the system.
        double fitted[3], reference[3];
        McsToPcs(fitted, centre, slot, 1);
        McsToPcs(reference, refCentre, slot, 1);
        int normal = c.plane == '6' ? 0 : 2;
        for (int axis = 0; axis < 3; ++axis) {
            if (axis == normal) continue;
            EXPECT_NEAR(fitted[axis], reference[axis], 1e-7 * size) << c.name << " " << axis;
        }
    }
}
}  // namespace
