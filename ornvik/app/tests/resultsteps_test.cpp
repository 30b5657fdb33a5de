// The results window's recall, permanent deletion and unit switches on the main window: rows picked and
// the command chosen from the right-click menu as the operator does, the program read back.
#include <algorithm>
#include <cmath>
#include <QListWidget>
#include <QTest>
#include "framework/gui/menu.h"
#include "framework/gui/modal.h"
#include "ornvik/graphics/graphicselection.h"
#include "ornvik/model/featrecords.h"
#include "ornvik/model/mainobject.h"
#include "ornvik/model/systemstate.h"
#include "ornvik/program/programedit.h"
#include "apptest.h"
#include "operator.h"
#include "framework/gui/tests/support/widgetclicks.h"

namespace {
// The tests drive the list through ChooseOnRows and judge the result by the program's steps, not
// only by the rows. StepCount is therefore taken before and after each command.
class ResultStepsAppTest : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        ASSERT_NE(Start(), nullptr);
    }
    // The circles of a test differ only in X, by which a test can tell which one is left after a
    // command. The number is the document's next one, so the first circle added to a new program
    // is feature 1.
    ent_tp* AddCircle(double x) {
        auto* circle = new ent_tp;
        circle->kind = kKindCircle;
        circle->method = 'M';
        circle->plane = '2';
        circle->location[0] = x;
        circle->block.circle.normal[2] = 1.0;
        circle->block.circle.radius = 0.5;
        circle->block.circle.sizeMode = '2';
        circle->featureNumber = ++m_frame->Document().lastFeatureNumber;
        circle->AssignUniqueId(m_frame->Document().runStatus.Active());
        return m_frame->AddFeature(circle);
    }
    // Picks the steps' rows with the mouse (Ctrl held after the first), right-clicks the last one and
    // chooses the item of that text; message boxes get the answer, other dialogs their default.
    bool ChooseOnRows(std::initializer_list<const ent_tp*> steps, const char* item, INT_PTR answer = IDOK) {
        ResultWin& results = m_frame->m_ResultWin;
        // The refill drops rows left from an earlier command, so the search below sees the present
        // feature numbers.
        results.FillList(false, 1, false);
        auto* list = qobject_cast<QListWidget*>(results.GetSafeHwnd());
        QRect last;
        for (const ent_tp* s : steps) {
            int row = -1;
            // Stops at the first row of the step, although a step can have several.
            for (int i = 0; i < results.GetCount() && row < 0; ++i)
                if (int(results.GetItemData(i)) == s->featureNumber + ResultWin::kItemOffset) row = i;
            // A step that is not listed ends the attempt before a menu is opened. The caller sees
            // false, as it does for a missing command.
            if (row < 0) return false;
            list->scrollToItem(list->item(row));
            last = list->visualItemRect(list->item(row));
            // The first click is plain and starts a new selection, and the later ones add to it.
            // The first step is recognised by its pointer.
            QTest::mouseClick(list->viewport(), Qt::LeftButton, s == *steps.begin() ? Qt::NoModifier : Qt::ControlModifier,
                              last.center());
            AfxPumpUntilIdle();
        }
        bool chosen = false;
        // The scope also covers the command that runs after the menu closes, so its message boxes
        // get the given answer while the messages are pumped.
        CModalResponderScope scope([&](CModalRequest& r) -> INT_PTR {
            if (r.kind == ModalKind::MessageBox) return answer;
            if (r.kind != ModalKind::PopupMenu) return r.defaultResult;
            const UINT id = MenuCommandByText(r.menu, item);
            // An entry that is missing or greyed counts as not chosen. The menu then gets 0, as if
            // the operator had closed it without a choice.
            chosen = id != 0 && (r.menu->GetMenuState(id, MF_BYCOMMAND) & MF_GRAYED) == 0;
            return chosen ? INT_PTR(id) : 0;
        });
        // The right click goes to the row picked last, whose rectangle is still valid because the
        // list has not scrolled since.
        ClickAt(list->viewport(), last.center(), Qt::RightButton);
        AfxPumpUntilIdle();
        return chosen;
    }
    int StepCount() const { return m_frame->Document().GetProgramObject(1)->steps->GetCount(); }
};
}  // namespace

