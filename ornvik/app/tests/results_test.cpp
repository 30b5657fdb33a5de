// The main window's output of a step to its results list: the rows, the edit-history line, the last
// command, and the refills the feature model asks for.
#include <QApplication>
#include <QKeyEvent>
#include <functional>
#include <memory>
#include "framework/gui/modal.h"
#include "framework/gui/winapp.h"
#include "ornvik/model/enttp.h"
#include "ornvik/model/mainobject.h"
#include "ornvik/model/commandids.h"
#include "ornvik/model/systemstate.h"
#include "ornvik/program/edithistory.h"
#include "ornvik/program/programpart.h"
#include "ornvik/results/applyoffset.h"
#include "apptest.h"
#include "operator.h"

namespace {
// Makes a circle that belongs to no program yet. The caller must give it an owner: OutputLines
// puts it into m_step, and other tests append it to a program's steps.
ent_tp* MakeCircle(int number) {
    auto* f = new ent_tp;
    f->kind = kKindCircle;
    f->method = 'M';
    f->plane = '2';
    f->featureNumber = number;
    f->uniqueId = number;
    f->flags.SetWord(Bitflags::Bilateral);
    f->block.circle.radius = 0.25;
    f->block.circle.sizeMode = '2';
    return f;
}
}  // namespace

// Each test starts with the edit history switched on and with known command numbers. OutputLines
// sends one step through the program's output and returns only the rows which that call added, so
// earlier rows of the list do not disturb the comparison.
class OutputFeatureTest : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        ASSERT_NE(Start(), nullptr);
        m_frame->SendMessage(WM_COMMAND, CProgramEdit::ID_TOGGLE_EDIT_HISTORY);
        // The two numbers differ on purpose. Afterwards a last command of 42 shows that the
        // session's command was taken over, 0 that it was cleared, and 7 that nothing was done.
        m_frame->Document().session.command = 42;
        m_frame->m_nLastCommand = 7;
    }
    void TearDown() override {
        AppTest::TearDown();
    }
    // The lines the output of the step added to the results list.
    std::vector<CString> OutputLines(ent_tp* step, int noHistory) {
        // The fixture takes ownership and frees the step of the call before, so a pointer from an
        // earlier call must not be used again. A step that a program's list holds must not be
        // passed in.
        m_step.reset(step);
        ResultWin& list = m_frame->m_ResultWin;
        // The count taken before the output marks where the new rows begin.
        const int before = list.GetCount();
        m_frame->Program().OutputFeature(step, noHistory, false);
        std::vector<CString> lines;
        for (int i = before; i < list.GetCount(); ++i) {
            CString text;
            list.GetText(i, text);
            lines.push_back(text);
        }
        return lines;
    }

    std::unique_ptr<ent_tp> m_step;
};

TEST_F(OutputFeatureTest, ADeletedStepListsOnlyItsDeletedRow) {
    ent_tp* circle = MakeCircle(3);
    circle->flags.SetBits(Bitflags::Deleted, true);
    // A new inspection has no origin yet, so no separator follows.
    EXPECT_EQ(OutputLines(circle, 0), std::vector<CString>{" 3    Deleted"});
    // The history is open here and noHistory is 0, so only the Deleted flag can be the reason for
    // the missing line.
    EXPECT_TRUE(HistoryChanges().empty()) << "no history line";
    // For a deleted step the last command is cleared, not set to the session's 42.
    EXPECT_EQ(m_frame->m_nLastCommand, 0);
}

TEST_F(OutputFeatureTest, AStepIsListedAndWrittenToTheOpenEditHistory) {
    const std::vector<CString> lines = OutputLines(MakeCircle(3), 0);
    // A listed circle takes five rows here. Lines are indexed only after the count has been
    // asserted.
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[0], " 3    ID XY Circle ");
    EXPECT_EQ(HistoryChanges(), std::vector<CString>{"3 ID XY Circle"});
    EXPECT_EQ(m_frame->m_nLastCommand, 42);

    // The second argument of 1 turns the history off for this call, so the one line written for
    // step 3 must stay the only one.
    OutputLines(MakeCircle(4), 1);
    EXPECT_EQ(HistoryChanges().size(), 1u) << "noHistory keeps the history as it is";
    // The same command that opened the history in SetUp closes it here.
    m_frame->SendMessage(WM_COMMAND, CProgramEdit::ID_TOGGLE_EDIT_HISTORY);
    EXPECT_EQ(OutputLines(MakeCircle(5), 0).size(), 5u) << "a closed history window";
    // A null step must be accepted. Nothing is compared afterwards, and the check is that the call
    // returns.
    m_frame->Program().OutputFeature(nullptr, 0, false);
}

