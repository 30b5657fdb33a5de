// The working copy and its tree: the newest records within the lookback, item numbers and detail items,
// the selection handed to the chart and back, the fixture lists, the date entry and the fixture filter.
#include <gtest/gtest.h>
#include <QComboBox>
#include <QTreeWidget>
#include "framework/gui/controls.h"
#include "framework/gui/winapp.h"
#include "ornstattest.h"
#include "recordingchart.h"

namespace {
class TreeTest : public OrnStatTest {
protected:
    // 50 records, n = 5, lookback 4: values 1 to 50, the 40th with a comment and fixtures.
    void OpenFifty() {
        // Subgroup size 5 times lookback 4 lets 20 of the 50 records into the tree. The second
        // field of a row is in days, so i / 1440.0 puts record i at i minutes after 10:00.
        HeaderSpec h{"Bore", 5, 4, {}};
        for (int i = 1; i <= 50; ++i) h.rows.push_back({double(i), i / 1440.0});
        // Index 39 is the 40th record; its day is given again because the whole row is replaced.
        h.rows[39] = {40, 40 / 1440.0, "New stylus", "A", "b", "C", "Ann", "S-40"};
        Open(WriteDatabase("fifty.OZQ", {h, ReferenceHeader()}));
    }
    QComboBox* List(int id) { return qobject_cast<QComboBox*>(dlg->GetDlgItem(id)->GetSafeHwnd()); }
    void Pick(int id, const char* text) {
        QComboBox* list = List(id);
        int index = list->findText(text);
        ASSERT_GE(index, 0) << text;
        list->setCurrentIndex(index);
        // setCurrentIndex from code doesn't emit activated, which Qt reserves for a choice by the
        // user, so the signal is sent by hand.
        emit list->activated(index);
        AfxPumpUntilIdle();
    }
    std::vector<CString> Entries(int id) {
        std::vector<CString> out;
        for (int i = 0; i < List(id)->count(); ++i) out.push_back(List(id)->itemText(i).toStdString());
        return out;
    }
};
}  // namespace

TEST_F(TreeTest, TheNewestRecordsOfTheLookbackInDatabaseOrderWithTheirNumbersAndDetails) {
    OpenFifty();
    CTreeCtrl& tree = dlg->GetTree();
    HTREEITEM bore = Header("Bore");
    // A header's number is 100000000 plus its position, and a value's is its header's number plus
    // its place counted from 1. Numbers therefore repeat: Dia and the first value of Bore both
    // carry 100000001, and the number alone doesn't tell a header from a value.
    EXPECT_EQ(tree.GetItemData(bore), 100000000u);
    EXPECT_EQ(tree.GetItemData(Header("Dia")), 100000001u);
    std::vector<CString> values = Texts(bore);
    // 5 x 4 = 20 records, the newest ones, so the list runs from 31 to 50 and keeps the order of
    // the database.
    ASSERT_EQ(values.size(), 20u);
    EXPECT_EQ(values.front(), "31.0000");
    EXPECT_EQ(values.back(), "50.0000");
    for (int i = 0; i < 20; ++i) EXPECT_EQ(tree.GetItemData(Child(bore, i)), 100000001u + DWORD(i));

    // The list starts at 31, so value 40 is at index 40 - 31 = 9.
    HTREEITEM commented = Child(bore, 9);
    EXPECT_EQ(tree.GetItemText(commented), "40.0000");
    EXPECT_TRUE(tree.GetItemState(commented, TVIS_BOLD) & TVIS_BOLD);
    EXPECT_FALSE(tree.GetItemState(Child(bore, 8), TVIS_BOLD) & TVIS_BOLD);
    // The number is 100000000 + 10, the place in the shortened list and not the 40 of the
    // database. The time is 10:00 plus 40 minutes. Details that are empty get no item: the
    // neighbour at index 8 shows just its number and date.
    const std::vector<CString> details = {"New stylus", "100000010", "03/01/2006, 10:40:00", "Ann", "S-40",
                                          "[ A \\ b \\ C ]"};
    EXPECT_EQ(Texts(commented), details);
    EXPECT_EQ(Texts(Child(bore, 8)), (std::vector<CString>{"100000009", "03/01/2006, 10:39:00"}));
    for (HTREEITEM d = tree.GetChildItem(commented); d; d = tree.GetNextSiblingItem(d))
        EXPECT_EQ(tree.GetItemData(d), 100000010u);
}

