// The first measurements end to end: measure commands on the main window, every hit of the circle,
// plane, sphere, cylinder and cone by a DCC measuring move through the real table control with the
// simulated machine's hits back through its Point event, the features in the part program, and the
// program saved and opened again.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>
#include "framework/core/paths.h"
#include "framework/core/stringtable.h"
#include "framework/gui/controlregistry.h"
#include "framework/gui/modal.h"
#include "framework/gui/winapp.h"
#include "ornvik/measure/measureids.h"
#include "ornvik/model/enttp.h"
#include "ornvik/model/featrecords.h"
#include "ornvik/model/file.h"
#include "ornvik/model/mainobject.h"
#include "ornvik/model/systemstate.h"
#include "ornvik/probe/stylusdb.h"
#include "sim/simulator.h"
#include "simapptest.h"

namespace {
constexpr double kPi = 3.14159265358979323846;
constexpr double kBallDiameter = 0.1;
constexpr double kSafeZ = 8.0;
// Slow enough that the control's 200 ms timer sees the measuring move's travel before the touch.
constexpr double kProbingSpeed = 0.25;
constexpr int kSettleMs = 1300;
// The simulated read-out's noise on each coordinate, and what the arithmetic may add.
constexpr double kNoise = 0.00004;
constexpr double kSlack = 1e-6;

struct Vec {
    double x, y, z;
};
Vec operator+(Vec a, Vec b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
Vec operator*(double s, Vec a) { return {s * a.x, s * a.y, s * a.z}; }
Vec Unit(Vec a) {
    const double n = std::sqrt(a.x * a.x + a.y * a.y + a.z * a.z);
    return {a.x / n, a.y / n, a.z / n};
}
Vec Horizontal(double angle) { return {std::cos(angle), std::sin(angle), 0.0}; }

// One hit: the measuring move starts at from and aims at to, beyond the surface.
struct Touch {
    Vec from, to;
};

// The leading doubles of a measured kind's block; 0 for other kinds.
int BlockDoubles(int kind) {
    switch (kind) {
    case kKindCircle: return 9;
    case kKindPlane: return 6;
    case kKindSphere: return 4;
    case kKindCylinder: return 7;
    case kKindCone: return 8;
    default: return 0;
    }
}

// The measured features of a program in step order, as the numbers that must survive a save.
std::vector<std::vector<double>> Signature(const MainObject* program) {
    std::vector<std::vector<double>> out;
    if (program) program->ForEachStep([&](ent_tp& s) {
        const int n = BlockDoubles(s.kind);
        if (n == 0) return true;
        std::vector<double> v{double(s.kind), double(s.HitCount())};
        const double* d = reinterpret_cast<const double*>(&s.block);
        v.insert(v.end(), d, d + n);
        out.push_back(v);
        return true;
    });
    return out;
}
}  // namespace

class SimMeasureTest : public SimAppTest {
protected:
    void SetUp() override {
        SimAppTest::SetUp();
        CSimulatorOptions options = ChannelOnly();
        // The stylus of the database, a probe that latches at the touch, and quick moves.
        options.settings.ballDiameter = kBallDiameter;
        options.settings.preTravel = 0.0;
        options.settings.noise = kNoise;
        options.settings.probingSpeed = kProbingSpeed;
        options.settings.acceleration = 200.0;
        StartWithSimulator(options);
        if (HasFatalFailure()) return;

        auto* stylus = new Stylus_tp;
        stylus->id = 1;
        stylus->qualType = 0;
        stylus->diameter = kBallDiameter;
        StylusDb& db = TheStylusDb();
        ASSERT_TRUE(db.AddOrReplace(stylus));
        db.SetCurrent(stylus);
        db.SetReferenceStylus(stylus);
        // The automatic direction: the probing direction and the size mode come from the hits, not the pad.
        systemState.machineFlags.SetWord(CMMflags::AutoDirectionActive | CMMflags::AutoDirectionAvailable);

        {
            CModalResponderScope answer([](CModalRequest&) { return INT_PTR(IDOK); });
            Command(ID_TOGGLE_MOTORS);
            ASSERT_TRUE(m_frame->m_Stagera.IsMotorOn());
            Command(ID_HOME_MACHINE);
            ASSERT_TRUE(RunUntil([&] { return m_frame->m_Stagera.IsHomed() != FALSE; })) << "the machine homed";
        }
        m_frame->ActivateModeDCC(0);
        m_frame->SetProbingSpeed(kProbingSpeed);
        m_frame->SetTraverseSpeed(20.0);
        m_frame->SetTraverseSpeed(-0.02);  // the back-off after a touch
        ASSERT_TRUE(WaitInPosition());
    }
    void TearDown() override {
        systemState.machineFlags.SetWord(0);
        TheStylusDb().Reset();
        SimAppTest::TearDown();
    }
    Vec SimPosition() {
        std::lock_guard lock(m_sim.Core().mutex);
        const CSimVec p = m_sim.Core().machine.TruePosition();
        return {p[0], p[1], p[2]};
    }
    bool WaitInPosition() {
        return RunUntil([&] {
            std::lock_guard lock(m_sim.Core().mutex);
            return m_sim.Core().machine.InPosition();
        }, 30000);
    }
    // The transport carries six decimals.
    bool MoveTo(Vec p) {
        m_frame->PerformMove(2, p.x, p.y, p.z, 0.0, 0.0, 0.0);
        return RunUntil([&] {
            const Vec at = SimPosition();
            return std::fabs(at.x - p.x) + std::fabs(at.y - p.y) + std::fabs(at.z - p.z) < 1e-5 && InPosition();
        }, 30000);
    }
    bool ProbeOn() {
        std::lock_guard lock(m_sim.Core().mutex);
        return m_sim.Core().machine.ProbeEnabled();
    }
    bool InPosition() {
        std::lock_guard lock(m_sim.Core().mutex);
        return m_sim.Core().machine.InPosition();
    }
    // Over the safe height to the start, then the measuring move; true when its hit reached hit entry.
    bool Probe(const Touch& t, double tag) {
        const Vec at = SimPosition();
        for (const Vec& p : {Vec{at.x, at.y, std::max(at.z, kSafeZ)}, Vec{t.from.x, t.from.y, kSafeZ}, t.from})
            if (!MoveTo(p)) {
                const Vec now = SimPosition();
                ADD_FAILURE() << "the move to " << p.x << " " << p.y << " " << p.z << " stopped at " << now.x << " "
                              << now.y << " " << now.z;
                return false;
            }
        // The control's approach direction is the machine's travel over the last second: standing
        // still first, the hit carries the measuring move's own direction.
        RunUntil([] { return false; }, kSettleMs);
        const int hits = m_frame->session.hitsTaken, features = FeatureCount();
        m_frame->PerformMove(1, t.to.x, t.to.y, t.to.z, 0.0, 0.0, tag);
        double low = 1e9;
        const bool hit = RunUntil([&] {
            low = std::min(low, SimPosition().z);
            return m_frame->session.hitsTaken != hits || FeatureCount() != features;
        }, 30000);
        if (!hit) {
            std::lock_guard lock(m_sim.Core().mutex);
            const auto& m = m_sim.Core().machine;
            ADD_FAILURE() << "lowest z " << low << " missed " << m.Errors().missed << " trip " << m.Errors().trip
                          << " latch " << m.Latch().pending << " " << m.Latch().position.z;
        }
        return hit && WaitInPosition();
    }
    // Every touch as a hit of the command by a DCC measuring move; the feature it appended.
    ent_tp* Measure(UINT command, const std::vector<Touch>& touches) {
        Command(command);
        EXPECT_EQ(m_frame->session.command, int(command));
        EXPECT_EQ(m_frame->session.requiredHits, int(touches.size()));
        const int before = FeatureCount();
        const double tag = 1.0 + 0.0001 + 0.000001;  // feature 1, step 1, stylus 1
        for (const Touch& t : touches)
            if (!Probe(t, tag)) {
                const Vec now = SimPosition();
                ADD_FAILURE() << "no hit from " << t.from.x << " " << t.from.y << " " << t.from.z << "; at " << now.x
                              << " " << now.y << " " << now.z << ", hits " << m_frame->session.hitsTaken
                              << ", DCC error " << (m_frame->GetDccErrorDlg() != nullptr) << ", probe on " << ProbeOn();
                return nullptr;
            }
        EXPECT_EQ(FeatureCount(), before + 1);
        EXPECT_EQ(m_frame->session.hitsTaken, 0);
        return LastFeature();
    }
    int FeatureCount() const { return int(Signature(m_frame->GetProgramObject(1)).size()); }
    ent_tp* LastFeature() const {
        ent_tp* found = nullptr;
        if (MainObject* program = m_frame->GetProgramObject(1)) program->ForEachStep([&](ent_tp& s) {
            if (BlockDoubles(s.kind)) found = &s;
            return true;
        });
        return found;
    }

};

TEST_F(SimMeasureTest, ACircleAPlaneASphereACylinderAndAConeByDccMovesMatchTheSceneAndSurviveASave) {
    int modals = 0;
    CModalResponderScope unexpected([&](CModalRequest& r) {
        ++modals;
        return r.defaultResult;
    });

    // The bore: axis (14, 12), diameter 1.5, open at the block top z = 3.
    const Vec bore{14.0, 12.0, 2.5};
    std::vector<Touch> circle;
    for (int n = 0; n < 4; ++n) {
        const Vec u = Horizontal(0.3 + n * kPi / 2);
        circle.push_back({bore + 0.55 * u, bore + 0.85 * u});
    }
    ent_tp* c = Measure(ID_MEASURE_CIRCLE, circle);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->kind, kKindCircle);
    EXPECT_NEAR(c->block.circle.centre[0], 14.0, kNoise + kSlack);
    EXPECT_NEAR(c->block.circle.centre[1], 12.0, kNoise + kSlack);
    EXPECT_NEAR(2 * c->block.circle.radius, 1.5, 2 * kNoise + kSlack) << "compensated for the stylus radius";
    EXPECT_EQ(c->block.circle.sizeMode, '2') << "an inside diameter";

