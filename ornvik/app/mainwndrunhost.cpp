#include "mainwndrunhost.h"
#include "progstepviewer.h"
#include "cmdintercept.h"
#include "mainwnd.h"
#include "mainwndcommands.h"
#include "framework/core/profile.h"
#include "ornvik/geometry/math.h"
#include "ornvik/geometry/pcs.h"
#include "ornvik/machine/dcctargetdlg.h"
#include "ornvik/measure/vectorptdrive.h"
#include "ornvik/model/commandids.h"
#include "ornvik/model/enttp.h"
#include "ornvik/model/featurehost.h"
#include "optionquery.h"
#include "progheader.h"

CFeatureHost& CMainWndRunHost::Features() { return m_wnd; }
CMotionHost& CMainWndRunHost::Motion() { return m_wnd.MotionHost(); }
CWnd* CMainWndRunHost::Window() { return &m_wnd; }
CPcsHost& CMainWndRunHost::Pcs() { return m_wnd.m_CoordSysHost; }
void CMainWndRunHost::PostRunMessage(UINT message) { m_wnd.PostMessage(message); }
int CMainWndRunHost::ChooseJumpFeature() { return m_wnd.Construct().ChooseJumpFeature(&m_wnd); }

bool CMainWndRunHost::IsDccSelected() const { return m_wnd.Settings().m_bDcc != 0; }
bool CMainWndRunHost::DccRunsAvailable() const {
    const CMainWndSettings& settings = m_wnd.Settings();
    return settings.m_bDccAvailable && !settings.m_bDccOffWhileAvailable;
}
int CMainWndRunHost::ActivateModeDCC(int reason) { return m_wnd.Machine().ActivateModeDCC(reason); }
int CMainWndRunHost::ActivateModeJOY(int reason) { return m_wnd.Machine().ActivateModeJOY(reason); }
int CMainWndRunHost::SwitchMotors(int reason, int on, int wait) {
    return m_wnd.Machine().SwitchMotors(reason, on, wait);
}
int CMainWndRunHost::SetReqNoOfHits(int count, int reason) {
    return m_wnd.Machine().SetReqNoOfHits(count, reason);
}
void CMainWndRunHost::AbortMachineProgram() { m_wnd.m_Stagera.AbortProgram(); }
const double* CMainWndRunHost::MachinePosition() const { return m_wnd.Machine().m_dMachinePosition; }
void CMainWndRunHost::MoveToStagePosition(int code) { m_wnd.Machine().MoveToStagePosition(code); }
const double* CMainWndRunHost::CurrentPoint() const { return m_wnd.Machine().m_dCurrentPoint; }
const double* CMainWndRunHost::LastMoveTarget() const { return ::LastMoveTarget; }
void CMainWndRunHost::GotoHeadAngles(double a, double b) { m_wnd.m_Pivotra.Goto(a, b); }
bool CMainWndRunHost::IsOptionEnabled(int option) const { return ::IsOptionEnabled(option); }
void CMainWndRunHost::SetPendingStylus(int stylus) { m_wnd.Probe().m_nPendingStylus = stylus; }
int CMainWndRunHost::CurrentStylusNumber() const { return m_wnd.Measure().GetCurrentStylusNumber(); }
void CMainWndRunHost::ChangeRunStylus(int stylus, bool force, bool callerEndsStep) {
    m_wnd.Probe().ChangeRunStylus(stylus, force, callerEndsStep);
}
INT_PTR CMainWndRunHost::RunStylusManager() { return m_wnd.Probe().RunStylusSheet(ID_STYLUS_MANAGER); }
bool CMainWndRunHost::HasRunTarget() const { return m_wnd.Machine().m_pTargetDlg != nullptr; }
void CMainWndRunHost::DestroyRunTarget() {
    CWnd*& target = m_wnd.Machine().m_pTargetDlg;
    if (!target) return;
    // The target window the run opened is the dialog's own: closing it forgets it everywhere.
    if (target == m_wnd.Machine().GetDccTarget()) return m_wnd.Machine().CloseDccTarget();
    target->DestroyWindow();
    delete target;
    target = nullptr;
}
CDccTargetDlg& CMainWndRunHost::OpenDccTarget() { return m_wnd.Machine().OpenDccTarget(); }

