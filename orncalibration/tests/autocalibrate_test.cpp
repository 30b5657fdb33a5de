// The "Automatic Calibration" dialog over the fake table control, driven as an operator drives it: fields
// typed, buttons pressed by their captions, the scan list, the results list and the panel texts read as
// shown.
#include <QFile>
#include <QTreeWidget>
#include "calframetest.h"
#include "framework/gui/tests/support/recordingsink.h"

namespace {
// A click on the row, as the list reports it.
void ClickRow(CCalPointList& list, int row) {
    // The cast gives null for a window that is no tree widget. A failed ASSERT here leaves just
    // this helper, and the calling test runs on.
    auto* w = qobject_cast<QTreeWidget*>(list.GetSafeHwnd());
    ASSERT_NE(w, nullptr);
    QTreeWidgetItem* item = w->topLevelItem(row);
    ASSERT_NE(item, nullptr) << row;
    // Making the item current in code does not emit itemClicked, so the signal is sent by hand
    // afterwards. The current item is set first, so that a handler reading the selection finds the
    // clicked row.
    w->setCurrentItem(item);
    Q_EMIT w->itemClicked(item, 0);
}

std::vector<CString> Row(CCalPointList& list, int row) {
    return {list.GetCellText(row, 0), list.GetCellText(row, 1), list.GetCellText(row, 2)};
}

// Walks the root items by their sibling links and ends at the null handle, so an empty tree gives
// an empty vector. Children of a root item would not be listed.
std::vector<CString> ScanTexts(CTreeCtrlSub& tree) {
    std::vector<CString> texts;
    for (HTREEITEM i = tree.GetRootItem(); i; i = tree.GetNextSiblingItem(i)) texts.push_back(tree.GetItemText(i));
    return texts;
}

class CalRunDialogTest : public CalFakeTest {
protected:
    // The order matters: the base registers the control libraries, Start creates the frame, and
    // SetTable needs that frame to reach the table control.
    void SetUp() override {
        CalFakeTest::SetUp();
        Start();
        SetTable(kTableIsHomed, 1);
    }
    // Needs an active project window, because the pointer from Project() is used without a test.
    CDocData& Chart() { return *Project()->GetCurrentChart(); }
    // Both vectors go in by reference, so a script can set answers right before the press that
    // raises a question, and the test can read messages after the dialog has closed.
    void Operate(const std::function<void(CAutoCalibrate&)>& script) { OperateAutoCalibrate(m_frame, script, messages, answers); }
    std::vector<CString> messages;
    std::vector<INT_PTR> answers;
};

TEST_F(CalRunDialogTest, SetStartAndSetEndChooseTheWorkingAxisOfTheLargestTravel) {
    Operate([&](CAutoCalibrate& dlg) {
        PressCaption(&dlg, "Auto Run Parameters");
        // Start at Y 5 and end at Y 25 give a travel of 20 in Y and none in X or Z, so the axis
        // becomes 1 without a radio being touched.
        m_frame->OnDROUpdate(10, 5, -2, 0);
        PressCaption(&dlg, "Set Start");
        EXPECT_EQ(ItemText(&dlg, IDC_START_Y), "5.000000");
        m_frame->OnDROUpdate(10, 25, -2, 0);
        PressCaption(&dlg, "Set End");
        EXPECT_EQ(dlg.m_nAxis, 1);
        EXPECT_EQ(dlg.GetCheckedRadioButton(IDC_AXIS_X, IDC_AXIS_Z), int(IDC_AXIS_Y));
        // Back at the start position the three travels are all 0. The tie falls to the first axis,
        // so the earlier choice of Y does not survive.
        m_frame->OnDROUpdate(10, 5, -2, 0);
        PressCaption(&dlg, "Set End");
        EXPECT_EQ(dlg.m_nAxis, 0) << "no travel gives X";
        PressCaption(&dlg, "Cancel");
    });
    EXPECT_TRUE(messages.empty());
}

TEST_F(CalRunDialogTest, OnAChartFixedToXAnEndMostlyInYShowsMessage153AndXStays) {
    // The chart is fixed before the dialog opens, because the radios are expected to be disabled
    // from the start.
    Chart().m_bAxisFixed = TRUE;
    Chart().m_nAxis = 0;
    Operate([&](CAutoCalibrate& dlg) {
        EXPECT_FALSE(dlg.GetDlgItem(IDC_AXIS_Y)->IsWindowEnabled()) << "the radios are disabled";
        m_frame->OnDROUpdate(10, 5, -2, 0);
        PressCaption(&dlg, "Set Start");
        // The travel is 0.5 in X against 20 in Y, so detection alone would choose Y. The small X
        // part shows that the fixed axis wins even when it is not the one of the largest travel.
        m_frame->OnDROUpdate(10.5, 25, -2, 0);
        PressCaption(&dlg, "Set End");
        EXPECT_EQ(dlg.m_nAxis, 0);
        EXPECT_EQ(ItemText(&dlg, IDC_END_Y), "25.000000") << "the position is taken anyway";
        PressCaption(&dlg, "Cancel");
    });
    // Set Start raises no message; the single one comes from Set End. The size is asserted first
    // so that the index below is valid.
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0], OcLoadString(IDS_AXIS_FIXED));
}

