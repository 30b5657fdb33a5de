// The main window's windows that lead the machine to a target (the Target window of the robot stage and
// its arrival), the DCC options, the motor bar, the read-outs and the prompt line, and what the position
// reports show in them.
#include <cmath>
#include "framework/core/profile.h"
#include "framework/gui/msgbox.h"
#include "framework/core/stringtable.h"
#include "framework/core/trace.h"
#include "ornvik/machine/dccoptionsdlg.h"
#include "ornvik/geometry/pcs.h"
#include "ornvik/machine/dcctargetdlg.h"
#include "ornvik/machine/motionmapdlg.h"
#include "ornvik/machine/movetag.h"
#include "ornvik/machine/machinetarget.h"
#include "ornvik/machine/records/motionhooks.h"
#include "ornvik/machine/records/pmacarray.h"
#include "ornvik/model/enttp.h"
#include "ornvik/model/mainobject.h"
#include "ornvik/machine/records/pmacpt.h"
#include "ornvik/probe/stylusdb.h"
#include "ornvik/program/editvalue.h"
#include "ornvik/machine/records/pmacarray.h"
#include "ornvik/model/systemstate.h"
#include "mainwnd.h"
#include "mainwndautofeature.h"
#include "controls/stagera/stageraids.h"
#include "ornvik/graphics/capturedatapoint.h"
#include "ornvik/graphics/capturedatapoint.h"
#include "ornvik.h"

namespace {
constexpr UINT kReturnToStaging = 1646;
constexpr UINT kMoveToEntryPoint = 59202, kTeachToExitPoint = 59201;
constexpr int kReasonDriveTo = 40;
constexpr UINT kMotorsOnDisplayMs = 500;
// Compared with the absolute rotary difference in DriveToTarget; a difference equal to it still
// counts as no turn.
constexpr double kAngleWithoutAsking = 0.0045;
constexpr int kIpSound = 2;

constexpr UINT kStepAndRepeatPrompt = 2507;

// The drive-to window's calls on the main window.
class CDriveToOnMainWnd : public CDriveToHost {
public:
    explicit CDriveToOnMainWnd(MainWnd& wnd) : m_wnd(wnd) {}
    bool IsDccMode() const override { return m_wnd.IsDccMode(); }
    void DriveToTarget(const double* t, double r) override { m_wnd.DriveToTarget(t, r); }
    void RecordDriveIp(const double* t) override { m_wnd.RecordDriveIp(t); }
    void CaptureDataPoint() override { m_wnd.CaptureDataPoint(); }
    bool EditStepAndRepeat(double step[3]) override {
        CEditValue dlg(&m_wnd);
        dlg.SetMessageId(kStepAndRepeatPrompt);
        dlg.m_dX = step[0];
        dlg.m_dY = step[1];
        dlg.m_dZ = step[2];
        if (dlg.DoModal() != IDOK) return false;
        step[0] = dlg.m_dX;
        step[1] = dlg.m_dY;
        step[2] = dlg.m_dZ;
        return true;
    }
    // Posted, not called, because OnTargetHoming frees the drive-to window, and that window's own
    // code is still running when it asks to be closed.
    void CloseDriveTo() override { m_wnd.PostCommand(ID_TARGET_HOMING); }

private:
    MainWnd& m_wnd;
};

// The capture dialog's calls on the main window.
class CCaptureOnMainWnd : public CCaptureHost {
public:
    explicit CCaptureOnMainWnd(MainWnd& wnd) : m_wnd(wnd) {}
    void GetMachinePosition(double out[3]) const override {
        for (int i = 0; i < 3; ++i) out[i] = m_wnd.m_dCurrentPoint[i];
    }
    double GetStylusRadius() const override { return m_wnd.GetCurrentStylusRadius(); }
    double GetStandOff() const override { return standOff; }
    bool ProbeAlong(const double approach[3], const double end[3]) override { return m_wnd.ProbeAlong(approach, end); }

private:
    MainWnd& m_wnd;
};
constexpr int kReasonCaptureMotors = 15, kReasonCaptureDcc = 3, kReasonCaptureJoystick = 2;
constexpr UINT kIdle = 57345;
constexpr short kLatchSoftLimits = 10, kLastTargetX = 11;
}  // namespace

void MainWnd::CloseDccTarget() {
    CDccTargetDlg::DestroyActive();
    m_pTargetDlg = nullptr;
}

