// File/Run and the run state: the start with its stylus and machine checks, the step message that finds
// the next master record, the end of the run in its order, repetition, abort and the auto-cycle toggle.
#include <gtest/gtest.h>
#include <algorithm>
#include "autorunfixture.h"
#include "fakecontrols.h"
#include "ornvik/app/mainwndcommands.h"
#include "ornvik/app/progheader.h"
#include "ornvik/app/progstepviewer.h"
#include "ornvik/app/restartoptionsdlg.h"
#include "framework/core/profile.h"
#include "framework/core/file.h"
#include "framework/core/paths.h"
#include "framework/core/tracelog.h"
#include "framework/gui/modal.h"
#include "ornvik/model/dataarray.h"
#include "ornvik/probe/probesheet.h"
#include "ornvik/probe/stylusdb.h"
#include "ornvik/program/records/ctrlfilerecords.h"
#include "ornvik/report/gaugestudy.h"

namespace {
// The calls expected after the SPC file, in this order. A test that compares the whole list puts
// the header and SPC calls in front.
const char* const kEndOrder[] = {"statistics", "control files", "historical", "gauge study", "restart offer"};
}  // namespace

class AutoRunTest : public AutoRunFixture {
protected:
    void SetUp() override {
        AutoRunFixture::SetUp();
        // A null list is tested before an empty one. The tests rely on a program with at least one
        // step, since they read its list and count its steps.
        if (!Program().steps || Program().steps->IsEmpty()) m_frame->AddFeature(NewHeaderStep());
    }
};

TEST_F(AutoRunTest, AMasterOfOnlyAHeaderStartsRunsItsHeaderAndEnds) {
    ASSERT_TRUE(RunToEnd());
    EXPECT_EQ(m_frame->m_ProgramRun.m_run.runCounter, 1);
    EXPECT_TRUE(m_frame->m_ProgramRun.m_run.endReached);
    EXPECT_EQ(masterStep, nullptr);
    // Program object 2 is the master being run and object 1 collects the results. The control-file
    // tests further down use object 3 for their database.
    const MainObject* master = m_frame->Document().GetProgramObject(2);
    ASSERT_NE(master, nullptr) << "the opened program becomes the master";
    const MainObject* results = m_frame->Document().GetProgramObject(1);
    ASSERT_NE(results, nullptr);
    // The results must be an object of their own; otherwise the comparison of step codes below
    // would compare the master with itself.
    ASSERT_NE(results, master);
    ASSERT_NE(results->GetHeaderStep(), nullptr);
    EXPECT_EQ(StepCodes(results), StepCodes(master)) << "the header fields of the new inspection";
    EXPECT_EQ(m_frame->m_StatusWnd.GetStatusText(), CString("*** Program Complete ***"));

    // The program has no file name here, so the SPC file takes the fallback name spcdata.SPC.
    std::vector<CString> expected = {"header first", "spc spcdata.SPC"};
    expected.insert(expected.end(), std::begin(kEndOrder), std::end(kEndOrder));
    EXPECT_EQ(outputs.calls, expected);

    // A further step message finds the end handled; one while no step is ready does nothing.
    m_frame->m_ProgramRun.m_bStepComplete = 1;
    // The return value 1 says the message was taken, yet the run counter stays at 1, so the end is
    // not counted twice.
    EXPECT_EQ(m_frame->ProgramRun().OnAutoStep(), 1);
    EXPECT_EQ(m_frame->m_ProgramRun.m_run.runCounter, 1);
    m_frame->m_ProgramRun.m_bStepComplete = 0;
    EXPECT_EQ(m_frame->ProgramRun().OnAutoStep(), 0);
}

TEST_F(AutoRunTest, AbortingOutsideARunChangesNothing) {
    // The log is emptied first so that it holds nothing but what the abort itself sends to the
    // control.
    ClearControlLog();
    const int steps = Program().steps->GetCount();
    // 0 means there was no run to abort; an abort during an active run returns 1, as a later test
    // shows.
    EXPECT_EQ(m_frame->ProgramRun().AbortProgramRun(), 0);
    EXPECT_EQ(ControlLog(), CString());
    EXPECT_EQ(Program().steps->GetCount(), steps);
    EXPECT_FALSE(m_frame->ProgramRun().AskAbortNoFeatures()) << "outside a run nothing is asked";
}

TEST_F(AutoRunTest, ARunAbortsWhenTheOperatorSaysSoForMissingFeatures) {
    for (int answer : {IDNO, IDYES}) {
        // The status is set by hand, which makes a run count as active without starting one.
        // Without it the question would not be asked at all.
        m_frame->Document().runStatus.Start(3);
        std::vector<CString> asked;
        CModalResponderScope scope([&](CModalRequest& r) {
            asked.push_back(r.text);
            return INT_PTR(answer);
        });
        ClearControlLog();
        EXPECT_EQ(m_frame->ProgramRun().AskAbortNoFeatures(), answer == IDYES);
        ASSERT_EQ(asked.size(), 1u);
        EXPECT_NE(asked[0].Find("Do you wish to abort program run?"), -1);
        // No leaves the run active, while Yes clears its status.
        EXPECT_EQ(m_frame->Document().runStatus.Active(), answer == IDNO);
        // The abort also has to reach the table control. The log shows that call after Yes and
        // must not show it after No.
        EXPECT_EQ(ControlLog().Find("table 23(") != -1, answer == IDYES) << ControlLog();
    }
}

TEST_F(AutoRunTest, FileRunWhilePausedOnlyContinues) {
    m_frame->Document().runStatus.Start(2);
    m_frame->m_ProgramRun.m_bPause = 1;
    m_frame->m_ProgramRun.m_bStepComplete = 0;
    // The same command starts a run or continues a paused one; the active status together with the
    // pause flag selects the second.
    m_frame->ProgramRun().OnFileRun();
    EXPECT_EQ(m_frame->m_ProgramRun.m_bPause, 0);
    EXPECT_EQ(m_frame->m_ProgramRun.m_bStepComplete, 1);
    // Starting a run creates the master object, so its absence shows that the start was skipped.
    EXPECT_EQ(m_frame->Document().GetProgramObject(2), nullptr) << "no new run was started";
    EXPECT_TRUE(outputs.calls.empty());
    // The status was set by hand and no step message follows to end this run, so it is cleared by
    // hand too.
    m_frame->Document().runStatus.Clear();
}