TEST_F(ResultStepsAppTest, RecallOfTwoPickedCirclesAppendsBothUnderOneHistoryLine) {
    ent_tp* a = AddCircle(1.0);
    ent_tp* b = AddCircle(3.0);
    // The history is opened only after the circles are added, so adding them leaves no lines in it
    // and the recall's line can be compared alone.
    m_frame->SendMessage(WM_COMMAND, CProgramEdit::ID_TOGGLE_EDIT_HISTORY);
    const int before = StepCount();
    ASSERT_TRUE(ChooseOnRows({a, b}, "Recall Features"));
    EXPECT_EQ(StepCount(), before + 2) << ::testing::PrintToString(ListedLines());
    EXPECT_EQ(HistoryChanges(), std::vector<CString>{"Multiple Feature Recalls"});
    // Both selections must be empty afterwards, the one in the graphics and the one in the list,
    // so that the next command does not act on the old picks.
    EXPECT_EQ(m_frame->m_GraphicWin.m_Selection.GetCount(), 0);
    EXPECT_EQ(m_frame->m_ResultWin.GetSelCount(), 0);
}

TEST_F(ResultStepsAppTest, DeletePermanentlyFromTheMenuRemovesThePickedRowAndRenumbers) {
    ent_tp* a = AddCircle(1.0);
    AddCircle(3.0);
    const int before = StepCount();
    // Answering No comes first. It must leave the program unchanged, so the same step can be
    // picked again for the second try.
    ASSERT_TRUE(ChooseOnRows({a}, "Delete Permanently", IDNO));
    EXPECT_EQ(StepCount(), before) << "declined";
    ASSERT_TRUE(ChooseOnRows({a}, "Delete Permanently", IDYES));
    EXPECT_EQ(StepCount(), before - 1);
    // The step is looked up anew by number. The circle at X = 3.0 was feature 2 and must have
    // moved up to 1 after the deletion.
    const ent_tp* left = m_frame->Document().GetProgramObject(1)->FindFeatureByNumber(1);
    ASSERT_NE(left, nullptr);
    EXPECT_DOUBLE_EQ(left->location[0], 3.0);
}

TEST_F(ResultStepsAppTest, SwitchedToMmRecordsItsStepOnlyWhenTheUnitsChange) {
    // The unit flag is shared state, so the test sets inches itself and does not rely on what ran
    // before.
    systemState.generalFlags.SetBits(Bitflags::Metric, false);
    const int before = StepCount();
    m_frame->m_ResultWin.SendMessage(WM_COMMAND, 1190, 0);
    ASSERT_EQ(StepCount(), before + 1);
    EXPECT_TRUE(systemState.generalFlags.TestBits(Bitflags::Metric));
    const std::vector<CString> lines = ListedLines();
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const CString& l) { return l.Find("Switched To MM") != -1; }))
        << ::testing::PrintToString(lines);
    // The same command again finds the units already metric and must not add a second step.
    m_frame->m_ResultWin.SendMessage(WM_COMMAND, 1190, 0);
    EXPECT_EQ(StepCount(), before + 1) << "already metric";
}

TEST_F(ResultStepsAppTest, ConvertToCircleAppendsTheCircleThroughTheLinesPoints) {
    auto* line = new ent_tp;
    line->kind = kKindLine;
    line->method = 'M';
    line->methodId = 521;
    line->plane = '2';
    line->featureNumber = ++m_frame->Document().lastFeatureNumber;
    line->AssignUniqueId(m_frame->Document().runStatus.Active());
    line->hits = new CObList;
    const double radius = 0.75;
    // Eight points lie 45 degrees apart on a circle around (2, 1) with radius 0.75: i = 0 gives
    // (2.75, 1) and i = 2 gives (2, 1.75). They form an exact circle, so the fit has no scatter to
    // even out.
    for (int i = 0; i < 8; ++i) {
        auto* hit = new hit_tp;
        hit->point[0] = 2.0 + radius * std::cos(i * M_PI / 4.0);
        hit->point[1] = 1.0 + radius * std::sin(i * M_PI / 4.0);
        hit->stylusId = 0;
        line->hits->AddTail(hit);
    }
    line = m_frame->AddFeature(line);
    // Counted after the line is in the program, so the one step more can only be the new circle.
    const int before = StepCount();
    ASSERT_TRUE(ChooseOnRows({line}, "Convert to Circle"));
    ASSERT_EQ(StepCount(), before + 1);
    // The conversion appends its result, so the circle is the last step of the program.
    const auto* circle = static_cast<const ent_tp*>(m_frame->Document().GetProgramObject(1)->steps->GetTail());
    EXPECT_EQ(circle->kind, kKindCircle);
    // The limit is relative: one part in 1e9 of the radius, here 7.5e-10.
    EXPECT_NEAR(circle->block.circle.radius, radius, radius * 1e-9);
    // The line must still have all eight points, so the conversion may not take them over for the
    // circle.
    EXPECT_EQ(line->HitCount(), 8) << "the line keeps its points";
}
