// The sphere page through its members: the size label by size mode over letter R, the centre rows, and
// typed nominals kept through a preset change.
#include "ornvik/tolerance/defaultspherebilatpage.h"
#include "tolpagetest.h"

namespace {
// Each test makes a sphere of radius 0.5 at a fixed centre, lets a page load it, types into the
// rows and saves, then reads the tolerances back from the record. Row 0 holds the size and rows 1
// to 3 the centre. Rows show the record's units, while the stored nominals are compared in inches.
ent_tp Sphere(char mode, DWORD flags = 0) {
    ent_tp f;
    f.kind = kKindSphere;
    f.plane = '5';
    f.flags = flags;
    f.block.sphere.radius = 0.5;
    f.block.sphere.sizeMode = mode;
    Place(f, -1.0, 2.0, 3.0);
    return f;
}

using SpherePageTest = TolPageTest;

TEST_F(SpherePageTest, TheSizeIsLabelledBySizeModeAndStoredUnderR) {
    struct Case {
        char mode;
        const char* label;
        UINT id;
        const char* size;
    } cases[] = {{'2', "ID", 1314, "1.000"}, {'4', "IR", 1312, "0.500"}, {'6', "OD", 1315, "1.000"},
                 {'8', "OR", 1313, "0.500"}};
    for (const Case& c : cases) {
        ent_tp f = Sphere(c.mode);
        DefaultSphereBiLatPage page;
        page.SetFeature(&f);
        EXPECT_EQ(page.m_rows[0].label, CString(c.label));
        EXPECT_EQ(page.m_rows[0].labelId, c.id);
        // With radius 0.5 the ID and OD modes show the diameter, 1.000, and IR and OR show 0.500.
        // Trim removes padding before the comparison.
        EXPECT_EQ(page.m_rows[0].actual.Trim(), CString(c.size)) << c.mode;
        EXPECT_EQ(page.m_rows[1].label, CString("X"));
        EXPECT_EQ(page.m_rows[3].label, CString("Z"));
        EXPECT_FALSE(page.m_rows[3].hideLimits);
        page.m_rows[0].nominal = c.size;
        page.SaveTolerances();
        // The nominal is stored as typed for the mode: 1.000 under ID stays 1.0 and is not halved
        // to a radius.
        EXPECT_NEAR(Stored(f, 'R').nominal, std::atof(c.size), 1e-12);
    }
}

TEST_F(SpherePageTest, APresetChangeKeepsTypedNominalsAndReplacesOnlyTheDefaults) {
    ent_tp f = Sphere('6', Bitflags::Metric);
    DefaultSphereBiLatPage page;
    page.SetFeature(&f);
    EXPECT_EQ(page.m_rows[1].plus, CString("0.25"));
    page.m_rows[1].nominal = "-25";
    page.m_rows[0].nominal = "25.4";
    toleranceColumn = 1;
    page.RefreshValues();
    EXPECT_EQ(page.m_rows[1].nominal, CString("-25"));
    EXPECT_EQ(page.m_rows[0].nominal, CString("25.4"));
    EXPECT_EQ(page.m_rows[1].plus, CString("0.51"));
    page.SaveTolerances();
    // The metric record takes -25 as millimetres and stores -25 / 25.4 inches, about -0.984.
    EXPECT_NEAR(Stored(f, 'X').nominal, -25.0 / 25.4, 1e-12);
    EXPECT_NEAR(Stored(f, 'R').nominal, 1.0, 1e-12);
    // The Y row holds defaults but no nominal, so the save stores nothing for it.
    EXPECT_FALSE(Stored(f, 'Y').present);
    EXPECT_FALSE(f.flags.TestBits(Bitflags::Bilateral));
}
}  // namespace