TEST_F(AutoRunTest, UnqualifiedStyliKeepTheRunFromStartingAndKeepTheProgram) {
    struct Case {
        int qualType;
        const char* message;
    } cases[] = {{25, "You have tips that are identified as Pre-Qual."},
                 {20, "You have tips that are identified as Pre-Qual."},
                 {-1, "You have unqualified styli in your stylus stack."}};
    // Each round stores its stylus under id 4, replacing the one before, so a single qualification
    // type decides the outcome. The types 25 and 20 lead to the same message and -1 to another.
    for (const Case& c : cases) {
        auto* stylus = new Stylus_tp;
        stylus->id = 4;
        stylus->qualType = c.qualType;
        ASSERT_TRUE(TheStylusDb().AddOrReplace(stylus));
        // The flag is set before the refused run so that finding it unchanged afterwards means
        // something.
        Program().dirty = 1;
        const int steps = Program().steps->GetCount();
        std::vector<CString> asked;
        int managers = 0;
        // The operator leaves the stylus manager by Cancel, which gives the run up.
        CModalResponderScope scope([&](CModalRequest& r) {
            if (r.kind == ModalKind::MessageBox) {
                asked.push_back(r.text);
                return INT_PTR(IDOK);
            }
            // Counts the stylus manager by its window type. Message boxes have returned above, so
            // a box is never counted as a manager.
            managers += dynamic_cast<ProbeSheet*>(r.window) != nullptr;
            return INT_PTR(IDCANCEL);
        });
        m_frame->ProgramRun().OnFileRun();
        EXPECT_EQ(m_frame->Document().runStatus.Value(), 0) << c.qualType;
        EXPECT_EQ(managers, 1) << c.qualType;
        // The operator is told once per attempt, even though a stylus manager follows the message.
        ASSERT_EQ(asked.size(), 1u) << c.qualType;
        EXPECT_NE(asked[0].Find(c.message), -1) << asked[0];
        EXPECT_EQ(m_frame->Document().GetProgramObject(2), nullptr);
        // The program may never have been saved: it stays, modified, for File/New to ask about.
        EXPECT_EQ(Program().steps->GetCount(), steps);
        EXPECT_EQ(Program().dirty, 1);
    }
    TheStylusDb().RemoveStylus(4);
    // -2 is the answer when no stylus stands in the way of a run, so the last stylus of the loop
    // is really gone before the run below.
    EXPECT_EQ(TheStylusDb().FindPreQualType(), -2);
    ASSERT_TRUE(RunToEnd()) << "qualified styli pass the check";
}

TEST_F(AutoRunTest, ADccRunDoesNotStartWhenTheMachineIsNotReady) {
    // Computer control is on and the part is located, so the table's home state is what stops this
    // run.
    m_frame->Settings().m_bDcc = 1;
    m_frame->Document().partLocated = 1;
    SetTableValue(kTableIsHomed, 0);
    std::vector<CString> asked;
    {
        // The responder lives only for this one attempt; the readiness checks further down are
        // expected to pass without a question.
        CModalResponderScope scope([&](CModalRequest& r) {
            asked.push_back(r.text);
            return INT_PTR(IDCANCEL);
        });
        m_frame->ProgramRun().OnFileRun();
    }
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_NE(asked[0].Find("start the Home sequence"), -1);
    EXPECT_EQ(m_frame->Document().runStatus.Value(), 0);
    EXPECT_EQ(m_frame->Document().GetProgramObject(2), nullptr);

    // The bypass of the application profile skips the home check.
    AfxGetProfile().WriteProfileInt("Showcode", "DCCCheckBypass", 1);
    // The table still answers that it is not homed, so this success comes from the bypass alone.
    EXPECT_TRUE(m_frame->Machine().CheckDccReady());
    AfxGetProfile().WriteProfileInt("Showcode", "DCCCheckBypass", 0);
    // With the bypass off again, the check passes because the table now reports itself homed.
    SetTableValue(kTableIsHomed, 1);
    EXPECT_TRUE(m_frame->Machine().CheckDccReady());
    m_frame->Settings().m_bDcc = 0;
    // The table goes back to not homed, so the last success depends on DCC being off and on
    // nothing else.
    SetTableValue(kTableIsHomed, 0);
    EXPECT_TRUE(m_frame->Machine().CheckDccReady()) << "without DCC nothing moves under computer control";
}

TEST_F(AutoRunTest, AutoCycleRestartsTheRunWithoutItsHeaderDialog) {
    AfxGetProfile().WriteProfileInt("SYSTEM SETTINGS", "AutoCycle Mode", 1);
    // The third run is the last: the operator switches auto-cycle off during it.
    outputs.onSpcFile = [&] {
        // The hook runs while the SPC file is due, before the end of the run decides about a
        // restart. Runs one and two find the mode at 1 and restart; the third sets it to 0, so the
        // counter stops at 3.
        if (outputs.serials.size() == 3) AfxGetProfile().WriteProfileInt("SYSTEM SETTINGS", "AutoCycle Mode", 0);
    };
    ASSERT_TRUE(RunToEnd());
    EXPECT_EQ(m_frame->m_ProgramRun.m_run.runCounter, 3);
    for (const CString& call : outputs.calls) EXPECT_EQ(call.Find("header"), -1) << call;
    // Auto-cycle is off by the end of the third run, so that run closes with the ordinary restart
    // offer.
    EXPECT_EQ(outputs.calls.back(), CString("restart offer"));
}

TEST_F(AutoRunTest, ADemonstrationRepeatCountsTheSerialNumbersDown) {
    // The value is the number of runs still to do and also serves as the serial number: 3, 2, 1,
    // and then 0 ends the series.
    AfxGetProfile().WriteProfileInt("Showcode", "Showmode", 3);
    systemState.machineFlags.SetBits(CMMflags::AutoDirectionAvailable, true);
    ASSERT_TRUE(PumpUntil(
        [&] {
            // The predicate is evaluated again and again. Asking for a zero counter and an
            // inactive status starts the first run here and leaves the repeats to the program; a
            // second start from here would hide a series that does not continue by itself.
            if (m_frame->m_ProgramRun.m_run.runCounter == 0 && !m_frame->Document().runStatus.Active()) m_frame->ProgramRun().OnFileRun();
            return m_frame->m_ProgramRun.m_run.runCounter >= 3 && !m_frame->Document().runStatus.Active();
        },
        10000));
    EXPECT_EQ(m_frame->m_ProgramRun.m_run.runCounter, 3);
    EXPECT_EQ(outputs.serials, (std::vector<CString>{"3", "2", "1"}));
    // The default -1 tells a key that was counted down to 0 from one that is absent.
    EXPECT_EQ(AfxGetProfile().GetProfileInt("Showcode", "Showmode", -1), 0);
    for (const CString& call : outputs.calls) EXPECT_EQ(call.Find("header"), -1) << call;
    EXPECT_TRUE(systemState.machineFlags.TestBits(CMMflags::AutoDirectionAvailable))
        << "the quick PCS option survives the series";
}

