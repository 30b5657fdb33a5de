// The dispatch of master records in a run: what the results program receives, or which command is set
// up, for program steps by code and for features by kind and mode, and the features re-created from
// their stored values.
#include <gtest/gtest.h>
#include <cstring>
#include "autorunfixture.h"
#include "framework/core/tracelog.h"
#include "framework/gui/modal.h"
#include "ornvik/construct/constructids.h"
#include "ornvik/geometry/pcs.h"
#include "ornvik/geometry/wcs.h"
#include "ornvik/model/arraystorage.h"
#include "ornvik/model/attribkeys.h"
#include "ornvik/model/commandids.h"
#include "ornvik/model/dataarray.h"
#include "ornvik/model/faststartrun.h"
#include "framework/core/paths.h"
#include "framework/gui/filedialog.h"
#include "ornvik/model/featrecords.h"

// Builds master records by hand, hands them one at a time to the run's DispatchStep and checks
// what that changed: the results program, the session's command, the global system state, the
// status window or the trace log. No master program is walked here; Dispatch plays the part of the
// run, so a test chooses the order of the steps itself. A step either completes within the call or
// leaves the run waiting for hits or for the operator, and Dispatch returns which of the two
// happened. Much of the state is global and outlives a record, so tests set what they rely on
// first and several put it back at their end.
class AutoRunDispatchTest : public AutoRunFixture {
protected:
    void SetUp() override {
        AutoRunFixture::SetUp();
        // Several tests read OrnTrace.txt back, so general logging has to be on before the first
        // dispatch.
        systemState.logFlags.SetWord(LOG_GENERAL);
        m_frame->Document().EnsureProgramObject(2);
        // Any dispatch needs a run in progress; a status of 0 means the run has ended, which the
        // loop test checks.
        m_frame->Document().runStatus.Start(5);
    }
    void TearDown() override {
        // The master records are freed before the fixture takes the program down, so the results
        // must hold records of their own: a master record linked into them would be left dangling
        // here.
        for (ent_tp* r : m_records) delete r;
        AutoRunFixture::TearDown();
    }
    // A master record of the run, owned by the test.
    ent_tp* Record(int kind, char method) {
        auto* r = new ent_tp;
        r->kind = std::int16_t(kind);
        r->method = method;
        // The slot is the one current at this moment. A record made before a test changes the
        // coordinate system keeps the old slot.
        r->pcsSlot = CurrentPcsSlot;
        m_records.push_back(r);
        return r;
    }
    // Makes a program step on top of Record, which also takes ownership. The code and value are
    // narrowed to 16 bits, so -1 stays -1 but a value above 32767 would not survive.
    ent_tp* Step(int code, const CString& text = "", int value = 0) {
        ent_tp* r = Record(kKindStep, 'C');
        r->block.step.stepCode = std::int16_t(code);
        r->block.step.stepValue = std::int16_t(value);
        r->SetStepText(text);
        return r;
    }
    // Dispatches the record as the run's master step; whether the step completed at once.
    bool Dispatch(ent_tp* record) {
        // The flag is cleared first, otherwise a step that only waits would seem complete because
        // the one before it was.
        m_frame->m_ProgramRun.m_bStepComplete = 0;
        // The global master step has to name the same record as the argument, as it would in a
        // run.
        masterStep = record;
        m_frame->m_ProgramRun.DispatchStep(record);
        return m_frame->m_ProgramRun.m_bStepComplete != 0;
    }
    int LastCode() {
        // An empty program gives 0, which matches none of the expected codes, and back() is never
        // called on an empty vector.
        std::vector<int> codes = StepCodes(&Program());
        return codes.empty() ? 0 : codes.back();
    }
    // The list of steps may not exist before the first record, which counts as 0.
    int Count() { return Program().steps ? Program().steps->GetCount() : 0; }

    std::vector<ent_tp*> m_records;
};

