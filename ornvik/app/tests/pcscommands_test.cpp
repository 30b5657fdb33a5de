// Orient, Align and Origin on the main window: the table they build from features set up in code, the
// steps they record, their refusals and their enabling.
#include <cmath>
#include <functional>
#include <vector>
#include <QApplication>
#include <QKeyEvent>
#include "framework/gui/modal.h"
#include "framework/gui/tests/support/guitest.h"
#include "ornvik/construct/axisselect.h"
#include "ornvik/coordsys/pcscommandids.h"
#include "ornvik/geometry/math.h"
#include "ornvik/geometry/pcs.h"
#include "ornvik/model/featurefactory.h"
#include "ornvik/model/mainobject.h"
#include "ornvik/model/systemstate.h"
#include "ornvik/ui/dataentry.h"
#include "apptest.h"

namespace {
// Builds features in code, sends the commands to the main window and reads the outcome from the
// global PcsTable with its slot counters and from the steps of program object 1. Dialogs go to
// m_dialog when a test has set it; other modal requests are answered No and their text is kept in
// m_texts. An empty m_texts therefore shows that nothing was asked or reported outside m_dialog.
class PcsCommandsTest : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        ASSERT_NE(Start(), nullptr);
        // A command equal to the last one is refused as a repeat, so tests start, and restart
        // between commands, with none remembered.
        m_frame->m_nLastCommand = 0;
    }
    // A plane parallel to XY at height z. The sign of nz chooses the way the normal faces, which
    // lets a test feed a downward plane to Orient.
    ent_tp* AddPlane(double z, double nz) {
        const double point[3] = {0, 0, z}, normal[3] = {0, 0, nz};
        LinePlaneParams p;
        p.first = point;
        p.second = normal;
        p.location = point;
        p.plane = '5';
        return m_frame->AddFeature(NewPlaneFeature(m_frame->Document(), p));
    }
    // Here second is another point on the line, not a direction; AddPlane passes a normal in the
    // same member.
    ent_tp* AddLine(const double* a, const double* b, char plane = 'A') {
        LinePlaneParams p;
        p.first = a;
        p.second = b;
        p.location = a;
        p.plane = plane;
        return m_frame->AddFeature(NewLinePlaneFeature(m_frame->Document(), kKindLine, p));
    }
    ent_tp* AddCircle(double x, double y) {
        CircleParams p;
        Set3(p.location, x, y, 0);
        Set3(p.centre, x, y, 0);
        Set3(p.normal, 0, 0, 1);
        p.radius = 0.5;
        p.sizeMode = '2';
        p.plane = '2';
        return m_frame->AddFeature(NewCircleFeature(m_frame->Document(), p));
    }
    void Command(UINT id) { m_frame->SendMessage(WM_COMMAND, id, 0); }
    int StepCount() { return m_frame->Document().GetProgramObject(1)->steps->GetCount(); }
    // Reads the newest step, so it needs a program that has at least one.
    CString LastStepText() {
        return static_cast<ent_tp*>(m_frame->Document().GetProgramObject(1)->steps->GetTail())->GetStepText();
    }
    // Asks through the command update that greys the menu items, so enabling is tested without
    // running the command.
    bool Enabled(UINT id) {
        CCmdUI ui;
        ui.m_nID = id;
        ui.DoUpdate(m_frame, FALSE);
        return ui.m_bEnabled;
    }
    // Orient on a plane with a downward normal: the usual first step.
    void OrientOnXy() {
        // The height 0.25 returns as the Z of the origin in the tests that set the Z origin from
        // this plane.
        AddPlane(0.25, -1.0);
        Command(ID_PCS_ORIENT);
    }
    // Raw, compensated and reported position are the same, so no compensation enters the expected
    // numbers.
    ent_tp* AddPoint(double x, double y, double z, char plane) {
        const double p[3] = {x, y, z};
        PointParams params;
        params.raw = p;
        params.location = p;
        params.compensated = p;
        params.plane = plane;
        return m_frame->AddFeature(NewPointFeature(m_frame->Document(), params));
    }
    // Orient on XY, Z origin, Align on X, origin (2, 3): PCS 1.
    void MakePcs1() {
        OrientOnXy();
        // The argument names the axes: 4 is Z, and 3 is X and Y together. Calling this directly
        // also avoids the question per axis that the menu command asks for a circle.
        m_frame->CoordSys().OnPcsOrigin(4);
        const double a[3] = {0, 0, 0}, b[3] = {10, 0, 0};
        AddLine(a, b);
        Command(ID_PCS_ALIGN);
        AddCircle(2, 3);
        m_frame->CoordSys().OnPcsOrigin(3);
        // A failed ASSERT leaves only this helper; the calling test goes on.
        ASSERT_EQ(PcsTable[CurrentPcsSlot].number, 1);
        m_frame->m_nLastCommand = 0;
    }
    // Searches from the tail, so with several steps of one code the newest is returned, and
    // nullptr when there is none. It finds a command's step even if that step is not the last in
    // the list.
    ent_tp* LastStepWithCode(int code) {
        CObList* steps = m_frame->Document().GetProgramObject(1)->steps;
        for (POSITION pos = steps->GetTailPosition(); pos;) {
            auto* f = static_cast<ent_tp*>(steps->GetPrev(pos));
            if (f->GetStepCode() == code) return f;
        }
        return nullptr;
    }
    // The table as it was before a command, so that the command's step can be replayed on the same features.
    struct TableMark {
        // The members read the globals when the object is created, so declaring a TableMark right
        // before the command takes the snapshot. Restore puts back the slot indexes and the number
        // counter but not the records, so a replay may write into the slot that the command used.
        std::int16_t current = CurrentPcsSlot, latest = LatestPcsSlot, highest = HighestPcsSlot;
        std::int16_t counter = PcsNumberCounter;
        void Restore() const {
            CurrentPcsSlot = current;
            LatestPcsSlot = latest;
            HighestPcsSlot = highest;
            PcsNumberCounter = counter;
        }
    };
    // Replays the step as the automatic run does, with the run state set to it; no dialog may open.
    void Replay(ent_tp* step, UINT command) {
        // Without this the replay would count as a repeat of the command just tested and be
        // refused.
        m_frame->m_nLastCommand = 0;
        // A dialog during a replay is a failure, but it is still answered with Cancel so that the
        // modal call ends.
        m_dialog = [](CModalRequest&) -> INT_PTR {
            ADD_FAILURE() << "a replay opened a dialog";
            return IDCANCEL;
        };
        m_frame->Document().runStatus.Start(1);
        // The step must be in place before the command is sent, since the command takes its
        // recorded answers from there and not from a dialog. Both this and the run state are
        // cleared afterwards, so that later commands ask the operator again.
        masterStep = step;
        Command(command);
        m_frame->Document().runStatus.Clear();
        masterStep = nullptr;
        m_dialog = nullptr;
    }
    // Compares axes and origin only. The number and the slot are left out, so a test that cares
    // about them checks them itself. The indexes are printed together: "12" means axis 1,
    // component 2.
    static void ExpectSameAxes(const view_tp& a, const view_tp& b) {
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j) EXPECT_NEAR(a.axes[i][j], b.axes[i][j], 1e-12) << i << j;
        for (int j = 0; j < 3; ++j) EXPECT_NEAR(a.origin[j], b.origin[j], 1e-12) << j;
    }
    // Answers the offset entry with text.
    void AnswerOffset(const char* text) {
        // Only the pointer is captured, so text must live as long as m_dialog is set; the callers
        // pass string literals.
        m_dialog = [text](CModalRequest& r) -> INT_PTR {
            if (!dynamic_cast<CDataEntry*>(r.window)) return IDCANCEL;
            r.window->SetDlgItemText(CDataEntry::IDC_VALUE, text);
            PressButton(r.window, IDOK);
            return IDOK;
        };
    }
    // Presses the axis button of the selection dialog, noting its prompt and captions.
    void AnswerAxis(int button) {
        // Adds four entries to m_texts, the prompt and then the captions of the X, Y and Z
        // buttons, before it presses the button. Tests that use it must expect those four even
        // when nothing went wrong.
        m_dialog = [this, button](CModalRequest& r) -> INT_PTR {
            auto* dlg = dynamic_cast<CAxisSelect*>(r.window);
            if (!dlg) return IDCANCEL;
            CString note;
            dlg->GetDlgItemText(CDialogDefault::IDC_NOTE, note);
            m_texts.push_back(note);
            for (int axis = 0; axis < 3; ++axis) m_texts.push_back(dlg->GetCaption(axis));
            PressButton(dlg, button);
            return 0;
        };
    }

    std::vector<CString> m_texts;
    std::function<INT_PTR(CModalRequest&)> m_dialog;
    // Declared after m_texts and m_dialog, so it is built after them and destroyed before them,
    // and the responder does not reach a member that is already gone. The order of these three
    // must stay.
    CModalResponderScope m_answer{[this](CModalRequest& r) -> INT_PTR {
        // Message boxes pass this by even when m_dialog is set, so a warning raised while a dialog
        // is driven still lands in m_texts.
        if (m_dialog && r.kind == ModalKind::Dialog) return m_dialog(r);
        m_texts.push_back(r.text);
        return IDNO;
    }};
};
}  // namespace

