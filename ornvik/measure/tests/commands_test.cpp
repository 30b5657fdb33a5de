#include "framework/core/profile.h"
#include "ornvik/machine/records/pmacarray.h"
#include "measuretest.h"
#include "ornvik/measure/measureids.h"
#include "ornvik/measure/outoftoldlg.h"

namespace {
using CommandTest = MeasureTest;

TEST_F(CommandTest, ChoosingTheCommandAgainAsksForOneHitMore) {
    struct Case {
        int command;
        int stylusType;
        std::vector<int> required;
    } cases[] = {
        {ID_MEASURE_CIRCLE, 0, {4, 5, 6}},
        {ID_MEASURE_PLANE, 0, {4, 5, 6}},
        {ID_MEASURE_CONE, 0, {7, 8, 9}},
        {ID_MEASURE_POINT, 0, {1, 1, 1}},
        {ID_MEASURE_CIRCLE, 6, {4, 4, 4}},
    };
    for (const Case& c : cases) {
        session.command = 0;
        host.stylusType = c.stylusType;
        host.yes = true;
        for (size_t i = 0; i < c.required.size(); ++i) {
            EXPECT_TRUE(measuring.OnMeasure(c.command));
            EXPECT_EQ(session.requiredHits, c.required[i]) << c.command << " choice " << i;
            EXPECT_EQ(host.remaining, c.required[i]) << c.command << " choice " << i;
        }
    }
}

TEST_F(CommandTest, RequiredHitsFollowTheSettings) {
    AfxGetProfile().WriteProfileInt("SYSTEM SETTINGS", "Min. Pts Circle", 7);
    measuring.OnMeasure(ID_MEASURE_CIRCLE);
    EXPECT_EQ(session.requiredHits, 7);
    EXPECT_EQ(session.command, ID_MEASURE_CIRCLE);
    EXPECT_EQ(systemState.insideSize, 1);  // the pad's key '2': inside diameter
}

TEST_F(CommandTest, CancelOnTheNumberPadLeavesNoCommand) {
    host.padResult = -1;
    AddHit(1, 2, 3);
    measuring.OnMeasure(ID_MEASURE_SPHERE);
    EXPECT_EQ(session.command, 0);
    EXPECT_FALSE(session.HasHits());
    EXPECT_TRUE(host.prompts.back().empty());
}

TEST_F(CommandTest, AutoDirectionShowsNoNumberPad) {
    systemState.machineFlags = CMMflags::AutoDirectionAvailable;
    measuring.OnMeasure(ID_MEASURE_LINE);
    EXPECT_EQ(host.padShown, 0);
    EXPECT_EQ(systemState.approachDir1, 'E');
}

TEST_F(CommandTest, NoQualifiedStylusAsksAndNoEndsTheCommand) {
    host.stylusType = -1;
    measuring.OnMeasure(ID_MEASURE_CIRCLE);
    EXPECT_EQ(host.messageIds, std::vector<UINT>{kIdsNoQualifiedStylus});
    EXPECT_EQ(host.stylusManagerOpened, 0);
    EXPECT_EQ(session.command, 0);
    host.yes = true;
    measuring.OnMeasure(ID_MEASURE_CIRCLE);
    EXPECT_EQ(host.stylusManagerOpened, 1);
    EXPECT_EQ(session.command, 0);  // still no stylus: dropped
}

TEST_F(CommandTest, AnUnlistedCommandReturnsToIdleAndClearsTheHits) {
    AddHit(1, 1, 1);
    AddHit(2, 2, 2);
    session.command = 9999;
    measuring.CompleteFeature();
    EXPECT_EQ(session.command, 0);
    EXPECT_FALSE(session.HasHits());
    EXPECT_EQ(session.hitsTaken, 0);
    EXPECT_TRUE(host.prompts.back().empty());
    // 543 is set up by the command and reset by completion.
    measuring.OnMeasure(ID_DIGITIZE_REF_SPHERE);
    EXPECT_EQ(session.command, 0);
}

TEST_F(CommandTest, MultiPointCommandTakesTheCountFromTheDialog) {
    CModalResponderScope answer([](CModalRequest& r) -> INT_PTR {
        PressButton(r.window, IDOK);
        return 0;
    });
    measuring.OnMeasure(ID_MEASURE_CIRCLE_MULTI);
    EXPECT_EQ(session.requiredHits, 3);  // the shape minimum, not the setting's 4
}

TEST_F(CommandTest, CompletionBuildsTheCircleAndShowsTheNextPrompt) {
    measuring.OnMeasure(ID_MEASURE_CIRCLE);
    EXPECT_EQ(host.prompts.back(), "Measure an ID Circle");
    host.tipRadius = 0.01;
    for (int i = 0; i < 4; ++i) {
        AddHit(std::cos(i * kPi / 2), std::sin(i * kPi / 2), 0.0);
        measuring.CompleteFeature();
    }
    ASSERT_TRUE(LastFeature());
    EXPECT_NEAR(LastFeature()->block.circle.radius, 1.01, 1e-9);
    EXPECT_FALSE(session.HasHits());
    EXPECT_EQ(session.hitsTaken, 0);
    EXPECT_EQ(host.remaining, 4);
    EXPECT_EQ(session.command, ID_MEASURE_CIRCLE);
}

TEST_F(CommandTest, PlanePromptHoldsTwoBlanksAfterMeasure) {
    host.padKey = '8';
    measuring.OnMeasure(ID_MEASURE_PLANE);
    EXPECT_EQ(host.prompts.back(), "Measure  +Z Plane");
}

// Hits on a plane with every other one 0.0006 above and below: flat by 0.0012.
class FormLimitTest : public MeasureTest {
protected:
    void AddWavyPlane() {
        for (int i = 0; i < 10; ++i) AddHit(i % 5, i / 5, i % 2 ? 0.0006 : -0.0006);
        systemState.approachDir1 = '2';
    }
};

TEST_F(FormLimitTest, UseOotErrorZeroNeverAsks) {
    systemState.useOotError = 0;
    EXPECT_FALSE(measuring.CheckFormLimit(1.0, true));
    AddWavyPlane();
    EXPECT_EQ(measuring.MeasurePlane('M'), 0);
    EXPECT_TRUE(LastFeature());
}

TEST_F(FormLimitTest, AnAutomaticRunOnAMotionControllerIsNeverStopped) {
    autoRunActive = 1;
    EXPECT_FALSE(measuring.CheckFormLimit(1.0, true));
}

TEST_F(FormLimitTest, FlatnessBeyondTheLimitAsksAndReMeasureDiscards) {
    AddWavyPlane();
    host.pendingPath = new CPmacArray;
    bool asked = false;
    CModalResponderScope remeasure([&](CModalRequest& r) -> INT_PTR {
        asked = true;
        EXPECT_TRUE(dynamic_cast<COutOfTolDlg*>(r.window));
        EXPECT_TRUE(hitsSuppressed);
        PressButton(r.window, COutOfTolDlg::IDC_REMEASURE);
        return 0;
    });
    EXPECT_EQ(measuring.MeasurePlane('M'), 0);
    EXPECT_TRUE(asked);
    EXPECT_FALSE(hitsSuppressed);
    EXPECT_FALSE(LastFeature());
    EXPECT_EQ(host.pendingPath, nullptr);
}

TEST_F(FormLimitTest, AcceptKeepsTheFeature) {
    AddWavyPlane();
    CModalResponderScope accept([](CModalRequest& r) -> INT_PTR {
        PressButton(r.window, IDOK);
        return 0;
    });
    EXPECT_EQ(measuring.MeasurePlane('M'), 0);
    EXPECT_TRUE(LastFeature());
}

TEST_F(FormLimitTest, FittedPlanesAreExempt) {
    AddWavyPlane();
    EXPECT_EQ(measuring.MeasurePlane('F'), 0);
    EXPECT_TRUE(LastFeature());
}
}  // namespace
