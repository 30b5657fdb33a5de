/*
 * Runs the calibration program's main window: it builds the bars and hosted controls, starts
 * machine moves and carries the laser unit's traffic. Position reports arrive at OnDROUpdate,
 * which stores raw and compensated positions, checks whether a move has ended and refreshes the
 * displays. MoveTo leaves its target and start time for WatchMoveEnd, so the joystick returns only
 * after the motion. Received bytes go from m_LaserPort to m_Laser, and commands come back through
 * the sender set in the constructor.
 */
#include "mainfrm.h"
#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>
#include "commport.h"
#include "orncalibration.h"
#include "framework/core/clock.h"
#include "framework/core/paths.h"
#include "framework/core/trace.h"
#include "framework/gui/dispatchcall.h"
#include "framework/gui/msgbox.h"
#include "framework/gui/registeredmessage.h"
#include "framework/gui/winapp.h"
#include "ornvik/machine/comp/lerrorfile.h"
#include "readoutdlg.h"
#include "resource.h"

IMPLEMENT_DYNCREATE(CMainFrame, CMDIFrameWnd)

namespace {
constexpr const char* kSettings = "SETTINGS";
// The port is stored counting from one, so that 0 can stand for no choice yet.
constexpr const char* kComPortKey = "OptoDyne COM Port";
constexpr const char* kLogFileName = "CalibLogFile.log";
constexpr int kReadChunk = 100;

// Pane 0, the separator, carries the messages. SetIndicators in OnCreate is given the count 4,
// which must follow this array.
const UINT kIndicators[] = {ID_SEPARATOR, ID_INDICATOR_CAPS, ID_INDICATOR_NUM, ID_INDICATOR_SCRL};
}  // namespace

BEGIN_MESSAGE_MAP(CMainFrame, CMDIFrameWnd)
    ON_COMMAND(ID_HOME, OnHome)
    ON_COMMAND(IDC_HOME, OnHome)
    ON_COMMAND(ID_TOGGLE_MOTORS, OnToggleMotors)
    ON_COMMAND(IDC_MOTORS, OnToggleMotors)
    ON_COMMAND(ID_SETUP_INTERFACE, OnSetupInterface)
    ON_COMMAND(IDC_INTERFACE, OnSetupInterface)
    ON_COMMAND(ID_SELECT_COMM_PORT, OnSelectCommPort)
    ON_COMMAND(ID_START_LOGGING, OnStartLogging)
    ON_COMMAND(IDC_RESET, OnReset)
    ON_COMMAND(IDC_DRO, OnToggleReadout)
    ON_COMMAND(ID_DIGITAL_READOUT, OnToggleReadout)
    ON_UPDATE_COMMAND_UI(IDC_MODE, OnUpdateStripText)
    ON_UPDATE_COMMAND_UI(IDC_PROMPT, OnUpdateStripText)
    ON_EVENT(IDC_STAGERA, 2, OnDROUpdate)
    ON_REGISTERED_MESSAGE(CSerialWnd::mg_nDefaultComMsg, OnSerialEvent)
END_MESSAGE_MAP()

CMainFrame* GetMainFrame() { return dynamic_cast<CMainFrame*>(AfxGetMainWnd()); }

CMainFrame::CMainFrame() {
    m_Laser.SetSender([this](std::string_view text) {
        DWORD written = 0;
        // Write returns 0 on success. A short write is a failure too: 3 of the 5 characters of
        // "CRRTF" sent gives false.
        if (m_LaserPort.Write(text.data(), text.size(), &written) == 0 && written == text.size()) return true;
        CString message;
        // A string_view need not end in a null character, so the length goes along with the
        // pointer.
        message.Format("The laser unit did not take the command \"%.*s\".", int(text.size()), text.data());
        TRACE("%s\n", message.c_str());
        // The status bar is created late in OnCreate, so a command sent earlier leaves only the
        // trace.
        if (m_wndStatusBar.IsWindow()) m_wndStatusBar.SetPaneText(0, message.c_str());
        return false;
    });
}

// PostNcDestroy deletes the frame, so on a normal close this runs when the window is already gone.
// The last log line must be written before the file is closed.
CMainFrame::~CMainFrame() {
    if (m_bLogging) {
        m_bLogging = FALSE;
        WriteLog("Application Closed\n");
        std::fclose(m_pLogFile);
        m_pLogFile = nullptr;
    }
    m_Laser.ClearAverage();
    if (m_bLaserAttached) m_LaserPort.Close();
}