TEST_F(AutoRunDispatchTest, ProgramStepsActAgainAndRecordThemselves) {
    struct Case {
        int code;
        const char* text;
        int recorded;  // the code the results receive, 0 for nothing
        // A plain function pointer: the lambdas capture nothing and can look only at global state,
        // not at the results program.
        bool (*check)();
    } cases[] = {
        {730, "", 730, [] { return systemState.generalFlags.TestBits(Bitflags::Metric); }},
        {731, "", 731, [] { return !systemState.generalFlags.TestBits(Bitflags::Metric); }},
        {720, "", 720, [] { return systemState.generalFlags.TestBits(Bitflags::Polar); }},
        {735, "", 735, [] { return systemState.generalFlags.TestBits(Bitflags::DMS); }},
        {740, "", 740, [] { return systemState.generalFlags.TestBits(Bitflags::Brief); }},
        {710, "", 710, [] { return systemState.tolerancingOn == 1; }},
        {711, "", 711, [] { return systemState.tolerancingOn == 0; }},
        {772, "", 772, [] { return (systemState.generalFlags.GetWord() & 0x780) == Bitflags::MMC; }},
        {770, "", 770, [] { return (systemState.generalFlags.GetWord() & 0x780) == Bitflags::Bilateral; }},
        {750, "Check the fixture", 750, [] { return true; }},
        {100, "", 0, [] { return !systemState.generalFlags.TestBits(Bitflags::PcsStatus); }},
        {500, "", 0, [] { return true; }},
        {713, "", 0, [] { return true; }},
    };
    // The order of the rows matters. 731 proves that it turns metric off because 730 has just
    // turned it on; 711 after 710 and 770 after 772 depend on each other in the same way.
    for (const Case& c : cases) {
        // Set again before each row so that code 100 has something to clear.
        systemState.generalFlags.SetBits(Bitflags::PcsStatus, true);
        const int before = Count();
        EXPECT_TRUE(Dispatch(Step(c.code, c.text))) << c.code;
        // For 770 and 772 the check masks with 0x780, bits 7 to 10, and compares the whole group,
        // so a bit left over from the other mode fails the row.
        EXPECT_TRUE(c.check()) << c.code;
        if (c.recorded) {
            EXPECT_EQ(LastCode(), c.recorded) << c.code;
            // Exactly one record more: a step that recorded itself twice would still pass the
            // check of the last code.
            EXPECT_EQ(Count(), before + 1) << c.code;
        } else {
            EXPECT_EQ(Count(), before) << c.code;
        }
    }
    // The text of step 750 is checked here because its row's check has no access to the program.
    EXPECT_EQ(Program().steps->GetTail() ? static_cast<ent_tp*>(Program().FindStep(750))->GetStepText() : CString(),
              CString("Check the fixture"));
}

TEST_F(AutoRunDispatchTest, AUsePcsStepOfTheWobbleSystemActivatesTheCopyKeptInTheProfile) {
    view_tp& table = PcsTable[kFirstNewPcsSlot];
    // Unit axes with the origin moved to 4 along the first axis give a system that cannot be
    // mistaken for a cleared one.
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) table.axes[i][j] = i == j ? 1.0 : 0.0;
    table.origin[0] = 4.0;
    ASSERT_TRUE(RotaryWcs.EstablishFromPcs(m_frame->Document().pcs, kFirstNewPcsSlot, 2));
    // The live system is wiped, so the origin of 4 and the axis row found after the dispatch can
    // only come from the kept copy.
    RotaryWcs = wcs_tp();
    const std::int16_t current = CurrentPcsSlot;
    EXPECT_TRUE(Dispatch(Step(140, "The Wobble Coordinate System is now active.", -1)));
    EXPECT_EQ(RotaryWcs.active, 1);
    EXPECT_EQ(RotaryWcs.origin[0], 4.0);
    // The axis row is the 2 passed to EstablishFromPcs above.
    EXPECT_EQ(RotaryWcs.axisRow, 2);
    // The wobble system becomes active beside the current slot and does not replace it.
    EXPECT_EQ(CurrentPcsSlot, current);
    EXPECT_EQ(LastCode(), 140);
    // Both the wobble system and the table are global and would reach the next test.
    RotaryWcs = wcs_tp();
    ResetPcsTable(false);
}

