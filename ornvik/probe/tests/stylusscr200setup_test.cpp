// The rack set-up page in a wizard sheet over a host that stands in for the main window: the offsets of
// the two racks, the page's orient, align and origin on slot 401, the staging point, Start and Cancel, and
// the completed frame with the keys it writes.
#include <gtest/gtest.h>
#include <cmath>
#include <functional>
#include <memory>
#include <utility>
#include <vector>
#include "framework/core/profile.h"
#include "framework/core/stringtable.h"
#include "framework/gui/dlgtemplate.h"
#include "framework/gui/modal.h"
#include "framework/gui/propertysheet.h"
#include "framework/gui/tests/support/guitest.h"
#include "ornvik/app/tests/operator.h"
#include "ornvik/geometry/pcs.h"
#include "ornvik/model/enttp.h"
#include "ornvik/model/systemstate.h"
#include "ornvik/model/programforprobe.h"
#include "ornvik/probe/constructforprobe.h"
#include "ornvik/probe/measureforprobe.h"
#include "ornvik/probe/records/stylus.h"
#include "ornvik/probe/stylusdb.h"
#include "ornvik/probe/stylusscr200setup.h"
#include "ornvik/ui/tests/pictureink.h"

namespace {
using P = StylusSCR200SetUp;
// Half of the diameter 0.11811 that the page gives its set-up stylus, so 0.059055. Point() moves
// the ball centre off the surface by this much, and the two values have to agree for the measured
// points to make sense.
constexpr double kSetupRadius = 0.11811 / 2;

// The page before, as a bare stand-in.
class GeometryStandIn : public CPropertyPage {
public:
    GeometryStandIn() : CPropertyPage(P::kBackPage) {
        if (!AfxFindDialogTemplate(P::kBackPage)) AfxRegisterDialogTemplate({P::kBackPage, "Geometry", 212, 160, {}});
    }
};

// Plays the four interfaces the page takes, which is why Run() passes the same object four times.
// Commands are only written down and nothing is measured, so a test adds the feature itself before
// it calls the page's next step.
class FakeHost : public CRackSetupHost,
                 public CMeasureForProbe,
                 public CProgramForProbe,
                 public CConstructForProbe {
public:
    // Answers that the measurement has started and keeps the order of the commands. The tests
    // compare the whole vector, so a command issued twice fails them as well as a missing one.
    BOOL OnMeasure(UINT command) override {
        measured.push_back(int(command));
        return TRUE;
    }
    bool IsPcs1Established() const override { return false; }
    void SetCurrentCommand(int command) override { current = command; }
    void AbandonMeasure() override { ++abandoned; }
    void SetRemainingHits(int) override {}
    // The page works on the newest feature. Null stands for nothing measured, which is what brings
    // up the warning for a step without a feature.
    ent_tp* LastFeature() override { return features.empty() ? nullptr : features.back().get(); }
    // No step record comes back. The pairs of command and value in steps are what the tests look
    // at.
    ent_tp* RecordCommandStep(UINT command, double value) override {
        steps.emplace_back(command, value);
        return nullptr;
    }
    void OutputStep(ent_tp*) override {}
    void OutputPcsStep(ent_tp*) override {}
    int PromptWithStage(const CString&) override { return IDCANCEL; }
    // Appends the point midway between the two newest features, or does nothing when there are
    // fewer than two. For the bay walls at x = 0.2 and x = 0.6 the new point has x = 0.4. Only
    // point is filled here, not rawPoint.
    void ConstructBisector() override {
        if (features.size() < 2) return;
        const ent_tp& a = *features[features.size() - 2];
        const ent_tp& b = *features.back();
        auto mid = std::make_unique<ent_tp>();
        mid->kind = kKindPoint;
        mid->method = 'F';
        mid->plane = '5';
        for (int i = 0; i < 3; ++i)
            mid->block.point.point[i] = (a.block.point.point[i] + b.block.point.point[i]) / 2;
        // Added last, so LastFeature() answers with the midpoint from here on and no longer with
        // the second wall.
        features.push_back(std::move(mid));
    }
    void RedrawViews() override {}
    void SaveRecoveryCopy() override {}

    // The features are held by pointer, so the reference returned here stays good when the vector
    // grows with later features.
    ent_tp& Add(std::int16_t kind, char method) {
        features.push_back(std::make_unique<ent_tp>());
        ent_tp& f = *features.back();
        f.kind = kind;
        f.method = method;
        f.pcsSlot = 0;
        return f;
    }
    // Only the z of the plane point is set, so the plane passes through (0, 0, z) if a new record
    // starts zeroed. The normal is taken as given and need not have unit length.
    ent_tp& Plane(double z, const double normal[3], char axisCode) {
        ent_tp& f = Add(kKindPlane, 'M');
        f.block.plane.point[2] = z;
        for (int i = 0; i < 3; ++i) f.block.plane.normal[i] = normal[i];
        f.axisCode = axisCode;
        return f;
    }
    // A measured point: the ball centre and the point on the surface along the direction.
    ent_tp& Point(const double surface[3], char direction) {
        ent_tp& f = Add(kKindPoint, 'M');
        f.plane = direction;
        // The same number GetCurrentId() gives while the set-up stylus is on.
        f.stylusId = 0;
        for (int i = 0; i < 3; ++i) f.block.point.point[i] = f.block.point.rawPoint[i] = surface[i];
        // The direction code picks the axis of the approach: '6' and '4' are X, '9' and '1' are Y,
        // the others are Z.
        const int axis = direction == '6' || direction == '4' ? 0 : direction == '9' || direction == '1' ? 1 : 2;
        // For '6', '9' and '8' the ball centre lies below the surface on its axis, for the others
        // above it. A wall at x = 0.2 touched with '4' gets its centre at 0.259055, and one at x =
        // 0.6 touched with '6' at 0.540945, so both centres lie inside the bay.
        f.block.point.rawPoint[axis] -= (direction == '6' || direction == '9' || direction == '8' ? 1 : -1) * kSetupRadius;
        return f;
    }

    std::vector<std::unique_ptr<ent_tp>> features;
    std::vector<int> measured;
    std::vector<std::pair<UINT, double>> steps;
    int current = -1;
    int abandoned = 0;
};

// The responder plays the operator: message boxes are written down and answered, and the sheet
// goes to the function in operate. The machine flags, approach direction, coordinate system table
// and profile are global, so SetUp() brings them to a known state.
class RackSetupPageTest : public GuiTest {
protected:
    void SetUp() override {
        GuiTest::SetUp();
        ResetPcsTable(false);
        systemState.machineFlags.SetWord(CMMflags::Scr200);
        systemState.approachDir1 = 0;
        // An ordinary stylus is current before the page opens, so a test can see that leaving the
        // page puts it back in place of the set-up stylus.
        auto* stylus = new Stylus_tp;
        stylus->id = 1;
        stylus->diameter = 0.1;
        ASSERT_TRUE(db.AddOrReplace(stylus));
        db.SelectStylus(1, 0);
        CProfile& p = AfxGetProfile();
        // Both keys start at 0 for both racks, so a 1 after a completed set-up was written by the
        // page, and a 0 after a refusal means it wrote nothing there.
        for (const char* section : {"SCR200", "MCR20"}) {
            p.WriteProfileInt(section, "Rack 0 OnLine", 0);
            p.WriteProfileInt(section, "Is Available", 0);
        }
        scope = std::make_unique<CModalResponderScope>([this](CModalRequest& r) -> INT_PTR {
            if (r.kind == ModalKind::MessageBox) {
                messages.push_back(r.text);
                // Only the install message, string 1501, gets the answer a test chooses. The other
                // boxes are confirmed with OK.
                return r.text == AfxLoadString(1501) ? installAnswer : IDOK;
            }
            // Anything but a sheet, or a sheet that opens while no drive is set, fails the test
            // and gets its default answer. Calling an empty operate would throw instead.
            auto* sheet = dynamic_cast<CPropertySheet*>(r.window);
            if (!sheet || !operate) {
                ADD_FAILURE() << "unexpected " << r.Describe();
                return r.defaultResult;
            }
            operate(*sheet);
            // A drive may have closed the sheet already, so Cancel is pressed only while there is
            // still a window. This press is also what the test for a cancel midway relies on.
            if (sheet->IsWindow()) sheet->PressButton(PSBTN_CANCEL);
            return INT_PTR(IDCANCEL);
        });
    }
    void TearDown() override {
        // The responder holds this fixture by pointer, so it goes before the rest is taken down.
        scope.reset();
        systemState.machineFlags.SetWord(0);
        systemState.approachDir1 = 0;
        ResetPcsTable(false);
        GuiTest::TearDown();
    }
    // The page after the geometry page, as the wizard has them; the sheet is cancelled after drive.
    void Run(const std::function<void(CPropertySheet&, P&)>& drive, int command = P::kRackSetupScr200) {
        P page(host, host, host, host, theProcessPcsTable, db, command);
        GeometryStandIn geometry;
        CPropertySheet sheet("Probes / Sensor Manager", nullptr, 1);
        // The geometry page is added first because Back from the set-up page has to have a page to
        // go to.
        sheet.AddPage(&geometry);
        sheet.AddPage(&page);
        sheet.SetWizardMode();
        // The function refers to locals of Run(). That holds while DoModal() runs, and operate is
        // cleared right after it so that nothing can call it later.
        operate = [&](CPropertySheet& s) { drive(s, page); };
        sheet.DoModal();
        operate = nullptr;
    }
    static bool Enabled(CPropertySheet& s, int id) { return s.GetDlgItem(id)->IsWindowEnabled(); }

