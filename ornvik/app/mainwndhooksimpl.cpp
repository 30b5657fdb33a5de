/*
 * Passes each request of the dialogs straight on to the main window or one of its members, so the
 * dialogs depend only on the CMainWndHooks interface; it keeps no state beyond the window
 * reference.
 */
#include "mainwndhooksimpl.h"
#include "mainwnd.h"

namespace {
// Has to be the id the timer was started with, or KillTimer stops nothing.
constexpr UINT_PTR kRunWatchdogTimer = 30;
}  // namespace

void CMainWindowHooks::ShowWebHelpTopic(short topic) { m_wnd.m_WebHelp.ShowTopic(topic); }

void CMainWindowHooks::RefreshGraphics() { m_wnd.m_GraphicWin.OnRefresh(); }

void CMainWindowHooks::StopRunWatchdog() { m_wnd.KillTimer(kRunWatchdogTimer); }

void CMainWindowHooks::ActivateModeJOY(int reasonCode) { m_wnd.Machine().ActivateModeJOY(reasonCode); }

bool CMainWindowHooks::IsDCC() const { return m_wnd.m_Stagera.IsDCC() != 0; }

void CMainWindowHooks::ShowPrompt(const CString& text) { m_wnd.ShowPrompt(text); }

CString CMainWindowHooks::GetMachineInterfaceName() const { return m_wnd.Machine().GetInterfaceName(-1); }

bool CMainWindowHooks::IsSingleStepMotion() const { return m_wnd.Machine().m_bSingleStep; }
void CMainWindowHooks::AutoStepComplete() { m_wnd.ProgramRun().AutoStepComplete(); }
void CMainWindowHooks::StopAutoRun() { m_wnd.OnStopAutoRun(); }