TEST_F(AutoRunDispatchTest, AnUnlistedStepCompletesWithATraceLineNamingItsCode) {
    for (int code : {304, 602, 751}) {
        const int before = Count();
        // An unknown code must still complete, or the run would stop at it for good; it just
        // leaves no record behind.
        EXPECT_TRUE(Dispatch(Step(code))) << code;
        EXPECT_EQ(Count(), before);
        EXPECT_NE(ReadLog("OrnTrace.txt").Find(FormatString("The program step of code %d is not available", code).c_str()), -1)
            << code;
    }
}

// The dispatch takes ranges of codes: the codes just beside a range are no step of it.
TEST_F(AutoRunDispatchTest, TheCodesBesideAListedRangeAreUnlisted) {
    // A range test that is one too wide would take a neighbour as a step and the trace line would
    // be missing. For example, 101, 102 and 105 are carried out in a later test, while 106 must be
    // refused.
    for (int code : {106, 722, 729, 737, 742, 774, 913, 929, 1076, 1936, 2304, 2456, 2595}) {
        EXPECT_TRUE(Dispatch(Step(code))) << code;
        EXPECT_NE(ReadLog("OrnTrace.txt").Find(FormatString("The program step of code %d is not available", code).c_str()), -1)
            << code;
    }
}

TEST_F(AutoRunDispatchTest, ALoopStepSetsItsTargetFromTheListing) {
    struct Case {
        // The target is the number after the first opening bracket, blanks skipped: "Loop ( 12 )
        // and (3)" gives 12. In "Loop )5(" nothing follows the opening bracket, so the target is
        // 0, the start of the program.
        const char* text;
        int target;
    } cases[] = {{"Loop to start", 0}, {"Loop (5)", 5}, {"Loop ( 12 ) and (3)", 12}, {"Loop )5(", 0}};
    for (const Case& c : cases) {
        // Started again for each row, since the answer No in the row before ended the run.
        m_frame->Document().runStatus.Start(5);
        std::vector<CString> asked;
        CModalResponderScope scope([&](CModalRequest& r) {
            asked.push_back(r.text);
            return INT_PTR(IDNO);
        });
        // The step does not complete, yet its target is already set: the listing is read even when
        // the operator declines to loop.
        EXPECT_FALSE(Dispatch(Step(901, c.text)));
        EXPECT_EQ(m_frame->m_ProgramRun.m_run.loopTarget, c.target) << c.text;
        // An assertion, because the next line reads the first entry.
        ASSERT_EQ(asked.size(), 1u);
        EXPECT_NE(asked[0].Find("Loop to beginning of program?"), -1);
        EXPECT_EQ(m_frame->Document().runStatus.Value(), 0) << "No ends the run";
    }
}

// A run the fast-start menu started saves under the name the start gave, in the inspection folder and
// without asking; its loop step asks the name of the next pass. Without such a name both ask as before.
TEST_F(AutoRunDispatchTest, TheSaveAndLoopStepsOfAFastStartRunUseTheNameOfTheStart) {
    const CString folder = systemState.inspectionDir.IsEmpty() ? AfxGetDefaultInspectionFolder() : systemState.inspectionDir;
    ASSERT_TRUE(AfxEnsureFolder(folder));
    std::vector<CString> dialogs;
    CString answer;
    // A file dialog is noted by the name it offers, any other window by its description, so an
    // unexpected question shows up in the list too. As long as no answer is set, each of them is
    // cancelled.
    CModalResponderScope scope([&](CModalRequest& r) -> INT_PTR {
        auto* files = dynamic_cast<CFileDialog*>(r.window);
        dialogs.push_back(files ? files->GetInitialFileName() : r.Describe());
        if (!files || answer.IsEmpty()) return IDCANCEL;
        files->SetSelectedPaths({answer});
        return IDOK;
    });
    fastStartRun.autoSaveFileName = "HOUSING A12345678.OVK";
    EXPECT_TRUE(Dispatch(Step(908)));
    EXPECT_TRUE(dialogs.empty()) << "nothing asked";
    EXPECT_TRUE(FileExists(PathJoin(folder, "HOUSING A12345678.OVK")));
    // After the save the document carries the full path, not just the bare name of the start.
    EXPECT_EQ(m_frame->Document().programFileName, PathJoin(folder, "HOUSING A12345678.OVK"));

    systemState.machineFlags.SetBits(CMMflags::FastStartMenus, true);
    answer = PathJoin(folder, "HOUSING A12345679.OVK");
    EXPECT_TRUE(Dispatch(Step(901, "Loop")));
    // The one dialog is the file dialog; the question about looping to the beginning, which the
    // loop test answers, would make it two.
    ASSERT_EQ(dialogs.size(), 1u) << "the next name is asked";
    EXPECT_EQ(dialogs[0], "HOUSING A12345678.OVK") << "offering the current one";
    EXPECT_EQ(fastStartRun.autoSaveFileName, "HOUSING A12345679.OVK");

    // Only the name is dropped and the fast-start flag stays on, so the next loop step shows that
    // the name decides whether a new one is asked.
    fastStartRun = CFastStartRun{};
    dialogs.clear();
    EXPECT_TRUE(Dispatch(Step(901, "Loop")));
    EXPECT_TRUE(dialogs.empty()) << "no name, no question";
    systemState.machineFlags.SetBits(CMMflags::FastStartMenus, false);
    answer.Empty();
    // The save dialog is cancelled because the answer is now empty, and the step completes all the
    // same: a refused save does not hold up the run.
    EXPECT_TRUE(Dispatch(Step(908)));
    EXPECT_EQ(dialogs.size(), 1u) << "a run of its own asks where to save";
}