// A control the frame cannot host ends the start-up; the operator learns which one and why.
static void TellCannotStart(const char* control, const CString& reason) {
    const CString text = CString("OrnCalibration cannot start: ") + control + " cannot be created.\n\n" + reason;
    AfxMessageBox(text.c_str(), MB_OK | MB_ICONSTOP);
}

// Returning -1 makes the creation of the window fail. The order matters: each bar must exist
// before a rebar takes it as a band, and the status bar before its first text.
int CMainFrame::OnCreate(LPCREATESTRUCT lpCreateStruct) {
    if (CMDIFrameWnd::OnCreate(lpCreateStruct) == -1) return -1;
    if (!m_wndToolBar.CreateEx(this, 0, WS_CHILD | WS_VISIBLE | CBRS_TOP | CBRS_TOOLTIPS | CBRS_FLYBY) ||
        !m_wndToolBar.LoadToolBar(IDR_MAINFRAME)) {
        TRACE("Failed to create toolbar\n");
        return -1;
    }
    if (!m_wndMachineStrip.Create(this, IDD_MACHINE_STRIP, CBRS_TOP, IDD_MACHINE_STRIP)) {
        TRACE("Failed to create dialogbar\n");
        return -1;
    }
    if (!m_wndReBar.Create(this, AFX_IDW_REBAR) || !m_wndReBar.AddBar(&m_wndToolBar) ||
        !m_wndReBar.AddBar(&m_wndMachineStrip)) {
        TRACE("Failed to create rebar\n");
        return -1;
    }
    if (!m_wndPromptStrip.Create(this, IDD_PROMPT_STRIP, CBRS_TOP, IDD_PROMPT_STRIP)) {
        TRACE("Failed to create dialogbar\n");
        return -1;
    }
    if (!m_wndPromptReBar.Create(this, AFX_IDW_REBAR + 1) || !m_wndPromptReBar.AddBar(&m_wndPromptStrip)) {
        TRACE("Failed to create rebar\n");
        return -1;
    }
    m_wndReBar.KeepLayout(kSettings);
    m_wndPromptReBar.KeepLayout(kSettings);
    if (!m_wndStatusBar.Create(this) || !m_wndStatusBar.SetIndicators(kIndicators, 4)) {
        TRACE("Failed to create status bar\n");
        return -1;
    }
    m_wndStatusBar.SetPaneText(0, OcLoadString(IDS_IDLE_MESSAGE).c_str());
    // The result is not tested here; IsAvailable answers for it below. If both controls are
    // missing, the operator hears of the chart control only.
    m_Stagera.Create(nullptr, nullptr, 0, CRect(0, 0, 99, 12), this, IDC_STAGERA);
    // Every chart on screen and paper is drawn by this hidden instance.
    if (!m_Chart.Create(nullptr, nullptr, 0, CRect(0, 0, 2, 2), this, IDC_CHART)) {
        TellCannotStart("the chart control", m_Chart.GetControlErrorText());
        return -1;
    }
    if (!m_Stagera.IsAvailable()) {
        TellCannotStart("the machine-table control", m_Stagera.GetControlErrorText());
        return -1;
    }
    m_Stagera.Start();
    LoadCompTables();
    UpdatePrompt();
    return 0;
}

void CMainFrame::OnMove(int x, int y) {
    CMDIFrameWnd::OnMove(x, y);
    LayoutTableControl();
}

// A move message can come while the frame is still being created, hence the window test.
// RecalcLayout goes first so that the client rectangle already leaves out the bars. With a client
// 800 wide the strip becomes 800 by 12, and those 12 lines are reserved only while it is visible.
void CMainFrame::LayoutTableControl() {
    if (!m_Stagera.IsWindow()) return;
    RecalcLayout();
    CRect client;
    GetClientRect(&client);
    // The client area begins below every bar, so the strip takes its top line; the projects' windows
    // start below the strip while it shows, so that it covers none of their title bars.
    SetClientTopBand(m_Stagera.IsWindowVisible() ? kTableStripHeight : 0);
    m_Stagera.SetWindowPos(nullptr, 0, 0, int(client.Width()), kTableStripHeight, SWP_NOZORDER | SWP_NOACTIVATE);
}

BOOL CMainFrame::DestroyWindow() {
    // Only now is the close certain: a cancelled save question leaves the tables in use.
    if (m_pReadout) OnToggleReadout();
    DeleteCompTables();
    // The motors are switched off while the control still has its window; the base call destroys
    // the frame and its children.
    m_Stagera.MotorsOff();
    return CMDIFrameWnd::DestroyWindow();
}

