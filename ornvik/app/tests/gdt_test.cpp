// GD&T result steps on the main window: what each records, what a run's replay evaluates again, how a
// result step is stored, and the tolerance format of new features.
#include <gtest/gtest.h>
#include <array>
#include <cstring>
#include <memory>
#include <vector>
#include "apptest.h"
#include "framework/core/file.h"
#include "framework/core/stringtable.h"
#include "ornvik/geometry/math.h"
#include "ornvik/geometry/pcs.h"
#include "ornvik/model/enttp.h"
#include "ornvik/model/featrecords.h"
#include "ornvik/model/featurefactory.h"
#include "ornvik/model/file.h"
#include "ornvik/model/mainobject.h"
#include "ornvik/model/systemstate.h"
#include "ornvik/tolerance/orntol.h"
#include "ornvik/tolerance/tolformatdlg.h"
#include "ornvik/ui/genmsgbox.h"

namespace {
// Drives the tolerance evaluations of a live main window and checks the step each one appends to
// program 1. The fixture prepares two part set-ups in the PCS table, builds measured features from
// points in either one, and reads the newest record back through LastRecord. Replay puts the
// document into a run, points the global masterStep at a stored step and lets the tolerance code
// evaluate it on another feature. The derived fixture covers the format flags that new features
// and result steps take on. System flags, precisions, the PCS table and the run status are shared
// state, so the order of set-up, replay and tear-down matters.
constexpr std::int16_t kSlotA = 9, kSlotB = 10;
constexpr UINT kIdleMessage = 57345;
using Points = std::vector<std::array<double, 3>>;

// Reads a value at a byte offset of the step's raw block, so a test can pin the stored layout
// instead of the field names. Copying the bytes avoids reading through a wrongly typed pointer. T
// must be trivially copyable and match the stored width, as with the 16-bit kind at 216.
template <typename T>
T At(const ent_tp& step, size_t offset) {
    T value;
    std::memcpy(&value, step.block.raw + offset, sizeof value);
    return value;
}

class GdtTest : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        ASSERT_NE(Start(), nullptr);
        // The precisions are globals that outlive the test, so they are kept here and put back in
        // TearDown.
        m_savedMetric = metricPrecision[0];
        m_savedInch = inchPrecision[0];
        maxLimit = 100000000.0;
        // Slot B is slot A turned about X and moved: the same part set up twice.
        for (std::int16_t slot : {kSlotA, kSlotB}) {
            view_tp& v = PcsTable[slot];
            v.Reset();
            v.number = std::int16_t(slot - kSlotA + 1);
            v.SetComplete();
        }
        Set3(PcsTable[kSlotA].origin, 1.0, 2.0, 3.0);
        Set3(PcsTable[kSlotB].origin, -4.0, 0.5, 7.0);
        // The first row leaves X as it was, and only Y and Z change places. A line measured across
        // X in slot B can therefore be checked against the same X direction as one measured in
        // slot A.
        const double turned[3][3] = {{1, 0, 0}, {0, 0, 1}, {0, -1, 0}};
        std::memcpy(PcsTable[kSlotB].axes, turned, sizeof turned);
        HighestPcsSlot = LatestPcsSlot = CurrentPcsSlot = kSlotB;
    }
    // Runs even when SetUp stopped at its assertion, hence the checks on m_frame. masterStep is
    // cleared because it may still point at a step that lived on the test's stack.
    void TearDown() override {
        GenMsgBox::CloseCurrent();
        if (m_frame) m_frame->Document().runStatus.Clear();
        masterStep = nullptr;
        metricPrecision[0] = m_savedMetric;
        inchPrecision[0] = m_savedInch;
        if (m_frame) m_frame->Document().DeleteProgramObject(2);
        ResetPcsTable(false);
        AppTest::TearDown();
    }

    MainObject& Program() { return *m_frame->Document().GetProgramObject(1); }
    int StepCount() { return Program().steps ? Program().steps->GetCount() : 0; }
    ent_tp* LastRecord() { return static_cast<ent_tp*>(Program().steps->GetTail()); }

    // A measured feature of the program, its points and vectors given in the slot's coordinates.
    ent_tp* Add(std::int16_t kind, char plane, const double* first, const double* second, const Points& points,
                std::int16_t slot, bool secondIsDirection = false) {
        auto* f = new ent_tp;
        f->kind = kind;
        f->plane = plane;
        f->method = 'M';
        f->pcsSlot = slot;
        f->featureNumber = ++m_frame->Document().lastFeatureNumber;
        f->AssignUniqueId(m_frame->Document().runStatus.Active());
        PcsToMcs(f->block.line.start, first, slot, 1);
        // The last argument decides whether the slot's origin is added. A direction passes 0 and
        // is only turned; with 1, the normal (0, 0, 1) in slot A would be shifted by the origin
        // (1, 2, 3) and stop being a unit vector.
        PcsToMcs(f->block.line.end, second, slot, secondIsDirection ? 0 : 1);
        // The list exists even when no points are given, as for the cylinder, cone and circle
        // below.
        f->hits = new CObList;
        for (const auto& p : points) {
            auto* h = new hit_tp;
            PcsToMcs(h->point, p.data(), slot, 1);
            f->hits->AddTail(h);
        }
        return m_frame->AddFeature(f);
    }
    ent_tp* AddLine(const Points& points, char plane, std::int16_t slot) {
        // The first and last points become the ends of the line, so points must not be empty.
        return Add(kKindLine, plane, points.front().data(), points.back().data(), points, slot);
    }
    // A run replays the master step on the run program's last feature.
    bool Replay(const ent_tp& master, ent_tp* last) {
        // The run must be active before the step is replayed and cleared afterwards, so that later
        // calls in the same test act outside a run. The replayed result still lands in program 1,
        // where LastRecord and StepCount look.
        m_frame->Document().runStatus.Start(1);
        masterStep = const_cast<ent_tp*>(&master);
        // The return value tells whether the step is of a kind handled here, not whether a result
        // was recorded; several tests get true with an unchanged step count.
        const bool handled = m_frame->Tolerance().ReplayResultStep(master, last);
        m_frame->Document().runStatus.Clear();
        masterStep = nullptr;
        return handled;
    }

    int m_savedMetric = 0, m_savedInch = 0;
};

