// The main window's update rules and view presets, driven through the real window: a small state fixture
// sets DCC, run and pause, the program-lock bit, the interface type and the program's features.
#include <algorithm>
#include <vector>
#include "ornvik/app/displaymode.h"
#include "ornvik/app/mainwndcommands.h"
#include "ornvik/geometry/pcs.h"
#include "ornvik/machine/drodlg.h"
#include "ornvik/model/enttp.h"
#include "ornvik/model/systemstate.h"
#include "commandstate.h"
#include "operator.h"

// Checks which commands the main window enables and ticks in a given state, and what a command
// leaves in the view, the read-outs and the decimals. A rule test puts the state in place with
// SetState or by writing a single field, then asks Update, which reads the answer without running
// the command. A command test sends WM_COMMAND or a Ctrl key to the real window and reads the
// fields and the profile afterwards. The display mode and the precision tables are not reached
// through the frame, so the tests that change them put them back themselves.
class CommandUpdatesTest : public CommandStateTest {};

TEST_F(CommandUpdatesTest, TheMotionCommandsFollowDccTheRunTheLockAndTheInterface) {
    // With DCC off, interface 4 greys none of these, though the same type greys 909, 910 and 5820
    // further down once DCC is on.
    const UINT ruleB[] = {181, 525, 566, 576, 578, 798, 812, 909, 910, 2530, 5820, 40051, 59215};
    SetState(false, false, false, false, 4);
    for (UINT id : ruleB) EXPECT_TRUE(Update(id).enabled) << id << " without DCC";

    SetState(true, true, false, true, 10);
    for (int type : {10, 11, 12, 17}) {
        SetTableValue(kTableInterfaceType, type);
        EXPECT_TRUE(Update(ID_TOGGLE_MOTOR_SPEED).enabled) << type;
    }
    EXPECT_TRUE(Update(ID_PAUSE_CONTINUE).enabled) << "a run is active";
    EXPECT_TRUE(Update(ID_CMD_INTERCEPT).enabled);
    // The loop above left the interface type at 17, which enables 909 at the end of this test, so
    // its greying here comes from the locked run and not from the interface.
    for (UINT id : {181u, 812u, 909u, 40051u, 59215u}) EXPECT_FALSE(Update(id).enabled) << id << " during a locked run";

    // SetState writes all five values, so this call also ends the run and takes off the lock,
    // leaving the interface as the reason for the greying.
    SetState(true, false, false, false, 4);
    for (UINT id : {909u, 910u, 5820u, 854u, 855u, 856u, 903u}) EXPECT_FALSE(Update(id).enabled) << id << " interface 4";
    EXPECT_FALSE(Update(ID_PAUSE_CONTINUE).enabled) << "no run";
    EXPECT_TRUE(Update(ID_HOME_SYSTEM).enabled);
    EXPECT_TRUE(Update(ID_KEYBOARD_IPS).enabled) << "a motion toggle without the interface test";
    // Nothing but the interface type changes between the two loops, so going from 4 to 17 is what
    // turns the seven commands on.
    SetTableValue(kTableInterfaceType, 17);
    for (UINT id : {909u, 910u, 5820u, 854u, 855u, 856u, 903u}) EXPECT_TRUE(Update(id).enabled) << id << " interface 17";
}

TEST_F(CommandUpdatesTest, MotionTogglesWithoutDccAreGreyedButKeepTheirCheckMarks) {
    SetState(false, false, false, false, 10);
    // The flags are raised directly, because the commands that would toggle them are greyed
    // without DCC.
    m_frame->Machine().m_bBrakeY = TRUE;
    m_frame->m_bKeyboardIps = TRUE;
    for (UINT id : {855u, 2471u}) {
        const UpdateState s = Update(id);
        EXPECT_FALSE(s.enabled) << id;
        EXPECT_EQ(s.check, 1) << id;
    }
    // 854 is asked while the flags are still up, to show that they do not tick a neighbouring
    // command.
    EXPECT_EQ(Update(854).check, 0);
    m_frame->Machine().m_bBrakeY = FALSE;
    m_frame->m_bKeyboardIps = FALSE;
    for (bool dcc : {false, true}) {
        m_frame->Settings().m_bDcc = dcc;
        for (UINT id : {40280u, 40281u}) {
            EXPECT_FALSE(Update(id).enabled) << id;
            EXPECT_EQ(Update(id).check, 0) << id;
        }
    }
    // The tick follows the mode stored in the graphic window, so writing the field is enough and
    // nothing has to be drawn.
    m_frame->m_GraphicWin.m_RenderMode = 2;
    EXPECT_EQ(Update(ID_RENDER_TRANSPARENT).check, 1);
    EXPECT_EQ(Update(ID_RENDER_SOLID).check, 0);
}