// Handles one position report; the fourth value is ignored. Both arrays start from the same
// numbers, then compensation changes m_dCompPos in place while m_dRawPos stays as reported, since
// moves are planned and watched in raw positions.
void CMainFrame::OnDROUpdate(double x, double y, double z, double) {
    const double p[3] = {x, y, z};
    for (int i = 0; i < 3; ++i) m_dRawPos[i] = m_dCompPos[i] = p[i];
    WatchMoveEnd();
    CompensateDro(m_dCompPos[0], m_dCompPos[1], m_dCompPos[2]);
    if (m_pReadout && m_pReadout->IsWindowVisible()) m_pReadout->Refresh();
    UpdateStatusStrip();
    UpdatePrompt();
}

// m_Comp is built over the m_CompTables arrays, the ones CompensateDro maps with and GetCompTable
// hands out.
void CMainFrame::LoadCompTables() {
    CString message;
    if (!m_Comp.LoadTables(CLinearErrorFile(ErrorTablePath()), message))
        AfxMessageBox(message.c_str(), MB_OK | MB_ICONEXCLAMATION);
}

void CMainFrame::DeleteCompTables() { m_Comp.DeleteTables(); }

// Each axis is mapped by its own table, independent of the other two. With compensation off the
// values stay untouched, so the compensated position equals the raw one.
void CMainFrame::CompensateDro(double& x, double& y, double& z) const {
    if (!m_bCompensation) return;
    double* values[3] = {&x, &y, &z};
    for (int a = 0; a < 3; ++a) *values[a] = CLinearComp::MapForward(m_CompTables[a], *values[a]);
}

// A non-null m_pReadout means the read-out is open, and OnDROUpdate relies on that, so the pointer
// is cleared as soon as the dialog is deleted. Closing the read-out leaves the table strip on
// show.
void CMainFrame::OnToggleReadout() {
    if (m_pReadout) {
        m_pReadout->DestroyWindow();
        delete m_pReadout;
        m_pReadout = nullptr;
    } else {
        m_Stagera.ShowWindow(SW_SHOW);
        // Must follow ShowWindow, because the reserved band depends on the strip being visible.
        LayoutTableControl();
        m_pReadout = new CReadoutDlg(this);
        m_pReadout->Create(IDD_READOUT, this);
        m_pReadout->ShowWindow(SW_SHOWNOACTIVATE);
        // Keeps the keyboard with the frame; the read-out was also shown without being activated.
        SetFocus();
    }
    Invalidate();
    UpdateWindow();
}

void CMainFrame::UpdateStatusStrip() {
    const BOOL motors = m_Stagera.IsMotorOn();
    m_wndMachineStrip.SetDlgItemText(IDC_MOTORS, motors ? "On" : "Off");
    m_wndMachineStrip.SetDlgItemText(IDC_HOME, m_Stagera.IsHomed() ? "Is Homed" : "Not Homed");
    // The mode is left blank while the motors are off.
    m_wndMachineStrip.SetDlgItemText(IDC_MODE, !motors ? "" : m_Stagera.IsDCC() ? "DCC" : "Joystick");
}

// Homing comes before the laser: a machine neither homed nor attached to the laser gets state 1,
// and state 2 appears once it is homed. State 0 shows the idle text and hides the update button.
void CMainFrame::UpdatePrompt() {
    CString text = OcLoadString(IDS_IDLE_MESSAGE);
    m_nPromptState = 0;
    if (!m_Stagera.IsHomed()) {
        m_nPromptState = 1;
        text = OcLoadString(IDS_NOT_HOMED);
    } else if (!m_bLaserAttached) {
        m_nPromptState = 2;
        text = OcLoadString(IDS_LASER_NOT_ATTACHED);
    }
    if (CWnd* update = m_wndPromptStrip.GetDlgItem(IDC_UPDATE)) update->ShowWindow(m_nPromptState ? SW_SHOW : SW_HIDE);
    m_wndPromptStrip.SetDlgItemText(IDC_PROMPT, text.c_str());
}

void CMainFrame::OnHome() {
    if (!IsMotorisedInterface(m_Stagera.InterfaceType())) {
        AfxMessageBox(OcLoadString(IDS_MANUAL_HOME).c_str(), MB_OK);
        return;
    }
    if (m_Stagera.IsHomed()) return;
    m_Stagera.MotorsOn();
    // Gives the motors a second before homing starts; the window does not respond meanwhile.
    CClock::SleepMs(1000);
    m_Stagera.GoHome();
}

