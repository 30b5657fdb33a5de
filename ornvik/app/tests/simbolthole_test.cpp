// The bolt-hole pattern opened from its menu entry and measured hole by hole on a block with four bores on
// a pattern circle, and a run cancelled while its third hole is measured.
#include "framework/core/profile.h"
#include "framework/gui/cmdtarget.h"
#include "framework/gui/msgbox.h"
#include "ornvik/autofeature/boltholegenerator.h"
#include "ornvik/geometry/pcs.h"
#include "ornvik/machine/movetag.h"
#include "ornvik/machine/records/pmacarray.h"
#include "ornvik/model/boltholeparam.h"
#include "ornvik/model/dataarray.h"
#include "ornvik/results/resultwin.h"
#include "ornvik/results/resultwincommands.h"
#include "operator.h"
#include "resultrowclick.h"
#include "simmeasuretest.h"

namespace {
using B = CBoltHoleGenerator;

// The bores of the scene: pattern centre (15, 13), radius 1.5, 0.75 across, from z 1 to the top at 3.
constexpr double kCentreX = 15.0, kCentreY = 13.0, kPatternRadius = 1.5, kBoreDiameter = 0.75;

// SetUp loads the four-bore scene, sets the default tolerances and lays a path point above the
// first hole. OpenFromMenu then runs the generator and hands it to the case, which fills it with
// Enter, and Circles reads back the holes recorded so far.
class SimBoltHoleTest : public SimMeasureTest {
protected:
    void SetUp() override {
        // The scene is named before the base SetUp, which brings the machine up. If the file is
        // not there, the fatal failure ends SetUp and GoogleTest skips the case itself.
        m_scene = PathJoin(ORNVIK_APP_TEST_DATA, "boltholes.scene");
        ASSERT_TRUE(FileExists(m_scene)) << "missing test data " << m_scene;
        SimMeasureTest::SetUp();
        toleranceColumn = 0;
        defaultTolerances[0].plusX = 0.002, defaultTolerances[0].minusX = -0.002;
        defaultTolerances[0].plusY = 0.003, defaultTolerances[0].minusY = -0.003;
        defaultTolerances[0].plusDiameter = 0.001, defaultTolerances[0].minusDiameter = -0.001;
        const Vec at = SimPosition();
        ASSERT_TRUE(MoveTo({at.x, at.y, kSafeZ}));
        delete m_frame->Document().pendingPath;
        m_frame->Document().pendingPath = new CPmacArray;
        // Angle 0 on the pattern circle is x 15.0 + 1.5 = 16.5 at y 13.0, the centre of the first
        // hole.
        m_frame->Document().pendingPath->AddIP(kCentreX + kPatternRadius, kCentreY, kSafeZ, 0, 0, 1);
    }
    static void Enter(B& d) {
        Type(&d, B::IDC_HOLES, "4");
        Type(&d, B::IDC_CENTRE_X, "15.0");
        Type(&d, B::IDC_CENTRE_Y, "13.0");
        Type(&d, B::IDC_CENTRE_Z, "3.0");
        Type(&d, B::IDC_PATTERN_RADIUS, "1.5");
        Type(&d, B::IDC_START_ANGLE, "0.0");
        d.CheckRadioButton(B::IDC_PLANE_XY, B::IDC_PLANE_YZ, B::IDC_PLANE_XY);
        // Chosen before the size is typed, so that 0.75 is taken as the distance across the bore
        // and not as its radius.
        EXPECT_TRUE(PressCaption(&d, "Diameter"));
        Type(&d, B::IDC_HOLE_SIZE, "0.75");
        Type(&d, B::IDC_HITS, "4");
        // From the centre at z 3.0 a depth of -1.0 leads to z 2.0, halfway down a bore that ends
        // at z 1.
        Type(&d, B::IDC_DEPTH, "-1.0");
        Type(&d, B::IDC_CLEARANCE, "0.5");
        d.CheckDlgButton(B::IDC_APPLY_TOL, 1);
        // The cases later look for the program step and for its links to the holes, so this box
        // has to be ticked.
        d.CheckDlgButton(B::IDC_PROGRAM_STEP, 1);
    }
    // Opens the generator from its menu entry; the case acts on it while it is open.
    void OpenFromMenu(const std::function<void(B&)>& act) {
        m_frame->UpdateCmdUI();
        const UINT id = MenuCommandByText(m_frame->GetMenu(), "Bolt Hole Pattern");
        // A fatal failure here leaves only this helper, not the case that called it. The case then
        // fails on its own checks, since no hole has been measured.
        ASSERT_EQ(id, UINT(ID_BOLT_HOLE_PATTERN));
        CCmdUI ui;
        ui.m_nID = id;
        ui.DoUpdate(m_frame, TRUE);
        EXPECT_TRUE(ui.m_bEnabled);
        bool opened = false;
        CModalResponderScope answer([&](CModalRequest& r) -> INT_PTR {
            auto* d = dynamic_cast<B*>(r.window);
            // The low four bits of the type hold the button set. MB_YESNO with a question icon is
            // 0x24, which leaves 4 and is answered with Yes; other boxes get OK.
            if (!d) return (r.type & 0xF) == MB_YESNO ? IDYES : IDOK;
            opened = true;
            act(*d);
            return 0;
        });
        Command(id);
        EXPECT_TRUE(opened);
    }
    CString Describe() {
        // The position is read before the lock is taken, so SimPosition is never called with the
        // core's mutex held.
        const Vec at = SimPosition();
        std::lock_guard lock(m_sim.Core().mutex);
        // This is a reference into the machine's live state, so the lock has to last until the
        // text is formatted.
        const CSimMachine::CErrors& e = m_sim.Core().machine.Errors();
        CString path;
        if (m_frame->Document().pendingPath)
            path = FormatString(" path %d", m_frame->Document().pendingPath->GetSize());
        return FormatString(
                   "hits %d of %d at %.4f %.4f %.4f, missed %d trip %d general %d, DCC error %d state %d cmd %d",
                   m_frame->Document().session.hitsTaken, m_frame->Document().session.requiredHits, at.x, at.y, at.z,
                   int(e.missed), int(e.trip), int(e.general), int(m_frame->GetDccErrorDlg() != nullptr),
                   m_frame->Document().autoFeatureState, m_frame->Document().session.command) +
               path;
    }
    // The circles come back in program order, and the cases rely on that to match index k to hole
    // k + 1. Without a program the list is empty.
    std::vector<const ent_tp*> Circles() const {
        std::vector<const ent_tp*> out;
        if (const MainObject* program = m_frame->Document().GetProgramObject(1))
            program->ForEachStep([&](ent_tp& s) {
                if (s.kind == kKindCircle) out.push_back(&s);
                return true;
            });
        return out;
    }
};

TEST_F(SimBoltHoleTest, ExecuteMeasuresTheFourHolesInTurnAndLinksThemToTheStep) {
    // Marked before the dialog opens, so that the count of measuring moves leaves out those made
    // in SetUp.
    const size_t logStart = MoveLogSize();
    int result = 0;
    OpenFromMenu([&](B& d) {
        Enter(d);
        EXPECT_TRUE(PressCaption(&d, "E&xecute/Close"));
        // The button only starts the measuring. The case keeps the simulation running until the
        // dialog hides itself, and on a timeout reports the state of the machine.
        EXPECT_TRUE(RunUntil([&] { return !d.IsWindowVisible(); }, 240000)) << Circles().size() << " holes measured" << Describe();
        // Read inside the callback, while the dialog is sure to exist.
        result = int(d.GetModalResult());
    });
    EXPECT_EQ(result, IDOK);
    const std::vector<const ent_tp*> circles = Circles();
    ASSERT_EQ(circles.size(), 4u);
    for (int k = 0; k < 4; ++k) {
        SCOPED_TRACE(k);
        // The holes lie a quarter turn apart: (16.5, 13), (15, 14.5), (13.5, 13) and (15, 11.5).
        const double angle = k * kPi / 2;
        const ent_tp* circle = circles[std::size_t(k)];
        EXPECT_NEAR(circle->block.circle.centre[0], kCentreX + kPatternRadius * std::cos(angle), 4 * kNoise + kSlack);
        EXPECT_NEAR(circle->block.circle.centre[1], kCentreY + kPatternRadius * std::sin(angle), 4 * kNoise + kSlack);
        EXPECT_NEAR(circle->block.circle.radius, kBoreDiameter / 2, 2 * kNoise + kSlack);
        double table[kTolTableSize];
        const_cast<ent_tp*>(circle)->GetToleranceTable(table);
        // The table is flat, so the row number times the column count gives the start of the row.
        // The row 'R' holds the diameter, 0.75, while the circle's block holds the radius, 0.375.
        const int r = ent_tp::ToleranceRow('R') * kTolTableColumns;
        EXPECT_EQ(table[r + 3], 1.0) << "tolerances attached";
        EXPECT_NEAR(table[r], kBoreDiameter, 1e-12);
        // The default of -1.0 makes a missing attribute fail the comparison.
        EXPECT_EQ(CDataArray::OrEmpty(circle->attributes).GetAttribValue(1002, -1.0), 270.0);
    }
    // The holes were measured in the order 1 to 4, each along its own path.
    int measuring = 0;
    for (const CSimMachine::CLoggedMove& m : MoveLogFrom(logStart))
        measuring += m.tag > 0.0 && m.kind == CSimMachine::EMove::Measure;
    // Four holes with 4 hits each make 16. Untagged moves and moves of other kinds add nothing.
    EXPECT_EQ(measuring, 16);
    const MainObject* program = m_frame->Document().GetProgramObject(1);
    const ent_tp* step =
        program->FindFirstStep([](const ent_tp& s) { return s.GetStepCode() == B::kEditCommand; });
    ASSERT_NE(step, nullptr);
    const CBoltHoleParam* record = CDataArray::OrEmpty(step->attributes).GetBoltHoleParam();
    ASSERT_NE(record, nullptr);
    ASSERT_EQ(record->holeIds.size(), 4u);
    for (int k = 0; k < 4; ++k) {
        // The link runs both ways: the step lists the hole ids in measuring order, and each circle
        // carries the id of the step.
        EXPECT_EQ(record->holeIds[std::size_t(k)], circles[std::size_t(k)]->GetUniqueId());
        EXPECT_EQ(CDataArray::OrEmpty(circles[std::size_t(k)]->attributes).GetAttribInt(1019, 0), int(step->GetUniqueId()));
    }
    // The number of holes typed in is also kept in the profile.
    EXPECT_EQ(AfxGetProfile().GetProfileInt("BOLT HOLE", "No Holes", 0), 4);
    EXPECT_EQ(m_frame->Document().session.command, 0);

    // The step's row in the results window opens the pattern again, to edit.
    ClickResultRow(m_frame->m_ResultWin, *step, Qt::LeftButton);
    std::vector<UINT> offered;
    bool edited = false;
    // The right click below brings two requests in turn. The popup menu comes first and is
    // answered with the command to edit, and that command then opens the generator.
    CModalResponderScope answer([&](CModalRequest& r) -> INT_PTR {
        if (r.kind == ModalKind::PopupMenu) {
            for (int i = 0; i < r.menu->GetMenuItemCount(); ++i) offered.push_back(r.menu->GetMenuItemID(i));
            return ResultWin::ID_MACRO_PARAMETERS;
        }
        auto* d = dynamic_cast<B*>(r.window);
        if (!d) return IDOK;
        edited = true;
        EXPECT_TRUE(d->IsEditing());
        EXPECT_EQ(Read(d, B::IDC_HOLES), "4");
        EXPECT_FALSE(d->GetDlgItem(B::IDC_EXECUTE)->IsWindowEnabled()) << "an edit measures nothing";
        EXPECT_TRUE(PressCaption(d, "Cancel"));
        return 0;
    });
    ClickResultRow(m_frame->m_ResultWin, *step, Qt::RightButton);
    // The whole list is compared, so an added, missing or reordered menu entry fails here.
    EXPECT_EQ(offered, (std::vector<UINT>{ResultWin::ID_MACRO_PARAMETERS, resultcmd::kQuickInfo})) << "the macro tool menu";
    EXPECT_TRUE(edited);
}

TEST_F(SimBoltHoleTest, CancelWhileTheThirdHoleRunsKeepsTheFirstTwo) {
    OpenFromMenu([&](B& d) {
        Enter(d);
        EXPECT_TRUE(PressCaption(&d, "E&xecute/Close"));
        // Both conditions are needed. Two circles alone could also be seen between two holes,
        // while state 1 shows that the third is already being measured.
        ASSERT_TRUE(
            RunUntil([&] { return Circles().size() == 2 && m_frame->Document().autoFeatureState == 1; }, 240000));
        EXPECT_TRUE(PressCaption(&d, "Cancel"));
        // Checked straight after the press, without running the simulation on, so Cancel has to
        // close the window at once.
        EXPECT_FALSE(d.IsWindowVisible());
    });
    // The count is still 2, so the interrupted third hole left no record. The zeros below show
    // that neither the pattern nor its command stays active.
    EXPECT_EQ(Circles().size(), 2u);
    EXPECT_EQ(m_frame->Document().autoFeatureState, 0);
    EXPECT_EQ(m_frame->Document().session.command, 0);
}
}  // namespace
