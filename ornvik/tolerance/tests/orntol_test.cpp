// The geometric tolerance evaluators on hand-made records, on the NIST reference pairs, and at inch and
// millimetre scale in any order of the points.
#include <gtest/gtest.h>
#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <numbers>
#include <random>
#include <vector>
#include "framework/core/clock.h"
#include "framework/core/stringtable.h"
#include "framework/gui/tests/support/guitest.h"
#include "ornvik/geometry/fit.h"
#include "ornvik/geometry/math.h"
#include "ornvik/geometry/pcs.h"
#include "ornvik/geometry/tests/nistdata.h"
#include "ornvik/measure/planefit.h"
#include "ornvik/model/enttp.h"
#include "ornvik/model/featrecords.h"
#include "ornvik/model/systemstate.h"
#include "ornvik/tolerance/orntol.h"
#include "ornvik/ui/genmsgbox.h"

namespace {
// Records are built from two reference vectors and a list of points, passed to the evaluators, and
// the returned zone is compared with one worked out by hand or computed separately from the NIST
// reference fit. The vectors and points are machine coordinates, while the location member is read
// in the record's own PCS slot. Slots live in the global PcsTable, so a test that evaluates or
// transforms in a turned or shifted slot sets it up first. Input that cannot be evaluated is
// expected to give kGdtNotEvaluable, and a feature standing the wrong way to its datum gives
// maxLimit.
constexpr std::int16_t kSlotA = 9, kSlotB = 10;
using Points = std::vector<std::array<double, 3>>;

class OrnTolTest : public GuiTest {
protected:
    void SetUp() override {
        GuiTest::SetUp();
        // With the clock under manual control a warning box stays up until a test advances the
        // time, so its closing can be checked without waiting.
        CClock::SetManual(true);
        ResetPcsTable(false);
        CurrentPcsSlot = 0;
        // The orientation evaluators return this global for a wholly wrong orientation, and the
        // tests compare against it, so it is fixed here.
        maxLimit = 100000000.0;
    }
    void TearDown() override {
        // A warning may still be open when a test ends. It is closed before the base class takes
        // the GUI down, so that it cannot show up as the current box in the next test.
        GenMsgBox::CloseCurrent();
        ResetPcsTable(false);
        GuiTest::TearDown();
    }

    // A record of the kind with its two kind-block vectors and its points, all machine coordinates.
    ent_tp& Feature(std::int16_t kind, char plane, const double* first, const double* second, const Points& points,
                    std::int16_t slot = 0) {
        // The records are held by pointer, so a reference returned earlier stays valid when the
        // vector grows. Tests depend on this when they keep a feature and its datum side by side.
        auto& f = *m_features.emplace_back(std::make_unique<ent_tp>());
        f.kind = kind;
        f.plane = plane;
        f.pcsSlot = slot;
        // The line members are written whatever the kind is. This relies on the kinds keeping
        // their two vectors in the same place: tests later reach the second one as plane.normal or
        // cylinder.axisEnd.
        VecCopy(f.block.line.start, first, 3);
        VecCopy(f.block.line.end, second, 3);
        if (!points.empty()) {
            f.hits = new CObList;
            for (const auto& p : points) {
                auto* h = new hit_tp;
                VecCopy(h->point, p.data(), 3);
                f.hits->AddTail(h);
            }
        }
        return f;
    }
    ent_tp& Line(const Points& points, char plane = '2', std::int16_t slot = 0) {
        // The first and last points become the stored ends, so the list must not be empty and its
        // order matters.
        return Feature(kKindLine, plane, points.front().data(), points.back().data(), points, slot);
    }

    // Slot turned 90 degrees about machine X: its Y is the machine's Z.
    static void TurnAboutX(std::int16_t slot, const double* origin) {
        view_tp& v = PcsTable[slot];
        v.Reset();
        VecCopy(v.origin, origin, 3);
        // Each row is one PCS axis in machine coordinates. The third, (0, -1, 0), makes the PCS Z
        // run along the machine's negative Y.
        const double axes[3][3] = {{1, 0, 0}, {0, 0, 1}, {0, -1, 0}};
        std::copy(&axes[0][0], &axes[0][0] + 9, &v.axes[0][0]);
        v.SetComplete();
    }
    // Moves the slot's origin and leaves the axes as Reset sets them.
    static void Shift(std::int16_t slot, double x, double y, double z) {
        view_tp& v = PcsTable[slot];
        v.Reset();
        Set3(v.origin, x, y, z);
        v.SetComplete();
    }

