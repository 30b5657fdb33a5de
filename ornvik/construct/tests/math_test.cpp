// The arithmetic of the constructions: input classes, projection codes, the extended-distance table, plane
// intercepts and angles, the replay dispatch, the CAD conversions and the integer power.
#include <gtest/gtest.h>
#include <array>
#include <cmath>
#include "ornvik/construct/constructids.h"
#include "ornvik/construct/constructmath.h"
#include "ornvik/construct/constructrun.h"
#include "ornvik/construct/kernelcalls.h"
#include "ornvik/geometry/cadconvert.h"
#include "ornvik/geometry/math.h"
#include "ornvik/geometry/pcs.h"
#include "ornvik/model/enttp.h"
#include "ornvik/model/typeflags.h"

namespace {
// Fields other than these four keep the defaults of ent_tp, so a test that depends on the axis
// code, the cone mode or another field sets it on the returned copy.
ent_tp Feature(std::int16_t kind, char plane, char method = 'M', char approach = 0) {
    ent_tp f;
    f.kind = kind;
    f.plane = plane;
    f.method = method;
    f.approachDirection = approach;
    return f;
}

// A fresh flags object per call means the word returned is the class of f alone, with no bits left
// over from an earlier feature.
DWORD DirectionClass(const ent_tp& f) {
    CFeatTypeFlags c;
    c.SetDirectionClass(f);
    return c.GetWord();
}
}  // namespace

TEST(ConstructClasses, DirectionPlaneAndPairClasses) {
    ent_tp line = Feature(kKindLine, 'A', 'M', '9');
    // The approach decides here, not the plane: '9' gives 2, whereas the pair tests match plane
    // 'A' with class 8.
    EXPECT_EQ(DirectionClass(line), 2u);
    ent_tp cone = Feature(kKindCone, '2');
    // One plane code, two classes: mode 2 puts the cone in class 64, where a point of plane '5'
    // is, and mode 0 in class 8.
    cone.block.cone.coneMode = 2;
    EXPECT_EQ(DirectionClass(cone), 64u);
    cone.block.cone.coneMode = 0;
    EXPECT_EQ(DirectionClass(cone), 8u);
    struct Case {
        std::int16_t kind;
        char plane;
        DWORD expected;
    } cases[] = {
        {kKindPoint, '6', 1}, {kKindPoint, '1', 2}, {kKindPoint, '8', 4}, {kKindPoint, '7', 8},
        {kKindPoint, 'B', 16}, {kKindPoint, 'C', 32}, {kKindPoint, '5', 64}, {kKindCircle, '6', 16},
        {kKindCircle, '4', 32}, {kKindCircle, '5', 0}, {kKindSphere, '5', 64}, {kKindPlane, '8', 4},
    };
    // A plane code does not mean the same for different kinds. '6' is class 1 for a point but 16
    // for a circle, which is the class of a point in plane 'B'. Plane '5' is 64 for a point or a
    // sphere and 0 for a circle.
    for (const Case& c : cases) EXPECT_EQ(DirectionClass(Feature(c.kind, c.plane)), c.expected) << c.kind << c.plane;

    ent_tp circle = Feature(kKindCircle, '2');
    CPairTypeFlags pair;
    pair.AddFeatureKind(line);
    pair.AddFeatureKind(circle);
    EXPECT_EQ(pair.GetWord(), 6u);
    CPairTypeFlags lines;
    lines.AddFeatureKind(line);
    lines.AddFeatureKind(line);
    // Kinds are ORed, not counted: the second line leaves the word at 2, while the circle above
    // added 4 to make 6.
    EXPECT_EQ(lines.GetWord(), 2u);

    CFeatTypeFlags planes;
    planes.SetPlaneClass(Feature(kKindLine, '6'));
    EXPECT_EQ(planes.GetWord(), 16u);
    // SetPlaneClass replaces the word instead of adding to it. If bits carried over on this reused
    // object, 16 and then 64 would read 80, and the point below would not bring it back to 0.
    planes.SetPlaneClass(Feature(kKindPlane, '8'));
    EXPECT_EQ(planes.GetWord(), 64u);
    planes.SetPlaneClass(Feature(kKindPoint, 'A'));
    EXPECT_EQ(planes.GetWord(), 0u);

    CFeatTypeFlags axes;
    ent_tp reportingY = Feature(kKindLine, 'A');
    reportingY.axisCode = '9';
    axes.SetReportedAxes(reportingY);
    axes.SetReportedAxes(Feature(kKindCircle, 'B'));
    EXPECT_EQ(axes.GetWord(), 6u);
    axes.SetReportedAxes(Feature(kKindPoint, '5'));
    EXPECT_EQ(axes.GetWord(), 7u);
}

