// The automatic run: File/Run, the entry of each step message, the hand-over between two steps, the end of
// the run with its repetition, abort, pause and continue, and the restart from a feature.
#include "programrun.h"
#include <algorithm>
#include <chrono>
#include "framework/core/profile.h"
#include "framework/core/stringtable.h"
#include "framework/core/tracelog.h"
#include "framework/gui/waitcursor.h"
#include "framework/gui/msgbox.h"
#include "ornvik/construct/constructforrun.h"
#include "ornvik/geometry/pcs.h"
#include "ornvik/machine/machineforrun.h"
#include "ornvik/machine/motionhost.h"
#include "ornvik/machine/records/pmacarray.h"
#include "ornvik/model/commandids.h"
#include "ornvik/model/dataarray.h"
#include "ornvik/model/featurehost.h"
#include "ornvik/model/file.h"
#include "ornvik/model/mainobject.h"
#include "ornvik/model/measureforrun.h"
#include "ornvik/model/digitalioflags.h"
#include "ornvik/model/systemstate.h"
#include "ornvik/probe/probeforrun.h"
#include "ornvik/probe/probesheet.h"
#include "ornvik/probe/stylusdb.h"
#include "ornvik/program/editforrun.h"
#include "ornvik/program/programforrun.h"
#include "ornvik/report/gaugestudy.h"
#include "ornvik/report/quickviewpart.h"
#include "ornvik/ui/inlinetextdlg.h"
#include "ornvik/ui/progress.h"
#include "runhost.h"

namespace {
// These ids serve twice at each message box: as the string-table entry for the text and as the
// help id in the third argument of AfxMessageBox.
constexpr UINT kNoCompatibleFeatures = 1242, kPreQualTips = 38, kUnqualifiedStyli = 59210, kLocateByHand = 59209,
               kNoActiveComments = 1572, kProgramComplete = 1322, kAbortNoFeatures = 1346, kPaused = 801;
constexpr int kReasonStartDcc = 10, kReasonRunDcc = 11, kReasonPromptDcc = 8, kReasonCommentDcc = 9,
              kReasonEndJoystick = 7, kReasonFastStartJoystick = 6;
// Equal numbers here are no clash, because each goes to a different call: 8 reaches both
// ActivateModeDCC and SetReqNoOfHits, and 6 reaches both ActivateModeJOY and SwitchMotors.
constexpr int kReasonPause = 15, kReasonResume = 19, kReasonMissingHits = 8, kReasonPromptClosed = 20,
              kReasonContinue = 21, kReasonRestart = 22, kMotorsPromptClosed = 12, kMotorsContinue = 6;
constexpr int kLocatingRunState = 400;
constexpr int kUnexpectedTrip = 2;
constexpr int kQuietUndo = 423;
constexpr UINT kRecordComment = 188;
// The first bit is the option itself, switched off while a run is going. The second holds its
// former value until RestoreQuickPcs puts it back.
constexpr DWORD kQuickPcs = CMMflags::AutoDirectionAvailable, kQuickPcsKept = CMMflags::TempAutoDirection;
constexpr int kRunWatchdogMs = 30000, kMotorsWaitMs = 500;
constexpr const char* kSettings = "SYSTEM SETTINGS";
constexpr const char* kSource = "MainWnd::AutoStepComplete";
// The time for which one step message may go on feeding steps that complete at once, before the
// message queue gets its turn again.
constexpr auto kStepSlice = std::chrono::milliseconds(40);

int ProfileInt(const char* section, const char* key, int def) {
    return AfxGetProfile().GetProfileInt(section, key, def);
}

// Needs a value saved by OnFileRun. The saved bit is cleared here, so a second call without a new
// start in between would switch the option off.
void RestoreQuickPcs() {
    CMMflags& flags = systemState.machineFlags;
    flags.SetBits(kQuickPcs, flags.TestBits(kQuickPcsKept));
    flags.SetBits(kQuickPcsKept, false);
}

// The filters live in the system state and would otherwise outlast the run and narrow the reports
// printed after it.
void ClearReportFilters() {
    systemState.reportOotOnly = 0;
    systemState.reportTaggedOnly = 0;
    systemState.reportSpcOnly = 0;
}

// Gives null for a missing program, a missing list or an empty one, because GetTail must not be
// called on an empty list.
ent_tp* LastStep(const MainObject* program) {
    return program && program->steps && !program->steps->IsEmpty() ? static_cast<ent_tp*>(program->steps->GetTail())
                                                                    : nullptr;
}
}  // namespace

