// The main frame over the fake table control, and the laser link over the test's own pseudo-terminal,
// driven through the frame's commands, strips and dialogs as an operator drives them.
#include <fstream>
#include <regex>
#include <sstream>
#include <QMdiArea>
#include <QScreen>
#include <QToolBar>
#include <QMdiSubWindow>
#include <QAction>
#include "calframetest.h"
#include "framework/gui/tests/support/toolbarcheck.h"
#include "orncalibration/commport.h"
#include "orncalibration/dataentry.h"
#include "orncalibration/laserconfigdlg.h"

namespace {
// The table calls that move the machine or switch its mode; the strips' queries of each report left out.
CString MotionOnly(const CString& log) {
    // Call 3 carries the target of a move, 4 switches to DCC and 5 to the joystick. The match
    // covers the whole line, so 15, 25 or 27 do not slip in by their last digit.
    static const std::regex motion(R"(table [345]\(.*)");
    std::istringstream in(log.c_str());
    CString out;
    // The line end that getline took away is put back, so the result can be compared with a
    // literal copy of log lines.
    for (std::string line; std::getline(in, line);)
        if (std::regex_match(line, motion)) out += (line + "\n").c_str();
    return out;
}

TEST_F(CalFakeTest, StartUpShowsTheStripsANewProjectAndPromptState1) {
    Start();
    EXPECT_EQ(m_frame->m_Chart.IsAvailable(), true);
    ASSERT_NE(Project(), nullptr);
    EXPECT_EQ(Project()->GetTitle(), "Chart Number 0");
    CString title;
    m_frame->GetWindowText(title);
    EXPECT_EQ(title, "OrnCalibration - Chart Number 0");
    // A project is thus modified from the start, which is why closing it asks the save question in
    // the tests below.
    EXPECT_TRUE(Project()->IsModified()) << "the environment readings went into chart 0";
    EXPECT_EQ(m_frame->m_wndStatusBar.GetPaneText(0), "OrnCalibation System - Ready");
    // The prompt follows the position reports, so a report comes before each check of the state.
    m_frame->OnDROUpdate(1, 2, 3, 0);
    EXPECT_EQ(m_frame->m_nPromptState, 1);
    EXPECT_EQ(Prompt(), "CMM must be Homed before calibration.");
    EXPECT_TRUE(m_frame->m_wndPromptStrip.GetDlgItem(IDC_UPDATE)->IsWindowVisible());
    EXPECT_EQ(ItemText(&m_frame->m_wndMachineStrip, IDC_HOME), "Not Homed");
    // The homed flag alone moves the prompt on from state 1 to state 2, where the laser is the
    // next thing lacking.
    SetTable(kTableIsHomed, 1);
    m_frame->OnDROUpdate(1, 2, 3, 0);
    EXPECT_EQ(m_frame->m_nPromptState, 2);
    EXPECT_EQ(Prompt(), "Laser is not attached. Please run Laser Configuration.");
    EXPECT_EQ(ItemText(&m_frame->m_wndMachineStrip, IDC_HOME), "Is Homed");
    EXPECT_EQ(m_frame->m_dRawPos[2], 3.0);
    EXPECT_TRUE(FolderExists(m_systemFolder)) << "the system folder is made at start-up";
    EXPECT_EQ(m_app->GetRecentFileList()->GetSize(), 6);
    CString caption;
    {
        CModalResponderScope about([&](CModalRequest& r) {
            // A plain message box has no window in its request, so the caption is read only where
            // there is one.
            if (r.window) r.window->GetWindowText(caption);
            return INT_PTR(IDOK);
        });
        QAction* item = MenuBarItem(m_frame, {"&Help", "&About OrnCalibration..."});
        ASSERT_NE(item, nullptr);
        // The item of the menu bar is triggered itself, so the way from the menu to the command is
        // covered as well.
        item->trigger();
        AfxPumpUntilIdle();
    }
    EXPECT_EQ(caption, "About OrnCalibration");
}

TEST_F(CalFakeTest, TheStripsProjectButtonsNeedAProject) {
    Start();
    m_frame->UpdateCmdUI();
    EXPECT_TRUE(m_frame->m_wndMachineStrip.GetDlgItem(IDC_LASER)->IsWindowEnabled());
    EXPECT_TRUE(m_frame->m_wndMachineStrip.GetDlgItem(IDC_DRO)->IsWindowEnabled()) << "the read-out is the frame's";
    {
        // The new project has unsaved changes; No closes it without saving.
        CModalResponderScope no([](CModalRequest&) { return INT_PTR(IDNO); });
        Command(ID_FILE_CLOSE);
    }
    ASSERT_EQ(Project(), nullptr);
    // The buttons change with the command update and not with the closing itself, so the update is
    // run before they are checked.
    m_frame->UpdateCmdUI();
    EXPECT_FALSE(m_frame->m_wndMachineStrip.GetDlgItem(IDC_LASER)->IsWindowEnabled());
    EXPECT_FALSE(m_frame->m_wndPromptStrip.GetDlgItem(IDC_UPDATE)->IsWindowEnabled());
    // Homing belongs to the machine and needs no project.
    EXPECT_TRUE(m_frame->m_wndMachineStrip.GetDlgItem(IDC_HOME)->IsWindowEnabled());
}

TEST_F(CalFakeTest, ExitWithAnUnsavedNewProjectAsksTheSaveQuestionOnceAndNoEndsTheProgram) {
    Start();
    ASSERT_TRUE(Project()->IsModified());
    std::vector<CString> messages;
    {
        CModalResponderScope no([&](CModalRequest& r) -> INT_PTR {
            messages.push_back(r.text);
            return IDNO;
        });
        Command(ID_APP_EXIT);
        AfxPumpUntilIdle();
    }
    EXPECT_EQ(m_app->m_pMainWnd, nullptr) << "the program ended";
    // The frame ended together with the program, so the fixture must not be left holding a pointer
    // to it.
    m_frame = nullptr;
    // Closing the program and closing the document could each have asked; exactly one message is
    // right.
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0], "Save changes to Chart Number 0?");
}