TEST(ConstructMath, DistanceProjectionCodes) {
    using F = CFeatTypeFlags;
    // A code exists where the two classes share a direction. A is XY, B is YZ and C is ZX, so A
    // with B leaves Y ('9'), A with C leaves X ('6') and B with C leaves Z ('8'). ApproachX with
    // PlaneB shares nothing and gives 0. ThreeD gives way to its partner: with PlaneC the code is
    // 'C'.
    struct Case {
        DWORD a, b;
        char code;
    } cases[] = {
        {F::ApproachX, F::ApproachX, '6'}, {F::ApproachX, F::ApproachY, 0}, {F::PlaneA, F::PlaneB, '9'},
        {F::PlaneA, F::PlaneC, '6'},       {F::PlaneB, F::PlaneC, '8'},     {F::ThreeD, F::ThreeD, '5'},
        {F::ApproachX, F::PlaneB, 0},      {F::ApproachX, F::PlaneA, '6'},  {F::ApproachY, F::PlaneC, 0},
        {F::ApproachZ, F::PlaneA, 0},      {F::ApproachZ, F::ThreeD, '8'},  {F::ApproachY, 0, '9'},
        {F::PlaneC, F::ThreeD, 'C'},       {F::PlaneB, F::PlaneB, 'B'},     {0, 0, 0},
        {F::ApproachX, F::ApproachZ, 0},
    };
    for (const Case& c : cases) {
        // The function sees one ORed word, so two features of the same class look like one:
        // ApproachX with itself is the single bit and gives '6', just as ApproachY with 0 gives
        // '9'.
        EXPECT_EQ(DistanceProjectionCode(c.a | c.b), c.code) << c.a << " " << c.b;
        EXPECT_EQ(DistanceProjectionCode(c.b | c.a), c.code);
    }
}

TEST(ConstructMath, ExtendedDistanceTableAndUnchosenOptions) {
    // A cylinder of radius 1 and a sphere of radius 0.5 whose centre is 5 from the axis.
    EXPECT_DOUBLE_EQ(ExtendedDistance(5, 1, 0.5, 0, 5), 6.5);
    // The first option handles the cylinder's radius: 0 adds it, 1 leaves it out, 2 subtracts it.
    // The second does the same for the sphere with 5, 4 and 3. Options 1 and 4 therefore give the
    // plain 5 between axis and centre.
    EXPECT_DOUBLE_EQ(ExtendedDistance(5, 1, 0.5, 1, 4), 5.0);
    EXPECT_DOUBLE_EQ(ExtendedDistance(5, 1, 0.5, 2, 3), 3.5);
    // Mixed signs: 5 - 1 + 0.5 = 4.5.
    EXPECT_DOUBLE_EQ(ExtendedDistance(5, 1, 0.5, 2, 5), 4.5);
    // The result is a magnitude: 0.5 - 1 - 0.5 is -1 and comes back as 1.
    EXPECT_DOUBLE_EQ(ExtendedDistance(0.5, 1, 0.5, 2, 3), 1.0);
    // A pair with either option outside its own range gives exactly 0. In {0, 2} the 2 is valid as
    // a first option but not as a second, and in {-1, 4} one missing choice is enough.
    for (auto [first, second] : {std::pair{-1, -1}, {0, 2}, {3, 3}, {1, 6}, {-1, 4}})
        EXPECT_EQ(ExtendedDistance(5, 1, 0.5, first, second), 0.0) << first << " " << second;
}

