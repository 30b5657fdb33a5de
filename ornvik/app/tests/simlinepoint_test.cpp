// The automatic line, the automatic point grid and the automatic plane opened by the main window's
// commands, typed in as an operator does, and measured on the simulated machine's block, at once or by a
// run of the program they recorded.
#include <cmath>
#include <cstdlib>
#include <functional>
#include "framework/core/profile.h"
#include "framework/gui/msgbox.h"
#include "ornvik/autofeature/cornerendpoints.h"
#include "ornvik/autofeature/lineedit.h"
#include "ornvik/autofeature/planeedit.h"
#include "ornvik/autofeature/pointedit.h"
#include "ornvik/machine/records/pmacarray.h"
#include "ornvik/model/commandids.h"
#include "ornvik/model/dataarray.h"
#include "ornvik/model/featrecords.h"
#include "ornvik/model/planeparam.h"
#include "ornvik/program/exclusionradialzone.h"
#include "ornvik/coordsys/dialogs/selectaxisdlg.h"
#include "ornvik/coordsys/pcscommandids.h"
#include "ornvik/tolerance/profiler.h"
#include "operator.h"
#include "simmeasuretest.h"

namespace {
class SimLinePointTest : public SimMeasureTest {
protected:
    // Straight up to the safe height; the taught lead-in is one IP over the feature.
    void TeachLeadIn(double x, double y) {
        const Vec at = SimPosition();
        ASSERT_TRUE(MoveTo({at.x, at.y, kSafeZ}));
        delete m_frame->Document().pendingPath;
        m_frame->Document().pendingPath = new CPmacArray;
        m_frame->Document().pendingPath->AddIP(x, y, kSafeZ, 0, 0, 1);
    }
    // The point dialog's point at (x, y) on the block's top, approached from above.
    static void TypePointAbove(CPointEdit& d, double x, double y) {
        const CString texts[6] = {FormatString("%g", x), FormatString("%g", y), "3", "0", "0", "1"};
        const int ids[6] = {CPointEdit::IDC_X, CPointEdit::IDC_Y, CPointEdit::IDC_Z,
                            CPointEdit::IDC_I, CPointEdit::IDC_J, CPointEdit::IDC_K};
        for (int i = 0; i < 6; ++i) Type(&d, ids[i], texts[i].c_str());
    }
    // The program's steps of that kind.
    std::vector<ent_tp*> StepsOfKind(int kind) const {
        std::vector<ent_tp*> out;
        if (const MainObject* program = m_frame->Document().GetProgramObject(1))
            program->ForEachStep([&](ent_tp& step) {
                if (step.kind == kind) out.push_back(&step);
                return true;
            });
        return out;
    }
    // Opens the command's dialog, lets the operator act and keeps its result; nested answers the dialogs
    // it opens.
    template <class D>
    void Open(UINT command, const std::function<void(D&)>& act, INT_PTR& result,
              const std::function<bool(CModalRequest&)>& nested = nullptr) {
        bool opened = false;
        CModalResponderScope answer([&](CModalRequest& r) -> INT_PTR {
            auto* d = dynamic_cast<D*>(r.window);
            if (!d && nested && nested(r)) return 0;
            if (!d) return (r.type & 0xF) == MB_YESNO ? IDYES : IDOK;
            opened = true;
            act(*d);
            result = d->GetModalResult();
            return 0;
        });
        Command(command);
        EXPECT_TRUE(opened);
    }
    // The line on the block's face at x = 18 along Y at half the block's height, four hits probed in -X,
    // ended by that button.
    static void TypeLine(CLineEdit& d, const char* button) {
        EXPECT_TRUE(PressCaption(&d, "XY"));
        EXPECT_TRUE(PressCaption(&d, "-X"));
        const char* ends[6] = {"18", "11", "1.5", "18", "15", "1.5"};
        for (int i = 0; i < 6; ++i) Type(&d, CLineEdit::kEndFields[i], ends[i]);
        Type(&d, CLineEdit::IDC_HITS, "4");
        EXPECT_TRUE(PressCaption(&d, button));
    }
    CString Describe() {
        const Vec at = SimPosition();
        std::lock_guard lock(m_sim.Core().mutex);
        const CSimMachine::CErrors& e = m_sim.Core().machine.Errors();
        return FormatString("hits %d of %d at %.4f %.4f %.4f, missed %d trip %d general %d, DCC error %d, command %d",
                            m_frame->Document().session.hitsTaken, m_frame->Document().session.requiredHits, at.x, at.y,
                            at.z, int(e.missed), int(e.trip), int(e.general), int(m_frame->GetDccErrorDlg() != nullptr),
                            m_frame->Document().session.command);
    }
    // The automatic plane on the block's top with a zone about the bore, ended by that button.
    void OpenPlane(const char* button, INT_PTR& result);
    // The plane measured on the top: its hits, its height, and the measuring moves since from, none in
    // the zone.
    void ExpectTopPlane(const ent_tp* plane, size_t from, int measures);
};

// The block's face at x = 18, probed in -X along Y at half the block's height.
TEST_F(SimLinePointTest, TheAutomaticLineMeasuresALineOnTheBlocksFace) {
    TeachLeadIn(18.5, 11.0);
    ASSERT_FALSE(HasFatalFailure());
    INT_PTR result = 0;
    Open<CLineEdit>(
        ID_LINE_GENERATOR,
        [](CLineEdit& d) { TypeLine(d, "Execute/Close"); },
        result);
    EXPECT_EQ(result, IDCANCEL);
    // The operator puts the line along Y.
    CModalResponderScope answer([](CModalRequest& r) -> INT_PTR {
        if (auto* axis = dynamic_cast<CSelectAxisDlg*>(r.window)) {
            PressButton(axis, CSelectAxisDlg::IDC_AXIS_Y);
            return 0;
        }
        ADD_FAILURE() << r.Describe();
        return IDCANCEL;
    });
    ASSERT_TRUE(RunUntil([&] { return StepsOfKind(kKindLine).size() == 1; }, 120000));
    const ent_tp* line = StepsOfKind(kKindLine).front();
    EXPECT_EQ(line->HitCount(), 4);
    for (const double* end : {line->block.line.start, line->block.line.end})
        EXPECT_NEAR(end[0], 18.0, kNoise + kSlack) << "the tip radius behind the ball centres";
    EXPECT_TRUE(RunUntil([&] { return m_frame->m_Stagera.IsDCC() == 0; }, 30000));
}

// A 2 x 2 grid on the block's top at z = 3, measured one point after the other.
TEST_F(SimLinePointTest, TheAutomaticPointGridMeasuresEveryPointOnTheBlocksTop) {
    TeachLeadIn(15.0, 11.0);
    ASSERT_FALSE(HasFatalFailure());
    INT_PTR result = 0;
    std::vector<CString> statuses;
    Open<CPointEdit>(
        ID_POINT_GENERATOR,
        [&](CPointEdit& d) {
            EXPECT_TRUE(PressCaption(&d, "Minus Z"));
            TypePointAbove(d, 15.0, 11.0);
            EXPECT_TRUE(PressCaption(&d, "Use Grid :"));
            for (auto [id, text] : {std::pair{CPointEdit::IDC_ROWS, "2"}, std::pair{CPointEdit::IDC_ROW_SPACING, "1"},
                                    std::pair{CPointEdit::IDC_COLUMNS, "2"}, std::pair{CPointEdit::IDC_COLUMN_SPACING, "1"}})
                Type(&d, id, text);
            EXPECT_TRUE(PressCaption(&d, "E&xecute"));
            // The dialog stays up while its grid is measured, and closes after the last point.
            EXPECT_TRUE(RunUntil([&] {
                const CString status = Read(&d, CPointEdit::IDC_STATUS);
                if (statuses.empty() || statuses.back() != status) statuses.push_back(status);
                return !d.IsWindowVisible();
            }, 240000));
        },
        result);
    EXPECT_EQ(result, IDCANCEL);
    EXPECT_EQ(statuses, (std::vector<CString>{"1/4", "2/4", "3/4", "4/4"}));
    const std::vector<ent_tp*> points = StepsOfKind(kKindPoint);
    EXPECT_EQ(points.size(), 4u);
    for (const ent_tp* point : points) EXPECT_NEAR(point->block.point.point[2], 3.0, kNoise + kSlack);
}

// The plane over the block's top at z = 3 on a grid of 4 rows by 6 columns, the corners typed as surface
// points, with a radial zone of 1 inch about the bore at (14, 12): its four grid points inside stay out.
constexpr double kZone[3] = {14.0, 12.0, 1.0};  // centre x, y and radius

void SimLinePointTest::OpenPlane(const char* button, INT_PTR& result) {
    TeachLeadIn(15.0, 11.75);
    ASSERT_FALSE(HasFatalFailure());
    Open<CPlaneEdit>(
        ID_PLANE_GENERATOR,
        [&](CPlaneEdit& d) {
            EXPECT_TRUE(PressCaption(&d, "- Z"));
            Type(&d, CPlaneEdit::IDC_ROWS, "4");
            Type(&d, CPlaneEdit::IDC_COLUMNS, "6");
            d.CheckDlgButton(CPlaneEdit::IDC_APPLY_TOL, 1);
            EXPECT_TRUE(PressCaption(&d, "Set End Points"));
            EXPECT_TRUE(PressCaption(&d, "Radial Zone"));
            EXPECT_EQ(d.ExcludedCount(), 4);
            EXPECT_TRUE(PressCaption(&d, button));
            if (CString(button) != "OK") {
                // The dialog stays up while the plane is measured and takes it once it is complete.
                EXPECT_TRUE(RunUntil(
                    [&] { return !StepsOfKind(kKindPlane).empty() && m_frame->Document().autoFeatureState == 0; },
                    240000))
                    << "hits " << m_frame->Document().session.hitsTaken << " of "
                    << m_frame->Document().session.requiredHits;
                EXPECT_TRUE(PressCaption(&d, "Cancel"));
            }
        },
        result,
        [](CModalRequest& r) {
            if (auto* corners = dynamic_cast<CCornerEndPoints*>(r.window)) {
                const char* texts[4][2] = {{"12.5", "10.5"}, {"17.5", "10.5"}, {"17.5", "13"}, {"12.5", "13"}};
                for (int k = 0; k < 4; ++k) {
                    Type(corners, CCornerEndPoints::kFields[k][0], texts[k][0]);
                    Type(corners, CCornerEndPoints::kFields[k][1], texts[k][1]);
                    Type(corners, CCornerEndPoints::kFields[k][2], "3");
                }
                corners->CheckDlgButton(CCornerEndPoints::IDC_SURFACE_POINTS, 1);
                PressButton(corners, IDOK);
                return true;
            }
            if (auto* zone = dynamic_cast<CExclusionRadialZone*>(r.window)) {
                Type(zone, CExclusionRadialZone::IDC_RADIUS, FormatString("%g", kZone[2]).c_str());
                Type(zone, CExclusionRadialZone::IDC_X, FormatString("%g", kZone[0]).c_str());
                Type(zone, CExclusionRadialZone::IDC_Y, FormatString("%g", kZone[1]).c_str());
                Type(zone, CExclusionRadialZone::IDC_Z, "3");
                PressButton(zone, CExclusionRadialZone::IDC_NONE);
                PressButton(zone, IDOK);
                return true;
            }
            return false;
        });
}

void SimLinePointTest::ExpectTopPlane(const ent_tp* plane, size_t from, int measures) {
    ASSERT_NE(plane, nullptr);
    EXPECT_EQ(plane->HitCount(), 20);
    EXPECT_NEAR(std::fabs(plane->block.plane.normal[2]), 1.0, 1e-6);
    // Through the middle of the hits, where their noise tilts the plane least.
    const double middle[3] = {15.0, 11.75, 3.0};
    double off = 0.0;
    for (int k = 0; k < 3; ++k) off += (middle[k] - plane->block.plane.point[k]) * plane->block.plane.normal[k];
    EXPECT_NEAR(off, 0.0, kNoise + kSlack);
    int measuring = 0;
    for (const CSimMachine::CLoggedMove& m : MoveLogFrom(from)) {
        if (m.kind != CSimMachine::EMove::Measure) continue;
        ++measuring;
        EXPECT_GE(std::hypot(m.target.x - kZone[0], m.target.y - kZone[1]), kZone[2]) << m.target.x << " " << m.target.y;
    }
    EXPECT_EQ(measuring, measures);
}

TEST_F(SimLinePointTest, TheAutomaticPlaneMeasuresTheBlocksTopOutsideTheZoneAroundTheBore) {
    const size_t from = MoveLogSize();
    INT_PTR result = 0;
    OpenPlane("E&xecute", result);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(result, IDCANCEL);
    ASSERT_EQ(StepsOfKind(kKindPlane).size(), 1u);
    const ent_tp* plane = StepsOfKind(kKindPlane).front();
    ExpectTopPlane(plane, from, 20);
    // "Apply Tolerance": the height where the Z axis meets the plane, and the plane's angles.
    double table[kTolTableSize];
    StepsOfKind(kKindPlane).front()->GetToleranceTable(table);
    auto row = [&](char letter) { return &table[ent_tp::ToleranceRow(letter) * kTolTableColumns]; };
    EXPECT_EQ(row('Z')[3], 1.0);
    EXPECT_NEAR(row('Z')[0], 3.0, 40 * kNoise) << "the tilt of the noise carried to the machine's origin";
    EXPECT_EQ(row('K')[3], 1.0);
    EXPECT_NEAR(std::fabs(row('K')[0]), 90.0, 0.01);
}

// OK records each feature for the automatic run; File/Run measures it again the same.
TEST_F(SimLinePointTest, ARunMeasuresTheRecordedPlaneAndLineAgain) {
    AfxGetProfile().WriteProfileInt("DCC Settings", "DCC", 1);
    m_frame->Settings().LoadDccSettings();
    {
        CModalResponderScope answer([](CModalRequest& r) { return (r.type & 0xF) == MB_YESNO ? IDYES : IDOK; });
        Command(ID_PCS_ICS_TO_PCS);
    }
    INT_PTR result = 0;
    OpenPlane("OK", result);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_EQ(result, IDOK);
    TeachLeadIn(18.5, 11.0);
    Open<CLineEdit>(
        ID_LINE_GENERATOR,
        [](CLineEdit& d) { TypeLine(d, "OK"); },
        result);
    ASSERT_EQ(result, IDOK);
    for (int kind : {kKindPlane, kKindLine}) {
        ASSERT_EQ(StepsOfKind(kind).size(), 1u) << kind;
        EXPECT_TRUE(StepsOfKind(kind).front()->flags.TestBits(Bitflags::TaughtPath)) << kind;
    }
    ASSERT_TRUE(SaveAndReopen("AutoPlaneLine.OVK"));
    std::vector<CString> asked;
    CModalResponderScope answer(RunAnswers(asked));
    const size_t runStart = MoveLogSize();
    ASSERT_TRUE(StartRun());
    const bool ended = RunUntil([&] { return !m_frame->Document().runStatus.Active(); }, 120000);
    for (const CString& text : asked) ADD_FAILURE() << "the run asked: " << text;
    ASSERT_TRUE(ended) << Describe() << ", moves " << MoveLogFrom(runStart).size();
    ASSERT_EQ(StepsOfKind(kKindPlane).size(), 1u);
    ExpectTopPlane(StepsOfKind(kKindPlane).front(), runStart, 20 + 4);
    ASSERT_EQ(StepsOfKind(kKindLine).size(), 1u);
    const ent_tp* line = StepsOfKind(kKindLine).front();
    EXPECT_EQ(line->HitCount(), 4);
    for (const double* end : {line->block.line.start, line->block.line.end}) EXPECT_NEAR(end[0], 18.0, kNoise + kSlack);
}

// A plane recorded in inches in the machine system opens again from its row's menu as it was recorded.
TEST_F(SimLinePointTest, TheRecordedPlaneReopensFromTheResultsMenuAsItWasRecorded) {
    INT_PTR result = 0;
    OpenPlane("OK", result);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_EQ(result, IDOK);
    ASSERT_EQ(StepsOfKind(kKindPlane).size(), 1u);
    ent_tp* plane = StepsOfKind(kKindPlane).front();
    EXPECT_FALSE(plane->flags.TestBits(Bitflags::Metric));
    const CPlaneParam* param = CDataArray::OrEmpty(plane->attributes).GetPlaneParam();
    ASSERT_NE(param, nullptr);
    bool opened = false;
    EXPECT_TRUE(ChooseFromResultRow(plane, "Edit the Auto Plane Parameters.", [&](CModalRequest& r) -> INT_PTR {
        auto* d = dynamic_cast<CPlaneEdit*>(r.window);
        if (!d) return IDCANCEL;
        opened = true;
        EXPECT_EQ(Read(d, CPlaneEdit::IDC_ROWS), "4");
        EXPECT_EQ(Read(d, CPlaneEdit::IDC_COLUMNS), "6");
        EXPECT_TRUE(d->IsDlgButtonChecked(CPlaneEdit::IDC_MINUS_Z));
        for (int k = 0; k < 4; ++k)
            for (int i = 0; i < 3; ++i) EXPECT_DOUBLE_EQ(d->Plane().m_dCorners[k][i], param->corners[k][i]) << k << i;
        EXPECT_TRUE(d->Zones() && d->Zones()->CountExcludeKind1() == 1);
        EXPECT_EQ(d->ExcludedCount(), 4);
        EXPECT_TRUE(PressCaption(d, "Cancel"));
        return 0;
    }));
    EXPECT_TRUE(opened);
    EXPECT_EQ(StepsOfKind(kKindPlane).size(), 1u);
}

TEST_F(SimLinePointTest, TheRecordedLineReopensFromTheResultsMenuWithItsEndsAndHits) {
    TeachLeadIn(18.5, 11.0);
    ASSERT_FALSE(HasFatalFailure());
    INT_PTR result = 0;
    Open<CLineEdit>(
        ID_LINE_GENERATOR, [](CLineEdit& d) { TypeLine(d, "OK"); }, result);
    ASSERT_EQ(result, IDOK);
    ASSERT_EQ(StepsOfKind(kKindLine).size(), 1u);
    const double ends[6] = {18, 11, 1.5, 18, 15, 1.5};
    bool opened = false;
    const ent_tp* line = StepsOfKind(kKindLine).front();
    EXPECT_TRUE(ChooseFromResultRow(line, "Edit the Auto Line Parameters.", [&](CModalRequest& r) -> INT_PTR {
        auto* d = dynamic_cast<CLineEdit*>(r.window);
        if (!d) return IDCANCEL;
        opened = true;
        for (int i = 0; i < 6; ++i)
            EXPECT_NEAR(std::atof(Read(d, CLineEdit::kEndFields[i]).c_str()), ends[i], 1e-9 * 18) << i;
        EXPECT_EQ(Read(d, CLineEdit::IDC_HITS), "4");
        EXPECT_TRUE(PressCaption(d, "Cancel"));
        return 0;
    }));
    EXPECT_TRUE(opened);
}

// The profile window opens on the plane picked in the list; a command that closes the profiler closes it.
TEST_F(SimLinePointTest, FeatureProfilerFromThePlanesMenuOpensTheProfileOfThatPlane) {
    INT_PTR result = 0;
    OpenPlane("OK", result);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_EQ(StepsOfKind(kKindPlane).size(), 1u);
    ent_tp* plane = StepsOfKind(kKindPlane).front();
    plane->SetTolerance('Z', 3.0, 0.004, -0.002, 1, false);
    EXPECT_TRUE(ChooseFromResultRow(plane, "Feature Profiler", [](CModalRequest&) { return INT_PTR(IDCANCEL); }));
    CTolerancePart& tolerance = m_frame->Tolerance();
    ASSERT_TRUE(tolerance.IsProfilerOpen());
    EXPECT_EQ(tolerance.m_pProfiler->GetFeature(), plane);
    EXPECT_TRUE(tolerance.m_pProfiler->m_bFeatureMode);
    EXPECT_TRUE(tolerance.m_pProfiler->IsWindowVisible());
    // The limits of the plane's Z tolerance, the axis it faces.
    EXPECT_DOUBLE_EQ(tolerance.m_pProfiler->m_dUpper, 0.004);
    EXPECT_DOUBLE_EQ(tolerance.m_pProfiler->m_dLower, -0.002);
    EXPECT_EQ(tolerance.m_pProfiler->m_strUpper, tolerance.m_pProfiler->Length(0.004));
    EXPECT_TRUE(ChooseFromResultRow(plane, "Edit Tolerance", [](CModalRequest&) { return INT_PTR(IDCANCEL); }));
    EXPECT_FALSE(tolerance.IsProfilerOpen());
}

// OK in the point dialog records an axis point as a 2 x 2 grid, a plane point and a vector point on the
// block's top; File/Run measures each again where it was recorded, whatever direction the step before it
// left.
TEST_F(SimLinePointTest, ARunMeasuresTheRecordedPointsAgain) {
    AfxGetProfile().WriteProfileInt("DCC Settings", "DCC", 1);
    m_frame->Settings().LoadDccSettings();
    {
        CModalResponderScope answer([](CModalRequest& r) { return (r.type & 0xF) == MB_YESNO ? IDYES : IDOK; });
        Command(ID_PCS_ICS_TO_PCS);
    }
    // An XY point is a point of the XY plane; an XYZ point is the ball's centre.
    const struct {
        const char* direction;
        double x, y, z;
        bool grid;
    } recorded[] = {
        {"Minus Z", 15.0, 11.0, 3.0, true},
        {"XY", 17.0, 11.0, 0.0, false},
        {"XYZ", 16.0, 10.5, 3.0 + kBallDiameter / 2, false},
        {"Vector Point", 13.0, 10.8, 3.0, false},
    };
    struct Nominal {
        double x, y, z;
    };
    std::vector<Nominal> nominal;
    for (const auto& c : recorded) {
        TeachLeadIn(c.x, c.y);
        ASSERT_FALSE(HasFatalFailure());
        INT_PTR result = 0;
        Open<CPointEdit>(
            ID_POINT_GENERATOR,
            [&](CPointEdit& d) {
                EXPECT_TRUE(PressCaption(&d, c.direction));
                TypePointAbove(d, c.x, c.y);
                if (c.grid) {
                    EXPECT_TRUE(PressCaption(&d, "Use Grid :"));
                    for (int id : {CPointEdit::IDC_ROWS, CPointEdit::IDC_COLUMNS}) Type(&d, id, "2");
                    for (int id : {CPointEdit::IDC_ROW_SPACING, CPointEdit::IDC_COLUMN_SPACING}) Type(&d, id, "1");
                }
                EXPECT_TRUE(PressCaption(&d, "OK"));
            },
            result);
        EXPECT_EQ(result, IDCANCEL) << c.direction;
        if (c.grid)
            nominal.insert(nominal.end(),
                           {{c.x, c.y, c.z}, {c.x, c.y + 1, c.z}, {c.x + 1, c.y + 1, c.z}, {c.x + 1, c.y, c.z}});
        else
            nominal.push_back({c.x, c.y, c.z});
    }
    ASSERT_EQ(StepsOfKind(kKindPoint).size(), nominal.size());
    for (const ent_tp* point : StepsOfKind(kKindPoint)) EXPECT_TRUE(point->flags.TestBits(Bitflags::TaughtPath));
    ASSERT_TRUE(SaveAndReopen("AutoPoints.OVK"));
    size_t runStart = 0;
    ASSERT_TRUE(RunToItsEnd(runStart)) << Describe() << ", moves " << MoveLogFrom(runStart).size();
    const std::vector<ent_tp*> points = StepsOfKind(kKindPoint);
    ASSERT_EQ(points.size(), nominal.size());
    for (size_t k = 0; k < points.size(); ++k) {
        const double* at = points[k]->block.point.point;
        EXPECT_NEAR(at[0], nominal[k].x, kNoise + kSlack) << k;
        EXPECT_NEAR(at[1], nominal[k].y, kNoise + kSlack) << k;
        EXPECT_NEAR(at[2], nominal[k].z, kNoise + kSlack) << k;
    }
    int measuring = 0;
    for (const CSimMachine::CLoggedMove& m : MoveLogFrom(runStart)) measuring += m.kind == CSimMachine::EMove::Measure;
    EXPECT_EQ(measuring, int(nominal.size()));
}

// Execute of an XYZ point measures it under the dialog's own command, not the circle the operator had
// chosen before: one point at the ball's centre, and the dialog stays up for the next.
TEST_F(SimLinePointTest, AnXyzPointExecutedWhileACircleIsChosenMeasuresAPoint) {
    TeachLeadIn(15.0, 11.0);
    ASSERT_FALSE(HasFatalFailure());
    m_frame->SendMessage(WM_COMMAND, ID_MEASURE_CIRCLE, 0);
    ASSERT_EQ(m_frame->Document().session.command, ID_MEASURE_CIRCLE);
    INT_PTR result = 0;
    Open<CPointEdit>(
        ID_POINT_GENERATOR,
        [&](CPointEdit& d) {
            EXPECT_TRUE(PressCaption(&d, "XYZ"));
            TypePointAbove(d, 15.0, 11.0);
            EXPECT_TRUE(PressCaption(&d, "E&xecute"));
            EXPECT_TRUE(RunUntil(
                [&] { return !StepsOfKind(kKindPoint).empty() && !m_frame->Document().autoFeatureState; }, 120000));
            EXPECT_TRUE(d.IsWindowVisible());
            EXPECT_TRUE(PressCaption(&d, "Cancel"));
        },
        result);
    EXPECT_EQ(result, IDCANCEL);
    const std::vector<ent_tp*> points = StepsOfKind(kKindPoint);
    ASSERT_EQ(points.size(), 1u);
    const double* at = points[0]->block.point.point;
    EXPECT_NEAR(at[0], 15.0, kNoise + kSlack);
    EXPECT_NEAR(at[1], 11.0, kNoise + kSlack);
    EXPECT_NEAR(at[2], 3.0 + kBallDiameter / 2, kNoise + kSlack);
    EXPECT_TRUE(StepsOfKind(kKindCircle).empty());
}
}  // namespace
