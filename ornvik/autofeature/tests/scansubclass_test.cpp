// The touch scans' boundaries, grids and exclusion zones, at several scales and in a turned and moved
// part coordinate system.
#include <gtest/gtest.h>
#include <cmath>
#include "framework/core/profile.h"
#include "framework/core/stringtable.h"
#include "ornvik/geometry/pcs.h"
#include "ornvik/model/systemstate.h"
#include "scantest.h"

namespace {
// Puts taught boundaries, grids and exclusion zones through this one part system slot. Hits are
// given in part units, scaled and converted to machine coordinates on the way in, and most targets
// are converted back before they are compared, so one set of expected numbers serves each scale
// and frame. A second fixture further down covers refusals, entries and the stored grid distance
// in slot 0.
constexpr std::int16_t kTurnedSlot = 9;

// One set of parameters: scale multiplies the taught coordinates, grid, stand-off, over-travel and
// tip radius alike, and turned selects the part system turned by 30 degrees and moved. With turned
// false the slot holds the reset system.
struct Frame {
    double scale;
    bool turned;
};

// Teaches through HitAt and reads results through Targets, which undo each other's conversion.
// Tolerances on machine lengths are multiplied by s, so a check is equally strict at 0.001 and at
// 1000.
class ScanGeometryTest : public ::testing::TestWithParam<Frame> {
protected:
    void SetUp() override {
        savedSlot = CurrentPcsSlot;
        savedStandOff = standOff;
        savedOverTravel = overTravel;
        s = GetParam().scale;
        standOff = 0.2 * s;
        overTravel = 0.1 * s;
        host.base.motion.tipRadius = 0.05 * s;
        view_tp& v = PcsTable[kTurnedSlot];
        v.Reset();
        if (GetParam().turned) {
            // 30 degrees about Z, origin off the machine's.
            const double c = std::cos(M_PI / 6.0), n = std::sin(M_PI / 6.0);
            v.origin[0] = 5.0 * s, v.origin[1] = -3.0 * s, v.origin[2] = 1.0 * s;
            v.axes[0][0] = c, v.axes[0][1] = n, v.axes[0][2] = 0.0;
            v.axes[1][0] = -n, v.axes[1][1] = c, v.axes[1][2] = 0.0;
            v.axes[2][0] = 0.0, v.axes[2][1] = 0.0, v.axes[2][2] = 1.0;
        }
        CurrentPcsSlot = kTurnedSlot;
    }
    void TearDown() override {
        PcsTable[kTurnedSlot].Reset();
        CurrentPcsSlot = savedSlot;
        standOff = savedStandOff;
        overTravel = savedOverTravel;
    }

    // A hit at a point given in part coordinates, in units of the scale.
    void HitAt(double x, double y, double z) {
        const double pcs[3] = {x * s, y * s, z * s};
        double m[3];
        PcsToMcs(m, pcs, CurrentPcsSlot, 1);
        host.Hit(m[0], m[1], m[2]);
    }
    // The scan targets in part coordinates, in units of the scale.
    std::vector<ScanPoint> Targets() {
        std::vector<ScanPoint> out;
        for (const ScanPoint& m : host.points) {
            ScanPoint p;
            McsToPcs(p.data(), m.data(), CurrentPcsSlot, 1);
            for (double& v : p) v /= s;
            out.push_back(p);
        }
        return out;
    }
    void TeachCorners(const double (*c)[2], double z = 0.5) {
        // CaptureCorners takes exactly four hits, so earlier ones are cleared. The flag taught is
        // set here by hand; the grid builds refuse to run without it.
        host.Features().session.ClearHits();
        for (int i = 0; i < 4; ++i) HitAt(c[i][0], c[i][1], z);
        ASSERT_EQ(scan.CaptureCorners(), 1);
        scan.taught = true;
    }
    bool HasTarget(double x, double y) {
        for (const ScanPoint& p : Targets())
            if (std::fabs(p[0] - x) < 1e-9 && std::fabs(p[1] - y) < 1e-9) return true;
        return false;
    }

