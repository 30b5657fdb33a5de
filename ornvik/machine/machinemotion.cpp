// The machine part's motion: the moves and modes it sends the table control, the single-step mode, the
// brakes, the joystick vectoring and the points recorded at the read-out.
#include "machinepart.h"
#include "framework/core/stringtable.h"
#include "framework/core/tracelog.h"
#include "ornvik/geometry/pcs.h"
#include "ornvik/machine/hosts/stagera.h"
#include "ornvik/machine/measureformachine.h"
#include "ornvik/machine/motionhost.h"
#include "ornvik/machine/machinetarget.h"
#include "ornvik/machine/motionattribdlg.h"
#include "ornvik/machine/records/motionhooks.h"
#include "ornvik/machine/records/pmacpt.h"
#include "ornvik/machine/comp/linearcomp.h"
#include "ornvik/machine/comp/machinecomp.h"
#include "ornvik/probe/stylusdb.h"
#include "framework/gui/msgbox.h"
#include "ornvik/machine/motorstatusbar.h"
#include "ornvik/machine/records/pmacattrib.h"
#include "ornvik/machine/settingsformachine.h"
#include "ornvik/model/commandids.h"
#include "ornvik/model/systemstate.h"
#include "ornvik/probe/records/stylus.h"
#include "ornvik/ui/logformat.h"

// The x, y, z of the last move that PerformMove answered with 1. Hold moves, refused moves and
// unknown kinds leave it alone. ProjectToFeature starts from it when the table control confirms a
// commanded target.
double LastMoveTarget[3] = {0.0, 0.0, 0.0};
double LastRotaryTarget = 0.0;

namespace {
constexpr short kStartSingleStep = 1, kEndSingleStep = 2, kNextStep = 3, kNextSpeed = 50;
constexpr int kQualLineLaser = 7;
}  // namespace

// Sends one move of the given kind and logs it. The result is 1 when the target was stored in
// LastMoveTarget and -1 otherwise; -1 isn't always a refusal, since a hold move that was sent
// gives it too.
int CMachinePart::PerformMove(int kind, double x, double y, double z, double r, double hold, double rec) {
    // The home check comes before anything is sent or stored, so a refused move leaves both last
    // targets as they were. It works on a range of kind numbers: a new kind numbered outside it
    // would go unchecked.
    if (kind >= CMotionHost::kMeasureMove && kind <= CMotionHost::kRotaryMove && RefuseUnhomedMove(kind, x, y, z, r)) return -1;
    // Read once, so that the command sent and the line logged for it agree.
    const bool blend = systemState.blending != 0;
    int result = 1;
    switch (kind) {
        case CMotionHost::kMeasureMove:
            m_Stagera.MeasurementMove(x, y, z, rec);
            m_host.InterceptLine(FormatString("MP Move: %lf %lf %lf, rec %lf", x, y, z, rec));
            break;
        case CMotionHost::kStandOffMove:
        case CMotionHost::kIpMove:
            if (blend)
                m_Stagera.AbsoluteBlendMove(x, y, z, rec);
            else
                m_Stagera.AbsoluteMove(x, y, z, rec);
            m_host.InterceptLine(FormatString(
                blend ? "Blend SO/IP: %lf %lf %lf, rec %lf" : "Abs SO/IP: %lf %lf %lf, rec %lf", x, y, z, rec));
            break;
        case CMotionHost::kHoldMove:
            if (blend)
                m_Stagera.AbsoluteBlendMoveHold(x, y, z, rec, hold);
            else
                m_Stagera.AbsoluteMoveHold(x, y, z, rec, hold);
            m_host.InterceptLine(FormatString(
                blend ? "Blend Hold: %lf %lf %lf, rec %lf" : "No Blend Hold: %lf %lf %lf, rec %lf", x, y, z, hold));
            // Callers read neither the result nor the target of a hold move.
            result = -1;
            break;
        case CMotionHost::kRotaryMove:
            // With DCC off or no rotary axis, nothing goes to the table control and
            // LastRotaryTarget keeps its value.
            if (m_settings->IsDccOn() && systemState.machineFlags.TestBits(CMMflags::RotaryAxis)) {
                m_Stagera.AbsoluteRotaryMove(r);
                LastRotaryTarget = r;
                m_host.InterceptLine(FormatString("Rotary Move: %lf", r));
            }
            break;
        default:
            result = -1;
            break;
    }
    m_host.WriteTraceLog(LOG_DCC, MoveLogFormat(kind, x, y, z, r, rec), "MainWnd::PerformMove",
                         m_host.SessionCommand(), 0);
    if (result == 1) {
        LastMoveTarget[0] = x;
        LastMoveTarget[1] = y;
        LastMoveTarget[2] = z;
    }
    return result;
}

