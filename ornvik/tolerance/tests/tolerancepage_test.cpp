// The tolerance pages without windows: SetFeature runs before a page has controls, so the texts, the
// display and store rules and the page's own actions are driven through the members.
#include <cmath>
#include "ornvik/model/constructgeom.h"
#include "ornvik/tolerance/default3dbilatpage.h"
#include "ornvik/tolerance/defaultbilatpage.h"
#include "ornvik/tolerance/defaultlinebilatpage.h"
#include "ornvik/tolerance/defaultorntolpage.h"
#include "ornvik/ui/textformat.h"
#include "tolpagetest.h"

namespace {
// Plane '5' makes the pages treat the point as three-dimensional, so the 3-D page fills its rows
// with X, Y and Z. The coordinates are in inches and all differ, with Y negative, so a row that
// took the wrong coordinate or lost a sign would show it.
ent_tp Point3D(DWORD flags = 0) {
    ent_tp f;
    f.kind = kKindPoint;
    f.plane = '5';
    f.flags = flags;
    Place(f, 1.0, -2.0, 3.0);
    return f;
}

// The block holds a radius of 5.0 whatever the mode; the mode decides how it is shown. With '2'
// the tests expect "ID" and 10.000, after the switch to '4' "IR" and 5.000, and '6' is labelled
// "OD".
ent_tp Circle(char plane, char mode, DWORD flags = 0) {
    ent_tp f;
    f.kind = kKindCircle;
    f.plane = plane;
    f.flags = flags;
    f.block.circle.radius = 5.0;
    f.block.circle.sizeMode = mode;
    return f;
}

// The same feature serves two pages: with plane '5' the 3-D page gives it three angle rows, under
// the letters I, J and W, while the 1-D page gives it a single row stored under W.
ent_tp ProjectionAngles(char plane) {
    ent_tp f;
    f.kind = kKindAngle;
    f.plane = plane;
    f.subMethodId = 684;
    return f;
}

// A step with this code gets a single row labelled "Flatness", and its limit is kept under the
// letter X although it is no coordinate.
ent_tp FlatnessStep(DWORD flags = 0) {
    ent_tp f;
    f.kind = kKindStep;
    f.block.step.stepCode = 303;
    f.flags = flags;
    return f;
}

using FrameTest = TolPageTest;

// With no stored tolerance the nominals stay empty and the limits come from column 0. Saving then
// adds no entry, because a row without a nominal is not stored, but it still marks the feature and
// the system as bilateral.
TEST_F(FrameTest, AFeatureWithoutTolerancesShowsEmptyNominalsAndTheColumnsDefaultsInDisplayUnits) {
    ent_tp f = Point3D(Bitflags::Metric);
    Default3DBiLatPage page;
    page.SetFeature(&f);
    const char* plus[] = {"0.25", "0.51", "0.76"};  // 0.01, 0.02 and 0.03 in at 2 decimals
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(page.m_rows[i].nominal, CString()) << i;
        EXPECT_EQ(page.m_rows[i].plus, CString(plus[i])) << i;
        EXPECT_EQ(page.m_rows[i].minus, CString("-") + plus[i]) << i;
    }
    EXPECT_EQ(page.m_strNumber, CString("0"));

    page.SaveTolerances();
    // A missing list and an empty one both count as no tolerances here.
    EXPECT_EQ(f.tolerances ? f.tolerances->GetCount() : 0, 0);
    EXPECT_TRUE(f.flags.TestBits(Bitflags::Bilateral));
    EXPECT_TRUE(systemState.generalFlags.TestBits(Bitflags::Bilateral));
}

// The feature starts with two format bits and the system with a third, so setting the bilateral
// bit without clearing the others would fail. The mask leaves other flags out of the comparison.
TEST_F(FrameTest, StoringMakesBilateralTheOnlyFormatOfTheFeatureAndOfTheSystem) {
    ent_tp f = Point3D(Bitflags::MMC | Bitflags::RFS);
    systemState.generalFlags = Bitflags::LMC;
    Default3DBiLatPage page;
    page.SetFeature(&f);
    page.SaveTolerances();
    EXPECT_EQ(f.flags.GetWord() & Bitflags::ToleranceFormats, DWORD(Bitflags::Bilateral));
    EXPECT_EQ(systemState.generalFlags.GetWord() & Bitflags::ToleranceFormats, DWORD(Bitflags::Bilateral));
}

