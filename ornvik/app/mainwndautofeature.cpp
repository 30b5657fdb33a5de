// What the automatic-feature dialogs ask of the main window, answered by the main window.
#include "mainwndautofeature.h"
#include "mainwnd.h"

// Passes the calls of the automatic-feature dialogs on to the main window's parts: hits to its
// measuring part, motor, mode and move requests to its machine part, clearance work to its
// coordinate systems. The host holds only references to frame and document, so both must outlive
// it. LastMoveTarget and ActiveClearanceCs hand out the live data, so a caller's write takes
// effect at once.
CFeatureHost& CMainWndAutoFeatureHost::Features() { return m_document; }
CMotionHost& CMainWndAutoFeatureHost::Motion() { return m_frame.MotionHost(); }

void CMainWndAutoFeatureHost::AddHit(std::int16_t stylus, char direction, const double* machinePoint) {
    m_frame.Measure().HitEntry().AddHit(stylus, direction, machinePoint, false);
}

int CMainWndAutoFeatureHost::SwitchMotors(int reason, int on, int wait) {
    return m_frame.Machine().SwitchMotors(reason, on, wait);
}
int CMainWndAutoFeatureHost::ActivateModeDCC(int reason) { return m_frame.Machine().ActivateModeDCC(reason); }

void CMainWndAutoFeatureHost::ReturnToJoystick(int reason) {
    // The reason is stored before the move starts, so it is already in place when the move
    // arrives.
    m_frame.m_nJoystickReason = reason;
    m_frame.Machine().PerformMove(CMotionHost::kHoldMove, ::LastMoveTarget[0], ::LastMoveTarget[1], ::LastMoveTarget[2],
                                  0.0, kHoldJoystickAfterPath, 0.0);
}

bool CMainWndAutoFeatureHost::IsPathRunning() { return m_frame.m_Stagera.IsDCC() != 0; }

// The taken count is zeroed along with the new target, so hits of an earlier feature do not count
// towards it.
void CMainWndAutoFeatureHost::SetRequiredHits(int count) {
    m_document.session.hitsTaken = 0;
    m_document.session.requiredHits = count;
    m_frame.Machine().SetReqNoOfHits(count, 0);
}

double CMainWndAutoFeatureHost::GetSoftLimits(short code) { return m_frame.m_Stagera.GetSoftLimits(code); }
double* CMainWndAutoFeatureHost::LastMoveTarget() { return ::LastMoveTarget; }
bool CMainWndAutoFeatureHost::IsProbeEnabled() const { return !m_frame.m_bProbeDisabled; }

void CMainWndAutoFeatureHost::EnableProbe() {
    m_frame.m_bProbeDisabled = FALSE;
    m_frame.m_StatusWnd.Invalidate();
}

int& CMainWndAutoFeatureHost::ActiveClearanceCs() { return m_frame.CoordSys().m_nActiveClearanceCs; }
void CMainWndAutoFeatureHost::RunClearanceCsManager() { m_frame.CoordSys().OnBuildClearanceCs(); }
char CMainWndAutoFeatureHost::TakeApproachDirCode() {
    double sum[3];
    m_frame.Measure().GetApproachSum(sum);
    // No hits, no sensed side: a zero sum would read as +X.
    if (sum[0] == 0.0 && sum[1] == 0.0 && sum[2] == 0.0) return 0;
    return m_frame.Measure().TakeApproachDirCode();
}
