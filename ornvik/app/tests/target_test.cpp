// The Target window of the robot stage: what it shows of the distance to go, its arrival and the step
// the arrival records, against the fake controls.
#include <cstdlib>
#include "framework/core/profile.h"
#include "framework/gui/winapp.h"
#include "ornvik/machine/dcctargetdlg.h"
#include "ornvik/model/enttp.h"
#include "ornvik/model/mainobject.h"
#include "ornvik/model/systemstate.h"
#include "apptest.h"

namespace {
int StepCount(const MainWnd& wnd) {
    const MainObject* program = wnd.GetProgramObject(1);
    return program && program->steps ? program->steps->GetCount() : 0;
}

CString LastStepText(const MainWnd& wnd) {
    const MainObject* program = wnd.GetProgramObject(1);
    if (!program || !program->steps || program->steps->IsEmpty()) return CString();
    return static_cast<ent_tp*>(program->steps->GetTail())->GetStepText();
}
}  // namespace

class TargetTest : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        ASSERT_NE(Start(), nullptr);
        COrnvikApp::WriteProfileDouble("SYSTEM SETTINGS", "Robot Stage X", 10.0);
        COrnvikApp::WriteProfileDouble("SYSTEM SETTINGS", "Robot Stage Y", 4.0);
        COrnvikApp::WriteProfileDouble("SYSTEM SETTINGS", "Robot Stage Z", -2.0);
        m_savedFlags = systemState.generalFlags.GetWord();
        m_savedPrecision = displayPrecision;
        displayPrecision = 3;
        Report(0.0, 0.0, 0.0);  // the first report after start counts as zero
    }
    void TearDown() override {
        systemState.generalFlags.SetWord(m_savedFlags);
        systemState.machineFlags.SetWord(0);
        displayPrecision = m_savedPrecision;
        AppTest::TearDown();
    }
    void Command(UINT id) { m_frame->SendMessage(WM_COMMAND, id, 0); }
    void Report(double x, double y, double z, double r = 0.0) {
        m_frame->UpdateMachinePosition(x, y, z, r);
        AfxPumpUntilIdle();
    }
    CString Shown(int id) const {
        CString text;
        if (CDccTargetDlg* target = m_frame->GetDccTarget()) target->GetDlgItemText(id, text);
        return text;
    }

    DWORD m_savedFlags = 0;
    int m_savedPrecision = 0;
};

TEST_F(TargetTest, RobotStageInMetricShowsMillimetresAndArrivesOnTheInchPosition) {
    systemState.generalFlags.SetBits(Bitflags::Metric, true);
    Report(12.0, 4.5, -2.0);
    Command(ID_ROBOT_STAGE_START);
    CDccTargetDlg* target = m_frame->GetDccTarget();
    ASSERT_NE(target, nullptr);
    EXPECT_EQ(static_cast<CWnd*>(target), m_frame->m_pTargetDlg) << "the keys reach it";
    EXPECT_TRUE(target->IsWindowVisible());
    EXPECT_EQ(Shown(CDialogDefault::IDC_NOTE), "Return to Clear-to-Load Staging Position.");
    EXPECT_EQ(Shown(CDccTargetDlg::IDC_DX), "50.800");
    EXPECT_EQ(Shown(CDccTargetDlg::IDC_DY), "12.700");
    EXPECT_EQ(Shown(CDccTargetDlg::IDC_DZ), "0.000");
    EXPECT_EQ(Shown(CDccTargetDlg::IDC_DR), "0.0000°");
    EXPECT_FALSE(target->GetDlgItem(CDccTargetDlg::IDC_DR)->IsWindowEnabled()) << "no rotary table";

    // 0.99 in away is 25 mm: inside the zone of 1, which counts in inches.
    const int steps = StepCount(*m_frame);
    Report(10.0, 4.0 + 0.99, -2.0, 3.5);
    EXPECT_EQ(m_frame->GetDccTarget(), nullptr);
    EXPECT_EQ(m_frame->m_pTargetDlg, nullptr);
    EXPECT_EQ(StepCount(*m_frame), steps + 1);
    EXPECT_EQ(LastStepText(*m_frame), "Move to Robot Staging area to begin.");
}

