/*
 * Answers the feature model's requests by passing each one on, unchanged, to the object that does
 * the work. Calls about the display, files and session go to the main window, while program,
 * machine, probe and CAD calls go to the part whose pointer SetParts stored. Arguments and results
 * travel through as they are, and no state is kept here beyond the window reference and those four
 * pointers. SetParts therefore has to run before the first call that goes through a part, because
 * the pointers are null until then and the forwarding methods use them directly.
 */
#include "mainwnddocument.h"
#include "mainwnd.h"

// Only the addresses are stored, so the caller keeps ownership and the parts must live as long as
// calls can arrive here. Calling it again replaces all four.
void CMainWndDocument::SetParts(CProgramPart& program, CMachinePart& machine, CProbePart& probe, CCadPart& cad) {
    m_program = &program;
    m_machine = &machine;
    m_probe = &probe;
    m_cad = &cad;
}

// The const queries can still call non-const functions of the window: m_wnd is a reference, and
// constness of this object does not extend to what it refers to.
const Stylus_tp* CMainWndDocument::GetCurrentStylus() const { return m_wnd.GetCurrentStylus(); }
std::vector<const Stylus_tp*> CMainWndDocument::GetStylusDatabase() const { return m_wnd.GetStylusDatabase(); }
CString CMainWndDocument::GetStylusDbFileName() const { return m_wnd.GetStylusDbFileName(); }
void CMainWndDocument::ReloadMenu() { m_wnd.ReloadMenu(); }
void CMainWndDocument::ShowPrompt(const CString& text) { m_wnd.ShowPrompt(text); }
void CMainWndDocument::RedrawProfiler() { m_wnd.RedrawProfiler(); }
void CMainWndDocument::ShowMessage(const CString& text) { m_wnd.ShowMessage(text); }
// The caller's own string is handed on by reference, so whatever the window writes to path is what
// the caller sees.
bool CMainWndDocument::AskSaveFileName(CString& path) { return m_wnd.AskSaveFileName(path); }
void CMainWndDocument::SetCaption(const CString& text) { m_wnd.SetCaption(text); }

void CMainWndDocument::WriteTraceLog(int mask, const CString& message, const CString& source, int command,
                                     UINT number, bool blankBefore, bool blankAfter) {
    m_wnd.WriteTraceLog(mask, message, source, command, number, blankBefore, blankAfter);
}

int CMainWndDocument::ReloadToolBar(UINT barId) { return m_wnd.ReloadToolBar(barId); }
void CMainWndDocument::CloseProgStepViewer() { m_wnd.CloseProgStepViewer(); }
void CMainWndDocument::LinkLibraryBlock(const ent_tp& block) { m_wnd.LinkLibraryBlock(block); }
void CMainWndDocument::ClearSelection() { m_wnd.ClearSelection(); }
void CMainWndDocument::ResetGraphics() { m_wnd.ResetGraphics(); }
void CMainWndDocument::RefreshGraphics() { m_wnd.RefreshGraphics(); }
void CMainWndDocument::ZoomFit() { m_wnd.ZoomFit(); }
void CMainWndDocument::BuildFeatureLists(int mode) { m_wnd.BuildFeatureLists(mode); }
void CMainWndDocument::ComputeViewExtents(int fit) { m_wnd.ComputeViewExtents(fit); }
void CMainWndDocument::ShowSelectionStatus() { m_wnd.ShowSelectionStatus(); }
void CMainWndDocument::SetViewOrientation(UINT command) { m_wnd.SetViewOrientation(command); }
void CMainWndDocument::FillResults(int onlyIfVisible, int noHistory, int replay) {
    m_wnd.FillResults(onlyIfVisible, noHistory, replay);
}
void CMainWndDocument::AddToRecentFileList(const CString& path) { m_wnd.AddToRecentFileList(path); }
bool CMainWndDocument::RunReportHeaderDialog() { return m_wnd.RunReportHeaderDialog(); }
void CMainWndDocument::ResetMeasuringState() { m_wnd.ResetMeasuringState(); }
void CMainWndDocument::LoadSettings() { m_wnd.LoadSettings(); }
void CMainWndDocument::PrepareMachine() { m_wnd.PrepareMachine(); }
void CMainWndDocument::TakeFocus() { m_wnd.TakeFocus(); }
bool CMainWndDocument::RunFastStart() { return m_wnd.RunFastStart(); }
void CMainWndDocument::PostCommand(UINT command) { m_wnd.PostCommand(command); }
// Reaches MainWnd::OnStopAutoRun, which aborts the motion first and may then put up a question
// about a pending path, so this call can wait for the operator.
void CMainWndDocument::StopAutoRun() { m_wnd.OnStopAutoRun(); }
void CMainWndDocument::ResetProgramWindows() { m_wnd.ResetProgramWindows(); }

// From here on the calls go through part pointers, not the window, and depend on SetParts.
bool CMainWndDocument::IsInsertPositionActive() const { return m_program->InsertActive(); }
void CMainWndDocument::RecordZone(int zone) { m_program->RecordZone(zone); }
void CMainWndDocument::RedrawResults() { m_program->RedrawResults(); }

int CMainWndDocument::SetTraverseSpeed(double speed) { return m_machine->SetTraverseSpeed(speed); }
void CMainWndDocument::HomeMachine() { m_machine->HomeMachine(); }
void CMainWndDocument::ShowProgramReady(UINT messageId) { m_machine->ShowProgramReady(messageId); }

bool CMainWndDocument::RunStylusDatabaseDialog() { return m_probe->RunStylusDatabaseDialog(); }
void CMainWndDocument::ReloadStylusDatabase(bool onlyWhenMarked) { m_probe->ReloadStylusDatabase(onlyWhenMarked); }
void CMainWndDocument::AddMissingStyli() { m_probe->AddMissingStyli(); }
void CMainWndDocument::OnStylusCommand(UINT command) { m_probe->OnStylusCommand(command); }

void CMainWndDocument::ClearCadData() { m_cad->ClearCadData(); }
IwBrep* CMainWndDocument::GetCadModel() const { return m_cad->GetCadModel(); }
const CProfileModel* CMainWndDocument::GetProfileModel() const { return m_cad->GetProfileModel(); }
IwContext* CMainWndDocument::GetKernelContext() const { return m_cad->GetKernelContext(); }
