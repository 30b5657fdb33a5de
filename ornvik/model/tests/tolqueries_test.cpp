/*
 * Checks the tolerance queries of a feature: true position, deviation angle, material-condition
 * bonus, single tolerance rows and the rules for which steps are reported or toleranced. Each test
 * builds a feature in memory, gives it rows through SetTolerance and compares the answer with a
 * value worked out by hand. Plane code, flags and kind choose the path through the queries, and
 * some tests also change the global machine flags, the display precision or the coordinate system
 * table.
 */
#include "featurecases.h"
#include "ornvik/model/attribkeys.h"

namespace {
class TolQueryTest : public FeatureQueryTest {};

// A circle in XY at the actual position with the nominal position toleranced.
ent_tp Circle(double x, double y, double nominalX, double nominalY, DWORD flags = 0) {
    // SetTolerance takes the row letter, nominal, plus and minus tolerance and the active flag in
    // that order. Both rows are active with a band of 0.01 either way.
    ent_tp c;
    c.kind = kKindCircle;
    c.plane = '2';
    c.flags = flags;
    Set3(c.location, x, y, 0.0);
    c.SetTolerance('X', nominalX, 0.01, -0.01, 1, true);
    c.SetTolerance('Y', nominalY, 0.01, -0.01, 1, true);
    return c;
}
}  // namespace

TEST_F(TolQueryTest, TruePosition) {
    // True position is twice the distance from the nominal: X is off by 0.002 and Y by nothing,
    // which gives 0.004.
    EXPECT_NEAR(Circle(1.002, 2.0, 1.0, 2.0).GetTruePosition(), 0.004, 1e-12);
    // The stored values are in inches and the Metric flag converts the result: 0.004 * 25.4 =
    // 0.1016.
    EXPECT_NEAR(Circle(1.002, 2.0, 1.0, 2.0, Bitflags::Metric).GetTruePosition(), 0.1016, 1e-12);
    EXPECT_EQ(Circle(1.002, 2.0, 1.0, 2.0).FormatTruePosition(), "0.0040");

    ent_tp plane;
    plane.kind = kKindPlane;
    plane.plane = '2';
    plane.SetTolerance('X', 1.0, 0.0, 0.0, 1, false);
    // With X alone toleranced, only its deviation of 1.0 from the location at zero counts, and it
    // is doubled.
    EXPECT_DOUBLE_EQ(plane.GetTruePosition(), 2.0);

    ent_tp other = Circle(1.002, 2.0, 1.0, 2.0);
    other.plane = '9';
    // A plane code the query does not handle gives zero, although the rows are still there.
    EXPECT_EQ(other.GetTruePosition(), 0.0);
}

TEST_F(TolQueryTest, TruePositionOfDisplayedValuesWithTheCalculationLimiter) {
    systemState.machineFlags.SetBits(CMMflags::CalculationLimiter, true);
    displayPrecision = 2;
    // The limiter rounds to the displayed digits before subtracting: at two places 1.002 becomes
    // 1.00 and the deviation vanishes, at three it survives.
    EXPECT_EQ(Circle(1.002, 2.0, 1.0, 2.0).GetTruePosition(), 0.0);
    displayPrecision = 3;
    EXPECT_NEAR(Circle(1.002, 2.0, 1.0, 2.0).GetTruePosition(), 0.004, 1e-12);
}

TEST_F(TolQueryTest, ReportingOffsetDoesNotMoveThePositionDeviation) {
    ent_tp c = Circle(1.002, 2.001, 1.0, 2.0);
    double position = c.GetTruePosition();
    double angle = c.GetPositionDeviationAngle();
    // A reporting offset shifts the nominal that is shown, from 1.0 to 1.5 in X. The deviation
    // must take the same shift into account, or the true position would grow to about 1.
    c.reportOffset[0] = 0.5;
    c.reportOffset[1] = -0.25;
    EXPECT_NEAR(c.GetTolNominal(0), 1.5, 1e-12);  // the table shows the shifted nominal
    EXPECT_NEAR(c.GetTruePosition(), position, 1e-12);
    EXPECT_NEAR(c.GetPositionDeviationAngle(), angle, 1e-9);
    systemState.machineFlags.SetBits(CMMflags::CalculationLimiter, true);
    EXPECT_NEAR(c.GetTruePosition(), position, 1e-12);
}

