// A run's new feature and the programmed step it replays: the step's tolerances, texts and attributes,
// feature targeting of a point, feature averaging of a circle's size, and the inscribed-circle refit.
#include <cmath>
#include <memory>
#include <vector>
#include "ornvik/geometry/pcs.h"
#include "ornvik/machine/records/pmacarray.h"
#include "ornvik/model/attribkeys.h"
#include "ornvik/model/dataarray.h"
#include "ornvik/model/enttp.h"
#include "ornvik/model/mainobject.h"
#include "ornvik/model/systemstate.h"
#include "ornvik/results/actuallist.h"
#include "fakecontrols.h"
#include "measurewindowtest.h"

// Plays a programmed step against simulated probe hits and checks what the run makes of each new
// feature. Master builds the step and publishes it through the global masterStep; the Measure
// helpers set the session's command and hit count and fire the hits. A finished feature is either
// recorded in program object 1 or held back for another run, which shows in reRunRequest,
// reRunCount and the global actualList. The run status must be started and the step published
// before the first hit, because outside a run neither targeting nor averaging acts.
class StepAttrTest : public MeasureWindowTest {
protected:
    void SetUp() override {
        MeasureWindowTest::SetUp();
        m_frame->Settings().m_bDcc = 1;
        m_frame->Document().runStatus.Start(1);
    }
    void TearDown() override {
        if (m_frame) m_frame->Document().runStatus.Clear();
        // This global points at a step owned by the fixture, so it is cleared before the fixture
        // and its m_master go away.
        masterStep = nullptr;
        m_frame->ProgramRun().ShowActualList(false);
        // A fresh state drops any repeat request and count that a test left in the middle of a
        // series.
        m_frame->m_ProgramRun.m_run = CRunState{};
        MeasureWindowTest::TearDown();
    }

    // The programmed step; the run replays it.
    ent_tp& Master(FeatureKind kind) {
        // Replaces the step of an earlier call and destroys it, so a reference from that call must
        // not be used again. The global is set to the new step at the end.
        m_master = std::make_unique<ent_tp>();
        m_master->kind = kind;
        m_master->method = 'M';
        m_master->featureNumber = 4;
        m_master->motionPath = new CPmacArray;
        m_master->motionPath->AddSO(1.0, 2.0, 1.0, 0.0, 0, 1);
        m_master->motionPath->AddMP(1.0, 2.0, 0.5, 0.0, 0, 1);
        // Has to come before the callers below, which write through attributes without checking
        // it.
        m_master->CreateDataArray();
        masterStep = m_master.get();
        return *m_master;
    }
    // A bore of diameter 10 with +/-0.010 and an averaging band of 0.005.
    ent_tp& AveragedBore() {
        ent_tp& m = Master(kKindCircle);
        m.block.circle.sizeMode = '2';
        m.SetTolerance('R', 10.0, 0.010, -0.010, 1, false);
        m.attributes->SetBasicInt(kKeyFeatureAveraging, 1);
        // Together with the tolerance this gives two limits above the nominal: up to 10.010 a size
        // is in tolerance, from there to 10.015 it is averaged, and a size such as 10.020 is
        // recorded at once.
        m.attributes->SetAttribValue(kKeyRerunLimit, 0.005);
        return m;
    }

