// The rack set-up page's hold on the main window: the rack measure commands' steps, the line's probing
// direction and the staging point reach the open page; without one they change nothing.
#include "mainwndracksetup.h"
#include "ornvik/construct/constructids.h"
#include "ornvik/model/enttp.h"
#include "ornvik/model/featureaccess.h"
#include "mainwnd.h"

void MainWnd::RackSetupStep(RackStep step) {
    StylusSCR200SetUp* page = StylusSCR200SetUp::Open();
    if (!page) return;
    switch (step) {
    case RackStep::Align: page->OnStepAlign(); break;
    case RackStep::Point: page->OnStepPoint(); break;
    case RackStep::Bay: page->OnStepBay(); break;
    case RackStep::Next: page->OnStepNext(); break;
    case RackStep::Frame: page->ComputeRackFrame(); break;
    }
}

int MainWnd::RackSetupAxis(char probeDirection) {
    StylusSCR200SetUp* page = StylusSCR200SetUp::Open();
    return page ? page->TakeLineDirection(probeDirection) : -1;
}

void MainWnd::OfferRackStaging(const double* machinePoint) {
    StylusSCR200SetUp* page = StylusSCR200SetUp::Open();
    if (page && page->IsWaitingForStaging()) page->SetStaging(machinePoint[0], machinePoint[1], machinePoint[2]);
}

void CMainWndRackSetupHost::StartMeasure(int command) { m_wnd.OnMeasure(UINT(command)); }
void CMainWndRackSetupHost::SetCurrentCommand(int command) { m_wnd.session.command = command; }

void CMainWndRackSetupHost::AbandonMeasure() {
    m_wnd.session.command = 0;
    m_wnd.session.requiredHits = 0;
    ClearHits(m_wnd);
    m_wnd.RestoreStatusText();
}

void CMainWndRackSetupHost::SetRemainingHits(int count) {
    if (m_wnd.m_StatusWnd.IsWindow()) m_wnd.m_StatusWnd.SetCount(count);
}

ent_tp* CMainWndRackSetupHost::LastFeature() { return m_wnd.GetFeature(-1, true, false); }

ent_tp* CMainWndRackSetupHost::RecordStep(UINT command, double value) {
    ent_tp* step = m_wnd.CreateCommandFeature(command, value, "");
    if (step) m_wnd.OutputPcsStep(step);
    return step;
}

bool CMainWndRackSetupHost::ConstructBisector() {
    const ent_tp* before = LastFeature();
    m_wnd.OnConstruct(ID_CONSTRUCT_BISECTOR);
    const ent_tp* made = LastFeature();
    return made && made != before;
}

void CMainWndRackSetupHost::RedrawViews() { m_wnd.RedrawPcsViews(); }
void CMainWndRackSetupHost::SaveRecoveryCopy() { m_wnd.SaveRecoveryFile(); }