// Gives back a fresh window, closing an open one first so that no two lead the operator at once.
// The caller still has to set the zone, arrival message and target and show it; the reference is
// good only until the next CloseDccTarget.
CDccTargetDlg& MainWnd::OpenDccTarget() {
    CloseDccTarget();
    // The hook is set on the class and captures this, so it relies on the main window still
    // existing when it runs. Its call with 10 goes ahead of the reads with 11, 12 and 13, which
    // fill LastMoveTarget for X, Y and Z.
    CDccTargetDlg::SetContinueHook([this] {
        m_Stagera.GetSoftLimits(kLatchSoftLimits);
        for (short axis = 0; axis < 3; ++axis) LastMoveTarget[axis] = m_Stagera.GetSoftLimits(kLastTargetX + axis);
    });
    auto* target = new CDccTargetDlg(this);
    m_pTargetDlg = target;
    return *target;
}

// A window its Cancel closed counts as closed.
void MainWnd::OnRobotStage(UINT nID) {
    if (CDccTargetDlg* open = GetDccTarget(); open && open->IsWindow()) {
        CloseDccTarget();
        return;
    }
    CDccTargetDlg& target = OpenDccTarget();
    target.SetZone(CDccTargetDlg::kDefaultZone);
    // The command picks the message, and OnRobotStageArrival picks the recorded step from that
    // message, so the two tests must stay in agreement.
    target.SetArrivalMessage(nID == ID_ROBOT_STAGE_END ? WM_ROBOT_STAGE_END : WM_ROBOT_STAGE_START);
    target.SetTarget(COrnvikApp::GetProfileDouble("SYSTEM SETTINGS", "Robot Stage X", 0.0),
                     COrnvikApp::GetProfileDouble("SYSTEM SETTINGS", "Robot Stage Y", 0.0),
                     COrnvikApp::GetProfileDouble("SYSTEM SETTINGS", "Robot Stage Z", 0.0), 0.0, kReturnToStaging,
                     systemState.machineFlags.TestBits(CMMflags::RotaryAxis));
    target.UpdatePosition(m_dCurrentPoint[0], m_dCurrentPoint[1], m_dCurrentPoint[2], m_dMachineRotary);
    target.ShowWindow(SW_SHOWNOACTIVATE);
    SetFocus();
}

// The window posts its arrival with every report inside the zone: only the first one records the step.
LRESULT MainWnd::OnRobotStageArrival(UINT message) {
    if (!GetDccTarget()) return 0;
    // Closed before the step is created, so an arrival already waiting in the queue finds no
    // window and ends at the test above.
    CloseDccTarget();
    const UINT command = message == WM_ROBOT_STAGE_END ? UINT(ID_ROBOT_STAGE_END) : UINT(ID_ROBOT_STAGE_BEGIN_STEP);
    if (ent_tp* step = CreateCommandFeature(command, 0.0, CString())) OutputFeature(step);
    return 0;
}

// The dialog edits copies, so Cancel changes nothing. OK stores the values in the live settings
// and the profile, and then passes them either to the machine during an automatic run or to the
// path being taught.
void MainWnd::OnDccOptions() {
    CDccOptionsDlg dlg(m_Stagera, this);
    dlg.m_dTraverseSpeed = traverseSpeed;
    dlg.m_dProbingSpeed = probingSpeed;
    dlg.m_dOverTravel = overTravel;
    dlg.m_dStandOff = standOff;
    dlg.m_dBackOff = backOff;
    dlg.m_bBlending = systemState.blending;
    if (dlg.DoModal() != IDOK) return;
    if (dlg.ShowsBackOff()) {
        backOff = dlg.m_dBackOff;
        if (m_MotorBar.IsWindow()) {
            m_MotorBar.FillBackOffList();
            m_MotorBar.SelectBackOff(backOff);
        }
    }
    traverseSpeed = dlg.m_dTraverseSpeed;
    probingSpeed = dlg.m_dProbingSpeed;
    overTravel = dlg.m_dOverTravel;
    standOff = dlg.m_dStandOff;
    systemState.blending = dlg.m_bBlending;
    WriteDccSetting("Traverse Speed", traverseSpeed);
    WriteDccSetting("Probing Speed", probingSpeed);
    WriteDccSetting("OverTravel", overTravel);
    WriteDccSetting("StandOff", standOff);
    AfxGetProfile().WriteProfileInt("DCC Settings", "Blending", systemState.blending);
    // The back-off travels through SetTraverseSpeed with its sign turned, 2.5 going out as -2.5.
    // During a run the traverse speed itself follows it below.
    if (dlg.ShowsBackOff()) {
        WriteDccSetting("Back Off", backOff);
        SetTraverseSpeed(-backOff);
    }
    if (autoRunActive > 0) {
        SetTraverseSpeed(traverseSpeed);
        SetProbingSpeed(probingSpeed);
        return;
    }
    // The path of the feature being taught carries the change.
    if (!pendingPath) pendingPath = new CPmacArray;
    pendingPath->AddAttrib(-1, probingSpeed, traverseSpeed, overTravel, standOff, systemState.blending);
}

