// The program steps the main window records for its commands: code, value, mode and listing of each
// group of commands, the listing of results, what PCS 1 does to the taught paths, and the step block as
// the part-program file stores it.
#include <gtest/gtest.h>
#include <algorithm>
#include <cstring>
#include <initializer_list>
#include <vector>
#include "apptest.h"
#include "framework/core/file.h"
#include "framework/core/stringtable.h"
#include "framework/gui/modal.h"
#include "ornvik/geometry/pcs.h"
#include "ornvik/machine/records/pmacarray.h"
#include "ornvik/machine/records/pmacpt.h"
#include "ornvik/model/enttp.h"
#include "ornvik/model/featurefactory.h"
#include "ornvik/model/file.h"
#include "ornvik/model/mainobject.h"
#include "ornvik/model/systemstate.h"

namespace {
// Creates program steps from command numbers and checks the record, its listing and the effects on
// the document. Each test starts with PCS 1 in slot 9 and PCS 2 in slot 10, the latter current,
// and with fixed decimals for both units, since listings depend on them. Program object 1 receives
// the new steps, while program object 2 is the master that a simulated run replays through
// masterStep. Establishing PCS 1 takes one of two ways: outside a run it converts the taught
// paths, and in a DCC run it targets the next taught point. The file test compares step blocks
// with bytes laid out by hand.
constexpr std::int16_t kPcs1Slot = 9, kPcs2Slot = 10;

// Counts 0 while there is no program object or it has no list yet, so a test can take its starting
// count before the first step.
int StepCount(const MainWnd& wnd) {
    const MainObject* program = wnd.Document().GetProgramObject(1);
    return program && program->steps ? program->steps->GetCount() : 0;
}

// Two points, the first 0.2 above the second, both given in slot 0. The caller hands the new array
// to a step.
CPmacArray* TaughtPath(double x, double y, double z) {
    auto* path = new CPmacArray;
    path->AddSO(x, y, z + 0.2, 0.0, 0, 1);
    path->AddMP(x, y, z, 0.0, 0, 1);
    return path;
}

// Copies the bytes in the machine's own order without needing an aligned offset; the caller keeps
// the offset plus the size within the block. T matters: a plain literal would write four bytes, so
// two-byte fields name std::int16_t.
template <typename T>
void Put(std::vector<BYTE>& block, size_t offset, T value) {
    std::memcpy(block.data() + offset, &value, sizeof value);
}

// Finds the block as one unbroken run of bytes at any position; a single differing byte makes the
// search fail.
bool Contains(const std::vector<BYTE>& bytes, const std::vector<BYTE>& block) {
    return std::search(bytes.begin(), bytes.end(), block.begin(), block.end()) != bytes.end();
}
}  // namespace

class StepFactoryTest : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        ASSERT_NE(Start(), nullptr);
        // PCS 1 lies shifted and PCS 2 is current.
        for (std::int16_t slot : {kPcs1Slot, kPcs2Slot}) {
            // Gives X origins of 10 for slot 9 and 11 for slot 10, so a conversion with the wrong
            // slot shows.
            PcsTable[slot].origin[0] = 1.0 + slot;
            PcsTable[slot].origin[1] = -2.0;
            // The slot and the number differ: slot 9 holds number 1 and slot 10 number 2. Listings
            // show the number.
            PcsTable[slot].number = std::int16_t(slot - kPcs1Slot + 1);
            PcsTable[slot].SetComplete();
        }
        HighestPcsSlot = LatestPcsSlot = CurrentPcsSlot = kPcs2Slot;
        PcsNumberCounter = 2;
        // The precision tables are global, so their first entries are saved here and put back in
        // TearDown.
        m_savedInch = inchPrecision[0];
        m_savedMetric = metricPrecision[0];
        inchPrecision[0] = 4;
        metricPrecision[0] = 3;
    }
    void TearDown() override {
        if (m_frame) m_frame->Document().runStatus.Clear();
        // Cleared before program object 2 is deleted below, because it can point to a step in that
        // program.
        masterStep = nullptr;
        inchPrecision[0] = m_savedInch;
        metricPrecision[0] = m_savedMetric;
        if (m_frame) m_frame->Document().DeleteProgramObject(2);
        ResetPcsTable(false);
        AppTest::TearDown();
    }

    // A master whose step 100 is being replayed, the records given after it; the replayed step.
    ent_tp* MasterReplayingPcs1(std::initializer_list<ent_tp*> after) {
        // Builds the master as the replayed step followed by the given records in their order. The
        // list holds the pointers passed in, so the records have to be allocated with new.
        MainObject* master = m_frame->Document().EnsureProgramObject(2);
        if (!master->steps) master->steps = new CObList;
        auto* replayed = new ent_tp;
        replayed->kind = kKindStep;
        // 100 is also the code that command 1115 records, so the replayed step matches the step
        // the tests then create.
        replayed->block.step.stepCode = 100;
        master->steps->AddTail(replayed);
        for (ent_tp* s : after) master->steps->AddTail(s);
        return replayed;
    }

    int m_savedInch = 0, m_savedMetric = 0;
};

