// The update rules of the main window's commands.
#include "mainwndupdates.h"
#include "displaymode.h"
#include "mainwnd.h"
#include "ornvik/geometry/pcs.h"
#include "ornvik/model/enttp.h"
#include "ornvik/model/systemstate.h"

// Sets the enabled and checked state of the main window's menu items and buttons. The framework
// calls a handler through this map whenever an item needs its state, and the handler works it out
// afresh from the document, the settings, the machine part and the global system state, storing
// nothing. Where several ids share a handler with different rules, m_nID tells them apart.
// IsLocked, IsRunActive, IsDcc and HasMotorControl hold the conditions that recur, so a change in
// one of them reaches several commands.
BEGIN_MESSAGE_MAP(CMainWndUpdates, CCmdTarget)
    ON_UPDATE_COMMAND_UI(ID_CIRCULAR_PROFILE, OnUpdateCircularProfile)
    ON_UPDATE_COMMAND_UI(ID_ORNTOL_FORM, OnUpdateOrnTolForm)
    ON_UPDATE_COMMAND_UI(ID_HOME_SYSTEM, OnUpdateDccCommand)
    ON_UPDATE_COMMAND_UI(ID_CONTOUR_AUTO_SCAN, OnUpdateDccCommand)
    ON_UPDATE_COMMAND_UI(ID_CONTOUR_SCAN, OnUpdateDccCommand)
    ON_UPDATE_COMMAND_UI(ID_SINGLE_LINE_SCAN, OnUpdateDccCommand)
    ON_UPDATE_COMMAND_UI(ID_RADIUS_SCAN, OnUpdateDccCommand)
    ON_UPDATE_COMMAND_UI(ID_PAUSE_CONTINUE, OnUpdateDccCommand)
    ON_UPDATE_COMMAND_UI(ID_AUTO_QUAL_SETUP, OnUpdateDccCommand)
    ON_UPDATE_COMMAND_UI_RANGE(ID_BRAKES_ENGAGE, ID_BRAKES_RELEASE, OnUpdateDccCommand)
    ON_UPDATE_COMMAND_UI(ID_TEST_MOTION_MAP, OnUpdateDccCommand)
    ON_UPDATE_COMMAND_UI(ID_CMD_INTERCEPT, OnUpdateDccCommand)
    ON_UPDATE_COMMAND_UI(ID_TOGGLE_MOTOR_SPEED, OnUpdateDccCommand)
    ON_UPDATE_COMMAND_UI(ID_TARGET_HOMING, OnUpdateDccCommand)
    ON_UPDATE_COMMAND_UI(ID_RADIAL_CONTOUR_SCAN, OnUpdateDccCommand)
    ON_UPDATE_COMMAND_UI(ID_THREAD_LOCATION, OnUpdateThreadMotionPath)
    ON_UPDATE_COMMAND_UI(ID_FILE_RUN, OnUpdateFileRun)
    ON_UPDATE_COMMAND_UI(ID_PROGRAM_READY, OnUpdateProgramReady)
    ON_UPDATE_COMMAND_UI(ID_DELETE_RECORDS_AFTER, OnUpdateEditCommand)
    ON_UPDATE_COMMAND_UI(ID_DELETE_PERMANENTLY, OnUpdateEditCommand)
    ON_UPDATE_COMMAND_UI(ID_RECALL_FEATURE, OnUpdateEditCommand)
    ON_UPDATE_COMMAND_UI_RANGE(ID_UNDELETE, ID_INSERT, OnUpdateEditCommand)
    ON_UPDATE_COMMAND_UI(ID_MOVE, OnUpdateEditCommand)
    ON_UPDATE_COMMAND_UI(ID_STYLUS_HEAD_CONTROLS, OnUpdateStylusInsertions)
    ON_UPDATE_COMMAND_UI(ID_STYLUS_BAY_STATUS, OnUpdateBayStatus)
    ON_UPDATE_COMMAND_UI_RANGE(ID_BRAKE_X, ID_BRAKE_Z, OnUpdateToggle)
    ON_UPDATE_COMMAND_UI(ID_SINGLE_STEP, OnUpdateToggle)
    ON_UPDATE_COMMAND_UI(ID_KEYBOARD_IPS, OnUpdateToggle)
    ON_UPDATE_COMMAND_UI(ID_MOTION_TEST_ON_RUN, OnUpdateToggle)
    ON_UPDATE_COMMAND_UI(ID_SHOW_MOTION_PATH, OnUpdateToggle)
    ON_UPDATE_COMMAND_UI(ID_LEADING_IP_TEST, OnUpdateToggle)
    ON_UPDATE_COMMAND_UI(ID_ALWAYS_DEFAULT_PATH, OnUpdateToggle)
    ON_UPDATE_COMMAND_UI(ID_PROGRAM_STEPS, OnUpdateToggle)
    ON_UPDATE_COMMAND_UI(ID_VIEW_DRO, OnUpdateToggle)
    ON_UPDATE_COMMAND_UI(ID_BEEP, OnUpdateToggle)
    ON_UPDATE_COMMAND_UI(ID_DISPLAY_HITS, OnUpdateToggle)
    ON_UPDATE_COMMAND_UI_RANGE(ID_RENDER_WIREFRAME, ID_RENDER_TRANSPARENT, OnUpdateToggle)
    ON_UPDATE_COMMAND_UI_RANGE(ID_SYNC_MODE_MASTER, ID_SYNC_MODE_SLAVE, OnUpdateToggle)
