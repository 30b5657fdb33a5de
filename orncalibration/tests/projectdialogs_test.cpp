// The project's dialogs as the operator uses them: the set-up, the data points, the chart selection and
// grouping, the chart parameters and the results export.
#include <QComboBox>
#include <QListWidget>
#include <QTreeWidget>
#include "framework/gui/controls.h"
#include "framework/gui/filedialog.h"
#include "orncalibration/chartname.h"
#include "orncalibration/chartsettingsdlg.h"
#include "orncalibration/datapointlistdlg.h"
#include "orncalibration/multichartparameter.h"
#include "orncalibration/projectsetup.h"
#include "orncalibration/selectchart.h"
#include "orncalibration/selectmultiplecharts.h"
#include "projecttest.h"

namespace {

// Gives an empty result when the control is no list box, so the caller's comparison fails in place
// of a crash. An ASSERT cannot stand here, as it needs a function returning void.
std::vector<CString> ListLines(CDialog& dlg) {
    std::vector<CString> lines;
    auto* list = dynamic_cast<CListBox*>(dlg.GetDlgItem(IDC_CHART_LIST));
    if (!list) return lines;
    for (int i = 0; i < list->GetCount(); ++i) {
        CString text;
        list->GetText(i, text);
        lines.push_back(text);
    }
    return lines;
}

// Picks the line by its position, counting headings and separators as well as charts.
void ClickLine(CDialog& dlg, int line, bool twice = false) {
    auto* w = qobject_cast<QListWidget*>(dlg.GetDlgItem(IDC_CHART_LIST)->GetSafeHwnd());
    ASSERT_NE(w, nullptr);
    // item() gives null past the end, so the index has to be checked before its rectangle is
    // taken.
    ASSERT_LT(line, w->count());
    const QPoint at = w->visualItemRect(w->item(line)).center();
    if (twice) QTest::mouseDClick(w->viewport(), Qt::LeftButton, {}, at);
    else QTest::mouseClick(w->viewport(), Qt::LeftButton, {}, at);
}

// Types the date into the picker's field key by key and presses Enter there.
void TypeDate(CDialog& dlg, const char* text) {
    // The picker is made of several widgets; its text field is the child with the object name
    // "date".
    auto* e = dlg.GetDlgItem(int(IDC_CHART_DATE))->GetSafeHwnd()->findChild<QLineEdit*>("date");
    ASSERT_NE(e, nullptr);
    e->setFocus();
    // The old date is selected and deleted first, so that the typed characters form the whole
    // text. Return then makes the picker judge it, and a text that is no date brings up a message.
    e->selectAll();
    QTest::keyClick(e, Qt::Key_Delete);
    QTest::keyClicks(e, text);
    QTest::keyClick(e, Qt::Key_Return);
}

void ChooseEntry(CDialog& dlg, UINT id, int index) {
    auto* box = qobject_cast<QComboBox*>(dlg.GetDlgItem(int(id))->GetSafeHwnd());
    ASSERT_NE(box, nullptr);
    // Setting the index from code does not emit activated, which Qt keeps for a choice made by the
    // user. It is emitted by hand so that handlers tied to it run.
    box->setCurrentIndex(index);
    emit box->activated(index);
}

bool Enabled(CDialog& dlg, UINT id) { return dlg.GetDlgItem(int(id))->IsWindowEnabled() != FALSE; }

TEST_F(CalProjectTest, ProjectSetupListsTheAxisBlocksAndMakesAndTrimsFixedCharts) {
    ASSERT_TRUE(Operate<CChartProjectSetup>([&] { Pick("&File", "New Project Setup"); }, [&](CChartProjectSetup& dlg) {
        const std::vector<CString> expected = {"X-Axis Charts", OcLoadString(IDS_DASHES), "Chart Number 0  <0>  X-Axis", "",
                                               "", "Y-Axis Charts", OcLoadString(IDS_DASHES), "",
                                               "", "Z-Axis Charts", OcLoadString(IDS_DASHES), ""};
        EXPECT_EQ(ListLines(dlg), expected);
        // Entry 2 stands for three charts, as the entries count from one. Y had none, so charts 1,
        // 2 and 3 are added.
        ChooseEntry(dlg, IDC_COUNT_Y, 2);
        EXPECT_EQ(ChartNumbers(), (std::vector<int>{0, 1, 2, 3}));
        for (const CDocData& c : Project()->m_Charts.m_Charts) {
            // Chart 0 stays on X and the new charts are on Y. The fixed flag is expected on chart
            // 0 too, although it was there before the count was chosen.
            EXPECT_EQ(c.m_nAxis, c.m_nChartNumber == 0 ? 0 : 1);
            EXPECT_TRUE(c.m_bAxisFixed) << c.m_nChartNumber;
        }
        EXPECT_EQ(ListLines(dlg)[9], "Chart Number 3  <2>  Y-Axis");
        // Entry 0 means one Y chart. The surplus is taken from the end, so chart 1 stays and
        // charts 2 and 3 go.
        ChooseEntry(dlg, IDC_COUNT_Y, 0);
        EXPECT_EQ(ChartNumbers(), (std::vector<int>{0, 1}));
        return INT_PTR(IDCANCEL);
    }));
}

TEST_F(CalProjectTest, ProjectSetupKeepsATypedNameByNextAndByOkButNotByCancel) {
    MakeCharts({0, 0});
    // Opens the dialog afresh for each case, edits the first chart and leaves by the button given.
    // What is found in the project afterwards was stored by that button.
    auto rename = [&](const char* button, const char* name, UINT axis) {
        return Operate<CChartProjectSetup>([&] { Pick("&File", "New Project Setup"); }, [&](CChartProjectSetup& dlg) {
            ClickLine(dlg, 2);
            EXPECT_EQ(ItemText(&dlg, IDC_CHART_NAME), Project()->m_Charts[0].m_strName);
            Type(&dlg, IDC_CHART_NAME, name);
            dlg.CheckRadioButton(IDC_AXIS_X, IDC_AXIS_Z, axis);
            PressCaption(&dlg, button);
            if (CString(button) == "Next") {
                // The field already shows the second chart here, so the name typed for the first
                // has to be stored before Next replaces it.
                EXPECT_EQ(ItemText(&dlg, IDC_CHART_NAME), "Chart Number 1") << "the next chart line";
            }
            return INT_PTR(IDCANCEL);
        });
    };
    // Name and axis are both changed, and Cancel has to drop both.
    ASSERT_TRUE(rename("Cancel", "Lost", IDC_AXIS_Z));
    EXPECT_EQ(Project()->m_Charts[0].m_strName, "Chart Number 0");
    EXPECT_EQ(Project()->m_Charts[0].m_nAxis, 0);
    // After Next the dialog is left with a cancel, yet the name stays: it was stored at the step
    // and not at the close.
    ASSERT_TRUE(rename("Next", "Stepped", IDC_AXIS_X));
    EXPECT_EQ(Project()->m_Charts[0].m_strName, "Stepped");
    ASSERT_TRUE(Operate<CChartProjectSetup>([&] { Pick("&File", "New Project Setup"); }, [&](CChartProjectSetup& dlg) {
        ClickLine(dlg, 3);
        PressCaption(&dlg, "Previous");
        EXPECT_EQ(ItemText(&dlg, IDC_CHART_NAME), "Stepped");
        PressCaption(&dlg, "Previous");
        EXPECT_EQ(ItemText(&dlg, IDC_CHART_NAME), "") << "past the first line";
        return INT_PTR(IDCANCEL);
    }));
    // Stepping away with nothing typed must not write the emptied field or a neighbour's name into
    // a chart.
    EXPECT_EQ(Project()->m_Charts[1].m_strName, "Chart Number 1");
    ASSERT_TRUE(rename("OK", "Confirmed", IDC_AXIS_Z));
    EXPECT_EQ(Project()->m_Charts[0].m_strName, "Confirmed");
    // The Z button stores axis 2. Unlike the count boxes, a change of axis through the radio
    // buttons leaves the chart without the fixed flag.
    EXPECT_EQ(Project()->m_Charts[0].m_nAxis, 2);
    EXPECT_FALSE(Project()->m_Charts[0].m_bAxisFixed);
}

TEST_F(CalProjectTest, DataPointsAreInsertedSortedAndSavedRoundedToSixDecimals) {
    // The larger point goes in first to put the sorting to work, its digits run past six decimals
    // to show the rounding, and its difference of 0.0 does not match its two values.
    Project()->AddCalibrationPoint(3.123456789, 3.1234561, 0.0);
    Project()->AddCalibrationPoint(1.0, 0.9999, 0.0001);
    // One answer, for the question that OK asks because a point was inserted.
    answers = {IDYES};
    ASSERT_TRUE(Operate<CDataPointListDlg>([&] { Pick("&Edit", "List Data Points"); }, [&](CDataPointListDlg& dlg) {
        EXPECT_EQ(ItemText(&dlg, IDC_POINTS_TITLE), "Calibration Data List");
        // No row has been clicked yet, so there is nothing for Update to change.
        EXPECT_FALSE(Enabled(dlg, IDC_POINTS_UPDATE));
        Type(&dlg, IDC_POINTS_LASER, "2.5");
        Type(&dlg, IDC_POINTS_DRO, "2.4999");
        PressCaption(&dlg, "Insert");
        auto* list = dynamic_cast<CCalPointList*>(dlg.GetDlgItem(IDC_CHART_LIST));
        EXPECT_EQ(list->GetItemCount(), 3);
        EXPECT_EQ(ItemText(&dlg, IDC_POINTS_TOTAL), "3");
        // 2.5 belongs between 1.0 and 3.123457, hence row 1. Column 2 is the difference, 2.5 -
        // 2.4999 = 0.0001.
        EXPECT_EQ(list->GetCellText(1, 0), "2.500000");
        EXPECT_EQ(list->GetCellText(1, 2), "0.000100");
        EXPECT_EQ(list->GetCellText(2, 0), "3.123457");
        PressCaption(&dlg, "OK");
        return INT_PTR(IDCANCEL);
    }));
    EXPECT_EQ(messages, (std::vector<CString>{"Save the changes to the Calibration Data List?"}));
    const CChartDataArray& saved = Project()->GetCurrentChart()->m_CalList;
    ASSERT_EQ(saved.size(), 3u);
    EXPECT_DOUBLE_EQ(saved[0].m_dLaser, 1.0) << "stored in display order";
    // The laser value rounds up to 3.123457 and the DRO value 3.1234561 down to 3.123456. The
    // stored difference becomes 0.000001 and replaces the 0.0 given at the start. It has to be
    // rounded itself, as EXPECT_DOUBLE_EQ allows a few last digits and a plain subtraction would
    // likely leave more noise.
    EXPECT_DOUBLE_EQ(saved[2].m_dLaser, 3.123457);
    EXPECT_DOUBLE_EQ(saved[2].m_dDRO, 3.123456);
    EXPECT_DOUBLE_EQ(saved[2].m_dDifference, 0.000001);
}

// A click on the row of the point list, as the mouse makes it.
void ClickRow(CDialog& dlg, int row) {
    // In the data point dialog the control with this ID is a tree widget, so ClickLine, which
    // looks for a list widget, would not find it.
    auto* w = qobject_cast<QTreeWidget*>(dlg.GetDlgItem(IDC_CHART_LIST)->GetSafeHwnd());
    ASSERT_NE(w, nullptr);
    ASSERT_LT(row, w->topLevelItemCount());
    QTest::mouseClick(w->viewport(), Qt::LeftButton, {}, w->visualItemRect(w->topLevelItem(row)).center());
}

TEST_F(CalProjectTest, DataPointsUpdateAndDeleteTheClickedRow) {
    Project()->AddCalibrationPoint(1.0, 0.9999, 0.0001);
    Project()->AddCalibrationPoint(2.0, 2.0, 0.0);
    answers = {IDYES};
    ASSERT_TRUE(Operate<CDataPointListDlg>([&] { Pick("&Edit", "List Data Points"); }, [&](CDataPointListDlg& dlg) {
        auto* list = dynamic_cast<CCalPointList*>(dlg.GetDlgItem(IDC_CHART_LIST));
        // The click copies the row into the two fields and makes Update available.
        ClickRow(dlg, 0);
        EXPECT_EQ(ItemText(&dlg, IDC_POINTS_LASER), "1.000000");
        EXPECT_EQ(ItemText(&dlg, IDC_POINTS_DRO), "0.999900");
        EXPECT_TRUE(Enabled(dlg, IDC_POINTS_UPDATE));
        // Only the laser value changes. With the DRO value still 0.9999 the difference becomes 3 -
        // 0.9999 = 2.0001, and the point moves behind the one at 2.0.
        Type(&dlg, IDC_POINTS_LASER, "3");
        PressCaption(&dlg, "Update");
        EXPECT_EQ(list->GetCellText(1, 0), "3.000000") << "sorted by laser again";
        EXPECT_EQ(list->GetCellText(1, 2), "2.000100");
        EXPECT_EQ(ItemText(&dlg, IDC_POINTS_LASER), "3");
        // After the sorting row 0 is the point at 2.0, so the edited point is the one that
        // remains.
        ClickRow(dlg, 0);
        PressCaption(&dlg, "Delete");
        EXPECT_EQ(list->GetItemCount(), 1);
        EXPECT_EQ(ItemText(&dlg, IDC_POINTS_TOTAL), "1");
        // The deleted row took the selection with it, so both buttons that need a row are off
        // again although one point is left.
        EXPECT_FALSE(Enabled(dlg, IDC_POINTS_UPDATE));
        EXPECT_FALSE(Enabled(dlg, IDC_POINTS_DELETE));
        PressCaption(&dlg, "OK");
        return INT_PTR(IDCANCEL);
    }));
    const CChartDataArray& saved = Project()->GetCurrentChart()->m_CalList;
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_DOUBLE_EQ(saved[0].m_dLaser, 3.0);
}

TEST_F(CalProjectTest, DataPointsCancelDiscardsWithoutAQuestionAndSwitchAsksForTheListLeft) {
    // One validation point gives the second list a total that differs from the empty calibration
    // list.
    Project()->AddValidationPoint(5.0, 5.0, 0.0);
    // A single answer, for the question asked at Switch.
    answers = {IDNO};
    ASSERT_TRUE(Operate<CDataPointListDlg>([&] { PressCaption(&m_frame->m_wndMachineStrip, "Data List"); },
                                           [&](CDataPointListDlg& dlg) {
                                               Type(&dlg, IDC_POINTS_LASER, "1");
                                               PressCaption(&dlg, "Insert");
                                               // The inserted point makes the calibration list
                                               // differ from the project's, so leaving it asks
                                               // first. The No drops the point, which is why that
                                               // list is empty at the end.
                                               PressCaption(&dlg, "Switch");
                                               EXPECT_EQ(ItemText(&dlg, IDC_POINTS_TITLE), "Validation Data List");
                                               EXPECT_EQ(ItemText(&dlg, IDC_POINTS_TOTAL), "1");
                                               // Changes the validation list as well, so that
                                               // Cancel has something to discard. Just one message
                                               // is recorded, and the project still holds one
                                               // validation point.
                                               PressCaption(&dlg, "Insert");
                                               PressCaption(&dlg, "Cancel");
                                               return INT_PTR(IDCANCEL);
                                           }));
    EXPECT_EQ(messages, (std::vector<CString>{"Save the changes to the Calibration Data List?"}));
    EXPECT_TRUE(Project()->GetCurrentChart()->m_CalList.empty());
    EXPECT_EQ(Project()->GetCurrentChart()->m_ValList.size(), 1u);
}

TEST_F(CalProjectTest, SelectChartListsGroupsThenChartsAndRefusesTheSeparatorAndTheLastChart) {
    MakeCharts({0, 1});
    // A layout for row 0 is enough to get a group line for X, even though no charts are entered in
    // the group here.
    Project()->m_nGroupLayouts[0] = CChartFlags::TwoUp;
    ASSERT_TRUE(Operate<CSelectChart>([&] { PressTool(ID_SELECT_CHART); }, [&](CSelectChart& dlg) {
        EXPECT_EQ(ListLines(dlg), (std::vector<CString>{"Two-Up Multi View  <X-Axis>", "", "Chart Number 0  <0>  X-Axis",
                                                         "Chart Number 1  <1>  Y-Axis"}));
        ClickLine(dlg, 1, true);
        EXPECT_TRUE(dlg.IsWindowVisible()) << "the separator chooses nothing";
        ClickLine(dlg, 3);
        // Has to be set before the button is pressed, because the name dialog opens and is
        // answered while PressCaption runs.
        answers = {IDCANCEL};
        PressCaption(&dlg, "Rename");
        return INT_PTR(IDCANCEL);
    }));
    EXPECT_EQ(messages.size(), 1u) << "the chart name dialog";
    Project()->m_Charts.RemoveChart(1);
    // Drops the name dialog recorded above, so that the refusal can be compared as the one message
    // of the second part.
    messages.clear();
    ASSERT_TRUE(Operate<CSelectChart>([&] { PressTool(ID_SELECT_CHART); }, [&](CSelectChart& dlg) {
        ClickLine(dlg, 2);
        PressCaption(&dlg, "Delete");
        return INT_PTR(IDCANCEL);
    }));
    EXPECT_EQ(messages, (std::vector<CString>{"You can not delete this chart. There must be one in the view."}));
    EXPECT_EQ(ChartNumbers(), (std::vector<int>{0}));
}

TEST_F(CalProjectTest, RenameThroughTheChartNameDialogRelistsTheChart) {
    MakeCharts({0, 2});
    // One responder serves two dialogs. Pressing Rename inside the selection dialog opens the name
    // dialog, so this function is entered a second time before its first call has returned; the
    // type of the window tells which one is asking.
    CModalResponderScope scope([&](CModalRequest& r) -> INT_PTR {
        if (auto* name = dynamic_cast<CChartName*>(r.window)) {
            EXPECT_EQ(ItemText(name, IDC_CHART_NAME), "Chart Number 1");
            Type(name, IDC_CHART_NAME, "Z travel");
            PressCaption(name, "OK");
            return IDCANCEL;
        }
        auto* dlg = dynamic_cast<CSelectChart*>(r.window);
        if (!dlg) return IDCANCEL;
        ClickLine(*dlg, 1);
        PressCaption(dlg, "Rename");
        // Read while the selection dialog is still open: the list has to be filled again as soon
        // as the name dialog closes.
        EXPECT_EQ(ListLines(*dlg)[1], "Z travel  <1>  Z-Axis");
        return IDCANCEL;
    });
    PressTool(ID_SELECT_CHART);
    EXPECT_EQ(Project()->m_Charts[1].m_strName, "Z travel");
    // Chart 0 is the current one, and renaming another chart must not touch the title.
    EXPECT_EQ(Project()->GetTitle(), "Chart Number 0") << "the title stays";
}

// The tree's items, with their texts and boxes.
QTreeWidget* Tree(CDialog& dlg) { return qobject_cast<QTreeWidget*>(dlg.GetDlgItem(IDC_GROUP_TREE)->GetSafeHwnd()); }

// The index is the item's row in the tree, which equals the chart number only while all charts are
// listed. With onBox false the click falls on the text and must tick nothing.
void ClickItem(CDialog& dlg, int index, bool onBox = true) { ClickTreeItem(Tree(dlg), index, onBox); }

// The captions of the visible preview buttons, by page position.
std::map<int, CString> Preview(CDialog& dlg) {
    // Hidden buttons are left out, so one comparison of the map checks which places of the page
    // are used as well as which chart is in each.
    std::map<int, CString> shown;
    for (int p = 0; p < 9; ++p) {
        CWnd* button = dlg.GetDlgItem(int(CSelectMultipleCharts::kPreviewIds[p]));
        if (button->IsWindowVisible()) shown[p] = ItemText(&dlg, CSelectMultipleCharts::kPreviewIds[p]);
    }
    return shown;
}

TEST_F(CalProjectTest, SelectMultipleChartsTicksUpToSixAndSwitchesTheArrangements) {
    // Eight charts are more than the six a group can take, which the refusals below need.
    MakeCharts({0, 1, 0, 0, 0, 0, 0, 0});
    ASSERT_TRUE(Operate<CSelectMultipleCharts>([&] { PressTool(ID_SELECT_MULTIPLE); }, [&](CSelectMultipleCharts& dlg) {
        EXPECT_EQ(Tree(dlg)->topLevelItemCount(), 8);
        EXPECT_EQ(ItemText(&dlg, IDC_GROUP_SELECTED), "No Checks");
        // Ticked out of number order on purpose: the selection and the page follow the order of
        // the ticks, so 7 comes first.
        ClickItem(dlg, 7);
        ClickItem(dlg, 2);
        ClickItem(dlg, 5);
        EXPECT_EQ(ItemText(&dlg, IDC_GROUP_SELECTED), "7, 2, 5");
        EXPECT_EQ(Preview(dlg), (std::map<int, CString>{{0, "7"}, {2, "2"}, {5, "5"}}));
        // The buttons carry chart numbers as captions. Pressing the first chart's button moves the
        // three charts from places 0, 2, 5 to 0, 1, 3, and pressing it again moves them back.
        PressCaption(&dlg, "7");
        EXPECT_EQ(Preview(dlg), (std::map<int, CString>{{0, "7"}, {1, "2"}, {3, "5"}}));
        PressCaption(&dlg, "7");
        EXPECT_EQ(Preview(dlg), (std::map<int, CString>{{0, "7"}, {2, "2"}, {5, "5"}}));
        // A second click on a ticked item takes it out, and the rest keep their order.
        ClickItem(dlg, 2);
        EXPECT_EQ(ItemText(&dlg, IDC_GROUP_SELECTED), "7, 5");
        ClickItem(dlg, 6, false);
        EXPECT_EQ(ItemText(&dlg, IDC_GROUP_SELECTED), "7, 5") << "a click on the text";
        // 7 and 5 with these four make six, the most that can be selected.
        for (int i : {0, 1, 3, 4}) ClickItem(dlg, i);
        EXPECT_EQ(ItemText(&dlg, IDC_GROUP_SELECTED), "7, 5, 0, 1, 3, 4");
        // The seventh tick is refused with a note. The box still looks ticked, but chart 6 has not
        // joined the selection.
        ClickItem(dlg, 6);
        QTreeWidget* tree = Tree(dlg);
        EXPECT_EQ(tree->topLevelItem(6)->checkState(0), Qt::Checked) << "the refused tick shows";
        tree->setFocus();
        // The first space clears the tick left by the refused click. The second tries to set it
        // again, gets the second note and leaves the box empty, unlike the mouse click.
        tree->setCurrentItem(tree->topLevelItem(6));
        QTest::keyClick(tree, Qt::Key_Space);
        QTest::keyClick(tree, Qt::Key_Space);
        EXPECT_EQ(tree->topLevelItem(6)->checkState(0), Qt::Unchecked) << "the space bar's second tick refused";
        // Taking out chart 0 frees a place, so the next click on 6 is accepted and puts it last.
        tree->setCurrentItem(tree->topLevelItem(0));
        QTest::keyClick(tree, Qt::Key_Space);
        EXPECT_EQ(tree->topLevelItem(0)->checkState(0), Qt::Unchecked);
        EXPECT_EQ(ItemText(&dlg, IDC_GROUP_SELECTED), "7, 5, 1, 3, 4");
        ClickItem(dlg, 6);
        PressCaption(&dlg, "OK");
        return INT_PTR(IDCANCEL);
    }));
    const CString note = "Note: You can only select up to 6 charts!\nPlease correct your choices and\nHit the <ReBuild Tree> button.";
    // Two notes in all, one from the seventh click and one from the space bar. The later click on
    // 6 adds none.
    EXPECT_EQ(messages, (std::vector<CString>{note, note}));
    const std::vector<int> stored(Project()->m_nChartGroups[3], Project()->m_nChartGroups[3] + 6);
    // The stored row keeps the order of the ticks. It is row 3, as the charts were picked from all
    // axes.
    EXPECT_EQ(stored, (std::vector<int>{7, 5, 1, 3, 4, 6}));
    EXPECT_EQ(Project()->m_nGroupLayouts[3], CChartFlags::Six);
    EXPECT_EQ(Project()->m_nCombinedCount, 6);
}

TEST_F(CalProjectTest, SelectMultipleChartsByAxisAndTheFourChartArrangements) {
    // Charts 0, 2, 3 and 5 are on X, so tree rows and chart numbers part from row 1 on.
    MakeCharts({0, 1, 0, 0, 1, 0});
    // A layout stored for the X group, which the dialog has to use as soon as four charts are
    // ticked.
    Project()->m_nGroupLayouts[0] = CChartFlags::FourOnGrid;
    ASSERT_TRUE(Operate<CSelectMultipleCharts>([&] { PressTool(ID_SELECT_MULTIPLE); }, [&](CSelectMultipleCharts& dlg) {
        PressCaption(&dlg, "X-Axis");
        QTreeWidget* tree = Tree(dlg);
        EXPECT_EQ(tree->topLevelItemCount(), 4);
        // Without four rows the next line would go through a null item. The lambda returns a
        // value, so a plain return does the work of an ASSERT.
        if (tree->topLevelItemCount() < 4) return INT_PTR(IDCANCEL);
        EXPECT_EQ(tree->topLevelItem(3)->text(0).toStdString(), "Chart Number 5 <5> X-Axis");
        // Rows 0, 1 and 2 are charts 0, 2 and 3; three charts take places 0, 2 and 5 again.
        for (int i : {0, 1, 2}) ClickItem(dlg, i);
        EXPECT_EQ(Preview(dlg), (std::map<int, CString>{{0, "0"}, {2, "2"}, {5, "3"}}));
        ClickItem(dlg, 3);
        EXPECT_EQ(Preview(dlg), (std::map<int, CString>{{0, "0"}, {1, "2"}, {2, "3"}, {4, "5"}}))
            << "the grid arrangement of the X group";
        // Switches the four charts from the grid at 0, 1, 2, 4 to the other arrangement at 0, 2,
        // 5, 7.
        PressCaption(&dlg, "0");
        EXPECT_EQ(Preview(dlg), (std::map<int, CString>{{0, "0"}, {2, "2"}, {5, "3"}, {7, "5"}}));
        PressCaption(&dlg, "Clear Checks");
        EXPECT_EQ(ItemText(&dlg, IDC_GROUP_SELECTED), "No Checks");
        // Ticking the same rows after the clearing gives the arrangement last chosen in the
        // dialog, and not the grid still stored in the project.
        for (int i : {0, 1, 2, 3}) ClickItem(dlg, i);
        EXPECT_EQ(Preview(dlg), (std::map<int, CString>{{0, "0"}, {2, "2"}, {5, "3"}, {7, "5"}}));
        PressCaption(&dlg, "OK");
        return INT_PTR(IDCANCEL);
    }));
    EXPECT_EQ(Project()->m_nGroupLayouts[0], CChartFlags::FourDown);
    EXPECT_EQ(Project()->m_nChartGroupShown, 10000);
    // Slot 3 holds 5, the chart's number, and not 3, its row in the tree.
    EXPECT_EQ(Project()->m_nChartGroups[0][3], 5);
}

TEST_F(CalProjectTest, ChartSettingsShowAutoFitAndReturnTheLimitsPassedIn) {
    CDocData* chart = Project()->GetCurrentChart();
    // Auto-fit is on while the limits hold numbers of their own, so the test can tell the text
    // shown from the values kept underneath.
    chart->m_bAutoFitY = 1;
    chart->m_dLowerError = -0.002;
    chart->m_dUpperError = 0.003;
    chart->m_dLowerDistance = 1.5;
    chart->m_dUpperDistance = 40.0;
    Project()->m_nPrecision = 6;
    ASSERT_TRUE(Operate<CChartSettingsDlg>([&] { Pick("&Edit", "Chart Parameters"); }, [&](CChartSettingsDlg& dlg) {
        // Each press switches auto-fit over: off brings back 0.003, on hides it again. The Set
        // button then has to switch it off by itself and fill in both limits.
        PressCaption(&dlg, "Auto Fit Y-Axis");
        EXPECT_EQ(ItemText(&dlg, IDC_UPPER_ERROR), "0.003000") << "the value before auto-fit";
        PressCaption(&dlg, "Auto Fit Y-Axis");
        PressCaption(&dlg, "Set +/-  0.0005");
        EXPECT_FALSE(dlg.m_bAutoFitY);
        EXPECT_EQ(ItemText(&dlg, IDC_LOWER_ERROR), "-0.000500");
        EXPECT_EQ(ItemText(&dlg, IDC_UPPER_ERROR), "0.000500");
        COleDateTime shown;
        // Taken before the bad entry as the date to compare with.
        dlg.m_dateCtrl.GetTime(shown);
        TypeDate(dlg, "13/45/2007");
        EXPECT_TRUE(dlg.IsWindowVisible()) << "Enter on a date that is none keeps the dialog open";
        COleDateTime kept;
        dlg.m_dateCtrl.GetTime(kept);
        EXPECT_EQ(kept, shown) << "the picker keeps the chart's date";
        return INT_PTR(IDCANCEL);
    }));
    // The size is checked first because the next line reads the first message.
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].Find("\"13/45/2007\" is not a date."), -1) << messages[0];
    EXPECT_TRUE(chart->m_bAutoFitY) << "Cancel applies nothing";
    // Opening the dialog again shows what the Cancel left: auto-fit on and the old limits, not the
    // 0.0005 set before.
    ASSERT_TRUE(Operate<CChartSettingsDlg>([&] { Pick("&Edit", "Chart Parameters"); }, [&](CChartSettingsDlg& dlg) {
        EXPECT_EQ(ItemText(&dlg, IDC_LOWER_ERROR), "** Auto Fit **");
        EXPECT_EQ(ItemText(&dlg, IDC_UPPER_ERROR), "** Auto Fit **");
        EXPECT_EQ(ItemText(&dlg, IDC_LOWER_DISTANCE), "1.500000");
        EXPECT_EQ(ItemText(&dlg, IDC_UPPER_DISTANCE), "40.000000");
        EXPECT_EQ(ItemText(&dlg, IDC_PRECISION), "6");
        PressCaption(&dlg, "OK");
        // The fields hold the auto-fit text, which is no number. OK must leave the limits that
        // were passed in and not read that text as a value such as 0. They are read here because
        // the dialog object still exists.
        EXPECT_DOUBLE_EQ(dlg.m_dLowerError, -0.002);
        EXPECT_DOUBLE_EQ(dlg.m_dUpperError, 0.003);
        return INT_PTR(IDCANCEL);
    }));
}

