// The project's commands picked from OrnCalibration's menus, tool bar and strips, with their enabling.
#include <QListWidget>
#include "framework/gui/controls.h"
#include "framework/gui/pagesetupdialog.h"
#include "framework/gui/printdialog.h"
#include "orncalibration/datapointlistdlg.h"
#include "orncalibration/laserconfigdlg.h"
#include "orncalibration/projectsetup.h"
#include "orncalibration/selectchart.h"
#include "orncalibration/selectmultiplecharts.h"
#include "framework/gui/tests/support/commandcensus.h"
#include "projecttest.h"

namespace {

// Whether the frame offers the command now, as it asks before showing it.
bool Offered(CMainFrame* frame, UINT id) {
    // This probe carries an ID and no menu item or button, so the frame's update handlers answer
    // through m_bEnabled alone. The TRUE asks for a command without a handler to be disabled, so a
    // missing handler and a handler that says no both give false.
    CCmdUI ui;
    ui.m_nID = id;
    ui.DoUpdate(frame, TRUE);
    return ui.m_bEnabled != FALSE;
}

// The list box line with that item value chosen, as a click on it makes it.
void ChooseLine(CDialog& dlg, int value) {
    // The line is looked up by its item data, since positions shift when group lines stand above
    // the charts. The value is a chart number, or 10000 plus the group's row for a combined view.
    // A failed ASSERT leaves this helper alone; the calling test goes on.
    auto* list = dynamic_cast<CListBox*>(dlg.GetDlgItem(IDC_CHART_LIST));
    ASSERT_NE(list, nullptr);
    for (int i = 0; i < list->GetCount(); ++i)
        if (int(list->GetItemData(i)) == value) {
            auto* w = qobject_cast<QListWidget*>(list->GetSafeHwnd());
            ASSERT_NE(w, nullptr);
            QTest::mouseClick(w->viewport(), Qt::LeftButton, {}, w->visualItemRect(w->item(i)).center());
            return;
        }
    // Reached when no line carries the value. Nothing was clicked then, so the dialog keeps
    // whatever selection it had.
    ADD_FAILURE() << "no line " << value;
}

TEST_F(CalProjectTest, AddNewChartTwiceGivesCharts1And2AndLeavesTheProjectUnmodified) {
    // Cleared first so that the last check speaks of the two additions and of nothing earlier.
    Project()->SetModifiedFlag(FALSE);
    Pick("&File", "Add New Chart");
    PressTool(ID_ADD_NEW_CHART);
    EXPECT_EQ(ChartNumbers(), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(Project()->GetCurrentChartNumber(), 2);
    EXPECT_EQ(Project()->GetTitle(), "Chart Number 2");
    EXPECT_FALSE(Project()->IsModified());
}

TEST_F(CalProjectTest, CombinedViewsNeedTwoChartsAndStopNextAndPrevious) {
    // The list gives one axis per chart, 0 for X, 1 for Y and 2 for Z; the charts are numbered
    // from 0 in that order.
    MakeCharts({0, 1, 0});
    // Row 3 is the group picked across axes, while rows 0 to 2 belong to X, Y and Z. With one slot
    // filled the group counts one chart, which is too few to combine.
    Project()->m_nChartGroups[3][0] = 1;
    PressTool(ID_SHOW_MULTIPLE);
    EXPECT_EQ(Project()->m_nCombinedCount, 0) << "a group of one keeps the layout shown";
    EXPECT_FALSE(Offered(m_frame, ID_MULTI_CHART_LIMITS)) << "the group limits need a combined view";
    EXPECT_TRUE(ToolButton(ID_NEXT_CHART)->isEnabled());
    // The second slot makes a group of charts 1 and 2, the smallest that switches the view over.
    Project()->m_nChartGroups[3][1] = 2;
    Pick("&View", "Show Multiple Charts");
    EXPECT_EQ(Project()->m_nCombinedCount, 2);
    EXPECT_FALSE(ToolButton(ID_NEXT_CHART)->isEnabled());
    EXPECT_FALSE(MenuEnabled("&View", "Next Chart"));
    EXPECT_FALSE(MenuEnabled("&View", "Previous Chart"));
    EXPECT_TRUE(Offered(m_frame, ID_MULTI_CHART_LIMITS));
    Pick("&View", "Show Standard Chart Layout");
    EXPECT_EQ(Project()->m_nCombinedCount, 0);
    // The steps run from chart 0: Next gives 1, the two tool presses below give 2 and then 2
    // again, and Previous returns to 1.
    Pick("&View", "Next Chart");
    EXPECT_EQ(Project()->GetCurrentChartNumber(), 1);
    EXPECT_EQ(Project()->GetTitle(), "Chart Number 1");
    PressTool(ID_NEXT_CHART);
    PressTool(ID_NEXT_CHART);
    EXPECT_EQ(Project()->GetCurrentChartNumber(), 2) << "the end of the list stays";
    Pick("&View", "Previous Chart");
    EXPECT_EQ(Project()->GetCurrentChartNumber(), 1);
}

TEST_F(CalProjectTest, SelectDeleteChartShowsTheChosenChartOrGroup) {
    // Charts 0 and 1 lie on Z and chart 2 on X, so group row 2 can hold the first two.
    MakeCharts({2, 2, 0});
    Project()->m_nChartGroups[2][0] = 0;
    Project()->m_nChartGroups[2][1] = 1;
    Project()->m_nGroupLayouts[2] = CChartFlags::TwoUp;
    // Starting from chart 2 makes the later result of 1 come from the choice and not from the
    // starting state.
    Project()->SetCurrentChart(2);
    // The IDCANCEL returned at the end does not undo the OK pressed before it: the expectations
    // below hold because the button's result is the one the dialog ends with.
    auto choose = [&](int value) {
        return Operate<CSelectChart>([&] { PressTool(ID_SELECT_CHART); }, [&](CSelectChart& dlg) {
            ChooseLine(dlg, value);
            PressCaption(&dlg, "OK");
            return INT_PTR(IDCANCEL);
        });
    };
    // 10002 is 10000 plus row 2, the Z group filled above.
    ASSERT_TRUE(choose(10002));
    EXPECT_EQ(Project()->m_nChartGroupShown, 10002);
    EXPECT_EQ(Project()->m_nCombinedCount, 2);
    ASSERT_TRUE(choose(1));
    EXPECT_EQ(Project()->m_nCombinedCount, 0) << "a chart leaves the combined view";
    EXPECT_EQ(Project()->GetCurrentChartNumber(), 1);
    EXPECT_EQ(Project()->GetTitle(), "Chart Number 1");
    // A chart gone while its line still shows: the first chart instead.
    Project()->m_Charts[2].m_nChartNumber = 42;
    // The number 42 at index 2 keeps number and position apart. The click has to come before the
    // removal, because OK must meet a selected line whose chart no longer exists.
    ASSERT_TRUE(Operate<CSelectChart>([&] { Pick("&Setup", "Select / Delete Chart"); }, [&](CSelectChart& dlg) {
        ChooseLine(dlg, 42);
        Project()->m_Charts.RemoveChart(42);
        PressCaption(&dlg, "OK");
        return INT_PTR(IDCANCEL);
    }));
    EXPECT_EQ(Project()->GetCurrentChartNumber(), 0);
    EXPECT_EQ(Project()->GetTitle(), "Chart Number 0");
}

TEST_F(CalProjectTest, CancelOrDeleteAndRenameThenCancelKeepTheViewAndDeletingTheCurrentChartShowsTheFirst) {
    MakeCharts({0, 0, 0});
    Project()->SetCurrentChart(1);
    Project()->SetTitle("Chart Number 1");
    // Chart 1 is current here because a cancelled dialog whose empty result were read as a chart
    // number would show chart 0, which could not be told from an unchanged chart 0.
    ASSERT_TRUE(Operate<CSelectChart>([&] { PressTool(ID_SELECT_CHART); }, [](CSelectChart&) { return INT_PTR(IDCANCEL); }));
    EXPECT_EQ(Project()->GetCurrentChartNumber(), 1) << "Cancel chose nothing, not chart 0";
    EXPECT_EQ(Project()->GetTitle(), "Chart Number 1");
    // The answers are used up in order: the first closes the chart name dialog that Rename opens,
    // the second confirms the deletion.
    answers = {IDOK, IDOK};
    ASSERT_TRUE(Operate<CSelectChart>([&] { PressTool(ID_SELECT_CHART); }, [&](CSelectChart& dlg) {
        ChooseLine(dlg, 2);
        PressCaption(&dlg, "Rename");
        ChooseLine(dlg, 0);
        PressCaption(&dlg, "Delete");
        return INT_PTR(IDCANCEL);
    }));
    EXPECT_EQ(ChartNumbers(), (std::vector<int>{1, 2}));
    // With chart 0 gone, chart 1 sits at index 0 but keeps its number. The current chart is held
    // by number, so it has to stay 1.
    EXPECT_EQ(Project()->GetCurrentChartNumber(), 1) << "neither the line's position nor a jump";
    answers = {IDOK};
    // Deletion takes effect at once, so leaving the dialog with Cancel does not bring chart 1
    // back, and the view and title still have to move to the chart that remains.
    ASSERT_TRUE(Operate<CSelectChart>([&] { PressTool(ID_SELECT_CHART); }, [&](CSelectChart& dlg) {
        ChooseLine(dlg, 1);
        PressCaption(&dlg, "Delete");
        return INT_PTR(IDCANCEL);
    }));
    EXPECT_EQ(ChartNumbers(), (std::vector<int>{2}));
    EXPECT_EQ(Project()->GetCurrentChartNumber(), 2) << "the current chart was deleted: the first one";
    EXPECT_EQ(Project()->GetTitle(), "Chart Number 2");
}

TEST_F(CalProjectTest, SelectMultipleChartsStoresTheGroupsCompactedAndShowsTheChosenOne) {
    // Eight charts are needed so that numbers 5 and 7, used in the group below, exist.
    MakeCharts({0, 0, 0, 0, 0, 0, 0, 0});
    // -1 marks an empty slot. The holes before 5 and between 5 and 7 are there to be closed up by
    // OK.
    const std::int32_t entered[6] = {-1, 5, -1, 7, -1, -1};
    std::copy(entered, entered + 6, Project()->m_nChartGroups[3]);
    ASSERT_TRUE(Operate<CSelectMultipleCharts>([&] { PressTool(ID_SELECT_MULTIPLE); },
                                               [](CSelectMultipleCharts&) { return INT_PTR(IDCANCEL); }));
    EXPECT_EQ(Project()->m_nChartGroups[3][0], -1) << "Cancel changes nothing";
    EXPECT_EQ(Project()->m_nCombinedCount, 0);
    ASSERT_TRUE(Operate<CSelectMultipleCharts>([&] { Pick("&Setup", "Select Multiple Charts"); },
                                               [](CSelectMultipleCharts& dlg) {
                                                   PressCaption(&dlg, "OK");
                                                   return INT_PTR(IDCANCEL);
                                               }));
    const std::vector<int> stored(Project()->m_nChartGroups[3], Project()->m_nChartGroups[3] + 6);
    // OK moves 5 and 7 to slots 0 and 1 in their old order and fills the other four with -1.
    // Position 0 held -1 before, so an uncompacted row would fail here.
    EXPECT_EQ(stored, (std::vector<int>{5, 7, -1, -1, -1, -1}));
    EXPECT_EQ(Project()->m_nChartGroupShown, 10003);
    EXPECT_EQ(Project()->m_nCombinedCount, 2);
    EXPECT_EQ(Project()->m_nGroupLayouts[3], 0) << "no tick changed, so no new layout";
}

TEST_F(CalProjectTest, RenumberChartsKeepsTheCurrentChartByItsPosition) {
    MakeCharts({0, 0, 0, 0});
    // Removal leaves numbers 0, 2 and 3 at positions 0, 1 and 2, so the current chart 3 stands at
    // position 2.
    Project()->m_Charts.RemoveChart(1);
    Project()->SetCurrentChart(3);
    Pick("&Setup", "Renumber Charts");
    EXPECT_EQ(ChartNumbers(), (std::vector<int>{0, 1, 2}));
    // Renumbering hands out the positions as numbers, so chart 3 becomes 2. Had the current number
    // stayed 3, it would name no chart. The default name follows the new number too.
    EXPECT_EQ(Project()->GetCurrentChartNumber(), 2);
    EXPECT_EQ(Project()->GetCurrentChart()->m_strName, "Chart Number 2");
}

TEST_F(CalProjectTest, AutoCancelledStillRedrawsAndChangesNeitherAxisNorFlags) {
    CDocData* chart = Project()->GetCurrentChart();
    // Axis and start flag get values that differ from what the dialog is given below, so anything
    // copied back would show.
    chart->m_nAxis = 1;
    chart->m_bStartSet = TRUE;
    // An extent of 1 by 1 acts as a marker: a larger width afterwards means that the views worked
    // out their size again.
    Project()->SetViewExtent(1, 1);
    std::vector<CString> shown;
    std::vector<INT_PTR> none;
    OperateAutoCalibrate(m_frame, [](CAutoCalibrate& dlg) { dlg.m_nAxis = 2; dlg.m_bEndSet = TRUE; }, shown, none);
    // Updates may still be waiting in the message queue when the dialog has closed, so they are
    // run before the extent is read.
    AfxPumpUntilIdle();
    EXPECT_EQ(chart->m_nAxis, 1);
    EXPECT_TRUE(chart->m_bStartSet);
    EXPECT_FALSE(chart->m_bEndSet);
    EXPECT_GT(Project()->GetViewExtent().cx, 1) << "the views were updated";
}

TEST_F(CalProjectTest, ResetDccResetsTheControllerAsTheFramesResetDoes) {
    std::vector<CString> shown;
    std::vector<INT_PTR> none;
    // Emptied before the dialog opens, so that the order found below comes from this run of the
    // dialog.
    ClearTableLog();
    OperateAutoCalibrate(m_frame, [](CAutoCalibrate& dlg) {
        // The control ID in the low word and BN_CLICKED in the high word form the message a dialog
        // gets from a clicked button. Reset DCC is pressed afterwards, with that panel button's
        // choice in force.
        dlg.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_PANEL_FIRST + 2, BN_CLICKED), 0);
        PressCaption(&dlg, "Reset DCC");
        // Both controls are checked while the dialog is still open, since they go away with it.
        EXPECT_FALSE(dlg.GetDlgItem(IDC_VAL_LIMIT)->IsWindowEnabled());
        EXPECT_FALSE(dlg.GetDlgItem(IDC_AUTO_VAL)->IsWindowEnabled());
    }, shown, none);
    const CString log = TableLog();
    // find returns the first place of each text. Both must be known to exist before they are
    // compared: npos is the largest size_t, so a missing "table 23()" would otherwise pass as the
    // later one.
    const size_t reset = log.find("table 24()"), abort = log.find("table 23()");
    ASSERT_NE(reset, CString::npos) << log;
    ASSERT_NE(abort, CString::npos) << log;
    EXPECT_LT(reset, abort);
}

