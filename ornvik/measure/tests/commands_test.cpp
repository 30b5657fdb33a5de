/*
 * Drives the measure commands against a fake host and checks the session, prompts and messages
 * they leave behind. The tests start a command with OnMeasure or set session.command directly, add
 * hits with AddHit and finish with CompleteFeature. Dialogs opened on the way are answered by a
 * CModalResponderScope, which has to be alive before the call that opens them. The FormLimitTest
 * cases then check when a plane that is not flat enough is put to the user.
 */
#include "framework/core/profile.h"
#include "ornvik/machine/records/pmacarray.h"
#include "measuretest.h"
#include "ornvik/measure/measureids.h"
#include "ornvik/measure/outoftoldlg.h"

namespace {
using CommandTest = MeasureTest;

// Each row lists the required hits after the first, second and third choice of one command. A
// circle goes 4, 5, 6; a single point stays at 1, and with stylus type 6 the circle stays at 4.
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
        // Without this reset a row could count as a repeat of the row before it: the plane row
        // must start at 4, not go on from the circle's 6.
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
    // Written before the command starts, because OnMeasure takes the count from the profile at
    // that moment.
    AfxGetProfile().WriteProfileInt("SYSTEM SETTINGS", "Min. Pts Circle", 7);
    measuring.OnMeasure(ID_MEASURE_CIRCLE);
    EXPECT_EQ(session.requiredHits, 7);
    EXPECT_EQ(session.command, ID_MEASURE_CIRCLE);
    EXPECT_EQ(systemState.insideSize, 1);  // the pad's key '2': inside diameter
}

// A hit is taken first, to show that cancelling the pad clears the hits as well as the command.
// The empty last prompt is the idle one.
TEST_F(CommandTest, CancelOnTheNumberPadLeavesNoCommand) {
    host.padResult = -1;
    AddHit(1, 2, 3);
    measuring.OnMeasure(ID_MEASURE_SPHERE);
    EXPECT_EQ(session.command, 0);
    EXPECT_FALSE(session.HasHits());
    EXPECT_TRUE(host.prompts.back().empty());
}

// With the flag set the direction comes from the command itself: 'E' is stored without the pad
// being shown.
TEST_F(CommandTest, AutoDirectionShowsNoNumberPad) {
    systemState.machineFlags = CMMflags::AutoDirectionAvailable;
    measuring.OnMeasure(ID_MEASURE_LINE);
    EXPECT_EQ(host.padShown, 0);
    EXPECT_EQ(systemState.approachDir1, 'E');
}

// Stylus type -1 stands for no qualified stylus. The first choice is answered with no and only
// leaves the message; the second, answered with yes, opens the stylus manager once.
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
    // Set directly, because the test is about completion and not about how a command starts.
    session.command = 9999;
    measuring.CompleteFeature();
    EXPECT_EQ(session.command, 0);
    EXPECT_FALSE(session.HasHits());
    EXPECT_EQ(session.hitsTaken, 0);
    EXPECT_TRUE(host.prompts.back().empty());
    // 543 is listed: it stays current while the laser's scan lines gather.
    measuring.OnMeasure(ID_DIGITIZE_REF_SPHERE);
    EXPECT_EQ(session.command, ID_DIGITIZE_REF_SPHERE);
}