TEST_F(GdtTest, AFlatnessIsListedInTheProgramsUnitAndKeptInInches) {
    systemState.generalFlags.SetBits(Bitflags::Metric, true);
    metricPrecision[0] = 4;
    const double p[3] = {0, 0, 0}, n[3] = {0, 0, 1};
    // The points lie at -0.0005, 0 and 0.0007 along the normal, a spread of 0.0012 inch. In
    // millimetres that is 0.03048, which four decimals show as 0.0305.
    ent_tp* plane = Add(kKindPlane, '2', p, n, {{0, 0, -0.0005}, {5, 0, 0}, {0, 5, 0.0007}}, kSlotA, true);
    m_frame->Document().session.command = 10633;
    m_frame->Tolerance().EvalFlatnessStep(plane);
    ent_tp* step = LastRecord();
    ASSERT_EQ(step->GetStepCode(), 303);
    EXPECT_EQ(step->GetStepText(), "Flatness=0.0305");
    // The record keeps the unrounded inch value; unit and precision affect only the text.
    EXPECT_NEAR(step->location[0], 0.0012, 1e-15);
    EXPECT_EQ(m_frame->Document().session.command, 0);
}

TEST_F(GdtTest, WhatCannotBeEvaluatedRecordsNothingAndEndsTheCommand) {
    const double o[3] = {1, 1, 1};
    ent_tp* point = Add(kKindPoint, '2', o, o, {{1, 1, 1}}, kSlotA);
    // Counted after the point was added, because adding a feature itself lengthens the program.
    const int steps = StepCount();
    m_frame->Document().session.command = 10631;
    m_frame->ShowPrompt("Measure the circle");
    m_frame->Tolerance().EvalCircularityStep(point);
    EXPECT_EQ(StepCount(), steps);
    EXPECT_EQ(m_frame->Document().session.command, 0);
    // The measuring prompt has to give way to the idle text, even though the evaluation failed.
    EXPECT_EQ(m_frame->m_StatusWnd.GetStatusText(), AfxLoadString(kIdleMessage));
}

