// The material-condition page through its members: the bonus of each size form and mode, the rows of each
// plane, units, the datum bonus, the position deviation, degrees-minutes-seconds and what it stores.
#include <cmath>
#include "ornvik/geometry/pcs.h"
#include "ornvik/tolerance/defaultmmcpage.h"
#include "tolpagetest.h"

namespace {
// Checks the page that adds a bonus to a feature's position tolerance from its actual size and,
// where offered, from the datum. SetFeature reads sizes, rows and mode and works out the results;
// after a member is changed, a test calls UpdateTotalZone or OnApplyDbt to compute them again, and
// SaveTolerances writes inputs and results into the feature. The outcome also depends on shared
// state: systemState for the mode, notation and rounding, and PcsTable for the datum bonus. Stored
// lengths are in inches, the page's strings in the feature's units.
ent_tp Circle(char mode, double size, DWORD flags = 0, char plane = '2') {
    ent_tp f;
    f.kind = kKindCircle;
    f.plane = plane;
    f.flags = flags;
    f.block.circle.sizeMode = mode;
    // The size is shown as a diameter for ID and OD, as a radius for IR and OR.
    f.block.circle.radius = mode == '2' || mode == '6' ? size / 2.0 : size;
    return f;
}

// The tests change the coordinate system table and the machine flags, which outlive a test.
// TearDown puts them back before the base class finishes; otherwise a datum bonus or the rounding
// option would leak into the next test.
class MmcPageTest : public TolPageTest {
protected:
    void TearDown() override {
        PcsTable[0].Reset();
        CurrentPcsSlot = 0;
        systemState.machineFlags = 0;
        TolPageTest::TearDown();
    }
};

TEST_F(MmcPageTest, TheBonusFollowsTheSizeFormTheModeAndTheActualSize) {
    // The size is 10 with limits 9.9 and 10.1. For an ID the material maximum is the smallest
    // hole, so 10.05 gives 10.05 - 9.9 = 0.15 at MMC and 10.1 - 10.05 = 0.05 at LMC. For an OD the
    // two change places. Beyond a limit the bonus stops at 0 or at the full width 0.2, as 10.15
    // and 9.85 show.
    struct Case {
        char mode;
        double actual, mmc, lmc;
    } cases[] = {
        {'2', 10.05, 0.15, 0.05}, {'2', 10.15, 0.2, 0.0}, {'2', 9.85, 0.0, 0.2},
        {'6', 10.05, 0.05, 0.15}, {'6', 10.15, 0.0, 0.2},
        // The radius forms double every case.
        {'4', 10.05, 0.3, 0.1},   {'4', 10.15, 0.4, 0.0}, {'4', 9.85, 0.0, 0.4},
        {'8', 10.05, 0.1, 0.3},   {'8', 10.15, 0.0, 0.4},
    };
    for (const Case& c : cases) {
        for (int mode = 0; mode < 3; ++mode) {
            // The loop counter doubles as the expected m_nMode: 0 is MMC, 1 is LMC and 2 is RFS.
            const DWORD bit = mode == 0 ? Bitflags::MMC : mode == 1 ? Bitflags::LMC : Bitflags::RFS;
            ent_tp f = Circle(c.mode, c.actual, bit);
            // Set before binding, since the bonus text is checked below with no recalculation in
            // between.
            f.SetTolerance('R', 10.0, 0.1, -0.1, 1, false);
            DefaultMMCPage page;
            page.SetFeature(&f);
            EXPECT_EQ(page.m_nMode, mode);
            const double expected = mode == 0 ? c.mmc : mode == 1 ? c.lmc : 0.0;
            EXPECT_NEAR(page.ComputeBonus(), expected, 1e-9) << c.mode << " " << c.actual << " mode " << mode;
            // Regardless of size the bonus is 0 as a number, but its field is empty rather than
            // 0.0000.
            EXPECT_EQ(page.m_strBonus, mode == 2 ? CString() : FormatString("%.4lf", expected));
            EXPECT_EQ(page.m_strMaterialWord, CString(mode == 0 ? "MMC " : mode == 1 ? "LMC " : "RFS "));
        }
    }
}

TEST_F(MmcPageTest, AMetricFeatureShowsMillimetresAndAnUneditedPageStoresWhatItRead) {
    // Circle receives the diameter 0.5 and stores half of it, since mode '2' is an ID; the page
    // shows 0.5 * 25.4 = 12.700.
    ent_tp f = Circle('2', 0.5, Bitflags::Metric | Bitflags::MMC);
    Place(f, 1.0, 2.0, 0.0);
    f.SetTolerance('R', 0.5, 0.005, -0.005, 1, true);
    f.SetTolerance('X', 1.0, 0.01, -0.02, 1, true);
    f.SetTolerance('Y', 2.5, 0.03, -0.04, 1, true);
    f.SetTolerance('F', 0.01, 0.0, 0.0, 1, true);
    DefaultMMCPage page;
    page.SetFeature(&f);
    // One decimal more than the column's two.
    EXPECT_EQ(page.m_strSizeNominal, CString("12.700"));
    EXPECT_EQ(page.m_strSizePlus, CString("0.127"));
    EXPECT_EQ(page.m_strNominal[0], CString("25.400"));
    EXPECT_EQ(page.m_strNominal[1], CString("63.500"));
    EXPECT_EQ(page.m_strFeatureTol, CString("0.254"));
    EXPECT_EQ(page.m_strActual[0].Trim(), CString("25.400"));
    EXPECT_EQ(page.m_strSizeActual, CString("12.700"));
    // The inputs were chosen so that their millimetre values fit in three decimals, such as 0.005
    // * 25.4 = 0.127. Going through text therefore loses nothing, and the comparisons can be as
    // tight as 1e-12.
    page.SaveTolerances();
    const struct {
        char letter;
        double nominal, plus, minus;
    } stored[] = {{'R', 0.5, 0.005, -0.005}, {'X', 1.0, 0.01, -0.02}, {'Y', 2.5, 0.03, -0.04}, {'F', 0.01, 0, 0}};
    for (const auto& s : stored) {
        EXPECT_NEAR(Stored(f, s.letter).nominal, s.nominal, 1e-12) << s.letter;
        EXPECT_NEAR(Stored(f, s.letter).plus, s.plus, 1e-12) << s.letter;
        EXPECT_NEAR(Stored(f, s.letter).minus, s.minus, 1e-12) << s.letter;
    }
    // The actual 0.5 lies 0.005 above the lower limit 0.495, and that bonus joins the feature
    // tolerance 0.01 under 'G'.
    EXPECT_NEAR(Stored(f, 'G').nominal, 0.01 + 0.005, 1e-9) << "the feature tolerance and the bonus of the size";
    EXPECT_TRUE(f.flags.TestBits(Bitflags::MMC));
    // This page stores under the material condition, so unlike the bilateral pages it must not
    // switch the format.
    EXPECT_FALSE(f.flags.TestBits(Bitflags::Bilateral));
}

TEST_F(MmcPageTest, EachPlaneShowsItsTwoCoordinatesWithTheirDefaults) {
    struct Case {
        char plane;
        std::vector<CString> labels;
        char letter1, letter2;
        const char* plus1;
        const char* actual1;
    } cases[] = {
        {'2', {"X", "Y"}, 'X', 'Y', "0.0100", "1.0000"},
        {'4', {"Z", "X"}, 'Z', 'X', "0.0300", "3.0000"},
        {'6', {"Y", "Z"}, 'Y', 'Z', "0.0200", "2.0000"},
    };
    // The location 1, 2, 3 and the axis defaults both differ by axis, so limits or actuals taken
    // from the wrong axis would show: in ZX the first row must read 3.0000 with 0.0300.
    for (const Case& c : cases) {
        ent_tp f = Circle('2', 1.0, 0, c.plane);
        Place(f, 1.0, 2.0, 3.0);
        DefaultMMCPage page;
        page.SetFeature(&f);
        EXPECT_EQ((std::vector<CString>{page.m_strLabel[0], page.m_strLabel[1]}), c.labels) << c.plane;
        EXPECT_EQ(page.m_cLetter1, c.letter1);
        EXPECT_EQ(page.m_cLetter2, c.letter2);
        EXPECT_EQ(FormatString("%.4lf", page.m_dPlus1), CString(c.plus1)) << c.plane;
        EXPECT_EQ(page.m_strActual[0].Trim(), CString(c.actual1)) << c.plane;
        EXPECT_EQ(page.m_strSizePlus, CString("0.0400")) << "the diameter defaults";
    }
}

TEST_F(MmcPageTest, TheDeviationGivesTheDiametralPositionAndTheAngleTowardsTheActual) {
    ent_tp f = Circle('2', 1.0);
    Place(f, 10.03, 4.96, 0.0);
    DefaultMMCPage page;
    page.SetFeature(&f);
    // Nominals equal to the location give no deviation at all; the angle then has no direction and
    // is reported as 180.
    page.m_strNominal[0] = "10.03";
    page.m_strNominal[1] = "4.96";
    // Assigning the strings changes no result by itself; this call reads them again and recomputes
    // the deviation.
    page.UpdateTotalZone();
    EXPECT_EQ(page.m_strActualTol, CString("0.0000"));
    EXPECT_NEAR(page.m_dPosAngle, 180.0, 1e-12);
    page.m_strNominal[0] = "10";
    page.m_strNominal[1] = "5";
    page.UpdateTotalZone();
    // The actual is off by 0.03 and -0.04, a distance of 0.05, and the position is given as a
    // diameter: 2 * 0.05 = 0.1.
    EXPECT_EQ(page.m_strActualTol, CString("0.1000"));
    // The sign tells the direction, from the nominal to the actual: 0.03 in X and -0.04 in Y point
    // below the X axis.
    EXPECT_NEAR(page.m_dPosAngle, -53.130102, 1e-5);
    // The rounding option compares the values at the page's decimals.
    systemState.machineFlags.SetBits(CMMflags::CalculationLimiter, true);
    // At four decimals 10.03004 equals the actual 10.03. Unrounded, the deviation of 0.00004
    // doubles to 0.00008 and would show as 0.0001.
    page.m_strNominal[0] = "10.03004";
    page.m_strNominal[1] = "4.96";
    page.UpdateTotalZone();
    EXPECT_EQ(page.m_strActualTol, CString("0.0000"));
}

TEST_F(MmcPageTest, TheDatumBonusAddsToTheTotalWhereTheCoordinateSystemOffersIt) {
    // The plane here has to match the circle's plane '2' for the bonus to be offered. The entry is
    // slot 0, the one TearDown leaves current.
    PcsTable[0].circlePlane = '2';
    PcsTable[0].datumBonus = 0.02;
    ent_tp f = Circle('2', 0.395, Bitflags::Metric | Bitflags::MMC);
    f.SetTolerance('R', 0.4, 0.01, -0.01, 1, true);
    f.SetTolerance('F', 0.01, 0.0, 0.0, 1, true);
    f.tolFormat = 1;
    DefaultMMCPage page;
    page.SetFeature(&f);
    EXPECT_TRUE(page.m_bDbtAvailable);
    EXPECT_EQ(page.m_bApplyDbt, 1);
    // The table holds inches: 0.02 * 25.4 = 0.508 mm.
    EXPECT_EQ(page.m_strDbtValue, CString("0.508"));
    EXPECT_EQ(page.m_strMethod, CString("MMC / DBT "));
    // 0.254 feature tolerance, the 0.127 of the size above its lower limit, 0.508 of the datum.
    EXPECT_EQ(page.m_strTotal, CString("0.889"));
    // Setting the member and calling the handler stands in for a click on the box. The total falls
    // by the datum part, 0.889 - 0.508 = 0.381, and the method text loses its DBT.
    page.m_bApplyDbt = 0;
    page.OnApplyDbt();
    EXPECT_EQ(page.m_strTotal, CString("0.381"));
    EXPECT_EQ(page.m_strMethod, CString("MMC "));

    // Another plane: no datum bonus, and the box does not stay set.
    ent_tp other = Circle('2', 0.405, Bitflags::MMC, '4');
    DefaultMMCPage otherPage;
    otherPage.SetFeature(&other);
    EXPECT_FALSE(otherPage.m_bDbtAvailable);
    EXPECT_EQ(otherPage.m_strDbtValue, CString());
    // The box is forced on where no datum bonus exists; the handler must reset it, or it would
    // claim a bonus that the total lacks.
    otherPage.m_bApplyDbt = 1;
    otherPage.OnApplyDbt();
    EXPECT_EQ(otherPage.m_bApplyDbt, 0);
}

TEST_F(MmcPageTest, AnEmptyFeatureToleranceRemovesTheResultsButKeepsSizeAndRows) {
    ent_tp f = Circle('2', 1.0, Bitflags::LMC);
    f.SetTolerance('R', 1.0, 0.01, -0.01, 1, false);
    f.SetTolerance('X', 0.5, 0.01, -0.01, 1, false);
    f.SetTolerance('Y', 0.5, 0.01, -0.01, 1, false);
    // 'F' is the feature tolerance and the other three go with it, so emptying that one field must
    // clear the four together.
    for (char letter : {'F', 'G', 'P', 'A'}) f.SetTolerance(letter, 0.1, 0.0, 0.0, 1, false);
    DefaultMMCPage page;
    page.SetFeature(&f);
    page.m_strFeatureTol.Empty();
    page.SaveTolerances();
    for (char letter : {'F', 'G', 'P', 'A'}) EXPECT_FALSE(Stored(f, letter).present) << letter;
    for (char letter : {'R', 'X', 'Y'}) EXPECT_TRUE(Stored(f, letter).present) << letter;
    EXPECT_TRUE(f.flags.TestBits(Bitflags::LMC));
    // The material condition goes to the shared flags as well as to the feature, even though the
    // results were removed.
    EXPECT_TRUE(systemState.generalFlags.TestBits(Bitflags::LMC));

    // Nothing given changes no format.
    ent_tp empty = Circle('2', 1.0, Bitflags::Bilateral);
    systemState.generalFlags = Bitflags::Bilateral;
    DefaultMMCPage emptyPage;
    emptyPage.SetFeature(&empty);
    emptyPage.SaveTolerances();
    // A feature that was never given a tolerance may have no list, so a null pointer counts as
    // zero entries.
    EXPECT_EQ(empty.tolerances ? empty.tolerances->GetCount() : 0, 0);
    EXPECT_TRUE(empty.flags.TestBits(Bitflags::Bilateral));
    EXPECT_TRUE(systemState.generalFlags.TestBits(Bitflags::Bilateral));
}

TEST_F(MmcPageTest, APolarAngleInDegreesMinutesSecondsIsShownStoredAndComputedAsDegrees) {
    const double pi = std::acos(-1.0), a = 30.5 * pi / 180.0;
    systemState.generalFlags = Bitflags::DMS | Bitflags::MMC;
    ent_tp f = Circle('2', 1.0, Bitflags::Polar | Bitflags::MMC);
    // The circle is placed exactly at radius 4 and 30.5 degrees, the nominals set below, so a
    // correct reading gives a deviation of zero.
    Place(f, 4.0 * std::cos(a), 4.0 * std::sin(a), 0.0);
    // The page shows one decimal more than the feature's own four, hence the five zeros in the
    // deviation.
    SetOwnPrecision(f, 4);
    f.SetTolerance('E', 4.0, 0.0, 0.0, 1, false);
    f.SetTolerance('W', 30.5, 0.25, -0.25, 1, false);
    f.SetTolerance('F', 0.01, 0.0, 0.0, 1, false);
    DefaultMMCPage page;
    page.SetFeature(&f);
    EXPECT_EQ(page.m_strLabel[0], CString("Pol-R"));
    EXPECT_EQ(page.m_strLabel[1], CString("AX/Y"));
    EXPECT_EQ(page.m_strNominal[1], CString("30.30000"));
    // Had 30.30000 been taken as 30.3 degrees, the error of 0.2 degrees at radius 4 would give
    // about 0.028 here instead of zero.
    EXPECT_EQ(page.m_strActualTol, CString("0.00000"));
    page.SaveTolerances();
    EXPECT_NEAR(Stored(f, 'W').nominal, 30.5, 1e-9);
    EXPECT_NEAR(Stored(f, 'W').plus, 0.25, 1e-12);
    EXPECT_NEAR(Stored(f, 'E').nominal, 4.0, 1e-12);
}

TEST_F(MmcPageTest, AThreadLocationHasNoSizeBlockAndIsRegardlessOfSize) {
    ent_tp f;
    f.kind = kKindThread;
    f.plane = '2';
    f.block.circle.sizeMode = '2';
    f.SetTolerance('R', 0.25, 0.01, -0.01, 1, false);
    // The shared flags ask for MMC and a size tolerance is present, yet the page must still come
    // up in mode 2 with no bonus.
    systemState.generalFlags = Bitflags::MMC;
    DefaultMMCPage page;
    page.SetFeature(&f);
    EXPECT_FALSE(page.m_bSizeFeature);
    EXPECT_EQ(page.m_nMode, 2);
    EXPECT_NEAR(page.ComputeBonus(), 0.0, 1e-12);
    page.m_strNominal[0] = "0";
    page.m_strNominal[1] = "0";
    page.m_strFeatureTol = "0.01";
    page.SaveTolerances();
    // Without a size block the page has no size to write, so saving neither changes nor removes
    // the 'R' entry.
    EXPECT_NEAR(Stored(f, 'R').nominal, 0.25, 1e-12) << "its size is left as it was";
    EXPECT_TRUE(Stored(f, 'G').present);
    EXPECT_TRUE(f.flags.TestBits(Bitflags::RFS));
}

TEST_F(MmcPageTest, AFieldThatIsNoNumberStoresNothing) {
    ent_tp f = Circle('2', 1.0, Bitflags::MMC);
    f.SetTolerance('R', 1.0, 0.01, -0.01, 1, false);
    DefaultMMCPage page;
    page.SetFeature(&f);
    // One field at a time is made unreadable: a size limit, a nominal and the feature tolerance.
    // The old text is put back at the end of the round, so the next round fails on its own field
    // alone.
    for (CString* field : {&page.m_strSizePlus, &page.m_strNominal[0], &page.m_strFeatureTol}) {
        const CString kept = *field;
        *field = "1.2.3";
        page.m_strNominal[1] = "1";
        page.SaveTolerances();
        // The count stays at the one 'R' entry, although the other nominal is a valid number: one
        // bad field keeps the whole page from being stored, not just its own row.
        EXPECT_EQ(f.tolerances->GetCount(), 1);
        EXPECT_NEAR(Stored(f, 'R').plus, 0.01, 1e-12);
        *field = kept;
    }
}
}  // namespace