TEST_F(CalProjectTest, ConfirmedSettingsFitTheErrorLimitsToTheDataAndStoreTheTexts) {
    // The difference is laser minus DRO: 1.0 - 1.0001 = -0.0001 and 2.0 - 1.9997 = 0.0003.
    Project()->AddCalibrationPair(1.0, 1.0001);
    Project()->AddCalibrationPair(2.0, 1.9997);
    ASSERT_TRUE(Operate<CChartSettingsDlg>([&] { PressCaption(&m_frame->m_wndMachineStrip, "Params"); },
                                           [&](CChartSettingsDlg& dlg) {
                                               // The limits typed here lie far from the data, so
                                               // the results below can come from the fit alone,
                                               // once auto-fit is on.
                                               Type(&dlg, IDC_UPPER_ERROR, "0.5");
                                               Type(&dlg, IDC_LOWER_ERROR, "-0.5");
                                               PressCaption(&dlg, "Auto Fit Y-Axis");
                                               Type(&dlg, IDC_CMM_MODEL, "Model 7");
                                               Type(&dlg, IDC_CHART_NAME, "X travel");
                                               // Month first: this is the 5th of March, as the
                                               // formatted date below shows.
                                               TypeDate(dlg, "3/5/2007");
                                               // The entries count from one decimal, so entry 3
                                               // gives a precision of 4.
                                               ChooseEntry(dlg, IDC_PRECISION, 3);
                                               PressCaption(&dlg, "OK");
                                               return INT_PTR(IDCANCEL);
                                           }));
    const CDocData* chart = Project()->GetCurrentChart();
    // Differences -0.0001 and 0.0003, a range of 0.0004 widened by a tenth of it each side.
    EXPECT_NEAR(chart->m_dUpperError, 0.00034, 1e-12);
    // The lower limit is -0.0001 - 0.00004. The comparison leaves a small tolerance because the
    // sums are not exact in binary.
    EXPECT_NEAR(chart->m_dLowerError, -0.00014, 1e-12);
    EXPECT_EQ(Project()->m_strCMMModel, "Model 7");
    EXPECT_EQ(chart->m_strName, "X travel");
    EXPECT_EQ(Project()->GetTitle(), "X travel");
    EXPECT_EQ(chart->m_Date.Format("%m/%d/%Y"), "03/05/2007");
    EXPECT_EQ(Project()->m_nPrecision, 4);
}