TEST_F(StepFactoryTest, EachGroupOfCommandsMakesItsStep) {
    struct Case {
        UINT command;
        // What it means depends on the command: a variant, a slot, a number or a measured result.
        // For 1118 it is added to the code, so 3 gives 133 and 8 gives 138.
        double value;
        // Becomes the listing for the rows that give one, such as a comment or a file path; the
        // other rows expect a listing made by the program.
        const char* text;
        std::int16_t code;
        // An empty text is a valid result: the step is still made and numbered, as with 1118 and
        // value 0.
        const char* listing;
        // Only some commands keep their value here. 1213 stores the slot it switches to, while
        // 1115 lists the PCS number and stores 0.
        std::int16_t stepValue;
        char mode;
    } cases[] = {
        {1118, 3, "", 133, "X Y Origin Set", 0, 'C'},
        {1118, 0, "", 130, "", 0, 'C'},
        {1118, 8, "", 138, "", 0, 'C'},
        {1118, 7, "", 137, "X Y Z Origin Set", 0, 'C'},
        {1116, 2, "", 110, "Z Axis Oriented", 0, 'C'},
        {1116, 3, "", 110, "", 0, 'C'},
        {1117, 0, "", 120, "Y / Z Axes Aligned", 0, 'C'},
        {1213, 0, "", 140, "MCS now being used", 0, 'C'},
        {1213, kPcs2Slot, "", 140, "PCS 2 now being used.", kPcs2Slot, 'C'},
        {1213, -1, "", 140, "The Wobble Coordinate System is now active.", -1, 'C'},
        {1115, kPcs2Slot, "", 100, "PCS 2 Established", 0, 'C'},
        {1360, kPcs1Slot, "", 101, "PCS 1 Established", 0, 'C'},
        {10044, kPcs2Slot, "", 102, "PCS 2 Established", 0, 'C'},
        {295, kPcs2Slot, "", 105, "PCS 2 Established", 0, 'C'},
        {40212, 0, "", 104, "", 0, 'C'},
        {1294, 0, "", 138, "Set ICS to PCS", 0, 'C'},
        {1597, 4, "", 139, "Recalled FCS 4 and established as PCS 2.", 4, 'C'},
        {59205, 3, "FCS 3 updated", 143, "FCS 3 updated", 3, 'C'},
        {59157, 2, "", 452, "WCS Established", 2, 'C'},
        {2888, 0, "", 2888, "Established a 6-Point PCS (#2).", 0, 'C'},
        {190, 0, "", 142, "The Wobble Coordinate System is now deactivated.", 0, 'C'},
        {1646, 0, "", 600, "Return to Clear-to-Load Staging Position.", 0, 'C'},
        {1647, 0, "", 600, "Move to Robot Staging area to begin.", 0, 'C'},
        {1426, 0, "", 602, "Sends a signal out the I/O Channel when a Out-of-Tolerance condition exists.", 0, 'C'},
        {1194, 0, "", 710, "Tolerancing On", 0, 'C'},
        {1190, 0, "", 730, "Switched To MM", 0, 'C'},
        {1197, 0, "", 741, "Switched To Long", 0, 'C'},
        {1148, 0, "Check the clamp", 750, "Check the clamp", 0, 'C'},
        {10208, 0, "Load the part", 755, "Load the part", 0, 'C'},
        {1297, 0, "", 760, "Deleted", 0, 'C'},
        {1231, 0, "", 772, "Format is MMC", 0, 'C'},
        {10120, 5, "", 901, "Loop to # 5", 0, 'C'},
        {1645, 0, "", 912, "Set Auto Cycle Mode to Off.", 0, 'C'},
        {203, 0, "", 927, "Print out all Print Exceptions, SPC and Out of Tolerance.", 0, 'C'},
        {642, 0, "", 928, "Print out Concise Report.", 0, 'C'},
        {CCadPart::ID_IMPORT_IGES, 0, "/parts/block.igs", 950, "/parts/block.igs", 0, 'I'},
        {2722, 0, "", 1017, "Print out the Ordered Report.", 0, 'C'},
        {2446, 0, "", 1931, "Rotate the CAD Model -90° in the XY Plane.", 0, 'C'},
        {2454, 0, "", 2454, "Rotate the CAD Model 180° about the Y AXis.", 0, 'C'},
        {2593, 0, "", 2593, "Mirror the CAD Model about the Y Axis.", 0, 'C'},
        {2790, 0, "", 2790, "Bolt Hole Variable Parameter", 0, 'C'},
        {10633, 0.00123, "", 303, "Flatness=0.0012", 0, 'C'},
        {10640, 0.5, "", 326, "Perpendicularity=0.5000", 0, 'C'},
    };
    // The new step must carry exactly these flags. Metric is not among them, so the results in the
    // table are listed in inches with four decimals.
    systemState.generalFlags.SetWord(Bitflags::Polar | Bitflags::Bilateral);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "command " << c.command << ", value " << c.value);
        // Taken anew for each case, because every case appends a step and the counters go on from
        // the one before.
        const int steps = StepCount(*m_frame), results = m_frame->m_ResultWin.GetCount();
        const std::int16_t last = m_frame->Document().lastFeatureNumber, count = m_frame->Document().featureCount;
        ent_tp* step = m_frame->Program().CreateCommandFeature(c.command, c.value, c.text);
        ASSERT_NE(step, nullptr);
        EXPECT_EQ(step->kind, kKindStep);
        EXPECT_EQ(step->GetStepCode(), c.code);
        EXPECT_EQ(step->block.step.stepValue, c.stepValue);
        EXPECT_EQ(step->GetStepText(), c.listing);
        EXPECT_EQ(step->method, c.mode);
        EXPECT_EQ(step->flags.GetWord(), DWORD(Bitflags::Polar | Bitflags::Bilateral));
        EXPECT_EQ(step->featureNumber, last + 1);
        EXPECT_EQ(m_frame->Document().featureCount, count + 1);
        EXPECT_EQ(m_frame->m_nLastCommand, int(c.command));
        EXPECT_EQ(StepCount(*m_frame), steps + 1);
        EXPECT_EQ(step, m_frame->Document().GetProgramObject(1)->steps->GetTail()) << "appended";
        EXPECT_EQ(m_frame->m_ResultWin.GetCount(), results) << "the caller outputs it";
    }
    // Longer than the text field. The expected text is one character shorter than kStepTextLength.
    const CString longText('c', 100);
    ent_tp* comment = m_frame->Program().CreateCommandFeature(1148, 0, longText);
    ASSERT_NE(comment, nullptr);
    EXPECT_EQ(comment->GetStepText(), longText.Left(kStepTextLength - 1));
}

