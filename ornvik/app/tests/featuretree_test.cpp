// The feature tree on the real main window: its items tick the rows of the results list.
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTest>
#include <QTreeWidget>
#include <functional>
#include "framework/gui/winapp.h"
#include "ornvik/app/featuretreedlg.h"
#include "ornvik/app/mainwndshell.h"
#include "ornvik/model/mainobject.h"
#include "ornvik/results/resultwin.h"
#include "apptest.h"
#include "commanddialog.h"

namespace {
using D = CFeatureTreeDlg;

QTreeWidget* Tree(D& dlg) { return qobject_cast<QTreeWidget*>(dlg.m_tree.GetSafeHwnd()); }

// A click on the check box of the tree's row, as the pointer makes it.
void ClickCheckBox(D& dlg, int row) {
    QTreeWidget* tree = Tree(dlg);
    QTreeWidgetItem* item = tree->topLevelItem(row);
    QStyleOptionViewItem option;
    option.initFrom(tree);
    option.rect = tree->visualItemRect(item);
    option.features |= QStyleOptionViewItem::HasCheckIndicator;
    const QRect box = tree->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, tree);
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, box.center());
}
}  // namespace

class FeatureTreeTest : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        ASSERT_NE(Start(), nullptr);
    }
    void Open(const std::function<void(D&)>& act) {
        EXPECT_TRUE(OnCommandDialog<D>(m_frame, CMainWndShell::ID_FEATURE_TREE, act));
    }
    int SelectedRows() { return m_frame->m_ResultWin.GetSelCount(); }
    int RowOf(int featureNumber) {
        for (int row = 0; row < m_frame->m_ResultWin.GetCount(); ++row)
            if (m_frame->m_ResultWin.GetItemData(row) == DWORD_PTR(ResultWin::kItemOffset + featureNumber)) return row;
        return -1;
    }
};

TEST_F(FeatureTreeTest, AProgramOfStepsOnlyShowsAnEmptyTreeAndAnEmptyProgramNone) {
    ASSERT_FALSE(m_frame->IsProgramEmpty(0)) << "a new inspection holds its header step";
    Open([](D& dlg) {
        EXPECT_TRUE(dlg.m_tree.IsWindowVisible());
        EXPECT_EQ(dlg.m_tree.GetCount(), 0u);
    });
    m_frame->GetProgramObject(1)->DeleteFeatures();
    ASSERT_TRUE(m_frame->IsProgramEmpty(0));
    Open([](D& dlg) { EXPECT_FALSE(dlg.m_tree.IsWindowVisible()); });
}

TEST_F(FeatureTreeTest, TickingAnItemSelectsTheFeaturesRowAndClearingDeselectsIt) {
    AddTestPoint();
    AddTestPoint();
    m_frame->m_ResultWin.FillList(false, 1, false);
    AfxPumpUntilIdle();
    const int second = RowOf(2);
    ASSERT_GE(second, 0);
    Open([&](D& dlg) {
        ASSERT_EQ(dlg.m_tree.GetCount(), 2u);
        EXPECT_EQ(dlg.m_tree.GetItemData(dlg.m_tree.GetNextSiblingItem(dlg.m_tree.GetRootItem())),
                  DWORD_PTR(ResultWin::kItemOffset + 2));
        ClickCheckBox(dlg, 1);
        EXPECT_TRUE(m_frame->m_ResultWin.GetSel(second));
        EXPECT_EQ(SelectedRows(), 1);
        QTreeWidget* tree = Tree(dlg);
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, QPoint(5, tree->viewport()->height() - 3));
        EXPECT_EQ(SelectedRows(), 1) << "a click beside the items";
        ClickCheckBox(dlg, 1);
        EXPECT_FALSE(m_frame->m_ResultWin.GetSel(second));
        EXPECT_EQ(SelectedRows(), 0);

        m_frame->m_ResultWin.ResetContent();  // as when a filter leaves the features out
        ClickCheckBox(dlg, 0);
        EXPECT_EQ(SelectedRows(), 0);
    });
}

TEST_F(FeatureTreeTest, TheDialogReopensWhereAndAsLargeAsItWasClosedAndMaximised) {
    Open([](D& dlg) { dlg.MoveWindow(40, 50, 300, 260); });
    Open([](D& dlg) {
        CRect rect;
        dlg.GetWindowRect(&rect);
        EXPECT_EQ(rect.Width(), 300);
        EXPECT_EQ(rect.Height(), 260);
        dlg.ShowWindow(SW_SHOWMAXIMIZED);
        AfxPumpUntilIdle();
        EXPECT_TRUE(dlg.IsZoomed());
    });
    Open([](D& dlg) { EXPECT_TRUE(dlg.IsZoomed()); });
}
