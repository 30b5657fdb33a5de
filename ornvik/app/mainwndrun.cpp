// The automatic run: File/Run, the entry of each step message, the end of the run with its repetition,
// abort, the DCC readiness check and the auto-cycle toggle.
#include "mainwnd.h"
#include <algorithm>
#include <chrono>
#include "cmdintercept.h"
#include "progheader.h"
#include "framework/core/profile.h"
#include "framework/core/stringtable.h"
#include "framework/gui/msgbox.h"
#include "ornvik/geometry/pcs.h"
#include "ornvik/machine/records/pmacarray.h"
#include "ornvik/model/dataarray.h"
#include "ornvik/model/featurefactory.h"
#include "ornvik/model/file.h"
#include "ornvik/model/mainobject.h"
#include "ornvik/model/systemstate.h"
#include "ornvik/probe/probesheet.h"
#include "ornvik/probe/stylusdb.h"
#include "ornvik/program/edithistory.h"
#include "ornvik/report/gaugestudy.h"
#include "ornvik/ui/inlinetextdlg.h"

namespace {
constexpr UINT kNoCompatibleFeatures = 1242, kPreQualTips = 38, kUnqualifiedStyli = 59210, kMotionMapWarnings = 2503,
               kLocateByHand = 59209, kNoActiveComments = 1572, kProgramComplete = 1322, kDccSystemError = 1553,
               kHomeFirst = 1552, kAbortNoFeatures = 1346;
constexpr int kReasonStartDcc = 10, kReasonRunDcc = 11, kReasonPromptDcc = 8, kReasonCommentDcc = 9,
              kReasonEndJoystick = 7, kReasonFastStartJoystick = 6, kReasonHomeMotors = 2;
constexpr int kLocatingRunState = 400;
constexpr UINT kRecordComment = 188;
constexpr DWORD kQuickPcs = CMMflags::AutoDirectionAvailable, kQuickPcsKept = CMMflags::TempAutoDirection;
constexpr int kRunWatchdogMs = 30000, kMotorsWaitMs = 500;
constexpr const char* kSettings = "SYSTEM SETTINGS";
constexpr auto kStepSlice = std::chrono::milliseconds(40);

int ProfileInt(const char* section, const char* key, int def) { return AfxGetProfile().GetProfileInt(section, key, def); }

void RestoreQuickPcs() {
    CMMflags& flags = systemState.machineFlags;
    flags.SetBits(kQuickPcs, flags.TestBits(kQuickPcsKept));
    flags.SetBits(kQuickPcsKept, false);
}

void ClearReportFilters() {
    systemState.reportOotOnly = 0;
    systemState.reportTaggedOnly = 0;
    systemState.reportSpcOnly = 0;
}

void InterceptSeparator() {
    if (cmdIntercept) cmdIntercept->AddSeparator();
}
}  // namespace

void MainWnd::SendDccSpeeds() {
    SetTraverseSpeed(traverseSpeed);
    SetProbingSpeed(probingSpeed);
}