TEST_F(AutoRunTest, TheSpcFileIsNamedAfterTheProgram) {
    struct Case {
        const char* path;
        const char* extension;
        const char* call;
    } cases[] = {{"/parts/PART7.OVK", nullptr, "spc PART7.SPC"},
                 {"", nullptr, "spc spcdata.SPC"},
                 {"/parts/PART7.OVK", "TXT", "spc PART7.TXT"}};
    for (const Case& c : cases) {
        // The extension stays in the profile for the rounds after it, so the case that sets one
        // has to come last. The first two run with the default SPC.
        if (c.extension) AfxGetProfile().WriteProfileString("SYSTEM SETTINGS", "Default OrnStat SPC Data Ext", c.extension);
        m_frame->Document().programFileName = c.path;
        outputs.calls.clear();
        ASSERT_TRUE(RunToEnd());
        ASSERT_GE(outputs.calls.size(), 2u);
        // Entry 0 is the header call and entry 1 the SPC file. The name is the file part of the
        // path with its extension exchanged: /parts/PART7.OVK gives PART7.SPC, and an empty path
        // gives spcdata.SPC.
        EXPECT_EQ(outputs.calls[1], CString(c.call)) << c.path;
    }
}

TEST_F(AutoRunTest, AFailedHistoricalDatabaseIsReportedAndTheRunStillEnds) {
    outputs.historical = CRunOutputs::Failed;
    std::vector<CString> shown;
    CModalResponderScope scope([&](CModalRequest& r) {
        shown.push_back(r.text);
        return INT_PTR(IDOK);
    });
    ASSERT_TRUE(RunToEnd());
    // The recorded outputs show nothing themselves, so this one message is the run's report of the
    // failure.
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0], CString("Historical Database was not updated"));
    EXPECT_EQ(outputs.calls.back(), CString("restart offer"));
}

// The main window's own outputs: the gauge study of the program counts the run through the real entries,
// so no out-of-tolerance message follows; the inspection time is stamped at the start.
TEST_F(AutoRunTest, TheEndOfTheRunShowsNoHitCountBesideProgramComplete) {
    // A hit count is left standing on purpose; the end of the run has to replace it with -1, which
    // shows no count.
    m_frame->m_StatusWnd.SetCount(4);
    ASSERT_TRUE(RunToEnd());
    EXPECT_EQ(m_frame->m_StatusWnd.GetStatusText(), CString("*** Program Complete ***"));
    EXPECT_EQ(m_frame->m_StatusWnd.GetCount(), -1);
}

TEST_F(AutoRunTest, TheMainWindowsOwnOutputsCountTheGaugeStudyRun) {
    // Null takes the recording outputs of the fixture away, so the results are read from the
    // profile and the document and not from outputs.calls.
    m_frame->m_ProgramRun.SetRunOutputs(nullptr);
    m_frame->Document().programFileName = PathJoin(AfxGetDataRoot(), "parts/Bracket.ovk");
    AfxEnsureFolder(SpcFolder());
    CProfile& profile = AfxGetProfile();
    profile.WriteProfileInt(kGaugeSection, "In Progress", 1);
    // This is the file name of the program path set above, which ties the run to the study in
    // progress.
    profile.WriteProfileString(kGaugeSection, "Current File", "Bracket.ovk");
    CModalResponderScope scope([](CModalRequest&) { return INT_PTR(IDOK); });
    // The time is reset so that a recent value found afterwards can come only from this run.
    m_frame->Document().header.inspectionTime = COleDateTime();
    // Dates of this type count in days, so 1.0 / 86400 is one second. It allows for a stamp that
    // was cut to whole seconds.
    const double before = COleDateTime::GetCurrentTime().m_dt - 1.0 / 86400;

    ASSERT_TRUE(RunToEnd());
    EXPECT_GE(m_frame->Document().header.inspectionTime.m_dt, before);
    EXPECT_EQ(profile.GetProfileInt(kGaugeSection, "Completed Parts", 0), 1);
    EXPECT_EQ(m_frame->m_StatusWnd.GetStatusText(), CString("*** Program Complete ***"));
}

TEST_F(AutoRunTest, InFastStartModeTheEndStartsANewInspection) {
    systemState.machineFlags.SetBits(CMMflags::FastStartMenus, true);
    // Starting the new inspection may ask questions; each gets No.
    CModalResponderScope scope([&](CModalRequest&) { return INT_PTR(IDNO); });
    m_frame->ProgramRun().OnFileRun();
    ASSERT_TRUE(PumpUntil([&] { return m_frame->m_ProgramRun.m_run.runCounter == 1; }, 10000));
    EXPECT_EQ(m_frame->Document().runStatus.Value(), 0);
    // The last call is the one that stands before the restart offer in kEndOrder, so the sequence
    // stops one entry early in this mode.
    EXPECT_EQ(outputs.calls.back(), CString("gauge study")) << "no restart offer";
    EXPECT_EQ(m_frame->m_ProgramRun.m_bStepComplete, 0);
}

TEST_F(AutoRunTest, TheAutoCycleToggleRecordsItsStep) {
    m_frame->ProgramRun().OnToggleAutoCycle();
    EXPECT_EQ(ProfileText("SYSTEM SETTINGS", "AutoCycle Mode"), CString("1"));
    // Each toggle appends a step for the new state: 911 when the mode goes on and 912 when it goes
    // off.
    EXPECT_EQ(StepCodes(&Program()).back(), 911);
    m_frame->ProgramRun().OnToggleAutoCycle();
    EXPECT_EQ(ProfileText("SYSTEM SETTINGS", "AutoCycle Mode"), CString("0"));
    EXPECT_EQ(StepCodes(&Program()).back(), 912);
}

TEST_F(AutoRunTest, TheAutoCycleCommandSentToTheFrameReachesTheRun) {
    // The other toggle test calls the run object directly; this one goes through the frame's
    // command handling and fails if the command is not routed.
    m_frame->SendMessage(WM_COMMAND, ID_TOGGLE_AUTOCYCLE, 0);
    EXPECT_EQ(ProfileText("SYSTEM SETTINGS", "AutoCycle Mode"), CString("1"));
    EXPECT_EQ(StepCodes(&Program()).back(), 911);
}

