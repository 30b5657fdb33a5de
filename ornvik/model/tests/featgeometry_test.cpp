/*
 * Checks the geometry a feature works out from its hits and stored numbers: intercepts, fixed
 * axes, intersections, slot kinds, refitted planes, circles and deviations. Features are built by
 * hand, with LineFeature and FourPoint for the repeated shapes, and results are compared within a
 * small tolerance. Approach directions come from the shared systemState and the tip size from the
 * host's current stylus or a feature attribute, so a test has to set these before the call.
 * Failing calls are checked too, for their return value and for what they leave untouched.
 */
#include <cmath>
#include "featurecases.h"
#include "ornvik/model/attribkeys.h"
#include "ornvik/probe/records/stylus.h"

namespace {
constexpr double kPi = 3.14159265358979323846;

class FeatGeometryTest : public FeatureQueryTest {
protected:
    void UseStylusDiameter(double diameter) {
        stylus.id = 1;
        stylus.diameter = diameter;
        // The host keeps the address, so the stylus is a fixture member and not a local of this
        // function.
        host.currentStylus = &stylus;
    }
    Stylus_tp stylus;
};

ent_tp LineFeature(char plane, double x1, double y1, double z1, double x2, double y2, double z2) {
    ent_tp f;
    f.kind = kKindLine;
    f.plane = plane;
    Set3(f.block.line.start, x1, y1, z1);
    Set3(f.block.line.end, x2, y2, z2);
    return f;
}

// Two lines of two hits each: y = 1 and x = 3 (or a second parallel one at y = 3).
ent_tp FourPoint(bool parallel) {
    ent_tp f;
    f.kind = kKindSlot;
    f.method = 'I';
    f.plane = '2';
    AddHit(f, 0.0, 1.0, 0.0);
    AddHit(f, 2.0, 1.0, 0.0);
    if (parallel) {
        AddHit(f, 0.0, 3.0, 0.0);
        AddHit(f, 2.0, 3.0, 0.0);
    } else {
        AddHit(f, 3.0, 0.0, 0.0);
        AddHit(f, 3.0, 2.0, 0.0);
    }
    return f;
}
}  // namespace

TEST_F(FeatGeometryTest, LineIntercepts) {
    // One row holds a feature and the expected crossing point, axis index and angle. The line y =
    // 1 meets x = 0 at (0,1,0), so the axis is 1; the upright line x = 1 gives (1,0,0) and axis 0.
    struct Case {
        ent_tp (*make)();
        double out[3];
        std::int16_t axis;
        double angle;
    };
    // In the plane '6' rows the steepness picks the crossing: slope 2 is given where z = 0, at y =
    // -0.5, and slope 0.5 where y = 0, at z = 1. The line from (3,1) to (1,2) runs along (-2,1),
    // and its angle is expected as atan(-0.5) - pi = -3.605, one full turn below 2.678. The
    // reversed level line still gives 0.
    const Case cases[] = {
        {[] { return LineFeature('2', 1, 1, 0, 3, 1, 0); }, {0, 1, 0}, 1, 0.0},
        {[] { return LineFeature('2', 3, 1, 0, 1, 1, 0); }, {0, 1, 0}, 1, 0.0},
        {[] { return LineFeature('2', 1, 1, 0, 1, 4, 0); }, {1, 0, 0}, 0, kPi / 2},
        {[] { return LineFeature('A', 1, 2, 0, 2, 3, 0); }, {0, 1, 0}, 1, kPi / 4},  // slope exactly 1
        {[] { return LineFeature('6', 0, 0, 1, 0, 1, 3); }, {0, -0.5, 0}, 1, std::atan(2.0)},
        {[] { return LineFeature('6', 0, 0, 1, 0, 2, 2); }, {0, 0, 1}, 2, std::atan(0.5)},
        {[] { return LineFeature('2', 3, 1, 0, 1, 2, 0); }, {0, 2.5, 0}, 1, std::atan(-0.5) - kPi},
        {[] { return LineFeature('5', 1, 1, 1, 3, 2, 1); }, {0, 0.5, 1}, 0, std::atan(0.5)},
        {[] {
             ent_tp c;
             c.kind = kKindCylinder;
             Set3(c.block.cylinder.axisStart, 2, 1, -1);
             Set3(c.block.cylinder.axisEnd, 2, 1, 1);
             return c;
         },
         {2, 1, 0}, 0, 0.0},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        ent_tp f = cases[i].make();
        // The start values 9 and -1 occur in no expected result, so an output the call leaves
        // unwritten shows up as a failure.
        double out[3] = {9, 9, 9}, angle = 9;
        std::int16_t axis = -1;
        f.GetLineIntercept(out, axis, angle);
        for (int c = 0; c < 3; ++c) EXPECT_NEAR(out[c], cases[i].out[c], 1e-12) << "case " << i << " coordinate " << c;
        EXPECT_EQ(axis, cases[i].axis) << "case " << i;
        EXPECT_NEAR(angle, cases[i].angle, 1e-12) << "case " << i;
    }
    ent_tp point;
    point.kind = kKindPoint;
    double out[3] = {9, 9, 9}, angle = 9;
    std::int16_t axis = 5;
    // A point has no line: coordinates and angle are zeroed, but the axis keeps the caller's 5, so
    // it can't be read as a result.
    point.GetLineIntercept(out, axis, angle);
    EXPECT_EQ(out[0] + out[1] + out[2] + angle, 0.0);
    EXPECT_EQ(axis, 5);
}