BEGIN_MESSAGE_MAP(CProgramRun, CCmdTarget)
    ON_COMMAND(ID_STOP_AUTORUN, OnStopAutoRun)
    ON_COMMAND(ID_FILE_RUN, OnFileRun)
    ON_COMMAND(ID_PAUSE_CONTINUE, OnPauseContinue)
    ON_COMMAND(ID_TOGGLE_AUTOCYCLE, OnToggleAutoCycle)
END_MESSAGE_MAP()

CProgramRun::CProgramRun(CRunHost& host, CRunOutputs& outputs)
    : m_host(host), m_defaultOutputs(outputs), m_pRunOutputs(&outputs) {}

// Defined here because CProgressDialog is a complete type in this file, which the owning pointer
// to the restart progress needs in order to delete it.
CProgramRun::~CProgramRun() = default;

CFeatureHost& CProgramRun::Features() { return m_host.Features(); }
CMotionHost& CProgramRun::Motion() { return m_host.Motion(); }

// Called wherever a DCC run is about to move: twice in OnFileRun for a located part, and in
// OnPromptClosedContinue once the operator has located it.
void CProgramRun::SendDccSpeeds() {
    Motion().SetTraverseSpeed(traverseSpeed);
    Motion().SetProbingSpeed(probingSpeed);
}

void CProgramRun::OnStopAutoRun() { Features().StopAutoRun(); }