TEST_F(AutoRunDispatchTest, TheUnitsFieldFollowsTheProgramsUnit) {
    // Metric comes first and inches second, so the second pass also shows that the field is built
    // from the current unit and not from the earlier one.
    for (bool metric : {true, false}) {
        systemState.generalFlags.SetBits(Bitflags::Metric, metric);
        EXPECT_TRUE(Dispatch(Step(1063)));
        const ent_tp* field = static_cast<const ent_tp*>(Program().steps->GetTail());
        EXPECT_EQ(field->GetStepCode(), 1063);
        EXPECT_NE(field->description.Find(metric ? "MM" : "IN"), -1) << field->description;
    }
}

TEST_F(AutoRunDispatchTest, PrintStepsResetTheReportFiltersBetweenThem) {
    CModalResponderScope scope([](CModalRequest&) { return INT_PTR(IDCANCEL); });
    systemState.tolerancingOn = 1;
    for (int code : {922, 923, 927}) {
        EXPECT_TRUE(Dispatch(Step(code))) << code;
        // A filter left on by one report would quietly shorten the next, so each of the three must
        // be off again after every print step.
        EXPECT_EQ(systemState.reportOotOnly, 0) << code;
        EXPECT_EQ(systemState.reportTaggedOnly, 0) << code;
        EXPECT_EQ(systemState.reportSpcOnly, 0) << code;
    }
    EXPECT_EQ(StepCodes(&Program()).back(), 927);
    // Set again because the steps of the loop may have changed it; only then does the 0 below
    // belong to 922.
    systemState.tolerancingOn = 1;
    Dispatch(Step(922));
    EXPECT_EQ(systemState.tolerancingOn, 0) << "after 922 tolerancing is off";
}

// A run prints on the default printer, without a dialog: the order the report is printed from shows it.
TEST_F(AutoRunDispatchTest, TheOrderedReportStepPrintsTheOrderTheProgramKeeps) {
    CModalResponderScope scope([](CModalRequest&) { return INT_PTR(IDCANCEL); });
    AddTestPoint();
    // Read straight after the point is added, while it is still the last record of the list.
    const auto point = std::uint32_t(static_cast<ent_tp*>(Program().steps->GetTail())->GetUniqueId());
    EXPECT_TRUE(Dispatch(Step(1017)));
    EXPECT_EQ(LastCode(), 1017);
    EXPECT_TRUE(m_frame->Document().reportState.order.Entries().empty()) << "no order kept, nothing printed";
    Program().CreateHeaderStep();
    ent_tp* header = Program().GetHeaderStep();
    // The order is kept among the header's attributes, and a header may have none yet.
    if (!header->attributes) header->CreateDataArray();
    CUintArrayStorage order;
    // The id of the feature sits in the upper 16 bits of an entry and the lower 16 stay 0: id 3
    // would be stored as 0x30000.
    order.values.push_back(DWORD(point << 16));
    // The values were pushed directly into the vector, so the count is brought into line before
    // the array is handed to the header.
    order.UpdateCount();
    header->attributes->SetUintArrayStorage(order);
    EXPECT_TRUE(Dispatch(Step(1017)));
    EXPECT_EQ(m_frame->Document().reportState.order.Entries(), std::vector<std::uint32_t>{point << 16});
}

