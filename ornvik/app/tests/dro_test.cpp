// The read-outs and the prompt line as the operator sees them, against the fake controls.
#include "framework/core/profile.h"
#include "framework/gui/winapp.h"
#include "ornvik/geometry/pcs.h"
#include "ornvik/machine/droformat.h"
#include "ornvik/machine/drodlg.h"
#include "ornvik/machine/fulldrodlg.h"
#include "ornvik/model/systemstate.h"
#include "apptest.h"
#include "operator.h"

// Feeds machine positions to the started main window and reads back the text the read-outs and the
// prompt line show. Report is the way in for positions, and OpenDro makes sure the small read-out
// is up. The flags, the part systems and the angle precision are globals that outlive the window,
// so SetUp and TearDown bring them back to a known state around each test.
class DroTest : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        ASSERT_NE(Start(), nullptr);
        // With the word at zero the read-out shows inches and Cartesian values, the "IN/Cart" the
        // first test expects.
        systemState.generalFlags.SetWord(0);
        m_savedAnglePrecision = anglePrecision[toleranceColumn];
        Report(0.0, 0.0, 0.0);  // the first report after start counts as zero
    }
    void TearDown() override {
        // These calls go through m_frame, so they come before the base class's TearDown.
        m_frame->Machine().SetDroOn(false);
        m_frame->Machine().ShowDro();
        anglePrecision[toleranceColumn] = m_savedAnglePrecision;
        systemState.machineFlags.SetWord(0);
        ResetPcsTable(false);
        CurrentPcsSlot = 0;
        AppTest::TearDown();
    }
    // Pumps until idle so that the read-outs have caught up before a test reads them.
    void Report(double x, double y, double z, double r = 0.0) {
        m_frame->UpdateMachinePosition(x, y, z, r);
        AfxPumpUntilIdle();
    }
    CDroDlg* OpenDro() {
        // The command is a toggle: sent while a read-out is open, it would close it. The result is
        // null if none opened.
        if (!CDroDlg::s_pActive) m_frame->SendMessage(WM_COMMAND, ID_VIEW_DRO, 0);
        return CDroDlg::s_pActive;
    }
    int m_savedAnglePrecision = 0;
};

TEST_F(DroTest, AStoredPrecisionOutsideOneToTwentyShowsOneDecimal) {
    // 0, 21 and -5 lie outside 1 to 20, so 1.23456 shows as 1.2; a stored 4 is in range and gives
    // 1.2346.
    for (const auto& [stored, shown] : {std::pair{0, "1.2"}, {21, "1.2"}, {-5, "1.2"}, {4, "1.2346"}}) {
        SCOPED_TRACE(stored);
        AfxGetProfile().WriteProfileInt("SYSTEM SETTINGS", "DRO", stored);
        CDroDlg* dro = OpenDro();
        ASSERT_NE(dro, nullptr);
        Report(1.23456, 2.0, 3.0);
        EXPECT_EQ(Read(dro, CDroDlg::IDC_ROW1), shown);
        EXPECT_EQ(Read(dro, CDroDlg::IDC_UNITS), "IN/Cart");
        EXPECT_EQ(Read(dro, CDroDlg::IDC_LABEL3), "Z :");
        // Closes the read-out again, so the next round opens a new one after its own precision has
        // been written.
        m_frame->SendMessage(WM_COMMAND, ID_VIEW_DRO, 0);
        EXPECT_EQ(CDroDlg::s_pActive, nullptr);
    }
}

TEST_F(DroTest, PolarShowsRadiusAndAngleInTheViewPlaneAndTheZeroButtonsChangeNothing) {
    systemState.generalFlags.SetWord(Bitflags::Polar);
    CDroDlg* dro = OpenDro();
    ASSERT_NE(dro, nullptr);
    // The radius comes from X and Y alone: the root of 9 + 16 is 5. The 7 in Z does not enter, and
    // the third row has no label.
    Report(3.0, 4.0, 7.0);
    EXPECT_EQ(Read(dro, CDroDlg::IDC_UNITS), "XY/IN/Polar");
    EXPECT_EQ(Read(dro, CDroDlg::IDC_LABEL1), "R :");
    EXPECT_EQ(Read(dro, CDroDlg::IDC_LABEL2), "A :");
    EXPECT_EQ(Read(dro, CDroDlg::IDC_ROW1), "5.000");
    EXPECT_EQ(Read(dro, CDroDlg::IDC_LABEL3), "");
    EXPECT_TRUE(PressCaption(dro, "Zero"));
    EXPECT_EQ(Read(dro, CDroDlg::IDC_ROW1), "5.000");
    EXPECT_EQ(dro->GetZero()[0], 0.0);
}

TEST_F(DroTest, PolarAnglesLieBetweenMinusAndPlusHalfATurn) {
    systemState.generalFlags.SetWord(Bitflags::Polar);
    anglePrecision[toleranceColumn] = 1;
    const double kPi = 3.14159265358979323846;
    // 190 degrees comes out as 190 - 360 = -170, while 180 keeps its plus sign. A radius of 1e-3
    // still has an angle, but at 5e-8 the angle shows as 0.0 instead of 45.0.
    const struct {
        double degrees, radius;
        const char* shown;
    } cases[] = {{180.0, 2.0, "180.0"}, {190.0, 2.0, "-170.0"}, {-90.0, 1e-3, "-90.0"}, {45.0, 5e-8, "0.0"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.degrees);
        const double v[3] = {c.radius * std::cos(c.degrees * kPi / 180.0), c.radius * std::sin(c.degrees * kPi / 180.0),
                             0.0};
        EXPECT_EQ(FormatDroRows(v, 3, 1).values[1], c.shown);
    }
    // Three different values tell the planes apart: the radius would be 1 in XY, 2 in ZX and 2.236
    // in YZ, so the check for 6 shows that Y and Z are used.
    const double v[3] = {0.0, 1.0, 2.0};
    EXPECT_EQ(FormatDroRows(v, 3, 2).units, "ZX/IN/Polar");
    EXPECT_EQ(FormatDroRows(v, 3, 6).values[0], FormatString("%.3lf", std::hypot(1.0, 2.0)));
}

