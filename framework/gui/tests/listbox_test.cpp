#include <gtest/gtest.h>
#include <QListWidget>
#include <QScrollBar>
#include "framework/gui/controls.h"
#include "framework/gui/messages.h"
#include "framework/gui/tests/support/guitest.h"

namespace {
class ListBoxTest : public GuiTest {
protected:
    void SetUp() override {
        GuiTest::SetUp();
        ASSERT_TRUE(host.Create(nullptr, "host", WS_OVERLAPPEDWINDOW, CRect(0, 0, 400, 300), nullptr, 0));
        host.ShowWindow(SW_SHOW);
        ASSERT_TRUE(list.Create(WS_CHILD | WS_VISIBLE | WS_VSCROLL | WS_HSCROLL, CRect(0, 0, 300, 80), &host, 7));
        for (int i = 0; i < 50; ++i) list.AddString(FormatString("line %d", i).c_str());
    }
    QListWidget* Widget() const { return qobject_cast<QListWidget*>(list.GetSafeHwnd()); }

    CWnd host;
    CListBox list;
};
}  // namespace

TEST_F(ListBoxTest, TheTopIndexIsTheFirstVisibleLine) {
    EXPECT_EQ(list.GetTopIndex(), 0);
    EXPECT_EQ(list.SetTopIndex(20), 0);
    EXPECT_EQ(list.GetTopIndex(), 20);
    EXPECT_EQ(list.SetTopIndex(50), LB_ERR);
    EXPECT_EQ(list.GetTopIndex(), 20);
}

TEST_F(ListBoxTest, WithRedrawingOffTheListScrollsWhenItIsSwitchedOn) {
    list.SetRedraw(FALSE);
    EXPECT_FALSE(Widget()->updatesEnabled());
    list.SetTopIndex(30);
    EXPECT_EQ(list.GetTopIndex(), 30);
    EXPECT_EQ(Widget()->verticalScrollBar()->value(), 0) << "not scrolled yet";
    list.SetRedraw(TRUE);
    EXPECT_TRUE(Widget()->updatesEnabled());
    EXPECT_EQ(Widget()->verticalScrollBar()->value(), 30);

    list.SetRedraw(FALSE);
    list.SetTopIndex(40);
    list.ResetContent();
    list.SetRedraw(TRUE);
    EXPECT_EQ(list.GetTopIndex(), 0) << "emptied: the waiting top line is gone";
}

TEST_F(ListBoxTest, TheHorizontalExtentIsTheWidthTheScrollBarReaches) {
    EXPECT_EQ(list.GetHorizontalExtent(), 0);
    list.SetHorizontalExtent(1600);
    EXPECT_EQ(list.GetHorizontalExtent(), 1600);
    Widget()->doItemsLayout();
    EXPECT_GE(Widget()->horizontalScrollBar()->maximum() + Widget()->viewport()->width(), 1600);
}