TEST_F(OutputFeatureTest, TheMeasuringRoutinesOutputThroughTheSameDispatcher) {
    // The step is placed in m_step directly, because this test does not go through OutputLines.
    m_step.reset(MakeCircle(6));
    ResultWin& list = m_frame->m_ResultWin;
    const int before = list.GetCount();
    m_frame->Document().AnnounceCompleted(m_step.get(), FeatureCompletion::kListed);
    EXPECT_EQ(list.GetCount(), before + 5);
    // 1000006 is the list's offset of 1000000 plus feature number 6. The first added row therefore
    // already belongs to the step.
    EXPECT_EQ(int(list.GetItemData(before)), 1000006);
}

TEST_F(OutputFeatureTest, OutsideARunTheMasterProgramIsFreed) {
    // Program 2 is created first, so the null expected at the end can only come from the output of
    // the step.
    m_frame->Document().EnsureProgramObject(2);
    OutputLines(MakeCircle(3), 1);
    EXPECT_EQ(m_frame->Document().GetProgramObject(2), nullptr);
}

TEST_F(OutputFeatureTest, TheFileCommandsRefillTheListFromTheProgram) {
    MainObject* program = m_frame->Document().GetProgramObject(1);
    ASSERT_NE(program, nullptr);
    program->steps->AddTail(MakeCircle(9));
    // The list is emptied first, so a row of step 9 found afterwards must come from the refill.
    m_frame->m_ResultWin.ResetContent();
    m_frame->FillResults(0, 1, 0);
    bool listed = false;
    for (int i = 0; i < m_frame->m_ResultWin.GetCount(); ++i) listed = listed || int(m_frame->m_ResultWin.GetItemData(i)) == 1000009;
    EXPECT_TRUE(listed);
    // The count covers the whole program, with whatever steps it held before step 9 was added.
    EXPECT_EQ(m_frame->ResultHost().refillRecordCount, program->steps->GetCount());
}

// A program of steps lists each as its row, in program order, through the window's own dispatcher.
TEST_F(OutputFeatureTest, ARefillListsTheRowsOfTheProgramsSteps) {
    MainObject* program = m_frame->Document().GetProgramObject(1);
    ASSERT_NE(program, nullptr);
    // Appends a step and returns it, so that the lines below can still set single fields. That
    // works because the rows are made only by the later FillResults.
    auto step = [&](int number, int code, const CString& text) {
        auto* s = new ent_tp;
        s->kind = kKindStep;
        s->featureNumber = number;
        // The unique id differs from the feature number, so a row looked up as 1000002 proves that
        // the item data is built from the feature number.
        s->uniqueId = 100 + number;
        s->block.step.stepCode = std::int16_t(code);
        s->SetStepText(text);
        program->steps->AddTail(s);
        return s;
    };
    step(2, 101, "PCS Moved")->location[2] = 0.5;
    step(3, 756, "Check clamps");
    // 0x0201 has bit 0 set in its low byte and bit 1 in its high byte. The expected row shows the
    // first as a 1 in the first place and the second as an X in the second place.
    step(4, 451, "")->block.step.stepValue = 0x0201;
    // This step gets no row: the expected lines go from 4 straight to 6.
    step(5, 500, "BORE");
    step(6, 302, "")->location[0] = 0.001;
    m_frame->FillResults(0, 1, 0);
    ResultWin& list = m_frame->m_ResultWin;
    std::vector<CString> lines;
    bool started = false;
    for (int i = 0; i < list.GetCount(); ++i) {
        // Collecting starts at the first row of step 2 and then stays on, so rows of steps already
        // in the program are skipped, while blank separators are kept whatever item data they
        // carry.
        started = started || int(list.GetItemData(i)) == 1000002;
        if (!started) continue;
        CString text;
        list.GetText(i, text);
        lines.push_back(text);
    }
    EXPECT_EQ(lines, (std::vector<CString>{" 2    PCS Moved", "   Translate Z:=   0.5000\"", " ",
                                           " 3    Check clamps ", " ",
                                           " 4    Digital Input: Wait until input = ( 1 X 0 0 0 0 0 0)", " ",
                                           " 6    Straightness", "   Straightness=   0.0010\"", " "}));
    EXPECT_TRUE(HistoryChanges().empty()) << "a refill writes no history";
}