void MainWnd::RefreshMotorBar() {
    if (m_MotorBar.IsWindow() && m_MotorBar.IsWindowVisible()) m_MotorBar.UpdateStatus();
}

void MainWnd::UpdateMachineWindows(const double* shown, double r) {
    if (!m_machine.m_workerThreads.empty()) m_machine.SyncDigitalCell(false);
    RefreshMotorBar();
    if (systemState.machineFlags.TestBits(CMMflags::FullDro) && m_FullDroBar.IsWindow()) {
        // Slot 0 stands for the machine system, so the values are copied as they are; the bar's
        // own m_bMcs switch does the same. With slot 2 and the switch off they are converted
        // through slot 2 instead.
        if (CurrentPcsSlot == 0 || m_FullDroBar.m_bMcs)
            for (int axis = 0; axis < 3; ++axis) m_FullDroBar.m_dPosition[axis] = shown[axis];
        else
            McsToPcs(m_FullDroBar.m_dPosition, shown, CurrentPcsSlot, 1);
        m_FullDroBar.m_dRotary = r;
        m_FullDroBar.UpdateValues(false);
    }
    if (m_pDriveTo && m_pDriveTo->IsWindow())
        m_pDriveTo->UpdatePosition(shown[0], shown[1], shown[2], r);
    if (CDroDlg* dro = CDroDlg::s_pActive) {
        dro->SetPosition(shown, m_GraphicWin.m_ViewPreset);
        dro->UpdateValues();
    }
    if (CDccTargetDlg* target = GetDccTarget(); target && target->IsWindow())
        target->UpdatePosition(shown[0], shown[1], shown[2], r);
}

void MainWnd::OnViewMotionMap() {
    CMotionMapDlg dlg(pendingPath, &session.Hits(), this);
    dlg.DoModal();
}

// The full read-out takes the place of the small one while its option is on.
void MainWnd::OnViewDro() {
    if (systemState.machineFlags.TestBits(CMMflags::FullDro))
        systemState.droOn = 0;
    else
        systemState.droOn = !systemState.droOn;
    ShowDro();
}

// Brings the window into line with droOn: it opens it, closes it or, where both already agree,
// leaves it alone. Callers change the flag first.
void MainWnd::ShowDro() {
    if (systemState.droOn && !CDroDlg::s_pActive) {
        auto* dro = new CDroDlg(this, ID_VIEW_DRO);
        if (!CDroDlg::s_pActive) {
            delete dro;
        } else {
            dro->ShowWindow(SW_SHOWNOACTIVATE);
            dro->SetPosition(m_dCurrentPoint, m_GraphicWin.m_ViewPreset);
            dro->UpdateValues();
            SetFocus();
        }
    } else if (!systemState.droOn && CDroDlg::s_pActive) {
        // The local copy is needed because DestroyWindow may clear s_pActive, and the object still
        // has to be deleted afterwards.
        CDroDlg* dro = CDroDlg::s_pActive;
        dro->DestroyWindow();
        delete dro;
        systemState.droOn = 0;
    }
    m_GraphicWin.Invalidate();
}

// Text is dropped, not kept for later, while a run is paused. ShowPromptId and WritePrompt do not
// make this test.
void MainWnd::ShowPrompt(const CString& text) {
    if (!m_programRun.m_bPause) WritePrompt(text);
}

void MainWnd::ShowPromptId(UINT stringId) { WritePrompt(AfxLoadString(stringId)); }

// The measuring code clears its hits with an empty prompt while its command goes on, so the empty prompt
// clears the shown number of hits still required, not the session's.
void MainWnd::WritePrompt(const CString& text) {
    if (!m_StatusWnd.IsWindow()) return;
    if (text.IsEmpty()) m_StatusWnd.SetCount(-1);
    m_StatusWnd.SetStatusText(text.IsEmpty() ? AfxLoadString(kIdle) : text);
}

