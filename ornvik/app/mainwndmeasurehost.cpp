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

int CMainWndMeasureHost::NumberPadCancel() { return m_wnd.Measure().NumberPadCancel(); }

char CMainWndMeasureHost::SelectReportAxis(const double* intercept) {
    return m_wnd.Measure().SelectReportAxis(intercept);
}

void CMainWndMeasureHost::ShowGenMsgBox(UINT textId, UINT captionId) {
    GenMsgBox::Open(&m_wnd, textId, captionId, FALSE, TRUE);
}

void CMainWndMeasureHost::CloseGenMsgBox() { m_wnd.Machine().CloseGenMsgBox(); }
int CMainWndMeasureHost::PlayProbeSound(int sound) { return m_wnd.Measure().ProbeSound().PlayProbeSound(sound); }
void CMainWndMeasureHost::PlaySystemSound(const char* alias) { m_wnd.Measure().ProbeSound().PlaySystemSound(alias); }
void CMainWndMeasureHost::Repaint() { m_wnd.Invalidate(); }
int CMainWndMeasureHost::ReloadToolBar(UINT id) { return m_wnd.ReloadToolBar(id); }

// The display precision in use: the tolerance column's inch or metric precision, set at each new
// inspection and by a loaded program.
int CMainWndMeasureHost::GetDroPrecision() const { return displayPrecision; }

// ---- The machine ---------------------------------------------------------------------------------

CFeatureHost& CMainWndMeasureHost::GetFeatureHost() { return m_wnd; }
int CMainWndMeasureHost::GetCurrentStylusType() const { return m_wnd.Measure().GetCurrentStylusType(); }
int CMainWndMeasureHost::GetCurrentStylusNumber() const { return m_wnd.Measure().GetCurrentStylusNumber(); }
double CMainWndMeasureHost::GetCurrentTipRadius() const { return m_wnd.Measure().GetCurrentTipRadius(); }
CString CMainWndMeasureHost::CurrentStylusTypeName() const { return m_wnd.Measure().CurrentStylusTypeName(); }
void CMainWndMeasureHost::OpenStylusManager() { m_wnd.PostCommand(ID_STYLUS_MANAGER); }
bool CMainWndMeasureHost::IsDccMode() const { return m_wnd.Settings().IsDccMode(); }
bool CMainWndMeasureHost::CheckDccReady() { return m_wnd.Machine().CheckDccReady(); }
void CMainWndMeasureHost::ActivateModeDcc(int reason) { m_wnd.Machine().ActivateModeDCC(reason); }
bool CMainWndMeasureHost::IsPmacInterface() const { return m_wnd.Machine().IsPmacInterface(); }
void CMainWndMeasureHost::StopRunWatchdog() { m_wnd.KillTimer(MainWnd::TIMER_WATCHDOG); }
bool CMainWndMeasureHost::IsSingleStep() const { return m_wnd.Machine().m_bSingleStep != FALSE; }
void CMainWndMeasureHost::ToggleSingleStep() { m_wnd.Machine().ToggleSingleStep(); }
int CMainWndMeasureHost::TakePointAtDro() { return m_wnd.Machine().TakePointAtDRO(); }

void CMainWndMeasureHost::GetMachinePosition(double* out) const {
    for (int axis = 0; axis < 3; ++axis) out[axis] = m_wnd.Machine().m_dMachinePosition[axis];
}

bool CMainWndMeasureHost::IsPointDwell() const { return m_wnd.Machine().m_bPointDwell; }
void CMainWndMeasureHost::StartPointDwell() { m_wnd.Machine().StartPointDwell(); }
bool CMainWndMeasureHost::IsDigitizingPaused() const { return m_wnd.Measure().IsDigitizingPaused(); }
bool CMainWndMeasureHost::IsDccErrorShown() const { return m_wnd.m_pDccErrorDlg && m_wnd.m_pDccErrorDlg->IsShown(); }
bool CMainWndMeasureHost::HitsInMillimetres() const { return m_wnd.Settings().m_bInterface35 != FALSE; }
bool CMainWndMeasureHost::ApproachReversed() const { return m_wnd.Settings().m_bVector != FALSE; }
bool CMainWndMeasureHost::UseIpTest() const { return m_wnd.Settings().m_bUseIpTest != FALSE; }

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

void CMainWndMeasureHost::RotateAboutRotaryAxis(double* point, double r) const {
    m_wnd.CoordSys().RotateAboutRotaryAxis(point, r);
}

