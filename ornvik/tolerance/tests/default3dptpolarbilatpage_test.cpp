// The polar 3-D point and oval slot page through its members: the polar point's radius and angles, the
// slot's width, length and location rows, polar or in its plane, and what each stores.
#include <cmath>
#include "ornvik/tolerance/default3dptpolarbilatpage.h"
#include "tolpagetest.h"

namespace {
// Checks the two uses of one page: a polar point with a radius and three plane angles, and an oval
// slot with two sizes and two location rows. SetFeature picks the layout and sets m_bPolarPoint;
// edited row strings go back through SaveTolerances and are looked up by letter. Lengths are
// stored in inches and angles in degrees whatever the rows show. The degrees-minutes-seconds case
// sets the bit both on the feature and in systemState.
ent_tp PolarPoint(double x, double y, double z, DWORD flags = 0) {
    ent_tp f;
    f.kind = kKindPoint;
    f.plane = '5';
    f.flags = flags | Bitflags::Polar;
    Place(f, x, y, z);
    return f;
}

// The three location coordinates differ, so a row that took the wrong axis would show a different
// number.
ent_tp OvalSlot(char plane, DWORD flags = 0) {
    ent_tp f;
    f.kind = kKindSlot;
    f.method = 'O';
    f.plane = plane;
    f.flags = flags;
    Place(f, 1.0, 2.0, 3.0);
    return f;
}

using PolarPage3DTest = TolPageTest;

TEST_F(PolarPage3DTest, APolarPointShowsItsRadiusAndTheZxAngleFromTheXAxis) {
    const double pi = std::acos(-1.0);
    struct Case {
        double zx;  // the polar coordinates' ZX angle, from Z towards X
        const char* shown;
    } cases[] = {{30.0, "+60.0000"}, {-120.0, "-150.0000"}, {90.0, "+0.0000"}, {-100.0, "-170.0000"}};
    // The shown angle is 90 minus the ZX angle, brought back into the half circle on either side
    // of zero: 90 - 30 = 60, while 90 + 120 = 210 becomes -150 and 90 + 100 = 190 becomes -170.
    for (const Case& c : cases) {
        const double a = c.zx * pi / 180.0;
        // The angle is measured from Z towards X, so the sine gives X and the cosine gives Z; the
        // radius is 2 for each case.
        ent_tp f = PolarPoint(2.0 * std::sin(a), 0.0, 2.0 * std::cos(a));
        Default3DPtPolarBiLatPage page;
        page.SetFeature(&f);
        EXPECT_TRUE(page.m_bPolarPoint);
        EXPECT_EQ(Labels(page, 4), (std::vector<CString>{"Pol-R", "AX/Y", "AY/Z", "AZ/X"}));
        EXPECT_EQ(page.m_rows[0].actual, CString("2.000"));
        EXPECT_EQ(page.m_rows[3].actual.Trim(), CString(c.shown)) << c.zx;
    }
}

TEST_F(PolarPage3DTest, APolarPointShowsOneLimitsButtonAndStoresRadiusAndAngles) {
    ent_tp f = PolarPoint(3.0, 4.0, 0.0, Bitflags::Metric);
    f.SetTolerance('J', 20.0, 0.25, -0.25, 1, false);
    Default3DPtPolarBiLatPage page;
    page.SetFeature(&f);
    EXPECT_EQ(page.m_rows[0].actual, CString("127.00"));
    // The default limit here is 0.05 inch: 0.05 * 25.4 = 1.27 mm, and the same 0.05 is found under
    // 'E' after saving.
    EXPECT_EQ(page.m_rows[0].plus, CString("1.27"));
    // The angles are written at the length precision here.
    EXPECT_EQ(page.m_rows[1].plus, CString("0.50"));
    EXPECT_EQ(page.m_rows[2].nominal, CString("20.00"));
    EXPECT_FALSE(page.m_rows[0].hideLimits);
    for (int i = 1; i < 4; ++i) EXPECT_TRUE(page.m_rows[i].hideLimits) << i;
    page.m_rows[0].nominal = "127";
    page.m_rows[1].nominal = "53.13";
    // An emptied nominal removes the 'J' tolerance set above, while the radius and the first angle
    // are stored in the same save.
    page.m_rows[2].nominal = "";
    page.SaveTolerances();
    EXPECT_NEAR(Stored(f, 'E').nominal, 5.0, 1e-12);
    EXPECT_NEAR(Stored(f, 'E').plus, 0.05, 1e-12);
    EXPECT_NEAR(Stored(f, 'I').nominal, 53.13, 1e-9);
    EXPECT_FALSE(Stored(f, 'J').present);
    // Unlike the 2-D page, this one leaves the Bilateral bit unset when it stores.
    EXPECT_FALSE(f.flags.TestBits(Bitflags::Bilateral));
}

TEST_F(PolarPage3DTest, AnOvalSlotShowsWidthLengthAndItsPlaneOrPolarLocation) {
    ent_tp distance = OvalSlot('A');
    // The array is created first because the next line writes through the attributes pointer. With
    // this attribute set, the second row is labelled Distance instead of Ext. Len.
    distance.CreateDataArray();
    distance.attributes->SetAttribValue(202, 1.0);
    struct Case {
        const char* what;
        ent_tp slot;
        std::vector<CString> labels;
        // One letter for each row in order; a polar slot keeps U and V for its sizes and uses E
        // and W for its location.
        const char* letters;
    } cases[] = {
        {"in XY", OvalSlot('A'), {"Width", "Ext. Len.", "X", "Y"}, "UVXY"},
        {"in YZ, metric", OvalSlot('B', Bitflags::Metric), {"Width", "Ext. Len.", "Y", "Z"}, "UVYZ"},
        {"in ZX", OvalSlot('C'), {"Width", "Ext. Len.", "Z", "X"}, "UVZX"},
        {"with a distance", distance, {"Width", "Distance", "X", "Y"}, "UVXY"},
        {"polar in ZX", OvalSlot('C', Bitflags::Polar), {"Width", "Ext. Len.", "Pol-R", "AZ/X"}, "UVEW"},
    };
    for (Case& c : cases) {
        Default3DPtPolarBiLatPage page;
        page.SetFeature(&c.slot);
        EXPECT_FALSE(page.m_bPolarPoint);
        EXPECT_EQ(Labels(page, 4), c.labels) << c.what;
        const double uf = c.slot.GetUnitFactor();
        // Inch features show three decimals and metric ones two, so the 0.02 default reads 0.020
        // or, from 0.508, 0.51.
        const int decimals = uf == 1.0 ? 3 : 2;
        // Width and length take the Y-axis defaults.
        EXPECT_EQ(page.m_rows[0].plus, FormatString("%.*lf", decimals, 0.02 * uf)) << c.what;
        EXPECT_EQ(page.m_rows[1].minus, FormatString("%.*lf", decimals, -0.02 * uf)) << c.what;
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(page.m_rows[i].letter, c.letters[i]) << c.what << i;
            EXPECT_FALSE(page.m_rows[i].hideLimits);
            page.m_rows[i].nominal = "1";
        }
        page.SaveTolerances();
        for (int i = 0; i < 4; ++i) EXPECT_TRUE(Stored(c.slot, c.letters[i]).present) << c.what << i;
    }
    // Rows 3 and 4 in ZX take the Z and X defaults.
    ent_tp zx = OvalSlot('C');
    Default3DPtPolarBiLatPage page;
    page.SetFeature(&zx);
    EXPECT_EQ(page.m_rows[2].plus, CString("0.030"));
    EXPECT_EQ(page.m_rows[3].plus, CString("0.010"));
    // Nothing has been saved on this feature, so showing the defaults must not have put a nominal
    // into it.
    EXPECT_NEAR(Stored(zx, 'Z').nominal, 0.0, 1e-12);
}

TEST_F(PolarPage3DTest, APolarSlotAngleInDegreesMinutesSecondsIsStoredBackUnchanged) {
    systemState.generalFlags = Bitflags::DMS;
    ent_tp f = OvalSlot('A', Bitflags::Polar | Bitflags::DMS);
    f.SetTolerance('W', 45.5, 0.25, -0.25, 1, true);
    Default3DPtPolarBiLatPage page;
    page.SetFeature(&f);
    EXPECT_EQ(page.m_rows[3].label, CString("AX/Y"));
    EXPECT_EQ(page.m_rows[3].nominal, CString("45.30000"));
    // A quarter of a degree is 15 minutes, hence 0.15000. Limits use the same notation as nominals
    // and must be converted back on saving too.
    EXPECT_EQ(page.m_rows[3].plus, CString("0.15000"));
    page.SaveTolerances();
    EXPECT_NEAR(Stored(f, 'W').nominal, 45.5, 1e-9);
    EXPECT_NEAR(Stored(f, 'W').plus, 0.25, 1e-9);
    // The radius row was left without a nominal, so saving the angle does not create a radius
    // tolerance.
    EXPECT_FALSE(Stored(f, 'E').present);
}
}  // namespace
