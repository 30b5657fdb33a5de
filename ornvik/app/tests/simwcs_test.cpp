// The rotary-axis coordinate system against the simulated machine with its rotary table: hits taken at a
// table angle of 30 degrees are turned back about the rotary axis, and so are the read-out, the points
// taught meanwhile and their targets.
#include <cmath>
#include <cstdlib>
#include "ornvik/geometry/pcs.h"
#include "ornvik/geometry/wcs.h"
#include "ornvik/machine/drodlg.h"
#include "ornvik/machine/machinetarget.h"
#include "ornvik/machine/records/pmacarray.h"
#include "ornvik/machine/records/pmacpt.h"
#include "ornvik/model/commandids.h"
#include "operator.h"
#include "simmeasuretest.h"

namespace {
constexpr double kTableAngle = 30.0;
constexpr std::int16_t kTableSlot = 9;

class SimWcsTest : public SimMeasureTest {
protected:
    void SetUp() override {
        SimMeasureTest::SetUp();
        if (HasFatalFailure()) return;
        // The table turns about machine Z through (14, 12).
        PcsTable[kTableSlot].Reset();
        PcsTable[kTableSlot].origin[0] = 14.0;
        PcsTable[kTableSlot].origin[1] = 12.0;
        PcsTable[kTableSlot].SetComplete();
        ASSERT_TRUE(RotaryWcs.EstablishFromPcs(m_frame->Document().pcs, kTableSlot, 2));
        systemState.machineFlags.SetBits(CMMflags::RotaryAxis | CMMflags::AutoIpAvailable, true);
        m_frame->Settings().m_dIpGeneration = 0.1;
        // The taught line the first intermediate point leaves: the machine's Z axis.
        m_frame->Measure().HitEntry().lastIp[2] = 100.0;
    }
    void TearDown() override {
        RotaryWcs = wcs_tp();
        PcsTable[kTableSlot].Reset();
        SimMeasureTest::TearDown();
    }
    bool TurnTable(double degrees) {
        const Vec at = SimPosition();
        const int dcc = m_frame->Settings().m_bDcc;
        m_frame->Settings().m_bDcc = 1;  // rotary moves are sent under computer control only
        m_frame->Machine().PerformMove(5, at.x, at.y, at.z, degrees, 0.0, 0.0);
        m_frame->Settings().m_bDcc = dcc;
        return RunUntil([&] { return std::fabs(m_frame->Machine().m_dMachineRotary - degrees) < 1e-3 && InPosition(); },
                        30000);
    }
};

TEST_F(SimWcsTest, HitsReadOutAndTaughtPointsAreTurnedBackByTheTableAngle) {
    ASSERT_TRUE(TurnTable(kTableAngle));
    ent_tp* plane = Measure(ID_MEASURE_PLANE, FaceTouches());
    ASSERT_NE(plane, nullptr);
    ASSERT_NE(plane->hits, nullptr);
    const std::vector<Touch> touches = FaceTouches();
    ASSERT_EQ(plane->hits->GetCount(), int(touches.size()));
    POSITION at = plane->hits->GetHeadPosition();
    for (const Touch& t : touches) {
        const auto* hit = static_cast<const hit_tp*>(plane->hits->GetNext(at));
        // Turned back, the stored hit is the ball centre where it touched the face at x = 18.
        double back[3] = {hit->point[0], hit->point[1], hit->point[2]};
        RotaryWcs.RotatePoint(back, -kTableAngle);
        EXPECT_NEAR(back[0], 18.0 + kBallDiameter / 2, 3 * kNoise + kSlack);
        EXPECT_NEAR(back[1], t.from.y, 3 * kNoise + kSlack);
        EXPECT_NEAR(back[2], t.from.z, 3 * kNoise + kSlack);
        const double moved = std::hypot(hit->point[0] - back[0], hit->point[1] - back[1]);
        EXPECT_GT(moved, 1.0) << "the stored hit is turned";
    }

    // The read-out shows the tip turned the same way, to its three decimals.
    m_frame->SendMessage(WM_COMMAND, ID_VIEW_DRO, 0);
    ASSERT_NE(CDroDlg::s_pActive, nullptr);
    RunUntil([] { return false; }, 600);
    double shown[3] = {m_frame->Machine().m_dCurrentPoint[0], m_frame->Machine().m_dCurrentPoint[1],
                       m_frame->Machine().m_dCurrentPoint[2]};
    RotaryWcs.RotatePoint(shown, m_frame->Machine().m_dMachineRotary);
    const int rows[3] = {CDroDlg::IDC_ROW1, CDroDlg::IDC_ROW2, CDroDlg::IDC_ROW3};
    for (int i = 0; i < 3; ++i)
        EXPECT_NEAR(std::atof(Read(CDroDlg::s_pActive, rows[i]).c_str()), shown[i], 5e-4 + 3 * kNoise)
            << "row " << i << " " << Read(CDroDlg::s_pActive, rows[i]);
    m_frame->SendMessage(WM_COMMAND, ID_VIEW_DRO, 0);

    // Every point taught meanwhile carries the wobble flag, and its target is the machine position again.
    ASSERT_NE(plane->motionPath, nullptr);
    int ips = 0;
    for (int n = 0; n < plane->motionPath->GetSize(); ++n) {
        const CPmacPt* point = CPmacArray::AsPoint(plane->motionPath->GetAt(n));
        if (!point) continue;
        EXPECT_EQ(point->wobble, 1) << n;
        if (point->IsKind(CPmacPt::kIP)) ++ips;
    }
    EXPECT_GT(ips, 0);
    CPmacPt here(CPmacPt::kIP);
    McsToPcs(here.position, shown, CurrentPcsSlot, 1);
    here.pcsSlot = CurrentPcsSlot;
    here.rotary = m_frame->Machine().m_dMachineRotary;
    here.wobble = 1;
    double x = 0, y = 0, z = 0, r = 0;
    GetMachineTarget(m_frame->MotionHost(), here, nullptr, x, y, z, r);
    const Vec machine = SimPosition();
    EXPECT_NEAR(x, machine.x, 3 * kNoise + 1e-5);
    EXPECT_NEAR(y, machine.y, 3 * kNoise + 1e-5);
    EXPECT_NEAR(z, machine.z, 3 * kNoise + 1e-5);
}
}  // namespace
