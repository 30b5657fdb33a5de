// The windows that lead the simulated machine to a target, driven as the operator drives them and watched
// while the machine moves.
#include <cstdlib>
#include <set>
#include "framework/core/profile.h"
#include "ornvik/geometry/pcs.h"
#include "ornvik/graphics/capturedatapoint.h"
#include "ornvik/program/editvalue.h"
#include "ornvik/machine/dcctargetdlg.h"
#include "ornvik/machine/drivetodlg.h"
#include "ornvik/machine/records/motionhooks.h"
#include "ornvik/machine/records/pmacarray.h"
#include "ornvik/machine/records/pmacpt.h"
#include "ornvik/model/systemstate.h"
#include "operator.h"
#include "simmeasuretest.h"

namespace {
// Text of the newest step in program object 1. A missing object, a missing list and an empty list
// all give an empty string, so a test's comparison fails instead of reading through null.
CString LastStepText(const MainWnd& wnd) {
    const MainObject* program = wnd.Document().GetProgramObject(1);
    if (!program || !program->steps || program->steps->IsEmpty()) return CString();
    return static_cast<ent_tp*>(program->steps->GetTail())->GetStepText();
}
}  // namespace

// Saves and restores the global display precision round each test, since the tests change it and
// it would otherwise carry over into the next one.
class SimTargetTest : public SimMeasureTest {
protected:
    void SetUp() override {
        SimMeasureTest::SetUp();
        // Saved without asking whether the base's SetUp failed, because TearDown runs in that case
        // too and writes this value back.
        m_savedPrecision = displayPrecision;
    }
    void TearDown() override {
        displayPrecision = m_savedPrecision;
        SimMeasureTest::TearDown();
    }
    // Reads a distance back from the target window as a number. With the window closed the text
    // stays empty and the result is 0, so a caller that must tell the two apart checks for the
    // window first.
    double ShownValue(int id) const {
        CString text;
        if (CDccTargetDlg* target = m_frame->Machine().GetDccTarget()) target->GetDlgItemText(id, text);
        return std::atof(text.c_str());
    }

    int m_savedPrecision = 0;
};

TEST_F(SimTargetTest, TheRobotStageInMetricFollowsTheMachineInMillimetresAndRecordsItsArrival) {
    const Vec stage{10.0, 10.0, 8.0};
    // The stage is written in inches, before the metric flag is set; the flag changes what the
    // window shows, not these values.
    COrnvikApp::WriteProfileDouble("SYSTEM SETTINGS", "Robot Stage X", stage.x);
    COrnvikApp::WriteProfileDouble("SYSTEM SETTINGS", "Robot Stage Y", stage.y);
    COrnvikApp::WriteProfileDouble("SYSTEM SETTINGS", "Robot Stage Z", stage.z);
    systemState.generalFlags.SetBits(Bitflags::Metric, true);
    displayPrecision = 3;
    ASSERT_TRUE(MoveTo({stage.x + 3.0, stage.y, stage.z}));
    // The condition never holds, so this lets the machine run for the full time instead of waiting
    // for an event.
    RunUntil([] { return false; }, 400);  // the control's next report

    Command(ID_ROBOT_STAGE_START);
    ASSERT_NE(m_frame->Machine().GetDccTarget(), nullptr);
    // The machine stands 3 in from the stage along X, and 3 * 25.4 = 76.2; a window still in
    // inches would show 3.
    EXPECT_NEAR(ShownValue(CDccTargetDlg::IDC_DX), 76.2, 0.003);
    EXPECT_NEAR(ShownValue(CDccTargetDlg::IDC_DY), 0.0, 0.003);

    // The machine drives in; the window shows the distance going down until it arrives 1 in away.
    std::set<int> seen;
    const int steps = m_frame->Document().GetProgramObject(1)->steps->GetCount();
    m_frame->SetTraverseSpeed(2.0);
    m_frame->Machine().PerformMove(2, stage.x, stage.y, stage.z, 0.0, 0.0, 0.0);
    ASSERT_TRUE(RunUntil([&] {
        // The window closes itself on arrival. Without this check the 0 read from a closed window
        // would become the smallest reading and break the test below.
        if (m_frame->Machine().GetDccTarget()) seen.insert(int(ShownValue(CDccTargetDlg::IDC_DX)));
        return m_frame->Machine().GetDccTarget() == nullptr;
    }, 30000));
    const Vec at = SimPosition();
    EXPECT_LE(at.x - stage.x, 1.0 + 0.2) << "arrival within a report's travel of the zone";
    EXPECT_GE(seen.size(), 3u) << "the window followed the move";
    // The last reading before arrival is at least 25.4, which int() cuts to 25.
    EXPECT_GE(*seen.begin(), 25) << "it arrived 1 in (25.4 mm) away, not 1 mm";
    EXPECT_EQ(m_frame->Document().GetProgramObject(1)->steps->GetCount(), steps + 1);
    EXPECT_EQ(LastStepText(*m_frame), "Move to Robot Staging area to begin.");
    // The window closes before the move is over, so the machine is let finish its way to the stage
    // before the test is torn down.
    ASSERT_TRUE(WaitInPosition());
}

