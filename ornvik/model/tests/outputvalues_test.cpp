/*
 * Checks the numbers and texts a feature reports when asked by output index. The tests fill ent_tp
 * records by hand, change one field or attribute at a time, and compare the answers of
 * GetOutputValue through ExpectOutputs, within 1e-9. Stored lengths are multiplied by 25.4 for a
 * metric feature unless raw values are asked for, and angles are in degrees. Tests that need a
 * coordinate system other than the machine's call UseRotatedSlot first and then give the feature
 * that slot. The last two tests turn to formatted text and to GetPolarCoordinates.
 */
#include <cmath>
#include "featurecases.h"
#include "ornvik/model/attribkeys.h"
#include "ornvik/model/polarcoordinates.h"

namespace {
class OutputValueTest : public FeatureQueryTest {};

// One question and its answer: withOffset adds the report offset where the index takes one, and
// raw leaves out the metric scaling.
struct OutputCase {
    int index;
    bool withOffset;
    bool raw;
    double expected;
};

// The cases of one call share a source line, so the message names the index and both switches to
// tell which of them failed.
void ExpectOutputs(const ent_tp& f, std::initializer_list<OutputCase> cases) {
    for (const OutputCase& c : cases)
        EXPECT_NEAR(f.GetOutputValue(c.index, c.withOffset, c.raw), c.expected, 1e-9)
            << "index " << c.index << " offset " << c.withOffset << " raw " << c.raw;
}

// Only the end is set. The line starts at the origin of a fresh record, so the end is also its
// direction.
ent_tp Line(double dx, double dy, double dz) {
    ent_tp f;
    f.kind = kKindLine;
    Set3(f.block.line.end, dx, dy, dz);
    return f;
}

// Narrowing from radius 1 at the origin to 0.5 at z = 1; its apex is at z = 2.
ent_tp Cone() {
    ent_tp f;
    f.kind = kKindCone;
    Set3(f.block.cone.axisEnd, 0.0, 0.0, 1.0);
    f.block.cone.radius1 = 1.0;
    f.block.cone.radius2 = 0.5;
    // The radius falls by 0.5 over a length of 1, so the half angle is atan(0.5), about 26.57
    // degrees, and the full angle stored here about 53.13.
    f.block.cone.coneAngle = 2.0 * std::atan(0.5) * 180.0 / 3.14159265358979323846;
    return f;
}
}  // namespace

TEST_F(OutputValueTest, MetricPointScalesUnlessRawAndIndexOutsideTableIsZero) {
    ent_tp p;
    p.kind = kKindPoint;
    p.flags = Bitflags::Metric;
    p.location[0] = 1.0;
    p.reportOffset[0] = 0.1;
    // The offset is added before the scaling: (1.0 + 0.1) * 25.4 = 27.94. Index 52 is just past
    // the last one, 51, and gives 0 as -1 does.
    ExpectOutputs(p, {{0, false, false, 25.4}, {0, false, true, 1.0}, {0, true, false, 27.94}, {0, true, true, 1.1},
                      {52, true, false, 0.0}, {-1, true, false, 0.0}});
}

TEST_F(OutputValueTest, MetricPlaneInterceptHonoursRaw) {
    ent_tp plane;
    plane.kind = kKindPlane;
    plane.flags = Bitflags::Metric;
    Set3(plane.block.plane.point, 0.0, 0.0, 2.0);
    // A plane at z = 2 facing along Z meets that axis at 2, which is 50.8 in millimetres and 53.34
    // with the offset of 0.1.
    Set3(plane.block.plane.normal, 0.0, 0.0, 1.0);
    plane.reportOffset[2] = 0.1;
    ExpectOutputs(plane,
                  {{2, false, false, 50.8}, {2, false, true, 2.0}, {2, true, false, 53.34}, {2, true, true, 2.1}});
}

