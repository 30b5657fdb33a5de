// The rows picked in the results list shown as the graphics selection, and the profile window the
// results window closes.
#include <algorithm>
#include <vector>
#include "mainwnd.h"
#include "ornvik/model/enttp.h"
#include "ornvik/model/mainobject.h"
#include "ornvik/model/systemstate.h"

void MainWnd::OnResultSelChange() {
    if (m_Document.runStatus.Active()) return;
    CGraphicSelection& picks = m_GraphicWin.m_Selection;
    picks.RemoveAll();
    const MainObject* program = m_Document.GetProgramObject(1);
    const int count = m_ResultWin.GetSelCount();
    std::vector<int> rows(size_t(std::max(count, 0)));
    const int n = count > 0 ? m_ResultWin.GetSelItems(count, rows.data()) : 0;
    for (int i = 0; i < n; ++i) {
        const int item = int(DWORD(m_ResultWin.GetItemData(rows[size_t(i)])));
        if (item == 0 || !program) continue;
        if (const ent_tp* step = program->FindFeatureByNumber(item - ResultWin::kItemOffset))
            m_GraphicWin.AddPickedName(unsigned(step->GetUniqueId()) + CGraphicSelection::kIdOffset);
    }
    ShowSelectionStatus();
    m_GraphicHost.SyncResultSelection();
    m_GraphicWin.OnRefresh();
}

void MainWnd::CloseProfiler() { m_Tolerance.CloseProfiler(); }

BOOL MainWnd::OnScrollResults(UINT id) { return m_ResultWin.OnScrollResults(id); }

bool MainWnd::IsProfilerOpen() const { return m_Tolerance.IsProfilerOpen(); }

void MainWnd::RedrawProfiler() { m_Tolerance.RedrawProfiler(); }

void MainWnd::RedrawProfileWindow() { RedrawProfiler(); }