CWnd* CMainWndRunHost::OpenRunVectorDrive(const ent_tp& record) {
    CVectorPtDrive* drive = m_wnd.Measure().OpenVectorDrive(false);
    if (!drive) return nullptr;
    // The recorded nominal and direction, without the reporting offsets, in the step's own system.
    const std::int16_t slot = std::int16_t(record.pcsSlot);
    double nominal[3], direction[3], target[3];
    for (int a = 0; a < 3; ++a) {
        nominal[a] = record.GetTolNominal(a) - record.GetTolRowOffset(a);
        direction[a] = record.GetOutputValue(30 + a, false, true);
    }
    VecNormalize(direction, direction, 3);
    PcsToMcs(nominal, nominal, slot, 1);
    PcsToMcs(direction, direction, slot, 0);
    m_wnd.Measure().SetNominalVector(direction);
    const double r = Motion().GetCurrentStylusRadius();
    for (int a = 0; a < 3; ++a) target[a] = nominal[a] + r * direction[a];
    drive->SetVectorPoint(target, nominal, nominal, false);
    double shown[3];
    RotateToPcs(shown, direction, CurrentPcsSlot);
    drive->ShowVector(shown[0], shown[1], shown[2]);
    drive->SelectMainAxis();
    drive->m_dProbeBand = AfxGetProfile().GetProfileDouble("SYSTEM SETTINGS", "Vpt Probe", 0.0002) * record.GetUnitFactor();
    drive->m_bFrozen = false;
    drive->ShowWindow(SW_SHOWNOACTIVATE);
    Features().session.command = ID_VECTOR_POINT_MANUAL_HIT;
    drive->UpdateNote();
    return drive;
}

void CMainWndRunHost::StartRunWatchdog(UINT ms) { m_wnd.SetTimer(MainWnd::TIMER_WATCHDOG, ms); }
void CMainWndRunHost::StopRunWatchdog() { m_wnd.KillTimer(MainWnd::TIMER_WATCHDOG); }
void CMainWndRunHost::KillRunEndTimer() { m_wnd.KillTimer(MainWnd::TIMER_RUN_END); }
bool CMainWndRunHost::IsSyncMaster() const { return m_wnd.Program().m_bSyncMaster != 0; }
void CMainWndRunHost::ArmSyncStart(UINT ms) { m_wnd.SetTimer(MainWnd::TIMER_SYNC_START, ms); }
void CMainWndRunHost::SetRunState(int index, int value) { m_wnd.m_pCommands->Edit().SetRunFlag(index, value); }
void CMainWndRunHost::ClearRunStates() { m_wnd.m_pCommands->Edit().SetRunFlag(4, 0); }
void CMainWndRunHost::ShowPromptId(UINT stringId) { m_wnd.ShowPromptId(stringId); }
void CMainWndRunHost::ClearHitCount() { m_wnd.m_StatusWnd.SetCount(-1); }
void CMainWndRunHost::RefreshStatusWindow() { m_wnd.m_StatusWnd.Invalidate(); }
void CMainWndRunHost::SetResultsRedraw(bool redraw) { m_wnd.m_ResultWin.SetRedraw(redraw ? TRUE : FALSE); }
void CMainWndRunHost::RedrawGraphics() { m_wnd.m_GraphicWin.OnRefresh(); }
void CMainWndRunHost::RedrawGraphicsWindow() { m_wnd.m_GraphicWin.SendMessage(WM_COMMAND, ID_REDRAW_GRAPHICS, 0); }
void CMainWndRunHost::CloseGenMsgBox() { m_wnd.Machine().CloseGenMsgBox(); }
void CMainWndRunHost::ForgetEditHistory() { m_wnd.Program().Edit().CloseEditHistory(); }
int CMainWndRunHost::UndoLastAction(int caller) { return m_wnd.Program().Edit().OnUndo(caller); }
void CMainWndRunHost::StitchInsertedPath() { m_wnd.Program().Edit().StitchInsertedPath(); }

void CMainWndRunHost::OpenRunStepViewer() {
    if (m_wnd.Settings().m_bUseProgViewer) m_wnd.m_pCommands->Edit().OnProgStepViewer();
}

void CMainWndRunHost::SelectRunStep(int uniqueId) {
    if (CProgStepViewer* viewer = m_wnd.m_pCommands->Edit().GetProgStepViewer()) viewer->SelectStep(uniqueId);
}
void CMainWndRunHost::ResetLastCommand() { m_wnd.m_nLastCommand = 0; }
void CMainWndRunHost::InterceptLine(const CString& text) { CmdInterceptLine(text); }
void CMainWndRunHost::InterceptSeparator() {
    if (cmdIntercept) cmdIntercept->AddSeparator();
}
void CMainWndRunHost::InterceptProgramDone() {
    if (cmdIntercept) cmdIntercept->LogProgramDone();
}