    // The block's face at x = 18, probed in -X.
    std::vector<Touch> plane;
    for (const auto& yz : {std::pair{10.5, 0.5}, {15.5, 0.5}, {15.5, 2.5}, {10.5, 2.5}})
        plane.push_back({{18.15, yz.first, yz.second}, {17.95, yz.first, yz.second}});
    ent_tp* p = Measure(ID_MEASURE_PLANE, plane);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->kind, kKindPlane);
    EXPECT_NEAR(std::fabs(p->block.plane.normal[0]), 1.0, 1e-6);
    {
        // The fitted plane through the middle of the hits, where the hits' noise tilts it least.
        const double middle[3] = {18.0, 13.0, 1.5};
        double off = 0.0;
        for (int k = 0; k < 3; ++k) off += (middle[k] - p->block.plane.point[k]) * p->block.plane.normal[k];
        EXPECT_NEAR(off, 0.0, kNoise + kSlack) << "the tip radius behind the ball centres";
    }
    {
        // Flatness: the range of the hits' distances from the fitted plane.
        double low = 1e9, high = -1e9;
        for (POSITION pos = p->hits->GetHeadPosition(); pos;) {
            const auto* h = static_cast<const hit_tp*>(p->hits->GetNext(pos));
            double d = 0.0;
            for (int k = 0; k < 3; ++k) d += (h->point[k] - p->block.plane.point[k]) * p->block.plane.normal[k];
            low = std::min(low, d), high = std::max(high, d);
        }
        EXPECT_LE(high - low, 2 * kNoise + kSlack);
    }

    // The reference sphere: centre (4, 4, 6), diameter 1; its upper half, clear of the stem.
    const Vec sphereCentre{4.0, 4.0, 6.0};
    std::vector<Touch> sphere;
    for (const Vec& d : {Vec{0, 0, 1}, Vec{1, 0, 0.3}, Vec{0, 1, 0.3}, Vec{-1, 0, 0.3}, Vec{0, -1, 0.3}}) {
        const Vec u = Unit(d);
        sphere.push_back({sphereCentre + 0.7 * u, sphereCentre + 0.4 * u});
    }
    ent_tp* s = Measure(ID_MEASURE_SPHERE, sphere);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->kind, kKindSphere);
    EXPECT_NEAR(s->block.sphere.centre[0], 4.0, 2 * kNoise + kSlack);
    EXPECT_NEAR(s->block.sphere.centre[1], 4.0, 2 * kNoise + kSlack);
    EXPECT_NEAR(s->block.sphere.centre[2], 6.0, 2 * kNoise + kSlack);
    EXPECT_NEAR(2 * s->block.sphere.radius, 1.0, 2 * kNoise + kSlack) << "an outside diameter loses the tip";

    // The bore as a cylinder: hits at two heights.
    std::vector<Touch> cylinder;
    for (int n = 0; n < 6; ++n) {
        const Vec at{bore.x, bore.y, n < 3 ? 2.5 : 1.5};
        const Vec u = Horizontal(0.3 + n * 2 * kPi / 3 + (n < 3 ? 0.0 : kPi / 3));
        cylinder.push_back({at + 0.55 * u, at + 0.85 * u});
    }
    ent_tp* y = Measure(ID_MEASURE_CYLINDER, cylinder);
    ASSERT_NE(y, nullptr);
    EXPECT_EQ(y->kind, kKindCylinder);
    for (const double* end : {y->block.cylinder.axisStart, y->block.cylinder.axisEnd}) {
        EXPECT_NEAR(end[0], 14.0, 4 * kNoise + kSlack);
        EXPECT_NEAR(end[1], 12.0, 4 * kNoise + kSlack);
    }
    EXPECT_NEAR(2 * y->block.cylinder.radius, 1.5, 2 * kNoise + kSlack);

    // The cone on the block: base (13.5, 14.5, 3) diameter 1.5, top diameter 0.5 at z = 4.
    const Vec coneAxis{13.5, 14.5, 0.0};
    std::vector<Touch> cone;
    for (int n = 0; n < 7; ++n) {
        const double z = n < 4 ? 3.3 : 3.7;
        const Vec u = Horizontal(n < 4 ? 0.3 + n * kPi / 2 : 0.3 + kPi / 4 + (n - 4) * 2 * kPi / 3);
        const Vec at{coneAxis.x, coneAxis.y, z};
        cone.push_back({at + 1.0 * u, at + 0.3 * u});
    }
    ent_tp* k = Measure(ID_MEASURE_CONE, cone);
    ASSERT_NE(k, nullptr);
    EXPECT_EQ(k->kind, kKindCone);
    const double halfAngle = std::atan(0.5);
    EXPECT_NEAR(k->block.cone.coneAngle, 2 * halfAngle * 180.0 / kPi, 0.05);
    auto surfaceRadius = [](double z) { return 0.75 - 0.5 * (z - 3.0); };
    const struct {
        const double* end;
        double radius;
    } ends[] = {{k->block.cone.axisStart, k->block.cone.radius1}, {k->block.cone.axisEnd, k->block.cone.radius2}};
    for (const auto& e : ends) {
        EXPECT_NEAR(e.end[0], 13.5, 10 * kNoise + kSlack);
        EXPECT_NEAR(e.end[1], 14.5, 10 * kNoise + kSlack);
        EXPECT_NEAR(e.radius, surfaceRadius(e.end[2]), 10 * kNoise + kSlack) << "at z " << e.end[2];
    }
    EXPECT_EQ(modals, 0) << "no question and no message on the way";

    // Saved and opened again, the program holds the same features.
    const auto measured = Signature(m_frame->GetProgramObject(1));
    ASSERT_EQ(measured.size(), 5u);
    const CString path = PathJoin(AfxGetDefaultInspectionFolder(), "Measured.OVK");
    m_frame->programFileName = path;
    m_frame->askFileName = 0;
    Command(ID_FILE_SAVE);
    ASSERT_TRUE(FileExists(path));
    Command(ID_FILE_NEW);
    EXPECT_TRUE(Signature(m_frame->GetProgramObject(1)).empty());
    m_frame->programFileName = path;
    Command(ID_FILE_REOPEN);
    EXPECT_EQ(Signature(m_frame->GetProgramObject(1)), measured);
}

