/*
 * Tests GenMsgBox, a message box that lets the program go on while it shows, with a progress bar
 * and an optional automatic close. Only one box exists at a time, reached through Current. The
 * fixture puts the clock under manual control, so time passes only through AdvanceClock.
 */
#include <QProgressBar>
#include "framework/core/clock.h"
#include "framework/core/stringtable.h"
#include "ornvik/ui/genmsgbox.h"
#include "uitest.h"

namespace {
class GenMsgBoxTest : public GuiTest {
protected:
    void SetUp() override {
        GuiTest::SetUp();
        CClock::SetManual(true);
    }
    void TearDown() override {
        // The current box is shared by all tests, so one left open by a failed test must not reach
        // the next.
        GenMsgBox::CloseCurrent();
        GuiTest::TearDown();
    }
    static CString Text(int id) {
        CString text;
        GenMsgBox::Current()->GetDlgItemText(id, text);
        return text;
    }
};

// 544 and 2482 are two-line texts of the string table.
TEST_F(GenMsgBoxTest, OpensWithoutFocusAndShowsItsTexts) {
    GenMsgBox* box = GenMsgBox::Open(nullptr, 544, 0, FALSE, FALSE);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(GenMsgBox::Current(), box);
    EXPECT_TRUE(box->IsWindowVisible());
    EXPECT_TRUE(box->GetSafeHwnd()->testAttribute(Qt::WA_ShowWithoutActivating));
    EXPECT_TRUE(box->GetSafeHwnd()->windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(Text(GenMsgBox::IDC_MESSAGE), AfxLoadString(544));
    EXPECT_EQ(Text(GenMsgBox::IDC_STATUS), "");

    // An empty text or id 0 leaves the message as it is. For the status, id 0 clears the line.
    box->SetText("", "Step 2");
    EXPECT_EQ(Text(GenMsgBox::IDC_MESSAGE), AfxLoadString(544));
    EXPECT_EQ(Text(GenMsgBox::IDC_STATUS), "Step 2");
    // The cast picks the overload that takes an id; a plain 0 could also stand for a null pointer.
    box->SetText("Counting", UINT(0));
    EXPECT_EQ(Text(GenMsgBox::IDC_MESSAGE), "Counting");
    EXPECT_EQ(Text(GenMsgBox::IDC_STATUS), "");
    box->SetText(UINT(0), "Done");
    EXPECT_EQ(Text(GenMsgBox::IDC_MESSAGE), "Counting");
    box->SetText(2482, "");
    EXPECT_EQ(Text(GenMsgBox::IDC_MESSAGE), AfxLoadString(2482));

    // Without auto-close the box stays until its owner closes it; closing twice is harmless.
    AdvanceClock(6000, 50);
    ASSERT_EQ(GenMsgBox::Current(), box);
    EXPECT_EQ(box->GetProgress().GetPos(), 0);
    box->Close();
    EXPECT_EQ(GenMsgBox::Current(), nullptr);
    GenMsgBox::CloseCurrent();
}

TEST_F(GenMsgBoxTest, AutoCloseRunsTheBarForFiveSeconds) {
    GenMsgBox* box = GenMsgBox::Open(nullptr, 544, 544, TRUE, TRUE);
    ASSERT_NE(box, nullptr);
    auto* bar = qobject_cast<QProgressBar*>(box->GetProgress().GetSafeHwnd());
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->maximum(), 5000);
    AdvanceClock(1000, 50);
    // The bar runs one step behind the clock: the first of the 20 steps only starts the count,
    // leaving 19 * 50 = 950.
    EXPECT_EQ(box->GetProgress().GetPos(), 950);
    AdvanceClock(4000, 50);
    ASSERT_EQ(GenMsgBox::Current(), box);
    EXPECT_EQ(box->GetElapsed(), 4950.0);
    // This step brings the count from 4950 to the full 5000, and the box closes. The pointer must
    // not be used after it.
    AdvanceClock(50, 50);
    EXPECT_EQ(GenMsgBox::Current(), nullptr);
}

TEST_F(GenMsgBoxTest, ASecondBoxReplacesTheFirst) {
    GenMsgBox::Open(nullptr, 544, 0, FALSE, TRUE);
    AdvanceClock(2000, 50);
    GenMsgBox* second = GenMsgBox::Open(nullptr, 2482, 0, FALSE, TRUE);
    ASSERT_EQ(GenMsgBox::Current(), second);
    EXPECT_EQ(Text(GenMsgBox::IDC_MESSAGE), AfxLoadString(2482));
    EXPECT_EQ(second->GetElapsed(), 0.0);
    // The first box's timer went with it: the second lives its own five seconds.
    AdvanceClock(4000, 50);
    EXPECT_EQ(GenMsgBox::Current(), second);
    AdvanceClock(1100, 50);
    EXPECT_EQ(GenMsgBox::Current(), nullptr);
}
}  // namespace
