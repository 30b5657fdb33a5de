// The rack set-up on the simulated machine, driven as an operator does it in command 183's wizard of the
// orientation page, the bay geometry page and the set-up page: the staging point by an IP, the plane, the
// line, the point and the two points in bay 1 give slot 401 the rack's pose with the rack's offset, and a
// pick-up then drives into bay 1.
#include <cmath>
#include <functional>
#include <memory>
#include <vector>
#include "framework/core/paths.h"
#include "framework/core/profile.h"
#include "framework/core/stringtable.h"
#include "framework/gui/propertysheet.h"
#include "ornvik/geometry/pcs.h"
#include "ornvik/machine/numberpad.h"
#include "ornvik/probe/scr200defgeo.h"
#include "ornvik/probe/probesheet.h"
#include "ornvik/probe/scr200rack.h"
#include "ornvik/probe/stylusscr200geo.h"
#include "ornvik/probe/stylusscr200setup.h"
#include "operator.h"
#include "simmeasuretest.h"

namespace {
using P = StylusSCR200SetUp;
constexpr double kSetupBall = 0.11811;
constexpr double kL = 1.35826771654, kW = 0.551881102362;

// The rack of the scene: its first corner and its turn about the vertical there.
constexpr Vec kCorner{6.0, 20.0, 0.0};
constexpr double kTurn = 5.0 * kPi / 180.0;
constexpr double kTop = 3.0;
// Bay 1's slot between these two walls along the rack.
constexpr double kWall1 = 0.5, kWall2 = 0.9;

const Vec kAlong{std::cos(kTurn), std::sin(kTurn), 0.0};
const Vec kAcross{-std::sin(kTurn), std::cos(kTurn), 0.0};
const Vec kUp{0.0, 0.0, 1.0};

// A point given in the rack's own axes, in machine coordinates.
Vec OnRack(double u, double v, double z) { return kCorner + u * kAlong + v * kAcross + z * kUp; }
// Into a face from outside along its outward normal.
Touch Into(Vec surface, Vec normal) { return {surface + 0.15 * normal, surface + -0.05 * normal}; }
Vec Minus(Vec a) { return -1.0 * a; }

class SimRackSetupTest : public SimMeasureTest {
protected:
    void SetUp() override {
        m_scene = PathJoin(ORNVIK_APP_TEST_DATA, "rack.scene");
        ASSERT_TRUE(FileExists(m_scene)) << "missing test data " << m_scene;
        SimMeasureTest::SetUp();
        if (HasFatalFailure()) return;
        systemState.machineFlags.SetBits(CMMflags::Scr200, true);
        CProfile& p = AfxGetProfile();
        p.WriteProfileInt("SCR200", "Rack 0 OnLine", 0);
        p.WriteProfileInt("SCR200", "Is Available", 0);
        m_frame->m_bKeyboardIps = 1;
        m_answers = std::make_unique<CModalResponderScope>([this](CModalRequest& r) -> INT_PTR {
            if (auto* sheet = dynamic_cast<CPropertySheet*>(r.window)) {
                ++m_sheets;
                DriveSheet(*sheet);
                return r.defaultResult;
            }
            if (auto* pad = dynamic_cast<CNumberPad*>(r.window)) {
                PressButton(pad, m_padKey);
                return IDCANCEL;
            }
            m_messages.push_back(r.text);
            return r.text == AfxLoadString(1501) ? INT_PTR(IDOK) : r.defaultResult;
        });
    }
    void TearDown() override {
        m_answers.reset();
        SimMeasureTest::TearDown();
    }
    void Configure(CSimulatorOptions& options) override { options.settings.ballDiameter = kSetupBall; }