    // One circle of a bore at (1, 2) probed outward; radii[i] is the wall's distance at hit i.
    void MeasureBore(const std::vector<double>& radii) {
        m_frame->Document().session.command = ID_MEASURE_CIRCLE;
        // The number of hits needed equals the number fired, so the last hit completes the circle.
        m_frame->Document().session.requiredHits = int(radii.size());
        for (size_t i = 0; i < radii.size(); ++i) {
            // Spreads the hits evenly and starts at 0.3 rad, so that with four hits none lies on
            // an axis.
            const double a = 0.3 + double(i) * 2.0 * kPi / double(radii.size());
            const double approach[3] = {std::cos(a), std::sin(a), 0.0};
            // The reported position is the ball's centre, which stops one ball radius short of the
            // wall; compensation outward along the approach then gives radii[i] again.
            const double p[3] = {1.0 + (radii[i] - kBallRadius) * approach[0],
                                 2.0 + (radii[i] - kBallRadius) * approach[1], 0.5};
            FirePoint(p, approach);
        }
    }
    void MeasureBoreOfDiameter(double d) { MeasureBore({d / 2, d / 2, d / 2, d / 2}); }
    // A point probed downward, so that only its Z is compensated.
    void MeasurePointAt(double x, double y, double z) {
        m_frame->Document().session.command = ID_MEASURE_POINT;
        m_frame->Document().session.requiredHits = 1;
        const double down[3] = {0.0, 0.0, -1.0};
        // The centre stands one ball radius above the surface, so the compensated point comes out
        // at z.
        const double p[3] = {x, y, z + kBallRadius};
        FirePoint(p, down);
    }
    std::vector<ent_tp*> Recorded(FeatureKind kind) const {
        std::vector<ent_tp*> found;
        // Returning true keeps the walk going to the last step. Without a program the result is
        // empty; the pointers found belong to the program.
        if (MainObject* program = m_frame->Document().GetProgramObject(1)) program->ForEachStep([&](ent_tp& s) {
            if (s.kind == kind) found.push_back(&s);
            return true;
        });
        return found;
    }
    static std::vector<double> AveragedSizes(const ent_tp& f) {
        std::vector<double> sizes;
        const CDataArray& a = CDataArray::OrEmpty(f.attributes);
        // The values are numbered from 1, and OrEmpty lets a feature without attributes give an
        // empty list.
        for (int n = 1; n <= a.CountValueAttribs(kKeyAveragedDiameter); ++n)
            sizes.push_back(a.GetNthAttribValue(kKeyAveragedDiameter, n, 0.0));
        return sizes;
    }

    std::unique_ptr<ent_tp> m_master;
};

TEST_F(StepAttrTest, ASizeJustOutsideItsToleranceIsMeasuredAgainAndRecordedAsTheAverage) {
    const struct {
        std::vector<double> runs;  // diameters, one circle each
        // The diameter expected in the record. For 10.012 and 10.006 it is their average 10.009,
        // which lies within 10.010.
        double recorded;
        // The sizes stored with the record; empty when the first run already decided and nothing
        // was averaged.
        std::vector<double> captured;
    } cases[] = {
        {{10.012, 10.006}, 10.009, {10.012, 10.006}},
        {{10.020}, 10.020, {}},  // beyond the band on the first run
        {{10.005}, 10.005, {}},  // in tolerance on the first run
        // a later size in tolerance goes on until the average is in tolerance
        {{10.0145, 10.009, 10.004}, 10.0091666666667, {10.0145, 10.009, 10.004}},
    };
    for (const auto& c : cases) {
        AveragedBore();
        // Circles of earlier cases stay in the program, so the check counts from here and not from
        // zero.
        const size_t before = Recorded(kKindCircle).size();
        for (size_t run = 0; run < c.runs.size(); ++run) {
            MeasureBoreOfDiameter(c.runs[run]);
            const bool last = run + 1 == c.runs.size();
            // Nothing may be recorded before the last run. In the fourth case 10.009 is in
            // tolerance by itself, but the average with 10.0145 is 10.01175, so a third run
            // follows and brings it to 10.00917.
            ASSERT_EQ(Recorded(kKindCircle).size(), before + (last ? 1 : 0)) << c.runs[0] << " run " << run;
            if (!last) {
                EXPECT_EQ(m_frame->m_ProgramRun.m_run.reRunRequest, 1) << "the step is measured again";
                ASSERT_NE(actualList, nullptr);
                EXPECT_EQ(actualList->GetLineCount(), int(run + 1));
            }
        }
        ent_tp* circle = Recorded(kKindCircle).back();
        // The record holds a radius while the table gives diameters.
        EXPECT_NEAR(2 * circle->block.circle.radius, c.recorded, 1e-9) << c.runs[0];
        const std::vector<double> captured = AveragedSizes(*circle);
        ASSERT_EQ(captured.size(), c.captured.size()) << c.runs[0];
        for (size_t i = 0; i < captured.size(); ++i) EXPECT_NEAR(captured[i], c.captured[i], 1e-9);
        // Recording ends the series: the list is gone and both the request and the count are back
        // at 0, ready for the next case.
        EXPECT_EQ(actualList, nullptr);
        EXPECT_EQ(m_frame->m_ProgramRun.m_run.reRunRequest, 0);
        EXPECT_EQ(m_frame->m_ProgramRun.m_run.reRunCount, 0);
    }
}

