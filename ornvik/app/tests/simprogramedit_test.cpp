// The program editor on the simulated machine: a point taught in insert mode under DCC between two taught
// features, with the target window leading the probe from the one path into the other, and the motion-point
// editor driving a taught path with "&Run Feature".
#include <cmath>
#include <cstdlib>
#include <QAction>
#include "framework/core/profile.h"
#include "framework/gui/modal.h"
#include "ornvik/geometry/pcs.h"
#include "ornvik/machine/dcctargetdlg.h"
#include "ornvik/machine/records/pmacarray.h"
#include "ornvik/machine/records/pmacpt.h"
#include "ornvik/model/commandids.h"
#include "ornvik/program/editpointdialog.h"
#include "ornvik/program/programedit.h"
#include "operator.h"
#include "simmeasuretest.h"

namespace {
// The block's top face at z = 3, probed straight down.
Touch OnTop(double x, double y) { return {{x, y, 3.15}, {x, y, 2.95}}; }

Vec MachineOf(const CPmacPt& p) {
    double m[3];
    PcsToMcs(m, p.position, std::int16_t(p.pcsSlot), 1);
    return {m[0], m[1], m[2]};
}
double Distance(Vec a, Vec b) { return std::hypot(a.x - b.x, a.y - b.y, a.z - b.z); }
double Distance(Vec a, const double* b) { return Distance(a, Vec{b[0], b[1], b[2]}); }

std::vector<int> Kinds(const CPmacArray& path) {
    std::vector<int> kinds;
    for (int i = 0; i < path.GetSize(); ++i)
        if (const CPmacPt* p = path.PointAt(i)) kinds.push_back(p->GetKind());
    return kinds;
}
}  // namespace

class SimProgramEditTest : public SimMeasureTest {
protected:
    void SetUp() override {
        SimMeasureTest::SetUp();
        if (HasFatalFailure()) return;
        AfxGetProfile().WriteProfileInt("DCC Settings", "DCC", 1);
        m_frame->Settings().LoadDccSettings();
        // Every measured feature keeps the path it was taught by.
        systemState.generalFlags.SetBits(Bitflags::TaughtPath, true);
    }
    void TearDown() override {
        if (m_frame) {
            if (CEditPointDialog* e = m_frame->Program().EditPointDialog(); e && e->IsWindow())
                e->SendMessage(WM_COMMAND, IDCANCEL, 0);
            m_frame->Machine().CloseDccTarget();
        }
        SimMeasureTest::TearDown();
    }
    // A menu item of Modify with the number typed into its entry dialog.
    void FromModify(const char* item, int number) {
        CModalResponderScope answer(EnterNumber(number));
        QAction* action = MenuBarItem(m_frame, {"&Modify", item});
        ASSERT_NE(action, nullptr) << item;
        ASSERT_TRUE(action->isEnabled()) << item;
        action->trigger();
        AfxPumpUntilIdle();
    }
    CDccTargetDlg* Target() const { return m_frame->Machine().GetDccTarget(); }
    // The operator drives to the window's target and, its zone being none, presses Continue there.
    bool ContinueAtTarget(bool drive) {
        CDccTargetDlg* target = Target();
        if (!target) return false;
        const double* t = target->GetTarget();
        if (drive && !MoveTo({t[0], t[1], t[2]})) return false;
        PressButton(target, CDccTargetDlg::IDC_CONTINUE);
        AfxPumpUntilIdle();
        return true;
    }
    MainObject& Program() const { return *m_frame->Document().GetProgramObject(1); }

};