    double s = 1.0;
    CFakeScanHost host;
    CFakeScanView view;
    CScanSubClass scan{host, view, CScanSubClass::kKindFourPoint};
    std::int16_t savedSlot = 0;
    double savedStandOff = 0.0, savedOverTravel = 0.0;
};

// Given out of order; NE, SE, SW, NW about the centroid (2, 1).
const double kSquare[4][2] = {{1.5, 0.5}, {2.5, 1.5}, {1.5, 1.5}, {2.5, 0.5}};

TEST_P(ScanGeometryTest, FourCornersSortClockwiseAndTheGridFillsTheBoundaryToItsEdges) {
    TeachCorners(kSquare);
    const double expected[4][2] = {{2.5, 1.5}, {2.5, 0.5}, {1.5, 0.5}, {1.5, 1.5}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(scan.corners[i][0], expected[i][0] * s, 1e-9 * s) << "corner " << i;
        EXPECT_NEAR(scan.corners[i][1], expected[i][1] * s, 1e-9 * s) << "corner " << i;
        // Bearings count clockwise from plus Y: from the centroid (2, 1) the corner (2.5, 1.5)
        // lies at 45 degrees, then come 135, 225 and 315.
        const double b = CScanSubClass::Bearing(scan.corners[i][0] - scan.cornerCentroid[0],
                                                scan.corners[i][1] - scan.cornerCentroid[1]);
        EXPECT_NEAR(b, 45.0 + 90.0 * i, 1e-9);
    }
    EXPECT_NEAR(scan.scanPlaneHeight, 0.5 * s, 1e-9 * s);

    scan.gridDistance = 0.25 * s;
    const int count = scan.BuildBoundaryGrid();
    EXPECT_EQ(count, int(host.points.size()));
    for (const ScanPoint& p : Targets()) {
        EXPECT_TRUE(p[0] > 1.5 - 1e-9 && p[0] < 2.5 + 1e-9 && p[1] > 0.5 - 1e-9 && p[1] < 1.5 + 1e-9)
            << p[0] << ", " << p[1] << " lies outside the boundary";
        EXPECT_NEAR(p[2], 0.5, 1e-9);
    }
    // Every grid point inside and on the edges between the corners is visited.
    for (int i = 0; i <= 4; ++i)
        for (int j = 0; j <= 4; ++j) {
            // The grid has 5 by 5 points at 0.25. The four on the corners themselves are not asked
            // for, which leaves 21 that must be there.
            const bool corner = (i == 0 || i == 4) && (j == 0 || j == 4);
            if (!corner) { EXPECT_TRUE(HasTarget(1.5 + 0.25 * i, 0.5 + 0.25 * j)) << i << ", " << j; }
        }
    const double offset = host.base.motion.tipRadius + standOff;
    EXPECT_EQ(host.offset[0], 0.0);
    EXPECT_NEAR(host.offset[2], offset, 1e-12 * s);
}

TEST_P(ScanGeometryTest, TargetsDueNorthOfTheSouthWestCornerPassTheWrapRule) {
    // The north-west corner a hair west of due north: its bearing from corner 2 is just below 360.
    const double quad[4][2] = {{0.0, 0.0}, {1.0, 0.0}, {1.0, 1.0}, {-1e-6, 1.0}};
    TeachCorners(quad);
    // Seen from the south-west corner, the north-west one lies at about 359.99994 degrees. The
    // bound is kept as the small negative value -0.00006, so that targets due north, at bearing 0,
    // lie above it.
    EXPECT_LT(scan.bounds[2], 0.0);
    EXPECT_GT(scan.bounds[2], -0.001);
    scan.gridDistance = 0.25 * s;
    scan.BuildBoundaryGrid();
    for (double y : {0.25, 0.5, 0.75}) EXPECT_TRUE(HasTarget(0.0, y)) << y;
}

TEST_P(ScanGeometryTest, EachBuildWidensTheBearingBoundsAgain) {
    TeachCorners(kSquare);
    // Copied before the builds, since each of them moves the bounds outwards by 0.001. Two builds
    // give 0.002; the widening is not undone in between.
    const double before[4] = {scan.bounds[0], scan.bounds[1], scan.bounds[2], scan.bounds[3]};
    scan.gridDistance = 0.25 * s;
    scan.BuildBoundaryGrid();
    scan.BuildBoundaryGrid();
    EXPECT_NEAR(scan.bounds[0], before[0] + 0.002, 1e-12);
    EXPECT_NEAR(scan.bounds[1], before[1] - 0.002, 1e-12);
    EXPECT_NEAR(scan.bounds[2], before[2] - 0.002, 1e-12);
    EXPECT_NEAR(scan.bounds[3], before[3] + 0.002, 1e-12);
}

TEST_P(ScanGeometryTest, TheRadialGridLiesInsideTheTaughtCircleRowByRow) {
    scan.scanKind = CScanSubClass::kKindRadial;
    const double cx = 3.0, cy = -1.0;
    // Five hits round the circle at slightly different heights.
    const double z[5] = {0.40, 0.42, 0.38, 0.41, 0.39};
    for (int k = 0; k < 5; ++k) {
        const double a = 2.0 * M_PI * k / 5.0;
        HitAt(cx + 0.25 * std::cos(a), cy + 0.25 * std::sin(a), z[k]);
    }
    ASSERT_EQ(scan.CaptureCircle(), 1);
    EXPECT_EQ(host.Features().session.HitCount(), 5) << "the boundary's hits stay";
    EXPECT_NEAR(scan.boundaryRadius, 0.25 * s, 1e-9 * s);
    // The mean of the five heights: 2.00 / 5 = 0.40.
    EXPECT_NEAR(scan.scanPlaneHeight, 0.4 * s, 1e-9 * s);
    scan.taught = true;
    scan.gridDistance = 0.1 * s;
    // The radius a hair inside 0.25 so the rounding of the fit decides no point.
    scan.boundaryRadius = 0.25 * s;
    // The offsets -0.2 to 0.2 give 25 points. (0.1, 0.2) is 0.224 from the centre and stays, (0.2,
    // 0.2) is 0.283 away and drops out. The rows hold 3, 5, 5, 5 and 3 points.
    ASSERT_EQ(scan.BuildRadialGrid(), 21) << "the 5 x 5 grid points within 0.25 but the four at (0.2, 0.2)";
    // The rows run from +X towards -X, each the other way along Y from the one before.
    const std::vector<ScanPoint>& p = host.points;
    // Rows are compared in machine coordinates, also in the turned frames: this grid follows the
    // machine's axes, not the part's.
    const double* c = scan.boundaryCentre;
    int rowSense = 0, rows = 0;
    for (size_t k = 0; k < p.size(); ++k) {
        EXPECT_LE(std::hypot(p[k][0] - c[0], p[k][1] - c[1]), 0.25 * s * (1 + 1e-12));
        EXPECT_NEAR(p[k][2], c[2], 1e-12 * s);
        // A change in X opens a new row. Its first point has no direction yet, so the check waits
        // for the second.
        if (k == 0 || std::fabs(p[k][0] - p[k - 1][0]) > 1e-9 * s) {
            if (k > 0) { EXPECT_LT(p[k][0], p[k - 1][0]); }
            ++rows;
            continue;
        }
        const int sense = p[k][1] > p[k - 1][1] ? 1 : -1;
        // From the third point of a row on, the step must keep its direction. At a row's second
        // point it is compared with the last step of the row before and must be opposite.
        if (k >= 2 && std::fabs(p[k - 1][0] - p[k - 2][0]) < 1e-9 * s) {
            EXPECT_EQ(sense, rowSense);
        } else if (rows > 1) {
            EXPECT_EQ(sense, -rowSense) << "row " << rows << " runs the same way as the one before";
        }
        rowSense = sense;
    }
    EXPECT_EQ(rows, 5) << "the outer rows of the search (x = c.x +- 0.4 and c.x - 0.5) hold no point";
}

struct LineCase {
    double length, grid;
    int count;
};

TEST_P(ScanGeometryTest, TheLineIsSteppedAtTheGridDistanceAndItsSecondEndIsNotVisited) {
    // 0.35 at 0.1 gives 0, 0.1, 0.2 and 0.3. In the third case 0.3 is a whole multiple of 0.1, so
    // a fourth target would fall on the second end; three are expected.
    for (const LineCase& c : {LineCase{0.35, 0.1, 4}, LineCase{1.0, 0.3, 4}, LineCase{0.3, 0.1, 3}}) {
        SCOPED_TRACE(c.length);
        // Along a slanted direction in the part system.
        const double u[3] = {0.6, 0.0, 0.8};
        host.Features().session.ClearHits();
        HitAt(1.0, 2.0, 0.5);
        HitAt(1.0 + c.length * u[0], 2.0, 0.5 + c.length * u[2]);
        ASSERT_EQ(scan.CaptureEndPoints(), 1);
        scan.taught = true;
        scan.gridDistance = c.grid * s;
        ASSERT_EQ(scan.BuildLinePath(CScanSubClass::kDirPlusX), c.count);
        const std::vector<ScanPoint> t = Targets();
        ASSERT_EQ(int(t.size()), c.count);
        for (int i = 0; i < c.count; ++i) {
            EXPECT_NEAR(t[i][0], 1.0 + i * c.grid * u[0], 1e-9);
            EXPECT_NEAR(t[i][1], 2.0, 1e-9);
            EXPECT_NEAR(t[i][2], 0.5 + i * c.grid * u[2], 1e-9);
        }
    }
}

TEST_P(ScanGeometryTest, TheDirectionPutsTheApproachOffsetOnItsAxisAgainstIt) {
    HitAt(0.0, 0.0, 0.0);
    HitAt(1.0, 0.0, 0.0);
    ASSERT_EQ(scan.CaptureEndPoints(), 1);
    scan.taught = true;
    const double r = host.base.motion.tipRadius + standOff;
    // Approaching in plus X means starting on the minus side, hence -r, with r = 0.25 at scale 1.
    // 1257 is none of the four directions: it is stored as given and leaves the offset at zero.
    struct {
        int direction;
        double offset[3];
    } cases[] = {{CScanSubClass::kDirPlusX, {-r, 0, 0}}, {CScanSubClass::kDirMinusX, {r, 0, 0}},
                 {CScanSubClass::kDirPlusY, {0, -r, 0}}, {CScanSubClass::kDirMinusY, {0, r, 0}},
                 {1257, {0, 0, 0}}};
    for (const auto& c : cases) {
        scan.BuildLinePath(c.direction);
        EXPECT_EQ(scan.approachDirection, c.direction);
        for (int n = 0; n < 3; ++n) EXPECT_NEAR(host.offset[n], c.offset[n], 1e-12 * s) << c.direction;
    }
}

TEST_P(ScanGeometryTest, TheCircleExclusionTakesOutOnlyTargetsStrictlyInsideIt) {
    TeachCorners(kSquare);
    scan.gridDistance = 0.25 * s;
    const int all = scan.BuildBoundaryGrid();
    scan.teachCircleExclusion = true;
    for (int k = 0; k < 3; ++k) {
        const double a = 2.0 * M_PI * k / 3.0 + 0.3;
        HitAt(2.0 + 0.25 * std::cos(a), 1.0 + 0.25 * std::sin(a), 0.7);
    }
    // Set by hand here in place of the dialog's button; a completed zone capture ends the command
    // and uses up its hits.
    host.Features().session.command = 115;
    ASSERT_EQ(scan.CaptureCircle(), 1);
    EXPECT_EQ(host.Features().session.command, 0);
    EXPECT_FALSE(host.Features().session.HasHits());
    // A radius a touch above 0.25: the centre and its four neighbours at 0.25 fall inside, the diagonals
    // at 0.354 do not.
    scan.exclusionRadius = 0.2500001 * s;
    // With true the targets are counted but left in place.
    EXPECT_EQ(scan.ApplyCircleExclusion(true), 5);
    EXPECT_EQ(int(host.points.size()), all);
    scan.exclusionRadius = 0.25 * s * (1 - 1e-9);
    EXPECT_EQ(scan.ApplyCircleExclusion(true), 1) << "on the circle is not inside";
    scan.OnRemove();
    EXPECT_EQ(int(host.points.size()), all - 1);
    EXPECT_EQ(view.texts[CScanSubClass::IDC_CLOUD_SIZE], FormatString("%d", all - 1));
    EXPECT_FALSE(HasTarget(2.0, 1.0));
}

TEST_P(ScanGeometryTest, TheQuadExclusionIsTestedInThePartSystemItsCornersWereTaughtIn) {
    TeachCorners(kSquare);
    scan.gridDistance = 0.25 * s;
    const int all = scan.BuildBoundaryGrid();
    scan.teachQuadExclusion = true;
    // The zone's corners round the grid points (2, 1), (2.25, 1), (2, 1.25), (2.25, 1.25).
    const double zone[4][2] = {{1.9, 0.9}, {2.35, 0.9}, {2.35, 1.35}, {1.9, 1.35}};
    host.Features().session.ClearHits();
    for (const auto& c : zone) HitAt(c[0], c[1], 0.5);
    ASSERT_EQ(scan.CaptureCorners(), 1);
    EXPECT_EQ(scan.ApplyQuadExclusion(true), 4);
    // With false the targets are taken out, and the result is the number that remain, not the
    // number removed.
    EXPECT_EQ(scan.ApplyQuadExclusion(false), all - 4);
    for (double x : {2.0, 2.25})
        for (double y : {1.0, 1.25}) EXPECT_FALSE(HasTarget(x, y));
    EXPECT_TRUE(HasTarget(1.75, 1.0));
}

// Unit scale with the plain system, then the turned one at a thousandth, one and a thousand times
// the size.
INSTANTIATE_TEST_SUITE_P(Scales, ScanGeometryTest,
                         ::testing::Values(Frame{1.0, false}, Frame{0.001, true}, Frame{1.0, true},
                                           Frame{1000.0, true}));

// Covers refusals, messages, entries and stored settings, for which no turned part system is
// needed. Tip radius 0.1 and stand-off 0.2 are the starting values of the offset sums below.
class ScanStateTest : public ::testing::Test {
protected:
    void SetUp() override {
        savedSlot = CurrentPcsSlot;
        savedStandOff = standOff;
        CurrentPcsSlot = 0;
        standOff = 0.2;
        host.base.motion.tipRadius = 0.1;
    }
    void TearDown() override {
        CurrentPcsSlot = savedSlot;
        standOff = savedStandOff;
    }
    CFakeScanHost host;
    CFakeScanView view;
    CScanSubClass scan{host, view, CScanSubClass::kKindFourPoint};
    std::int16_t savedSlot = 0;
    double savedStandOff = 0.0;
};

TEST_F(ScanStateTest, AWrongNumberOfHitsIsRefusedWithItsMessageAndChangesNothing) {
    // The corner capture is tried with one hit too few and one too many, since it wants exactly
    // four; the circle has just a lower limit.
    struct {
        int hits;
        int (CScanSubClass::*capture)();
        const char* message;
    } cases[] = {{3, &CScanSubClass::CaptureCorners, "You must have 4 points captured"},
                 {5, &CScanSubClass::CaptureCorners, "You must have 4 points captured"},
                 {1, &CScanSubClass::CaptureEndPoints, "You must have 2 points captured"},
                 {2, &CScanSubClass::CaptureCircle, "You must have at least 3 points captured"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        host.Features().session.ClearHits();
        host.messages.clear();
        for (int k = 0; k < c.hits; ++k) host.Hit(k, k * k, 1.0);
        scan.corners[0][0] = 7.0;
        scan.boundaryRadius = 3.0;
        EXPECT_EQ((scan.*c.capture)(), 0);
        ASSERT_EQ(host.messages.size(), 1u);
        EXPECT_EQ(host.messages[0], c.message);
        EXPECT_EQ(scan.corners[0][0], 7.0);
        EXPECT_EQ(scan.boundaryRadius, 3.0);
        EXPECT_EQ(host.Features().session.HitCount(), c.hits) << "the hits stay for another try";
    }
}

TEST_F(ScanStateTest, EveryGridPathOrExclusionBeforeTeachingAsksForTheTeach) {
    const CString notTaught = AfxLoadString(582);
    // An empty text would let the comparison at the end pass on blank messages.
    ASSERT_FALSE(notTaught.IsEmpty());
    EXPECT_EQ(scan.BuildBoundaryGrid(), -1);
    EXPECT_EQ(scan.BuildRadialGrid(), -1);
    EXPECT_EQ(scan.BuildLinePath(CScanSubClass::kDirPlusX), -1);
    EXPECT_EQ(scan.ApplyQuadExclusion(true), -1);
    scan.taught = true;
    EXPECT_EQ(scan.ApplyCircleExclusion(true), -1) << "taught, but no zone being taught";
    EXPECT_EQ(host.messages, std::vector<CString>(5, notTaught));
}

TEST_F(ScanStateTest, TheStandOffEntryChangesStandOffAndOffsetOnlyOnOk) {
    // 25.4 display units make one internal unit. The entry 7.62 becomes 7.62 / 25.4 = 0.3, and the
    // Z offset 0.3 + 0.1 of tip radius = 0.4.
    scan.unitFactor = 25.4;
    host.offset[2] = 0.3;
    // The view has not been told to accept, so this is a cancelled entry.
    scan.OnStandoffDistance();
    EXPECT_EQ(standOff, 0.2);
    EXPECT_EQ(host.offset[2], 0.3);
    EXPECT_TRUE(view.texts.empty());
    view.accept = true;
    view.value = 7.62;
    scan.OnStandoffDistance();
    EXPECT_NEAR(standOff, 0.3, 1e-12);
    EXPECT_EQ(view.texts[CScanSubClass::IDC_STANDOFF], "7.6200");
    EXPECT_NEAR(host.offset[2], 0.4, 1e-12);
}

TEST_F(ScanStateTest, TheSecondClippingPlanePressCancelsTheProbing) {
    scan.OnClippingPlane();
    EXPECT_EQ(host.Features().session.command, 59220);
    EXPECT_EQ(host.prompts.back(), AfxLoadString(59220));
    // The IP key under 59220: the hit entry ends the command.
    scan.SetLowerZ(1.25);
    host.Features().session.command = 0;
    EXPECT_EQ(view.texts[CScanSubClass::IDC_CLIP_VALUE], "1.2500");
    // The first press starts the probing again, the second cancels it; after both, the taken
    // height 1.25 is gone.
    scan.OnClippingPlane();
    scan.OnClippingPlane();
    EXPECT_EQ(host.Features().session.command, 0);
    EXPECT_EQ(scan.clipHeight, CScanSubClass::kNoClip);
    EXPECT_FALSE(scan.clipSet);
    EXPECT_EQ(view.texts[CScanSubClass::IDC_CLIP_VALUE], "Not Set");
    EXPECT_EQ(host.statusCounter, -1);
}

TEST_F(ScanStateTest, TheGridDistanceComesFromTheProfileAndADamagedEntryGivesTheDefault) {
    for (const char* text : {"0.25", "-1", "garbage", "0"}) {
        // A distance that is negative, zero or no number falls back to the default instead of
        // reaching a grid build.
        AfxGetProfile().WriteProfileString("Scan", "Grid Dist", text);
        scan.OnInitDialog(1.0);
        EXPECT_EQ(scan.gridDistance, CString(text) == "0.25" ? 0.25 : CScanSubClass::kDefaultGrid) << text;
    }
    scan.gridDistance = 0.05;
    scan.SaveGridDistance();
    // Overwritten so that 0.05 has to come from the profile. The grid distance is not scaled by
    // the factor 25.4, while the stand-off text is: 0.2 x 25.4 = 5.08.
    scan.gridDistance = 1.0;
    scan.OnInitDialog(25.4);
    EXPECT_EQ(scan.gridDistance, 0.05);
    EXPECT_EQ(scan.standOffText, "5.0800");
    AfxGetProfile().DeleteSection("Scan");
}
}  // namespace
