// The cylinder and cone pages through their members: the twin row tables, polar rows, the angle rows in
// degrees-minutes-seconds, and where each stores its format.
#include "ornvik/tolerance/defaultconebilatpage.h"
#include "ornvik/tolerance/defaultcylbilatpage.h"
#include "tolpagetest.h"

namespace {
// Builds cylinder and cone features in memory, binds them to a page and checks rows and stored
// tolerances without opening a dialog. SetFeature fills m_rows from the feature, a test overwrites
// row strings as a user would, SaveTolerances turns them back into numbers, and Stored looks up
// the result by its letter. Features hold inches and degrees while rows hold display text, so
// metric expectations divide by 25.4. The format bits live in two places, the feature's flags and
// the shared systemState, and the two pages differ in which of them they write.
ent_tp Cylinder(char plane, char mode, DWORD flags = 0) {
    ent_tp f;
    f.kind = kKindCylinder;
    f.plane = plane;
    f.flags = flags;
    f.block.cylinder.radius = 12.5 / 25.4;
    f.block.cylinder.sizeMode = mode;
    f.block.cylinder.axisEnd[2] = 1.0;
    Place(f, 1.0, 2.0, 3.0);
    return f;
}

// The location 3, 4 lies at a polar radius of 5 and an angle of 53.1301 degrees; the polar case
// below depends on these numbers.
ent_tp Cone(char plane, DWORD flags = 0) {
    ent_tp f;
    f.kind = kKindCone;
    f.plane = plane;
    f.flags = flags;
    f.block.cone.radius1 = 1.0;
    f.block.cone.radius2 = 0.5;
    f.block.cone.sizeMode = '6';
    f.block.cone.coneAngle = 30.0;
    f.block.cone.axisEnd[2] = 1.0;
    Place(f, 3.0, 4.0, 0.0);
    return f;
}

using AxisPageTest = TolPageTest;

TEST_F(AxisPageTest, TheCylinderStoresItsSizeWithBilateralOnTheFeatureAndTheSystem) {
    ent_tp f = Cylinder('2', '6', Bitflags::Metric | Bitflags::MMC);
    systemState.generalFlags = Bitflags::LMC;
    DefaultCylBiLatPage page;
    page.SetFeature(&f);
    EXPECT_EQ(page.m_rows[0].label, CString("OD"));
    EXPECT_EQ(page.m_rows[0].labelId, 1315u);
    // The block holds a radius of 12.5 mm in inches, but an OD row shows the diameter: 2 * 12.5 =
    // 25.00.
    EXPECT_EQ(page.m_rows[0].actual.Trim(), CString("25.00"));
    page.m_rows[0].nominal = "25";
    page.m_rows[0].plus = "0.05";
    page.SaveTolerances();
    // What is stored is the diameter shown, converted to inches, not the radius that the block
    // holds.
    EXPECT_NEAR(Stored(f, 'R').nominal, 25.0 / 25.4, 1e-12);
    EXPECT_NEAR(Stored(f, 'R').plus, 0.05 / 25.4, 1e-12);
    EXPECT_TRUE(f.flags.TestBits(Bitflags::Bilateral));
    EXPECT_FALSE(f.flags.TestBits(Bitflags::MMC));
    // Comparing the whole word proves that LMC was cleared as well as Bilateral set.
    EXPECT_EQ(systemState.generalFlags.GetWord(), DWORD(Bitflags::Bilateral));
}

TEST_F(AxisPageTest, TheConeStoresWithBilateralOnTheFeatureAlone) {
    ent_tp f = Cone('2');
    systemState.generalFlags = Bitflags::LMC;
    DefaultConeBiLatPage page;
    page.SetFeature(&f);
    // Only the nominal is typed; the 0.5 stored as plus comes from the default already standing in
    // the row.
    page.m_rows[1].nominal = "30";
    page.SaveTolerances();
    EXPECT_NEAR(Stored(f, 'C').nominal, 30.0, 1e-12);
    EXPECT_NEAR(Stored(f, 'C').plus, 0.5, 1e-12);
    EXPECT_TRUE(f.flags.TestBits(Bitflags::Bilateral));
    EXPECT_EQ(systemState.generalFlags.GetWord(), DWORD(Bitflags::LMC));
}

TEST_F(AxisPageTest, ThePositionRowsFollowThePlaneOrThePolarFlag) {
    ent_tp cylinderZX = Cylinder('4', '2');
    DefaultCylBiLatPage cylinder;
    cylinder.SetFeature(&cylinderZX);
    EXPECT_EQ(Labels(cylinder, 6), (std::vector<CString>{"ID", "Z", "X", "AX/Y", "AY/Z", "AZ/X"}));
    EXPECT_FALSE(cylinder.m_bPolar);
    EXPECT_FALSE(cylinder.m_rows[2].hideLimits);

    ent_tp coneYZ = Cone('6');
    DefaultConeBiLatPage cone;
    cone.SetFeature(&coneYZ);
    EXPECT_EQ(Labels(cone, 7), (std::vector<CString>{"OD", "Incl Ang", "Y", "Z", "AX/Y", "AY/Z", "AZ/X"}));
    EXPECT_EQ(cone.m_rows[1].letter, 'C');
    EXPECT_EQ(cone.m_rows[3].letter, 'Z');

    ent_tp polarCylinder = Cylinder('2', '2', Bitflags::Polar);
    // The page object bound to the ZX cylinder is bound again, so SetFeature has to replace the
    // earlier rows and the polar state.
    cylinder.SetFeature(&polarCylinder);
    EXPECT_TRUE(cylinder.m_bPolar);
    EXPECT_EQ(cylinder.m_rows[1].label, CString("Pol-R"));
    EXPECT_EQ(cylinder.m_rows[2].label, CString("Pol-Ang"));
    EXPECT_TRUE(cylinder.m_rows[2].hideLimits);
    EXPECT_EQ(cylinder.m_rows[2].letter, 'W');

    ent_tp polarCone = Cone('2', Bitflags::Polar | Bitflags::Metric);
    cone.SetFeature(&polarCone);
    EXPECT_EQ(cone.m_rows[2].label, CString("Pol-R"));
    EXPECT_EQ(cone.m_rows[3].label, CString("Pol-A"));
    // The square root of 3 * 3 + 4 * 4 is 5 inches, and 5 * 25.4 = 127.00 mm.
    EXPECT_EQ(cone.m_rows[2].actual.Trim(), CString("127.00"));
    // Degrees, not scaled as a metric length.
    EXPECT_NEAR(std::atof(cone.m_rows[3].actual.c_str()), 53.1301, 1e-4);
    EXPECT_EQ(cone.m_rows[3].plus, CString("0.5000"));
}

TEST_F(AxisPageTest, AnAxisAngleInDegreesMinutesSecondsIsStoredBackAsItWas) {
    ent_tp f = Cylinder('2', '2', Bitflags::DMS);
    f.SetTolerance('I', 45.5, 0.5, -0.5, 1, true);
    DefaultCylBiLatPage page;
    page.SetFeature(&f);
    // 45.5 degrees is 45 degrees 30 minutes, written 45.30000. Read back as a plain decimal it
    // would become 45.3, which the check after saving would catch.
    EXPECT_EQ(page.m_rows[3].nominal, CString("45.30000"));
    page.SaveTolerances();
    EXPECT_NEAR(Stored(f, 'I').nominal, 45.5, 1e-9);
    EXPECT_NEAR(Stored(f, 'I').plus, 0.5, 1e-9);
}

TEST_F(AxisPageTest, AnEmptiedNominalRemovesTheToleranceAndTheRowShowsTheDefaultsAgain) {
    ent_tp f = Cone('2');
    f.SetTolerance('X', 3.0, 0.1, -0.1, 1, true);
    DefaultConeBiLatPage page;
    page.SetFeature(&f);
    EXPECT_EQ(page.m_rows[2].plus, CString("0.100"));
    page.m_rows[2].nominal = "";
    page.SaveTolerances();
    EXPECT_FALSE(Stored(f, 'X').present);
    // After the removal the limits must fall back from the stored 0.100 to the default 0.010, so
    // the rows are read again from the feature.
    page.RefreshValues();
    EXPECT_EQ(page.m_rows[2].nominal, CString());
    EXPECT_EQ(page.m_rows[2].plus, CString("0.010"));
    EXPECT_EQ(page.m_rows[2].minus, CString("-0.010"));
}

TEST_F(AxisPageTest, TheCylinderPageStoresOnlyTheFormatOfAnotherKind) {
    ent_tp f = Cone('2');
    DefaultCylBiLatPage page;
    page.SetFeature(&f);
    // A valid nominal is typed so that the missing 'R' afterwards is due to the feature's kind and
    // not to an empty row.
    page.m_rows[0].nominal = "2";
    page.SaveTolerances();
    EXPECT_FALSE(Stored(f, 'R').present);
    EXPECT_TRUE(f.flags.TestBits(Bitflags::Bilateral));
    EXPECT_TRUE(systemState.generalFlags.TestBits(Bitflags::Bilateral));
}
}  // namespace
