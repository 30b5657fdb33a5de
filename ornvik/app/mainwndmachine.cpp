// The main window's commands that act on the machine directly: motors, homing, single-step motion,
// motor speed, brakes, the controller's own dialogs, joystick vectoring, points at the current position
// and the point dwell.
#include "framework/core/oneof.h"
#include "framework/core/profile.h"
#include "framework/core/stringtable.h"
#include "framework/gui/msgbox.h"
#include "ornvik/geometry/pcs.h"
#include "ornvik/model/systemstate.h"
#include "ornvik/probe/records/stylus.h"
#include "ornvik/ui/genmsgbox.h"
#include "mainwnd.h"

namespace {
constexpr int kReasonMotorsOff = 1, kReasonMotorsOn = 5;
constexpr UINT kMotorsOnDisplayMs = 500;
constexpr UINT kHomeQuestion = 1552;
constexpr UINT kMotorsOnText = 4100101, kMotorsOffText = 4100102, kHomingText = 4100103;
// These codes share one number range with the brake codes 10 to 31 that OnBrakes sends through the
// same ConfigPort call, so a new code must avoid those.
constexpr short kPortConfigDialog = 0, kStartSingleStep = 1, kEndSingleStep = 2, kNextStep = 3, kNextSpeed = 50;
constexpr int kQualLineLaser = 7;
}  // namespace

// Asks the table control for the motor state at each call instead of keeping a flag, so the
// command reverses what the control reports.
void MainWnd::OnToggleMotors() {
    if (m_Stagera.IsMotorOn()) {
        SwitchMotors(kReasonMotorsOff, 0, 0);
        m_StatusWnd.SetStatusText(AfxLoadString(kMotorsOffText));
        return;
    }
    // Set first: the switch's "Turning Motors On..." flash returns to the text it found.
    m_StatusWnd.SetStatusText(AfxLoadString(kMotorsOnText));
    // The text for motors on is already showing, so a failed switch has to replace it.
    if (!SwitchMotors(kReasonMotorsOn, 1, kMotorsOnDisplayMs)) m_StatusWnd.SetStatusText(AfxLoadString(kMotorsOffText));
}

