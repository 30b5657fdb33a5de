// The laser scan set-up over the simulated machine's scanner: its points taken where the machine stands,
// Start Scan driving the passes, and the profiles read on the way written as scan lines on the block.
#include <algorithm>
#include <optional>
#include "framework/core/profile.h"
#include "menudialog.h"
#include "ornvik/autofeature/laserscan.h"
#include "ornvik/autofeature/orntracerdlg.h"
#include "ornvik/model/featrecords.h"
#include "simlasertest.h"

namespace {
class SimLaserScanTest : public SimLaserTest {
protected:
    void SetUp() override {
        SimLaserTest::SetUp();
        if (HasFatalFailure()) return;
        TheStylusDb().SetCurrent(TheStylusDb().FindStylus(kLaserStylus));
        m_frame->Settings().m_nDensity = 480;
        // The measuring fixture sets the option word anew.
        systemState.machineFlags.SetBits(CMMflags::LdiLaserActive, true);
    }
};
}  // namespace

TEST_F(SimLaserScanTest, StartScanRunsThePassesBackAndForthAndTheProfilesOnTheWayBecomeScanLines) {
    const Vec a{15.0, 11.0, kTop + 0.2}, b{15.0, 13.0, kTop + 0.2};
    ASSERT_TRUE(StandAt(a));
    const size_t before = ScanFeatures().size();
    const size_t from = MoveLogSize();
    ASSERT_TRUE(OpenFromMenu<CLaserScan>(*m_frame, "Laser Scanning", [&](CLaserScan& dlg) {
        dlg.OnStartPoint();
        ASSERT_TRUE(StandAt(b));
        dlg.OnStopPoint();
        dlg.m_strSpeed = "1.0";
        dlg.m_strPasses = "2";
        dlg.UpdateData(FALSE);
        dlg.OnStartScan();
    }));
    CScanState& s = m_frame->Measure().Scan();
    auto passMoves = [&] {
        std::vector<CSimMachine::CLoggedMove> out;
        for (const auto& m : MoveLogFrom(from))
            if (m.tag == 2.0) out.push_back(m);
        return out;
    };
    ASSERT_TRUE(RunUntil([&] { return passMoves().size() >= 4 && s.passesLeft == 0 && Joystick(); }, 120000))
        << passMoves().size() << " pass moves";
    RunUntil([] { return false; }, 300);
    EXPECT_TRUE(Joystick()) << "the pass ends in joystick mode";
    // To the start, scanning to the stop, then back the other way one inch further along X.
    const std::vector<Vec> expected = {a, b, {b.x + 1.0, b.y, b.z}, {a.x + 1.0, a.y, a.z}};
    const auto moves = passMoves();
    ASSERT_EQ(moves.size(), expected.size());
    for (size_t i = 0; i < moves.size(); ++i) {
        EXPECT_NEAR(moves[i].target.x, expected[i].x, 1e-5) << i;
        EXPECT_NEAR(moves[i].target.y, expected[i].y, 1e-5) << i;
        EXPECT_NEAR(moves[i].target.z, expected[i].z, 1e-5) << i;
    }
    // Every profile on the way is a scan line of its valid points on the top face, along both passes.
    const auto scans = ScanFeatures();
    ASSERT_GT(scans.size(), before + 10);
    double lowY = 1e9, highY = -1e9;
    for (size_t n = before; n < scans.size(); ++n) {
        const ent_tp* line = scans[n];
        EXPECT_GT(line->HitCount(), 240) << "most of a profile of 480";
        for (POSITION pos = line->hits->GetHeadPosition(); pos;) {
            const auto* hit = static_cast<const hit_tp*>(line->hits->GetNext(pos));
            ASSERT_NEAR(hit->point[2], kTop, kFace);
            ASSERT_GE(hit->point[1], a.y - kFace);
            ASSERT_LE(hit->point[1], b.y + kFace);
            lowY = std::min(lowY, hit->point[1]);
            highY = std::max(highY, hit->point[1]);
        }
    }
    EXPECT_LT(lowY, a.y + 0.3);
    EXPECT_GT(highY, b.y - 0.3);
    EXPECT_EQ(m_frame->Document().session.HitCount(), 0) << "the hits went into the scan lines";
}

