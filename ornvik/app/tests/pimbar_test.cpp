// The entry edition's bar and the zero commands of both read-out bars, on the real main window.
#include "framework/core/profile.h"
#include "framework/gui/winapp.h"
#include "ornvik/app/displaymode.h"
#include "ornvik/geometry/pcs.h"
#include "ornvik/machine/fulldrodlg.h"
#include "ornvik/machine/pimdialogbar.h"
#include "ornvik/machine/readoutcommands.h"
#include "ornvik/model/systemstate.h"
#include "apptest.h"
#include "operator.h"

// Runs the entry edition's bar inside the started main window and checks it together with the full
// read-out. Positions enter through Report, which passes them to the frame and pumps until idle,
// and Shown then reads the text back from the bar. Zero commands arrive by button caption or as
// WM_COMMAND to the frame, and the tests compare the zeros each read-out holds. The display mode,
// the flags and the PCS slot are globals, so SetUp and TearDown put them into a known state around
// each test.
class PimBarTest : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        // Both stored values are out of range on purpose and must be in the profile before Start;
        // the first test expects them to be replaced by 3 decimals and the medium size.
        AfxGetProfile().WriteProfileInt("SYSTEM SETTINGS", "Pim DRO", 7);
        AfxGetProfile().WriteProfileInt("SYSTEM SETTINGS", "Pim DRO Size", 9);
        ASSERT_NE(Start(), nullptr);
        systemState.generalFlags.SetWord(0);
        displayMode = DisplayMode::Pimora;
        m_frame->ShowControlBar(&Bar(), TRUE, FALSE);
        Report(0.0, 0.0, 0.0);  // the first report after start counts as zero
    }
    void TearDown() override {
        displayMode = DisplayMode::Full;
        systemState.machineFlags.SetWord(0);
        CurrentPcsSlot = 0;
        AppTest::TearDown();
    }
    PimDialogBar& Bar() { return m_frame->m_PimBar; }
    void Report(double x, double y, double z) {
        m_frame->UpdateMachinePosition(x, y, z, 0.0);
        // Without the pump, Shown could read the text from before the move.
        AfxPumpUntilIdle();
    }
    CString Shown(int id) { return Read(&Bar(), id); }
};

TEST_F(PimBarTest, AnOutOfRangePrecisionShowsThreeDecimalsAndIsStoredSoAndMetricShowsMillimetres) {
    Report(1.0, 2.0, -3.0);
    EXPECT_EQ(Shown(PimDialogBar::IDC_VALUE_X), "1.000");
    EXPECT_EQ(Shown(PimDialogBar::IDC_VALUE_Z), "-3.000");
    EXPECT_EQ(ProfileText("SYSTEM SETTINGS", "Pim DRO"), CString("3"));
    EXPECT_EQ(Bar().GetReadoutSize(), PimDialogBar::kMedium) << "a stored height outside the three";
    EXPECT_EQ(Read(&Bar(), 5622), "X");
    EXPECT_EQ(Read(&Bar(), 5623), "Z");
    systemState.generalFlags.SetBits(Bitflags::Metric, true);
    // Positions stay in inches and only the display converts: 1.0 * 25.4 shows 25.400 and 2.0 *
    // 25.4 shows 50.800.
    Report(1.0, 2.0, -3.0);
    EXPECT_EQ(Shown(PimDialogBar::IDC_VALUE_X), "25.400");
    EXPECT_EQ(Shown(PimDialogBar::IDC_VALUE_Y), "50.800");
}

TEST_F(PimBarTest, ZeroXTogglesAndTheZeroFollowsTheMove) {
    Report(1.25, 2.0, 3.0);
    ASSERT_TRUE(PressCaption(&Bar(), "Zero X"));
    AfxPumpUntilIdle();
    EXPECT_EQ(Shown(PimDialogBar::IDC_VALUE_X), "0.000");
    EXPECT_EQ(Shown(PimDialogBar::IDC_VALUE_Y), "2.000") << "one axis only";
    // The zero taken at 1.25 stays put while the axis moves, so 1.75 - 1.25 shows 0.500; the
    // second press drops it and the full 1.750 returns.
    Report(1.75, 2.0, 3.0);
    EXPECT_EQ(Shown(PimDialogBar::IDC_VALUE_X), "0.500");
    ASSERT_TRUE(PressCaption(&Bar(), "Zero X"));
    AfxPumpUntilIdle();
    EXPECT_EQ(Shown(PimDialogBar::IDC_VALUE_X), "1.750");
}

TEST_F(PimBarTest, ZeroAIsTheFullReadOutsAndAHiddenFullReadOutKeepsItsOffsets) {
    CFullDroDlg& full = m_frame->m_FullDroBar;
    ASSERT_FALSE(full.IsWindowVisible());
    // 0.25 differs from the reported X of 1.0, so an overwritten offset would show.
    full.m_dZero[0] = 0.25;
    Report(1.0, 0.0, 0.0);
    m_frame->SendMessage(WM_COMMAND, CReadoutCommands::ID_ZERO_X);
    EXPECT_EQ(full.m_dZero[0], 0.25) << "a hidden full read-out is left alone";
    EXPECT_EQ(Bar().GetZero(0), 1.0);

    // Set directly because Report always passes 0.0 as the fourth coordinate.
    full.m_dRotary = 30.0;
    m_frame->SendMessage(WM_COMMAND, CReadoutCommands::ID_ZERO_A);
    EXPECT_EQ(full.m_dRotaryZero, 30.0) << "the rotary zero, shown or not";
    EXPECT_EQ(Bar().GetZero(0), 1.0);
    EXPECT_EQ(Bar().GetZero(1), 0.0);
    EXPECT_EQ(Bar().GetZero(2), 0.0);
    EXPECT_EQ(Shown(PimDialogBar::IDC_VALUE_X), "0.000");
}

TEST_F(PimBarTest, BothBarsShownZeroTogether) {
    CFullDroDlg& full = m_frame->m_FullDroBar;
    m_frame->ShowControlBar(&full, TRUE, FALSE);
    AfxPumpUntilIdle();
    // The full read-out gets its Y directly and the bar gets the same 4.0 through the report, so
    // one press must leave 4.0 as the zero in both.
    full.m_dPosition[1] = 4.0;
    Report(0.0, 4.0, 0.0);
    ASSERT_TRUE(PressCaption(&full, "Zero Y"));
    AfxPumpUntilIdle();
    EXPECT_EQ(full.m_dZero[1], 4.0);
    EXPECT_EQ(Bar().GetZero(1), 4.0);
    EXPECT_EQ(Shown(PimDialogBar::IDC_VALUE_Y), "0.000");
    m_frame->ShowControlBar(&full, FALSE, FALSE);
}

TEST_F(PimBarTest, TheThirtyButtonsCarryTheirCommandsAndTips) {
    for (UINT id : PimDialogBar::kButtons) {
        CWnd* button = Bar().GetDlgItem(int(id));
        ASSERT_NE(button, nullptr) << id;
        EXPECT_FALSE(button->GetSafeHwnd()->toolTip().isEmpty()) << id;
    }
    EXPECT_TRUE(Bar().GetDlgItem(10050)->IsWindowEnabled()) << "measure point has its handler";
}