TEST_F(TreeTest, TheSelectionGoesToTheChartAsAPointIndex) {
    OpenFifty();
    HTREEITEM bore = Header("Bore");
    Select(bore);
    // A header stands for no single record, so the point index handed over is -1.
    EXPECT_NE(Calls().find("SelectedRecord(-1,0)\n"), std::string::npos);
    ASSERT_EQ(dlg->GetCurrentChart(), 104u);
    Select(Child(bore, 6));
    // Points on this chart are subgroups: record index 6 / 5 = 1 in integer division. The 19
    // characters are the length of the expected call, so just the first call in the log is
    // compared.
    EXPECT_EQ(Calls().substr(0, 19), "SelectedRecord(1,2)");
    // A detail item yields record index -1, and integer division rounds towards zero, so -1 / 5
    // arrives at the chart as 0.
    Select(Child(Child(bore, 6), 0));
    EXPECT_EQ(Calls().substr(0, 19), "SelectedRecord(0,2)") << "-1 / 5 on the X-bar chart";
    Choose("Chart Selection", "Raw Data");
    // Empties the log of the calls made by the change of chart, so that the next read starts with
    // the selection.
    Calls();
    Select(Child(Child(bore, 7), 1));
    // Raw data points are single records, so nothing is divided and the -1 stays; the expected
    // call is one character longer.
    EXPECT_EQ(Calls().substr(0, 20), "SelectedRecord(-1,2)");
}

TEST_F(TreeTest, APickedRawDataPointSelectsItsValueItem) {
    OpenFifty();
    HTREEITEM bore = Header("Bore");
    Select(bore);
    Choose("Chart Selection", "Raw Data");
    dlg->GetChart().InvokeMethod(kChartFireDispid, {short(9)});
    AfxPumpUntilIdle();
    EXPECT_EQ(dlg->GetTree().GetSelectedItem(), Child(bore, 9));
    EXPECT_EQ(dlg->GetSelectedPointIndex(), 9);
}

TEST_F(TreeTest, FixtureListsHoldEachFixtureOnceSorted) {
    HeaderSpec h{"Bore", 1, 20,
                 {{1, 0, "", "b2"}, {2, 0, "", "A1"}, {3, 0, "", "B2"}, {4, 0, "", "", "X"}, {5, 0, "", "any"}}};
    Open(WriteDatabase("fix.OZQ", {h}));
    // Names are compared without regard to case: "B2" joins "b2" under the spelling met first, and
    // "any" falls together with the entry "ANY". The order ignores case as well, or "b2" would
    // come after "NONE".
    EXPECT_EQ(Entries(1012), (std::vector<CString>{"A1", "ANY", "b2", "NONE"}));
    EXPECT_EQ(Entries(1013), (std::vector<CString>{"ANY", "NONE", "X"}));
    EXPECT_EQ(List(1014)->currentText(), "ANY");
    // Fixture use is off at start-up, so the lists are filled but can't be chosen from.
    EXPECT_FALSE(List(1012)->isEnabled());
}