TEST_F(FeatGeometryTest, AxesAFeatureFixes) {
    UseRotatedSlot();
    // The last three numbers are flags for X, Y and Z. The same plane code can give different
    // answers by kind: '2' on a point fixes Z, while on a line with axisCode '9' it fixes Y. Cone
    // mode 2 fixes all three axes whatever the plane '4' says, and a 'W' slot follows its approach
    // direction.
    struct Case {
        std::int16_t kind;
        char method, plane, axisCode, approach1;
        int coneMode;
        int x, y, z;
    } cases[] = {
        {kKindPoint, 'M', '5', 0, 0, 0, 1, 1, 1},   {kKindPoint, 'M', 'A', 0, 0, 0, 1, 1, 0},
        {kKindPoint, 'M', '2', 0, 0, 0, 0, 0, 1},   {kKindLine, 'P', 'B', 0, 0, 0, 0, 1, 1},
        {kKindLine, 'M', '2', '9', 0, 0, 0, 1, 0},  {kKindCircle, 'M', '4', 0, 0, 0, 1, 0, 1},
        {kKindCircle, 'M', '9', 0, 0, 0, 1, 1, 1},  {kKindCone, 'M', '4', 0, 0, 2, 1, 1, 1},
        {kKindCone, 'M', '4', 0, 0, 0, 1, 0, 1},    {kKindSphere, 'M', 0, 0, 0, 0, 1, 1, 1},
        {kKindSlot, 'I', '6', 0, 0, 0, 0, 1, 1},    {kKindSlot, 'O', 'C', 0, 0, 0, 1, 0, 1},
        {kKindSlot, 'W', '2', 0, '4', 0, 1, 0, 0},  {kKindSlot, 'W', '2', 0, '2', 0, 0, 0, 1},
        {kKindAngle, 'M', '2', 0, 0, 0, 0, 0, 0},
    };
    for (const Case& k : cases) {
        ent_tp f;
        f.kind = k.kind;
        f.method = k.method;
        f.plane = k.plane;
        f.axisCode = k.axisCode;
        // Block fields are filled just for the kind that reads them, so the other rows leave the
        // block as constructed.
        if (k.kind == kKindSlot) f.block.slot.approach1 = k.approach1;
        if (k.kind == kKindCone) f.block.cone.coneMode = k.coneMode;
        int x = 9, y = 9, z = 9;
        f.GetPlaneAxes(x, y, z);
        // Packing the flags into one number, such as 101 for X and Z, checks them together and
        // keeps a failure readable.
        EXPECT_EQ(x * 100 + y * 10 + z, k.x * 100 + k.y * 10 + k.z) << k.kind << " " << k.method << " " << k.plane;
    }
    ent_tp plane;
    plane.kind = kKindPlane;
    plane.pcsSlot = kRotatedSlot;
    Set3(plane.block.plane.normal, 0.0, 1.0, 0.0);  // the slot's X axis
    int x, y, z;
    plane.GetPlaneAxes(x, y, z);
    // The normal has to be turned into the slot's frame first; read directly, (0,1,0) would give
    // 10 and not 100.
    EXPECT_EQ(x * 100 + y * 10 + z, 100);
}

