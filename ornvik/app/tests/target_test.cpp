// The Target window of the robot stage and of insert mode: what it shows of the distance to go, its
// arrival and what the arrival leads to, against the fake controls.
#include <cstdlib>
#include "framework/core/profile.h"
#include "framework/gui/winapp.h"
#include "ornvik/geometry/pcs.h"
#include "ornvik/geometry/wcs.h"
#include "ornvik/machine/dcctargetdlg.h"
#include "ornvik/machine/drivetodlg.h"
#include "ornvik/machine/records/pmacarray.h"
#include "ornvik/model/enttp.h"
#include "ornvik/model/featureaccess.h"
#include "ornvik/model/mainobject.h"
#include "ornvik/model/systemstate.h"
#include "ornvik/program/programpart.h"
#include "apptest.h"
#include "operator.h"

namespace {
// Drives the main window with commands, button presses and made-up machine positions, then reads
// the target window's controls and the program's last step to see what came of them. A position
// enters through UpdateMachinePosition; an arrival comes back as a posted message, so the message
// loop has to run before the window is gone and a step is recorded. The tests fetch the window
// anew from the machine part after an arrival, because it may have been closed or replaced. Much
// of the state is global (system flags, display precision, the coordinate tables), so what a test
// changes there can reach the next one unless it is put back.
int StepCount(const MainWnd& wnd) {
    const MainObject* program = wnd.Document().GetProgramObject(1);
    return program && program->steps ? program->steps->GetCount() : 0;
}

// Gives an empty string when there is no program or no step, so a comparison with a listing text
// fails instead of crashing. The cast is unchecked and relies on the step list holding ent_tp
// objects.
CString LastStepText(const MainWnd& wnd) {
    const MainObject* program = wnd.Document().GetProgramObject(1);
    if (!program || !program->steps || program->steps->IsEmpty()) return CString();
    return static_cast<ent_tp*>(program->steps->GetTail())->GetStepText();
}
}  // namespace

// Every test begins with the machine at zero, three decimals and a robot stage at (10, 4, -2)
// inches, the position from which the expected distances below are worked out.
class TargetTest : public AppTest {
protected:
    // The stage position goes into the profile after the application has started, so the tests
    // depend on it being read when a stage command runs and not once at startup.
    void SetUp() override {
        AppTest::SetUp();
        ASSERT_NE(Start(), nullptr);
        COrnvikApp::WriteProfileDouble("SYSTEM SETTINGS", "Robot Stage X", 10.0);
        COrnvikApp::WriteProfileDouble("SYSTEM SETTINGS", "Robot Stage Y", 4.0);
        COrnvikApp::WriteProfileDouble("SYSTEM SETTINGS", "Robot Stage Z", -2.0);
        m_savedPrecision = displayPrecision;
        displayPrecision = 3;
        Report(0.0, 0.0, 0.0);  // the first report after start counts as zero
    }
    // The rotary axis flag set by one test and the display precision are globals that outlive the
    // window, so they are put back before the base class takes the application down.
    void TearDown() override {
        systemState.machineFlags.SetWord(0);
        displayPrecision = m_savedPrecision;
        AppTest::TearDown();
    }
    // Sent, not posted: the handler has finished when this returns, but messages it posted are
    // still waiting for the loop.
    void Command(UINT id) { m_frame->SendMessage(WM_COMMAND, id, 0); }
    // Runs the loop after the position, so an arrival posted by the report has been handled by the
    // time the caller checks.
    void Report(double x, double y, double z, double r = 0.0) {
        m_frame->UpdateMachinePosition(x, y, z, r);
        AfxPumpUntilIdle();
    }
    // Gives an empty string when no target window is open, so an expected distance also fails if
    // the window has gone.
    CString Shown(int id) const {
        CString text;
        if (CDccTargetDlg* target = m_frame->Machine().GetDccTarget()) target->GetDlgItemText(id, text);
        return text;
    }

    int m_savedPrecision = 0;
};

