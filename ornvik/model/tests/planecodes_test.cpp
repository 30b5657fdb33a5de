/*
 * Checks how a feature's geometry becomes one-character plane and direction codes, and
 * machine-coordinate reference points. The tests fill in an ent_tp by hand and set up the rotated
 * slot first where the answer depends on it. Probe directions can also depend on CurrentPcsSlot
 * and leave a vector in the shared host.
 */
#include <cmath>
#include "featurecases.h"
#include "ornvik/model/attribkeys.h"

namespace {
class PlaneCodeTest : public FeatureQueryTest {};

ent_tp Plane(double px, double py, double pz, double nx, double ny, double nz) {
    ent_tp f;
    f.kind = kKindPlane;
    Set3(f.block.plane.point, px, py, pz);
    Set3(f.block.plane.normal, nx, ny, nz);
    return f;
}
}  // namespace

TEST_F(PlaneCodeTest, PlaneOnACoordinatePlane) {
    // The normal along Z makes z the deciding coordinate: x = 3 and y = 4 do not matter, while
    // moving z from 0 to 0.5 takes the plane off.
    ent_tp down = Plane(3.0, 4.0, 0.0, 0.0, 0.0, -1.0);
    EXPECT_EQ(down.GetLineAxisCode(), '2');
    EXPECT_TRUE(down.IsOnPcsPlane());
    down.block.plane.point[2] = 0.5;
    EXPECT_FALSE(down.IsOnPcsPlane());
    ent_tp side = Plane(3.0, 0.0, 4.0, 0.0, 1.0, 0.0);
    EXPECT_EQ(side.GetLineAxisCode(), '4');
    EXPECT_TRUE(side.IsOnPcsPlane());

    UseRotatedSlot();
    // The machine normal is Y, as for the plane before, yet the code is '6' instead of '4' because
    // the slot's X axis runs along machine Y.
    ent_tp turned = Plane(7.0, 2.0, 9.0, 0.0, 1.0, 0.0);  // the slot's YZ plane
    turned.pcsSlot = kRotatedSlot;
    EXPECT_EQ(turned.GetLineAxisCode(), '6');
    EXPECT_TRUE(turned.IsOnPcsPlane());
    ent_tp point;
    point.kind = kKindPoint;
    EXPECT_FALSE(point.IsOnPcsPlane());
}

TEST_F(PlaneCodeTest, DimensionAndCodeQueries) {
    // A shape of 0 means no shape code. The distance row is spatial without being 3D, the circle
    // row the reverse.
    struct Case {
        std::int16_t kind;
        char plane;
        bool is3D, digit, spatial;
        char shape;
    } cases[] = {
        {kKindPoint, 'A', false, false, true, 'A'},    {kKindPoint, 'D', true, true, true, 'D'},
        {kKindPoint, '2', false, true, false, '2'},    {kKindCircle, '9', true, true, false, '9'},
        {kKindPlane, '2', true, true, false, '2'},     {kKindDistance, '5', false, true, true, 0},
        {kKindAngle, '3', false, false, false, 0},     {kKindThread, 'B', false, false, false, 0},
    };
    for (const Case& k : cases) {
        ent_tp f;
        f.kind = k.kind;
        f.plane = k.plane;
        EXPECT_EQ(f.Is3D(), k.is3D) << k.kind << k.plane;
        EXPECT_EQ(f.HasDigitPlaneCode(), k.digit) << k.kind << k.plane;
        EXPECT_EQ(f.IsSpatial(), k.spatial) << k.kind << k.plane;
        EXPECT_EQ(f.GetShapePlaneCode(), k.shape) << k.kind << k.plane;
    }
    ent_tp p;
    p.kind = kKindPoint;
    p.plane = '8';
    char code = 0;
    EXPECT_TRUE(p.GetPointPlaneCode(code));
    EXPECT_EQ(code, '8');
    p.plane = 'A';
    // The 'x' shows that a refused lookup leaves the caller's variable alone.
    code = 'x';
    EXPECT_FALSE(p.GetPointPlaneCode(code));
    EXPECT_EQ(code, 'x');
}