TEST_F(OutputValueTest, ReversedAndSupplementaryAngles) {
    ent_tp alongY = Line(0.0, 1.0, 0.0);
    ExpectOutputs(alongY, {{4, false, false, 90.0}, {34, false, false, -90.0}});
    // Turning takes 180 degrees off the 90 and gives -90; the supplementary angle at index 34
    // changes over with it, from -90 to 90.
    Attribs(alongY).SetBasicInt(kKeyTurnedAngles, 1);
    alongY.reportOffsetIJK[0] = 5.0;
    // The supplementary angles never take the offset.
    ExpectOutputs(alongY,
                  {{4, false, false, -90.0}, {34, false, false, 90.0}, {4, true, false, -85.0}, {34, true, false, 90.0}});

    ent_tp angle;
    angle.kind = kKindAngle;
    angle.location[0] = 180.0;
    ExpectOutputs(angle, {{4, false, false, 180.0}});
    angle.location[0] = 0.0;
    // An angle of 0 turns into 180, not -180, so a turned angle stays on the positive side at this
    // limit.
    Attribs(angle).SetBasicInt(kKeyTurnedAngles, 1);
    ExpectOutputs(angle, {{4, false, false, 180.0}});
}

// The same direction along +Z has opposite signs in the two kinds, -90 for the line and 90 for the
// cylinder, so they cannot share one formula unchanged.
TEST_F(OutputValueTest, ZxAngleOfLineAndCylinderDiffer) {
    ent_tp line = Line(0.0, 0.0, 1.0);
    ent_tp cylinder;
    cylinder.kind = kKindCylinder;
    Set3(cylinder.block.cylinder.axisEnd, 0.0, 0.0, 1.0);
    ExpectOutputs(line, {{6, false, false, -90.0}});
    ExpectOutputs(cylinder, {{6, false, false, 90.0}});
}

TEST_F(OutputValueTest, DirectionsAreTakenInTheFeaturesCoordinateSystem) {
    UseRotatedSlot();
    ent_tp line = Line(0.0, 1.0, 0.0);  // machine +Y is the slot's +X
    line.pcsSlot = kRotatedSlot;
    // The same line without a slot reports 90, as in the test of the reversed angles; the
    // direction is turned into the slot before its angle is taken.
    ExpectOutputs(line, {{4, false, false, 0.0}});
}

TEST_F(OutputValueTest, SpecialCircleOnlyWhenSolved) {
    ent_tp c;
    c.kind = kKindCircle;
    // The circle's own centre and radius differ from the special ones set below, so each answer
    // shows which of the two it came from.
    Set3(c.location, 1.0, 2.0, 0.0);
    c.block.circle.radius = 0.5;
    CDataArray& a = Attribs(c);
    a.SetBasicInt(kKeySpecialCircle, kSpecialMinInscribed);
    a.SetAttribXYZ(kKeySpecialCentre, 3.0, 4.0, 0.0);
    a.SetBasicDouble(kKeySpecialRadius, 0.25);
    // No result has been stored yet, and the special values are used all the same: only a stored
    // result of 0 sends the outputs back to the circle's own centre and radius.
    ExpectOutputs(c, {{0, false, false, 3.0}, {3, false, false, 0.25}});
    a.SetBasicInt(kKeySpecialResult, 1);
    ExpectOutputs(c, {{1, false, false, 4.0}, {3, false, false, 0.25}});
    a.SetBasicInt(kKeySpecialResult, 0);
    ExpectOutputs(c, {{0, false, false, 1.0}, {3, false, false, 0.5}});
}