TEST(ConstructMath, PlaneInterceptsDivideOnlyWhereThePlaneCrosses) {
    const double p[3] = {0, 0, 100}, n[3] = {0, 0, 1};
    double out[3];
    bool crosses[3];
    PlaneAxisIntercepts(p, n, out, crosses);
    // The intercept is the dot product of point and normal divided by the normal's component on
    // that axis: here 100 / 1.
    EXPECT_EQ(out[2], 100.0);
    EXPECT_FALSE(crosses[0]);
    EXPECT_FALSE(crosses[1]);
    EXPECT_TRUE(crosses[2]);
    // On an axis the plane does not cross, the value is still finite, the dot product times 1e7.
    // Callers have to read the crosses flag to tell it from a real intercept.
    EXPECT_DOUBLE_EQ(out[0], 100.0 * 1e7);
    const double tilted[3] = {-1e-7, 0.6, 0.8};
    const double q[3] = {0, 0, 10};
    PlaneAxisIntercepts(q, tilted, out, crosses);
    for (double v : out) EXPECT_TRUE(std::isfinite(v));
    // A component of -1e-7 still counts as a crossing and keeps its sign. The dot product is 0.8 *
    // 10 = 8, so the X intercept is -8e7.
    EXPECT_TRUE(crosses[0]);
    EXPECT_DOUBLE_EQ(out[1], 8.0 / 0.6);
    EXPECT_DOUBLE_EQ(out[0], 8.0 / -1e-7);
}

TEST(ConstructMath, AnglePlaneCodesAndPlaneAngles) {
    struct Case {
        DWORD classes;
        char code;
    } cases[] = {{8, 'A'}, {72, 'A'}, {16, 'B'}, {80, 'B'}, {32, 'C'}, {96, 'C'}, {24, '5'}, {64, '5'}, {0, '5'}};
    // Class 64 gives way to a plane class, so 72 (8 and 64) is still 'A'. Two different planes,
    // such as 24 (8 and 16), or no plane at all fall to '5'.
    for (const Case& c : cases) EXPECT_EQ(AnglePlaneCode(c.classes), c.code) << c.classes;
    const double x[3] = {1, 0, 0}, y[3] = {0, 1, 0}, z[3] = {0, 0, 1};
    double out[3];
    // The first entry is the angle in XY, signed from the first direction to the second, so
    // swapping the arguments turns 90 into -90.
    PlaneAngles(x, y, out);
    EXPECT_NEAR(out[0], 90.0, 1e-12);
    PlaneAngles(y, x, out);
    EXPECT_NEAR(out[0], -90.0, 1e-12);
    // A direction along Z has no extent in XY and counts as 0 degrees there. X also lies at 0,
    // hence the exact 0.
    PlaneAngles(z, x, out);
    EXPECT_EQ(out[0], 0.0);
    // Across the wrap: 170 degrees and -170 degrees are 20 apart.
    const double a[3] = {std::cos(170 * M_PI / 180), std::sin(170 * M_PI / 180), 0};
    const double b[3] = {std::cos(-170 * M_PI / 180), std::sin(-170 * M_PI / 180), 0};
    // The raw difference is -170 - 170 = -340, which has to be brought back by a full turn to 20.
    PlaneAngles(a, b, out);
    EXPECT_NEAR(out[0], 20.0, 1e-9);
}