TEST_F(StepFactoryTest, ACommandWithoutAStepMakesAndOutputsNothing) {
    for (UINT command : {10638u, 10636u, 1u, 4242u}) {
        SCOPED_TRACE(command);
        // The number, the steps and the results are all compared, because a refused command must
        // not use up a feature number.
        const int steps = StepCount(*m_frame), results = m_frame->m_ResultWin.GetCount();
        const std::int16_t last = m_frame->Document().lastFeatureNumber;
        EXPECT_EQ(m_frame->Program().CreateCommandFeature(command, 1.0, "text"), nullptr);
        EXPECT_EQ(StepCount(*m_frame), steps);
        EXPECT_EQ(m_frame->Document().lastFeatureNumber, last);
        EXPECT_EQ(m_frame->m_ResultWin.GetCount(), results);
    }
}

TEST_F(StepFactoryTest, AStepCodeWithBit15IsNotNumbered) {
    AddTestPoint();
    const std::int16_t last = m_frame->Document().lastFeatureNumber, count = m_frame->Document().featureCount;
    // 0x8000 | 1061 is 0x8425, which as a signed 16-bit value is -31707. The cast is needed
    // because the value does not fit as a positive one.
    const auto unnumbered = std::int16_t(0x8000 | 1061);
    ent_tp* step = m_frame->AddFeature(NewStepRecord(m_frame->Document(), unnumbered, "Drawing", 0, 'C', nullptr));
    ASSERT_NE(step, nullptr);
    // The step gets number 0, and neither the last number nor the feature count moves, so the next
    // numbered feature follows without a gap.
    EXPECT_EQ(step->featureNumber, 0);
    EXPECT_EQ(m_frame->Document().lastFeatureNumber, last);
    EXPECT_EQ(m_frame->Document().featureCount, count);
}