TEST_F(FrameTest, AMetricFeatureShowsAndStoresInchTolerancesInMillimetres) {
    // Four decimals are needed for the round trip: at the fixture's two, 0.0254 mm would show as
    // "0.03" and could not be read back as 0.001 in.
    for (int& p : metricPrecision) p = 4;
    ent_tp f = Point3D(Bitflags::Metric);
    f.SetTolerance('X', 1.0, 0.001, -0.001, 1, true);
    Default3DBiLatPage page;
    page.SetFeature(&f);
    EXPECT_EQ(page.m_rows[0].nominal, CString("25.4000"));
    EXPECT_EQ(page.m_rows[0].plus, CString("0.0254"));
    // Typed millimetres are divided by 25.4 on saving: -50.8 becomes -2.0 in, 0.0254 becomes 0.001
    // and -0.0508 becomes -0.002. The limits are unequal on purpose, so that a minus derived from
    // the plus would be noticed.
    page.m_rows[1].nominal = "-50.8";
    page.m_rows[1].plus = "0.0254";
    page.m_rows[1].minus = "-0.0508";
    page.SaveTolerances();
    StoredTol y = Stored(f, 'Y');
    ASSERT_TRUE(y.present);
    EXPECT_NEAR(y.nominal, -2.0, 1e-12);
    EXPECT_NEAR(y.plus, 0.001, 1e-12);
    EXPECT_NEAR(y.minus, -0.002, 1e-12);
    // X was not edited, so showing and saving it has to leave its 0.001 in as it was.
    EXPECT_NEAR(Stored(f, 'X').plus, 0.001, 1e-12);
}

TEST_F(FrameTest, AnEmptyNominalRemovesTheTolerance) {
    ent_tp f = Point3D();
    f.SetTolerance('Z', 3.0, 0.1, -0.1, 1, true);
    Default3DBiLatPage page;
    page.SetFeature(&f);
    EXPECT_EQ(page.m_rows[2].nominal, CString("3.000"));
    // Plus and minus keep their texts; the empty nominal alone decides that the entry goes.
    page.m_rows[2].nominal = "";
    page.SaveTolerances();
    EXPECT_FALSE(Stored(f, 'Z').present);
}

// The feature's 5 decimals win over the column's 3, so the default 0.01 is shown as "0.01000". The
// same page then takes a second feature, which checks that the first one's precision does not
// stick.
TEST_F(FrameTest, ThePrecisionOfTheFeatureOverridesTheColumnsAndIsClamped) {
    ent_tp f = Point3D();
    SetOwnPrecision(f, 5);
    Default3DBiLatPage page;
    page.SetFeature(&f);
    EXPECT_EQ(page.m_nPrecision, 5);
    EXPECT_EQ(page.m_rows[0].plus, CString("0.01000"));
    // A column precision of 0 is raised to one decimal, and 0.01 at one decimal reads "0.0".
    inchPrecision[0] = 0;
    ent_tp g = Point3D();
    page.SetFeature(&g);
    EXPECT_EQ(page.m_rows[0].plus, CString("0.0"));
}

// Angle rows with a tolerance are shown with the feature's degrees-minutes-seconds bit and must be read
// back with it, whatever the system's bit says.
TEST_F(FrameTest, AnAngleRowIsReadBackWithTheFlagWordItWasShownWith) {
    // Both texts mean 12.5 degrees: "12.30000" is 12 degrees 30 minutes, "12.5000" is decimal.
    // Reading one with the other's flag would give 12.3 or about 12.83 degrees, so the two middle
    // cases, where feature and system disagree, carry the test.
    struct Case {
        DWORD feature, system;
        const char* shown;
    } cases[] = {
        {Bitflags::DMS, Bitflags::DMS, "12.30000"},
        {Bitflags::DMS, 0, "12.30000"},
        {0, Bitflags::DMS, "12.5000"},
        {0, 0, "12.5000"},
    };
    for (const Case& c : cases) {
        ent_tp f = ProjectionAngles('5');
        f.flags = c.feature;
        // Saving sets the bilateral bit in this word, so each case assigns the whole word afresh
        // instead of adding to it.
        systemState.generalFlags = c.system;
        f.SetTolerance('I', 12.5, 0.0, 0.0, 1, false);
        Default3DBiLatPage page;
        page.SetFeature(&f);
        EXPECT_EQ(page.m_rows[0].nominal, CString(c.shown)) << c.feature << " " << c.system;
        // Nothing is typed between showing and saving, so the stored 12.5 has to survive its own
        // text.
        page.SaveTolerances();
        EXPECT_NEAR(Stored(f, 'I').nominal, 12.5, 1e-9) << c.feature << " " << c.system;
    }
}

