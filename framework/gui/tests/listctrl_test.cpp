/*
 * Checks a report-style list control through its own calls, through the notifications its parent
 * receives, and through the Qt tree widget beneath it. The host window records row changes,
 * deletions, header clicks, label edits and keys, and its flags decide how it answers the
 * notifications that ask for a result. The fixture fills three rows with texts and item data, so
 * that a test can recognise a row after sorting or deleting. Label and key tests build a second
 * list under another id, because the message map ties those notifications to it.
 */
#include <gtest/gtest.h>
#include <QMouseEvent>
#include <QCoreApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QTest>
#include <QTreeWidget>
#include <optional>
#include "framework/gui/keyboard.h"
#include "framework/gui/listctrl.h"
#include "framework/gui/wnd.h"
#include "framework/gui/tests/support/guitest.h"

namespace {
constexpr UINT IDC_LIST = 5100;
constexpr UINT IDC_EDIT_LIST = 5102;

class CListHost : public CWnd {
public:
    std::vector<std::pair<int, UINT>> m_changes;  // row, new state
    std::vector<LPARAM> m_deleted;
    std::vector<int> m_columnClicks;
    // The host's answer when all rows are to be deleted; TRUE means that it does not want to hear
    // of each row.
    BOOL m_skipRowDeletes = FALSE;
    // Each ended label edit: the row, its item data and the new text (none when cancelled or unchanged).
    struct Edit {
        int row;
        LPARAM data;
        std::optional<CString> text;
    };
    std::vector<Edit> m_edits;
    // Handed back as the result of the label notification: TRUE lets the new text stand, FALSE
    // keeps the old one.
    BOOL m_acceptLabels = TRUE;
    // Makes the host empty the list from inside the notification, while the control is still
    // finishing the edit.
    bool m_clearOnEdit = false;
    std::vector<WORD> m_keys;

protected:
    void OnEndLabelEdit(NMHDR* header, LRESULT* result) {
        const auto* nm = reinterpret_cast<NMLVDISPINFO*>(header);
        // The record is copied before the rows can be deleted below, so it does not depend on the
        // item afterwards. A null text pointer becomes an empty optional.
        m_edits.push_back({nm->item.iItem, nm->item.lParam,
                           nm->item.pszText ? std::optional<CString>(nm->item.pszText) : std::nullopt});
        if (m_clearOnEdit) static_cast<CListCtrl*>(header->hwndFrom)->DeleteAllItems();
        *result = m_acceptLabels;
    }
    void OnKeyDown(NMHDR* header, LRESULT*) { m_keys.push_back(reinterpret_cast<NMLVKEYDOWN*>(header)->wVKey); }
    void OnItemChanged(NMHDR* header, LRESULT*) {
        auto* nm = reinterpret_cast<NMLISTVIEW*>(header);
        m_changes.emplace_back(nm->iItem, nm->uNewState);
    }
    void OnDeleteItem(NMHDR* header, LRESULT*) { m_deleted.push_back(reinterpret_cast<NMLISTVIEW*>(header)->lParam); }
    void OnDeleteAll(NMHDR*, LRESULT* result) { *result = m_skipRowDeletes; }
    void OnColumnClick(NMHDR* header, LRESULT*) {
        // For a header click the column is in iSubItem.
        m_columnClicks.push_back(reinterpret_cast<NMLISTVIEW*>(header)->iSubItem);
    }
    DECLARE_MESSAGE_MAP()
};
// The control id selects the records a test can expect: states, deletions and header clicks come
// from IDC_LIST, label edits and keys from IDC_EDIT_LIST.
BEGIN_MESSAGE_MAP(CListHost, CWnd)
    ON_NOTIFY(LVN_ITEMCHANGED, IDC_LIST, OnItemChanged)
    ON_NOTIFY(LVN_DELETEITEM, IDC_LIST, OnDeleteItem)
    ON_NOTIFY(LVN_DELETEALLITEMS, IDC_LIST, OnDeleteAll)
    ON_NOTIFY(LVN_COLUMNCLICK, IDC_LIST, OnColumnClick)
    ON_NOTIFY(LVN_ENDLABELEDIT, IDC_EDIT_LIST, OnEndLabelEdit)
    ON_NOTIFY(LVN_KEYDOWN, IDC_EDIT_LIST, OnKeyDown)
END_MESSAGE_MAP()

int CALLBACK ByNumberDescending(LPARAM a, LPARAM b, LPARAM sortData) {
    // The callback is given the item data of two rows, not their row numbers. The 77 proves that
    // the caller's own value is passed through.
    EXPECT_EQ(sortData, 77);
    // A positive result puts the first row behind the second: for 10 and 20 it is 1, so 20 comes
    // first.
    return a < b ? 1 : a > b ? -1 : 0;
}

class ListCtrlTest : public GuiTest {
protected:
    void SetUp() override {
        GuiTest::SetUp();
        ASSERT_TRUE(host.Create(nullptr, "host", WS_OVERLAPPEDWINDOW, CRect(0, 0, 400, 300), nullptr, 0));
        ASSERT_TRUE(list.Create(WS_CHILD | WS_VISIBLE | LVS_REPORT, CRect(0, 0, 380, 280), &host, IDC_LIST));
        list.SetExtendedStyle(LVS_EX_FULLROWSELECT | LVS_EX_CHECKBOXES);
        EXPECT_EQ(list.InsertColumn(0, "Feature", LVCFMT_LEFT, 80), 0);
        EXPECT_EQ(list.InsertColumn(1, "Value", LVCFMT_RIGHT, 60), 1);
        const char* names[] = {"Plane 1", "Circle 2", "Line 3"};
        for (int i = 0; i < 3; ++i) {
            int row = list.InsertItem(i, names[i]);
            // The rows get the values 0.5, 1.5 and 2.5, and below them the item data 10, 20 and
            // 30.
            list.SetItemText(row, 1, FormatString("%d.5", i).c_str());
            list.SetItemData(row, DWORD_PTR(10 * (i + 1)));
        }
    }
    CListHost host;
    CListCtrl list;
};
}  // namespace

