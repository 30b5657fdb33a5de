// The results window's recall, deletion, point-direction, conversion, data-point and unit-switch commands,
// chosen from the context menu of the picked rows as the operator chooses them.
#include <cmath>
#include <QListWidget>
#include "framework/core/stringtable.h"
#include "framework/gui/menu.h"
#include "framework/gui/modal.h"
#include "framework/gui/winapp.h"
#include "ornvik/geometry/pcs.h"
#include "ornvik/model/featrecords.h"
#include "ornvik/model/systemstate.h"
#include "ornvik/probe/records/stylus.h"
#include "ornvik/probe/stylusdb.h"
#include "ornvik/ui/dataentry.h"
#include "resulttest.h"
#include "framework/gui/tests/support/widgetclicks.h"

namespace {
// The fixture drives a command as the operator does: pick steps, right-click, choose from the
// menu. Choose also reports whether the menu offered the command, so most tests assert on it.
// Commands that need no menu, or that it may not offer, are sent to the window directly.
class ResultStepsTest : public ResultWinTest {
protected:
    void SetUp() override {
        ResultWinTest::SetUp();
        Program().steps->AddTail(NewHeaderStep());
        // The general flags are shared by the whole program and the unit tests change them, so
        // they are saved here and put back in TearDown.
        m_savedFlags = systemState.generalFlags.GetWord();
    }
    void TearDown() override {
        systemState.generalFlags.SetWord(m_savedFlags);
        ResultWinTest::TearDown();
    }
    // A right click on the list and the command chosen from the menu it opens; false when the menu held
    // no enabled item of that command (nothing is chosen then). Dialogs go to the responder.
    bool Choose(UINT command, ModalResponder dialogs = {}) {
        m_win.FillList(false, 1, false);
        bool offered = false;
        CModalResponderScope answer([&](CModalRequest& r) -> INT_PTR {
            // Only the popup is answered here. Other dialogs go to the caller's responder, or get
            // OK when there is none.
            if (r.kind != ModalKind::PopupMenu) return dialogs ? dialogs(r) : IDOK;
            const UINT state = r.menu->GetMenuState(command, MF_BYCOMMAND);
            // GetMenuState gives -1 for an item that is not in the menu, so absence is tested
            // apart from being greyed.
            offered = state != UINT(-1) && (state & MF_GRAYED) == 0;
            // The value returned is the item chosen from the popup; 0 chooses nothing.
            return offered ? INT_PTR(command) : 0;
        });
        ClickAt(qobject_cast<QListWidget*>(m_win.GetSafeHwnd())->viewport(), QPoint(20, 5), Qt::RightButton);
        AfxPumpUntilIdle();
        return offered;
    }
    // The entry dialog answered with the text: OK pressed, then Cancel when the dialog stays open. The
    // prompt it shows afterwards.
    ModalResponder Enter(const char* text, CString* prompt = nullptr) {
        // Both pointers are captured as they are, so the text and the prompt string must outlive
        // the dialog.
        return [text, prompt](CModalRequest& r) -> INT_PTR {
            auto* entry = dynamic_cast<CDataEntry*>(r.window);
            if (!entry) return IDOK;
            entry->SetDlgItemText(CDataEntry::IDC_VALUE, text);
            entry->OnOK();
            // Read straight after OK, while the dialog still exists: a refused entry leaves its
            // reason in the prompt.
            if (prompt) entry->GetDlgItemText(CDataEntry::IDC_PROMPT, *prompt);
            return IDCANCEL;
        };
    }
    // The line runs from X 0 to X 2 and starts without hits; tests add those they need. The end at
    // 2 lets a test see that a failed conversion left the line as it was.
    ent_tp* DigitisedLine(int number) {
        const double start[3] = {0, 0, 0}, end[3] = {2, 0, 0};
        ent_tp* line = AddInSlot(MakeLine(number, start, end, '2', 0));
        line->method = 'M';
        line->methodId = 521;
        return line;
    }
    DWORD m_savedFlags = 0;
};
}  // namespace

