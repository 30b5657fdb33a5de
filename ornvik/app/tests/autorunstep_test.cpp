// The main window's side of the run: the hand-over between steps, the user messages of the run, pause
// and continue, the DCC error's Continue, the restart from a feature, the tracker record and the commands
// a run disables.
#include <gtest/gtest.h>
#include <QWidget>
#include "autorunfixture.h"
#include "fakecontrols.h"
#include "framework/core/tracelog.h"
#include "framework/gui/cmdtarget.h"
#include "framework/gui/modal.h"
#include "operator.h"
#include "ornvik/app/dccerrordlg.h"
#include "ornvik/app/mainwndcommands.h"
#include "ornvik/app/progstepviewer.h"
#include "ornvik/construct/featureselection.h"
#include "ornvik/model/commandids.h"

// The cases set the run's own fields by hand (the ready flag, the pause and re-measure requests,
// the run status), call or post one handler, and then read back the fields, the trace and the
// control log. A case that leaves a run active ends by clearing the run status and the ready flag
// and pumping the queue, so that a message still waiting finds no run to carry on before the
// fixture tears the window down.
class AutoRunStepTest : public AutoRunFixture {
protected:
    void SetUp() override {
        AutoRunFixture::SetUp();
        // SetWord replaces the whole word, so general logging is the only kind switched on; every
        // check on Trace() depends on it.
        systemState.logFlags.SetWord(LOG_GENERAL);
    }
    CString Trace() const { return ReadLog("OrnTrace.txt"); }
    // Asks by the route a menu uses to update its items. With FALSE, a command is not disabled
    // merely because no update handler exists for it.
    bool Enabled(UINT id) {
        CCmdUI ui;
        ui.m_nID = id;
        ui.DoUpdate(m_frame, FALSE);
        return ui.m_bEnabled;
    }
    // The current program's features, copied into a master.
    void CopyProgramToMaster() {
        MainObject* master = m_frame->Document().EnsureProgramObject(2);
        Program().ForEachStep([&](ent_tp& s) {
            // The master gets records of its own rather than the pointers of program 1: a restart
            // removes steps from program 1, and the same features must still be found in the
            // master afterwards.
            master->steps->AddTail(new ent_tp(s));
            return true;
        });
    }
    // Each visit overwrites the result, so this is the number of the step visited last, not the
    // highest one. An empty program gives -1, which is why the restart cases test for a number
    // below 1 instead of an exact value.
    int LastNumber() {
        int last = -1;
        Program().ForEachStep([&](ent_tp& s) {
            last = s.featureNumber;
            return true;
        });
        return last;
    }
};

TEST_F(AutoRunStepTest, EachRunMessageReachesItsHandler) {
    // No run is active here. Each block puts a field into a state that its handler is known to
    // change, so the changed value proves that the posted message was delivered.
    m_frame->m_ProgramRun.m_bStepComplete = 1;
    m_frame->PostMessage(CProgramRun::WM_AUTO_STEP);
    AfxPumpUntilIdle();
    EXPECT_EQ(m_frame->m_ProgramRun.m_bStepComplete, 0) << "the step message took the ready flag";

    m_frame->Machine().m_pTargetDlg = new CWnd;
    m_frame->PostMessage(CProgramRun::WM_HAND_TAUGHT_PATH);
    AfxPumpUntilIdle();
    EXPECT_EQ(m_frame->Machine().m_pTargetDlg, nullptr);

    m_frame->Document().partLocated = 0;
    m_frame->PostMessage(CProgramRun::WM_PROMPT_CLOSED_CONTINUE);
    AfxPumpUntilIdle();
    EXPECT_EQ(m_frame->Document().partLocated, 1);

    int offered = 0;
    {
        // The responder has to be in place before the queue is pumped, since the restart opens a
        // modal window. Adding the bool counts 1 for a feature selection and 0 for any other
        // window, and the cancel keeps a restart from beginning.
        CModalResponderScope cancel([&](CModalRequest& r) -> INT_PTR {
            offered += dynamic_cast<CFeatureSelection*>(r.window) != nullptr;
            return IDCANCEL;
        });
        m_frame->PostMessage(CProgramRun::WM_RESTART_RUN);
        AfxPumpUntilIdle();
    }
    EXPECT_EQ(offered, 1) << "the restart asks for its feature";
}

