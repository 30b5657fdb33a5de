/*
 * Gives the program's file and output code access to the main window's parts without letting it
 * know the window itself. Most calls go straight to a member of the window, such as the result
 * window, the graphic window, the CAD part, the table or the program run, and the feature document
 * is handed out as it is. Two calls run a modal dialog and translate its outcome into values of
 * the host interface. No state is kept here beyond the two references, so changes made through the
 * returned references act on the live objects.
 */
#include "mainwndprogramhost.h"
#include "ornvik/model/faststartrun.h"
#include "displaymode.h"
#include "mainwnd.h"
#include "ornvik/machine/dcctargetdlg.h"
#include "ornvik/machine/machinepart.h"
#include "ornvik/machine/machinetarget.h"
#include "ornvik/machine/motionattribdlg.h"
#include "ornvik/machine/records/motionhooks.h"
#include "ornvik/machine/records/pmacattrib.h"
#include "ornvik/machine/records/pmacpt.h"
#include "ornvik/model/commandids.h"
#include "ornvik/model/systemstate.h"
#include "progheader.h"
#include "restartoptionsdlg.h"

CFeatureHost& CMainWndProgramHost::Features() { return m_document; }
CMotionHost& CMainWndProgramHost::Motion() { return m_wnd.MotionHost(); }
CResultHost& CMainWndProgramHost::Results() { return m_wnd.ResultHost(); }
ResultWin& CMainWndProgramHost::ResultWindow() { return m_wnd.m_ResultWin; }
const CGraphicSelection& CMainWndProgramHost::GetPicks() { return m_wnd.m_GraphicWin.m_Selection; }
CStagera& CMainWndProgramHost::Table() { return m_wnd.m_Stagera; }
// The :: picks the global; without it the name would mean this member function. The caller gets a
// pointer to the shared data, so a write through it changes the target for all its users.
double* CMainWndProgramHost::LastMoveTarget() { return ::LastMoveTarget; }
CProgramRun& CMainWndProgramHost::Run() { return m_wnd.m_ProgramRun; }
CWnd* CMainWndProgramHost::Window() { return &m_wnd; }
void CMainWndProgramHost::SaveRecoveryFile() { m_wnd.m_MeasureHost.SaveRecoveryFile(); }
void CMainWndProgramHost::SetLastCommand(int command) { m_wnd.m_nLastCommand = command; }
void CMainWndProgramHost::SetProbeDisabled(bool disabled) { m_wnd.m_bProbeDisabled = disabled ? TRUE : FALSE; }
CEditHistory* CMainWndProgramHost::EditHistory() { return m_wnd.m_pEditHistory; }
// Replaces the pointer and deletes nothing. A caller that still needs the old history must fetch
// it with EditHistory first.
void CMainWndProgramHost::SetEditHistory(CEditHistory* history) { m_wnd.m_pEditHistory = history; }
void CMainWndProgramHost::CloseProfiler() { m_wnd.CloseProfiler(); }
void CMainWndProgramHost::DeleteDisplayList(int uniqueId) { m_wnd.m_GraphicWin.DeleteDisplayList(uniqueId); }
// Goes straight to the graphic window, while CMainWndProbeHost sends the same request through
// MainWnd::DrawFeature.
void CMainWndProgramHost::DrawFeature(int uniqueId) { m_wnd.m_GraphicWin.DrawFeature(uniqueId); }
void CMainWndProgramHost::RedrawGraphics() { m_wnd.m_GraphicWin.OnRedraw(); }
void CMainWndProgramHost::ReverseCadStep(const ent_tp& removed) { m_wnd.m_Cad.ReverseCadStep(removed); }
void CMainWndProgramHost::FreeCadModel() { m_wnd.m_Cad.UnloadCadModel(); }
bool CMainWndProgramHost::IsDccMode() const { return m_wnd.Settings().IsDccMode(); }
void CMainWndProgramHost::LoadKeyTable(UINT id) { m_wnd.LoadAccelTable(id); }

// The run host of the main window also answers as the library host.
CLibraryHost& CMainWndProgramHost::Library() { return m_wnd.m_RunHost; }

// The dialog works on a copy of the texts, which is copied back for OK alone, so Cancel leaves the
// caller's texts as they were. When the new-inspection flag is set, the result is
// ID_NEW_INSPECTION whatever button code came back; texts are still copied if that code was IDOK.
int CMainWndProgramHost::ShowRunHeader(CRunHeaderTexts& texts) {
    CProgHeader dialog(&m_wnd);
    dialog.m_texts = texts;
    dialog.m_bSerialReadOnly = fastStartRun.serialNumberRequired;
    dialog.m_strProgramPath = m_document.programFileName;
    const int answer = int(dialog.DoModal());
    if (answer == IDOK) texts = dialog.m_texts;
    return dialog.m_bNewInspection ? int(ID_NEW_INSPECTION) : answer;
}

CProgramHost::RestartChoice CMainWndProgramHost::AskRestartChoice(const CString& programName) {
    CRestartOptionsDlg dialog(m_wnd, programName);
    dialog.DoModal();
    // The outcome is read from the dialog's own choice, not from DoModal. The mapping keeps the
    // dialog's enum out of the host interface; a choice without a case here, such as closing
    // without choosing, becomes kRestartNone.
    switch (dialog.GetChoice()) {
    case CRestartOptionsDlg::kRestart: return kRestartRun;
    case CRestartOptionsDlg::kRunSteps: return kRestartRunSteps;
    case CRestartOptionsDlg::kNew: return kRestartNew;
    case CRestartOptionsDlg::kNextGaugeRun: return kRestartNextGaugeRun;
    default: return kRestartNone;
    }
}

// Lets the program code use the command id of the dialog's run-steps button without including the
// dialog.
UINT CMainWndProgramHost::RunStepsCommand() const { return CRestartOptionsDlg::IDC_RUN_STEPS; }

// The machine flag alone is not enough: on the Pimora display the fast-start menu stays off even
// when the flag is set.
bool CMainWndProgramHost::UsesFastStartMenu() const {
    return systemState.machineFlags.TestBits(CMMflags::FastStartMenus) && !IsPimoraDisplay();
}