bool CMainWndMeasureHost::GetProbePosition(double* out) const { return m_wnd.Measure().GetProbePosition(out); }
void CMainWndMeasureHost::GetApproachSum(double* out) const { m_wnd.Measure().GetApproachSum(out); }
char CMainWndMeasureHost::TakeApproachDirCode() { return m_wnd.Measure().TakeApproachDirCode(); }

char CMainWndMeasureHost::GetApproachDirCode(double i, double j, double k) {
    return m_wnd.Measure().GetApproachDirCode(i, j, k, false);
}

DWORD CMainWndMeasureHost::AccumulateApproach(double i, double j, double k) {
    return m_wnd.Measure().AccumulateApproach(i, j, k);
}

void CMainWndMeasureHost::StoreProbePoint(const double* machinePoint, double i, double j, double k) {
    m_wnd.Measure().StoreProbePoint(machinePoint, i, j, k);
}

void CMainWndMeasureHost::ClearApproachSum() { m_wnd.Measure().ClearApproachSum(); }

// ---- The finished feature -------------------------------------------------------------------------

void CMainWndMeasureHost::OutputFeature(ent_tp* record) { m_wnd.Program().OutputFeature(record, 0, false); }
void CMainWndMeasureHost::DrawFeature(int uniqueId) { m_wnd.DrawFeature(uniqueId); }
void CMainWndMeasureHost::ShowToleranceSheet(ent_tp* record) { m_wnd.Tolerance().ShowToleranceSheet(record); }
void CMainWndMeasureHost::SaveRecoveryFile() { ::SaveRecoveryFile(m_wnd); }
void CMainWndMeasureHost::AppendRecoveryCopy() { ::AppendRecoveryCopy(m_wnd); }
void CMainWndMeasureHost::ResetHitDisplay() { m_wnd.ResetHitDisplay(); }
void CMainWndMeasureHost::DrawProbeMarker(const double* machinePoint) { m_wnd.DrawProbeMarker(machinePoint); }

void CMainWndMeasureHost::ApplyConstruction(ent_tp* record, bool recordSources) {
    m_wnd.Construct().Constructing().ApplyConstruction(record, recordSources);
}

bool CMainWndMeasureHost::IsProfilerOpen() const { return m_wnd.IsProfilerOpen(); }
void CMainWndMeasureHost::RedrawProfileWindow() { m_wnd.RedrawProfileWindow(); }

// ---- The run and the program editor -------------------------------------------------------------

void CMainWndMeasureHost::AutoStepComplete() { m_wnd.m_ProgramRun.AutoStepComplete(); }
void CMainWndMeasureHost::ReMeasureRunStep() { m_wnd.m_ProgramRun.m_bReMeasure = 1; }

void CMainWndMeasureHost::ApplyProgramStepAttributes(ent_tp* record) {
    m_wnd.m_ProgramRun.ApplyProgramStepAttributes(record);
}

int CMainWndMeasureHost::NextProgramStylus(int hitsTaken) const { return m_wnd.Probe().NextProgramStylus(hitsTaken); }
void CMainWndMeasureHost::ChangeStylus(int stylus) { m_wnd.Probe().ChangeStylus(stylus); }
bool CMainWndMeasureHost::IsPcs1Established() const { return m_wnd.Measure().IsPcs1Established(); }
bool CMainWndMeasureHost::IsAutoFeatureMode() const { return m_wnd.Measure().IsAutoFeatureMode(); }
void CMainWndMeasureHost::TeachThreadCircle(const double* centre, double radius, double start, double stop, int plane) {
    m_wnd.AutoFeature().TeachThreadCircle(centre, radius, start, stop, plane);
}

bool CMainWndMeasureHost::BuildRadiusScanFrame(const double* normal, const double* point) {
    return m_wnd.AutoFeature().BuildRadiusScanFrame(normal, point);
}

void CMainWndMeasureHost::TeachRadiusScan(double radius, const double* centre, const double* first,
                                          const double* last) {
    m_wnd.AutoFeature().TeachRadiusScan(radius, centre, first, last);
}

void CMainWndMeasureHost::TeachLineScan(const double* first, const double* second) {
    m_wnd.AutoFeature().TeachLineScan(first, second);
}
int CMainWndMeasureHost::AverageFeature(double& size) { return m_wnd.m_ProgramRun.ApplyFeatureAveraging(size); }
void CMainWndMeasureHost::EndAveraging(ent_tp* record) { m_wnd.m_ProgramRun.EndAveraging(record); }
int CMainWndMeasureHost::TargetPoint(const double* point) { return m_wnd.m_ProgramRun.TargetPoint(point); }
void CMainWndMeasureHost::ShowInsertTarget() { m_wnd.Machine().ShowInsertTarget(); }