TEST_F(GdtTest, PerpendicularityToAPcsAxisIsEvaluatedAgainInTheMeasuredLinesPcs) {
    // The line runs along Y and its middle point is 0.001 off in X, so its points fill a band
    // 0.001 wide along the datum axis.
    ent_tp* line = AddLine({{2, 0, 0}, {2.001, 5, 0}, {2, 10, 0}}, '2', kSlotA);
    std::unique_ptr<ent_tp> axisX(MakeDatumFromPcsAxis(kDatumAxisX, kSlotA));
    m_frame->Tolerance().EvalPerpendicularityStep(line, axisX.get(), 0.0);
    const ent_tp* step = LastRecord();
    ASSERT_EQ(step->GetStepCode(), 326);
    EXPECT_EQ(step->GetStepText(), "Perpendicularity");
    EXPECT_EQ(step->block.step.subKind, kKindLine);
    EXPECT_EQ(step->block.step.gdtInt[0], kDatumAxisX);
    // A PCS axis is not a feature, so there is no id to store; the datum is known by its kind in
    // gdtInt[0] alone.
    EXPECT_EQ(step->block.step.datumId, 0);
    EXPECT_NEAR(step->location[0], 0.001, 1e-12);
    // A copy, so the expected master stays as it was recorded while the program grows.
    const ent_tp master(*step);

    // The part measured again in the other set-up: the axis is that PCS's X.
    ent_tp* again = AddLine({{0, 0, 0}, {-0.002, 5, 0}, {0, 10, 0}}, '2', kSlotB);
    ASSERT_TRUE(Replay(master, again));
    const ent_tp* replayed = LastRecord();
    // If the replay had added nothing, the last record would still be the line just measured.
    ASSERT_NE(replayed, again);
    EXPECT_EQ(replayed->GetStepCode(), 326);
    EXPECT_NEAR(replayed->location[0], 0.002, 1e-12);
}

TEST_F(GdtTest, AResultReplayedInARunCarriesTheMasterStepsXLimit) {
    ent_tp* line = AddLine({{2, 0, 0}, {2.001, 5, 0}, {2, 10, 0}}, '2', kSlotA);
    std::unique_ptr<ent_tp> axisX(MakeDatumFromPcsAxis(kDatumAxisX, kSlotA));
    m_frame->Tolerance().EvalPerpendicularityStep(line, axisX.get(), 0.0);
    ent_tp master(*LastRecord());
    auto* limit = new tol_tp;
    limit->letter = 'X';
    limit->plus = 0.0015;
    limit->active = 1;
    // The limit is attached to the copy only, so a limit found on the replayed step must have come
    // from the master passed to Replay.
    master.tolerances = new CObList;
    master.tolerances->AddTail(limit);

    ent_tp* again = AddLine({{0, 0, 0}, {-0.002, 5, 0}, {0, 10, 0}}, '2', kSlotB);
    ASSERT_TRUE(Replay(master, again));
    const ent_tp* replayed = LastRecord();
    ASSERT_NE(replayed, &master);
    ASSERT_NE(replayed->tolerances, nullptr);
    ASSERT_EQ(replayed->tolerances->GetCount(), 1);
    const auto* copied = static_cast<const tol_tp*>(replayed->tolerances->GetHead());
    EXPECT_EQ(copied->letter, 'X');
    // Compared exactly because the limit is copied, not computed. The replayed deviation of 0.002
    // is larger than this 0.0015, and the step is recorded all the same.
    EXPECT_EQ(copied->plus, 0.0015);
}

TEST_F(GdtTest, ParallelismFindsItsDatumPlaneByUniqueId) {
    const double p[3] = {0, 0, 0}, n[3] = {0, 0, 1};
    ent_tp* datum = Add(kKindPlane, '2', p, n, {{0, 0, 0}}, kSlotA, true);
    // The line runs along X at height 1 and its middle point is 0.003 higher, which is the whole
    // deviation from the XY plane.
    ent_tp* line = AddLine({{0, 0, 1}, {5, 0, 1.003}, {10, 0, 1}}, 'C', kSlotA);
    m_frame->Tolerance().EvalParallelismStep(line, datum, 0.0);
    const ent_tp master(*LastRecord());
    ASSERT_EQ(master.GetStepCode(), 325);
    EXPECT_EQ(master.block.step.datumId, datum->GetUniqueId());
    EXPECT_NEAR(master.location[0], 0.003, 1e-12);

    // The replay measures about the plane of that id as it now stands.
    const double tilted[3] = {0.0003, 0, 1};
    // Changes the datum inside the program after the master was taken. Along the tilted normal the
    // three points stand at about 1, 1.0045 and 1.003, a spread near 0.0045. A replay using the
    // old normal would give 0.003 and fail the bound of 0.0032.
    VecNormalize(datum->block.plane.normal, tilted, 3);
    ASSERT_TRUE(Replay(master, line));
    EXPECT_EQ(LastRecord()->GetStepCode(), 325);
    EXPECT_NEAR(LastRecord()->location[0], EvalParallelism(line, datum, 0.0), 1e-15);
    EXPECT_GT(LastRecord()->location[0], 0.0032);
}