TEST_F(ResultStepsTest, PointDirectionTurnsThePointAndMovesItByTheTip) {
    auto* stylus = new Stylus_tp;
    stylus->id = 7;
    // The tip radius, half of this, is the 0.125 by which the point is expected to move.
    stylus->diameter = 0.25;
    ASSERT_TRUE(TheStylusDb().AddOrReplace(stylus));
    struct Case {
        // Each command turns the point along one axis: 5410 to +Z, 5407 to -X and 5409 to -Y. The
        // direction is the letter the step and its last hit should then carry.
        UINT command;
        char direction;
        int axis;
        double sign;
    } cases[] = {{5410, '8', 2, 1.0}, {5407, '4', 0, -1.0}, {5409, '1', 1, -1.0}};
    for (const Case& c : cases) {
        // Takes away the point of the case before, so that number 1 can be used again.
        Program().DeleteFeatureRange(1, 1);
        ent_tp* point = AddInSlot(MakeFeature(1, kKindPoint, '2', 1.0, 2.0, 3.0));
        point->method = 'M';
        point->stylusId = 7;
        const double raw[3] = {1.0, 2.0, 3.0};
        // The raw point is where the move starts from, so it is set apart from the location given
        // to MakeFeature.
        for (int i = 0; i < 3; ++i) point->block.point.rawPoint[i] = raw[i];
        AddHit(*point, 1.0, 2.0, 2.0);
        AddHit(*point, 1.0, 2.0, 3.0);
        m_host.historyEntries.clear();
        Pick({point});
        ASSERT_TRUE(Choose(c.command)) << c.command;
        EXPECT_EQ(point->plane, c.direction);
        const auto* first = static_cast<const hit_tp*>(point->hits->GetHead());
        const auto* last = static_cast<const hit_tp*>(point->hits->GetTail());
        EXPECT_EQ(last->direction, c.direction);
        EXPECT_NE(first->direction, c.direction) << "only the last hit turns";
        double machine[3] = {raw[0], raw[1], raw[2]};
        // The point moves by the radius along its axis: Z goes from 3.0 to 3.125 for 5410, X from
        // 1.0 to 0.875 for 5407 and Y from 2.0 to 1.875 for 5409.
        machine[c.axis] += c.sign * 0.125;
        double expected[3];
        // The stored point is compared in machine coordinates and the location in those of the
        // step's slot, so the expected value is converted first.
        McsToPcs(expected, machine, std::int16_t(point->pcsSlot), 1);
        for (int i = 0; i < 3; ++i) {
            EXPECT_NEAR(point->block.point.point[i], machine[i], 1e-12 * 3.0) << c.command << " " << i;
            EXPECT_NEAR(point->location[i], expected[i], 1e-12 * 3.0) << c.command << " " << i;
        }
        EXPECT_EQ(m_host.historyEntries, std::vector<CString>{"1 Change Point Directions"});
    }
    // The stylus store is shared between tests, so the tip is taken out again.
    TheStylusDb().RemoveStylus(7);
}

TEST_F(ResultStepsTest, RecallTakesEachPickedStepOnceAndGroupsItsHistory) {
    ent_tp* a = AddInSlot(MakeCircle(1, 1.0, 2.0, 0.0, 0.5));
    ent_tp* b = AddInSlot(MakeCircle(2, 3.0, 2.0, 0.0, 0.5));
    a->method = b->method = 'M';
    // Two rows of the same step picked one after the other count once; a later pick of it again counts.
    m_host.selection.RemoveAll();
    for (const ent_tp* s : {a, a, b, a}) m_host.selection.Add(int(s->GetUniqueId()) + CGraphicSelection::kIdOffset);
    ASSERT_TRUE(Choose(10080));
    EXPECT_EQ(m_host.recalls, (std::vector<std::pair<int, int>>{{1, 10080}, {2, 10080}, {1, 10080}}));
    // Grouping is switched on before the recalls and off after them, which puts the three under
    // the one history line.
    EXPECT_EQ(m_host.historyGroupings, (std::vector<bool>{true, false}));
    EXPECT_EQ(m_host.historyEntries, std::vector<CString>{"Multiple Feature Recalls"});
    EXPECT_EQ(m_host.selection.GetCount(), 0);
    EXPECT_EQ(m_win.GetSelCount(), 0);
}

