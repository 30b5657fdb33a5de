#include <gtest/gtest.h>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>
#include <algorithm>
#include <vector>
#include "framework/gui/controls.h"
#include "framework/gui/messages.h"
#include "framework/gui/spinbutton.h"
#include "framework/gui/tests/support/guitest.h"

namespace {
constexpr UINT kEditId = 11, kSpinId = 12;

// The parent: every scroll message and every change of the buddy, in order.
class CSpinHost : public CWnd {
public:
    void OnVScroll(UINT code, UINT pos, CWnd* bar) override {
        seen.push_back(FormatString("v %u %u %d", code, pos, bar ? bar->GetDlgCtrlID() : 0));
    }
    void OnHScroll(UINT code, UINT pos, CWnd*) override { seen.push_back(FormatString("h %u %u", code, pos)); }
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override {
        if (HIWORD(wParam) == EN_CHANGE && LOWORD(wParam) == kEditId) seen.push_back("change");
        return CWnd::OnCommand(wParam, lParam);
    }
    std::vector<CString> seen;
};

class SpinButtonTest : public GuiTest {
protected:
    void SetUp() override {
        GuiTest::SetUp();
        ASSERT_TRUE(host.Create(nullptr, "host", WS_OVERLAPPEDWINDOW, CRect(0, 0, 300, 200), nullptr, 0));
        host.ShowWindow(SW_SHOW);
        ASSERT_TRUE(edit.Create(WS_CHILD | WS_VISIBLE, CRect(10, 10, 110, 30), &host, kEditId));
    }
    void Make(DWORD style, int lower, int upper, int pos) {
        ASSERT_TRUE(spin.Create(WS_CHILD | WS_VISIBLE | style, CRect(200, 100, 216, 120), &host, kSpinId));
        if (!(style & UDS_AUTOBUDDY)) spin.SetBuddy(&edit);
        spin.SetRange32(lower, upper);
        spin.SetPos(pos);
        host.seen.clear();
    }
    // A click on an arrow, as the operator makes it.
    void Press(const char* arrow) {
        auto* button = spin.GetSafeHwnd()->findChild<QToolButton*>(arrow);
        ASSERT_NE(button, nullptr) << arrow;
        QTest::mouseClick(button, Qt::LeftButton);
    }
    QLineEdit* Edit() const { return qobject_cast<QLineEdit*>(edit.GetSafeHwnd()); }
    CString Text() const { return FromQt(Edit()->text()); }
    static CString FromQt(const QString& s) { return CString(s.toUtf8().constData()); }

    CSpinHost host;
    CEdit edit;
    CSpinButtonCtrl spin;
};
}  // namespace

TEST_F(SpinButtonTest, AnArrowStepsTheNumberShowsItInTheBuddyAndTellsTheParent) {
    Make(UDS_SETBUDDYINT | UDS_ALIGNRIGHT, 0, 100, 3);
    EXPECT_EQ(Text(), "3");
    Press("up");
    EXPECT_EQ(spin.GetPos(), 4);
    EXPECT_EQ(Text(), "4");
    EXPECT_EQ(host.seen, (std::vector<CString>{"change", FormatString("v %u 4 %u", SB_THUMBPOSITION, kSpinId),
                                               FormatString("v %u 4 %u", SB_ENDSCROLL, kSpinId)}));
    Press("down");
    Press("down");
    EXPECT_EQ(Text(), "2");
}

TEST_F(SpinButtonTest, StepsStayInTheRangeOrWrap) {
    struct Case {
        const char* name;
        DWORD style;
        int lower, upper, start;
        const char* arrow;
        int presses, expected;
    };
    const Case cases[] = {
        {"held at the top", 0, 0, 5, 4, "up", 3, 5},
        {"held at the bottom", 0, 0, 5, 1, "down", 3, 0},
        {"wraps past the top", UDS_WRAP, 0, 5, 5, "up", 1, 0},
        {"wraps past the bottom", UDS_WRAP, 2, 5, 2, "down", 1, 5},
        {"a range written downwards counts down going up", 0, 10, 0, 4, "up", 2, 2},
        {"a start outside the range is held in it", 0, 0, 100, 250, "down", 1, 99},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        spin.DestroyWindow();
        Make(UDS_SETBUDDYINT | c.style, c.lower, c.upper, c.start);
        for (int i = 0; i < c.presses; ++i) Press(c.arrow);
        EXPECT_EQ(spin.GetPos(), c.expected);
        EXPECT_EQ(Text(), FormatString("%d", c.expected));
        // Every press reaches the parent, also one that leaves the number where it was.
        const CString end = FormatString("v %u ", SB_ENDSCROLL);
        EXPECT_EQ(std::count_if(host.seen.begin(), host.seen.end(), [&](const CString& m) { return m.Find(end.c_str()) == 0; }),
                  c.presses);
    }
}

TEST_F(SpinButtonTest, ANumberTypedIntoTheBuddyIsWhereTheNextStepStarts) {
    Make(UDS_SETBUDDYINT, 0, 100, 3);
    Edit()->setText("40");
    Press("up");
    EXPECT_EQ(Text(), "41");
    Edit()->setText("abc");
    EXPECT_EQ(spin.GetPos(), 41) << "garbage keeps the last position";
    Edit()->setText("500");
    Press("down");
    EXPECT_EQ(Text(), "40") << "a number beyond the range keeps it too";
}

TEST_F(SpinButtonTest, TheAutomaticBuddyIsThePreviousControlAndTheArrowsSitAtItsRight) {
    Make(UDS_AUTOBUDDY | UDS_SETBUDDYINT | UDS_ALIGNRIGHT | UDS_ARROWKEYS, 0, 10, 5);
    EXPECT_EQ(spin.GetBuddy(), &edit);
    const QRect field = edit.GetSafeHwnd()->geometry(), arrows = spin.GetSafeHwnd()->geometry();
    EXPECT_EQ(field.left(), 10);
    EXPECT_EQ(arrows.left(), field.right() + 1);
    EXPECT_EQ(arrows.right(), 109);
    EXPECT_EQ(arrows.height(), field.height());
    QTest::keyClick(Edit(), Qt::Key_Up);
    QTest::keyClick(Edit(), Qt::Key_Up);
    EXPECT_EQ(Text(), "7");
    QTest::keyClick(Edit(), Qt::Key_Down);
    EXPECT_EQ(spin.GetPos(), 6);
}

TEST_F(SpinButtonTest, AHorizontalControlScrollsHorizontallyAndADisabledOneNotAtAll) {
    Make(UDS_HORZ, 0, 10, 5);
    Press("up");
    EXPECT_EQ(spin.GetPos(), 6);
    EXPECT_EQ(host.seen.front(), FormatString("h %u 6", SB_THUMBPOSITION));
    EXPECT_EQ(Text(), "") << "no integer buddy: the text is left alone";
    spin.EnableWindow(FALSE);
    host.seen.clear();
    spin.Step(1);
    EXPECT_EQ(spin.GetPos(), 6);
    EXPECT_TRUE(host.seen.empty());
}
