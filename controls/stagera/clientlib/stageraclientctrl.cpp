/*
 * Runs the control's window and turns host calls into controller commands and controller state
 * into host events. Moves and most mode changes become queued records, while some commands go
 * straight to the device. The communication thread and this window share m_state under the queue's
 * lock, and OnTimer copies it out and fires the events after letting the lock go. OnCreate opens
 * the device before it makes m_comm, and OnDestroy ends the thread before it closes the device and
 * unloads the library.
 */
#include "stageraclientctrl.h"
#include <cmath>
#include <cstdlib>
#include <system_error>
#include "controls/stagera/stageraids.h"
#include "controls/stagera/tablepoint.h"
#include "framework/core/stringtable.h"
#include "framework/core/trace.h"
#include "framework/gui/dc.h"
#include "framework/gui/gdiobjects.h"
#include "framework/gui/msgbox.h"
#include "platform/pmac/protocol/statusreply.h"
#include <QEvent>
#include <QMouseEvent>
#include <QObject>
#include <QWidget>
#include "framework/gui/menu.h"
#include "framework/gui/propertysheet.h"
#include "diagnostics.h"
#include "joystickdlg.h"
#include "logfiledlg.h"

IMPLEMENT_DYNAMIC(CStageraClientCtrl, CWnd)

BEGIN_MESSAGE_MAP(CStageraClientCtrl, CWnd)
    ON_MESSAGE(WM_STAGERA_TRIP, OnTrip)
    ON_MESSAGE(WM_STAGERA_LIMITS, OnOutOfLimits)
    ON_MESSAGE(WM_STAGERA_GENERAL, OnGeneralError)
    ON_MESSAGE(WM_STAGERA_KEY1, OnKey1)
    ON_MESSAGE(WM_STAGERA_KEY3, OnKey3)
    ON_MESSAGE(WM_STAGERA_OPERATOR, OnOperatorMessage)
    ON_MESSAGE(WM_STAGERA_LINK, OnLinkChanged)
    ON_COMMAND(ID_JOYSTICK_DEFAULTS, ShowJoystickDialog)
    ON_COMMAND(ID_MASTER_RESET, MasterReset)
    ON_COMMAND(ID_PMAC_COMMAND, ShowCommandWindow)
    ON_COMMAND(ID_DEBUG_LOGGING, ShowLogDialog)
    ON_COMMAND(ID_GO_HOME, GoHome)
    ON_COMMAND(ID_MOTORS_ON, MotorsOn)
    ON_COMMAND(ID_MOTORS_OFF, MotorsOff)
END_MESSAGE_MAP()