TEST_F(AutoRunTest, ADeletedMasterRecordIsCopiedUnchanged) {
    AddTestPoint();
    ent_tp* point = static_cast<ent_tp*>(Program().steps->GetTail());
    point->flags.SetBits(Bitflags::Deleted, true);
    // The id is noted before the run, while the point is still the tail of the open program.
    const int id = point->GetUniqueId();
    // The point's stylus, qualified: without it the run would not start at all.
    auto* stylus = new Stylus_tp;
    stylus->id = point->stylusId;
    stylus->qualType = 0;
    ASSERT_TRUE(TheStylusDb().AddOrReplace(stylus));
    ASSERT_TRUE(RunToEnd());
    TheStylusDb().RemoveStylus(point->stylusId);
    ASSERT_NE(m_frame->Document().GetProgramObject(2), nullptr) << "the run took the program as its master";
    const ent_tp* copy = static_cast<const ent_tp*>(m_frame->Document().GetProgramObject(1)->steps->GetTail());
    // The results hold a second object with the same id, kind and deleted flag. Sharing the
    // master's record would leave two lists pointing at one step.
    EXPECT_NE(copy, point);
    EXPECT_EQ(copy->kind, kKindPoint);
    EXPECT_EQ(copy->GetUniqueId(), id);
    EXPECT_TRUE(copy->flags.TestBits(Bitflags::Deleted));
}

TEST_F(AutoRunTest, ALoopTargetStartsTheRunAtTheRecordThatCarriesIt) {
    AddStep(713);
    ent_tp* target = AddStep(750, "Second part");
    // The label in the record is what the run looks for; loopTarget below names the label 7 and
    // not a position in the list.
    target->block.step.loopLabel = 7;
    AddStep(740);
    m_frame->m_ProgramRun.m_run.loopTarget = 7;
    ASSERT_TRUE(RunToEnd());
    const std::vector<int> codes = StepCodes(m_frame->Document().GetProgramObject(1));
    // The size is checked first because size() - 2 is unsigned and would wrap around for a shorter
    // list.
    ASSERT_GE(codes.size(), 2u);
    // The results end with 750 and 740, the target and the record behind it, so the target itself
    // is run and not skipped.
    EXPECT_EQ(codes[codes.size() - 2], 750);
    EXPECT_EQ(codes.back(), 740);
    EXPECT_EQ(std::count(codes.begin(), codes.end(), 1061), 0) << "the records before the target are not run";

    // A target no record carries starts at the head.
    m_frame->m_ProgramRun.m_run.loopTarget = 99;
    ASSERT_TRUE(RunToEnd());
    const std::vector<int> again = StepCodes(m_frame->Document().GetProgramObject(1));
    // The list is run from its head, so the labelled step is met once in passing and nothing is
    // repeated.
    EXPECT_EQ(std::count(again.begin(), again.end(), 750), 1);
}

TEST_F(AutoRunTest, AStepMessageQueuedBeforeAnAbortRunsNothing) {
    AddStep(750, "First");
    AddStep(750, "Second");
    m_frame->ProgramRun().OnFileRun();
    // The run is active but its first step message is still queued, because nothing has been
    // pumped since File/Run.
    ASSERT_GT(m_frame->Document().runStatus.Value(), 0);
    EXPECT_EQ(m_frame->ProgramRun().AbortProgramRun(), 1);
    // Pumping delivers the queued message after the abort. It must see that no run is active and
    // leave the results without a 750 step.
    AfxPumpUntilIdle();
    const std::vector<int> codes = StepCodes(m_frame->Document().GetProgramObject(1));
    EXPECT_EQ(std::count(codes.begin(), codes.end(), 750), 0);
    EXPECT_EQ(m_frame->m_ProgramRun.m_run.runCounter, 0);

    // A pause left by the aborted run does not turn the next File/Run into a continue.
    m_frame->m_ProgramRun.m_bPause = 1;
    ASSERT_TRUE(RunToEnd());
    EXPECT_EQ(m_frame->m_ProgramRun.m_run.runCounter, 1);
    const std::vector<int> again = StepCodes(m_frame->Document().GetProgramObject(1));
    // Both steps of code 750 are counted here, where the aborted run had none.
    EXPECT_EQ(std::count(again.begin(), again.end(), 750), 2) << "the master runs again from the start";
}

TEST_F(AutoRunTest, OnlyAMasterSynchronisedRunSendsItsPulseAfterTheTimeDelay) {
    AfxGetProfile().WriteProfileInt("Showcode", "TimeDelay", 30);
    for (BYTE master : {0, 1}) {
        m_frame->Program().m_bSyncMaster = master;
        ClearControlLog();
        ASSERT_TRUE(RunToEnd());
        // The round without a pulse waits out its whole limit, so that limit is short; the other
        // round leaves as soon as the call appears in the log.
        const bool pulsed = PumpUntil([&] { return ControlLog().Find("table 16(43)") != -1; }, master ? 5000 : 300);
        EXPECT_EQ(pulsed, master != 0) << ControlLog();
        if (master) {
            // The pulse is a pair of calls, 43 to begin it and 42 to end it. The second is waited
            // for separately because it comes some time after the first.
            EXPECT_TRUE(PumpUntil([&] { return ControlLog().Find("table 16(42)") != -1; }, 5000)) << "the pulse ends";
        }
    }
    // The flag and the delay are put back at the end so that nothing after this point sends a
    // pulse.
    m_frame->Program().m_bSyncMaster = 0;
    AfxGetProfile().DeleteKey("Showcode", "TimeDelay");
}

