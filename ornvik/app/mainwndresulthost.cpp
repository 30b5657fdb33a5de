#include "mainwndresulthost.h"
#include "mainwnd.h"
#include "ornvik/construct/featurerecall.h"
#include "ornvik/tolerance/orntol.h"

CFeatureHost& CMainWndResultHost::GetFeatureHost() { return m_wnd; }
void CMainWndResultHost::OutputFeature(ent_tp* feature, int noHistory, bool replay) {
    m_wnd.Program().OutputFeature(feature, noHistory, replay);
}
void CMainWndResultHost::SaveRecoveryFile() { m_wnd.m_MeasureHost.SaveRecoveryFile(); }
void CMainWndResultHost::OnStopAutoRun() { m_wnd.OnStopAutoRun(); }
const CGraphicSelection& CMainWndResultHost::GetGraphicSelection() const { return m_wnd.m_GraphicWin.m_Selection; }
CCadReplay& CMainWndResultHost::GetCadReplay() { return m_wnd.m_Cad.GetCadReplay(); }
const CProfileModel* CMainWndResultHost::GetProfileModel() const { return m_wnd.m_Cad.GetProfileModel(); }
void CMainWndResultHost::CloseProfiler() { m_wnd.CloseProfiler(); }
void CMainWndResultHost::AddEditHistoryEntry(const CString& text) { m_wnd.m_MeasureHost.AddEditHistoryEntry(text); }
INT_PTR CMainWndResultHost::RunAutoFeatureEditor(UINT command, int uniqueId) {
    return m_wnd.AutoFeature().RunAutoFeatureEditor(command, uniqueId);
}
int CMainWndResultHost::ChooseFeatureNumber(UINT promptId) {
    CFeatureRecall dialog(&m_wnd, &m_wnd.m_ConstructHost);
    dialog.SetRange(1, m_wnd.lastFeatureNumber, promptId);
    if (dialog.DoModal() != IDOK) return 0;
    int number = 0;
    dialog.GetFeature(number);
    return number;
}
double CMainWndResultHost::EvalCircularity(const ent_tp& circle) { return ::EvalCircularity(circle); }