// The command id is passed to the recall as its mode, here 560.
TEST_F(ResultStepsTest, RecallAsA3dPointPassesItsModeAndWithoutPicksRecallsNothing) {
    ent_tp* point = AddInSlot(MakeFeature(1, kKindPoint, '8', 1.0, 2.0, 3.0));
    point->method = 'M';
    Pick({point});
    ASSERT_TRUE(Choose(560));
    EXPECT_EQ(m_host.recalls, (std::vector<std::pair<int, int>>{{1, 560}}));

    m_host.recalls.clear();
    m_host.historyEntries.clear();
    // Sent directly, because the recall above emptied the selection and nothing is picked now.
    m_win.SendMessage(WM_COMMAND, 10080, 0);
    EXPECT_TRUE(m_host.recalls.empty());
    EXPECT_TRUE(m_host.historyEntries.empty());
    // The two entries are the on and off of the first recall, which groups even for a single pick.
    EXPECT_EQ(m_host.historyGroupings.size(), 2u) << "no grouping without picks";
}

TEST_F(ResultStepsTest, DeletePermanentlyDeletesThePickedStepByItsNumber) {
    AddInSlot(MakeCircle(1, 1.0, 2.0, 0.0, 0.5))->method = 'M';
    ent_tp* comment = AddInSlot(MakeStep(2, 750, "look here"));
    Pick({comment});
    ASSERT_TRUE(Choose(2811));
    // The comment is step 2, and its number, not a unique id, is what reaches the deletion.
    EXPECT_EQ(m_host.deletedNumbers, std::vector<int>{2});
}

// Each fit starts with a count of 9, so a refused entry shows as 9 still being there. A cone
// refuses 6 and takes 7, a line takes 2, and a cylinder refuses 5.
TEST_F(ResultStepsTest, EditFitFeatureKeepsTheCountWithinItsKindsMinimum) {
    struct Case {
        int kind;
        const char* typed;
        int count;  // after the entry
        CString prompt;
    } cases[] = {
        {kKindCone, "6", 9, AfxLoadString(CDataEntry::IDS_OUT_OF_RANGE)},
        {kKindCone, "7", 7, ""},
        {kKindLine, "2", 2, ""},
        {kKindCylinder, "5", 9, AfxLoadString(CDataEntry::IDS_OUT_OF_RANGE)},
        // A value that is no number is refused, not read as 0.
        {kKindPlane, "4o", 9, AfxLoadString(CDataEntry::IDS_NOT_A_NUMBER)},
    };
    for (const Case& c : cases) {
        Program().DeleteFeatureRange(1, 1);
        ent_tp* fitted = AddInSlot(c.kind == kKindCone ? MakeCone(1, '2', 0, 0.0) : MakeFeature(1, c.kind, '2'));
        fitted->method = 'F';
        fitted->auxInt3 = 9;
        Pick({fitted});
        CString prompt;
        ASSERT_TRUE(Choose(587, Enter(c.typed, &prompt))) << c.kind;
        EXPECT_EQ(fitted->auxInt3, c.count) << c.kind << " " << c.typed;
        // The prompt is compared only for refused entries; an accepted one is judged by its count
        // alone.
        if (!c.prompt.IsEmpty()) {
            EXPECT_EQ(prompt, c.prompt) << c.typed;
        }
    }
}