void CMainFrame::OnToggleMotors() {
    if (m_Stagera.IsMotorOn()) m_Stagera.MotorsOff();
    else m_Stagera.MotorsOn();
}

// FALSE means the operator gave up waiting. The state is tested every 250 ms; the first four waits
// pass silently, so the question comes after about one second. Each OK then buys one more wait
// before it is asked again.
BOOL CMainFrame::EnsureMotors(BOOL on) {
    if (!on) {
        m_Stagera.MotorsOff();
        return TRUE;
    }
    if (m_Stagera.IsMotorOn()) return TRUE;
    m_Stagera.MotorsOn();
    for (int waits = 0; !m_Stagera.IsMotorOn(); ++waits) {
        if (waits >= 4 && AfxMessageBox("Turn Motors On?", MB_OKCANCEL | MB_ICONEXCLAMATION) == IDCANCEL) return FALSE;
        CClock::SleepMs(250);
    }
    return TRUE;
}

// On an unhomed machine OK only starts the homing and the result is still FALSE, so the caller has
// to ask for the move again afterwards.
BOOL CMainFrame::MoveTo(double x, double y, double z, BOOL joystickAfter) {
    if (!m_Stagera.IsHomed()) {
        if (AfxMessageBox("Your CMM is not homed at this time.\nPress < OK > to begin the home sequence.",
                          MB_OKCANCEL | MB_ICONEXCLAMATION) == IDOK)
            m_Stagera.GoHome();
        return FALSE;
    }
    EnsureMotors(TRUE);
    // The mode the control reports lags a switch just queued (a pass ends with the joystick), so DCC goes
    // ahead of every move; the control drops it when the machine is in DCC already.
    m_Stagera.ModeDCC();
    m_Stagera.SetTraverseSpeed(10.0);
    m_Stagera.AbsoluteMove(x, y, z, 10.0);
    // The joystick switch stops a running move: it waits for the position reports to show the move ended.
    m_bJoystickAfterMove = joystickAfter != FALSE;
    const double target[3] = {x, y, z};
    for (int a = 0; a < 3; ++a) {
        m_dMoveTarget[a] = target[a];
        m_dMoveLast[a] = m_dRawPos[a];
    }
    // The settle time counts from the start of this move. With an old time left here, the first
    // report could look like a long standstill and switch to the joystick at once.
    m_nMoveStillSinceMs = CClock::NowMs();
    return TRUE;
}

// Runs on position reports only and compares the largest deviation of a single axis, not the
// distance. For a target of 10 a report of 9.9996 is off by 0.0004, within the band of 0.0005, and
// ends the move.
void CMainFrame::WatchMoveEnd() {
    if (!m_bJoystickAfterMove) return;
    const std::int64_t now = CClock::NowMs();
    double offTarget = 0, step = 0;
    for (int a = 0; a < 3; ++a) {
        offTarget = std::max(offTarget, std::fabs(m_dRawPos[a] - m_dMoveTarget[a]));
        step = std::max(step, std::fabs(m_dRawPos[a] - m_dMoveLast[a]));
    }
    // The reference moves only when the band is exceeded, so slow creep adds up: four steps of
    // 0.000003 make 0.000012, which counts as motion and restarts the settle time.
    if (step > kStillBand) {
        std::copy(m_dRawPos, m_dRawPos + 3, m_dMoveLast);
        m_nMoveStillSinceMs = now;
    }
    // A move stopped short (limits, an error, a reset) ends too, once the machine has stood still a while.
    if (offTarget <= kInPositionBand || now - m_nMoveStillSinceMs >= kMoveSettleMs) {
        // Cleared so that later reports do not send the joystick switch again.
        m_bJoystickAfterMove = false;
        m_Stagera.ModeJOY();
    }
}

void CMainFrame::MoveAxis(int axis, double value, BOOL absolute) {
    if (axis < 0 || axis > 2) return;
    double target[3] = {m_dRawPos[0], m_dRawPos[1], m_dRawPos[2]};
    target[axis] = absolute ? value : target[axis] + value;
    MoveTo(target[0], target[1], target[2], TRUE);
}

void CMainFrame::OnSetupInterface() {
    AfxMessageBox("The Table Controller is registered with Windows, and is set when Ornvik is installed.\n\n"
                  "Use OrnClean to change the interface.",
                  MB_OK);
}

