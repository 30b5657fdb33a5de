// The machine part's windows that lead the machine to a target: the Target window of insert mode and its
// paths, the drive-to window with its DCC move, its IP and the capture of a point.
#include "machinepart.h"
#include <cmath>
#include "framework/gui/msgbox.h"
#include "ornvik/geometry/pcs.h"
#include "ornvik/graphics/capturedatapoint.h"
#include "ornvik/machine/hosts/stagera.h"
#include "ornvik/machine/machinetarget.h"
#include "ornvik/machine/measureformachine.h"
#include "ornvik/machine/motionhost.h"
#include "ornvik/machine/programformachine.h"
#include "ornvik/machine/movetag.h"
#include "ornvik/machine/records/motionhooks.h"
#include "ornvik/machine/records/pmacarray.h"
#include "ornvik/machine/records/pmacpt.h"
#include "ornvik/machine/settingsformachine.h"
#include "ornvik/machine/signalsounds.h"
#include "ornvik/model/commandids.h"
#include "ornvik/model/enttp.h"
#include "ornvik/model/mainobject.h"
#include "ornvik/model/systemstate.h"
#include "ornvik/probe/stylusdb.h"

namespace {
constexpr UINT kMoveToEntryPoint = 59202, kTeachToExitPoint = 59201;
constexpr int kReasonDriveTo = 40;
// Largest difference between the wanted and the present rotary angle at which DriveToTarget moves
// without a question.
constexpr double kAngleWithoutAsking = 0.0045;
constexpr int kIpSound = 2;
constexpr int kReasonCaptureMotors = 15, kReasonCaptureDcc = 3, kReasonCaptureJoystick = 2;
constexpr short kLatchSoftLimits = 10, kLastTargetX = 11;

// The drive-to window's calls on the machine.
class CDriveToOnPart : public CDriveToHost {
public:
    CDriveToOnPart(CMachinePart& part, CMachinePartHost& host) : m_part(part), m_host(host) {}
    bool IsDccMode() const override { return m_part.Settings().IsDccOn(); }
    void DriveToTarget(const double* t, double r) override { m_part.DriveToTarget(t, r); }
    void RecordDriveIp(const double* t) override { m_part.RecordDriveIp(t); }
    void CaptureDataPoint() override { m_part.CaptureDataPoint(); }
    bool EditStepAndRepeat(double step[3]) override { return m_host.EditStepAndRepeat(step); }
    // Posted and not called directly, so the dialog is not destroyed while its own call is still
    // on the stack.
    void CloseDriveTo() override { m_host.PostCommand(ID_TARGET_HOMING); }

private:
    CMachinePart& m_part;
    CMachinePartHost& m_host;
};

// The capture dialog's calls on the machine.
class CCaptureOnPart : public CCaptureHost {
public:
    CCaptureOnPart(CMachinePart& part, CMachinePartHost& host) : m_part(part), m_host(host) {}
    void GetMachinePosition(double out[3]) const override {
        for (int i = 0; i < 3; ++i) out[i] = m_part.m_dCurrentPoint[i];
    }
    double GetStylusRadius() const override { return m_host.GetCurrentStylusRadius(); }
    double GetStandOff() const override { return standOff; }
    bool ProbeAlong(const double approach[3], const double end[3]) override { return m_part.ProbeAlong(approach, end); }

private:
    CMachinePart& m_part;
    CMachinePartHost& m_host;
};
}  // namespace

// The member is cleared together with the active dialog, because it may point at that same window.
void CMachinePart::CloseDccTarget() {
    CDccTargetDlg::DestroyActive();
    m_pTargetDlg = nullptr;
}

// Opens a fresh target window for target, which holds x, y, z and the rotary angle. It is given
// the present position at once, so it need not wait for the next position update, and is shown
// without taking the focus.
void CMachinePart::OpenTarget(CWnd* owner, const double target[4], UINT textId, double zone, UINT arrival) {
    CDccTargetDlg& dialog = OpenDccTarget(owner);
    dialog.SetZone(zone);
    dialog.SetArrivalMessage(arrival);
    dialog.SetTarget(target[0], target[1], target[2], target[3], textId,
                     systemState.machineFlags.TestBits(CMMflags::RotaryAxis));
    dialog.UpdatePosition(m_dCurrentPoint[0], m_dCurrentPoint[1], m_dCurrentPoint[2], m_dMachineRotary);
    dialog.ShowWindow(SW_SHOWNOACTIVATE);
}