TEST_F(CalFakeTest, TheFrameOpensWholeOnTheScreenWithItsStripsInRowsOfTheirOwn) {
    Start();
    QWidget* window = m_frame->GetSafeHwnd();
    // The available area leaves out panels and docks, so the frame must not reach under them, its
    // title bar and borders included.
    const QRect screen = window->screen()->availableGeometry();
    EXPECT_TRUE(screen.contains(window->frameGeometry()))
        << window->frameGeometry().x() << "," << window->frameGeometry().y() << " " << window->frameGeometry().width()
        << "x" << window->frameGeometry().height();
    // The strips have different parents, so both are mapped to the frame's coordinates before
    // their edges are compared.
    const QRect machine(m_frame->m_wndMachineStrip.GetSafeHwnd()->mapTo(window, QPoint(0, 0)),
                        m_frame->m_wndMachineStrip.GetSafeHwnd()->size());
    const QRect prompt(m_frame->m_wndPromptStrip.GetSafeHwnd()->mapTo(window, QPoint(0, 0)),
                       m_frame->m_wndPromptStrip.GetSafeHwnd()->size());
    EXPECT_GE(prompt.top(), machine.bottom()) << "the prompt strip below the machine strip";
}

TEST_F(CalFakeTest, TheToolBarShowsItsPicturesWithTheirTextsAsTips) {
    Start();
    auto* bar = qobject_cast<QToolBar*>(m_frame->m_wndToolBar.GetSafeHwnd());
    ExpectPictureButtons(bar);
    // The pictures are saved for looking at; nothing here compares them.
    SaveShot(bar, "orncalibration-toolbar");
    SaveShot(m_frame->GetSafeHwnd(), "orncalibration");
}

// The machine strip's grip dragged up over the tool bar and to the right, as the user drags it: the strip
// becomes the first band and wider, and comes back so at the next start. A damaged layout in the profile
// gives the bands as they are made.
TEST_F(CalFakeTest, TheStripsDraggedByTheirGripsComeBackInTheirNewLayoutAtTheNextStart) {
    Start();
    CReBar* bands = &m_frame->m_wndReBar;
    ASSERT_EQ(bands->GetBandCount(), 2);
    ASSERT_EQ(bands->GetBandBar(0), &m_frame->m_wndToolBar);
    ASSERT_EQ(bands->GetBandBar(1), &m_frame->m_wndMachineStrip);
    ASSERT_EQ(m_frame->m_wndPromptReBar.GetBandBar(0), &m_frame->m_wndPromptStrip);
    QWidget* window = m_frame->GetSafeHwnd();
    // window is captured by reference, so after the restart the same lambda measures within the
    // new frame.
    auto top = [&window](CWnd* bar) { return bar->GetSafeHwnd()->mapTo(window, QPoint(0, 0)).y(); };
    const int width = bands->GetBandWidth(1);
    QWidget* grip = bands->GetBandGrip(1);
    const QPoint pressed = grip->rect().center();
    // The distance from the second grip up to the first one, a negative number, because y grows
    // downwards.
    const int up = bands->GetBandGrip(0)->mapTo(window, QPoint(0, 0)).y() - grip->mapTo(window, QPoint(0, 0)).y();
    QTest::mousePress(grip, Qt::LeftButton, {}, pressed);
    // The release point is 40 pixels to the right and one band up: the rightward part widens the
    // band and the upward part moves it to the front.
    QTest::mouseRelease(grip, Qt::LeftButton, {}, pressed + QPoint(40, up));
    AfxPumpUntilIdle();
    // bands is captured by reference too and is set anew after the restart, so both calls check
    // the layout that is current. An ASSERT in here leaves just the lambda.
    auto expectDragged = [&](const char* when) {
        ASSERT_EQ(bands->GetBandBar(0), &m_frame->m_wndMachineStrip) << when;
        EXPECT_EQ(bands->GetBandBar(1), &m_frame->m_wndToolBar) << when;
        EXPECT_EQ(bands->GetBandWidth(0), width + 40) << when;
        EXPECT_EQ(m_frame->m_wndMachineStrip.GetSafeHwnd()->width(), width + 40) << when;
        EXPECT_LT(top(&m_frame->m_wndMachineStrip), top(&m_frame->m_wndToolBar)) << when;
        EXPECT_LT(top(&m_frame->m_wndToolBar), top(&m_frame->m_wndPromptStrip)) << when;
    };
    expectDragged("after the drag");
    // The strip in its new band still takes the frame's updates and sends its commands.
    m_frame->UpdateCmdUI();
    EXPECT_TRUE(m_frame->m_wndMachineStrip.GetDlgItem(IDC_LASER)->IsWindowEnabled());

    Close();
    // A new program object on the same profile stands for the next start; the pointers into the
    // old frame have to be fetched again.
    m_app = std::make_unique<COrnCalibrationApp>();
    Start();
    bands = &m_frame->m_wndReBar;
    window = m_frame->GetSafeHwnd();
    expectDragged("at the next start");

    Close();
    // Written after the closing, which would otherwise store the good layout over it.
    AfxGetProfile().WriteProfileString("SETTINGS", "ReBar59396", "128:90,garbage");
    m_app = std::make_unique<COrnCalibrationApp>();
    Start();
    bands = &m_frame->m_wndReBar;
    EXPECT_EQ(bands->GetBandBar(0), &m_frame->m_wndToolBar);
    EXPECT_EQ(bands->GetBandBar(1), &m_frame->m_wndMachineStrip);
    // The width is the one from before the drag, so none of the damaged text was used.
    EXPECT_EQ(bands->GetBandWidth(1), width);
}