    // Command 183 through the main window; the operator works the sheet in drive while it is open.
    void RunSetup(std::function<void()> drive) {
        m_drive = std::move(drive);
        const int sheets = m_sheets;
        m_frame->SendMessage(WM_COMMAND, ID_STYLUS_SCR200_SETUP, 0);
        EXPECT_EQ(m_sheets, sheets + 1);
        EXPECT_EQ(OpenSetupPage(), nullptr);
    }
    void DriveSheet(CPropertySheet& sheet) {
        m_sheet = &sheet;
        m_orient = nullptr, m_geometry = nullptr, m_page = nullptr;
        for (int n = 0; n < sheet.GetPageCount(); ++n) {
            CPropertyPage* page = sheet.GetPage(n);
            if (auto* o = dynamic_cast<SCR200DefGeo*>(page)) m_orient = o;
            if (auto* g = dynamic_cast<StylusSCR200Geo*>(page)) m_geometry = g;
            if (auto* s = dynamic_cast<P*>(page)) m_page = s;
        }
        if (m_orient && m_geometry && m_page)
            m_drive();
        else
            ADD_FAILURE() << "the rack set-up sheet lacks a page";
        // A step that failed leaves the sheet open; the operator gives up.
        if (!m_closed) sheet.PressButton(PSBTN_CANCEL);
        m_closed = false;
        m_sheet = nullptr;
        m_orient = nullptr, m_geometry = nullptr, m_page = nullptr;
    }
    void Close(int button) {
        m_closed = true;
        ASSERT_TRUE(m_sheet->PressButton(button));
    }
    bool Enabled(int id) const { return m_sheet->GetDlgItem(id)->IsWindowEnabled(); }
    // From the orientation page to the set-up page, reading what each page shows.
    void GoToSetupPage() {
        CString caption;
        m_sheet->GetWindowText(caption);
        EXPECT_EQ(caption, "Probes / Sensor Manager");
        EXPECT_TRUE(m_sheet->IsWizard());
        ASSERT_EQ(m_sheet->GetActivePage(), m_orient);
        EXPECT_EQ(Read(m_orient, SCR200DefGeo::IDC_NOTE), AfxLoadString(30));
        EXPECT_TRUE(Enabled(ID_WIZNEXT));
        ASSERT_TRUE(m_sheet->PressButton(PSBTN_NEXT));
        ASSERT_EQ(m_sheet->GetActivePage(), m_geometry);
        m_geometry->GetWindowText(caption);
        EXPECT_EQ(caption, "Stylus Rack Bay Geometry");
        EXPECT_TRUE(Enabled(ID_WIZBACK));
        EXPECT_TRUE(Enabled(ID_WIZNEXT));
        // The bay geometry page turns automatic direction off: the operator enters the probing directions of
        // the plane and the line on the number pad.
        EXPECT_FALSE(systemState.machineFlags.TestBits(CMMflags::AutoDirectionAvailable));
        ASSERT_TRUE(m_sheet->PressButton(PSBTN_NEXT));
        ASSERT_EQ(m_sheet->GetActivePage(), m_page);
        EXPECT_EQ(OpenSetupPage(), m_page);
        m_page->GetWindowText(caption);
        EXPECT_EQ(caption, "Stylus Rack Coordinate System Creation");
        // A blinking note shows its text every other second.
        EXPECT_EQ(m_page->m_strNote, AfxLoadString(175));
        EXPECT_TRUE(m_page->IsBlinking());
        EXPECT_TRUE(Enabled(ID_WIZBACK));
        EXPECT_FALSE(Enabled(ID_WIZNEXT));
        EXPECT_FALSE(Enabled(ID_WIZFINISH));
    }
    // Start Setup, then the IP at the staging point.
    void StartAndStage(Vec staging) {
        ASSERT_TRUE(PressCaption(m_page, "Start Setup"));
        EXPECT_EQ(m_page->m_strNote, AfxLoadString(1475));
        ASSERT_TRUE(MoveTo(staging));
        ASSERT_TRUE(RunUntil([&] {
            const double* at = m_frame->Machine().m_dMachinePosition;
            return std::fabs(at[0] - staging.x) + std::fabs(at[1] - staging.y) + std::fabs(at[2] - staging.z) < 1e-5;
        }, 10000)) << "the read-out at the staging point";
        m_padKey = CNumberPad::IDC_DIGIT2;
        Command(ID_RECORD_POINT);
        ASSERT_EQ(m_frame->Document().session.command, P::kPlaneCommand);
        EXPECT_EQ(m_frame->Document().session.requiredHits, 4);
        EXPECT_EQ(Read(m_page, P::IDC_NOTE), AfxLoadString(1476));
    }
    void ProbeAll(const std::vector<Touch>& touches) {
        const double tag = 1.0 + 0.0001;  // feature 1, step 1; the set-up stylus has no number of its own
        for (const Touch& t : touches) ASSERT_TRUE(Probe(t, tag));
    }
    std::vector<Touch> TopTouches() const {
        std::vector<Touch> touches;
        for (const auto& uv : {std::pair{1.5, 0.4}, {7.0, 0.4}, {7.0, 1.2}, {1.5, 1.2}})
            touches.push_back(Into(OnRack(uv.first, uv.second, kTop), kUp));
        return touches;
    }
    Touch Front(double u) const { return Into(OnRack(u, 0.0, 1.5), Minus(kAcross)); }
    // A wall of the slot from the slot's middle.
    Touch Wall(double u, Vec outward) const {
        const Vec middle = OnRack((kWall1 + kWall2) / 2, 0.75, 2.2);
        return {middle, OnRack(u, 0.75, 2.2) + 0.05 * outward};
    }
    // The moves since the first'th and where the machine stands, for a failure's message.
    CString MovesFrom(size_t first) {
        CString text;
        for (const auto& m : MoveLogFrom(first))
            text.AppendFormat("move to %.6f %.6f %.6f\n", m.target[0], m.target[1], m.target[2]);
        const Vec now = SimPosition();
        text.AppendFormat("at %.6f %.6f %.6f", now.x, now.y, now.z);
        return text;
    }
    std::vector<CString> StepTexts() const {
        std::vector<CString> texts;
        m_frame->Document().GetProgramObject(1)->ForEachStep([&](ent_tp& s) {
            if (s.kind == kKindStep && !s.GetStepText().IsEmpty()) texts.push_back(s.GetStepText());
            return true;
        });
        return texts;
    }