TEST_F(SimLaserScanTest, TheLaserScanIsGreyedWithoutTheLineLaserOption) {
    m_frame->UpdateCmdUI();
    const UINT id = MenuCommandByText(m_frame->GetMenu(), "Laser Scanning");
    ASSERT_NE(id, 0u);
    EXPECT_EQ(m_frame->GetMenu()->GetMenuState(id, MF_BYCOMMAND) & MF_GRAYED, 0u);
    systemState.machineFlags.SetBits(CMMflags::LdiLaserActive, false);
    m_frame->UpdateCmdUI();
    EXPECT_NE(m_frame->GetMenu()->GetMenuState(id, MF_BYCOMMAND) & MF_GRAYED, 0u);
}

namespace {
class SimTracerTest : public SimMeasureTest {};
}  // namespace

TEST_F(SimTracerTest, WithTheProbeMadeActiveAHitIsTracedEveryTargetDistanceAndEveryThirdClosesALine) {
    ASSERT_TRUE(OpenFromMenu<COrnTracerDlg>(*m_frame, "OrnTracer", [&](COrnTracerDlg& dlg) {
        dlg.SetDlgItemText(COrnTracerDlg::IDC_DISTANCE, "0.25");
        dlg.SetDlgItemText(COrnTracerDlg::IDC_COUNT, "3");
        dlg.OnOK();
    }));
    ASSERT_TRUE(RunUntil([&] { return m_frame->Document().session.command == ID_SURFACE_TRACER; }, 5000));
    const Vec from{13.0, 13.0, 4.5}, to{14.5, 13.0, 4.5};
    ASSERT_TRUE(MoveTo(from));
    RunUntil([] { return false; }, 300);
    auto lines = [&] {
        int n = 0;
        if (MainObject* program = m_frame->Document().GetProgramObject(1)) program->ForEachStep([&](ent_tp& s) {
            n += s.kind == kKindLine && s.method == 'S';
            return true;
        });
        return n;
    };
    const int before = lines();
    Command(ID_RECORD_POINT);
    ASSERT_FALSE(m_frame->Measure().Scan().digitizingPaused) << "the space bar made the probe active";
    m_frame->SetTraverseSpeed(0.5);
    ASSERT_TRUE(MoveTo(to));
    // The line closes when its third hit is taken, however late a loaded machine hands it over.
    RunUntil([&] { return lines() > before; }, 5000);
    // Four or five hits over the inch and a half: the first three are the first line, the rest begin the next.
    EXPECT_EQ(lines(), before + 1);
    EXPECT_EQ(m_frame->Document().session.command, ID_SURFACE_TRACER);
    ent_tp* line = nullptr;
    m_frame->Document().GetProgramObject(1)->ForEachStep([&](ent_tp& s) {
        if (s.kind == kKindLine && s.method == 'S') line = &s;
        return true;
    });
    ASSERT_NE(line, nullptr);
    ASSERT_EQ(line->HitCount(), 3);
    double last = from.x;
    for (POSITION pos = line->hits->GetHeadPosition(); pos;) {
        const auto* hit = static_cast<const hit_tp*>(line->hits->GetNext(pos));
        EXPECT_GE(hit->point[0] - last, 0.25 - 1e-9);
        EXPECT_LT(hit->point[0] - last, 0.25 + 0.1) << "the first report past the distance";
        last = hit->point[0];
    }
    EXPECT_GE(m_frame->Document().session.HitCount(), 1);
    EXPECT_LE(m_frame->Document().session.HitCount(), 2);
}