TEST_F(CommandUpdatesTest, TheTestViewsAreClosedDuringARunWhereTheirRuleSaysSo) {
    for (bool dcc : {false, true})
        for (bool run : {false, true}) {
            SetState(dcc, run, false, false, 10);
            // Under DCC the motion-map test waits for the machine's run to end.
            EXPECT_EQ(Update(ID_TEST_MOTION_MAP).enabled, !(dcc && run)) << "dcc " << dcc << " run " << run;
            // DCC plays no part in this rule: a run without DCC greys the saved defaults but
            // leaves the motion-map test enabled.
            EXPECT_EQ(Update(CQuickViewPart::ID_SAVED_DEFAULTS).enabled, !run) << "dcc " << dcc << " run " << run;
        }
}

TEST_F(CommandUpdatesTest, FileRunDuringARunOnlyContinuesAPausedOne) {
    SetState(false, true, true, false, 10);
    EXPECT_TRUE(Update(ID_FILE_RUN).enabled);
    // Only the pause is taken away; the run is still active, so there is nothing left to continue
    // and a second run may not start.
    m_frame->ProgramRun().m_bPause = 0;
    EXPECT_FALSE(Update(ID_FILE_RUN).enabled);
    m_frame->Document().runStatus.Clear();
    EXPECT_TRUE(Update(ID_FILE_RUN).enabled);
    // The run is over by now, so the display mode is the one thing that can grey the command. A
    // failed EXPECT does not stop the test, so Full is put back at the end in either case.
    displayMode = DisplayMode::Pimora;
    EXPECT_FALSE(Update(ID_FILE_RUN).enabled) << "Pimora without its plus package";
    displayMode = DisplayMode::PimoraPlus;
    EXPECT_TRUE(Update(ID_FILE_RUN).enabled);
    displayMode = DisplayMode::Full;
}

TEST_F(CommandUpdatesTest, TheModifyCommandsNeedAFeatureAndFormToleranceTheLastOneInThisSystem) {
    const UINT edit[] = {846, 2811, 10080, 10118, 10119, 10207};
    SetState(false, false, false, false, 10);
    // The program is not empty of steps here, so the greying below shows that the rule looks for
    // features and not for steps.
    ASSERT_EQ(m_frame->Document().featureCount, 0) << "the header steps only";
    for (UINT id : edit) EXPECT_FALSE(Update(id).enabled) << id;
    EXPECT_FALSE(Update(CMainWndUpdates::ID_ORNTOL_FORM).enabled);

    AddTestPoint();
    for (UINT id : edit) EXPECT_TRUE(Update(id).enabled) << id;
    ent_tp* point = m_frame->GetFeature(-1, true, false);
    ASSERT_NE(point, nullptr);
    // Each refused row differs from the accepted first row in one value: '7' fails on the plane
    // alone, and the last row on a slot one away from the current one.
    const struct {
        char plane;
        int slotOffset;
        bool enabled;
    } cases[] = {{'2', 0, true}, {'D', 0, true}, {'7', 0, false}, {'2', 1, false}};
    for (const auto& c : cases) {
        point->plane = c.plane;
        point->pcsSlot = CurrentPcsSlot + c.slotOffset;
        EXPECT_EQ(Update(CMainWndUpdates::ID_ORNTOL_FORM).enabled, c.enabled) << c.plane << " " << c.slotOffset;
    }
    // The last row left the point in another slot, which greys the command by itself. Without
    // putting it back, the lock check below would pass whatever the lock did.
    point->pcsSlot = CurrentPcsSlot;
    point->plane = '2';
    systemState.machineFlags.SetBits(CMMflags::FileLock, true);
    EXPECT_FALSE(Update(CMainWndUpdates::ID_ORNTOL_FORM).enabled);
    for (UINT id : edit) EXPECT_FALSE(Update(id).enabled) << id << " locked";
}