bool CMainWndMeasureHost::CaptureEditPoint(double x, double y, double z, double r, int type) {
    return m_wnd.Program().CaptureEditPoint(x, y, z, r, type);
}

// ---- Stylus qualification, re-qualification and the rack set-up -----------------------------------

bool CMainWndMeasureHost::StylusSetupAvailable() const { return m_wnd.Probe().StylusSetupAvailable(); }
void CMainWndMeasureHost::QualifyFromHits() { m_wnd.Probe().QualifyFromHits(); }
void CMainWndMeasureHost::CompleteReQualify() { m_wnd.Probe().CompleteReQualify(); }

void CMainWndMeasureHost::StartAutoCalibration(const double* machinePoint, const double* approach) {
    m_wnd.Probe().StartAutoCalibration(machinePoint, approach);
}

void CMainWndMeasureHost::RackSetupStep(RackStep step) { m_wnd.Probe().RackSetupStep(step); }
int CMainWndMeasureHost::RackSetupAxis(char probeDirection) { return m_wnd.Probe().RackSetupAxis(probeDirection); }
void CMainWndMeasureHost::OfferRackStaging(const double* machinePoint) { m_wnd.Probe().OfferRackStaging(machinePoint); }

// ---- The measure part's own roles ---------------------------------------------------------------

bool CMainWndMeasureHost::VectorPointsAvailable() const { return m_wnd.Measure().VectorPointsAvailable(); }
void CMainWndMeasureHost::CloseVectorPointWindows() { m_wnd.Measure().CloseVectorPointWindows(); }
bool CMainWndMeasureHost::HasVectorPointDialog() const { return m_wnd.Measure().HasVectorPointDialog(); }
void CMainWndMeasureHost::GetNominalVector(double* out) const { m_wnd.Measure().GetNominalVector(out); }
void CMainWndMeasureHost::SetNominalVector(const double* v) { m_wnd.Measure().SetNominalVector(v); }

bool CMainWndMeasureHost::GetDriveTeachPoints(double* standOff, double* target) const {
    return m_wnd.Measure().GetDriveTeachPoints(standOff, target);
}

void CMainWndMeasureHost::SetDriveExpectedTarget(const double* pcsPoint) {
    m_wnd.Measure().SetDriveExpectedTarget(pcsPoint);
}

CVectorPtDrive* CMainWndMeasureHost::OpenVectorDrive(bool autoRunShown) {
    return m_wnd.Measure().OpenVectorDrive(autoRunShown);
}
CVectorPtDrive* CMainWndMeasureHost::VectorDrive() const { return m_wnd.Measure().VectorDrive(); }
void CMainWndMeasureHost::CloseVectorDrive() { m_wnd.Measure().CloseVectorDrive(); }
CVectorDccPoint* CMainWndMeasureHost::VectorPointDialog() const { return m_wnd.Measure().VectorPointDialog(); }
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

void CMainWndMeasureHost::DriveTaughtPath() { m_wnd.Machine().OnDccPointStart(); }

void CMainWndMeasureHost::ShowDistanceOnFullReadout(const double* distance) {
    CFullDroDlg& full = m_wnd.m_FullDroBar;
    if (!systemState.machineFlags.TestBits(CMMflags::FullDro) || !full.IsWindow()) return;
    for (int axis = 0; axis < 3; ++axis) full.m_dPosition[axis] = distance[axis];
    full.m_dRotary = 0.0;
    full.UpdateValues(true);
}

void CMainWndMeasureHost::SetDriveApproachFromIp(const double* pcsPoint) {
    m_wnd.Measure().SetDriveApproachFromIp(pcsPoint);
}

