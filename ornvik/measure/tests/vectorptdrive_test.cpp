/*
 * Checks the guided approach to a vector point: the axis read-outs, the search around an
 * intermediate point and the motorised run. A fake host records moves, questions and prompts, so
 * the tests judge the drive by what it asks of its host. The host shares the fixture's session,
 * through which the drive's current command and required hits are seen. The part systems, the
 * current slot and the over-travel are globals, so a test sets those it depends on.
 */
#include <cmath>
#include <memory>
#include <numbers>
#include "measuretest.h"
#include "ornvik/geometry/math.h"
#include "ornvik/machine/tests/recordinghost.h"
#include "ornvik/measure/vectorptdrive.h"
#include "ornvik/model/commandids.h"

namespace {

class FakeDriveHost : public CVectorPtDriveHost {
public:
    explicit FakeDriveHost(CMeasureSession& s) : session(s) {}
    CMotionHost& Motion() override { return motion; }
    bool MotorsOn() const override { return motorsOn; }
    // The motors come on only if motorsStart allows it, and the return value says whether they
    // did. Clearing it plays a machine that refuses to start.
    int SwitchMotors(int, int on, int) override {
        ++motorStarts;
        if (on && motorsStart) motorsOn = true;
        return motorsStart ? 1 : 0;
    }
    void ActivateModeDcc(int) override { ++dccActivations; }
    void ActivateModeJoy(int) override { ++joyActivations; }
    // Keeps the count found in the session at the time of the call, not the argument.
    void SendRequiredHits(int) override { sentHits.push_back(session.requiredHits); }
    bool AskOkCancel(UINT id) override {
        questions.push_back(id);
        return answerOk;
    }
    CMeasureSession& Session() override { return session; }
    // Stores the command current at this moment, so a test can tell in which step the prompt came.
    void CompleteFeature() override { prompts.push_back(session.command); }
    int GetDroPrecision() const override { return 4; }
    int GetCurrentStylusNumber() const override { return 1; }
    void GetNominalVector(double* out) const override {
        for (int a = 0; a < 3; ++a) out[a] = nominal[a];
    }
    void ReportIntermediatePoint(const double* p) override { ips.push_back({p[0], p[1], p[2]}); }
    void UncompensateLinear(double&, double&, double&) const override {}
    void MirrorToReadoutBar(const double*) override {}
    void Repaint() override {}

