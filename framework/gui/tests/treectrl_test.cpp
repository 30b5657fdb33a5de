/*
 * Tests the tree control through a host window that receives its notifications as a parent would.
 * CTreeHost writes down what it is told and gives the answers a test has set; the fixture creates
 * the host and then a tree inside it, and the tests compare the tree's items and the host's
 * records after each step. The records are not cleared within a test, so later checks look at the
 * last entries or at the whole history. Tests of check boxes make a second tree under the next
 * control id, from which the host takes the key notices alone.
 */
#include <gtest/gtest.h>
#include <QLineEdit>
#include <QTest>
#include <QTreeWidget>
#include <functional>
#include "framework/gui/keyboard.h"
#include "framework/gui/treectrl.h"
#include "framework/gui/winapp.h"
#include "framework/gui/wnd.h"
#include "framework/gui/tests/support/guitest.h"

namespace {
constexpr UINT IDC_TREE = 5200;

class CTreeHost : public CWnd {
public:
    // Item data serves as identity in the records, because a number can still be compared after
    // its item is deleted.
    std::vector<std::pair<LPARAM, LPARAM>> m_selections;  // old, new item data
    std::vector<LPARAM> m_deleted;
    // "expanding 7", "expanded 7": the item's data
    std::vector<CString> m_expansions;
    // Called from the expanding notice with the item that needs its children; left empty, no item
    // gets any.
    std::function<void(HTREEITEM)> m_makeChildren;
    // "begin 7", "end 7 Text" or "end 7 (cancelled)"; the answers to give.
    std::vector<CString> m_labelEdits;
    // The two answers have opposite senses: nonzero refuses the start of an edit, but accepts the
    // text at its end. The defaults let both happen.
    LRESULT m_refuseBegin = 0, m_acceptEnd = 1;
    // The keys, each with the check box of the selected item as it stood when the key came.
    std::vector<std::pair<WORD, bool>> m_keys;

protected:
    void OnSelChanged(NMHDR* header, LRESULT*) {
        auto* nm = reinterpret_cast<NMTREEVIEW*>(header);
        m_selections.emplace_back(nm->itemOld.lParam, nm->itemNew.lParam);
    }
    void OnDeleteItem(NMHDR* header, LRESULT*) {
        auto* nm = reinterpret_cast<NMTREEVIEW*>(header);
        m_deleted.push_back(nm->itemOld.lParam);
        // The deleted item is asked for its children within its own notice, so the tree has to
        // cope with a call on an item that is going away.
        static_cast<CTreeCtrl*>(header->hwndFrom)->GetChildItem(nm->itemOld.hItem);  // as a cleanup might
    }
    void OnItemExpanding(NMHDR* header, LRESULT*) {
        auto* nm = reinterpret_cast<NMTREEVIEW*>(header);
        m_expansions.push_back(FormatString("expanding %ld", long(nm->itemNew.lParam)));
        // The notice is recorded before the children are made, so requests set off while filling
        // come later in the list.
        if (m_makeChildren) m_makeChildren(nm->itemNew.hItem);
    }
    void OnItemExpanded(NMHDR* header, LRESULT*) {
        auto* nm = reinterpret_cast<NMTREEVIEW*>(header);
        // Collapsing sends this notice too; it is left out so that the records tell of openings
        // alone.
        if (nm->action == TVE_EXPAND) m_expansions.push_back(FormatString("expanded %ld", long(nm->itemNew.lParam)));
    }
    void OnBeginLabelEdit(NMHDR* header, LRESULT* result) {
        auto* nm = reinterpret_cast<NMTVDISPINFO*>(header);
        m_labelEdits.push_back(FormatString("begin %ld", long(nm->item.lParam)));
        *result = m_refuseBegin;
    }
    void OnEndLabelEdit(NMHDR* header, LRESULT* result) {
        auto* nm = reinterpret_cast<NMTVDISPINFO*>(header);
        // A null text is how the notice tells of a cancelled edit, and it must not reach the %s.
        m_labelEdits.push_back(FormatString("end %ld %s", long(nm->item.lParam),
                                            nm->item.pszText ? nm->item.pszText : "(cancelled)"));
        *result = m_acceptEnd;
    }
    void OnKeyDown(NMHDR* header, LRESULT*) {
        auto* tree = static_cast<CTreeCtrl*>(header->hwndFrom);
        HTREEITEM selected = tree->GetSelectedItem();
        // With nothing selected the box counts as unticked, and the tree is not asked about a null
        // item.
        m_keys.emplace_back(reinterpret_cast<NMTVKEYDOWN*>(header)->wVKey, selected && tree->GetCheck(selected));
    }
    DECLARE_MESSAGE_MAP()
};
// The entries go by control id. The trees with check boxes use IDC_TREE + 1, so their selections
// and deletions do not mix with the records of the main tree.
BEGIN_MESSAGE_MAP(CTreeHost, CWnd)
    ON_NOTIFY(TVN_KEYDOWN, IDC_TREE + 1, OnKeyDown)
    ON_NOTIFY(TVN_BEGINLABELEDIT, IDC_TREE, OnBeginLabelEdit)
    ON_NOTIFY(TVN_ENDLABELEDIT, IDC_TREE, OnEndLabelEdit)
    ON_NOTIFY(TVN_SELCHANGED, IDC_TREE, OnSelChanged)
    ON_NOTIFY(TVN_DELETEITEM, IDC_TREE, OnDeleteItem)
    ON_NOTIFY(TVN_ITEMEXPANDING, IDC_TREE, OnItemExpanding)
    ON_NOTIFY(TVN_ITEMEXPANDED, IDC_TREE, OnItemExpanded)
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
        // The state is passed as its own mask as well: exactly the bits given are set, and 0 sets
        // none.
        return tree.InsertItem(TVIF_TEXT | TVIF_PARAM | TVIF_STATE, text, 0, 0, state, state, data, parent, TVI_LAST);
    }
    // An item without children yet, which gets them when they are needed.
    HTREEITEM InsertLater(const char* text, LPARAM data, HTREEITEM parent = TVI_ROOT) {
        TVINSERTSTRUCT insert;
        insert.hParent = parent;
        insert.hInsertAfter = TVI_LAST;
        insert.item.mask = TVIF_TEXT | TVIF_PARAM | TVIF_CHILDREN;
        insert.item.pszText = const_cast<char*>(text);
        insert.item.lParam = data;
        // A count of 1 promises children while none is inserted; the tree is to ask for them
        // through the expanding notice.
        insert.item.cChildren = 1;
        return tree.InsertItem(&insert);
    }
    std::vector<CString> Children(HTREEITEM parent) {
        std::vector<CString> out;
        // Reading the first child counts as needing the children, so this call can itself make the
        // tree ask the host for them.
        for (HTREEITEM h = tree.GetChildItem(parent); h; h = tree.GetNextSiblingItem(h))
            out.push_back(tree.GetItemText(h));
        return out;
    }
    // Declared before the tree and so destroyed after it: the host is still there for notices sent
    // while the tree goes.
    CTreeHost host;
    CTreeCtrl tree;
};
}  // namespace