// The fourth element is the rotary target; hold and rec go out as zero.
void CMachinePart::PerformMove(int kind, const double target[4]) {
    PerformMove(kind, target[0], target[1], target[2], target[3], 0.0, 0.0);
}

// Over-travel and blending are taken over in every mode, and the new blending already decides how
// the next stand-off, IP or hold move is sent. The speeds reach the table control in DCC mode
// alone.
void CMachinePart::ApplyMotionAttribute(const CPmacAttrib& element) {
    overTravel = element.overTravel;
    systemState.blending = element.blend;
    if (!m_host.Motion().IsDccMode()) return;
    SetTraverseSpeed(element.traverseSpeed);
    SetProbingSpeed(element.probingSpeed);
}

int CMachinePart::ActivateModeDCC(int reason) {
    // Already in DCC: no command, no bar refresh and no log entry. ActivateModeJOY has no such
    // test and sends its mode on each call.
    if (m_Stagera.IsDCC()) return 1;
    m_Stagera.ModeDCC();
    m_host.RefreshMotorBar();
    m_host.InterceptLine(FormatString("DCC Mode, (%d)", reason));
    m_host.WriteTraceLog(LOG_DCC, "DCC Mode", "MainWnd::ActivateModeDCC", m_host.SessionCommand(), UINT(reason));
    return 1;
}

int CMachinePart::ActivateModeJOY(int reason) {
    m_Stagera.ModeJOY();
    m_host.RefreshMotorBar();
    m_host.InterceptLine(FormatString("Joystick Mode, (%d)", reason));
    m_host.WriteTraceLog(LOG_DCC, "Joystcick Mode", "MainWnd::ActivateModeJOY", m_host.SessionCommand(),
                         UINT(reason));
    return 1;
}

// The value sent is the host's required hits. With count 3 and a host value of 5, the controller
// gets 5, the intercept line shows 3 and the trace log shows 5.
int CMachinePart::SetReqNoOfHits(int count, int reason) {
    m_Stagera.ReqPts(short(m_host.RequiredHits()));
    m_host.InterceptLine(FormatString("Set No. of Hits %d (%d)", count, reason));
    m_host.WriteTraceLog(LOG_GENERAL, FormatString("Set Required Hit to %d", m_host.RequiredHits()),
                         "MainWnd::SetReqNoOfHits", m_host.SessionCommand(), UINT(reason));
    return 1;
}

int CMachinePart::SetProbingSpeed(double speed) {
    m_Stagera.SetProbingSpeed(speed);
    m_host.InterceptLine(FormatString("Probing Speed %.*lf", 4, speed));
    return 1;
}

// The sign picks the meaning of the logged value: 20 is logged as a traverse speed of 20.0000,
// -0.5 as a back-off distance of 0.5000. The table control gets the signed number in both cases.
int CMachinePart::SetTraverseSpeed(double speed) {
    m_Stagera.SetTraverseSpeed(speed);
    m_host.InterceptLine(speed < 0 ? FormatString("Back-off distance set to : %.*lf", 4, -speed)
                                   : FormatString("Traverse Speed %.*lf", 4, speed));
    return 1;
}

// The first command enters single step; each later one asks for the next step. It never leaves the
// mode, which takes ToggleSingleStep.
void CMachinePart::OnSingleStep() {
    if (!m_bSingleStep) {
        ToggleSingleStep();
        return;
    }
    CloseGenMsgBox();
    m_Stagera.ConfigPort(kNextStep);
}

