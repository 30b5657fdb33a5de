// Qualification on the reference sphere of the default scene, on the in-process simulated machine: the
// automatic calibration's pattern and its hits, a second stylus qualified by hand, and the features both
// styli measure.
#include <algorithm>
#include <memory>
#include "framework/core/file.h"
#include "framework/core/profile.h"
#include "framework/gui/modal.h"
#include "framework/gui/msgbox.h"
#include "framework/gui/propertysheet.h"
#include "ornvik/probe/styluscapturepts.h"
#include "qualifysheet.h"
#include "simmeasuretest.h"

namespace {
// The reference sphere of the default scene: centre (4, 4, 6), 1 inch across.
constexpr Vec kSphere{4.0, 4.0, 6.0};
constexpr double kSphereRadius = 0.5;
// The two simulated styli: ball diameters and where each ball lies from the read-out point.
constexpr double kTip1 = 0.125, kTip2 = 0.08;
constexpr Vec kOffset1{0.3, -0.2, -0.5}, kOffset2{-0.4, 0.6, -0.8};
// What the fits make of the read-outs' noise.
constexpr double kFitNoise = 2e-4;
// The transport carries six decimals.
constexpr double kSent = 2e-6;

Vec operator-(Vec a, Vec b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
Vec Direction(double polar, double azimuth) {
    return {std::sin(polar) * std::cos(azimuth), std::sin(polar) * std::sin(azimuth), std::cos(polar)};
}
}  // namespace

class SimQualifyTest : public SimMeasureTest {
protected:
    void Configure(CSimulatorOptions& options) override {
        options.settings.styli = {{kTip1, {kOffset1.x, kOffset1.y, kOffset1.z}}, {kTip2, {kOffset2.x, kOffset2.y, kOffset2.z}}};
        options.settings.stylus = 1;
    }
    void SetUp() override {
        SimMeasureTest::SetUp();
        if (HasFatalFailure()) return;
        AfxGetProfile().WriteProfileDouble("PROBE SYSTEM", "Ref Sphere", 2 * kSphereRadius);
        // A fresh database: the styli come from the qualifications.
        TheStylusDb().Reset();
        m_frame->Settings().m_bDcc = 1;
    }
    void TearDown() override {
        m_sheet.Close();
        SimMeasureTest::TearDown();
    }
    // A new ball stylus on the qualification page.
    StylusCapturePts& OpenPage() { return m_sheet.Open(*m_frame, 0); }
    void CloseSheet() { m_sheet.Close(); }
    void Mount(int stylus) {
        const Vec at = SimPosition();
        ASSERT_TRUE(MoveTo({at.x, at.y, kSafeZ}));
        ASSERT_TRUE(MoveTo({6.0, 6.0, kSafeZ}));
        ASSERT_EQ(m_sim.Command(FormatString("set Stylus=%d", stylus)), CString("ok"));
    }
    // The read-out point that puts the mounted ball's centre at the point.
    static Vec ReadOut(Vec ball, Vec offset) { return ball - offset; }
    // "&Auto Calibrate", the start hit down onto the pole, and OK: true once the pattern's moves are sent.
    bool StartCalibration(StylusCapturePts& page, Vec offset, double tip) {
        page.OnAutoCalibrate();
        if (m_frame->Document().session.command != ID_AUTO_CALIBRATE_START) return false;
        const Vec pole = kSphere + Vec{0, 0, kSphereRadius + tip / 2};
        for (const Vec& p : {Vec{6.0, 6.0, kSafeZ}, ReadOut(pole, offset) + Vec{0, 0, 0.3}})
            if (!MoveTo(p)) return false;
        RunUntil([] { return false; }, kSettleMs);
        m_asked.clear();
        m_frame->Machine().PerformMove(1, ReadOut(pole, offset).x, ReadOut(pole, offset).y,
                                       ReadOut(pole, offset).z - 0.3, 0.0, 0.0, 1.000101);
        return RunUntil([&] { return m_frame->Document().session.command == ID_QUALIFY_BALL_AUTO; }, 30000);
    }
    CQualifySheet m_sheet;
    std::vector<CString> m_asked;
};

TEST_F(SimQualifyTest, TheAutomaticCalibrationRunsItsPatternAndAHandQualifiedStylusMeasuresTheSameBore) {
    CModalResponderScope answer([&](CModalRequest& r) {
        m_asked.push_back(r.text);
        return INT_PTR(IDOK);
    });
    StylusCapturePts& page = OpenPage();
    const size_t before = MoveLogSize();
    ASSERT_TRUE(StartCalibration(page, kOffset1, kTip1));
    EXPECT_TRUE(page.GetDlgItem(StylusCapturePts::IDC_AUTO_CALIBRATE)->IsWindowEnabled());
    ASSERT_EQ(m_asked.size(), 1u);
    EXPECT_EQ(m_asked[0], CString("Press OK to start Auto Calibration"));

    // The count display follows the hits while the pattern runs.
    std::vector<int> shown{page.GetRemainingHits()};
    StylusDb& db = TheStylusDb();
    ASSERT_TRUE(RunUntil([&] {
        if (shown.back() != page.GetRemainingHits()) shown.push_back(page.GetRemainingHits());
        return db.GetCurrent() != nullptr;
    }, 120000)) << "hits taken " << m_frame->Document().session.hitsTaken;
    EXPECT_EQ(shown.front(), 13);
    // Complete, the display shows the required count again.
    if (shown.size() > 1 && shown.back() == 13) shown.pop_back();
    EXPECT_TRUE(std::is_sorted(shown.rbegin(), shown.rend())) << "counting down";
    EXPECT_EQ(shown.back(), 1);
    EXPECT_GE(shown.size(), 6u) << "the count moved with the hits";

    // The last hit comes in before the climb is over. The climb ends in the hold that hands the machine
    // back to the joystick, which leaves DCC at once: a busy host can miss the moment in position between
    // them, so the end of the pattern is the hand-back.
    ASSERT_TRUE(RunUntil([&] {
        if (m_frame->m_Stagera.IsDCC()) return false;
        std::lock_guard lock(m_sim.Core().mutex);
        return !m_sim.Core().machine.Dcc() && !m_sim.Core().machine.Moving();
    }, 30000));
    // The pattern as the machine took it: the start hit's move, then 3 for the pole, 7 for each of the 12
    // ring hits and 9 for the climb, about the centre estimated one radius beyond the start hit.
    const auto moves = MoveLogFrom(before);
    ASSERT_GE(moves.size(), 2u + 96u);
    const size_t first = std::find_if(moves.begin(), moves.end(), [](const auto& m) {
                             return m.kind == CSimMachine::EMove::Measure;
                         }) - moves.begin() + 1;
    ASSERT_GE(moves.size(), first + 96);
    const CSimVec& poleApproach = moves[first].target;
    const Vec centre{poleApproach.x, poleApproach.y, poleApproach.z - (kSphereRadius + 0.25)};
    const Vec seen = kSphere - kOffset1;
    EXPECT_NEAR(centre.x, seen.x, kFitNoise);
    EXPECT_NEAR(centre.z, seen.z + kTip1 / 2, kFitNoise) << "one sphere radius below the ball's centre at the pole";
    std::vector<std::pair<CSimMachine::EMove, Vec>> expected;
    auto at = [&](double polar, double azimuth, double distance) { return centre + distance * Direction(polar, azimuth); };
    auto hit = [&](double polar, double azimuth) {
        expected.push_back({CSimMachine::EMove::Position, at(polar, azimuth, kSphereRadius + 0.25)});
        expected.push_back({CSimMachine::EMove::Measure, at(polar, azimuth, kSphereRadius - 0.1)});
        expected.push_back({CSimMachine::EMove::Position, at(polar, azimuth, kSphereRadius + 0.25)});
    };
    hit(0, 0);
    for (const double ring : {kPi / 6, kPi / 3, kPi / 2})
        for (int n = 0; n < 4; ++n) {
            hit(ring, n * kPi / 2);
            for (int q = 1; q <= 4; ++q)
                expected.push_back({CSimMachine::EMove::Position, at(ring, n * kPi / 2 + q * kPi / 8, kSphereRadius + 0.25)});
        }
    for (int climb = 8; climb >= 0; --climb)
        expected.push_back({CSimMachine::EMove::Position, at(climb * kPi / 18, 0, kSphereRadius + 0.25)});
    ASSERT_EQ(expected.size(), 96u);
    for (size_t n = 0; n < expected.size(); ++n) {
        const auto& m = moves[first + n];
        EXPECT_EQ(m.kind == CSimMachine::EMove::Measure, expected[n].first == CSimMachine::EMove::Measure) << n;
        const Vec want = expected[n].second;
        EXPECT_NEAR(m.target.x, want.x, kSent) << n;
        EXPECT_NEAR(m.target.y, want.y, kSent) << n;
        EXPECT_NEAR(m.target.z, want.z, kSent) << n;
    }

    // The result: the simulated tip, the sphere centre as this stylus sees it, current, and in the file.
    const Stylus_tp* first1 = db.GetCurrent();
    EXPECT_EQ(first1->id, 1);
    EXPECT_NEAR(first1->diameter, kTip1, kFitNoise);
    EXPECT_NEAR(first1->offset[0], seen.x, kFitNoise);
    EXPECT_NEAR(first1->offset[1], seen.y, kFitNoise);
    EXPECT_NEAR(first1->offset[2], seen.z, kFitNoise);
    EXPECT_EQ(db.GetReferenceStylus(), first1);
    {
        StylusDb readBack;
        ASSERT_TRUE(readBack.Load());
        const Stylus_tp* stored = readBack.FindStylus(1);
        ASSERT_NE(stored, nullptr);
        EXPECT_EQ(stored->diameter, first1->diameter);
        for (int i = 0; i < 3; ++i) EXPECT_EQ(stored->offset[i], first1->offset[i]);
    }
    CloseSheet();

    // The bore with the reference stylus, once the pattern has handed the machine back to the joystick.
    ASSERT_TRUE(RunUntil([&] { return !m_frame->m_Stagera.IsDCC(); }, 10000));
    m_frame->Machine().ActivateModeDCC(0);
    ASSERT_TRUE(RunUntil([&] {
        std::lock_guard lock(m_sim.Core().mutex);
        return m_sim.Core().machine.Dcc();
    }, 10000));
    std::vector<Touch> bore1, bore2;
    for (const Touch& t : BoreTouches()) {
        bore1.push_back({ReadOut(t.from, kOffset1), ReadOut(t.to, kOffset1)});
        bore2.push_back({ReadOut(t.from, kOffset2), ReadOut(t.to, kOffset2)});
    }
    const ent_tp* circle1 = Measure(ID_MEASURE_CIRCLE, bore1);
    ASSERT_NE(circle1, nullptr);

    // The second stylus by hand: five hits round the sphere.
    Mount(2);
    OpenPage();
    ASSERT_EQ(m_frame->Document().session.command, ID_QUALIFY_BALL_PAGE);
    ASSERT_EQ(m_frame->Document().session.requiredHits, 5);
    const double reach = kSphereRadius + kTip2 / 2;
    for (const Vec& d : {Direction(kPi / 2, 0), Direction(kPi / 2, kPi / 2), Direction(kPi / 2, kPi),
                         Direction(kPi / 2, 3 * kPi / 2), Direction(kPi / 4, kPi / 4)}) {
        const Touch t{ReadOut(kSphere + (reach + 0.15) * d, kOffset2), ReadOut(kSphere + (reach - 0.1) * d, kOffset2)};
        ASSERT_TRUE(Probe(t, 1.000102)) << d.x << " " << d.y << " " << d.z;
    }
    ASSERT_NE(db.GetCurrent(), nullptr);
    EXPECT_EQ(db.GetCurrentId(), 2);
    EXPECT_NEAR(db.GetCurrentDiameter(), kTip2, kFitNoise);
    double active[3];
    db.GetActiveTipOffset(active);
    const Vec shift = kOffset2 - kOffset1;
    EXPECT_NEAR(active[0], shift.x, kFitNoise);
    EXPECT_NEAR(active[1], shift.y, kFitNoise);
    EXPECT_NEAR(active[2], shift.z, kFitNoise);
    EXPECT_EQ(m_frame->Document().session.command, 0);
    CloseSheet();

    // The same bore through the second stylus.
    const ent_tp* circle2 = Measure(ID_MEASURE_CIRCLE, bore2);
    ASSERT_NE(circle2, nullptr);
    for (int i = 0; i < 2; ++i)
        EXPECT_NEAR(circle2->block.circle.centre[i], circle1->block.circle.centre[i], 2 * kFitNoise) << i;
    EXPECT_NEAR(circle2->block.circle.radius, circle1->block.circle.radius, 2 * kFitNoise);
    EXPECT_NEAR(circle1->block.circle.radius, 0.75, kFitNoise);
}

TEST_F(SimQualifyTest, StopInTheMiddleOfThePatternLeavesTheStylusAndItsFileAndTheCalibrationStartsAgain) {
    CModalResponderScope answer([&](CModalRequest& r) {
        m_asked.push_back(r.text);
        return INT_PTR(r.kind == ModalKind::MessageBox && (r.type & 0xF) == MB_YESNO ? IDNO : IDOK);
    });
    // A reference stylus already in the database and on file.
    auto* reference = new Stylus_tp;
    reference->id = 1;
    reference->qualType = 0;
    reference->diameter = 0.5;
    StylusDb& db = TheStylusDb();
    ASSERT_TRUE(db.AddOrReplace(reference));
    db.RemoveDefaultTip();
    ASSERT_TRUE(db.SelectStylus(1, 0));
    ASSERT_TRUE(db.Save());
    const CString file = PathJoin(StylusDb::SystemFolder(), StylusDb::GetFileName());
    const std::vector<BYTE> stored = ReadWholeFile(file.c_str());

    StylusCapturePts& page = OpenPage();
    ASSERT_TRUE(StartCalibration(page, kOffset1, kTip1));
    ASSERT_TRUE(RunUntil([&] { return m_frame->Document().session.hitsTaken >= 4; }, 60000));
    Command(ID_STOP_AUTORUN);
    const size_t stoppedAt = MoveLogSize();
    RunUntil([] { return false; }, 1500);
    EXPECT_TRUE(InPosition()) << "the machine stopped";
    EXPECT_LE(MoveLogSize(), stoppedAt + 1) << "no move of the pattern after the stop";
    EXPECT_EQ(db.GetCurrentId(), 1);
    EXPECT_EQ(db.GetCurrentDiameter(), 0.5);
    EXPECT_EQ(db.CountNumbered(), 1);
    EXPECT_TRUE(ReadWholeFile(file.c_str()) == stored) << "the file is as it was";

    m_frame->Machine().ActivateModeDCC(0);
    ASSERT_TRUE(StartCalibration(page, kOffset1, kTip1)) << "the calibration starts again";
    ASSERT_TRUE(RunUntil([&] { return db.GetPendingStylus() == nullptr; }, 120000))
        << "hits taken " << m_frame->Document().session.hitsTaken;
    EXPECT_EQ(db.GetCurrentId(), 2);
    EXPECT_NEAR(db.GetCurrentDiameter(), kTip1, kFitNoise);
}
