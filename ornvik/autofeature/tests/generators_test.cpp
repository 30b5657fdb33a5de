/*
 * Checks the probe paths built for cylinders, lines, points and grids, and the moves sent when a
 * path is run. The path tests fill the dialog's fields, call a generator and read the result
 * through Path() and Kinds(), where S is an SO record and M an MP. The run tests hand over a path,
 * either as the host's pendingPath or directly to DrivePath, and compare the moves and calls that
 * the host recorded. Approach distances of 0.3 are the 0.2 stand-off plus 0.1 for the probe.
 */
#include <cmath>
#include <memory>
#include "autofeaturetest.h"
#include "ornvik/geometry/math.h"
#include "ornvik/machine/movetag.h"

namespace {
constexpr double kDeg = M_PI / 180.0;

using CylinderPathTest = AutoFeatureTest;

// Resets before it sets the fields, so callers assign m_skip after this call. The half turn from 0
// to 180 puts three hits at 0, 90 and 180 degrees.
void Cylinder(CAutoFeatureSubClass& dlg, int hits, int levels, double length) {
    dlg.ResetCylinderParams();
    dlg.m_strSize = "1.0";
    dlg.m_strStartAngle = "0";
    dlg.m_strStopAngle = "180";
    dlg.m_nDirection = 0;
    dlg.m_nHits = hits;
    dlg.m_nLevels = levels;
    dlg.m_dLength = length;
    dlg.m_dStandOff = 0.2;
    dlg.m_nPlane = 2;
}

// The SO points that start each hit (those followed by an MP), as (angle about the axis, height).
std::vector<std::pair<double, double>> HitStarts(const CPmacArray& path, const double* centre) {
    std::vector<std::pair<double, double>> out;
    // An SO counts only when an MP follows directly, which leaves out the retracts: in SMSSMS the
    // starts are records 0 and 3. A path of fewer than two records gives an empty list.
    for (int i = 0; i + 1 < path.GetSize(); ++i) {
        const CPmacPt* p = path.PointAt(i);
        const CPmacPt* next = path.PointAt(i + 1);
        if (p && next && p->IsKind(CPmacPt::kSO) && next->IsKind(CPmacPt::kMP)) {
            // atan2 gives -180 to 180, so -90 becomes 270. The small tolerance keeps an angle a
            // hair below zero from turning into 360, and rounding to whole degrees lets the tests
            // compare pairs exactly.
            double a = std::atan2(p->position[1] - centre[1], p->position[0] - centre[0]) / kDeg;
            out.emplace_back(std::round(a < -1e-9 ? a + 360.0 : a), p->position[2] - centre[2]);
        }
    }
    return out;
}

TEST_F(CylinderPathTest, LevelsAlternateInTheScratchFrameAndSkippedLevelsKeepTheTurn) {
    // The cylinder's own frame: origin (10, 5, 1), axis +Z, in slot 404.
    PcsTable[kCadPcsSlot].origin[0] = 10.0;
    PcsTable[kCadPcsSlot].origin[1] = 5.0;
    PcsTable[kCadPcsSlot].origin[2] = 1.0;
    const double centre[3] = {10.0, 5.0, 1.0};
    CAutoFeatureSubClass dlg(0, host);
    struct Case {
        bool full;
        // A nonzero entry drops the level of that index. With level 1 dropped, level 2 starts at
        // 270, where level 0 ended, instead of at 90 as in the full run. With level 0 dropped,
        // level 1 still starts at 270 as in the full run.
        std::vector<int> skip;
        std::vector<std::pair<double, double>> starts;
        size_t hits;
    } cases[] = {
        // Plane 2 puts angle theta at (sin, cos): 0 degrees lies on +Y (90 about the axis).
        {false, {}, {{90, 0}, {0, 0}, {270, 0}}, 0},
        {true, {}, {{90, 0}, {0, 0}, {270, 0}, {270, 1}, {0, 1}, {90, 1}, {90, 2}, {0, 2}, {270, 2}}, 9},
        {true, {0, 1, 0}, {{90, 0}, {0, 0}, {270, 0}, {270, 2}, {0, 2}, {90, 2}}, 6},
        {true, {1, 0, 0}, {{270, 1}, {0, 1}, {90, 1}, {90, 2}, {0, 2}, {270, 2}}, 6},
    };
    for (const Case& c : cases) {
        Cylinder(dlg, 3, 3, 2.0);
        dlg.m_skip = c.skip;
        // The host keeps its hits from one case to the next, so they are cleared before counting.
        // The case that is not full builds a path but records no nominal hits.
        host.hits.clear();
        ASSERT_TRUE(dlg.GenerateCylinderPath(true, c.full));
        EXPECT_EQ(HitStarts(Path(), centre), c.starts) << c.full << c.skip.size();
        EXPECT_EQ(host.hits.size(), c.hits);
        for (const NominalHit& h : host.hits)
            EXPECT_NEAR(std::hypot(h.point[0] - 10.0, h.point[1] - 5.0), 0.9, 1e-12);
    }
    // Every hit retracts to its approach point: SO, MP, SO.
    Cylinder(dlg, 3, 1, 0.0);
    dlg.m_skip.clear();
    ASSERT_TRUE(dlg.GenerateCylinderPath(true, true));
    EXPECT_EQ(Kinds(), "SMSSMSSMS");
    EXPECT_FALSE([&] { Cylinder(dlg, 2, 3, 1.0); return dlg.GenerateCylinderPath(true, true); }());
}

using LinePathTest = AutoFeatureTest;

TEST_F(LinePathTest, ExtraStandOffAfterAllButTheLastHitAndNoPathWhenAllAreSkipped) {
    CAutoFeatureSubClass dlg(0, host);
    dlg.ResetState();
    dlg.m_nStylus = 1;
    dlg.m_dStandOff = 0.2;
    dlg.m_dDirectionPcs[0] = 2.0;  // from the first hit to the last
    dlg.m_dNominal[1] = 3.0;
    systemState.approachDir1 = '8';
    double down[3];
    DirCharToVector(down, '8');
    ASSERT_TRUE(dlg.GenerateLinePath(true));
    EXPECT_EQ(Kinds(), "SMSSMS");
    const CPmacPt& first = *Path().PointAt(0);
    // Record 2 is the retract of the first hit: the approach point moved a further 0.2 along the
    // line, here in x. Record 4 is the second touch, at the far end.
    const CPmacPt& extra = *Path().PointAt(2);
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(first.position[i], dlg.m_dNominal[i] - 0.3 * down[i], 1e-12) << i;
        EXPECT_NEAR(extra.position[i], first.position[i] + (i == 0 ? 0.2 : 0.0), 1e-12) << i;
    }
    EXPECT_NEAR(Path().PointAt(4)->position[0], 2.0, 1e-12);
    EXPECT_EQ(host.hits.size(), 2u);

