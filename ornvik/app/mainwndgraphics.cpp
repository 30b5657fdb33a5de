// The main window's side of the graphics window: what it reads of the main window and the calls the
// feature model and the measuring code make through the main window.
#include "mainwnd.h"
#include "mainwndgraphichost.h"
#include "ornvik/graphics/graphicview.h"

MainObject* CMainWndGraphicHost::GetProgram(int slot) const { return m_wnd.GetProgramObject(slot); }

bool CMainWndGraphicHost::IsDccMode() const { return m_wnd.IsDccMode(); }

bool CMainWndGraphicHost::IsResultsOnly() const { return m_wnd.m_bResultsOnly; }

void CMainWndGraphicHost::ReloadGraphicsToolBar() {
    constexpr UINT kGraphicControlsBar = 312;
    m_wnd.ReloadToolBar(kGraphicControlsBar);
}

void MainWnd::ClearSelection() { m_GraphicWin.ClearSelection(); }

void MainWnd::ResetGraphics() { m_GraphicWin.ResetGraphics(); }

void MainWnd::ZoomFit() { m_GraphicWin.OnZoomFit(); }

void MainWnd::BuildFeatureLists(int mode) { m_GraphicWin.BuildFeatureLists(mode); }

void MainWnd::ComputeViewExtents(int fit) { m_GraphicWin.ComputeViewExtents(fit != 0); }

void MainWnd::SetViewOrientation(UINT command) {
    const int preset = NextViewPreset(command, m_GraphicWin.m_ViewPreset);
    if (preset < 0) return;
    m_GraphicWin.SaveOrSwapLastView(true);
    m_GraphicWin.SetViewPreset(preset);
    m_GraphicWin.OnRefresh();
}

void MainWnd::DrawFeature(int uniqueId) { m_GraphicWin.DrawFeature(uniqueId); }

void MainWnd::ResetHitDisplay() { m_GraphicWin.ResetHitDisplay(); }