TEST_F(CalProjectTest, InACombinedViewTheLimitsReachEveryChartOfTheGroupShown) {
    // Two charts on X and two on Y, split over two groups, so that limits written to the wrong
    // group would be seen.
    MakeCharts({0, 0, 1, 1});
    COrnCalibrationDoc* doc = Project();
    doc->m_nChartGroups[0][0] = 0;
    doc->m_nChartGroups[0][1] = 1;
    doc->m_nChartGroups[3][0] = 2;
    doc->m_nChartGroups[3][1] = 3;
    // Names row 0 as the group to combine, so the tool has a choice between it and row 3.
    doc->m_nChartGroupShown = 10000;
    PressTool(ID_SHOW_MULTIPLE);
    ASSERT_EQ(doc->m_nCombinedCount, 2);
    // Brings the commands up to date with the combined view. The same menu item that opens the
    // single chart's settings now opens the dialog for the group.
    m_frame->UpdateCmdUI();
    ASSERT_TRUE(Operate<CMultiChartParameter>([&] { Pick("&Edit", "Chart Parameters"); }, [&](CMultiChartParameter& dlg) {
        Type(&dlg, IDC_UPPER_ERROR, "0.002");
        // Typing the upper error limit sets the lower one to its negative at once.
        EXPECT_EQ(ItemText(&dlg, IDC_LOWER_ERROR), "-0.002000");
        Type(&dlg, IDC_UPPER_DISTANCE, "12");
        PressCaption(&dlg, "OK");
        return INT_PTR(IDCANCEL);
    }));
    for (int chart : {0, 1}) {
        EXPECT_DOUBLE_EQ(doc->m_Charts[size_t(chart)].m_dUpperError, 0.002) << chart;
        EXPECT_DOUBLE_EQ(doc->m_Charts[size_t(chart)].m_dLowerError, -0.002) << chart;
        EXPECT_DOUBLE_EQ(doc->m_Charts[size_t(chart)].m_dUpperDistance, 12.0) << chart;
    }
    EXPECT_DOUBLE_EQ(doc->m_Charts[2].m_dUpperError, 0.0005) << "group 10003 is not shown";
    // Setting the limits of several charts must not leave the last of them as the current one.
    EXPECT_EQ(doc->GetCurrentChartNumber(), 0);
}