void CMainWndMeasureHost::GetCadNominalPoint(double* out) const { m_wnd.Measure().GetCadNominalPoint(out); }
void CMainWndMeasureHost::ToggleInchMetric() { m_wnd.m_pCommands->Units().OnInchMetricToggle(); }
void CMainWndMeasureHost::RecordComment(const CString& text) {
    constexpr UINT kCommentStep = 1148;
    if (ent_tp* step = m_wnd.Program().CreateCommandFeature(kCommentStep, 0.0, text)) OutputFeature(step);
    Repaint();
}
void CMainWndMeasureHost::ActivateModeJoy(int reason) { m_wnd.Machine().ActivateModeJOY(reason); }
bool CMainWndMeasureHost::ScansAvailable() const { return m_wnd.Measure().ScansAvailable(); }
void CMainWndMeasureHost::PerformScan() { m_wnd.Measure().PerformScan(); }
bool CMainWndMeasureHost::SetScanLowerZ(double z) { return m_wnd.Measure().SetScanLowerZ(z); }
CMeasureScans::ScanDialog CMainWndMeasureHost::OpenScanDialog() const { return m_wnd.Measure().OpenScanDialog(); }
void CMainWndMeasureHost::PassHitToScanDialog() { m_wnd.Measure().PassHitToScanDialog(); }
void CMainWndMeasureHost::StartScan() { m_wnd.Measure().StartScan(); }
bool CMainWndMeasureHost::TakeRadialContourCircle(int command, double radius, const double* pcsCentre) {
    return m_wnd.Measure().TakeRadialContourCircle(command, radius, pcsCentre);
}
void CMainWndMeasureHost::CreateScanFeature(int origin) { m_wnd.Measure().CreateScanFeature(origin); }
void CMainWndMeasureHost::ToggleTracerProbe() { m_wnd.Measure().ToggleTracerProbe(); }
void CMainWndMeasureHost::GetScanClearancePoint(double* out) const { m_wnd.Measure().GetScanClearancePoint(out); }
int CMainWndMeasureHost::PointsPerLine() const { return m_wnd.Measure().PointsPerLine(); }
bool CMainWndMeasureHost::IsSelectingDataPoints() const { return m_wnd.Measure().IsSelectingDataPoints(); }
void CMainWndMeasureHost::DeleteSelectedDataPoints() { m_wnd.Measure().DeleteSelectedDataPoints(); }

bool CMainWndMeasureHost::FeatureAidAvailable(int command) const {
    return m_wnd.Measure().FeatureAidAvailable(command);
}

void CMainWndMeasureHost::CompleteFourPointIntersect() { m_wnd.Measure().CompleteFourPointIntersect(); }
void CMainWndMeasureHost::CompleteSlotWeb() { m_wnd.Measure().CompleteSlotWeb(); }
void CMainWndMeasureHost::CompleteOvalSlot() { m_wnd.Measure().CompleteOvalSlot(); }
CString CMainWndMeasureHost::BallBarStep() { return m_wnd.Measure().BallBarStep(); }
void CMainWndMeasureHost::OneStepPcsStep() { m_wnd.CoordSys().CompleteOneStepPcs(); }
CString CMainWndMeasureHost::ApproachDirText(int step) const { return m_wnd.CoordSys().ApproachDirText(step); }
void CMainWndMeasureHost::RunCandidateTests() { m_wnd.Measure().RunCandidateTests(); }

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
    CArchiveFeatureSelection picker(parent);
    picker.program = m_wnd.GetProgramObject(1);
    picker.SetTypeFilter(kind);
    return picker.DoModal() == IDOK ? picker.chosenId : 0;
}

// ---- The frame services of the part's commands ------------------------------------------------------

CWnd* CMainWndMeasureHost::Frame() { return &m_wnd; }
ent_tp* CMainWndMeasureHost::AddFeature(ent_tp* record) { return m_wnd.AddFeature(record); }
int CMainWndMeasureHost::SetReqNoOfHits(int count, int reason) { return m_wnd.Machine().SetReqNoOfHits(count, reason); }
void CMainWndMeasureHost::SetStatusCount(int count) { m_wnd.m_StatusWnd.SetCount(count); }
bool CMainWndMeasureHost::SupportsAutoDirection() { return m_wnd.Machine().SupportsAutoDirection(); }
void CMainWndMeasureHost::ShowStylusInStatusBar() { m_wnd.ShowStylusInStatusBar(); }
void CMainWndMeasureHost::RedrawGraphics() { m_wnd.m_GraphicWin.OnRefresh(); }

void CMainWndMeasureHost::AddEditHistoryEntry(const CString& text) {
    if (m_wnd.m_pEditHistory) m_wnd.m_pEditHistory->AddEntry(text);
}

const double* CMainWndMeasureHost::GetConstructSel() const { return m_wnd.Construct().m_pConstructSel.get(); }
int CMainWndMeasureHost::GetConstructSelCount() const { return m_wnd.Construct().m_nConstructSel; }
CAutoFeatureHost& CMainWndMeasureHost::AutoFeatureHost() { return m_autoFeatureHost; }
ent_tp* CMainWndMeasureHost::CreateCommandFeature(UINT command, const CString& text) {
    return m_wnd.Program().CreateCommandFeature(command, 0.0, text);
}
void CMainWndMeasureHost::OutputFeatureWithoutHistory(ent_tp* record) { m_wnd.Program().OutputFeature(record, 1, false); }
int CMainWndMeasureHost::OnUndo(int caller) { return m_wnd.Program().Edit().OnUndo(caller); }