TEST_F(TreeCtrlTest, ItemsKeepTheirOrderDataAndBoldState) {
    HTREEITEM features = Insert("Features", 1, TVI_ROOT, TVIS_BOLD);
    HTREEITEM plane = Insert("Plane 1", 1000001, features);
    Insert("Circle 2", 1000002, features);
    // A null parent means the top level, just as TVI_ROOT does.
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
    // A sorted insert finds a place without reordering the rest: "Cone" goes before "Plane 1", the
    // first text that sorts after it, although "Circle 2" stays out of order at the end.
    tree.InsertItem("Cone", features, TVI_SORT);
    EXPECT_EQ(Children(features), (std::vector<CString>{"Axis", "Cone", "Plane 1", "Circle 2"}));
    tree.SortChildren(features);
    EXPECT_EQ(Children(features), (std::vector<CString>{"Axis", "Circle 2", "Cone", "Plane 1"}));
    // With this data "Axis" moves from first by text to last by number, so the two kinds of
    // sorting cannot be confused. "Cone" was inserted without data and is expected first.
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
    // The child's notice comes before its parent's, although the call named the parent alone.
    EXPECT_EQ(host.m_deleted, (std::vector<LPARAM>{21, 2}));
    EXPECT_EQ(tree.GetCount(), 1u);
    tree.DeleteAllItems();
    EXPECT_EQ(tree.GetCount(), 0u);
    EXPECT_EQ(tree.GetRootItem(), nullptr);
}