void CMachinePart::ToggleSingleStep() {
    // Flipped first, so the branch below acts on the new state. The run watchdog is stopped on
    // entering and on leaving alike.
    m_bSingleStep = !m_bSingleStep;
    m_host.StopTimer(CMachinePartHost::Timer::kRunWatchdog);
    if (m_bSingleStep) {
        OpenGenMsgBox("You are now in Single Step Mode. Press the < Enter >\nkey on the joystick to advance to the "
                      "next motion step.\nPress < Term > to stop Single Step Mode.",
                      "Single Step Motion Mode", true, true);
        m_Stagera.ConfigPort(kStartSingleStep);
    } else {
        CloseGenMsgBox();
        m_Stagera.ConfigPort(kEndSingleStep);
    }
}

// An interface without the speed button ignores the command without a message.
void CMachinePart::OnToggleMotorSpeed() {
    if (HasSpeedButton(m_Stagera.InterfaceType())) m_Stagera.ConfigPort(kNextSpeed);
}

void CMachinePart::PauseContinueMotion() {
    // The control knows whether the hold is still in force: an abort or the motors off end it.
    const bool held = m_Stagera.GetSoftLimits(kConfigPortHoldMotion) == 1.0;
    m_Stagera.ConfigPort(held ? kConfigPortContinueMotion : kConfigPortHoldMotion);
}

void CMachinePart::OnBrakes(UINT nID) {
    // Codes 11, 21, 31 engage the brake of X, Y, Z; 10, 20, 30 release it.
    BOOL* brakes[3] = {&m_bBrakeX, &m_bBrakeY, &m_bBrakeZ};
    // Builds the code from the axis index and the stored flag, so the flag must be set before the
    // call: Y is axis 1 and gives 10 * 2 + 1 = 21 when engaged, 20 when released.
    auto send = [&](int axis) { m_Stagera.ConfigPort(short(10 * (axis + 1) + (*brakes[axis] ? 1 : 0))); };
    switch (nID) {
        case ID_BRAKE_X:
        case ID_BRAKE_Y:
        case ID_BRAKE_Z: {
            // Needs the three brake command ids to be consecutive and in the order X, Y, Z, as the
            // difference indexes the array of flags.
            const int axis = int(nID - ID_BRAKE_X);
            *brakes[axis] = !*brakes[axis];
            send(axis);
            break;
        }
        case ID_BRAKES_ENGAGE:
        case ID_BRAKES_RELEASE:
            // Sends all three codes, even for a brake whose flag already had that value, so flags
            // and commands start again from a common state.
            for (int axis = 0; axis < 3; ++axis) {
                *brakes[axis] = nID == ID_BRAKES_ENGAGE;
                send(axis);
            }
            break;
        default:
            break;
    }
}

void CMachinePart::ApplyJoystickPcsVectoring(int pcsNumber) {
    // Number 0 stands for no part system: the identity matrix puts the joystick back on the
    // machine's own axes.
    if (pcsNumber == 0) {
        m_Stagera.SetPCSAxis(1, 0, 0, 0, 1, 0, 0, 0, 1);
        return;
    }
    const std::int16_t slot = m_pcs->Find(pcsNumber);
    // An unknown number sends nothing, and the axes set by an earlier call stay in force.
    if (slot < 0) return;
    const view_tp& cs = m_pcs->records[slot];
    m_Stagera.SetPCSAxis(cs.axes[0][0], cs.axes[0][1], cs.axes[0][2], cs.axes[1][0], cs.axes[1][1], cs.axes[1][2],
                         cs.axes[2][0], cs.axes[2][1], cs.axes[2][2]);
}

void CMachinePart::OnRecordPoint() {
    // Intermediate points from the keyboard take the machine position, whereas TakePointAtDRO
    // passes on m_dCurrentPoint. The return keeps such a point from also toggling the prompt flag
    // or the tracer probe.
    if (m_host.KeyboardIps()) {
        m_measure->OnPoint(m_dMachinePosition[0], m_dMachinePosition[1], m_dMachinePosition[2], 0.0, kPointIntermediate,
                       1.0, 0.0, 0.0, 1.0);
        return;
    }
    // A non-zero answer means a point was entered. Otherwise the prompt flag has been toggled, so
    // the status is redrawn and a running surface tracer switches its probe as well.
    if (TakePointAtDRO()) return;
    m_host.InvalidateStatus();
    if (m_host.SessionCommand() == ID_SURFACE_TRACER) m_measure->ToggleTracerProbe();
}

