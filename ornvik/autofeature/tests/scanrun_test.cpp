// The touch scan's run against scripted hits: the moves of each target, the height and depth prediction,
// the time estimate, pause and continue, and the constant-clearance run.
#include <gtest/gtest.h>
#include <algorithm>
#include "framework/core/stringtable.h"
#include "ornvik/geometry/pcs.h"
#include "ornvik/model/systemstate.h"
#include "scantest.h"

namespace {
// Steps a touch scan without a window: the fake host holds the targets, hits, clock and recorded
// moves, the fake view the texts. Arm lays out targets and executes the run, the first Step stands
// for the IP key, and from then on a hit followed by a step lets the scan send the next target or
// finish. The stand-off, over-travel, probing speed and part slot are globals, so they are saved
// before a test and put back after it.
class ScanRunTest : public ::testing::Test {
protected:
    void SetUp() override {
        savedSlot = CurrentPcsSlot;
        saved[0] = standOff, saved[1] = overTravel, saved[2] = probingSpeed;
        CurrentPcsSlot = 0;
        standOff = 0.2;
        overTravel = 0.1;
        probingSpeed = 0.25;
        // Tip radius 0.05 plus stand-off 0.2 makes the clearance of 0.25 that Arm sets as the Z
        // offset. Six existing features and stylus 3 give the move tags of the constant-clearance
        // run their 7 and 3e-6.
        host.base.motion.tipRadius = 0.05;
        host.base.features.featureCount = 6;
        host.stylus = 3;
        host.raw[2] = 4.5;
    }
    void TearDown() override {
        CurrentPcsSlot = savedSlot;
        standOff = saved[0], overTravel = saved[1], probingSpeed = saved[2];
    }
    // Targets along X at the grid distance, nominally at Z 0, and the run armed.
    void Arm(int count, double grid, int kind = CScanSubClass::kKindFourPoint) {
        scan.scanKind = kind;
        scan.taught = true;
        scan.gridDistance = grid;
        host.points.clear();
        for (int i = 0; i < count; ++i) host.points.push_back({i * grid, 1.0, 0.0});
        host.offset[0] = host.offset[1] = 0.0;
        host.offset[2] = 0.25;
        scan.OnExecute();
        ASSERT_EQ(host.Features().session.command, 110);
    }
    // The hit entry's call for the step: the IP key first, then each measured hit.
    void Step() {
        if (scan.scanKind == CScanSubClass::kKindTwoPoint) scan.RunScanMoves();
        else scan.OnHit();
    }
    void HitAndStep(double x, double y, double z) {
        // The hit has to be in the session before the step, which works out the next target from
        // it.
        host.Hit(x, y, z);
        Step();
    }
    const CRecordedMove& LastMeasuringMove() {
        const auto& m = host.Moves();
        // Searched from the newest move back. At least one move of kind 1 must have been sent,
        // since the result is dereferenced at once.
        return *std::find_if(m.rbegin(), m.rend(), [](const CRecordedMove& r) { return r.kind == 1; });
    }

