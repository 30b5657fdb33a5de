/*
 * Checks that a list box scrolls by whole lines and that the line it reports, the line it draws
 * and the line a click picks are the same one. The fixture shows a list of fifty lines in a box
 * too low for them, and its helpers measure the Qt widget, so expected values follow the font in
 * use. Some tests go through the list box's own calls and compare scroll bar, item rectangles or
 * painted pixels; the last one sets a plain Qt list beside it and requires the same picture and
 * the same movement.
 */
#include <gtest/gtest.h>
#include <algorithm>
#include <QImage>
#include <QListWidget>
#include <QScrollBar>
#include <QTest>
#include "framework/gui/controls.h"
#include "framework/gui/messages.h"
#include "framework/gui/winapp.h"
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
    // Measured on the first line and used for all of them, so the list must not be empty and its
    // lines must be equally high.
    int LineHeight() const { return Widget()->visualItemRect(Widget()->item(0)).height(); }
    // The division drops a line that is only partly visible at the bottom.
    int LinesShown() const { return Widget()->viewport()->height() / LineHeight(); }
    // A click in the middle of the shown line, counted from the top of the view.
    void ClickShownLine(int shown, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::mouseClick(Widget()->viewport(), Qt::LeftButton, modifiers,
                          QPoint(40, shown * LineHeight() + LineHeight() / 2));
    }

    CWnd host;
    CListBox list;
};
}  // namespace

TEST_F(ListBoxTest, TheTopIndexIsTheFirstVisibleLine) {
    EXPECT_EQ(list.GetTopIndex(), 0);
    // The result is 0 for success, not the previous top line.
    EXPECT_EQ(list.SetTopIndex(20), 0);
    EXPECT_EQ(list.GetTopIndex(), 20);
    // The lines run from 0 to 49, so 50 is refused and the position stays at 20.
    EXPECT_EQ(list.SetTopIndex(50), LB_ERR);
    EXPECT_EQ(list.GetTopIndex(), 20);
}

TEST_F(ListBoxTest, WithRedrawingOffTheListScrollsWhenItIsSwitchedOn) {
    list.SetRedraw(FALSE);
    EXPECT_FALSE(Widget()->updatesEnabled());
    // While redrawing is off the wish is only remembered: GetTopIndex already answers 30, but the
    // scroll bar has not moved.
    list.SetTopIndex(30);
    EXPECT_EQ(list.GetTopIndex(), 30);
    EXPECT_EQ(Widget()->verticalScrollBar()->value(), 0) << "not scrolled yet";
    list.SetRedraw(TRUE);
    EXPECT_TRUE(Widget()->updatesEnabled());
    // The scroll bar counts lines, not pixels, so its value equals the top index.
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
    // Lays the lines out at once, so that the scroll range read below takes the new extent into
    // account.
    Widget()->doItemsLayout();
    // The furthest scroll position plus the visible width is the width a user can reach.
    EXPECT_GE(Widget()->horizontalScrollBar()->maximum() + Widget()->viewport()->width(), 1600);
}

TEST_F(ListBoxTest, AClickPicksTheLineUnderTheMouseWhereverTheListIsScrolled) {
    ASSERT_GT(LineHeight(), 0);
    ASSERT_GE(LinesShown(), 2);
    const struct {
        int top, shown;
    } cases[] = {{0, 0}, {0, 1}, {20, 1}, {50 - LinesShown(), LinesShown() - 1}};
    for (const auto& c : cases) {
        list.SetTopIndex(c.top);
        ClickShownLine(c.shown);
        EXPECT_EQ(list.GetCurSel(), c.top + c.shown) << "top " << c.top;
        const QRect line = Widget()->visualItemRect(Widget()->item(c.top + c.shown));
        EXPECT_EQ(line.top(), c.shown * LineHeight());
        // The same point must lead back to the same item, so drawing and hit testing agree.
        EXPECT_EQ(Widget()->itemAt(line.center()), Widget()->item(c.top + c.shown));
    }
    list.SetTopIndex(50 - LinesShown());
    EXPECT_EQ(list.GetTopIndex(), 50 - LinesShown()) << "the last line fits at the bottom";
}

TEST_F(ListBoxTest, AShiftClickPicksTheLinesBetween) {
    CListBox extended;
    ASSERT_TRUE(extended.Create(WS_CHILD | WS_VISIBLE | WS_VSCROLL | LBS_EXTENDEDSEL, CRect(0, 100, 300, 280), &host, 8));
    for (int i = 0; i < 20; ++i) extended.AddString(FormatString("line %d", i).c_str());
    auto* widget = qobject_cast<QListWidget*>(extended.GetSafeHwnd());
    const int height = widget->visualItemRect(widget->item(0)).height();
    extended.SetTopIndex(3);
    QTest::mouseClick(widget->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(40, height / 2));
    QTest::mouseClick(widget->viewport(), Qt::LeftButton, Qt::ShiftModifier, QPoint(40, 3 * height + height / 2));
    EXPECT_EQ(extended.GetSelCount(), 4);
    EXPECT_EQ(extended.GetSel(2), 0);
    EXPECT_EQ(extended.GetSel(3), 1);
    EXPECT_EQ(extended.GetSel(6), 1);
    EXPECT_EQ(extended.GetSel(7), 0);
}