// The numbered copies: the counter beside them counts on from the last copy; a counter that holds no
// number, or a folder that is missing, writes nothing.
TEST_F(AutoRunTest, EachNumberedArchiveCopyTakesTheNextNumberOfItsCounter) {
    const CString folder = SystemFolder() + "archive/";
    ASSERT_TRUE(AfxEnsureFolder(folder));
    m_frame->Document().programFileName = SystemFolder() + "PART7.OVK";
    // The header carries both the folder for the copies and the switch that asks for them; both
    // are needed before a copy is written.
    Program().SetHeaderA(folder, 1);
    auto counterText = [&] {
        // The counter is a text file beside the copies, named after the program. It is read as raw
        // bytes so that a leftover line end would show up in the comparison.
        const std::vector<BYTE> bytes = ReadWholeFile((folder + "PART7.txt").c_str());
        return CString(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    };
    std::vector<CString> told;
    CModalResponderScope scope([&](CModalRequest& r) -> INT_PTR {
        told.push_back(r.text);
        return IDOK;
    });

    EXPECT_EQ(m_frame->Program().SaveNumberedArchiveCopy(), 1);
    EXPECT_EQ(m_frame->Program().SaveNumberedArchiveCopy(), 1);
    EXPECT_TRUE(FileExists(folder + "PART7 1.ovk"));
    EXPECT_TRUE(FileExists(folder + "PART7 2.ovk"));
    EXPECT_EQ(counterText(), CString("2"));
    // The number is read in spite of the line end behind it: 15 gives copy 16. The file shrinks
    // from four bytes to the two of the new number.
    WriteFileAtomically((folder + "PART7.txt").c_str(), "15\r\n", 4);
    EXPECT_EQ(m_frame->Program().SaveNumberedArchiveCopy(), 1);
    EXPECT_TRUE(FileExists(folder + "PART7 16.ovk"));
    EXPECT_EQ(counterText(), CString("16")) << "rewritten from its start and cut after the number";
    EXPECT_TRUE(told.empty());

    // Text that is no number is refused and not counted as 0, which would start the numbering
    // over. The counter keeps its content, so the operator can correct it.
    WriteFileAtomically((folder + "PART7.txt").c_str(), "x7", 2);
    EXPECT_EQ(m_frame->Program().SaveNumberedArchiveCopy(), 0);
    EXPECT_EQ(counterText(), CString("x7"));
    ASSERT_EQ(told.size(), 1u);
    EXPECT_NE(told[0].Find("does not hold the number"), -1) << told[0];

    Program().SetHeaderA(SystemFolder() + "missing/", 1);
    EXPECT_EQ(m_frame->Program().SaveNumberedArchiveCopy(), 0);
    // A folder that does not exist is not created; the failure is reported with a different
    // message than a bad counter.
    EXPECT_EQ(told.back(), CString("File Not Created"));
    Program().SetHeaderA("", 0);
    told.clear();
    EXPECT_EQ(m_frame->Program().SaveNumberedArchiveCopy(), 0) << "the header asks for none";
    EXPECT_TRUE(told.empty());
    m_frame->Document().programFileName.Empty();
}

// The control-file bookkeeping of a run's end on the database in the system folder.
class AutoRunCtrlFileTest : public AutoRunTest {
protected:
    // The open program is the control file's: its runs are the control's.
    void SetUp() override {
        // The base SetUp comes first because the lines below work on the window it starts.
        AutoRunTest::SetUp();
        systemState.logFlags.SetWord(LOG_GENERAL);
        m_frame->Document().programFileName = kFile;
        // The run state and the document have to name the same program, or the end of the run
        // books nothing.
        m_frame->Program().m_ctrlRun.programFile = kFile;
    }
    void TearDown() override {
        // The window is absent if the start failed. The state is cleared before the base class
        // closes the window, since it lives in that window's document and program.
        if (m_frame) {
            m_frame->Document().programFileName.Empty();
            m_frame->Program().m_ctrlRun = CCtrlRunState{};
        }
        AutoRunTest::TearDown();
    }
    CString DbPath() const { return SystemFolder() + "FileCtrl.OCF"; }
    // The log's line that holds the text has an empty line before it and after it.
    static bool StandsApart(const CString& log, const char* text) {
        // Finds the line end before the text and the one after it, then looks for a second line
        // end next to each. For "\nabc\n\n" and abc, start is 0 and end is 4, and position 5 is a
        // line end, so the answer is true. Text on the very first line has no line end before it,
        // start is -1 and the answer is false.
        const int at = log.Find(text);
        if (at < 0) return false;
        const int start = log.Left(at).ReverseFind('\n');
        const int end = log.Find('\n', at);
        return (start == 0 || (start > 0 && log[start - 1] == '\n')) && end >= 0 && end + 1 < log.GetLength() && log[end + 1] == '\n';
    }
    static constexpr const char* kFile = "/parts/PART7.OVK";
    // Works only between LoadCtrlFileDb and DeleteProgramObject(3); outside that span there is no
    // object 3 to read. Pointers to records taken from it end with the object as well.
    CDataArray* Records() { return m_frame->Document().GetProgramObject(3)->GetHeaderStep()->attributes; }
    void MakeDatabase(int limitKind) {
        // A failing ASSERT here leaves this function but not the test that called it.
        ASSERT_EQ(m_frame->Program().LoadCtrlFileDb(), 1) << "a missing database is a new one";
        CCtrlFileMasterRecord master;
        master.name = "CTRL1";
        master.active = 1;
        master.limitKind = limitKind;
        master.maxRunCount = 5;
        // The control starts at 2 of 5 runs, so a single booked run reaches 3 and stays below the
        // limit.
        master.runCount = 2;
        Records()->SetMasterRecord(master);
        // The file is entered with 7 runs in total, 2 since the last reset and the file number 3.
        // The tests below compare their results with these numbers.
        Records()->StoreCtrlFileData(1, COleDateTime::GetCurrentTime(), "CTRL1", kFile, 7, 2, 3, false);
        ASSERT_EQ(m_frame->Program().SaveCtrlFileDb(), 1);
        // The loaded copy is dropped so that each test reads the database back from the file.
        m_frame->Document().DeleteProgramObject(3);
    }
};

TEST_F(AutoRunCtrlFileTest, ARunOfAControlledFileCountsItAndRecordsTheRun) {
    MakeDatabase(0);
    AfxGetProfile().WriteProfileInt("SYSTEM SETTINGS", "Fast Start Control History", 1);
    m_frame->Program().m_ctrlRun.programFile = kFile;
    // The number 3 selects the entry stored by MakeDatabase; name and number together identify the
    // file within the control.
    m_frame->Program().m_ctrlRun.fileNumber = 3;
    m_frame->Program().m_ctrlRun.start = COleDateTime::GetCurrentTime();
    m_frame->Program().CloseCtrlFileData();
    EXPECT_EQ(m_frame->Document().GetProgramObject(3), nullptr) << "the database is not kept loaded";
    // The log is read now and kept, because the second half of the test writes more into the same
    // file.
    const CString trace = ReadLog("OrnTrace.txt");
    for (const char* line : {"CompleteAfterRunData 1 (/parts/PART7.OVK, 3)", "UpdateAfterRunTheMasterFiles 1 (/parts/PART7.OVK, 3)",
                             "UpdateCtrlFileAfterRun 1 (/parts/PART7.OVK, 3)"})
        EXPECT_NE(trace.Find(line), -1) << line << "\n" << trace;

    // The database is loaded again, so the checks see what was written to disk.
    ASSERT_EQ(m_frame->Program().LoadCtrlFileDb(), 1);
    // One run moves three counters by one: the control from 2 to 3, the file's total from 7 to 8
    // and its running count from 2 to 3.
    EXPECT_EQ(Records()->FindMasterRecord("CTRL1")->runCount, 3);
    const CCtrlFileData* entry = Records()->FindCtrlFileDataBy("CTRL1", kFile, 3);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->totalRunCount, 8);
    EXPECT_EQ(entry->runCount, 3);
    // MakeDatabase stores no run record, so the single record found is the one this run added.
    ASSERT_EQ(Records()->CountRunRecords(), 1);
    EXPECT_EQ(Records()->FindRanData("CTRL1", kFile, 3, 1)->completed, 1);
    m_frame->Document().DeleteProgramObject(3);

    EXPECT_TRUE(StandsApart(trace, "CompleteAfterRunData 1")) << trace;
    // Empty lines frame a block of messages and not each message, so a line inside the block has
    // neighbours and does not stand apart.
    EXPECT_FALSE(StandsApart(trace, "UpdateCtrlFileAfterRun 1")) << trace;

    // A run not started as controlled: one line apart in each of the general and DCC logs switched on.
    systemState.logFlags.SetWord(LOG_GENERAL | LOG_DCC);
    // A fresh state has an empty program name and the file number -1, which is what the message (,
    // -1) below shows.
    m_frame->Program().m_ctrlRun = CCtrlRunState{};
    m_frame->Program().CloseCtrlFileData();
    for (const char* log : {"OrnTrace.txt", "dccerror.txt"})
        EXPECT_TRUE(StandsApart(ReadLog(log), "Master Control File Not Found (, -1)")) << log << "\n" << ReadLog(log);
}