TEST_F(TreeCtrlTest, ChildrenPutOffAreMadeOnceWhenFirstNeeded) {
    // Item 1 gets two children, the first of which waits for its own; item 2 turns out to have none.
    host.m_makeChildren = [this](HTREEITEM item) {
        const LPARAM data = LPARAM(tree.GetItemData(item));
        // Looking for children inside the handler must find none and must not ask the handler
        // again, which would go round without end.
        ASSERT_EQ(tree.GetChildItem(item), nullptr) << "the handler may look before it fills";
        if (data == 1) {
            InsertLater("1a", 11, item);
            Insert("1b", 12, item);
        } else if (data == 11 || data == 4) {
            Insert("child", data * 10 + 1, item);
        }
    };
    HTREEITEM one = InsertLater("One", 1);
    HTREEITEM two = InsertLater("Two", 2);
    EXPECT_TRUE(tree.ItemHasChildren(one));
    EXPECT_TRUE(host.m_expansions.empty()) << "asking whether it has children makes none";

    EXPECT_EQ(Children(one), (std::vector<CString>{"1a", "1b"}));
    // The second reading finds the children already made, so the host still has one request. No
    // "expanded" is recorded, because reading the children does not open the item.
    EXPECT_EQ(Children(one), (std::vector<CString>{"1a", "1b"}));
    EXPECT_EQ(host.m_expansions, (std::vector<CString>{"expanding 1"}));

    auto* view = static_cast<QTreeWidget*>(tree.GetSafeHwnd());
    // Item 1 of the view is "Two". Opening it through Qt's own widget has to send the same pair of
    // notices as the control's Expand.
    view->expandItem(view->topLevelItem(1));  // as a click on its button
    EXPECT_EQ(host.m_expansions.back(), "expanded 2");
    EXPECT_EQ(host.m_expansions[host.m_expansions.size() - 2], "expanding 2");
    // The handler made nothing for "Two", so the promise given at its insertion is withdrawn, here
    // and in the children count read below.
    EXPECT_FALSE(tree.ItemHasChildren(two));
    TVITEM tv;
    tv.mask = TVIF_HANDLE | TVIF_CHILDREN;
    tv.hItem = two;
    ASSERT_TRUE(tree.GetItem(&tv));
    EXPECT_EQ(tv.cChildren, 0);

    // One, 1a, 1b and Two make four; counting also asks for the children of 1a, whose "child" is
    // the fifth. The next check sees that request as "expanding 11".
    EXPECT_EQ(tree.GetCount(), 5u) << "the count takes in the children still to be made";
    EXPECT_EQ(host.m_expansions.back(), "expanding 11");
    EXPECT_EQ(Children(tree.GetChildItem(one)), (std::vector<CString>{"child"}));

    HTREEITEM three = InsertLater("Three", 3);
    // Inserting below an item still waiting for its children asks for them first, so that a later
    // fill cannot put them after the new one.
    tree.InsertItem("3z", three, TVI_LAST);
    EXPECT_EQ(host.m_expansions.back(), "expanding 3") << "its own children come before an inserted one";
    HTREEITEM four = InsertLater("Four", 4);
    EXPECT_TRUE(tree.Expand(four, TVE_EXPAND));
    EXPECT_EQ(host.m_expansions.back(), "expanded 4");
    EXPECT_EQ(host.m_expansions[host.m_expansions.size() - 2], "expanding 4");
    EXPECT_EQ(Children(four), (std::vector<CString>{"child"}));

    // Shown because the check below needs real item rectangles, which depend on the view being
    // laid out.
    host.ShowWindow(SW_SHOW);
    // Data 4 is used a second time because the handler makes a child for it.
    InsertLater("Five", 4);
    QTreeWidgetItem* five = view->topLevelItem(view->topLevelItemCount() - 1);
    view->expandItem(five);
    AfxPumpUntilIdle();
    ASSERT_EQ(five->childCount(), 1);
    EXPECT_GT(view->visualItemRect(five->child(0)).height(), 0) << "made on a click, shown at once";

    InsertLater("Six", 6);
    // "Six" is still waiting for its children here, so a tree that walked into it while deleting
    // would add a request.
    const size_t asked = host.m_expansions.size();
    tree.DeleteAllItems();
    EXPECT_EQ(host.m_expansions.size(), asked) << "nothing is made for an item on its way out";
}

