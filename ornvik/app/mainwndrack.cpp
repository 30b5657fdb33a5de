#include "mainwndrack.h"
#include "framework/gui/msgbox.h"
#include "ornvik/model/systemstate.h"
#include "mainwnd.h"
#include "optionquery.h"

namespace {
constexpr int kMotorizedHeadOption = 227;
}

int CMainWndRackHost::SetTraverseSpeed(double speed) { return m_wnd.SetTraverseSpeed(speed); }
double CMainWndRackHost::GetTraverseSpeed() const { return traverseSpeed; }
bool CMainWndRackHost::IsRunActive() const { return m_run.Active(); }
bool CMainWndRackHost::IsMotorizedHead() const { return IsOptionEnabled(kMotorizedHeadOption); }
void CMainWndRackHost::SetTableEnabled(bool enabled) { m_wnd.m_Stagera.SetEnabled(enabled); }