void MainWnd::OnHomeMachine() {
    // Homing needs the motors on and the operator's consent; either check ends the command before
    // anything is sent or shown.
    if (!m_Stagera.IsMotorOn()) {
        AfxMessageBox("You must turn the motors on before Homing the machine.", MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    if (AfxMessageBox(AfxLoadString(kHomeQuestion).c_str(), MB_OKCANCEL | MB_ICONEXCLAMATION) != IDOK) return;
    m_Stagera.GoHome();
    m_StatusWnd.SetStatusText(AfxLoadString(kHomingText));
    // Set only once GoHome has been called, so a cancelled question leaves it as it was.
    m_bHomingShown = true;
}

// The first call enters the mode through ToggleSingleStep; while the mode is on, each further call
// asks for the next step. It never ends the mode: that takes ToggleSingleStep itself.
void MainWnd::OnSingleStep() {
    if (!m_bSingleStep) {
        ToggleSingleStep();
        return;
    }
    CloseGenMsgBox();
    m_Stagera.ConfigPort(kNextStep);
}

void MainWnd::ToggleSingleStep() {
    // Flipped first, so everything below acts on the new state: entering opens the message box and
    // sends code 1, leaving closes the box and sends code 2.
    m_bSingleStep = !m_bSingleStep;
    KillTimer(TIMER_WATCHDOG);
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

void MainWnd::OnToggleMotorSpeed() {
    // Other interface types ignore the command without a message.
    if (IsOneOf(m_Stagera.InterfaceType(), {10, 11, 12, 17})) m_Stagera.ConfigPort(kNextSpeed);
}

void MainWnd::OnBrakes(UINT nID) {
    // Codes 11, 21, 31 engage the brake of X, Y, Z; 10, 20, 30 release it.
    BOOL* brakes[3] = {&m_bBrakeX, &m_bBrakeY, &m_bBrakeZ};
    // Reads the flag at the moment of sending, so the flag must be changed before the call.
    auto send = [&](int axis) { m_Stagera.ConfigPort(short(10 * (axis + 1) + (*brakes[axis] ? 1 : 0))); };
    switch (nID) {
        case ID_BRAKE_X:
        case ID_BRAKE_Y:
        case ID_BRAKE_Z: {
            // Relies on the ids of X, Y and Z being consecutive. For Z the axis is 2, and a brake
            // that was off is sent as 10 * 3 + 1 = 31.
            const int axis = int(nID - ID_BRAKE_X);
            *brakes[axis] = !*brakes[axis];
            send(axis);
            break;
        }
        case ID_BRAKES_ENGAGE:
        case ID_BRAKES_RELEASE:
            // Every axis is sent its code, even one whose flag already had that value.
            for (int axis = 0; axis < 3; ++axis) {
                *brakes[axis] = nID == ID_BRAKES_ENGAGE;
                send(axis);
            }
            break;
        default:
            break;
    }
}

void MainWnd::OnInterfaceConfiguration() { m_Stagera.ConfigPort(kPortConfigDialog); }

void MainWnd::OnAboutInterface() {
    CloseGenMsgBox();
    const int type = m_Stagera.InterfaceType();
    // These types show the controller's own box; for the rest the interface name appears in a
    // message box.
    if (IsOneOf(type, {10, 11, 12, 17, 35}))
        m_Stagera.AboutBox();
    else
        OpenGenMsgBox(GetInterfaceName(type), "", true, true);
}

void MainWnd::ApplyJoystickPcsVectoring(int pcsNumber) {
    if (pcsNumber == 0) {
        // Number 0 stands for the machine's own directions: the three axes are the unit vectors of
        // X, Y and Z.
        m_Stagera.SetPCSAxis(1, 0, 0, 0, 1, 0, 0, 0, 1);
        return;
    }
    const std::int16_t slot = FindPcsSlot(pcsNumber);
    // An unknown number sends nothing, so the axes set last stay in force.
    if (slot < 0) return;
    const view_tp& cs = PcsTable[slot];
    m_Stagera.SetPCSAxis(cs.axes[0][0], cs.axes[0][1], cs.axes[0][2], cs.axes[1][0], cs.axes[1][1], cs.axes[1][2],
                         cs.axes[2][0], cs.axes[2][1], cs.axes[2][2]);
}

void MainWnd::OnRecordPoint() {
    // With this flag set, the machine position is passed on as an intermediate point and
    // TakePointAtDRO is not asked.
    if (m_bKeyboardIps) {
        OnPoint(m_dMachinePosition[0], m_dMachinePosition[1], m_dMachinePosition[2], 0.0, kPointIntermediate, 1.0, 0.0,
                0.0, 1.0);
        return;
    }
    // A result of 1 means the point has been entered. With 0 only the prompt flag has changed, and
    // the status window is redrawn.
    if (TakePointAtDRO()) return;
    m_StatusWnd.Invalidate();
}

void MainWnd::OnUpdateRecordPoint(CCmdUI* pCmdUI) { pCmdUI->Enable(TRUE); }

int MainWnd::TakePointAtDRO() {
    const Stylus_tp* stylus = GetCurrentStylus();
    // The stylus may be null, so it is tested before its type is read; video qualification does
    // not need one.
    if (session.command == ID_QUALIFY_VIDEO || (stylus && stylus->qualType == kQualLineLaser)) {
        OnPoint(m_dCurrentPoint[0], m_dCurrentPoint[1], m_dCurrentPoint[2], 0.0, kPointMeasured, 0.0, 0.0, 0.0, 1.0);
        return 1;
    }
    m_bPromptFlag = !m_bPromptFlag;
    return 0;
}

void MainWnd::StartPointDwell() {
    // The dwell serves manual measuring only, and a dwell of 0 switches it off.
    if (m_bDcc || m_nPointDwell == 0) return;
    SetTimer(TIMER_POINT_DWELL, UINT(m_nPointDwell));
    m_bPointDwell = true;
}

void MainWnd::OpenGenMsgBox(const CString& text, const CString& second, bool beep, bool autoClose) {
    // Open can return null, in which case the text is dropped.
    if (GenMsgBox* box = GenMsgBox::Open(this, 0, 0, beep, autoClose)) box->SetText(text.c_str(), second.c_str());
}

void MainWnd::CloseGenMsgBox() { GenMsgBox::CloseCurrent(); }