TEST_F(CalFakeTest, NewProjectsOpenInsideTheFrameAndTheReadOutStripCoversNoneOfThem) {
    Start();
    // A fixed, rather small frame, so that a new child placed without regard to the area would
    // stick out.
    m_frame->MoveWindow(0, 0, 1000, 720);
    AfxPumpUntilIdle();
    for (int i = 0; i < 3; ++i) Command(ID_FILE_NEW);
    AfxPumpUntilIdle();
    QMdiArea* area = m_frame->GetMdiArea();
    // Three new projects and the one from the start.
    ASSERT_EQ(area->subWindowList().size(), 4);
    for (QMdiSubWindow* sub : area->subWindowList())
        EXPECT_TRUE(QRect(QPoint(0, 0), area->viewport()->size()).contains(sub->geometry()))
            << sub->windowTitle().toStdString() << " at " << sub->x() << "," << sub->y() << " " << sub->width();
    Command(ID_DIGITAL_READOUT);
    AfxPumpUntilIdle();
    QWidget* strip = m_frame->m_Stagera.GetSafeHwnd();
    ASSERT_TRUE(strip->isVisible());
    // Strip and area sit in different parents, so their rectangles are compared in screen
    // coordinates.
    const QRect stripRect(strip->mapToGlobal(QPoint(0, 0)), strip->size());
    const QRect areaRect(area->mapToGlobal(QPoint(0, 0)), area->size());
    EXPECT_FALSE(stripRect.intersects(areaRect)) << "the projects' area starts below the strip";
    EXPECT_GE(stripRect.width(), areaRect.width());
    // The same command hides the strip again.
    Command(ID_DIGITAL_READOUT);
}

TEST_F(CalFakeTest, StartUpFailsWithoutTheChartControl) {
    // The registration is removed before the program starts, as the control is created during
    // InitInstance.
    CProfile(AfxGetControlRegistrationFile()).DeleteKey(kControlsSection, AfxNormalizeClassId(CChart::kClassId).c_str());
    CString shown;
    CModalResponderScope answer([&](CModalRequest& r) {
        shown = r.text;
        return INT_PTR(IDOK);
    });
    EXPECT_FALSE(m_app->InitInstance());
    EXPECT_NE(shown.Find("the chart control cannot be created"), -1) << shown;
    EXPECT_EQ(m_app->m_pMainWnd, nullptr);
    EXPECT_EQ(m_app->ExitInstance(), 1) << "the program's status says it did not start";
}

TEST_F(CalFakeTest, HomeDoesNothingWhenHomedAndShowsTheCornerOnAManualMachine) {
    Start();
    SetTable(kTableIsHomed, 1);
    ClearTableLog();
    Command(ID_HOME);
    // 27 is the homing call and 25 switches the motors on; neither may go out to a machine that is
    // homed already.
    EXPECT_EQ(TableLog().Find("table 27("), -1) << TableLog();
    EXPECT_EQ(TableLog().Find("table 25("), -1) << TableLog();
    // Type 4 is the manual machine. The homed flag is still 1, so the message about the corner
    // does not depend on it.
    SetTable(kTableInterfaceType, 4);
    CString shown;
    {
        CModalResponderScope answer([&](CModalRequest& r) {
            shown = r.text;
            return INT_PTR(IDOK);
        });
        Command(ID_HOME);
    }
    EXPECT_EQ(shown, OcLoadString(IDS_MANUAL_HOME));
    EXPECT_EQ(TableLog().Find("table 27("), -1);
}

TEST_F(CalFakeTest, HomeSwitchesTheMotorsOnWaitsASecondOnTheClockAndHomes) {
    Start();
    ClearTableLog();
    std::int64_t before = 0, after = 0;
    // The time is read from CClock before and after the command, inside the stepped run, so the
    // wait is measured on the same clock that the frame uses.
    WithSteppedClock([&] {
        before = CClock::NowMs();
        Command(IDC_HOME);
        after = CClock::NowMs();
    });
    EXPECT_GE(after - before, 1000);
    const CString log = TableLog();
    ASSERT_NE(log.Find("table 25("), -1) << log;
    // A missing call 27 would be found at -1, and the comparison would fail, so this line also
    // proves that the homing took place.
    EXPECT_LT(log.Find("table 25("), log.Find("table 27(")) << log;
}

TEST_F(CalFakeTest, MotorsThatDoNotComeOnAskAfterFourWaits) {
    Start();
    // The table no longer confirms that the motors are on, so the waiting runs out.
    SetTable(kTableMotorsOnAnswers, 0);
    int asked = 0;
    CModalResponderScope answer([&](CModalRequest& r) {
        EXPECT_EQ(r.text, "Turn Motors On?");
        // The first question is answered OK, which starts another try, and the second one Cancel,
        // which ends it with FALSE.
        return INT_PTR(++asked < 2 ? IDOK : IDCANCEL);
    });
    std::int64_t waited = 0;
    BOOL result = TRUE;
    WithSteppedClock([&] {
        const std::int64_t start = CClock::NowMs();
        result = m_frame->EnsureMotors(TRUE);
        waited = CClock::NowMs() - start;
    });
    EXPECT_FALSE(result);
    EXPECT_EQ(asked, 2);
    // At least 1250 ms have to pass over both tries, so the questions cannot have come without
    // waiting.
    EXPECT_GE(waited, 5 * 250);
    SetTable(kTableMotorsOnAnswers, 1);
    EXPECT_TRUE(m_frame->EnsureMotors(TRUE));
    // Switching off needs no question and succeeds, after which the frame reports the motors as
    // off.
    EXPECT_TRUE(m_frame->EnsureMotors(FALSE));
    EXPECT_FALSE(m_frame->IsMotorOn());
}