TEST_F(ListCtrlTest, RowsCarryTextsAndItemDataAndSortByTheCallback) {
    EXPECT_EQ(list.GetItemCount(), 3);
    EXPECT_EQ(list.GetHeaderCtrl()->GetItemCount(), 2);
    EXPECT_EQ(list.GetItemText(1, 0), "Circle 2");
    EXPECT_EQ(list.GetItemText(2, 1), "2.5");
    EXPECT_EQ(list.GetItemData(0), 10u);
    // A position past the end appends, so the row lands at 3 and the returned index is the one to
    // use.
    EXPECT_EQ(list.InsertItem(99, "Cone 4"), 3);
    list.SetItemData(3, 40);
    // Inserting at the front moves the others down, so Circle 2 is at row 2 when it is selected
    // below.
    EXPECT_EQ(list.InsertItem(0, "Point 0"), 0);
    list.SetItemData(0, 5);
    list.SetItemState(2, LVIS_SELECTED, LVIS_SELECTED);
    ASSERT_TRUE(list.SortItems(&ByNumberDescending, 77));
    std::vector<DWORD_PTR> order;
    for (int i = 0; i < list.GetItemCount(); ++i) order.push_back(list.GetItemData(i));
    EXPECT_EQ(order, (std::vector<DWORD_PTR>{40, 30, 20, 10, 5}));
    // The selection stays with its row.
    EXPECT_EQ(list.GetNextItem(-1, LVNI_SELECTED), 2);
    EXPECT_EQ(list.GetItemText(2, 0), "Circle 2");
    LVFINDINFO find;
    find.flags = LVFI_PARAM;
    find.lParam = 30;
    // After the descending sort the row with data 30 is the second one.
    EXPECT_EQ(list.FindItem(&find), 1);
    find.flags = LVFI_STRING | LVFI_PARTIAL;
    find.psz = "plane";
    // A partial search matches the start of the text without regard to case: "plane" finds "Plane
    // 1", whose data 10 puts it at row 3.
    EXPECT_EQ(list.FindItem(&find), 3);
}