    std::vector<std::unique_ptr<ent_tp>> m_features;
};

Points FromNist(const NistDataSet& set) {
    // The set keeps its coordinates as one flat run of triples, so point i starts at index 3 * i.
    Points p(set.points.size() / 3);
    for (size_t i = 0; i < p.size(); ++i) std::copy_n(&set.points[3 * i], 3, p[i].data());
    return p;
}

// The diagonal of the box around the points, used to scale the allowed error to the size of the
// part. It reads p[0], so the list must not be empty.
double Extent(const Points& p) {
    double lo[3], hi[3];
    for (int c = 0; c < 3; ++c) {
        lo[c] = hi[c] = p[0][c];
        for (const auto& q : p) lo[c] = std::min(lo[c], q[c]), hi[c] = std::max(hi[c], q[c]);
    }
    double d[3] = {hi[0] - lo[0], hi[1] - lo[1], hi[2] - lo[2]};
    return VecNorm(d, 3);
}

TEST_F(OrnTolTest, FlatnessIsThePeakToValleyAboutTheFittedPlane) {
    for (const char* name : {"pla23", "pla26"}) {
        NistDataSet set;
        if (!LoadNist("Plane", name, 6, set)) continue;
        double normal[3], point[3], form;
        ASSERT_EQ(FitPlane(set.View(), normal, point, form, 'M', 0, false), 1) << name;
        const Points p = FromNist(set);
        // The record carries the plane from FitPlane, while the expected zone below is measured
        // about the reference plane of the data set. The two agree only if both the fit and the
        // evaluator are right.
        ent_tp& plane = Feature(kKindPlane, '9', point, normal, p);
        double lo, hi;
        const double flatness = EvalFlatness(plane, lo, hi, true);

        double n[3];
        // The reference fit holds a point in its first three values and the normal in the next
        // three. The normal is brought to unit length so that the dot products below are true
        // distances.
        VecNormalize(n, &set.fit[3], 3);
        double nlo = 1e300, nhi = -1e300;
        for (const auto& q : p) {
            double d[3];
            VecSub(d, q.data(), &set.fit[0], 3);
            nlo = std::min(nlo, VecDot(d, n, 3)), nhi = std::max(nhi, VecDot(d, n, 3));
        }
        EXPECT_NEAR(flatness, nhi - nlo, 1e-9 * Extent(p)) << name;
        EXPECT_NEAR(hi - lo, flatness, 1e-12 * Extent(p)) << name;

        // About the stored plane and no other: tilting it widens the zone.
        double tilted[3] = {normal[0] + 0.01, normal[1], normal[2]};
        VecCopy(plane.block.plane.normal, tilted, 3);
        EXPECT_GT(EvalFlatness(plane, lo, hi, true), flatness + 1e-6 * Extent(p)) << name;
    }
}

TEST_F(OrnTolTest, CylindricityIsTheRadialRangeAboutTheFittedAxis) {
    for (const char* name : {"cyl14", "cyl29"}) {
        NistDataSet set;
        if (!LoadNist("Cylinder", name, 7, set)) continue;
        double diameter, point[3], axis[3], length, form;
        ASSERT_EQ(FitCylinder(set.View(), diameter, point, axis, length, form), 1) << name;
        const Points p = FromNist(set);
        double end[3];
        // The far end of the axis is the fitted point moved by the length along the axis
        // direction.
        VecLinComb(end, 1.0, point, length, axis, 3);
        ent_tp& cylinder = Feature(kKindCylinder, '9', point, end, p);
        const double cylindricity = EvalCylindricity(cylinder, false);

        double u[3];
        VecNormalize(u, &set.fit[3], 3);
        double lo = 1e300, hi = -1e300;
        for (const auto& q : p) {
            double d[3], r[3];
            VecSub(d, q.data(), &set.fit[0], 3);
            // Taking away the part of d that runs along the axis leaves the part across it, whose
            // length is the point's distance from the axis.
            VecLinComb(r, 1.0, d, -VecDot(d, u, 3), u, 3);
            lo = std::min(lo, VecNorm(r, 3)), hi = std::max(hi, VecNorm(r, 3));
        }
        EXPECT_NEAR(cylindricity, hi - lo, 1e-7 * set.fit[6]) << name;

        // Moving one end changes the stored axis but not the points, so a wider result shows that
        // the evaluator measures about the stored axis and does not fit its own.
        cylinder.block.cylinder.axisEnd[0] += 0.01 * set.fit[6];
        EXPECT_GT(EvalCylindricity(cylinder, false), cylindricity + 1e-4 * set.fit[6]) << name;
    }
}

TEST_F(OrnTolTest, StraightnessAndLineForm) {
    EXPECT_EQ(EvalStraightness(Line({{0, 0, 0}, {1, 1, 0}, {2, 2, 0}}), false), 0.0);
    // The ends lie on y = 0, so the deviations are the y values. The band runs from -0.002 to
    // 0.001 and is 0.003 wide.
    EXPECT_NEAR(EvalStraightness(Line({{0, 0, 0}, {2, 0.001, 0}, {4, -0.002, 0}, {10, 0, 0}}), false), 0.003, 1e-15);
    // A straight line across the planes: its band lies wholly in the projection plane.
    EXPECT_NEAR(EvalStraightness(Line({{0, 0, 0}, {4, 4, 0}, {7, 7, 0}, {10, 10, 0}}, '9'), false), 0.0, 1e-14);
    // In a plane where the line has no length there is no band.
    EXPECT_EQ(EvalStraightness(Line({{0, 0, 0}, {0, 0, 5}}, '2'), false), kGdtNotEvaluable);
    ent_tp& none = Line({{0, 0, 0}, {1, 0, 0}});
    // The ends stay in the record but the points are gone. The ends alone must not pass as a
    // perfectly straight line.
    DeleteObList(&none.hits, 'H');
    EXPECT_EQ(EvalStraightness(none, false), kGdtNotEvaluable);

    const double a[3] = {0, 0, 0}, b[3] = {10, 10, 0};
    const double two[] = {0, 0, 0, 10, 10, 0};
    EXPECT_EQ(LineFormFromHits(HitView(two, 2), a, b, 0, '2'), 0.0);
    // An empty view, and a valid pointer with a count of zero, both count as nothing to measure.
    // Returning 0.0 would read as a perfect form.
    EXPECT_EQ(LineFormFromHits(HitView(), a, b, 0, '2'), kGdtNotEvaluable);
    EXPECT_EQ(LineFormFromHits(HitView(two, 0), a, b, 0, '2'), kGdtNotEvaluable);
    const double bent[] = {0, 0, 0, 5, 5, 0.5, 10, 10, 0};
    // The middle point stands 0.5 above the midpoint (5, 5, 0) and the others lie on the line, so
    // the band runs from 0 to 0.5.
    EXPECT_NEAR(LineFormFromHits(HitView(bent, 3), a, b, 0, '9'), 0.5, 1e-14);
}

TEST_F(OrnTolTest, FewPointsWarnOutsideARunAndEvaluateAllTheSame) {
    Points p;
    for (int i = 0; i < 10; ++i) p.push_back({double(i), 0.0, 0.0});
    ent_tp& line = Line(p);
    // Ten points are below the suggested 16. The value comes back while the warning is still on
    // the screen, so the evaluator does not wait for the box to be closed.
    EXPECT_EQ(EvalStraightness(line, false), 0.0);
    GenMsgBox* box = GenMsgBox::Current();
    ASSERT_NE(box, nullptr);
    CString text;
    box->GetDlgItemText(GenMsgBox::IDC_MESSAGE, text);
    EXPECT_EQ(text, AfxLoadString(kIdsSuggestedPoints));
    EXPECT_EQ(text, "A minimum of 16 Points is suggested for this function.");
    // Nobody presses a button here: the box goes away by itself once the manual clock has moved on
    // far enough.
    AdvanceClock(5200, 50);
    EXPECT_EQ(GenMsgBox::Current(), nullptr);

    // A run asks for no warning.
    EXPECT_EQ(EvalStraightness(line, true), 0.0);
    EXPECT_EQ(GenMsgBox::Current(), nullptr);
    double lo, hi;
    const double x[3] = {0, 0, 0}, z[3] = {0, 0, 1};
    // This plane also has only ten points, so without the run flag the count would be as low as
    // the one that raised the warning above.
    EvalFlatness(Feature(kKindPlane, '2', x, z, p), lo, hi, true);
    EXPECT_EQ(GenMsgBox::Current(), nullptr);
}

TEST_F(OrnTolTest, FlatnessReportsItsExtremes) {
    // The normal has length 2 on purpose. Unless the evaluator normalizes it, the heights -0.0005
    // and 0.0007 about z = 3 would come out doubled.
    const double origin[3] = {1, 2, 3}, normal[3] = {0, 0, 2};
    ent_tp& plane = Feature(kKindPlane, '2', origin, normal, {{0, 0, 2.9995}, {5, 0, 3.0}, {0, 5, 3.0007}});
    double lo, hi;
    EXPECT_NEAR(EvalFlatness(plane, lo, hi, true), 0.0012, 1e-15);
    EXPECT_NEAR(lo, -0.0005, 1e-15);
    EXPECT_NEAR(hi, 0.0007, 1e-15);
}

TEST_F(OrnTolTest, CircularityByKind) {
    const double zero[3] = {0, 0, 0}, centre[3] = {1, 1, 7};
    const Points p = {{2, 1, 7}, {1, 2.01, 0}, {0, 1, 7}};
    EXPECT_EQ(EvalCircularity(Feature(kKindPoint, '2', zero, centre, p)), kGdtNotEvaluable);
    // The centre comes from the second vector, and the radii are 1, 1.01 and 1. The second point
    // lies at z = 0 while the centre is at z = 7, so the distance has to be taken in the XY plane
    // for the result to be 0.01.
    EXPECT_NEAR(EvalCircularity(Feature(kKindCircle, '2', zero, centre, p)), 0.01, 1e-14);
    // A sphere's centre is its first vector, measured in space.
    ent_tp& sphere = Feature(kKindSphere, '2', centre, zero, {{2, 1, 7}, {1, 1, 8.02}});
    // The radii in space are 1 and 8.02 - 7 = 1.02. Here the height counts, unlike in the circle
    // above.
    EXPECT_NEAR(EvalCircularity(sphere), 0.02, 1e-14);
}

TEST_F(OrnTolTest, NominalDirections) {
    double d[3];
    // The angle is added to that of the datum axis: Y stands at 90 degrees, and 30 more gives 120.
    ASSERT_EQ(NominalLineDirection(d, kDatumAxisY, kDatumPlaneXY, 30.0, 0), 0);
    EXPECT_NEAR(d[0], std::cos(120.0 * std::numbers::pi / 180.0), 1e-15);
    EXPECT_NEAR(d[1], std::sin(120.0 * std::numbers::pi / 180.0), 1e-15);
    EXPECT_EQ(d[2], 0.0);
    // 64 is not a datum plane code, and the functions report that with -1 instead of 0.
    EXPECT_EQ(NominalLineDirection(d, kDatumAxisX, 64, 30.0, 0), -1);
    EXPECT_EQ(NominalPlaneNormal(d, 64, 16, 30.0, 0.0, 0), -1);
    // Both angles of an XY datum: the halved Z of the sum.
    ASSERT_EQ(NominalPlaneNormal(d, kDatumPlaneXY, 48, 0.0, 0.0, 0), 0);
    EXPECT_NEAR(d[2], 1.0, 1e-15);
    // The normal turns with the PCS.
    TurnAboutX(kSlotA, d);
    ASSERT_EQ(NominalPlaneNormal(d, kDatumPlaneXY, 16, 0.0, 0.0, kSlotA), 0);
    // The PCS Z axis of the turned slot is the machine's negative Y.
    EXPECT_NEAR(d[1], -1.0, 1e-15);
}

TEST_F(OrnTolTest, LineAngularityIsASignedBand) {
    ent_tp& line = Line({{0, 0.001, 0}, {5, -0.001, 0}, {10, 0.001, 0}}, 'A');
    // The points lie at y = 0.001, -0.001 and 0.001 about the X direction, which makes a band of
    // 0.002.
    EXPECT_NEAR(EvalLineAngularity(line, kDatumAxisX, kDatumPlaneXY, 0.0, 0.0), 0.002, 1e-15);
    // A reference length scales the band by its share of the line's length: 0.002 * 5 / 10 =
    // 0.001. Zero, as in the line above, leaves the band unscaled.
    EXPECT_NEAR(EvalLineAngularity(line, kDatumAxisX, kDatumPlaneXY, 0.0, 5.0), 0.001, 1e-15);
    EXPECT_EQ(EvalLineAngularity(line, kDatumAxisX, 64, 0.0, 0.0), kGdtNotEvaluable);
    line.plane = '9';
    // The same points and datum gave a value with plane 'A', so it is the record's plane character
    // that rules out the evaluation.
    EXPECT_EQ(EvalLineAngularity(line, kDatumAxisX, kDatumPlaneXY, 0.0, 0.0), kGdtNotEvaluable);
    // A reference length over a line of no length.
    ent_tp& dot = Line({{1, 1, 0}, {1, 1, 0}}, 'A');
    EXPECT_EQ(EvalLineAngularity(dot, kDatumAxisX, kDatumPlaneXY, 0.0, 1.0), kGdtNotEvaluable);
}

TEST_F(OrnTolTest, PlaneAngularityMeasuresItsAreaInThePcs) {
    const double point[3] = {0, 0, 0}, normal[3] = {0, 0, 1};
    // All points at one X: the area is 1e-7.
    ent_tp& edge = Feature(kKindPlane, '2', point, normal, {{2, 0, 0}, {2, 1, 0.001}, {2, 3, 0}});
    // The small floor stands in for an area of zero, so the division still has a result: 0.001 * 1
    // * 1 / 1e-7 = 10000.
    EXPECT_NEAR(EvalPlaneAngularity(edge, kDatumPlaneXY, 16, 0.0, 0.0, 1.0, 1.0), 0.001 / 1e-7, 1e-6);

    const Points machine = {{0, 0, 0}, {4, 0, 0.001}, {0, 2, 0}, {4, 2, 0.002}};
    const double zone =
        EvalPlaneAngularity(Feature(kKindPlane, '2', point, normal, machine), kDatumPlaneXY, 16, 0.0, 0.0, 2.0, 1.0);
    // The heights span 0.002 over an area of 4 by 2. For a reference area of 2 by 1 the zone is
    // 0.002 * 2 / 8 = 0.0005.
    EXPECT_NEAR(zone, 0.002 * 2.0 / 8.0, 1e-15);
    // The same part set up in a PCS turned about X: its XY plane lies in the machine's ZX plane.
    const double origin[3] = {10, 20, 30};
    TurnAboutX(kSlotA, origin);
    Points turned;
    for (const auto& q : machine) {
        std::array<double, 3> m;
        // The last argument is 1 for a point, which takes the slot's origin, and 0 for the normal
        // below, which is only turned.
        PcsToMcs(m.data(), q.data(), kSlotA, 1);
        turned.push_back(m);
    }
    double n[3];
    PcsToMcs(n, normal, kSlotA, 0);
    ent_tp& inPcs = Feature(kKindPlane, '2', turned[0].data(), n, turned, kSlotA);
    // In machine coordinates the turned part is 4 long in X but just 0.002 deep in Y. The zone
    // matches only when the area is measured in the PCS.
    EXPECT_NEAR(EvalPlaneAngularity(inPcs, kDatumPlaneXY, 16, 0.0, 0.0, 2.0, 1.0), zone, 1e-13);
    // An angle selection of 0 names no angle, so there is no nominal normal to measure against.
    EXPECT_EQ(EvalPlaneAngularity(inPcs, kDatumPlaneXY, 0, 0.0, 0.0, 2.0, 1.0), kGdtNotEvaluable);
}

TEST_F(OrnTolTest, AxisAngularity) {
    const double a[3] = {0, 0, 0}, b[3] = {0.01, 0, 10};
    // The record has no points: an axis is judged by its two end points alone.
    ent_tp& cylinder = Feature(kKindCylinder, '9', a, b, {});
    // The far end is 0.01 off the Z direction, and without a reference length that offset is the
    // zone.
    EXPECT_NEAR(EvalAxisAngularity(cylinder, kDatumPlaneXY, 16, 0.0, 0.0, 0.0), 0.01, 1e-12);
    // With a reference length of 5 the offset is scaled by 5 over the true axis length, hypot(10,
    // 0.01), which gives about 0.005.
    EXPECT_NEAR(EvalAxisAngularity(cylinder, kDatumPlaneXY, 16, 0.0, 0.0, 5.0), 0.05 / std::hypot(10.0, 0.01), 1e-15);
    cylinder.kind = kKindCone;
    EXPECT_NEAR(EvalAxisAngularity(cylinder, kDatumPlaneXY, 16, 0.0, 0.0, 0.0), 0.01, 1e-12);
    cylinder.kind = kKindCircle;
    EXPECT_EQ(EvalAxisAngularity(cylinder, kDatumPlaneXY, 16, 0.0, 0.0, 0.0), kGdtNotEvaluable);
    ent_tp& flat = Feature(kKindCylinder, '9', a, a, {});
    // Both ends are the same point, so the axis has neither a direction nor a length to divide by.
    EXPECT_EQ(EvalAxisAngularity(flat, kDatumPlaneXY, 16, 0.0, 0.0, 1.0), kGdtNotEvaluable);
}

TEST_F(OrnTolTest, Orientation) {
    const double o[3] = {0, 0, 0}, z[3] = {0, 0, 1};
    ent_tp& datumPlane = Feature(kKindPlane, '2', o, z, {{0, 0, 0}});
    ent_tp& upright = Line({{0, 0, 0}, {0.001, 0, 5}, {0, 0, 10}}, 'C');
    // A line square to the datum plane has no meaningful parallelism band, and the result is the
    // limit value, not the not-evaluable one.
    EXPECT_EQ(EvalParallelism(&upright, &datumPlane, 0.0), maxLimit);
    EXPECT_NEAR(EvalPerpendicularity(&upright, &datumPlane, 0.0), 0.001, 1e-12);
    // Half of the line's length of 10 halves the band of 0.001.
    EXPECT_NEAR(EvalPerpendicularity(&upright, &datumPlane, 5.0), 0.0005, 1e-12);
    ent_tp& elsewhere = Feature(kKindPlane, '2', o, z, {{0, 0, 0}}, kSlotA);
    // This datum equals the first one except for its PCS slot, and that difference alone stops the
    // evaluation.
    EXPECT_EQ(EvalPerpendicularity(&upright, &elsewhere, 0.0), kGdtNotEvaluable);
    EXPECT_EQ(EvalPerpendicularity(&upright, nullptr, 0.0), kGdtNotEvaluable);
    // The first argument picks the kind of orientation, and a code that is not known gives no
    // value.
    EXPECT_EQ(EvalLineOrientation(10641, &upright, &datumPlane, 0.0), kGdtNotEvaluable);

    // A plane to a plane: across the datum's normal; a plane parallel to its datum is no perpendicular one.
    ent_tp& top = Feature(kKindPlane, '2', o, z, {{0, 0, 1}, {5, 0, 1.002}, {0, 5, 0.999}});
    // The heights 1, 1.002 and 0.999 span 0.003. The distance of 1 from the datum itself does not
    // count.
    EXPECT_NEAR(EvalParallelism(&top, &datumPlane, 0.0), 0.003, 1e-12);
    EXPECT_EQ(EvalPerpendicularity(&top, &datumPlane, 0.0), maxLimit);

    // An axis to a line.
    const double x[3] = {10, 0, 0}, tilted[3] = {10, 0.02, 0};
    ent_tp& datumLine = Feature(kKindLine, '2', o, x, {});
    ent_tp& axis = Feature(kKindCylinder, '9', o, tilted, {});
    EXPECT_NEAR(EvalParallelism(&axis, &datumLine, 0.0), 0.02, 1e-12);
    // The axis rises 0.02 over a length of about 10, so per unit of length it is 0.002. The wider
    // tolerance allows for the true length being slightly more than 10.
    EXPECT_NEAR(EvalParallelism(&axis, &datumLine, 1.0), 0.002, 1e-6);
}

TEST_F(OrnTolTest, ConcentricityInTheFeaturesPcs) {
    const double o[3] = {0, 0, 0};
    Shift(kSlotA, 1, 1, 1);
    ent_tp& circle = Feature(kKindCircle, '2', o, o, {}, kSlotA);
    Set3(circle.location, 3, 4, 7);
    // The centre (3, 4) is 5 from the PCS origin, and the zone is a diameter, so 10. The height 7
    // is left out, and so is the slot's shift in the machine.
    EXPECT_NEAR(EvalConcentricity(&circle, nullptr), 10.0, 1e-14);
    // The caller owns the datum that MakeDatumFromPcsAxis returns, hence the unique_ptr. An
    // explicit origin datum has to give the same zone as no datum at all.
    std::unique_ptr<ent_tp> origin(MakeDatumFromPcsAxis(kDatumOrigin, kSlotA));
    EXPECT_NEAR(EvalConcentricity(&circle, origin.get()), 10.0, 1e-14);

    // A datum of another slot with the same machine centre.
    Shift(kSlotB, -2, 5, 0);
    ent_tp& datum = Feature(kKindCircle, '2', o, o, {}, kSlotB);
    // The circle's machine centre is (3, 4, 7) + (1, 1, 1) = (4, 5, 8). Subtracting the origin
    // (-2, 5, 0) of slot B gives (6, 0, 8), the same centre seen from that slot.
    Set3(datum.location, 3 + 1 + 2, 4 + 1 - 5, 7 + 1);
    EXPECT_NEAR(EvalConcentricity(&circle, &datum), 0.0, 1e-14);
    datum.kind = kKindDistance;
    // The distance kind gives no centre to compare with, even though the record still holds a
    // location.
    EXPECT_EQ(EvalConcentricity(&circle, &datum), kGdtNotEvaluable);
    EXPECT_EQ(EvalConcentricity(nullptr, nullptr), kGdtNotEvaluable);
}

TEST_F(OrnTolTest, DatumsOfThePcs) {
    const double origin[3] = {1, 2, 3};
    TurnAboutX(kSlotA, origin);
    struct Case {
        int code;
        std::int16_t kind;
        double second[3];  // PCS: the far point of a line, the normal of a plane, the point of a point
        char plane;
        char axisCode;
    };
    const Case cases[] = {
        {kDatumAxisX, kKindLine, {1, 0, 0}, 0, '4'},   {kDatumAxisY, kKindLine, {0, 1, 0}, 0, '1'},
        {kDatumAxisZ, kKindLine, {0, 0, 1}, 0, '2'},   {kDatumPlaneXY, kKindPlane, {0, 0, 1}, '2', '2'},
        {kDatumPlaneYZ, kKindPlane, {1, 0, 0}, '4', '4'}, {kDatumPlaneZX, kKindPlane, {0, 1, 0}, '1', '1'},
        {kDatumOrigin, kKindPoint, {0, 0, 0}, 0, 0},
    };
    for (const Case& c : cases) {
        std::unique_ptr<ent_tp> d(MakeDatumFromPcsAxis(c.code, kSlotA));
        ASSERT_NE(d, nullptr) << c.code;
        EXPECT_EQ(d->kind, c.kind) << c.code;
        EXPECT_EQ(d->pcsSlot, kSlotA);
        EXPECT_EQ(d->plane, c.plane) << c.code;
        EXPECT_EQ(d->axisCode, c.axisCode) << c.code;
        // The location is in PCS coordinates, so it stays zero even though the slot's origin is
        // (1, 2, 3). The vectors in the kind block are machine coordinates.
        for (int i = 0; i < 3; ++i) EXPECT_EQ(d->location[i], 0.0);
        double expected[3];
        // A plane's second vector is a normal and is only turned. The far point of a line and the
        // point of the origin datum take the slot's origin as well.
        PcsToMcs(expected, c.second, kSlotA, c.kind != kKindPlane);
        // A point datum keeps its coordinates in a block member of its own, so it cannot be read
        // through line.end.
        const double* second = c.kind == kKindPoint ? d->block.point.point : d->block.line.end;
        for (int i = 0; i < 3; ++i) EXPECT_NEAR(second[i], expected[i], 1e-15) << c.code;
        if (c.kind != kKindPoint) {
            for (int i = 0; i < 3; ++i) EXPECT_EQ(d->block.line.start[i], origin[i]) << c.code;
        }
        // The code can be read back from each line and plane datum, but the origin datum answers
        // kDatumNone.
        EXPECT_EQ(DatumAxisCode(*d), c.kind == kKindPoint ? kDatumNone : c.code);
    }
    // Codes that name no datum give a null pointer, so callers must check before using the result.
    EXPECT_EQ(MakeDatumFromPcsAxis(64, kSlotA), nullptr);
    EXPECT_EQ(MakeDatumFromPcsAxis(0, kSlotA), nullptr);
}

// The same shapes in inches and in millimetres far from the machine origin, the points in any order: every
// zone scales with the part and none depends on the order.
TEST_F(OrnTolTest, ZonesScaleWithThePartAndIgnoreTheOrder) {
    // The fixed seed makes the noise and the shuffles repeat within a given standard library.
    std::mt19937 random(5);
    std::uniform_real_distribution<double> noise(-1.0, 1.0);
    Points line, plane, cylinder, circle;
    for (int i = 0; i < 40; ++i) {
        const double t = i / 39.0, a = 2.0 * std::numbers::pi * i / 40.0;
        line.push_back({10.0 * t, 3.0 * t + 0.001 * noise(random), 0.0});
        plane.push_back({5.0 * std::cos(a), 5.0 * std::sin(a), 0.002 * noise(random)});
        // The cylinder and the circle share the noisy radius, so both have a real form error of up
        // to 0.002.
        const double r = 2.0 + 0.001 * noise(random);
        cylinder.push_back({r * std::cos(a), r * std::sin(a), 0.25 * i});
        circle.push_back({r * std::cos(a), r * std::sin(a), 0.0});
    }
    const double lineEnds[2][3] = {{0, 0, 0}, {10, 3, 0}};
    const double planeRef[2][3] = {{0, 0, 0}, {0, 0, 1}};
    const double axis[2][3] = {{0, 0, 0}, {0, 0, 10}};
    const double centre[3] = {0, 0, 0};

    auto zones = [&](double scale, const double* offset, bool shuffle) {
        // The points come in by value, so scaling and shuffling leave the originals alone for the
        // next call.
        auto move = [&](Points p) {
            for (auto& q : p)
                for (int c = 0; c < 3; ++c) q[c] = q[c] * scale + offset[c];
            if (shuffle) std::shuffle(p.begin(), p.end(), random);
            return p;
        };
        auto at = [&](const double* v, bool point) {
            std::array<double, 3> m;
            // A point is scaled and shifted, while a plane normal passes through unchanged.
            for (int c = 0; c < 3; ++c) m[c] = v[c] * (point ? scale : 1.0) + (point ? offset[c] : 0.0);
            return m;
        };
        const auto l0 = at(lineEnds[0], true), l1 = at(lineEnds[1], true), p0 = at(planeRef[0], true),
                   n = at(planeRef[1], false), a0 = at(axis[0], true), a1 = at(axis[1], true), c = at(centre, true);
        double lo, hi;
        ent_tp& circleFeature = Feature(kKindCircle, '2', c.data(), c.data(), move(circle));
        return std::array<double, 4>{
            EvalStraightness(Feature(kKindLine, '2', l0.data(), l1.data(), move(line)), true),
            EvalFlatness(Feature(kKindPlane, '2', p0.data(), n.data(), move(plane)), lo, hi, true),
            EvalCylindricity(Feature(kKindCylinder, '9', a0.data(), a1.data(), move(cylinder)), true),
            EvalCircularity(circleFeature)};
    };
    const double none[3] = {0, 0, 0}, far[3] = {1500.0, -800.0, 2200.0};
    const auto inch = zones(1.0, none, false);
    // If a zone were zero, the scaling checks below would hold whatever the evaluator did, so each
    // shape must show a real error first.
    for (double z : inch) EXPECT_GT(z, 1e-4);
    // The offset puts the part thousands of units from the machine origin, where lost digits in
    // the evaluators would show, and the points are shuffled in the same call.
    const auto mm = zones(25.4, far, true);
    const auto small = zones(1.0 / 25.4, far, true);
    for (size_t i = 0; i < inch.size(); ++i) {
        // The inch result is multiplied by the scale of the part, since a zone is a length: 0.002
        // inches must come out as 0.0508 millimetres.
        EXPECT_NEAR(mm[i], inch[i] * 25.4, 1e-9 * 25.4 * 10.0) << i;
        EXPECT_NEAR(small[i], inch[i] / 25.4, 1e-9 * 10.0) << i;
    }
}
}  // namespace