// The restart's feature selection offers no construction and takes exactly one feature.
TEST_F(AutoRunStepTest, TheRestartMessageRestartsFromTheOneFeaturePicked) {
    for (int i = 0; i < 3; ++i) AddTestPoint();
    CopyProgramToMaster();
    std::vector<CString> said;
    CModalResponderScope pick([&](CModalRequest& r) -> INT_PTR {
        // The refusal is itself modal, so this responder is entered a second time while the
        // selection is still open; the message box must be told apart before the cast.
        if (r.kind == ModalKind::MessageBox) {
            said.push_back(r.text);
            return IDOK;
        }
        auto* selection = dynamic_cast<CFeatureSelection*>(r.window);
        if (!selection) return IDCANCEL;
        for (int id : {CFeatureSelection::IDC_DISTANCE, CFeatureSelection::IDC_MATH_FUNCTIONS})
            EXPECT_TRUE(selection->GetDlgItem(id)->GetSafeHwnd()->isHidden()) << id;
        CListCtrl& list = selection->GetList();
        // Rows 0 and 1 are both selected for the first OK, which brings the message. Taking row 1
        // out leaves one row, and the second OK is accepted.
        list.SetItemState(0, LVIS_SELECTED, LVIS_SELECTED);
        list.SetItemState(1, LVIS_SELECTED, LVIS_SELECTED);
        PressButton(selection, IDOK);
        list.SetItemState(1, 0, LVIS_SELECTED);
        PressButton(selection, IDOK);
        // The restart checked below takes place although this returns IDCANCEL: what counts is the
        // OK pressed inside the dialog.
        return IDCANCEL;
    });
    m_frame->ProgramRun().OnRestartRunMessage();
    EXPECT_EQ(said, std::vector<CString>{"You can only have one feature selected!"});
    EXPECT_LT(LastNumber(), 1) << "restarted from the first feature: every measured step is undone";
    // The next position belongs to the master's list, from which the run is fed, so it is compared
    // with a position looked up there and not in the results.
    EXPECT_EQ(m_frame->m_ProgramRun.m_run.nextPos, m_frame->Document().GetProgramObject(2)->FindFeaturePosition(1));
    m_frame->Document().runStatus.Clear();
    m_frame->m_ProgramRun.m_bStepComplete = 0;
    AfxPumpUntilIdle();
}

TEST_F(AutoRunStepTest, AStepCompletionWhileThePathIsDrivenChangesNothing) {
    m_frame->Document().runStatus.Start(2);
    CWnd target;
    // A target that is not null stands for a path being driven. It points at a local window and is
    // therefore taken back before that window goes out of scope.
    m_frame->Machine().m_pTargetDlg = &target;
    m_frame->ProgramRun().AutoStepComplete();
    m_frame->Machine().m_pTargetDlg = nullptr;
    EXPECT_EQ(m_frame->m_ProgramRun.m_bStepComplete, 0);
    EXPECT_EQ(Trace().Find("Auto-Step Complete"), -1) << Trace();
}

TEST_F(AutoRunStepTest, AReMeasureComesBeforeAReRunFromTheStandOffPoint) {
    m_frame->Document().runStatus.Start(2);
    // Both requests are pending at once so that their order shows: one completion uses up the
    // re-measure and leaves the re-run request at 1.
    m_frame->m_ProgramRun.m_bReMeasure = 1;
    m_frame->m_ProgramRun.m_run.reRunRequest = 1;
    m_frame->m_ProgramRun.m_bStepComplete = 1;
    m_frame->ProgramRun().AutoStepComplete();
    EXPECT_EQ(m_frame->m_ProgramRun.m_bReMeasure, 0);
    EXPECT_EQ(m_frame->m_ProgramRun.m_run.reRunRequest, 1);
    EXPECT_EQ(m_frame->m_ProgramRun.m_bStepComplete, 0);
    EXPECT_NE(Trace().Find("Auto-Step Complete - ReMeasure"), -1) << Trace();
    EXPECT_EQ(Trace().Find("ReRun From SO"), -1) << Trace();
    m_frame->m_ProgramRun.m_run.reRunRequest = 0;
}