// The row has no tolerance yet, so the system's bit decides. The default of 0.5 degrees is shown
// as 30 minutes, "0.30000", and the typed "30.1530" is 30 degrees 15 minutes 30 seconds: 30 +
// 15/60 + 30/3600 = 30.258333. The untouched limits must come back as 0.5, not 0.3.
TEST_F(FrameTest, DefaultAnglesAreShownAndReadWithTheSystemsFlagWord) {
    ent_tp f = ProjectionAngles('5');
    systemState.generalFlags = Bitflags::DMS;
    Default3DBiLatPage page;
    page.SetFeature(&f);
    EXPECT_EQ(page.m_rows[1].plus, CString("0.30000"));
    page.m_rows[1].nominal = "30.1530";
    page.SaveTolerances();
    StoredTol j = Stored(f, 'J');
    EXPECT_NEAR(j.nominal, 30.258333, 1e-6);
    EXPECT_NEAR(j.plus, 0.5, 1e-9);
    EXPECT_NEAR(j.minus, -0.5, 1e-9);
}

TEST_F(FrameTest, ThePlusMirrorsIntoTheMinusAtThePrecisionOfTheRow) {
    // Two decimals for lengths against the fixture's four for angles make it visible which
    // precision a call used.
    for (int& p : inchPrecision) p = 2;
    ent_tp f = Point3D();
    Default3DBiLatPage page;
    page.SetFeature(&f);
    EXPECT_EQ(page.MirrorPlus("0.05", false), CString("-0.05"));
    // The sign is turned round rather than a minus put in front, so a negative plus gives a
    // positive minus.
    EXPECT_EQ(page.MirrorPlus("-0.05", false), CString("0.05"));
    EXPECT_EQ(page.MirrorPlus("0.0030", true), CString("-0.0030"));
    // Text that is no number is mirrored as zero and still gets the minus.
    EXPECT_EQ(page.MirrorPlus("abc", false), CString("-0.00"));
}

// The minus is added when the text is exactly one digit and the actual value is negative. A lone
// sign, a signed digit and an empty text are left alone, so an operator can still enter a positive
// nominal by typing "+" first.
TEST_F(FrameTest, TheSignRulePutsAMinusBeforeOneTypedDigitOfANegativeCoordinate) {
    struct Case {
        const char *typed, *actual, *result;
    } cases[] = {
        {"3", "-12.500", "-3"}, {"+", "-12.500", "+"}, {"-", "-12.500", "-"}, {"3", "12.500", "3"},
        {"5", "-4.2", "-5"},    {"+5", "-4.2", "+5"},  {"-5", "-4.2", "-5"},  {"", "-4.2", ""},
    };
    for (const Case& c : cases) {
        CString nominal = c.typed;
        // The text is changed in place, so the table's literal is copied into a CString first.
        CTolerancePage::ApplyNominalSign(nominal, c.actual);
        EXPECT_EQ(nominal, CString(c.result)) << c.typed << " with " << c.actual;
    }
}

using Page3DTest = TolPageTest;

TEST_F(Page3DTest, APointShowsItsThreeCoordinates) {
    ent_tp f = Point3D();
    Default3DBiLatPage page;
    page.SetFeature(&f);
    const char* labels[] = {"X", "Y", "Z"};
    const char* actuals[] = {"1.000", "-2.000", "3.000"};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(page.m_rows[i].label, CString(labels[i]));
        // The actual is trimmed before comparing, so padding around the number does not matter.
        EXPECT_EQ(page.m_rows[i].actual.Trim(), CString(actuals[i]));
        EXPECT_FALSE(page.m_rows[i].hideLimits);
    }
}

