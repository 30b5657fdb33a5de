#include <cmath>
#include <functional>
#include <memory>
#include "framework/core/clock.h"
#include "ornvik/app/mainwndautofeature.h"
#include "ornvik/autofeature/autoipcontrol.h"
#include "ornvik/autofeature/autofeaturesubclass.h"
#include "ornvik/coordsys/dialogs/selectaxisdlg.h"
#include "ornvik/geometry/pcs.h"
#include "ornvik/machine/numberpad.h"
#include "ornvik/machine/records/pmacpt.h"
#include "operator.h"
#include "simmeasuretest.h"

namespace {
class SimAutoFeatureTest : public SimMeasureTest {
protected:
    void SetUp() override {
        SimMeasureTest::SetUp();
        if (HasFatalFailure()) return;
        host = std::make_unique<CMainWndAutoFeatureHost>(*m_frame, m_frame->Document());
        dialog = std::make_unique<CAutoFeatureSubClass>(0, *host);
    }
    void TearDown() override {
        dialog.reset();
        host.reset();
        PcsTable[kCadPcsSlot].Reset();
        SimMeasureTest::TearDown();
    }
    // Straight up to the safe height, then the taught lead-in of the dialog: one IP over the feature.
    void LeadInOver(double x, double y) {
        // A path before this one left the machine in joystick mode.
        m_frame->Machine().ActivateModeDCC(0);
        const Vec at = SimPosition();
        ASSERT_TRUE(MoveTo({at.x, at.y, kSafeZ}));
        delete m_frame->Document().pendingPath;
        m_frame->Document().pendingPath = new CPmacArray;
        m_frame->Document().pendingPath->AddIP(x, y, kSafeZ, 0, 0, 1);
        dialog->TakeTaughtPath();
    }
    // The generated path run under DCC for the measure command; the feature it appended.
    ent_tp* Run(UINT command) {
        // A dialog's Execute makes its generator the current command itself.
        if (command == ID_CYLINDER_GENERATOR)
            m_frame->Document().session.command = int(command);
        else
            Command(command);
        return Drive([&] { EXPECT_TRUE(dialog->RunPath()); });
    }
    // What start sends the machine through; the step that the hits appended, once back in joystick mode.
    ent_tp* Drive(const std::function<void()>& start) {
        const int before = StepCount();
        start();
        const bool done = RunUntil([&] { return StepCount() == before + 1; }, 120000);
        const Vec at = SimPosition();
        EXPECT_TRUE(done) << "hits " << m_frame->Document().session.hitsTaken << " of "
                          << m_frame->Document().session.requiredHits << " at " << at.x << " " << at.y << " " << at.z
                          << ", DCC error " << (m_frame->GetDccErrorDlg() != nullptr);
        // The path ends in joystick mode, once its last move is done.
        EXPECT_TRUE(RunUntil([&] { return m_frame->m_Stagera.IsDCC() == 0; }, 30000));
        return done ? static_cast<ent_tp*>(m_frame->Document().GetProgramObject(1)->steps->GetTail()) : nullptr;
    }
    // A cylinder of three slices of four hits over 0 to 270 degrees, in its own frame: origin on the axis
    // at the first slice, Z along the axis.
    ent_tp* MeasureCylinder(double x, double y, double z, double length, double radius, bool outside,
                            UINT command) {
        LeadInOver(x, y);
        PcsTable[kCadPcsSlot].Reset();
        PcsTable[kCadPcsSlot].origin[0] = x;
        PcsTable[kCadPcsSlot].origin[1] = y;
        PcsTable[kCadPcsSlot].origin[2] = z;
        dialog->ResetCylinderParams();
        dialog->m_strSize = FormatString("%.4f", radius);
        dialog->m_strStartAngle = "0";
        dialog->m_strStopAngle = "270";
        dialog->m_nDirection = 0;
        dialog->m_bOutside = outside;
        dialog->m_nHits = 4;
        dialog->m_nLevels = 3;
        dialog->m_dLength = length;
        dialog->m_dStandOff = 0.2;
        dialog->m_nPlane = 0;
        // As the cylinder dialog leaves the size-report side for the measuring routine; a plain measure
        // command finds the side itself, so it starts from the wrong one.
        const bool generator = command == ID_CYLINDER_GENERATOR;
        systemState.insideSize = outside == generator ? 0 : 1;
        EXPECT_TRUE(dialog->GenerateCylinderPath(true, true));
        EXPECT_EQ(m_frame->Document().pendingPath->CountMP(), 12);
        return Run(command);
    }
    void ExpectBoreCircle(const ent_tp* c) {
        ASSERT_NE(c, nullptr);
        EXPECT_EQ(c->kind, kKindCircle);
        EXPECT_NEAR(c->block.circle.centre[0], 14.0, kNoise + kSlack);
        EXPECT_NEAR(c->block.circle.centre[1], 12.0, kNoise + kSlack);
        EXPECT_NEAR(2 * c->block.circle.radius, 1.5, 2 * kNoise + kSlack);
    }
    void ExpectCylinder(const ent_tp* y, double x0, double y0, double radius) {
        ASSERT_NE(y, nullptr);
        EXPECT_EQ(y->kind, kKindCylinder);
        for (const double* end : {y->block.cylinder.axisStart, y->block.cylinder.axisEnd}) {
            EXPECT_NEAR(end[0], x0, 4 * kNoise + kSlack);
            EXPECT_NEAR(end[1], y0, 4 * kNoise + kSlack);
        }
        EXPECT_NEAR(y->block.cylinder.radius, radius, 2 * kNoise + kSlack);
    }