TEST_F(CommandUpdatesTest, TheViewKeysCycleThePresetsAndANewInspectionStartsOnTop) {
    CGraphicWin& graphics = m_frame->m_GraphicWin;
    EXPECT_EQ(graphics.m_ViewPreset, 1) << "the start's new inspection";
    PressCtrl(Qt::Key_1);
    EXPECT_EQ(graphics.m_ViewPreset, 3);
    PressCtrl(Qt::Key_1);
    EXPECT_EQ(graphics.m_ViewPreset, 1);
    // The first press enters the group at 7 from preset 1, the next three step to 10, and the
    // fifth wraps round to 7.
    for (int expected : {7, 8, 9, 10, 7}) {
        PressCtrl(Qt::Key_7);
        EXPECT_EQ(graphics.m_ViewPreset, expected);
    }
    // The order of the rows matters, since each press starts from the preset the row before left:
    // Ctrl+4 gives 4 when coming from 2, and 2 when pressed again on 4.
    const struct {
        Qt::Key key;
        int preset;
    } keys[] = {{Qt::Key_2, 2}, {Qt::Key_4, 4}, {Qt::Key_4, 2}, {Qt::Key_6, 6}, {Qt::Key_5, 5}, {Qt::Key_0, 0}};
    for (const auto& k : keys) {
        PressCtrl(k.key);
        EXPECT_EQ(graphics.m_ViewPreset, k.preset) << k.key;
    }
    m_frame->SendMessage(WM_COMMAND, MenuCommandByText(m_frame->GetMenu(), "Isometric"));
    EXPECT_EQ(graphics.m_ViewPreset, 7);
    // The preset is 7 at this point, so the 1 expected next can only come from the new inspection.
    m_frame->SendMessage(WM_COMMAND, ID_FILE_NEW);
    AfxPumpUntilIdle();
    EXPECT_EQ(graphics.m_ViewPreset, 1);
}

TEST_F(CommandUpdatesTest, TheFullReadOutPutsAwayTheGraphicBarAndTheSmallReadOutAndBringsThemBack) {
    CToolBar& graphicBar = m_frame->m_Toolbars[MainWnd::TB_GRAPHIC];
    ASSERT_TRUE(graphicBar.IsWindowVisible());
    // Set before the full read-out opens, so that there is a value for it to keep and bring back.
    m_frame->Settings().m_bResultsOnly = TRUE;
    m_frame->SendMessage(WM_COMMAND, ID_VIEW_DRO);
    ASSERT_NE(CDroDlg::s_pActive, nullptr);

    m_frame->SendMessage(WM_COMMAND, CReadoutCommands::ID_TOGGLE_FULL_DRO);
    EXPECT_TRUE(systemState.machineFlags.TestBits(CMMflags::FullDro));
    EXPECT_FALSE(graphicBar.IsWindowVisible());
    EXPECT_TRUE(m_frame->m_FullDroBar.IsWindowVisible());
    EXPECT_EQ(CDroDlg::s_pActive, nullptr);
    EXPECT_FALSE(m_frame->Machine().DroOn());
    // Changed while the full read-out is up, so the TRUE expected after the second toggle must be
    // the value held on entry and not one simply left alone.
    m_frame->Settings().m_bResultsOnly = FALSE;

    m_frame->SendMessage(WM_COMMAND, CReadoutCommands::ID_TOGGLE_FULL_DRO);
    EXPECT_FALSE(systemState.machineFlags.TestBits(CMMflags::FullDro));
    EXPECT_TRUE(graphicBar.IsWindowVisible());
    EXPECT_FALSE(m_frame->m_FullDroBar.IsWindowVisible());
    EXPECT_TRUE(m_frame->Settings().m_bResultsOnly);
    EXPECT_NE(CDroDlg::s_pActive, nullptr);
    // The small read-out came back with the toggle, so the same command that opened it now closes
    // it.
    m_frame->SendMessage(WM_COMMAND, ID_VIEW_DRO);
    EXPECT_EQ(CDroDlg::s_pActive, nullptr);
}

TEST_F(CommandUpdatesTest, BothCoordinateCommandsInvertTheReadOutsFlag) {
    CFullDroDlg& bar = m_frame->m_FullDroBar;
    // Both commands invert the flag, so the expected values hold only from this starting point.
    ASSERT_FALSE(bar.m_bMcs);
    m_frame->SendMessage(WM_COMMAND, CReadoutCommands::ID_FULL_DRO_PCS);
    EXPECT_TRUE(bar.m_bMcs) << "Use PCS while in part coordinates";
    EXPECT_EQ(ProfileText("SYSTEM SETTINGS", "Full DRO in MCS"), CString("1"));
    m_frame->SendMessage(WM_COMMAND, CReadoutCommands::ID_FULL_DRO_MCS);
    EXPECT_FALSE(bar.m_bMcs);
    EXPECT_EQ(ProfileText("SYSTEM SETTINGS", "Full DRO in MCS"), CString("0"));
}

