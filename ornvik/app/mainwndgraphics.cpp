// The main window's side of the graphics window: what it reads of the main window and the calls the
// feature model and the measuring code make through the main window.
#include "mainwnd.h"
#include "mainwndgraphichost.h"
#include "ornvik/probe/stylusdb.h"
#include "mainwndcommands.h"
#include "ornvik/model/commandids.h"
#include "ornvik/model/enttp.h"
#include "ornvik/model/mainobject.h"

MainObject* CMainWndGraphicHost::GetProgram(int slot) const { return m_document.GetProgramObject(slot); }

void CMainWndGraphicHost::ReloadGraphicsToolBar() {
    constexpr UINT kGraphicControlsBar = 312;
    m_wnd.ReloadToolBar(kGraphicControlsBar);
}

int CMainWndGraphicHost::GetMeasureMode() const { return int(m_document.session.command); }

double CMainWndGraphicHost::GetStylusRadius() const { return TheStylusDb().GetCurrentRadius(); }

void CMainWndGraphicHost::ShowPrompt(const CString& text) { m_wnd.ShowPrompt(text); }

void CMainWndGraphicHost::SetViewOrientation(UINT command) { m_wnd.SetViewOrientation(command); }

void CMainWndGraphicHost::SendMainCommand(UINT command) { m_wnd.SendMessage(WM_COMMAND, command); }

void CMainWndGraphicHost::ShowSelectionStatus() { m_wnd.ShowSelectionStatus(); }

void CMainWndGraphicHost::DeletePickedPoints(int uniqueId, const std::vector<int>& pickState) {
    m_wnd.m_ResultWin.DeletePickedHits(uniqueId, pickState);
}

const CCadEntityKinds& CMainWndGraphicHost::CadEntityKinds() const { return CCadPart::EntityKinds(); }

void CMainWndGraphicHost::ShowStatusPane(const CString& text) { m_wnd.m_StatusBar.SetPaneText(2, text.GetString()); }

// A feature's first row stands for it in the list, however many of its rows or entries there are.
void CMainWndGraphicHost::SyncResultSelection() {
    ResultWin& list = m_wnd.m_ResultWin;
    const MainObject* program = m_document.GetProgramObject(1);
    const CGraphicSelection& picks = m_wnd.m_GraphicWin.m_Selection;
    list.SetRedraw(FALSE);
    list.SetSel(-1, FALSE);
    const int rows = list.GetCount();
    for (int e = 0; e < picks.GetCount() && program; ++e) {
        int id = picks.GetAt(e);
        if (id > CGraphicSelection::kIdOffset - 1) id -= CGraphicSelection::kIdOffset;
        const ent_tp* step = program->FindFeatureById(id);
        if (!step) continue;
        for (int i = 0; i < rows; ++i)
            if (int(DWORD(list.GetItemData(i))) == step->featureNumber + ResultWin::kItemOffset) {
                list.SetSel(i, TRUE);
                break;
            }
    }
    list.SetRedraw(TRUE);
    list.Invalidate();
}

bool CMainWndGraphicHost::GetCadEntityPoints(IwFace* face, IwCurve* curve, IwTArray<IwPoint3d>& points,
                                             IwTArray<long>& flags, IwVector3d& direction, bool& arrow) {
    return CCadPart::GetCadPickPoints(face, curve, points, flags, direction, arrow);
}

void MainWnd::ClearSelection() { m_GraphicWin.ClearSelection(); }

// The graphics start from the unrotated view, preset 0, which the new inspection's Top XY turns to preset 1.
void MainWnd::ResetGraphics() {
    m_GraphicWin.ResetGraphics();
    m_GraphicWin.m_ViewPreset = 0;
}

void MainWnd::ZoomFit() { m_GraphicWin.OnZoomFit(); }

void MainWnd::BuildFeatureLists(int mode) {
    m_GraphicWin.m_CadBreps.clear();
    if (IwBrep* model = m_Cad.GetCadModel()) m_GraphicWin.m_CadBreps.push_back(model);
    m_GraphicWin.BuildFeatureLists(mode);
}

void MainWnd::ComputeViewExtents(int fit) { m_GraphicWin.ComputeViewExtents(fit != 0); }

void MainWnd::SetViewOrientation(UINT command) { m_pCommands->View().OnViewOrientation(command); }

void MainWnd::OnGraphicsCommand(UINT id) { m_GraphicWin.SendMessage(WM_COMMAND, id); }

void MainWnd::DrawFeature(int uniqueId) { m_GraphicWin.DrawFeature(uniqueId); }

void MainWnd::ResetHitDisplay() { m_GraphicWin.ResetHitDisplay(); }

// From the hit entry: a measured point of the hard gauge takes its simulated hit; the CAD inspection
// only wants the nominal.
void MainWnd::DrawProbeMarker(const double* machinePoint) {
    m_GraphicWin.DrawProbeMarker(machinePoint, m_Document.session.command == ID_FLEXIBLE_HARD_GAGE);
}
