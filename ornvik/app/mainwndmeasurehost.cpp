#include "mainwndmeasurehost.h"
#include "restartdlg.h"
#include "framework/core/stringtable.h"
#include "framework/core/trace.h"
#include "framework/gui/msgbox.h"
#include "ornvik/machine/comp/linearcomp.h"
#include "ornvik/model/file.h"
#include "ornvik/model/systemstate.h"
#include "ornvik/machine/fulldrodlg.h"
#include "ornvik/probe/records/stylus.h"
#include "ornvik/program/edithistory.h"
#include "ornvik/report/archivereport.h"
#include "ornvik/ui/genmsgbox.h"
#include "cmdintercept.h"
#include "dccerrordlg.h"
#include "displaymode.h"
#include "mainwnd.h"
#include "mainwndcommands.h"

// ---- The operator's side -----------------------------------------------------------------------------

void CMainWndMeasureHost::ShowMessage(UINT stringId) {
    AfxMessageBox(AfxLoadString(stringId).c_str(), MB_OK | MB_ICONEXCLAMATION, stringId);
}

bool CMainWndMeasureHost::AskYesNo(UINT stringId) {
    return AfxMessageBox(AfxLoadString(stringId).c_str(), MB_YESNO | MB_ICONEXCLAMATION, stringId) == IDYES;
}

bool CMainWndMeasureHost::AskOkCancel(UINT stringId) {
    return AfxMessageBox(AfxLoadString(stringId).c_str(), MB_OKCANCEL | MB_ICONEXCLAMATION, stringId) == IDOK;
}

void CMainWndMeasureHost::ShowPrompt(const CString& text) { m_wnd.ShowPrompt(text); }

void CMainWndMeasureHost::SetRemainingHits(int count) {
    if (m_wnd.m_StatusWnd.IsWindow()) m_wnd.m_StatusWnd.SetCount(count);
    if (StylusCapturePts* page = StylusCapturePts::Open()) page->SetRemainingHits(count);
    if (StylusCapturePtsPim* dialog = StylusCapturePtsPim::Open()) dialog->SetRemainingHits(count);
}

void CMainWndMeasureHost::RestoreStatusText() {
    if (m_wnd.m_StatusWnd.IsWindow()) m_wnd.m_StatusWnd.SetStatusText(CString());
}

void CMainWndMeasureHost::FlashIpRecorded() {
    if (m_wnd.m_StatusWnd.IsWindow()) m_wnd.m_StatusWnd.ShowIPRecorded();
}

void CMainWndMeasureHost::ShowRotaryAngle(double r) {
    if (m_wnd.m_StatusWnd.IsWindow()) m_wnd.m_StatusWnd.SetRotaryAngle(r);
}

int CMainWndMeasureHost::SelectFromNumberPad(NumberPad pad, char& key) {
    return m_wnd.Measure().SelectFromNumberPad(pad, key);
}

void CMainWndMeasureHost::ShowGenMsgBox(UINT textId, UINT captionId) {
    GenMsgBox::Open(&m_wnd, textId, captionId, FALSE, TRUE);
}

void CMainWndMeasureHost::CloseGenMsgBox() { m_wnd.Machine().CloseGenMsgBox(); }
void CMainWndMeasureHost::Repaint() { m_wnd.Invalidate(); }
int CMainWndMeasureHost::ReloadToolBar(UINT id) { return m_wnd.ReloadToolBar(id); }

// The display precision in use: the tolerance column's inch or metric precision, set at each new
// inspection and by a loaded program.
int CMainWndMeasureHost::GetDroPrecision() const { return displayPrecision; }

// ---- The machine ---------------------------------------------------------------------------------

int CMainWndMeasureHost::GetCurrentStylusType() const { return m_wnd.Measure().GetCurrentStylusType(); }
double CMainWndMeasureHost::GetCurrentTipRadius() const { return m_wnd.Measure().GetCurrentTipRadius(); }
void CMainWndMeasureHost::OpenStylusManager() { m_wnd.PostCommand(ID_STYLUS_MANAGER); }
void CMainWndMeasureHost::StopRunWatchdog() { m_wnd.KillTimer(MainWnd::TIMER_WATCHDOG); }
bool CMainWndMeasureHost::IsDccErrorShown() const { return m_wnd.m_pDccErrorDlg && m_wnd.m_pDccErrorDlg->IsShown(); }

CMachineCompensation CMainWndMeasureHost::GetMachineCompensation() const {
    CMachineCompensation comp;
    comp.mode = m_wnd.Settings().m_nCompMode;
    for (int axis = 0; axis < 3; ++axis) comp.axisFactors[axis] = m_wnd.Settings().m_dAxisComp[axis];
    comp.linear = &linearComp;
    comp.volumetric = &m_wnd.m_3dComp;
    return comp;
}

void CMainWndMeasureHost::LogPointCaptured(const CTablePoint& p) {
    CmdInterceptLine(
        FormatString("Data Point Captured: Type %d %lf %lf %lf, rec %lf", int(p.type), p.x, p.y, p.z, p.tag));
}

// ---- The finished feature -------------------------------------------------------------------------

void CMainWndMeasureHost::ShowToleranceSheet(ent_tp* record) { m_wnd.Tolerance().ShowToleranceSheet(record); }
void CMainWndMeasureHost::SaveRecoveryFile() { ::SaveRecoveryFile(m_document); }
void CMainWndMeasureHost::ResetHitDisplay() { m_wnd.ResetHitDisplay(); }
void CMainWndMeasureHost::DrawProbeMarker(const double* machinePoint) { m_wnd.DrawProbeMarker(machinePoint); }

