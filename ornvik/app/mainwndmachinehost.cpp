/*
 * Answers the machine code's requests by passing them on to the main window, and to the feature
 * document for the session, the program, the pending path and the run's counts. Nothing is cached
 * here, so an answer reflects what those two objects hold at the moment of the call. Several
 * methods hand out references or pointers to live members, and a change made through them acts on
 * the window or document directly. The methods that do more than forward map timer names to window
 * timer ids, question the operator in a dialog, or set up the driving of a path.
 */
#include "mainwndmachinehost.h"
#include "ornvik/autofeature/autofeaturehost.h"
#include "ornvik/model/mainobject.h"
#include "ornvik/program/editvalue.h"
#include "ornvik/probe/stylusdb.h"
#include "ornvik/results/resulthost.h"
#include "cmdintercept.h"
#include "mainwnd.h"
#include "mainwndcommands.h"
#include "mainwndautofeature.h"
#include "passworddlg.h"

namespace {
// kSimulatorWatch leaves the switch and shares the last return with a value not listed. Starting
// and stopping both come through here, so KillTimer names the timer that SetTimer made.
UINT_PTR TimerId(CMachinePartHost::Timer timer) {
    switch (timer) {
        case CMachinePartHost::Timer::kRunWatchdog:
            return MainWnd::TIMER_WATCHDOG;
        case CMachinePartHost::Timer::kPointDwell:
            return MainWnd::TIMER_POINT_DWELL;
        case CMachinePartHost::Timer::kSimulatorWatch:
            break;
    }
    return MainWnd::TIMER_SIMULATOR;
}
}  // namespace

void CMainWndMachineHost::WriteTraceLog(int mask, const CString& message, const CString& source, int command,
                                        UINT number) {
    m_wnd.WriteTraceLog(mask, message, source, command, number);
}

void CMainWndMachineHost::InterceptLine(const CString& text) { CmdInterceptLine(text); }
int CMainWndMachineHost::SessionCommand() const { return m_document.session.command; }
int CMainWndMachineHost::RequiredHits() const { return m_document.session.requiredHits; }
void CMainWndMachineHost::ShowPrompt(const CString& text) { m_wnd.ShowPrompt(text); }
void CMainWndMachineHost::SetStatusText(const CString& text) { m_wnd.m_StatusWnd.SetStatusText(text); }

void CMainWndMachineHost::FlashStatusText(const CString& text, UINT milliseconds) {
    m_wnd.m_StatusWnd.FlashText(text, milliseconds);
}

void CMainWndMachineHost::SetLinkNotice(const CString& text) { m_wnd.m_StatusWnd.SetLinkNotice(text); }
void CMainWndMachineHost::InvalidateStatus() { m_wnd.m_StatusWnd.Invalidate(); }
// The motor bar shows the motors and the mode as they are now, not at the next position report.
void CMainWndMachineHost::RefreshMotorBar() {
    if (m_wnd.m_MotorBar.IsWindow() && m_wnd.m_MotorBar.IsWindowVisible()) m_wnd.m_MotorBar.UpdateStatus();
}
CWnd* CMainWndMachineHost::Frame() { return &m_wnd; }

// Starting a timer that already runs replaces it, so the waiting time begins anew with the new
// length.
void CMainWndMachineHost::StartTimer(Timer timer, UINT milliseconds) { m_wnd.SetTimer(TimerId(timer), milliseconds); }
void CMainWndMachineHost::StopTimer(Timer timer) { m_wnd.KillTimer(TimerId(timer)); }
void CMainWndMachineHost::PostCommand(UINT command) { m_wnd.PostMessage(WM_COMMAND, command, 0); }
void CMainWndMachineHost::StopAutoRun() { m_wnd.OnStopAutoRun(); }

const Stylus_tp* CMainWndMachineHost::GetCurrentStylus() const { return m_wnd.GetCurrentStylus(); }
void CMainWndMachineHost::TogglePromptFlag() { m_wnd.m_bPromptFlag = !m_wnd.m_bPromptFlag; }
// Unlike PostCommand, this returns only after the window has handled the command.
void CMainWndMachineHost::SendCommand(UINT command) { m_wnd.SendMessage(WM_COMMAND, command, 0); }
void CMainWndMachineHost::TakeFocus() { m_wnd.SetFocus(); }
int CMainWndMachineHost::ReloadToolBar(UINT barId) { return m_wnd.ReloadToolBar(barId); }