// Closes any earlier target window first, so only one is active. Without an owner the main frame
// owns it. Callers still have to set the zone, arrival message and target and show it.
CDccTargetDlg& CMachinePart::OpenDccTarget(CWnd* owner) {
    CloseDccTarget();
    CDccTargetDlg::SetContinueHook([this] {
        // The call with code 10 comes first and its answer is dropped; the codes 11, 12 and 13
        // then fill LastMoveTarget[0] to [2]. The hook captures this object, so it must not run
        // after the part is gone.
        m_Stagera.GetSoftLimits(kLatchSoftLimits);
        for (short axis = 0; axis < 3; ++axis) LastMoveTarget[axis] = m_Stagera.GetSoftLimits(kLastTargetX + axis);
    });
    auto* target = new CDccTargetDlg(owner ? owner : m_host.Frame());
    m_pTargetDlg = target;
    return *target;
}

// Handles two cases: the active target window is closed through CloseDccTarget, while any other
// window held by the member is destroyed and deleted here.
void CMachinePart::DestroyRunTarget() {
    if (!m_pTargetDlg) return;
    // The target window the run opened is the dialog's own: closing it forgets it everywhere.
    if (m_pTargetDlg == GetDccTarget()) return CloseDccTarget();
    m_pTargetDlg->DestroyWindow();
    delete m_pTargetDlg;
    m_pTargetDlg = nullptr;
}

// Shows the way to the last point of the feature before the insertion. Without such a feature or
// point nothing opens. A target window already open is used again.
void CMachinePart::ShowInsertTarget() {
    const ent_tp* previous = m_program->InsertMotionFeature(false);
    const CPmacPt* last = previous ? previous->motionPath->GetLastPt() : nullptr;
    if (!last) return;
    CDccTargetDlg& target = GetDccTarget() ? *GetDccTarget() : OpenDccTarget();
    target.SetZone(0.0);
    target.SetArrivalMessage(WM_DCC_TARGET);
    double t[3];
    // The point is converted with the coordinate system it was stored in, not the current one,
    // which may have changed since.
    m_pcs->PcsToMcs(t, last->position, std::int16_t(last->pcsSlot), 1);
    target.SetTarget(t[0], t[1], t[2], last->rotary, kMoveToEntryPoint,
                     systemState.machineFlags.TestBits(CMMflags::RotaryAxis));
    target.ShowWindow(SW_SHOWNOACTIVATE);
}

// Closes the reached target and, when DCC is set, opens the next one, at the first SO point of the
// following feature. It answers 1 in both cases.
LRESULT CMachinePart::OnDccTargetMessage() {
    CloseDccTarget();
    if (!m_host.DccSetting()) return 1;
    double t[3] = {0.0, 0.0, 0.0};
    double r = m_dMachineRotary;
    const ent_tp* next = m_program->InsertMotionFeature(true);
    if (const CPmacPt* so = next ? next->motionPath->GetFirstSO() : nullptr) {
        m_pcs->PcsToMcs(t, so->position, std::int16_t(so->pcsSlot), 1);
        r = so->rotary;
    }
    CDccTargetDlg& target = OpenDccTarget();
    target.SetZone(0.0);
    // A different arrival message from that of ShowInsertTarget, so reaching this second target
    // does not start the same step again.
    target.SetArrivalMessage(WM_DCC_TARGET_EXIT);
    target.SetTarget(t[0], t[1], t[2], r, kTeachToExitPoint, systemState.machineFlags.TestBits(CMMflags::RotaryAxis));
    target.ShowWindow(SW_SHOWNOACTIVATE);
    return 1;
}