TEST_F(PcsCommandsTest, OrientOnADownwardPlaneLevelsZUp) {
    OrientOnXy();
    EXPECT_TRUE(m_texts.empty());
    ASSERT_EQ(CurrentPcsSlot, kFirstNewPcsSlot);
    const view_tp& r = PcsTable[CurrentPcsSlot];
    // The plane's normal was -1 in Z, yet the axis comes out as +1.
    EXPECT_NEAR(r.axes[2][2], 1.0, 1e-12);
    EXPECT_EQ(r.planeAxis, 2);
    // -1 stands until the system is complete; the number is given only then. PcsStatus below is
    // set for the same span and cleared on completion.
    EXPECT_EQ(r.number, -1);
    EXPECT_EQ(LastStepText(), "Z Axis Oriented");
    EXPECT_TRUE(systemState.generalFlags.TestBits(Bitflags::PcsStatus));
}

TEST_F(PcsCommandsTest, OrientTwiceIsRefused) {
    OrientOnXy();
    const int steps = StepCount();
    const std::int16_t highest = HighestPcsSlot;
    // m_nLastCommand is deliberately not cleared here; the refusal rests on it.
    Command(ID_PCS_ORIENT);
    EXPECT_EQ(m_texts, std::vector<CString>{"You can not repeat the previous action!"});
    EXPECT_EQ(StepCount(), steps);
    EXPECT_EQ(HighestPcsSlot, highest);
}

