// The position pages of points through their members: the deviation in a plane, in polar form and in
// space, the datum bonus of the current coordinate system, and what each page stores or removes.
#include <cmath>
#include "ornvik/geometry/pcs.h"
#include "ornvik/tolerance/ptmmcpages.h"
#include "tolpagetest.h"

namespace {
// Builds a measured point; the coordinates become the actual values that the pages compare with
// the nominals.
ent_tp Point(char plane, double x, double y, double z, DWORD flags = 0) {
    ent_tp f;
    f.kind = kKindPoint;
    f.plane = plane;
    f.flags = flags;
    Place(f, x, y, z);
    return f;
}

class PointPagesTest : public TolPageTest {
protected:
    void TearDown() override {
        // The coordinate system table and the current slot are global, so what a test leaves in
        // them would reach later tests.
        for (std::int16_t slot : {0, 3}) PcsTable[slot].Reset();
        CurrentPcsSlot = 0;
        TolPageTest::TearDown();
    }
};

TEST_F(PointPagesTest, APointInAPlaneShowsItsPositionDeviationAndAlwaysLoadsAsRfs) {
    // Starts from MMC so that the change to RFS on loading can be seen.
    systemState.generalFlags = Bitflags::MMC;
    ent_tp f = Point('A', 10.03, 4.96, 0.0, Bitflags::Bilateral);
    DefaultPtMMCPage page;
    page.SetFeature(&f);
    EXPECT_TRUE(systemState.generalFlags.TestBits(Bitflags::RFS));
    EXPECT_FALSE(systemState.generalFlags.TestBits(Bitflags::MMC));
    EXPECT_EQ(page.m_strLabel[0], CString("X"));
    EXPECT_EQ(page.m_strLabel[1], CString("Y"));
    page.m_strNominal[0] = "10";
    page.m_strNominal[1] = "5";
    page.m_strFeatureTol = "0.2";
    // The deviations are 0.03 and -0.04, a distance of 0.05. The position value is the diameter 2
    // * 0.05 = 0.1, and the angle atan2(-0.04, 0.03) is about -53.13 degrees. With no bonus the
    // total equals the feature tolerance.
    page.UpdateTotalZone();
    EXPECT_EQ(page.m_strActualTol, CString("0.1000"));
    EXPECT_NEAR(page.m_dPosAngle, -53.130102, 1e-5);
    EXPECT_EQ(page.m_strTotal, CString("0.2000"));
    EXPECT_EQ(page.m_strBonus, CString());
    page.SaveTolerances();
    EXPECT_NEAR(Stored(f, 'X').nominal, 10.0, 1e-12);
    EXPECT_NEAR(Stored(f, 'X').plus, 0.01, 1e-12) << "the X-axis default";
    // 'A' receives the position result and 'P' its angle, beside the axis rows. The point also
    // changes from bilateral to RFS.
    EXPECT_NEAR(Stored(f, 'A').nominal, 0.1, 1e-12);
    EXPECT_NEAR(Stored(f, 'P').nominal, page.m_dPosAngle, 1e-12);
    EXPECT_TRUE(f.flags.TestBits(Bitflags::RFS));
    EXPECT_FALSE(f.flags.TestBits(Bitflags::Bilateral));
}

TEST_F(PointPagesTest, APolarPointComparesRadiusAndAngleAndAnEmptyAngleRemovesW) {
    const double a = 30.0 * std::acos(-1.0) / 180.0;
    ent_tp f = Point('A', 10.0 * std::cos(a), 10.0 * std::sin(a), 0.0, Bitflags::Polar);
    // The stored angle of 20 differs from the actual 30, so the page must show the nominal from
    // 'W' and not the measured angle.
    f.SetTolerance('W', 20.0, 0.5, -0.5, 1, false);
    DefaultPtMMCPage page;
    page.SetFeature(&f);
    EXPECT_EQ(page.m_strLabel[0], CString("Pol-R"));
    EXPECT_EQ(page.m_strLabel[1], CString("AX/Y"));
    EXPECT_EQ(page.m_strActual[0], CString("10.0000"));
    EXPECT_EQ(page.m_strNominal[1], CString("20.0000"));
    page.m_strNominal[0] = "10";
    page.m_strNominal[1] = "30";
    page.UpdateTotalZone();
    EXPECT_EQ(page.m_strActualTol, CString("0.0000"));
    // An emptied angle removes the row on saving instead of leaving the old 20 in place; the
    // radius is still stored under 'E'.
    page.m_strNominal[1].Empty();
    page.SaveTolerances();
    EXPECT_FALSE(Stored(f, 'W').present);
    EXPECT_NEAR(Stored(f, 'E').nominal, 10.0, 1e-12);
}

TEST_F(PointPagesTest, TheDatumBonusIsThatOfTheCurrentCoordinateSystem) {
    PcsTable[3].circlePlane = '2';
    PcsTable[3].datumBonus = 0.02;
    // The bonus sits in slot 3 while the feature itself belongs to slot 0, so a bonus can only
    // come from the current slot.
    CurrentPcsSlot = 3;
    ent_tp f = Point('A', 0.0, 0.0, 0.0, Bitflags::Metric);
    f.pcsSlot = 0;
    f.SetTolerance('F', 0.01, 0.0, 0.0, 1, true);
    f.tolFormat = 1;
    DefaultPtMMCPage page;
    page.SetFeature(&f);
    EXPECT_TRUE(page.m_bDbtAvailable);
    // The bonus of 0.02 inch is 0.508 mm. Added to the feature tolerance of 0.01 inch, or 0.254
    // mm, it makes the total of 0.762.
    EXPECT_EQ(page.m_strDbtValue, CString("0.508"));
    EXPECT_EQ(page.m_strMethod, CString("/ DBT "));
    EXPECT_EQ(page.m_strTotal, CString("0.762"));

    // A point in space has no plane code, so no datum bonus.
    ent_tp space = Point('5', 0.0, 0.0, 0.0);
    Default3DPtMMCPage spacePage;
    spacePage.SetFeature(&space);
    EXPECT_FALSE(spacePage.m_bDbtAvailable);
    EXPECT_EQ(spacePage.m_strDbtValue, CString());
}

TEST_F(PointPagesTest, APointInSpaceGivesTwiceItsDistanceFromTheNominal) {
    // The offsets from 1, 2, 3 are 0.001, 0.002 and -0.002, a distance of 0.003, so the page shows
    // 0.006.
    ent_tp f = Point('D', 1.001, 2.002, 2.998);
    Default3DPtMMCPage page;
    page.SetFeature(&f);
    EXPECT_EQ(page.m_strLabel[2], CString("Z"));
    page.m_strNominal[0] = "1";
    page.m_strNominal[1] = "2";
    page.m_strNominal[2] = "3";
    page.m_strFeatureTol = "0.01";
    page.UpdateTotalZone();
    EXPECT_EQ(page.m_strActualTol, CString("0.0060"));
    page.SaveTolerances();
    EXPECT_NEAR(Stored(f, 'A').nominal, 0.006, 1e-12);
    EXPECT_NEAR(Stored(f, 'G').nominal, 0.01, 1e-12);
    // A deviation in space has no single angle, so no 'P' row is written.
    EXPECT_FALSE(Stored(f, 'P').present);
    EXPECT_TRUE(f.flags.TestBits(Bitflags::RFS));
}

TEST_F(PointPagesTest, ThePageInSpaceStoresNoResultsForAPositionNotGivenInFull) {
    struct Case {
        const char* what;
        const char* nominals[3];
        const char* featureTol;
        bool stores;
    } cases[] = {
        {"every field empty", {"", "", ""}, "", false},
        {"no feature tolerance", {"1", "2", "3"}, "", true},
        {"one nominal missing", {"1", "", "3"}, "0.01", true},
    };
    for (const Case& c : cases) {
        systemState.generalFlags = Bitflags::Bilateral;
        ent_tp f = Point('D', 1.0, 2.0, 3.0, Bitflags::Bilateral);
        // Old results are put in first, so the checks show that saving removes them and does not
        // just omit new ones.
        f.SetTolerance('G', 0.5, 0.0, 0.0, 1, false);
        f.SetTolerance('A', 0.5, 0.0, 0.0, 1, false);
        Default3DPtMMCPage page;
        page.SetFeature(&f);
        for (int i = 0; i < 3; ++i) page.m_strNominal[i] = c.nominals[i];
        page.m_strFeatureTol = c.featureTol;
        page.SaveTolerances();
        EXPECT_FALSE(Stored(f, 'G').present) << c.what;
        EXPECT_FALSE(Stored(f, 'A').present) << c.what;
        EXPECT_EQ(f.flags.TestBits(Bitflags::Bilateral), !c.stores) << c.what;
        EXPECT_EQ(f.flags.TestBits(Bitflags::RFS), c.stores) << c.what;
    }
}

TEST_F(PointPagesTest, AMetricPointInSpaceKeepsItsStoredPlusAndMinus) {
    ent_tp f = Point('5', 1.0, 2.0, 3.0, Bitflags::Metric);
    // The limits have more digits than a millimetre display of three decimals can hold: 0.0012345
    // inch is 0.0313563 mm, and a shown 0.031 would come back as about 0.00122. The tolerance of
    // 1e-15 below demands that the stored values are kept rather than read back from text.
    f.SetTolerance('X', 1.0, 0.0012345, -0.0023456, 1, true);
    Default3DPtMMCPage page;
    page.SetFeature(&f);
    EXPECT_EQ(page.m_strNominal[0], CString("25.400"));
    page.SaveTolerances();
    EXPECT_NEAR(Stored(f, 'X').nominal, 1.0, 1e-12);
    EXPECT_NEAR(Stored(f, 'X').plus, 0.0012345, 1e-15);
    EXPECT_NEAR(Stored(f, 'X').minus, -0.0023456, 1e-15);
    // An axis whose nominal stays empty gets no row, although the point has an actual Y.
    EXPECT_FALSE(Stored(f, 'Y').present);
}
}  // namespace