TEST_F(CommandTest, MultiPointCommandTakesTheCountFromTheDialog) {
    // The responder presses OK without changing anything, so the count checked below is the one
    // the dialog opened with.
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
    // The hits are tip centres on a circle of radius 1. Inside a bore the tip centre runs one tip
    // radius short of the wall, so the feature must come out at 1 + 0.01 = 1.01.
    host.tipRadius = 0.01;
    for (int i = 0; i < 4; ++i) {
        AddHit(std::cos(i * kPi / 2), std::sin(i * kPi / 2), 0.0);
        // Called after every hit; the first three calls come before the required four are reached.
        // After the fourth the hits are cleared and the count is back at 4, but the command stays
        // for the next circle.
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
    // Key '8' stands for the +Z direction here. The prompt is compared exactly, so removing one of
    // the blanks fails the test.
    host.padKey = '8';
    measuring.OnMeasure(ID_MEASURE_PLANE);
    EXPECT_EQ(host.prompts.back(), "Measure  +Z Plane");
}

// Each row names a host capability by member pointer and a command that depends on it. The
// capability is switched off, the refusal is checked, and it is switched on again, so that the
// rows do not influence each other.
TEST_F(CommandTest, ACommandWhoseRoleIsNotAvailableIsRefusedAndStartsNothing) {
    struct Case {
        bool FakeMeasureHost::*role;
        int command;
        UINT message;
    } cases[] = {
        {&FakeMeasureHost::stylusSetup, ID_QUALIFY_BALL, kIdsStylusSetupNotAvailable},
        {&FakeMeasureHost::stylusSetup, ID_QUALIFY_VIDEO, kIdsStylusSetupNotAvailable},
        {&FakeMeasureHost::stylusSetup, ID_RACK_LINE, kIdsStylusSetupNotAvailable},
        {&FakeMeasureHost::vectorPoints, ID_VECTOR_IJK_SCAN, kIdsVectorPointsNotAvailable},
        {&FakeMeasureHost::scans, ID_PROBE_SCAN, kIdsScansNotAvailable},
        {&FakeMeasureHost::featureAids, ID_AUTO_FEATURE, kIdsFeatureAidNotAvailable},
        {&FakeMeasureHost::featureAids, ID_FOUR_POINT_INTERSECT, kIdsFeatureAidNotAvailable},
    };
    for (const Case& c : cases) {
        host.*c.role = false;
        host.messageIds.clear();
        session.command = 0;
        // One hit is in hand before the refused command, so a refusal that cleared the session
        // would show up in HitCount.
        AddHit(1, 2, 3);
        EXPECT_FALSE(measuring.IsAvailable(c.command)) << c.command;
        measuring.OnMeasure(c.command);
        EXPECT_EQ(host.messageIds, std::vector<UINT>{c.message}) << c.command;
        EXPECT_EQ(session.command, 0) << c.command;
        EXPECT_EQ(session.HitCount(), 1) << "the hits of the feature in hand stay " << c.command;
        EXPECT_TRUE(host.handedOn.empty()) << c.command;
        host.*c.role = true;
        EXPECT_TRUE(measuring.IsAvailable(c.command)) << c.command;
        // The refusal keeps the hit, so it has to be removed here or the next row would count two.
        session.ClearHits();
    }
    // From here on the capabilities stay off, to show which commands do without them. The message
    // id 0 at the end stands for a command that needs none.
    host.stylusSetup = false;
    EXPECT_TRUE(measuring.IsAvailable(ID_RECOVER_REF_SPHERE)) << "the measuring code recovers the sphere itself";
    host.featureAids = false;
    EXPECT_TRUE(measuring.IsAvailable(ID_QUICK_PCS_PLANE)) << "the quick PCS chains the coordinate-system commands";
    EXPECT_EQ(measuring.NotAvailableMessage(ID_MEASURE_CIRCLE), 0u);
}

// Each row sets the command directly with five hits required and a given number taken. The ball
// qualification is handed on with 5 hits but not with 4, while the touch scan is handed on with
// none.
TEST_F(CommandTest, CompletionHandsEachCommandToItsCompleter) {
    struct Case {
        int command;
        int hits;
        const char* prompt;  // null: the idle prompt
        CString handedOn;
        bool stepCompleted;
    } cases[] = {
        {ID_QUALIFY_BALL_PAGE, 5, "Qualify Stylus (Ball)", "qualify", true},
        {ID_QUALIFY_BALL_PAGE, 4, "Qualify Stylus (Ball)", "", false},
        {ID_MEASURE_REQUALIFY, 1, "Re-Qualify Stylus ( Ball )", "", false},
        {ID_TOUCH_SCAN, 0, nullptr, "scan", false},
        {ID_RACK_PLANE, 1, "Measure  3D Plane", "", false},
        {ID_SCAN_CAPTURE_POINTS, 2, nullptr, "", false},
        {ID_DIGITIZE_POINTS, 0, "Digitized Point Cloud", "", false},
    };
    for (const Case& c : cases) {
        host.handedOn.clear();
        host.prompts.clear();
        host.stepsCompleted = 0;
        systemState.approachDir1 = '5';
        session.command = c.command;
        session.requiredHits = 5;
        session.ClearHits();
        for (int i = 0; i < c.hits; ++i) AddHit(i, 0, 0);
        EXPECT_EQ(measuring.CompleteFeature(), 1);
        EXPECT_EQ(session.command, c.command) << c.command;
        EXPECT_EQ(host.handedOn.empty() ? CString() : host.handedOn.back(), c.handedOn) << c.command;
        EXPECT_EQ(host.stepsCompleted, c.stepCompleted ? 1 : 0) << c.command;
        // The touch scan leaves no prompt, so its row must end before prompts.back(), which must
        // not be called on an empty list. For the other rows the ASSERT below guards the same
        // call.
        if (c.command == ID_TOUCH_SCAN) {
            EXPECT_TRUE(host.prompts.empty()) << "the scan takes over at once";
            continue;
        }
        ASSERT_FALSE(host.prompts.empty()) << c.command;
        EXPECT_EQ(host.prompts.back(), c.prompt ? CString(c.prompt) : CString()) << c.command;
    }
}

// Five hits against five required, so the qualification runs inside this one call and clears the
// hits.
TEST_F(CommandTest, AQualificationKeepsTheRemainingHitsItShowed) {
    session.command = ID_QUALIFY_BALL_PAGE;
    session.requiredHits = 5;
    for (int i = 0; i < 5; ++i) AddHit(i, 0, 0);
    measuring.CompleteFeature();
    EXPECT_TRUE(measuring.State().qualificationCompleted);
    EXPECT_EQ(host.remaining, 5) << "set before the qualification ran, not reset after it";
    EXPECT_FALSE(session.HasHits());
}

// Hits on a plane with every other one 0.0006 above and below: flat by 0.0012.
class FormLimitTest : public MeasureTest {
protected:
    void AddWavyPlane() {
        // X runs from 0 to 4 and i / 5 is an integer division, so the points form two rows at Y 0
        // and 1. Odd hits lie high and even ones low: the second row starts with i = 5 and is the
        // reverse of the first, which gives a checkerboard that a tilted plane cannot follow.
        for (int i = 0; i < 10; ++i) AddHit(i % 5, i / 5, i % 2 ? 0.0006 : -0.0006);
        systemState.approachDir1 = '2';
    }
};

// No responder is set up, because no dialog may open: an error of 1.0 passes and the wavy plane is
// kept as a feature.
TEST_F(FormLimitTest, UseOotErrorZeroNeverAsks) {
    systemState.useOotError = 0;
    EXPECT_FALSE(measuring.CheckFormLimit(1.0, true));
    AddWavyPlane();
    EXPECT_EQ(measuring.MeasurePlane('M'), 0);
    EXPECT_TRUE(LastFeature());
}

TEST_F(FormLimitTest, AnAutomaticRunOnAMotionControllerIsNeverStopped) {
    // With a run started, even an error of 1.0, over 800 times the 0.0012 of the wavy plane, is
    // not put to the user.
    host.runStatus.Start(1);
    EXPECT_FALSE(measuring.CheckFormLimit(1.0, true));
}

TEST_F(FormLimitTest, FlatnessBeyondTheLimitAsksAndReMeasureDiscards) {
    AddWavyPlane();
    // Gives the host a pending path, so that the test can see it go: it must be null once the
    // plane is discarded.
    host.pendingPath = new CPmacArray;
    bool asked = false;
    // The cast confirms that it is the out-of-tolerance dialog that opened. The asked flag is
    // needed as well, since the checks in here do not run if no dialog opens.
    CModalResponderScope remeasure([&](CModalRequest& r) -> INT_PTR {
        asked = true;
        EXPECT_TRUE(dynamic_cast<COutOfTolDlg*>(r.window));
        EXPECT_TRUE(hitsSuppressed);
        PressButton(r.window, COutOfTolDlg::IDC_REMEASURE);
        return 0;
    });
    // The return value is 0 for a discarded plane as for an accepted one, so only LastFeature
    // tells the two apart.
    EXPECT_EQ(measuring.MeasurePlane('M'), 0);
    EXPECT_TRUE(asked);
    EXPECT_FALSE(hitsSuppressed);
    EXPECT_FALSE(LastFeature());
    EXPECT_EQ(host.pendingPath, nullptr);
}

// The same plane as in the re-measure test; only the button differs, and OK keeps the feature.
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
    // The same hits under 'F' instead of 'M' are kept without a question, and no responder is
    // there to answer one.
    EXPECT_EQ(measuring.MeasurePlane('F'), 0);
    EXPECT_TRUE(LastFeature());
}
}  // namespace