TEST_F(CalProjectTest, LaserChoiceOneAveragesTenReadingsInTheProjectAndTheFrame) {
    ASSERT_TRUE(Operate<CLaserConfigDlg>([&] { PressCaption(&m_frame->m_wndMachineStrip, "Laser"); },
                                         [](CLaserConfigDlg& dlg) {
                                             // Marks the middle button of the three and clears its
                                             // neighbours, so OK has to take the choice from the
                                             // state of the buttons.
                                             dlg.CheckRadioButton(IDC_RADIO_5, IDC_RADIO_15, IDC_RADIO_10);
                                             PressCaption(&dlg, "OK");
                                             return INT_PTR(IDCANCEL);
                                         }));
    // The count lives in two places, the project's setting and the averager the frame's laser
    // works with, and one OK has to bring both to 10.
    EXPECT_EQ(Project()->m_nAveragingCount, 10);
    EXPECT_EQ(m_frame->m_Laser.Averager().GetMaxCount(), 10);
}

// The margins go to the project and the printer chosen becomes the program's, on OK only.
TEST_F(CalProjectTest, PrintSetupStoresTheMarginsOnOkOnly) {
    // Each run makes the same changes in the dialog and differs in the answer alone, so any
    // difference in the outcome comes from OK against Cancel.
    auto setup = [&](INT_PTR answer, const char* printer) {
        bool opened = false;
        CModalResponderScope scope([&](CModalRequest& r) -> INT_PTR {
            // Any other modal window is answered with OK, so the flag is what shows that the page
            // set-up dialog really came up.
            auto* dlg = dynamic_cast<CPageSetupDialog*>(r.window);
            if (!dlg) return IDOK;
            opened = true;
            // Also checked on the second run, where 500 and no printer show that the values
            // entered before the Cancel were dropped.
            EXPECT_EQ(dlg->m_psd.rtMargin.left, 500);
            EXPECT_EQ(dlg->GetDeviceName(), "") << "the system's default printer first";
            dlg->m_psd.rtMargin = {250, 300, 350, 400};
            dlg->SetPrinterName(printer);
            return answer;
        });
        PressTool(ID_FILE_PRINT_SETUP);
        EXPECT_TRUE(opened);
    };
    // Cancel has to be tried first: after an OK the dialog would open with 250 as its left margin
    // and the starting checks would fail.
    setup(IDCANCEL, "Shop Printer");
    EXPECT_EQ(Project()->m_rectMargins, CRect(500, 500, 500, 500));
    EXPECT_EQ(CPrintDialog::GetProgramPrinter(), "");
    setup(IDOK, "Shop Printer");
    EXPECT_EQ(Project()->m_rectMargins, CRect(250, 300, 350, 400));
    EXPECT_EQ(CPrintDialog::GetProgramPrinter(), "Shop Printer");
    // The printer belongs to the class and not to this test's project, so it would carry over to
    // later tests. It is put back to the value found after the Cancel.
    CPrintDialog::SetProgramPrinter("");
}

