// The digital options as the operator ticks them, against the fake controls (no I/O board answers).
#include <fstream>
#include "framework/core/profile.h"
#include "ornvik/machine/programreadydlg.h"
#include "ornvik/machine/digitaloptionsdlg.h"
#include "ornvik/model/systemstate.h"
#include "apptest.h"
#include "operator.h"

// The tests set the digital I/O word directly, and TearDown zeroes it while the frame still
// exists, before the base class takes the application down.
class DigitalOptionsTest : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        ASSERT_NE(Start(), nullptr);
    }
    void TearDown() override {
        m_frame->Machine().DigitalIO().SetValue(0);
        AppTest::TearDown();
    }
};

// Tick 0 is option 9800 and tick 1 is 9801, which cannot stay ticked without it. Ticks 3 and 8
// stand for IndexedFileList and SafeStage and are independent of the device, so they survive its
// removal.
TEST_F(DigitalOptionsTest, UntickingTheDeviceUnticksItsFunctionsAndOkStoresTheWord) {
    m_frame->Machine().DigitalIO().SetValue(DigitalIOFlags::Installed | DigitalIOFlags::Active | DigitalIOFlags::SafeStage);
    CModalResponderScope answer([](CModalRequest& request) {
        auto* dlg = dynamic_cast<CDigitalOptionsDlg*>(request.window);
        if (!dlg) return INT_PTR(IDCANCEL);
        EXPECT_TRUE(dlg->IsTicked(0) && dlg->IsTicked(1) && dlg->IsTicked(8));
        EXPECT_FALSE(dlg->IsTicked(3));
        // Unticking 0 clears tick 1 as well, and toggling 3 adds a flag. The word goes from
        // Installed, Active and SafeStage to SafeStage and IndexedFileList once OK is pressed.
        dlg->Toggle(0);
        EXPECT_FALSE(dlg->IsTicked(1)) << "9801 follows 9800";
        dlg->Toggle(3);
        EXPECT_TRUE(PressCaption(dlg, "OK"));
        return INT_PTR(IDCANCEL);
    });
    m_frame->SendMessage(WM_COMMAND, ID_DIGITAL_OPTIONS, 0);
    const DigitalIOFlags& word = m_frame->Machine().DigitalIO();
    EXPECT_FALSE(word.TestBits(DigitalIOFlags::Installed | DigitalIOFlags::Active));
    EXPECT_TRUE(word.TestBits(DigitalIOFlags::IndexedFileList));
    EXPECT_TRUE(word.TestBits(DigitalIOFlags::SafeStage));
    // With the device unticked, OK must leave no worker thread running.
    EXPECT_TRUE(m_frame->Machine().m_workerThreads.empty());
    EXPECT_EQ(ProfileText("Digital Options", "9800"), "0");
    EXPECT_EQ(ProfileText("Digital Options", "9801"), "0");
    // The remaining bits are stored together as one decimal number, next to the separate keys for
    // 9800 and 9801.
    EXPECT_EQ(ProfileText("Digital Options", "Flags"),
              FormatString("%d", int(DigitalIOFlags::SafeStage | DigitalIOFlags::IndexedFileList)));
}