void MainWnd::OnFileRun() {
    if (m_bPause && autoRunActive > 0) {
        OnPauseContinue();
        return;
    }
    // A pause left by a run that was stopped does not hold up the next.
    m_bPause = 0;
    InterceptSeparator();
    CmdInterceptLine("\t****** Start program execution");
    m_run.startTime = COleDateTime::GetCurrentTime();
    ClearSelection();
    ShowSelectionStatus();
    characteristicCounts = {};
    m_run.reRunRequest = 0;
    m_run.reRunCount = 0;
    PcsTable[kCadPcsSlot].Reset();
    m_run.fedStep = nullptr;
    // A comment window left open by a stopped run belongs to no step of this one.
    CloseCommentWindow();

    MainObject* master = GetProgramObject(2);
    if (!master && !GetProgramObject(1)) {
        AfxMessageBox(AfxLoadString(kNoCompatibleFeatures).c_str(), MB_OK | MB_ICONEXCLAMATION, kNoCompatibleFeatures);
        return;
    }
    // The run's changes are not the operator's edits.
    m_pEditHistory = nullptr;
    CMMflags& flags = systemState.machineFlags;
    flags.SetBits(kQuickPcsKept, flags.TestBits(kQuickPcs));
    flags.SetBits(kQuickPcs, false);
    m_run.promptShown = 0;
    m_bDccRun = m_bDcc != 0;

    if (m_bDccRun && ProfileInt("DCC Settings", "Motion Test", 0))
        WriteTraceLog(LOG_GENERAL, "The motion map test is not available", "MainWnd::OnFileRun", 0, 0);
    if (m_bDccRun && partLocated) {
        if (!CheckDccReady()) return;
        SendDccSpeeds();
    }

    if (!CheckRunStyli()) return;
    m_run.lastRotary = m_dMachineRotary;

    if (!master) {
        MainObject* current = GetProgramObject(1);
        if (pendingPath && pendingPath->GetSize() > 0 && current) {
            ent_tp* last = nullptr;
            current->ForEachStep([&](ent_tp& s) {
                if (s.motionPath && s.kind != kKindStep && s.kind != kKindHeader) last = &s;
                return true;
            });
            if (last) last->motionPath->AppendTaughtPoints(pendingPath, true);
        }
        MoveProgramObject(1, 2);
        master = GetProgramObject(2);
    } else {
        DeleteProgramObject(1);
    }

    StartResultsProgram();
    if (!master->steps || master->steps->IsEmpty()) return;
    m_run.programBuilding = 0;
    FillResults(0, 1, 0);
    session.ClearHits();
    systemState.inspectionDate = COleDateTime::GetCurrentTime().Format();

    int repeat = ProfileInt("Showcode", "Showmode", 0);
    const int autoCycle = ProfileInt(kSettings, "AutoCycle Mode", 0);
    if (repeat > 0) systemState.serialNumber.Format("%d", repeat);
    const bool skipHeader = systemState.digitalIO.GetOption18() && systemState.digitalIO.GetOption19();
    if (!skipHeader && repeat <= 0 && !autoCycle) {
        CRunHeaderTexts texts = CurrentRunHeader();
        if (m_pRunOutputs->ShowRunHeader(texts, !m_run.runCompleted) != IDOK) {
            AbortProgramRun();
            PostCommand(ID_FILE_MRU_FILE1);
            return;
        }
        WriteTraceLog(LOG_GENERAL, "Pressed the <Continue> button on the restart dialog", "MainWnd::OnFileRun", 0, 0);
        StoreRunHeader(texts);
        SaveHeaderFields(*this);
    }
    if (m_bDccRun && partLocated) {
        SwitchMotors(kReasonStartDcc, 1, kMotorsWaitMs);
        ActivateModeDCC(kReasonStartDcc);
    }
    if (m_bSyncMaster) SetTimer(TIMER_SYNC_START, UINT(std::max(0, ProfileInt("Showcode", "TimeDelay", 0))));
    if (repeat > 0) AfxGetProfile().WriteProfileInt("Showcode", "Showmode", repeat - 1);

    autoRunActive = 1;
    SaveHeaderFields(*this);
    systemState.inspectionTime = COleDateTime::GetCurrentTime();
    m_run.nextPos = m_run.currentPos = master->steps->GetHeadPosition();
    autoRunActive = master->steps->GetCount();
    systemState.digitalIO.ClearTopBits();
    if (m_run.loopTarget != -1) SeekLoopTarget(*master);
    if (m_bDccRun && partLocated) {
        ActivateModeDCC(kReasonRunDcc);
        SendDccSpeeds();
    }
    if (m_bDccRun && !partLocated) {
        if (master->IsMotionFreeBeforeStop() == 1) partLocated = 1;
    }
    if (m_bDccRun && !partLocated) {
        m_nRunState[1] = kLocatingRunState;
        if (AfxMessageBox(AfxLoadString(kLocateByHand).c_str(), MB_OKCANCEL | MB_ICONEXCLAMATION, kLocateByHand) !=
            IDOK) {
            AbortProgramRun();
            PostCommand(ID_FILE_MRU_FILE1);
            for (int& state : m_nRunState) state = 0;
            return;
        }
    }
    for (int& state : m_nRunState) state = 0;
    m_GraphicWin.SendMessage(WM_COMMAND, ID_REDRAW_GRAPHICS, 0);
    ZoomFit();
    AutoStepComplete();
}

