// The box the graphics window fits its view to.
#include <gtest/gtest.h>
#include "ornvik/model/dataarray.h"
#include "ornvik/model/enttp.h"
#include "ornvik/model/featrecords.h"
#include "ornvik/model/mainobject.h"

namespace {
// Appends a heap step to the program's list and returns the pointer, so a test can fill in the
// geometry afterwards. The slot is what the filter is matched against; by default it is 0.
ent_tp* AddStep(MainObject& program, int kind, char method, int slot = 0) {
    auto* step = new ent_tp;
    step->kind = std::int16_t(kind);
    step->method = method;
    step->pcsSlot = slot;
    program.steps->AddTail(step);
    return step;
}

// Passes null as the first argument of GetExtents and streams the axis index, so a failure names
// X, Y or Z as 0, 1 or 2.
void ExpectBox(const MainObject& program, int filter, const double lo[3], const double hi[3]) {
    double min[3], max[3];
    program.GetExtents(nullptr, min, max, filter);
    for (int i = 0; i < 3; ++i) {
        EXPECT_DOUBLE_EQ(min[i], lo[i]) << i;
        EXPECT_DOUBLE_EQ(max[i], hi[i]) << i;
    }
}
}  // namespace

TEST(ProgramExtents, NothingShownGivesTheTwoInchCube) {
    MainObject program;
    const double lo[3] = {-1, -1, -1}, hi[3] = {1, 1, 1};
    ExpectBox(program, 0, lo, hi);
    AddStep(program, kKindSphere, 'P')->block.sphere.radius = 5.0;  // a method not shown
    ent_tp* hidden = AddStep(program, kKindSphere, 'M');
    hidden->block.sphere.radius = 5.0;
    hidden->attributes = new CDataArray;
    // Attribute 985 set to 0 hides the step. If it were still merged, the radius of 5 would
    // stretch the box to -5..5 and the second cube check would fail.
    hidden->attributes->SetAttribIndex(985, 0);
    AddStep(program, kKindCloud, 'M');  // no hits: nothing to merge, and not counted
    ExpectBox(program, 0, lo, hi);
}

TEST(ProgramExtents, KindsMergeTheirStoredGeometryAndTheSlotFilterChooses) {
    MainObject program;
    ent_tp* sphere = AddStep(program, kKindSphere, 'M');
    sphere->block.sphere.centre[0] = 10.0;
    sphere->block.sphere.radius = 2.0;
    ent_tp* circle = AddStep(program, kKindCircle, 'C', 9);
    circle->plane = 'B';  // YZ: the radius spreads Y and Z
    circle->block.circle.centre[0] = -4.0;
    circle->block.circle.radius = 3.0;
    ent_tp* cloud = AddStep(program, kKindCloud, 'S');
    auto* hit = new hit_tp;
    hit->point[2] = 7.0;
    cloud->hits = new CObList;
    cloud->hits->AddTail(hit);
    // The union, axis by axis: X runs from the circle's -4 to the sphere's 10 + 2 = 12, Y is the
    // circle's 0 +- 3, and Z runs from the circle's -3 to the hit at 7.
    const double lo[3] = {-4, -3, -3}, hi[3] = {12, 3, 7};
    ExpectBox(program, 0, lo, hi);
    const double slotLo[3] = {-4, -3, -3}, slotHi[3] = {-4, 3, 3};
    // Slot 9 belongs to the circle alone, so X collapses to its flat -4. Filter 0 above took in
    // steps of slot 0 and slot 9 alike.
    ExpectBox(program, 9, slotLo, slotHi);
}

namespace {
// Holds the six bounds together with the return value of ComputeExtents, because the bounds are
// filled in even when nothing was found.
struct Extents {
    double lo[3], hi[3];
    bool found;
};

// ComputeExtents takes its outputs as low and high pairs per axis, X first, not as two corner
// arrays, so the order of these arguments matters.
Extents Compute(const MainObject& program, int filter, bool withCad = false) {
    Extents e{};
    e.found = program.ComputeExtents(nullptr, e.lo[0], e.hi[0], e.lo[1], e.hi[1], e.lo[2], e.hi[2], filter, withCad);
    return e;
}

// Compares exactly, which suits fixed fallback values that no arithmetic has rounded.
void ExpectCube(const Extents& e, double lo, double hi) {
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(e.lo[i], lo) << i;
        EXPECT_EQ(e.hi[i], hi) << i;
    }
}

// Creates the hit list on the first call and appends on later ones, so repeated calls build up one
// cloud.
void AddHit(ent_tp& step, double x, double y, double z) {
    if (!step.hits) step.hits = new CObList;
    auto* hit = new hit_tp;
    hit->point[0] = x, hit->point[1] = y, hit->point[2] = z;
    step.hits->AddTail(hit);
}
}  // namespace

TEST(ProgramExtents, EmptyResultsAndTheCadOnlyMode) {
    MainObject program;
    Extents e = Compute(program, 0);
    EXPECT_FALSE(e.found);
    ExpectCube(e, -1, 1);
    // The step sits in slot 3 and the query asks for slot 2, so a list with steps in it still ends
    // in the fallback cube.
    AddStep(program, kKindPoint, 'M', 3);
    e = Compute(program, 2);
    EXPECT_FALSE(e.found);
    ExpectCube(e, -1, 1);
    // In this mode the result is an inverted box, low above high, instead of the cube. A caller
    // has to look at the return value before using the bounds.
    e = Compute(program, -1, true);  // no CAD model loaded
    EXPECT_FALSE(e.found);
    ExpectCube(e, 1000000, -1000000);

    MainObject noSteps;
    delete noSteps.steps;
    // A null list must behave like an empty one: not found, with the cube as the box.
    noSteps.steps = nullptr;
    e = Compute(noSteps, -1);
    EXPECT_FALSE(e.found);
    ExpectCube(e, -1, 1);
}