TEST_F(AutoRunCtrlFileTest, AMasterControlRunResetsTheControlUnlessAFeatureWasOutOfTolerance) {
    MakeDatabase(0);
    m_frame->Program().m_ctrlRun.masterRun = true;
    m_frame->Program().m_ctrlRun.controlName = "CTRL1";
    std::vector<CString> told;
    CModalResponderScope scope([&](CModalRequest& r) -> INT_PTR {
        told.push_back(r.text);
        return IDOK;
    });
    // One characteristic out of tolerance is enough to keep the control from being reset.
    m_frame->Document().characteristicCounts.outOfTolerance = 1;
    m_frame->Program().CloseCtrlFileData();
    ASSERT_EQ(told.size(), 1u);
    EXPECT_NE(told[0].Find("The Control has not been reset.\n\nPlease re-run this control file.\n/parts/PART7.OVK"), -1)
        << told[0];
    m_frame->Document().characteristicCounts.outOfTolerance = 0;
    // The refused attempt leaves the master run state in place, so the same run can be closed a
    // second time with the count at zero.
    m_frame->Program().CloseCtrlFileData();
    EXPECT_EQ(told.size(), 1u);
    EXPECT_TRUE(StandsApart(ReadLog("OrnTrace.txt"), "Reset Running Count per File - 1")) << ReadLog("OrnTrace.txt");
    ASSERT_EQ(m_frame->Program().LoadCtrlFileDb(), 1);
    // The reset covers the control's count and the running count of the file that belongs to it;
    // both stood at 2.
    EXPECT_EQ(Records()->FindMasterRecord("CTRL1")->runCount, 0);
    EXPECT_EQ(Records()->FindCtrlFileDataBy("CTRL1", kFile, 3)->runCount, 0);
    m_frame->Document().DeleteProgramObject(3);
    m_frame->Program().m_ctrlRun = CCtrlRunState{};
}

TEST_F(AutoRunCtrlFileTest, TheFirstStoreCreatesTheDatabaseFile) {
    // The test folder must hold no database yet, otherwise the later check would find an old file.
    ASSERT_FALSE(FileExists(DbPath()));
    // Loading without a file succeeds and builds the database in memory; the file itself appears
    // with the first save.
    ASSERT_EQ(m_frame->Program().LoadCtrlFileDb(), 1);
    ASSERT_NE(m_frame->Document().GetProgramObject(3)->GetHeaderStep(), nullptr)
        << "a new database has its header step";
    EXPECT_EQ(m_frame->Program().SaveCtrlFileDb(), 1);
    EXPECT_TRUE(FileExists(DbPath()));
    m_frame->Document().DeleteProgramObject(3);
}

TEST_F(AutoRunCtrlFileTest, ARunOfAnotherProgramIsNotBookedToTheControl) {
    MakeDatabase(0);
    CCtrlRunState record;
    record.controlName = "CTRL1";
    record.programFile = kFile;
    record.fileNumber = 3;
    record.start = COleDateTime::GetCurrentTime();
    m_frame->Program().BeginCtrlFileRun(record);
    // The document changes its program after the run was registered, so the two names no longer
    // agree when the run is closed.
    m_frame->Document().programFileName = "/parts/OTHER.OVK";
    m_frame->Program().CloseCtrlFileData();
    EXPECT_NE(ReadLog("OrnTrace.txt").Find("Run of /parts/OTHER.OVK not booked to the control (/parts/PART7.OVK, 3)"), -1);
    ASSERT_EQ(m_frame->Program().LoadCtrlFileDb(), 1);
    // The control is still at the 2 of MakeDatabase and, below, no run record was added.
    EXPECT_EQ(Records()->FindMasterRecord("CTRL1")->runCount, 2) << "untouched";
    EXPECT_EQ(Records()->CountRunRecords(), 0);
    m_frame->Document().DeleteProgramObject(3);

    // Nor does such a run renew a master control.
    m_frame->Program().BeginMasterCtrlRun("CTRL1", COleDateTime::GetCurrentTime(), kFile);
    // The master run was begun for kFile while the document still names the other program, so no
    // reset may appear in the log.
    m_frame->Program().CloseCtrlFileData();
    EXPECT_EQ(ReadLog("OrnTrace.txt").Find("Reset Running Count per File"), -1);
    m_frame->Program().ClearCtrlRunState();
    // The cleared state means no control at all: no master run, file number -1 and no program
    // name.
    EXPECT_FALSE(m_frame->Program().m_ctrlRun.masterRun);
    EXPECT_EQ(m_frame->Program().m_ctrlRun.fileNumber, -1);
    EXPECT_TRUE(m_frame->Program().m_ctrlRun.programFile.IsEmpty());
}

TEST_F(AutoRunCtrlFileTest, EscOnTheOutOfToleranceBoxLeavesTheMasterControlAsOkDoes) {
    MakeDatabase(0);
    m_frame->Program().BeginMasterCtrlRun("CTRL1", COleDateTime::GetCurrentTime(), kFile);
    m_frame->Document().characteristicCounts.outOfTolerance = 1;
    int boxes = 0;
    CModalResponderScope scope([&](CModalRequest&) -> INT_PTR {
        ++boxes;
        // Esc arrives as IDCANCEL. It must end the box just as OK does, without a reset and
        // without asking again.
        return IDCANCEL;
    });
    m_frame->Program().CloseCtrlFileData();
    m_frame->Document().characteristicCounts.outOfTolerance = 0;
    EXPECT_EQ(boxes, 1);
    ASSERT_EQ(m_frame->Program().LoadCtrlFileDb(), 1);
    // The count stays at 2 because the refusal does not depend on how the box was left.
    EXPECT_EQ(Records()->FindMasterRecord("CTRL1")->runCount, 2);
    m_frame->Document().DeleteProgramObject(3);
}

