// The main window's side of the automatic run: the hand-over between two steps, resuming after a DCC
// error or a prompt, pause and continue, restarting from a feature and the inspection-tracker record.
#include "mainwnd.h"
#include "dccerrordlg.h"
#include "framework/core/paths.h"
#include "framework/core/profile.h"
#include "framework/core/stringtable.h"
#include "framework/gui/msgbox.h"
#include "ornvik/construct/featureselection.h"
#include "ornvik/geometry/pcs.h"
#include "ornvik/model/mainobject.h"
#include "ornvik/model/systemstate.h"
#include "ornvik/probe/stylusdb.h"
#include "ornvik/ui/progress.h"

namespace {
constexpr UINT kPaused = 801;
constexpr int kReasonPause = 15, kReasonResume = 19, kReasonMissingHits = 8, kReasonPromptClosed = 20,
              kReasonContinue = 21, kReasonRestart = 22, kMotorsPromptClosed = 12, kMotorsContinue = 6;
constexpr int kMotorsWaitMs = 500;
constexpr int kUnexpectedTrip = 2;
constexpr int kQuietUndo = 423;
constexpr const char* kSource = "MainWnd::AutoStepComplete";

CString FileTitle(const CString& path) { return PathFileName(PathWithoutExtension(path)); }

ent_tp* LastStep(const MainObject* program) {
    return program && program->steps && !program->steps->IsEmpty() ? static_cast<ent_tp*>(program->steps->GetTail())
                                                                    : nullptr;
}
}  // namespace

void MainWnd::AutoStepComplete() {
    if (m_bReMeasure) {
        m_bStepComplete = 0;
        session.ClearHits();
        session.hitsTaken = 0;
        m_bReMeasure = 0;
        if (session.command == ID_MEASURE_REQUALIFY)
            OnReQualify();
        else
            m_measuring.CompleteFeature();
        WriteTraceLog(LOG_GENERAL, "Auto-Step Complete - ReMeasure", kSource, session.command, 0);
        return;
    }
    if (m_run.reRunRequest > 0) {
        m_bStepComplete = 0;
        session.ClearHits();
        PostMessage(WM_USER + 1);
        WriteTraceLog(LOG_GENERAL, "Auto-Step Complete - ReRun From SO", kSource, session.command, 0);
        return;
    }
    if (m_pTargetDlg) return;
    if (m_bPause) {
        ShowPromptId(kPaused);
        ActivateModeJOY(kReasonPause);
        WriteTraceLog(LOG_GENERAL, "Auto-Step Complete - Pause Command Set", kSource, session.command, 0);
        return;
    }
    m_bStepComplete = 1;
    if (m_nStepWaitState == 1) m_nStepWaitState = 2;
    WriteTraceLog(LOG_GENERAL, "Auto-Step Complete", kSource, session.command, 0);
    if (autoRunActive <= 0) return;
    if (m_run.inStepMessage)
        m_run.nextStepReady = 1;
    else
        PostMessage(WM_AUTO_STEP);
}

void MainWnd::ResumeAfterDccError(int code, int feature, int value) {
    if (!m_pDccErrorDlg) return;
    m_pDccErrorDlg->SetShown(false);
    if (m_pDccErrorDlg->IsWindow()) m_pDccErrorDlg->DestroyWindow();
    // The dialog's Continue is still on the stack: it is freed at the next error or stop.
    m_pRetiredDccErrorDlg = std::move(m_pDccErrorDlg);
    const MainObject* master = GetProgramObject(2);
    ent_tp* record = master ? master->FindFeatureByNumber(feature) : nullptr;
    if (code != kUnexpectedTrip || !record) return;
    ActivateModeDCC(kReasonResume);
    session.requiredHits -= session.hitsTaken;
    SetReqNoOfHits(session.requiredHits, kReasonMissingHits);
    TrackRunFeature(record, value, 1);
}

void MainWnd::DestroyTargetDlg() {
    if (!m_pTargetDlg) return;
    // The target window the run opened is the dialog's own: closing it forgets it everywhere.
    if (m_pTargetDlg == GetDccTarget()) return CloseDccTarget();
    m_pTargetDlg->DestroyWindow();
    delete m_pTargetDlg;
    m_pTargetDlg = nullptr;
}

// The insert position of the program editor is not built: there is never a later feature to take the
// taught points.
LRESULT MainWnd::OnHandTaughtPath(WPARAM, LPARAM) {
    DestroyTargetDlg();
    return 1;
}

LRESULT MainWnd::OnPromptClosedContinue(WPARAM, LPARAM) {
    DestroyTargetDlg();
    partLocated = 1;
    // Nothing may move after homing was cancelled or on a controller error.
    if (!CheckDccReady()) {
        AbortProgramRun();
        return 1;
    }
    if (m_bDcc) {
        SwitchMotors(kMotorsPromptClosed, 1, kMotorsWaitMs);
        ActivateModeDCC(kReasonPromptClosed);
        SendDccSpeeds();
    }
    m_run.fedStep = masterStep;
    AutoStepComplete();
    return 1;
}