TEST_F(PcsCommandsTest, AFullTableRefusesTheOrientOnceAndRecordsNothing) {
    AddPlane(0.25, -1.0);
    const int steps = StepCount();
    const std::int16_t current = CurrentPcsSlot;
    // Moving the highest slot to the last allowed one makes the table count as full without
    // filling its records.
    HighestPcsSlot = kLastNewPcsSlot;
    Command(ID_PCS_ORIENT);
    // Comparing the whole vector also proves that the message came once, not once per attempt.
    EXPECT_EQ(m_texts, std::vector<CString>{
                           "The coordinate-system table is full: no further coordinate system can be created."});
    EXPECT_EQ(HighestPcsSlot, kLastNewPcsSlot);
    EXPECT_EQ(CurrentPcsSlot, current);
    EXPECT_EQ(StepCount(), steps);
}

TEST_F(PcsCommandsTest, AlignOnALineTurnsXAlongIt) {
    OrientOnXy();
    const double c = std::cos(0.3), s = std::sin(0.3);
    // The line starts at (1, 1) and not at the origin, so a result taken from the end point
    // instead of from the difference of the two points would miss c and s.
    const double a[3] = {1, 1, 0}, b[3] = {1 + 10 * c, 1 + 10 * s, 0};
    AddLine(a, b);
    ASSERT_TRUE(Enabled(ID_PCS_ALIGN));
    Command(ID_PCS_ALIGN);
    EXPECT_TRUE(m_texts.empty());
    const view_tp& r = PcsTable[CurrentPcsSlot];
    // Align takes a slot of its own after the one Orient filled, and leaves that one alone.
    EXPECT_EQ(CurrentPcsSlot, kFirstNewPcsSlot + 1);
    EXPECT_NEAR(r.axes[0][0], c, 1e-9);
    EXPECT_NEAR(r.axes[0][1], s, 1e-9);
    EXPECT_NEAR(r.axes[2][2], 1.0, 1e-12);
    // Three axes are known but no origin is set, so the system is established in direction, not
    // complete, and has no number yet.
    EXPECT_TRUE(r.AxesEstablished());
    EXPECT_FALSE(r.IsComplete());
    EXPECT_EQ(r.number, -1);
    EXPECT_EQ(LastStepText(), "X / Y Axes Aligned");
}

