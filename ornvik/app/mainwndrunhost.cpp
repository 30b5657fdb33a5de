/*
 * Passes what an automatic run asks for on to the main window, to the window's parts and to the
 * document. The object keeps no state but its two references, so each call works on the live
 * window or document. Recovery copies and header texts go through free functions that take the
 * document, while adding a feature and saving the recovery file go through the window. Two kinds
 * of call depend on an optional object, the step viewer and the command intercept, and do nothing
 * when it is absent.
 */
#include "mainwndrunhost.h"
#include "progstepviewer.h"
#include "cmdintercept.h"
#include "mainwnd.h"
#include "mainwndcommands.h"
#include "ornvik/model/commandids.h"
#include "ornvik/model/enttp.h"
#include "ornvik/model/featurehost.h"
#include "optionquery.h"
#include "progheader.h"

CFeatureHost& CMainWndRunHost::Features() { return m_document; }
CMotionHost& CMainWndRunHost::Motion() { return m_wnd.MotionHost(); }
CWnd* CMainWndRunHost::Window() { return &m_wnd; }
CPcsHost& CMainWndRunHost::Pcs() { return m_wnd.m_CoordSysHost; }
// Posted and not sent, so the run's current code finishes before the window handles the message.
void CMainWndRunHost::PostRunMessage(UINT message) { m_wnd.PostMessage(message); }

bool CMainWndRunHost::IsDccSelected() const { return m_wnd.Settings().m_bDcc != 0; }
// Both flags come from LoadDccSettings. With interface type 10 and a stored DCC of 0, the machine
// is available but the second flag is set, so the answer is false.
bool CMainWndRunHost::DccRunsAvailable() const {
    const CMainWndSettings& settings = m_wnd.Settings();
    return settings.m_bDccAvailable && !settings.m_bDccOffWhileAvailable;
}
void CMainWndRunHost::AbortMachineProgram() { m_wnd.m_Stagera.AbortProgram(); }
// The leading :: picks the global; the bare name would mean this method.
const double* CMainWndRunHost::LastMoveTarget() const { return ::LastMoveTarget; }
void CMainWndRunHost::GotoHeadAngles(double a, double b) { m_wnd.m_Pivotra.Goto(a, b); }
// Without the leading :: this would call itself without end.
bool CMainWndRunHost::IsOptionEnabled(int option) const { return ::IsOptionEnabled(option); }

void CMainWndRunHost::StartRunWatchdog(UINT ms) { m_wnd.SetTimer(MainWnd::TIMER_WATCHDOG, ms); }
void CMainWndRunHost::StopRunWatchdog() { m_wnd.KillTimer(MainWnd::TIMER_WATCHDOG); }
void CMainWndRunHost::KillRunEndTimer() { m_wnd.KillTimer(MainWnd::TIMER_RUN_END); }
void CMainWndRunHost::ArmSyncStart(UINT ms) { m_wnd.SetTimer(MainWnd::TIMER_SYNC_START, ms); }
void CMainWndRunHost::SetRunState(int index, int value) { m_wnd.m_pCommands->Edit().SetRunFlag(index, value); }
// Clears the flag at index 4 only; flags set through SetRunState at other indexes stay as they
// are.
void CMainWndRunHost::ClearRunStates() { m_wnd.m_pCommands->Edit().SetRunFlag(4, 0); }
void CMainWndRunHost::ShowPromptId(UINT stringId) { m_wnd.ShowPromptId(stringId); }
void CMainWndRunHost::ClearHitCount() { m_wnd.m_StatusWnd.SetCount(-1); }
void CMainWndRunHost::RefreshStatusWindow() { m_wnd.m_StatusWnd.Invalidate(); }
void CMainWndRunHost::SetResultsRedraw(bool redraw) { m_wnd.m_ResultWin.SetRedraw(redraw ? TRUE : FALSE); }
void CMainWndRunHost::RedrawGraphics() { m_wnd.m_GraphicWin.OnRefresh(); }
// Sent as a command, so it returns once the graphics window has handled it; RedrawGraphics calls
// the refresh handler directly.
void CMainWndRunHost::RedrawGraphicsWindow() { m_wnd.m_GraphicWin.SendMessage(WM_COMMAND, ID_REDRAW_GRAPHICS, 0); }

void CMainWndRunHost::OpenRunStepViewer() {
    if (m_wnd.Settings().m_bUseProgViewer) m_wnd.m_pCommands->Edit().OnProgStepViewer();
}

void CMainWndRunHost::SelectRunStep(int uniqueId) {
    // The viewer pointer is null when there is no viewer, and the selection is then dropped.
    if (CProgStepViewer* viewer = m_wnd.m_pCommands->Edit().GetProgStepViewer()) viewer->SelectStep(uniqueId);
}
void CMainWndRunHost::ResetLastCommand() { m_wnd.m_nLastCommand = 0; }
void CMainWndRunHost::InterceptLine(const CString& text) { CmdInterceptLine(text); }
void CMainWndRunHost::InterceptSeparator() {
    if (cmdIntercept) cmdIntercept->AddSeparator();
}
void CMainWndRunHost::InterceptProgramDone() {
    if (cmdIntercept) cmdIntercept->LogProgramDone();
}

ent_tp* CMainWndRunHost::AddFeature(ent_tp* record) { return m_wnd.AddFeature(record); }
void CMainWndRunHost::SaveRecoveryFile() { m_wnd.m_MeasureHost.SaveRecoveryFile(); }
void CMainWndRunHost::AppendRecoveryCopy() { ::AppendRecoveryCopy(m_document); }

CRunHeaderTexts CMainWndRunHost::CurrentRunHeader() { return ::CurrentRunHeader(m_document.header); }
void CMainWndRunHost::StoreRunHeader(const CRunHeaderTexts& texts) { ::StoreRunHeader(texts, m_document.header); }

void CMainWndRunHost::PrintCircularProfile(const ent_tp& step) {
    m_wnd.m_pCommands->CircularProfile().PrintProfileStep(step);
}