    CFakeScanHost host;
    CFakeScanView view;
    CScanSubClass scan{host, view, CScanSubClass::kKindFourPoint};
    std::int16_t savedSlot = 0;
    double saved[3] = {};
};

TEST_F(ScanRunTest, OneTargetSendsItsThreeMovesAndTheNextHitCreatesTheFeature) {
    Arm(1, 0.1);
    EXPECT_EQ(view.texts[CScanSubClass::IDC_WARNING], AfxLoadString(110));
    Step();
    const auto& m = host.Moves();
    ASSERT_EQ(m.size(), 3u);
    EXPECT_EQ(m[0].kind, 2);
    EXPECT_EQ(m[1].kind, 1);
    EXPECT_EQ(m[2].kind, 2);
    for (const CRecordedMove& r : m) EXPECT_EQ(r.rec, 0.001);
    EXPECT_EQ(m[0].z, 4.5) << "the first approach keeps the height of the IP key";
    EXPECT_DOUBLE_EQ(m[1].z, -0.1) << "the target less the over-travel";
    ASSERT_EQ(host.ips.size(), 1u);
    EXPECT_EQ(host.ips[0][2], 4.5);
    EXPECT_EQ(host.Features().session.command, 111);
    EXPECT_EQ(host.base.motion.probingSpeeds.back(), 0.25);
    EXPECT_TRUE(host.features.empty());

    HitAndStep(0.0, 1.0, 0.01);
    ASSERT_EQ(host.features.size(), 1u);
    EXPECT_EQ(host.features[0].code, 521);
    EXPECT_EQ(host.features[0].hits, 1);
    EXPECT_EQ(host.Moves().size(), 3u) << "nothing more is sent";
    EXPECT_EQ(host.Features().session.command, 0);
    EXPECT_EQ(host.joystickModes, std::vector<int>{4});
    EXPECT_EQ(view.closes, 1);
}

TEST_F(ScanRunTest, TheHeightFollowsTheSlopeOfTheLastTwoHitsLimitedToTheGrid) {
    Arm(8, 0.1);
    Step();
    // The surface rises 0.05 a step.
    for (int i = 0; i < 5; ++i) {
        HitAndStep(i * 0.1, 1.0, 0.05 * i);
        // The slope needs two hits, so the first is not checked. After hits at 0 and 0.05 the next
        // target is expected at 0.10: the measuring move aims 0.1 lower, and the last move stays
        // 0.25 above.
        if (i >= 1) {
            const CRecordedMove& m = LastMeasuringMove();
            EXPECT_NEAR(m.z + overTravel, 0.05 * i + 0.05, 1e-12) << "target " << i + 1;
            EXPECT_NEAR(host.Moves().back().z, m.z + overTravel + 0.25, 1e-12) << "its approach";
        }
    }
    // A jump of 0.3 between two hits: the next target lies one grid distance above the last hit.
    HitAndStep(0.5, 1.0, 0.2 + 0.3);
    EXPECT_NEAR(LastMeasuringMove().z + overTravel, 0.5 + 0.1, 1e-12);
    HitAndStep(0.6, 1.0, 0.5 - 0.3);
    EXPECT_NEAR(LastMeasuringMove().z + overTravel, 0.2 - 0.1, 1e-12);
}

TEST_F(ScanRunTest, TheDepthInPlusXFollowsTheHitsAndIsLimitedOnlyOutwards) {
    // With grid 0.2 a step of 0.2 is cut to 0.1: after the hits at 2.0 and 2.2 the next depth is
    // 2.3. The step of -0.2, back towards the approaching tip, counts in full even at grid 0.1,
    // giving 1.8 - 0.2 = 1.6.
    struct {
        double grid, step, used;
    } cases[] = {{0.1, -0.2, -0.2}, {0.2, 0.2, 0.1}, {0.2, 0.05, 0.05}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.step);
        host.base.motion.moves.clear();
        host.Features().session.ClearHits();
        scan.approachDirection = CScanSubClass::kDirPlusX;
        Arm(5, c.grid, CScanSubClass::kKindTwoPoint);
        // Set after Arm, which puts the clearance on Z; an approach in plus X has it on X.
        host.offset[0] = -0.25, host.offset[2] = 0.0;
        Step();
        HitAndStep(2.0, 0.0, 0.0);
        HitAndStep(2.0 + c.step, c.grid, 0.0);
        const CRecordedMove& m = LastMeasuringMove();
        EXPECT_NEAR(m.x - overTravel, 2.0 + 2.0 * c.step - c.step + c.used, 1e-12);
        EXPECT_NEAR(host.Moves().back().x, m.x - overTravel - 0.25, 1e-12);
    }
}

TEST_F(ScanRunTest, TheEstimateIsShownFromTheThirdTargetOnEverySecondOne) {
    Arm(9, 0.1);
    std::vector<int> shownAt;
    for (int i = 0; i < 9; ++i) {
        // Emptied before each step, so the list tells what this step alone has shown. The clock
        // moves on a second per step to give the estimate time to work with.
        view.shown.clear();
        if (i == 0) Step();
        else HitAndStep(i * 0.1, 1.0, 0.0);
        host.now += COleDateTimeSpan(0, 0, 1, 0);
        if (std::count(view.shown.begin(), view.shown.end(), int(CScanSubClass::IDC_EXECUTE_TIME))) shownAt.push_back(i);
    }
    EXPECT_EQ(shownAt, (std::vector<int>{2, 4, 6, 8}));
}

TEST_F(ScanRunTest, ContinueAfterAPauseMovesTheStartOnByThePause) {
    Arm(6, 0.1);
    const COleDateTime start = host.now;
    Step();
    HitAndStep(0.0, 1.0, 0.0);
    host.now += COleDateTimeSpan(0, 0, 1, 0);
    scan.OnPause();
    EXPECT_EQ(view.texts[CScanSubClass::IDC_WARNING], AfxLoadString(801));
    const size_t sent = host.Moves().size();
    HitAndStep(0.1, 1.0, 0.0);
    EXPECT_EQ(host.Moves().size(), sent) << "a hit while paused sends nothing";
    host.now += COleDateTimeSpan(0, 0, 10, 0);
    host.restartAnswer = 0;
    scan.OnRestart();
    EXPECT_TRUE(scan.paused) << "Cancel changes nothing";
    host.restartAnswer = 2;
    scan.OnRestart();
    EXPECT_FALSE(scan.paused);
    // One second of run, then ten of pause: the start moves on by ten, so the pause does not count
    // as run time. The tolerance is in days, 1e-9 being about 0.09 ms.
    EXPECT_NEAR(COleDateTime::ToContinuous(scan.startTime.m_dt),
                COleDateTime::ToContinuous((start + COleDateTimeSpan(0, 0, 10, 0)).m_dt), 1e-9);
    EXPECT_EQ(host.Moves().size(), sent + 3) << "Continue sends the next target";
}