TEST_F(DroTest, WithMachineValuesAndAPartSystemAZeroStoresThePartCoordinate) {
    constexpr std::int16_t kSlot = 9;
    PcsTable[kSlot].origin[0] = 1.0;
    PcsTable[kSlot].origin[1] = 2.0;
    PcsTable[kSlot].SetComplete();
    CurrentPcsSlot = kSlot;
    CDroDlg* dro = OpenDro();
    ASSERT_NE(dro, nullptr);
    Report(5.0, 5.0, 5.0);
    double pcs[3];
    const double machine[3] = {5.0, 5.0, 5.0};
    // The expected value comes from the same conversion, so the test makes no assumption of its
    // own about the slot's axes.
    McsToPcs(pcs, machine, kSlot, 1);
    EXPECT_EQ(Read(dro, CDroDlg::IDC_ROW1), FormatString("%.3lf", pcs[0]));
    dro->OnUseMcs();
    Report(5.0, 5.0, 5.0);
    EXPECT_EQ(Read(dro, CDroDlg::IDC_ROW1), "5.000");
    EXPECT_TRUE(PressCaption(dro, "Zero"));
    // The offset stored is the part coordinate although the row shows the machine value. If the
    // slot only shifts by its origin, pcs[0] is 5 - 1 = 4 and the row then reads 1.000.
    EXPECT_EQ(dro->GetZero()[0], pcs[0]);
    EXPECT_EQ(Read(dro, CDroDlg::IDC_ROW1), FormatString("%.3lf", 5.0 - pcs[0]));
}

TEST_F(DroTest, TheFullReadOutTakesThePlaceOfTheSmallOne) {
    m_frame->Machine().SetDroOn(false);
    CDroDlg* dro = OpenDro();
    ASSERT_NE(dro, nullptr);
    systemState.machineFlags.SetBits(CMMflags::FullDro, true);
    // With the full read-out flagged, the first command closes the small one and the second does
    // not bring it back.
    m_frame->SendMessage(WM_COMMAND, ID_VIEW_DRO, 0);
    EXPECT_EQ(CDroDlg::s_pActive, nullptr);
    m_frame->SendMessage(WM_COMMAND, ID_VIEW_DRO, 0);
    EXPECT_EQ(CDroDlg::s_pActive, nullptr) << "kept closed";
    EXPECT_FALSE(m_frame->Machine().DroOn());

    CFullDroDlg& bar = m_frame->m_FullDroBar;
    m_frame->ShowControlBar(&bar, TRUE, FALSE);
    bar.SetFonts();
    Report(1.5, 2.5, 3.5, 30.0);
    EXPECT_EQ(Read(&bar, CFullDroDlg::IDC_Y), "2.500");
    EXPECT_FALSE(bar.GetDlgItem(CFullDroDlg::IDC_ZERO_R)->IsWindowVisible()) << "no fourth axis";
    EXPECT_FALSE(bar.GetDlgItem(CFullDroDlg::IDC_R)->IsWindowVisible());
    EXPECT_TRUE(bar.GetDlgItem(CFullDroDlg::IDC_Z)->IsWindowVisible());

    systemState.machineFlags.SetBits(CMMflags::RotaryAxis, true);
    // Called again after the flag changes and before the next report, so the bar takes up the
    // fourth axis.
    bar.SetFonts();
    Report(1.5, 2.5, 3.5, -30.0);
    EXPECT_TRUE(bar.GetDlgItem(CFullDroDlg::IDC_ZERO_R)->IsWindowVisible());
    // The rotary angle is shown from 0 up to a full turn, so -30 reads as 360 - 30 = 330.
    EXPECT_EQ(Read(&bar, CFullDroDlg::IDC_R), "330.000");
    EXPECT_TRUE(PressCaption(&bar, "Zero X"));
    EXPECT_EQ(Read(&bar, CFullDroDlg::IDC_X), "0.000");
    EXPECT_TRUE(PressCaption(&bar, "Zero X"));
    EXPECT_EQ(Read(&bar, CFullDroDlg::IDC_X), "1.500") << "a second press clears the offset";
}

TEST_F(DroTest, ThePromptLineWaitsForAPausedRunButNotForAnId) {
    m_frame->ShowPrompt("Measure a Point");
    EXPECT_EQ(m_frame->m_StatusWnd.GetStatusText(), "Measure a Point");
    // A count is set first so that the reset to -1 by the empty prompt can be seen.
    m_frame->m_StatusWnd.SetCount(4);
    m_frame->ShowPrompt(CString());
    EXPECT_EQ(m_frame->m_StatusWnd.GetStatusText(), "ORNVIK Ready...");
    EXPECT_EQ(m_frame->m_StatusWnd.GetCount(), -1);

    // The flag is set by hand; no program is running. ShowPrompt leaves the line alone while it is
    // set, but ShowPromptId writes through it.
    m_frame->m_ProgramRun.m_bPause = true;
    m_frame->ShowPrompt("not while paused");
    EXPECT_EQ(m_frame->m_StatusWnd.GetStatusText(), "ORNVIK Ready...");
    m_frame->ShowPromptId(1646);
    EXPECT_EQ(m_frame->m_StatusWnd.GetStatusText(), "Return to Clear-to-Load Staging Position.");
    // Cleared so that the teardown does not meet a paused run.
    m_frame->m_ProgramRun.m_bPause = false;
}