TEST_F(CalProjectTest, TheDataListAndProjectSetupOpenFromTheirMenusAndStrip) {
    // Cleared so that the flag seen after the dialog was set by opening it, even though it was
    // left with Cancel.
    Project()->SetModifiedFlag(FALSE);
    ASSERT_TRUE(Operate<CDataPointListDlg>([&] { PressCaption(&m_frame->m_wndMachineStrip, "Data List"); },
                                           [](CDataPointListDlg&) { return INT_PTR(IDCANCEL); }));
    EXPECT_TRUE(Project()->IsModified()) << "whatever the dialog did";
    EXPECT_TRUE(Operate<CDataPointListDlg>([&] { Pick("&Edit", "List Data Points"); },
                                           [](CDataPointListDlg&) { return INT_PTR(IDCANCEL); }));
    EXPECT_TRUE(Operate<CChartProjectSetup>([&] { Pick("&File", "New Project Setup"); },
                                            [](CChartProjectSetup&) { return INT_PTR(IDCANCEL); }));
}

TEST_F(CalProjectTest, EveryProjectCommandIsOfferedWithItsEnabling) {
    // One row per command: the menu's caption, the item's text, the ID of its tool button or 0
    // where none is looked for, and the enabling expected with one chart and no points.
    struct Item {
        const char* menu;
        const char* text;
        UINT tool;
        bool enabled;
    };
    const Item items[] = {
        {"&File", "Add New Chart", ID_ADD_NEW_CHART, true},
        {"&File", "New Project Setup", 0, true},
        {"&File", "P&rint Setup...", ID_FILE_PRINT_SETUP, true},
        {"&Edit", "List Data Points", 0, true},
        {"&Edit", "Chart Parameters", 0, true},
        {"&Setup", "Select / Delete Chart", ID_SELECT_CHART, true},
        {"&Setup", "Renumber Charts", 0, true},
        {"&Setup", "Select Multiple Charts", ID_SELECT_MULTIPLE, true},
        {"&View", "Show Multiple Charts", ID_SHOW_MULTIPLE, true},
        {"&View", "Show Standard Chart Layout", ID_SHOW_STANDARD, true},
        {"&View", "Next Chart", ID_NEXT_CHART, true},
        {"&View", "Previous Chart", ID_PREVIOUS_CHART, true},
        {"E&xport", "Export Calibration Data", 0, false},
        {"E&xport", "Export Validation Data", 0, false},
        {"E&xport", "Use Metric", 0, true},
    };
    for (const Item& item : items) {
        EXPECT_EQ(MenuEnabled(item.menu, item.text), item.enabled) << item.text;
        if (item.tool) {
            QAction* button = ToolButton(item.tool);
            // Stops the test here, since the next line goes through the pointer.
            ASSERT_NE(button, nullptr) << item.text;
            EXPECT_EQ(button->isEnabled(), item.enabled) << item.text;
        }
    }
    EXPECT_EQ(MenuItem("&File", "Sen&d..."), nullptr) << "no mail service";
    // The strip buttons get their state from the frame's update pass, so it has to run before they
    // are read.
    m_frame->UpdateCmdUI();
    for (UINT id : {IDC_AUTO, IDC_LASER, ID_LIST_DATA_POINTS, IDC_PARAMS})
        EXPECT_TRUE(m_frame->m_wndMachineStrip.GetDlgItem(int(id))->IsWindowEnabled()) << id;
    EXPECT_TRUE(m_frame->m_wndPromptStrip.GetDlgItem(IDC_UPDATE)->IsWindowEnabled());
    // One calibration pair enables the calibration export and leaves the validation export off:
    // each looks at its own list.
    Project()->AddCalibrationPair(1.0, 1.0);
    EXPECT_TRUE(MenuEnabled("E&xport", "Export Calibration Data"));
    EXPECT_FALSE(MenuEnabled("E&xport", "Export Validation Data"));
    Pick("E&xport", "Use Metric");
    EXPECT_TRUE(MenuItem("E&xport", "Use Metric")->isChecked());
}

}  // namespace

