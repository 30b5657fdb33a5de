#include "mainwndmotionhost.h"
#include "mainwnd.h"

int CMainWndMotionHost::PerformMove(int kind, double x, double y, double z, double r, double hold, double rec) {
    return m_wnd.Machine().PerformMove(kind, x, y, z, r, hold, rec);
}

int CMainWndMotionHost::SetTraverseSpeed(double speed) { return m_wnd.Machine().SetTraverseSpeed(speed); }
int CMainWndMotionHost::SetProbingSpeed(double speed) { return m_wnd.Machine().SetProbingSpeed(speed); }
bool CMainWndMotionHost::CheckDccReady() { return m_wnd.CheckDccReady(); }
bool CMainWndMotionHost::IsDccMode() const { return m_wnd.IsDccMode(); }
double CMainWndMotionHost::GetMachineRotary() const { return m_wnd.Machine().m_dMachineRotary; }
double CMainWndMotionHost::GetCurrentStylusRadius() const { return m_wnd.GetCurrentStylusRadius(); }

void CMainWndMotionHost::GetStylusTipOffset(int stylus, double out[3]) const {
    m_wnd.GetStylusTipOffset(stylus, out);
}

bool CMainWndMotionHost::WobbleSystemAvailable() const { return m_wnd.CoordSys().WobbleSystemAvailable(); }

void CMainWndMotionHost::RotateAboutWobbleAxis(double t[3], double degrees) const {
    m_wnd.CoordSys().RotateAboutWobbleAxis(t, degrees);
}

void CMainWndMotionHost::RefusePath(UINT messageId) { m_wnd.RefusePath(messageId); }

void CMainWndMotionHost::UncompensateTarget(double& x, double& y, double& z) const {
    m_wnd.UncompensateTarget(x, y, z);
}

const view_tp* CMainWndMotionHost::FindClearanceCs(int number, std::int16_t& slot) const {
    return m_wnd.CoordSys().FindClearanceCs(number, slot);
}

void CMainWndMotionHost::SetClearanceCsNumber(int number) { m_wnd.CoordSys().m_nActiveClearanceCs = number; }