TEST_F(AutoRunStepTest, APausedRunWaitsInJoystickModeUntilContinued) {
    m_frame->ProgramRun().OnFileRun();
    // Set before the queue is pumped, so the first step's completion already finds the pause.
    m_frame->m_ProgramRun.m_bPause = 1;  // during the first step
    AfxPumpUntilIdle();
    EXPECT_GT(m_frame->Document().runStatus.Value(), 0);
    EXPECT_EQ(m_frame->m_StatusWnd.GetStatusText(), CString("Ornvik is Paused..."));
    EXPECT_NE(Trace().Find("Auto-Step Complete - Pause Command Set"), -1);
    EXPECT_EQ(m_frame->m_ProgramRun.m_bStepComplete, 0);
    ClearControlLog();
    // SendMessage returns only after the handler has run, and nothing is pumped in between, so the
    // ready flag can still be seen at 1 before the step message takes it.
    m_frame->SendMessage(WM_COMMAND, ID_PAUSE_CONTINUE, 0);
    EXPECT_EQ(m_frame->m_ProgramRun.m_bStepComplete, 1);
    EXPECT_NE(ControlLog().Find("table 4("), -1) << "back to DCC: " << ControlLog();
    ASSERT_TRUE(PumpUntil([this] { return !m_frame->Document().runStatus.Active(); }, 5000));
    // Continuing finishes the run that was paused; a count of 2 would mean that another had been
    // started.
    EXPECT_EQ(m_frame->m_ProgramRun.m_run.runCounter, 1);
}

TEST_F(AutoRunStepTest, ContinueAfterAnUnexpectedTripSendsTheMissingHitsOfAMasterFeature) {
    AddTestPoint();
    const int number = LastNumber();
    CopyProgramToMaster();
    for (short code : {short(1), short(2)}) {
        // Set again on each pass because code 2 changes it: with 5 hits required and 2 taken, 5 -
        // 2 = 3 are sent and become the new requirement. Code 1 sends none and leaves 5.
        m_frame->Document().session.requiredHits = 5;
        m_frame->Document().session.hitsTaken = 2;
        m_frame->OnDCCError(code, number + 0.0001);
        ASSERT_NE(m_frame->GetDccErrorDlg(), nullptr);
        ClearControlLog();
        m_frame->ResumeAfterDccError(code, number, 1);
        EXPECT_EQ(m_frame->GetDccErrorDlg(), nullptr);
        EXPECT_EQ(ControlLog().Find("table 17(3)") != -1, code == 2) << ControlLog();
        EXPECT_EQ(m_frame->Document().session.requiredHits, code == 2 ? 3 : 5);
    }
    // A feature the master lacks only closes the dialog.
    m_frame->Document().session.requiredHits = 5;
    m_frame->OnDCCError(2, 77.0001);
    m_frame->ResumeAfterDccError(2, 77, 1);
    EXPECT_EQ(m_frame->GetDccErrorDlg(), nullptr);
    EXPECT_EQ(m_frame->Document().session.requiredHits, 5);
}

TEST_F(AutoRunStepTest, RestartingFromTheFirstFeatureRemovesEveryMeasuredStep) {
    for (int i = 0; i < 3; ++i) AddTestPoint();
    CopyProgramToMaster();
    const ent_tp* first = Program().FindFeatureByNumber(1);
    ASSERT_NE(first, nullptr);
    // The restart takes a unique id, not a feature number, and the id is that of the results step.
    // It answers 1 when the run was restarted and 0 when the master has no feature of that number.
    EXPECT_EQ(m_frame->ProgramRun().RestartRunFromFeature(first->GetUniqueId()), 1);
    EXPECT_LT(LastNumber(), 1) << "every measured step is undone";
    EXPECT_EQ(m_frame->m_ProgramRun.m_run.nextPos, m_frame->Document().GetProgramObject(2)->FindFeaturePosition(1));
    m_frame->Document().runStatus.Clear();
    m_frame->m_ProgramRun.m_bStepComplete = 0;
    AfxPumpUntilIdle();

    // A feature number the master lacks.
    AddTestPoint();
    // Deleting and creating program 2 again leaves a master without steps, so no number can be
    // found in it.
    m_frame->Document().DeleteProgramObject(2);
    m_frame->Document().EnsureProgramObject(2);
    EXPECT_EQ(m_frame->ProgramRun().RestartRunFromFeature(Program().FindFeatureByNumber(LastNumber())->GetUniqueId()),
              0);
}

