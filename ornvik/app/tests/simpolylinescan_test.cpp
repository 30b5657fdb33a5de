// The radius and line scans opened from the Measure menu, taught by hits of the simulated machine and
// executed there: their hits come back as one scan feature.
#include <cmath>
#include <functional>
#include "framework/core/profile.h"
#include "ornvik/autofeature/linescan.h"
#include "ornvik/autofeature/radiusscan.h"
#include "ornvik/coordsys/pcscommandids.h"
#include "ornvik/model/mainobject.h"
#include "operator.h"
#include "simmeasuretest.h"

namespace {
class SimPolylineScanTest : public SimMeasureTest {
protected:
    void SetUp() override {
        SimMeasureTest::SetUp();
        UseDccInMachineSystem();
    }
    // The dialog of the Measure menu's entry, acted on while it is open; false when it did not open.
    template <class Dialog>
    bool Open(const char* caption, const std::function<void(Dialog&)>& act) {
        const UINT id = MenuCommandByText(m_frame->GetMenu(), caption);
        if (id == 0) return false;
        bool opened = false;
        CModalResponderScope answer([&](CModalRequest& r) -> INT_PTR {
            auto* d = dynamic_cast<Dialog*>(r.window);
            if (!d) {
                ADD_FAILURE() << "asked: " << r.Describe();
                return IDOK;
            }
            opened = true;
            act(*d);
            if (d->IsWindow() && d->IsWindowVisible()) d->EndDialog(IDCANCEL);
            return 0;
        });
        Command(id);
        return opened;
    }
    static void Direction(CWnd& d, int index) {
        auto* combo = static_cast<CComboBox*>(d.GetDlgItem(CPolylineScan::IDC_DIRECTION));
        combo->SetCurSel(index);
        d.SendMessage(WM_COMMAND, MAKEWPARAM(CPolylineScan::IDC_DIRECTION, CBN_SELCHANGE), LPARAM(combo->GetSafeHwnd()));
    }
    // The scan feature of the step code once all its hits arrived, or null.
    const ent_tp* WaitForScan(int code, int hits) {
        const ent_tp* found = nullptr;
        RunUntil(
            [&] {
                if (const MainObject* program = m_frame->Document().GetProgramObject(1))
                    program->ForEachStep([&](ent_tp& s) {
                        if (s.kind == kKindLine && s.subMethodId == code && s.HitCount() == hits) found = &s;
                        return true;
                    });
                return found != nullptr && InPosition();
            },
            60000);
        return found;
    }
    CString Moves(size_t start) {
        CString text;
        for (const CSimMachine::CLoggedMove& m : MoveLogFrom(start))
            text += FormatString("%d(%.3f %.3f %.3f) ", int(m.kind), m.target.x, m.target.y, m.target.z);
        return text;
    }
    // The measuring moves sent since the log's length was start.
    std::vector<CSimMachine::CLoggedMove> MeasuringMoves(size_t start) {
        std::vector<CSimMachine::CLoggedMove> out;
        for (const CSimMachine::CLoggedMove& m : MoveLogFrom(start))
            if (m.kind == CSimMachine::EMove::Measure) out.push_back(m);
        return out;
    }
};

// Three hits on the floor of the bore (z = 1), on a circle of radius 0.5 about its axis, teach the arc; Execute
// probes it at 4 points from 0 to 90 degrees and the radial scan holds hits on that circle.
TEST_F(SimPolylineScanTest, TheRadiusTaughtOnTheBoreFloorIsScannedUnderItsOwnCommand) {
    const Vec axis{kBore.x, kBore.y, 1.0};
    size_t logStart = 0;
    const int features = FeatureCount();
    ASSERT_TRUE(Open<CRadiusScan>("Teach Auto-Radius Scan", [&](CRadiusScan& d) {
        Direction(d, 5);  // - Z
        EXPECT_TRUE(PressCaption(&d, "&Teach"));
        EXPECT_EQ(m_frame->Document().session.requiredHits, 3);
        for (double degrees : {0.0, 45.0, 90.0}) {
            const Vec u = Horizontal(degrees * kPi / 180.0);
            const Vec at = axis + 0.5 * u;
            if (!Probe({{at.x, at.y, 1.4}, {at.x, at.y, 0.8}}, 1.000101)) return;
        }
        EXPECT_TRUE(d.GetDlgItem(IDOK)->IsWindowVisible()) << "taught";
        EXPECT_NEAR(std::atof(Read(&d, CRadiusScan::IDC_RADIUS).c_str()), 0.5, 0.001);
        EXPECT_NEAR(std::atof(Read(&d, CRadiusScan::IDC_START).c_str()), 0.0, 0.2);
        EXPECT_NEAR(std::atof(Read(&d, CRadiusScan::IDC_STOP).c_str()), 90.0, 0.2);
        EXPECT_EQ(FeatureCount(), features) << "the teach records no circle";
        Type(&d, CPolylineScan::IDC_COUNT, "4");
        d.CheckDlgButton(CRadiusScan::IDC_CW, BST_UNCHECKED);
        d.CheckDlgButton(CRadiusScan::IDC_CCW, BST_CHECKED);
        logStart = MoveLogSize();
        EXPECT_TRUE(PressCaption(&d, "&Execute"));
    }));
    EXPECT_EQ(m_frame->Document().session.command, int(CRadiusScan::kScanCode));
    const ent_tp* scan = WaitForScan(CRadiusScan::kScanCode, 4);
    ASSERT_NE(scan, nullptr) << "hits " << m_frame->Document().session.hitsTaken << " dcc "
                             << m_frame->Document().dccSetting << " moves " << Moves(logStart);
    const std::vector<CSimMachine::CLoggedMove> probes = MeasuringMoves(logStart);
    ASSERT_EQ(probes.size(), 4u);
    for (const CSimMachine::CLoggedMove& m : probes) EXPECT_NEAR(m.tag, 0.001, 1e-9);
    int i = 0;
    for (POSITION pos = scan->hits->GetHeadPosition(); pos; ++i) {
        const auto* h = static_cast<const hit_tp*>(scan->hits->GetNext(pos));
        const double a = i * 30.0 * kPi / 180.0;
        EXPECT_NEAR(h->point[0], axis.x + 0.5 * std::cos(a), 0.002) << i;
        EXPECT_NEAR(h->point[1], axis.y + 0.5 * std::sin(a), 0.002) << i;
        EXPECT_NEAR(h->point[2], 1.0 + kBallDiameter / 2, 10 * kNoise) << i << ": on the floor";
    }
}

// The line taught by two hits on the block's top face; Execute probes 5 points along it.
TEST_F(SimPolylineScanTest, TheLineTaughtOnTheBlocksTopIsScannedFromEndToEnd) {
    size_t logStart = 0;
    ASSERT_TRUE(Open<CLineScan>("Polyline Line Scan", [&](CLineScan& d) {
        Direction(d, 5);  // - Z
        // A line in space: its ends keep all three coordinates.
        systemState.workingPlane = '9';
        EXPECT_TRUE(PressCaption(&d, "&Teach"));
        EXPECT_EQ(m_frame->Document().session.command, int(CLineScan::kTeachCommand));
        for (double x : {13.0, 17.0})
            if (!Probe({{x, 11.0, 3.4}, {x, 11.0, 2.8}}, 1.000101)) return;
        EXPECT_TRUE(d.GetDlgItem(CLineScan::IDC_EXECUTE)->IsWindowVisible()) << "taught";
        const std::pair<int, double> ends[] = {{CLineScan::IDC_END1_X, 13.0}, {CLineScan::IDC_END1_Y, 11.0},
                                               {CLineScan::IDC_END1_Z, 3.0},  {CLineScan::IDC_END2_X, 17.0},
                                               {CLineScan::IDC_END2_Y, 11.0}, {CLineScan::IDC_END2_Z, 3.0}};
        for (const auto& [id, value] : ends) EXPECT_NEAR(std::atof(Read(&d, id).c_str()), value, 0.002) << id;
        Type(&d, CPolylineScan::IDC_COUNT, "5");
        logStart = MoveLogSize();
        EXPECT_TRUE(PressCaption(&d, "&Execute"));
    }));
    const ent_tp* scan = WaitForScan(CLineScan::kScanCode, 5);
    ASSERT_NE(scan, nullptr) << "hits " << m_frame->Document().session.hitsTaken << " dcc "
                             << m_frame->Document().dccSetting << " moves " << Moves(logStart);
    EXPECT_EQ(MeasuringMoves(logStart).size(), 5u);
    int i = 0;
    for (POSITION pos = scan->hits->GetHeadPosition(); pos; ++i) {
        const auto* h = static_cast<const hit_tp*>(scan->hits->GetNext(pos));
        EXPECT_NEAR(h->point[0], 13.0 + i, 0.002) << i;
        EXPECT_NEAR(h->point[2], 3.0 + kBallDiameter / 2, 10 * kNoise) << i << ": on the top face";
    }
}
}  // namespace