// Ticking 0 ticks 1 with it, the reverse of the test above. OK then tries to start the device, no
// board answers, and the choice is withdrawn: the flag is off, no thread runs and the profile
// holds 0.
TEST_F(DigitalOptionsTest, SwitchingTheFunctionsOnWithoutADeviceSaysSoAndTurnsThemOff) {
    CString shown;
    CModalResponderScope answer([&](CModalRequest& request) {
        // The failure box appears while OK is still being handled inside this same responder, so
        // it has to be told from the dialog before the cast.
        if (request.kind == ModalKind::MessageBox) {
            shown = request.text;
            return INT_PTR(IDOK);
        }
        auto* dlg = dynamic_cast<CDigitalOptionsDlg*>(request.window);
        dlg->Toggle(0);
        EXPECT_TRUE(dlg->IsTicked(1));
        PressCaption(dlg, "OK");
        return INT_PTR(IDCANCEL);
    });
    m_frame->SendMessage(WM_COMMAND, ID_DIGITAL_OPTIONS, 0);
    EXPECT_EQ(shown, "The Digital I/O device failed to initialize.\n\nI/O services have been disabled.");
    EXPECT_FALSE(m_frame->Machine().DigitalIO().TestBits(DigitalIOFlags::Installed));
    EXPECT_TRUE(m_frame->Machine().m_workerThreads.empty());
    EXPECT_EQ(ProfileText("Digital Options", "9800"), "0");

    CModalResponderScope cancel([](CModalRequest&) { return INT_PTR(IDCANCEL); });
    m_frame->SendMessage(WM_COMMAND, ID_DIGITAL_OPTIONS, 0);
    EXPECT_FALSE(m_frame->Machine().DigitalIO().TestBits(DigitalIOFlags::Installed)) << "Cancel changes nothing";
}

namespace {
void WriteText(const CString& path, const char* text) {
    // The temporary stream is closed at the end of the statement, so the file is complete before
    // anything reads it. Binary mode keeps the bytes as written.
    std::ofstream(path.c_str(), std::ios::binary) << text;
}
CString MessageShown(const CProgramReadyDlg* dlg) {
    return Read(dlg, CProgramReadyDlg::IDC_MESSAGE);
}
}  // namespace

// The id selects the file: 2767 takes StopActive.rtf, 2768 takes FixReady.rtf, 2779 takes the file
// named in the profile, and an id without its own file falls back to DefHeader.rtf. The text
// control shows the RTF as plain text: the bold group leaves just "Stop" and \par becomes a line
// feed.
TEST_F(DigitalOptionsTest, ProgramReadyShowsTheMessageFileOfEachIdFromTheSystemFolder) {
    const CString folder = SystemFolder();
    WriteText(folder + "StopActive.rtf", "{\\rtf1 The {\\b Stop} button is set.\\par}");
    WriteText(folder + "DefHeader.rtf", "{\\rtf1 Standby\\par}");
    WriteText(folder + "Mine.rtf", "{\\rtf1 Stage text of the site\\par}");
    // A key names a file of the system folder; a path in it reaches nothing else.
    AfxGetProfile().WriteProfileString("Digital Options", "Default Stage Text", "../elsewhere/Mine.rtf");
    CString error;
    CModalResponderScope answer([&](CModalRequest& request) {
        error = request.text;
        return INT_PTR(IDOK);
    });

    m_frame->Machine().ShowProgramReady(2767);
    // Later calls change the message within this same dialog, so the pointer stays usable until id
    // 0 closes it.
    CProgramReadyDlg* dlg = m_frame->Machine().GetProgramReady();
    ASSERT_NE(dlg, nullptr);
    EXPECT_EQ(MessageShown(dlg), "The Stop button is set.\n");
    m_frame->Machine().ShowProgramReady(2779);
    // The profile value was "../elsewhere/Mine.rtf", yet the text comes from Mine.rtf in the
    // system folder: only the file name is used.
    EXPECT_EQ(MessageShown(dlg), "Stage text of the site\n");
    m_frame->Machine().ShowProgramReady(4711);
    EXPECT_EQ(MessageShown(dlg), "Standby\n") << "any other id";
    EXPECT_TRUE(error.IsEmpty()) << error;

    // A missing file is reported and the text stays.
    m_frame->Machine().ShowProgramReady(2768);
    EXPECT_NE(error.Find("FixReady.rtf"), -1) << error;
    EXPECT_EQ(MessageShown(dlg), "Standby\n");
    // The id moves on to 2768 although its file could not be read, so id and displayed text can
    // differ after a failure.
    EXPECT_EQ(dlg->GetMessageId(), 2768u);

    // Id 0 closes the dialog, after which dlg must not be used.
    m_frame->Machine().ShowProgramReady(0);
    EXPECT_EQ(m_frame->Machine().GetProgramReady(), nullptr);
}