TEST_F(PcsCommandsTest, AlignOnTwoCirclesFollowsTheLineOfTheirCentres) {
    OrientOnXy();
    AddCircle(0, 0);
    AddCircle(1, 6);
    Command(ID_PCS_ALIGN);
    const view_tp& r = PcsTable[CurrentPcsSlot];
    // Y is the axis nearest the line.
    const double n = std::sqrt(37.0);
    // From (0, 0) to (1, 6) the length is about 6.083, so the direction is about (0.164, 0.986).
    // It lies nearer to Y, which is why row 1 of the axes is checked and not row 0.
    EXPECT_NEAR(r.axes[1][0], 1 / n, 1e-9);
    EXPECT_NEAR(r.axes[1][1], 6 / n, 1e-9);
}

TEST_F(PcsCommandsTest, FeaturesTooCloseGiveTheSlotBack) {
    OrientOnXy();
    AddCircle(0, 0);
    // The centres are only about 0.0071 apart. The counters are read after both circles are added,
    // so the comparison below covers the command alone.
    AddCircle(0.005, 0.005);
    const std::int16_t highest = HighestPcsSlot, current = CurrentPcsSlot;
    const int steps = StepCount();
    Command(ID_PCS_ALIGN);
    EXPECT_EQ(m_texts, std::vector<CString>{"These features are too close together to ensure an accurate "
                                            "Alignment.\n Please review the features used for this operation."});
    EXPECT_EQ(HighestPcsSlot, highest);
    EXPECT_EQ(CurrentPcsSlot, current);
    EXPECT_EQ(StepCount(), steps);
}

TEST_F(PcsCommandsTest, OriginRefusedForEveryAxisRecordsNothing) {
    AddCircle(2, 3);
    const int steps = StepCount();
    const std::int16_t highest = HighestPcsSlot;
    Command(ID_PCS_ORIGIN);
    // A circle in XY can give X and Y but no Z, so two questions are asked. The responder answers
    // No to both, and with no axis left the command takes no slot.
    EXPECT_EQ(m_texts, (std::vector<CString>{"Set Origin to X", "Set Origin to Y"}));
    EXPECT_EQ(StepCount(), steps);
    EXPECT_EQ(HighestPcsSlot, highest);
}

