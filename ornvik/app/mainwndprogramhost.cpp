#include "mainwndprogramhost.h"
#include "displaymode.h"
#include "mainwnd.h"
#include "ornvik/model/systemstate.h"
#include "progheader.h"
#include "restartoptionsdlg.h"

CFeatureHost& CMainWndProgramHost::Features() { return m_wnd; }
CMotionHost& CMainWndProgramHost::Motion() { return m_wnd.MotionHost(); }
CResultHost& CMainWndProgramHost::Results() { return m_wnd.ResultHost(); }
ResultWin& CMainWndProgramHost::ResultWindow() { return m_wnd.m_ResultWin; }
const CGraphicSelection& CMainWndProgramHost::GetPicks() { return m_wnd.m_GraphicWin.m_Selection; }
CStagera& CMainWndProgramHost::Table() { return m_wnd.m_Stagera; }
double* CMainWndProgramHost::LastMoveTarget() { return ::LastMoveTarget; }
CProgramRun& CMainWndProgramHost::Run() { return m_wnd.m_ProgramRun; }
CWnd* CMainWndProgramHost::Window() { return &m_wnd; }
void CMainWndProgramHost::OutputFeature(ent_tp* record) { m_wnd.Program().OutputFeature(record, 0, false); }
void CMainWndProgramHost::SaveRecoveryFile() { m_wnd.m_MeasureHost.SaveRecoveryFile(); }
void CMainWndProgramHost::SetLastCommand(int command) { m_wnd.m_nLastCommand = command; }
void CMainWndProgramHost::CloseGenMsgBox() { m_wnd.Machine().CloseGenMsgBox(); }
CEditHistory* CMainWndProgramHost::EditHistory() { return m_wnd.m_pEditHistory; }
void CMainWndProgramHost::SetEditHistory(CEditHistory* history) { m_wnd.m_pEditHistory = history; }
void CMainWndProgramHost::CloseProfiler() { m_wnd.CloseProfiler(); }
void CMainWndProgramHost::ChangeStylus(int id) { m_wnd.Probe().ChangeStylus(id); }
void CMainWndProgramHost::DeleteDisplayList(int uniqueId) { m_wnd.m_GraphicWin.DeleteDisplayList(uniqueId); }
void CMainWndProgramHost::DrawFeature(int uniqueId) { m_wnd.m_GraphicWin.DrawFeature(uniqueId); }
void CMainWndProgramHost::RedrawGraphics() { m_wnd.m_GraphicWin.OnRedraw(); }
void CMainWndProgramHost::ReverseCadStep(const ent_tp& removed) { m_wnd.m_Cad.ReverseCadStep(removed); }
void CMainWndProgramHost::FreeCadModel() { m_wnd.m_Cad.FreeCadModel(); }
bool CMainWndProgramHost::IsDccMode() const { return m_wnd.Settings().IsDccMode(); }
void CMainWndProgramHost::LoadKeyTable(UINT id) { m_wnd.LoadAccelTable(id); }
void CMainWndProgramHost::CloseDccTarget() { m_wnd.Machine().CloseDccTarget(); }
int CMainWndProgramHost::PlayProbeSound(int sound) { return m_wnd.Measure().ProbeSound().PlayProbeSound(sound); }
void CMainWndProgramHost::PlaySystemSound(const char* alias) { m_wnd.Measure().ProbeSound().PlaySystemSound(alias); }

int CMainWndProgramHost::ShowRunHeader(CRunHeaderTexts& texts) {
    CProgHeader dialog(&m_wnd);
    dialog.m_texts = texts;
    const int answer = int(dialog.DoModal());
    if (answer == IDOK) texts = dialog.m_texts;
    return answer;
}

CProgramHost::RestartChoice CMainWndProgramHost::AskRestartChoice(const CString& programName) {
    CRestartOptionsDlg dialog(m_wnd, programName);
    dialog.DoModal();
    switch (dialog.GetChoice()) {
    case CRestartOptionsDlg::kRestart: return kRestartRun;
    case CRestartOptionsDlg::kRunSteps: return kRestartRunSteps;
    case CRestartOptionsDlg::kNew: return kRestartNew;
    case CRestartOptionsDlg::kNextGaugeRun: return kRestartNextGaugeRun;
    default: return kRestartNone;
    }
}

UINT CMainWndProgramHost::RunStepsCommand() const { return CRestartOptionsDlg::IDC_RUN_STEPS; }

bool CMainWndProgramHost::UsesFastStartMenu() const {
    return systemState.machineFlags.TestBits(CMMflags::FastStartMenus) && !IsPimoraDisplay();
}