TEST_F(CalFakeTest, MovesNeedAHomedMachineAndEndInJoystickMode) {
    Start();
    CString asked;
    // The responder reads this variable at the time of the question, so assigning it below changes
    // the answer without a new scope.
    INT_PTR answer = IDCANCEL;
    CModalResponderScope respond([&](CModalRequest& r) {
        asked = r.text;
        return answer;
    });
    ClearTableLog();
    m_frame->MoveTo(1, 2, 3, TRUE);
    EXPECT_EQ(asked, "Your CMM is not homed at this time.\nPress < OK > to begin the home sequence.");
    // Call 15 asks whether the machine is homed. It is the sole call, so neither homing nor a move
    // followed.
    EXPECT_EQ(TableLog(), "table 15()\n") << "Cancel does nothing";
    answer = IDOK;
    ClearTableLog();
    m_frame->MoveTo(1, 2, 3, TRUE);
    EXPECT_EQ(TableLog(), "table 15()\ntable 27()\n") << "OK homes, and nothing moves";
    SetTable(kTableIsHomed, 1);
    // A relative move starts from the last reported position, so there has to be a report first.
    m_frame->OnDROUpdate(10, 20, 30, 0);
    ClearTableLog();
    m_frame->MoveAxis(1, 0.5, FALSE);
    // Axis 1 goes from 20 to 20.5 and the other two axes keep their reported values. The motors
    // (25) and DCC (4) come before the target (3); a move sent ahead of them would meet a machine
    // not ready for it.
    EXPECT_EQ(TableLog(), "table 15()\ntable 14()\ntable 25()\ntable 14()\ntable 4()\n"
                          "table 22(10)\ntable 3(10,20.5,30,10)\n");
    ClearTableLog();
    // 20.2 is on the way to 20.5. Switching to the joystick now would break off the move.
    m_frame->OnDROUpdate(10, 20.2, 30, 0);
    EXPECT_EQ(MotionOnly(TableLog()), "") << "the joystick waits while the machine travels";
    m_frame->OnDROUpdate(10, 20.5, 30, 0);
    EXPECT_EQ(MotionOnly(TableLog()), "table 5()\n") << "and comes at the target";
    ClearTableLog();
    // The hand-back is used up at the target, so a further report from the same place must not
    // repeat it.
    m_frame->OnDROUpdate(10, 20.5, 30, 0);
    EXPECT_EQ(MotionOnly(TableLog()), "") << "once";
    m_frame->MoveTo(4, 5, 6, FALSE);
    m_frame->OnDROUpdate(4, 5, 6, 0);
    EXPECT_EQ(MotionOnly(TableLog()), "table 4()\ntable 3(4,5,6,10)\n")
        << "no joystick after an absolute move unless asked";
    // The control reports DCC from the move before, which it may still do just after a switch to the
    // joystick: DCC goes ahead all the same.
    ClearTableLog();
    m_frame->MoveTo(4, 5, 7, FALSE);
    // Call 25 is missing here because the motors are on since the first move, while call 4 goes
    // out again.
    EXPECT_EQ(TableLog(), "table 15()\ntable 14()\ntable 4()\ntable 22(10)\ntable 3(4,5,7,10)\n");
}

TEST_F(CalFakeTest, AMoveThatStopsShortHandsBackToTheJoystickOnceTheMachineStandsStill) {
    Start();
    SetTable(kTableIsHomed, 1);
    m_frame->OnDROUpdate(10, 20, 30, 0);
    // The standstill is measured in time, so the clock is stopped and moved by hand to hit the
    // limit exactly.
    CClock::SetManual(true);
    m_frame->MoveAxis(0, 5, TRUE);
    // The machine has stopped short of its target; the time of standing still counts from this
    // report.
    m_frame->OnDROUpdate(8, 20, 30, 0);
    ClearTableLog();
    CClock::Advance(900);
    m_frame->OnDROUpdate(8, 20, 30, 0);
    EXPECT_EQ(MotionOnly(TableLog()), "");
    // 900 and 100 ms make the full second after which the joystick comes back.
    CClock::Advance(100);
    m_frame->OnDROUpdate(8, 20, 30, 0);
    EXPECT_EQ(MotionOnly(TableLog()), "table 5()\n");
    // A new move without the joystick after it drops the hand-back of the one before.
    m_frame->MoveAxis(0, 5, TRUE);
    // The last argument FALSE asks for no joystick, and this has to hold against the TRUE of the
    // move before.
    m_frame->MoveTo(1, 2, 3, FALSE);
    ClearTableLog();
    m_frame->OnDROUpdate(5, 20, 30, 0);
    // Twice the limit of one second, so a hand-back that was still pending would show.
    CClock::Advance(2000);
    m_frame->OnDROUpdate(5, 20, 30, 0);
    EXPECT_EQ(MotionOnly(TableLog()), "");
    // The clock is shared by the whole process, so it is set running again for the tests that
    // follow.
    CClock::SetManual(false);
}

TEST_F(CalFakeTest, TheLogHasItsLineFormatAndEndsWithApplicationClosedAndMotorsOff) {
    Start();
    Command(ID_START_LOGGING);
    ASSERT_TRUE(m_frame->m_bLogging);
    // Starting a second time adds no line and does not end the logging: the file has a single
    // "Begin Logging", and "Step" still arrives.
    Command(ID_START_LOGGING);
    m_frame->WriteLog("Step");
    // The last entry is written on closing, so the file is read afterwards.
    Close();
    std::ifstream in((m_systemFolder + "CalibLogFile.log").c_str());
    ASSERT_TRUE(in) << "no log in " << m_systemFolder;
    std::vector<std::string> lines;
    for (std::string l; std::getline(in, l);) lines.push_back(l);
    ASSERT_EQ(lines.size(), 5u);
    // Year, month and day, two blanks, then the time; the milliseconds are padded with blanks to
    // three places, as in "  7". The text follows a tab and is the one capture.
    const std::regex stamp(R"(\d{4}/\d{1,2}/\d{1,2}  \d{1,2}:\d{1,2}:\d{1,2}:[ \d]{2}\d\t(.*))");
    std::smatch m;
    ASSERT_TRUE(std::regex_match(lines[0], m, stamp)) << lines[0];
    EXPECT_EQ(m[1], "Begin Logging");
    EXPECT_EQ(lines[1], std::string(39, '*'));
    ASSERT_TRUE(std::regex_match(lines[2], m, stamp));
    EXPECT_EQ(m[1], "Step");
    ASSERT_TRUE(std::regex_match(lines[3], m, stamp));
    EXPECT_EQ(m[1], "Application Closed");
    EXPECT_EQ(lines[4], "");
}