// Every menu item, key and button of both menus is routed and enabled with one chart, with charts to step
// through and combine, in a combined view, or with no project open.
TEST_F(CalProjectTest, EveryMenuItemKeyAndButtonReachesAHandlerThatTakesIt) {
    // The gaps that are allowed, each with its reason. Any other command that no walk finds routed
    // and enabled is reported by Gaps at the end.
    const std::map<UINT, const char*> unreached = {
        {ID_EDIT_UNDO, "the framework's edit commands have no handler: shown disabled"},
        {ID_EDIT_CUT, "shown disabled, as Undo"},
        {ID_EDIT_COPY, "shown disabled, as Undo"},
        {ID_EDIT_PASTE, "shown disabled, as Undo"},
        {ID_FILE_SEND_MAIL, "no mail system to hand the project to"},
    };
    CCommandCensus census;
    // The census adds up over the walks, so a command needs to be enabled in one of the four
    // states. The items are gathered anew each time because the menu differs once no project is
    // open.
    census.Walk(m_frame, FrameCensusItems(m_frame));
    // Second state: three charts to step through, a group of two ready to combine, and a point in
    // each list so that both exports are enabled.
    MakeCharts({0, 1, 0});
    Project()->m_nChartGroups[3][0] = 1;
    Project()->m_nChartGroups[3][1] = 2;
    Project()->m_Charts.AddCalibrationPoint(1.0, 1.0001, 0.0001, 0);
    Project()->m_Charts.AddValidationPoint(1.0, 1.00005, 0.00005, 0);
    census.Walk(m_frame, FrameCensusItems(m_frame));
    // Third state: the combined view, which the group limits command needs and in which Next and
    // Previous are off.
    Pick("&View", "Show Multiple Charts");
    census.Walk(m_frame, FrameCensusItems(m_frame));
    {
        // Answering No lets the changed project close without being saved. The responder ends with
        // this block, before the last walk.
        CModalResponderScope no([](CModalRequest&) { return INT_PTR(IDNO); });
        Pick("&File", "&Close");
    }
    ASSERT_EQ(Project(), nullptr);
    census.Walk(m_frame, FrameCensusItems(m_frame));
    // Guards the check below: a census that gathered next to nothing would have no gaps to report
    // either.
    EXPECT_GT(census.Count(), 40u);
    EXPECT_EQ(census.Gaps(unreached), std::vector<std::string>{});
}
