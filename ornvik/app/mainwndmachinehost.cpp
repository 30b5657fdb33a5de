#include "mainwndmachinehost.h"
#include "cmdintercept.h"
#include "mainwnd.h"

namespace {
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
int CMainWndMachineHost::SessionCommand() const { return m_wnd.session.command; }
int CMainWndMachineHost::RequiredHits() const { return m_wnd.session.requiredHits; }
void CMainWndMachineHost::ShowPrompt(const CString& text) { m_wnd.ShowPrompt(text); }
void CMainWndMachineHost::SetStatusText(const CString& text) { m_wnd.m_StatusWnd.SetStatusText(text); }

void CMainWndMachineHost::FlashStatusText(const CString& text, UINT milliseconds) {
    m_wnd.m_StatusWnd.FlashText(text, milliseconds);
}

void CMainWndMachineHost::SetLinkNotice(const CString& text) { m_wnd.m_StatusWnd.SetLinkNotice(text); }
void CMainWndMachineHost::InvalidateStatus() { m_wnd.m_StatusWnd.Invalidate(); }
void CMainWndMachineHost::RefreshMotorBar() { m_wnd.RefreshMotorBar(); }
CWnd* CMainWndMachineHost::Frame() { return &m_wnd; }

void CMainWndMachineHost::StartTimer(Timer timer, UINT milliseconds) { m_wnd.SetTimer(TimerId(timer), milliseconds); }
void CMainWndMachineHost::StopTimer(Timer timer) { m_wnd.KillTimer(TimerId(timer)); }
void CMainWndMachineHost::PostCommand(UINT command) { m_wnd.PostMessage(WM_COMMAND, command, 0); }
void CMainWndMachineHost::StopAutoRun() { m_wnd.OnStopAutoRun(); }

bool CMainWndMachineHost::OnPoint(double x, double y, double z, double r, short type, double tag, double i, double j,
                                  double k) {
    return m_wnd.OnPoint(x, y, z, r, type, tag, i, j, k);
}

const Stylus_tp* CMainWndMachineHost::GetCurrentStylus() const { return m_wnd.GetCurrentStylus(); }
void CMainWndMachineHost::TogglePromptFlag() { m_wnd.m_bPromptFlag = !m_wnd.m_bPromptFlag; }
bool CMainWndMachineHost::IsDccOn() const { return m_wnd.m_bDcc != 0; }
int CMainWndMachineHost::PointDwellMs() const { return m_wnd.m_nPointDwell; }
bool CMainWndMachineHost::KeyboardIps() const { return m_wnd.m_bKeyboardIps != FALSE; }