END_MESSAGE_MAP()

bool CMainWndUpdates::HasMotorControl(int interfaceType) {
    // The accepted values are not one range: 12 and 17 pass, 13 to 16 do not.
    return interfaceType == 10 || interfaceType == 11 || interfaceType == 12 || interfaceType == 17;
}

// The lock is a flag of the global system state, not of the document.
bool CMainWndUpdates::IsLocked() const { return systemState.machineFlags.TestBits(CMMflags::FileLock); }

bool CMainWndUpdates::IsRunActive() const { return m_document.runStatus.Active(); }

bool CMainWndUpdates::IsDcc() const { return m_wnd.Settings().IsDccMode(); }

void CMainWndUpdates::OnUpdateCircularProfile(CCmdUI* pCmdUI) {
    // The program lock plays no part here, unlike in the form tolerance rule below.
    pCmdUI->Enable(!m_document.IsProgramEmpty(0) && !IsRunActive() && !IsPimoraDisplay());
}

// The form tolerance applies to the last feature, when that feature is a form of the current coordinate
// system: a point only on a plane or in 3-D.
void CMainWndUpdates::OnUpdateOrnTolForm(CCmdUI* pCmdUI) {
    // Leaves before the last feature is looked up, so the code below can count on a program that
    // has content, is unlocked and is not running.
    if (m_document.IsProgramEmpty(0) || IsLocked() || IsRunActive()) {
        pCmdUI->Enable(FALSE);
        return;
    }
    const ent_tp* last = m_wnd.GetFeature(-1, true, false);
    bool enable = false;
    // A missing feature, or one measured in another coordinate system than the current one, leaves
    // the command disabled.
    if (last && last->pcsSlot == m_document.pcs.current) {
        switch (last->kind) {
        case 1: {
            const char plane = last->GetPlaneLetter();
            // The character '5' and the letters 'A' to 'D' pass; a point with plane 'E' stays
            // disabled.
            enable = plane == '5' || (plane >= 'A' && plane <= 'D');
            break;
        }
        // The kind is compared as a whole and not bit by bit: 4 is accepted, but 6 would go to the
        // default and stay disabled.
        case 2: case 4: case 8: case 16: case 32: case 64: enable = true; break;
        default: break;
        }
    }
    pCmdUI->Enable(enable);
}

void CMainWndUpdates::OnUpdateDccCommand(CCmdUI* pCmdUI) {
    // The tests below run in order and the first that applies decides, so moving one changes the
    // result for the ids it shares with the others.
    const UINT id = pCmdUI->m_nID;
    if (!IsDcc() || id == ID_CMD_INTERCEPT) {
        pCmdUI->Enable(TRUE);
        return;
    }
    // Judged before the lock and run test, which would disable the command during a run, the one
    // state in which it is wanted.
    if (id == ID_PAUSE_CONTINUE) {
        pCmdUI->Enable(IsRunActive());
        return;
    }
    // The motor speed passes this test, so it can be changed during a run or in a locked program,
    // as long as the interface below allows it.
    if (id != ID_TOGGLE_MOTOR_SPEED && (IsLocked() || IsRunActive())) {
        pCmdUI->Enable(FALSE);
        return;
    }
    if (id == ID_BRAKES_ENGAGE || id == ID_BRAKES_RELEASE || id == ID_TOGGLE_MOTOR_SPEED) {
        // With DCC on and no lock or run, the brake commands are enabled for interface type 17 and
        // disabled for type 13.
        pCmdUI->Enable(HasMotorControl(m_wnd.m_Stagera.InterfaceType()));
        return;
    }
    pCmdUI->Enable(TRUE);
}

void CMainWndUpdates::OnUpdateThreadMotionPath(CCmdUI* pCmdUI) {
    // DCC is required here, whereas OnUpdateDccCommand enables its commands when DCC is off.
    pCmdUI->Enable(IsDcc() && !IsPimoraDisplay() && !IsLocked() && !IsRunActive());
}