TEST_F(CalProjectTest, MultiChartAutoFitKeepsTheTypedNumbersAndOkReadsOnlyTheFittedAxesOff) {
    CMultiChartParameter dlg;
    // The order is upper and lower error, upper and lower distance, then the auto-fit flags for Y
    // and X. Y starts fitted and X does not.
    dlg.SetValues(0.001, -0.001, 30.0, 2.0, 1, 0);
    // The dialog is made by the test itself, without a project. This function runs while DoModal
    // below is active, so its checks see live controls.
    CModalResponderScope scope([&](CModalRequest&) -> INT_PTR {
        EXPECT_EQ(ItemText(&dlg, IDC_UPPER_ERROR), "** Auto Fit **");
        EXPECT_EQ(ItemText(&dlg, IDC_LOWER_ERROR), "** Auto Fit **");
        EXPECT_EQ(ItemText(&dlg, IDC_UPPER_DISTANCE), "30.000000");
        EXPECT_EQ(ItemText(&dlg, IDC_LOWER_DISTANCE), "2.000000");
        // 3 replaces the 2.0 passed in, so the value that returns after auto-fit goes on and off
        // shows which of the two was remembered.
        Type(&dlg, IDC_LOWER_DISTANCE, "3");
        PressButton(&dlg, IDC_AUTO_FIT_X);
        EXPECT_EQ(ItemText(&dlg, IDC_LOWER_DISTANCE), "** Auto Fit **");
        PressButton(&dlg, IDC_AUTO_FIT_X);
        EXPECT_EQ(ItemText(&dlg, IDC_LOWER_DISTANCE), "3.000000") << "the number typed before";
        // Y was fitted from the start, so switching it off has to bring up the values from
        // SetValues.
        PressButton(&dlg, IDC_AUTO_FIT_MULTI_Y);
        EXPECT_EQ(ItemText(&dlg, IDC_UPPER_ERROR), "0.001000");
        EXPECT_EQ(ItemText(&dlg, IDC_LOWER_ERROR), "-0.001000");
        PressCaption(&dlg, "OK");
        return INT_PTR(IDCANCEL);
    });
    // The pressed OK decides the result, although the responder returns IDCANCEL afterwards.
    ASSERT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(dlg.GetAutoFitY(), 0);
    EXPECT_DOUBLE_EQ(dlg.GetUpperY(), 0.001);
    EXPECT_DOUBLE_EQ(dlg.GetLowerX(), 3.0);
    EXPECT_DOUBLE_EQ(dlg.GetUpperX(), 30.0);
}