// The stylus check of a starting run; false when the run must not start.
bool MainWnd::CheckRunStyli() {
    m_run.runStartPending = 1;
    while (m_run.runStartPending) {
        const int type = TheStylusDb().FindPreQualType();
        if (type == -2) break;
        const UINT message = type == -1 ? kUnqualifiedStyli : kPreQualTips;
        AfxMessageBox(AfxLoadString(message).c_str(), MB_OK | MB_ICONEXCLAMATION, message);
        OpenRunStylusManager();
    }
    if (!m_run.runStartPending) {
        // The program may never have been saved: File/New asks its save question.
        PostCommand(ID_FILE_NEW);
        return false;
    }
    m_run.runStartPending = 0;
    return TheStylusDb().CheckProgramStyli();
}

// The operator qualifies the styli the run needs; leaving the manager by Cancel on any page gives the run up.
void MainWnd::OpenRunStylusManager() {
    if (RunStylusSheet(ID_STYLUS_MANAGER) == IDCANCEL) m_run.runStartPending = 0;
    PublishOpenSetupPage(nullptr);
}

// A fresh results program behind the master: its header step and nothing else.
void MainWnd::StartResultsProgram() {
    DeleteProgramObject(1);
    m_run.programBuilding = 1;
    // The part-program path names the run's SPC file and tracker record; the results are saved under a new name.
    askFileName = 1;
    systemState.machineFlags.SetBits(CMMflags::OotExists, false);
    uniqueIdCounter = 0;
    masterStep = nullptr;
    session.command = 0;
    m_nLastCommand = 0;
    LatestPcsSlot = CurrentPcsSlot = 0;
    ResetPcsTable(partLocated != 0);
    m_nActiveClearanceCs = -1;
    featureCount = 0;
    lastFeatureNumber = 0;
    stepCount = 0;
    AddFeature(NewHeaderStep());
    if (MainObject* fresh = GetProgramObject(1)) fresh->dirty = 0;
}

void MainWnd::SeekLoopTarget(const MainObject& master) {
    POSITION pos = master.steps->GetHeadPosition();
    while (pos) {
        POSITION at = pos;
        auto* record = static_cast<ent_tp*>(master.steps->GetNext(pos));
        // Records of every kind are searched: the word lies at the same place in every kind block.
        if (record && record->block.step.loopLabel == m_run.loopTarget) {
            m_run.nextPos = m_run.currentPos = at;
            return;
        }
    }
    // No record carries the target: the run starts at the head.
}

LRESULT MainWnd::OnAutoStepMessage(WPARAM, LPARAM) {
    // A nested message loop (a message box, a print) may deliver a step message posted before this one.
    if (m_run.inStepMessage) return OnAutoStep();
    const auto sliceEnd = std::chrono::steady_clock::now() + kStepSlice;
    m_run.inStepMessage = 1;
    m_run.nextStepReady = 0;
    // Scrolling the results list lays out all its lines: once for the whole slice.
    m_ResultWin.SetRedraw(FALSE);
    LRESULT result = OnAutoStep();
    while (m_run.nextStepReady && autoRunActive > 0 && std::chrono::steady_clock::now() < sliceEnd) {
        m_run.nextStepReady = 0;
        result = OnAutoStep();
    }
    m_ResultWin.SetRedraw(TRUE);
    m_run.inStepMessage = 0;
    if (m_run.nextStepReady && autoRunActive > 0) PostMessage(WM_AUTO_STEP);
    m_run.nextStepReady = 0;
    return result;
}

