// The main window as the constructions' host: the Construct and Analysis commands and their enabling, the
// construction selection, the run's abort question, and the replay of stored construction steps.
#include "framework/core/stringtable.h"
#include "framework/gui/msgbox.h"
#include "ornvik/construct/constructids.h"
#include "ornvik/model/systemstate.h"
#include "ornvik/probe/stylusdb.h"
#include "mainwnd.h"

// A command reached by its key or posted while it is disabled does nothing.
BOOL MainWnd::OnConstruct(UINT nID) {
    if (m_constructing.IsEnabled(nID)) m_constructing.OnCommand(nID);
    return TRUE;
}

void MainWnd::OnUpdateConstruct(CCmdUI* pCmdUI) { pCmdUI->Enable(m_constructing.IsEnabled(pCmdUI->m_nID)); }

void MainWnd::RunSelectedConstruction(UINT command, const std::vector<int>& uniqueIds) {
    SetConstructSel(uniqueIds);
    if (!m_constructing.OnCommand(command)) FreeConstructSel();
}

void MainWnd::SetConstructSel(const std::vector<int>& uniqueIds) {
    FreeConstructSel();
    if (!uniqueIds.empty()) {
        m_pConstructSel = std::make_unique<double[]>(2 * uniqueIds.size());
        for (size_t i = 0; i < uniqueIds.size(); ++i) {
            m_pConstructSel[2 * i] = uniqueIds[i];
            m_pConstructSel[2 * i + 1] = 0.0;
        }
    }
    // Every construction is given the count, so that none reads past the entries it was left.
    m_nConstructSel = int(uniqueIds.size());
}

bool MainWnd::ReplayConstruction(const ent_tp& step) { return m_constructing.Replay(step); }

void MainWnd::FreeConstructSel() {
    m_pConstructSel.reset();
    m_nConstructSel = 0;
}

double MainWnd::GetStylusRadius(int stylusId) const { return TheStylusDb().GetRadius(stylusId); }

// The recall of coordinate-system components is not built: its steps are not replayed.
bool MainWnd::RunReplayCommand(UINT command) {
    switch (command) {
    case ID_OFFSET_PLANE: OnConstructOffsetPlane(); return true;
    case ID_OFFSET_LINE: OnConstructOffsetLine(); return true;
    case ID_OFFSET_POINT: OnConstructOffsetPoint(); return true;
    case ID_MATH_AVERAGE:
    case ID_MATH_MINIMUM:
    case ID_MATH_MAXIMUM:
    case ID_MATH_SPREAD:
    case ID_MATH_DIAMETER_AVERAGING: OnMathFunction(command); return true;
    default: return false;
    }
}

// The feature recall is not built.
bool MainWnd::RecallFeature(int, int) { return false; }