void MainWnd::OnPauseContinue() {
    if (autoRunActive <= 0) return;
    const bool wasPaused = m_bPause != 0;
    m_bPause = !m_bPause;
    if (!wasPaused) return;
    m_bStepComplete = 1;
    SwitchMotors(kMotorsContinue, 1, kMotorsWaitMs);
    ActivateModeDCC(kReasonContinue);
    if (autoRunActive > 0) PostMessage(WM_AUTO_STEP);
}

LRESULT MainWnd::OnRestartRunMessage(WPARAM, LPARAM) {
    ClearSelection();
    CFeatureSelection dialog(*EnsureProgramObject(1), this);
    dialog.SetPcsNumbers(PcsNumberCounter, PcsRecord(CurrentPcsSlot).number);
    dialog.SetJumpMode(true);
    if (dialog.DoModal() == IDOK) RestartRunFromFeature(dialog.GetJumpFeature());
    return 1;
}

int MainWnd::RestartRunFromFeature(int uniqueId) {
    MainObject* current = GetProgramObject(1);
    MainObject* master = GetProgramObject(2);
    if (!current || !master) return 0;
    const int number = current->GetFeatureNumberById(uniqueId);
    if (number <= 0) return 0;
    if (!m_pRestartProgress) {
        m_pRestartProgress = std::make_unique<CProgressDialog>(this);
        m_pRestartProgress->Create(CProgressDialog::IDD, this);
    }
    CProgressDialog& progress = *m_pRestartProgress;
    progress.m_nLower = 1;
    progress.m_nUpper = (current->steps ? current->steps->GetCount() : 0) + 1;
    progress.ResetRange();
    progress.SetStatusText("Deleting Feature(s).");
    progress.ShowWindow(SW_SHOW);

    autoRunActive = number;
    masterStep = master->FindFeatureByNumber(number);
    if (masterStep && masterStep->stylusId != GetCurrentStylusNumber()) {
        const CMMflags& flags = systemState.machineFlags;
        if (flags.TestBits(CMMflags::MotorizedHead | CMMflags::Scr200 | CMMflags::Mcr20)) {
            KillTimer(TIMER_WATCHDOG);
            AfxMessageBox("Move your probe to a safe location before the motorized probe action can proceed!",
                          MB_OK | MB_ICONEXCLAMATION);
        }
        // The restart ends the step itself once the later steps are undone.
        ChangeRunStylus(masterStep->stylusId, false, true);
    }
    for (ent_tp* last = LastStep(current); last && last->featureNumber >= number; last = LastStep(current)) {
        CString line;
        line.Format("%d - %s", last->featureNumber, last->GetDescription(true, true, true, 0, true, true).c_str());
        progress.SetStatusText(line.c_str());
        progress.StepIt();
        const int undoneNumber = last->featureNumber;
        UndoLastStep(kQuietUndo);
        if (LastStep(current) == last) {
            // An undo that removes nothing would repeat for ever.
            AfxMessageBox("The run cannot be restarted: a step of the current program cannot be undone.",
                          MB_OK | MB_ICONEXCLAMATION);
            return 0;
        }
        if (undoneNumber == number) break;
    }
    FillResults(1, 1, 0);
    POSITION pos = master->FindFeaturePosition(number);
    if (!pos) return 0;
    m_run.nextPos = pos;
    ActivateModeDCC(kReasonRestart);
    AutoStepComplete();
    PostMessage(WM_AUTO_STEP);
    progress.DestroyWindow();
    m_pRestartProgress.reset();
    return 1;
}

// The undo of the program editor is not built: its quiet form removes the last step of the current
// program and its output.
int MainWnd::UndoLastStep(int) {
    MainObject* current = GetProgramObject(1);
    ent_tp* last = LastStep(current);
    if (!last || !ent_tp::IsDeletable(last)) return 0;
    current->steps->RemoveTail();
    delete last;
    return 0;
}

void MainWnd::AddTrackerRecord() {
    if (programFileName.IsEmpty()) return;
    m_run.stopTime = COleDateTime::GetCurrentTime();
    characteristicCounts = {};
    FillResults(1, 1, 0);
    const CCharacteristicCounts& c = characteristicCounts;
    m_Tracker.AddRec(m_run.startTime.m_dt, m_run.stopTime.m_dt, systemState.headerText1.c_str(),
                     systemState.headerText2.c_str(), systemState.headerText3.c_str(),
                     systemState.operatorName.c_str(), systemState.serialNumber.c_str(), short(c.zone1), short(c.zone2),
                     short(c.zone3), short(c.outOfTolerance), short(c.total), FileTitle(programFileName).c_str());
}

void MainWnd::OnTrackerFiles() { m_Tracker.StartFileCtrls(FileTitle(programFileName).c_str()); }

void MainWnd::OnUpdateWhenNoRun(CCmdUI* pCmdUI) { pCmdUI->Enable(autoRunActive <= 0); }

// The option word says whether the tracker is switched on: the control is not asked at every idle update.
void MainWnd::OnUpdateTrackerFiles(CCmdUI* pCmdUI) {
    pCmdUI->Enable(systemState.machineFlags.TestBits(CMMflags::TrackerActive));
}