TEST_F(CalFakeTest, SetupInterfaceAndSelectCommPortAfterTheAttachOnlyShowTheirMessages) {
    Start();
    CString shown;
    CModalResponderScope answer([&](CModalRequest& r) {
        shown = r.text;
        return INT_PTR(IDOK);
    });
    Command(ID_SETUP_INTERFACE);
    EXPECT_EQ(shown, "The Table Controller is registered with Windows, and is set when Ornvik is installed.\n\n"
                     "Use OrnClean to change the interface.");
    // A known value to compare with at the end, as the refused command must not change the stored
    // port.
    SetStoredPort(2);
    m_frame->SetLaserAttached();
    Command(ID_SELECT_COMM_PORT);
    EXPECT_EQ(shown, "Laser is already attached.\n\nRe-Start OrnCalibration and choose the Comm Port before "
                     "attaching to laser.");
    EXPECT_EQ(StoredPort(), 2);
}

TEST_F(CalFakeTest, SelectCommPortStoresTheChosenPort) {
    Start();
    CModalResponderScope answer([&](CModalRequest& r) {
        auto* dlg = dynamic_cast<CCommPort*>(r.window);
        EXPECT_NE(dlg, nullptr);
        // The dynamic_cast gives null for any other modal call; that is answered Cancel, since the
        // lines below need the dialog.
        if (!dlg) return INT_PTR(IDCANCEL);
        EXPECT_EQ(ItemText(dlg, IDC_PORT_LABEL), "OptoDyne Laser Unit");
        EXPECT_TRUE(dlg->GetDlgItem(IDC_COM4)->IsWindowEnabled()) << "the test's line is COM4";
        EXPECT_FALSE(dlg->GetDlgItem(IDC_COM2)->IsWindowEnabled()) << "nothing is linked as COM2";
        EXPECT_FALSE(dlg->GetDlgItem(IDC_BAUD)->IsWindowEnabled());
        dlg->CheckRadioButton(IDC_COM1, IDC_COM4, IDC_COM4);
        // OK is pressed in the dialog itself, so its own handler takes over the radio button.
        // Returning IDOK alone would skip that.
        PressCaption(dlg, "OK");
        return INT_PTR(IDOK);
    });
    Command(ID_SELECT_COMM_PORT);
    EXPECT_EQ(StoredPort(), 4);
}

TEST_F(CalFakeTest, LaserRecordsOverTheLineReachTheFrame) {
    Start();
    OpenLine();
    // The number is the count of records since the line was opened, not the count in this piece,
    // so it grows from call to call.
    SendAndWait("  +0001.234567   12  345\r", 1);
    EXPECT_DOUBLE_EQ(m_frame->m_Laser.m_dRawLaser, 1.234567);
    EXPECT_EQ(m_frame->m_Laser.m_strSecondField, "12");
    EXPECT_EQ(m_frame->m_Laser.m_strThirdField, "345");
    SendAndWait("\n  +001.23        77  888\r\n", 2);
    // The record still counts as the second one although its reading is not taken.
    EXPECT_DOUBLE_EQ(m_frame->m_Laser.m_dRawLaser, 1.234567) << "a short first field leaves the reading";
    // A record with nothing behind it waits for the next byte.
    line.Send("  +0002.500000   12  345");
    // Repeated pumping gives the bytes time to arrive, so the unchanged count means that the
    // record is held back and not merely late.
    for (int i = 0; i < 20; ++i) AfxPumpUntilIdle();
    EXPECT_EQ(m_frame->m_Laser.RecordCount(), 2);
    SendAndWait("\r\n", 3);
    EXPECT_DOUBLE_EQ(m_frame->m_Laser.m_dRawLaser, 2.5);
    // Marked, short and random runs are dropped and the link goes on.
    std::string junk = "  A0009.000000   12  345\r\n  +0009.0\r\n";
    // 37 is odd, so 400 steps run through all 256 byte values. 0x11 and 0x13 are replaced because
    // they are XON and XOFF and would steer the line instead of arriving as data.
    for (int i = 0; i < 400; ++i) junk += char((i * 37 + 11) % 256 == 0x11 || (i * 37 + 11) % 256 == 0x13 ? 'x' : (i * 37 + 11) % 256);
    line.Send(junk + "\r\n");
    // The count goes from 3 to just 4, so nothing in the junk passed as a record.
    SendAndWait("  +0003.000000   12  345\r\n", 4);
    EXPECT_DOUBLE_EQ(m_frame->m_Laser.m_dRawLaser, 3.0);
    EXPECT_GT(m_frame->m_Laser.DroppedCharacters(), 0);
    EXPECT_NE(m_frame->m_wndStatusBar.GetPaneText(0).Find("dropped"), -1) << m_frame->m_wndStatusBar.GetPaneText(0);
    // Fifty records in one piece are all taken, the last one current.
    std::string burst;
    for (int i = 1; i <= 50; ++i) {
        char r[32];
        // Eleven places with leading zeros give 0000.010000 for i = 1, the same width as in the
        // records above. A line takes 26 characters and its terminator, which fits the 32.
        std::snprintf(r, sizeof r, "  +%011.6f   12  345\r\n", i / 100.0);
        burst += r;
    }
    // The 4 records from before and 50 new ones.
    SendAndWait(burst, 54);
    EXPECT_DOUBLE_EQ(m_frame->m_Laser.m_dRawLaser, 0.5);
    // A record with its carriage return is 25 characters long, so no whole record can be left
    // unread in the buffer.
    EXPECT_LT(m_frame->m_Laser.m_strReceive.size(), 25u);
    m_frame->m_Laser.m_bReverse = true;
    // Reversing changes the sign of the value handed out: 0.5 becomes -0.5.
    EXPECT_DOUBLE_EQ(m_frame->LaserValue(FALSE), -0.5);
}