LRESULT MainWnd::OnAutoStep(WPARAM, LPARAM) {
    KillTimer(TIMER_WATCHDOG);
    if (!m_bStepComplete) return 0;
    m_bStepComplete = 0;
    // A step message still queued when the run was stopped or aborted runs nothing.
    if (autoRunActive <= 0) return m_run.endReached ? 1 : 0;
    if (m_pUserPromptDlg) {
        if (m_bDccRun && partLocated) ActivateModeDCC(kReasonPromptDcc);
        m_pUserPromptDlg->DestroyWindow();
        delete m_pUserPromptDlg;
        m_pUserPromptDlg = nullptr;
        m_run.promptShown = 0;
    }
    if (m_run.commentWnd) {
        if (m_bDccRun) ActivateModeDCC(kReasonCommentDcc);
        CString text = m_run.commentWnd->GetEnteredText();
        if (text.IsEmpty()) text = AfxLoadString(kNoActiveComments);
        CloseCommentWindow();
        if (ent_tp* step = CreateCommandFeature(kRecordComment, 0, text)) {
            OutputFeature(step);
            ApplyProgramStepAttributes(step);
        }
        AutoStepComplete();
        return 1;
    }
    if (m_run.vectorDriveWnd) {
        m_run.vectorDriveWnd->DestroyWindow();
        m_run.vectorDriveWnd = nullptr;
    }
    MainObject* master = GetProgramObject(2);
    if (!master || !master->steps) return 0;
    m_run.currentPos = m_run.nextPos;
    if (!m_run.nextPos) {
        if (m_run.endReached) return 1;
        EndProgramRun();
        return 1;
    }
    auto* record = static_cast<ent_tp*>(master->steps->GetNext(m_run.nextPos));
    if (!record) return 0;
    if (systemState.digitalIO.GetOption23()) SetTimer(TIMER_WATCHDOG, kRunWatchdogMs);
    if (StartStepMotion(record) == 1) {
        m_run.nextPos = m_run.currentPos;
        return 0;
    }
    InterceptSeparator();
    if (m_run.nextPos) m_run.endReached = 0;
    session.command = 0;
    if (record->flags.TestBits(Bitflags::Deleted)) {
        CopyDeletedRecord(*record);
        return 1;
    }
    FeedRunStep(record);
    systemState.generalFlags.SetWord(record->flags.GetWord());
    record->GetProbeDirectionCode();
    masterStep = record;
    DispatchStep(record);
    return 1;
}

void MainWnd::CloseCommentWindow() {
    if (!m_run.commentWnd) return;
    m_run.commentWnd->DestroyWindow();
    delete m_run.commentWnd;
    m_run.commentWnd = nullptr;
}

// A deleted master record goes over unchanged, keeping its unique id, numbered as the next step.
void MainWnd::CopyDeletedRecord(const ent_tp& record) {
    auto* copy = new ent_tp(record);
    copy->featureNumber = ++stepCount;
    AddFeature(copy);
    FillResults(1, 1, 0);
    AutoStepComplete();
}