void CMachinePart::OnUpdateRecordPoint(CCmdUI* pCmdUI) { pCmdUI->Enable(TRUE); }

int CMachinePart::TakePointAtDRO() {
    const Stylus_tp* stylus = m_host.GetCurrentStylus();
    // The pointer is tested before its type is read, as there may be no current stylus; video
    // qualification enters the point without one.
    if (m_host.SessionCommand() == ID_QUALIFY_VIDEO || (stylus && stylus->qualType == kQualLineLaser)) {
        m_measure->OnPoint(m_dCurrentPoint[0], m_dCurrentPoint[1], m_dCurrentPoint[2], 0.0, kPointMeasured, 0.0, 0.0,
                       0.0, 1.0);
        return 1;
    }
    m_host.TogglePromptFlag();
    return 0;
}

void CMachinePart::StartPointDwell() {
    // The dwell belongs to manual measuring with a time set; under DCC or with 0 ms neither the
    // timer nor the flag is touched.
    if (m_settings->IsDccOn() || m_settings->PointDwellMs() == 0) return;
    m_host.StartTimer(CMachinePartHost::Timer::kPointDwell, UINT(m_settings->PointDwellMs()));
    m_bPointDwell = true;
}

// ---- What motion path execution asks of the machine ------------------------------------------------------

bool CMachinePart::IsDccMode() const { return m_settings->IsDccOn(); }

double CMachinePart::GetCurrentStylusRadius() const { return TheStylusDb().GetCurrentRadius(); }

void CMachinePart::GetStylusTipOffset(int stylus, double out[3]) const {
    // Cleared first, so stylus 0, which isn't looked up, yields a zero offset.
    out[0] = out[1] = out[2] = 0.0;
    if (stylus != 0) TheStylusDb().GetTipOffset(stylus, out);
}

void CMachinePart::RefusePath(UINT messageId) {
    AfxMessageBox(AfxLoadString(messageId).c_str(), MB_OK | MB_ICONEXCLAMATION, messageId);
}

// Changes the caller's x, y and z in place, using the compensation mode and axis factors set at
// the time of the call.
void CMachinePart::UncompensateTarget(double& x, double& y, double& z) const {
    CompensateMachineTarget(m_settings->CompMode(), m_settings->AxisFactors(), linearComp, x, y, z);
}

// ---- What the motion-point editor asks of the machine ----------------------------------------------------

namespace {
constexpr short kSoftLimitsLastTarget = 9;
}

int CMachinePart::GetCurrentStylus() const { return TheStylusDb().GetCurrentId(); }
int CMachinePart::GetWobbleState() const { return MotionWobbleActive() ? 1 : 0; }

// The leading :: picks the free function of the same name; without it the name would resolve to
// this member. The same holds in ProjectToFeature.
void CMachinePart::GetMachineTarget(const CPmacPt& point, const CPmacPt* previous, double target[4]) {
    ::GetMachineTarget(*this, point, previous, target[0], target[1], target[2], target[3]);
}

void CMachinePart::ProjectToFeature(CPmacPt& point) {
    // The table control knows the last commanded target once it answers 1 to query 9.
    const bool commanded = m_Stagera.GetSoftLimits(kSoftLimitsLastTarget) == 1.0;
    // Without a commanded target, for instance before the first move, the projection starts from
    // the current point instead.
    const double* from = commanded ? ::LastMoveTarget : m_dCurrentPoint;
    ::ProjectToFeature(*this, point, from[0], from[1], from[2]);
}

bool CMachinePart::IsMotorOn() { return m_Stagera.IsMotorOn() != FALSE; }

INT_PTR CMachinePart::EditAttribute(CPmacAttrib& element, CWnd* parent) {
    CMotionAttribDlg dialog(element, parent);
    return dialog.DoModal();
}