TEST_F(AutoRunDispatchTest, AnOriginEstablishingPcs1BeforeThePartIsLocatedWaitsForTheTarget) {
    CModalResponderScope scope([](CModalRequest&) { return INT_PTR(IDOK); });
    // The wait applies to the system numbered 1, on a part not yet located, in a DCC run; the test
    // sets up these three conditions together.
    PcsTable[CurrentPcsSlot].number = 1;
    m_frame->Document().partLocated = 0;
    m_frame->m_ProgramRun.m_bDccRun = TRUE;
    EXPECT_FALSE(Dispatch(Step(137)));
    // The trace confirms the return value: the step was not reported complete behind the flag.
    EXPECT_EQ(ReadLog("OrnTrace.txt").Find("Auto-Step Complete"), -1);
    // Only this condition changes before the second dispatch, so it alone accounts for the
    // different outcome.
    m_frame->Document().partLocated = 1;
    EXPECT_TRUE(Dispatch(Step(137))) << "once located the origin completes";
    m_frame->m_ProgramRun.m_bDccRun = FALSE;
    PcsTable[CurrentPcsSlot].number = 0;
}

TEST_F(AutoRunDispatchTest, FeaturesSetUpTheirCommandByKindAndMode) {
    CModalResponderScope scope([](CModalRequest&) { return INT_PTR(IDNO); });
    struct Case {
        int kind;
        char method;
        int command;
    } cases[] = {
        {kKindPoint, 'A', ID_MATH_AVERAGE},        {kKindPoint, 'H', ID_MATH_MAXIMUM},
        {kKindPoint, 'L', ID_MATH_MINIMUM},        {kKindDistance, 'd', ID_MATH_DIAMETER_AVERAGING},
        {kKindDistance, 's', ID_MATH_SPREAD},      {kKindDistance, 'C', ID_CONSTRUCT_DISTANCE},
        {kKindDistance, 'x', ID_CONSTRUCT_EXT_DISTANCE},
    };
    for (const Case& c : cases) {
        // A neutral prompt replaces the text of the row before, so a "Measure" found afterwards
        // would come from this row.
        m_frame->ShowPrompt("before");
        m_frame->Document().runStatus.Start(5);
        // Whether the step completes is left open here; the row is about the command it selects.
        Dispatch(Record(c.kind, c.method));
        EXPECT_EQ(m_frame->Document().session.command, c.command) << c.kind << " " << c.method;
        EXPECT_EQ(m_frame->m_StatusWnd.GetStatusText().Find("Measure"), -1) << "no measure command";
    }
}

// A probed point is measured again with the code of its own first hit, whatever the step before it left:
// a point of a plane or of no direction is compensated as it was, not along the axis of its move.
TEST_F(AutoRunDispatchTest, AProbedPointTakesTheCodeOfItsOwnFirstHit) {
    CModalResponderScope noStylusManager([](CModalRequest&) { return INT_PTR(IDNO); });
    const struct {
        int methodId;
        char code;
        int command;
    } cases[] = {{0, '8', ID_MEASURE_POINT},
                 {0, 'A', ID_MEASURE_POINT},
                 {0, '5', ID_MEASURE_POINT},
                 {ID_MEASURE_IR_POINT, 'B', ID_MEASURE_IR_POINT},
                 {ID_MEASURE_OR_POINT, 'D', ID_MEASURE_OR_POINT}};
    for (const auto& c : cases) {
        ent_tp* point = Record(kKindPoint, 'M');
        // This flag marks the feature as one to be probed again rather than re-created from its
        // stored values.
        point->flags.SetBits(Bitflags::TaughtPath, true);
        point->methodId = c.methodId;
        point->plane = c.code;
        point->hits = new CObList;
        auto* hit = new hit_tp;
        hit->direction = c.code;
        point->hits->AddTail(hit);
        // '2' is the code a previous step might leave behind. No case uses it, so a match below
        // must come from the point itself.
        systemState.approachDir1 = '2';
        EXPECT_FALSE(Dispatch(point));
        EXPECT_EQ(m_frame->Document().session.command, c.command) << c.code;
        EXPECT_EQ(systemState.approachDir1, c.code);
    }
}

