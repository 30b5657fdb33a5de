// The 3-D line page through its members: the location rows by the projection plane, the defaults, a
// preset change against the tolerances the line came with, and the angle rows in degrees-minutes-seconds.
#include "ornvik/tolerance/default3dline.h"
#include "tolpagetest.h"

namespace {
ent_tp Line(char projection, DWORD flags = 0) {
    ent_tp f;
    f.kind = kKindLine;
    f.plane = '5';
    f.axisCode = projection;
    f.flags = flags;
    Place(f, 1.0, -2.0, 3.0);
    return f;
}

using Line3DPageTest = TolPageTest;

TEST_F(Line3DPageTest, TheProjectionPlaneGivesTheLocationRowsAndTheirLetters) {
    struct Case {
        char projection;
        DWORD flags;
        const char* first;
        const char* second;
        const char* firstActual;
        const char* plus;  // the first axis's default
    } cases[] = {
        {'A', 0, "X", "Y", "1.000", "0.010"},
        {'2', Bitflags::Metric, "X", "Y", "25.40", "0.25"},
        {'B', 0, "Y", "Z", "-2.000", "0.020"},
        {'6', Bitflags::Metric, "Y", "Z", "-50.80", "0.51"},
        {'C', 0, "Z", "X", "3.000", "0.030"},
        {'4', Bitflags::Metric, "Z", "X", "76.20", "0.76"},
    };
    for (const Case& c : cases) {
        ent_tp f = Line(c.projection, c.flags);
        Default3DLine page;
        page.SetFeature(&f);
        EXPECT_EQ(page.m_rows[0].label, CString(c.first)) << c.projection;
        EXPECT_EQ(page.m_rows[1].label, CString(c.second)) << c.projection;
        EXPECT_EQ(page.m_rows[0].actual.Trim(), CString(c.firstActual)) << c.projection;
        EXPECT_EQ(page.m_rows[0].plus, CString(c.plus)) << c.projection;
        EXPECT_EQ(page.m_rows[0].nominal, CString());
        EXPECT_EQ(page.m_rows[1].nominal, CString());
        const char* angles[] = {"AX/Y", "AY/Z", "AZ/X"};
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(page.m_rows[2 + i].label, CString(angles[i]));
            EXPECT_EQ(page.m_rows[2 + i].plus, CString("0.5000"));
        }
        page.m_rows[0].nominal = "1";
        page.m_rows[1].nominal = "2";
        page.SaveTolerances();
        const double uf = f.GetUnitFactor();
        EXPECT_NEAR(Stored(f, c.first[0]).nominal, 1.0 / uf, 1e-12) << c.projection;
        EXPECT_NEAR(Stored(f, c.second[0]).nominal, 2.0 / uf, 1e-12) << c.projection;
        // The format is not the page's to change.
        EXPECT_FALSE(f.flags.TestBits(Bitflags::Bilateral));
    }
}

TEST_F(Line3DPageTest, APresetChangeEmptiesOnlyTheUntolerancedLocationNominals) {
    ent_tp f = Line('B');
    f.SetTolerance('Z', 3.0, 0.1, -0.1, 1, true);
    Default3DLine page;
    page.SetFeature(&f);
    EXPECT_EQ(page.m_rows[1].nominal, CString("3.000"));
    page.m_rows[0].nominal = "-2";
    page.m_rows[2].nominal = "10";
    // Stored since binding, but the page judges by what the line came with.
    f.SetTolerance('Y', -2.0, 0.1, -0.1, 1, true);
    toleranceColumn = 2;
    page.RefreshValues();
    EXPECT_EQ(page.m_rows[0].nominal, CString());
    EXPECT_EQ(page.m_rows[0].plus, CString("0.060"));
    EXPECT_EQ(page.m_rows[1].nominal, CString("3.000"));
    EXPECT_EQ(page.m_rows[1].plus, CString("0.100"));
    EXPECT_EQ(page.m_rows[2].nominal, CString("10"));
    EXPECT_EQ(page.m_rows[2].plus, CString("1.5000"));
}

TEST_F(Line3DPageTest, AnglesAreReadInDegreesMinutesSecondsAndAnEmptiedNominalRemovesItsLetter) {
    systemState.generalFlags = Bitflags::DMS;
    ent_tp f = Line('A', Bitflags::Metric);
    f.SetTolerance('X', 1.0, 0.01, -0.01, 1, true);
    f.SetTolerance('K', 12.5, 0.5, -0.5, 1, false);
    Default3DLine page;
    page.SetFeature(&f);
    EXPECT_EQ(page.m_rows[4].nominal, CString("12.5000"));
    EXPECT_EQ(page.m_rows[3].plus, CString("0.30000"));
    page.m_rows[0].nominal = "";
    page.m_rows[3].nominal = "30.3000";
    page.SaveTolerances();
    EXPECT_FALSE(Stored(f, 'X').present);
    EXPECT_NEAR(Stored(f, 'J').nominal, 30.5, 1e-9);
    EXPECT_NEAR(Stored(f, 'J').plus, 0.5, 1e-9);
    // The line's own angle format is not on: its stored angle reads as plain degrees.
    EXPECT_NEAR(Stored(f, 'K').nominal, 12.5, 1e-9);
}
}  // namespace