// The click halves nominal, plus and minus together and stores them at once under R, without a
// call to SaveTolerances. It also changes the feature's size mode, so FormatSize gives the radius
// from then on.
TEST_F(Page3DTest, TheSizeLabelSwitchesACircleToRadiusWithItsTolerance) {
    ent_tp f = Circle('2', '2');
    Default3DBiLatPage page;
    page.SetFeature(&f);
    EXPECT_EQ(page.m_rows[0].label, CString("ID"));
    EXPECT_EQ(page.m_rows[0].actual.Trim(), CString("10.000"));
    EXPECT_EQ(page.m_rows[1].label, CString("X"));
    EXPECT_EQ(page.m_rows[2].label, CString("Y"));
    // The row texts are set before the click because the switch works on what the row holds at
    // that moment: 10.000 with 0.020 becomes 5.000 with 0.010.
    page.m_rows[0].nominal = "10.000";
    page.m_rows[0].plus = "0.020";
    page.m_rows[0].minus = "-0.020";
    page.OnSizeLabelClicked();
    EXPECT_EQ(page.m_rows[0].label, CString("IR"));
    EXPECT_EQ(page.m_rows[0].nominal, CString("5.000"));
    EXPECT_EQ(page.m_rows[0].plus, CString("0.010"));
    EXPECT_EQ(page.m_rows[0].minus, CString("-0.010"));
    StoredTol r = Stored(f, 'R');
    ASSERT_TRUE(r.present);
    EXPECT_NEAR(r.nominal, 5.0, 1e-12);
    EXPECT_NEAR(r.plus, 0.01, 1e-12);
    EXPECT_EQ(f.GetSizeMode(), '4');
    EXPECT_EQ(f.FormatSize(3).Trim(), CString("5.000"));

    // A second click doubles the values again, and the stored nominal follows back to 10.0.
    page.OnSizeLabelClicked();
    EXPECT_EQ(page.m_rows[0].label, CString("ID"));
    EXPECT_NEAR(Stored(f, 'R').nominal, 10.0, 1e-12);
}

// The label still goes from OD to OR, but with no nominal there is nothing to halve: the entry
// under R is removed and the field stays empty.
TEST_F(Page3DTest, TheSizeLabelWithAnEmptyNominalRemovesTheSizeTolerance) {
    ent_tp f = Circle('2', '6');
    f.SetTolerance('R', 10.0, 0.02, -0.02, 1, true);
    Default3DBiLatPage page;
    page.SetFeature(&f);
    EXPECT_EQ(page.m_rows[0].label, CString("OD"));
    page.m_rows[0].nominal = "";
    page.OnSizeLabelClicked();
    EXPECT_FALSE(Stored(f, 'R').present);
    EXPECT_EQ(page.m_rows[0].label, CString("OR"));
    EXPECT_EQ(page.m_rows[0].nominal, CString());
}

TEST_F(Page3DTest, APolarCircleShowsItsDistanceFromTheOriginAndItsAngleWithoutALimitsButton) {
    ent_tp f = Circle('4', '2', Bitflags::Polar);
    // The distance is taken over all three axes: 9 + 144 + 16 = 169, whose root is 13. Two of the
    // coordinates alone would give a different number.
    Place(f, 3.0, 12.0, 4.0);
    Default3DBiLatPage page;
    page.SetFeature(&f);
    EXPECT_TRUE(page.m_bPolar);
    EXPECT_EQ(page.m_rows[1].label, CString("Pol-R"));
    EXPECT_EQ(page.m_rows[1].actual, CString("13.000"));
    EXPECT_EQ(page.m_rows[2].label, CString("AZ/X"));
    EXPECT_TRUE(page.m_rows[2].hideLimits);
    EXPECT_FALSE(page.m_rows[1].hideLimits);
    EXPECT_EQ(page.m_rows[2].letter, 'W');
}

TEST_F(Page3DTest, AFourPointIntersectInYZShowsItsIncludedAngle) {
    ent_tp f;
    f.kind = kKindSlot;
    f.method = 'I';
    f.plane = 'B';
    // The order of the hits matters, as the first two run along Y and the last two along Z. The
    // lines through them are perpendicular, hence 90.000 in the angle row, which is stored under
    // J.
    AddHit(f, 0.0, 0.0, 0.0);
    AddHit(f, 0.0, 1.0, 0.0);
    AddHit(f, 0.0, 0.0, 0.0);
    AddHit(f, 0.0, 0.0, 1.0);
    Default3DBiLatPage page;
    page.SetFeature(&f);
    EXPECT_EQ(page.m_rows[0].label, CString("Y"));
    EXPECT_EQ(page.m_rows[1].label, CString("Z"));
    EXPECT_EQ(page.m_rows[2].label, CString("AY/Z"));
    EXPECT_EQ(page.m_rows[2].actual, CString("90.000"));
    EXPECT_EQ(page.m_rows[2].letter, 'J');
}