// Opens the drive-to window in DCC mode over a shifted part system, so that part and machine
// coordinates of a target differ. The tests type targets in part coordinates and use Machine to
// get the point where the machine must then stand.
class SimDriveToTest : public SimTargetTest {
protected:
    void SetUp() override {
        SimTargetTest::SetUp();
        if (HasFatalFailure()) return;
        displayPrecision = 4;
        // A part system away from the machine zero.
        PcsTable[kSlot].origin[0] = 2.0;
        // The three offsets differ, so swapped axes would show. The part point (10, 8, 6), for
        // example, lies at (12, 11, 6.5) on the machine.
        PcsTable[kSlot].origin[1] = 3.0;
        PcsTable[kSlot].origin[2] = 0.5;
        PcsTable[kSlot].SetComplete();
        CurrentPcsSlot = kSlot;
        m_frame->Settings().m_bDcc = 1;  // DCC moves allowed
        // The control reports the mode with its next status; a move sent before would find it in joystick mode.
        ASSERT_TRUE(RunUntil([&] { return m_frame->m_Stagera.IsDCC() != 0; }, 10000)) << "in DCC mode";
        m_frame->SendMessage(WM_COMMAND, ID_TARGET_HOMING, 0);
        m_dlg = m_frame->Machine().GetDriveTo();
        ASSERT_NE(m_dlg, nullptr);
        AfxPumpUntilIdle();
    }
    void TearDown() override {
        // Empty hooks replace those of the wobble test, which would otherwise stay in force for
        // later tests.
        SetMotionHooks(MotionHooks());
        // The command that opened the window also closes it, so it is sent only while the window
        // is open; m_frame may be null after a failed SetUp.
        if (m_frame && m_frame->Machine().GetDriveTo()) m_frame->SendMessage(WM_COMMAND, ID_TARGET_HOMING, 0);
        ResetPcsTable(false);
        CurrentPcsSlot = 0;
        // Clears the rotary axis flag, which one of the tests sets.
        systemState.machineFlags.SetWord(0);
        SimTargetTest::TearDown();
    }
    // Types the target in whatever units and system the window is set to. Six decimals keep the
    // rounding far below the 1e-4 that DrivesTo allows.
    void Enter(double x, double y, double z) {
        Type(m_dlg, CDriveToDlg::IDC_TARGET_X, FormatString("%.6f", x).c_str());
        Type(m_dlg, CDriveToDlg::IDC_TARGET_Y, FormatString("%.6f", y).c_str());
        Type(m_dlg, CDriveToDlg::IDC_TARGET_Z, FormatString("%.6f", z).c_str());
    }
    // Presses the button and waits until the machine stands still at the machine point.
    bool DrivesTo(const char* button, Vec machine) {
        if (!PressCaption(m_dlg, button)) return false;
        // Both conditions are needed: InPosition alone could hold before the move has begun, and
        // the position alone could match while the machine is still moving.
        const bool arrived = RunUntil([&] {
            const Vec at = SimPosition();
            return std::fabs(at.x - machine.x) + std::fabs(at.y - machine.y) + std::fabs(at.z - machine.z) < 1e-4 &&
                   InPosition();
        }, 30000);
        const Vec at = SimPosition();
        if (!arrived)
            ADD_FAILURE() << "stopped at " << at.x << " " << at.y << " " << at.z << ", last target " << LastMoveTarget[0]
                          << " " << LastMoveTarget[1] << " " << LastMoveTarget[2];
        return arrived;
    }
    Vec Machine(double x, double y, double z) {
        const double pcs[3] = {x, y, z};
        double m[3];
        PcsToMcs(m, pcs, kSlot, 1);
        return {m[0], m[1], m[2]};
    }

    static constexpr std::int16_t kSlot = 9;
    CDriveToDlg* m_dlg = nullptr;
};