TEST_F(CalRunDialogTest, AfterDroOffsetTheLaserShowsTheWorkingAxisDro) {
    // The raw reading of 3.2 differs from every table position used here, so a laser text of
    // 1.250000 can come only from the offset. Y and Z get 7 and 8 to show up a wrong axis.
    m_frame->m_Laser.m_dRawLaser = 3.2;
    Operate([&](CAutoCalibrate& dlg) {
        m_frame->OnDROUpdate(1.25, 7, 8, 0);
        PressCaption(&dlg, "DRO Controls");
        PressCaption(&dlg, "DRO Offset");
        // The laser text may change later than the button press, so events are pumped for up to
        // two seconds until it does. The checks after it rely on that wait.
        EXPECT_TRUE(PumpUntil([&] { return ItemText(&dlg, IDC_LASER_VALUE) == "1.250000"; }, 2000))
            << ItemText(&dlg, IDC_LASER_VALUE);
        EXPECT_EQ(ItemText(&dlg, IDC_DRO_X), "1.250000");
        EXPECT_EQ(ItemText(&dlg, IDC_DELTA), "0.000000");
        EXPECT_TRUE(dlg.m_bLaserOffsetSet);
        PressCaption(&dlg, "Cancel");
    });
}

TEST_F(CalRunDialogTest, TheResultEditToolsAppendUpdateAndDeleteRows) {
    Operate([&](CAutoCalibrate& dlg) {
        PressCaption(&dlg, "Data List Edit Tools");
        EXPECT_TRUE(dlg.GetDlgItem(IDC_APPEND)->IsWindowVisible());
        EXPECT_FALSE(dlg.GetDlgItem(IDC_SET_START)->IsWindowVisible());
        EXPECT_EQ(ItemText(&dlg, IDC_PANEL_GROUP), "Result Edit Tools");
        // The larger laser value goes in first, so the order found below comes from sorting and
        // not from the order of entry. The third column is laser minus DRO: 1.5 - 1.4999 = 0.0001
        // and 2 - 2.0002 = -0.0002.
        Type(&dlg, IDC_LASER_FIELD, "2");
        Type(&dlg, IDC_DRO_FIELD, "2.0002");
        PressCaption(&dlg, "Append");
        Type(&dlg, IDC_LASER_FIELD, "1.5");
        Type(&dlg, IDC_DRO_FIELD, "1.4999");
        PressCaption(&dlg, "Append");
        ASSERT_EQ(dlg.m_List.GetItemCount(), 2);
        EXPECT_EQ(Row(dlg.m_List, 0), (std::vector<CString>{"1.500000", "1.499900", "0.000100"})) << "sorted by laser";
        EXPECT_EQ(Row(dlg.m_List, 1), (std::vector<CString>{"2.000000", "2.000200", "-0.000200"}));
        // Select the last row, delete it, then Update appends.
        ClickRow(dlg.m_List, 1);
        EXPECT_EQ(ItemText(&dlg, IDC_LASER_FIELD), "2.000000");
        // One answer serves one question and is then used up, so it is set again before Delete
        // All. With none left, a question would get IDOK instead of IDYES.
        answers = {IDYES};
        PressCaption(&dlg, "Delete");
        EXPECT_EQ(dlg.m_List.GetItemCount(), 1);
        Type(&dlg, IDC_LASER_FIELD, "3");
        Type(&dlg, IDC_DRO_FIELD, "3");
        // With the selected row deleted there is nothing to overwrite, so Update adds a row and
        // the count goes from 1 back to 2.
        PressCaption(&dlg, "Update");
        ASSERT_EQ(dlg.m_List.GetItemCount(), 2);
        EXPECT_EQ(Row(dlg.m_List, 1), (std::vector<CString>{"3.000000", "3.000000", "0.000000"}));
        answers = {IDYES};
        PressCaption(&dlg, "Delete All");
        EXPECT_EQ(dlg.m_List.GetItemCount(), 0);
        EXPECT_EQ(ItemText(&dlg, IDC_LIST_CAPTION), "Calibration Data List");
        PressCaption(&dlg, "Cancel");
    });
    // The last message is taken because the earlier Delete may have left its own question in the
    // list.
    EXPECT_EQ(messages.back(),
              "Delete all data for the current chart?\n\nThis will remove all calibration data, both Run and Validation, "
              "and re-initialize the current chart!");
}

