// The control's own settings, its communication log, and the joystick against the simulated machine.
#include <algorithm>
#include <regex>
#include "controls/stagera/clientlib/joystickdlg.h"
#include "controls/stagera/clientlib/logfiledlg.h"
#include "testhome.h"
#include "stagerafixture.h"

TEST_F(StageraTest, TheLogBeginsWhenTheWindowIsCreated) {
    LogTraffic();
    Create();
    std::ifstream in(CCommLog::DefaultPath());
    std::string first, second;
    std::getline(in, first);
    std::getline(in, second);
    EXPECT_TRUE(std::regex_match(first, std::regex(R"(\d+/\d+/\d+ \d+:\d+:\d+:[ \d]{3}\tBegin Logging)"))) << first;
    EXPECT_EQ(second, std::string(39, '*'));
    EXPECT_FALSE(m_ctrl->Settings().GetBeginLogAtStartup());
    EXPECT_NE(m_ctrl->FaceText().Find(" LOG"), -1);
    // The start-up lines went out, each logged.
    std::vector<CString> sent = SentSince(0);
    ASSERT_GE(sent.size(), 2u);
    EXPECT_EQ(sent[0], "I63=0");
    EXPECT_EQ(sent[1], "I4=0");
    m_ctrl.reset();
    std::vector<CString> lines = LogLines();
    EXPECT_EQ(lines[lines.size() - 2], "Application Closed");
}

TEST_F(StageraTest, TheLogStaysOffUnlessAskedFor) {
    Create();
    EXPECT_FALSE(m_ctrl->Log().IsOn());
    EXPECT_FALSE(FileExists(CCommLog::DefaultPath()));
    EXPECT_EQ(m_ctrl->FaceText().Find("LOG"), -1);
}

TEST_F(StageraTest, TheLogFollowsTheMainProgramsSystemFolder) {
    const CString folder = CString(TestHome()) + "/elsewhere/";
    AfxEnsureFolder(folder);
    CProfile(kOrnvikRegistryRoot, "Ornvik Alder").WriteProfileString("SYSTEM SETTINGS", "Default System Dir", folder.c_str());
    EXPECT_EQ(CCommLog::DefaultPath(), folder + "StgraComms.log");
    CCommLog log;
    ASSERT_TRUE(log.Open(CCommLog::DefaultPath(), true));
    log.Close();
    // Without overwrite the log grows.
    ASSERT_TRUE(log.Open(CCommLog::DefaultPath(), false));
    log.SetSwitch(LOG_FIRED_POINTS, true);
    log.Write(LOG_FIRED_POINTS, "FIR one");
    log.Write(LOG_PMAC_STATUS, "STA not switched on");
    log.Close();
    std::vector<CString> lines = LogLines();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), CString("Begin Logging")), 2);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), CString("FIR one")), 1);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), CString("STA not switched on")), 0);
}

TEST_F(StageraTest, TheCentreOffsetsAreStoredWhenTheWindowCloses) {
    CStageraSettings settings;
    settings.SetOffset(0, 12.5);
    settings.SetReverse(1, true);
    Create();
    EXPECT_EQ(m_ctrl->Joystick().GetOffset(0), 12.5);
    EXPECT_TRUE(m_ctrl->Joystick().GetReverse(1));
    m_ctrl->Joystick().SetOffset(2, 1.0 / 3.0);
    m_ctrl.reset();
    CProfile profile(kStageraRegistryKey, kStageraProfileName);
    EXPECT_EQ(profile.GetProfileString(kStageraSection, "Joy Z Offset"), "0.33333333");
    EXPECT_EQ(profile.GetProfileString(kStageraSection, "Joy X Offset"), "12.50000000");
}

TEST_F(StageraTest, TheJoystickDeflectionIsSentOutsideDcc) {
    CStageraSettings settings;
    settings.SetBeginLogAtStartup(true);
    settings.SetLogSwitch(LOG_JOYSTICK_POLLS, true);
    settings.SetReverse(1, true);
    Create();
    // The first poll takes the centred joystick as the centre.
    Cycle();
    size_t mark = LogMark();
    m_sim.Command("joystick 0.5 0.5 0 0");
    Cycle();
    std::vector<CString> lines = LogLines();
    CString joy;
    for (size_t i = mark; i < lines.size(); ++i)
        if (lines[i].Left(4) == "JOY ") joy = lines[i];
    double x, y, z, r;
    ASSERT_EQ(std::sscanf(joy.c_str(), "JOY P910=%lfP911=%lfP912=%lfP913=%lf", &x, &y, &z, &r), 4) << joy;
    EXPECT_NEAR(x, 150, 0.05);
    EXPECT_NEAR(y, -150, 0.05);  // reversed
    EXPECT_NEAR(z, 0, 0.05);
    // Under DCC the deflection is not sent, but the buttons act.
    m_ctrl->MotorsOn();
    m_ctrl->ModeDCC();
    Cycle(3);
    mark = LogMark();
    m_sim.Command("joybutton 1 down");
    Cycle(2);
    m_sim.Command("joybutton 1 up");
    m_sim.Command("joybutton 3 down");
    Cycle();
    AfxPumpUntilIdle();
    lines = LogLines();
    EXPECT_EQ(std::count_if(lines.begin() + long(mark), lines.end(), [](const CString& l) { return l.Left(4) == "JOY "; }), 0);
    std::vector<CFiredEvent> keys = Events(eventidDCCKeyPressed);
    ASSERT_EQ(keys.size(), 2u);
    EXPECT_EQ(keys[0].args[0].ToShort(), 1051);
    EXPECT_EQ(keys[1].args[0].ToShort(), 1052);
}