TEST_F(PcsCommandsTest, OrientAlignOriginEstablishPcs1) {
    OrientOnXy();
    // The last feature is still the plane, so only Z can be set and no question is asked.
    Command(ID_PCS_ORIGIN);
    EXPECT_EQ(LastStepText(), "Z Origin Set");
    const double a[3] = {0, 0, 0}, b[3] = {10, 0, 0};
    AddLine(a, b);
    Command(ID_PCS_ALIGN);
    AddCircle(2, 3);
    // X and Y were the last things missing. With them the system is complete and gets the first
    // number, 1, and the step text changes from the axis wording to "Established".
    m_frame->CoordSys().OnPcsOrigin(3);
    EXPECT_TRUE(m_texts.empty());
    const view_tp& r = PcsTable[CurrentPcsSlot];
    EXPECT_TRUE(r.IsComplete());
    EXPECT_EQ(r.number, 1);
    EXPECT_EQ(LatestPcsSlot, CurrentPcsSlot);
    // X and Y come from the circle's centre, while Z is still the plane's 0.25 although the circle
    // lies at height 0.
    EXPECT_NEAR(r.origin[0], 2.0, 1e-12);
    EXPECT_NEAR(r.origin[1], 3.0, 1e-12);
    EXPECT_NEAR(r.origin[2], 0.25, 1e-12);
    EXPECT_EQ(LastStepText(), "PCS 1 Established");
    EXPECT_FALSE(systemState.generalFlags.TestBits(Bitflags::PcsStatus));
}

TEST_F(PcsCommandsTest, AnEmptyProgramDisablesTheCommands) {
    m_frame->Document().GetProgramObject(1)->DeleteFeatures();
    for (UINT id : {ID_PCS_ORIENT, ID_PCS_ALIGN, ID_PCS_ORIGIN}) EXPECT_FALSE(Enabled(id)) << id;
    // One circle is enough for Origin but not for Orient: enabling depends on what the feature can
    // supply, not only on the program having one.
    AddCircle(0, 0);
    EXPECT_FALSE(Enabled(ID_PCS_ORIENT));
    EXPECT_TRUE(Enabled(ID_PCS_ORIGIN));
}

TEST_F(PcsCommandsTest, PivotAlignNeedsACompletePcs) {
    OrientOnXy();
    AddCircle(4, 1);
    const int steps = StepCount();
    const std::int16_t highest = HighestPcsSlot, current = CurrentPcsSlot;
    // Only Orient has run, so the system is not complete. The rule is kept twice: the menu
    // disables the command, and the command refuses by itself when it is called past the menu.
    EXPECT_FALSE(Enabled(ID_PCS_PIVOT_ALIGN));
    // Reached by a replay, which does not ask the menu.
    m_frame->CoordSys().m_pcsCommands.OnAlign(ID_PCS_PIVOT_ALIGN);
    EXPECT_EQ(m_texts, std::vector<CString>{"You must have a complete PCS to use this feature !"});
    EXPECT_EQ(StepCount(), steps);
    EXPECT_EQ(HighestPcsSlot, highest);
    EXPECT_EQ(CurrentPcsSlot, current);
}