TEST_F(CalRunDialogTest, DeleteAllEmptiesBothListsOfTheChart) {
    // The two points have different laser values, 1 and 2, so the first cell of a row tells which
    // list is on show.
    Project()->AddCalibrationPoint(1, 1, 0);
    Project()->AddValidationPoint(2, 2, 0);
    Operate([&](CAutoCalibrate& dlg) {
        EXPECT_EQ(dlg.m_List.GetItemCount(), 1) << "the calibration list is loaded";
        PressCaption(&dlg, "Show Val List");
        EXPECT_EQ(ItemText(&dlg, IDC_LIST_CAPTION), "Validation Data List");
        EXPECT_EQ(Row(dlg.m_List, 0)[0], "2.000000");
        answers = {IDYES};
        PressCaption(&dlg, "Data List Edit Tools");
        // Pressed while the validation list is shown: the dialog must return to the calibration
        // list, with the button offering the validation list again, and the chart must lose both
        // lists.
        PressCaption(&dlg, "Delete All");
        EXPECT_EQ(ItemText(&dlg, IDC_LIST_CAPTION), "Calibration Data List");
        EXPECT_EQ(ItemText(&dlg, IDC_SHOW_VAL_LIST), "Show Val List");
        PressCaption(&dlg, "Cancel");
    });
    EXPECT_TRUE(Chart().m_CalList.empty());
    EXPECT_TRUE(Chart().m_ValList.empty());
}

TEST_F(CalRunDialogTest, OkAsksWhetherToSaveAndNoLeavesTheChartsLists) {
    Project()->AddCalibrationPoint(1, 1, 0);
    bool stillOpen = false;
    Operate([&](CAutoCalibrate& dlg) {
        PressCaption(&dlg, "Data List Edit Tools");
        Type(&dlg, IDC_LASER_FIELD, "5");
        Type(&dlg, IDC_DRO_FIELD, "5");
        PressCaption(&dlg, "Append");
        answers = {IDCANCEL};
        PressCaption(&dlg, "OK");
        // A modal result of -1 means the dialog has not been ended. It is noted here, between the
        // two presses of OK, because the second press ends the dialog.
        stillOpen = dlg.GetModalResult() == -1;
        answers = {IDNO};
        PressCaption(&dlg, "OK");
        EXPECT_EQ(dlg.GetModalResult(), IDOK);
    });
    EXPECT_TRUE(stillOpen) << "OK then Cancel keeps the dialog open";
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[0], "Save the changes to the data point list?");
    // The dialog held two rows, the loaded point and the appended 5, while the chart keeps its one
    // point. Edits therefore stay in the dialog until OK is answered with Yes.
    EXPECT_EQ(Chart().m_CalList.size(), 1u) << "No stores nothing";
}