TEST_F(SimDriveToTest, ATargetInThePartSystemIsTheSameInInchesAndMillimetres) {
    EXPECT_EQ(Read(m_dlg, CDialogDefault::IDC_NOTE),
              "Enter the Target Position in PCS values.\nPress <DCC Move> or <Move / Set IP> to execute motion.");
    PressCaption(m_dlg, "&Absolute");
    PressCaption(m_dlg, "Current &PCS");
    Enter(10.0, 8.0, 6.0);
    ASSERT_TRUE(DrivesTo("&DCC Move", Machine(10.0, 8.0, 6.0)));
    RunUntil([] { return false; }, 400);
    EXPECT_NEAR(std::atof(Read(m_dlg, CDriveToDlg::IDC_CURRENT_X).c_str()), 10.0, 2e-4) << "the report follows";
    EXPECT_EQ(ProfileText("SYSTEM SETTINGS", "TargetMcsPcs"), "1");

    // Moves away first; otherwise the machine would already stand at the next target, and DrivesTo
    // would succeed without any motion.
    ASSERT_TRUE(MoveTo({5.0, 5.0, 7.0}));
    systemState.generalFlags.SetBits(Bitflags::Metric, true);
    Enter(10.0 * 25.4, 8.0 * 25.4, 6.0 * 25.4);
    ASSERT_TRUE(DrivesTo("&DCC Move", Machine(10.0, 8.0, 6.0)));

    PressCaption(m_dlg, "M&CS");
    const Vec m = Machine(10.0, 8.0, 6.0);
    ASSERT_TRUE(MoveTo({5.0, 5.0, 7.0}));
    // The machine point (12, 11, 6.5) is typed as 304.8, 279.4 and 165.1.
    Enter(m.x * 25.4, m.y * 25.4, m.z * 25.4);
    ASSERT_TRUE(DrivesTo("&DCC Move", m)) << "machine coordinates in millimetres";
}

TEST_F(SimDriveToTest, RelativeZeroWithMoveSetIpRecordsAnIpWhereTheMachineStands) {
    ASSERT_TRUE(MoveTo({12.0, 9.0, 7.0}));
    RunUntil([] { return false; }, 400);
    PressCaption(m_dlg, "&Relative");
    // Compares only the start of the text, so the number of decimals shown does not matter.
    EXPECT_EQ(Read(m_dlg, CDriveToDlg::IDC_TARGET_X).Left(3), "0.0");
    const int before = m_frame->Document().pendingPath ? m_frame->Document().pendingPath->GetSize() : 0;
    // The machine is already at this point, so the arrival proves little here; the recorded point
    // checked below is what matters.
    ASSERT_TRUE(DrivesTo("Move / Set &IP", {12.0, 9.0, 7.0}));
    ASSERT_NE(m_frame->Document().pendingPath, nullptr);
    ASSERT_EQ(m_frame->Document().pendingPath->GetSize(), before + 1);
    const CPmacPt* ip = m_frame->Document().pendingPath->PointAt(before);
    ASSERT_NE(ip, nullptr);
    EXPECT_TRUE(ip->IsKind(CPmacPt::kIP));
    double at[3];
    // The point is kept in the coordinates of its own slot, so it is converted before comparing:
    // part (10, 6, 6.5) is machine (12, 9, 7).
    PcsToMcs(at, ip->position, std::int16_t(ip->pcsSlot), 1);
    EXPECT_NEAR(at[0], 12.0, 2e-4);
    EXPECT_NEAR(at[1], 9.0, 2e-4);
    EXPECT_EQ(m_frame->m_StatusWnd.GetStatusText(), "IP Recorded");
}

TEST_F(SimDriveToTest, StepAndRepeatRaisesTheTargetAfterEachMove) {
    PressCaption(m_dlg, "&Absolute");
    PressCaption(m_dlg, "Activate");
    // "Setup" asks for the step; Cancel there takes it away again.
    auto setUp = [&](bool ok) {
        // The responder lives only as long as this one press of "Setup". The same step is typed
        // whether or not OK follows, so after Cancel a typed value must not count.
        CModalResponderScope answer([&](CModalRequest& request) {
            auto* edit = dynamic_cast<CEditValue*>(request.window);
            if (!edit) return INT_PTR(IDCANCEL);
            EXPECT_NE(Read(edit, CDialogDefault::IDC_NOTE).Find("step and repeat"), -1) << Read(edit, CDialogDefault::IDC_NOTE);
            Type(edit, 2643, "1.0");
            if (ok) {
                EXPECT_TRUE(PressCaption(edit, "OK"));
            }
            return INT_PTR(IDCANCEL);
        });
        EXPECT_TRUE(PressCaption(m_dlg, "Setup"));
    };
    setUp(true);
    Enter(6.0, 6.0, 6.0);
    for (int n = 0; n < 3; ++n) {
        ASSERT_TRUE(DrivesTo("&DCC Move", Machine(6.0 + n, 6.0, 6.0))) << n;
        // Nothing is typed between the moves. The first drives to X 6 and leaves 7 in the field,
        // the second drives to 7 and leaves 8, the third drives to 8 and leaves 9.
        EXPECT_NEAR(std::atof(Read(m_dlg, CDriveToDlg::IDC_TARGET_X).c_str()), 7.0 + n, 1e-9);
    }
    setUp(false);
    ASSERT_TRUE(DrivesTo("&DCC Move", Machine(9.0, 6.0, 6.0)));
    EXPECT_NEAR(std::atof(Read(m_dlg, CDriveToDlg::IDC_TARGET_X).c_str()), 9.0, 1e-9) << "no step after Cancel";
}