TEST_F(ListBoxTest, LinesAddedBelowAScrolledListShowAtTheirPlace) {
    list.SetTopIndex(40);
    for (int i = 50; i < 100; ++i) list.AddString(FormatString("line %d", i).c_str());
    AfxPumpUntilIdle();
    // Lines added at the end must not move the view.
    EXPECT_EQ(list.GetTopIndex(), 40);
    EXPECT_EQ(Widget()->verticalScrollBar()->maximum(), 100 - LinesShown());
    list.SetTopIndex(95);
    list.SetCurSel(96);
    AfxPumpUntilIdle();
    EXPECT_EQ(Widget()->visualItemRect(Widget()->item(95)).top(), 0);

    const QImage shown = Widget()->viewport()->grab().toImage();
    // Close to the right edge, where the short texts do not reach, so the pixel there gives the
    // background of its row.
    const int right = shown.width() - 3;
    // Scans the middle of the line from the left; one pixel that differs from the background
    // counts as text.
    const auto rowHasInk = [&](int shownLine) {
        const int y = shownLine * LineHeight() + LineHeight() / 2;
        const QRgb background = shown.pixel(right, y);
        for (int x = 0; x < right; ++x)
            if (shown.pixel(x, y) != background) return true;
        return false;
    };
    EXPECT_TRUE(rowHasInk(0)) << "line 95 is painted";
    EXPECT_TRUE(rowHasInk(1)) << "line 96 is painted";
    // Both samples come from the text-free right side, so a difference there is the highlight and
    // not the lettering.
    EXPECT_NE(shown.pixel(right, LineHeight() + LineHeight() / 2), shown.pixel(right, LineHeight() / 2))
        << "the picked line 96 is highlighted across the row, line 95 is not";
}

TEST_F(ListBoxTest, ABiggerFontMakesTallerLinesThatClicksAndScrollingFollow) {
    const int before = LineHeight();
    QFont font = Widget()->font();
    font.setPointSize(font.pointSize() * 2);
    Widget()->setFont(font);
    // Lets the widget take in the new font before its lines are measured again.
    AfxPumpUntilIdle();
    ASSERT_GT(LineHeight(), before);
    // Fewer lines fit now, so the range has to grow with the line height.
    EXPECT_EQ(Widget()->verticalScrollBar()->maximum(), 50 - LinesShown());
    list.SetTopIndex(30);
    ClickShownLine(LinesShown() - 1);
    EXPECT_EQ(list.GetCurSel(), 30 + LinesShown() - 1);
}

TEST_F(ListBoxTest, ItShowsAndMovesAsQtsOwnListLayoutDoes) {
    // Qt's list, set up as the list box sets up its widget, beside the list box.
    QListWidget qtList(host.GetSafeHwnd());
    qtList.setGeometry(Widget()->geometry());
    qtList.setUniformItemSizes(true);
    qtList.setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    qtList.setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    for (int i = 0; i < 50; ++i) qtList.addItem(QString::asprintf("line %d", i));
    qtList.show();
    // Both measure lines with the list box's delegate, which makes them as wide as the extent.
    list.SetHorizontalExtent(600);
    // The view does not take ownership of a delegate. The Qt list is local and goes before the
    // fixture's list box, so the shared delegate outlives its use.
    qtList.setItemDelegate(Widget()->itemDelegate());
    for (QListWidget* view : {Widget(), &qtList}) {
        // Both lists get the same disabled line and the same current line before they are
        // compared.
        view->item(22)->setFlags(view->item(22)->flags() & ~Qt::ItemIsEnabled);
        view->setCurrentRow(23);
    }
    // The ranges have to be up to date first: a scroll bar clamps a value beyond its maximum, and
    // the positions set next would be lost.
    AfxPumpUntilIdle();
    for (QListWidget* view : {Widget(), &qtList}) {
        view->verticalScrollBar()->setValue(20);
        view->horizontalScrollBar()->setValue(30);
    }
    AfxPumpUntilIdle();
    EXPECT_EQ(Widget()->horizontalScrollBar()->maximum(), qtList.horizontalScrollBar()->maximum());
    EXPECT_EQ(Widget()->horizontalScrollBar()->value(), 30);
    // Pictures of different size could never be equal, so the test stops here if the views differ.
    ASSERT_EQ(Widget()->viewport()->size(), qtList.viewport()->size());
    EXPECT_EQ(Widget()->verticalScrollBar()->maximum(), qtList.verticalScrollBar()->maximum());
    EXPECT_EQ(Widget()->visualItemRect(Widget()->item(24)), qtList.visualItemRect(qtList.item(24)));
    // Only one widget can have the focus, so it is set just before each picture is taken, and the
    // events are handled before the grab.
    const auto shown = [](QListWidget* view, bool focused) {
        if (focused)
            view->setFocus();
        else
            view->clearFocus();
        AfxPumpUntilIdle();
        return view->viewport()->grab().toImage();
    };
    for (bool focused : {false, true})
        EXPECT_EQ(shown(Widget(), focused), shown(&qtList, focused)) << "focused " << focused;
    // Down after End and Up after Home try to move past both ends of the list, where neither view
    // may behave differently from the other.
    for (Qt::Key key : {Qt::Key_PageDown, Qt::Key_PageDown, Qt::Key_Down, Qt::Key_Up, Qt::Key_PageUp, Qt::Key_End,
                        Qt::Key_Down, Qt::Key_PageUp, Qt::Key_Home, Qt::Key_Up, Qt::Key_PageDown}) {
        for (QListWidget* view : {Widget(), &qtList}) QTest::keyClick(view, key);
        EXPECT_EQ(Widget()->currentRow(), qtList.currentRow()) << "key " << int(key);
        EXPECT_EQ(Widget()->verticalScrollBar()->value(), qtList.verticalScrollBar()->value()) << "key " << int(key);
    }
}