TEST_F(SimProgramEditTest, UnderDccAPointInsertedBetweenTwoTaughtOnesLeadsFromTheFirstPathIntoTheNext) {
    ent_tp* first = Teach(ID_MEASURE_POINT, {OnTop(12.6, 10.6)});
    ent_tp* next = Teach(ID_MEASURE_POINT, {OnTop(17.4, 10.6)});
    ent_tp* last = Teach(ID_MEASURE_POINT, {OnTop(17.4, 13.2)});
    ASSERT_TRUE(first && next && last);
    ASSERT_TRUE(next->motionPath && next->motionPath->GetFirstPt()->IsKind(CPmacPt::kIP)) << "led in by its IPs";
    const std::vector<int> nextKinds = Kinds(*next->motionPath);
    const int leadingIps = next->motionPath->CountPts(true);
    ASSERT_GT(leadingIps, 0);
    const Vec firstExit = MachineOf(*first->motionPath->GetLastPt());
    const Vec nextEntry = MachineOf(*next->motionPath->GetFirstSO());

    FromModify("&Insert", 1);
    ASSERT_TRUE(m_frame->Document().IsInsertPositionActive());
    Command(ID_MEASURE_POINT);
    ASSERT_NE(Target(), nullptr) << "the window leads to the previous path's last point";
    EXPECT_EQ(Target()->GetArrivalMessage(), UINT(CMachinePart::WM_DCC_TARGET));
    EXPECT_LT(Distance(firstExit, Target()->GetTarget()), 1e-9);
    ASSERT_TRUE(ContinueAtTarget(true));
    ASSERT_NE(Target(), nullptr) << "then to the next path's first stand-off point";
    EXPECT_EQ(Target()->GetArrivalMessage(), UINT(CMachinePart::WM_DCC_TARGET_EXIT));
    EXPECT_LT(Distance(nextEntry, Target()->GetTarget()), 1e-9);

    // The inserted point, taught by its IPs and its hit, comes second; the later ones move up.
    const int steps = StepCount();
    ASSERT_TRUE(Probe(OnTop(15.0, 12.0), kTeachTag, true));
    ASSERT_EQ(StepCount(), steps + 1);
    EXPECT_FALSE(m_frame->Document().IsInsertPositionActive()) << "its output ends insert mode";
    ent_tp* inserted = Program().FindFeatureByNumber(2);
    ASSERT_NE(inserted, nullptr);
    EXPECT_NE(inserted, next);
    EXPECT_NEAR(inserted->block.point.point[0], 15.0, 1e-3);
    EXPECT_EQ(Program().FindFeatureByNumber(3), next);
    EXPECT_EQ(Program().FindFeatureByNumber(4), last);

    // The way on to the next feature is taught; at its stand-off point the paths are stitched.
    ASSERT_TRUE(MoveTo({15.0, 12.0, kSafeZ}));
    RecordIp();
    ASSERT_TRUE(ContinueAtTarget(true));
    EXPECT_EQ(Target(), nullptr);
    ASSERT_EQ(next->motionPath->CountPts(true), 1) << "its own leading IPs gone, the taught one in front";
    EXPECT_LT(Distance({15.0, 12.0, kSafeZ}, MachineOf(*next->motionPath->GetFirstPt())), 1e-4);
    std::vector<int> stitched = nextKinds;
    stitched.erase(stitched.begin(), stitched.begin() + (leadingIps - 1));
    EXPECT_EQ(Kinds(*next->motionPath), stitched) << "the rest of its path as it was";
    EXPECT_TRUE(!m_frame->Document().pendingPath || m_frame->Document().pendingPath->GetSize() == 0);

    // With no later path to lead into, the window aims at the machine zero and nothing is stitched.
    delete last->motionPath;
    last->motionPath = nullptr;
    FromModify("&Insert", 3);
    ASSERT_TRUE(m_frame->Document().IsInsertPositionActive());
    EXPECT_EQ(m_frame->Program().Edit().InsertPosition().GetNextMotionFeature(), nullptr);
    Command(ID_MEASURE_POINT);
    ASSERT_TRUE(ContinueAtTarget(true));
    ASSERT_NE(Target(), nullptr);
    EXPECT_LT(Distance({0, 0, 0}, Target()->GetTarget()), 1e-12);
    RecordIp();
    const std::vector<int> before = Kinds(*next->motionPath);
    ASSERT_TRUE(ContinueAtTarget(false));
    EXPECT_EQ(Kinds(*next->motionPath), before);
    ASSERT_NE(m_frame->Document().pendingPath, nullptr);
    EXPECT_EQ(m_frame->Document().pendingPath->GetSize(), 1) << "the taught IP waits for the next feature";
    std::vector<CString> asked;
    CModalResponderScope answer([&](CModalRequest& r) -> INT_PTR {
        asked.push_back(r.text);
        return IDNO;
    });
    Command(ID_STOP_AUTORUN);
    EXPECT_FALSE(m_frame->Document().IsInsertPositionActive());
    EXPECT_EQ(asked.size(), 1u) << "whether the taught IP goes";
}