TEST_F(StepAttrTest, TheCapturedValuesListShowsEachRunBesideTheMainWindowWithTheTargetAndTheAverage) {
    AveragedBore();
    MeasureBoreOfDiameter(10.012);
    ASSERT_NE(actualList, nullptr);
    EXPECT_TRUE(actualList->IsWindowVisible());
    EXPECT_EQ(actualList->GetParent(), m_frame) << "modeless, over the main window";
    ASSERT_EQ(actualList->GetLineCount(), 1);
    EXPECT_EQ(actualList->GetLine(0), "< 1 > 10.012000");
    // No number of cycles is set on this step, and the limit shown is then 5. The target is the
    // tolerance itself, 9.990 to 10.010, without the averaging band.
    EXPECT_EQ(actualList->GetStatusText(),
              "Current Run : 1 / 5\n\nTol. Target 9.990000 / 10.010000\nCurrent Average : 10.012000");
    MeasureBoreOfDiameter(10.006);
    EXPECT_EQ(actualList, nullptr) << "the average 10.009 is in tolerance: recorded, and the list closed";

    AveragedBore();
    // The average of the two is 10.01175, still above 10.010, so the list stays open and can be
    // read with both lines.
    for (double d : {10.0145, 10.009}) MeasureBoreOfDiameter(d);
    ASSERT_NE(actualList, nullptr);
    ASSERT_EQ(actualList->GetLineCount(), 2);
    EXPECT_EQ(actualList->GetLine(0), "< 1 > 10.014500");
    EXPECT_EQ(actualList->GetLine(1), "< 2 > 10.009000");
    EXPECT_EQ(actualList->GetStatusText(),
              "Current Run : 2 / 5\n\nTol. Target 9.990000 / 10.010000\nCurrent Average : 10.011750");
}

TEST_F(StepAttrTest, StoppingTheRunEndsTheAveraging) {
    AveragedBore();
    MeasureBoreOfDiameter(10.012);
    ASSERT_NE(actualList, nullptr);
    // Stopping in the middle of a series closes the list and clears the request and the count; the
    // next step must not inherit them.
    m_frame->OnStopAutoRun();
    EXPECT_EQ(actualList, nullptr);
    EXPECT_EQ(m_frame->m_ProgramRun.m_run.reRunRequest, 0);
    EXPECT_EQ(m_frame->m_ProgramRun.m_run.reRunCount, 0);
}

TEST_F(StepAttrTest, AverageOfThreeSizesWhenEveryRunStaysOutside) {
    ent_tp& m = AveragedBore();
    // Replaces the limit of 5 by 3. All three sizes lie between 10.010 and 10.015, and so do the
    // averages 10.013, 10.0125 and 10.013, so only the limit can end the series.
    m.attributes->SetBasicInt(kKeyRerunCycles, 3);
    for (double d : {10.013, 10.012, 10.014}) MeasureBoreOfDiameter(d);
    ASSERT_EQ(Recorded(kKindCircle).size(), 1u) << "the last entry filled ends the averaging";
    // The average is recorded even though it is out of tolerance.
    EXPECT_NEAR(2 * Recorded(kKindCircle).back()->block.circle.radius, 10.013, 1e-9);
}