TEST_F(AutoRunDispatchTest, AnOvalSlotWaitsForItsSixHitsWithoutAMeasureCommand) {
    ent_tp* slot = Record(kKindSlot, 'O');
    slot->flags.SetBits(Bitflags::TaughtPath, true);
    slot->plane = '3';
    EXPECT_FALSE(Dispatch(slot));
    EXPECT_EQ(m_frame->Document().session.command, ID_OVAL_SLOT);
    // Six hits are needed although the prompt counts to 3, because the slot is taken in groups and
    // the first is "Rad 1".
    EXPECT_EQ(m_frame->Document().session.requiredHits, 6);
    EXPECT_EQ(m_frame->Document().session.hitsTaken, 0);
    // This prompt names the hit to take next and starts at 1/3, unlike the capture prompts of the
    // six-point system, which count the hits taken and start at 0/3.
    EXPECT_EQ(m_frame->m_StatusWnd.GetStatusText(), CString("Measure Oval/Slot [ Rad 1 (1/3) ]"));
}

TEST_F(AutoRunDispatchTest, ASixPointPcsProbesItsOrientationFromItsAttributeOrMinusZ) {
    CModalResponderScope scope([](CModalRequest&) { return INT_PTR(IDNO); });
    // The one-step command records method 'P' with its directions; older steps may carry neither.
    const struct {
        char method;
        int orient;
        const char* prompt;
    } cases[] = {{'M', -1, "Capture Orient -Z Data Points (0/3)"}, {'P', 3, "Capture Orient +X Data Points (0/3)"}};
    for (const auto& c : cases) {
        ent_tp* pcs = Record(kKindSixPoint, c.method);
        pcs->flags.SetBits(Bitflags::TaughtPath, true);
        pcs->pointCount = 6;
        // An orient of -1 leaves the record without the attribute, and the prompt then falls back
        // to -Z; the stored value 3 gives +X.
        if (c.orient >= 0) {
            pcs->attributes = new CDataArray;
            pcs->attributes->SetBasicInt(kKeySixPoint1, c.orient);
        }
        // The prompt shows the number of hits taken, so a count left over would change its 0/3.
        m_frame->Document().session.hitsTaken = 0;
        EXPECT_FALSE(Dispatch(pcs)) << "the step waits for its hits";
        EXPECT_EQ(m_frame->Document().session.command, ID_ONE_STEP_PCS) << c.method;
        EXPECT_EQ(m_frame->Document().session.requiredHits, 6) << c.method;
        EXPECT_EQ(m_frame->m_StatusWnd.GetStatusText(), CString(c.prompt));
    }
}

TEST_F(AutoRunDispatchTest, AStoredLineWithoutLengthIsNotRecreated) {
    ent_tp* line = Record(kKindLine, 'N');
    // The ends differ by 5e-8, which is not zero: the line has to be refused by a tolerance, as a
    // comparison for equality would let it through.
    const double start[3] = {1.0, 2.0, 3.0}, end[3] = {1.0 + 5e-8, 2.0, 3.0};
    std::memcpy(line->block.line.start, start, sizeof start);
    std::memcpy(line->block.line.end, end, sizeof end);
    const int before = Count();
    // A refused line must leave no row in the result window either, so both counts are taken.
    const int rows = m_frame->m_ResultWin.GetCount();
    m_frame->ProgramRun().RecreateStoredFeature(line);
    EXPECT_EQ(Count(), before);
    EXPECT_EQ(m_frame->m_ResultWin.GetCount(), rows);

    // The same record, now 1.0 long, is accepted, which shows that its length was the only
    // obstacle.
    line->block.line.end[0] = 2.0;
    m_frame->ProgramRun().RecreateStoredFeature(line);
    ASSERT_EQ(Count(), before + 1);
    EXPECT_EQ(static_cast<ent_tp*>(Program().steps->GetTail())->kind, kKindLine);
}