TEST_F(StageraTest, JoystickButtonsSwitchSpeedAndMotors) {
    LogTraffic();
    Create();
    m_ctrl->MotorsOn();
    Cycle(2);
    ASSERT_TRUE(m_ctrl->IsMotorOn());
    size_t mark = LogMark();
    m_sim.Command("joybutton 4 press");
    Cycle();
    Tick();
    Cycle();
    EXPECT_EQ(m_ctrl->GetSoftLimits(50), 101.0);  // slow, as the controller now reports
    m_sim.Command("joybutton 5 press");
    Cycle(2);
    EXPECT_FALSE(m_ctrl->IsMotorOn());
    EXPECT_EQ(SentSince(mark), (std::vector<CString>{"M28=2", "M759=304.000000"}));
}

TEST_F(StageraTest, TheJoystickDialogTakesCentresAndDirections) {
    Create();
    m_sim.Command("joystick 0.5 0 0 0");
    CString shownX;
    CModalResponderScope responder([&](CModalRequest& r) -> INT_PTR {
        CWnd* dlg = r.window;
        EXPECT_TRUE(dlg->GetDlgItem(CJoystickDlg::IDC_COUNT_R)->IsWindowVisible() ||
                    dlg->GetDlgItem(CJoystickDlg::IDC_CENTER_R)->IsWindowEnabled());
        AdvanceClock(200, 100);
        dlg->GetDlgItemText(CJoystickDlg::IDC_COUNT_X, shownX);
        PressButton(dlg, CJoystickDlg::IDC_CENTER_X);
        PressButton(dlg, CJoystickDlg::IDC_REVERSE_Y);
        PressButton(dlg, IDOK);
        return 0;
    });
    m_ctrl->ShowJoystickDialog();
    // Half deflection reads 16384 of 65535.
    const double counts = (65535.0 - 16384.0) / 65535.0 * 600.0;
    EXPECT_EQ(shownX, FormatString("%.3f", counts));
    EXPECT_DOUBLE_EQ(m_ctrl->Joystick().GetOffset(0), counts);
    EXPECT_TRUE(m_ctrl->Joystick().GetReverse(1));
    EXPECT_TRUE(m_ctrl->Settings().GetReverse(1));
    EXPECT_FALSE(m_ctrl->Settings().GetReverse(0));
    // The event timer runs again.
    const size_t before = Events(eventidDROUpdate).size();
    Tick();
    EXPECT_EQ(Events(eventidDROUpdate).size(), before + 1);
}

TEST_F(StageraTest, TheJoystickDialogShowsCountsWithOffsetsAndCancelKeepsThem) {
    auto* device = new CScriptedDevice;
    Create(device);
    device->SendCommand("I400=0");  // no fourth axis
    m_ctrl->Joystick().SetOffset(0, 300);
    CModalResponderScope responder([&](CModalRequest& r) -> INT_PTR {
        CWnd* dlg = r.window;
        EXPECT_FALSE(dlg->GetDlgItem(CJoystickDlg::IDC_CENTER_R)->IsWindowEnabled());
        EXPECT_FALSE(dlg->GetDlgItem(CJoystickDlg::IDC_COUNT_R)->IsWindowVisible());
        PressButton(dlg, CJoystickDlg::IDC_APPLY_OFFSETS);
        AdvanceClock(200, 100);
        CString x;
        dlg->GetDlgItemText(CJoystickDlg::IDC_COUNT_X, x);
        EXPECT_NEAR(std::atof(x.c_str()), 0.0, 0.01);  // centred joystick less its centre
        PressButton(dlg, CJoystickDlg::IDC_ZERO_ALL);
        PressButton(dlg, IDCANCEL);
        return 0;
    });
    m_ctrl->ShowJoystickDialog();
    EXPECT_EQ(m_ctrl->Joystick().GetOffset(0), 300.0);
}

TEST_F(StageraTest, TheLogDialogStartsTheLogAndStoresItsChoices) {
    Create();
    CModalResponderScope responder([&](CModalRequest& r) -> INT_PTR {
        r.window->CheckDlgButton(CLogFileDlg::IDC_LOG_FIRED_POINTS, 1);
        r.window->CheckDlgButton(CLogFileDlg::IDC_BEGIN_AT_STARTUP, 1);
        PressButton(r.window, IDOK);
        return 0;
    });
    m_ctrl->ShowLogDialog();
    EXPECT_TRUE(m_ctrl->Log().IsOn());
    EXPECT_TRUE(m_ctrl->Log().GetSwitch(LOG_FIRED_POINTS));
    EXPECT_TRUE(m_ctrl->Settings().GetBeginLogAtStartup());
    EXPECT_TRUE(m_ctrl->Settings().GetLogSwitch(LOG_FIRED_POINTS));
    EXPECT_FALSE(m_ctrl->Settings().GetLogSwitch(LOG_PMAC_STATUS));
    EXPECT_EQ(LogLines().front(), "Begin Logging");

    // Every box cleared: logging stays on, but no category goes through.
    CModalResponderScope clear([&](CModalRequest& r) -> INT_PTR {
        EXPECT_EQ(r.window->IsDlgButtonChecked(CLogFileDlg::IDC_LOG_FIRED_POINTS), 1u);
        EXPECT_EQ(r.window->IsDlgButtonChecked(CLogFileDlg::IDC_BEGIN_AT_STARTUP), 0u);
        r.window->CheckDlgButton(CLogFileDlg::IDC_LOG_FIRED_POINTS, 0);
        PressButton(r.window, IDOK);
        return 0;
    });
    m_ctrl->ShowLogDialog();
    EXPECT_TRUE(m_ctrl->Log().IsOn());
    EXPECT_FALSE(m_ctrl->Log().GetSwitch(LOG_FIRED_POINTS));
    EXPECT_FALSE(m_ctrl->Settings().GetBeginLogAtStartup());
}