TEST_F(StepAttrTest, APointOffItsTargetIsMeasuredAgainUntilTheRunsAreUsedUp) {
    ent_tp& m = Master(kKindPoint);
    // The number of runs allowed: two misses ask for a repeat and the third is accepted.
    m.attributes->SetBasicInt(kKeyAutoExitIp, 3);
    m.attributes->SetAttribXYZ(kKeyExitIp, 2.0, 0.05, 1.0);  // Y within 0.05 of 2
    probingSpeed = 0.2;
    for (int miss = 1; miss <= 2; ++miss) {
        // Y is 0.07 away from the target 2, more than the limit of 0.05. The list shows this
        // distance and not the coordinate.
        MeasurePointAt(1.0, 2.07, 0.5);
        EXPECT_TRUE(Recorded(kKindPoint).empty()) << miss;
        EXPECT_EQ(m_frame->m_ProgramRun.m_run.reRunRequest, 1);
        ASSERT_NE(actualList, nullptr);
        EXPECT_EQ(actualList->GetStatusText(), "Feature Targeting.\nLimit: 0.050000");
        ASSERT_EQ(actualList->GetLineCount(), miss);
        EXPECT_EQ(actualList->GetLine(miss - 1), FormatString("Run #%d  0.070000", miss));
    }
    // Emptied just before the last run, so the speed entry looked for below can only come from
    // that run.
    ClearControlLog();
    MeasurePointAt(1.0, 2.07, 0.5);
    ASSERT_EQ(Recorded(kKindPoint).size(), 1u) << "the third miss is recorded as measured";
    EXPECT_NEAR(Recorded(kKindPoint)[0]->location[1], 2.07, 1e-9);
    EXPECT_EQ(actualList, nullptr);
    EXPECT_EQ(m_frame->m_ProgramRun.m_run.reRunCount, 0);
    EXPECT_NE(ControlLog().Find("table 20(0.2)"), -1) << "the configured probing speed is back";

    // 0.03 off the target is within 0.05, so this point is recorded without a repeat.
    MeasurePointAt(1.0, 2.03, 0.5);
    EXPECT_EQ(Recorded(kKindPoint).size(), 2u) << "within the limit at once";
}

TEST_F(StepAttrTest, ANewRecordTakesTheProgrammedStepsTolerancesTextsAndAttributes) {
    ent_tp& m = Master(kKindCircle);
    m.SetTolerance('X', 1.5, 0.01, -0.02, 1, false);
    m.axisCode = '9';
    m.reportOffset[1] = 0.25;
    m.reportOffsetPolar = 0.125;
    m.description = "BORE A";
    m.tolFormat = 1;
    m.attributes->SetBasicInt(kKeyBoltHoleRef, 12);
    m.attributes->SetBasicDouble(kKeySpecialRadius, 0.75);

    // The same call is made outside a run and inside one; the first pass proves that the values
    // seen in the second come from the run.
    for (int run : {0, 1}) {
        m_frame->Document().runStatus.Start(run);
        // A new record for each pass, so nothing from the first can show in the second.
        ent_tp record;
        record.kind = kKindCircle;
        record.axisCode = '6';
        m_frame->ProgramRun().ApplyProgramStepAttributes(&record);
        if (!run) {
            EXPECT_EQ(record.axisCode, '6') << "outside a run nothing changes";
            EXPECT_EQ(record.tolerances, nullptr);
            EXPECT_EQ(record.attributes, nullptr);
            EXPECT_EQ(record.useCount, 0);
            continue;
        }
        EXPECT_EQ(record.axisCode, '9');
        EXPECT_NEAR(record.GetTolNominal(ent_tp::ToleranceRow('X')), 1.5, 1e-12);
        EXPECT_NEAR(record.GetTolMinus(ent_tp::ToleranceRow('X')), -0.02, 1e-12);
        EXPECT_EQ(record.reportOffset[1], 0.25);
        EXPECT_EQ(record.reportOffsetPolar, 0.125);
        EXPECT_EQ(record.description, "BORE A");
        EXPECT_EQ(record.tolFormat, 1);
        ASSERT_NE(record.attributes, nullptr);
        // The pointers must differ: each of the two steps can then change its attributes without
        // touching the other's.
        EXPECT_NE(record.attributes, m.attributes) << "a copy of its own";
        EXPECT_EQ(record.attributes->GetAttribValue(kKeySpecialRadius), 0.75);
        EXPECT_EQ(record.useCount, 1) << "1019 above 0 counts a use";
    }
}