// Toggles the drive-to window. Its host object is made once and kept, since the dialog holds a
// reference to it and must not outlive it.
void CMachinePart::OnTargetHoming() {
    if (m_pDriveTo) {
        CloseDriveTo();
        return;
    }
    if (!m_pDriveToHost) m_pDriveToHost = std::make_unique<CDriveToOnPart>(*this, m_host);
    m_pDriveTo = std::make_unique<CDriveToDlg>(*m_pDriveToHost, *m_pcs, m_host.Frame());
    m_pDriveTo->UpdatePosition(m_dCurrentPoint[0], m_dCurrentPoint[1], m_dCurrentPoint[2], m_dMachineRotary);
    m_pDriveTo->ShowWindow(SW_SHOW);
}

void CMachinePart::CloseDriveTo() {
    if (m_pDriveTo && m_pDriveTo->IsWindow()) m_pDriveTo->DestroyWindow();
    m_pDriveTo.reset();
}

// Drives to t, given in the current coordinate system, and to the rotary angle r. Nothing moves
// when the motors cannot be switched on.
void CMachinePart::DriveToTarget(const double* t, double r) {
    if (!SwitchMotors(kReasonDriveTo, 1, kMotorsOnDisplayMs)) return;
    // Read before DCC is switched on, so that the last line gives the joystick back only if the
    // machine was not in DCC at the start.
    const bool wasDcc = m_Stagera.IsDCC() != 0;
    ActivateModeDCC(kReasonDriveTo);
    // The target is dressed up as a path point with system, stylus and wobble, so that
    // GetMachineTarget works out the command position as it does for a path.
    CPmacPt ip(CPmacPt::kIP);
    for (int axis = 0; axis < 3; ++axis) ip.position[axis] = t[axis];
    ip.pcsSlot = m_pcs->current;
    ip.rotary = r;
    ip.stylus = TheStylusDb().GetCurrentId();
    ip.wobble = MotionWobbleActive();
    double x = 0.0, y = 0.0, z = 0.0, rotary = 0.0;
    ::GetMachineTarget(m_host.Motion(), ip, nullptr, x, y, z, rotary);
    SetTraverseSpeed(traverseSpeed);
    const bool rotaryTable = systemState.machineFlags.TestBits(CMMflags::RotaryAxis);
    // The linear move is left out only when wobble is active, the angle differs by more than the
    // limit and the user wants the angle alone. From 10.0 to 10.004 it moves without asking; from
    // 10.0 to 10.01 the question appears, and Yes skips the move.
    if (!MotionWobbleActive() || std::fabs(r - m_dMachineRotary) <= kAngleWithoutAsking ||
        AfxMessageBoxCaption("Adjust Angle only?!", "DCC Note", MB_YESNO | MB_ICONQUESTION) == IDNO)
        PerformMove(CMotionHost::kStandOffMove, x, y, z, 0.0, 0.0, 0.0);
    if (rotaryTable) PerformMove(CMotionHost::kRotaryMove, x, y, z, r, 0.0, 0.0);
    if (!wasDcc) ActivateModeJOY(kReasonDriveTo);
}

// The host lives on the stack, which is enough because DoModal returns before it goes out of
// scope.
void CMachinePart::CaptureDataPoint() {
    CCaptureOnPart host(*this, m_host);
    CCaptureDataPoint dlg(host, *m_pcs, m_host.Frame());
    dlg.DoModal();
}