    // The stick along one axis at a quarter of its speed until the machine passes the coordinate.
    bool Jog(int axis, double to) {
        auto along = [&] {
            const Vec at = SimPosition();
            return axis == 0 ? at.x : axis == 1 ? at.y : at.z;
        };
        const double sense = to > along() ? 1.0 : -1.0;
        auto deflect = [&](double d) {
            std::lock_guard lock(m_sim.Core().mutex);
            CSimMachine& machine = m_sim.Core().machine;
            machine.Update(double(CClock::NowMs()) / 1000.0);
            machine.SetHostJoystick(axis, d);
        };
        // A centred stick arms the joystick mode; the stick is held, as the operator holds it, against
        // the centred readings the control forwards.
        deflect(0.0);
        const bool there = RunUntil([&] {
            deflect(0.25 * sense);
            return (along() - to) * sense >= 0.0;
        }, 30000);
        if (!there) ADD_FAILURE() << "the stick did not get there: at " << along() << ", DCC " << m_frame->m_Stagera.IsDCC();
        deflect(0.0);
        return there;
    }

    std::unique_ptr<CMainWndAutoFeatureHost> host;
    std::unique_ptr<CAutoFeatureSubClass> dialog;
};

TEST_F(SimAutoFeatureTest, AGeneratedCirclePathMeasuresTheBore) {
    LeadInOver(14.0, 12.0);
    dialog->ResetCircleParams();
    dialog->m_strCentre[0] = "14.0";
    dialog->m_strCentre[1] = "12.0";
    dialog->m_strCentre[2] = "2.5";
    dialog->m_strSize = "0.75";
    dialog->m_strStopAngle = "270";
    dialog->m_nHits = 4;
    dialog->m_dStandOff = 0.2;
    ASSERT_TRUE(dialog->GenerateCirclePath(false));
    ExpectBoreCircle(Run(ID_MEASURE_CIRCLE));
}

// The plain measure command along the same path: the bore from inside, the boss from outside.
TEST_F(SimAutoFeatureTest, AGeneratedCylinderPathMeasuresTheBoreAndTheBossOnTheirSides) {
    ExpectCylinder(MeasureCylinder(14.0, 12.0, 1.5, 1.0, 0.75, false, ID_MEASURE_CYLINDER), 14.0, 12.0, 0.75);
    ExpectCylinder(MeasureCylinder(16.5, 14.5, 3.2, 0.6, 0.5, true, ID_MEASURE_CYLINDER), 16.5, 14.5, 0.5);
}

// Along a path the approach of a hit is mostly the traverse before it: the generator's side decides.
TEST_F(SimAutoFeatureTest, TheCylinderGeneratorTakesItsSideFromTheDialog) {
    ExpectCylinder(MeasureCylinder(16.5, 14.5, 3.2, 0.6, 0.5, true, ID_CYLINDER_GENERATOR), 16.5, 14.5, 0.5);
    ExpectCylinder(MeasureCylinder(14.0, 12.0, 1.5, 1.0, 0.75, false, ID_CYLINDER_GENERATOR), 14.0, 12.0, 0.75);
}

// The block's face at x = 18, probed in -X along a line at half its height.
TEST_F(SimAutoFeatureTest, AGeneratedLinePathMeasuresALineOnTheBlocksFace) {
    LeadInOver(18.5, 11.0);
    dialog->m_dNominal[0] = 18.0;
    dialog->m_dNominal[1] = 11.0;
    dialog->m_dNominal[2] = 1.5;
    dialog->m_dDirectionPcs[1] = 4.0;
    dialog->m_nHits = 3;
    // The hit's approach is the machine's travel over the last second: a measuring move that takes
    // longer keeps the traverse before it out of the probing direction.
    dialog->m_dStandOff = 0.5;
    dialog->m_nStylus = 1;
    systemState.approachDir1 = '4';
    ASSERT_TRUE(dialog->GenerateLinePath(false));
    // The operator puts the line in the XY plane, along Y.
    CModalResponderScope answer([](CModalRequest& r) -> INT_PTR {
        if (auto* pad = dynamic_cast<CNumberPad*>(r.window)) {
            PressButton(pad, CNumberPad::DigitControlId(2));
            return IDCANCEL;
        }
        if (auto* axis = dynamic_cast<CSelectAxisDlg*>(r.window)) {
            PressButton(axis, CSelectAxisDlg::IDC_AXIS_Y);
            return 0;
        }
        ADD_FAILURE() << r.Describe();
        return IDCANCEL;
    });
    ent_tp* line = Run(ID_MEASURE_LINE);
    ASSERT_NE(line, nullptr);
    ASSERT_EQ(line->kind, kKindLine);
    // Projected into the XY plane; a fitted end carries the noise of more than one hit.
    for (const double* end : {line->block.line.start, line->block.line.end})
        EXPECT_NEAR(end[0], 18.0, 2 * kNoise + kSlack) << "the tip radius behind the ball centres";
    EXPECT_NEAR(std::fabs(line->block.line.end[1] - line->block.line.start[1]), 4.0, 2 * kNoise + kSlack);
}

TEST_F(SimAutoFeatureTest, AGeneratedPointPathMeasuresAPointOnTheBlocksTop) {
    LeadInOver(17.0, 11.0);
    dialog->m_dNominal[0] = 17.0;
    dialog->m_dNominal[1] = 11.0;
    dialog->m_dNominal[2] = 3.0;
    dialog->m_nStylus = 1;
    const double up[3] = {0.0, 0.0, 2.0};
    const double saved = standOff;
    standOff = 0.2;
    const bool generated = dialog->GeneratePointPath(false, up);
    standOff = saved;
    ASSERT_TRUE(generated);
    ent_tp* point = Run(ID_MEASURE_POINT);
    ASSERT_NE(point, nullptr);
    ASSERT_EQ(point->kind, kKindPoint);
    EXPECT_NEAR(point->block.point.point[0], 17.0, kNoise + kSlack);
    EXPECT_NEAR(point->block.point.point[1], 11.0, kNoise + kSlack);
    EXPECT_NEAR(point->block.point.point[2], 3.0, kNoise + kSlack);
}

// Four grid points on the block's top, clear of the bore, the cone and the boss.
TEST_F(SimAutoFeatureTest, AGeneratedGridPathMeasuresThePlaneOfTheBlocksTop) {
    LeadInOver(12.5, 10.5);
    dialog->m_grid.resize(CAutoFeatureSubClass::kFirstGridPoint);
    for (const auto& xy : {std::pair{12.5, 10.5}, {17.5, 10.5}, {17.5, 12.5}, {12.5, 12.5}}) {
        AutoGridRecord record;
        record.point[0] = xy.first;
        record.point[1] = xy.second;
        record.point[2] = 3.0;
        record.selected = 1;
        dialog->m_grid.push_back(record);
    }
    dialog->m_dDirectionMachine[2] = 1.0;
    dialog->m_dStandOff = 0.2;
    dialog->m_nStylus = 1;
    ASSERT_EQ(dialog->BuildPointPath(false, int(dialog->m_grid.size())), 4);
    ent_tp* plane = Run(ID_MEASURE_PLANE);
    ASSERT_NE(plane, nullptr);
    ASSERT_EQ(plane->kind, kKindPlane);
    EXPECT_NEAR(std::fabs(plane->block.plane.normal[2]), 1.0, 1e-6);
    // Through the middle of the hits, where their noise tilts the plane least.
    const double middle[3] = {15.0, 11.5, 3.0};
    double off = 0.0;
    for (int k = 0; k < 3; ++k) off += (middle[k] - plane->block.plane.point[k]) * plane->block.plane.normal[k];
    EXPECT_NEAR(off, 0.0, kNoise + kSlack);
}

// Key 10: the machine through both taught IPs under DCC, then the joystick back.
TEST_F(SimAutoFeatureTest, TheIpKeyDrivesThroughTheTaughtIpsAndGivesTheJoystickBack) {
    ASSERT_TRUE(MoveTo({14.0, 12.0, kSafeZ}));
    delete m_frame->Document().pendingPath;
    m_frame->Document().pendingPath = new CPmacArray;
    const Vec first{15.0, 11.0, kSafeZ}, second{15.0, 11.0, kSafeZ - 1.0};
    for (const Vec& p : {first, second}) m_frame->Document().pendingPath->AddIP(p.x, p.y, p.z, 0, 0, 1);
    m_frame->Document().pendingPath->AddSO(15.0, 11.0, 3.3, 0, 0, 1);
    m_frame->Document().pendingPath->AddMP(15.0, 11.0, 3.05, 0, 0, 1);
    const int hits = m_frame->Document().session.hitsTaken;
    size_t logged = 0;
    {
        std::lock_guard lock(m_sim.Core().mutex);
        logged = m_sim.Core().machine.MoveLog().size();
    }
    m_frame->OnDCCKeyPressed(10);
    const bool there = RunUntil([&] { return m_frame->m_Stagera.IsDCC() == 0; }, 30000);
    ASSERT_TRUE(there);
    // The way there passed the first point: the machine's own log of the moves it was sent says so, where a
    // position sampled between two polls of a slow host may miss it.
    double nearFirst = 1e9;
    {
        std::lock_guard lock(m_sim.Core().mutex);
        const auto& log = m_sim.Core().machine.MoveLog();
        for (size_t i = logged; i < log.size(); ++i) {
            const CSimVec& t = log[i].target;
            nearFirst = std::min(nearFirst, std::fabs(t[0] - first.x) + std::fabs(t[1] - first.y) + std::fabs(t[2] - first.z));
        }
    }
    const Vec at = SimPosition();
    EXPECT_LT(nearFirst, 0.01);
    EXPECT_NEAR(at.x, second.x, 1e-5);
    EXPECT_NEAR(at.y, second.y, 1e-5);
    EXPECT_NEAR(at.z, second.z, 1e-5);
    EXPECT_EQ(m_frame->Document().session.hitsTaken, hits) << "the feature's own points are not driven";
}

// Key 1052 from the simulated joystick's third button: the taught path of a circle in the bore, driven
// under DCC, completes the circle.
TEST_F(SimAutoFeatureTest, ThePathKeyDrivesTheTaughtCircleAndCompletesIt) {
    ASSERT_TRUE(MoveTo({14.0, 12.0, kSafeZ}));
    Command(ID_MEASURE_CIRCLE);
    delete m_frame->Document().pendingPath;
    m_frame->Document().pendingPath = new CPmacArray;
    CPmacArray& path = *m_frame->Document().pendingPath;
    path.AddIP(14.0, 12.0, kSafeZ, 0, 0, 1);
    path.AddIP(14.0, 12.0, kBore.z, 0, 0, 1);
    for (int n = 0; n < 4; ++n) {
        const Vec u = Horizontal(0.3 + n * kPi / 2);
        const Vec so = kBore + 0.5 * u, mp = kBore + (0.75 - kBallDiameter / 2) * u;
        path.AddSO(so.x, so.y, so.z, 0, 0, 1);
        path.AddMP(mp.x, mp.y, mp.z, 0, 0, 1);
        path.AddSO(so.x, so.y, so.z, 0, 0, 1);
    }
    ent_tp* c = Drive([&] {
        std::lock_guard lock(m_sim.Core().mutex);
        m_sim.Core().controller.JoystickButtons().Press(3, CClock::NowMs() + 500);
    });
    ExpectBoreCircle(c);
}

// With capture on, the stick's run up and then over leaves IPs at the corner, not one for every report,
// and the next automatic feature takes them as its lead-in.
TEST_F(SimAutoFeatureTest, CaptureOnTurnsAJoggedCornerIntoTaughtIps) {
    ASSERT_TRUE(MoveTo({15.0, 11.0, 5.0}));
    systemState.machineFlags.SetBits(CMMflags::AutoIpActive, true);
    m_frame->Settings().m_dIpGeneration = 0.1;
    Command(CAutoIpControl::kCommand);
    ASSERT_NE(autoIpControl, nullptr);
    ASSERT_TRUE(PressCaption(autoIpControl, "&Suspend Auto IP's"));
    ASSERT_TRUE(systemState.machineFlags.TestBits(CMMflags::AutoIpAvailable));
    delete m_frame->Document().pendingPath;
    m_frame->Document().pendingPath = nullptr;
    m_frame->Machine().ActivateModeJOY(0);
    ASSERT_TRUE(RunUntil([&] { return m_frame->m_Stagera.IsDCC() == 0; }, 30000));
    ASSERT_TRUE(Jog(2, 6.0));
    ASSERT_TRUE(Jog(0, 16.0));
    Command(CAutoIpControl::kCommand);
    EXPECT_EQ(autoIpControl, nullptr);
    EXPECT_FALSE(systemState.machineFlags.TestBits(CMMflags::AutoIpAvailable));

    ASSERT_NE(m_frame->Document().pendingPath, nullptr);
    const CPmacArray& taught = *m_frame->Document().pendingPath;
    const int ips = taught.CountPts(true);
    EXPECT_GE(ips, 2);
    EXPECT_LE(ips, 8) << "the straight runs teach no IP of their own";
    double nearest = 1e9;
    for (int i = 0; i < taught.GetSize(); ++i)
        if (const CPmacPt* p = taught.PointAt(i))
            nearest = std::min(nearest, std::hypot(p->position[0] - 15.0, p->position[2] - 6.0));
    EXPECT_LT(nearest, 0.35) << "an IP just past the corner";

    dialog->TakeTaughtPath();
    EXPECT_EQ(dialog->GetLeadIn().CountPts(true), ips);
    EXPECT_EQ(m_frame->Document().pendingPath->GetSize(), 0);
}
}  // namespace