TEST_F(CalFakeTest, AnAtcUpdateOverTheLineGivesTheEnvironmentAndSendsLy) {
    Start();
    OpenLine();
    m_frame->StartATCUpdate();
    // CRRTF asks the unit for its environment values; the answer below consists of records laid
    // out differently from the displacement ones.
    EXPECT_EQ(line.Received(), "CRRTF");
    std::string atc;
    for (int i = 0; i < 20; ++i) atc += "  865  410  000  410    \r\n";
    // One record with a different first field and twenty alike make 21.
    SendAndWait("  8650 410  000  410    \r\n" + atc, 21);
    EXPECT_EQ(m_frame->m_Laser.m_strAirPressure, "29.91");
    EXPECT_EQ(m_frame->m_Laser.m_strAirTemp, "68.04");
    EXPECT_EQ(m_frame->m_Laser.m_strMaterialTemp, "68.037");
    // What was received adds up over the test, so LY is seen behind the CRRTF from above.
    EXPECT_TRUE(PumpUntil([&] { return line.Received() == "CRRTFLY"; }, 2000)) << line.Received();
}

TEST_F(CalFakeTest, AUnitThatHoldsTheLineWithXoffCostsACommandNotTheProgram) {
    Start();
    OpenLine();
    // XOFF makes the terminal hold back its output, so the commands pile up on the program's side.
    line.Send("\x13");
    bool refused = false;
    WithSteppedClock([&] {
        // The first commands are still taken, as the buffer has room. The limit of 20000 rounds
        // only keeps a line that never fills from looping without end.
        for (int i = 0; i < 20000 && !refused; ++i) refused = !m_frame->SendLaserText("CRRTF");
    }, 100);
    EXPECT_TRUE(refused) << "the line's buffer never filled";
    // The refusal is shown to the operator in the status bar, and the program goes on.
    EXPECT_EQ(m_frame->m_wndStatusBar.GetPaneText(0), "The laser unit did not take the command \"CRRTF\".");
    line.Send("\x11");
    // What was received so far is discarded, but commands still waiting in the buffer may arrive
    // after it. The check below therefore searches for LY instead of comparing the whole text.
    line.Forget();
    EXPECT_TRUE(PumpUntil([&] { return m_frame->SendLaserText("LY"); }, 5000)) << "XON lets the line go";
    EXPECT_TRUE(PumpUntil([&] { return line.Received().find("LY") != std::string::npos; }, 5000)) << line.Received();
}

// The laser configuration on the stepped clock: the responder steps it while the dialog is up.
class CalLaserDialogTest : public CalFakeTest {
protected:
    using Script = std::function<void(CLaserConfigDlg*)>;
    // Opens the configuration with the strip's "Laser"; the script runs with the dialog up.
    void RunLaser(const Script& script, const std::function<INT_PTR(CModalRequest&)>& others = {}) {
        // The clock stays manual after the return, so that a test can go on stepping it; the tests
        // that start the program again, or need running time, switch it back themselves.
        CClock::SetManual(true);
        CModalResponderScope answer([&](CModalRequest& r) -> INT_PTR {
            if (auto* dlg = dynamic_cast<CLaserConfigDlg*>(r.window)) {
                // The script runs inside the modal call, while the dialog is open; the IDOK behind
                // it closes the dialog.
                script(dlg);
                return IDOK;
            }
            if (others) return others(r);
            // A modal call that a test did not announce is a failure and is answered Cancel, so
            // that the test does not hang on it.
            ADD_FAILURE() << r.Describe();
            return IDCANCEL;
        });
        PressButton(&m_frame->m_wndMachineStrip, IDC_LASER);
    }
};

TEST_F(CalLaserDialogTest, TheDwellLabelsOfTheConfigurationAndTheRunShowWhole) {
    Start();
    // No port is stored in this test, so the modal calls that come ahead of the configuration are
    // simply answered OK.
    RunLaser([&](CLaserConfigDlg* dlg) { ExpectDwellLabelsWhole(dlg); }, [](CModalRequest&) { return INT_PTR(IDOK); });
    // The calibration run below is operated on the running clock.
    CClock::SetManual(false);
    std::vector<CString> messages;
    std::vector<INT_PTR> answers;
    OperateAutoCalibrate(m_frame, [&](CAutoCalibrate& dlg) {
        PressCaption(&dlg, "Laser Tools");
        ExpectDwellLabelsWhole(&dlg);
        PressCaption(&dlg, "Cancel");
    }, messages, answers);
}