TEST_F(SimDriveToTest, WithTheWobbleSystemOnlyALargerAngleChangeAsks) {
    MotionHooks hooks;
    hooks.wobbleActive = [] { return true; };
    SetMotionHooks(hooks);
    // The kept rotary axis stands on the first target, which a turn of the table leaves where it is.
    const Vec pivot = Machine(7.0, 7.0, 6.0);
    AfxGetProfile().WriteProfileInt("WCS", "Rot. Axis", 2);
    COrnvikApp::WriteProfileDouble("WCS", "Rot. Origin X", pivot.x);
    COrnvikApp::WriteProfileDouble("WCS", "Rot. Origin Y", pivot.y);
    systemState.machineFlags.SetBits(CMMflags::RotaryAxis, true);
    PressCaption(m_dlg, "&Absolute");
    int asked = 0;
    CModalResponderScope answer([&](CModalRequest& request) {
        // Only this question is counted, but every window is answered with Yes.
        if (request.text == "Adjust Angle only?!" && request.caption == "DCC Note") ++asked;
        return INT_PTR(IDYES);
    });
    Enter(7.0, 7.0, 6.0);
    // The angle is given as a change from where the table stands now; four decimals are enough to
    // keep the 0.004.
    Type(m_dlg, CDriveToDlg::IDC_TARGET_R, FormatString("%.4f", m_frame->Machine().m_dMachineRotary + 0.004).c_str());
    ASSERT_TRUE(DrivesTo("&DCC Move", Machine(7.0, 7.0, 6.0)));
    EXPECT_EQ(asked, 0);

    const Vec before = SimPosition();
    Enter(8.0, 7.0, 6.0);
    Type(m_dlg, CDriveToDlg::IDC_TARGET_R, FormatString("%.4f", m_frame->Machine().m_dMachineRotary + 5.0).c_str());
    // Pressed directly and not through DrivesTo, because after Yes the machine must not go to the
    // X typed above, 1 in away.
    EXPECT_TRUE(PressCaption(m_dlg, "&DCC Move"));
    EXPECT_EQ(asked, 1);
    // Gives a wrongly started move time to show before the position is compared.
    RunUntil([] { return false; }, 600);
    EXPECT_NEAR(SimPosition().x, before.x, 1e-4) << "Yes adjusts the angle only";
}

TEST_F(SimDriveToTest, MpPointProbesDownTheSystemsZOntoTheBlockAndComesBack) {
    const Vec start{17.0, 11.0, 5.0};
    ASSERT_TRUE(MoveTo(start));
    RunUntil([] { return false; }, 400);
    const int pathBefore = m_frame->Document().pendingPath ? m_frame->Document().pendingPath->GetSize() : 0;
    bool captured = false;
    {
        CModalResponderScope answer([&](CModalRequest& request) {
            auto* dlg = dynamic_cast<CCaptureDataPoint*>(request.window);
            if (!dlg) return INT_PTR(IDCANCEL);
            EXPECT_TRUE(PressCaption(dlg, "PCS &Axis"));
            EXPECT_TRUE(PressCaption(dlg, "-Z"));
            // From Z 5 the search may reach down to 2, beyond the contact height of 3.05.
            Type(dlg, CCaptureDataPoint::IDC_MAX_SEARCH, "3.0");
            EXPECT_TRUE(PressCaption(dlg, "&Measurent Point"));
            captured = dlg->GetModalResult() == IDOK;
            return INT_PTR(IDCANCEL);
        });
        ASSERT_TRUE(m_dlg->GetDlgItem(CDriveToDlg::IDC_MP_POINT)->IsWindowEnabled());
        EXPECT_TRUE(PressCaption(m_dlg, "&MP Point"));
    }
    ASSERT_TRUE(captured);
    // Down onto the block's top (z = 3) with the ball of radius 0.05, then back to the approach point.
    double lowest = 1e9;
    const bool back = RunUntil([&] {
        const Vec at = SimPosition();
        lowest = std::min(lowest, at.z);
        // The machine starts at the height it must return to, so without the first condition the
        // wait would end before it has moved.
        return lowest < 4.0 && std::fabs(at.z - start.z) < 1e-4 && InPosition();
    }, 30000);
    ASSERT_TRUE(back) << "lowest " << lowest;
    EXPECT_NEAR(lowest, 3.05, 0.01);
    EXPECT_NEAR(SimPosition().x, start.x, 1e-4);
    ASSERT_NE(m_frame->Document().pendingPath, nullptr);
    EXPECT_EQ(m_frame->Document().pendingPath->GetSize(), pathBefore + 1) << "the approach point as an IP";
    EXPECT_EQ(ProfileText("Capture MP", "Method"), "1");
    EXPECT_TRUE(RunUntil([&] { return m_frame->m_Stagera.IsDCC() == 0; }, 5000)) << "back in joystick mode";
}