TEST_F(GdtTest, AxisAngularityStoresTheAnglesAsEnteredAndReplaysOnACone) {
    const double a[3] = {0, 0, 0}, b[3] = {0.02, 0.01, 10};
    ent_tp* cylinder = Add(kKindCylinder, '9', a, b, {}, kSlotA);
    systemState.generalFlags.SetBits(Bitflags::MMC, true);
    // The step keeps the entered 30 and 0, while the evaluation works with each angle less 90,
    // giving the -60 and -90 expected below. Storing the reduced angles would subtract 90 a second
    // time on replay.
    m_frame->Tolerance().EvalAngularityToCylinderStep(cylinder, kDatumPlaneXY, 16, 30.0, 0.0, 0.0);
    const ent_tp master(*LastRecord());
    ASSERT_EQ(master.GetStepCode(), 324);
    EXPECT_EQ(At<std::int16_t>(master, 216), kKindCylinder);
    EXPECT_EQ(At<double>(master, 232), 30.0);
    EXPECT_EQ(At<double>(master, 240), 0.0);
    // The result step takes the format in force when it is made, like a feature does.
    EXPECT_TRUE(master.flags.TestBits(Bitflags::MMC));
    EXPECT_EQ(master.location[0], EvalAxisAngularity(*cylinder, kDatumPlaneXY, 16, -60.0, -90.0, 0.0));

    const double c[3] = {0.05, 0, 12};
    ent_tp* cone = Add(kKindCone, '9', a, c, {}, kSlotA);
    const int steps = StepCount();
    ASSERT_TRUE(Replay(master, cone));
    ASSERT_EQ(StepCount(), steps + 1);
    // The replayed step keeps the master's kind, cylinder, although it was evaluated on a cone.
    EXPECT_EQ(At<std::int16_t>(*LastRecord(), 216), kKindCylinder);
    EXPECT_EQ(LastRecord()->location[0], EvalAxisAngularity(*cone, kDatumPlaneXY, 16, -60.0, -90.0, 0.0));

    // A step of a line does not replay on a cone.
    ent_tp* lineStep = NewAngularityStepLine(m_frame->Document(), 0.001, kDatumAxisX, kDatumPlaneXY, 0.0, 0.0, nullptr);
    std::unique_ptr<ent_tp> owned(lineStep);
    // The step counts as handled but adds nothing, since the kind it was made for does not match
    // the cone.
    ASSERT_TRUE(Replay(*lineStep, cone));
    EXPECT_EQ(StepCount(), steps + 1);
}

TEST_F(GdtTest, ConcentricityWhoseDatumIsGoneRecordsNothing) {
    const double o[3] = {0, 0, 0};
    ent_tp* circle = Add(kKindCircle, '2', o, o, {}, kSlotA);
    // Read as coordinates in the feature's PCS. The distance from that origin in the plane is 5
    // for (3, 4), the height 7 does not count, and concentricity is twice the distance: the 10
    // expected at the end.
    Set3(circle->location, 3, 4, 7);
    // No feature carries this id, so the lookup of the datum has to fail. The step is never added
    // to the program, hence the owning pointer.
    std::unique_ptr<ent_tp> lost(NewConcentricityStep(m_frame->Document(), 0.01, kKindCircle, nullptr, 987654));
    const int steps = StepCount();
    m_frame->Document().session.command = 10637;
    ASSERT_TRUE(Replay(*lost, circle));
    EXPECT_EQ(StepCount(), steps);
    EXPECT_EQ(m_frame->Document().session.command, 0);

    // Without a datum id the origin of the feature's PCS is the datum.
    std::unique_ptr<ent_tp> toOrigin(NewConcentricityStep(m_frame->Document(), 0.01, kKindCircle, nullptr, 0));
    ASSERT_TRUE(Replay(*toOrigin, circle));
    ASSERT_EQ(StepCount(), steps + 1);
    EXPECT_NEAR(LastRecord()->location[0], 10.0, 1e-12);
}

