// The unit toggles, the output suppression, Jump to Feature and the feature listing, through the real
// main window and its results list.
#include <QApplication>
#include <QKeyEvent>
#include "framework/gui/modal.h"
#include "ornvik/app/jumptofeaturedlg.h"
#include "ornvik/app/mainwndcommands.h"
#include "ornvik/model/enttp.h"
#include "ornvik/model/mainobject.h"
#include "ornvik/model/systemstate.h"
#include "apptest.h"
#include "operator.h"

// Sends commands and key presses to the main window and checks the flags, recorded steps and
// result rows that follow. AddPoints fills the program and the list, Press sends keys to the
// client widget, and modal dialogs are answered by responders set up before the key or command
// that opens them. The general flags are global, so they are saved after Start and written back
// after each test.
class UnitsTest : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        ASSERT_NE(Start(), nullptr);
        m_flags = systemState.generalFlags.GetWord();
    }
    void TearDown() override {
        // TearDown also runs when Start has failed, hence the null check. The run status is
        // cleared because a test may leave a run marked as active.
        if (m_frame) m_frame->Document().runStatus.Clear();
        systemState.generalFlags = m_flags;
        AppTest::TearDown();
    }
    // The descriptions of the program's steps from the first after count on.
    std::vector<CString> StepsAfter(size_t count) {
        std::vector<CString> texts;
        // Returning true keeps the walk going to the last step.
        m_frame->Document().GetProgramObject(1)->ForEachStep([&](const ent_tp& step) {
            texts.push_back(step.GetDescription(true, true, true, 0, false, false));
            return true;
        });
        // The smaller of the two numbers keeps the erase within the vector. With five steps and a
        // count of 3 the last two remain; with fewer steps than count the result is empty.
        texts.erase(texts.begin(), texts.begin() + std::min(count, texts.size()));
        return texts;
    }
    size_t StepCount() { return StepsAfter(0).size(); }
    // The list is filled once after all points are added, and pending messages are handled before
    // the caller reads it.
    void AddPoints(int count) {
        for (int n = 0; n < count; ++n) AddTestPoint();
        m_frame->FillResults(0, 0, 0);
        AfxPumpUntilIdle();
    }
    // Only the key press is sent, without a release. sendEvent delivers it before returning, so
    // the event can live on the stack.
    void Press(Qt::Key key, Qt::KeyboardModifiers modifiers) {
        QKeyEvent press(QEvent::KeyPress, key, modifiers);
        QApplication::sendEvent(m_frame->GetClientWidget(), &press);
        AfxPumpUntilIdle();
    }
    DWORD m_flags = 0;
};

TEST_F(UnitsTest, EachToggleRecordsTheStepOfItsNewStateAndTwiceLeavesTheFlags) {
    const struct {
        UINT command;
        DWORD bit;
        const char *set, *clear;
    } cases[] = {
        {CMainWndUnits::ID_INCH_METRIC, Bitflags::Metric, "Switched To MM", "Switched To IN"},
        {CMainWndUnits::ID_CARTESIAN_POLAR, Bitflags::Polar, "Switched To Polar", "Switched To Cartesian"},
        {CMainWndUnits::ID_DMS_DECIMAL, Bitflags::DMS, "Switched To Deg-Min-Sec", "Switched To Decimal"},
    };
    for (const auto& c : cases) {
        // Starting from a cleared bit fixes the order: the first command must set it and record
        // the set text, the second must clear it and record the clear text.
        systemState.generalFlags.SetBits(c.bit, false);
        // The whole word is kept, so a toggle that disturbed another flag would fail too.
        const DWORD before = systemState.generalFlags.GetWord();
        const size_t steps = StepCount();
        m_frame->SendMessage(WM_COMMAND, c.command);
        EXPECT_TRUE(systemState.generalFlags.TestBits(c.bit)) << c.command;
        m_frame->SendMessage(WM_COMMAND, c.command);
        EXPECT_EQ(systemState.generalFlags.GetWord(), before) << c.command;
        const std::vector<CString> recorded = StepsAfter(steps);
        ASSERT_EQ(recorded.size(), 2u) << c.command;
        // Only the start of the description is compared, so any text after it does not matter.
        EXPECT_EQ(recorded[0].Left(CString(c.set).GetLength()), CString(c.set));
        EXPECT_EQ(recorded[1].Left(CString(c.clear).GetLength()), CString(c.clear));
    }
}