TEST_F(TargetTest, RobotStageInMetricShowsMillimetresAndArrivesOnTheInchPosition) {
    systemState.generalFlags.SetBits(Bitflags::Metric, true);
    // Two inches past the stage in X and half an inch in Y: 2.0 * 25.4 = 50.800 and 0.5 * 25.4 =
    // 12.700. The report comes before the command, so the window must show the distance on opening
    // without waiting for the next position.
    Report(12.0, 4.5, -2.0);
    Command(ID_ROBOT_STAGE_START);
    CDccTargetDlg* target = m_frame->Machine().GetDccTarget();
    ASSERT_NE(target, nullptr);
    EXPECT_EQ(static_cast<CWnd*>(target), m_frame->Machine().m_pTargetDlg) << "the keys reach it";
    EXPECT_TRUE(target->IsWindowVisible());
    EXPECT_EQ(Shown(CDialogDefault::IDC_NOTE), "Return to Clear-to-Load Staging Position.");
    EXPECT_EQ(Shown(CDccTargetDlg::IDC_DX), "50.800");
    EXPECT_EQ(Shown(CDccTargetDlg::IDC_DY), "12.700");
    EXPECT_EQ(Shown(CDccTargetDlg::IDC_DZ), "0.000");
    EXPECT_EQ(Shown(CDccTargetDlg::IDC_DR), "0.0000°");
    EXPECT_FALSE(target->GetDlgItem(CDccTargetDlg::IDC_DR)->IsWindowEnabled()) << "no rotary table";

    // 0.99 in away is 25 mm: inside the zone of 1, which counts in inches.
    const int steps = StepCount(*m_frame);
    // The rotary value changes to 3.5 in the same report, and the arrival is expected all the
    // same.
    Report(10.0, 4.0 + 0.99, -2.0, 3.5);
    EXPECT_EQ(m_frame->Machine().GetDccTarget(), nullptr);
    EXPECT_EQ(m_frame->Machine().m_pTargetDlg, nullptr);
    EXPECT_EQ(StepCount(*m_frame), steps + 1);
    EXPECT_EQ(LastStepText(*m_frame), "Move to Robot Staging area to begin.");
}

// Each command runs through three rounds: open and check, use again to close without a trace, then
// open once more and arrive. Two of the commands share one arrival message and one listing text.
TEST_F(TargetTest, EachRobotStageCommandArmsItsArrivalAndASecondUseOnlyCloses) {
    const struct {
        UINT command;
        UINT message;
        const char* listing;
    } cases[] = {
        {ID_ROBOT_STAGE_START, CMachinePart::WM_ROBOT_STAGE_START, "Move to Robot Staging area to begin."},
        {ID_ROBOT_STAGE, CMachinePart::WM_ROBOT_STAGE_START, "Move to Robot Staging area to begin."},
        {ID_ROBOT_STAGE_END, CMachinePart::WM_ROBOT_STAGE_END, "Return to Staging Area."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.command);
        // The previous round leaves the machine on the stage. Going back to zero puts it outside
        // the zone, so the window stays open and shows 0 - 10 = -10.000 in X.
        Report(0.0, 0.0, 0.0);
        Command(c.command);
        ASSERT_NE(m_frame->Machine().GetDccTarget(), nullptr);
        EXPECT_EQ(m_frame->Machine().GetDccTarget()->GetArrivalMessage(), c.message);
        EXPECT_DOUBLE_EQ(m_frame->Machine().GetDccTarget()->GetZone(), 1.0);
        EXPECT_EQ(Shown(CDccTargetDlg::IDC_DX), "-10.000");

        const int steps = StepCount(*m_frame);
        Command(c.command);
        EXPECT_EQ(m_frame->Machine().GetDccTarget(), nullptr) << "closed";
        // This position is exactly the stage, so an arrival still armed after the close would add
        // a step here.
        Report(10.0, 4.0, -2.0);
        EXPECT_EQ(StepCount(*m_frame), steps) << "and records nothing";

        // The machine already stands on the stage when the window opens again. The loop below
        // bypasses Report because its pumping would handle the first arrival before the second
        // position came in.
        Command(c.command);
        // Reports come faster than the loop: every one inside the zone posts, one step is recorded.
        for (int n = 0; n < 3; ++n) m_frame->UpdateMachinePosition(10.0, 4.0, -2.0, 0.0);
        AfxPumpUntilIdle();
        EXPECT_EQ(m_frame->Machine().GetDccTarget(), nullptr);
        EXPECT_EQ(StepCount(*m_frame), steps + 1);
        EXPECT_EQ(LastStepText(*m_frame), c.listing);
    }
}