// Starts a run, or continues a paused one. EndProgramRun also calls it for the next run of a
// series, so whatever must be fresh for each repetition is reset here. The checks that can refuse
// the run come before the programs change slots, so a refusal leaves the open program where it
// was.
void CProgramRun::OnFileRun() {
    if (m_bPause && Features().runStatus.Active()) {
        OnPauseContinue();
        return;
    }
    // A pause left by a run that was stopped does not hold up the next.
    m_bPause = 0;
    CFeatureHost& features = Features();
    m_host.InterceptSeparator();
    m_host.InterceptLine("\t****** Start program execution");
    m_run.startTime = COleDateTime::GetCurrentTime();
    features.ClearSelection();
    features.ShowSelectionStatus();
    features.characteristicCounts = {};
    m_run.reRunRequest = 0;
    m_run.reRunCount = 0;
    Features().pcs.records[kCadPcsSlot].Reset();
    m_run.fedStep = nullptr;
    // A comment window left open by a stopped run belongs to no step of this one.
    CloseCommentWindow();

    // Slot 2 holds the master program that is replayed, slot 1 the program on show, which becomes
    // the results. In a repetition slot 2 can still be filled from the run before.
    MainObject* master = features.GetProgramObject(2);
    if (!master && !features.GetProgramObject(1)) {
        AfxMessageBox(AfxLoadString(kNoCompatibleFeatures).c_str(), MB_OK | MB_ICONEXCLAMATION, kNoCompatibleFeatures);
        return;
    }
    // The run's changes are not the operator's edits.
    m_pEdit->CloseEditHistory();
    CMMflags& flags = systemState.machineFlags;
    // The save has to come before the clearing in the next line, or the operator's choice would be
    // lost.
    flags.SetBits(kQuickPcsKept, flags.TestBits(kQuickPcs));
    flags.SetBits(kQuickPcs, false);
    m_run.promptShown = 0;
    // Taken once for the start checks and step handling, which read this copy and not the
    // selection itself.
    m_bDccRun = m_host.IsDccSelected();

    if (m_bDccRun && systemState.motionTest &&
        !CQuickViewPart::CheckMotionMapBeforeRun(master ? master : features.GetProgramObject(1), features.pcs, m_host.Window()))
        return;
    // A part that is not located yet is first approached by hand. Its readiness check and speeds
    // then follow in OnPromptClosedContinue.
    if (m_bDccRun && features.partLocated) {
        if (!Motion().CheckDccReady()) return;
        SendDccSpeeds();
    }

    if (!CheckRunStyli()) return;
    m_run.lastRotary = Motion().GetMachineRotary();

    // On a first run the open program moves from slot 1 to slot 2 and becomes the master. When
    // slot 2 is already filled, slot 1 holds the former results, which are dropped.
    if (!master) {
        MainObject* current = features.GetProgramObject(1);
        if (features.pendingPath && features.pendingPath->GetSize() > 0 && current) {
            ent_tp* last = nullptr;
            // The callback returns true to go through the whole program, so the last match wins.
            // With paths on records 3 and 5 and a plain step as record 6, the points taught since
            // go to the end of record 5's path.
            current->ForEachStep([&](ent_tp& s) {
                if (s.motionPath && s.kind != kKindStep && s.kind != kKindHeader) last = &s;
                return true;
            });
            if (last) last->motionPath->AppendTaughtPoints(features.pendingPath, true);
        }
        features.MoveProgramObject(1, 2);
        master = features.GetProgramObject(2);
    } else {
        features.DeleteProgramObject(1);
    }

    StartResultsProgram();
    if (!master->steps || master->steps->IsEmpty()) return;
    m_run.programBuilding = 0;
    features.FillResults(0, 1, 0);
    m_host.OpenRunStepViewer();
    features.session.ClearHits();
    features.header.inspectionDate = COleDateTime::GetCurrentTime().Format();

    // Counts the runs left in a series. With 3 stored, this run gets serial number 3 and stores 2;
    // EndProgramRun finds 2 and starts again. The third run stores 0, which ends the series unless
    // the auto cycle is on.
    int repeat = ProfileInt("Showcode", "Showmode", 0);
    const int autoCycle = ProfileInt(kSettings, "AutoCycle Mode", 0);
    if (repeat > 0) features.header.serialNumber.Format("%d", repeat);
    const bool skipHeader = m_pDigitalIO->GetOption18() && m_pDigitalIO->GetOption19();
    // The header dialog waits for the operator, so it would hold up every run of a series or an
    // auto cycle.
    if (!skipHeader && repeat <= 0 && !autoCycle) {
        CRunHeaderTexts texts = m_host.CurrentRunHeader();
        const int answer = m_pRunOutputs->ShowRunHeader(texts, !m_run.runCompleted);
        if (answer != IDOK) {
            AbortProgramRun();
            // A new inspection replaces the program, so there is nothing to reopen first.
            if (answer == int(ID_NEW_INSPECTION))
                ::OnNew(features, ID_NEW_INSPECTION);
            else
                features.PostCommand(ID_FILE_MRU_FILE1);
            return;
        }
        features.WriteTraceLog(LOG_GENERAL, "Pressed the <Continue> button on the restart dialog", "MainWnd::OnFileRun",
                               0, 0);
        m_host.StoreRunHeader(texts);
        SaveHeaderFields(features);
    }
    if (m_bDccRun && features.partLocated) {
        m_pMachine->SwitchMotors(kReasonStartDcc, 1, kMotorsWaitMs);
        m_pMachine->ActivateModeDCC(kReasonStartDcc);
    }
    // A negative delay in the profile is raised to 0 first, since the conversion to UINT would
    // turn it into a huge one.
    if (m_pProgram->IsSyncMaster()) m_host.ArmSyncStart(UINT(std::max(0, ProfileInt("Showcode", "TimeDelay", 0))));
    if (repeat > 0) AfxGetProfile().WriteProfileInt("Showcode", "Showmode", repeat - 1);

    // The run must be active before it is announced, so that listeners asking for the run status
    // see it running. Start is called again below with the number of master records.
    Features().runStatus.Start(1);
    features.Announce(DocumentChange::RunStarted);
    SaveHeaderFields(features);
    features.header.inspectionTime = COleDateTime::GetCurrentTime();
    // Both positions begin at the head; a loop target may move them further on below.
    m_run.nextPos = m_run.currentPos = master->steps->GetHeadPosition();
    Features().runStatus.Start(master->steps->GetCount());
    m_pDigitalIO->ClearTopBits();
    // The value -1 stands for no target, and the run then begins at the head.
    if (m_run.loopTarget != -1) SeekLoopTarget(*master);
    if (m_bDccRun && features.partLocated) {
        m_pMachine->ActivateModeDCC(kReasonRunDcc);
        SendDccSpeeds();
    }
    // When the master answers 1 here the part counts as located, and the question about locating
    // it by hand is passed over.
    if (m_bDccRun && !features.partLocated) {
        if (master->IsMotionFreeBeforeStop(features) == 1) features.partLocated = 1;
    }
    if (m_bDccRun && !features.partLocated) {
        m_host.SetRunState(1, kLocatingRunState);
        // By now the run is active, so a refusal has to go through AbortProgramRun before the
        // program is reopened.
        if (AfxMessageBox(AfxLoadString(kLocateByHand).c_str(), MB_OKCANCEL | MB_ICONEXCLAMATION, kLocateByHand) !=
            IDOK) {
            AbortProgramRun();
            features.PostCommand(ID_FILE_MRU_FILE1);
            m_host.ClearRunStates();
            return;
        }
    }
    m_host.ClearRunStates();
    m_host.RedrawGraphicsWindow();
    features.ZoomFit();
    AutoStepComplete();
}

