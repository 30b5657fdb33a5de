// The main window as the coordinate-system commands' host: Orient, Align and Origin with their enabling,
// and what the commands ask of the window.
#include "framework/core/stringtable.h"
#include "framework/gui/msgbox.h"
#include "ornvik/geometry/commands/pcscommandids.h"
#include "ornvik/geometry/pcs.h"
#include "ornvik/model/enttp.h"
#include "ornvik/model/systemstate.h"
#include "ornvik/probe/stylusdb.h"
#include "mainwnd.h"

void MainWnd::OnPcsOrient() {
    if (m_pcsCommands.IsEnabled(ID_PCS_ORIENT)) m_pcsCommands.OnOrient();
}

BOOL MainWnd::OnPcsAlign(UINT nID) {
    if (m_pcsCommands.IsEnabled(nID)) m_pcsCommands.OnAlign(nID);
    return TRUE;
}

void MainWnd::OnPcsOriginCmd() { OnPcsOrigin(0); }

void MainWnd::OnPcsOrigin(int mode) {
    if (mode != 0 || m_pcsCommands.IsEnabled(ID_PCS_ORIGIN)) m_pcsCommands.OnOrigin(mode);
}

void MainWnd::OnUpdatePcs(CCmdUI* pCmdUI) { pCmdUI->Enable(m_pcsCommands.IsEnabled(pCmdUI->m_nID)); }

ent_tp* MainWnd::GetPcsFeature(int n) { return GetFeature(std::int16_t(n), true, false); }

bool MainWnd::IsPcsProgramEmpty() { return IsProgramEmpty(0); }

ent_tp* MainWnd::RecordPcsStep(UINT command, double value, const CString& text) {
    return CreateCommandFeature(command, value, text);
}

void MainWnd::OutputPcsStep(ent_tp* step) {
    ShowPrompt(step->GetStepText());
    if (autoRunActive > 0) ApplyProgramStepAttributes(step);
    OutputFeature(step);
}

bool MainWnd::RefusePcsRepeat(int previous, int present) { return RefuseRepeatedAction(previous, present) != FALSE; }

void MainWnd::CompensateOriginPoint(double* point, const ent_tp& f) {
    const bool byCommand = f.methodId == 211 || f.methodId == 212;
    if (byCommand ? f.method == 'C' : (f.method == 'A' || f.method == 'C' || f.method == 'H' || f.method == 'L'))
        return;
    TheStylusDb().CompensateByDirection(point, CurrentPcsSlot, f.stylusId, f.plane, byCommand ? f.methodId : 0);
}

void MainWnd::ShowPcsMessage(UINT stringId) {
    AfxMessageBox(AfxLoadString(stringId).c_str(), MB_OK | MB_ICONEXCLAMATION, stringId);
}

bool MainWnd::AskPcsYesNo(UINT stringId) {
    return AfxMessageBox(AfxLoadString(stringId).c_str(), MB_YESNO | MB_ICONQUESTION, stringId) == IDYES;
}

void MainWnd::RedrawPcsViews() {
    Invalidate();
    RedrawGraphics();
}