TEST_F(AutoRunStepTest, ARestartUndoesTheLaterStepsEvenWhenTheyAreUsed) {
    for (int i = 0; i < 2; ++i) AddTestPoint();
    CopyProgramToMaster();
    Program().FindFeatureByNumber(LastNumber())->useCount = 1;
    std::vector<CString> shown;
    // Any question would be answered with OK and recorded, so the empty list shows that the used
    // step was removed without asking.
    CModalResponderScope scope([&](CModalRequest& r) {
        shown.push_back(r.text);
        return INT_PTR(IDOK);
    });
    EXPECT_EQ(m_frame->ProgramRun().RestartRunFromFeature(Program().FindFeatureByNumber(1)->GetUniqueId()), 1);
    EXPECT_TRUE(shown.empty());
    EXPECT_EQ(Program().FindFeatureByNumber(2), nullptr);
    m_frame->Document().runStatus.Clear();
    m_frame->m_ProgramRun.m_bStepComplete = 0;
    AfxPumpUntilIdle();
}

TEST_F(AutoRunStepTest, TheTrackerRecordNeedsAProgramFile) {
    m_frame->Document().programFileName.Empty();
    ClearControlLog();
    m_frame->AddTrackerRecord();
    EXPECT_EQ(ControlLog().Find("tracker 7("), -1) << ControlLog();

    m_frame->Document().programFileName = "/parts/PART7.OVK";
    m_frame->Document().header.headerText1 = "F1";
    m_frame->Document().header.headerText2 = "F2";
    m_frame->Document().header.headerText3 = "F3";
    m_frame->Document().header.operatorName = "Op";
    m_frame->Document().header.serialNumber = "S9";
    m_frame->AddTrackerRecord();
    const CString log = ControlLog();
    const int at = log.Find("tracker 7(");
    ASSERT_NE(at, -1) << log;
    // Cut down to the one record, so that commas elsewhere in the log are not counted.
    const CString line = log.Mid(at, log.Find('\n', at) - at);
    // The part name is the file name without its folder and extension: /parts/PART7.OVK gives
    // PART7. These are the last eleven arguments, so two more come before F1.
    EXPECT_NE(line.Find(",F1,F2,F3,Op,S9,0,0,0,0,0,PART7)"), -1) << line;
    int commas = 0;
    for (int i = 0; i < line.GetLength(); ++i) commas += line[i] == ',';
    EXPECT_EQ(commas, 12) << "thirteen arguments: " << line;
}

TEST_F(AutoRunStepTest, ARunDisablesTheFileCommandsAndReQualification) {
    const UINT commands[] = {ID_FILE_REOPEN, ID_FILE_OPEN,      ID_FILE_SAVE,       ID_FILE_SAVE_AS,
                             ID_FILE_PRINT,  ID_REQUAL_POS_ZONE, ID_REQUAL_DIA_ZONE, ID_REALTIME_STATISTICS,
                             ID_REQUALIFY};
    // Re-qualification may be disabled even without a run, so only its disabled state during the
    // run is checked.
    for (UINT id : commands) EXPECT_TRUE(id == ID_REQUALIFY || Enabled(id)) << id;
    m_frame->Document().runStatus.Start(3);
    for (UINT id : commands) EXPECT_FALSE(Enabled(id)) << id;
    m_frame->Document().runStatus.Clear();

    EXPECT_FALSE(Enabled(ID_TRACKER_FILES));
    // The fixture puts the saved machine flags back in TearDown, so the bit does not reach the
    // next test.
    systemState.machineFlags.SetBits(CMMflags::TrackerActive, true);
    EXPECT_TRUE(Enabled(ID_TRACKER_FILES));
}