TEST_F(ResultStepsTest, ClipZRemovesTheHitsBelowTheEntryInTheStepsUnit) {
    ent_tp* line = DigitisedLine(1);
    line->flags.SetBits(Bitflags::Metric, true);
    for (double z : {-0.5, 0.1, 0.2, 0.4}) AddHit(*line, 1.0, 0.0, z);
    Pick({line});
    // 5.08 mm is 0.2 inch: the hit at 0.2 stays.
    ASSERT_TRUE(Choose(2598, [](CModalRequest& r) -> INT_PTR {
        auto* entry = dynamic_cast<CDataEntry*>(r.window);
        if (!entry) return IDOK;
        // Just under 5.08, so the limit is about 0.199996 inch. The hits at -0.5 and 0.1 go, while
        // 0.2 and 0.4 stay, with no exact comparison of 0.2 against itself.
        entry->SetDlgItemText(CDataEntry::IDC_VALUE, "5.0799");
        entry->OnOK();
        return IDOK;
    }));
    ASSERT_EQ(line->HitCount(), 2);
    EXPECT_DOUBLE_EQ(static_cast<const hit_tp*>(line->hits->GetHead())->point[2], 0.2);
    EXPECT_EQ(m_host.graphicsRedraws, 1);
    EXPECT_EQ(m_host.busyBoxCloses, 1);

    // No number: refused in the dialog, every hit kept.
    CString prompt;
    ASSERT_TRUE(Choose(2598, Enter("abc", &prompt)));
    EXPECT_EQ(line->HitCount(), 2);
    EXPECT_EQ(prompt, AfxLoadString(CDataEntry::IDS_NOT_A_NUMBER));
    // The count is still 1 from the first clip, so a refused entry does not redraw.
    EXPECT_EQ(m_host.graphicsRedraws, 1);
}

TEST_F(ResultStepsTest, DeleteDataPointsStartsThePointPickingThenDeletesThePicked) {
    ent_tp* line = DigitisedLine(1);
    AddHit(*line, 1.0, 0.0, 0.0);
    Pick({line});
    // The same command has two stages. The first choice starts the picking of points on the line
    // and deletes nothing; the second deletes those picked, redraws and closes the busy box.
    ASSERT_TRUE(Choose(2423));
    EXPECT_EQ(m_host.pointDeleteStarts, std::vector<int>{int(line->GetUniqueId())});
    EXPECT_EQ(m_host.pointDeletesProcessed, 0);
    ASSERT_TRUE(Choose(2423));
    EXPECT_EQ(m_host.pointDeletesProcessed, 1);
    EXPECT_EQ(m_host.graphicsRedraws, 1);
    EXPECT_EQ(m_host.busyBoxCloses, 1);
    // Only one step at a time.
    ent_tp* other = DigitisedLine(2);
    Pick({line, other});
    // Sent directly, so the window itself has to refuse two picked steps, whatever the menu
    // offers.
    m_win.SendMessage(WM_COMMAND, 2423, 0);
    EXPECT_EQ(m_host.pointDeleteStarts.size(), 1u);
}

TEST_F(ResultStepsTest, ConvertToPlaneFitsThePlaneToTheLinesPoints) {
    ent_tp* line = DigitisedLine(1);
    line->subMethodId = 585;
    // Four hits at the corners of a unit square, all at Z 1, give a plane with its normal along Z
    // and its point at height 1.
    for (double x : {0.0, 1.0})
        for (double y : {0.0, 1.0}) AddHit(*line, x, y, 1.0);
    Pick({line});
    ASSERT_TRUE(Choose(588));
    EXPECT_EQ(line->kind, kKindPlane);
    EXPECT_EQ(line->method, 'M');
    EXPECT_EQ(line->methodId, 0);
    // The normal may come out as +Z or -Z, so only its size is compared.
    EXPECT_NEAR(std::fabs(line->block.plane.normal[2]), 1.0, 1e-9);
    EXPECT_NEAR(line->block.plane.point[2], 1.0, 1e-9);
    ASSERT_FALSE(m_host.historyEntries.empty());
    EXPECT_EQ(m_host.historyEntries.back(), "1 Convert to Plane");

    // Two points make no plane: the line stays.
    ent_tp* shortLine = DigitisedLine(2);
    shortLine->subMethodId = 585;
    AddHit(*shortLine, 0, 0, 0);
    AddHit(*shortLine, 1, 0, 0);
    Pick({shortLine});
    // The command is offered and chosen, but the fit fails. The kind, the method id 521 and the
    // end at 2.0 show that nothing of the line was overwritten.
    ASSERT_TRUE(Choose(588));
    EXPECT_EQ(shortLine->kind, kKindLine);
    EXPECT_EQ(shortLine->methodId, 521);
    EXPECT_DOUBLE_EQ(shortLine->block.line.end[0], 2.0);
}