TEST_F(CommandUpdatesTest, ReportPrecisionSetsTheColumnOfTheUnitAndLeavesTheReadOutAlone) {
    m_frame->SendMessage(WM_COMMAND, CReadoutCommands::ID_TOGGLE_FULL_DRO);
    ASSERT_TRUE(m_frame->m_FullDroBar.IsWindowVisible());
    const int column = toleranceColumn;
    const int metricBefore = metricPrecision[column], inchBefore = inchPrecision[column];
    // 6 is neither default, so a write to the wrong unit's table would show: in inches the default
    // gives 4 and leaves the metric entry at 6.
    metricPrecision[column] = inchPrecision[column] = 6;
    const UINT byDefault = MenuCommandByText(m_frame->GetMenu(), "#");
    ASSERT_EQ(byDefault, UINT(CReadoutCommands::ID_REPORT_PRECISION_DEFAULT));
    m_frame->SendMessage(WM_COMMAND, byDefault);
    EXPECT_EQ(inchPrecision[column], 4);
    EXPECT_EQ(metricPrecision[column], 6);
    systemState.generalFlags.SetBits(Bitflags::Metric, true);
    m_frame->SendMessage(WM_COMMAND, byDefault);
    EXPECT_EQ(metricPrecision[column], 3);
    systemState.generalFlags.SetBits(Bitflags::Metric, true);
    m_frame->SendMessage(WM_COMMAND, MenuCommandByText(m_frame->GetMenu(), "5"));
    EXPECT_EQ(metricPrecision[column], 5);
    EXPECT_EQ(inchPrecision[column], 4);
    systemState.generalFlags.SetBits(Bitflags::Metric, false);
    // None of the report commands so far has touched the open read-out, neither its decimals nor
    // its profile entry.
    EXPECT_EQ(m_frame->m_FullDroBar.m_nPrecision, 3);
    EXPECT_EQ(ProfileText("SYSTEM SETTINGS", "Full DRO Dec"), CString("<missing>"));

    m_frame->SendMessage(WM_COMMAND, CReadoutCommands::ID_DRO_PRECISION_5);
    EXPECT_EQ(m_frame->m_FullDroBar.m_nPrecision, 5);
    EXPECT_EQ(ProfileText("SYSTEM SETTINGS", "Full DRO Dec"), CString("5"));
    m_frame->SendMessage(WM_COMMAND, CReadoutCommands::ID_ANGLE_PRECISION_2);
    EXPECT_EQ(m_frame->m_FullDroBar.m_nAnglePrecision, 2);
    EXPECT_EQ(ProfileText("SYSTEM SETTINGS", "Full DRO ang"), CString("2"));
    // The saved numbers go back because the tables are shared by whatever reads a precision after
    // this test.
    metricPrecision[column] = metricBefore;
    inchPrecision[column] = inchBefore;
    m_frame->SendMessage(WM_COMMAND, CReadoutCommands::ID_TOGGLE_FULL_DRO);
}

TEST_F(CommandUpdatesTest, ThePimoraBarTakesTheReadOutDecimalsAndHeightButNotTheReportPrecision) {
    PimDialogBar& pim = m_frame->m_PimBar;
    // The bar has to be visible to take the decimals; the end of the test shows that a hidden one
    // ignores the command.
    m_frame->ShowControlBar(&pim, TRUE, FALSE);
    AfxPumpUntilIdle();
    // The decimals' ids run consecutively, so the id for 2 plus 2 is the command for 4 decimals.
    m_frame->SendMessage(WM_COMMAND, CReadoutCommands::ID_DRO_PRECISION_2 + 2);
    EXPECT_EQ(pim.GetPrecision(), 4);
    EXPECT_EQ(ProfileText("SYSTEM SETTINGS", "Pim DRO"), CString("4"));
    EXPECT_EQ(pim.GetValueText(0), "0.0000");

    for (int size : {2, 0, 1}) {
        // The three height ids must stay consecutive and in the order of the sizes 0, 1 and 2, as
        // the size is added to the first id.
        m_frame->SendMessage(WM_COMMAND, CReadoutCommands::ID_PIM_HEIGHT_SMALL + UINT(size));
        EXPECT_EQ(pim.GetReadoutSize(), size);
        EXPECT_EQ(pim.GetPrecision(), 4) << "a height keeps the decimals";
    }
    // The report command writes into this table, so the whole of it is copied first and put back
    // after the check.
    const std::vector<int> inch(std::begin(inchPrecision), std::end(inchPrecision));
    m_frame->SendMessage(WM_COMMAND, CReadoutCommands::ID_REPORT_PRECISION_2);
    EXPECT_EQ(pim.GetPrecision(), 4) << "a report precision is the report's";
    std::copy(inch.begin(), inch.end(), std::begin(inchPrecision));

    m_frame->ShowControlBar(&pim, FALSE, FALSE);
    AfxPumpUntilIdle();
    m_frame->SendMessage(WM_COMMAND, CReadoutCommands::ID_DRO_PRECISION_5);
    EXPECT_EQ(pim.GetPrecision(), 4) << "a hidden bar keeps its decimals";
}
