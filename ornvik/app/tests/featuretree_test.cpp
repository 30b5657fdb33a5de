// The feature tree on the real main window: its items tick the rows of the results list.
#include <QCoreApplication>
#include <QMouseEvent>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTest>
#include <QTreeWidget>
#include <functional>
#include "framework/gui/winapp.h"
#include "ornvik/app/featuretreedlg.h"
#include "ornvik/app/shellcommands.h"
#include "ornvik/model/mainobject.h"
#include "ornvik/results/resultwin.h"
#include "apptest.h"
#include "commanddialog.h"

namespace {
using D = CFeatureTreeDlg;

// Reaches the Qt widget beneath the tree control, since the tests need its item rectangles and its
// viewport. The result is null if the handle is no QTreeWidget.
QTreeWidget* Tree(D& dlg) { return qobject_cast<QTreeWidget*>(dlg.m_tree.GetSafeHwnd()); }

// A click on the check box of the tree's row, as the pointer makes it.
void ClickCheckBox(D& dlg, int row) {
    QTreeWidget* tree = Tree(dlg);
    QTreeWidgetItem* item = tree->topLevelItem(row);
    QStyleOptionViewItem option;
    option.initFrom(tree);
    option.rect = tree->visualItemRect(item);
    // The style lays out a check box only for an item said to have one; without this flag the
    // rectangle would be empty and the click would miss.
    option.features |= QStyleOptionViewItem::HasCheckIndicator;
    const QRect box = tree->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, tree);
    // Item rectangles are in the viewport's coordinates, and the viewport is the widget that
    // receives the mouse.
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, box.center());
}
// A drag with the left button from one point of the tree to another, as the pointer makes it.
void Drag(QWidget* view, QPoint from, QPoint to) {
    QTest::mousePress(view, Qt::LeftButton, {}, from);
    // Two moves are made: one of 2 pixels up or down towards the target, then one onto the target
    // itself. From y = 50 to y = 10 the pointer passes y = 48 first.
    for (QPoint at : {from + QPoint(0, to.y() > from.y() ? 2 : -2), to}) {
        // A move changes no button, so the fourth argument is NoButton, while the next one says
        // that the left button is held. Without that the tree would see a pointer passing over and
        // no drag.
        QMouseEvent move(QEvent::MouseMove, at, view->mapToGlobal(at), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(view, &move);
    }
    QTest::mouseRelease(view, Qt::LeftButton, {}, to);
}
}  // namespace

class FeatureTreeTest : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        ASSERT_NE(Start(), nullptr);
    }
    // Each call opens the dialog anew by its command and runs act on it, which is what the
    // reopening test builds on.
    void Open(const std::function<void(D&)>& act) {
        EXPECT_TRUE(OnCommandDialog<D>(m_frame, CMainWndShell::ID_FEATURE_TREE, act));
    }
    int SelectedRows() { return m_frame->m_ResultWin.GetSelCount(); }
    // A results row carries kItemOffset plus its feature number as item data, the same value the
    // tree's items carry; this is how item and row are matched. The result is -1 if the feature
    // has no row.
    int RowOf(int featureNumber) {
        for (int row = 0; row < m_frame->m_ResultWin.GetCount(); ++row)
            if (m_frame->m_ResultWin.GetItemData(row) == DWORD_PTR(ResultWin::kItemOffset + featureNumber)) return row;
        return -1;
    }
};

TEST_F(FeatureTreeTest, AProgramOfStepsOnlyShowsAnEmptyTreeAndAnEmptyProgramNone) {
    ASSERT_FALSE(m_frame->Document().IsProgramEmpty(0)) << "a new inspection holds its header step";
    Open([](D& dlg) {
        EXPECT_TRUE(dlg.m_tree.IsWindowVisible());
        EXPECT_EQ(dlg.m_tree.GetCount(), 0u);
    });
    // Without the header step the program counts as empty. The tree is then hidden, whereas with
    // steps but no features it is shown with no items.
    m_frame->Document().GetProgramObject(1)->DeleteFeatures();
    ASSERT_TRUE(m_frame->Document().IsProgramEmpty(0));
    Open([](D& dlg) { EXPECT_FALSE(dlg.m_tree.IsWindowVisible()); });
}