TEST_F(TreeCtrlTest, CheckBoxesStayAfterTheTreeIsEmptied) {
    CTreeCtrl checks;
    ASSERT_TRUE(checks.Create(WS_CHILD | WS_VISIBLE | TVS_CHECKBOXES, CRect(0, 0, 100, 100), &host, IDC_TREE + 1));
    HTREEITEM a = checks.InsertItem("A");
    // The state image number starts at bit 12. Number 1 is the empty box and 2 the ticked one, so
    // a new item in such a tree reads 1 << 12, and 0 means no box.
    EXPECT_EQ(checks.GetItemState(a, TVIS_STATEIMAGEMASK), 1u << 12);
    checks.SetCheck(a);
    EXPECT_TRUE(checks.GetCheck(a));
    checks.DeleteAllItems();
    // An item inserted after the emptying must get its empty box too: the boxes belong to the
    // tree, not to the items that were deleted.
    EXPECT_EQ(checks.GetItemState(checks.InsertItem("B"), TVIS_STATEIMAGEMASK), 1u << 12);
    EXPECT_EQ(tree.GetItemState(Insert("C", 3), TVIS_STATEIMAGEMASK), 0u) << "a tree without check boxes";
}

TEST_F(TreeCtrlTest, AKeyIsNotifiedBeforeTheSpaceBarTogglesTheSelectedBox) {
    CTreeCtrl checks;
    ASSERT_TRUE(checks.Create(WS_CHILD | WS_VISIBLE | TVS_CHECKBOXES, CRect(0, 0, 100, 100), &host, IDC_TREE + 1));
    HTREEITEM a = checks.InsertItem("A");
    checks.SelectItem(a);
    QTest::keyClick(checks.GetSafeHwnd(), Qt::Key_Space);
    // The tree has one item, so Down leaves the selection on "A". The key is there to record the
    // box a second time, after the space bar has done its work.
    QTest::keyClick(checks.GetSafeHwnd(), Qt::Key_Down);
    ASSERT_EQ(host.m_keys.size(), 2u);
    // False here and true for the next key together show the order: the notice for the space bar
    // came first, then the toggle.
    EXPECT_EQ(host.m_keys[0], std::make_pair(WORD(VK_SPACE), false));
    EXPECT_EQ(host.m_keys[1], std::make_pair(WORD(VK_DOWN), true));
    EXPECT_TRUE(checks.GetCheck(a));
}

TEST_F(TreeCtrlTest, LabelEditsAskTheParentAtTheStartAndAtTheEnd) {
    HTREEITEM a = Insert("A", 7);
    auto type = [&](const char* text) {
        // A closed editor may live on until the event loop runs, and findChild could return that
        // one instead of the new one.
        AfxPumpUntilIdle();  // the editors of earlier edits are gone
        auto* editor = tree.GetSafeHwnd()->findChild<QLineEdit*>();
        ASSERT_NE(editor, nullptr);
        editor->setText(text);
    };
    ASSERT_TRUE(tree.EditLabel(a));
    type("Front");
    // FALSE ends the edit with the text typed, TRUE gives it up.
    EXPECT_TRUE(tree.EndEditLabelNow(FALSE));
    EXPECT_EQ(tree.GetItemText(a), "Front");

    host.m_acceptEnd = 0;
    ASSERT_TRUE(tree.EditLabel(a));
    type("Back");
    // The edit ends, but the host's 0 refuses the text "Back", so the label keeps what the first
    // edit gave it.
    tree.EndEditLabelNow(FALSE);
    EXPECT_EQ(tree.GetItemText(a), "Front") << "a refused label goes back";

    host.m_acceptEnd = 1;
    ASSERT_TRUE(tree.EditLabel(a));
    type("Side");
    tree.EndEditLabelNow(TRUE);
    EXPECT_EQ(tree.GetItemText(a), "Front");
    // A call with no edit running reports failure and sends no notice, as the list at the end
    // confirms.
    EXPECT_FALSE(tree.EndEditLabelNow(FALSE)) << "no edit running";

    host.m_refuseBegin = 1;
    EXPECT_FALSE(tree.EditLabel(a));
    // Four starts and three ends: the refused start has no end. The refused "Back" is still
    // listed, since the host is told the new text before it answers.
    EXPECT_EQ(host.m_labelEdits, (std::vector<CString>{"begin 7", "end 7 Front", "begin 7", "end 7 Back", "begin 7",
                                                       "end 7 (cancelled)", "begin 7"}));
}