TEST_F(PcsCommandsTest, PivotAlignTurnsTheNearestAxisToTheFeatureAndReplays) {
    MakePcs1();
    AddCircle(8, 5);
    ASSERT_TRUE(Enabled(ID_PCS_PIVOT_ALIGN));
    // Taken after the circle is added and right before the command, so that the replay meets the
    // same feature and the same table.
    const TableMark mark;
    Command(ID_PCS_PIVOT_ALIGN);
    EXPECT_TRUE(m_texts.empty());
    // A copy, not a reference: after Restore the replay may overwrite this very slot, and a
    // reference would then compare the replay with itself.
    const view_tp pivoted = PcsTable[CurrentPcsSlot];
    // From the origin (2, 3) to the circle: (6, 2), nearest X.
    const double n = std::sqrt(40.0);
    // The length of (6, 2) is about 6.325, so the new X axis is about (0.949, 0.316). The origin
    // stays where it was, as only the directions turn.
    EXPECT_NEAR(pivoted.axes[0][0], 6 / n, 1e-12);
    EXPECT_NEAR(pivoted.axes[0][1], 2 / n, 1e-12);
    EXPECT_NEAR(pivoted.axes[2][2], 1.0, 1e-12);
    EXPECT_NEAR(pivoted.origin[0], 2.0, 1e-12);
    EXPECT_EQ(pivoted.number, 2);
    ent_tp* step = LastStepWithCode(103);
    ASSERT_NE(step, nullptr);
    EXPECT_TRUE(step->GetStepText().starts_with("PCS 2 Created ( Pivot to feature ")) << step->GetStepText();
    EXPECT_TRUE(step->GetStepText().ends_with(" around Z axis ).")) << step->GetStepText();
    // The recorded pivot axis counts from 0: 2 is Z here, and 0 is X in the test with the 3D
    // point.
    EXPECT_EQ(step->block.step.datumId, 2);

    mark.Restore();
    Replay(step, ID_PCS_PIVOT_ALIGN);
    ExpectSameAxes(PcsTable[CurrentPcsSlot], pivoted);
}

TEST_F(PcsCommandsTest, PivotAlignOnA3dPointAsksTheAxisAndReplaysTheAnswer) {
    MakePcs1();
    AddPoint(2, 8, 4.25, '5');
    const TableMark mark;
    // A 3D point does not settle the axis by itself as the flat circle does, so the command has to
    // ask; the answer here is X.
    AnswerAxis(CSelectAxisDlg::IDC_AXIS_X);
    Command(ID_PCS_PIVOT_ALIGN);
    EXPECT_EQ(m_texts, (std::vector<CString>{"Enter the PCS Axis you wish to pivot around.", "X", "Y", "Z"}));
    const view_tp pivoted = PcsTable[CurrentPcsSlot];
    // About X: from the origin (2, 3, 0.25) to (y 8, z 4.25) is (5, 4) in Y and Z, nearest Y.
    const double n = std::sqrt(41.0);
    // 5 / 6.403 is about 0.781 and 4 / 6.403 about 0.625. X, the pivot, must not move at all.
    EXPECT_NEAR(pivoted.axes[1][1], 5 / n, 1e-12);
    EXPECT_NEAR(pivoted.axes[1][2], 4 / n, 1e-12);
    EXPECT_NEAR(pivoted.axes[0][0], 1.0, 1e-12);
    ent_tp* step = LastStepWithCode(103);
    ASSERT_NE(step, nullptr);
    // The operator's answer is stored on the step; that is what lets the replay below run without
    // opening the dialog.
    EXPECT_EQ(step->axisCode, '6');
    EXPECT_EQ(step->block.step.datumId, 0);

    mark.Restore();
    Replay(step, ID_PCS_PIVOT_ALIGN);
    ExpectSameAxes(PcsTable[CurrentPcsSlot], pivoted);
}

TEST_F(PcsCommandsTest, AlignOnA3dLineAsksTheBasePlaneAndReplaysIt) {
    OrientOnXy();
    const double a[3] = {0, 0, 0}, b[3] = {3, 4, 5};
    AddLine(a, b, '5');
    const TableMark mark;
    // The Z button stands for the XY plane, as its caption checked below says: the base plane is
    // named by the axis at right angles to it.
    AnswerAxis(CSelectAxisDlg::IDC_AXIS_Z);
    Command(ID_PCS_ALIGN);
    ASSERT_EQ(m_texts.size(), 4u);
    EXPECT_EQ(m_texts[0],
              "For this 3D feature, you must select a PCS Base Plane that will be used to project and align in.");
    EXPECT_EQ(m_texts[3], "PCS XY Plane");
    const view_tp aligned = PcsTable[CurrentPcsSlot];
    // Projected on XY: (3, 4), nearest Y.
    EXPECT_NEAR(aligned.axes[1][0], 0.6, 1e-12);
    // Dropping the Z of (3, 4, 5) leaves (3, 4) with length 5, so 3 / 5 = 0.6 and 4 / 5 = 0.8.
    EXPECT_NEAR(aligned.axes[1][1], 0.8, 1e-12);
    EXPECT_EQ(LastStepText(), "X / Y Axes Aligned");
    ent_tp* step = LastStepWithCode(120);
    ASSERT_NE(step, nullptr);
    EXPECT_EQ(step->axisCode, '8');

    mark.Restore();
    Replay(step, ID_PCS_ALIGN);
    ExpectSameAxes(PcsTable[CurrentPcsSlot], aligned);
}