TEST_F(FeatGeometryTest, FourPointIntersection) {
    systemState.approachDir1 = '9';
    systemState.approachDir2 = '6';
    ent_tp f = FourPoint(false);
    ASSERT_TRUE(f.ComputeFourPointIntersect());
    // The lines y = 1 and x = 3 cross at (3,1) while no stylus size has been set by the test.
    EXPECT_NEAR(f.location[0], 3.0, 1e-12);
    EXPECT_NEAR(f.location[1], 1.0, 1e-12);
    EXPECT_EQ(f.block.slot.approach1, '9');
    EXPECT_EQ(f.block.slot.approach2, '6');

    // The lines move by the stylus radius towards their approach directions.
    UseStylusDiameter(0.2);
    // Diameter 0.2 means a radius of 0.1: y = 1 moves to 1.1 along '9' and x = 3 moves to 3.1
    // along '6'. The second run starts again from the hits, so the earlier result does not add in.
    ASSERT_TRUE(f.ComputeFourPointIntersect());
    EXPECT_NEAR(f.location[0], 3.1, 1e-12);
    EXPECT_NEAR(f.location[1], 1.1, 1e-12);
    EXPECT_NEAR(f.block.slot.centre[1], 1.1, 1e-12);
}

TEST_F(FeatGeometryTest, FourPointIntersectionFailsAndKeepsTheFeature) {
    systemState.approachDir1 = '9';
    systemState.approachDir2 = '1';
    ent_tp parallel = FourPoint(true);
    // These values and the 'x' below are markers: y = 1 and y = 3 never meet, and the failed call
    // must leave the markers as they were.
    Set3(parallel.location, 7.0, 8.0, 9.0);
    parallel.block.slot.approach1 = 'x';
    EXPECT_FALSE(parallel.ComputeFourPointIntersect());
    EXPECT_EQ(parallel.location[0], 7.0);
    EXPECT_EQ(parallel.block.slot.approach1, 'x');

    ent_tp three = FourPoint(false);
    // RemoveTail only unlinks the hit, so the caller has to delete it. Three hits remain, too few
    // for two lines.
    delete three.hits->RemoveTail();
    EXPECT_FALSE(three.ComputeFourPointIntersect());
    // Too few hits give 0, the same value as parallel lines, so the angle alone can't tell the two
    // cases apart.
    EXPECT_EQ(three.GetIntersectAngle(), 0.0);
}

TEST_F(FeatGeometryTest, IntersectionAngle) {
    ent_tp f = FourPoint(false);
    EXPECT_NEAR(f.GetIntersectAngle(), 90.0, 1e-9);
    // The same two lines with their order swapped: the angle must stay 90 and not change sign.
    ent_tp reversed;
    reversed.kind = kKindSlot;
    reversed.plane = '2';
    AddHit(reversed, 3.0, 0.0, 0.0);
    AddHit(reversed, 3.0, 2.0, 0.0);
    AddHit(reversed, 0.0, 1.0, 0.0);
    AddHit(reversed, 2.0, 1.0, 0.0);
    EXPECT_NEAR(reversed.GetIntersectAngle(), 90.0, 1e-9);
    ent_tp same = FourPoint(true);
    EXPECT_NEAR(same.GetIntersectAngle(), 0.0, 1e-9);
}

TEST_F(FeatGeometryTest, SlotWebOrStep) {
    // The hits stay at x = 0 and x = 1, and the two approach codes decide: '6' then '4' is a web,
    // the reverse a slot, and equal codes a step. '9' and '1' oppose each other along Y, where the
    // hits do not differ, and count as a slot.
    struct Case {
        char first, second;
        int kind;
    } cases[] = {{'6', '4', kSlotWeb}, {'4', '6', kSlotSlot}, {'6', '6', kSlotStep}, {'9', '1', kSlotSlot}};
    for (const Case& k : cases) {
        systemState.approachDir1 = k.first;
        systemState.approachDir2 = k.second;
        ent_tp f;
        f.kind = kKindSlot;
        AddHit(f, 0.0, 0.0, 0.0);
        AddHit(f, 1.0, 0.0, 0.0);
        ASSERT_TRUE(f.ClassifySlotWeb(host.pcs));
        EXPECT_EQ(f.attributes->GetAttribInt(kKeySlotKind, 0), k.kind) << k.first << k.second;
        // The call also writes the directions back into the hits, the first code to the head and
        // the second to the tail.
        EXPECT_EQ(static_cast<hit_tp*>(f.hits->GetHead())->direction, k.first);
        EXPECT_EQ(static_cast<hit_tp*>(f.hits->GetTail())->direction, k.second);
    }
    systemState.approachDir1 = '6';
    systemState.approachDir2 = '4';
    UseStylusDiameter(0.2);
    ent_tp f;
    f.kind = kKindSlot;
    AddHit(f, 0.0, 0.0, 0.0);
    AddHit(f, 1.0, 0.0, 0.0);
    ASSERT_TRUE(f.ClassifySlotWeb(host.pcs));
    // Each hit moves inward by the radius 0.1, from 0 to 0.1 and from 1 to 0.9. The span is first
    // minus second, hence -0.8, and the centre stays at 0.5.
    EXPECT_NEAR(f.block.slot.span[0], -0.8, 1e-12);
    EXPECT_NEAR(f.block.slot.centre[0], 0.5, 1e-12);
    EXPECT_NEAR(f.location[0], 0.5, 1e-12);

    ent_tp single;
    single.kind = kKindSlot;
    AddHit(single, 0.0, 0.0, 0.0);
    EXPECT_FALSE(single.ClassifySlotWeb(host.pcs));
    // Failure must come before the attribute array is created.
    EXPECT_EQ(single.attributes, nullptr);
}