// Adds a project with known contents and a way to run an export to a chosen path, so that the
// written bytes can be compared with stored files.
class CalExportTest : public CalProjectTest {
protected:
    void SetUp() override {
        // The base has to run first, because the project it opens is filled in below.
        CalProjectTest::SetUp();
        COrnCalibrationDoc* doc = Project();
        doc->m_strCMMModel = "Model 7";
        doc->m_strCMMSerial = "SN-42";
        doc->m_strWorkingNotes = "first run";
        // Date, texts and points are set to constants because the golden files are compared byte
        // for byte; the current date would make the result differ from day to day.
        doc->GetCurrentChart()->m_Date = COleDateTime(2007, 3, 5, 10, 0, 0);
        doc->AddCalibrationPair(1.0001, 1.0);
        doc->AddCalibrationPair(2.0, 2.0003);
    }
    // Picks the export item and answers what comes up: the file dialog gets the path, and any
    // other window is recorded in messages and answered with OK. The responder lasts for this call
    // only.
    void ExportTo(const std::string& path, const char* item) {
        CModalResponderScope scope([&](CModalRequest& r) -> INT_PTR {
            if (auto* files = dynamic_cast<CFileDialog*>(r.window)) {
                // The dialog must be one for saving, with the text file pattern and extension
                // preset.
                EXPECT_FALSE(files->IsOpenDialog());
                EXPECT_EQ(files->GetInitialFileName(), "*.TXT");
                EXPECT_EQ(files->GetDefaultExt(), "TXT");
                files->SetSelectedPaths({path.c_str()});
                return IDOK;
            }
            messages.push_back(r.text);
            return IDOK;
        });
        Pick("E&xport", item);
    }
};