TEST_F(TreeTest, TheDateEntryRefusesAReversedRangeAndAMenuCancelsIt) {
    OpenFifty();
    Select(Header("Bore"));
    Choose("Selection Control", "Set Date Range");
    ASSERT_TRUE(dlg->IsDateEntryActive());
    EXPECT_TRUE(dlg->GetDlgItem(1008)->IsWindowVisible());
    // From 5 March to 1 March is reversed. The refusal leaves the entry open with a message and
    // sets no range.
    dlg->SetDlgItemText(1008, "03/05/2006");
    dlg->SetDlgItemText(1006, "03/01/2006");
    PressButton(dlg.get(), 1005);
    EXPECT_TRUE(dlg->IsDateEntryActive());
    EXPECT_EQ(dlg->GetStatusText(), "Your dates are incorrectly formatted ( mm / dd / yy ) or out of range.");
    EXPECT_FALSE(dlg->IsDateRangeActive());
    // Called for its side effect: opening a menu cancels a date entry in progress and hides its
    // fields.
    ReadMenu("File");
    EXPECT_FALSE(dlg->IsDateEntryActive());
    EXPECT_FALSE(dlg->GetDlgItem(1008)->IsWindowVisible());

    Choose("Selection Control", "Set Date Range");
    // A date without a time means midnight, so this range is a single instant, and the records,
    // from 10:01 on, lie after it.
    dlg->SetDlgItemText(1008, "03/01/2006");
    dlg->SetDlgItemText(1006, "03/01/2006");
    PressButton(dlg.get(), 1005);
    EXPECT_FALSE(dlg->IsDateEntryActive());
    EXPECT_TRUE(dlg->IsDateRangeActive());
    EXPECT_TRUE(Texts(Header("Bore")).empty()) << "no record at midnight of that day";
}

TEST_F(TreeTest, AFinishedDateRangeNarrowsTheRecordsAndKeepsTheCharacteristicChosen) {
    // 1 March, 11 March and 10 April 2006.
    HeaderSpec h{"Bore", 1, 20, {{1, 0}, {2, 10}, {3, 40}}};
    Open(WriteDatabase("dates.OZQ", {h, ReferenceHeader()}));
    Select(Header("Bore"));
    Choose("Chart Selection", "Raw Data");
    Choose("Selection Control", "Set Date Range");
    dlg->SetDlgItemText(1008, "03/05/2006");
    dlg->SetDlgItemText(1006, "03/31/2006");
    // Clears the log, so that a call found after the range is set must come from the redraw.
    Calls();
    PressButton(dlg.get(), 1005);
    ASSERT_TRUE(dlg->IsDateRangeActive());
    EXPECT_EQ(Texts(Header("Bore")), (std::vector<CString>{"2.0000"}));
    HTREEITEM selected = dlg->GetTree().GetSelectedItem();
    ASSERT_NE(selected, nullptr) << "the characteristic stays chosen";
    EXPECT_EQ(dlg->GetTree().GetItemText(selected), "Bore");
    // X-Bar is disabled while nothing is selected, so this shows that the window, and not just the
    // tree, still has its characteristic.
    EXPECT_TRUE(Item("Chart Selection", "X-Bar").enabled);
    EXPECT_FALSE(Calls().empty()) << "its chart is drawn again";

    // A range that holds every record changes no record and keeps the choice too.
    Choose("Selection Control", "Set Date Range");
    dlg->SetDlgItemText(1008, "01/01/2006");
    dlg->SetDlgItemText(1006, "12/31/2006");
    PressButton(dlg.get(), 1005);
    // Records 1 and 3 come back, so a new range is applied to the database and not to the list the
    // first range had narrowed.
    EXPECT_EQ(Texts(Header("Bore")), (std::vector<CString>{"1.0000", "2.0000", "3.0000"}));
    ASSERT_NE(dlg->GetTree().GetSelectedItem(), nullptr);
    EXPECT_TRUE(Item("Chart Selection", "X-Bar").enabled);
}

TEST_F(TreeTest, ActivateFixturesOffRebuildsWithTheFilterStillApplied) {
    // Three records are enough: with "B" picked, only the second matches, and the lookback of 20
    // cuts nothing.
    HeaderSpec h{"Bore", 1, 20, {{1, 0, "", "A"}, {2, 0, "", "B"}, {3, 0, "", "a"}}};
    Open(WriteDatabase("fix.OZQ", {h}));
    Choose("OrnStat Options", "Activate Fixtures");
    ASSERT_TRUE(dlg->AreFixturesActive());
    EXPECT_TRUE(List(1012)->isEnabled());
    Pick(1012, "B");
    PressButton(dlg.get(), 1015);  // AND: in OR mode the other lists' "ANY" passes every record
    EXPECT_TRUE(dlg->GetDlgItem(1004)->IsWindowEnabled());
    Choose("OrnStat Options", "Activate Fixtures");
    EXPECT_FALSE(dlg->AreFixturesActive());
    // With AND a record must pass the three lists; the two left at "ANY" pass everything, so the
    // first list's "B" decides. That pick still holds after the option is turned off.
    EXPECT_EQ(Texts(Header("Bore")), (std::vector<CString>{"2.0000"}));
    EXPECT_FALSE(Item("OrnStat Options", "Activate Fixtures").checked);
}

