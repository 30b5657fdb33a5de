#include "mainwndrack.h"
#include "framework/gui/msgbox.h"
#include "ornvik/model/systemstate.h"
#include "mainwnd.h"
#include "optionquery.h"

namespace {
constexpr int kMotorizedHeadOption = 227;
}

int CMainWndRackHost::PerformMove(int kind, double x, double y, double z, double r, double hold, double rec) {
    return m_wnd.Machine().PerformMove(kind, x, y, z, r, hold, rec);
}
int CMainWndRackHost::SetTraverseSpeed(double speed) { return m_wnd.SetTraverseSpeed(speed); }
double CMainWndRackHost::GetTraverseSpeed() const { return traverseSpeed; }
int CMainWndRackHost::SwitchMotors(int reason, int on, int wait) {
    return m_wnd.Machine().SwitchMotors(reason, on, wait);
}
int CMainWndRackHost::ActivateModeDCC(int reason) { return m_wnd.Machine().ActivateModeDCC(reason); }
int CMainWndRackHost::ActivateModeJOY(int reason) { return m_wnd.Machine().ActivateModeJOY(reason); }
bool CMainWndRackHost::IsRunActive() const { return autoRunActive > 0; }
void CMainWndRackHost::AbortProgramRun() { m_wnd.ProgramRun().AbortProgramRun(); }
bool CMainWndRackHost::IsPcs1Established() const { return m_wnd.Measure().IsPcs1Established(); }
bool CMainWndRackHost::IsMotorizedHead() const { return IsOptionEnabled(kMotorizedHeadOption); }
void CMainWndRackHost::SetTableEnabled(bool enabled) { m_wnd.m_Stagera.SetEnabled(enabled); }
int CMainWndRackHost::PromptWithStage(const CString& text) {
    bool stage = false;
    const INT_PTR answer = m_wnd.Program().PromptWithStage(text, stage);
    return stage ? kStage : answer == IDOK ? IDOK : IDCANCEL;
}