TEST_F(PlaneCodeTest, ProbeDirection) {
    ent_tp line;
    line.kind = kKindLine;
    line.approachDirection = '6';
    EXPECT_EQ(line.GetProbeDirectionCode(host), '6');
    ent_tp sphere;
    // With no hits the answer is '5', whether the list is missing or empty; a recorded hit's '8'
    // replaces it.
    sphere.kind = kKindSphere;
    EXPECT_EQ(sphere.GetProbeDirectionCode(host), '5');
    sphere.hits = new CObList;
    EXPECT_EQ(sphere.GetProbeDirectionCode(host), '5');
    AddHit(sphere, 0, 0, 0, 1, '8');
    EXPECT_EQ(sphere.GetProbeDirectionCode(host), '8');
    ent_tp plane = Plane(0, 0, 0, 0, 0, 1);
    plane.plane = '2';
    AddHit(plane, 0, 0, 0, 1, '8');
    EXPECT_EQ(plane.GetProbeDirectionCode(host), '2');

    UseRotatedSlot();
    CurrentPcsSlot = kRotatedSlot;
    ent_tp vector;
    vector.kind = kKindPoint;
    vector.method = 'E';
    // Given in slot coordinates: (1, 0, 0) becomes machine (0, 1, 0), which is also left in
    // host.approachVector.
    Set3(vector.block.point.direction, 1.0, 0.0, 0.0);
    EXPECT_EQ(vector.GetProbeDirectionCode(host), '5');
    EXPECT_NEAR(host.approachVector[0], 0.0, 1e-12);
    EXPECT_NEAR(host.approachVector[1], 1.0, 1e-12);
}

TEST_F(PlaneCodeTest, ReferencePoints) {
    double out[3] = {7.0, 8.0, 9.0};
    ent_tp distance;
    distance.kind = kKindDistance;
    distance.GetReferencePoint(out, 0);
    EXPECT_EQ(out[0] + out[1] + out[2], 24.0);

    UseRotatedSlot();
    ent_tp vector;
    vector.kind = kKindPoint;
    vector.method = 'E';
    vector.pcsSlot = kRotatedSlot;
    // One unit along the slot's X axis adds one to machine Y, so the slot origin (1, 2, 3) gives
    // (1, 3, 3).
    Set3(vector.location, 1.0, 0.0, 0.0);
    vector.GetReferencePoint(out, 0);
    EXPECT_NEAR(out[0], 1.0, 1e-12);
    EXPECT_NEAR(out[1], 3.0, 1e-12);
    EXPECT_NEAR(out[2], 3.0, 1e-12);

    ent_tp circle;
    circle.kind = kKindCircle;
    Set3(circle.block.circle.centre, 4.0, 5.0, 6.0);
    Attribs(circle).SetBasicInt(kKeySpecialCircle, kSpecialMaxInscribed);
    // This centre, x = 1, takes precedence over the block's, x = 4, until the stored result
    // becomes -6.
    Attribs(circle).SetAttribXYZ(kKeySpecialCentre, 1.0, 1.0, 1.0);
    circle.GetReferencePoint(out, 0);
    EXPECT_EQ(out[0], 1.0);
    Attribs(circle).SetBasicInt(kKeySpecialResult, -6);
    circle.GetReferencePoint(out, 0);
    EXPECT_EQ(out[0], 4.0);
}

TEST_F(PlaneCodeTest, PlaneReferencePointLiesOnThePlaneInATurnedSlot) {
    // Turned 45 degrees about Z: the slot's X axis is the machine's (1, 1, 0) direction.
    const double s = std::sqrt(0.5);
    view_tp& r = PcsTable[kRotatedSlot];
    Set3(r.axes[0], s, s, 0.0);
    Set3(r.axes[1], -s, s, 0.0);
    // The plane lies 1*s + 1*s = sqrt(2) along the slot's X axis, and sqrt(2) * (s, s, 0) is (1,
    // 1, 0) in machine coordinates.
    ent_tp plane = Plane(1.0, 1.0, 0.0, s, s, 0.0);
    double out[3];
    plane.GetReferencePoint(out, kRotatedSlot);
    EXPECT_NEAR(out[0], 1.0, 1e-12);
    EXPECT_NEAR(out[1], 1.0, 1e-12);
    EXPECT_NEAR(out[2], 0.0, 1e-12);
}
