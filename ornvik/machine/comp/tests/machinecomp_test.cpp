/*
 * Checks that the mode number picks the correction for readings and for targets, by sending 1.0 on
 * all axes through CompensateMachinePosition and CompensateMachineTarget. The linear and
 * volumetric tables are loaded from small files first and shared by all cases.
 */
#include <gtest/gtest.h>
#include "comptestfiles.h"
#include "framework/core/profile.h"
#include "ornvik/machine/comp/c3dcomp.h"
#include "ornvik/machine/comp/lerrorfile.h"
#include "ornvik/machine/comp/linearcomp.h"
#include "ornvik/machine/comp/machinecomp.h"

TEST(MachineComp, EachModeCompensatesReadingsAndTargets) {
    CObArray x, y, z;
    int homeTaken = 0;
    CLinearComp linear(x, y, z, homeTaken);
    WriteText(TestFile("Lerror.DAT"),
              "[Number of Entries]\nNumber of Entries 0=1\n[Nominal Data 0]\nvalue 0=2\n[Actual Data 0]\nvalue 0=3\n");
    CString message;
    ASSERT_TRUE(linear.LoadTables(CLinearErrorFile(TestFile("Lerror.DAT")), message));
    C3dComp volumetric;
    // The correction is 0.5 at both 0 and 10, so a Y reading of 1.0 between them becomes 1.5.
    WriteText(TestFile("y.sdy"), "NUMPOINTS=4\nMEANVALUEFORWARDPPN\n0             0.5\n10            0.5\n");
    std::vector<CString> messages;
    ASSERT_TRUE(volumetric.LoadAxisTable(1, TestFile("y.sdy"), messages));
    const double factors[4] = {2.0, 4.0, 0.5, 3.0};

    // Factors multiply a reading and divide a target: 4.0 on Y gives 4.0 and 0.25. The volumetric
    // mode leaves targets alone, and the unknown mode 7 changes nothing.
    struct Case {
        int mode;
        double position[3];
        double target[3];
    } cases[] = {
        {kCompAxisFactors, {2.0, 4.0, 0.5}, {0.5, 0.25, 2.0}},
        {kCompLinearTable, {1.5, 1.0, 1.0}, {1.0 / 1.5, 1.0, 1.0}},
        {kCompVolumetric, {1.0, 1.5, 1.0}, {1.0, 1.0, 1.0}},
        {7, {1.0, 1.0, 1.0}, {1.0, 1.0, 1.0}},
    };
    for (const Case& c : cases) {
        double px = 1.0, py = 1.0, pz = 1.0;
        CompensateMachinePosition(c.mode, factors, linear, volumetric, px, py, pz);
        EXPECT_DOUBLE_EQ(px, c.position[0]) << "mode " << c.mode;
        EXPECT_DOUBLE_EQ(py, c.position[1]) << "mode " << c.mode;
        EXPECT_DOUBLE_EQ(pz, c.position[2]) << "mode " << c.mode;
        double tx = 1.0, ty = 1.0, tz = 1.0;
        CompensateMachineTarget(c.mode, factors, linear, tx, ty, tz);
        EXPECT_DOUBLE_EQ(tx, c.target[0]) << "mode " << c.mode;
        EXPECT_DOUBLE_EQ(ty, c.target[1]) << "mode " << c.mode;
        EXPECT_DOUBLE_EQ(tz, c.target[2]) << "mode " << c.mode;
    }
}