// The stylus check of a starting run; false when the run must not start.
bool CProgramRun::CheckRunStyli() {
    // The flag is both the loop condition and the way out: OpenRunStylusManager clears it when the
    // operator cancels. The search is repeated after every visit to the manager, because one visit
    // may leave another stylus to deal with.
    m_run.runStartPending = 1;
    while (m_run.runStartPending) {
        const int type = TheStylusDb().FindPreQualType();
        // The result -2 ends the loop with the flag still set, which tells the test below that the
        // operator did not give up.
        if (type == -2) break;
        const UINT message = type == -1 ? kUnqualifiedStyli : kPreQualTips;
        AfxMessageBox(AfxLoadString(message).c_str(), MB_OK | MB_ICONEXCLAMATION, message);
        OpenRunStylusManager();
    }
    if (!m_run.runStartPending) {
        // The program may never have been saved: File/New asks its save question.
        Features().PostCommand(ID_FILE_NEW);
        return false;
    }
    m_run.runStartPending = 0;
    return TheStylusDb().CheckProgramStyli();
}

// The operator qualifies the styli the run needs; leaving the manager by Cancel on any page gives the run up.
void CProgramRun::OpenRunStylusManager() {
    if (m_pProbe->RunStylusSheet(ID_STYLUS_MANAGER) == IDCANCEL) m_run.runStartPending = 0;
    PublishOpenSetupPage(nullptr);
}

// Sets up an empty program in slot 1 to take the results. The old one goes first and the counters
// return to 0 before the header step is added, so the header is the first record of the new
// program.
void CProgramRun::StartResultsProgram() {
    CFeatureHost& features = Features();
    features.DeleteProgramObject(1);
    m_run.programBuilding = 1;
    // The part-program path names the run's SPC file and tracker record; the results are saved under a new name.
    features.askFileName = 1;
    systemState.machineFlags.SetBits(CMMflags::OotExists, false);
    uniqueIdCounter = 0;
    masterStep = nullptr;
    features.session.command = 0;
    m_host.ResetLastCommand();
    Features().pcs.latest = Features().pcs.current = 0;
    Features().pcs.Reset(features.partLocated != 0);
    Motion().SetClearanceCsNumber(-1);
    features.featureCount = 0;
    features.lastFeatureNumber = 0;
    features.stepCount = 0;
    m_host.AddFeature(NewHeaderStep());
    // Done after the header step is added, so that a program holding nothing but its header does
    // not count as changed.
    if (MainObject* fresh = features.GetProgramObject(1)) fresh->dirty = 0;
}