void CMainWndUpdates::OnUpdateFileRun(CCmdUI* pCmdUI) {
    // While a run is active the command is enabled only if that run is paused; the display mode
    // counts only when no run is active.
    if (IsRunActive())
        pCmdUI->Enable(m_wnd.ProgramRun().m_bPause != 0);
    else
        pCmdUI->Enable(!IsPimoraWithoutPlus());
}

void CMainWndUpdates::OnUpdateProgramReady(CCmdUI* pCmdUI) {
    pCmdUI->Enable(m_document.digitalIO->GetOption17() != 0);
}

void CMainWndUpdates::OnUpdateEditCommand(CCmdUI* pCmdUI) {
    // Both counts are needed: a program that is not empty but has a feature count of 0 still keeps
    // the edit commands disabled.
    pCmdUI->Enable(!m_document.IsProgramEmpty(0) && !IsLocked() && !IsRunActive() && m_document.featureCount >= 1);
}

void CMainWndUpdates::OnUpdateStylusInsertions(CCmdUI* pCmdUI) {
    // A run does not disable this command; only the head flag and the lock count.
    pCmdUI->Enable(systemState.machineFlags.TestBits(CMMflags::MotorizedHead) && !IsLocked());
}

void CMainWndUpdates::OnUpdateBayStatus(CCmdUI* pCmdUI) {
    pCmdUI->Enable(systemState.machineFlags.TestBits(CMMflags::Scr200 | CMMflags::Mcr20) && !IsLocked());
}

// A motion toggle keeps its check mark while it cannot be used, so the state it would run in stays visible.
void CMainWndUpdates::OnUpdateToggle(CCmdUI* pCmdUI) {
    const CMachinePart& machine = m_wnd.Machine();
    const CGraphicWin& graphics = m_wnd.m_GraphicWin;
    // Plain is enabled in every state, Motion needs DCC, MotionWithInterface needs DCC and a type
    // that HasMotorControl accepts, and Never stays disabled.
    enum class Kind { Plain, Motion, MotionWithInterface, Never };
    bool checked = false;
    Kind kind = Kind::Plain;
    // Each case supplies the check mark and, where Plain does not fit, the kind. A case that names
    // no kind is therefore enabled even without DCC.
    switch (pCmdUI->m_nID) {
    case ID_BRAKE_X: checked = machine.m_bBrakeX; kind = Kind::MotionWithInterface; break;
    case ID_BRAKE_Y: checked = machine.m_bBrakeY; kind = Kind::MotionWithInterface; break;
    case ID_BRAKE_Z: checked = machine.m_bBrakeZ; kind = Kind::MotionWithInterface; break;
    case ID_SINGLE_STEP: checked = machine.m_bSingleStep; kind = Kind::MotionWithInterface; break;
    case ID_KEYBOARD_IPS: checked = m_wnd.m_bKeyboardIps; kind = Kind::Motion; break;
    case ID_MOTION_TEST_ON_RUN: checked = systemState.motionTest != 0; kind = Kind::Motion; break;
    case ID_LEADING_IP_TEST: checked = m_wnd.UseIpTest(); kind = Kind::Motion; break;
    case ID_SHOW_MOTION_PATH: checked = graphics.m_bShowPath; break;
    case ID_ALWAYS_DEFAULT_PATH: checked = m_document.useDefaultPath != 0; break;
    case ID_PROGRAM_STEPS: checked = m_wnd.Settings().m_bUseProgViewer != FALSE; break;
    case ID_VIEW_DRO: checked = machine.DroOn(); break;
    case ID_BEEP: checked = systemState.beeperOn != 0; break;
    case ID_DISPLAY_HITS: checked = systemState.displayHits != 0; break;
    // The three render items act as a radio group on one value: mode 1 checks only the solid item,
    // and a value outside 0 to 2 checks none.
    case ID_RENDER_WIREFRAME: checked = graphics.m_RenderMode == 0; break;
    case ID_RENDER_SOLID: checked = graphics.m_RenderMode == 1; break;
    case ID_RENDER_TRANSPARENT: checked = graphics.m_RenderMode == 2; break;
    // An id that is mapped to this handler but has no case, such as those of the sync mode range,
    // ends up unchecked and disabled; a new toggle needs a case as well as a map entry.
    default: kind = Kind::Never; break;
    }
    pCmdUI->SetCheck(checked ? 1 : 0);
    switch (kind) {
    case Kind::Plain: pCmdUI->Enable(TRUE); break;
    case Kind::Motion: pCmdUI->Enable(IsDcc()); break;
    case Kind::MotionWithInterface: pCmdUI->Enable(IsDcc() && HasMotorControl(m_wnd.m_Stagera.InterfaceType())); break;
    case Kind::Never: pCmdUI->Enable(FALSE); break;
    }
}