TEST(ProgramExtents, RecalledAndHiddenStepsNeverContribute) {
    MainObject program;
    // The recalled point at 50 and the hidden one at -50 lie on either side of the shown one, so a
    // leak of either would move one end of the X range away from 2.
    AddStep(program, kKindPoint, 'R')->block.point.point[0] = 50.0;
    ent_tp* hidden = AddStep(program, kKindPoint, 'M');
    hidden->block.point.point[0] = -50.0;
    hidden->attributes = new CDataArray;
    hidden->attributes->SetBasicInt(985, 0);
    ent_tp* shown = AddStep(program, kKindPoint, 'M');
    shown->block.point.point[0] = 2.0;
    Extents e = Compute(program, 0);
    EXPECT_TRUE(e.found);
    EXPECT_EQ(e.lo[0], 2.0);
    EXPECT_EQ(e.hi[0], 2.0);
}

TEST(ProgramExtents, CircleInPlaneBSpreadsYAndZ) {
    MainObject program;
    ent_tp* circle = AddStep(program, kKindCircle, 'M');
    circle->plane = 'B';
    circle->block.circle.centre[0] = 10.0;
    circle->block.circle.centre[2] = 5.0;
    circle->block.circle.radius = 1.0;
    Extents e = Compute(program, 0);
    EXPECT_TRUE(e.found);
    const double lo[3] = {10, -1, 4}, hi[3] = {10, 1, 6};
    for (int i = 0; i < 3; ++i) {
        EXPECT_DOUBLE_EQ(e.lo[i], lo[i]);
        EXPECT_DOUBLE_EQ(e.hi[i], hi[i]);
    }
}

TEST(ProgramExtents, ConeEndsUseTheirOwnRadius) {
    MainObject program;
    ent_tp* cone = AddStep(program, kKindCone, 'M');
    // Both ends are padded by their own radius in every direction: Z runs from 0 - 1 = -1 to 10 +
    // 4 = 14, and X takes the larger radius, 4.
    cone->block.cone.axisEnd[2] = 10.0;
    cone->block.cone.radius1 = 1.0;
    cone->block.cone.radius2 = 4.0;
    Extents e = Compute(program, 0);
    EXPECT_EQ(e.lo[0], -4.0);
    EXPECT_EQ(e.hi[0], 4.0);
    EXPECT_EQ(e.lo[2], -1.0);
    EXPECT_EQ(e.hi[2], 14.0);
}

TEST(ProgramExtents, PlaneRectangles) {
    MainObject program;
    ent_tp* plane = AddStep(program, kKindPlane, 'M');
    // Without hits a plane counts as a unit square around its point, hence 0.5 to either side in X
    // and Y and no thickness in Z.
    plane->block.plane.normal[2] = 1.0;
    Extents e = Compute(program, 0);
    EXPECT_TRUE(e.found);
    for (int i = 0; i < 2; ++i) {
        EXPECT_NEAR(e.lo[i], -0.5, 1e-12);
        EXPECT_NEAR(e.hi[i], 0.5, 1e-12);
    }
    EXPECT_NEAR(e.lo[2], 0.0, 1e-12);

    // Hits above the plane z = 1 project onto it; the rectangle covers them all.
    plane->block.plane.point[2] = 1.0;
    AddHit(*plane, 100.0, 200.0, 1.5);
    AddHit(*plane, 104.0, 203.0, 0.5);
    AddHit(*plane, 101.0, 201.0, 1.0);
    e = Compute(program, 0);
    EXPECT_NEAR(e.lo[2], 1.0, 1e-9);
    EXPECT_NEAR(e.hi[2], 1.0, 1e-9);
    // One-sided checks: the rectangle has to contain 100..104 and 200..203 but may be larger than
    // the box of the hits.
    EXPECT_LE(e.lo[0], 100.0 + 1e-9);
    EXPECT_GE(e.hi[0], 104.0 - 1e-9);
    EXPECT_LE(e.lo[1], 200.0 + 1e-9);
    EXPECT_GE(e.hi[1], 203.0 - 1e-9);

    plane->block.plane.normal[2] = 0.0;  // no frame: nothing, not counted
    EXPECT_FALSE(Compute(program, 0).found);
}

TEST(ProgramExtents, PointCloudKeepsTheBoxOfItsHits) {
    MainObject program;
    ent_tp* cloud = AddStep(program, kKindCloud, 'S');
    AddHit(*cloud, 1, 2, 3);
    AddHit(*cloud, -1, 5, 0);
    const Extents first = Compute(program, 0);
    ASSERT_NE(cloud->attributes, nullptr);
    // The program is passed as const, yet computing the box leaves attributes on the step. 5644
    // holds the high corner, here (1, 5, 3).
    ASSERT_TRUE(cloud->attributes->HasAttrib(5644));
    double hi[3];
    cloud->attributes->GetAttribVector(5644, hi);
    EXPECT_EQ(hi[1], 5.0);
    // The second call reads the kept box, not the hits.
    AddHit(*cloud, 100, 100, 100);
    const Extents second = Compute(program, 0);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(second.lo[i], first.lo[i]);
        EXPECT_EQ(second.hi[i], first.hi[i]);
    }
    EXPECT_EQ(first.lo[0], -1.0);
    EXPECT_EQ(first.hi[2], 3.0);
}
