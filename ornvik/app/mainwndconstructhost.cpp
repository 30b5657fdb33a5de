#include "mainwndconstructhost.h"
#include "ornvik/probe/stylusdb.h"
#include "mainwnd.h"

CMeasureHost& CMainWndConstructHost::GetMeasureHost() { return m_wnd.GetMeasureHost(); }
CMeasuring& CMainWndConstructHost::GetMeasuring() { return m_wnd.Measure().Measuring(); }
const double* CMainWndConstructHost::GetConstructSel() const { return m_wnd.Construct().GetConstructSel(); }
int CMainWndConstructHost::GetConstructSelCount() const { return m_wnd.Construct().GetConstructSelCount(); }
void CMainWndConstructHost::SetConstructSelCount(int count) { m_wnd.Construct().SetConstructSelCount(count); }
void CMainWndConstructHost::FreeConstructSel() { m_wnd.Construct().FreeConstructSel(); }
CGraphicSelection& CMainWndConstructHost::GetPicks() { return m_wnd.m_GraphicWin.m_Selection; }
void CMainWndConstructHost::RedrawGraphics() { m_wnd.m_GraphicWin.OnRefresh(); }
bool CMainWndConstructHost::AskAbortNoFeatures() { return m_wnd.ProgramRun().AskAbortNoFeatures(); }
double CMainWndConstructHost::GetStylusRadius(int stylusId) const { return TheStylusDb().GetRadius(stylusId); }
void CMainWndConstructHost::CompensateByDirection(double point[3], int pcsSlot, int stylusId, char directionCode,
                                                  int mode) const {
    TheStylusDb().CompensateByDirection(point, pcsSlot, stylusId, directionCode, mode);
}
bool CMainWndConstructHost::RunReplayCommand(UINT command) { return m_wnd.Construct().RunReplayCommand(command); }
bool CMainWndConstructHost::RecallFeature(int featureNumber, int mode) {
    return m_wnd.Construct().RecallFeature(featureNumber, mode);
}
ent_tp* CMainWndConstructHost::AddFeature(ent_tp* record) { return m_wnd.AddFeature(record); }
bool CMainWndConstructHost::PromptFileName(BOOL open, CString& path, char kind) {
    return m_wnd.PromptFileName(open, path, kind);
}
void CMainWndConstructHost::OpenGenMsgBox(const CString& text, const CString& second, bool beep, bool autoClose) {
    m_wnd.Machine().OpenGenMsgBox(text, second, beep, autoClose);
}
void CMainWndConstructHost::RedrawGraphicWindow() { m_wnd.m_GraphicWin.OnRedraw(); }
int CMainWndConstructHost::UndoLastAction(int caller) { return m_wnd.Program().Edit().OnUndo(caller); }
void CMainWndConstructHost::ClearResultsSelection() { m_wnd.m_ResultWin.SetSel(-1, FALSE); }
void CMainWndConstructHost::PostMainCommand(UINT command) { m_wnd.PostMessage(WM_COMMAND, MAKEWPARAM(WORD(command), 0), 0); }
bool CMainWndConstructHost::IsDccCapable() const { return m_wnd.Settings().m_bDccAvailable != 0; }
