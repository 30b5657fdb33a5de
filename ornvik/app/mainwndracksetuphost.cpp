// The rack set-up page's hold on the main window.
#include "mainwndracksetuphost.h"
#include "ornvik/model/enttp.h"
#include "ornvik/model/featureaccess.h"
#include "mainwnd.h"

void CMainWndRackSetupHost::SetCurrentCommand(int command) { m_document.session.command = command; }

void CMainWndRackSetupHost::AbandonMeasure() {
    m_document.session.command = 0;
    m_document.session.requiredHits = 0;
    ClearHits(m_document);
    m_wnd.m_MeasureHost.RestoreStatusText();
}

void CMainWndRackSetupHost::SetRemainingHits(int count) {
    if (m_wnd.m_StatusWnd.IsWindow()) m_wnd.m_StatusWnd.SetCount(count);
}

ent_tp* CMainWndRackSetupHost::LastFeature() { return m_wnd.GetFeature(-1, true, false); }

void CMainWndRackSetupHost::OutputPcsStep(ent_tp* step) { m_wnd.m_CoordSysHost.OutputPcsStep(step); }

void CMainWndRackSetupHost::RedrawViews() { m_wnd.m_CoordSysHost.RedrawPcsViews(); }
void CMainWndRackSetupHost::SaveRecoveryCopy() { m_wnd.m_MeasureHost.SaveRecoveryFile(); }