TEST_F(AutoRunCtrlFileTest, ARenewalByDaysMovesTheLimitDateAndLeavesTheCount) {
    // Limit kind 2 renews by date, where the kind 0 of the other tests resets the counts.
    MakeDatabase(2);
    ASSERT_EQ(m_frame->Program().LoadCtrlFileDb(), 1);
    // The number of days is not set by MakeDatabase, so it is added and saved before the renewal
    // reads it from the file.
    Records()->FindMasterRecord("CTRL1")->days = 30;
    ASSERT_EQ(m_frame->Program().SaveCtrlFileDb(), 1);
    m_frame->Document().DeleteProgramObject(3);
    const COleDateTime before = COleDateTime::GetCurrentTime();
    m_frame->Program().BeginMasterCtrlRun("CTRL1", before, kFile);
    m_frame->Program().CloseCtrlFileData();
    ASSERT_EQ(m_frame->Program().LoadCtrlFileDb(), 1);
    const CCtrlFileMasterRecord* master = Records()->FindMasterRecord("CTRL1");
    EXPECT_EQ(master->runCount, 2);
    // The new limit is the time of the renewal plus 30 days, measured from a moment shortly before
    // it. The tolerance of 1.0 / 24 day is one hour.
    const double days = (master->limitDate - before).GetTotalDays();
    EXPECT_NEAR(days, 30.0, 1.0 / 24);
    m_frame->Document().DeleteProgramObject(3);
}

TEST_F(AutoRunCtrlFileTest, ADamagedDatabaseFailsToLoadWithAMessageAndTheRunLeavesItAlone) {
    const std::string damaged = "not a control file database";
    WriteFileAtomically(DbPath().c_str(), damaged.data(), damaged.size());
    std::vector<CString> told;
    CModalResponderScope scope([&](CModalRequest& r) -> INT_PTR {
        told.push_back(r.text);
        return IDOK;
    });
    // A file that is absent loads as a new database with the result 1, but a file that cannot be
    // read has to fail. Treating it as new would let the next save replace its content.
    EXPECT_NE(m_frame->Program().LoadCtrlFileDb(), 1);
    EXPECT_EQ(told.size(), 1u);
    m_frame->Program().m_ctrlRun.fileNumber = 3;
    m_frame->Program().CloseCtrlFileData();
    const std::vector<BYTE> bytes = ReadWholeFile(DbPath().c_str());
    // Closing the run tries the database once more; the bytes must be the same afterwards, so
    // nothing was saved over them.
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), damaged);
    EXPECT_NE(ReadLog("OrnTrace.txt").Find("Control File db Not Found (/parts/PART7.OVK, 3)"), -1);
}

TEST_F(AutoRunTest, TheRunHeaderDialogTakesTheOperatorsTextsOrGivesTheRunUp) {
    m_frame->m_ProgramRun.SetRunOutputs(nullptr);
    m_frame->Document().header.serialNumber = "S-41";
    // Cancel comes first, while the profile does not yet have the new part name; the OK round then
    // stores it, and the check after the loop reads it.
    for (int answer : {IDCANCEL, IDOK}) {
        CString shownSerial, caption, date;
        CModalResponderScope scope([&](CModalRequest& r) -> INT_PTR {
            // Other windows of the run get OK, so the answer under test reaches the header dialog
            // alone.
            if (!dynamic_cast<CProgHeader*>(r.window)) return IDOK;
            r.window->GetDlgItemText(CProgHeader::IDC_SERIAL, shownSerial);
            r.window->GetWindowText(caption);
            r.window->SetDlgItemText(CProgHeader::IDC_PART, "Bracket 9");
            PressButton(r.window, CProgHeader::IDC_UPDATE);
            // The date is read after Update was pressed, since that button fills it in.
            r.window->GetDlgItemText(CProgHeader::IDC_DATE, date);
            PressButton(r.window, answer);
            return answer;
        });
        // The name is set back in each round, so the Cancel round can show that the typed text was
        // dropped and the OK round that it was taken.
        m_frame->Document().header.partName = "Bracket 7";
        const bool ended = RunToEnd();
        EXPECT_EQ(shownSerial, CString("S-41"));
        EXPECT_EQ(caption, CString("Inspection Report Header - Ornvik Version 1.0"));
        EXPECT_FALSE(date.IsEmpty()) << "Update puts in the time";
        EXPECT_TRUE(ended);
        // Both rounds come to an end, but the counter tells them apart: 1 after OK and 0 after
        // Cancel, where no run took place.
        EXPECT_EQ(m_frame->m_ProgramRun.m_run.runCounter, answer == IDOK ? 1 : 0) << answer;
        EXPECT_EQ(m_frame->Document().header.partName, CString(answer == IDOK ? "Bracket 9" : "Bracket 7")) << answer;
    }
    EXPECT_EQ(ProfileText("SYSTEM SETTINGS", "Part Name"), CString("Bracket 9"));
    m_frame->Document().header.serialNumber.Empty();
    m_frame->Document().header.partName.Empty();
}

TEST_F(AutoRunTest, TheEndOfARunOffersToRunAgainAndRestartRunsTheProgramOnceMore) {
    m_frame->m_ProgramRun.SetRunOutputs(nullptr);
    m_frame->Document().programFileName = SystemFolder() + "PART7.OVK";
    std::vector<CString> offered;
    std::vector<bool> runStepsEnabled;
    CModalResponderScope scope([&](CModalRequest& r) -> INT_PTR {
        if (!dynamic_cast<CRestartOptionsDlg*>(r.window)) return IDOK;
        CString text;
        r.window->GetDlgItemText(CRestartOptionsDlg::IDC_RERUN_TEXT, text);
        offered.push_back(text);
        runStepsEnabled.push_back(r.window->GetDlgItem(CRestartOptionsDlg::IDC_RUN_STEPS)->IsWindowEnabled());
        // The offer just shown is already in the list, so size 1 means the first one. It gets
        // Restart and the next one Cancel; answering Restart each time would run the program
        // without end.
        PressButton(r.window, offered.size() == 1 ? int(CRestartOptionsDlg::IDC_RESTART) : IDCANCEL);
        return IDOK;
    });
    ASSERT_TRUE(RunToEnd());
    // The run started by Restart may still be active when RunToEnd returns, so the messages are
    // pumped until it is over.
    ASSERT_TRUE(PumpUntil([this] { return !m_frame->Document().runStatus.Active(); }, 10000));
    EXPECT_EQ(m_frame->m_ProgramRun.m_run.runCounter, 2) << "Restart ran the program again";
    ASSERT_EQ(offered.size(), 2u);
    EXPECT_EQ(offered[0], CString("Re-Run the current program.\nPART7.OVK"));
    EXPECT_EQ(runStepsEnabled, (std::vector<bool>{true, true}));
    m_frame->Document().programFileName.Empty();
}