bool CMainWndMeasureHost::IsProfilerOpen() const { return m_wnd.IsProfilerOpen(); }
void CMainWndMeasureHost::RedrawProfileWindow() { m_wnd.RedrawProfileWindow(); }

// ---- The run -------------------------------------------------------------

void CMainWndMeasureHost::AutoStepComplete() { m_wnd.m_ProgramRun.AutoStepComplete(); }
void CMainWndMeasureHost::ReMeasureRunStep() { m_wnd.m_ProgramRun.m_bReMeasure = 1; }

void CMainWndMeasureHost::ApplyProgramStepAttributes(ent_tp* record) {
    m_wnd.m_ProgramRun.ApplyProgramStepAttributes(record);
}

int CMainWndMeasureHost::AverageFeature(double& size) { return m_wnd.m_ProgramRun.ApplyFeatureAveraging(size); }
void CMainWndMeasureHost::EndAveraging(ent_tp* record) { m_wnd.m_ProgramRun.EndAveraging(record); }
int CMainWndMeasureHost::TargetPoint(const double* point) { return m_wnd.m_ProgramRun.TargetPoint(point); }

// ---- The table control, the line laser and the frame's bars ------------------------------------

bool CMainWndMeasureHost::MotorsOn() { return m_wnd.m_Stagera.IsMotorOn() != FALSE; }
bool CMainWndMeasureHost::MachineHomed() { return m_wnd.m_Stagera.IsHomed() != FALSE; }
bool CMainWndMeasureHost::TableInDcc() { return m_wnd.m_Stagera.IsDCC() == 1; }
void* CMainWndMeasureHost::LaserFunction(const char* name) { return m_wnd.m_LineLaser.Function(name); }
int CMainWndMeasureHost::LaserSensor() const { return m_wnd.m_settings.m_nSensor; }
int CMainWndMeasureHost::LaserDensity() const { return m_wnd.m_settings.m_nDensity; }
double& CMainWndMeasureHost::LaserExposure() { return m_wnd.m_settings.m_dExposure; }
CStagera& CMainWndMeasureHost::Table() { return m_wnd.m_Stagera; }
CLaserLibrary& CMainWndMeasureHost::LaserLibrary() { return m_wnd.m_LineLaser; }
void CMainWndMeasureHost::ZoomFitGraphics() { m_wnd.ZoomFit(); }
void CMainWndMeasureHost::ReportPosition(double x, double y, double z, double r) { m_wnd.UpdateMachinePosition(x, y, z, r); }

int CMainWndMeasureHost::AskScanRestart(CWnd* parent) {
    CReStartDlg dlg(parent ? parent : &m_wnd);
    dlg.DoModal();
    return dlg.m_nChoice;
}

void CMainWndMeasureHost::ShowDistanceOnFullReadout(const double* distance) {
    CFullDroDlg& full = m_wnd.m_FullDroBar;
    if (!systemState.machineFlags.TestBits(CMMflags::FullDro) || !full.IsWindow()) return;
    for (int axis = 0; axis < 3; ++axis) full.m_dPosition[axis] = distance[axis];
    full.m_dRotary = 0.0;
    full.UpdateValues(true);
}

void CMainWndMeasureHost::ToggleInchMetric() { m_wnd.m_pCommands->Units().OnInchMetricToggle(); }

// The AutoBox palette is the measure-buttons bar; the entry edition has no place for it.
void CMainWndMeasureHost::ShowAutoBoxBar() {
    CWnd& bar = m_wnd.m_MeasureBar;
    if (bar.IsWindow() && !bar.IsWindowVisible() && !IsPimoraWithoutPlus()) m_wnd.ShowControlBar(&bar, TRUE, FALSE);
}

void CMainWndMeasureHost::HideRecognitionBar() {
    CWnd& bar = m_wnd.m_MeasureBar;
    if (bar.IsWindow() && bar.IsWindowVisible()) m_wnd.ShowControlBar(&bar, FALSE, FALSE);
}

bool CMainWndMeasureHost::RecognitionBarShown() const {
    return m_wnd.m_MeasureBar.IsWindow() && m_wnd.m_MeasureBar.IsWindowVisible();
}

void CMainWndMeasureHost::StopAutoRun() { m_wnd.OnStopAutoRun(); }

int CMainWndMeasureHost::ChooseFeature(int kind, CWnd* parent) {
    return CArchiveFeatureSelection::Choose(m_document.GetProgramObject(1), kind, parent);
}

// ---- The frame services of the part's commands ------------------------------------------------------

CWnd* CMainWndMeasureHost::Frame() { return &m_wnd; }
ent_tp* CMainWndMeasureHost::AddFeature(ent_tp* record) { return m_wnd.AddFeature(record); }
void CMainWndMeasureHost::SetStatusCount(int count) { m_wnd.m_StatusWnd.SetCount(count); }
void CMainWndMeasureHost::ShowStylusInStatusBar() { m_wnd.ShowStylusInStatusBar(); }
void CMainWndMeasureHost::RedrawGraphics() { m_wnd.m_GraphicWin.OnRefresh(); }

void CMainWndMeasureHost::AddEditHistoryEntry(const CString& text) {
    if (m_wnd.m_pEditHistory) m_wnd.m_pEditHistory->AddEntry(text);
}

CAutoFeatureHost& CMainWndMeasureHost::AutoFeatureHost() { return m_autoFeatureHost; }