namespace {
constexpr UINT_PTR kEventTimer = 1;
constexpr UINT kEventPeriodMs = UINT(CIdlePace::kEventTickMs);
constexpr DWORD kThreadStopMs = 7000;
// FaceText adds speedIndex (0 to 2) to this id, so the three strings must stay in the order of the
// speeds.
constexpr UINT kSpeedNames = kStageraResourceBase + 104;  // "Normal", "Slow", "X-Slow"
constexpr double kUnknownCode = 1.0;
constexpr double kMinimumProgramVersion = 10000;
constexpr const char* kTypeName = "Stagera Control";

// The outer popup is the submenu that ShowContextMenu fetches with GetSubMenu(0). The first MF_END
// closes it, the second closes the menu around it.
const CMenuRegistration kContextMenu(CStageraClientCtrl::kContextMenuId,
                                     {{MF_POPUP, 0, "Context"},
                                      {MF_STRING, CStageraClientCtrl::ID_SCALE_FACTORS, "Scale Factors"},
                                      {MF_STRING, CStageraClientCtrl::ID_JOYSTICK_DEFAULTS, "Joystick Defaults"},
                                      {MF_STRING, CStageraClientCtrl::ID_MASTER_RESET, "Master Reset"},
                                      {MF_STRING, CStageraClientCtrl::ID_PMAC_COMMAND, "Pmac Command"},
                                      {MF_STRING, CStageraClientCtrl::ID_DEBUG_LOGGING, "Debug Logging"},
                                      {MF_END, 0, nullptr},
                                      {MF_END, 0, nullptr}});

// The framework hands a window no right double click of its own: the control watches for it.
class CRightDoubleClick : public QObject {
public:
    explicit CRightDoubleClick(CStageraClientCtrl& ctrl) : m_ctrl(ctrl) {}
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::MouseButtonDblClick) {
            auto* mouse = static_cast<QMouseEvent*>(event);
            if (mouse->button() == Qt::RightButton) {
                const QPoint at = mouse->globalPosition().toPoint();
                m_ctrl.ShowContextMenu(CPoint(at.x(), at.y()));
                // True ends the event here. A left double click falls through to the base filter
                // and goes on to the window.
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    CStageraClientCtrl& m_ctrl;
};

// %lf writes six decimals, and the Q of the next name ends each number. Q5 carries the move's tag,
// which SendNextRecord reads back from this text to know what to expect.
CString MoveAssignments(double x, double y, double z, double rec) {
    return FormatString("Q1=%lfQ2=%lfQ3=%lfQ5=%lf", x, y, z, rec);
}
}  // namespace

CStageraClientCtrl::CStageraClientCtrl(const OrnControlSite* site, CStageraClientOptions options)
    : CStageraCtrl(site),
      m_device(options.device ? std::move(options.device) : std::make_unique<CPmacDevice>()),
      m_pmac(m_queue, m_state, *m_device, m_log),
      m_runThread(options.runThread) {
    m_device->SetLog(&m_log);
}

CStageraClientCtrl::~CStageraClientCtrl() {
    // Destroying the window runs OnDestroy, which ends the communication thread. The log and the
    // queue that the thread uses may be closed and emptied only after that.
    if (IsWindow()) DestroyWindow();
    m_log.Close();
    m_pmac.Empty();
}

// Window creation: the controller connection, the communication thread and the event timer.

BOOL CStageraClientCtrl::CreateControlWindow() {
    if (!Create(nullptr, kTypeName, WS_CHILD, CRect(0, 0, 400, 24), nullptr, 0)) return FALSE;
    SetControlWidget(GetSafeHwnd());
    return TRUE;
}

int CStageraClientCtrl::OnCreate(LPCREATESTRUCT lpCreateStruct) {
    if (CWnd::OnCreate(lpCreateStruct) == -1) return -1;
    if (!m_device->IsLoaded()) {
        CString message;
        if (!m_device->Load(message)) {
            MessageBox(message.c_str(), "PMAC", MB_OK);
            // Zero lets the window be created even without the library. It then has no m_comm and
            // no event timer, which is why OnDestroy and OnOperatorMessage test m_comm.
            return 0;
        }
    }
    if (m_device->IsOpen()) return 0;
    if (!m_device->Open()) {
        AfxMessageBox("Could not initialize PMAC Comm.");
        // Runs the library's own configuration, then opens a second time. Setup goes on whatever
        // that gives; while the device is not open, each send returns false.
        ConfigPort(0);
        m_device->Open();
    }

    for (int axis = 0; axis < kJoystickAxes; ++axis) {
        m_joystick.SetReverse(axis, m_settings.GetReverse(axis));
        m_joystick.SetOffset(axis, m_settings.GetOffset(axis));
    }
    // Tells OnDestroy that the offsets were loaded. Without it, a window that returned early above
    // would overwrite the stored offsets with ones that were never read.
    m_calibrationRead = true;
    const bool beginLog = m_settings.GetBeginLogAtStartup();
    if (beginLog) {
        for (int s = 0; s < kCommLogSwitches; ++s)
            m_log.SetSwitch(ECommLogSwitch(s), m_settings.GetLogSwitch(ECommLogSwitch(s)));
        // The request holds for one start: it is cleared once taken, and ShowLogDialog sets it
        // again when the operator asks for it.
        m_settings.SetBeginLogAtStartup(false);
    }
    m_joystick.CaptureCentre();
    m_approach.Clear();

    if (beginLog) m_log.Open(CCommLog::DefaultPath(), true);
    // Drops output left over from before, so that it is not taken for the reply to the first line
    // below.
    m_device->Flush();
    m_device->SendCommand("I63=0");
    m_device->SendCommand(kPmacStatusRequest);
    m_device->SendCommand("I4=0");

    m_comm = std::make_unique<CCommWatch>(*m_device, m_log, m_queue, m_state, m_pmac, m_joystick, *this);
    // With runThread false m_comm still exists but its thread is not started.
    if (m_runThread) {
        try {
            m_comm->Start();
        } catch (const std::system_error&) {
            TRACE("CommWatchProc Create failed\n");
        }
    }
    SetTimer(kEventTimer, kEventPeriodMs);
    m_rightDoubleClick = std::make_unique<CRightDoubleClick>(*this);
    GetSafeHwnd()->installEventFilter(m_rightDoubleClick.get());
    return 0;
}

void CStageraClientCtrl::OnDestroy() {
    // Stopped first, so no tick fires events or touches the status window while things are taken
    // down.
    KillTimer(kEventTimer);
    if (m_statusWnd) {
        m_statusWnd->DestroyWindow();
        m_statusWnd.reset();
    }
    if (m_rightDoubleClick) GetSafeHwnd()->removeEventFilter(m_rightDoubleClick.get());
    // Sent directly and not queued, because the thread that dispatches the queue is about to end.
    if (m_comm) m_pmac.SendCode(CODE_MOTORS_OFF);
    // The dialog changes offsets in m_joystick alone; this is where they reach the settings.
    if (m_calibrationRead)
        for (int axis = 0; axis < kJoystickAxes; ++axis) m_settings.SetOffset(axis, m_joystick.GetOffset(axis));
    if (m_comm) {
        // A thread waiting for the operator's answer would get none while this one is blocked in
        // Stop, so that wait is ended first.
        m_comm->CancelOperatorWaits();
        // The first wait is limited to 7000 ms; the call without a limit follows only when that
        // runs out.
        if (!m_comm->Stop(kThreadStopMs)) {
            TRACE("We seem to be stuck..\n");
            // The library goes next: its code must not run on in a thread nobody waited for.
            m_comm->Stop();
        }
        // The thread sends the joystick's deflection, so it is zeroed once the thread has ended: a
        // deflection left behind would move the machine when its motors come on again.
        for (const char* line : {"P910=0.0", "P911=0.0", "P912=0.0", "P913=0.0"}) m_device->SendCommand(line);
        m_comm.reset();
    }
    if (m_device->IsLoaded()) {
        // Close must come before Unload, since it does nothing once the library is no longer
        // loaded.
        m_device->Close();
        m_device->Unload();
    }
    CWnd::OnDestroy();
}

// Event delivery: one point per tick, the position, and the arrival of a move with hold.

void CStageraClientCtrl::OnTimer(UINT_PTR nIDEvent) {
    if (nIDEvent != kEventTimer) {
        CWnd::OnTimer(nIDEvent);
        return;
    }
    // Off for the length of the tick: a host that runs a message loop inside an event handler
    // would otherwise bring the next tick in on top of this one.
    KillTimer(kEventTimer);
    std::unique_ptr<CTablePoint> point;
    double x, y, z, r, tag, hold;
    bool inPosition;
    {
        // Everything the events need is copied in one go, so position, tag and hold belong
        // together. The lock ends before the events fire, so a slow handler does not hold up the
        // communication thread.
        CSingleLock lock(&m_queue.Lock(), true);
        m_approach.Update(m_state.x, m_state.y, m_state.z, m_state.approachI, m_state.approachJ, m_state.approachK);
        if (!m_state.points.IsEmpty()) {
            // The unique_ptr becomes the point's owner as it leaves the list, and frees it at the
            // end of the tick. Further points wait for later ticks, in order.
            point.reset(m_state.points.RecordAt<CTablePoint>(0));
            m_state.points.RemoveAt(0);
        }
        x = m_state.x;
        y = m_state.y;
        z = m_state.z;
        r = m_state.r;
        tag = m_state.tag;
        hold = m_state.currentHold;
        // Pending is set when a move with hold is sent. Clearing it here makes the arrival event
        // fire once, even though reached stays set until the release.
        inPosition = m_state.inPositionReached && m_state.inPositionPending;
        if (inPosition) m_state.inPositionPending = false;
    }
    if (point) {
        // Asked first so that the text is not formatted when this switch is off.
        if (m_log.Wants(LOG_FIRED_POINTS))
            m_log.Write(LOG_FIRED_POINTS, FormatString("FIR FiredPoint: Type=%d, x=%lf, y=%lf, z=%lf, rec=%lf",
                                                       int(point->type), point->x, point->y, point->z, point->tag));
        FirePoint(*point);
    }
    FireDROUpdate(x, y, z, r);
    if (inPosition) FireInPosition(x, y, z, r, tag, hold);
    if (m_statusWnd) {
        CSingleLock lock(&m_queue.Lock(), true);
        m_statusWnd->Update(m_state.status, m_state.approachI, m_state.approachJ, m_state.approachK);
    }
    // An event handler may have destroyed the window, and then the timer must not be started
    // again.
    if (IsWindow()) {
        // A face that would show the same line is not drawn again.
        if (FaceText() != m_shownFace) Invalidate();
        SetTimer(kEventTimer, kEventPeriodMs);
    }
}

CString CStageraClientCtrl::FaceText() const {
    CSingleLock lock(&m_queue.Lock(), true);
    // With speedIndex 0 and the machine at 1, 2, 3 the face shows X:1.00000 Y:2.00000 Z:3.00000
    // after the speed's name. The number after "l=" is the bad length count, so a change in it
    // alone also causes a redraw.
    CString text = FormatString("Serial I4=0 %s   X:%5.5lf Y:%5.5lf Z:%5.5lf l=%d",
                                AfxLoadString(kSpeedNames + UINT(m_state.speedIndex)).c_str(), m_state.x, m_state.y,
                                m_state.z, m_state.badLengthCount);
    if (m_log.IsOn()) text += " LOG";
    return text;
}

void CStageraClientCtrl::OnPaint() {
    CFont font;  // outlives the context it is selected into
    CPaintDC dc(this);
    CRect rect;
    GetClientRect(&rect);
    dc.FillSolidRect(&rect, RGB(255, 255, 255));
    if (!m_fontName.IsEmpty() && font.CreatePointFont(90, m_fontName.c_str(), &dc)) dc.SelectObject(&font);
    dc.SetTextColor(RGB(0, 0, 0));
    // Kept as drawn, since OnTimer compares the next text with it to decide whether to paint
    // again.
    m_shownFace = FaceText();
    dc.DrawText(m_shownFace, &rect, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
}

double CStageraClientCtrl::LatestTag() const {
    CSingleLock lock(&m_queue.Lock(), true);
    return m_state.tag;
}

// The host gets the tag that is current when the message is handled, which may be later than the
// tag at the moment of the error.
void CStageraClientCtrl::FireLatestError(short code, const char* logLine) {
    m_log.Write(LOG_DCC_ERRORS, logLine);
    FireDCCError(code, LatestTag());
}

LRESULT CStageraClientCtrl::OnTrip(WPARAM, LPARAM) {
    FireLatestError(kDccErrorUnexpectedTrip, "FireDCCError - Unexpected Probe Trip");
    return 0;
}

LRESULT CStageraClientCtrl::OnOutOfLimits(WPARAM, LPARAM) {
    FireLatestError(kDccErrorOutOfLimits, "ERR FireDCCError - Error Out of Limits");
    return 0;
}

LRESULT CStageraClientCtrl::OnGeneralError(WPARAM, LPARAM) {
    FireLatestError(kDccErrorGeneral, "ERR FireDCCError - General Error");
    return 0;
}

LRESULT CStageraClientCtrl::OnKey1(WPARAM, LPARAM) {
    // The key code the host receives is the window message's own number, cut to a short.
    // Renumbering the messages would change what the host sees.
    FireDCCKeyPressed(short(WM_STAGERA_KEY1));
    return 0;
}

LRESULT CStageraClientCtrl::OnKey3(WPARAM, LPARAM) {
    FireDCCKeyPressed(short(WM_STAGERA_KEY3));
    return 0;
}

LRESULT CStageraClientCtrl::OnOperatorMessage(WPARAM, LPARAM) {
    if (!m_comm) return 0;
    AfxMessageBox(m_comm->OperatorMessage().c_str(), MB_OK | MB_ICONSTOP | MB_SYSTEMMODAL);
    // The message box runs a message loop in which the window can be destroyed, and OnDestroy
    // resets m_comm, so it is tested a second time.
    if (m_comm) m_comm->OperatorAnswered();
    return 0;
}

LRESULT CStageraClientCtrl::OnLinkChanged(WPARAM lost, LPARAM) {
    // A nonzero lost means the link went down, zero that it came back.
    m_log.Write(LOG_DCC_ERRORS, lost ? "ERR Link lost: the controller does not answer" : "Link back");
    FireLinkChanged(lost != 0, kTypeName);
    return 0;
}

// The settings dialogs.

void CStageraClientCtrl::ShowJoystickDialog() {
    // No points or positions are delivered while the dialog is open. Points stay in the shared
    // list and follow, one per tick, after the restart at the end.
    KillTimer(kEventTimer);
    CJoystickDlg dlg(this);
    for (int axis = 0; axis < kJoystickAxes; ++axis) {
        dlg.m_reverse[axis] = m_settings.GetReverse(axis) ? 1 : 0;
        // Taken from m_joystick and not from the settings, which do not get changed offsets until
        // the window is destroyed.
        dlg.m_offset[axis] = m_joystick.GetOffset(axis);
    }
    // The fraction is cut off, so 1.0 shows the fourth axis and 0 does not. Without a loaded
    // library the default of -1 comes back and also leaves it off.
    dlg.m_fourthAxis = std::trunc(m_device->GetVariableDouble('I', 400, -1.0)) == 1.0;
    if (dlg.DoModal() == IDOK) {
        for (int axis = 0; axis < kJoystickAxes; ++axis) {
            m_settings.SetReverse(axis, dlg.m_reverse[axis] != 0);
            m_joystick.SetReverse(axis, dlg.m_reverse[axis] != 0);
            m_joystick.SetOffset(axis, dlg.m_offset[axis]);
        }
    }
    SetTimer(kEventTimer, kEventPeriodMs);
}

void CStageraClientCtrl::ShowLogDialog() {
    CLogFileDlg dlg(this);
    for (int s = 0; s < kCommLogSwitches; ++s) dlg.m_switch[s] = m_settings.GetLogSwitch(ECommLogSwitch(s)) ? 1 : 0;
    if (dlg.DoModal() != IDOK) return;
    bool any = false;
    for (int s = 0; s < kCommLogSwitches; ++s) {
        m_log.SetSwitch(ECommLogSwitch(s), dlg.m_switch[s] != 0);
        any = any || dlg.m_switch[s] != 0;
    }
    // A log that is already open carries on with the new switches, and the overwrite choice then
    // has no effect. With no switch set, none is opened.
    if (!m_log.IsOn() && any) m_log.Open(CCommLog::DefaultPath(), dlg.m_overwrite != 0);
    m_settings.SetBeginLogAtStartup(dlg.m_beginAtStartup != 0);
    for (int s = 0; s < kCommLogSwitches; ++s) m_settings.SetLogSwitch(ECommLogSwitch(s), dlg.m_switch[s] != 0);
    Invalidate();
}

int CStageraClientCtrl::ReadCounter() const {
    CSingleLock lock(&m_queue.Lock(), true);
    return m_state.readCounter;
}

int CStageraClientCtrl::BadLengthCount() const {
    CSingleLock lock(&m_queue.Lock(), true);
    return m_state.badLengthCount;
}

// The automation methods.

void CStageraClientCtrl::Start() { m_pmac.Empty(); }

// The link runs as long as the window does: there is nothing of its own to stop.
void CStageraClientCtrl::Stop() {}

void CStageraClientCtrl::QueueMove(int code, double x, double y, double z, double rec, double hold) {
    {
        // The target is noted before the record is queued, so the thread cannot send a measuring
        // move whose direction is not there yet. Other moves are noted too, because they set the
        // point the next measuring move starts from.
        CSingleLock lock(&m_queue.Lock(), true);
        if (code == CODE_MEASURE_MOVE)
            m_state.measureDirections.Measuring(rec, x, y, z);
        else
            m_state.measureDirections.Positioned(x, y, z);
    }
    m_pmac.AppendRecord(code, rec, MoveAssignments(x, y, z, rec), hold);
}

// Called where the machine will leave the queued path (joystick, abort, reset, home), since the
// last queued target is then no longer the start of the next move.
void CStageraClientCtrl::ForgetMeasureDirections() {
    CSingleLock lock(&m_queue.Lock(), true);
    m_state.measureDirections.Forget();
}

void CStageraClientCtrl::AbsoluteMove(double x, double y, double z, double rec) {
    QueueMove(CODE_ABSOLUTE_MOVE, x, y, z, rec, 0.0);
}

void CStageraClientCtrl::MeasurementMove(double x, double y, double z, double rec) {
    QueueMove(CODE_MEASURE_MOVE, x, y, z, rec, 0.0);
}

void CStageraClientCtrl::AbsoluteBlendMove(double x, double y, double z, double rec) {
    QueueMove(CODE_BLEND_MOVE, x, y, z, rec, 0.0);
}

void CStageraClientCtrl::AbsoluteMoveHold(double x, double y, double z, double rec, double hold) {
    QueueMove(CODE_HOLD_MOVE, x, y, z, rec, hold);
}

void CStageraClientCtrl::AbsoluteBlendMoveHold(double x, double y, double z, double rec, double hold) {
    // Uses the same code as AbsoluteMoveHold, so the controller gets an absolute move here as well
    // and no blend.
    QueueMove(CODE_HOLD_MOVE, x, y, z, rec, hold);
}

void CStageraClientCtrl::AbsoluteRotaryMove(double r) {
    // Goes past QueueMove: the zeros in Q1 to Q3 are not a target and must not be noted as a
    // position. The angle is in Q4, and the tag is 0.
    m_pmac.AppendRecord(CODE_ROTARY_MOVE, 0.0, FormatString("Q1=%lfQ2=%lfQ3=%lfQ4=%lfQ5=%lf", 0.0, 0.0, 0.0, r, 0.0),
                        0.0);
}

void CStageraClientCtrl::ModeDCC() { m_pmac.AppendCmdRecord(CODE_DCC_MODE, 0.0); }

void CStageraClientCtrl::ModeJOY() {
    ForgetMeasureDirections();
    m_pmac.AppendCmdRecord(CODE_JOYSTICK_MODE, 0.0);
}

// The host inserts a rack pick-up in front of the rest of a path this way while it holds a move.
void CStageraClientCtrl::BufferInsertModeOn() { m_queue.InsertModeOn(); }

void CStageraClientCtrl::BufferInsertModeOff() { m_queue.InsertModeOff(); }

// The three-move test sequence is the command-queue builds'; this controller program has none.
void CStageraClientCtrl::Test3() {}

// The polling delay is the command-queue builds' property; this thread is paced by the controller's answers.
void CStageraClientCtrl::SetDelay(short) {}

void CStageraClientCtrl::SetPCSAxis(double a1, double a2, double a3, double a4, double a5, double a6, double a7,
                                    double a8, double a9) {
    // Both lines go at once, past the queue. The nine numbers come first so that they are in place
    // when the code arrives.
    m_device->SendCommand(
        FormatString("Q1=%lfQ2=%lfQ3=%lfQ4=%lfQ5=%lfQ6=%lfQ7=%lfQ8=%lfQ9=%lf", a1, a2, a3, a4, a5, a6, a7, a8, a9));
    m_pmac.SendCode(CODE_PCS_AXES);
}

// The controller moves in machine coordinates: no build sends the part system's origin.
void CStageraClientCtrl::SetPCSOrigin(double, double, double) {}

bool CStageraClientCtrl::IsMotorOn() {
    // This and the next two queries answer from the last status word in the shared state, without
    // an exchange with the controller.
    CSingleLock lock(&m_queue.Lock(), true);
    return m_state.status.Bit(PMAC_MOTORS_ON);
}

bool CStageraClientCtrl::IsHomed() {
    CSingleLock lock(&m_queue.Lock(), true);
    return m_state.status.Bit(PMAC_HOMED);
}

short CStageraClientCtrl::IsDCC() {
    CSingleLock lock(&m_queue.Lock(), true);
    return m_state.status.Bit(PMAC_DCC_MODE) ? 1 : 0;
}

void CStageraClientCtrl::SendConfig(const char* line, const char* logLine) {
    m_log.Write(LOG_CONFIGPORT_COMMANDS, logLine);
    m_device->SendCommand(line);
}

void CStageraClientCtrl::ConfigPort(short code) {
    switch (code) {
    case 0:
        m_log.Write(LOG_CONFIGPORT_COMMANDS, "CFG ConfigPort(0) - DevicePmacConfigure()");
        m_device->Configure();
        break;
    case 1: SendConfig("M95=1", "CFG ConfigPort(1) - M95=1  Start Single Step"); break;
    case 2:
        SendConfig("M95=0", "CFG ConfigPort(2) - M95=0  Stop Single Step");
        // Stopping single step sends M95=0 and then M96=1 through code 3, so one advance follows
        // the change of mode.
        ConfigPort(3);
        break;
    case 3: SendConfig("M96=1", "CFG ConfigPort(3) - M96=1  Advance Single Step"); break;
    case 10: SendConfig("M8=0", "CFG ConfigPort(10) - M8=0  Turn off Joy-X"); break;
    case 11: SendConfig("M8=1", "CFG ConfigPort(11) - M8=1  Turn on Joy-X"); break;
    case 20: SendConfig("M7=0", "CFG ConfigPort(20) - M7=0  Turn off Joy-Y"); break;
    case 21: SendConfig("M7=1", "CFG ConfigPort(21) - M7=1  Turn on Joy-Y"); break;
    case 30: SendConfig("M6=0", "CFG ConfigPort(30) - M6=0  Turn off Joy-Z"); break;
    case 31: SendConfig("M6=1", "CFG ConfigPort(31) - M6=1  Turn on Joy-Z"); break;
    case 50: {
        m_log.Write(LOG_CONFIGPORT_COMMANDS, "CFG ConfigPort(50) - Speed Button");
        int index;
        {
            CSingleLock lock(&m_queue.Lock(), true);
            // Each call steps the index 0, 1, 2 and back to 0, since (2 + 1) % 3 = 0. The matching
            // lines are M28=2, M28=4 and M28=0. The index is copied so that the send can run
            // outside the lock.
            index = m_state.speedIndex = (m_state.speedIndex + 1) % 3;
            ++m_state.speedChanges;
        }
        m_device->SendCommand(index == 1 ? "M28=2" : index == 2 ? "M28=4" : "M28=0");
        {
            // A snapshot asked for while the command was on its way may predate it too.
            CSingleLock lock(&m_queue.Lock(), true);
            ++m_state.speedChanges;
        }
        break;
    }
    case kConfigPortHoldMotion:
    case kConfigPortContinueMotion: {
        const bool hold = code == kConfigPortHoldMotion;
        {
            CSingleLock lock(&m_queue.Lock(), true);
            // Set before the line is sent, and it stays set even if the send fails. GetSoftLimits
            // reports this flag, not an answer from the controller.
            m_state.motionHeld = hold;
        }
        if (hold) SendConfig("M97=1", "CFG ConfigPort(80) - M97=1  Hold Motion");
        else SendConfig("M97=0", "CFG ConfigPort(81) - M97=0  Continue Motion");
        break;
    }
    case 60:
        m_log.Write(LOG_CONFIGPORT_COMMANDS, "CFG ConfigPort(60) - Probe OFF");
        // The probe is switched at once, ahead of whatever is queued. The scanning codes below are
        // queued instead and keep their place behind earlier records under DCC.
        m_pmac.SendCode(CODE_PROBE_OFF);
        break;
    case 61:
        m_log.Write(LOG_CONFIGPORT_COMMANDS, "CFG ConfigPort(61) - Probe ON");
        m_pmac.SendCode(CODE_PROBE_ON);
        break;
    case 70: {
        m_log.Write(LOG_CONFIGPORT_COMMANDS, "CFG ConfigPort(70) - Scanning Mode Off");
        {
            CSingleLock lock(&m_queue.Lock(), true);
            // The flag changes at once, while the record below may still wait in the queue.
            m_state.scanning = false;
        }
        m_pmac.AppendCmdRecord(CODE_SCANNING_OFF, 0.0);
        break;
    }
    case 71: {
        m_log.Write(LOG_CONFIGPORT_COMMANDS, "CFG ConfigPort(71) - Scanning Mode On");
        {
            CSingleLock lock(&m_queue.Lock(), true);
            m_state.scanning = true;
        }
        m_pmac.AppendCmdRecord(CODE_SCANNING_ON, 0.0);
        break;
    }
    default: break;
    }
}

// Every latched point is delivered: limiting them is the command-queue builds' way under DCC.
void CStageraClientCtrl::ReqPts(short) {}

double CStageraClientCtrl::GetTraverseSpeed() { return m_device->GetVariableDouble('P', 190, -1.0); }

double CStageraClientCtrl::GetProbingSpeed() { return m_device->GetVariableDouble('P', 191, -1.0); }

void CStageraClientCtrl::SetProbingSpeed(double speed) {
    // Queued, so under DCC the moves already waiting still run at the old speed.
    m_pmac.AppendRecord(CODE_PROBING_SPEED, 0.0, FormatString("Q1=%lf", speed), 0.0);
}

void CStageraClientCtrl::SetTraverseSpeed(double speed) {
    // Zero and above are queued as a traverse speed. A negative value selects another variable and
    // goes at once with its sign turned: -50 sends "P127=50.000000".
    if (speed >= 0) m_pmac.AppendRecord(CODE_TRAVERSE_SPEED, 0.0, FormatString("Q1=%lf", speed), 0.0);
    else m_device->SendCommand(FormatString("P127=%lf", -speed));
}

void CStageraClientCtrl::AbortProgram() {
    ForgetMeasureDirections();
    // Comes before the abort record is added, which would otherwise be emptied with the rest.
    m_pmac.Empty();
    {
        CSingleLock lock(&m_queue.Lock(), true);
        // SendNextRecord sends nothing while this is set, so an abort during a hold would stay in
        // the queue.
        m_state.waitingForRelease = false;
        m_state.inPositionReached = false;
        m_state.motionHeld = false;
    }
    m_pmac.AddHeadCmdRecord(CODE_ABORT, 0.0);
}

void CStageraClientCtrl::MasterReset() {
    ForgetMeasureDirections();
    m_pmac.Empty();
    // Sent directly, so unlike the abort it does not wait for the controller to be clear to send.
    m_pmac.SendCode(CODE_MASTER_RESET);
    CSingleLock lock(&m_queue.Lock(), true);
    m_state.waitingForRelease = false;
    m_state.inPositionReached = false;
    m_state.motionHeld = false;
}

// Goes in front of the waiting records and, not being a move, does not need DCC mode. It still
// waits for clear to send and for the release of a held move.
void CStageraClientCtrl::MotorsOn() { m_pmac.AddHeadCmdRecord(CODE_MOTORS_ON, 0.0); }

void CStageraClientCtrl::MotorsOff() {
    {
        CSingleLock lock(&m_queue.Lock(), true);
        m_state.motionHeld = false;
    }
    m_pmac.AddHeadCmdRecord(CODE_MOTORS_OFF, 0.0);
}

void CStageraClientCtrl::GoHome() {
    ForgetMeasureDirections();
    // The queue is not emptied: records already waiting follow after the homing command.
    m_pmac.AddHeadCmdRecord(CODE_HOME, 0.0);
}

double CStageraClientCtrl::GetSoftLimits(short code) {
    switch (code) {
    case 9: {
        CSingleLock lock(&m_queue.Lock(), true);
        // The sense is inverted: 0 means in position, 1 means not there yet.
        return m_state.status.Bit(PMAC_DCC_IN_POSITION) ? 0.0 : 1.0;
    }
    case 10: {
        CSingleLock lock(&m_queue.Lock(), true);
        // All four axes are latched under one lock, so the later calls with codes 11 to 14 read
        // parts of the same position even if the machine has moved on.
        m_state.capturedX = m_state.x;
        m_state.capturedY = m_state.y;
        m_state.capturedZ = m_state.z;
        m_state.capturedR = m_state.r;
        return 1.0;
    }
    case 11:
    case 12:
    case 13:
    case 14: {
        CSingleLock lock(&m_queue.Lock(), true);
        const double captured[] = {m_state.capturedX, m_state.capturedY, m_state.capturedZ, m_state.capturedR};
        // Code 13, for example, gives index 2, the captured Z.
        return captured[code - 11];
    }
    case 50: {
        m_log.Write(LOG_CONFIGPORT_COMMANDS, "CFG GetSoftLimits(50) - GetCurrentSpeed");
        CSingleLock lock(&m_queue.Lock(), true);
        // Gives 100, 101 or 102 for speed index 0, 1 or 2.
        return 100.0 + m_state.speedIndex;
    }
    case kConfigPortHoldMotion: {
        CSingleLock lock(&m_queue.Lock(), true);
        return m_state.motionHeld ? 1.0 : 0.0;
    }
    case 60: {
        m_log.Write(LOG_CONFIGPORT_COMMANDS, "CFG GetSoftLimits(60) - GetPmacCodeVersion");
        CString reply;
        m_device->SendCommand("P9", &reply);
        const double version = std::atof(reply.c_str());
        // A reply of "10250" gives 10250. An empty reply reads as 0, falls below the minimum and
        // gives 1.0, the same answer as an unknown code.
        return version >= kMinimumProgramVersion ? version : 1.0;
    }
    default: return kUnknownCode;
    }
}

// A release that comes before the held move's tag is reported changes nothing, and the host is not
// told; it has to call again.
void CStageraClientCtrl::ReleaseHold() { m_pmac.ReleaseHold(); }

void CStageraClientCtrl::SetInPosZoneSize(double size) {
    CSingleLock lock(&m_queue.Lock(), true);
    m_state.inPosZone = size;
}

short CStageraClientCtrl::InterfaceType() { return kInterfaceClientLibrary; }

void CStageraClientCtrl::SetFontName(const CString& face) {
    CStageraCtrl::SetFontName(face);
    // A new font leaves the face text as it was, so the comparison in OnTimer would not cause a
    // redraw.
    if (IsWindow()) Invalidate();
}

// The service windows.

void CStageraClientCtrl::ShowContextMenu(CPoint at) {
    CMenu menu;
    if (!menu.LoadMenu(kContextMenuId)) return;
    // The control is the popup's owner, so the chosen item comes back as a command through the
    // message map.
    if (CMenu* popup = menu.GetSubMenu(0)) popup->TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON, at.x, at.y, this);
}

void CStageraClientCtrl::OnLButtonDblClk(UINT, CPoint) { ToggleStatusWindow(); }

void CStageraClientCtrl::ToggleStatusWindow() {
    if (m_statusWnd) {
        m_statusWnd->DestroyWindow();
        m_statusWnd.reset();
        return;
    }
    auto wnd = std::make_unique<CStageraStatusWnd>();
    // Kept only when the window was really created, because OnTimer updates whatever m_statusWnd
    // holds. Otherwise the object is freed here.
    if (wnd->CreateStatusWindow()) m_statusWnd = std::move(wnd);
}

void CStageraClientCtrl::ShowCommandWindow() {
    // The event timer is left running, so points and positions still reach the host while this
    // dialog is open.
    CPmacCommandDlg dlg(*m_device, m_joystick, this);
    dlg.DoModal();
}

void CStageraClientCtrl::OnAboutBox() {
    CStageraAboutDlg dlg(*m_device, this);
    dlg.DoModal();
}

INT_PTR CStageraClientCtrl::ShowPropertyPage() {
    // Declared before the sheet, which refers to it by pointer, so that it is destroyed after the
    // sheet.
    clientlib::CStageraPropPage page;
    CPropertySheet sheet("Stagera Property Page", this);
    sheet.AddPage(&page);
    return sheet.DoModal();
}
