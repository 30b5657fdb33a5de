/*
 * Tests the sorting, checking and data-owning list controls and the tree helper on the controls of
 * one real dialog. Each test attaches its control object to a template item, fills it, sends
 * header clicks or mouse events, and reads rows and states back through the control. Sort
 * comparisons receive only the item data of two rows and find the texts through a SortContext, so
 * the fill helpers give each row its own item data. The dialog belongs to the fixture, and two
 * tests destroy it early to watch how row data is released.
 */
#include <QHeaderView>
#include <QMouseEvent>
#include <QTreeWidget>
#include <cstring>
#include "framework/gui/controls.h"
#include "framework/gui/dlgtemplate.h"
#include "ornvik/ui/featuresortlistctrl.h"
#include "ornvik/ui/sortlistctrl.h"
#include "ornvik/ui/treectrlsub.h"
#include "uitest.h"

namespace {
constexpr UINT kListDialog = 64020;
constexpr int kList = 500, kList2 = 501, kEdit = 502, kTree = 503;
// Registered at static initialization so that the fixture can create the dialog by its id. Two
// list views let one test sort two lists side by side.
const CDialogTemplateRegistration kTemplate({kListDialog,
                                             "Lists",
                                             300,
                                             200,
                                             {
                                                 {DlgItemKind::ListView, kList, "", 5, 5, 140, 90},
                                                 {DlgItemKind::ListView, kList2, "", 150, 5, 140, 90},
                                                 {DlgItemKind::Edit, kEdit, "", 5, 100, 60, 12},
                                                 {DlgItemKind::TreeView, kTree, "", 150, 100, 140, 90},
                                             }});

// Seven pixels a character.
int FixedWidth(const CString& s) {
    int n = 0;
    // Counts characters and not bytes: UTF-8 continuation bytes have the top bits 10 and are
    // skipped, so "Ä" with its two bytes adds 7 pixels. A fixed width also keeps the expected cuts
    // independent of installed fonts.
    for (char c : s) n += (BYTE(c) & 0xC0) != 0x80;
    return 7 * n;
}

// The margin of 4 is added to the text width. "ABCDEFGH" needs 56 + 4 = 60 and misses 59 by one
// pixel; "ABCDE..." needs 60 as well, so the cut goes on to "ABCD..." with 53. The first character
// is kept even when it does not fit with the dots: "Ä..." needs 32 and is still the answer for 30.
TEST(MakeShortString, CutsTextsThatDoNotFitWithAnEllipsis) {
    struct Case {
        const char* text;
        int width;
        const char* shown;
    } cases[] = {
        {"ABCDE", 39, "ABCDE"},  // fits exactly with its 2 x 2 margin
        {"ABCDE", 38, "A..."},   // one pixel short: cut until it fits with "..."
        {"ABCDE", 32, "A..."},   // one character too wide
        {"ABCDEFGH", 59, "ABCD..."},
        {"W", 5, "W..."},  // a single character that does not fit keeps itself
        {"", 0, ""},
        {"ÄÖÜß", 30, "Ä..."},  // whole characters go
    };
    for (const Case& c : cases) EXPECT_EQ(MakeShortString(c.text, c.width, 4, FixedWidth), c.shown) << c.text;
    // The text needs only 2104 pixels and would fit, but the result is also limited to 259
    // characters whatever the width.
    EXPECT_EQ(MakeShortString(CString('x', 300), 100000, 4, FixedWidth).GetLength(), 259);
}

class ListTest : public GuiTest {
protected:
    void SetUp() override {
        GuiTest::SetUp();
        ASSERT_TRUE(dlg.Create(kListDialog));
        // The window is shown and activated because Click reads row rectangles from the view and
        // Qt gives keyboard focus only within an active window.
        dlg.ShowWindow(SW_SHOW);
        dlg.GetSafeHwnd()->activateWindow();
    }
    void TearDown() override {
        // Tests that destroy the dialog themselves leave no window behind, so it is not destroyed
        // twice.
        if (dlg.IsWindow()) dlg.DestroyWindow();
        GuiTest::TearDown();
    }
    // The name goes into columns 0 and 2, and the images follow its alphabetical order in the
    // sorting tests. The expected order for column 0 is therefore the same whether images or names
    // decide.
    static void Fill(CListCtrl& list, std::initializer_list<std::tuple<const char*, const char*, int>> rows) {
        list.InsertColumn(0, "Feature", LVCFMT_LEFT, 60);
        list.InsertColumn(1, "Number", LVCFMT_RIGHT, 50);
        list.InsertColumn(2, "Name", LVCFMT_LEFT, 60);
        int i = 0;
        for (auto [name, number, image] : rows) {
            int row = list.InsertItem(i, name, image);
            list.SetItemText(row, 1, number);
            list.SetItemText(row, 2, name);
            // The counter moves on only here, after its last use for the row. Item data runs 100,
            // 101 and so on, which keeps rows distinct for the comparisons.
            list.SetItemData(row, DWORD_PTR(100 + i++));
        }
    }
    static std::vector<CString> Column(CListCtrl& list, int column) {
        std::vector<CString> out;
        for (int i = 0; i < list.GetItemCount(); ++i) out.push_back(list.GetItemText(i, column));
        return out;
    }
    static void ClickHeader(CListCtrl& list, int column) {
        // Emits the header's signal directly, so the test does not depend on where the column
        // header lies on screen.
        emit static_cast<QTreeWidget*>(list.GetSafeHwnd())->header()->sectionClicked(column);
    }
    // The offset x is measured from the left edge of the row: the tests use 4 to hit the check box
    // and 60 to hit the text. Both events go to the viewport, which is where a Qt item view
    // receives its mouse input.
    static void Click(CListCtrl& list, int row, int x, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        auto* view = static_cast<QTreeWidget*>(list.GetSafeHwnd());
        QRect r = view->visualItemRect(view->topLevelItem(row));
        QPointF p(r.left() + x, r.center().y());
        QMouseEvent press(QEvent::MouseButtonPress, p, view->viewport()->mapToGlobal(p), Qt::LeftButton,
                          Qt::LeftButton, mods);
        QApplication::sendEvent(view->viewport(), &press);
        // On release the button is named as the cause but no longer counted among the buttons held
        // down.
        QMouseEvent release(QEvent::MouseButtonRelease, p, view->viewport()->mapToGlobal(p), Qt::LeftButton,
                            Qt::NoButton, mods);
        QApplication::sendEvent(view->viewport(), &release);
    }
    // Outlives the lists attached to it in most tests: those are locals of the test body and are
    // gone before TearDown runs.
    CDialog dlg{kListDialog};
};

TEST_F(ListTest, FirstClickOnAColumnSortsDescendingTheNextAscending) {
    CFeatureSortListCtrl list;
    ASSERT_TRUE(list.SubclassDlgItem(kList, &dlg));
    Fill(list, {{"b", "10", 2}, {"a", "9", 1}, {"c", "100", 3}});
    ClickHeader(list, 0);
    EXPECT_EQ(Column(list, 0), (std::vector<CString>{"c", "b", "a"}));
    ClickHeader(list, 0);
    EXPECT_EQ(Column(list, 0), (std::vector<CString>{"a", "b", "c"}));
    ClickHeader(list, 1);  // as numbers
    // Compared as text, the descending order would be 9, 100, 10.
    EXPECT_EQ(Column(list, 1), (std::vector<CString>{"100", "10", "9"}));
    ClickHeader(list, 2);
    EXPECT_EQ(Column(list, 2), (std::vector<CString>{"c", "b", "a"}));
    // With sorting off the next click changes nothing; otherwise this second click on column 2
    // would turn it to ascending.
    list.DisableSort();
    ClickHeader(list, 2);
    EXPECT_EQ(Column(list, 2), (std::vector<CString>{"c", "b", "a"}));
}

TEST_F(ListTest, EachListKeepsItsOwnSortDirection) {
    CFeatureSortListCtrl first, second;
    ASSERT_TRUE(first.SubclassDlgItem(kList, &dlg));
    ASSERT_TRUE(second.SubclassDlgItem(kList2, &dlg));
    Fill(first, {{"a", "1", 1}, {"b", "2", 2}});
    Fill(second, {{"a", "1", 1}, {"b", "2", 2}});
    ClickHeader(first, 0);
    // This list has not been clicked yet, so it starts with descending although the first list has
    // already used its first click. A direction shared between lists would give "a", "b" here.
    ClickHeader(second, 0);
    EXPECT_EQ(Column(first, 0), (std::vector<CString>{"b", "a"}));
    EXPECT_EQ(Column(second, 0), (std::vector<CString>{"b", "a"}));
    ClickHeader(first, 0);
    EXPECT_EQ(Column(first, 0), (std::vector<CString>{"a", "b"}));
    EXPECT_EQ(Column(second, 0), (std::vector<CString>{"b", "a"}));
}

// The comparison of the list's first two rows in the column, the list sorting ascending.
int CompareFirstRows(const CFeatureSortListCtrl& list, int column) {
    // The context is built after the rows are filled and must stay alive during the comparison,
    // since its address is passed as the last argument just as a sort callback receives it.
    const CFeatureSortListCtrl::SortContext context(list, column);
    // The owner command selects the comparison, so a test switches between the two kinds by
    // changing it on the list.
    const auto compare = list.GetOwnerCommand() == CFeatureSortListCtrl::kViewHistoricalDb
                             ? CFeatureSortListCtrl::CompareInspectionRows
                             : CFeatureSortListCtrl::CompareFeatureRows;
    return compare(LPARAM(list.GetItemData(0)), LPARAM(list.GetItemData(1)), LPARAM(&context));
}

void InsertColumns(CListCtrl& list, int count) {
    for (int c = 0; c < count; ++c) list.InsertColumn(c, FormatString("%d", c).c_str(), LVCFMT_LEFT, 40);
}

// Rows of four cells (the fourth a copy of the first) with distinct item data; the image in column 0.
void FillCells(CListCtrl& list, std::initializer_list<std::tuple<const char*, const char*, const char*, int>> rows) {
    // The helper is called repeatedly on one list with item data starting at 100 each time. Rows
    // left over from an earlier call would share their data with new ones and confuse the lookup.
    list.DeleteAllItems();
    int i = 0;
    for (auto [a, b, c, image] : rows) {
        const int row = list.InsertItem(i, a, image);
        list.SetItemText(row, 1, b);
        list.SetItemText(row, 2, c);
        list.SetItemText(row, 3, a);
        list.SetItemData(row, DWORD_PTR(100 + i++));
    }
}

TEST_F(ListTest, InspectionAndFeatureComparisonsFollowTheirColumns) {
    CFeatureSortListCtrl list;
    ASSERT_TRUE(list.SubclassDlgItem(kList, &dlg));
    InsertColumns(list, 4);
    EXPECT_EQ(list.GetOwnerCommand(), CFeatureSortListCtrl::kFeatureSelection);
    list.SetOwnerCommand(CFeatureSortListCtrl::kViewHistoricalDb);
    // Column 0 compares leading numbers: "12 runs" counts as 12 and "none" as 0, equal to "0".
    // Column 1 compares dates, with or without a comma before the time; a missing time means
    // midnight, and text that is no date counts as 0 and so comes before a real date. Column 3
    // does not order its rows.
    const struct {
        int column;
        const char *first, *second;
        int result;  // its sign
    } inspections[] = {
        {0, "12 runs", "9", 1},
        {0, "none", "0", 0},
        {1, "01/02/2024, 10:00:00", "12/31/2023, 23:59:59", 1},
        {1, "01/02/2024 10:00:00", "01/02/2024 09:59:59", 1},
        {1, "01/02/2024", "01/02/2024, 00:00:00", 0},
        {1, "never", "01/02/2024", -1},
        {1, "b", "a", 0},  // two texts that are no dates are both 0
        {2, "a", "B", 1},  // case-sensitive
        {3, "a", "b", 0},
    };
    for (const auto& c : inspections) {
        FillCells(list, {{c.first, c.first, c.first, 0}, {c.second, c.second, c.second, 0}});
        const int result = CompareFirstRows(list, c.column);
        // Reduces the result to 1, 0 or -1, because a comparison may return any positive or
        // negative number.
        EXPECT_EQ((result > 0) - (result < 0), c.result) << c.column << " " << c.first << " " << c.second;
    }
    // The text column gives the byte comparison's own value.
    FillCells(list, {{"", "", "a", 0}, {"", "", "B", 0}});
    const CString a("a"), b("B");
    EXPECT_EQ(CompareFirstRows(list, 2), std::strcmp(a.c_str(), b.c_str()));
    list.SetOwnerCommand(CFeatureSortListCtrl::kFeatureSelection);
    // Names and images run in opposite directions, so image 4 against 2 gives 1 where the names
    // would give a negative result.
    FillCells(list, {{"a", "", "", 4}, {"b", "", "", 2}});
    EXPECT_EQ(CompareFirstRows(list, 0), 1);  // by image
}

// Ascending order (the second click on a column) of each kind of list.
TEST_F(ListTest, EachKindOfListSortsItsColumnsAsNumbersDatesOrCharacterCodes) {
    // With owner 718, column 1 sorts as numbers and column 2 by character codes, so "10 runs"
    // precedes "9" and "Apple" precedes "apple". With 2626, column 0 sorts as numbers, column 1 as
    // dates and column 2 by character codes. Cells of equal rank keep their insertion order: "x"
    // and "" both count as 0 and stay as inserted, and columns 3 (718) and 4 (2626) do not move at
    // all.
    const struct {
        int owner;
        int column;
        std::vector<const char*> cells;
        std::vector<const char*> ascending;
    } cases[] = {
        {718, 1, {"12", "7", "x", ""}, {"x", "", "7", "12"}},
        {718, 2, {"9", "10 runs", "apple", "Apple", ""}, {"", "10 runs", "9", "Apple", "apple"}},
        {718, 3, {"b", "a", "c"}, {"b", "a", "c"}},
        {2626, 0, {"12", "7", "-"}, {"-", "7", "12"}},
        {2626, 1, {"01/02/2024 10:00:00", "not a date", "12/31/2023 23:59:59"},
         {"not a date", "12/31/2023 23:59:59", "01/02/2024 10:00:00"}},
        {2626, 2, {"b", "B", ""}, {"", "B", "b"}},
        {2626, 4, {"b", "a", "c"}, {"b", "a", "c"}},
    };
    // Each case's column differs from the one before, so that its first click sorts descending.
    CFeatureSortListCtrl list;
    ASSERT_TRUE(list.SubclassDlgItem(kList, &dlg));
    InsertColumns(list, 5);
    for (const auto& c : cases) {
        list.DeleteAllItems();
        // The previous round ended with sorting disabled, so it has to be switched on again before
        // the clicks.
        list.EnableSort();
        list.SetOwnerCommand(c.owner);
        for (size_t i = 0; i < c.cells.size(); ++i) {
            const int row = list.InsertItem(int(i), "");
            // Only the column under test gets text, so no other column can produce the expected
            // order by accident.
            list.SetItemText(row, c.column, c.cells[i]);
            list.SetItemData(row, DWORD_PTR(100 + i));
        }
        ClickHeader(list, c.column);
        ClickHeader(list, c.column);
        EXPECT_EQ(Column(list, c.column), std::vector<CString>(c.ascending.begin(), c.ascending.end()))
            << c.owner << " column " << c.column;
        list.DisableSort();
        // Picks a column other than the sorted one: 2 when that was 1, otherwise 1. With sorting
        // off, such a click must change neither the rows nor the remembered column and direction.
        ClickHeader(list, c.column == 1 ? 2 : 1);
        EXPECT_EQ(Column(list, c.column), std::vector<CString>(c.ascending.begin(), c.ascending.end()));
        EXPECT_EQ(list.GetLastSortedColumn(), c.column);
        EXPECT_FALSE(list.IsSortDescending());
    }
}

TEST_F(ListTest, TwoRowsWithTheSameItemDataCompareWithTheUpperRow) {
    CFeatureSortListCtrl list;
    ASSERT_TRUE(list.SubclassDlgItem(kList, &dlg));
    InsertColumns(list, 3);
    FillCells(list, {{"", "5", "", 0}, {"", "9", "", 0}, {"", "7", "", 0}});
    // Row 2 now carries the item data of row 0, so a lookup by item data matches both.
    list.SetItemData(2, list.GetItemData(0));
    const CFeatureSortListCtrl::SortContext context(list, 1);
    EXPECT_EQ(CFeatureSortListCtrl::CompareFeatureRows(LPARAM(list.GetItemData(2)), LPARAM(list.GetItemData(1)),
                                                       LPARAM(&context)),
              -1);
    // Both 5 and 7 come before 9, so the -1 above fits either row. This lookup shows that the
    // upper one, with 5, is used.
    EXPECT_EQ(context.Find(LPARAM(list.GetItemData(2)))->texts[1], CString("5"));
}

TEST_F(ListTest, ASingleCheckListClearsTheRowCheckedBefore) {
    CFullSelListCtrl list;
    ASSERT_TRUE(list.SubclassDlgItem(kList, &dlg));
    list.SetExtendedStyle(LVS_EX_CHECKBOXES);
    Fill(list, {{"a", "1", 0}, {"b", "2", 0}, {"c", "3", 0}});
    // Turns on the behaviour under test: checking one row clears the row checked before it.
    list.SetOption3(1);
    // Lets pending layout work finish before Click asks for the row rectangles.
    AfxPumpUntilIdle();
    Click(list, 0, 4);
    EXPECT_TRUE(list.GetCheck(0));
    EXPECT_EQ(list.GetCurrentItem(), 0);
    Click(list, 2, 4);
    EXPECT_FALSE(list.GetCheck(0));
    EXPECT_TRUE(list.GetCheck(2));
    EXPECT_EQ(list.GetCurrentItem(), 2);
    EXPECT_EQ(list.GetSelectedCount(), 0);  // a check-box click does not select
    // A second click on the checked box clears it, and the list then has no current item, which it
    // reports as -1.
    Click(list, 2, 4);
    EXPECT_FALSE(list.GetCheck(2));
    EXPECT_EQ(list.GetCurrentItem(), -1);

    // Checking from code makes row 1 the one that the next click has to clear.
    list.SetItemChecked(1, TRUE);
    Click(list, 0, 60);  // selecting another row gives up the current item
    EXPECT_TRUE(list.GetItemState(0, LVIS_SELECTED));
    EXPECT_FALSE(list.GetCheck(1));
    EXPECT_EQ(list.GetCurrentItem(), -1);
}

TEST_F(ListTest, CheckSelectedOnlyIgnoresUnselectedRowsAndCtrlClicks) {
    CFullSelListCtrl list;
    ASSERT_TRUE(list.SubclassDlgItem(kList, &dlg));
    list.SetExtendedStyle(LVS_EX_CHECKBOXES);
    Fill(list, {{"a", "1", 0}, {"b", "2", 0}});
    list.SetOption3(1);
    // Adds the second rule: a check-box click counts only on a row that is already selected.
    list.SetOption2(1);
    AfxPumpUntilIdle();
    Click(list, 1, 4);
    EXPECT_FALSE(list.GetCheck(1));
    EXPECT_EQ(list.GetCurrentItem(), -1);
    // A click with Ctrl on the text does not select the row, so the box would still refuse.
    Click(list, 1, 60, Qt::ControlModifier);
    EXPECT_FALSE(list.GetItemState(1, LVIS_SELECTED));
    // The plain click selects the row first; only then does the click on its box check it.
    Click(list, 1, 60);
    Click(list, 1, 4);
    EXPECT_TRUE(list.GetCheck(1));
}

TEST_F(ListTest, TheListKeepsTheFocusItIsGiven) {
    CFullSelListCtrl list;
    ASSERT_TRUE(list.SubclassDlgItem(kList, &dlg));
    Fill(list, {{"a", "1", 0}});
    // Focus starts on the edit, so the list has to take it over and then hold it once waiting
    // events have been handled.
    dlg.GetDlgItem(kEdit)->SetFocus();
    AfxPumpUntilIdle();
    list.SetFocus();
    AfxPumpUntilIdle();
    ASSERT_NE(CWnd::GetFocus(), nullptr);
    EXPECT_EQ(CWnd::GetFocus()->GetSafeHwnd(), list.GetSafeHwnd());
    EXPECT_FALSE(list.GetSafeHwnd()->grab().isNull());  // the rows draw themselves
}

struct Sample {
    int value;
    CString name;
};

// A data-owning list whose rows are heap-allocated Samples. The comparison ignores the column and
// orders by value, and the cell texts are produced from the data on request.
class SampleList : public CSortListCtrl {
public:
    int CompareItems(void* a, void* b, int) const override {
        return static_cast<Sample*>(a)->value - static_cast<Sample*>(b)->value;
    }
    CString GetItemDataText(void* data, int column) const override {
        auto* s = static_cast<Sample*>(data);
        return column == 0 ? s->name : FormatString("%d", s->value);
    }
    void FreeItemData(void* data) override {
        // The name is noted before the object is deleted, giving the tests a record of what was
        // released and in which order. A null pointer is not recorded, and deleting it does
        // nothing.
        if (data) freed.push_back(static_cast<Sample*>(data)->name);
        delete static_cast<Sample*>(data);
    }
    std::vector<CString> freed;
};

TEST_F(ListTest, ASortListFreesEachRowsDataOnce) {
    SampleList list;
    ASSERT_TRUE(list.SubclassDlgItem(kList, &dlg));
    list.InsertColumn(0, "Name", LVCFMT_LEFT, 60);
    list.InsertColumn(1, "Value", LVCFMT_RIGHT, 40);
    // Each new Sample belongs to the list from here on and is released through FreeItemData.
    for (auto [v, n] : {std::pair{3, "three"}, {1, "one"}, {2, "two"}, {4, "four"}}) list.InsertDataItem(new Sample{v, n});
    EXPECT_EQ(list.GetCellText(0, 1), "3");
    ClickHeader(list, 1);
    // This kind of list sorts ascending on the first click, unlike CFeatureSortListCtrl.
    EXPECT_EQ(list.GetCellText(0, 0), "one");
    EXPECT_EQ(list.GetCellText(3, 0), "four");
    // Row 1 is counted in the sorted order 1, 2, 3, 4, so it is "two" and not the second Sample
    // inserted.
    list.DeleteItem(1);
    EXPECT_EQ(list.freed, std::vector<CString>{"two"});
    list.DeleteAllItems();
    EXPECT_EQ(list.freed.size(), 4u);
    dlg.DestroyWindow();
    // The rows were already released above, so destroying the window must not release them a
    // second time.
    EXPECT_EQ(list.freed.size(), 4u);
}

TEST_F(ListTest, ASortListFreesWhatItStillHoldsWhenItsWindowGoes) {
    SampleList list;
    ASSERT_TRUE(list.SubclassDlgItem(kList, &dlg));
    list.InsertColumn(0, "Name", LVCFMT_LEFT, 60);
    list.InsertDataItem(new Sample{1, "one"});
    // The explicit index 0 places this row above the first one. The release order below, "two"
    // then "one", therefore runs from the top row down.
    list.InsertDataItem(new Sample{2, "two"}, 0);
    EXPECT_EQ(list.GetCellText(0, 0), "two");
    dlg.DestroyWindow();
    EXPECT_EQ(list.freed, (std::vector<CString>{"two", "one"}));
}

TEST_F(ListTest, TreeItemsGoLastUnderTheirParent) {
    CTreeCtrlSub tree;
    ASSERT_TRUE(tree.SubclassDlgItem(kTree, &dlg));
    HTREEITEM root = tree.InsertRootItem("Features", 1);
    // A number in place of a text names an entry of the string table, here "[+X]".
    HTREEITEM bold = tree.InsertRootItemBold(1447u, 2);
    HTREEITEM first = tree.InsertChildItem(root, "Circle 1", 1000001);
    HTREEITEM second = tree.InsertChildItemBold(root, "Circle 2", 1000002);
    // No string has this id, yet the item is still inserted, with an empty text.
    HTREEITEM missing = tree.InsertChildItem(root, 64999u, 3);
    HTREEITEM atRoot = tree.InsertChildItem(nullptr, "loose", 4);
    ASSERT_TRUE(root && bold && first && second && missing && atRoot);
    EXPECT_EQ(tree.GetItemText(bold), "[+X]");
    EXPECT_EQ(tree.GetItemState(bold, TVIS_BOLD), TVIS_BOLD);
    EXPECT_EQ(tree.GetItemState(first, TVIS_BOLD), 0u);
    EXPECT_EQ(tree.GetItemData(first), 1000001u);
    EXPECT_EQ(tree.GetChildItem(root), first);
    EXPECT_EQ(tree.GetNextSiblingItem(first), second);
    EXPECT_EQ(tree.GetNextSiblingItem(second), missing);
    EXPECT_EQ(tree.GetItemText(missing), "");
    EXPECT_EQ(tree.GetParentItem(atRoot), nullptr);
    // An item inserted under a null parent becomes the last one at root level, after the bold
    // root.
    EXPECT_EQ(tree.GetNextSiblingItem(bold), atRoot);
}
}  // namespace