TEST_F(CalRunDialogTest, OkWithYesStoresTheRowsAsShownAndTheRunSettings) {
    Operate([&](CAutoCalibrate& dlg) {
        PressCaption(&dlg, "Data List Edit Tools");
        // Seven decimals are typed on purpose. The row shows six, so 0.1234567 is stored as
        // 0.123457, and its difference is 0.123457 - 0.1 = 0.023457.
        Type(&dlg, IDC_LASER_FIELD, "0.1234567");
        Type(&dlg, IDC_DRO_FIELD, "0.1");
        PressCaption(&dlg, "Append");
        Type(&dlg, IDC_LASER_FIELD, "2");
        Type(&dlg, IDC_DRO_FIELD, "2.000543");
        PressCaption(&dlg, "Append");
        Type(&dlg, IDC_STEP, "0.5");
        Leave(&dlg, IDC_STEP);
        answers = {IDYES};
        PressCaption(&dlg, "OK");
    });
    ASSERT_EQ(Chart().m_CalList.size(), 2u);
    EXPECT_DOUBLE_EQ(Chart().m_CalList[0].m_dLaser, 0.123457);
    EXPECT_DOUBLE_EQ(Chart().m_CalList[0].m_dDifference, 0.023457);
    EXPECT_DOUBLE_EQ(Chart().m_dStep, 0.5);
    // No tolerance was typed; it follows from the step as 0.4 x 0.5 = 0.2.
    EXPECT_DOUBLE_EQ(Chart().m_dPosTol, 0.2);
    // The limits follow the data, the error range widened by a tenth each side.
    EXPECT_DOUBLE_EQ(Chart().m_dLowerDistance, 0.123457);
    EXPECT_DOUBLE_EQ(Chart().m_dUpperDistance, 2.0);
    // The differences run from -0.000543 to 0.023457, a range of 0.024, and a tenth of that is the
    // 0.0024 added at the top and taken off at the bottom.
    EXPECT_NEAR(Chart().m_dUpperError, 0.023457 + 0.0024, 1e-12);
    EXPECT_NEAR(Chart().m_dLowerError, -0.000543 - 0.0024, 1e-12);
}

TEST_F(CalRunDialogTest, TheScanListFollowsTheTypedPositionsAndStep) {
    Operate([&](CAutoCalibrate& dlg) {
        PressCaption(&dlg, "Auto Run Parameters");
        Type(&dlg, IDC_START_X, "0");
        Type(&dlg, IDC_END_X, "10");
        Type(&dlg, IDC_STEP, "2.5");
        Leave(&dlg, IDC_STEP);
        PressCaption(&dlg, "Build");
        // 10 / 2.5 gives four steps, and the start makes it five points.
        EXPECT_EQ(ItemText(&dlg, IDC_RUN_COUNT), "5");
        EXPECT_EQ(ScanTexts(dlg.m_ScanList),
                  (std::vector<CString>{"0.000000, 0.000000, 0.000000", "2.500000, 0.000000, 0.000000",
                                        "5.000000, 0.000000, 0.000000", "7.500000, 0.000000, 0.000000",
                                        "10.000000, 0.000000, 0.000000"}));
        EXPECT_TRUE(dlg.GetDlgItem(IDC_RUN)->IsWindowEnabled());
        // In doubles 0.3 / 0.1 comes out just below 3, so a count that merely cut off the fraction
        // would give three points and drop 0.3.
        Type(&dlg, IDC_END_X, "0.3");
        Type(&dlg, IDC_STEP, "0.1");
        Leave(&dlg, IDC_STEP);
        PressCaption(&dlg, "Build");
        EXPECT_EQ(ScanTexts(dlg.m_ScanList).size(), 4u) << "the end is not lost";
        // Start equal to end keeps the list.
        Type(&dlg, IDC_END_X, "0");
        Leave(&dlg, IDC_END_X);
        PressCaption(&dlg, "Build");
        EXPECT_EQ(ScanTexts(dlg.m_ScanList).size(), 4u);
        Type(&dlg, IDC_STEP, "-2");
        Leave(&dlg, IDC_STEP);
        EXPECT_EQ(ItemText(&dlg, IDC_STEP), "2.000000");
        // The tolerance changes while the step is being typed, before the field is left. Steps up
        // to 0.5 are tested at 0.4 x step; for 0.6 that would be 0.24, but the fixed 0.25 applies.
        Type(&dlg, IDC_STEP, "0.5");
        EXPECT_EQ(ItemText(&dlg, IDC_POS_TOL), "0.200000");
        Type(&dlg, IDC_STEP, "0.6");
        EXPECT_EQ(ItemText(&dlg, IDC_POS_TOL), "0.250000");
        Type(&dlg, IDC_STEP, "10");
        Leave(&dlg, IDC_STEP);
        // The bound for a step of 10 is 0.4 x 10 = 4. A 3 lies below it and keeps its text as
        // typed, while 5 lies above and is replaced by the tolerance for that step, 0.25, not by
        // the bound.
        Type(&dlg, IDC_POS_TOL, "3");
        Leave(&dlg, IDC_POS_TOL);
        EXPECT_EQ(ItemText(&dlg, IDC_POS_TOL), "3");
        Type(&dlg, IDC_POS_TOL, "5");
        Leave(&dlg, IDC_POS_TOL);
        EXPECT_EQ(ItemText(&dlg, IDC_POS_TOL), "0.250000");
        PressCaption(&dlg, "Clear");
        EXPECT_TRUE(ScanTexts(dlg.m_ScanList).empty());
        EXPECT_FALSE(dlg.GetDlgItem(IDC_RUN)->IsWindowEnabled());
        PressCaption(&dlg, "Cancel");
    });
}