// Steps that complete at once go on within one step message only for a moment: a stop posted behind the
// first message is handled long before the end of a long master.
TEST_F(AutoRunTest, AStopReachesARunOfStepsThatCompleteAtOnce) {
    constexpr int kSteps = 20000;
    // The steps go straight into the list and skip AddFeature. The two codes alternate, and both
    // belong to steps that complete without waiting for the operator or the machine.
    for (int i = 0; i < kSteps; ++i)
        Program().steps->AddTail(
            NewStepRecord(m_frame->Document(), std::int16_t(i % 2 ? 731 : 730), "", 0, 'C', nullptr));
    CModalResponderScope scope([](CModalRequest&) -> INT_PTR { return IDOK; });
    m_frame->ProgramRun().OnFileRun();
    // The stop is posted and not sent, so it queues behind the first step message and is handled
    // only when that message gives control back.
    m_frame->PostMessage(WM_COMMAND, ID_STOP_AUTORUN);
    AfxPumpUntilIdle();
    EXPECT_EQ(m_frame->Document().runStatus.Value(), 0);
    // The results hold the steps that were run, so their number shows how far the run came before
    // the stop.
    const int done = int(StepCodes(m_frame->Document().GetProgramObject(1)).size());
    // A message's share is a moment of the host's time, so how many steps fit in it depends on the host's
    // speed; one step a message would have ended the run at the first or second step.
    EXPECT_GT(done, 2) << "more than one step a message";
    EXPECT_LT(done, kSteps) << "the stop came before the end";
}

// The next copy is above the counter and above every copy on disk, and the counter moves only once its copy
// is written.
TEST_F(AutoRunTest, ANumberedCopyNeverReplacesAnEarlierCopy) {
    const CString folder = SystemFolder() + "copies/";
    ASSERT_TRUE(AfxEnsureFolder(folder));
    m_frame->Document().programFileName = SystemFolder() + "PART8.OVK";
    const CString counter = folder + "PART8.txt";
    auto text = [](const CString& path) {
        const std::vector<BYTE> bytes = ReadWholeFile(path.c_str());
        return CString(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    };
    std::vector<CString> told;
    CModalResponderScope scope([&](CModalRequest& r) -> INT_PTR {
        told.push_back(r.text);
        return IDOK;
    });
    Program().SetHeaderA(folder, 0);
    EXPECT_EQ(m_frame->Program().SaveNumberedArchiveCopy(), 0);
    // With the switch off the function returns 0 before it touches the folder.
    EXPECT_FALSE(FileExists(counter)) << "switched off: not even the counter";

    Program().SetHeaderA(folder, 1);
    EXPECT_EQ(m_frame->Program().SaveNumberedArchiveCopy(), 1);
    EXPECT_TRUE(FileExists(folder + "PART8 1.ovk"));
    EXPECT_EQ(text(counter), "1");
    // The counter stands at 1 while copies 2 and 3 are already on disk. The higher of the two
    // counts, so the next copy is 4 and the counter jumps to 4.
    for (const char* copy : {"PART8 2.ovk", "PART8 3.ovk"}) WriteFileAtomically((folder + copy).c_str(), "old", 3);
    EXPECT_EQ(m_frame->Program().SaveNumberedArchiveCopy(), 1);
    EXPECT_TRUE(FileExists(folder + "PART8 4.ovk"));
    EXPECT_EQ(text(folder + "PART8 2.ovk"), "old");
    EXPECT_EQ(text(counter), "4");
    // Here the counter is ahead of the disk: 41 against copy 4 gives 42.
    WriteFileAtomically(counter.c_str(), "41", 2);
    EXPECT_EQ(m_frame->Program().SaveNumberedArchiveCopy(), 1);
    EXPECT_TRUE(FileExists(folder + "PART8 42.ovk"));
    EXPECT_EQ(text(counter), "42");

    // A folder where copy 43 would go: its save fails and the counter stays.
    ASSERT_TRUE(AfxEnsureFolder(folder + "PART8 43.ovk"));
    EXPECT_EQ(m_frame->Program().SaveNumberedArchiveCopy(), 0);
    EXPECT_EQ(text(counter), "42");
    // One message in the whole test: the switched-off call and the successful copies say nothing.
    EXPECT_EQ(told, std::vector<CString>{"File Not Created"});
    m_frame->Document().programFileName.Empty();
}

// With "Use Prog Viewer" the run opens the step viewer on its master program and selects each step it
// starts; the stop of a run closes it.
TEST_F(AutoRunTest, UnderUseProgViewerTheRunsStepViewerFollowsItsSteps) {
    // Steps that complete at once: the run comes to its end by itself.
    AddStep(600);
    // The id of the last step is kept to compare it with the viewer's selection at the end of the
    // run.
    const int id = int(AddStep(601)->GetUniqueId());
    for (bool use : {false, true}) {
        SCOPED_TRACE(use);
        m_frame->Settings().m_bUseProgViewer = use;
        // -1 stays in place when no viewer is found, which tells an absent viewer from an empty
        // one.
        int count = -1, selected = 0;
        // The viewer is looked at from inside the run, at its SPC file, when the last step has
        // been started and the viewer is still open.
        outputs.onSpcFile = [&] {
            if (CProgStepViewer* viewer = m_frame->m_pCommands->Edit().GetProgStepViewer()) {
                count = viewer->GetCount();
                selected = viewer->GetSelectedStep();
            }
        };
        outputs.calls.clear();
        ASSERT_TRUE(RunToEnd());
        // Shows that the outputs were reached. Without it the round without a viewer would also
        // pass if the hook had never run.
        ASSERT_FALSE(outputs.calls.empty()) << "the run ended";
        EXPECT_EQ(count, use ? 2 : -1) << "the master's two steps";
        if (use) { EXPECT_EQ(selected, id) << "the last step the run started"; }
        // The run is already over at this point; the stop command still has to close the viewer it
        // left open.
        m_frame->SendMessage(WM_COMMAND, ID_STOP_AUTORUN, 0);
        AfxPumpUntilIdle();
        EXPECT_EQ(m_frame->m_pCommands->Edit().GetProgStepViewer(), nullptr) << "the stop closes it";
    }
    m_frame->Settings().m_bUseProgViewer = FALSE;
}
