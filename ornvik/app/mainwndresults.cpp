// The output of a step to the results window, the refills the feature model asks for, and what the
// results window asks of the main window.
#include <algorithm>
#include <vector>
#include "mainwnd.h"
#include "ornvik/model/enttp.h"
#include "ornvik/model/mainobject.h"
#include "ornvik/model/systemstate.h"
#include "ornvik/program/edithistory.h"

void MainWnd::OutputFeature(ent_tp* record) { OutputFeature(record, 0, false); }

void MainWnd::OutputFeature(ent_tp* feature, int noHistory, bool replay) {
    if (!m_ResultWin.IsWindow() || !feature) return;
    // The master program exists only while a run is active.
    if (autoRunActive <= 0) DeleteProgramObject(2);
    m_ResultWin.ResetRowCells();
    if (IsInsertPositionActive() && !m_ResultWin.IsFilling()) {
        // The first output after an insertion shows the program with the new step in its place.
        m_ResultWin.FillList(true, 1, false);
        m_nLastCommand = session.command;
        session.command = 0;
        CloseGenMsgBox();
        return;
    }
    if (!m_ResultWin.OutputStep(*feature, replay)) {
        m_nLastCommand = 0;
        return;
    }
    m_nLastCommand = session.command;
    if (m_pEditHistory && noHistory == 0) m_pEditHistory->AddEntry(feature->GetDescription(true, true, true, 0, true, true));
}

void MainWnd::FillResults(int onlyIfVisible, int noHistory, int replay) {
    if (m_ResultWin.IsWindow()) m_ResultWin.FillList(onlyIfVisible != 0, noHistory, replay != 0);
}

void MainWnd::RedrawResults() {
    if (m_ResultWin.IsWindow()) m_ResultWin.Invalidate();
}

const CGraphicSelection& MainWnd::GetGraphicSelection() const { return m_GraphicWin.m_Selection; }


void MainWnd::OnResultSelChange() {
    if (autoRunActive > 0) return;
    CGraphicSelection& picks = m_GraphicWin.m_Selection;
    picks.RemoveAll();
    const MainObject* program = GetProgramObject(1);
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
    m_GraphicWin.Invalidate();
}

void MainWnd::CloseProfiler() { m_tolerance.CloseProfiler(); }

bool MainWnd::IsProfilerOpen() const { return m_tolerance.IsProfilerOpen(); }

void MainWnd::RedrawProfiler() { m_tolerance.RedrawProfiler(); }

void MainWnd::RedrawProfileWindow() { RedrawProfiler(); }