TEST_F(CalRunDialogTest, RunNeedsBothEndsAndTheLaserOffset) {
    Operate([&](CAutoCalibrate& dlg) {
        // A typed end is enough to build a list and enable Run, but the run still asks for the end
        // points, which must be taken with Set Start and Set End.
        Type(&dlg, IDC_END_X, "10");
        Leave(&dlg, IDC_END_X);
        PressCaption(&dlg, "Build");
        PressCaption(&dlg, "Run");
        m_frame->OnDROUpdate(0, 0, 0, 0);
        PressCaption(&dlg, "Set Start");
        m_frame->OnDROUpdate(10, 0, 0, 0);
        PressCaption(&dlg, "Set End");
        PressCaption(&dlg, "Laser Tools");
        // Reset stops the offset from being applied, yet the second Run gets past the offset check
        // and stops at the laser's configuration instead.
        PressCaption(&dlg, "Reset");
        EXPECT_FALSE(m_frame->m_Laser.m_bOffsetApplies);
        PressCaption(&dlg, "Run");
        EXPECT_EQ(dlg.m_nRunState, kRunIdle) << "the laser is not attached";
        PressCaption(&dlg, "Cancel");
    });
    ASSERT_GE(messages.size(), 2u);
    EXPECT_EQ(messages[0], OcLoadString(IDS_SET_END_POINTS));
    EXPECT_EQ(messages[1], OcLoadString(IDS_LASER_NOT_CONFIGURED)) << "Reset does not make the offset missing";
}

// Members of a fixture are constructed before SetUp runs, and SetUp starts the program. A sink
// made in the test body would come too late.
class CalSoundsTest : public CalRunDialogTest {
protected:
    // Made before the program starts its player.
    CRecordingSinkScope sounds;
};

TEST_F(CalSoundsTest, EachPointPlaysThePointSoundOfThisProgramsSettingsOnlyWithPlaySoundsOn) {
    const CString own = CString(TestHome()) + "/point.wav";
    ASSERT_TRUE(QFile::copy(":/sounds/IPPoint.wav", QString::fromUtf8(own.c_str())));
    Operate([&](CAutoCalibrate& dlg) {
        PressCaption(&dlg, "Data List Edit Tools");
        EXPECT_TRUE(dlg.IsDlgButtonChecked(IDC_PLAY_SOUNDS));
        PressCaption(&dlg, "Auto Append");
        EXPECT_EQ(sounds.played, std::vector<CString>{"MPPoint.wav"}) << "the suite's own sound";
        // Written while the dialog is open. The next point already plays the new file, so the
        // setting is looked up per point and must not be read once at the start.
        AfxGetProfile().WriteProfileString("AppEvents\\Schemes\\Apps\\.Default\\MPPoint", ".current", own.c_str());
        PressCaption(&dlg, "Auto Append");
        EXPECT_EQ(sounds.played, (std::vector<CString>{"MPPoint.wav", "point.wav"}));
        PressCaption(&dlg, "Play Sounds");
        EXPECT_FALSE(dlg.IsDlgButtonChecked(IDC_PLAY_SOUNDS));
        PressCaption(&dlg, "Auto Append");
        // The count stays at 2 after the third Auto Append, while the list below has grown to 3
        // rows: the switch affects the sound and not the taking of points.
        EXPECT_EQ(sounds.played.size(), 2u) << "silent";
        EXPECT_EQ(dlg.m_List.GetItemCount(), 3) << "every point is taken";
        PressCaption(&dlg, "Cancel");
    });
}
}  // namespace