TEST_F(FeatGeometryTest, BoundaryPlaneRefit) {
    // The hits form two layers at z = 0 and z = 0.2. 515 ends on the upper one, 516 on the lower,
    // and 588 with 'F' on the mean 0.1. With 'M', 557 and 558 shift the stored point by 0.1 down
    // or up, from 5 to 4.9 or 5.1.
    struct Case {
        int methodId;
        char method;
        double z;
    } cases[] = {{515, 'F', 0.2}, {516, 'F', 0.0}, {588, 'F', 0.1}, {588, 'M', 5.0}, {557, 'M', 4.9}, {558, 'M', 5.1},
                 {600, 'F', 5.0}};
    for (const Case& k : cases) {
        ent_tp plane;
        plane.kind = kKindPlane;
        plane.method = k.method;
        plane.methodId = k.methodId;
        // Height 5 lies far from both layers, so a z of 5 afterwards shows that the plane was left
        // alone.
        Set3(plane.block.plane.point, 5.0, 5.0, 5.0);
        Set3(plane.block.plane.normal, 0.0, 0.0, 1.0);
        for (double z : {0.0, 0.2})
            for (double x : {0.0, 1.0})
                for (double y : {0.0, 1.0}) AddHit(plane, x, y, z);
        // True does not mean the plane changed: method 600 moves nothing and still succeeds.
        EXPECT_TRUE(plane.RefitBoundaryPlane());
        EXPECT_NEAR(plane.block.plane.point[2], k.z, 1e-9) << k.methodId << " " << k.method;
        // The sign of a refitted normal is left open.
        EXPECT_NEAR(std::fabs(plane.block.plane.normal[2]), 1.0, 1e-9);
    }
    ent_tp bare;
    bare.kind = kKindPlane;
    bare.methodId = 515;
    EXPECT_FALSE(bare.RefitBoundaryPlane());
    // Two hits are still too few to fix a plane.
    AddHit(bare, 0, 0, 0);
    AddHit(bare, 1, 0, 0);
    EXPECT_FALSE(bare.RefitBoundaryPlane());
}

TEST_F(FeatGeometryTest, InscribedCircles) {
    ent_tp c;
    c.kind = kKindCircle;
    c.plane = '2';
    c.block.circle.radius = 1.0;
    c.block.circle.sizeMode = '2';
    // Two rings around the origin: three hits at 1.2, then three at 1.5. Each set fixes one
    // circle, so the expected radii can be read off directly.
    for (double degrees : {0.0, 90.0, 180.0})
        AddHit(c, 1.2 * std::cos(degrees * kPi / 180), 1.2 * std::sin(degrees * kPi / 180), 0.0);
    for (double degrees : {45.0, 135.0, 270.0})
        AddHit(c, 1.5 * std::cos(degrees * kPi / 180), 1.5 * std::sin(degrees * kPi / 180), 0.0);
    double centre[3] = {0.0, 0.0, 5.0}, radius = 0.0;
    // The radius is written although the result is negative, and the centre's z of 5 is replaced
    // by the level of the hits.
    EXPECT_EQ(c.FitCircleToExtremePoints(centre, radius, kSpecialMinInscribed), -6);
    EXPECT_NEAR(radius, 1.2, 1e-9);
    EXPECT_EQ(centre[2], 0.0);
    // For size mode '2' the tip radius is added to the outer ring: 1.5 + 0.1 = 1.6.
    Attribs(c).SetBasicDouble(kKeyTipRadius, 0.1);
    EXPECT_EQ(c.FitCircleToExtremePoints(centre, radius, kSpecialMaxInscribed), 1);
    EXPECT_NEAR(radius, 1.6, 1e-9);

    ent_tp two;
    two.kind = kKindCircle;
    AddHit(two, 0, 0, 0);
    AddHit(two, 1, 0, 0);
    EXPECT_EQ(two.FitCircleToExtremePoints(centre, radius, kSpecialMinInscribed), -1);
}