TEST_F(PcsCommandsTest, CancelOfTheBasePlaneGivesTheSlotBack) {
    OrientOnXy();
    const double a[3] = {0, 0, 0}, b[3] = {3, 4, 5};
    AddLine(a, b, '5');
    const std::int16_t highest = HighestPcsSlot;
    const int steps = StepCount();
    // The slot counter must come back as it was even though the command has got as far as its
    // question.
    m_dialog = [](CModalRequest&) -> INT_PTR { return IDCANCEL; };
    Command(ID_PCS_ALIGN);
    EXPECT_EQ(HighestPcsSlot, highest);
    EXPECT_EQ(StepCount(), steps);
}

TEST_F(PcsCommandsTest, OffsetAlignPassesAtTheOffsetFromTheLastFeature) {
    struct Case {
        const char* typed;
        double offset;  // inches
    };
    // Covers an offset to each side and none at all. Zero is a valid answer here and must not be
    // read as an empty entry.
    for (const Case& c : {Case{"1", 1.0}, Case{"0", 0.0}, Case{"-2.5", -2.5}}) {
        SCOPED_TRACE(c.typed);
        // SetUp runs once for all three rounds, so each round clears the table and the last
        // command itself, and deletes its features at the end.
        ResetPcsTable(false);
        m_frame->m_nLastCommand = 0;
        OrientOnXy();
        AddCircle(10, 0);
        AddCircle(0, 0);  // P1, the last feature
        ASSERT_TRUE(Enabled(ID_PCS_OFFSET_ALIGN));
        const TableMark mark;
        AnswerOffset(c.typed);
        Command(ID_PCS_OFFSET_ALIGN);
        m_dialog = nullptr;
        EXPECT_TRUE(m_texts.empty());
        const view_tp aligned = PcsTable[CurrentPcsSlot];
        // The new X axis runs through P2 (10, 0) and passes |offset| from P1 (0, 0).
        const double* x = aligned.axes[0];
        // The X axis is a unit vector through (10, 0), so its distance from (0, 0) is 10 times its
        // Y part: an offset of 1 needs 0.1, and -2.5 needs 0.25 in size. The absolute values leave
        // open to which side the axis turns.
        EXPECT_NEAR(std::fabs(10.0 * x[1]), std::fabs(c.offset), 1e-9);
        EXPECT_NEAR(aligned.axes[2][2], 1.0, 1e-12);
        ent_tp* step = LastStepWithCode(104);
        ASSERT_NE(step, nullptr);
        // The step keeps the sign as typed, -2.5 and not 2.5, so that the replay turns to the same
        // side.
        EXPECT_DOUBLE_EQ(step->block.step.gdtValue[2], c.offset);
        EXPECT_EQ(step->axisCode, '8');

        mark.Restore();
        Replay(step, ID_PCS_OFFSET_ALIGN);
        ExpectSameAxes(PcsTable[CurrentPcsSlot], aligned);
        m_frame->Document().GetProgramObject(1)->DeleteFeatures();
    }
}