TEST_F(TolQueryTest, PolarNominals) {
    ent_tp c;
    c.kind = kKindCircle;
    c.plane = '2';
    c.flags = Bitflags::Polar;
    Set3(c.location, 0.0, 2.0, 0.0);
    c.SetTolerance('E', 2.0, 0.01, -0.01, 1, false);
    c.SetTolerance('W', 90.0, 0.1, -0.1, 1, false);
    // The point (0, 2) lies at radius 2 and 90 degrees, which is just what the E and W rows ask
    // for, so nothing deviates.
    EXPECT_NEAR(c.GetTruePosition(), 0.0, 1e-12);
    c.reportOffsetPolar = 0.5;
    c.reportOffsetPlane[0] = 10.0;
    EXPECT_NEAR(c.GetTruePosition(), 0.0, 1e-12);

    // In three dimensions the actual Z is taken off the nominal Z too.
    c.plane = '5';
    c.location[2] = 1.0;
    c.SetTolerance('Z', 1.0, 0.01, -0.01, 1, false);
    EXPECT_NEAR(c.GetTruePosition(), 0.0, 1e-12);
}

TEST_F(TolQueryTest, DeviationAngle) {
    struct Case {
        double y;
        double expected;
    } cases[] = {{2.001, 90.0}, {1.999, -90.0}, {2.0, 180.0}};
    // The angle gives the direction from nominal to actual: a Y too large by 0.001 points to 90,
    // one too small to -90. With no deviation the result is 180, not 0.
    for (const Case& k : cases)
        EXPECT_NEAR(Circle(1.0, k.y, 1.0, 2.0).GetPositionDeviationAngle(), k.expected, 1e-9) << k.y;
    ent_tp c = Circle(1.0, 2.001, 1.0, 2.0, Bitflags::DMS);
    EXPECT_EQ(c.FormatPositionDeviationAngle(), "+90° 0' 0\"");
    c.plane = '5';
    // The angle exists only in a plane, so the three-dimensional plane code gives zero.
    EXPECT_EQ(c.GetPositionDeviationAngle(), 0.0);
}

TEST_F(TolQueryTest, MaterialConditionBonus) {
    struct Case {
        std::int16_t kind;
        char size;
        DWORD condition;
        double diameter;
        double bonus;
    } cases[] = {
        {kKindCircle, '2', Bitflags::MMC, 0.505, 0.005},  {kKindCircle, '2', Bitflags::MMC, 0.498, 0.0},
        {kKindCircle, '2', Bitflags::MMC, 0.512, 0.010},  {kKindCircle, '2', Bitflags::LMC, 0.505, 0.005},
        {kKindCircle, '2', Bitflags::LMC, 0.498, 0.010},  {kKindCircle, '2', Bitflags::LMC, 0.512, 0.0},
        {kKindCircle, '6', Bitflags::MMC, 0.505, 0.005},  {kKindCircle, '6', Bitflags::MMC, 0.512, 0.0},
        {kKindCircle, '6', Bitflags::MMC, 0.498, 0.010},  {kKindCircle, '6', Bitflags::LMC, 0.498, 0.0},
        {kKindCircle, '2', Bitflags::RFS, 0.505, 0.0},    {kKindThread, '6', Bitflags::MMC, 0.512, 0.0},
        {kKindThread, '6', Bitflags::MMC, 0.505, 0.005},  {kKindSphere, '6', Bitflags::MMC, 0.498, 0.0},
    };
    // The size limits are 0.500 and 0.510. For size mode '2' MMC counts from the lower limit:
    // 0.505 earns 0.005, 0.512 is capped at the full band of 0.010, and 0.498 earns nothing. Mode
    // '6' counts from the upper limit, and LMC swaps the ends. RFS and the sphere earn no bonus.
    for (const Case& k : cases) {
        ent_tp f;
        f.kind = k.kind;
        f.flags = k.condition;
        // Circle and sphere settings are both filled, so one loop serves every kind in the table.
        f.block.circle.sizeMode = k.size;
        f.block.circle.radius = k.diameter / 2.0;
        f.block.sphere.sizeMode = k.size;
        f.block.sphere.radius = k.diameter / 2.0;
        f.SetTolerance('R', 0.505, 0.005, -0.005, 1, false);
        // Set again after SetTolerance, so the condition under test is the table's whatever that
        // call did to the flags.
        f.flags = k.condition;
        EXPECT_NEAR(f.GetBonusTolerance(false, false), k.bonus, 1e-12)
            << k.kind << " " << k.size << " " << k.condition << " " << k.diameter;
    }
}