    // Both hits are skipped, so the call fails, and the six records of the earlier path must be
    // gone as well.
    dlg.m_skip = {1, 1};
    EXPECT_FALSE(dlg.GenerateLinePath(false));
    EXPECT_EQ(Kinds(), "");
}

TEST_F(LinePathTest, HitsSpanTheLineAtEveryScale) {
    CAutoFeatureSubClass dlg(0, host);
    systemState.approachDir1 = '8';
    for (double length : {1e-5, 1.0, 1e4}) {
        dlg.ResetState();
        dlg.m_nHits = 3;
        dlg.m_dStandOff = 0.2;
        dlg.m_dDirectionPcs[0] = length;
        dlg.m_dDirectionPcs[1] = -length;
        ASSERT_TRUE(dlg.GenerateLinePath(false)) << length;
        std::vector<const CPmacPt*> hits;
        for (int i = 0; i < Path().GetSize(); ++i)
            if (Path().PointAt(i)->IsKind(CPmacPt::kMP)) hits.push_back(Path().PointAt(i));
        ASSERT_EQ(hits.size(), 3u) << length;
        for (size_t i = 0; i < hits.size(); ++i) {
            // Three hits divide the line in two: at 1e4 they lie at 0, 5000 and 10000. The
            // tolerance scales with the length because a fixed 1e-12 is finer than a double can
            // resolve near 1e4.
            EXPECT_NEAR(hits[i]->position[0], length * double(i) / 2, 1e-12 * length) << length;
            EXPECT_NEAR(hits[i]->position[1], -length * double(i) / 2, 1e-12 * length) << length;
        }
        // The approach lies straight below the first hit, the probe's reach away.
        EXPECT_NEAR(Path().PointAt(0)->position[2], -(dlg.m_dStandOff + 0.1), 1e-12) << length;
    }
}

