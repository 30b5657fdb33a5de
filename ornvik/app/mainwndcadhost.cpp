/*
 * Passes the CAD part's requests on to the main window and the feature document; the one request
 * with steps of its own is the switch into and out of the CAD edit tools.
 */
#include "mainwndcadhost.h"
#include "framework/gui/menu.h"
#include "mainwnd.h"

CFeatureHost& CMainWndCadHost::FeatureHost() { return m_document; }
CGraphicWin& CMainWndCadHost::GraphicWin() { return m_wnd.m_GraphicWin; }
CWnd* CMainWndCadHost::Frame() { return &m_wnd; }
void CMainWndCadHost::Repaint() { m_wnd.Invalidate(); }
ent_tp* CMainWndCadHost::AddFeature(ent_tp* record) { return m_wnd.AddFeature(record); }
void CMainWndCadHost::SaveRecoveryFile() { m_wnd.m_MeasureHost.SaveRecoveryFile(); }
bool CMainWndCadHost::PromptFileName(BOOL open, CString& path, char kind) {
    return m_wnd.PromptFileName(open, path, kind);
}

void CMainWndCadHost::ShowCadEditTools(bool on) {
    // Going in, the snapshot stores which bars show and then hides them; coming out, the stored
    // word is read back.
    m_wnd.SaveToolBarSnapshot(on ? 0 : 1, on ? TRUE : FALSE);
    // Back from the CAD tools the main menu comes with its own keys.
    CMenu* menu = m_wnd.GetMenu();
    if (!on)
        m_wnd.ReloadMenu();
    else if (menu && menu->DestroyMenu() && menu->LoadMenu(CCadPart::kCadToolsMenu))
        m_wnd.SetMenu(menu);
    // Comes after the snapshot, which sets this bar's visibility too and would undo the change.
    m_wnd.ShowControlBar(&m_wnd.m_CadEditBar, on ? TRUE : FALSE, FALSE);
    m_wnd.m_CadEditBar.SetCadEditMode(on, &m_wnd);
    m_wnd.m_GraphicWin.OnRefresh();
    m_wnd.RecalcLayout();
}