TEST_F(AutoRunDispatchTest, AnSpcStepWritesOnlyTheFileNameItsBlockHolds) {
    struct Case {
        // Only the part after the last separator counts, whether slash or backslash:
        // "/etc/cron.d/LOT4.SPC" writes "LOT4.SPC". Folders in the stored text never choose where
        // the file goes.
        const char* stored;
        const char* written;  // null: nothing written
    } cases[] = {{"LOT4.SPC", "spc LOT4.SPC"},
                 {"C:\\DATA\\..\\..\\LOT4.SPC", "spc LOT4.SPC"},
                 {"/etc/cron.d/LOT4.SPC", "spc LOT4.SPC"},
                 {"", nullptr}};
    for (const Case& c : cases) {
        ent_tp* step = Step(909);
        // The name is copied without its terminator, so the zeroed field supplies it and no bytes
        // of an earlier value follow the name.
        std::memset(step->block.step.spcFile, 0, sizeof step->block.step.spcFile);
        std::memcpy(step->block.step.spcFile, c.stored, std::strlen(c.stored));
        outputs.calls.clear();
        // The step completes with an empty name as well; it just writes nothing.
        EXPECT_TRUE(Dispatch(step)) << c.stored;
        if (c.written) {
            ASSERT_EQ(outputs.calls.size(), 1u) << c.stored;
            EXPECT_EQ(outputs.calls[0], CString(c.written));
        } else {
            EXPECT_TRUE(outputs.calls.empty());
        }
    }
    // A field filled to its end is read no further than the field.
    ent_tp* full = Step(909);
    // No terminator is left in the field, so its size is the only thing that ends the name.
    std::memset(full->block.step.spcFile, 'A', sizeof full->block.step.spcFile);
    outputs.calls.clear();
    Dispatch(full);
    ASSERT_EQ(outputs.calls.size(), 1u);
    // The 4 is the length of "spc " in front of the name; a longer result would mean that memory
    // behind the field was read.
    EXPECT_EQ(outputs.calls[0].GetLength(), int(4 + sizeof full->block.step.spcFile));
}

TEST_F(AutoRunDispatchTest, AUserPromptWaitsAndTheNextStepMessageClosesIt) {
    EXPECT_FALSE(Dispatch(Step(755, "Load the next part")));
    ASSERT_NE(m_frame->m_ProgramRun.m_pUserPromptDlg, nullptr);
    // The step is recorded as soon as the prompt opens, not when the operator closes it.
    EXPECT_EQ(LastCode(), 755);
    // Stands for the operator's answer: the message for the next step finds the step complete and
    // takes the window down.
    m_frame->m_ProgramRun.m_bStepComplete = 1;
    m_frame->ProgramRun().OnAutoStep();
    EXPECT_EQ(m_frame->m_ProgramRun.m_pUserPromptDlg, nullptr);
}

// A result step is evaluated again on the results' last feature, deleted ones skipped; a kind other than
// the stored one records nothing; both complete.
TEST_F(AutoRunDispatchTest, ResultStepsEvaluateTheLastFeatureThatIsNotDeleted) {
    CModalResponderScope scope([](CModalRequest&) { return INT_PTR(IDOK); });
    auto* plane = new ent_tp;
    plane->kind = kKindPlane;
    plane->plane = '2';
    plane->method = 'M';
    plane->pcsSlot = CurrentPcsSlot;
    plane->featureNumber = ++m_frame->Document().lastFeatureNumber;
    plane->AssignUniqueId(m_frame->Document().runStatus.Active());
    plane->block.line.end[2] = 1.0;
    plane->hits = new CObList;
    for (const double z : {-0.0005, 0.0, 0.0007}) {
        auto* h = new hit_tp;
        // Gives the points (0, 0, -0.0005), (5, 0, 0) and (0, 5, 0.0007), which do not lie on one
        // line. With the normal along Z their heights spread over 0.0007 + 0.0005 = 0.0012, the
        // flatness expected below.
        h->point[0] = z == 0.0 ? 5.0 : 0.0;
        h->point[1] = z > 0.0 ? 5.0 : 0.0;
        h->point[2] = z;
        plane->hits->AddTail(h);
    }
    m_frame->AddFeature(plane);
    auto* gone = new ent_tp;
    gone->kind = kKindPoint;
    // The deleted point comes after the plane, so an evaluation that simply took the last record
    // would pick a point, which has no flatness.
    gone->flags.SetBits(Bitflags::Deleted, true);
    m_frame->AddFeature(gone);

    const int before = Count();
    EXPECT_TRUE(Dispatch(Step(303, "Flatness")));
    ASSERT_EQ(LastCode(), 303);
    EXPECT_NEAR(static_cast<ent_tp*>(Program().steps->GetTail())->location[0], 0.0012, 1e-12);
    ent_tp* parallel = Step(325);
    // The step asks for a line but the last feature is still the plane, so it must complete
    // without a record.
    parallel->block.step.subKind = kKindLine;
    EXPECT_TRUE(Dispatch(parallel));
    // The one new record is the flatness; the second step has added nothing.
    EXPECT_EQ(Count(), before + 1);
}