TEST_F(LinePathTest, PointApproachIsNormalisedAndGridSkipsTheOutlineRecords) {
    CAutoFeatureSubClass dlg(0, host);
    dlg.m_dStandOff = 0.5;  // the point uses the DCC stand-off, not the dialog's
    dlg.m_dNominal[0] = 1.0;
    const double approach[3] = {0.0, 0.0, 2.0};
    ASSERT_TRUE(dlg.GeneratePointPath(false, approach));
    EXPECT_EQ(Kinds(), "SMS");
    EXPECT_NEAR(Path().PointAt(0)->position[2], 0.3, 1e-12);
    EXPECT_DOUBLE_EQ(dlg.m_dDirectionPcs[2], 1.0);

    dlg.m_dStandOff = 0.2;
    dlg.SetUnitFactor(25.4);
    dlg.m_grid.resize(8);
    for (int k = 0; k < 8; ++k) {
        // Records 0 to 4 are left out although they are selected, and 6 because it is not. Records
        // 5 and 7 remain, and dividing their 127 and 177.8 by the factor 25.4 gives x of 5 and 7.
        dlg.m_grid[k].selected = k == 6 ? 0 : 1;
        dlg.m_grid[k].point[0] = 25.4 * k;
    }
    dlg.m_dDirectionMachine[2] = 4.0;
    EXPECT_EQ(dlg.BuildPointPath(true, 8), 2);
    EXPECT_EQ(Kinds(), "SMSSMS");
    EXPECT_NEAR(Path().PointAt(1)->position[0], 5.0, 1e-12);
    EXPECT_NEAR(Path().PointAt(3)->position[2], 0.3, 1e-12);
    EXPECT_NEAR(Path().PointAt(4)->position[0], 7.0, 1e-12);
    EXPECT_EQ(host.hits.size(), 2u);
}

using RunPathTest = AutoFeatureTest;

// Five records but four moves, as the attribute record causes none. The path is allocated with new
// and handed to the caller.
CPmacArray* TaughtCirclePath() {
    auto* path = new CPmacArray;
    path->AddIP(0, 0, 5, 0, 0, 1);
    path->AddAttrib(-1, 0.2, 10, 0.1, 0.2, 0);
    path->AddSO(1, 0, 2, 0, 0, 1);
    path->AddMP(0.5, 0, 2, 0, 0, 1);
    path->AddSO(1, 0, 2, 0, 0, 1);
    return path;
}

TEST_F(RunPathTest, MovesCarryTheirTagsAndTheRunEndsInJoystickMode) {
    host.features.featureCount = 4;
    host.features.pendingPath = TaughtCirclePath();
    CAutoFeatureSubClass dlg(0, host);
    ASSERT_TRUE(dlg.RunPath());
    ASSERT_EQ(host.motion.moves.size(), 4u);
    const int kinds[4] = {2, 2, 1, 2};
    for (int m = 0; m < 4; ++m) {
        EXPECT_EQ(host.motion.moves[m].kind, kinds[m]) << m;
        // The tag carries feature and step in one number: a count of 4 makes this feature 5, so
        // the first move gets 5.000101 and the second 5.000201.
        EXPECT_NEAR(host.motion.moves[m].rec, 5.0 + (m + 1) * 0.0001 + 0.000001, 1e-12) << m;
        const MoveTagParts tag = DecodeMoveTag(host.motion.moves[m].rec);
        EXPECT_EQ(tag.feature, 5);
        EXPECT_EQ(tag.step, m + 1);
    }
    EXPECT_EQ(host.requiredHits, 1);
    EXPECT_EQ(host.calls, (std::vector<int>{13, 1001, 2036}));
    EXPECT_EQ(dlg.GetLeadIn().GetSize(), 5) << "the lead-in keeps the whole path";
}