// The machine is still at zero, far outside the zone, so it is the button and not the position
// that brings about the arrival.
TEST_F(TargetTest, ContinueRefreshesTheLastTargetFromTheControlAndPostsTheArrival) {
    // Set before the command, since the rotary field is expected to be enabled as soon as the
    // window opens.
    systemState.machineFlags.SetBits(CMMflags::RotaryAxis, true);
    Command(ID_ROBOT_STAGE_END);
    CDccTargetDlg* target = m_frame->Machine().GetDccTarget();
    ASSERT_NE(target, nullptr);
    EXPECT_TRUE(target->GetDlgItem(CDccTargetDlg::IDC_DR)->IsWindowEnabled());
    const int steps = StepCount(*m_frame);
    // Drops what opening the window sent to the control, so the exact comparison below covers the
    // button alone.
    ClearControlLog();
    PressButton(target, CDccTargetDlg::IDC_CONTINUE);
    AfxPumpUntilIdle();
    EXPECT_EQ(ControlLog(), "table 29(10)\ntable 29(11)\ntable 29(12)\ntable 29(13)\n");
    EXPECT_EQ(m_frame->Machine().GetDccTarget(), nullptr);
    EXPECT_EQ(LastStepText(*m_frame), "Return to Staging Area.");
    EXPECT_EQ(StepCount(*m_frame), steps + 1);
}

TEST_F(TargetTest, WithoutAnArrivalMessageTheWindowOnlyShowsAndCancelCloses) {
    Report(1.0, 2.0, 3.0);
    CDccTargetDlg& target = m_frame->Machine().OpenDccTarget();
    // The target equals the reported position, so the distance is zero from the start. With 0 as
    // the arrival message the window must nevertheless stay open.
    target.SetTarget(1.0, 2.0, 3.0, 0.0, 0, false);
    target.UpdatePosition(1.0, 2.0, 3.0, 90.0);
    AfxPumpUntilIdle();
    ASSERT_EQ(m_frame->Machine().GetDccTarget(), &target);
    EXPECT_EQ(Shown(CDccTargetDlg::IDC_DR), "90.0000°");
    // Half an inch off on each axis is sqrt(0.75) = 0.866 in a straight line, and 0.6 on each is
    // sqrt(1.08) = 1.039. The pair brackets a distance of 1 that no single axis reaches.
    EXPECT_TRUE(target.IsWithinZone(1.5, 2.5, 3.5));
    EXPECT_FALSE(target.IsWithinZone(1.6, 2.6, 3.6));
    ClearControlLog();
    PressButton(&target, CDccTargetDlg::IDC_CONTINUE);
    AfxPumpUntilIdle();
    EXPECT_EQ(ControlLog(), CString()) << "Continue without an arrival does nothing";
    PressButton(&target, CDccTargetDlg::IDC_CANCEL);
    // Checked through the reference before the loop runs again, so the object has to outlive its
    // window at least that long.
    EXPECT_FALSE(target.IsWindow());
    Report(1.0, 2.0, 3.0);  // a closed window takes no report
    Command(ID_ROBOT_STAGE_START);
    ASSERT_NE(m_frame->Machine().GetDccTarget(), nullptr) << "a cancelled window does not take the command's close";
    EXPECT_TRUE(m_frame->Machine().GetDccTarget()->IsWindowVisible());
    m_frame->Machine().CloseDccTarget();
    EXPECT_EQ(CDccTargetDlg::s_pActive, nullptr);
}

namespace {
// The last program step, given a path: an SO, an MP and an SO above a point at (x, y, 0) in the slot.
void GivePath(MainWnd& wnd, double x, double y, std::int16_t slot, double rotary) {
    // The path goes to the tail step, so this must follow directly on adding the point it is meant
    // for. A failed assertion leaves just this helper, not the calling test.
    MainObject* program = wnd.Document().GetProgramObject(1);
    ASSERT_TRUE(program && program->steps && !program->steps->IsEmpty());
    auto* step = static_cast<ent_tp*>(program->steps->GetTail());
    step->motionPath = new CPmacArray;
    // The two SO entries differ in height, 0.5 first and 0.4 last, so a test can tell which end of
    // the path was taken.
    step->motionPath->AddSO(x, y, 0.5, rotary, slot, 1);
    step->motionPath->AddMP(x, y, 0.0, rotary, slot, 1);
    step->motionPath->AddSO(x, y, 0.4, rotary, slot, 1);
}
}  // namespace