TEST_F(ScanRunTest, CompleteEndsOnlyAPausedRunWithEveryHitTakenBeforeThePause) {
    Arm(6, 0.1);
    scan.clipSet = true;
    scan.clipHeight = -0.5;
    Step();
    HitAndStep(0.0, 1.0, 0.0);
    HitAndStep(0.1, 1.0, 0.0);
    // Not paused yet, so this press must change nothing.
    scan.OnComplete();
    EXPECT_TRUE(host.features.empty());
    EXPECT_EQ(view.closes, 0);
    scan.OnPause();
    scan.OnComplete();
    ASSERT_EQ(host.features.size(), 1u);
    EXPECT_EQ(host.features[0].hits, 2);
    EXPECT_TRUE(host.features[0].clip);
    EXPECT_EQ(host.features[0].clipHeight, -0.5);
    EXPECT_EQ(view.closes, 1);
}

TEST_F(ScanRunTest, TheConstantClearanceRunSendsEveryMoveAtOnceWithTheTipOffset) {
    scan.constantClearance = true;
    scan.scanPlaneHeight = 0.0;
    host.tipOffset[0] = 0.01, host.tipOffset[1] = -0.02, host.tipOffset[2] = 0.03;
    Arm(4, 0.1);
    Step();
    const auto& m = host.Moves();
    ASSERT_EQ(m.size(), 12u);
    for (int k = 0; k < 12; ++k) {
        // The tag is the next feature number, plus 0.0001 for each move counted from 1, plus the
        // stylus in the sixth decimal: 7.000103 for the first move, 7.001203 for the twelfth.
        EXPECT_NEAR(m[k].rec, 7.0 + (k + 1) * 0.0001 + 3 * 1e-6, 1e-12) << k;
        const ScanPoint& p = host.points[k / 3];
        EXPECT_NEAR(m[k].x, p[0] + 0.01, 1e-12);
        EXPECT_NEAR(m[k].y, p[1] - 0.02, 1e-12);
        // The middle move of each three goes to the over-travel depth, the others to the
        // clearance; here even the first approach does not use the height of the IP key.
        EXPECT_NEAR(m[k].z, (k % 3 == 1 ? -overTravel : 0.25) + 0.03, 1e-12);
    }
    for (int i = 0; i < 3; ++i) HitAndStep(i * 0.1, 1.0, 0.0);
    EXPECT_EQ(m.size(), 12u);
    EXPECT_TRUE(host.features.empty());
    HitAndStep(0.3, 1.0, 0.0);
    ASSERT_EQ(host.features.size(), 1u);
    EXPECT_EQ(host.features[0].hits, 4);
}

TEST_F(ScanRunTest, AConstantClearanceRunWhoseTagsWouldReachTheNextFeatureIsRefused) {
    scan.constantClearance = true;
    scan.taught = true;
    // At three moves a target, 3333 targets use 9999 steps of 0.0001 and stay below the next whole
    // number; 3334 would need 10002 steps, or 1.0002.
    host.points.assign(CScanSubClass::kMaxClearancePoints + 1, ScanPoint{0.0, 0.0, 0.0});
    scan.OnExecute();
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0], FormatString(AfxLoadString(4183001).c_str(), 3333, 3334));
    EXPECT_NE(host.Features().session.command, 110);
    host.points.pop_back();
    scan.OnExecute();
    EXPECT_EQ(host.Features().session.command, 110);
}

TEST_F(ScanRunTest, EveryExecuteCountsTheMovesFromZeroAgain) {
    // Two hits for three targets leave the run unfinished, so no feature is created and both runs
    // tag from 7. A move count carried over would raise the second tag.
    for (int run = 0; run < 2; ++run) {
        Arm(3, 0.1);
        Step();
        HitAndStep(0.0, 1.0, 0.0);
        HitAndStep(0.1, 1.0, 0.0);
    }
    ASSERT_EQ(host.ipTags.size(), 2u);
    EXPECT_NEAR(host.ipTags[0], 7.0 + 0.0001 + 3e-6, 1e-12);
    EXPECT_EQ(host.ipTags[1], host.ipTags[0]);
}

TEST_F(ScanRunTest, ExecuteWithoutTargetsWarnsAndBeforeTeachingRefuses) {
    // Neither targets nor teaching yet: the missing targets are reported first, and as a text in
    // the dialog, not a message.
    scan.OnExecute();
    EXPECT_EQ(view.texts[CScanSubClass::IDC_WARNING], AfxLoadString(144));
    host.points.push_back({0.0, 0.0, 0.0});
    scan.OnExecute();
    EXPECT_EQ(host.messages, std::vector<CString>{AfxLoadString(582)});
    EXPECT_EQ(host.Features().session.command, 0);
}
}  // namespace