// Looks for the first record whose label equals the target and lets the run begin there.
void CProgramRun::SeekLoopTarget(const MainObject& master) {
    POSITION pos = master.steps->GetHeadPosition();
    while (pos) {
        // GetNext moves the position on to the following record, so the record's own position is
        // kept for the match.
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

// Feeds steps one after another within a time slice instead of posting a message for each. If
// every step takes 15 ms, steps begin at 0, 15 and 30 ms; at 45 ms the 40 ms are over and the next
// one is posted.
LRESULT CProgramRun::OnAutoStepMessage() {
    // A nested message loop (a message box, a print) may deliver a step message posted before this one.
    if (m_run.inStepMessage) return OnAutoStep();
    const auto sliceEnd = std::chrono::steady_clock::now() + kStepSlice;
    // While this is set, AutoStepComplete reports a finished step through nextStepReady and posts
    // nothing, which keeps the loop below in charge.
    m_run.inStepMessage = 1;
    m_run.nextStepReady = 0;
    // Scrolling the results list lays out all its lines: once for the whole slice.
    m_host.SetResultsRedraw(false);
    LRESULT result = OnAutoStep();
    while (m_run.nextStepReady && Features().runStatus.Active() && std::chrono::steady_clock::now() < sliceEnd) {
        // Cleared before the step is fed, because the step sets it again if it completes at once.
        // A step that waits for hits or motion leaves it at 0 and ends the loop.
        m_run.nextStepReady = 0;
        result = OnAutoStep();
    }
    m_host.SetResultsRedraw(true);
    m_run.inStepMessage = 0;
    // A step left over when the slice ends goes through the queue, so that paint, Stop and Pause
    // messages are handled first.
    if (m_run.nextStepReady && Features().runStatus.Active()) m_host.PostRunMessage(WM_AUTO_STEP);
    m_run.nextStepReady = 0;
    return result;
}

// Handles what the last step left open, then takes the next master record and dispatches it. An
// open comment window uses up a whole call: its text becomes a step, and the next record follows
// with the next message.
LRESULT CProgramRun::OnAutoStep() {
    m_host.StopRunWatchdog();
    // The flag works as a ticket that one message takes. A second message in the queue finds it at
    // 0 and does nothing unless another step has completed meanwhile.
    if (!m_bStepComplete) return 0;
    m_bStepComplete = 0;
    // A step message still queued when the run was stopped or aborted runs nothing.
    if (!Features().runStatus.Active()) return m_run.endReached ? 1 : 0;
    CFeatureHost& features = Features();
    if (m_pUserPromptDlg) {
        if (m_bDccRun && features.partLocated) m_pMachine->ActivateModeDCC(kReasonPromptDcc);
        m_pUserPromptDlg->DestroyWindow();
        delete m_pUserPromptDlg;
        m_pUserPromptDlg = nullptr;
        m_run.promptShown = 0;
    }
    if (m_run.commentWnd) {
        if (m_bDccRun) m_pMachine->ActivateModeDCC(kReasonCommentDcc);
        CString text = m_run.commentWnd->GetEnteredText();
        // A comment closed without text is still recorded, with a standard text in its place.
        if (text.IsEmpty()) text = AfxLoadString(kNoActiveComments);
        CloseCommentWindow();
        if (ent_tp* step = m_pProgram->CreateCommandFeature(kRecordComment, 0, text, {})) {
            m_pProgram->OutputFeature(step, 0, false);
            ApplyProgramStepAttributes(step);
        }
        // The master position has not moved, so this completion leads to the record that was due
        // before the comment was stored.
        AutoStepComplete();
        return 1;
    }
    if (m_run.vectorDriveWnd) {
        m_run.vectorDriveWnd->DestroyWindow();
        m_run.vectorDriveWnd = nullptr;
    }
    MainObject* master = features.GetProgramObject(2);
    if (!master || !master->steps) return 0;
    // GetNext below moves nextPos past the record being worked on; currentPos stays on it so that
    // the step can be taken again.
    m_run.currentPos = m_run.nextPos;
    // A null position means that the last record has been fed. EndProgramRun is called once for
    // it, since endReached turns later messages away.
    if (!m_run.nextPos) {
        if (m_run.endReached) return 1;
        EndProgramRun();
        return 1;
    }
    auto* record = static_cast<ent_tp*>(master->steps->GetNext(m_run.nextPos));
    if (!record) return 0;
    // Started afresh for each record and stopped at the top of the next step message, so it times
    // a single step.
    if (m_pDigitalIO->GetOption23()) m_host.StartRunWatchdog(kRunWatchdogMs);
    // The answer 1 means the record is not to be dispatched yet. The position is set back, so the
    // next step message fetches the same record again.
    if (StartStepMotion(record) == 1) {
        m_run.nextPos = m_run.currentPos;
        return 0;
    }
    m_host.InterceptSeparator();
    // An end reached by an earlier run would otherwise still be set when this one runs out of
    // records, and the test above would return without calling EndProgramRun.
    if (m_run.nextPos) m_run.endReached = 0;
    features.session.command = 0;
    m_host.SelectRunStep(int(record->GetUniqueId()));
    // Deleted records are not executed, but they are carried over so that the results keep a
    // record for each of them.
    if (record->flags.TestBits(Bitflags::Deleted)) {
        CopyDeletedRecord(*record);
        return 1;
    }
    FeedRunStep(record);
    systemState.generalFlags.SetWord(record->flags.GetWord());
    record->GetProbeDirectionCode(features);
    // Set before the dispatch because OnPromptClosedContinue reads it while the step is waiting.
    // It points into the master program and is valid while that program exists.
    masterStep = record;
    DispatchStep(record);
    return 1;
}

void CProgramRun::CloseCommentWindow() {
    // May be called with no window open. The pointer is cleared last, since OnAutoStep takes a
    // non-null one for a comment still to be recorded.
    if (!m_run.commentWnd) return;
    m_run.commentWnd->DestroyWindow();
    delete m_run.commentWnd;
    m_run.commentWnd = nullptr;
}

// A deleted master record goes over unchanged, keeping its unique id, numbered as the next step.
void CProgramRun::CopyDeletedRecord(const ent_tp& record) {
    auto* copy = new ent_tp(record);
    copy->featureNumber = ++Features().stepCount;
    m_host.AddFeature(copy);
    Features().FillResults(1, 1, 0);
    // Nothing is measured or moved for such a record, so its step is complete at once.
    AutoStepComplete();
}

// Closes a run whose records are used up: it writes the outputs while the run is still active,
// then leaves by one of three ways, namely the fast start menus, a repetition or the normal end.
void CProgramRun::EndProgramRun() {
    CFeatureHost& features = Features();
    // Set before any box is shown, because a box has its own message loop and a step message
    // arriving there must find the end already dealt with.
    m_run.endReached = 1;
    m_run.runCompleted = 1;
    m_run.fedStep = nullptr;
    m_host.KillRunEndTimer();
    ++m_run.runCounter;
    m_host.InterceptProgramDone();
    // Read before the announcement and the outputs, so the message below judges the count as the
    // last step left it.
    const int ootCount = features.characteristicCounts.outOfTolerance;
    MainObject* program = features.GetProgramObject(1);
    CRunOutputs::Result appended;
    {
        CWaitCursor busy;
        // The digital outputs and the inspection tracker hear it.
        features.Announce(DocumentChange::RunCompleted);
        TheStylusDb().Save();
        m_pRunOutputs->SaveSpcFile(SpcFileName(features.programFileName));
        m_pRunOutputs->SendResultsToOrnStat();
        if (program && program->GetHeaderValueA() > 0) m_pRunOutputs->SaveNumberedCopy();
        m_pRunOutputs->CloseCtrlFileData();
        appended = m_pRunOutputs->AppendHistoricalDatabase();
    }
    // The result is kept until here so that the box appears after the busy cursor's block has
    // ended.
    if (appended == CRunOutputs::Failed)
        AfxMessageBox("Historical Database was not updated", MB_OK | MB_ICONEXCLAMATION);
    // The out-of-tolerance message is limited to runs outside a gauge study, and needs both the
    // header attribute and at least one characteristic out of tolerance.
    if (m_pRunOutputs->GaugeStudyNextRun(features.programFileName) == CRunOutputs::NotAvailable) {
        ent_tp* header = program ? program->GetHeaderStep() : nullptr;
        const bool askOot = header && header->attributes && header->attributes->GetAttribInt(1026, 0) != 0;
        if (askOot && ootCount > 0) m_pRunOutputs->ShowOotMessage();
    }

    // Tested before the repetition, so with these menus a remaining run count or the auto cycle
    // does not start another run.
    if (systemState.machineFlags.TestBits(CMMflags::FastStartMenus)) {
        m_bStepComplete = 0;
        m_pMachine->ActivateModeJOY(kReasonFastStartJoystick);
        features.ShowPrompt(AfxLoadString(kProgramComplete));
        ClearReportFilters();
        LeaveRun();
        features.PostCommand(ID_FILE_NEW);
        return;
    }
    if (ProfileInt("Showcode", "Showmode", 0) || ProfileInt(kSettings, "AutoCycle Mode", 0)) {
        ClearReportFilters();
        LeaveRun();
        // The quick PCS option survives a series of runs.
        RestoreQuickPcs();
        // The quick PCS option has to be back by now, since OnFileRun saves its present value
        // again. Called from within a step message, this start hands its first step to the slice
        // loop instead of posting it.
        OnFileRun();
        return;
    }
    m_pMachine->ActivateModeJOY(kReasonEndJoystick);
    features.session.command = 0;
    features.ShowPrompt(AfxLoadString(kProgramComplete));
    // The hits of the last step are counted down; nothing is left to count.
    m_host.ClearHitCount();
    ClearReportFilters();
    LeaveRun();
    RestoreQuickPcs();
    m_pMachine->CloseGenMsgBox();
    if (!m_pDigitalIO->GetOption17()) m_pRunOutputs->OfferRestart();
}

// The status is cleared before the announcement, so listeners see no active run. masterStep must
// not outlive the run: OutputFeature deletes the master program as soon as a step is output with
// no run active.
void CProgramRun::LeaveRun() {
    Features().runStatus.Clear();
    masterStep = nullptr;
    Features().Announce(DocumentChange::RunEnded);
}

// Returns 0 and changes nothing when no run is active. Otherwise the machine's own program is
// stopped first, while the run state still stands.
int CProgramRun::AbortProgramRun() {
    if (!Features().runStatus.Active()) return 0;
    m_host.AbortMachineProgram();
    Features().ShowPrompt("");
    LeaveRun();
    return 1;
}

// True means that the run was active and has been aborted; false means there was no run or the
// operator chose to go on.
bool CProgramRun::AskAbortNoFeatures() {
    if (!Features().runStatus.Active()) return false;
    if (AfxMessageBox(AfxLoadString(kAbortNoFeatures).c_str(), MB_YESNO | MB_ICONEXCLAMATION, kAbortNoFeatures) !=
        IDYES)
        return false;
    AbortProgramRun();
    return true;
}

void CProgramRun::OnToggleAutoCycle() {
    // Any stored value other than 1 counts as off here, so toggling it switches the cycle on.
    const bool on = ProfileInt(kSettings, "AutoCycle Mode", 0) != 1;
    AfxGetProfile().WriteProfileInt(kSettings, "AutoCycle Mode", on ? 1 : 0);
    if (ent_tp* step = m_pProgram->CreateCommandFeature(on ? 1644 : 1645, 0, "", {}))
        m_pProgram->OutputFeature(step, 0, false);
    UpdateCaption(Features());
}

// Decides what follows a finished step, in order of precedence: measuring it again, running it
// again, waiting for a run target, pausing, or handing over to the next record. The last alone
// sets m_bStepComplete, so every other case holds the run.
void CProgramRun::AutoStepComplete() {
    CMeasureSession& session = Features().session;
    if (m_bReMeasure) {
        m_bStepComplete = 0;
        session.ClearHits();
        session.hitsTaken = 0;
        // Cleared before the calls below, so that a completion they report is not taken for a
        // further re-measurement.
        m_bReMeasure = 0;
        if (session.command == ID_MEASURE_REQUALIFY)
            m_pMeasure->OnReQualify();
        else
            m_pMeasure->CompleteMeasuredFeature();
        Features().WriteTraceLog(LOG_GENERAL, "Auto-Step Complete - ReMeasure", kSource, session.command, 0);
        return;
    }
    if (m_run.reRunRequest > 0) {
        m_bStepComplete = 0;
        session.ClearHits();
        m_host.PostRunMessage(WM_RERUN_STEP);
        Features().WriteTraceLog(LOG_GENERAL, "Auto-Step Complete - ReRun From SO", kSource, session.command, 0);
        return;
    }
    if (Features().autoFeatureState == 1) Features().autoFeatureState = 2;
    // The step stays open while a target is shown. OnPromptClosedContinue removes the target and
    // then calls this method again.
    if (m_pMachine->HasRunTarget()) return;
    // A pause takes effect here, between two steps. OnPauseContinue later sets the completion flag
    // and posts the message that are left out now.
    if (m_bPause) {
        m_host.ShowPromptId(kPaused);
        m_pMachine->ActivateModeJOY(kReasonPause);
        Features().WriteTraceLog(LOG_GENERAL, "Auto-Step Complete - Pause Command Set", kSource, session.command, 0);
        return;
    }
    m_bStepComplete = 1;
    if (m_nStepWaitState == 1) m_nStepWaitState = 2;
    Features().WriteTraceLog(LOG_GENERAL, "Auto-Step Complete", kSource, session.command, 0);
    // Outside a run the completion is noted, but there is no next record to ask for.
    if (!Features().runStatus.Active()) return;
    if (m_run.inStepMessage)
        m_run.nextStepReady = 1;
    else
        m_host.PostRunMessage(WM_AUTO_STEP);
}

// Goes on with a feature broken off by an unexpected trip. Other error codes, and a number the
// master does not contain, are ignored.
void CProgramRun::ResumeAfterDccError(int code, int feature, int value) {
    const MainObject* master = Features().GetProgramObject(2);
    ent_tp* record = master ? master->FindFeatureByNumber(feature) : nullptr;
    if (code != kUnexpectedTrip || !record) return;
    CMeasureSession& session = Features().session;
    m_pMachine->ActivateModeDCC(kReasonResume);
    // The hits already taken are kept: with 8 required and 3 taken, the machine is asked for the 5
    // that are missing.
    session.requiredHits -= session.hitsTaken;
    m_pMachine->SetReqNoOfHits(session.requiredHits, kReasonMissingHits);
    TrackRunFeature(record, value, 1);
}

void CProgramRun::DestroyTargetDlg() { m_pMachine->DestroyRunTarget(); }

// Arrival at the next path's start while inserting: the path taught since leads into it.
LRESULT CProgramRun::OnHandTaughtPath() {
    m_pEdit->StitchInsertedPath();
    DestroyTargetDlg();
    return 1;
}

LRESULT CProgramRun::OnPromptClosedContinue() {
    // The target has to go before AutoStepComplete is called, which returns without completing the
    // step as long as one exists.
    DestroyTargetDlg();
    Features().partLocated = 1;
    // Nothing may move after homing was cancelled or on a controller error.
    if (!Motion().CheckDccReady()) {
        AbortProgramRun();
        return 1;
    }
    if (m_host.IsDccSelected()) {
        m_pMachine->SwitchMotors(kMotorsPromptClosed, 1, kMotorsWaitMs);
        m_pMachine->ActivateModeDCC(kReasonPromptClosed);
        SendDccSpeeds();
    }
    m_run.fedStep = masterStep;
    AutoStepComplete();
    return 1;
}

// Setting the pause does nothing at once; the step in progress finishes and AutoStepComplete then
// holds the run. Continuing brings back the motors and DCC mode before the next step is posted.
void CProgramRun::OnPauseContinue() {
    if (!Features().runStatus.Active()) return;
    const bool wasPaused = m_bPause != 0;
    m_bPause = !m_bPause;
    if (!wasPaused) return;
    m_bStepComplete = 1;
    m_pMachine->SwitchMotors(kMotorsContinue, 1, kMotorsWaitMs);
    m_pMachine->ActivateModeDCC(kReasonContinue);
    if (Features().runStatus.Active()) m_host.PostRunMessage(WM_AUTO_STEP);
}

LRESULT CProgramRun::OnRestartRunMessage() {
    // An id of 0 means that no feature was chosen, and the run is left as it is.
    if (const int uniqueId = m_pConstruct->ChooseJumpFeature(m_host.Window())) RestartRunFromFeature(uniqueId);
    return 1;
}

// Undoes the results from the chosen feature to the end and sets the master back to the same step.
// Returns 1 when the run goes on from there, 0 when it cannot.
int CProgramRun::RestartRunFromFeature(int uniqueId) {
    CFeatureHost& features = Features();
    MainObject* current = features.GetProgramObject(1);
    MainObject* master = features.GetProgramObject(2);
    if (!current || !master) return 0;
    // The id belongs to the results program. Its number is then looked up in the master, which
    // relies on both programs numbering their steps alike.
    const int number = current->GetFeatureNumberById(uniqueId);
    if (number <= 0) return 0;
    if (!m_pRestartProgress) {
        m_pRestartProgress = std::make_unique<CProgressDialog>(m_host.Window());
        m_pRestartProgress->Create(CProgressDialog::IDD, m_host.Window());
    }
    CProgressDialog& progress = *m_pRestartProgress;
    progress.m_nLower = 1;
    progress.m_nUpper = (current->steps ? current->steps->GetCount() : 0) + 1;
    progress.ResetRange();
    progress.SetStatusText("Deleting Feature(s).");
    progress.ShowWindow(SW_SHOW);

    Features().runStatus.Start(number);
    masterStep = master->FindFeatureByNumber(number);
    if (masterStep && masterStep->stylusId != m_pMeasure->GetCurrentStylusNumber()) {
        const CMMflags& flags = systemState.machineFlags;
        if (flags.TestBits(CMMflags::MotorizedHead | CMMflags::Scr200 | CMMflags::Mcr20)) {
            // The box may stay open for longer than the watchdog allows, so it is stopped before
            // the operator is asked to move the probe.
            m_host.StopRunWatchdog();
            AfxMessageBox("Move your probe to a safe location before the motorized probe action can proceed!",
                          MB_OK | MB_ICONEXCLAMATION);
        }
        // The restart ends the step itself once the later steps are undone.
        m_pProbe->ChangeRunStylus(masterStep->stylusId, false, true, true);
    }
    // Works backwards from the tail, which is read anew after each undo. Restarting at 5 with 8
    // steps undoes 8, 7, 6 and 5.
    for (ent_tp* last = LastStep(current); last && last->featureNumber >= number; last = LastStep(current)) {
        CString line;
        line.Format("%d - %s", last->featureNumber, last->GetDescription(true, true, true, 0, true, true).c_str());
        progress.SetStatusText(line.c_str());
        progress.StepIt();
        // Kept because the undo may free the record; after it, last may be compared as a pointer
        // but not read.
        const int undoneNumber = last->featureNumber;
        m_pEdit->OnUndo(kQuietUndo);
        if (LastStep(current) == last) {
            // An undo that removes nothing would repeat for ever.
            AfxMessageBox("The run cannot be restarted: a step of the current program cannot be undone.",
                          MB_OK | MB_ICONEXCLAMATION);
            return 0;
        }
        if (undoneNumber == number) break;
    }
    // The list is refilled once for all the undone steps.
    features.FillResults(1, 1, 0);
    POSITION pos = master->FindFeaturePosition(number);
    if (!pos) return 0;
    // The chosen record itself is next, so its step is measured again.
    m_run.nextPos = pos;
    m_pMachine->ActivateModeDCC(kReasonRestart);
    AutoStepComplete();
    // If AutoStepComplete has already posted a message, whichever of the two finds no completed
    // step does nothing.
    m_host.PostRunMessage(WM_AUTO_STEP);
    progress.DestroyWindow();
    m_pRestartProgress.reset();
    return 1;
}

// Sets the master back without undoing anything: the repeated steps are added to the results after
// those already there. A number the master does not contain leaves the run unchanged.
void CProgramRun::RepeatFromFeature(int featureNumber) {
    const MainObject* master = Features().GetProgramObject(2);
    const POSITION pos = master ? master->FindFeaturePosition(featureNumber) : nullptr;
    if (!pos) return;
    m_run.nextPos = pos;
    AutoStepComplete();
    m_host.PostRunMessage(WM_AUTO_STEP);
}