// Follows the window from the end of the previous feature's path (height 0.4) to the start of the
// next one's (height 0.5), then to the cases without a next feature and without DCC.
TEST_F(TargetTest, InInsertModeTheWindowLeadsToTheEntryAndOnArrivalToTheNextFeature) {
    constexpr std::int16_t kSlot = 9;
    // A shifted origin makes slot coordinates differ from machine coordinates, so a target left
    // unconverted would fail in X. The second path uses slot 0 and is expected back with its
    // numbers unchanged.
    PcsTable[kSlot].origin[0] = 1.0;
    PcsTable[kSlot].SetComplete();
    m_frame->Document().dccSetting = 1;
    m_frame->Settings().m_bDcc = 1;
    AddTestPoint();
    GivePath(*m_frame, 2.0, 3.0, kSlot, 15.0);
    AddTestPoint();
    GivePath(*m_frame, 6.0, 7.0, 0, 25.0);
    CInsertPosition& insert = m_frame->Program().Edit().InsertPosition();
    const CObList* steps = m_frame->Document().GetProgramObject(1)->steps;
    // Counted from the tail: -2 is the first point added, with slot 9, and -1 the second.
    insert.SetPrevMotionFeature(static_cast<ent_tp*>(ObListGetAt(steps, -2)));
    insert.SetNextMotionFeature(static_cast<ent_tp*>(ObListGetAt(steps, -1)));
    insert.Activate();

    m_frame->Machine().ShowInsertTarget();  // as the point commands call it under DCC in insert mode
    CDccTargetDlg* target = m_frame->Machine().GetDccTarget();
    ASSERT_NE(target, nullptr);
    EXPECT_EQ(target->GetMessageText(), "Move to the entry point of the motion map");
    double entry[3];
    const double stored[3] = {2.0, 3.0, 0.4};
    PcsToMcs(entry, stored, kSlot, 1);
    for (int axis = 0; axis < 3; ++axis) EXPECT_DOUBLE_EQ(target->GetTarget()[axis], entry[axis]);
    EXPECT_EQ(target->GetTargetR(), 15.0);
    EXPECT_EQ(target->GetArrivalMessage(), UINT(CMachinePart::WM_DCC_TARGET));
    EXPECT_EQ(target->GetZone(), 0.0);

    // Continue posts the first arrival message, and its handling sets up the next target. The
    // pointer is therefore fetched again after the loop has run.
    PressButton(target, CDccTargetDlg::IDC_CONTINUE);
    AfxPumpUntilIdle();
    target = m_frame->Machine().GetDccTarget();
    ASSERT_NE(target, nullptr);
    EXPECT_EQ(target->GetMessageText(), "Continue teaching probe path until the exit point is reached");
    EXPECT_EQ(target->GetTarget()[0], 6.0);
    EXPECT_EQ(target->GetTarget()[2], 0.5);
    EXPECT_EQ(target->GetTargetR(), 25.0);
    EXPECT_EQ(target->GetArrivalMessage(), UINT(CMachinePart::WM_DCC_TARGET_EXIT));

    // No later motion feature: the machine zero at the current rotary position.
    insert.SetNextMotionFeature(nullptr);
    Report(1.0, 1.0, 1.0, 42.0);
    // Sent directly in place of a button press, so the handler is done on return and no pumping is
    // needed.
    m_frame->SendMessage(CMachinePart::WM_DCC_TARGET);
    target = m_frame->Machine().GetDccTarget();
    ASSERT_NE(target, nullptr);
    EXPECT_EQ(target->GetTarget()[0], 0.0);
    EXPECT_EQ(target->GetTarget()[1], 0.0);
    EXPECT_EQ(target->GetTargetR(), 42.0);

    m_frame->Document().dccSetting = 0;
    m_frame->SendMessage(CMachinePart::WM_DCC_TARGET);
    EXPECT_EQ(m_frame->Machine().GetDccTarget(), nullptr) << "without DCC the message only removes the window";
    // Insert mode and its pointer to a document step are dropped, and the global coordinate table
    // is reset so the shifted slot does not reach later tests.
    insert.Deactivate();
    insert.SetPrevMotionFeature(nullptr);
    ResetPcsTable(false);
}