TEST_F(UnitsTest, AfterTheUnitToggleTheDisplayPrecisionIsTheNewUnitsOfTheCurrentColumn) {
    const int column = toleranceColumn;
    toleranceColumn = 2;
    // The two precisions differ, so the result tells which table was read: 2 after the switch to
    // metric, 5 after the switch back.
    metricPrecision[2] = 2;
    inchPrecision[2] = 5;
    systemState.generalFlags.SetBits(Bitflags::Metric, false);
    // The first toggle goes through the key and the second through the command, so both ways are
    // covered.
    Press(Qt::Key_E, Qt::ShiftModifier);
    EXPECT_TRUE(systemState.generalFlags.TestBits(Bitflags::Metric)) << "Shift+E";
    EXPECT_EQ(displayPrecision, 2);
    m_frame->SendMessage(WM_COMMAND, CMainWndUnits::ID_INCH_METRIC);
    EXPECT_EQ(displayPrecision, 5);
    // The column is global and is put back for later tests.
    toleranceColumn = column;
}

TEST_F(UnitsTest, CtrlGThreeAndOkScrollTheResultsListToFeatureThree) {
    AddPoints(40);
    ResultWin& list = m_frame->m_ResultWin;
    ASSERT_GT(list.GetCount(), 40);
    bool opened = false;
    CModalResponderScope scope([&](CModalRequest& request) -> INT_PTR {
        auto* dlg = dynamic_cast<CJumpToFeatureDlg*>(request.window);
        if (!dlg) return IDCANCEL;
        opened = true;
        EXPECT_EQ(Read(dlg, CJumpToFeatureDlg::IDC_LOWEST), CString("1"));
        EXPECT_EQ(Read(dlg, CJumpToFeatureDlg::IDC_HIGHEST), CString("40"));
        Type(dlg, CJumpToFeatureDlg::IDC_NUMBER, "3");
        EXPECT_TRUE(PressCaption(dlg, "OK"));
        return IDCANCEL;
    });
    Press(Qt::Key_G, Qt::ControlModifier);
    // Without this check a key that opened no dialog would show up only as a wrong scroll
    // position.
    ASSERT_TRUE(opened);
    const int top = list.GetTopIndex();
    // The item data of a feature's row is kItemOffset plus the feature number. A feature can have
    // several rows, so the row above must not belong to feature 3 as well; at the very top 0
    // stands in for it.
    EXPECT_EQ(int(list.GetItemData(top)), ResultWin::kItemOffset + 3);
    EXPECT_NE(top > 0 ? int(list.GetItemData(top - 1)) : 0, ResultWin::kItemOffset + 3) << "feature 3's first row";
}

TEST_F(UnitsTest, DuringARunTheJumpOpensTheDialogWithDccAndRunsToAStepWithout) {
    AddPoints(2);
    // Marks a run as active, which is the state in which the jump key behaves differently by DCC;
    // TearDown clears it.
    m_frame->Document().runStatus.Start(1);
    for (const bool dcc : {true, false}) {
        m_frame->Settings().m_bDcc = dcc;
        bool jumpDialog = false, otherDialog = false;
        // Set up anew in each pass with fresh flags. A window other than the jump dialog counts as
        // the other one, and both are cancelled.
        CModalResponderScope scope([&](CModalRequest& request) -> INT_PTR {
            (dynamic_cast<CJumpToFeatureDlg*>(request.window) ? jumpDialog : otherDialog) = true;
            return IDCANCEL;
        });
        Press(Qt::Key_G, Qt::ControlModifier);
        EXPECT_EQ(jumpDialog, dcc) << dcc;
        EXPECT_EQ(otherDialog, !dcc) << "the run asks for the feature to run to";
    }
    m_frame->Settings().m_bDcc = FALSE;
}