TEST_F(FeatureTreeTest, TickingAnItemSelectsTheFeaturesRowAndClearingDeselectsIt) {
    AddTestPoint();
    AddTestPoint();
    // The list is filled after the points are added, so that the rows to be selected exist before
    // the tree opens.
    m_frame->m_ResultWin.FillList(false, 1, false);
    AfxPumpUntilIdle();
    const int second = RowOf(2);
    ASSERT_GE(second, 0);
    Open([&](D& dlg) {
        ASSERT_EQ(dlg.m_tree.GetCount(), 2u);
        EXPECT_EQ(dlg.m_tree.GetItemData(dlg.m_tree.GetNextSiblingItem(dlg.m_tree.GetRootItem())),
                  DWORD_PTR(ResultWin::kItemOffset + 2));
        // Tree rows count from 0, so row 1 is feature 2.
        ClickCheckBox(dlg, 1);
        EXPECT_TRUE(m_frame->m_ResultWin.GetSel(second));
        EXPECT_EQ(SelectedRows(), 1);
        QTreeWidget* tree = Tree(dlg);
        // Near the lower left corner of the viewport, below the two items: the click must not
        // toggle the last ticked one.
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, QPoint(5, tree->viewport()->height() - 3));
        EXPECT_EQ(SelectedRows(), 1) << "a click beside the items";
        ClickCheckBox(dlg, 1);
        EXPECT_FALSE(m_frame->m_ResultWin.GetSel(second));
        EXPECT_EQ(SelectedRows(), 0);

        m_frame->m_ResultWin.ResetContent();  // as when a filter leaves the features out
        // The item still exists but its feature has no row now; ticking it must select nothing.
        ClickCheckBox(dlg, 0);
        EXPECT_EQ(SelectedRows(), 0);
    });
}

TEST_F(FeatureTreeTest, TheDialogReopensWhereAndAsLargeAsItWasClosedAndMaximised) {
    // The first opening leaves a size, the second finds it and leaves the dialog maximised, and
    // the third finds that. The three calls depend on their order.
    Open([](D& dlg) { dlg.MoveWindow(40, 50, 300, 260); });
    Open([](D& dlg) {
        CRect rect;
        dlg.GetWindowRect(&rect);
        EXPECT_EQ(rect.Width(), 300);
        EXPECT_EQ(rect.Height(), 260);
        dlg.ShowWindow(SW_SHOWMAXIMIZED);
        // Lets the window system's events for the change of state arrive before it is read.
        AfxPumpUntilIdle();
        EXPECT_TRUE(dlg.IsZoomed());
    });
    Open([](D& dlg) { EXPECT_TRUE(dlg.IsZoomed()); });
}

TEST_F(FeatureTreeTest, ADragMarksTheItemUnderThePointerAndMovesNothing) {
    for (int i = 0; i < 3; ++i) AddTestPoint();
    m_frame->m_ResultWin.FillList(false, 1, false);
    AfxPumpUntilIdle();
    Open([&](D& dlg) {
        QTreeWidget* tree = Tree(dlg);
        QWidget* view = tree->viewport();
        auto centre = [tree](int row) { return tree->visualItemRect(tree->topLevelItem(row)).center(); };
        // Reads the item data from the top down, so that two readings are equal only if the items
        // stand in the same order.
        auto order = [&dlg] {
            std::vector<DWORD_PTR> data;
            for (HTREEITEM h = dlg.m_tree.GetRootItem(); h; h = dlg.m_tree.GetNextSiblingItem(h))
                data.push_back(dlg.m_tree.GetItemData(h));
            return data;
        };
        const std::vector<DWORD_PTR> before = order();
        ASSERT_EQ(before.size(), 3u);

        Drag(view, centre(2), centre(0));
        const HTREEITEM first = dlg.m_tree.GetRootItem();
        EXPECT_EQ(dlg.m_tree.GetSelectedItem(), first);
        EXPECT_EQ(dlg.m_tree.GetDropHilightItem(), first);
        EXPECT_EQ(dlg.m_tree.GetItemState(first, TVIS_DROPHILITED), TVIS_DROPHILITED);
        // Starts as TRUE, so that the FALSE expected below can only come from the call.
        BOOL after = TRUE;
        EXPECT_EQ(dlg.m_tree.GetInsertMark(&after), first);
        EXPECT_FALSE(after) << "the mark stands before the item";

        // Ending beside the items clears the selection and the mark.
        Drag(view, centre(1), QPoint(5, view->height() - 3));
        EXPECT_EQ(dlg.m_tree.GetSelectedItem(), nullptr);
        EXPECT_EQ(dlg.m_tree.GetInsertMark(), nullptr);

        EXPECT_EQ(order(), before) << "nothing moves";
        // The drags begin and end on items that have check boxes, so a press or release taken for
        // a click could have ticked one.
        for (HTREEITEM h = dlg.m_tree.GetRootItem(); h; h = dlg.m_tree.GetNextSiblingItem(h))
            EXPECT_FALSE(dlg.m_tree.GetCheck(h)) << "a drag ticks nothing";
        EXPECT_EQ(SelectedRows(), 0) << "and selects no results row";
    });
}