TEST_F(TreeTest, ExpandAllTogglesEveryHeader) {
    OpenFifty();
    PressButton(dlg.get(), 1083);
    EXPECT_TRUE(dlg->GetTree().GetItemState(Header("Bore"), TVIS_EXPANDED) & TVIS_EXPANDED);
    CString text;
    dlg->GetDlgItemText(1083, text);
    EXPECT_EQ(text, "Collapse All");
    PressButton(dlg.get(), 1083);
    // Bore is checked open and Dia closed; the one button does both and its text names the next
    // action.
    EXPECT_FALSE(dlg->GetTree().GetItemState(Header("Dia"), TVIS_EXPANDED) & TVIS_EXPANDED);
}

TEST_F(TreeTest, ItemsTheUserOpensCarryTheirNumbersAndHandTheirCharacteristicToTheChart) {
    Open(WriteDatabase("opened.OZQ", {HeaderSpec{"Empty", 2, 10, {}}, ReferenceHeader()}));
    auto* view = qobject_cast<QTreeWidget*>(dlg->GetTree().GetSafeHwnd());
    ASSERT_NE(view, nullptr);
    QAbstractItemModel* model = view->model();
    EXPECT_FALSE(model->hasChildren(model->index(0, 0))) << "no button on a characteristic without records";
    EXPECT_TRUE(model->hasChildren(model->index(1, 0)));

    PressButton(dlg.get(), 1083);
    QTreeWidgetItem* dia = view->topLevelItem(1);
    ASSERT_EQ(dia->childCount(), 6);
    EXPECT_TRUE(dia->isExpanded());
    QTreeWidgetItem* value = dia->child(3);
    EXPECT_EQ(value->text(0), "2.0000");
    // Asked before the item is opened: the button has to be there for a user to reach the details.
    EXPECT_TRUE(model->hasChildren(model->index(3, 0, model->index(1, 0))));
    view->expandItem(value);  // as a click on its button
    ASSERT_EQ(value->childCount(), 2);
    // Dia is the second header and carries 100000001; its fourth value adds 4, which gives
    // 100000005.
    EXPECT_EQ(value->child(0)->text(0), "100000005");
    EXPECT_EQ(value->child(1)->text(0), "03/01/2006, 10:00:00");

    Calls();
    // Goes through the Qt view, the way a click does, and not through the tree control's
    // SelectItem.
    view->setCurrentItem(value);
    AfxPumpUntilIdle();
    CTreeCtrl& tree = dlg->GetTree();
    EXPECT_EQ(tree.GetItemData(tree.GetSelectedItem()), 100000005u);
    // Record index 3 with subgroup size 2 is point 3 / 2 = 1.
    EXPECT_EQ(Calls().substr(0, 19), "SelectedRecord(1,2)");
    EXPECT_EQ(dlg->GetTitleLine(), "X-Bar Chart / Dia");
    view->setCurrentItem(value->child(1));
    AfxPumpUntilIdle();
    EXPECT_EQ(tree.GetItemData(tree.GetSelectedItem()), 100000005u);
    // The detail item carries its record's number but gives record index -1, and -1 / 2 is 0 in
    // integer division. The title shows that the characteristic is still found from two levels
    // down.
    EXPECT_EQ(Calls().substr(0, 19), "SelectedRecord(0,2)");
    EXPECT_EQ(dlg->GetTitleLine(), "X-Bar Chart / Dia");
}
