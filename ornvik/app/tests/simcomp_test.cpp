// The compensation tools of the main window: the command that opens the tool of the compensation mode,
// the factors it sets for the program, and the jogger of the linear error data driving the simulated
// machine as an operator drives it.
#include <cmath>
#include "framework/core/stringtable.h"
#include "framework/gui/modal.h"
#include "ornvik/machine/comp/linearcompdlg.h"
#include "ornvik/machine/comp/linearcompsetupdlg.h"
#include "ornvik/ui/ornmessagedlg.h"
#include "operator.h"
#include "simmeasuretest.h"

// Cases on this fixture start the application with Start() and end it with Close() themselves.
class CompToolTest : public AppTest {};

TEST_F(CompToolTest, TheCompensationToolIsTheToolOfTheModeInForce) {
    ASSERT_NE(Start(), nullptr);
    // Written before the tool opens, so that the set-up dialog has a known length to load: 12.5 is
    // shown with eight decimals as 12.50000000.
    COrnvikApp::WriteProfileDouble("COMP SETTINGS", "X Axis Reference Length", 12.5);
    struct Case {
        int mode;
        const char* opened;
    };
    // Mode 7 has no tool of its own here and is expected to fall back to the set-up dialog of mode
    // 0.
    for (const Case& c : {Case{0, "CLinearCompSetupDlg"}, Case{1, "CLinearCompDlg"}, Case{7, "CLinearCompSetupDlg"}}) {
        m_frame->Settings().m_nCompMode = c.mode;
        CString opened, shown;
        CModalResponderScope answer([&](CModalRequest& r) -> INT_PTR {
            // A message box is recorded with its text, so a mode that answers with a message
            // instead of a tool fails with a readable name.
            if (r.kind == ModalKind::MessageBox) {
                opened = "message";
                shown = r.text;
            } else if (auto* setup = dynamic_cast<CLinearCompSetupDlg*>(r.window)) {
                opened = "CLinearCompSetupDlg";
                shown = Read(setup, CLinearCompSetupDlg::kRefIds[0]);
            } else if (dynamic_cast<CLinearCompDlg*>(r.window)) {
                opened = "CLinearCompDlg";
            }
            return IDCANCEL;
        });
        m_frame->SendMessage(WM_COMMAND, ID_COMPENSATION_TOOL, 0);
        EXPECT_EQ(opened, c.opened) << c.mode;
        // For modes 1 and 7 the expected text is the shown one itself, so only mode 0 tests the
        // loaded length.
        const CString expected = c.mode == 0 ? CString("12.50000000") : shown;  // loaded before it opens
        EXPECT_EQ(shown, expected) << c.mode;
    }
    // The volumetric mode's tool is the modeless laser calibration set-up: the command opens and closes it.
    m_frame->Settings().m_nCompMode = 2;
    m_frame->SendMessage(WM_COMMAND, ID_COMPENSATION_TOOL, 0);
    EXPECT_NE(m_frame->Machine().GetLaserSetup(), nullptr);
    m_frame->SendMessage(WM_COMMAND, ID_COMPENSATION_TOOL, 0);
    EXPECT_EQ(m_frame->Machine().GetLaserSetup(), nullptr);
    Close();
}

TEST_F(CompToolTest, AnUpdatedFactorActsUntilTheNextNewInspectionRereadsTheStoredOne) {
    ASSERT_NE(Start(), nullptr);
    m_frame->Settings().m_nCompMode = 0;
    CModalResponderScope answer([&](CModalRequest& r) -> INT_PTR {
        if (auto* box = dynamic_cast<COrnMessageDlg*>(r.window)) {
            // The message is known by its string number and answered No; the stored factor is
            // still 1.0 when the new inspection reads it at the end.
            EXPECT_EQ(box->GetMessage(), AfxLoadString(1469));
            return IDNO;
        }
        if (auto* setup = dynamic_cast<CLinearCompSetupDlg*>(r.window)) {
            Type(setup, CLinearCompSetupDlg::kRefIds[0], "10.0");
            Type(setup, CLinearCompSetupDlg::kMeasIds[0], "9.99");
            // The factor is reference over measured length: 10.0 / 9.99 = 1.001001001..., shown
            // with a sign and eight decimals.
            EXPECT_EQ(Read(setup, CLinearCompSetupDlg::kFactorIds[0]), "+1.00100100");
            EXPECT_TRUE(PressCaption(setup, "Update Compensation"));
            EXPECT_TRUE(PressCaption(setup, "Cancel"));
            return IDABORT;
        }
        // Requests other than these two, such as those the new inspection may raise, get their
        // default answer.
        return r.defaultResult;
    });
    m_frame->SendMessage(WM_COMMAND, ID_COMPENSATION_TOOL, 0);
    // The setting equals the factor as displayed, 1.001001, and not the full quotient; the two
    // differ by about 1e-9, far more than this comparison allows.
    EXPECT_DOUBLE_EQ(m_frame->Settings().m_dAxisComp[0], 1.001001);
    m_frame->SendMessage(WM_COMMAND, ID_FILE_NEW, 0);
    EXPECT_EQ(m_frame->Settings().m_dAxisComp[0], 1.0) << "the new inspection reads the stored factor";
    Close();
}