    CMeasureSession& session;
    CRecordingHost motion;
    bool motorsOn = true, motorsStart = true, answerOk = true;
    int motorStarts = 0, dccActivations = 0, joyActivations = 0;
    std::vector<int> sentHits, prompts;
    std::vector<UINT> questions;
    std::vector<std::array<double, 3>> ips;
    // The nominal points to +Z, so a measuring move along it runs down, towards smaller Z.
    double nominal[3] = {0, 0, 1};
};

class VectorPtDriveTest : public MeasureTest {
protected:
    void SetUp() override {
        MeasureTest::SetUp();
        // The drive takes references to the host and the part systems, so it is made after the
        // base has set them up and destroyed before the base takes them down.
        drive = std::make_unique<CVectorPtDrive>(driveHost, host.pcs, nullptr);
    }
    void TearDown() override {
        drive.reset();
        MeasureTest::TearDown();
    }
    FakeDriveHost driveHost{host.session};
    std::unique_ptr<CVectorPtDrive> drive;
};

TEST_F(VectorPtDriveTest, TheLargestComponentIsTheApproachAxisAndTheNoteNamesTheOthers) {
    // A true flag marks an axis to be positioned, a false one the approach axis. The sign does not
    // count, as -0.9 selects Z, and on a tie the first axis wins: (0.6, 0.6, 0) gives X.
    const struct {
        double v[3];
        bool flags[3];
        const char* note;
    } cases[] = {
        {{0.6, 0.8, 0.0}, {true, false, true}, "Move CMM to\nTarget Axis Z / X.\nCapture Point in Y."},
        {{0.6, 0.6, 0.0}, {false, true, true}, "Move CMM to\nTarget Axis Y / Z.\nCapture Point in X."},
        {{0.0, 0.1, -0.9}, {true, true, false}, "Move CMM to\nTarget Axis X / Y.\nCapture Point in Z."},
    };
    host.session.command = ID_VECTOR_POINT_TARGETED;
    for (const auto& c : cases) {
        drive->ShowVector(c.v[0], c.v[1], c.v[2]);
        drive->UpdateNote();
        for (int a = 0; a < 3; ++a) EXPECT_EQ(drive->m_bAxisFlags[a], c.flags[a]) << c.v[0] << " " << c.v[1] << " axis " << a;
        EXPECT_EQ(drive->m_strNote, c.note);
    }
    EXPECT_EQ(drive->m_strI, "0.0000");
    // A button overrides the vector.
    drive->OnApproachButton(CVectorPtDrive::kPlusX);
    EXPECT_FALSE(drive->m_bAxisFlags[0]);
    EXPECT_TRUE(drive->m_bAxisFlags[1] && drive->m_bAxisFlags[2]);
}

TEST_F(VectorPtDriveTest, AReadoutWithinTheBandIsOnTargetAtEveryScale) {
    for (double scale : {1e-4, 1.0, 1e4}) {
        const double band = 0.001 * scale;
        drive->m_dProbeBand = band;
        const double target[3] = {10 * scale, 5 * scale, 2 * scale}, zero[3] = {0, 0, 0};
        drive->SetVectorPoint(target, target, zero, false);
        drive->ShowVector(0.6, 0.8, 0.0);
        // Without DCC the read-outs measure to the target itself; the band's edge is on target.
        drive->UpdatePosition(target[0] + band, target[1] + 7 * band, target[2] - 1.5 * band);
        EXPECT_EQ(drive->ReadoutColour(0), drive->m_onTargetColour) << scale;
        EXPECT_EQ(drive->ReadoutColour(1), RGB(0, 0, 0)) << scale;
        EXPECT_EQ(drive->ReadoutColour(2), CVectorPtDrive::kOffTarget) << scale;
    }
}

TEST_F(VectorPtDriveTest, ASearchProbesFromACircleAroundTheIntermediatePointAlongTheApproach) {
    overTravel = 0.1;
    drive->m_nSearchHits = 4;
    drive->m_dScanDiameter = 0.3;
    // The target has to come first, since the approach is the line from the intermediate point to
    // it: from (1, 2, 4) to (1, 2, 3), straight down Z.
    drive->SetExpectedTarget(1.0, 2.0, 3.0);
    EXPECT_EQ(host.session.command, ID_VECTOR_DRIVE_APPROACH);
    drive->SetApproachFromIP(1.0, 2.0, 4.0);
    EXPECT_EQ(host.session.command, ID_VECTOR_DRIVE_NORMAL);
    EXPECT_EQ(host.session.requiredHits, 4);
    EXPECT_EQ(driveHost.prompts, std::vector<int>{ID_VECTOR_DRIVE_NORMAL});
    ASSERT_EQ(drive->SearchPoints().size(), 4u);
    const auto& moves = driveHost.motion.moves;
    // Each of the four search points takes three moves: to the start, the probe and back.
    ASSERT_EQ(moves.size(), 12u);
    const double degrees[4] = {0, 90, 180, 270};
    for (int i = 0; i < 4; ++i) {
        const auto& p = drive->SearchPoints()[i];
        const double dx = p[0] - 1.0, dy = p[1] - 2.0;
        // The diameter of 0.3 gives a radius of 0.15, so the first start is at (1.15, 2, 4).
        EXPECT_NEAR(std::hypot(dx, dy), 0.15, 1e-12);
        EXPECT_NEAR(p[2], 4.0, 1e-12);
        double angle = std::atan2(dy, dx) * 180.0 / std::numbers::pi;
        // atan2 gives -90 for the point at 270 degrees, so a turn is added. The small margin keeps
        // a zero angle that rounding made slightly negative from becoming 360.
        if (angle < -1e-9) angle += 360.0;
        EXPECT_NEAR(angle, degrees[i], 1e-9);
        const CRecordedMove& start = moves[3 * i], &probe = moves[3 * i + 1], &back = moves[3 * i + 2];
        EXPECT_EQ(start.kind, CMotionHost::kStandOffMove);
        EXPECT_EQ(probe.kind, CMotionHost::kMeasureMove);
        EXPECT_NEAR(start.x, p[0], 1e-12);
        // Down the approach, past the expected target by the over-travel.
        EXPECT_NEAR(probe.x, p[0], 1e-12);
        EXPECT_NEAR(probe.y, p[1], 1e-12);
        EXPECT_NEAR(probe.z, 3.0 - 0.1, 1e-12);
        EXPECT_NEAR(back.z, 4.0, 1e-12);
    }
}

TEST_F(VectorPtDriveTest, TheSearchSystemIsPutBackOnEveryWayOut) {
    ResetPcsTable(false);
    PcsTable[9].RotateFrom(0, 2, std::numbers::pi / 6);
    // The search borrows this slot for its own system. The number 77 and the origin 5.0 are marks
    // that show whether the former content comes back.
    PcsTable[kCadPcsSlot].number = 77;
    PcsTable[kCadPcsSlot].origin[0] = 5.0;
    CurrentPcsSlot = 9, LatestPcsSlot = 9, HighestPcsSlot = 12;
    auto unchanged = [&](const char* way) {
        EXPECT_EQ(CurrentPcsSlot, 9) << way;
        EXPECT_EQ(LatestPcsSlot, 9) << way;
        EXPECT_EQ(HighestPcsSlot, 12) << way;
        EXPECT_EQ(PcsTable[kCadPcsSlot].number, 77) << way;
        EXPECT_EQ(PcsTable[kCadPcsSlot].origin[0], 5.0) << way;
    };

    // The final hit.
    drive->SetExpectedTarget(1.0, 2.0, 3.0);
    drive->SetApproachFromIP(1.0, 2.0, 4.0);
    EXPECT_EQ(CurrentPcsSlot, kCadPcsSlot);
    drive->MeasureAlongNormal();
    unchanged("final hit");
    EXPECT_EQ(host.session.command, ID_VECTOR_POINT_SEARCH);

    // Cancel during the search.
    drive->SetApproachFromIP(1.0, 2.0, 4.0);
    drive->OnCancel();
    unchanged("cancel");

    // A cancelled motor question moves nothing.
    driveHost.motion.moves.clear();
    driveHost.motorsOn = false;
    driveHost.answerOk = false;
    drive->SetApproachFromIP(1.0, 2.0, 4.0);
    unchanged("motor question");
    EXPECT_TRUE(driveHost.motion.moves.empty());
    // The table and slot numbers are global, so they are cleared for the tests that follow.
    ResetPcsTable(false);
    CurrentPcsSlot = LatestPcsSlot = HighestPcsSlot = 0;
}

TEST_F(VectorPtDriveTest, OkToTheMotorQuestionStartsThemAndAFailedStartMovesNothing) {
    const double target[3] = {1, 2, 3}, standOff[3] = {1, 2, 3.2};
    drive->SetVectorPoint(target, target, standOff, true);
    const struct {
        bool answerOk, starts;
        size_t moves;
    } cases[] = {{true, true, 3}, {true, false, 0}, {false, true, 0}};
    for (const auto& c : cases) {
        driveHost.motion.moves.clear();
        // A successful start leaves the motors on, so they are switched off before each case, or
        // the next would not ask the question.
        driveHost.motorsOn = false;
        driveHost.answerOk = c.answerOk;
        driveHost.motorsStart = c.starts;
        EXPECT_EQ(drive->OnAutoRun(), c.moves != 0);
        EXPECT_EQ(driveHost.motion.moves.size(), c.moves) << c.answerOk << c.starts;
        EXPECT_EQ(driveHost.motorsOn, c.moves != 0);
        EXPECT_EQ(driveHost.questions.back(), 1554u);
    }
    // Stand-off, through the target by the over-travel along the nominal, back.
    overTravel = 0.05;
    driveHost.motorsOn = true;
    driveHost.motion.moves.clear();
    drive->OnAutoRun();
    const auto& m = driveHost.motion.moves;
    ASSERT_EQ(m.size(), 3u);
    EXPECT_NEAR(m[0].z, 3.2, 1e-12);
    // The measuring move ends 0.05 beyond the target at Z 3, against the nominal, so at 2.95.
    EXPECT_NEAR(m[1].z, 3.0 - 0.05, 1e-12);
    EXPECT_EQ(m[1].kind, CMotionHost::kMeasureMove);
    EXPECT_NEAR(m[2].z, 3.2, 1e-12);

    // The intermediate move is reported as an IP and does not wait for motors that do not start.
    driveHost.motion.moves.clear();
    driveHost.motorsOn = false;
    driveHost.motorsStart = false;
    EXPECT_FALSE(drive->MoveToIntermediatePoint());
    EXPECT_TRUE(driveHost.motion.moves.empty());
    EXPECT_TRUE(driveHost.ips.empty());
}

}  // namespace