// Works as a toggle: an existing window is destroyed before its object is freed, and the call ends
// there.
void MainWnd::OnTargetHoming() {
    if (m_pDriveTo) {
        if (m_pDriveTo->IsWindow()) m_pDriveTo->DestroyWindow();
        m_pDriveTo.reset();
        return;
    }
    if (!m_pDriveToHost) m_pDriveToHost = std::make_unique<CDriveToOnMainWnd>(*this);
    m_pDriveTo = std::make_unique<CDriveToDlg>(*m_pDriveToHost, this);
    m_pDriveTo->UpdatePosition(m_dCurrentPoint[0], m_dCurrentPoint[1], m_dCurrentPoint[2], m_dMachineRotary);
    m_pDriveTo->ShowWindow(SW_SHOW);
}

// Takes the target in the current coordinate system; GetMachineTarget turns it, with the present
// stylus and wobble state, into the machine position to move to. If the motors do not come on,
// nothing moves and the mode stays as it was.
void MainWnd::DriveToTarget(const double* t, double r) {
    if (!SwitchMotors(kReasonDriveTo, 1, kMotorsOnDisplayMs)) return;
    // Read before the switch to DCC, otherwise the end of the method could not tell whether the
    // joystick has to be given back.
    const bool wasDcc = m_Stagera.IsDCC() != 0;
    ActivateModeDCC(kReasonDriveTo);
    CPmacPt ip(CPmacPt::kIP);
    for (int axis = 0; axis < 3; ++axis) ip.position[axis] = t[axis];
    ip.pcsSlot = CurrentPcsSlot;
    ip.rotary = r;
    ip.stylus = TheStylusDb().GetCurrentId();
    ip.wobble = MotionWobbleActive();
    double x = 0.0, y = 0.0, z = 0.0, rotary = 0.0;
    GetMachineTarget(*this, ip, nullptr, x, y, z, rotary);
    SetTraverseSpeed(traverseSpeed);
    const bool rotaryTable = systemState.machineFlags.TestBits(CMMflags::RotaryAxis);
    // The question comes up only with wobble active and a turn above the limit: going from 10 to
    // 15 asks, going from 10 to 10.003 does not. Yes skips this move, so only the rotary move
    // below can follow.
    if (!MotionWobbleActive() || std::fabs(r - m_dMachineRotary) <= kAngleWithoutAsking ||
        AfxMessageBoxCaption("Adjust Angle only?!", "DCC Note", MB_YESNO | MB_ICONQUESTION) == IDNO)
        PerformMove(kStandOffMove, x, y, z, 0.0, 0.0, 0.0);
    if (rotaryTable) PerformMove(kRotaryMove, x, y, z, r, 0.0, 0.0);
    if (!wasDcc) ActivateModeJOY(kReasonDriveTo);
}

void MainWnd::CaptureDataPoint() {
    CCaptureOnMainWnd host(*this);
    CCaptureDataPoint dlg(host, this);
    dlg.DoModal();
}

// Both points are in machine coordinates. The approach point is handed to OnPoint before readiness
// is checked, so it has been passed on even when the result is false. True says that the moves
// were issued, not that the probe touched anything.
bool MainWnd::ProbeAlong(const double approach[3], const double end[3]) {
    const MainObject* program = GetProgramObject(1);
    const int stylus = TheStylusDb().GetCurrentId();
    // The whole part is the next feature number and the millionths are the stylus: highest feature
    // 41 and stylus 3 give 42.000003, and without a program 1.000003. The floor below takes the 42
    // back out for the move tags.
    const double tag = (program ? program->GetMaxFeatureNumber() : 0) + 1 + stylus * 0.000001;
    OnPoint(approach[0], approach[1], approach[2], 0.0, kPointIntermediate, tag, 0.0, 0.0, 1.0);
    if (!CheckDccReady()) return false;
    SwitchMotors(kReasonCaptureMotors, 1, kMotorsOnDisplayMs);
    ActivateModeDCC(kReasonCaptureDcc);
    // Each point in the current system, stamped with the stylus, gives the machine's command position.
    auto commandPosition = [&](int kind, const double* machine, double& x, double& y, double& z) {
        CPmacPt pt(kind);
        McsToPcs(pt.position, machine, CurrentPcsSlot, 1);
        pt.pcsSlot = CurrentPcsSlot;
        pt.stylus = stylus;
        double r = 0.0;
        GetMachineTarget(*this, pt, nullptr, x, y, z, r);
    };
    double ax = 0.0, ay = 0.0, az = 0.0, ex = 0.0, ey = 0.0, ez = 0.0;
    const unsigned base = unsigned(std::lround(std::floor(tag)));
    commandPosition(CPmacPt::kIP, approach, ax, ay, az);
    SetTraverseSpeed(traverseSpeed);
    // The three moves share base and stylus and differ in the index 0, 1 and 2, which tells
    // approach, measuring move and return apart.
    PerformMove(kStandOffMove, ax, ay, az, 0.0, 0.0, MakeMoveTag(base, 0, stylus));
    commandPosition(CPmacPt::kMP, end, ex, ey, ez);
    SetProbingSpeed(probingSpeed);
    PerformMove(kMeasureMove, ex, ey, ez, 0.0, 0.0, MakeMoveTag(base, 1, stylus));
    PerformMove(kStandOffMove, ax, ay, az, 0.0, 0.0, MakeMoveTag(base, 2, stylus));
    // The joystick comes back once the machine stands at the approach point again, not while it probes.
    m_nJoystickReason = kReasonCaptureJoystick;
    PerformMove(kHoldMove, ax, ay, az, 0.0, CMainWndAutoFeatureHost::kHoldJoystickAfterPath, 0.0);
    return true;
}