TEST_F(Page3DTest, ProjectionAnglesHideAllThreeLimitsButtons) {
    ent_tp f = ProjectionAngles('5');
    Default3DBiLatPage page;
    page.SetFeature(&f);
    const char* labels[] = {"AX/Y", "AY/Z", "AZ/X"};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(page.m_rows[i].label, CString(labels[i]));
        EXPECT_TRUE(page.m_rows[i].hideLimits);
        EXPECT_TRUE(page.m_rows[i].angle);
    }
}

using Page1DTest = TolPageTest;

// Plane '9' leaves the point one row, Y. Typing a nominal is enough to store the row: the plus
// comes from the column default, 0.02 for Y.
TEST_F(Page1DTest, APointInYShowsAndStoresY) {
    ent_tp f = Point3D();
    f.plane = '9';
    DefaultBiLatPage page;
    page.SetFeature(&f);
    EXPECT_EQ(page.m_rows[0].label, CString("Y"));
    EXPECT_EQ(page.m_rows[0].actual.Trim(), CString("-2.000"));
    page.m_rows[0].nominal = "-2";
    page.SaveTolerances();
    EXPECT_NEAR(Stored(f, 'Y').nominal, -2.0, 1e-12);
    EXPECT_NEAR(Stored(f, 'Y').plus, 0.02, 1e-12);
    EXPECT_FALSE(page.m_rows[0].hideLimits);
}

TEST_F(Page1DTest, ADistanceInAPlaneIsLabelledByItsMethodAndShowsItsToleranceAgain) {
    ent_tp f;
    f.kind = kKindDistance;
    f.plane = 'B';
    f.methodId = 2841;
    f.block.distance.delta[0] = 4.0;
    {
        DefaultBiLatPage page;
        page.SetFeature(&f);
        EXPECT_EQ(page.m_rows[0].label, CString("Dist"));
        // In column 0 the value 0.04 belongs to the diameter default alone, which shows where a
        // distance in a plane takes its limits from.
        EXPECT_EQ(page.m_rows[0].plus, CString("0.040"));
        page.m_rows[0].nominal = "4.000";
        page.m_rows[0].plus = "0.100";
        page.SaveTolerances();
    }
    // The first page is gone by now, so the second can know the typed 4.000 and 0.100 only from
    // the feature.
    DefaultBiLatPage again;
    again.SetFeature(&f);
    EXPECT_EQ(again.m_rows[0].nominal, CString("4.000"));
    EXPECT_EQ(again.m_rows[0].plus, CString("0.100"));
}

TEST_F(Page1DTest, AProjectionAngleIn3DShowsItsNominalAgainAndReadsDegreesMinutesSeconds) {
    ent_tp f = ProjectionAngles('5');
    f.SetTolerance('W', 30.0, 0.0, 0.0, 1, false);
    {
        DefaultBiLatPage page;
        page.SetFeature(&f);
        EXPECT_EQ(page.m_rows[0].label, CString("Angle "));
        EXPECT_EQ(page.m_rows[0].nominal, CString("30.0000"));
        EXPECT_TRUE(page.m_bAngle);
        EXPECT_TRUE(page.m_rows[0].hideLimits);
    }
    // The bit is set in the feature and in the system, so it does not matter here which one the
    // page reads. "30.30000" is then 30 degrees 30 minutes, 30.5; read as a decimal it would be
    // 30.3.
    f.flags.SetBits(Bitflags::DMS, true);
    systemState.generalFlags = Bitflags::DMS;
    DefaultBiLatPage page;
    page.SetFeature(&f);
    page.m_rows[0].nominal = "30.30000";
    page.SaveTolerances();
    EXPECT_NEAR(Stored(f, 'W').nominal, 30.5, 1e-9);
}

TEST_F(Page1DTest, AConeOffsetResultShowsTheDiameterAtTheOffset) {
    ent_tp f;
    f.kind = kKindCone;
    ConeBlock& cone = f.block.cone;
    cone.axisEnd[2] = 10.0;
    cone.radius1 = 2.0;
    cone.radius2 = 4.0;
    cone.sizeMode = '2';
    cone.coneMode = 1;
    cone.coneOffset = 5.0;
    DefaultBiLatPage page;
    page.SetFeature(&f);
    EXPECT_EQ(page.m_rows[0].label, CString("ID"));
    // The radius is taken from the model's own function, so the test pins down what the page adds
    // to it: the doubling for a diameter and the three decimals.
    EXPECT_EQ(page.m_rows[0].actual, FormatString("%.3lf", 2.0 * ConeRadiusAtOffset(cone, 5.0)));
    EXPECT_EQ(page.m_rows[0].letter, 'R');
}