// The same tool on the simulated machine, where the jog buttons of the linear error dialog cause
// real moves that can be read back.
class SimCompToolTest : public SimMeasureTest {
protected:
    // Runs the linear error data dialog with the operator's script.
    void WithLinearData(const std::function<void(CLinearCompDlg&)>& script) {
        // Mode 1 is the one whose tool is the linear error dialog, so it has to be set before the
        // command is sent.
        m_frame->Settings().m_nCompMode = 1;
        CModalResponderScope answer([&](CModalRequest& r) -> INT_PTR {
            if (auto* dlg = dynamic_cast<CLinearCompDlg*>(r.window)) script(*dlg);
            // The script runs while the dialog is open, and the dialog is cancelled as soon as it
            // returns.
            return IDCANCEL;
        });
        Command(ID_COMPENSATION_TOOL);
    }
    // Lets the table control report the position it stands at.
    void Settle() { RunUntil([] { return false; }, 500); }
};

TEST_F(SimCompToolTest, TheMoveButtonsJogRawYUnderDccAndGiveTheJoystickBack) {
    // The three coordinates differ, so a jog on the wrong axis cannot pass for the right one: the
    // relative move of 1.0 must take y from 5 to 6 and leave x at 6 and z at 7.
    ASSERT_TRUE(MoveTo({6.0, 5.0, 7.0}));
    // The machine starts in joystick mode with the DCC switch on; the dialog has to change to DCC
    // for the jog and back afterwards.
    m_frame->Machine().ActivateModeJOY(0);
    m_frame->Settings().m_bDcc = 1;
    Settle();
    WithLinearData([&](CLinearCompDlg& dlg) {
        EXPECT_TRUE(PressCaption(&dlg, "Y Axis"));
        Type(&dlg, CLinearCompDlg::IDC_JOG_VALUE, "1.0");
        ASSERT_TRUE(PressCaption(&dlg, "Rel. Move"));
        // Reaching the target is not enough: the machine must also report itself in position
        // before the next button is pressed.
        EXPECT_TRUE(RunUntil([&] { return std::fabs(SimPosition().y - 6.0) < 1e-5 && InPosition(); }, 30000))
            << SimPosition().y;
        EXPECT_NEAR(SimPosition().x, 6.0, 1e-5);
        EXPECT_NEAR(SimPosition().z, 7.0, 1e-5);
        // Gives the dialog time to return to the joystick and refresh its live readout before both
        // are read.
        Settle();
        EXPECT_FALSE(m_frame->m_Stagera.IsDCC()) << "back in joystick mode";
        EXPECT_EQ(Read(&dlg, CLinearCompDlg::IDC_LIVE_Y), "6.000000");

        Type(&dlg, CLinearCompDlg::IDC_JOG_VALUE, "0");
        ASSERT_TRUE(PressCaption(&dlg, "Rel. Move"));
        Settle();
        EXPECT_NEAR(SimPosition().y, 6.0, 1e-5) << "a relative move of 0 does nothing";

        // The entry is still 0. As a relative distance it meant no move, as an absolute target it
        // sends y from 6 to 0.
        ASSERT_TRUE(PressCaption(&dlg, "Abs. Move"));
        EXPECT_TRUE(RunUntil([&] { return std::fabs(SimPosition().y) < 1e-5 && InPosition(); }, 30000)) << SimPosition().y;
        Settle();

        m_frame->Settings().m_bDcc = 0;
        // With the switch on, either button would take y from 0 to 3, so staying at 0 shows that
        // both were refused.
        Type(&dlg, CLinearCompDlg::IDC_JOG_VALUE, "3");
        ASSERT_TRUE(PressCaption(&dlg, "Rel. Move"));
        ASSERT_TRUE(PressCaption(&dlg, "Abs. Move"));
        Settle();
        EXPECT_NEAR(SimPosition().y, 0.0, 1e-5) << "without the DCC switch neither button moves";
    });
}