// The path goes as it was taught: measuring moves for its MPs, positioning moves for the rest, a turn of
// the rotary axis only after a point 0.0045 or more from 0; the probe's hit shows in the editor.
TEST_F(SimProgramEditTest, RunFeatureDrivesThePathInItsOrderAndGivesTheJoystickBack) {
    ent_tp* point = Teach(ID_MEASURE_POINT, {OnTop(14.0, 11.0)});
    ASSERT_TRUE(point && point->motionPath);
    CPmacArray& path = *point->motionPath;
    path.GetFirstPt()->rotary = 0.005;
    path.GetLastPt()->rotary = 0.004;
    std::vector<CSimMachine::EMove> expected;
    for (int i = 0; i < path.GetSize(); ++i) {
        const CPmacPt* p = path.PointAt(i);
        expected.push_back(p->IsKind(CPmacPt::kMP) ? CSimMachine::EMove::Measure : CSimMachine::EMove::Position);
        if (std::fabs(p->rotary) >= 0.0045) expected.push_back(CSimMachine::EMove::Rotary);
    }
    const int steps = StepCount();
    const Vec start = MachineOf(*path.GetFirstPt());
    systemState.machineFlags.SetBits(CMMflags::RotaryAxis, true);

    FromModify("Edit Motion &Points...", 1);
    CEditPointDialog* e = m_frame->Program().EditPointDialog();
    ASSERT_TRUE(e && e->IsWindow());
    PressButton(e, CEditPointDialog::IDC_RUN);
    ASSERT_NE(Target(), nullptr);
    EXPECT_EQ(Target()->GetArrivalMessage(), UINT(CEditPointDialog::WM_RUN_ARRIVED));
    // The operator drives to the path's start; the window's arrival sends the path while that move runs out,
    // then the joystick mode.
    const size_t from = MoveLogSize();
    m_frame->Machine().PerformMove(2, start.x, start.y, start.z, 0.0, 0.0, 0.0);
    EXPECT_TRUE(RunUntil([&] {
        if (MoveLogSize() < from + 1 + expected.size()) return false;
        std::lock_guard lock(m_sim.Core().mutex);
        return !m_sim.Core().machine.Dcc();
    }, 30000)) << "moves " << MoveLogSize() - from;
    const Vec end = MachineOf(*path.GetLastPt());
    EXPECT_TRUE(RunUntil([&] {
        return Distance(end, SimPosition()) < 1e-4 &&
               std::fabs(std::atof(Read(e, CEditPointDialog::IDC_X).c_str()) - 14.0) < 1e-3;
    }, 30000)) << "the path ran out and its hit reached the editor";
    EXPECT_EQ(Target(), nullptr);
    std::vector<CSimMachine::CLoggedMove> moves = MoveLogFrom(from + 1);
    std::vector<CSimMachine::EMove> kinds;
    for (const auto& m : moves) kinds.push_back(m.kind);
    EXPECT_EQ(kinds, expected);
    // Each positioning move goes to its own point (the turns between them aside).
    size_t m = 0;
    for (int i = 0; i < path.GetSize(); ++i, ++m) {
        while (m < moves.size() && moves[m].kind == CSimMachine::EMove::Rotary) ++m;
        if (m >= moves.size()) break;
        if (path.PointAt(i)->IsKind(CPmacPt::kMP)) continue;
        const CSimVec& t = moves[m].target;
        EXPECT_LT(Distance(MachineOf(*path.PointAt(i)), Vec{t.x, t.y, t.z}), 1e-5) << i;
    }
    // The hit of its MP is the editor's, not a new feature.
    EXPECT_EQ(StepCount(), steps);
    EXPECT_NEAR(std::atof(Read(e, CEditPointDialog::IDC_X).c_str()), 14.0, 1e-3);
    EXPECT_NEAR(std::atof(Read(e, CEditPointDialog::IDC_Y).c_str()), 11.0, 1e-3);
}
