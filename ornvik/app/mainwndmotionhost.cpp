#include "mainwndmotionhost.h"
#include "mainwnd.h"
#include "ornvik/machine/comp/linearcomp.h"
#include "ornvik/machine/comp/machinecomp.h"
#include "ornvik/probe/stylusdb.h"

int CMainWndMotionHost::PerformMove(int kind, double x, double y, double z, double r, double hold, double rec) {
    return m_wnd.Machine().PerformMove(kind, x, y, z, r, hold, rec);
}

int CMainWndMotionHost::SetTraverseSpeed(double speed) { return m_wnd.Machine().SetTraverseSpeed(speed); }
int CMainWndMotionHost::SetProbingSpeed(double speed) { return m_wnd.Machine().SetProbingSpeed(speed); }
bool CMainWndMotionHost::CheckDccReady() { return m_wnd.Machine().CheckDccReady(); }
bool CMainWndMotionHost::IsDccMode() const { return m_wnd.Settings().IsDccMode(); }
double CMainWndMotionHost::GetMachineRotary() const { return m_wnd.Machine().m_dMachineRotary; }
double CMainWndMotionHost::GetCurrentStylusRadius() const { return TheStylusDb().GetCurrentRadius(); }

void CMainWndMotionHost::GetStylusTipOffset(int stylus, double out[3]) const {
    out[0] = out[1] = out[2] = 0.0;
    if (stylus != 0) TheStylusDb().GetTipOffset(stylus, out);
}

bool CMainWndMotionHost::WobbleSystemAvailable() const { return m_wnd.CoordSys().WobbleSystemAvailable(); }

void CMainWndMotionHost::RotateAboutWobbleAxis(double t[3], double degrees) const {
    m_wnd.CoordSys().RotateAboutWobbleAxis(t, degrees);
}

void CMainWndMotionHost::RefusePath(UINT messageId) { m_wnd.GetMeasureHost().ShowMessage(messageId); }

void CMainWndMotionHost::UncompensateTarget(double& x, double& y, double& z) const {
    const CMainWndSettings& settings = m_wnd.Settings();
    CompensateMachineTarget(settings.m_nCompMode, settings.m_dAxisComp, linearComp, x, y, z);
}

const view_tp* CMainWndMotionHost::FindClearanceCs(int number, std::int16_t& slot) const {
    return m_wnd.CoordSys().FindClearanceCs(number, slot);
}

void CMainWndMotionHost::SetClearanceCsNumber(int number) { m_wnd.CoordSys().m_nActiveClearanceCs = number; }