// Results are listed in the program's unit with the first precision column of that unit.
TEST_F(StepFactoryTest, AResultIsListedInTheProgramsUnitAndPrecision) {
    struct Case {
        bool metric;
        // Only the column of the current unit counts. In the rows with 0 or 21 decimals for that
        // unit the listing falls back to "0.0", whatever the other column holds.
        int inch, metricDecimals;
        const char* listing;
    } cases[] = {
        {true, 2, 4, "Flatness=0.0312"},
        {true, 4, 0, "Flatness=0.0"},
        {true, 4, 21, "Flatness=0.0"},
        {false, 4, 1, "Flatness=0.0012"},
        {false, 0, 4, "Flatness=0.0"},
        {false, 6, 1, "Flatness=0.001230"},
        {false, 21, 4, "Flatness=0.0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.listing);
        systemState.generalFlags.SetBits(Bitflags::Metric, c.metric);
        inchPrecision[0] = c.inch;
        metricPrecision[0] = c.metricDecimals;
        // The value is given in inches: 0.00123 * 25.4 = 0.031242, listed as 0.0312 with four
        // metric decimals. In inches it is 0.0012 with four decimals and 0.001230 with six.
        ent_tp* step = m_frame->Program().CreateCommandFeature(10633, 0.00123, "");
        ASSERT_NE(step, nullptr);
        EXPECT_EQ(step->GetStepText(), c.listing);
        // The result appears in the text only; this integer field stays 0.
        EXPECT_EQ(step->block.step.stepValue, 0);
    }
    systemState.generalFlags.SetBits(Bitflags::Metric, false);
    inchPrecision[0] = 4;
    // The two numbers are the features the runout relates; the listing names each with its kind.
    // 0.00051 becomes 0.0005 at four decimals.
    ent_tp* runout = m_frame->Program().CreateCommandFeature(969, 0.00051, "", {3, 7});
    ASSERT_NE(runout, nullptr);
    EXPECT_EQ(runout->GetStepCode(), 969);
    EXPECT_EQ(runout->GetStepText(), "Runout #3 Plane to #7 Cylinder (Datum)=0.0005");
}

// The pivot feature is the one whose unique id the last geometric feature holds in its step value.
TEST_F(StepFactoryTest, APivotNamesThePivotFeatureAndTheAxis) {
    AddTestPoint();
    ent_tp* pivot = static_cast<ent_tp*>(m_frame->Document().GetProgramObject(1)->steps->GetTail());
    AddTestPoint();
    auto* last = static_cast<ent_tp*>(m_frame->Document().GetProgramObject(1)->steps->GetTail());
    // The link is by unique id, not by feature number, while the listing shows the pivot's feature
    // number.
    last->block.step.stepValue = std::int16_t(pivot->GetUniqueId());
    // The index is the axis value; 3 lies beyond Z and is listed as undefined instead of being
    // refused.
    const CString expected[] = {"X", "Y", "Z", "Undefined"};
    for (int axis = 0; axis < 4; ++axis) {
        // Each pass appends a step behind the last point, so from the second pass on the lookup
        // has to go back over command steps to find the geometric feature.
        ent_tp* step = m_frame->Program().CreateCommandFeature(10046, axis, "");
        ASSERT_NE(step, nullptr);
        EXPECT_EQ(step->GetStepCode(), 103);
        EXPECT_EQ(step->GetStepText(), FormatString("PCS 2 Created ( Pivot to feature %d around %s axis ).",
                                                    pivot->featureNumber, expected[axis].c_str()));
    }
}

TEST_F(StepFactoryTest, Pcs1OutsideARunMovesEveryTaughtPathIntoIt) {
    AddTestPoint();
    auto* point = static_cast<ent_tp*>(m_frame->Document().GetProgramObject(1)->steps->GetTail());
    point->motionPath = TaughtPath(4.0, 5.0, 6.0);
    ent_tp* prompt = m_frame->Program().CreateCommandFeature(10208, 0, "Load the part");
    ASSERT_NE(prompt, nullptr);
    // A prompt is no measured feature, yet its path must be converted too.
    prompt->motionPath = TaughtPath(-1.0, 0.5, 2.0);

    // Another system than PCS 1 leaves the paths where they are.
    ASSERT_NE(m_frame->Program().CreateCommandFeature(1115, kPcs2Slot, ""), nullptr);
    // Slot 0 shows that the point is still in its first system, and the part does not count as
    // located yet.
    EXPECT_EQ(point->motionPath->GetFirstPt()->pcsSlot, 0);
    EXPECT_FALSE(m_frame->Document().partLocated);

    CurrentPcsSlot = kPcs1Slot;
    ent_tp* step = m_frame->Program().CreateCommandFeature(1115, kPcs1Slot, "");
    ASSERT_NE(step, nullptr);
    EXPECT_EQ(step->GetStepText(), "PCS 1 Established");
    EXPECT_EQ(step->motionPath, nullptr);
    EXPECT_TRUE(m_frame->Document().partLocated);
    for (const ent_tp* owner : {point, prompt}) {
        for (int i = 0; i < owner->motionPath->GetSize(); ++i) {
            const CPmacPt* pt = owner->motionPath->PointAt(i);
            ASSERT_NE(pt, nullptr);
            EXPECT_EQ(pt->pcsSlot, kPcs1Slot);
            double machine[3];
            // Converting back to machine coordinates must give the taught height again: 6.2 and
            // 6.0 for the point, 2.2 and 2.0 for the prompt. The tool's place has not moved, only
            // the system it is given in.
            PcsToMcs(machine, pt->position, kPcs1Slot, 1);
            const double expectedZ = (owner == point ? 6.0 : 2.0) + (i == 0 ? 0.2 : 0.0);
            EXPECT_NEAR(machine[2], expectedZ, 1e-12);
            // The origin of PCS 1 is at X = 10, so 4 becomes -6 and -1 becomes -11.
            EXPECT_NEAR(pt->position[0], (owner == point ? 4.0 : -1.0) - PcsTable[kPcs1Slot].origin[0], 1e-12);
        }
    }
}

// In a DCC run the first point the run will drive to after PCS 1 becomes the target; nothing is moved.
TEST_F(StepFactoryTest, Pcs1DuringARunTargetsTheNextTaughtPoint) {
    // Has no path, so the search for the next target must pass over it to the measured point.
    auto* plain = new ent_tp;
    plain->kind = kKindStep;
    auto* measured = new ent_tp;
    measured->kind = kKindPoint;
    measured->motionPath = new CPmacArray;
    measured->motionPath->AddSO(1.0, 2.0, 3.0, 0.0, kPcs1Slot, 1);
    ent_tp* replayed = MasterReplayingPcs1({plain, measured});

    AddTestPoint();
    auto* current = static_cast<ent_tp*>(m_frame->Document().GetProgramObject(1)->steps->GetTail());
    // This path is in the program being recorded; the end of each case checks that it stays in
    // slot 0.
    current->motionPath = TaughtPath(4.0, 5.0, 6.0);
    CurrentPcsSlot = kPcs1Slot;
    m_frame->Document().runStatus.Start(1);
    masterStep = replayed;

    struct Case {
        BOOL dccRun;
        // Targeting needs both a DCC run and a part not yet located; the second and third case
        // each take one of these away.
        BYTE located;
        bool targeted;
    } cases[] = {{TRUE, 0, true}, {FALSE, 0, false}, {TRUE, 1, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "DCC " << c.dccRun << ", located " << int(c.located));
        m_frame->m_ProgramRun.m_bDccRun = c.dccRun;
        m_frame->Document().partLocated = c.located;
        // A marker that no expected target equals, so an untouched target can be told from one
        // that was set.
        LastMoveTarget[0] = LastMoveTarget[1] = LastMoveTarget[2] = -7.0;
        ASSERT_NE(m_frame->Program().CreateCommandFeature(1115, kPcs1Slot, ""), nullptr);
        double expected[3] = {-7.0, -7.0, -7.0};
        if (c.targeted) {
            const double taught[3] = {1.0, 2.0, 3.0};
            // The taught point is in PCS 1 and the target in machine coordinates: X = 1 becomes
            // 11.
            PcsToMcs(expected, taught, kPcs1Slot, 1);
        }
        for (int i = 0; i < 3; ++i) EXPECT_NEAR(LastMoveTarget[i], expected[i], 1e-12) << i;
        CDccTargetDlg* target = m_frame->Machine().GetDccTarget();
        ASSERT_EQ(target != nullptr, c.targeted) << "the target window waits for Continue";
        if (target) {
            for (int i = 0; i < 3; ++i) EXPECT_NEAR(target->GetTarget()[i], expected[i], 1e-12) << i;
            EXPECT_EQ(target->GetZone(), 0.0001);
            EXPECT_EQ(target->GetArrivalMessage(), UINT(CProgramRun::WM_PROMPT_CLOSED_CONTINUE));
            EXPECT_EQ(target->GetMessageText(), AfxLoadString(59208));
            EXPECT_TRUE(target->IsWindowVisible());
            // The step stays incomplete while the target is pending.
            EXPECT_EQ(m_frame->m_ProgramRun.m_bStepComplete, 0);
            // The target window would otherwise still be there in the next case, which expects
            // none.
            m_frame->Machine().CloseDccTarget();
        }
        EXPECT_EQ(current->motionPath->GetFirstPt()->pcsSlot, 0) << "a run moves no taught path";
        // The flag stays as the case set it; creating the step during a run does not mark the part
        // as located.
        EXPECT_EQ(m_frame->Document().partLocated, c.located);
    }
}

// The step block is stored raw: a block written by hand from the file layout must be found in the file
// as it is, and read back into the same fields.
TEST_F(StepFactoryTest, TheStepBlockIsStoredByteForByte) {
    ent_tp* angularity = NewAngularityStepPlane(m_frame->Document(), 0.001, 2, 4, 30.0, 60.0, 2.5, 1.0, nullptr);
    ASSERT_NE(angularity, nullptr);
    // Set by hand, so that the field at offset 264 holds something other than zero and its place
    // is checked too.
    angularity->block.step.datumId = 17;
    m_frame->AddFeature(angularity);
    ent_tp* spc = NewStepRecord(m_frame->Document(), 909, "Write SPC", 0, 'C', nullptr);
    SetBlockText(spc->block.step.spcFile, kStepSpcFileLength, "PART7.SPC");
    spc->block.step.loopLabel = 5;
    m_frame->AddFeature(spc);
    ent_tp* link = NewStepRecord(m_frame->Document(), 502, "Bore pattern", 0, 'C', nullptr);
    link->block.step.SetLibraryDate(46010.25);
    m_frame->AddFeature(link);

    // Starts as zeros, so the comparison also requires zeros in the unused fields and behind the
    // texts. This is why the texts below are copied without a terminator.
    std::vector<BYTE> angularityBlock(kKindBlockSize, 0);
    Put<std::int16_t>(angularityBlock, 4, 324);
    std::memcpy(angularityBlock.data() + 8, "Angularity", 10);
    // The kind of the plane, which comes back as subKind.
    Put<std::int16_t>(angularityBlock, 216, 8);
    Put<std::int32_t>(angularityBlock, 220, 2);
    // Offsets 220 and 228 hold gdtInt[0] and gdtInt[2]. Offset 224 between them stays 0, and the
    // four doubles follow from 232 in steps of 8.
    Put<std::int32_t>(angularityBlock, 228, 4);
    Put(angularityBlock, 232, 30.0);
    Put(angularityBlock, 240, 60.0);
    Put(angularityBlock, 248, 2.5);
    Put(angularityBlock, 256, 1.0);
    Put<std::int32_t>(angularityBlock, 264, 17);
    std::vector<BYTE> spcBlock(kKindBlockSize, 0);
    Put<std::int16_t>(spcBlock, 2, 5);
    Put<std::int16_t>(spcBlock, 4, 909);
    std::memcpy(spcBlock.data() + 8, "Write SPC", 9);
    std::memcpy(spcBlock.data() + 88, "PART7.SPC", 9);
    std::vector<BYTE> linkBlock(kKindBlockSize, 0);
    Put<std::int16_t>(linkBlock, 4, 502);
    std::memcpy(linkBlock.data() + 8, "Bore pattern", 12);
    // The same offset as gdtValue[2] in the angularity block: which of the two the bytes mean
    // depends on the step's code.
    Put(linkBlock, 248, 46010.25);

    const std::vector<BYTE> image = StoreProgramImage(m_frame->Document());
    EXPECT_TRUE(Contains(image, angularityBlock));
    EXPECT_TRUE(Contains(image, spcBlock));
    EXPECT_TRUE(Contains(image, linkBlock));

    // Removes the steps just made, so what is found below can only come from the image. The
    // pointers to the old steps are not used after this.
    m_frame->Document().DeleteProgramObject(1);
    CMemFile file(image);
    ASSERT_TRUE(ReadProgramFile(m_frame->Document(), file));
    const MainObject* program = m_frame->Document().GetProgramObject(1);
    ASSERT_NE(program, nullptr);
    const ent_tp* readAngularity = program->FindStep(324);
    const ent_tp* readSpc = program->FindStep(909);
    const ent_tp* readLink = program->FindStep(502);
    ASSERT_TRUE(readAngularity && readSpc && readLink);
    const StepBlock& a = readAngularity->block.step;
    EXPECT_EQ(a.subKind, kKindPlane);
    EXPECT_EQ(a.gdtInt[0], 2);
    EXPECT_EQ(a.gdtInt[2], 4);
    EXPECT_EQ(a.gdtValue[0], 30.0);
    EXPECT_EQ(a.gdtValue[1], 60.0);
    EXPECT_EQ(a.gdtValue[2], 2.5);
    EXPECT_EQ(a.gdtValue[3], 1.0);
    EXPECT_EQ(a.datumId, 17);
    // The result itself lies in the record's location, outside the step block, and must survive
    // the file as well.
    EXPECT_EQ(readAngularity->location[0], 0.001);
    EXPECT_EQ(GetBlockText(readSpc->block.step.spcFile, kStepSpcFileLength), "PART7.SPC");
    EXPECT_EQ(readSpc->block.step.loopLabel, 5);
    EXPECT_EQ(readSpc->GetStepText(), "Write SPC");
    EXPECT_EQ(readLink->block.step.LibraryDate(), 46010.25);
}

// A path that starts at a gauge point has its target only once the point is projected onto its feature:
// the run still waits at it instead of going on without a target.
TEST_F(StepFactoryTest, Pcs1DuringARunTargetsAGaugePointAsProjected) {
    auto* gauged = new ent_tp;
    gauged->kind = kKindPoint;
    gauged->motionPath = new CPmacArray;
    // The first point names a feature instead of giving a position; the second is an ordinary
    // point that must not be taken as the target in its place.
    gauged->motionPath->AddGP(kPcs1Slot, 3, 1, 2);
    gauged->motionPath->AddMP(1.0, 2.0, 3.0, 0.0, kPcs1Slot, 1);
    masterStep = MasterReplayingPcs1({gauged});
    CurrentPcsSlot = kPcs1Slot;
    m_frame->Document().runStatus.Start(1);
    m_frame->m_ProgramRun.m_bDccRun = TRUE;
    m_frame->Document().partLocated = 0;
    ClearControlLog();
    std::vector<CString> told;
    // Collects each modal message and answers it with OK. A message would mean that the run found
    // no target, so the list has to stay empty.
    CModalResponderScope scope([&](CModalRequest& r) -> INT_PTR {
        told.push_back(r.text);
        return IDOK;
    });

    ASSERT_NE(m_frame->Program().CreateCommandFeature(1115, kPcs1Slot, ""), nullptr);
    CDccTargetDlg* target = m_frame->Machine().GetDccTarget();
    ASSERT_NE(target, nullptr) << "the run waits at the gauge point";
    EXPECT_TRUE(told.empty());
    EXPECT_NE(ControlLog().Find("table 29(9)"), -1) << "where the controller projects from\n" << ControlLog();
    double expected[3];
    // Read after the command, when the first point holds its projected position, and converted
    // from PCS 1 to machine coordinates for the comparison.
    PcsToMcs(expected, gauged->motionPath->GetFirstPt()->position, kPcs1Slot, 1);
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(target->GetTarget()[i], expected[i], 1e-12) << i;
    m_frame->Machine().CloseDccTarget();
    // TearDown does not reset this flag, so the test does it here.
    m_frame->m_ProgramRun.m_bDccRun = FALSE;
}
