// The plane page through its members: the pierce axis in the plane's character, the lower-case label of
// the angle across it, and what the page judges by the tolerances the plane came with.
#include "ornvik/tolerance/defaultplanebilatpage.h"
#include "tolpagetest.h"

namespace {
// Each test builds a plane record on the stack, gives its address to a page with SetFeature, then
// changes the page's rows directly and checks the rows or the record after a refresh or a save.
// The record is declared before the page, so it outlives the page that works on it. The chosen
// preset is the global toleranceColumn, which has to be set before RefreshValues for the new
// defaults to show.
ent_tp Plane(char axis, DWORD flags = 0) {
    ent_tp f;
    f.kind = kKindPlane;
    f.plane = '5';
    f.axisCode = axis;
    f.flags = flags;
    Place(f, 1.0, 2.0, 3.0);
    return f;
}

using PlanePageTest = TolPageTest;

// The label without the pierced letter is the one that turns lower case: with X pierced, AX/Y and
// AZ/X stay and AY/Z becomes Ay/z.
TEST_F(PlanePageTest, ThePierceAxisOfThePlaneGivesTheLabels) {
    struct Case {
        char axis;
        int radio;
        std::vector<CString> labels;
    } cases[] = {
        {'4', 0, {"X", "AX/Y", "Ay/z", "AZ/X"}},
        {'9', 1, {"Y", "AX/Y", "AY/Z", "Az/x"}},
        {'8', 2, {"Z", "Ax/y", "AY/Z", "AZ/X"}},
    };
    for (const Case& c : cases) {
        ent_tp f = Plane(c.axis);
        DefaultPlaneBiLatPage page;
        page.SetFeature(&f);
        EXPECT_EQ(page.m_nAxis, c.radio) << c.axis;
        EXPECT_EQ(Labels(page, 4), c.labels) << c.axis;
    }
}

TEST_F(PlanePageTest, AnotherAxisIsWrittenIntoThePlaneAtOnce) {
    ent_tp f = Plane('4');
    DefaultPlaneBiLatPage page;
    page.SetFeature(&f);
    page.m_nAxis = 1;
    // No save follows, so the handler itself has to write the record and rebuild row 0.
    page.OnPierceAxis();
    EXPECT_EQ(f.axisCode, '9');
    EXPECT_EQ(page.m_rows[0].label, CString("Y"));
    EXPECT_EQ(page.m_rows[0].letter, 'Y');
}

TEST_F(PlanePageTest, AnUntolerancedPierceRowShowsTheAxisDefaultsAndLosesItsTypedNominalOnAPreset) {
    ent_tp f = Plane('8', Bitflags::Metric);
    f.SetTolerance('I', 10.0, 0.5, -0.5, 1, false);
    DefaultPlaneBiLatPage page;
    page.SetFeature(&f);
    EXPECT_EQ(page.m_rows[0].nominal, CString());
    EXPECT_EQ(page.m_rows[0].plus, CString("0.76"));
    EXPECT_EQ(page.m_rows[0].minus, CString("-0.76"));
    page.m_rows[0].nominal = "76";
    page.m_rows[2].nominal = "5";
    toleranceColumn = 1;
    page.RefreshValues();
    // Row 0 has no stored tolerance, so its typed 76 is dropped, while the typed 5 in row 2
    // survives the same refresh.
    EXPECT_EQ(page.m_rows[0].nominal, CString());
    EXPECT_EQ(page.m_rows[0].plus, CString("1.52"));
    EXPECT_EQ(page.m_rows[2].nominal, CString("5"));
    EXPECT_EQ(page.m_rows[1].nominal, CString("10.0000"));
}

TEST_F(PlanePageTest, OkRemovesAnEmptiedAngleAndLeavesTheFormat) {
    ent_tp f = Plane('6', Bitflags::MMC);
    f.SetTolerance('J', 10.0, 0.5, -0.5, 1, true);
    DefaultPlaneBiLatPage page;
    page.SetFeature(&f);
    page.m_rows[2].nominal = "";
    page.m_rows[0].nominal = "1.5";
    page.SaveTolerances();
    EXPECT_FALSE(Stored(f, 'J').present);
    // Axis code '6' is not in the table above, yet row 0 is still stored under X.
    EXPECT_NEAR(Stored(f, 'X').nominal, 1.5, 1e-12);
    EXPECT_TRUE(f.flags.TestBits(Bitflags::MMC));
    EXPECT_FALSE(f.flags.TestBits(Bitflags::Bilateral));
}
}  // namespace