TEST_F(SimMeasureTest, RecoveringTheReferenceSphereFitsItByDccMovesAndShiftsTheBallStyli) {
    StylusDb& db = TheStylusDb();
    const double stale[3] = {4.0, 4.0, 5.9};  // the sphere has been moved 0.1 up since
    db.SetRefSphereCentre(stale);
    auto* ball = new Stylus_tp;
    ball->id = 2;
    ball->qualType = 0;
    ball->diameter = kBallDiameter;
    ball->offset[0] = 4.0, ball->offset[1] = 4.5, ball->offset[2] = 5.0;
    ASSERT_TRUE(db.AddOrReplace(ball));
    auto* cylinder = new Stylus_tp;
    cylinder->id = 3;
    cylinder->qualType = 2;
    cylinder->offset[2] = 5.0;
    ASSERT_TRUE(db.AddOrReplace(cylinder));
    const int features = FeatureCount();

    std::vector<CString> messages;
    CModalResponderScope answer([&](CModalRequest& r) {
        messages.push_back(r.text);
        return INT_PTR(IDOK);
    });
    Command(ID_RECOVER_REF_SPHERE);
    ASSERT_EQ(m_frame->session.command, ID_RECOVER_REF_SPHERE);
    ASSERT_EQ(m_frame->session.requiredHits, 5);
    const Vec sphereCentre{4.0, 4.0, 6.0};
    const double tag = 1.0 + 0.0001 + 0.000001;
    for (const Vec& d : {Vec{0, 0, 1}, Vec{1, 0, 0.3}, Vec{0, 1, 0.3}, Vec{-1, 0, 0.3}, Vec{0, -1, 0.3}}) {
        const Vec u = Unit(d);
        ASSERT_TRUE(Probe({sphereCentre + 0.7 * u, sphereCentre + 0.4 * u}, tag));
    }

    double centre[3];
    db.GetRefSphereCentre(centre);
    EXPECT_NEAR(centre[0], 4.0, 2 * kNoise + kSlack);
    EXPECT_NEAR(centre[1], 4.0, 2 * kNoise + kSlack);
    EXPECT_NEAR(centre[2], 6.0, 2 * kNoise + kSlack);
    const Stylus_tp* reference = db.FindStylus(1);
    for (int k = 0; k < 3; ++k) EXPECT_EQ(reference->offset[k], centre[k]) << "the reference sits on the sphere";
    EXPECT_NEAR(db.FindStylus(2)->offset[2], 5.0 + (centre[2] - 5.9), 1e-12) << "a ball stylus moves with the sphere";
    EXPECT_NEAR(db.FindStylus(2)->offset[0], centre[0], 1e-12);
    EXPECT_EQ(db.FindStylus(3)->offset[2], 5.0) << "a cylinder stylus keeps its offset";
    EXPECT_NE(std::find(messages.begin(), messages.end(), AfxLoadString(791)), messages.end());
    EXPECT_EQ(m_frame->session.command, 0);
    EXPECT_FALSE(m_frame->session.HasHits());
    EXPECT_EQ(FeatureCount(), features) << "no feature takes the hits";

    StylusDb saved;
    ASSERT_TRUE(saved.Load());
    double stored[3];
    saved.GetRefSphereCentre(stored);
    for (int k = 0; k < 3; ++k) EXPECT_EQ(stored[k], centre[k]) << "the database was saved";
}
