// The output of a step to the results window, and the refills the feature model asks for.
#include "framework/gui/waitcursor.h"
#include "ornvik/model/enttp.h"
#include "ornvik/model/featurehost.h"
#include "ornvik/model/machineforprogram.h"
#include "ornvik/model/systemstate.h"
#include "ornvik/program/edithistory.h"
#include "ornvik/program/programpart.h"
#include "ornvik/results/resulthost.h"
#include "ornvik/results/resultwin.h"

void CProgramPart::OutputFeature(ent_tp* feature, int noHistory, bool replay) {
    ResultWin& results = m_host.ResultWindow();
    CFeatureHost& features = m_host.Features();
    if (!results.IsWindow() || !feature) return;
    // The master program exists only while a run is active.
    if (!features.runStatus.Active()) features.DeleteProgramObject(2);
    results.ResetRowCells();
    CEditHistory* history = m_host.EditHistory();
    if (!results.IsFilling() && m_edit.EndInsertAtOutput()) {
        // The first output after an insertion shows the program with the new step in its place.
        results.FillList(true, 1, false);
        m_host.SetLastCommand(features.session.command);
        features.session.command = 0;
        m_machine->CloseGenMsgBox();
        if (history && noHistory == 0) history->AddEntry(feature->GetDescription(true, true, true, 0, true, true));
        return;
    }
    if (!results.OutputStep(*feature, replay)) {
        m_host.SetLastCommand(0);
        return;
    }
    m_host.SetLastCommand(features.session.command);
    if (history && noHistory == 0) history->AddEntry(feature->GetDescription(true, true, true, 0, true, true));
}

void CProgramPart::OnDocumentChange(const CDocumentEvent& event) {
    if (event.change != DocumentChange::FeatureCompleted || !(event.stages & FeatureCompletion::kListed)) return;
    // The record is the document's own; the row output takes it writable, as it takes any step.
    OutputFeature(const_cast<ent_tp*>(event.feature), (event.stages & FeatureCompletion::kNoHistory) ? 1 : 0, false);
}

void CProgramPart::FillResults(int onlyIfVisible, int noHistory, int replay) {
    ResultWin& results = m_host.ResultWindow();
    if (!results.IsWindow()) return;
    // A large program takes a while to list.
    CWaitCursor busy;
    results.FillList(onlyIfVisible != 0, noHistory, replay != 0);
}

void CProgramPart::RedrawResults() {
    ResultWin& results = m_host.ResultWindow();
    if (results.IsWindow()) results.Invalidate();
}

void CProgramPart::SetFeatureDeleted(ent_tp& feature, bool deleted) {
    // The Modify menu's own deletion, so the history and the trace record it too.
    m_edit.Delete(feature.featureNumber, 1, deleted ? 1 : 0);
}

INT_PTR CProgramPart::RunCommentEditor(CCommentEdit& edit) {
    return EditComment(edit.stepCode, edit.text, edit.picture, edit.tagged, edit.tagChanged);
}