TEST_F(StepAttrTest, TargetingOnAnAxisThatDoesNotExistNeverRepeats) {
    for (int axis : {-1, 3, 1000}) {
        // The result 1 lets the run go on, and the count stays at 0, for a negative axis as well
        // as for 3 and beyond.
        EXPECT_EQ(m_frame->ProgramRun().CheckFeatureTargeting(0.0, 9.0, 0.0, 0.0, 0.05, axis, 3), 1) << axis;
        EXPECT_EQ(m_frame->m_ProgramRun.m_run.reRunCount, 0) << axis;
    }
    EXPECT_EQ(actualList, nullptr);
}

TEST_F(StepAttrTest, OutsideARunNeitherTargetingNorAveragingActs) {
    AveragedBore();
    m_frame->Document().runStatus.Clear();
    // Half of 10.012, a size that is measured again during a run. Here the result is -1 and the
    // value passed in stays as it was.
    double size = 5.006;
    EXPECT_EQ(m_frame->ProgramRun().ApplyFeatureAveraging(size), -1);
    EXPECT_EQ(size, 5.006);
    // Targeting is switched on as well, so the 0 from TargetPoint below comes from the missing run
    // and not from a step without the attribute.
    m_master->attributes->SetBasicInt(kKeyAutoExitIp, 3);
    const double far[3] = {0.0, 9.0, 0.0};
    EXPECT_EQ(m_frame->ProgramRun().TargetPoint(far), 0);
    EXPECT_EQ(actualList, nullptr);
    EXPECT_EQ(m_frame->m_ProgramRun.m_run.reRunCount, 0);
}

TEST_F(StepAttrTest, ACircleWhoseStepReportsTheInscribedCircleIsRefittedToItsExtremePoints) {
    ent_tp& m = Master(kKindCircle);
    m.block.circle.sizeMode = '2';
    m.attributes->SetBasicInt(kKeySpecialCircle, kSpecialMinInscribed);
    // The last hit lies close enough to tell the bore from a boss.
    MeasureBore({0.500, 0.503, 0.496, 0.501, 0.497});
    ASSERT_EQ(Recorded(kKindCircle).size(), 1u);
    const ent_tp& circle = *Recorded(kKindCircle)[0];
    const CDataArray& a = CDataArray::OrEmpty(circle.attributes);
    EXPECT_EQ(a.GetAttribInt(kKeySpecialCircle, 0), kSpecialMinInscribed);
    // The default of -7 keeps a missing attribute from passing as the expected 1.
    EXPECT_EQ(a.GetAttribInt(kKeySpecialResult, -7), 1);
    const double inscribed = a.GetAttribValue(kKeySpecialRadius);

    EXPECT_EQ(circle.block.circle.sizeMode, '2');
    EXPECT_GT(inscribed, 0.49);
    EXPECT_LT(inscribed, circle.block.circle.radius) << "the three nearest points lie inside the fitted circle";
    double centre[3];
    a.GetAttribVector(kKeySpecialCentre, centre);
    EXPECT_NEAR(centre[0], circle.location[0], 1e-12);
    EXPECT_TRUE(circle.UsesSpecialCircle());
}