TEST_F(GdtTest, AResultStepKeepsItsFieldsThroughTheProgramFile) {
    const double p[3] = {0, 0, 0}, n[3] = {0, 0, 1};
    ent_tp* datum = Add(kKindPlane, '2', p, n, {{0, 0, 0}}, kSlotA, true);
    ent_tp* line = AddLine({{0, 0, 0}, {0.001, 0, 5}, {0, 0, 10}}, 'C', kSlotA);
    // The deviation of 0.001 over the measured length of 10 is scaled to a length of 1.5, giving
    // 0.00015.
    m_frame->Tolerance().EvalPerpendicularityStep(line, datum, 1.5);
    ASSERT_EQ(LastRecord()->GetStepCode(), 326);
    // Taken before the program is deleted, because datum belongs to that program and must not be
    // read afterwards.
    const int datumId = datum->GetUniqueId();

    const std::vector<BYTE> image = StoreProgramImage(m_frame->Document());
    // With the program gone, the step found later can only come from the stored image.
    m_frame->Document().DeleteProgramObject(1);
    CMemFile file(image);
    ASSERT_TRUE(ReadProgramFile(m_frame->Document(), file));
    const ent_tp* step = m_frame->Document().GetProgramObject(1)->FindStep(326);
    ASSERT_NE(step, nullptr);
    EXPECT_EQ(At<std::int16_t>(*step, 216), kKindLine);
    EXPECT_EQ(At<std::int32_t>(*step, 220), kDatumPlaneXY);
    EXPECT_EQ(At<double>(*step, 248), 1.5);
    EXPECT_EQ(At<std::int32_t>(*step, 264), datumId);
    EXPECT_NEAR(step->location[0], 0.001 * 1.5 / 10.0, 1e-12);
}

TEST_F(GdtTest, OnlyResultStepsReplayHere) {
    std::unique_ptr<ent_tp> other(NewStepRecord(m_frame->Document(), 770, "Format is Bilateral", 0, 'C', nullptr));
    EXPECT_FALSE(Replay(*other, nullptr));
    std::unique_ptr<ent_tp> flatness(NewStepRecord(m_frame->Document(), 303, "Flatness", 0, 'C', nullptr));
    const int steps = StepCount();
    // A result step without a feature to evaluate is still claimed as handled, so true is returned
    // and nothing is recorded.
    EXPECT_TRUE(Replay(*flatness, nullptr));
    EXPECT_EQ(StepCount(), steps);
}

TEST_F(GdtTest, TheLineFormOfTheCurrentHitsWarnsWhenAsked) {
    const double a[3] = {0, 0, 0}, b[3] = {10, 0, 0};
    // With no hits there is nothing to evaluate; the special value is returned and, as checked
    // further down, no message box is left open even though a warning was asked for.
    EXPECT_EQ(m_frame->Tolerance().LineFormFromHits(a, b, 0, '2', true), kGdtNotEvaluable);
    for (const double y : {0.0, 0.002, -0.001}) {
        auto* h = new hit_tp;
        // The line runs along X, so the shift in x has no effect and only y counts: from -0.001 to
        // 0.002 is a form of 0.003.
        Set3(h->point, 5.0 + y, y, 0.0);
        m_frame->Document().session.AddHit(h);
    }
    EXPECT_NEAR(m_frame->Tolerance().LineFormFromHits(a, b, 0, '2', false), 0.003, 1e-15);
    EXPECT_EQ(GenMsgBox::Current(), nullptr);
    EXPECT_NEAR(m_frame->Tolerance().LineFormFromHits(a, b, 0, '2', true), 0.003, 1e-15);
    EXPECT_NE(GenMsgBox::Current(), nullptr);
    m_frame->Document().session.ClearHits();
}

class ToleranceFormatTest : public GdtTest {
protected:
    // The check marks are set by the update handlers, so these must run before the menu state is
    // read.
    bool Checked(UINT id) {
        m_frame->UpdateCmdUI();
        return (m_frame->GetMenu()->GetMenuState(id, MF_BYCOMMAND) & MF_CHECKED) != 0;
    }
    // As the update handler leaves the command, in the menu or behind its key.
    bool Grayed(UINT id) {
        CCmdUI state;
        state.m_nID = id;
        state.DoUpdate(m_frame, TRUE);
        return !state.m_bEnabled;
    }
};