TEST_F(CalExportTest, CalibrationResultsInInchesAndMillimetresMatchTheirGoldenFiles) {
    const std::string inch = TestHome() + "/inch.txt", metric = TestHome() + "/metric.txt";
    ExportTo(inch, "Export Calibration Data");
    EXPECT_EQ(ReadFileBytes(inch), TestData("export_inch.txt"));
    EXPECT_EQ(messages, (std::vector<CString>{"Information has been saved."}));
    Pick("E&xport", "Use Metric");
    ExportTo(metric, "Export Calibration Data");
    EXPECT_EQ(ReadFileBytes(metric), TestData("export_metric.txt"));
    // Metric is still on, and the file already holds the inch block. The new block is added behind
    // it and the old one is kept.
    ExportTo(inch, "Export Calibration Data");
    EXPECT_EQ(ReadFileBytes(inch), TestData("export_inch.txt") + TestData("export_metric.txt"))
        << "the second block after the first";
}

TEST_F(CalExportTest, AValidationListWithoutPointsIsNotOfferedAndCancelWritesNothing) {
    EXPECT_FALSE(MenuEnabled("E&xport", "Export Validation Data"));
    // One point is enough for the item to be offered, so the pick below can work.
    Project()->AddValidationPoint(1.0, 1.0, 0.0);
    const std::string path = TestHome() + "/val.txt";
    ExportTo(path, "Export Validation Data");
    // The heading has 18 characters and the line end two, which makes the 20 compared.
    EXPECT_EQ(ReadFileBytes(path).substr(0, 20), "Validation Results\r\n");
    {
        CModalResponderScope cancel([](CModalRequest&) -> INT_PTR { return IDCANCEL; });
        Pick("E&xport", "Export Calibration Data");
    }
    // The folder does not exist, so the file cannot be created. The last message is the one to
    // look at, since the export that worked before left its own.
    ExportTo(TestHome() + "/no/such/folder/x.txt", "Export Calibration Data");
    EXPECT_EQ(messages.back(), "The export file cannot be opened");
}

TEST_F(CalExportTest, AProjectJustOpenedExportsInInches) {
    // Switched on before saving, so that a unit carried along with the project would show up after
    // it is opened.
    Pick("E&xport", "Use Metric");
    const std::string project = TestHome() + "/metric.OCF";
    ASSERT_TRUE(Project()->OnSaveDocument(project.c_str()));
    // Closing and starting again gives a new program run, so what is seen afterwards comes from
    // the file or from the defaults.
    Close();
    Start();
    m_app->OpenDocumentFile(project.c_str());
    AfxPumpUntilIdle();
    // A project that did not open would be a null pointer in the lines that follow.
    ASSERT_NE(Project(), nullptr);
    EXPECT_FALSE(MenuItem("E&xport", "Use Metric")->isChecked());
    // The working notes are the session's, not the file's.
    Project()->m_strWorkingNotes = "first run";
    const std::string path = TestHome() + "/opened.txt";
    ExportTo(path, "Export Calibration Data");
    // Matching the inch file shows that the exported numbers, and not just the menu's tick, are
    // back in inches.
    EXPECT_EQ(ReadFileBytes(path), TestData("export_inch.txt"));
}

}  // namespace