TEST_F(OutputValueTest, SizesOfThreadsAndDiameters) {
    ent_tp thread;
    thread.kind = kKindThread;
    thread.block.circle.radius = 0.5;
    thread.block.circle.sizeMode = '2';
    // A thread reports 0 at the radius index, yet its size functions still give the radius of 0.5
    // and the displayed size of 1.0.
    ExpectOutputs(thread, {{3, false, false, 0.0}});
    EXPECT_DOUBLE_EQ(thread.GetSize(true), 0.5);
    EXPECT_DOUBLE_EQ(thread.GetDisplaySize(true), 1.0);

    ent_tp cylinder;
    cylinder.kind = kKindCylinder;
    cylinder.flags = Bitflags::Metric;
    cylinder.block.cylinder.radius = 0.5;
    cylinder.block.cylinder.sizeMode = '6';
    // Index 3 is the radius, 0.5 * 25.4 = 12.7, and index 18 the diameter. The size mode does not
    // change these two; it decides which of them counts as the size.
    ExpectOutputs(cylinder, {{3, false, false, 12.7}, {18, false, false, 25.4}, {18, false, true, 1.0}});
    EXPECT_EQ(cylinder.GetSizeOutputIndex(), 18);
    EXPECT_EQ(cylinder.GetSizeModeText(), "Diameter");
    EXPECT_EQ(cylinder.FormatSize(2), "25.40");
    // From here the size is the radius, so the size index moves from 18 to 3 and the text follows.
    cylinder.block.cylinder.sizeMode = '8';
    EXPECT_EQ(cylinder.GetSizeOutputIndex(), 3);
    EXPECT_EQ(cylinder.GetSizeModeText(), "Radius");
    EXPECT_EQ(cylinder.GetSizeCodeText(), "OR");

    ent_tp plane;
    plane.kind = kKindPlane;
    // A kind without a size answers with empty texts and 0.
    EXPECT_EQ(plane.GetSizeCodeText(), "");
    EXPECT_EQ(plane.GetSizeModeText(), "");
    EXPECT_EQ(plane.GetSize(false), 0.0);
}

TEST_F(OutputValueTest, StepsBallBarsDistancesAndSlotsWithoutOffsets) {
    ent_tp ballBar;
    ballBar.kind = kKindBallBar;
    Set3(ballBar.location, 5.0, 1.0, 1.0);
    Set3(ballBar.reportOffset, 1.0, 1.0, 1.0);
    // Asked for with the offset, X is still 5 and not 6; Y and Z are 0 although both location and
    // offset hold 1 there.
    ExpectOutputs(ballBar, {{0, true, false, 5.0}, {1, true, false, 0.0}, {2, true, false, 0.0}});

    ent_tp requalify;
    requalify.kind = kKindStep;
    requalify.block.step.stepCode = 200;
    Set3(requalify.location, 1.0, 2.0, 3.0);
    requalify.reportOffset[0] = 0.5;
    // For this step code index 18 reads the X offset itself, while index 0 gives the plain
    // location, 1.0 and not 1.5.
    ExpectOutputs(requalify, {{0, true, false, 1.0}, {18, false, false, 0.5}});

    ent_tp average;
    average.kind = kKindDistance;
    average.methodId = 2461;  // "Ave Dia"
    Set3(average.block.distance.delta, 1.0, 2.0, 3.0);
    average.reportOffset[1] = 1.0;
    // Indexes 1 and 2 give twice the stored difference, 2 * 2 = 4 and 2 * 3 = 6; the offset of 1
    // does not enter the first.
    ExpectOutputs(average, {{1, true, false, 4.0}, {2, false, false, 6.0}, {3, false, false, 2.0}});

    ent_tp oval;
    oval.kind = kKindSlot;
    oval.method = 'O';
    CDataArray& a = Attribs(oval);
    a.SetAttribXYZ(kKeySlotCentre1, 0.0, 0.0, 0.0);
    a.SetAttribXYZ(kKeySlotCentre2, 3.0, 4.0, 0.0);
    a.SetAttribValue(kKeySlotRadius1, 0.5);
    a.SetAttribValue(kKeySlotRadius2, 0.25);
    // The centres are 5 apart (3, 4, 5). Index 22 adds both radii, 5 + 0.5 + 0.25 = 5.75, and
    // index 25 is their sum alone.
    ExpectOutputs(oval, {{22, false, false, 5.75}, {25, false, false, 0.75}});
    // With this attribute set, index 22 leaves the radii out and gives the distance between the
    // centres.
    a.SetAttribIndex(kKeySlotCentreDistance, 1);
    ExpectOutputs(oval, {{22, false, false, 5.0}});
}