// The third run-state integer is 200 while the window offers the move.
void CMainWndMachineHost::SetStageMoveOffered(bool offered) {
    constexpr int kStageMoveOffered = 200;
    m_wnd.m_pCommands->Edit().SetRunFlag(offered ? 2 : 4, kStageMoveOffered);
}

// The dialog's own verdict counts, not the value of DoModal. storedPassword is handed to the
// dialog and overwritten only after that verdict is positive.
bool CMainWndMachineHost::AskSysAdminPassword(CString& storedPassword) {
    PasswordDlg dlg(&m_wnd);
    dlg.m_nPurpose = PasswordDlg::kSysAdminLock;
    dlg.m_strStoredPassword = storedPassword;
    dlg.DoModal();
    if (!dlg.m_nValidated) return false;
    storedPassword = dlg.m_strStoredPassword;
    return true;
}

// No program, a program without a step list and an empty list all count as empty.
bool CMainWndMachineHost::IsProgramEmpty() const {
    const MainObject* program = m_document.GetProgramObject(1);
    return !program || !program->steps || program->steps->IsEmpty();
}

bool CMainWndMachineHost::KeyboardIps() const { return m_wnd.m_bKeyboardIps != FALSE; }
C3dComp& CMainWndMachineHost::VolumetricComp() { return m_wnd.m_3dComp; }
int CMainWndMachineHost::RunOutOfToleranceCount() const {
    return m_document.characteristicCounts.outOfTolerance;
}
MainObject* CMainWndMachineHost::GetProgramObject(int slot) const { return m_document.GetProgramObject(slot); }
CPmacArray*& CMainWndMachineHost::PendingPath() { return m_document.pendingPath; }
int CMainWndMachineHost::DccSetting() const { return m_document.dccSetting; }
const CMotionHost& CMainWndMachineHost::Motion() const { return m_wnd.m_Machine; }
double CMainWndMachineHost::GetCurrentStylusRadius() const { return TheStylusDb().GetCurrentRadius(); }
const CObList* CMainWndMachineHost::SessionHits() const { return &m_document.session.Hits(); }
void CMainWndMachineHost::RedrawProfileWindow() { m_wnd.RedrawProfileWindow(); }

// A pending path has to exist before the call, as it is dereferenced here. The auto-feature host
// is needed only while DrivePath runs.
void CMainWndMachineHost::DrivePendingPath(bool intermediateOnly) {
    CMainWndAutoFeatureHost host(m_wnd, m_document);
    DrivePath(host, *m_document.pendingPath, intermediateOnly);
}

// Two halves of one request: the reason is kept in the window and the returned value goes into a
// move, as ProbeAlong does for its hold move. The window keeps a single reason, so a later call
// replaces an earlier one.
double CMainWndMachineHost::JoystickHold(int reason) {
    m_wnd.m_nJoystickReason = reason;
    return CMainWndAutoFeatureHost::kHoldJoystickAfterPath;
}

// The dialog holds its own copies, so step is written only after OK: 5, 0, 0 changed to 10, 0, 0
// and then cancelled stays 5, 0, 0.
bool CMainWndMachineHost::EditStepAndRepeat(double step[3]) {
    constexpr UINT kStepAndRepeatPrompt = 2507;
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

void CMainWndMachineHost::FlashIpRecorded() { m_wnd.m_MeasureHost.FlashIpRecorded(); }
CMotorStatusBar& CMainWndMachineHost::MotorBar() { return m_wnd.m_MotorBar; }
int CMainWndMachineHost::ViewPreset() const { return m_wnd.m_GraphicWin.m_ViewPreset; }
void CMainWndMachineHost::InvalidateGraphics() { m_wnd.m_GraphicWin.Invalidate(); }

CFrameWnd& CMainWndMachineHost::ReadoutFrame() { return m_wnd; }
CToolBar& CMainWndMachineHost::GraphicControlsBar() { return m_wnd.m_Toolbars[MainWnd::TB_GRAPHIC]; }
CFullDroDlg& CMainWndMachineHost::FullDroBar() { return m_wnd.m_FullDroBar; }
PimDialogBar& CMainWndMachineHost::PimBar() { return m_wnd.m_PimBar; }
void CMainWndMachineHost::RefillResults() { m_wnd.FillResults(0, 0, 0); }
// The order matters: the frame places its bars first, the views are then arranged, and the
// graphics are refreshed last, once the layout is settled.
void CMainWndMachineHost::RelayoutViews() {
    m_wnd.RecalcLayout();
    m_wnd.ArrangeViews();
    m_wnd.m_GraphicWin.OnRefresh();
}
