// The 2-D page through its members: the Cartesian, polar and slot layouts, and what it stores where.
#include "ornvik/tolerance/default2dbilatpage.h"
#include "tolpagetest.h"

namespace {
// Drives the page over points, distances, slots and a circle, comparing row labels, letters and
// texts, and then the tolerances saved. The feature's kind, plane, polar flag and slot method
// decide the layout; the letter of a row decides where SaveTolerances puts its value. Row texts
// are in the feature's units and stored lengths in inches. A second page bound to the same feature
// shows that a value was kept in the feature and not just in the first page.
ent_tp Feature(int kind, char plane, DWORD flags = 0) {
    ent_tp f;
    f.kind = kind;
    f.plane = plane;
    f.flags = flags;
    return f;
}

// The span has a single component, 0.75 along Y, which the width row shows, and the location's Y
// is 2. Both slot tests pass the axis code '9', for which the page shows Y.
ent_tp SlotAlong(char axis, char method) {
    ent_tp f = Feature(kKindSlot, 'A');
    f.method = method;
    f.block.slot.approach1 = axis;
    f.block.slot.span[0] = 0.0, f.block.slot.span[1] = 0.75, f.block.slot.span[2] = 0.0;
    Place(f, 1.0, 2.0, 3.0);
    return f;
}

using Page2DTest = TolPageTest;

TEST_F(Page2DTest, ACartesianPointShowsTheTwoCoordinatesOfItsPlane) {
    struct Case {
        char plane;
        const char* first;
        const char* second;
        char letters[2];
    } cases[] = {{'A', "X", "Y", {'X', 'Y'}}, {'B', "Y", "Z", {'Y', 'Z'}}, {'C', "Z", "X", {'Z', 'X'}}};
    for (const Case& c : cases) {
        ent_tp f = Feature(kKindPoint, c.plane, Bitflags::Metric);
        // Place takes inches, so coordinates meant as -10, 2 and 3 mm are divided by 25.4 first.
        Place(f, -10.0 / 25.4, 2.0 / 25.4, 3.0 / 25.4);
        Default2DBiLatPage page;
        page.SetFeature(&f);
        EXPECT_FALSE(page.m_bPolar);
        EXPECT_EQ(page.m_rows[0].label, CString(c.first)) << c.plane;
        EXPECT_EQ(page.m_rows[1].label, CString(c.second)) << c.plane;
        EXPECT_EQ(page.m_rows[0].letter, c.letters[0]);
        EXPECT_EQ(page.m_rows[1].letter, c.letters[1]);
        EXPECT_FALSE(page.m_rows[1].hideLimits);
    }
    // In ZX the second row is X, so it must show -10.00 although X is the first coordinate of the
    // location.
    ent_tp f = Feature(kKindPoint, 'C', Bitflags::Metric);
    Place(f, -10.0 / 25.4, 0.0, 3.0 / 25.4);
    Default2DBiLatPage page;
    page.SetFeature(&f);
    EXPECT_EQ(page.m_rows[1].actual.Trim(), CString("-10.00"));
    // Without a tolerance the Z defaults are shown in millimetres.
    EXPECT_EQ(page.m_rows[0].plus, CString("0.76"));
}

TEST_F(Page2DTest, APlaneOutsideTheThreeCoordinatePlanesHasNoLayout) {
    ent_tp f = Feature(kKindPoint, '5');
    // The tolerance is set beforehand to show that saving from rows without a letter leaves
    // existing entries alone, rather than removing them as an emptied nominal would.
    f.SetTolerance('X', 1.0, 0.1, -0.1, 1, true);
    Default2DBiLatPage page;
    page.SetFeature(&f);
    EXPECT_EQ(page.m_rows[0].letter, 0);
    EXPECT_EQ(page.m_rows[0].label, CString());
    page.SaveTolerances();
    EXPECT_TRUE(Stored(f, 'X').present);
}

TEST_F(Page2DTest, APolarPointInZXShowsItsAngleFromTheXAxis) {
    struct Case {
        double x, z;
        const char* angle;
    } cases[] = {{1.0, 0.0, "+0.0000"}, {0.0, 1.0, "+90.0000"}, {2.0, 2.0, "+45.0000"}, {0.0, -2.0, "-90.0000"}, {-1.0, -1.0, "-135.0000"}};
    // The angle runs from X towards Z over the full circle: x = 0, z = -2 gives -90, and x = -1, z
    // = -1 gives -135, which a plain quotient z / x would confuse with 45.
    for (const Case& c : cases) {
        ent_tp f = Feature(kKindPoint, 'C', Bitflags::Polar);
        Place(f, c.x, 0.0, c.z);
        Default2DBiLatPage page;
        page.SetFeature(&f);
        EXPECT_TRUE(page.m_bPolar);
        EXPECT_EQ(page.m_rows[0].label, CString("Pol-R"));
        EXPECT_EQ(page.m_rows[1].label, CString("AZ/X"));
        EXPECT_EQ(page.m_rows[1].actual.Trim(), CString(c.angle)) << c.x << ", " << c.z;
        EXPECT_TRUE(page.m_rows[1].hideLimits);
        EXPECT_FALSE(page.m_rows[0].hideLimits);
    }
}

TEST_F(Page2DTest, APolarPointWithoutAnAngleToleranceShowsTheDefaultsAndStoresNoAngle) {
    ent_tp f = Feature(kKindPoint, 'A', Bitflags::Polar | Bitflags::Metric);
    Place(f, 3.0, 4.0, 0.0);
    // 5 inches is the true radius of the point at 3, 4 and shows as 127.00 mm; the limit 0.01 *
    // 25.4 = 0.254 shows as 0.25.
    f.SetTolerance('E', 5.0, 0.01, -0.01, 1, true);
    Default2DBiLatPage page;
    page.SetFeature(&f);
    EXPECT_EQ(page.m_rows[0].actual, CString("127.00"));
    EXPECT_EQ(page.m_rows[0].nominal, CString("127.00"));
    EXPECT_EQ(page.m_rows[0].plus, CString("0.25"));
    EXPECT_EQ(page.m_rows[1].label, CString("AX/Y"));
    EXPECT_EQ(page.m_rows[1].actual.Trim(), CString("+53.1301"));
    EXPECT_EQ(page.m_rows[1].nominal, CString());
    EXPECT_EQ(page.m_rows[1].plus, CString("0.5000"));
    EXPECT_EQ(page.m_rows[1].minus, CString("-0.5000"));
    // This goes into the feature behind the page's back. The row's nominal is still empty, so
    // saving removes 'W' again: the page's text wins over what the feature has gained since
    // binding.
    f.SetTolerance('W', 50.0, 1.0, -1.0, 1, true);
    page.SaveTolerances();
    EXPECT_FALSE(Stored(f, 'W').present);
    EXPECT_NEAR(Stored(f, 'E').nominal, 5.0, 1e-12);
    // With a nominal typed, the default limits already shown are stored along with it, hence plus
    // 0.5.
    page.m_rows[1].nominal = "53.5";
    page.SaveTolerances();
    EXPECT_NEAR(Stored(f, 'W').nominal, 53.5, 1e-12);
    EXPECT_NEAR(Stored(f, 'W').plus, 0.5, 1e-12);
}

TEST_F(Page2DTest, StoringSetsBilateralOnTheFeatureAloneAndOnlyStoresPointsDistancesAndSlots) {
    systemState.generalFlags = Bitflags::MMC;
    ent_tp f = Feature(kKindDistance, 'B', Bitflags::LMC);
    Default2DBiLatPage page;
    page.SetFeature(&f);
    // The plane 'B' makes row 0 the Y row, so the value is expected under 'Y'.
    page.m_rows[0].nominal = "1";
    page.SaveTolerances();
    EXPECT_TRUE(f.flags.TestBits(Bitflags::Bilateral));
    EXPECT_FALSE(f.flags.TestBits(Bitflags::LMC));
    EXPECT_TRUE(Stored(f, 'Y').present);
    EXPECT_EQ(systemState.generalFlags.GetWord(), DWORD(Bitflags::MMC));

    // A circle is a kind this page doesn't store: the typed nominal is dropped, yet the Bilateral
    // bit is still set on the feature.
    ent_tp circle = Feature(kKindCircle, 'A');
    Default2DBiLatPage other;
    other.SetFeature(&circle);
    other.m_rows[0].nominal = "1";
    other.SaveTolerances();
    EXPECT_FALSE(Stored(circle, 'X').present);
    EXPECT_TRUE(circle.flags.TestBits(Bitflags::Bilateral));
}

TEST_F(Page2DTest, ASlotAlongYShowsItsLocationAndWidthAndKeepsTheWidthUnderU) {
    ent_tp f = SlotAlong('9', 'W');
    Default2DBiLatPage page;
    page.SetFeature(&f);
    EXPECT_EQ(page.m_rows[0].label, CString("Y"));
    EXPECT_EQ(page.m_rows[0].actual.Trim(), CString("2.000"));
    EXPECT_EQ(page.m_rows[0].plus, CString("0.010"));  // the X-axis defaults, whatever the axis
    EXPECT_EQ(page.m_rows[1].label, CString("W"));
    EXPECT_EQ(page.m_rows[1].actual.Trim(), CString("0.750"));
    EXPECT_EQ(page.m_rows[1].plus, CString("0.020"));
    page.m_rows[1].nominal = "0.75";
    page.m_rows[1].plus = "0.005";
    page.SaveTolerances();
    // The row is labelled W but stored under 'U'. The location row's nominal was left empty, so
    // 'Y' stays absent.
    EXPECT_NEAR(Stored(f, 'U').nominal, 0.75, 1e-12);
    EXPECT_FALSE(Stored(f, 'Y').present);
    // A fresh page can know the width limits only from the feature, so this proves that 'U' is
    // also the letter read back.
    Default2DBiLatPage next;
    next.SetFeature(&f);
    EXPECT_EQ(next.m_rows[1].nominal, CString("0.750"));
    EXPECT_EQ(next.m_rows[1].plus, CString("0.005"));
}

TEST_F(Page2DTest, ARecalledSlotStoresItsSecondRowUnderTheLetterItShows) {
    ent_tp f = SlotAlong('9', 'R');
    // With method 'R' and this id the second row is the Y location instead of the width, and the
    // value must follow it to 'Y' and not stay under 'U'.
    f.methodId = 436;
    Default2DBiLatPage page;
    page.SetFeature(&f);
    EXPECT_EQ(page.m_rows[1].label, CString("Y"));
    page.m_rows[1].nominal = "2";
    page.SaveTolerances();
    EXPECT_TRUE(Stored(f, 'Y').present);
    EXPECT_FALSE(Stored(f, 'U').present);
    Default2DBiLatPage next;
    next.SetFeature(&f);
    EXPECT_EQ(next.m_rows[1].nominal, CString("2.000"));
}
}  // namespace