namespace {
// The "ORN-Plus" menu's Apply Report Offset and its key, Ctrl+Y: the dialog opened on the last feature, as
// the operator reaches it.
class ApplyReportOffsetTest : public OutputFeatureTest {
protected:
    // GoogleTest also calls TearDown when SetUp failed, so the frame may be missing. The run
    // status is cleared before the base class takes the window down, because a test may have left
    // a run going.
    void TearDown() override {
        if (m_frame) m_frame->Document().runStatus.Clear();
        OutputFeatureTest::TearDown();
    }
    // The feature numbers the dialogs opened on.
    std::vector<int> Opened(const std::function<void()>& act) {
        // Performs the action and gathers the feature number of each offset dialog that opens. An
        // empty result means that the command did nothing. Other windows count as failures and are
        // cancelled, so the test cannot hang on them.
        std::vector<int> opened;
        CModalResponderScope answer([&](CModalRequest& r) -> INT_PTR {
            auto* dlg = dynamic_cast<CApplyOffsetDlg*>(r.window);
            if (!dlg) {
                ADD_FAILURE() << r.Describe();
                return IDCANCEL;
            }
            opened.push_back(dlg->m_nFeatureNumber);
            // The highest number offered equals the number shown, so the dialog stands on the last
            // feature.
            EXPECT_EQ(dlg->m_nHighest, dlg->m_nFeatureNumber);
            // The dialog must work on the program's own step, so the pointers are compared and not
            // the contents.
            EXPECT_EQ(dlg->GetStep(),
                      m_frame->Document().GetProgramObject(1)->FindFeatureByNumber(dlg->m_nFeatureNumber));
            // Cancelling leaves the offsets unapplied, so the same action can be tried several
            // times on one program.
            return IDCANCEL;
        });
        act();
        // The messages run while the responder is still in place, so a dialog that opens only now
        // is answered too.
        AfxPumpUntilIdle();
        return opened;
    }
    void PressCtrlY() {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Y, Qt::ControlModifier);
        QApplication::sendEvent(m_frame->GetClientWidget(), &press);
    }
    // Gives MF_GRAYED for a disabled entry and 0 for an enabled one. The menu's state is brought
    // up to date first, as it would otherwise show the state of an earlier moment.
    UINT MenuState() {
        m_frame->UpdateCmdUI();
        const UINT id = MenuCommandByText(m_frame->GetMenu(), "Apply Report &Offset");
        EXPECT_EQ(id, UINT(ID_APPLY_REPORT_OFFSET));
        return m_frame->GetMenu()->GetMenuState(id, MF_BYCOMMAND) & MF_GRAYED;
    }
};

TEST_F(ApplyReportOffsetTest, TheMenuAndCtrlYOpenTheOffsetsOfTheLastFeatureButNeverDuringARun) {
    auto command = [this] { m_frame->SendMessage(WM_COMMAND, ID_APPLY_REPORT_OFFSET, 0); };
    EXPECT_TRUE(Opened(command).empty()) << "nothing on an empty program";

    m_frame->Document().GetProgramObject(1)->steps->AddTail(MakeCircle(1));
    m_frame->Document().GetProgramObject(1)->steps->AddTail(MakeCircle(2));
    // The circles were appended directly to the list, so the document's last number has to be
    // raised by hand to match them.
    m_frame->Document().lastFeatureNumber = 2;
    EXPECT_EQ(MenuState(), 0u);
    EXPECT_EQ(Opened(command), std::vector<int>{2});
    EXPECT_EQ(Opened([this] { PressCtrlY(); }), std::vector<int>{2});

    // During a run both ways are checked, because a greyed menu entry alone would not stop the
    // key.
    m_frame->Document().runStatus.Start(1);
    EXPECT_EQ(MenuState(), UINT(MF_GRAYED));
    EXPECT_TRUE(Opened([this] { PressCtrlY(); }).empty()) << "the key reaches a command that refuses";
}
}  // namespace