TEST_F(AutoRunStepTest, AClosedPromptContinuesTheStepOnlyWhenTheMachineIsReady) {
    ent_tp step;
    masterStep = &step;
    m_frame->Settings().m_bDcc = 1;
    SetTableValue(kTableIsHomed, 1);
    m_frame->Document().runStatus.Start(3);
    m_frame->ProgramRun().OnPromptClosedContinue();
    EXPECT_EQ(m_frame->m_ProgramRun.m_run.fedStep, &step) << "the step being replayed is the fed step";
    EXPECT_EQ(m_frame->m_ProgramRun.m_bStepComplete, 1);
    EXPECT_EQ(m_frame->Document().runStatus.Value(), 3);

    // Homing cancelled: nothing moves and the run stops.
    SetTableValue(kTableIsHomed, 0);
    // The first half left the flag at 1; without this reset the check below could not tell whether
    // the cancelled homing had set it.
    m_frame->m_ProgramRun.m_bStepComplete = 0;
    CModalResponderScope scope([](CModalRequest&) { return INT_PTR(IDCANCEL); });
    ClearControlLog();
    m_frame->ProgramRun().OnPromptClosedContinue();
    EXPECT_EQ(m_frame->Document().runStatus.Value(), 0);
    EXPECT_EQ(m_frame->m_ProgramRun.m_bStepComplete, 0);
    EXPECT_EQ(ControlLog().Find("table 4("), -1) << "no DCC mode: " << ControlLog();
    m_frame->Settings().m_bDcc = 0;
    masterStep = nullptr;
}

// The viewer lists the master; its Goto restarts the run at the results step of that number.
TEST_F(AutoRunStepTest, TheStepViewersGotoRunsFromTheStepItNames) {
    for (int i = 0; i < 3; ++i) AddTestPoint();
    CopyProgramToMaster();
    // The results of a run are new records: the master's ids are not theirs.
    MainObject* master = m_frame->Document().GetProgramObject(2);
    master->ForEachStep([](ent_tp& s) {
        s.SetUniqueId(s.GetUniqueId() + 5000);
        return true;
    });
    // Kept as numbers, not as pointers, because the restart deletes the record of step 2.
    const int first = int(Program().FindFeatureByNumber(1)->GetUniqueId());
    const int second = int(Program().FindFeatureByNumber(2)->GetUniqueId());
    m_frame->SendMessage(WM_COMMAND, CMainWndEditCommands::ID_PROG_STEP_VIEWER, 0);
    CProgStepViewer* viewer = m_frame->m_pCommands->Edit().GetProgStepViewer();
    ASSERT_NE(viewer, nullptr);
    // The viewer goes by the master's ids, which now differ by 5000 from those of the results, so
    // Goto can find the results step only through the feature number.
    viewer->SelectStep(int(master->FindFeatureByNumber(2)->GetUniqueId()));
    ASSERT_TRUE(PressCaption(viewer, "&Goto"));
    AfxPumpUntilIdle();
    EXPECT_EQ(int(Program().FindFeatureByNumber(1)->GetUniqueId()), first) << "the steps before it stay";
    const ent_tp* rerun = Program().FindFeatureByNumber(2);
    // Either step 2 has not been measured again yet and is missing, or it has and carries a new
    // id; both show that the old record is gone.
    EXPECT_TRUE(!rerun || int(rerun->GetUniqueId()) != second) << "step 2 and on are run again";
    // At least 2 rather than exactly 2, since the run may have moved on while the queue was
    // pumped.
    EXPECT_GE(master->GetFeatureNumberById(viewer->GetSelectedStep()), 2) << "the run goes on from the step named";
    m_frame->Document().runStatus.Clear();
    m_frame->m_ProgramRun.m_bStepComplete = 0;
    AfxPumpUntilIdle();
}