TEST_F(OutputValueTest, ConeApexSizeAndReportingModes) {
    ent_tp cone = Cone();
    ExpectOutputs(cone, {{40, false, false, 0.0}, {42, false, false, 2.0}, {50, false, false, 0.5},
                         {3, false, false, 1.0}});
    // Mode 1 reports the radius at a distance along the axis: 1 - 0.5 * 0.5 = 0.75.
    cone.block.cone.coneMode = 1;
    cone.block.cone.coneOffset = 0.5;
    ExpectOutputs(cone, {{3, false, false, 0.75}});
    // Mode 2 asks the reverse, where the radius is 0.75: (1 - 0.75) / 0.5 = 0.5 along the axis.
    cone.block.cone.coneMode = 2;
    cone.block.cone.coneOffset = 0.75;
    ExpectOutputs(cone, {{2, false, false, 0.5}});
    // Mode 3 gives the apex at z = 2, whatever offset is left over from the mode before.
    cone.block.cone.coneMode = 3;
    ExpectOutputs(cone, {{2, false, false, 2.0}});

    ent_tp point;
    point.kind = kKindPoint;
    ExpectOutputs(point, {{42, false, false, 0.0}, {50, false, false, 0.0}});
}

TEST_F(OutputValueTest, PolarAndPlaneAngles) {
    ent_tp p;
    p.kind = kKindPoint;
    p.plane = '2';
    Set3(p.location, 0.0, 2.0, 0.0);
    p.reportOffsetPolar = 0.5;
    // Index 13 is the distance from the origin plus reportOffsetPolar, 2 + 0.5. Index 16 depends
    // on the plane code: 0 here and 90 once the plane is 'A'.
    ExpectOutputs(p,
                  {{13, true, false, 2.5}, {19, false, false, 90.0}, {20, false, false, 0.0}, {16, false, false, 0.0}});
    p.plane = 'A';
    ExpectOutputs(p, {{16, false, false, 90.0}});
}

TEST_F(OutputValueTest, AxisTiltComparesInOneCoordinateSystem) {
    ent_tp plane;
    plane.kind = kKindPlane;
    Set3(plane.block.plane.normal, 0.0, 0.1, 1.0);
    // The normal leans 0.1 to 1 away from Z, about 5.71 degrees.
    ExpectOutputs(plane, {{51, false, false, std::atan(0.1) * 180.0 / 3.14159265358979323846}});
    UseRotatedSlot();
    plane.pcsSlot = kRotatedSlot;
    Set3(plane.block.plane.normal, 0.0, 1.0, 0.0);  // the slot's X axis
    ExpectOutputs(plane, {{51, false, false, 0.0}});
}

TEST_F(OutputValueTest, PlaneInterceptInSlotWithOffsetByAxisCode) {
    UseRotatedSlot();
    ent_tp plane;
    plane.kind = kKindPlane;
    plane.pcsSlot = kRotatedSlot;
    Set3(plane.block.plane.point, 0.0, 0.0, 5.0);
    Set3(plane.block.plane.normal, 0.0, 0.0, 1.0);
    plane.axisCode = '8';
    plane.reportOffset[2] = 0.5;
    // The plane at machine z = 5 has its intercept at 2 in the slot. The axis code '8' then picks
    // the third report offset, which makes it 2.5 below.
    EXPECT_NEAR(plane.GetPlaneIntercept(kRotatedSlot, false, false, -1), 2.0, 1e-12);
    EXPECT_NEAR(plane.GetPlaneIntercept(kRotatedSlot, true, false, -1), 2.5, 1e-12);
    // An axis outside 0 to 2 is taken as automatic.
    EXPECT_NEAR(plane.GetPlaneIntercept(kRotatedSlot, false, false, 7), 2.0, 1e-12);
}