// The lead-in alone (the table control's IP key) stops before the feature's own points and asks no hits.
TEST_F(RunPathTest, TheLeadInAloneEndsAtTheFirstStandOff) {
    host.features.featureCount = 4;
    std::unique_ptr<CPmacArray> path(TaughtCirclePath());
    auto* second = new CPmacPt(CPmacPt::kIP);
    second->stylus = 1;
    path->InsertAt(1, second);
    ASSERT_TRUE(DrivePath(host, *path, true));
    ASSERT_EQ(host.motion.moves.size(), 2u);
    for (int m = 0; m < 2; ++m) {
        EXPECT_EQ(host.motion.moves[m].kind, 2) << m;
        EXPECT_NEAR(host.motion.moves[m].rec, 5.0 + (m + 1) * 0.0001 + 0.000001, 1e-12) << m;
    }
    EXPECT_EQ(host.requiredHits, -1);
    EXPECT_EQ(host.calls, (std::vector<int>{13, 1001, 2036}));

    host.motion.moves.clear();
    host.motion.ready = false;
    EXPECT_FALSE(DrivePath(host, *path, true));
    EXPECT_TRUE(host.motion.moves.empty());
}

TEST_F(RunPathTest, ARefusingMachineStopsTheRun) {
    host.features.pendingPath = TaughtCirclePath();
    CAutoFeatureSubClass dlg(0, host);
    host.motion.ready = false;
    EXPECT_FALSE(dlg.RunPath());
    EXPECT_TRUE(host.motion.moves.empty());
    EXPECT_TRUE(host.calls.empty());

    // The refused run left pendingPath usable, so the same dialog can try again. This time the
    // machine stops after two of the four moves, and 2036 is still the last call, as after a full
    // run.
    host.motion.ready = true;
    host.motion.readyMoves = 2;
    EXPECT_FALSE(dlg.RunPath());
    EXPECT_EQ(host.motion.moves.size(), 2u);
    EXPECT_EQ(host.calls.back(), 2036);
}

TEST_F(RunPathTest, ClearancePointsStartFromTheControllersPosition) {
    // Clearance system 1 in slot 2: its XY plane at z = 4 in machine coordinates.
    host.motion.clearanceNumber = 1;
    host.motion.clearanceSlot = 2;
    host.motion.clearance.origin[2] = 4.0;
    PcsTable[2].origin[2] = 4.0;
    // These serve as the controller's position: the first move keeps x = 3 and y = 2 from here.
    host.softLimits[0] = 3.0;
    host.softLimits[1] = 2.0;
    host.softLimits[2] = 9.0;
    host.features.pendingPath = new CPmacArray;
    host.features.pendingPath->AddGP(0, 1, 1, 2);
    host.features.pendingPath->AddGP(0, 1, 1, 2);
    CAutoFeatureSubClass dlg(0, host);
    ASSERT_TRUE(dlg.RunPath());
    EXPECT_EQ(host.softLimitQueries, (std::vector<short>{10, 11, 12, 13, 10}));
    ASSERT_EQ(host.motion.moves.size(), 2u);
    EXPECT_EQ(host.motion.moves[0].kind, 2);
    EXPECT_NEAR(host.motion.moves[0].x, 3.0, 1e-12);
    EXPECT_NEAR(host.motion.moves[0].y, 2.0, 1e-12);
}
}  // namespace