void MainWnd::EndProgramRun() {
    m_run.endReached = 1;
    m_run.runCompleted = 1;
    m_run.fedStep = nullptr;
    KillTimer(TIMER_RUN_END);
    ++m_run.runCounter;
    if (cmdIntercept) cmdIntercept->LogProgramDone();
    const int ootCount = characteristicCounts.outOfTolerance;
    systemState.digitalIO.SetChannel(10, ootCount > 0);
    systemState.digitalIO.SetChannel(9, true);
    TheStylusDb().Save();
    m_pRunOutputs->SaveSpcFile(SpcFileName(programFileName));
    AddTrackerRecord();
    m_pRunOutputs->SendResultsToOrnStat();
    MainObject* program = GetProgramObject(1);
    if (program && program->GetHeaderValueA() > 0) m_pRunOutputs->SaveNumberedCopy();
    m_pRunOutputs->CloseCtrlFileData();
    if (m_pRunOutputs->AppendHistoricalDatabase() == CRunOutputs::Failed)
        AfxMessageBox("Historical Database was not updated", MB_OK | MB_ICONEXCLAMATION);
    if (m_pRunOutputs->GaugeStudyNextRun(programFileName) == CRunOutputs::NotAvailable) {
        ent_tp* header = program ? program->GetHeaderStep() : nullptr;
        const bool askOot = header && header->attributes && header->attributes->GetAttribInt(1026, 0) != 0;
        if (askOot && ootCount > 0) m_pRunOutputs->ShowOotMessage();
    }

    if (systemState.machineFlags.TestBits(CMMflags::FastStartMenus)) {
        m_bStepComplete = 0;
        ActivateModeJOY(kReasonFastStartJoystick);
        ShowPrompt(AfxLoadString(kProgramComplete));
        ClearReportFilters();
        autoRunActive = 0;
        masterStep = nullptr;
        PostCommand(ID_FILE_NEW);
        return;
    }
    if (ProfileInt("Showcode", "Showmode", 0) || ProfileInt(kSettings, "AutoCycle Mode", 0)) {
        ClearReportFilters();
        autoRunActive = 0;
        masterStep = nullptr;
        // The quick PCS option survives a series of runs.
        RestoreQuickPcs();
        OnFileRun();
        return;
    }
    ActivateModeJOY(kReasonEndJoystick);
    session.command = 0;
    ShowPrompt(AfxLoadString(kProgramComplete));
    // The hits of the last step are counted down; nothing is left to count.
    m_StatusWnd.SetCount(-1);
    ClearReportFilters();
    autoRunActive = 0;
    masterStep = nullptr;
    RestoreQuickPcs();
    CloseGenMsgBox();
    if (!systemState.digitalIO.GetOption17()) m_pRunOutputs->OfferRestart();
}

int MainWnd::AbortProgramRun() {
    if (autoRunActive <= 0) return 0;
    m_Stagera.AbortProgram();
    ShowPrompt("");
    autoRunActive = 0;
    masterStep = nullptr;
    return 1;
}

bool MainWnd::AskAbortNoFeatures() {
    if (autoRunActive <= 0) return false;
    if (AfxMessageBox(AfxLoadString(kAbortNoFeatures).c_str(), MB_YESNO | MB_ICONEXCLAMATION, kAbortNoFeatures) !=
        IDYES)
        return false;
    AbortProgramRun();
    return true;
}

bool MainWnd::CheckDccReady() {
    if (!m_bDcc) return true;
    if (!m_Stagera.IsWindow()) {
        AfxMessageBox(AfxLoadString(kDccSystemError).c_str(), MB_OK | MB_ICONEXCLAMATION, kDccSystemError);
        return false;
    }
    if (ProfileInt("Showcode", "DCCCheckBypass", 0)) return true;
    while (!IsMachineHomed()) {
        if (AfxMessageBox(AfxLoadString(kHomeFirst).c_str(), MB_OKCANCEL | MB_ICONEXCLAMATION, kHomeFirst) != IDOK)
            return false;
        SwitchMotors(kReasonHomeMotors, 1, kMotorsWaitMs);
        m_Stagera.GoHome();
    }
    return true;
}

void MainWnd::OnToggleAutoCycle() {
    const bool on = ProfileInt(kSettings, "AutoCycle Mode", 0) != 1;
    AfxGetProfile().WriteProfileInt(kSettings, "AutoCycle Mode", on ? 1 : 0);
    if (ent_tp* step = CreateCommandFeature(on ? 1644 : 1645, 0, "")) OutputFeature(step);
    UpdateCaption(*this);
}

CRunOutputs::Result CMainWndRunOutputs::SaveSpcFile(const CString& fileName) {
    return m_wnd.SaveSpcFile(fileName) == 1 ? Done : Failed;
}

CRunOutputs::Result CMainWndRunOutputs::SendResultsToOrnStat() {
    m_wnd.SendResultsToOrnStat();
    return Done;
}

// A program never saved has no database beside it: nothing to append, nothing failed.
CRunOutputs::Result CMainWndRunOutputs::AppendHistoricalDatabase() {
    return m_wnd.AppendHistoricalDb() == 0 ? Failed : Done;
}

CRunOutputs::Result CMainWndRunOutputs::GaugeStudyNextRun(const CString&) {
    return m_wnd.CountGaugeStudyRun() ? Done : NotAvailable;
}