TEST_F(OutputValueTest, EdgeValueTakesTheRadius) {
    ent_tp c;
    c.kind = kKindCircle;
    c.flags = Bitflags::Metric;
    c.location[0] = 2.0;
    c.block.circle.radius = 0.5;
    // The edge lies one radius from the centre, 2 - 0.5 or 2 + 0.5, and is not scaled although the
    // feature is metric. With the second argument false the centre itself comes back.
    EXPECT_DOUBLE_EQ(c.GetEdgeValue(0, true, false), 1.5);
    EXPECT_DOUBLE_EQ(c.GetEdgeValue(0, true, true), 2.5);
    EXPECT_DOUBLE_EQ(c.GetEdgeValue(0, false, true), 2.0);
}

TEST_F(OutputValueTest, Formatting) {
    ent_tp p;
    p.kind = kKindPoint;
    p.location[0] = 1.23456;
    // A precision of 0 and one of 21 both fall back to one decimal, padded on the left to five
    // characters.
    EXPECT_EQ(p.FormatOutputValue(0, 0, false, false, false), "  1.2");
    EXPECT_EQ(p.FormatOutputValue(0, 21, false, false, false), "  1.2");
    EXPECT_EQ(p.FormatOutputValue(0, 3, true, false, false), "+1.235");

    ent_tp angle;
    angle.kind = kKindAngle;
    angle.flags = Bitflags::DMS;
    angle.block.angle.angle = 30.5;
    angle.location[0] = 30.5;
    // In degrees, minutes and seconds the sign is written even when it was not asked for.
    EXPECT_EQ(angle.FormatOutputValue(23, 4, false, true, false), "+30° 30' 0\"");
    EXPECT_EQ(angle.FormatOutputValue(23, 4, false, false, false), "30.5000");
    // The supplementary angle, 30.5 - 180, stays in decimals even with degrees, minutes and
    // seconds requested.
    EXPECT_EQ(angle.FormatOutputValue(34, 4, false, true, false), "-149.5000");
}

TEST_F(OutputValueTest, PolarCoordinatesFillTheAnglesOfTheFeaturesPlane) {
    struct Case {
        double x, y, z;
        char plane;
        // The radius is the distance in space whatever the plane: (0, -1, 5) gives the root of 26.
        // The plane code decides which angles are filled, and the others must come out as 0.
        double radius, xy, yz, zx;
    } cases[] = {
        {0, 0, 0, '5', 0, 0, 0, 0},
        {0, -1, 5, 'A', std::sqrt(26.0), -90, 0, 0},
        {0, -1, 5, '2', std::sqrt(26.0), -90, 0, 0},
        {0, 1, 1, 'B', std::sqrt(2.0), 0, 45, 0},
        {1, 0, 1, '4', std::sqrt(2.0), 0, 0, 45},
        {1, 1, 0, '5', std::sqrt(2.0), 45, 0, 90},
        {3, 4, 0, '8', 5, 0, 0, 0},
        {3, 4, 0, '9', 5, 0, 0, 0},
    };
    // Scaling a point changes its radius and must leave its angles alone, for very small and very
    // large parts too.
    for (double scale : {0.001, 1.0, 10000.0}) {
        for (const Case& c : cases) {
            ent_tp f;
            f.kind = kKindPoint;
            f.plane = c.plane;
            Set3(f.location, scale * c.x, scale * c.y, scale * c.z);
            // No case expects -1, so a result that the call leaves unwritten shows up.
            double radius = -1, xy = -1, yz = -1, zx = -1;
            GetPolarCoordinates(f, radius, xy, yz, zx);
            EXPECT_NEAR(radius, scale * c.radius, 1e-12 * scale) << c.plane << " at " << scale;
            EXPECT_NEAR(xy, c.xy, 1e-9) << c.plane << " at " << scale;
            EXPECT_NEAR(yz, c.yz, 1e-9) << c.plane << " at " << scale;
            EXPECT_NEAR(zx, c.zx, 1e-9) << c.plane << " at " << scale;
        }
    }
}
