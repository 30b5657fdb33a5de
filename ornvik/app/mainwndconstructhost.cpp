/*
 * Passes what the constructions ask for on to the part of the main window that has it: measuring,
 * graphics, results or the stylus database. It keeps no state beyond the window reference, so each
 * answer reflects the window at the time of the call.
 */
#include "mainwndconstructhost.h"
#include "ornvik/probe/stylusdb.h"
#include "mainwnd.h"

CMeasureHost& CMainWndConstructHost::GetMeasureHost() { return m_wnd.GetMeasureHost(); }
CMeasuring& CMainWndConstructHost::GetMeasuring() { return m_wnd.Measure().Measuring(); }
// This is the graphic window's own selection, not a copy, so a construction that changes it
// changes what is picked there.
CGraphicSelection& CMainWndConstructHost::GetPicks() { return m_wnd.m_GraphicWin.m_Selection; }
void CMainWndConstructHost::RedrawGraphics() { m_wnd.m_GraphicWin.OnRefresh(); }
double CMainWndConstructHost::GetStylusRadius(int stylusId) const { return TheStylusDb().GetRadius(stylusId); }
void CMainWndConstructHost::CompensateByDirection(double point[3], int pcsSlot, int stylusId, char directionCode,
                                                  int mode) const {
    TheStylusDb().CompensateByDirection(point, pcsSlot, stylusId, directionCode, mode);
}
ent_tp* CMainWndConstructHost::AddFeature(ent_tp* record) { return m_wnd.AddFeature(record); }
bool CMainWndConstructHost::PromptFileName(BOOL open, CString& path, char kind) {
    return m_wnd.PromptFileName(open, path, kind);
}
void CMainWndConstructHost::RedrawGraphicWindow() { m_wnd.m_GraphicWin.OnRedraw(); }
// Index -1 with FALSE follows the list box convention for deselecting all lines at once.
void CMainWndConstructHost::ClearResultsSelection() { m_wnd.m_ResultWin.SetSel(-1, FALSE); }
// Posted rather than sent, so the command runs only after the present handler has returned to the
// message loop. The zero high word marks it as a menu command.
void CMainWndConstructHost::PostMainCommand(UINT command) { m_wnd.PostMessage(WM_COMMAND, MAKEWPARAM(WORD(command), 0), 0); }