// The coordinate-system steps build their system again through the same operations and record their steps.
TEST_F(AutoRunDispatchTest, CoordinateSystemStepsBuildTheirSystemAgain) {
    CModalResponderScope scope([](CModalRequest&) { return INT_PTR(IDOK); });
    // The table is cleared so that the step of code 138 is the first to establish a system, which
    // is what marks the part as located.
    ResetPcsTable(false);
    m_frame->Document().partLocated = 0;
    EXPECT_TRUE(Dispatch(Step(138)));
    EXPECT_NE(Program().FindStep(138), nullptr);
    EXPECT_TRUE(PcsRecord(CurrentPcsSlot).IsComplete());
    EXPECT_EQ(m_frame->Document().partLocated, 1) << "nothing was established before";

    ent_tp* translate = Step(101);
    translate->location[0] = 1.0;
    translate->location[1] = 2.0;
    translate->location[2] = 3.0;
    const std::int16_t before = CurrentPcsSlot;
    EXPECT_TRUE(Dispatch(translate));
    EXPECT_EQ(LastCode(), 101);
    // The translation builds its system in another slot and leaves the earlier one as it was, so
    // records that refer to the old slot keep their meaning.
    ASSERT_NE(CurrentPcsSlot, before);
    double origin[3];
    // The point (1, 2, 3) is the new origin, so seen from the new system it must come out as (0,
    // 0, 0).
    McsToPcs(origin, translate->location, CurrentPcsSlot, 1);
    for (double v : origin) EXPECT_NEAR(v, 0.0, 1e-12);

    ent_tp* rotate = Step(102);
    rotate->location[2] = 0.5;
    EXPECT_TRUE(Dispatch(rotate));
    EXPECT_EQ(LastCode(), 102);

    auto* circle = new ent_tp;
    circle->kind = kKindCircle;
    circle->plane = '2';
    circle->block.circle.normal[2] = 1.0;
    circle->block.circle.radius = 0.25;
    circle->block.circle.sizeMode = '6';
    m_frame->AddFeature(circle);
    auto* gone = new ent_tp;
    gone->kind = kKindSphere;
    // A deleted sphere of radius 4 follows the circle of radius 0.25; if it were not skipped, the
    // recorded offsets would show its size instead.
    gone->block.circle.radius = 4.0;
    gone->flags.SetBits(Bitflags::Deleted, true);
    m_frame->AddFeature(gone);
    ent_tp* toFeature = Step(105);
    // Two option bits, 0x900 together, ask for a shift by the feature's size along two axes at
    // once: plus on the first, minus on the second, none on the third.
    toFeature->block.step.gdtInt[0] = 0x100 | 0x800;
    EXPECT_TRUE(Dispatch(toFeature));
    ASSERT_EQ(LastCode(), 105);
    const ent_tp* recorded = static_cast<ent_tp*>(Program().steps->GetTail());
    const double size = circle->GetSize(true);
    // With a size of 0 the two signed comparisons below would hold for any direction and prove
    // nothing.
    ASSERT_GT(size, 0.0);
    EXPECT_DOUBLE_EQ(recorded->location[0], size);
    EXPECT_DOUBLE_EQ(recorded->location[1], -size);
    EXPECT_DOUBLE_EQ(recorded->location[2], 0.0);
    ResetPcsTable(false);
}