TEST_F(ToleranceFormatTest, AFormatCommandLeavesOnlyItsBitAndRecordsItsStep) {
    m_frame->SendMessage(WM_COMMAND, ID_FORMAT_RFS);
    m_frame->SendMessage(WM_COMMAND, ID_FORMAT_MMC);
    // Masked to the format bits, because the same word holds other flags such as Metric. RFS was
    // set just before and must be gone, as the formats exclude one another.
    EXPECT_EQ(systemState.generalFlags.GetWord() & Bitflags::ToleranceFormats, DWORD(Bitflags::MMC));
    ASSERT_EQ(LastRecord()->GetStepCode(), 772);
    EXPECT_EQ(LastRecord()->GetStepText(), "Format is MMC");
    EXPECT_EQ(LastRecord()->block.step.stepValue, 0);
    for (UINT id : {ID_FORMAT_BILATERAL, ID_FORMAT_RFS, ID_FORMAT_LMC}) EXPECT_FALSE(Checked(id)) << id;
    EXPECT_TRUE(Checked(ID_FORMAT_MMC));

    // A feature takes the format in force when it is made, and keeps it.
    AddTestPoint();
    // Kept across the next format command to show that a change of format does not reach back to
    // features already made.
    ent_tp* before = LastRecord();
    m_frame->SendMessage(WM_COMMAND, ID_FORMAT_LMC);
    EXPECT_EQ(LastRecord()->GetStepText(), "Format is LMC");
    AddTestPoint();
    ent_tp* after = LastRecord();
    EXPECT_TRUE(after->flags.TestBits(Bitflags::LMC));
    EXPECT_FALSE(after->flags.TestBits(Bitflags::MMC));
    EXPECT_TRUE(before->flags.TestBits(Bitflags::MMC));
    EXPECT_FALSE(before->flags.TestBits(Bitflags::LMC));
}

TEST_F(ToleranceFormatTest, TheDialogOpensOnTheFormatInForce) {
    // Sets the format without the dialog. This records a step of its own, so the count is taken
    // only after it.
    m_frame->Tolerance().OnToleranceFormat(ID_FORMAT_LMC);
    // Stays -1 if the dialog never opens, which then fails the comparison with the LMC button.
    int shown = -1;
    CModalResponderScope cancel([&](CModalRequest& r) -> INT_PTR {
        auto* dlg = dynamic_cast<CTolFormatDlg*>(r.window);
        if (!dlg) return r.defaultResult;
        shown = dlg->GetCheckedRadioButton(CTolFormatDlg::IDC_BILATERAL, CTolFormatDlg::IDC_RFS);
        EXPECT_EQ(dlg->GetHelpTopic(), 158);
        // Picks another format before cancelling, so the unchanged flags and step count prove that
        // Cancel drops a choice that was really made.
        PressButton(dlg, CTolFormatDlg::IDC_RFS);
        PressButton(dlg, IDCANCEL);
        return IDCANCEL;
    });
    const int steps = StepCount();
    m_frame->SendMessage(WM_COMMAND, ID_TOLERANCE_FORMAT);
    EXPECT_EQ(shown, int(CTolFormatDlg::IDC_LMC));
    EXPECT_EQ(StepCount(), steps);
    EXPECT_EQ(systemState.generalFlags.GetWord() & Bitflags::ToleranceFormats, DWORD(Bitflags::LMC));
}

TEST_F(ToleranceFormatTest, DuringARunTheFormatCommandsAreDisabled) {
    m_frame->Document().runStatus.Start(1);
    for (UINT id : {ID_TOLERANCE_FORMAT, ID_FORMAT_BILATERAL, ID_FORMAT_RFS, ID_FORMAT_MMC, ID_FORMAT_LMC})
        EXPECT_TRUE(Grayed(id)) << id;
    m_frame->Document().runStatus.Clear();
    // The file lock disables the commands on its own, with no run active. Releasing it and finding
    // them enabled shows that neither condition lingers.
    systemState.machineFlags.SetBits(CMMflags::FileLock, true);
    EXPECT_TRUE(Grayed(ID_FORMAT_MMC));
    systemState.machineFlags.SetBits(CMMflags::FileLock, false);
    EXPECT_FALSE(Grayed(ID_FORMAT_MMC));
    EXPECT_FALSE(Grayed(ID_TOLERANCE_FORMAT));
}

// Exactly one radio must come out of any mix of bits: RFS wins over Bilateral, LMC over MMC, and
// no bit at all means Bilateral.
TEST_F(ToleranceFormatTest, TheRadioOfTheFlags) {
    EXPECT_EQ(CTolFormatDlg::FormatOfFlags(Bitflags::Bilateral | Bitflags::RFS), CTolFormatDlg::kRFS);
    EXPECT_EQ(CTolFormatDlg::FormatOfFlags(0), CTolFormatDlg::kBilateral);
    EXPECT_EQ(CTolFormatDlg::FormatOfFlags(Bitflags::MMC | Bitflags::LMC), CTolFormatDlg::kLMC);
}
}  // namespace