ent_tp* CMainWndRunHost::AddFeature(ent_tp* record) { return m_wnd.AddFeature(record); }
void CMainWndRunHost::OutputFeature(ent_tp* record) { m_wnd.Program().OutputFeature(record, 0, false); }
ent_tp* CMainWndRunHost::CreateCommandFeature(UINT command, double value, const CString& text) {
    return m_wnd.Program().CreateCommandFeature(command, value, text);
}
ent_tp* CMainWndRunHost::RecordRunCommand(UINT command, double value, const CString& text, bool copyAttributes) {
    return m_wnd.Program().RecordRunCommand(command, value, text, copyAttributes);
}
void CMainWndRunHost::SaveRecoveryFile() { m_wnd.m_MeasureHost.SaveRecoveryFile(); }
void CMainWndRunHost::AppendRecoveryCopy() { m_wnd.m_MeasureHost.AppendRecoveryCopy(); }
void CMainWndRunHost::PrintReport(UINT id) { m_wnd.Program().OnPrintReport(id); }

void CMainWndRunHost::PrintOrderedReport() { m_wnd.Program().PrintOrderedReport(); }
void CMainWndRunHost::AddTrackerRecord() { m_wnd.AddTrackerRecord(); }
CRunHeaderTexts CMainWndRunHost::CurrentRunHeader() { return ::CurrentRunHeader(); }
void CMainWndRunHost::StoreRunHeader(const CRunHeaderTexts& texts) { ::StoreRunHeader(texts); }

int CMainWndRunHost::Measure(UINT command) { return m_wnd.Measure().OnMeasure(command); }
void CMainWndRunHost::CompleteMeasuredFeature() { m_wnd.Measure().Measuring().CompleteFeature(); }
void CMainWndRunHost::ReQualify() { m_wnd.Measure().OnReQualify(); }
int CMainWndRunHost::MathFunction(UINT command) { return m_wnd.Construct().OnMathFunction(command); }
bool CMainWndRunHost::ReplayConstruction(const ent_tp& master) { return m_wnd.Construct().ReplayConstruction(master); }
void CMainWndRunHost::ReplayOneStepPcs(const ent_tp& master) { m_wnd.CoordSys().ReplayOneStepPcs(master); }
void CMainWndRunHost::PrintCircularProfile(const ent_tp& step) {
    m_wnd.m_pCommands->CircularProfile().PrintProfileStep(step);
}
void CMainWndRunHost::PrintPlanarProfile(const ent_tp& step) { m_wnd.Tolerance().PrintProfileStep(step); }
bool CMainWndRunHost::ReplayResultStep(const ent_tp& master, ent_tp* lastFeature) {
    return m_wnd.Tolerance().ReplayResultStep(master, lastFeature);
}
void CMainWndRunHost::PcsOrient() { m_wnd.CoordSys().OnPcsOrient(); }
void CMainWndRunHost::PcsAlign(UINT command) { m_wnd.CoordSys().OnPcsAlign(command); }
void CMainWndRunHost::PcsOrigin(int mode) { m_wnd.CoordSys().OnPcsOrigin(mode); }
void CMainWndRunHost::PcsIcsToPcs() { m_wnd.CoordSys().OnPcsIcsToPcs(); }
void CMainWndRunHost::ApplyPcsRotateTranslate(const double* values, UINT command) {
    m_wnd.CoordSys().ApplyPcsRotateTranslate(values, command);
}
bool CMainWndRunHost::ReplayRecallFcs(int fcsNumber) { return m_wnd.CoordSys().ReplayRecallFcs(fcsNumber); }
bool CMainWndRunHost::ReplayUpdateFcs(const ent_tp& record) { return m_wnd.CoordSys().ReplayUpdateFcs(record); }
void CMainWndRunHost::ReplayWcsStep(const ent_tp& record) { m_wnd.CoordSys().ReplayWcsStep(record); }
void CMainWndRunHost::RunCadAlignmentStep(const ent_tp& step) { m_wnd.Cad().RunCadAlignmentStep(step); }
int CMainWndRunHost::RotateCadModel(int code) { return m_wnd.Cad().RotateCadModel(code); }
