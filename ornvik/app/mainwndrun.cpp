// The frame's side of the automatic run: the resume after a DCC error and the
// inspection-tracker record.
#include "mainwnd.h"
#include "dccerrordlg.h"
#include "framework/core/paths.h"
#include "framework/core/profile.h"
#include "framework/core/stringtable.h"
#include "framework/gui/msgbox.h"
#include "ornvik/model/systemstate.h"

namespace {

CString FileTitle(const CString& path) { return PathFileName(PathWithoutExtension(path)); }
}  // namespace

void MainWnd::ResumeAfterDccError(int code, int feature, int value) {
    if (!m_pDccErrorDlg) return;
    m_pDccErrorDlg->SetShown(false);
    if (m_pDccErrorDlg->IsWindow()) m_pDccErrorDlg->DestroyWindow();
    // The dialog's Continue is still on the stack: it is freed at the next error or stop.
    m_pRetiredDccErrorDlg = std::move(m_pDccErrorDlg);
    m_ProgramRun.ResumeAfterDccError(code, feature, value);
}

void MainWnd::AddTrackerRecord() {
    if (m_Document.programFileName.IsEmpty()) return;
    CRunState& run = m_ProgramRun.m_run;
    run.stopTime = COleDateTime::GetCurrentTime();
    m_Document.RecountCharacteristics();
    const CCharacteristicCounts& c = m_Document.characteristicCounts;
    const CProgramHeader& h = m_Document.header;
    m_Tracker.AddRec(run.startTime.m_dt, run.stopTime.m_dt, h.headerText1.c_str(),
                     h.headerText2.c_str(), h.headerText3.c_str(),
                     h.operatorName.c_str(), h.serialNumber.c_str(), short(c.zone1), short(c.zone2),
                     short(c.zone3), short(c.outOfTolerance), short(c.total),
                     FileTitle(m_Document.programFileName).c_str());
}

void MainWnd::CTrackerListener::OnDocumentChange(const CDocumentEvent& event) {
    if (event.change == DocumentChange::RunCompleted) m_wnd.AddTrackerRecord();
}

void MainWnd::OnTrackerFiles() { m_Tracker.StartFileCtrls(FileTitle(m_Document.programFileName).c_str()); }

void MainWnd::OnUpdateWhenNoRun(CCmdUI* pCmdUI) { pCmdUI->Enable(!m_Document.runStatus.Active()); }

// The option word says whether the tracker is switched on: the control is not asked at every idle update.
void MainWnd::OnUpdateTrackerFiles(CCmdUI* pCmdUI) {
    pCmdUI->Enable(systemState.machineFlags.TestBits(CMMflags::TrackerActive));
}