    FakeHost host;
    StylusDb db;
    std::vector<CString> messages;
    INT_PTR installAnswer = IDOK;
    std::function<void(CPropertySheet&)> operate;
    std::unique_ptr<CModalResponderScope> scope;
};

// The axis code picks the component of the long offset and the plane code gives its sign, plus for
// '6', '8' and '9' and minus for '1', '2' and '4'. The line code gives both axis and sign of the
// short offset. So axis '6', plane '4', line '9' without the SCR200 gives -1.629921 in X and
// 0.36614 in Y.
TEST(RackOffset, ByPlaneAxisAndDirections) {
    struct Case {
        bool scr200;
        char axis, plane, line;
        double v[3];
    } cases[] = {
        {true, '8', '8', '1', {0.0, -0.551881102362, 1.35826771654}},
        {false, '8', '8', '1', {0.0, -0.36614, 1.629921}},
        {true, '2', '2', '6', {0.551881102362, 0.0, -1.35826771654}},
        {true, '9', '9', '4', {-0.551881102362, 1.35826771654, 0.0}},
        {true, '1', '8', '8', {0.0, 1.35826771654, 0.551881102362}},
        {false, '6', '4', '9', {-1.629921, 0.36614, 0.0}},
        {false, '4', '6', '2', {1.629921, 0.0, -0.36614}},
    };
    for (const Case& c : cases) {
        // Filled with 9 so that a component the function leaves unwritten shows up, as the unused
        // one must come back as 0.
        double v[3] = {9, 9, 9};
        ASSERT_TRUE(P::RackOffset(c.scr200, c.axis, c.plane, c.line, v)) << c.axis;
        for (int i = 0; i < 3; ++i) EXPECT_DOUBLE_EQ(v[i], c.v[i]) << c.axis << c.plane << c.line << " component " << i;
    }
    double v[3];
    // Codes that name no machine axis are refused. The code is printed as a number because '\0'
    // would not show.
    for (char bad : {'0', '5', 'A', '\0'}) EXPECT_FALSE(P::RackOffset(true, bad, '8', '1', v)) << int(bad);
}

TEST_F(RackSetupPageTest, ActivationShowsTheIdleNoteAndPutsTheSetUpStylusOnUntilTheOperatorLeaves) {
    Run([&](CPropertySheet& s, P& page) {
        s.SetActivePage(&page);
        EXPECT_EQ(P::Open(), &page);
        EXPECT_EQ(Read(&page, P::IDC_NOTE), AfxLoadString(175));
        EXPECT_TRUE(page.IsBlinking());
        // Start Setup shows its picture at its own size and keeps its caption.
        EXPECT_TRUE(page.m_startButton.HasBitmaps());
        EXPECT_EQ(PictureOf(455).size(), page.m_startButton.GetSafeHwnd()->size());
        EXPECT_FALSE(PictureOf(456).isNull()) << "the pressed picture";
        EXPECT_EQ(Read(&page, P::IDC_START), "Start Setup");
        // Only Back is open at this point; Finish has to wait for a computed frame.
        EXPECT_TRUE(Enabled(s, ID_WIZBACK));
        EXPECT_FALSE(Enabled(s, ID_WIZNEXT));
        EXPECT_FALSE(Enabled(s, ID_WIZFINISH));
        ASSERT_NE(db.GetCurrent(), nullptr);
        EXPECT_EQ(db.GetCurrent()->id, StylusDb::kEdgeFinderId);
        EXPECT_DOUBLE_EQ(db.GetCurrent()->diameter, 0.11811);
        EXPECT_EQ(db.GetCurrentId(), 0);  // never a move tag's stylus
        // Leaving by Back must undo all of the activation: no page is open, the set-up record is
        // out of the database and stylus 1 is current again.
        ASSERT_TRUE(s.PressButton(PSBTN_BACK));
        EXPECT_EQ(s.GetActivePage()->GetTemplateID(), UINT(P::kBackPage));
        EXPECT_EQ(P::Open(), nullptr);
        EXPECT_EQ(db.FindStylus(StylusDb::kEdgeFinderId), nullptr);
        ASSERT_NE(db.GetCurrent(), nullptr);
        EXPECT_EQ(db.GetCurrent()->id, 1);
    });
}

TEST_F(RackSetupPageTest, CancelOfTheInstallMessageMeasuresNothingAndThePressAfterNextStartsAgain) {
    installAnswer = IDCANCEL;
    Run([&](CPropertySheet& s, P& page) {
        s.SetActivePage(&page);
        ASSERT_TRUE(PressCaption(&page, "Start Setup"));
        EXPECT_EQ(messages, std::vector<CString>{AfxLoadString(1501)});
        EXPECT_TRUE(host.measured.empty());
        EXPECT_FALSE(page.IsWaitingForStaging());
        EXPECT_FALSE(page.IsBlinking());
        // The refused install message left the page not waiting, so this point must start no plane
        // measurement.
        page.SetStaging(1, 2, 3);
        EXPECT_TRUE(host.measured.empty());
        // The next press cancels, the one after it asks again.
        ASSERT_TRUE(PressCaption(&page, "Start Setup"));
        EXPECT_EQ(page.GetNoteId(), 175u);
        EXPECT_EQ(messages.size(), 1u);
        installAnswer = IDOK;
        ASSERT_TRUE(PressCaption(&page, "Start Setup"));
        EXPECT_EQ(messages.size(), 2u);
        EXPECT_TRUE(page.IsWaitingForStaging());
        EXPECT_EQ(Read(&page, P::IDC_NOTE), AfxLoadString(1475));
    });
    // The default comes back, so no staging key was written. The one point handed over came while
    // the page was not waiting for it.
    EXPECT_EQ(AfxGetProfile().GetProfileDouble("SCR200", "Rack 0 X Staging", -7.0), -7.0);
}

TEST_F(RackSetupPageTest, TheStagingPointIsTakenOnlyWhileThePageWaitsForIt) {
    Run([&](CPropertySheet& s, P& page) {
        s.SetActivePage(&page);
        // Before Start Setup the point is ignored and the staging values stay at 0.
        page.SetStaging(1, 2, 3);
        EXPECT_DOUBLE_EQ(page.GetStaging()[0], 0.0);
        ASSERT_TRUE(PressCaption(&page, "Start Setup"));
        page.SetStaging(4.5, -2.25, 9.125);
        EXPECT_EQ(host.measured, std::vector<int>{P::kPlaneCommand});
        EXPECT_EQ(Read(&page, P::IDC_NOTE), AfxLoadString(1476));
        // The first point ended the waiting, so a second one changes neither the page nor the
        // profile: X stays 4.5.
        page.SetStaging(7, 7, 7);
        EXPECT_DOUBLE_EQ(page.GetStaging()[0], 4.5);
        const CProfile& p = AfxGetProfile();
        EXPECT_DOUBLE_EQ(p.GetProfileDouble("SCR200", "Rack 0 X Staging", 0.0), 4.5);
        EXPECT_DOUBLE_EQ(p.GetProfileDouble("SCR200", "Rack 0 Y Staging", 0.0), -2.25);
        EXPECT_DOUBLE_EQ(p.GetProfileDouble("SCR200", "Rack 0 Z Staging", 0.0), 9.125);
    });
}

TEST_F(RackSetupPageTest, APlaneNearestMachineZOrientsSlot401OnZ) {
    Run([&](CPropertySheet& s, P& page) {
        s.SetActivePage(&page);
        // The z component is the largest by size, hence orient index 2. The length is about
        // 0.99995 and not 1, so the page has to normalise before it stores the axis.
        const double normal[3] = {0.02, -0.01, -0.9997};
        host.Plane(2.0, normal, '2');
        systemState.approachDir1 = '2';
        page.OnStepAlign();
        EXPECT_EQ(page.GetOrientIndex(), 2);
        EXPECT_EQ(AfxGetProfile().GetProfileInt("SCR200", "Rack 0 Orient Plane", -1), 2);
        EXPECT_EQ(page.GetPlaneDirection(), '2');
        EXPECT_EQ(CurrentPcsSlot, 401);
        const view_tp& r = PcsTable[401];
        EXPECT_EQ(r.number, 401);
        EXPECT_EQ(r.planeAxis, 2);
        const double len = std::sqrt(normal[0] * normal[0] + normal[1] * normal[1] + normal[2] * normal[2]);
        // The normal points down, yet the stored Z row is its opposite and points up, about
        // (-0.020, 0.010, 0.99975).
        for (int i = 0; i < 3; ++i) EXPECT_NEAR(r.axes[2][i], -normal[i] / len, 1e-12);
        // X comes from the machine's X row, kept perpendicular to the new Z.
        EXPECT_NEAR(r.axes[0][0], 1.0, 1e-3);
        // The tilt brings the first X component down to about 0.9998, which is why the check above
        // allows 1e-3. Being perpendicular has to hold to rounding.
        EXPECT_NEAR(r.axes[0][0] * r.axes[2][0] + r.axes[0][1] * r.axes[2][1] + r.axes[0][2] * r.axes[2][2], 0.0, 1e-12);
        // The origin on the plane.
        EXPECT_NEAR(normal[0] * r.origin[0] + normal[1] * r.origin[1] + normal[2] * (r.origin[2] - 2.0), 0.0, 1e-12);
        EXPECT_EQ(host.steps, (std::vector<std::pair<UINT, double>>{{1116, 2}, {1118, 4}}));
        EXPECT_EQ(host.measured, std::vector<int>{P::kLineCommand});
    });
}

TEST_F(RackSetupPageTest, AStepWithoutAFeatureWarnsAndChangesNothing) {
    Run([&](CPropertySheet& s, P& page) {
        s.SetActivePage(&page);
        const view_tp before = PcsTable[401];
        for (int id : {P::IDC_STEP_PLANE, P::IDC_STEP_LINE, P::IDC_STEP_POINT}) {
            // Emptied for each button, so every one of the three steps has to raise the warning
            // itself.
            messages.clear();
            page.SendMessage(WM_COMMAND, WPARAM(id), 0);
            EXPECT_EQ(messages, std::vector<CString>{AfxLoadString(1242)}) << id;
        }
        EXPECT_TRUE(host.measured.empty());
        EXPECT_TRUE(host.steps.empty());
        EXPECT_EQ(PcsTable[401].number, before.number);
    });
}

// The rack square to the machine: top at z = 2, front at y = 1, bay 1 between x = 0.2 and 0.6.
TEST_F(RackSetupPageTest, TheCompletedSetUpStoresTheFrameWithTheRackOffset) {
    Run([&](CPropertySheet& s, P& page) {
        s.SetActivePage(&page);
        ASSERT_TRUE(PressCaption(&page, "Start Setup"));
        // The steps below keep to the order of the real set-up: staging point, plane, line, front
        // point, then the two walls of the bay. Each feature is added before the step that takes
        // it.
        page.SetStaging(8, 18, 10);
        const double up[3] = {0, 0, 1};
        host.Plane(2.0, up, '8');
        systemState.approachDir1 = '8';
        page.OnStepAlign();
        ent_tp& line = host.Add(kKindLine, 'Y');
        // The line runs along X from 1 to 5 on the front face, so y is 1 over its whole length.
        line.block.line.start[0] = 1, line.block.line.start[1] = 1, line.block.line.start[2] = 1.5;
        line.block.line.end[0] = 5, line.block.line.end[1] = 1, line.block.line.end[2] = 1.5;
        systemState.approachDir1 = '9';
        EXPECT_EQ(page.TakeLineDirection('9'), 2);
        page.OnStepPoint();
        const double front[3] = {0.5, 1.0, 1.5};
        host.Point(front, '9');
        page.OnStepBay();
        EXPECT_EQ(systemState.approachDir1, '5');
        // The walls contribute only their x to the origin. Their y of 1.4 and z of 1.8 do not
        // appear in it, as y comes from the front at 1.0 and z from the top at 2.0.
        const double wall1[3] = {0.2, 1.4, 1.8}, wall2[3] = {0.6, 1.4, 1.8};
        host.Point(wall1, '4');
        page.OnStepNext();
        host.Point(wall2, '6');
        // Both walls are measured, but Finish stays closed until the frame has been computed.
        EXPECT_FALSE(Enabled(s, ID_WIZFINISH));
        page.ComputeRackFrame();
        EXPECT_EQ(host.measured, (std::vector<int>{P::kPlaneCommand, P::kLineCommand, P::kPointCommand,
                                                   P::kBayCommand, P::kFrameCommand}));
        EXPECT_EQ(Read(&page, P::IDC_NOTE), AfxLoadString(21));
        EXPECT_TRUE(Enabled(s, ID_WIZFINISH));
        const view_tp& r = PcsTable[401];
        EXPECT_TRUE(r.IsComplete());
        // X is (0.2 + 0.6) / 2 = 0.4. The short offset takes y from 1.0 to 1.551881102362 and the
        // long one takes z from 2.0 to 3.35826771654, both positive as for plane '8' and line '9'.
        const double expected[3] = {0.4, 1.0 + 0.551881102362, 2.0 + 1.35826771654};
        const CProfile& p = AfxGetProfile();
        for (int i = 0; i < 3; ++i) {
            EXPECT_NEAR(r.origin[i], expected[i], 1e-12) << i;
            EXPECT_NEAR(p.GetProfileDouble("SCR200", FormatString("Rack 0 Orient%d", i).c_str(), 0), expected[i], 1e-12);
            // The rack is square to the machine, so the stored matrix is the identity. A key that
            // was not written would read as 9 and fail.
            for (int j = 0; j < 3; ++j)
                EXPECT_NEAR(p.GetProfileDouble("SCR200", FormatString("Rack 0 m%d%d", i, j).c_str(), 9), i == j, 1e-12);
        }
        EXPECT_EQ(p.GetProfileInt("SCR200", "Rack 0 OnLine", 0), 1);
        EXPECT_EQ(p.GetProfileInt("SCR200", "Is Available", 0), 1);
    });
}

TEST_F(RackSetupPageTest, APlaneWithoutAMachineAxisCodeIsRefusedAtTheEnd) {
    Run([&](CPropertySheet& s, P& page) {
        s.SetActivePage(&page);
        const double up[3] = {0, 0, 1};
        // '5' is one of the codes RackOffset() refuses. The plane itself is level, so only the
        // code can be the reason for the refusal.
        host.Plane(2.0, up, '5');
        page.OnStepAlign();
        // Drops what the align step may have said, so that the refusal has to be the only message.
        messages.clear();
        page.ComputeRackFrame();
        EXPECT_EQ(messages, std::vector<CString>{AfxLoadString(4149001)});
        EXPECT_EQ(AfxGetProfile().GetProfileInt("SCR200", "Rack 0 OnLine", 0), 0);
        EXPECT_EQ(AfxGetProfile().GetProfileInt("SCR200", "Is Available", 0), 0);
        EXPECT_FALSE(Enabled(s, ID_WIZFINISH));
    });
}

TEST_F(RackSetupPageTest, CancelOfTheSheetMidwayPutsSlot401Back) {
    const view_tp before = PcsTable[401];
    const std::int16_t current = CurrentPcsSlot;
    Run([&](CPropertySheet& s, P& page) {
        s.SetActivePage(&page);
        ASSERT_TRUE(PressCaption(&page, "Start Setup"));
        page.SetStaging(8, 18, 10);
        // Tilted in Y, so the axes written by the align step differ from a square frame and a slot
        // that is not put back shows in the comparison below.
        const double up[3] = {0, 0.1, 1};
        host.Plane(2.0, up, '8');
        page.OnStepAlign();
        EXPECT_EQ(CurrentPcsSlot, 401);
    });
    // The drive returns with the sheet open and the responder presses Cancel. The measurement
    // under way is given up exactly once, and both the slot and the choice of slot return to what
    // they were.
    EXPECT_EQ(host.abandoned, 1);
    EXPECT_EQ(CurrentPcsSlot, current);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(PcsTable[401].origin[i], before.origin[i]);
        for (int j = 0; j < 3; ++j) EXPECT_EQ(PcsTable[401].axes[i][j], before.axes[i][j]);
    }
    EXPECT_EQ(P::Open(), nullptr);
    EXPECT_EQ(db.FindStylus(StylusDb::kEdgeFinderId), nullptr);
}
}  // namespace