TEST_F(SimDriveToTest, AnXyzTargetOnTheBlocksTopIsTouchedOnceByTheMeasuringMoveAlone) {
    // A stand-off below the ball's radius (0.05): the approach point must still stay clear of the face.
    const double savedStandOff = standOff;
    standOff = 0.02;
    const Vec start{17.0, 11.0, 5.0};
    ASSERT_TRUE(MoveTo(start));
    RunUntil([] { return false; }, 400);
    // Marks the end of the log so far, so that only the moves for this point are compared later.
    const size_t logStart = MoveLogSize();
    bool captured = false;
    {
        CModalResponderScope answer([&](CModalRequest& request) {
            auto* dlg = dynamic_cast<CCaptureDataPoint*>(request.window);
            if (!dlg) return INT_PTR(IDCANCEL);
            EXPECT_TRUE(PressCaption(dlg, "&XYZ Target"));
            // The face point (17, 11, 3) in the part system.
            Type(dlg, CCaptureDataPoint::IDC_INPUT1, "15.0");
            Type(dlg, CCaptureDataPoint::IDC_INPUT2, "8.0");
            Type(dlg, CCaptureDataPoint::IDC_INPUT3, "2.5");
            Type(dlg, CCaptureDataPoint::IDC_MAX_SEARCH, "2.0");
            EXPECT_TRUE(PressCaption(dlg, "&Measurent Point"));
            captured = dlg->GetModalResult() == IDOK;
            return INT_PTR(IDCANCEL);
        });
        EXPECT_TRUE(PressCaption(m_dlg, "&MP Point"));
    }
    // Put back before the assertions below, as a failing ASSERT leaves the test at once and the
    // value is global.
    standOff = savedStandOff;
    ASSERT_TRUE(captured);
    // Height of the ball's centre at the approach point, 3.07: face, radius and stand-off. With
    // the stand-off alone it would be 3.02, and the ball would reach 0.03 into the block.
    const double approachZ = 3.0 + 0.05 + 0.02;
    double lowest = 1e9;
    const bool back = RunUntil([&] {
        const Vec at = SimPosition();
        lowest = std::min(lowest, at.z);
        // The machine also stops at the approach height on the way in. Having been below 3.06
        // shows that the touch at 3.05 is behind it and that this is the return.
        return lowest < approachZ - 0.01 && std::fabs(at.z - approachZ) < 1e-4 && InPosition();
    }, 30000);
    ASSERT_TRUE(back) << "lowest " << lowest << ", now " << SimPosition().z;
    EXPECT_NEAR(lowest, 3.05, 0.01) << "the ball's centre on the face";
    EXPECT_NEAR(SimPosition().x, start.x, 1e-4);
    // To the approach point clear of the face, down to the search end and back (where the control's own
    // retract after the hit may follow).
    std::vector<std::pair<CSimMachine::EMove, double>> moves;
    for (const CSimMachine::CLoggedMove& m : MoveLogFrom(logStart)) moves.push_back({m.kind, m.target.z});
    ASSERT_GE(moves.size(), 3u);
    const CSimMachine::EMove kinds[3] = {CSimMachine::EMove::Position, CSimMachine::EMove::Measure,
                                         CSimMachine::EMove::Position};
    // The heights are 3.07, 1.07 and 3.07. The log holds what a move aimed at, so the measuring
    // move shows the end of its search and not the height where it touched.
    const double targets[3] = {approachZ, approachZ - 2.0, approachZ};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(moves[i].first, kinds[i]) << i;
        EXPECT_NEAR(moves[i].second, targets[i], 1e-5) << i;
    }
}