TEST_F(CalLaserDialogTest, TheAttachSendsSdsAtOnceDsAfterHalfASecondAndCrrtfAfterTwo) {
    Start();
    // Port 4 is the test's own line, so the attach goes through without a question.
    SetStoredPort(4);
    RunLaser([&](CLaserConfigDlg* dlg) {
        // The first command has gone out before any time passes on the clock.
        EXPECT_EQ(line.Received(), "SDS");
        EXPECT_FALSE(dlg->GetDlgItem(IDC_ATTACH_LASER)->IsWindowEnabled());
        EXPECT_FALSE(dlg->GetDlgItem(IDC_COMM_PORT)->IsWindowEnabled());
        AdvanceClock(100, 100);
        EXPECT_EQ(ItemText(dlg, IDC_CONNECTION), "Initializing");
        // 100 and 399 make 499 ms, one short of the half second; the next millisecond has to bring
        // DS and not an earlier one.
        AdvanceClock(399, 1);
        EXPECT_EQ(line.Received(), "SDS");
        AdvanceClock(1, 1);
        EXPECT_EQ(line.Received(), "SDSDS");
        // 500 and 1499 make 1999 ms, so CRRTF is due with the next single millisecond, two seconds
        // after the opening.
        AdvanceClock(1499, 100);
        EXPECT_EQ(line.Received(), "SDSDS");
        AdvanceClock(1, 1);
        EXPECT_EQ(line.Received(), "SDSDSCRRTF");
        AdvanceClock(100, 100);
        EXPECT_EQ(ItemText(dlg, IDC_CONNECTION), "ATC Update");
        std::string atc;
        for (int i = 0; i < 20; ++i) atc += "  000  000  000  000    \r\n";
        line.Send(atc);
        // The records travel over a real line, so real time is allowed for them while the
        // program's clock stands still.
        EXPECT_TRUE(PumpUntil([&] { return m_frame->m_Laser.m_nLastLaserCommand == kLaserLY; }, 5000));
        // The texts of the dialog are refreshed by its timer, so the clock has to move before they
        // are read.
        AdvanceClock(100, 100);
        EXPECT_EQ(ItemText(dlg, IDC_CONNECTION), "Connected");
        EXPECT_EQ(ItemText(dlg, IDC_AIR_PRESSURE), "0.00");
        EXPECT_EQ(ItemText(dlg, IDC_AIR_TEMP), "32.00");
        EXPECT_EQ(ItemText(dlg, IDC_MATERIAL_TEMP), "32.000");
        EXPECT_EQ(line.Received(), "SDSDSCRRTFLY");
    });
    EXPECT_TRUE(m_frame->IsLaserAttached());
}

TEST_F(CalLaserDialogTest, ClosedEarlyTheDialogSendsNeitherDsNorCrrtfAfterwards) {
    struct Case {
        std::int64_t openMs;
        const char* sent;
    };
    // 300 ms lies before DS at 500 ms, and 1000 ms lies between DS and CRRTF at 2000 ms, so each
    // case closes the dialog with a different command still to come.
    for (const Case c : {Case{300, "SDS"}, Case{1000, "SDSDS"}}) {
        Start();
        SetStoredPort(4);
        // The line outlives the rounds, so the text from the round before is thrown away.
        line.Forget();
        RunLaser([&](CLaserConfigDlg*) { AdvanceClock(c.openMs, 50); });
        // Three more seconds go well past both times; a timer that survived the dialog would send
        // its command here.
        AdvanceClock(3000, 50);
        EXPECT_EQ(line.Received(), c.sent) << "closed after " << c.openMs;
        // This holds for the second case too, where DS had gone out: DS does not change the noted
        // command.
        EXPECT_EQ(m_frame->m_Laser.m_nLastLaserCommand, kLaserSDS);
        Close();
        CClock::SetManual(false);
        // Start needs a program object that has not run yet, so each round ends by making the next
        // one.
        m_app = std::make_unique<COrnCalibrationApp>();
    }
}

TEST_F(CalLaserDialogTest, NoStoredPortAsksForOneAndAFailingPortIsChosenOnceMore) {
    struct Case {
        int stored;
        std::vector<CString> expected;  // the modal calls before the dialog itself
    };
    // 0 means that no port was chosen yet, and the choice comes at once. 2 is a port with nothing
    // behind it, so the failure is shown first and the choice follows.
    const Case cases[] = {
        {0, {"CCommPort"}},
        {2, {"Open Communication Port Failed", "CCommPort"}},
    };
    for (const Case& c : cases) {
        Start();
        SetStoredPort(c.stored);
        std::vector<CString> seen;
        // The empty script closes the configuration immediately; this test is about what comes
        // before it.
        RunLaser([&](CLaserConfigDlg*) {}, [&](CModalRequest& r) -> INT_PTR {
            if (auto* port = dynamic_cast<CCommPort*>(r.window)) {
                seen.push_back("CCommPort");
                port->CheckRadioButton(IDC_COM1, IDC_COM4, IDC_COM4);
                PressCaption(port, "OK");
                return IDOK;
            }
            seen.push_back(r.text);
            return IDOK;
        });
        // Comparing the whole list checks the order of the calls and also that the port was asked
        // for once and not again.
        EXPECT_EQ(seen, c.expected) << "stored port " << c.stored;
        EXPECT_EQ(StoredPort(), 4);
        // Opening the port is enough to count as attached; the command sequence need not have
        // finished.
        EXPECT_TRUE(m_frame->IsLaserAttached());
        Close();
        CClock::SetManual(false);
        m_app = std::make_unique<COrnCalibrationApp>();
    }
}