TEST_F(TolQueryTest, BonusWithStatedAndDatumTolerance) {
    UseRotatedSlot();
    PcsTable[kRotatedSlot].datumBonus = 0.001;
    ent_tp c;
    c.kind = kKindCircle;
    c.pcsSlot = kRotatedSlot;
    c.SetTolerance('F', 0.002, 0.0, 0.0, 1, false);
    // The first argument brings in the stated tolerance, here the plus value of row F; the second
    // adds the datum bonus of the feature's coordinate system, 0.002 + 0.001.
    EXPECT_NEAR(c.GetBonusTolerance(true, false), 0.002, 1e-12);
    EXPECT_NEAR(c.GetBonusTolerance(true, true), 0.003, 1e-12);
    double zone[3] = {0.0, 0.004, -0.004};
    Attribs(c).SetAttribVector(kKeyZoneA, 615, zone);
    // The stored zone takes the place of row F: the answer is 0.004, not the sum 0.006.
    EXPECT_NEAR(c.GetBonusTolerance(true, false), 0.004, 1e-12);
    EXPECT_EQ(c.GetBonusTolerance(false, false), 0.0);
}

TEST_F(TolQueryTest, RowAccessors) {
    ent_tp c = Circle(1.0, 2.0, 1.0, 2.0);
    c.SetTolerance('R', 0.25, 0.001, -0.002, 0, false);
    EXPECT_TRUE(c.IsTolActive(0));
    // Row 3 is R, which exists but was set inactive. Indices without a row answer false or zero
    // instead of failing.
    EXPECT_FALSE(c.IsTolActive(3));
    EXPECT_FALSE(c.IsTolActive(-1));
    EXPECT_FALSE(c.IsTolActive(26));
    EXPECT_EQ(c.GetTolNominal(40), 0.0);
    EXPECT_DOUBLE_EQ(c.GetSizeTolPlus(), 0.001);
    EXPECT_DOUBLE_EQ(c.GetSizeTolMinus(), -0.002);
    EXPECT_EQ(c.FormatTolNominal(1), "2.0000");
    EXPECT_EQ(c.FormatTolMinus(3), "-0.0020");
    c.flags = Bitflags::DMS;
    c.SetTolerance('I', 45.5, 0.5, -0.5, 1, false);
    // Row 4 is an angle, so the DMS flag turns 45.5 degrees into 45 degrees 30 minutes.
    EXPECT_EQ(c.FormatTolNominal(4), "+45° 30' 0\"");
}

TEST_F(TolQueryTest, WhichStepsAreReportedToleranced) {
    struct Case {
        std::int16_t kind;
        char method;
        int stepCode;
        DWORD flags;
        // The answers are independent of one another: a deleted circle is still reportable and a
        // candidate but not tolerancable, and step 750 is tolerancable only when user steps are
        // let in.
        bool reportable, tolerancable, withUserSteps, candidate, withExtra;
    } cases[] = {
        {kKindCircle, 'M', 0, 0, true, true, true, true, true},
        {kKindCircle, 'M', 0, Bitflags::Deleted, true, false, false, true, true},
        {kKindCircle, 'C', 0, 0, true, false, false, false, false},
        {kKindPoint, 'E', 0, 0, true, true, true, true, true},
        {kKindAngle, 0, 0, 0, false, true, true, false, false},
        {kKindDistance, 0, 0, 0, false, true, true, false, true},
        {kKindStep, 0, 304, 0, false, false, false, false, false},
        {kKindStep, 0, 301, 0, false, true, true, false, false},
        {kKindStep, 0, 750, 0, true, false, true, false, true},
        {kKindStep, 0, 751, 0, false, false, false, false, false},
        {kKindStep, 0, 200, 0, true, true, true, false, false},
        {kKindBallBar, 0, 0, 0, true, false, false, false, false},
    };
    for (const Case& k : cases) {
        ent_tp f;
        f.kind = k.kind;
        f.method = k.method;
        f.flags = k.flags;
        // The step code is written only for steps; for other kinds the block holds different data.
        if (k.kind == kKindStep) f.block.step.stepCode = std::int16_t(k.stepCode);
        EXPECT_EQ(f.IsReportable(), k.reportable) << k.kind << " " << k.stepCode;
        EXPECT_EQ(f.IsTolerancable(false), k.tolerancable) << k.kind << " " << k.stepCode;
        EXPECT_EQ(f.IsTolerancable(true), k.withUserSteps) << k.kind << " " << k.stepCode;
        EXPECT_EQ(f.IsGdtCandidate(false), k.candidate) << k.kind << " " << k.stepCode;
        EXPECT_EQ(f.IsGdtCandidate(true), k.withExtra) << k.kind << " " << k.stepCode;
    }
}