// While the stage input is off, the dialog offers the move and run state 2 holds 200. Once the
// input is on, the offer disappears, the run state returns to 0 and the dialog takes the id of the
// standby screen.
TEST_F(DigitalOptionsTest, ProgramReadyOffersTheStageMoveUntilTheStageInputIsSet) {
    DigitalIOFlags& dio = m_frame->Machine().DigitalIO();
    dio.SetValue(DigitalIOFlags::Installed | DigitalIOFlags::Active | DigitalIOFlags::SafeStage |
                 DigitalIOFlags::StandbyScreen);
    // This test writes no message files, so a report that one cannot be read is answered with OK.
    CModalResponderScope answer([](CModalRequest&) { return INT_PTR(IDOK); });
    m_frame->Machine().ShowProgramReady(2779);
    CProgramReadyDlg* dlg = m_frame->Machine().GetProgramReady();
    ASSERT_NE(dlg, nullptr);
    EXPECT_TRUE(dlg->GetDlgItem(CProgramReadyDlg::IDC_MOVE_TO_STAGE)->IsWindowVisible());
    EXPECT_NE(Read(dlg, CProgramReadyDlg::IDC_STAGE_TEXT).Find("<Move to Stage Position>"), -1);
    EXPECT_EQ(m_frame->m_nRunState[2], 200);

    // Channel 8 is the stage input. Setting it changes only the stored state; the explicit
    // UpdateStage makes the dialog look at it.
    dio.SetChannel(8, true);
    dlg->UpdateStage();
    EXPECT_FALSE(dlg->GetDlgItem(CProgramReadyDlg::IDC_MOVE_TO_STAGE)->IsWindowVisible());
    EXPECT_EQ(Read(dlg, CProgramReadyDlg::IDC_STAGE_TEXT), "");
    EXPECT_EQ(dlg->GetMessageId(), UINT(ID_STANDBY_SCREEN)) << "at the stage the standby screen follows";
    EXPECT_EQ(m_frame->m_nRunState[2], 0);
    // The dialog is modeless and stays open after ShowProgramReady returns, so the test closes it
    // itself.
    m_frame->Machine().CloseProgramReady();
}

TEST_F(DigitalOptionsTest, TheProductionControlsMenuOpensTheOptionsAndThePanel) {
    const CMenu* menu = m_frame->GetMenu();
    EXPECT_EQ(MenuCommandByText(menu, "Robot Stage (Start of Insp)"), UINT(ID_ROBOT_STAGE_START));
    EXPECT_EQ(MenuCommandByText(menu, "Robot Stage ( End of Insp )"), UINT(ID_ROBOT_STAGE_END));
    bool opened = false;
    {
        // The block ends the responder's life before the panel is opened, since the panel is
        // modeless and needs no answer.
        CModalResponderScope answer([&](CModalRequest& request) {
            opened = dynamic_cast<CDigitalOptionsDlg*>(request.window) != nullptr;
            return INT_PTR(IDCANCEL);
        });
        m_frame->SendMessage(WM_COMMAND, MenuCommandByText(menu, "Digital Options Setup"), 0);
    }
    EXPECT_TRUE(opened);
    // The item opens the panel and closes it again.
    const UINT panel = MenuCommandByText(menu, "Start PMD Control Panel");
    // An ASSERT, because the commands below would otherwise send whatever id the menu lookup
    // returned.
    ASSERT_EQ(panel, UINT(ID_PMD_CONTROL_PANEL));
    m_frame->SendMessage(WM_COMMAND, panel, 0);
    EXPECT_NE(m_frame->Machine().GetPmdControlPanel(), nullptr);
    m_frame->SendMessage(WM_COMMAND, panel, 0);
    EXPECT_EQ(m_frame->Machine().GetPmdControlPanel(), nullptr);
}