TEST_F(ListCtrlTest, SelectionAndCheckBoxesAreStatesTheParentHearsAbout) {
    list.SetItemState(0, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    // The mask covers the selection of this row only; row 0 stays selected, which makes two.
    list.SetItemState(2, LVIS_SELECTED, LVIS_SELECTED);
    EXPECT_EQ(list.GetSelectedCount(), 2);
    std::vector<int> selected;
    // GetNextSelectedItem moves the position on, and the position becomes null after the last
    // selected row.
    for (POSITION pos = list.GetFirstSelectedItemPosition(); pos;) selected.push_back(list.GetNextSelectedItem(pos));
    EXPECT_EQ(selected, (std::vector<int>{0, 2}));
    // The search begins behind the given row, so row 0 itself is not found again; -1 starts at the
    // top.
    EXPECT_EQ(list.GetNextItem(0, LVNI_SELECTED), 2);
    EXPECT_EQ(list.GetNextItem(-1, LVNI_FOCUSED), 0);
    EXPECT_EQ(list.GetItemState(0, LVIS_FOCUSED), LVIS_FOCUSED);
    EXPECT_NE(std::find(host.m_changes.begin(), host.m_changes.end(), std::make_pair(2, LVIS_SELECTED)),
              host.m_changes.end());

    host.m_changes.clear();
    EXPECT_FALSE(list.GetCheck(1));
    // The check box is kept as a state image number: 1 is unticked and 2 is ticked.
    EXPECT_EQ(list.GetItemState(1, LVIS_STATEIMAGEMASK), INDEXTOSTATEIMAGEMASK(1));
    list.SetCheck(1, TRUE);
    EXPECT_TRUE(list.GetCheck(1));
    ASSERT_EQ(host.m_changes.size(), 1u);
    EXPECT_EQ(host.m_changes[0], std::make_pair(1, INDEXTOSTATEIMAGEMASK(2)));
    // A click on the box as the user ticks it.
    auto* view = static_cast<QTreeWidget*>(list.GetSafeHwnd());
    view->topLevelItem(2)->setCheckState(0, Qt::Checked);
    EXPECT_TRUE(list.GetCheck(2));
    // The tick set on the widget itself adds one more notification to the one from SetCheck.
    EXPECT_EQ(host.m_changes.size(), 2u);
}

TEST_F(ListCtrlTest, DeletingRowsTellsTheParentEachRowsData) {
    EXPECT_TRUE(list.DeleteItem(1));
    EXPECT_EQ(host.m_deleted, std::vector<LPARAM>{20});
    EXPECT_EQ(list.GetItemText(1, 0), "Line 3");
    EXPECT_FALSE(list.DeleteItem(7));
    EXPECT_TRUE(list.DeleteAllItems());
    // The refused deletion of row 7 left no entry. The two remaining rows are reported from top to
    // bottom, 10 and then 30.
    EXPECT_EQ(host.m_deleted, (std::vector<LPARAM>{20, 10, 30}));
    EXPECT_EQ(list.GetItemCount(), 0);
    EXPECT_EQ(list.GetNextItem(-1, LVNI_ALL), -1);

    list.InsertItem(0, "again");
    host.m_skipRowDeletes = TRUE;
    list.DeleteAllItems();
    // The host answered TRUE, so the row "again" goes without a report and the count stays at 3.
    EXPECT_EQ(host.m_deleted.size(), 3u);
}

TEST_F(ListCtrlTest, ColumnsMoveTheirTextsAndReportHeaderClicks) {
    list.InsertColumn(1, "Tol", LVCFMT_CENTER, 40);
    EXPECT_EQ(list.GetHeaderCtrl()->GetItemCount(), 3);
    EXPECT_EQ(list.GetItemText(0, 1), "");
    // The new column takes index 1, so the values and the width of 60 move to column 2, and
    // deleting it moves them back.
    EXPECT_EQ(list.GetItemText(0, 2), "0.5");
    EXPECT_EQ(list.GetColumnWidth(2), 60);
    EXPECT_TRUE(list.DeleteColumn(1));
    EXPECT_EQ(list.GetItemText(0, 1), "0.5");
    EXPECT_FALSE(list.SetItemText(0, 5, "x"));
    auto* view = static_cast<QTreeWidget*>(list.GetSafeHwnd());
    // The header's signal is raised directly, so no click position has to be worked out.
    emit view->header()->sectionClicked(1);
    EXPECT_EQ(host.m_columnClicks, std::vector<int>{1});
}

namespace {
// The editor of the label being edited, or null.
QLineEdit* LabelEditor(CListCtrl& list) {
    auto* view = static_cast<QTreeWidget*>(list.GetSafeHwnd());
    // Editors closed before are hidden until they are deleted.
    for (QLineEdit* editor : view->viewport()->findChildren<QLineEdit*>())
        if (!editor->isHidden()) return editor;
    return nullptr;
}

// The operator types the text into the open label editor and ends it with the key.
void TypeLabel(CListCtrl& list, const char* text, Qt::Key end) {
    QLineEdit* editor = LabelEditor(list);
    // On failure this leaves only the helper; the caller notices through the missing edit record.
    ASSERT_NE(editor, nullptr) << "no label editor open";
    editor->setText(QString::fromUtf8(text));
    QTest::keyClick(editor, end);
    // The editor commits its text from the event loop.
    QCoreApplication::processEvents();
}
}  // namespace

TEST_F(ListCtrlTest, LabelsAreEditedInPlaceAndTheParentAcceptsOrRefusesThem) {
    EXPECT_FALSE(list.EditLabel(0)) << "a list without LVS_EDITLABELS";
    CListCtrl labels;
    ASSERT_TRUE(labels.Create(WS_CHILD | WS_VISIBLE | LVS_REPORT | LVS_EDITLABELS, CRect(0, 0, 380, 280), &host,
                              IDC_EDIT_LIST));
    labels.InsertColumn(0, "Label", LVCFMT_LEFT, 100);
    // The item data is the row number plus one, so row 1, edited below, reports 2.
    for (int i = 0; i < 3; ++i) labels.SetItemData(labels.InsertItem(i, FormatString("tip %d", i + 1).c_str()), i + 1);
    EXPECT_FALSE(labels.EditLabel(5));

    // One edit: what is typed, the key that ends it, the host's answer, the text the host should
    // be told, and the label that should remain.
    struct Case {
        const char* typed;
        Qt::Key end;
        BOOL accept;
        std::optional<CString> told;
        const char* shown;
    };
    const Case cases[] = {
        {"front", Qt::Key_Return, TRUE, CString("front"), "front"},
        {"refused", Qt::Key_Return, FALSE, CString("refused"), "tip 2"},
        {"dropped", Qt::Key_Escape, TRUE, std::nullopt, "tip 2"},
        {"tip 2", Qt::Key_Return, TRUE, std::nullopt, "tip 2"},
    };
    // Every edit is reported once, even one that changes nothing. "refused" reaches the host as
    // text but leaves "tip 2" in place, while Escape and an unchanged label report no text.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        host.m_edits.clear();
        host.m_acceptLabels = c.accept;
        ASSERT_TRUE(labels.EditLabel(1));
        TypeLabel(labels, c.typed, c.end);
        ASSERT_EQ(host.m_edits.size(), 1u);
        EXPECT_EQ(host.m_edits[0].row, 1);
        EXPECT_EQ(host.m_edits[0].data, 2);
        EXPECT_EQ(host.m_edits[0].text, c.told);
        EXPECT_EQ(labels.GetItemText(1, 0), c.shown);
        // Only an accepted new text has changed the row, so only then is "tip 2" put back for the
        // next case.
        if (c.accept && c.told) labels.SetItemText(1, 0, "tip 2");
    }
    // A parent that refills the list as it takes the label.
    host.m_edits.clear();
    host.m_acceptLabels = FALSE;
    host.m_clearOnEdit = true;
    ASSERT_TRUE(labels.EditLabel(2));
    TypeLabel(labels, "gone", Qt::Key_Return);
    // The rows vanish while their edit is ending, yet there is still a single report, and neither
    // a row nor an open editor remains.
    EXPECT_EQ(host.m_edits.size(), 1u);
    EXPECT_EQ(labels.GetItemCount(), 0);
    EXPECT_EQ(LabelEditor(labels), nullptr);
}

TEST_F(ListCtrlTest, KeysOnTheListReachTheParentWithTheKeypadKeysTheirOwn) {
    CListCtrl keys;
    // Uses IDC_EDIT_LIST because the host handles key notifications for that id only.
    ASSERT_TRUE(keys.Create(WS_CHILD | WS_VISIBLE | LVS_REPORT, CRect(0, 0, 380, 280), &host, IDC_EDIT_LIST));
    QWidget* view = keys.GetSafeHwnd();
    QTest::keyClick(view, Qt::Key_L);
    // The keypad modifier alone separates this plus, reported as VK_ADD, from the plus of the main
    // keys, reported as 0xBB.
    QTest::keyClick(view, Qt::Key_Plus, Qt::KeypadModifier);
    QTest::keyClick(view, Qt::Key_Minus, Qt::KeypadModifier);
    QTest::keyClick(view, Qt::Key_Plus);
    EXPECT_EQ(host.m_keys, (std::vector<WORD>{'L', VK_ADD, VK_SUBTRACT, 0xBB}));
}