TEST_F(CalLaserDialogTest, MaterialAndTemperatureGiveTheScaleAndASteadyReadingFillsTheStabilityBar) {
    Start();
    SetStoredPort(4);
    RunLaser([&](CLaserConfigDlg* dlg) {
        auto* material = dynamic_cast<CComboBox*>(dlg->GetDlgItem(IDC_MATERIAL));
        ASSERT_NE(material, nullptr);
        EXPECT_EQ(ItemText(dlg, IDC_MTE), "1.0000000") << "steel at 68.0";
        material->SetCurSel(1);
        // SetCurSel does not send a notification, so the test sends the one that a choice by the
        // operator would cause.
        dlg->SendMessage(WM_COMMAND, MAKEWPARAM(WORD(IDC_MATERIAL), WORD(CBN_SELCHANGE)), LPARAM(material->GetSafeHwnd()));
        // A second scope inside the script answers the entry dialog that "Set Temp" opens over the
        // configuration.
        CModalResponderScope entry([](CModalRequest& r) -> INT_PTR {
            auto* e = dynamic_cast<OrnCalibration::CDataEntry*>(r.window);
            EXPECT_NE(e, nullptr);
            if (!e) return IDCANCEL;
            EXPECT_EQ(ItemText(e, IDC_ENTRY_INFO), "Material Temperature");
            EXPECT_EQ(ItemText(e, IDC_ENTRY_PROMPT), "Enter New Value:");
            EXPECT_EQ(ItemText(e, IDC_ENTRY_VALUE), "68.0000");
            e->SetDlgItemText(IDC_ENTRY_VALUE, "78.0");
            PressCaption(e, "OK");
            return IDOK;
        });
        PressCaption(dlg, "Set Temp");
        EXPECT_EQ(ItemText(dlg, IDC_MATERIAL_TEMP), "78.000");
        // Ten degrees above 68 lower the factor of 1 by 0.000139, which leaves 0.9998610.
        EXPECT_EQ(ItemText(dlg, IDC_MTE), "0.9998610");
        // Nothing arrives on the line: the displacement stands still.
        AdvanceClock(2100, 100);
        EXPECT_EQ(dlg->m_StabilityBar.GetPos(), 20);
    });
    // The chosen material is handed to the frame, so it lasts beyond the dialog.
    EXPECT_EQ(m_frame->m_nMaterialIndex, 1);
}

TEST_F(CalLaserDialogTest, OkHandsTheAveragingChoiceAndDwellBackToTheFrameAndProject) {
    Start();
    SetStoredPort(4);
    RunLaser([&](CLaserConfigDlg* dlg) {
        dlg->CheckDlgButton(IDC_ACTIVATE_AVERAGING, 1);
        dlg->CheckRadioButton(IDC_RADIO_5, IDC_RADIO_15, IDC_RADIO_15);
        // The dialog's own OK has to run, as that is where the choices are copied out.
        PressCaption(dlg, "OK");
    });
    EXPECT_TRUE(m_frame->m_Laser.m_bAveraging);
    EXPECT_EQ(Project()->m_nAveragingCount, 15);
    // The count must reach the averager as well as the project; a value that was merely stored
    // would leave the readings averaged over the old number.
    EXPECT_EQ(m_frame->m_Laser.Averager().GetMaxCount(), 15);
    EXPECT_EQ(m_frame->m_nDwellValue, 20);
    EXPECT_EQ(m_frame->m_nDwellPrecision, 4);
    // Opened again, it shows the attached unit as the frame keeps it.
    m_frame->m_Laser.m_strAirTemp = "70.12";
    RunLaser([&](CLaserConfigDlg* dlg) {
        // The unit is attached already, so neither another attach nor another port may be chosen.
        EXPECT_FALSE(dlg->GetDlgItem(IDC_ATTACH_LASER)->IsWindowEnabled());
        EXPECT_FALSE(dlg->GetDlgItem(IDC_COMM_PORT)->IsWindowEnabled());
        EXPECT_EQ(ItemText(dlg, IDC_CONNECTION), "Connected");
        EXPECT_EQ(ItemText(dlg, IDC_AIR_TEMP), "70.12");
        EXPECT_TRUE(dlg->IsDlgButtonChecked(IDC_RADIO_15));
        EXPECT_TRUE(dlg->IsDlgButtonChecked(IDC_ACTIVATE_AVERAGING));
    });
}

// The entry dialog needs neither frame nor table control, so the plain window fixture is enough.
class CalDataEntryTest : public GuiTest {};

TEST_F(CalDataEntryTest, TheRangeAndTheWholeNumberRuleDecideWhatIsTaken) {
    struct Case {
        const char* text;
        bool taken;
    };
    // 4 lies between the limits of 1 and 15 and is still refused, so the range alone does not
    // decide. 1 and 15 themselves are taken, 16 is outside and "abc" is not a number.
    const Case cases[] = {{"5", true}, {"4", false}, {"16", false}, {"1", true}, {"15", true}, {"abc", false}};
    for (const Case& c : cases) {
        OrnCalibration::CDataEntry entry;
        entry.SetRange(1, 5, 15, 0, "Steps", IDS_ENTER_NEW_VALUE, TRUE);
        bool refusedStayedOpen = false;
        CModalResponderScope answer([&](CModalRequest& r) -> INT_PTR {
            auto* e = dynamic_cast<OrnCalibration::CDataEntry*>(r.window);
            EXPECT_EQ(ItemText(e, IDC_ENTRY_LOW), "1");
            EXPECT_EQ(ItemText(e, IDC_ENTRY_HIGH), "15");
            e->SetDlgItemText(IDC_ENTRY_VALUE, c.text);
            PressCaption(e, "OK");
            // An accepted value has already ended the dialog with IDOK at this point; what follows
            // is for the refused ones.
            if (e->GetModalResult() == IDOK) return IDOK;
            // After a refusal the window must still be there for another try, with its information
            // text cleared.
            refusedStayedOpen = e->IsWindow() && ItemText(e, IDC_ENTRY_INFO).empty();
            // Cancel ends the dialog that stayed open; otherwise DoModal would not return.
            return IDCANCEL;
        });
        const INT_PTR result = entry.DoModal();
        EXPECT_EQ(result == IDOK, c.taken) << c.text;
        // m_nResult is checked for the taken values only, as a cancelled dialog has no result to
        // compare.
        if (c.taken) EXPECT_EQ(entry.m_nResult, std::atoi(c.text));
        else EXPECT_TRUE(refusedStayedOpen) << c.text;
    }
}
}  // namespace