TEST_F(TargetTest, WithoutDccTheDriveToWindowGuidesTheOperatorToTheTarget) {
    m_frame->Settings().m_bDcc = 0;
    Report(1.0, 2.0, 3.0);
    m_frame->SendMessage(WM_COMMAND, ID_TARGET_HOMING, 0);
    CDriveToDlg* dlg = m_frame->Machine().GetDriveTo();
    ASSERT_NE(dlg, nullptr);
    EXPECT_EQ(Read(dlg, CDialogDefault::IDC_NOTE), "Enter a XYZ Target Position\nand press < Accept > to proceed.");
    EXPECT_FALSE(dlg->GetDlgItem(CDriveToDlg::IDC_MOVE_SET_IP)->IsWindowVisible());
    EXPECT_TRUE(PressCaption(dlg, "&Absolute"));
    EXPECT_EQ(Read(dlg, CDriveToDlg::IDC_TARGET_X), "1.000") << "the entries start at the machine";
    // The machine stands at (1, 2, 3), so with these entries X alone is left to travel.
    Type(dlg, CDriveToDlg::IDC_TARGET_X, "4");
    Type(dlg, CDriveToDlg::IDC_TARGET_Y, "2");
    Type(dlg, CDriveToDlg::IDC_TARGET_Z, "3");
    ClearControlLog();
    EXPECT_TRUE(PressCaption(dlg, "Accept"));
    EXPECT_TRUE(dlg->IsGuiding());
    EXPECT_EQ(Read(dlg, CDialogDefault::IDC_NOTE), "Move until Relative Position is 0.00.");
    EXPECT_EQ(Read(dlg, CDriveToDlg::IDC_CURRENT_CAPTION), "Relative Position");
    // The relative position is current minus target: 3.5 - 4 = -0.500.
    Report(3.5, 2.0, 3.0);
    EXPECT_EQ(Read(dlg, CDriveToDlg::IDC_CURRENT_X), "-0.500");
    // The parenthesis belongs to the search text, so a table number that merely starts with 3 does
    // not match.
    EXPECT_EQ(ControlLog().Find("table 3("), -1) << "no move without DCC";

    Type(dlg, CDriveToDlg::IDC_TARGET_Y, "two");
    int boxes = 0;
    {
        // Answers the message box and counts it. The block ends the responder's scope before the
        // dialog is cancelled.
        CModalResponderScope answer([&](CModalRequest&) {
            ++boxes;
            return INT_PTR(IDOK);
        });
        EXPECT_TRUE(PressCaption(dlg, "Accept"));
    }
    EXPECT_EQ(boxes, 1) << "an entry that is no number is refused";
    EXPECT_TRUE(PressCaption(dlg, "Cancel"));
    AfxPumpUntilIdle();
    EXPECT_EQ(m_frame->Machine().GetDriveTo(), nullptr);
}

TEST_F(TargetTest, WithTheWobbleSystemOnTheWindowShowsThePositionTurnedAboutTheRotaryAxis) {
    // The rotary system is global. Resetting it in a destructor also covers the early return of a
    // failed assertion.
    struct WcsReset {
        ~WcsReset() { RotaryWcs = wcs_tp(); }
    } wcsReset;
    AfxGetProfile().WriteProfileInt("WCS", "Rot. Axis", 2);
    COrnvikApp::WriteProfileDouble("WCS", "Rot. Origin X", 10.0);
    COrnvikApp::WriteProfileDouble("WCS", "Rot. Origin Y", 4.0);
    RotaryWcs.LoadFromProfile();
    // The rotation's origin lies on the stage, so the target is the centre and the offset (2, 0)
    // simply turns: 90 degrees gives (0, 2) and -90 gives (0, -2). The distance stays 2, outside
    // the zone of 1, so no case closes the window.
    Report(12.0, 4.0, -2.0);
    Command(ID_ROBOT_STAGE_START);
    ASSERT_NE(m_frame->Machine().GetDccTarget(), nullptr);
    const struct {
        int row;
        double r;
        const char *dx, *dy;
    } cases[] = {{2, 0.0, "2.000", "0.000"}, {2, 90.0, "0.000", "2.000"}, {2, -90.0, "0.000", "-2.000"},
                 {7, 90.0, "2.000", "0.000"}};  // a damaged row turns nothing
    for (const auto& c : cases) {
        SCOPED_TRACE(c.r);
        AfxGetProfile().WriteProfileInt("WCS", "Rot. Axis", c.row);
        // The changed row takes effect through this load, so it has to come before the report that
        // refreshes the window.
        RotaryWcs.LoadFromProfile();
        Report(12.0, 4.0, -2.0, c.r);
        EXPECT_EQ(Shown(CDccTargetDlg::IDC_DX), c.dx);
        EXPECT_EQ(Shown(CDccTargetDlg::IDC_DY), c.dy);
        EXPECT_EQ(Shown(CDccTargetDlg::IDC_DZ), "0.000");
    }
}