TEST_F(ResultStepsTest, ConvertToCircleMeasuresACircleThroughTheHits) {
    ent_tp* line = DigitisedLine(1);
    AddHit(*line, 1.0, 0.0, 0.0);
    Pick({line});
    ASSERT_TRUE(Choose(752));
    // The window passes the line on to the host by unique id; the measuring itself is not done
    // here.
    EXPECT_EQ(m_host.circlesFrom, std::vector<int>{int(line->GetUniqueId())});
}

TEST_F(ResultStepsTest, UnitSwitchesRecordAStepOnlyWhenTheModeChanges) {
    struct Case {
        UINT command;
        DWORD bit;
        bool before;
        bool after;
        std::vector<UINT> recorded;
    } cases[] = {
        {1190, Bitflags::Metric, true, true, {}},      {1190, Bitflags::Metric, false, true, {1190}},
        {1189, Bitflags::Metric, true, false, {1189}}, {1189, Bitflags::Metric, false, false, {}},
        {1191, Bitflags::Polar, false, true, {1191}},  {1192, Bitflags::Polar, false, false, {}},
        {40185, Bitflags::DMS, true, true, {1208}},    {40184, Bitflags::DMS, false, false, {1195}},
    };
    for (const Case& c : cases) {
        // Sets the mode directly, which records no step, so what is recorded afterwards comes from
        // the command.
        systemState.generalFlags.SetBits(c.bit, c.before);
        m_host.recordedSteps.clear();
        m_win.SendMessage(WM_COMMAND, c.command, 0);
        EXPECT_EQ(systemState.generalFlags.TestBits(c.bit), c.after) << c.command;
        EXPECT_EQ(m_host.recordedSteps, c.recorded) << c.command << " " << c.before;
    }
}

TEST_F(ResultStepsTest, LabelPrintExceptionAndAngleCommandsChangeTheirStep) {
    ent_tp* circle = AddInSlot(MakeCircle(1, 1.0, 2.0, 0.0, 0.5));
    circle->method = 'M';
    circle->description = "BORE";
    Pick({circle});
    // The right click makes the circle the current step; command 1 is in no menu.
    EXPECT_FALSE(Choose(1));
    m_win.SendMessage(WM_COMMAND, 10083, 0);
    EXPECT_TRUE(circle->description.IsEmpty());
    // Command 223 is a toggle: the first sets bit 0x1000 in the step's print flags and the second
    // clears it.
    m_win.SendMessage(WM_COMMAND, 223, 0);
    EXPECT_TRUE(circle->printFlags.TestBits(0x1000));
    m_win.SendMessage(WM_COMMAND, 223, 0);
    EXPECT_FALSE(circle->printFlags.TestBits(0x1000));
    // The angle commands here change the flags of the step itself, not the general ones: 40183
    // sets the bit and 208 clears it.
    m_win.SendMessage(WM_COMMAND, 40183, 0);
    EXPECT_TRUE(circle->flags.TestBits(Bitflags::DMS));
    m_win.SendMessage(WM_COMMAND, 208, 0);
    EXPECT_FALSE(circle->flags.TestBits(Bitflags::DMS));
    m_win.SendMessage(WM_COMMAND, 718, 0);
    // Only 718 reaches the main window; the commands before it were handled by the results window
    // and left no entry.
    EXPECT_EQ(m_host.mainCommands, std::vector<UINT>{718});
}
