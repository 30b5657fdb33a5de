#include <gtest/gtest.h>
#include "framework/gui/treectrl.h"
#include "framework/gui/wnd.h"
#include "framework/gui/tests/support/guitest.h"

namespace {
constexpr UINT IDC_TREE = 5200;

class CTreeHost : public CWnd {
public:
    std::vector<std::pair<LPARAM, LPARAM>> m_selections;  // old, new item data
    std::vector<LPARAM> m_deleted;

protected:
    void OnSelChanged(NMHDR* header, LRESULT*) {
        auto* nm = reinterpret_cast<NMTREEVIEW*>(header);
        m_selections.emplace_back(nm->itemOld.lParam, nm->itemNew.lParam);
    }
    void OnDeleteItem(NMHDR* header, LRESULT*) {
        m_deleted.push_back(reinterpret_cast<NMTREEVIEW*>(header)->itemOld.lParam);
    }
    DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(CTreeHost, CWnd)
    ON_NOTIFY(TVN_SELCHANGED, IDC_TREE, OnSelChanged)
    ON_NOTIFY(TVN_DELETEITEM, IDC_TREE, OnDeleteItem)
END_MESSAGE_MAP()

int CALLBACK ByData(LPARAM a, LPARAM b, LPARAM) { return int(a - b); }

class TreeCtrlTest : public GuiTest {
protected:
    void SetUp() override {
        GuiTest::SetUp();
        ASSERT_TRUE(host.Create(nullptr, "host", WS_OVERLAPPEDWINDOW, CRect(0, 0, 300, 300), nullptr, 0));
        ASSERT_TRUE(tree.Create(WS_CHILD | WS_VISIBLE | TVS_HASLINES | TVS_LINESATROOT, CRect(0, 0, 280, 280), &host,
                                IDC_TREE));
    }
    HTREEITEM Insert(const char* text, LPARAM data, HTREEITEM parent = TVI_ROOT, UINT state = 0) {
        return tree.InsertItem(TVIF_TEXT | TVIF_PARAM | TVIF_STATE, text, 0, 0, state, state, data, parent, TVI_LAST);
    }
    std::vector<CString> Children(HTREEITEM parent) {
        std::vector<CString> out;
        for (HTREEITEM h = tree.GetChildItem(parent); h; h = tree.GetNextSiblingItem(h))
            out.push_back(tree.GetItemText(h));
        return out;
    }
    CTreeHost host;
    CTreeCtrl tree;
};
}  // namespace

TEST_F(TreeCtrlTest, ItemsKeepTheirOrderDataAndBoldState) {
    HTREEITEM features = Insert("Features", 1, TVI_ROOT, TVIS_BOLD);
    HTREEITEM plane = Insert("Plane 1", 1000001, features);
    Insert("Circle 2", 1000002, features);
    HTREEITEM loose = Insert("Loose", 9, nullptr);
    EXPECT_EQ(tree.GetRootItem(), features);
    EXPECT_EQ(tree.GetNextSiblingItem(features), loose);
    EXPECT_EQ(tree.GetParentItem(plane), features);
    EXPECT_EQ(Children(features), (std::vector<CString>{"Plane 1", "Circle 2"}));
    EXPECT_EQ(tree.GetItemData(plane), 1000001u);
    EXPECT_EQ(tree.GetItemState(features, TVIS_BOLD), TVIS_BOLD);
    EXPECT_EQ(tree.GetItemState(plane, TVIS_BOLD), 0u);
    EXPECT_EQ(tree.GetCount(), 4u);
    EXPECT_TRUE(tree.ItemHasChildren(features));
    EXPECT_FALSE(tree.ItemHasChildren(plane));

    tree.InsertItem("Axis", features, TVI_FIRST);
    tree.InsertItem("Cone", features, TVI_SORT);
    EXPECT_EQ(Children(features), (std::vector<CString>{"Axis", "Cone", "Plane 1", "Circle 2"}));
    tree.SortChildren(features);
    EXPECT_EQ(Children(features), (std::vector<CString>{"Axis", "Circle 2", "Cone", "Plane 1"}));
    tree.SetItemData(tree.GetChildItem(features), 1000009);
    TVSORTCB sort;
    sort.hParent = features;
    sort.lpfnCompare = &ByData;
    tree.SortChildrenCB(&sort);
    EXPECT_EQ(Children(features), (std::vector<CString>{"Cone", "Plane 1", "Circle 2", "Axis"}));

    EXPECT_TRUE(tree.Expand(features, TVE_EXPAND));
    EXPECT_EQ(tree.GetItemState(features, TVIS_EXPANDED), TVIS_EXPANDED);
}

TEST_F(TreeCtrlTest, SelectionAndDeletionNotifyTheParent) {
    HTREEITEM a = Insert("A", 1);
    HTREEITEM b = Insert("B", 2);
    Insert("B1", 21, b);
    tree.SelectItem(a);
    tree.SelectItem(b);
    EXPECT_EQ(tree.GetSelectedItem(), b);
    EXPECT_EQ(host.m_selections.back(), std::make_pair(LPARAM(1), LPARAM(2)));
    EXPECT_TRUE(tree.DeleteItem(b));
    EXPECT_EQ(host.m_deleted, (std::vector<LPARAM>{21, 2}));
    EXPECT_EQ(tree.GetCount(), 1u);
    tree.DeleteAllItems();
    EXPECT_EQ(tree.GetCount(), 0u);
    EXPECT_EQ(tree.GetRootItem(), nullptr);
}