    CPropertySheet* m_sheet = nullptr;
    SCR200DefGeo* m_orient = nullptr;
    StylusSCR200Geo* m_geometry = nullptr;
    P* m_page = nullptr;
    std::function<void()> m_drive;
    bool m_closed = false;
    int m_sheets = 0;
    std::unique_ptr<CModalResponderScope> m_answers;
    std::vector<CString> m_messages;
    int m_padKey = CNumberPad::IDC_DIGIT2;
};

TEST_F(SimRackSetupTest, TheMeasuredRackBecomesSlot401AndAPickUpDrivesIntoBay1) {
    const Vec staging = OnRack(4.0, -3.0, 6.0);
    const Vec origin = OnRack((kWall1 + kWall2) / 2, kW, kTop - kL);
    const double tolerance = 4 * kNoise + kSlack;
    RunSetup([&] {
        ASSERT_NO_FATAL_FAILURE(GoToSetupPage());
        ASSERT_NO_FATAL_FAILURE(StartAndStage(staging));
        m_padKey = CNumberPad::IDC_DIGIT9;
        ASSERT_NO_FATAL_FAILURE(ProbeAll(TopTouches()));
        ASSERT_EQ(m_frame->Document().session.command, P::kLineCommand);
        EXPECT_EQ(Read(m_page, P::IDC_NOTE), AfxLoadString(1477));
        ASSERT_NO_FATAL_FAILURE(ProbeAll({Front(2.0), Front(7.0)}));
        ASSERT_EQ(m_frame->Document().session.command, P::kPointCommand);
        EXPECT_EQ(Read(m_page, P::IDC_NOTE), AfxLoadString(1478));
        ASSERT_NO_FATAL_FAILURE(ProbeAll({Front(4.0)}));
        ASSERT_EQ(m_frame->Document().session.command, P::kBayCommand);
        EXPECT_EQ(Read(m_page, P::IDC_NOTE), AfxLoadString(1479));
        ASSERT_NO_FATAL_FAILURE(ProbeAll({Wall(kWall1, Minus(kAlong))}));
        ASSERT_EQ(m_frame->Document().session.command, P::kFrameCommand);
        EXPECT_EQ(Read(m_page, P::IDC_NOTE), AfxLoadString(1480));
        ASSERT_NO_FATAL_FAILURE(ProbeAll({Wall(kWall2, kAlong)}));
        EXPECT_EQ(m_page->m_strNote, AfxLoadString(21));
        EXPECT_TRUE(Enabled(ID_WIZFINISH));
        EXPECT_EQ(m_messages, std::vector<CString>{AfxLoadString(1501)});

        // The top probed downwards and the front along the rack's depth: the offset lies W into the rack
        // and L below its top, from the middle of bay 1 on the front face.
        EXPECT_EQ(m_page->GetPlaneDirection(), '2');
        EXPECT_EQ(m_page->GetLineDirection(), '9');
        const CProfile& p = AfxGetProfile();
        EXPECT_EQ(p.GetProfileInt("SCR200", "Rack 0 OnLine", 0), 1);
        EXPECT_EQ(p.GetProfileInt("SCR200", "Is Available", 0), 1);
        EXPECT_EQ(p.GetProfileInt("SCR200", "Rack 0 Orient Plane", -1), 2);
        EXPECT_NEAR(p.GetProfileDouble("SCR200", "Rack 0 X Staging", 0.0), staging.x, 1e-5);
        EXPECT_NEAR(p.GetProfileDouble("SCR200", "Rack 0 Y Staging", 0.0), staging.y, 1e-5);
        const view_tp& r = PcsTable[CScr200Rack::kRackSlot];
        EXPECT_EQ(CurrentPcsSlot, CScr200Rack::kRackSlot);
        EXPECT_TRUE(r.IsComplete());
        const double expectedOrigin[3] = {origin.x, origin.y, origin.z};
        const Vec rows[3] = {kAlong, kAcross, kUp};
        for (int i = 0; i < 3; ++i) {
            EXPECT_NEAR(r.origin[i], expectedOrigin[i], tolerance) << "origin " << i;
            const double expected[3] = {rows[i].x, rows[i].y, rows[i].z};
            for (int j = 0; j < 3; ++j) {
                EXPECT_NEAR(r.axes[i][j], expected[j], tolerance) << "row " << i << " column " << j;
                EXPECT_NEAR(p.GetProfileDouble("SCR200", FormatString("Rack 0 m%d%d", i, j).c_str(), 9.0),
                            r.axes[i][j], 1e-15);
            }
            EXPECT_NEAR(p.GetProfileDouble("SCR200", FormatString("Rack 0 Orient%d", i).c_str(), 0.0), r.origin[i],
                        1e-14);
        }
        EXPECT_EQ(StepTexts().back(), "PCS 401 Established");

        Close(PSBTN_FINISH);
    });
    EXPECT_EQ(TheStylusDb().FindStylus(StylusDb::kEdgeFinderId), nullptr);
    ASSERT_NE(TheStylusDb().GetCurrent(), nullptr);
    EXPECT_EQ(TheStylusDb().GetCurrent()->id, 1);

    // Out of the slot first; bay 1's module is then picked up at the bay points of the new frame.
    const Vec at = SimPosition();
    ASSERT_TRUE(MoveTo({at.x, at.y, kSafeZ}));
    CScr200Rack& rack = m_frame->Probe().Rack();
    rack.SetOccupancy(0x3F);
    rack.SetLoadedModule(0, false);
    const size_t first = MoveLogSize();
    ASSERT_TRUE(rack.PickUp(1, false));
    ASSERT_TRUE(RunUntil([&] { return rack.GetLoadedBay() == 1; }, 60000)) << "loaded bay " << rack.GetLoadedBay();
    rack.LoadBayTable();
    const auto inFrame = [&](const double* p) { return origin + p[0] * kAlong + p[1] * kAcross + p[2] * kUp; };
    const Vec pickUp = inFrame(rack.punom[0]), seat = inFrame(rack.n[0]);
    const auto reached = [&](Vec v) {
        for (const auto& move : MoveLogFrom(first))
            if (std::fabs(move.target[0] - v.x) + std::fabs(move.target[1] - v.y) + std::fabs(move.target[2] - v.z) <
                3 * tolerance)
                return true;
        return false;
    };
    EXPECT_TRUE(reached(pickUp)) << MovesFrom(first);
    // After the module is on the probe the machine goes down to the seat on its way out.
    EXPECT_TRUE(RunUntil([&] { return reached(seat); }, 60000)) << MovesFrom(first);
}

TEST_F(SimRackSetupTest, CancelMidwayLeavesTheRackAsItWasAndTheSetUpStartsAgain) {
    const view_tp before = PcsTable[CScr200Rack::kRackSlot];
    const std::int16_t current = CurrentPcsSlot;
    const int steps = StepCount();
    const std::vector<Touch> top = TopTouches();
    RunSetup([&] {
        ASSERT_NO_FATAL_FAILURE(GoToSetupPage());
        ASSERT_NO_FATAL_FAILURE(StartAndStage(OnRack(4.0, -3.0, 6.0)));
        ASSERT_NO_FATAL_FAILURE(ProbeAll({top[0], top[1]}));
        Close(PSBTN_CANCEL);
    });
    EXPECT_EQ(m_frame->Document().session.command, 0);
    EXPECT_EQ(CurrentPcsSlot, current);
    EXPECT_EQ(StepCount(), steps);
    const view_tp& after = PcsTable[CScr200Rack::kRackSlot];
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(after.origin[i], before.origin[i]);
        for (int j = 0; j < 3; ++j) EXPECT_EQ(after.axes[i][j], before.axes[i][j]);
    }
    const CProfile& p = AfxGetProfile();
    EXPECT_EQ(p.GetProfileInt("SCR200", "Rack 0 OnLine", -1), 0);
    EXPECT_EQ(p.GetProfileInt("SCR200", "Is Available", -1), 0);

    RunSetup([&] {
        ASSERT_NO_FATAL_FAILURE(GoToSetupPage());
        ASSERT_NO_FATAL_FAILURE(StartAndStage(OnRack(4.0, -3.0, 6.0)));
        ASSERT_NO_FATAL_FAILURE(ProbeAll(top));
        EXPECT_EQ(m_frame->Document().session.command, P::kLineCommand);
    });
}
}  // namespace
