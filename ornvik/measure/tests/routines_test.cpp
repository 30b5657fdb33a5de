/*
 * Runs the measuring routines on synthetic ball-centre hits and checks the whole path: hits in the
 * session, the fit, the compensation by the tip radius, and then either a feature in the host's
 * output or a message. Most tests call a routine directly and so see its return code and the hits
 * it leaves behind; two go through CompleteFeature, which also settles the session afterwards.
 * Side, approach direction and machine flags are global state and have to be set before the
 * routine runs. Loops over cases empty the output, messages or hits between cases, because the
 * host and session live for the whole test.
 */
#include <memory>
#include "measuretest.h"
#include "framework/core/archive.h"
#include "framework/core/file.h"
#include "framework/core/profile.h"
#include "ornvik/geometry/geometryids.h"
#include "ornvik/measure/measureids.h"
#include "ornvik/model/commandids.h"
#include "ornvik/model/recoveryjournal.h"

namespace {
constexpr double kTip = 0.02;
// Largest shift of a hit along each axis. The tolerances below are multiples of it, and tests that
// need exact layouts set the noise to 0.
constexpr double kNoise = 0.0001;

class RoutineTest : public MeasureTest {
protected:
    // The tip radius and noise are set after the base fixture, whose reset touches neither of
    // them.
    void SetUp() override {
        MeasureTest::SetUp();
        host.tipRadius = kTip;
        noise = kNoise;
    }
};

TEST_F(RoutineTest, CircleOfFourHitsIsCompensatedInsideAndOutside) {
    struct Case {
        // A ball inside a bore runs on a circle smaller by the tip radius, outside a boss on a
        // larger one: 0.48 and 0.52 both have to come out as 0.5.
        BYTE inside;
        double ballRadius;
    } cases[] = {{1, 0.5 - kTip}, {0, 0.5 + kTip}};
    for (const Case& c : cases) {
        systemState.insideSize = c.inside;
        for (int i = 0; i < 4; ++i) {
            double a = 0.3 + i * kPi / 2.0;
            AddHit(1.0 + c.ballRadius * std::cos(a), 2.0 + c.ballRadius * std::sin(a), 0.25);
        }
        EXPECT_EQ(measuring.MeasureCircle('M'), 0);
        ent_tp* circle = LastFeature();
        ASSERT_TRUE(circle);
        EXPECT_EQ(circle->kind, kKindCircle);
        EXPECT_NEAR(circle->block.circle.radius, 0.5, 3 * kNoise);
        EXPECT_NEAR(circle->block.circle.centre[0], 1.0, 3 * kNoise);
        EXPECT_NEAR(circle->block.circle.centre[1], 2.0, 3 * kNoise);
        EXPECT_EQ(circle->block.circle.sizeMode, c.inside ? '2' : '6');
        EXPECT_TRUE(circle->flags.TestBits(Bitflags::TaughtPath));
        // In the second case a count of 4 also shows that the first measurement took its hits out
        // of the session; otherwise there would be 8.
        EXPECT_EQ(circle->HitCount(), 4);
        host.output.clear();
    }
}

TEST_F(RoutineTest, CircleWithoutRadiusLeftAfterCompensationIsRefused) {
    // An outside circle loses the tip radius, and 0.2 - 0.3 leaves -0.1. The routine returns 0 as
    // it does for a recorded circle, so the message and the missing feature are what tell the two
    // apart.
    host.tipRadius = 0.3;
    systemState.insideSize = 0;
    for (int i = 0; i < 4; ++i) AddHit(0.2 * std::cos(i * kPi / 2), 0.2 * std::sin(i * kPi / 2), 0.0);
    EXPECT_EQ(measuring.MeasureCircle('M'), 0);
    EXPECT_EQ(host.messageIds, std::vector<UINT>{kIdsZeroSolution});
    EXPECT_FALSE(LastFeature());
}

TEST_F(RoutineTest, PlaneProbedDownwardsMovesDownByTheTipRadius) {
    // The ball centres lie at 3.02; with the normal up the surface is one tip radius below them,
    // at 3.0. The approach code already matches the normal and stays as it is.
    systemState.approachDir1 = '2';
    const double xy[5][2] = {{0, 0}, {2, 0}, {2, 1}, {0, 1}, {1, 0.5}};
    for (const auto& p : xy) AddHit(p[0], p[1], 3.0 + kTip, '2');
    EXPECT_EQ(measuring.MeasurePlane('M'), 0);
    ent_tp* plane = LastFeature();
    ASSERT_TRUE(plane);
    EXPECT_NEAR(plane->block.plane.normal[2], 1.0, 1e-6);
    EXPECT_NEAR(plane->block.plane.point[2], 3.0, 3 * kNoise);
    EXPECT_EQ(systemState.approachDir1, '2');
}

// The hits lie in the plane X = 5, so the approach code '2' does not fit the normal and is
// replaced by '6', the same change that OrientPlaneNormal makes.
TEST_F(RoutineTest, PlaneWithAnotherAxisTakesTheNormalsCode) {
    systemState.approachDir1 = '2';
    const double yz[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    for (const auto& p : yz) AddHit(5.0, p[0], p[1]);
    EXPECT_EQ(measuring.MeasurePlane('M'), 0);
    EXPECT_EQ(systemState.approachDir1, '6');
}

TEST_F(RoutineTest, TooFewHitsKeepTheListAndCorrectTheCount) {
    struct Case {
        int hits;
        // Lambdas without captures convert to plain function pointers, so one table can name
        // different routines.
        int (*measure)(CMeasuring&);
    } cases[] = {
        {2, [](CMeasuring& m) { return m.MeasurePlane('M'); }},
        {3, [](CMeasuring& m) { return m.MeasureSphere('M'); }},
        {5, [](CMeasuring& m) { return m.MeasureCylinder('M'); }},
        {6, [](CMeasuring& m) { return m.MeasureCone('M'); }},
    };
    for (const Case& c : cases) {
        // One hit more is required than is given, so one must remain. The taken count is set to 0
        // on purpose: the routine has to restore it from the list, which keeps its hits for the
        // operator to add to.
        session.requiredHits = c.hits + 1;
        for (int i = 0; i < c.hits; ++i) AddHit(i, i * i, i * 0.5);
        session.hitsTaken = 0;
        EXPECT_EQ(c.measure(measuring), 1) << c.hits;
        EXPECT_EQ(session.HitCount(), c.hits);
        EXPECT_EQ(session.hitsTaken, c.hits);
        EXPECT_EQ(host.remaining, 1);
        EXPECT_EQ(host.messageIds.back(), kIdsInsufficientHits);
        session.ClearHits();
    }
}

// Hits that no shape of their kind fits: nothing is recorded, nothing reaches the recovery copy, and the
// operator reads the reason once. Too few hits, and a cone that cannot be fitted, stay for more.
TEST_F(RoutineTest, HitsTheFitMustRefuseRecordNothingAndSayWhyOnce) {
    // Noise would turn a spot into a cloud and lift hits off their line or plane, and the fits
    // might then find a shape.
    noise = 0.0;
    using Measure = int (*)(CMeasuring&);
    const Measure line = [](CMeasuring& m) { return m.MeasureLine('M'); };
    const Measure circle = [](CMeasuring& m) { return m.MeasureCircle('M'); };
    const Measure plane = [](CMeasuring& m) { return m.MeasurePlane('M'); };
    const Measure sphere = [](CMeasuring& m) { return m.MeasureSphere('M'); };
    const Measure cylinder = [](CMeasuring& m) { return m.MeasureCylinder('M'); };
    const Measure cone = [](CMeasuring& m) { return m.MeasureCone('M'); };
    // The coplanar hits cover the count checks with a layout that is neither a spot nor a line,
    // and the sphere that needs hits out of one plane.
    enum Layout { Coincident, Collinear, TinyCollinear, Coplanar };
    const struct Case {
        const char* name;
        Measure measure;
        Layout layout;
        int hits;
        UINT message;
        // 1 means the hits stay for more, 0 that the routine is done with them. Too few hits give
        // 1; of the degenerate layouts only the cone's do, while the others give 0.
        int result;
    } cases[] = {
        {"line, one hit", line, Collinear, 1, kIdsInsufficientHits, 1},
        {"line, coincident", line, Coincident, 3, kIdsUnwellDefinedLine, 0},
        {"circle, two hits", circle, Collinear, 2, kIdsInsufficientHits, 1},
        {"circle, coincident", circle, Coincident, 4, IDS_FIT_NOT_CONVERGED, 0},
        {"circle, collinear", circle, Collinear, 4, IDS_FIT_NOT_CONVERGED, 0},
        {"circle, collinear and tiny", circle, TinyCollinear, 4, IDS_FIT_NOT_CONVERGED, 0},
        {"plane, two hits", plane, Collinear, 2, kIdsInsufficientHits, 1},
        {"plane, coincident", plane, Coincident, 4, kIdsUnwellDefinedPlane, 0},
        {"plane, collinear", plane, Collinear, 5, kIdsUnwellDefinedPlane, 0},
        {"plane, collinear and tiny", plane, TinyCollinear, 5, kIdsUnwellDefinedPlane, 0},
        {"sphere, three hits", sphere, Coplanar, 3, kIdsInsufficientHits, 1},
        {"sphere, coincident", sphere, Coincident, 5, kIdsUnwellDefinedSphere, 0},
        {"sphere, collinear", sphere, Collinear, 5, kIdsUnwellDefinedSphere, 0},
        {"sphere, coplanar", sphere, Coplanar, 6, kIdsUnwellDefinedSphere, 0},
        {"cylinder, five hits", cylinder, Coplanar, 5, kIdsInsufficientHits, 1},
        {"cylinder, coincident", cylinder, Coincident, 8, kIdsUnwellDefinedCylinder, 0},
        {"cylinder, collinear", cylinder, Collinear, 8, kIdsUnwellDefinedCylinder, 0},
        {"cone, six hits", cone, Coplanar, 6, kIdsInsufficientHits, 1},
        {"cone, coincident", cone, Coincident, 8, kIdsUnwellDefinedCone, 1},
        {"cone, collinear", cone, Collinear, 8, kIdsUnwellDefinedCone, 1},
    };
    for (const Case& c : cases) {
        session.requiredHits = c.hits + 1;
        session.hitsTaken = c.hits;
        host.messageIds.clear();
        host.recoverySaves = 0;
        for (int i = 0; i < c.hits; ++i) {
            const double t = i + 1.0;
            switch (c.layout) {
            case Coincident: AddHit(1000.25, -2.5, 3.0); break;
            case Collinear: AddHit(1.0 + 0.3 * t, 2.0 + 0.4 * t, 0.5 + 0.1 * t); break;
            // Steps of about 0.0002: a line has to be recognised as one however short it is.
            case TinyCollinear: AddHit(1e-4 * t, 2e-4 * t, 0.0); break;
            // Here z = 0.75 + 0.25 x, so the hits go round an ellipse in a tilted plane.
            case Coplanar: AddHit(std::cos(t), std::sin(t), 0.75 + 0.25 * std::cos(t)); break;
            }
        }
        EXPECT_EQ(c.measure(measuring), c.result) << c.name;
        EXPECT_FALSE(LastFeature()) << c.name;
        EXPECT_EQ(host.GetProgramObject(1)->steps->GetCount(), 0) << c.name;
        EXPECT_EQ(host.recoverySaves, 0) << c.name;
        // Comparing the whole list, not just its last entry, is what proves that the reason is
        // given once.
        EXPECT_EQ(host.messageIds, std::vector<UINT>{c.message}) << c.name;
        // Even after a result of 0 the hits are still in the session: a routine called directly
        // leaves clearing them to its caller.
        EXPECT_EQ(session.HitCount(), c.hits) << c.name;
        session.ClearHits();
    }
}

// As an operator took them on the machine: four hits on one spot of a bore, four along one line of a face.
// Within what the machine resolves they define neither feature, whatever its noise makes of them, while
// the same count over a small bore is a circle. The command then waits for its hits again.
TEST_F(RoutineTest, HitsWithinWhatTheMachineResolvesDefineNoFeature) {
    // Declared outside the block because the cases below point into the hit lists of this program,
    // which must outlive the loop.
    std::unique_ptr<MainObject> taken;
    {
        CFile file(FITS_DATA_DIR "/coincident-circle-collinear-plane.ovk", CFile::modeRead);
        CArchive ar(&file, CArchive::load);
        // The archive is read in the order it was written: the coordinate systems, the program,
        // then the records of later steps, which are applied to that program.
        LoadPcsTable(ar);
        MainObject* program = nullptr;
        ar >> program;
        taken.reset(program);
        // The copy goes on with the records of the steps after it.
        if (taken) ReadRecoveryRecords(ar, *taken);
    }
    // Loading went into the global table of coordinate systems. It is reset, and slot 0 made
    // current, so that the replayed hits are measured in the machine system.
    ResetPcsTable(false);
    CurrentPcsSlot = 0;
    ASSERT_TRUE(taken && taken->steps);
    // Finds the first step of the kind that has a hit list. Null means the file holds none, and
    // the check at the top of the case loop then stops the test.
    auto hitsOf = [&](int kind) -> const CObList* {
        for (POSITION pos = taken->steps->GetHeadPosition(); pos;) {
            const auto* step = static_cast<const ent_tp*>(taken->steps->GetNext(pos));
            if (step->kind == kind && step->hits) return step->hits;
        }
        return nullptr;
    };
    // A ball-centre circle of 0.01 about (5, 5, 1), in a bore just wider than the ball.
    CObList smallBore;
    for (int i = 0; i < 4; ++i) {
        auto* hit = new hit_tp;
        const double a = 0.4 + i * kPi / 2;
        hit->point[0] = 5.0 + 0.01 * std::cos(a);
        hit->point[1] = 5.0 + 0.01 * std::sin(a);
        hit->point[2] = 1.0;
        hit->direction = '5';
        smallBore.AddTail(hit);
    }
    // The recorded hits must be refused with and without a repeatability setting. The small bore
    // is a circle until the setting reaches 0.01, the radius of its ball-centre circle.
    const struct Case {
        const char* name;
        int command;
        const CObList* hits;
        const char* repeatability;  // inches; empty: none set
        UINT refusal;               // 0: recorded
    } cases[] = {
        {"one spot, no repeatability set", ID_MEASURE_CIRCLE, hitsOf(kKindCircle), "", IDS_FIT_NOT_CONVERGED},
        {"one line, no repeatability set", ID_MEASURE_PLANE, hitsOf(kKindPlane), "", kIdsUnwellDefinedPlane},
        {"one spot, repeatability 0.00004", ID_MEASURE_CIRCLE, hitsOf(kKindCircle), "0.00004", IDS_FIT_NOT_CONVERGED},
        {"one line, repeatability 0.00004", ID_MEASURE_PLANE, hitsOf(kKindPlane), "0.00004", kIdsUnwellDefinedPlane},
        {"small bore", ID_MEASURE_CIRCLE, &smallBore, "", 0},
        {"small bore, repeatability 0.00004", ID_MEASURE_CIRCLE, &smallBore, "0.00004", 0},
        {"small bore, repeatability beyond it", ID_MEASURE_CIRCLE, &smallBore, "0.01", IDS_FIT_NOT_CONVERGED},
    };
    // The recorded hits have to be replayed exactly, since their own scatter is what is being
    // tested.
    noise = 0.0;
    host.tipRadius = 0.0625;
    systemState.insideSize = 1;
    for (const Case& c : cases) {
        ASSERT_TRUE(c.hits) << c.name;
        ASSERT_EQ(c.hits->GetCount(), 4) << c.name;
        // Written for each case, even when empty, because a profile value stays set and would
        // carry over into the next case.
        AfxGetProfile().WriteProfileString("PROBE SYSTEM", "Repeatability", c.repeatability);
        // The output still points at features of the previous case, whose steps were removed at
        // the end of the loop, so it is emptied before LastFeature can read it.
        host.output.clear();
        host.messageIds.clear();
        host.recoverySaves = 0;
        // The command stays active after a completed or refused feature, so it is cleared before
        // OnMeasure starts the next one.
        session.command = 0;
        measuring.OnMeasure(c.command);
        ASSERT_EQ(session.requiredHits, 4) << c.name;
        for (POSITION pos = c.hits->GetHeadPosition(); pos;) {
            const auto* hit = static_cast<const hit_tp*>(c.hits->GetNext(pos));
            AddHit(hit->point[0], hit->point[1], hit->point[2], hit->direction);
            // Called after each hit, as on the machine. The first three calls must do nothing
            // visible: a fit run too early would add a message or a feature to those checked
            // below.
            measuring.CompleteFeature();
        }
        // Recorded or refused, the outcome for the session is the same: the command stays, the
        // hits are gone and all four are asked for again.
        EXPECT_EQ(session.command, c.command) << c.name;
        EXPECT_FALSE(session.HasHits()) << c.name;
        EXPECT_EQ(host.remaining, 4) << c.name;
        if (c.refusal) {
            EXPECT_FALSE(LastFeature()) << c.name;
            EXPECT_EQ(host.GetProgramObject(1)->steps->GetCount(), 0) << c.name;
            EXPECT_EQ(host.recoverySaves, 0) << c.name;
            EXPECT_EQ(host.messageIds, std::vector<UINT>{c.refusal}) << c.name;
        } else {
            ASSERT_TRUE(LastFeature()) << c.name;
            // The ball ran on a circle of 0.01 inside the bore, so the tip radius is added: 0.01 +
            // 0.0625 = 0.0725.
            EXPECT_NEAR(LastFeature()->block.circle.radius, 0.0725, 1e-9) << c.name;
            EXPECT_TRUE(host.messageIds.empty()) << c.name;
        }
        // Empties the program so that the next case can expect a step count of 0.
        host.GetProgramObject(1)->steps->DeleteAll();
    }
}

// In a run, hits that define no feature leave the step to ask for its hits again instead of going on.
TEST_F(RoutineTest, ARunsStepAsksAgainForHitsThatDefineNoFeature) {
    noise = 0.0;
    const struct {
        const char* name;
        int (*measure)(CMeasuring&);
        UINT message;
    } cases[] = {
        {"line", [](CMeasuring& m) { return m.MeasureLine('M'); }, kIdsUnwellDefinedLine},
        {"circle", [](CMeasuring& m) { return m.MeasureCircle('M'); }, IDS_FIT_NOT_CONVERGED},
        {"plane", [](CMeasuring& m) { return m.MeasurePlane('M'); }, kIdsUnwellDefinedPlane},
    };
    systemState.workingPlane = '2';
    // The same hits are refused by hand and in a run. The message is the same; the request to
    // measure again comes once in the run and not at all by hand, so the expected count equals the
    // flag.
    for (int running : {0, 1}) {
        host.runStatus.Start(running);
        for (const auto& c : cases) {
            host.remeasures = 0;
            host.messageIds.clear();
            for (int i = 0; i < 4; ++i) AddHit(3.0, 1.0, 0.5);
            c.measure(measuring);
            EXPECT_EQ(host.messageIds, std::vector<UINT>{c.message}) << c.name;
            EXPECT_EQ(host.remeasures, running) << c.name << (running ? " in a run" : " by hand");
            EXPECT_FALSE(LastFeature()) << c.name;
            session.ClearHits();
        }
    }
    host.runStatus.Clear();
}

TEST_F(RoutineTest, SphereOutsideLosesTheTipRadius) {
    systemState.insideSize = 0;
    // The ball centres lie on a sphere of 0.77, and the compensation brings it back to 0.75. The
    // last direction is a unit vector too, as 0.36 + 0.36 + 0.28 = 1.
    const double r = 0.75 + kTip;
    const double dirs[6][3] = {{0, 0, 1}, {1, 0, 0}, {0, 1, 0}, {-1, 0, 0}, {0, -1, 0}, {0.6, 0.6, 0.52915}};
    for (const auto& d : dirs) AddHit(1 + r * d[0], 1 + r * d[1], 1 + r * d[2]);
    EXPECT_EQ(measuring.MeasureSphere('M'), 0);
    ent_tp* sphere = LastFeature();
    ASSERT_TRUE(sphere);
    EXPECT_EQ(sphere->kind, kKindSphere);
    EXPECT_NEAR(sphere->block.sphere.radius, 0.75, 5 * kNoise);
    for (int k = 0; k < 3; ++k) EXPECT_NEAR(sphere->block.sphere.centre[k], 1.0, 5 * kNoise);
}

TEST_F(RoutineTest, CylinderHoleGainsTheTipDiameter) {
    systemState.insideSize = 1;
    const double r = 0.4 - kTip;
    for (double z : {0.0, 1.0})
        for (int i = 0; i < 4; ++i) {
            // Adding z to the angle turns the upper ring by one radian, so its hits do not stand
            // above those of the lower ring.
            double a = 0.2 + i * kPi / 2 + z;
            AddHit(2.0 + r * std::cos(a), r * std::sin(a), z);
        }
    EXPECT_EQ(measuring.MeasureCylinder('M'), 0);
    ent_tp* cylinder = LastFeature();
    ASSERT_TRUE(cylinder);
    EXPECT_EQ(cylinder->kind, kKindCylinder);
    EXPECT_NEAR(cylinder->block.cylinder.radius, 0.4, 5 * kNoise);
    // The axis runs along Z through (2, 0), so X and Y are the same at either end and may be
    // checked at different ends.
    EXPECT_NEAR(cylinder->block.cylinder.axisStart[0], 2.0, 5 * kNoise);
    EXPECT_NEAR(cylinder->block.cylinder.axisEnd[1], 0.0, 5 * kNoise);
    EXPECT_EQ(cylinder->plane, '2');
}

TEST_F(RoutineTest, ConeHoleRadiiGrowByTipOverCosineOfHalfAngle) {
    systemState.insideSize = 1;
    const double half = 30.0 * kPi / 180.0;
    // A cone with its tip at z = 2 and a half angle of 30 degrees: radius 1.155 at z = 0 and 0.577
    // at z = 1.
    auto surface = [&](double z) { return (2.0 - z) * std::tan(half); };
    for (double z : {0.0, 0.5, 1.0})
        for (int i = 0; i < 4; ++i) {
            double a = i * kPi / 2 + z;
            // The ball touches the wall at right angles to the slope, so its centre is off the
            // wall by more than the tip radius when measured level: 0.02 / cos 30° = 0.0231. The
            // half angle is not changed by this, and the angle checked below is the full 60
            // degrees.
            double rho = surface(z) - kTip / std::cos(half);
            AddHit(rho * std::cos(a), rho * std::sin(a), z);
        }
    EXPECT_EQ(measuring.MeasureCone('M'), 0);
    ent_tp* cone = LastFeature();
    ASSERT_TRUE(cone);
    EXPECT_EQ(cone->kind, kKindCone);
    EXPECT_NEAR(cone->block.cone.coneAngle, 60.0, 0.1);
    EXPECT_NEAR(cone->block.cone.radius1, surface(0.0), 1e-3);
    EXPECT_NEAR(cone->block.cone.radius2, surface(1.0), 1e-3);
}

TEST_F(RoutineTest, FittedCylinderWithNoProbeCompKeepsItsDiameter) {
    for (double z : {0.0, 1.0})
        for (int i = 0; i < 4; ++i) AddHit(0.5 * std::cos(i * kPi / 2 + z), 0.5 * std::sin(i * kPi / 2 + z), z);
    // The 'F' measurement opens a modal dialog and waits in it, so the answer has to be in place
    // before the call. With the box ticked the radius stays 0.5 instead of moving by 0.02 to
    // either side.
    CModalResponderScope answer([](CModalRequest& r) -> INT_PTR {
        r.window->CheckDlgButton(5352, 1);
        PressButton(r.window, IDOK);
        return 0;
    });
    EXPECT_EQ(measuring.MeasureCylinder('F'), 0);
    ent_tp* cylinder = LastFeature();
    ASSERT_TRUE(cylinder);
    EXPECT_NEAR(cylinder->block.cylinder.radius, 0.5, 5 * kNoise);
    EXPECT_EQ(cylinder->block.cylinder.sizeMode, '9');
}

// With automatic direction the probe position outside the hits makes a boss of a measured cylinder; the
// hits of the cylinder generator's path keep the side its dialog set.
TEST_F(RoutineTest, TheCylinderGeneratorKeepsTheSideItsDialogSet) {
    // In each row the probe position and the dialog disagree about the side. The ball circle is
    // 0.4 throughout, so 0.38 means the feature was taken as a boss and 0.42 as a hole, which
    // shows whose word counted.
    const struct {
        int command;
        double probeX;  // the probe position (x, 0, 0.5) beside the axis through (0, 0)
        BYTE dialogInside;
        double radius;
    } cases[] = {
        {ID_MEASURE_CYLINDER, 0.5, 1, 0.4 - kTip},
        {ID_MEASURE_CYLINDER, 0.3, 0, 0.4 + kTip},
        {ID_CYLINDER_GENERATOR, 0.3, 0, 0.4 - kTip},
        {ID_CYLINDER_GENERATOR, 0.5, 1, 0.4 + kTip},
    };
    systemState.machineFlags.SetWord(CMMflags::AutoDirectionAvailable);
    for (const auto& c : cases) {
        // The command is what separates the two kinds of row: it tells the routine whether the
        // side is still open or was set by the generator's dialog.
        host.session.command = c.command;
        systemState.insideSize = c.dialogInside;
        host.hasProbePosition = true;
        host.probePosition[0] = c.probeX;
        host.probePosition[1] = 0.0;
        host.probePosition[2] = 0.5;
        for (double z : {0.0, 1.0})
            for (int i = 0; i < 4; ++i) AddHit(0.4 * std::cos(i * kPi / 2 + z), 0.4 * std::sin(i * kPi / 2 + z), z);
        EXPECT_EQ(measuring.MeasureCylinder('M'), 0);
        ent_tp* cylinder = LastFeature();
        ASSERT_TRUE(cylinder);
        EXPECT_NEAR(cylinder->block.cylinder.radius, c.radius, 5 * kNoise) << c.command << " " << c.probeX;
        host.output.clear();
    }
    systemState.machineFlags.SetWord(0);
}

// The radial contour scan's circles, probed in a part system turned 30 degrees and moved, and ended by the
// operator: the open dialog takes radius and centre (part coordinates, at the hits' mean height) instead
// of a circle feature; without the dialog the hits have nowhere to go.
TEST_F(RoutineTest, TheRadialContourScanTakesTheCircleEndedUnderItsTeachCommands) {
    constexpr std::int16_t kTurned = 9;
    // A reference into the global table. The fixture's reset goes back to slot 0 but does not
    // clear other slots, so the test resets this one itself at the end.
    view_tp& v = PcsTable[kTurned];
    v.Reset();
    const double c = std::cos(kPi / 6.0), n = std::sin(kPi / 6.0);
    v.origin[0] = 5.0, v.origin[1] = -3.0, v.origin[2] = 1.0;
    // The axes are the rows: X points to (0.866, 0.5, 0) and Y to (-0.5, 0.866, 0) in machine
    // coordinates.
    v.axes[0][0] = c, v.axes[0][1] = n;
    v.axes[1][0] = -n, v.axes[1][1] = c;
    v.axes[2][2] = 1.0;
    CurrentPcsSlot = kTurned;
    // The five heights differ but average 0.30, so a height taken from a single hit, such as 0.34,
    // would be noticed.
    const double centre[2] = {2.0, -1.5}, radius = 0.4, z[5] = {0.30, 0.34, 0.26, 0.31, 0.29};
    using Open = FakeMeasureHost::ScanDialog;
    const struct Case {
        const char* name;
        int command;
        Open open;
        int hits;
        bool taken;
    } cases[] = {
        {"boundary", ID_RADIAL_CONTOUR_SCAN, Open::RadialContour, 5, true},
        {"exclusion", ID_RADIAL_CONTOUR_CAPTURE, Open::RadialContour, 5, true},
        {"no radial dialog", ID_RADIAL_CONTOUR_SCAN, Open::FourPoint, 5, false},
        {"two hits", ID_RADIAL_CONTOUR_SCAN, Open::RadialContour, 2, false},
    };
    for (const Case& k : cases) {
        host.openScan = k.open;
        host.radialCircles.clear();
        host.messageIds.clear();
        session.command = k.command;
        for (int i = 0; i < k.hits; ++i) {
            const double a = 0.2 + 2.0 * kPi * i / 5.0;
            const double pcs[3] = {centre[0] + radius * std::cos(a), centre[1] + radius * std::sin(a), z[i]};
            double m[3];
            // The session holds hits in machine coordinates, so the circle laid out in part
            // coordinates is converted first; the dialog must get it back in part coordinates.
            PcsToMcs(m, pcs, kTurned, 1);
            AddHit(m[0], m[1], m[2]);
        }
        // The end-feature key.
        session.hitsTaken = session.requiredHits;
        measuring.CompleteFeature();
        EXPECT_FALSE(LastFeature()) << k.name;
        ASSERT_EQ(host.radialCircles.size(), k.taken ? 1u : 0u) << k.name;
        if (k.taken) {
            // The entry holds the command, the radius, the centre's X and Y and the height, in
            // that order.
            const auto& t = host.radialCircles[0];
            EXPECT_EQ(t[0], k.command) << k.name;
            EXPECT_NEAR(t[1], radius, 3 * kNoise) << k.name;
            EXPECT_NEAR(t[2], centre[0], 3 * kNoise) << k.name;
            EXPECT_NEAR(t[3], centre[1], 3 * kNoise) << k.name;
            EXPECT_NEAR(t[4], 0.30, 3 * kNoise) << k.name << ": the hits' mean height";
            EXPECT_EQ(host.remaining, -1) << k.name;
        }
        // Too few hits keep the command and the list, and the taken count is corrected to 2. With
        // enough hits both are cleared without a message, even when no radial dialog is open to
        // take the circle.
        if (k.hits < 3) {
            EXPECT_EQ(host.messageIds, std::vector<UINT>{kIdsInsufficientHits});
            EXPECT_EQ(session.HitCount(), k.hits) << "kept for more";
            EXPECT_EQ(session.hitsTaken, k.hits);
            EXPECT_EQ(session.command, k.command);
        } else {
            EXPECT_TRUE(host.messageIds.empty()) << k.name;
            EXPECT_EQ(session.HitCount(), 0) << k.name;
            EXPECT_EQ(session.command, 0) << k.name;
        }
        session.ClearHits();
    }
    v.Reset();
}
}  // namespace