TEST_F(UnitsTest, AnEmptyProgramsDialogReadsOneToZeroAndRefusesEveryEntry) {
    // The range shown depends on this count: with no features it runs from 1 to 0, so no number
    // can lie within it.
    ASSERT_EQ(m_frame->Document().featureCount, 0);
    const int top = m_frame->m_ResultWin.GetTopIndex();
    int refused = 0;
    CModalResponderScope scope([&](CModalRequest& request) -> INT_PTR {
        auto* dlg = dynamic_cast<CJumpToFeatureDlg*>(request.window);
        if (!dlg) return IDCANCEL;
        EXPECT_EQ(Read(dlg, CJumpToFeatureDlg::IDC_LOWEST), CString("1"));
        EXPECT_EQ(Read(dlg, CJumpToFeatureDlg::IDC_HIGHEST), CString("0"));
        for (const char* entry : {"1", "0", "-1", "x", ""}) {
            Type(dlg, CJumpToFeatureDlg::IDC_NUMBER, entry);
            // OnOK is called directly, and a result still at 0 means that the entry was refused
            // and the dialog not ended.
            dlg->OnOK();
            if (dlg->m_nResult == 0) ++refused;
        }
        return IDCANCEL;
    });
    m_frame->SendMessage(WM_COMMAND, CMainWndUnits::ID_JUMP_TO_FEATURE);
    // The count starts at 0, so five refusals also prove that the dialog opened.
    EXPECT_EQ(refused, 5);
    EXPECT_EQ(m_frame->m_ResultWin.GetTopIndex(), top);
}

TEST_F(UnitsTest, TheListingShowsEveryFeatureDeletedOnesIncludedAndTheNextRestoresTheList) {
    AddPoints(3);
    ResultWin& list = m_frame->m_ResultWin;
    ent_tp* second = m_frame->GetFeature(2, false, false);
    ASSERT_NE(second, nullptr);
    // The feature is only marked as deleted and stays in the program, so the listing can still
    // find it.
    second->flags.SetBits(Bitflags::Deleted, true);
    m_frame->FillResults(0, 0, 0);
    // Counted after the refill, so this is the normal list that the second command must bring
    // back.
    const int rows = list.GetCount();

    Press(Qt::Key_F12, Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier);
    const size_t steps = StepCount();
    // The listing has one row for each step, unlike the normal list, where a feature can take
    // several.
    ASSERT_EQ(size_t(list.GetCount()), steps);
    int points = 0;
    for (int i = 0; i < list.GetCount(); ++i) {
        CString line;
        list.GetText(i, line);
        EXPECT_EQ(line.Left(10), CString("Position: ")) << i;
        // The closing bracket is part of the search text, so number 1 does not match the row of
        // number 12.
        if (line.Find(FormatString(" [SN:%d] ", int(second->GetUniqueId())).c_str()) >= 0) ++points;
    }
    EXPECT_EQ(points, 1) << "the deleted feature is listed";

    m_frame->SendMessage(WM_COMMAND, CMainWndUnits::ID_FEATURE_LISTING);
    EXPECT_EQ(list.GetCount(), rows);
}

TEST_F(UnitsTest, WhileOutputIsSuppressedTheFeaturesAddNoRows) {
    m_frame->SendMessage(WM_COMMAND, CMainWndUnits::ID_OUTPUT_SUPPRESSION);
    EXPECT_TRUE(m_frame->m_ResultWin.OutputSuppressed());
    // The refill under suppression gives the row count to compare with, before any point exists.
    m_frame->FillResults(0, 0, 0);
    const int suppressed = m_frame->m_ResultWin.GetCount();
    AddPoints(2);
    EXPECT_EQ(m_frame->m_ResultWin.GetCount(), suppressed);
    m_frame->SendMessage(WM_COMMAND, CMainWndUnits::ID_OUTPUT_SUPPRESSION);
    EXPECT_FALSE(m_frame->m_ResultWin.OutputSuppressed());
    // The points added under suppression are still in the program, so a refill after switching it
    // off must bring up their rows.
    m_frame->FillResults(0, 0, 0);
    EXPECT_GT(m_frame->m_ResultWin.GetCount(), suppressed);
}