using LinePageTest = TolPageTest;

TEST_F(LinePageTest, TheSecondaryAxisWritesThePierceAxisIntoTheLine) {
    ent_tp f;
    f.kind = kKindLine;
    f.plane = '4';
    f.axisCode = '8';
    DefaultLineBiLatPage page;
    page.SetFeature(&f);
    EXPECT_EQ(page.m_nPierceAxis, 0);
    EXPECT_EQ(page.m_rows[0].label, CString("Z"));
    EXPECT_EQ(page.m_rows[1].label, CString("AZ/X"));
    // The handler reads this member, so it is set before the call. Index 0 stood for Z here; index
    // 1 writes the code '6' into the line and turns the first row, its label and its letter to X.
    page.m_nPierceAxis = 1;
    page.OnPierceAxis();
    EXPECT_EQ(f.axisCode, '6');
    EXPECT_EQ(page.m_rows[0].label, CString("X"));
    EXPECT_EQ(page.m_rows[0].letter, 'X');
}

TEST_F(LinePageTest, ALineOfAnotherPlaneShowsAnEmptyAngleRowAndStoresNothingForIt) {
    ent_tp f;
    f.kind = kKindLine;
    f.plane = '5';
    f.axisCode = '9';
    f.SetTolerance('Y', 1.0, 0.1, -0.1, 1, true);
    DefaultLineBiLatPage page;
    page.SetFeature(&f);
    EXPECT_EQ(page.m_rows[1].label, CString());
    EXPECT_EQ(page.m_rows[1].plus, CString());
    // The angle row has no label and no defaults for this plane, and whatever is typed into it is
    // dropped on saving, while the entry for Y stays.
    page.m_rows[1].nominal = "5";
    page.SaveTolerances();
    ASSERT_EQ(f.tolerances->GetCount(), 1);
    EXPECT_TRUE(Stored(f, 'Y').present);
}

using OrnTolPageTest = TolPageTest;

// The default is 0.003984 in, shown as "0.004" at three decimals. In millimetres it is 0.1012,
// shown as "0.10" at two.
TEST_F(OrnTolPageTest, AFlatnessStepShowsTheColumnsLimitInItsUnits) {
    ent_tp inch = FlatnessStep();
    DefaultOrnTolPage page;
    page.SetFeature(&inch);
    EXPECT_EQ(page.m_rows[0].label, CString("Flatness"));
    EXPECT_EQ(page.m_rows[0].nominal, CString("0.004"));
    ent_tp metric = FlatnessStep(Bitflags::Metric);
    DefaultOrnTolPage metricPage;
    metricPage.SetFeature(&metric);
    EXPECT_EQ(metricPage.m_rows[0].nominal, CString("0.10"));
}

TEST_F(OrnTolPageTest, ANegativeLimitKeepsThePreviousAndAnEmptyOneRemovesIt) {
    ent_tp f = FlatnessStep();
    f.SetTolerance('X', 0.002, 0.0, 0.0, 1, true);
    DefaultOrnTolPage page;
    page.SetFeature(&f);
    EXPECT_EQ(page.m_rows[0].nominal, CString("0.002"));
    // A negative limit is not stored, and the 0.002 from before stays.
    page.m_rows[0].nominal = "-0.01";
    page.SaveTolerances();
    EXPECT_NEAR(Stored(f, 'X').nominal, 0.002, 1e-12);
    page.m_rows[0].nominal = "0.005";
    page.SaveTolerances();
    StoredTol x = Stored(f, 'X');
    EXPECT_NEAR(x.nominal, 0.005, 1e-12);
    EXPECT_EQ(x.plus, 0.0);
    EXPECT_EQ(x.minus, 0.0);
    // An empty text, unlike a negative one, is taken as a wish to have no limit, and the entry
    // goes.
    page.m_rows[0].nominal = "";
    page.SaveTolerances();
    EXPECT_FALSE(Stored(f, 'X').present);
}

TEST_F(OrnTolPageTest, AnotherColumnShowsItsLimit) {
    ent_tp f = FlatnessStep();
    // The column is chosen before SetFeature, which fills the row. Column 2 holds three times the
    // limit of column 0, 3 x 0.003984 = 0.01195, shown as "0.012".
    toleranceColumn = 2;
    DefaultOrnTolPage page;
    page.SetFeature(&f);
    EXPECT_EQ(page.m_rows[0].nominal, CString("0.012"));
}
}  // namespace