TEST_F(FeatGeometryTest, VectorPointDeviationsIgnoreTheReportingOffset) {
    ent_tp p;
    p.kind = kKindPoint;
    p.method = 'E';
    Set3(p.block.point.direction, 0.0, 0.0, 1.0);
    // Before nominals and hits exist the answer is -1, which is also a possible length, so it
    // marks the missing data by agreement.
    EXPECT_EQ(p.GetVectorPointDeviation(274), -1.0);
    p.SetTolerance('X', 1.0, 0.1, -0.1, 1, false);
    p.SetTolerance('Y', 2.0, 0.1, -0.1, 1, false);
    p.SetTolerance('Z', 3.0, 0.1, -0.1, 1, false);
    // Against the nominal (1,2,3) the hit is off by (0.1, 0, 0.5). Along the Z direction the tip
    // radius comes off, 0.5 - 0.25 = 0.25; across it 0.1 remains.
    AddHit(p, 1.1, 2.0, 3.5);
    Attribs(p).SetBasicDouble(kKeyTipRadius, 0.25);
    for (int pass = 0; pass < 2; ++pass) {
        EXPECT_NEAR(p.GetVectorPointDeviation(274), 0.25, 1e-12) << pass;
        EXPECT_NEAR(p.GetVectorPointDeviation(273), 0.1, 1e-12) << pass;
        EXPECT_NEAR(p.GetOutputValue(39, false, false), 0.1, 1e-12) << pass;
        // Set at the end of the first pass, so the second must repeat the same numbers with an
        // offset in place.
        Set3(p.reportOffset, 0.5, 0.5, 0.5);
    }
    p.axisCode = '1';
    EXPECT_NEAR(p.GetVectorPointDeviation(274), 0.25, 1e-12);
}

TEST_F(FeatGeometryTest, PointListOfAnotherFeature) {
    ent_tp* source = AddProgramStep(1, 77);
    AddHit(*source, 1, 2, 3);
    ent_tp f;
    f.kind = kKindCircle;
    AddHit(f, 0, 0, 0);
    EXPECT_EQ(f.GetPointList(), f.hits);
    Attribs(f).SetBasicInt(kKeyPointListOwner, 77);
    EXPECT_EQ(f.GetPointList(), source->hits);
    // An owner id that isn't found gives null; the feature's own hits are not used instead.
    Attribs(f).SetBasicInt(kKeyPointListOwner, 78);
    EXPECT_EQ(f.GetPointList(), nullptr);
}

TEST_F(FeatGeometryTest, SmallQueries) {
    ent_tp f;
    f.kind = kKindCircle;
    AddHit(f, 0, 0, 0.5);
    AddHit(f, 0, 0, 1.0);
    AddHit(f, 0, 0, 2.0);
    // The limit itself is kept: the hit at 0.5 goes, while those at 1.0 and 2.0 stay.
    f.RemoveHitsBelowZ(1.0);
    EXPECT_EQ(f.HitCount(), 2);
    f.block.circle.sizeMode = '2';
    EXPECT_EQ(f.IsOutsideSize(), 0);
    f.block.circle.sizeMode = '8';
    EXPECT_EQ(f.IsOutsideSize(), 1);
    ent_tp plane;
    plane.kind = kKindPlane;
    EXPECT_EQ(plane.IsOutsideSize(), -1);
    plane.CreateDataArray();
    CDataArray* created = plane.attributes;
    // A second call keeps the existing array, so pointers to it remain valid.
    plane.CreateDataArray();
    EXPECT_EQ(plane.attributes, created);
    // Code pairs such as '2' and 'A' share the letter 'A'; '9' and 'D' fall back to '5', and '1'
    // comes back unchanged.
    const char letters[][2] = {{'2', 'A'}, {'A', 'A'}, {'6', 'B'}, {'C', 'C'}, {'9', '5'}, {'D', '5'}, {'1', '1'}};
    for (const auto& l : letters) {
        plane.plane = l[0];
        EXPECT_EQ(plane.GetPlaneLetter(), l[1]) << l[0];
    }
}