// Probes one point: to the approach point, measuring move to end, back to the approach point, then
// the hold that returns the joystick. False means the machine was not ready for DCC and no move
// was issued; true means the moves were issued, not that the probe touched.
bool CMachinePart::ProbeAlong(const double approach[3], const double end[3]) {
    const MainObject* program = m_host.GetProgramObject(1);
    const int stylus = TheStylusDb().GetCurrentId();
    // The whole part is the next feature number and the fraction the stylus: with 12 as the
    // highest number and stylus 3 the tag is 13.000003. Without a program the count starts at 1.
    const double tag = (program ? program->GetMaxFeatureNumber() : 0) + 1 + stylus * 0.000001;
    m_measure->OnPoint(approach[0], approach[1], approach[2], 0.0, kPointIntermediate, tag, 0.0, 0.0, 1.0);
    if (!CheckDccReady()) return false;
    SwitchMotors(kReasonCaptureMotors, 1, kMotorsOnDisplayMs);
    ActivateModeDCC(kReasonCaptureDcc);
    // Each point in the current system, stamped with the stylus, gives the machine's command position.
    auto commandPosition = [&](int kind, const double* machine, double& x, double& y, double& z) {
        CPmacPt pt(kind);
        m_pcs->McsToPcs(pt.position, machine, m_pcs->current, 1);
        pt.pcsSlot = m_pcs->current;
        pt.stylus = stylus;
        double r = 0.0;
        ::GetMachineTarget(m_host.Motion(), pt, nullptr, x, y, z, r);
    };
    double ax = 0.0, ay = 0.0, az = 0.0, ex = 0.0, ey = 0.0, ez = 0.0;
    // Only the feature number, 13 in that example. The stylus goes to MakeMoveTag separately, with
    // 0, 1 and 2 numbering the three moves.
    const unsigned base = unsigned(std::lround(std::floor(tag)));
    commandPosition(CPmacPt::kIP, approach, ax, ay, az);
    SetTraverseSpeed(traverseSpeed);
    PerformMove(CMotionHost::kStandOffMove, ax, ay, az, 0.0, 0.0, MakeMoveTag(base, 0, stylus));
    // The end point is converted as a measuring point and the approach as an IP, since the kind is
    // part of what GetMachineTarget is given.
    commandPosition(CPmacPt::kMP, end, ex, ey, ez);
    SetProbingSpeed(probingSpeed);
    PerformMove(CMotionHost::kMeasureMove, ex, ey, ez, 0.0, 0.0, MakeMoveTag(base, 1, stylus));
    PerformMove(CMotionHost::kStandOffMove, ax, ay, az, 0.0, 0.0, MakeMoveTag(base, 2, stylus));
    // The joystick comes back once the machine stands at the approach point again, not while it probes.
    PerformMove(CMotionHost::kHoldMove, ax, ay, az, 0.0, m_host.JoystickHold(kReasonCaptureJoystick), 0.0);
    return true;
}

void CMachinePart::RecordDriveIp(const double* t) {
    // A reference to the host's own pointer, so the path created here stays with the host and
    // further points are added to the same one.
    CPmacArray*& pendingPath = m_host.PendingPath();
    if (!pendingPath) pendingPath = new CPmacArray;
    pendingPath->AddIP(t[0], t[1], t[2], 0.0, m_pcs->current, TheStylusDb().GetCurrentId());
    // The system sound is the fallback when the probe sound cannot be played. With the beeper off
    // neither is tried.
    if (systemState.beeperOn && !m_sounds->PlayProbeSound(kIpSound)) m_sounds->PlaySystemSound("IPPoint");
    m_host.FlashIpRecorded();
}

// Drives the lead-in of the pending path, and only if its first point is an IP or a GP; the true
// passed on sets this apart from OnDccPointStart.
void CMachinePart::OnDccIpStart() {
    CPmacArray*& pendingPath = m_host.PendingPath();
    // Without a lead-in nothing would move but the hold that gives the joystick back.
    const CPmacPt* first = pendingPath ? pendingPath->GetFirstPt() : nullptr;
    if (!first || !(first->IsKind(CPmacPt::kIP) || first->IsKind(CPmacPt::kGP))) return;
    m_host.DrivePendingPath(true);
}

// Drives the pending path for its measurement; a missing or empty path does nothing, and the hits
// already taken then stay.
void CMachinePart::OnDccPointStart() {
    CPmacArray*& pendingPath = m_host.PendingPath();
    if (!pendingPath || pendingPath->GetSize() == 0) return;
    // The path's own hits make the feature: hits taken by hand before would count twice.
    m_measure->ClearMeasuringHits();
    m_host.DrivePendingPath(false);
    m_host.RedrawProfileWindow();
}