TEST_F(TargetTest, EachRobotStageCommandArmsItsArrivalAndASecondUseOnlyCloses) {
    const struct {
        UINT command;
        UINT message;
        const char* listing;
    } cases[] = {
        {ID_ROBOT_STAGE_START, MainWnd::WM_ROBOT_STAGE_START, "Move to Robot Staging area to begin."},
        {ID_ROBOT_STAGE, MainWnd::WM_ROBOT_STAGE_START, "Move to Robot Staging area to begin."},
        {ID_ROBOT_STAGE_END, MainWnd::WM_ROBOT_STAGE_END, "Return to Staging Area."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.command);
        Report(0.0, 0.0, 0.0);
        Command(c.command);
        ASSERT_NE(m_frame->GetDccTarget(), nullptr);
        EXPECT_EQ(m_frame->GetDccTarget()->GetArrivalMessage(), c.message);
        EXPECT_DOUBLE_EQ(m_frame->GetDccTarget()->GetZone(), 1.0);
        EXPECT_EQ(Shown(CDccTargetDlg::IDC_DX), "-10.000");

        const int steps = StepCount(*m_frame);
        Command(c.command);
        EXPECT_EQ(m_frame->GetDccTarget(), nullptr) << "closed";
        Report(10.0, 4.0, -2.0);
        EXPECT_EQ(StepCount(*m_frame), steps) << "and records nothing";

        Command(c.command);
        // Reports come faster than the loop: every one inside the zone posts, one step is recorded.
        for (int n = 0; n < 3; ++n) m_frame->UpdateMachinePosition(10.0, 4.0, -2.0, 0.0);
        AfxPumpUntilIdle();
        EXPECT_EQ(m_frame->GetDccTarget(), nullptr);
        EXPECT_EQ(StepCount(*m_frame), steps + 1);
        EXPECT_EQ(LastStepText(*m_frame), c.listing);
    }
}

TEST_F(TargetTest, ContinueRefreshesTheLastTargetFromTheControlAndPostsTheArrival) {
    systemState.machineFlags.SetBits(CMMflags::RotaryAxis, true);
    Command(ID_ROBOT_STAGE_END);
    CDccTargetDlg* target = m_frame->GetDccTarget();
    ASSERT_NE(target, nullptr);
    EXPECT_TRUE(target->GetDlgItem(CDccTargetDlg::IDC_DR)->IsWindowEnabled());
    const int steps = StepCount(*m_frame);
    ClearControlLog();
    PressButton(target, CDccTargetDlg::IDC_CONTINUE);
    AfxPumpUntilIdle();
    EXPECT_EQ(ControlLog(), "table 29(10)\ntable 29(11)\ntable 29(12)\ntable 29(13)\n");
    EXPECT_EQ(m_frame->GetDccTarget(), nullptr);
    EXPECT_EQ(LastStepText(*m_frame), "Return to Staging Area.");
    EXPECT_EQ(StepCount(*m_frame), steps + 1);
}

TEST_F(TargetTest, WithoutAnArrivalMessageTheWindowOnlyShowsAndCancelCloses) {
    Report(1.0, 2.0, 3.0);
    CDccTargetDlg& target = m_frame->OpenDccTarget();
    target.SetTarget(1.0, 2.0, 3.0, 0.0, 0, false);
    target.UpdatePosition(1.0, 2.0, 3.0, 90.0);
    AfxPumpUntilIdle();
    ASSERT_EQ(m_frame->GetDccTarget(), &target);
    EXPECT_EQ(Shown(CDccTargetDlg::IDC_DR), "90.0000°");
    EXPECT_TRUE(target.IsWithinZone(1.5, 2.5, 3.5));
    EXPECT_FALSE(target.IsWithinZone(1.6, 2.6, 3.6));
    ClearControlLog();
    PressButton(&target, CDccTargetDlg::IDC_CONTINUE);
    AfxPumpUntilIdle();
    EXPECT_EQ(ControlLog(), CString()) << "Continue without an arrival does nothing";
    PressButton(&target, CDccTargetDlg::IDC_CANCEL);
    EXPECT_FALSE(target.IsWindow());
    Report(1.0, 2.0, 3.0);  // a closed window takes no report
    Command(ID_ROBOT_STAGE_START);
    ASSERT_NE(m_frame->GetDccTarget(), nullptr) << "a cancelled window does not take the command's close";
    EXPECT_TRUE(m_frame->GetDccTarget()->IsWindowVisible());
    m_frame->CloseDccTarget();
    EXPECT_EQ(CDccTargetDlg::s_pActive, nullptr);
}