TEST(ConstructMath, ReplayDispatch) {
    struct Case {
        std::int16_t kind;
        char method;
        int constructKind;
        UINT command;
    } cases[] = {
        {kKindDistance, 'C', 'D', ID_CONSTRUCT_DISTANCE},
        {kKindDistance, 'e', 0, ID_CONSTRUCT_EXT_DISTANCE},
        {kKindDistance, 'E', 3, ID_CONSTRUCT_EXT_DISTANCE},
        {kKindDistance, 's', 0, ID_MATH_SPREAD},
        {kKindDistance, 'd', 0, ID_MATH_DIAMETER_AVERAGING},
        {kKindCircle, 'F', 0, ID_CONSTRUCT_CIRCLE},
        {kKindLine, 'F', 0, ID_CONSTRUCT_LINE},
        {kKindSphere, 'F', 0, ID_CONSTRUCT_SPHERE},
        {kKindCylinder, 'e', 0, ID_FIT_CYLINDER_FROM_ARCS},
        {kKindPoint, 'C', 'B', ID_CONSTRUCT_BISECTOR},
        {kKindPoint, 'C', 'T', ID_CONSTRUCT_INTERSECT},
        {kKindPoint, 'C', 'O', ID_OFFSET_POINT},
        {kKindLine, 'C', 'O', ID_OFFSET_LINE},
        {kKindPlane, 'C', 'O', ID_OFFSET_PLANE},
        {kKindPlane, 'C', 'R', ID_RECALL_PCS_COMPONENTS},
        {kKindCone, 'R', 0, ID_REPLAY_RECALL},
        {kKindDistance, 'R', 0, ID_REPLAY_RECALL},
        {kKindAngle, 'C', 0, ID_CONSTRUCT_ANGLE},
        {kKindCircle, 'M', 0, 0},
    };
    // The dispatch is decided by kind, method and auxInt1; the rest of the step stays at its
    // defaults. Method 'R' leads to the recall for a cone and a distance alike, whereas 'R' in
    // auxInt1 under method 'C' recalls the components of a coordinate system. A measured circle
    // has no command and gives 0.
    for (const Case& c : cases) {
        ent_tp step;
        step.kind = c.kind;
        step.method = c.method;
        step.auxInt1 = c.constructKind;
        EXPECT_EQ(ReplayCommandOf(step), c.command) << c.kind << " " << c.method << " " << c.constructKind;
    }
}

TEST(ConstructMath, CadConversionsRoundTrip) {
    const std::int16_t saved = CurrentPcsSlot;
    view_tp& cad = PcsTable[kCadPcsSlot];
    view_tp& current = PcsTable[5];
    // The table and the current slot are shared by the whole process, so both entries are copied
    // here and put back at the end for the tests that follow.
    const view_tp keepCad = cad, keepCurrent = current;
    // The model turned by 30 degrees about Z and moved; the current system turned about X and moved.
    const double c = std::cos(M_PI / 6), s = std::sin(M_PI / 6);
    const double cadAxes[3][3] = {{c, s, 0}, {-s, c, 0}, {0, 0, 1}};
    const double pcsAxes[3][3] = {{1, 0, 0}, {0, 0, 1}, {0, -1, 0}};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) cad.axes[i][j] = cadAxes[i][j], current.axes[i][j] = pcsAxes[i][j];
    Set3(cad.origin, 10, -20, 5);
    Set3(current.origin, 1, 2, 3);
    CurrentPcsSlot = 5;
    const double centre[3] = {100, 50, -7};
    for (const auto& point : {std::array<double, 3>{1, 2, 3}, {-1e4, 2.5e3, 0.001}, {0, 0, 0}}) {
        double p[3] = {point[0], point[1], point[2]};
        // Both calls work in place on p, so the second undoes the first. The tolerance grows with
        // the coordinate, to about 1e-5 for the one of -1e4.
        PcsPointToCad(theProcessPcsTable, p, centre);
        CadPointToPcs(theProcessPcsTable, p, centre);
        for (int axis = 0; axis < 3; ++axis) EXPECT_NEAR(p[axis], point[axis], 1e-9 * (1 + std::fabs(point[axis])));
    }
    // A point at the model's origin is the zero displacement, wherever the current system is.
    double out[3];
    CadPcsToActivePcs(theProcessPcsTable, out, cad.origin);
    double origin[3];
    const double zero[3] = {0, 0, 0};
    // Machine zero as slot 5 sees it: (0, 0, 0) less the origin (1, 2, 3), taken along the rows of
    // its axes, is (-1, -3, 2).
    McsToPcs(origin, zero, 5, 1);
    for (int axis = 0; axis < 3; ++axis) EXPECT_NEAR(out[axis], origin[axis], 1e-12);
    cad = keepCad;
    current = keepCurrent;
    CurrentPcsSlot = saved;
}

