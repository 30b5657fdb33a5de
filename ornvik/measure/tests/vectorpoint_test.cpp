#include "measuretest.h"
#include "ornvik/geometry/math.h"
#include "ornvik/measure/vectordccpoint.h"

namespace {

class VectorPointTest : public MeasureTest {};

TEST_F(VectorPointTest, ProjectionCodeProbesAgainstTheNormalInThePartSystem) {
    const struct {
        double normal[3];
        char code;
    } cases[] = {{{1, 0, 0}, '4'}, {{-1, 0, 0}, '6'}, {{0, 1, 0}, '1'},
                 {{0, -1, 0}, '9'}, {{0, 0, 1}, '2'}, {{0, 0, -1}, '8'}};
    ResetPcsTable(false);
    PcsTable[9].RotateFrom(0, 2, kPi / 2);
    for (std::int16_t slot : {std::int16_t(0), std::int16_t(9)}) {
        CurrentPcsSlot = slot;
        for (const auto& c : cases) {
            // The nominal vector is kept in machine coordinates; the normal is named in the part system.
            double machine[3];
            PcsToMcs(machine, c.normal, slot, 0);
            EXPECT_EQ(ProjectionCodeOfVector(host.pcs, machine), c.code)
                << "slot " << slot << " normal " << c.normal[0] << " " << c.normal[1] << " " << c.normal[2];
        }
    }
    CurrentPcsSlot = 0;
}

TEST_F(VectorPointTest, SurfaceNormalStepHandsTheNormalAndItsProbingCodeOn) {
    // A face leaning towards +Y, hit without a probing direction: the fit keeps the normal's Z positive,
    // so it points to +Y, and the code must follow it.
    systemState.approachDir1 = '5';
    AddHit(0.0, 5.0, 0.0);
    AddHit(1.0, 5.0, 0.0);
    AddHit(0.0, 5.44, -0.9);
    EXPECT_EQ(measuring.MeasurePlane('E'), 0);
    EXPECT_FALSE(LastFeature());
    double nominal[3];
    host.GetNominalVector(nominal);
    EXPECT_GT(nominal[1], 0.8);
    EXPECT_EQ(systemState.approachDir1, '1');
    EXPECT_EQ(host.session.requiredHits, 1);
}

}  // namespace
