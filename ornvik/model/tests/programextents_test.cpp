// The box the graphics window fits its view to.
#include <gtest/gtest.h>
#include "ornvik/model/dataarray.h"
#include "ornvik/model/enttp.h"
#include "ornvik/model/featrecords.h"
#include "ornvik/model/mainobject.h"

namespace {
ent_tp* AddStep(MainObject& program, int kind, char method, int slot = 0) {
    auto* step = new ent_tp;
    step->kind = std::int16_t(kind);
    step->method = method;
    step->pcsSlot = slot;
    program.steps->AddTail(step);
    return step;
}

void ExpectBox(const MainObject& program, int filter, const double lo[3], const double hi[3]) {
    double min[3], max[3];
    program.GetExtents(min, max, filter);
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
    const double lo[3] = {-4, -3, -3}, hi[3] = {12, 3, 7};
    ExpectBox(program, 0, lo, hi);
    const double slotLo[3] = {-4, -3, -3}, slotHi[3] = {-4, 3, 3};
    ExpectBox(program, 9, slotLo, slotHi);
}