void MainWnd::RecordDriveIp(const double* t) {
    if (!pendingPath) pendingPath = new CPmacArray;
    pendingPath->AddIP(t[0], t[1], t[2], 0.0, CurrentPcsSlot, TheStylusDb().GetCurrentId());
    if (systemState.beeperOn && !PlayProbeSound(kIpSound)) PlaySystemSound("IPPoint");
    FlashIpRecorded();
}

bool MainWnd::IsInsertPositionActive() const { return m_bInsertActive; }

// Finds the nearest step with a motion path on one side of the insert position; the step at the
// index itself counts as before it. With paths on steps 1, 3 and 4 and index 2, next = false keeps
// 1 and stops at 3, while next = true passes 1 and stops with 3.
ent_tp* MainWnd::InsertMotionFeature(bool next) const {
    const MainObject* program = GetProgramObject(1);
    if (!program) return nullptr;
    ent_tp* found = nullptr;
    int index = 0;
    program->ForEachStep([&](ent_tp& step) {
        // Counted ahead of the path test, because the insert index counts steps without a path
        // too.
        const bool after = index++ > m_nInsertIndex;
        if (!step.motionPath || step.motionPath->GetSize() == 0) return true;
        if (after != next) return !after;
        found = &step;
        return !next;
    });
    return found;
}

// Leads to where the previous motion ended, and does nothing if there is none. An open target
// window is taken over with its zone, message and target replaced; arrival there is answered by
// OnDccTargetMessage.
void MainWnd::ShowInsertTarget() {
    const ent_tp* previous = InsertMotionFeature(false);
    const CPmacPt* last = previous ? previous->motionPath->GetLastPt() : nullptr;
    if (!last) return;
    CDccTargetDlg& target = GetDccTarget() ? *GetDccTarget() : OpenDccTarget();
    target.SetZone(0.0);
    target.SetArrivalMessage(WM_DCC_TARGET);
    double t[3];
    // The point keeps the slot it was recorded in, which need not be the current one, while the
    // target window works in machine coordinates.
    PcsToMcs(t, last->position, std::int16_t(last->pcsSlot), 1);
    target.SetTarget(t[0], t[1], t[2], last->rotary, kMoveToEntryPoint,
                     systemState.machineFlags.TestBits(CMMflags::RotaryAxis));
    target.ShowWindow(SW_SHOWNOACTIVATE);
}

// Second half of what ShowInsertTarget began: from the entry point on to the first SO point of the
// next motion. With dccSetting at zero it ends after closing the window.
LRESULT MainWnd::OnDccTargetMessage(WPARAM, LPARAM) {
    CloseDccTarget();
    if (!dccSetting) return 1;
    // These values stay in force when there is no later path or it has no SO point: machine zero
    // at the present rotary angle.
    double t[3] = {0.0, 0.0, 0.0};
    double r = m_dMachineRotary;
    const ent_tp* next = InsertMotionFeature(true);
    if (const CPmacPt* so = next ? next->motionPath->GetFirstSO() : nullptr) {
        PcsToMcs(t, so->position, std::int16_t(so->pcsSlot), 1);
        r = so->rotary;
    }
    CDccTargetDlg& target = OpenDccTarget();
    target.SetZone(0.0);
    target.SetArrivalMessage(WM_DCC_TARGET_EXIT);
    target.SetTarget(t[0], t[1], t[2], r, kTeachToExitPoint, systemState.machineFlags.TestBits(CMMflags::RotaryAxis));
    target.ShowWindow(SW_SHOWNOACTIVATE);
    return 1;
}