void CMainFrame::OnSelectCommPort() {
    if (m_bLaserAttached) {
        AfxMessageBox("Laser is already attached.\n\nRe-Start OrnCalibration and choose the Comm Port before "
                      "attaching to laser.",
                      MB_OK);
        return;
    }
    CCommPort dlg(this);
    dlg.m_nPort = 0;
    // The dialog counts ports from 0 and the setting from 1: choice 2 is stored as 3 and opened as
    // COM3.
    if (dlg.DoModal() == IDOK && dlg.m_nPort >= 0 && dlg.m_nPort <= 3)
        AfxGetApp()->WriteProfileInt(kSettings, kComPortKey, dlg.m_nPort + 1);
}

void CMainFrame::OnStartLogging() {
    if (m_bLogging) return;
    // The folder as start-up walked it: a setting in another system's form names no folder here.
    auto* app = dynamic_cast<COrnCalibrationApp*>(AfxGetApp());
    CString folder = app ? app->GetSystemFolder() : CString();
    if (folder.empty()) folder = AfxGetDefaultSystemFolder();
    AfxEnsureFolder(folder);
    // Mode "w" discards the log of an earlier run. If the file cannot be opened, m_bLogging stays
    // FALSE and the command can be tried again.
    m_pLogFile = std::fopen(PathJoin(folder, kLogFileName).c_str(), "w");
    if (!m_pLogFile) return;
    m_bLogging = TRUE;
    WriteLog("Begin Logging");
    std::fputs("***************************************\n", m_pLogFile);
    std::fflush(m_pLogFile);
}

// Does nothing without an open log, so callers need not ask first. Only the milliseconds are
// padded: 41 ms after 9:05:02 is written as "9:5:2: 41".
void CMainFrame::WriteLog(const char* message) {
    if (!m_pLogFile) return;
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
    std::tm local{};
    localtime_r(&seconds, &local);
    std::fprintf(m_pLogFile, "%u/%u/%u  %u:%u:%u:%3u\t%s\n", unsigned(local.tm_year + 1900), unsigned(local.tm_mon + 1),
                 unsigned(local.tm_mday), unsigned(local.tm_hour), unsigned(local.tm_min), unsigned(local.tm_sec),
                 unsigned(ms), message ? message : "");
    // Flushed at each line, so the entries are out of the program's buffer even if it ends
    // abruptly.
    std::fflush(m_pLogFile);
}

void CMainFrame::OnReset() {
    m_Stagera.MasterReset();
    m_Stagera.AbortProgram();
}

// A missing or out-of-range setting falls back to COM1. True says only that the port is open;
// m_bLaserAttached is set separately through SetLaserAttached.
bool CMainFrame::OpenLaserPort() {
    const int port = AfxGetApp()->GetProfileInt(kSettings, kComPortKey, 0);
    CString name;
    name.Format("COM%d", port >= 1 && port <= 4 ? port : 1);
    if (m_LaserPort.Open(name.c_str(), this) != 0) {
        AfxMessageBox("Open Communication Port Failed", MB_OK);
        return false;
    }
    m_LaserPort.Setup(CSerialWnd::EBaud9600, CSerialWnd::EData8, EParity::None, CSerialWnd::EStop1);
    m_LaserPort.SetupHandshaking(CSerialWnd::EHandshakeSoftware);
    return true;
}

// One message can carry several event bits, so each is tested on its own.
LRESULT CMainFrame::OnSerialEvent(WPARAM wParam, LPARAM) {
    const WORD events = LOWORD(wParam);
    if (events & CSerialWnd::EEventBreak) AfxMessageBox("Break detected on input.", MB_OK);
    if (events & CSerialWnd::EEventRecv) {
        // Remembered so that the status bar changes only when this event dropped something.
        const long dropped = m_Laser.DroppedCharacters();
        char chunk[kReadChunk];
        DWORD read = 0;
        // A full chunk may mean more is waiting: 250 bytes are read as 100, 100 and 50, and the
        // short read ends the loop. A record may be split between chunks, since Receive keeps the
        // unfinished part.
        do {
            if (m_LaserPort.Read(chunk, sizeof chunk, &read) != 0) break;
            m_Laser.Receive(std::string_view(chunk, read));
        } while (read == kReadChunk);
        // Damaged records are not worth a box each; the status bar says what was dropped.
        if (m_Laser.DroppedCharacters() != dropped) m_wndStatusBar.SetPaneText(0, m_Laser.LineProblem().c_str());
    }
    return 0;
}