TEST_F(PcsCommandsTest, OffsetAlignAtOrBeyondTheDistanceIsRefused) {
    // The circles are 10 apart, and the sine of the turn is the offset over that distance. 10
    // gives exactly 1 and is already refused; 12 would need 1.2, for which there is no angle.
    // -10.5 shows that the size counts and not the sign.
    for (const char* typed : {"10", "12", "-10.5"}) {
        SCOPED_TRACE(typed);
        // The refusal is compared as a single entry, so the one from the round before has to go
        // first.
        m_texts.clear();
        ResetPcsTable(false);
        m_frame->m_nLastCommand = 0;
        OrientOnXy();
        AddCircle(10, 0);
        AddCircle(0, 0);
        const std::int16_t highest = HighestPcsSlot;
        const int steps = StepCount();
        AnswerOffset(typed);
        Command(ID_PCS_OFFSET_ALIGN);
        m_dialog = nullptr;
        EXPECT_EQ(m_texts, std::vector<CString>{"These features are too close together to ensure an accurate "
                                                "Alignment.\n Please review the features used for this operation."});
        EXPECT_EQ(HighestPcsSlot, highest);
        EXPECT_EQ(StepCount(), steps);
        // An angle that does not exist would show up as NaN in the axes, so the highest slot still
        // in use is checked for it.
        for (int i = 0; i < 3; ++i) EXPECT_FALSE(std::isnan(PcsTable[HighestPcsSlot].axes[0][i]));
        m_frame->Document().GetProgramObject(1)->DeleteFeatures();
    }
}

TEST_F(PcsCommandsTest, TheKeysReachTheCommands) {
    OrientOnXy();
    const double a[3] = {0, 0, 0}, b[3] = {10, 0, 0};
    AddLine(a, b);
    const std::int16_t highest = HighestPcsSlot;
    QKeyEvent press(QEvent::KeyPress, Qt::Key_K, Qt::NoModifier, "k");
    QApplication::sendEvent(m_frame->GetClientWidget(), &press);
    // The command started by the key may still be queued when sendEvent returns, so the queue is
    // emptied before the table is read.
    AfxPumpUntilIdle();
    EXPECT_EQ(HighestPcsSlot, highest + 1);
    EXPECT_EQ(LastStepText(), "X / Y Axes Aligned");
    // Shift+K is Offset Align, which asks for its offset.
    int asked = 0;
    m_dialog = [&asked](CModalRequest&) -> INT_PTR {
        ++asked;
        return IDCANCEL;
    };
    AddCircle(10, 0);
    AddCircle(0, 0);
    // Here it keeps the Align just run by the first key from influencing the second one.
    m_frame->m_nLastCommand = 0;
    QKeyEvent shifted(QEvent::KeyPress, Qt::Key_K, Qt::ShiftModifier, "K");
    QApplication::sendEvent(m_frame->GetClientWidget(), &shifted);
    AfxPumpUntilIdle();
    EXPECT_EQ(asked, 1);
}

TEST_F(PcsCommandsTest, QuickPcsChainsOrientAndOriginAfterThePlane) {
    AddPlane(0.25, -1.0);
    const int before = StepCount();
    // One call, two steps: the Orient takes the plane that is already there, and the Z origin
    // follows from the same plane. The pump lets the chain finish before the table and the steps
    // are read.
    m_frame->CoordSys().OnPcsQuick(ID_QUICK_PCS_ORIENT);
    AfxPumpUntilIdle();
    const view_tp& r = PcsTable[CurrentPcsSlot];
    EXPECT_NEAR(r.axes[2][2], 1.0, 1e-12);
    EXPECT_NEAR(r.origin[2], 0.25, 1e-12);
    ASSERT_EQ(StepCount(), before + 2);
    EXPECT_EQ(LastStepWithCode(110)->GetStepText(), "Z Axis Oriented");
    EXPECT_EQ(LastStepText(), "Z Origin Set");
    m_frame->Document().session.command = 0;
}