TEST(ConstructMath, IntPower) {
    EXPECT_EQ(IntPower(10, 3), 1000.0L);
    EXPECT_EQ(IntPower(10, 0), 1.0L);
    // Negative exponents give the whole part of the result: 1/2 becomes 0, while bases 1 and -1
    // keep their exact values. Zero to a negative power is 0 instead of a division by zero.
    EXPECT_EQ(IntPower(2, -1), 0.0L);
    EXPECT_EQ(IntPower(10, 12), 1e12L);
    EXPECT_EQ(IntPower(-2, 31), -2147483648.0L);
    EXPECT_EQ(IntPower(-1, -3), -1.0L);
    EXPECT_EQ(IntPower(1, -7), 1.0L);
    EXPECT_EQ(IntPower(0, -2), 0.0L);
    // This value is odd and above 2^53, so a double could not hold it exactly on the way.
    EXPECT_EQ(IntPower(3, 40), 12157665459056928801.0L);
}

TEST(ConstructMath, PlacementsOfACoordinateSystemInTheCadModel) {
    view_tp& cad = PcsTable[kCadPcsSlot];
    view_tp& slot = PcsTable[6];
    const view_tp keepCad = cad, keepSlot = slot;
    const double c = std::cos(0.4), s = std::sin(0.4);
    const double cadAxes[3][3] = {{c, s, 0}, {-s, c, 0}, {0, 0, 1}};
    const double slotAxes[3][3] = {{0, 0, 1}, {1, 0, 0}, {0, 1, 0}};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) cad.axes[i][j] = cadAxes[i][j], slot.axes[i][j] = slotAxes[i][j];
    Set3(cad.origin, 100, 200, -5);
    Set3(slot.origin, 1e4, -3, 7);
    IwAxis2Placement own, model, relative;
    ASSERT_EQ(PcsPlacement(6, own), IW_SUCCESS);
    ASSERT_EQ(PcsPlacement(kCadPcsSlot, model), IW_SUCCESS);
    ASSERT_EQ(PcsPlacementInCad(6, relative), IW_SUCCESS);
    // Taken back out of the model, the relative placement is the slot's own.
    EXPECT_LT(model.LocalToGlobal(relative.GetOrigin()).DistanceBetween(own.GetOrigin()), 1e-9);
    // Directions have unit length and take the tighter tolerance; the origin, with a coordinate of
    // 1e4, gets 1e-9.
    EXPECT_LT(model.VectorToGlobal(relative.GetXAxis()).DistanceBetween(own.GetXAxis()), 1e-12);
    EXPECT_LT(model.VectorToGlobal(relative.GetZAxis()).DistanceBetween(own.GetZAxis()), 1e-12);
    // A slot without axes has no placement.
    for (auto& row : slot.axes) Set3(row, 0, 0, 0);
    // The failure must come back as a status, since zero rows define no directions.
    EXPECT_NE(PcsPlacementInCad(6, relative), IW_SUCCESS);
    cad = keepCad;
    slot = keepSlot;
}

TEST(ConstructMath, AngleBetweenDirectionsAtEveryScale) {
    const double x[3] = {1e-9, 0, 0}, y[3] = {0, 3e8, 0}, nearX[3] = {1, 1e-9, 0}, back[3] = {-2, 0, 0};
    EXPECT_NEAR(AngleBetweenVectors(x, y), M_PI / 2, 1e-15);
    // An arc cosine would fail here: the cosine of 1e-9 differs from 1 by 5e-19, far below what a
    // double resolves, and the angle would come out as 0. The lengths, from 1e-9 to 3e8, must not
    // matter either.
    EXPECT_NEAR(AngleBetweenVectors(x, nearX), 1e-9, 1e-20);
    EXPECT_NEAR(AngleBetweenVectors(nearX, back), M_PI - 1e-9, 1e-15);
    EXPECT_EQ(AngleBetweenVectors(x, x), 0.0);
}
