/*
 * Turns the table control's method calls into handshake and command pairs on the queue in m_state,
 * and turns the status that the link stores there back into events. Creating the window opens the
 * link; destroying it first asks for the motors to go off and then closes the link. The timer
 * copies the stored status under statusLock and fires events from the copy, while errors, keys and
 * arrivals come in as posted messages. Where the queue lock and statusLock are held together, the
 * queue lock is taken first, and new code must keep that order.
 */
#include "queuectrl.h"
#include <algorithm>
#include <cmath>
#include "controls/stagera/linkstate.h"
#include "controls/stagera/stageraids.h"
#include "controls/stagera/tablepoint.h"
#include "framework/core/clock.h"
#include "framework/core/stringtable.h"
#include "framework/core/trace.h"
#include "framework/gui/dc.h"
#include "framework/gui/gdiobjects.h"
#include "framework/gui/propertysheet.h"
#include "platform/pmac/protocol/commandcodes.h"
#include "platform/pmac/protocol/reportline.h"
#include "programdownload.h"
#include "queueaboutdlg.h"
#include "queuemessages.h"
#include "queueresources.h"
#include "queuestrings.h"
#include "stagerapage.h"
#include "statuswnd.h"

IMPLEMENT_DYNAMIC(CQueueCtrl, CWnd)

BEGIN_MESSAGE_MAP(CQueueCtrl, CWnd)
    ON_MESSAGE(WM_QUEUE_MP_MISSED, OnMissed)
    ON_MESSAGE(WM_QUEUE_TRIP, OnTrip)
    ON_MESSAGE(WM_QUEUE_LIMITS, OnLimits)
    ON_MESSAGE(WM_QUEUE_GENERAL, OnGeneral)
    ON_MESSAGE(WM_QUEUE_MOTORS_OFF, OnMotorsOff)
    ON_MESSAGE(WM_QUEUE_IN_POSITION, OnInPosition)
    ON_MESSAGE(WM_QUEUE_KEY, OnKey)
    ON_MESSAGE(WM_QUEUE_STATUS_CHANGED, OnStatusChanged)
    ON_MESSAGE(WM_STAGERA_LINK, OnLinkChanged)
END_MESSAGE_MAP()

namespace {
constexpr UINT_PTR kEventTimer = 1;
constexpr UINT kEventPeriodMs = 200;
constexpr DWORD kSoftLimitWaitMs = 5000;
constexpr std::int64_t kMotorsOffWaitMs = 2000;
constexpr int kMotorsOffReports = 25;
constexpr const char* kMotorsOffHandshake = "3.5";
constexpr const char* kMotorsOffCommand = "p+*WL$1400,$130";

// The prefix holds class, report sign and gate. With "m+d" and 1, 2, 3, 7 the line starts
// "m+dQ1=1.000000Q2=2.000000Q3=3.000000Q5=7.000000". The code follows "$1" as two hex digits, so a
// code of 10 is written "0A".
CString MoveLine(const char* prefix, double x, double y, double z, double rec, int code) {
    return FormatString("%sQ1=%lfQ2=%lfQ3=%lfQ5=%lfWL$1400,$1%02X", prefix, x, y, z, rec, code);
}
}  // namespace

CQueueCtrl::CQueueCtrl(const OrnControlSite* site, const CQueueBuild& build) : CStageraCtrl(site), m_build(build) {}

CQueueCtrl::~CQueueCtrl() {
    if (m_statusWnd && m_statusWnd->IsWindow()) m_statusWnd->DestroyWindow();
}

BOOL CQueueCtrl::CreateControlWindow() {
    if (!Create(nullptr, AfxLoadString(m_build.resourceBase + kBuildTypeName).c_str(), WS_CHILD,
                CRect(0, 0, 400, 24), nullptr, 0))
        return FALSE;
    SetControlWidget(GetSafeHwnd());
    return TRUE;
}

int CQueueCtrl::OnCreate(LPCREATESTRUCT lpCreateStruct) {
    if (CWnd::OnCreate(lpCreateStruct) == -1) return -1;
    ClearLatches();
    // Answering -1 makes the window creation fail, which is how a link that does not open reaches
    // the caller of CreateControlWindow as FALSE.
    return OpenLink() ? 0 : -1;
}

void CQueueCtrl::OnDestroy() {
    // This must come before CloseLink: the link takes the command from the queue and brings the
    // reports that the wait depends on.
    MotorsOffForClosing();
    CloseLink();
    CWnd::OnDestroy();
}

// Closing stops the machine, as the client-library build does: the motors go off ahead of everything
// queued, and the link closes once the controller reports them off (or the wait runs out). A report
// with an error empties the queue, so the command goes in again while it is not queued.
void CQueueCtrl::MotorsOffForClosing() {
    // With a lost link no report would arrive, and the wait would only delay the closing.
    if (m_linkLost) return;
    const std::int64_t deadline = CClock::NowMs() + kMotorsOffWaitMs;
    for (int report = 0; report < kMotorsOffReports; ++report) {
        // The count is read before the flag is tested and the command queued, so a report that
        // comes in meanwhile ends the wait below at once instead of being missed.
        const std::uint64_t reports = m_state.statusReply.Arrivals();
        if (!IsMotorOn()) break;
        {
            CSingleLock lock(&m_state.queue.Lock(), true);
            const std::vector<CString> queued = m_state.QueuedTexts();
            if (std::find(queued.begin(), queued.end(), kMotorsOffCommand) == queued.end()) {
                // Both lines go to the head, so they are queued in reverse: the handshake, put in
                // last, stands in front of its command.
                m_state.QueueAtHead(kMotorsOffCommand);
                m_state.QueueAtHead(HandshakeLine(kMotorsOffHandshake));
            }
        }
        const std::int64_t left = deadline - CClock::NowMs();
        // Each pass waits for one report, with no more than what is left of the 2000 ms: after
        // 1500 ms the next wait gets at most 500. The loop ends after 25 reports even if time
        // remains.
        if (left <= 0 || !m_state.statusReply.WaitAfter(reports, DWORD(left))) break;
    }
}

void CQueueCtrl::ClearLatches() {
    for (bool& latch : m_latches) latch = false;
}

void CQueueCtrl::StartEventTimer() { SetTimer(kEventTimer, kEventPeriodMs); }

void CQueueCtrl::KillEventTimer() { KillTimer(kEventTimer); }

// Event delivery.

void CQueueCtrl::OnTimer(UINT_PTR nIDEvent) {
    if (nIDEvent != kEventTimer) {
        CWnd::OnTimer(nIDEvent);
        return;
    }
    // Stopped while events are delivered, so that a host handler that runs a message loop does not
    // get a second tick inside the first. It starts again below only if the window still exists
    // after the handlers have run.
    KillEventTimer();
    std::unique_ptr<CTablePoint> point;
    {
        CSingleLock lock(&m_state.statusLock, true);
        for (int i = 0; i < 5; ++i) m_position[i] = m_state.values[i];
        m_homed = m_state.Flag(QF_HOMED);
        m_ready = m_state.Flag(QF_READY_FOR_MSG);
        m_motors = m_state.Flag(QF_MOTORS_ON);
        // Motors off cancels a DCC request. Without a request one waiting point goes out per tick,
        // so ten points take about two seconds. With one, the count set by ReqPts is used up:
        // ReqPts(3) lets three points out over three ticks, then the rest wait.
        if (!m_motors) m_dccRequested = 0;
        if (!m_dccRequested) m_pointsToDeliver = 1;
        // Points go out in the order they were taken.
        if (m_pointsToDeliver >= 1 && !m_state.points.IsEmpty()) {
            // The record now belongs to point, which deletes it after the event. The event itself
            // is fired after the lock is released, so a slow handler does not hold up the link.
            point.reset(m_state.points.RecordAt<CTablePoint>(0));
            m_state.points.RemoveAt(0);
            --m_pointsToDeliver;
        }
    }
    if (point)
        FirePoint(*point);
    FireDROUpdate(m_position[0], m_position[1], m_position[2], m_position[3]);
    if (IsWindow()) {
        Invalidate();
        StartEventTimer();
    }
}

CString CQueueCtrl::FaceText() const {
    // The whole part of the tag is shown as F and its thousandths as S: a tag of 12.345 gives F 12
    // and S 345.
    const double tag = m_position[4];
    const double feature = std::floor(tag);
    bool hold;
    {
        CSingleLock lock(&m_state.statusLock, true);
        hold = m_state.hold;
    }
    return FormatString("F:%3.0lf S:%4.0lf <%s> <%s> <%s> <%s> X:%5.3lf Y:%5.3lf Z:%5.3lf A:%5.3lf", feature,
                        (tag - feature) * 1000, m_ready ? " " : "P", m_homed ? "H" : " ", m_motors ? "M" : " ",
                        hold ? "W" : " ", m_position[0], m_position[1], m_position[2], m_position[3]);
}

void CQueueCtrl::OnPaint() {
    CFont font;  // outlives the context it is selected into
    CPaintDC dc(this);
    CRect rect;
    GetClientRect(&rect);
    dc.FillSolidRect(&rect, m_backColor);
    // The size is in tenths of a point, so 90 is a 9 point font. With no font name, or when the
    // font cannot be made, the context keeps its own font.
    if (!m_fontName.IsEmpty() && font.CreatePointFont(90, m_fontName.c_str(), &dc)) dc.SelectObject(&font);
    dc.SetTextColor(m_foreColor);
    dc.DrawText(FaceText(), &rect, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
}

void CQueueCtrl::SetFontName(const CString& face) {
    CStageraCtrl::SetFontName(face);
    if (IsWindow()) Invalidate();
}

// Lets each kind of error through once. Later messages for the same latch are dropped until
// ClearLatches runs, so an error flag that stays set over many reports gives one event and not a
// stream of them.
void CQueueCtrl::FireLatched(int latch, short code, LPARAM lParam) {
    if (m_latches[latch]) return;
    // Set before the event is fired, so a handler that runs a message loop cannot cause the same
    // event again.
    m_latches[latch] = true;
    FireDCCError(code, ParamToTag(lParam));
}

LRESULT CQueueCtrl::OnMissed(WPARAM, LPARAM lParam) {
    FireLatched(0, kDccErrorMissed, lParam);
    return 0;
}

LRESULT CQueueCtrl::OnTrip(WPARAM, LPARAM lParam) {
    TRACE("Upper Unexpected Error: %ld %lf\n", long(std::lround(ParamToTag(lParam) * 1e7)), ParamToTag(lParam));
    FireLatched(1, kDccErrorUnexpectedTrip, lParam);
    return 0;
}

LRESULT CQueueCtrl::OnLimits(WPARAM, LPARAM lParam) {
    FireLatched(2, kDccErrorOutOfLimits, lParam);
    return 0;
}

LRESULT CQueueCtrl::OnGeneral(WPARAM, LPARAM lParam) {
    FireLatched(3, kDccErrorGeneral, lParam);
    return 0;
}

LRESULT CQueueCtrl::OnMotorsOff(WPARAM, LPARAM lParam) {
    // Uses the same latch as the general error: whichever of the two comes first keeps the other
    // quiet until the latches are cleared.
    FireLatched(3, kDccErrorMotorsOff, lParam);
    return 0;
}

LRESULT CQueueCtrl::OnInPosition(WPARAM, LPARAM) {
    bool fire = false;
    double rec = 0, hold = 0;
    {
        CSingleLock lock(&m_state.statusLock, true);
        // The message was posted earlier, and a release or an abort may have removed the record or
        // the hold since, so both are tested again. The values are copied because the host may
        // call ReleaseHold from the event, which deletes the record.
        if (const CInPosTag* head = m_state.inPos.Head(); head && m_state.hold) {
            fire = true;
            rec = head->rec;
            hold = head->hold;
        }
    }
    if (fire) FireInPosition(m_position[0], m_position[1], m_position[2], m_position[3], rec, hold);
    return 0;
}

LRESULT CQueueCtrl::OnKey(WPARAM, LPARAM lParam) {
    FireDCCKeyPressed(short(lParam));
    return 0;
}

LRESULT CQueueCtrl::OnStatusChanged(WPARAM, LPARAM) {
    // When the window has gone, clearing statusShown stops the link from posting further updates.
    if (m_statusWnd && m_statusWnd->IsWindow()) m_statusWnd->Invalidate();
    else m_state.statusShown = false;
    return 0;
}

LRESULT CQueueCtrl::OnLinkChanged(WPARAM lost, LPARAM) {
    // Remembered as well as reported, because MotorsOffForClosing skips its wait when the link is
    // lost.
    m_linkLost = lost != 0;
    FireLinkChanged(lost != 0, AfxLoadString(m_build.resourceBase + kBuildTypeName));
    return 0;
}

// The status window, the property page and the about box.

void CQueueCtrl::OnLButtonDblClk(UINT, CPoint) { ToggleStatusWindow(); }

void CQueueCtrl::ToggleStatusWindow() {
    // A window the user closed from its frame counts as closed.
    const bool open = m_statusWnd && m_statusWnd->IsWindow();
    if (open) m_statusWnd->DestroyWindow();
    m_statusWnd.reset();
    m_state.statusShown = false;
    if (open) return;
    m_statusWnd = std::make_unique<CPmacStatusWnd>(m_state);
    if (!m_statusWnd->CreateStatusWindow()) m_statusWnd.reset();
    // Set only once the window exists, since the link posts a message for each status report while
    // this is true.
    m_state.statusShown = m_statusWnd != nullptr;
}

INT_PTR CQueueCtrl::ShowPropertyPage() {
    CStageraPropPage page(*this);
    CPropertySheet sheet(AfxLoadString(IDS_QUEUE_PAGE_CAPTION).c_str(), this);
    sheet.AddPage(&page);
    return sheet.DoModal();
}

void CQueueCtrl::DownloadCode() {
    QueueProgramDownload(m_state, CProgramFileSetting().GetPath(), m_build.programLineLimit);
}

void CQueueCtrl::OnAboutBox() {
    CQueueAboutDlg dlg(m_build, this);
    dlg.DoModal();
}

// The automation methods.

void CQueueCtrl::QueueCommand(const char* handshake, const CString& command) {
    CSingleLock lock(&m_state.queue.Lock(), true);
    m_state.Queue(HandshakeLine(handshake));
    m_state.Queue(command);
}

void CQueueCtrl::AbsoluteMove(double x, double y, double z, double rec) {
    QueueCommand("1.0", MoveLine("m+d", x, y, z, rec, PMAC_CMD_MOVE));
}

void CQueueCtrl::MeasurementMove(double x, double y, double z, double rec) {
    QueueCommand("4.0", MoveLine("m+d", x, y, z, rec, PMAC_CMD_MEASURE));
}

void CQueueCtrl::AbsoluteBlendMove(double x, double y, double z, double rec) {
    QueueCommand("5.0", MoveLine("m+d", x, y, z, rec, PMAC_CMD_BLEND_MOVE));
}

// Class 'h' instead of 'm' makes the link start a hold when it writes the line. The queue lock is
// kept until the record is appended; otherwise the link could take up the move before its
// in-position record exists. QueueCommand takes the same lock again, so the lock must allow
// nesting within a thread.
void CQueueCtrl::QueueMoveHold(const char* handshake, double x, double y, double z, double rec, double hold) {
    CSingleLock queueLock(&m_state.queue.Lock(), true);
    QueueCommand(handshake, MoveLine("h+d", x, y, z, rec, PMAC_CMD_MOVE));
    CSingleLock statusLock(&m_state.statusLock, true);
    m_state.inPos.Append(new CInPosTag(x, y, z, rec, hold));
}

void CQueueCtrl::AbsoluteMoveHold(double x, double y, double z, double rec, double hold) {
    QueueMoveHold("1.0", x, y, z, rec, hold);
}

void CQueueCtrl::AbsoluteBlendMoveHold(double x, double y, double z, double rec, double hold) {
    QueueMoveHold("5.0", x, y, z, rec, hold);
}

void CQueueCtrl::AbsoluteRotaryMove(double r) {
    QueueCommand("9.0", FormatString("m+dQ1=0.0Q2=0.0Q3=0.0Q4=%lfQ5=0.0wl$1400,$114", r));
}

void CQueueCtrl::ModeDCC() {
    QueueCommand("2.0", "m+*WL$1400,$122");
    // From here on points stay in the list until the host asks for them with ReqPts. The timer
    // drops the request again whenever it finds the motors off.
    m_dccRequested = 1;
    m_pointsToDeliver = 0;
}

void CQueueCtrl::ModeJOY() {
    QueueCommand("3.1", "m+*WL$1400,$121");
    m_dccRequested = 0;
}

// The queue and the in-position list switch together under both locks. Switching one alone would
// let the records get out of step with the moves they belong to.
void CQueueCtrl::BufferInsertModeOn() {
    CSingleLock queueLock(&m_state.queue.Lock(), true);
    CSingleLock statusLock(&m_state.statusLock, true);
    m_state.queue.InsertModeOn();
    m_state.inPos.InsertModeOn();
}

void CQueueCtrl::BufferInsertModeOff() {
    CSingleLock queueLock(&m_state.queue.Lock(), true);
    CSingleLock statusLock(&m_state.statusLock, true);
    m_state.queue.InsertModeOff();
    m_state.inPos.InsertModeOff();
}

// Sends real moves: to the origin, to Z 10 and back, tagged 1 to 3, between a change to DCC mode
// and a return to joystick mode.
void CQueueCtrl::Test3() {
    ModeDCC();
    AbsoluteMove(0, 0, 0, 1.0);
    AbsoluteMove(0, 0, 10.0, 2.0);
    AbsoluteMove(0, 0, 0, 3.0);
    ModeJOY();
}

void CQueueCtrl::SetDelay(short delay) { m_pollingDelay = delay; }

void CQueueCtrl::SetPCSAxis(double a1, double a2, double a3, double a4, double a5, double a6, double a7, double a8,
                            double a9) {
    QueueCommand("5.0", FormatString("m+*Q1=%lfQ2=%lfQ3=%lfQ4=%lfQ5=%lfQ6=%lfQ7=%lfQ8=%lfQ9=%lfWL$1400,$123", a1, a2,
                                     a3, a4, a5, a6, a7, a8, a9));
}

// The controller moves in machine coordinates: no build sends the part system's origin.
void CQueueCtrl::SetPCSOrigin(double, double, double) {}

// Answers from the last stored status report and does not ask the controller. It also refreshes
// the display copy, so the control's face may change before the next tick.
bool CQueueCtrl::IsMotorOn() {
    CSingleLock lock(&m_state.statusLock, true);
    m_motors = m_state.Flag(QF_MOTORS_ON);
    return m_motors != 0;
}

bool CQueueCtrl::IsHomed() {
    CSingleLock lock(&m_state.statusLock, true);
    m_homed = m_state.Flag(QF_HOMED);
    return m_homed != 0;
}

short CQueueCtrl::IsDCC() {
    CSingleLock lock(&m_state.statusLock, true);
    return m_state.Flag(QF_DCC_MODE) ? 1 : 0;
}

// The two hold codes stop or resume the move under way, 5 writes the queued lines to the trace,
// and other codes do nothing.
void CQueueCtrl::ConfigPort(short code) {
    if (code == kConfigPortHoldMotion || code == kConfigPortContinueMotion) {
        HoldMotion(code == kConfigPortHoldMotion);
        return;
    }
    if (code != 5) return;
    CSingleLock lock(&m_state.queue.Lock(), true);
    TRACE("\n\n********** Command Queue Dump **********\n");
    for (const CString& text : m_state.QueuedTexts()) TRACE("Command: <%s>\n", text.c_str());
    TRACE("********** Dump End **********\n\n");
}

// The line goes ahead of everything queued and needs no gate: the machine is moving when it is sent.
void CQueueCtrl::HoldMotion(bool hold) {
    // Changes as soon as the line is queued, so MotionHeldAnswer gives the new state before the
    // controller has received it.
    m_motionHeld = hold;
    m_state.QueueAtHead(hold ? "p-^M97=1" : "p-^M97=0");
}

// Replaces the count and does not add to it: ReqPts(2) while three are outstanding leaves two.
// Without a DCC request the next tick sets the count back to 1.
void CQueueCtrl::ReqPts(short count) { m_pointsToDeliver = count; }

double CQueueCtrl::GetTraverseSpeed() {
    CSingleLock lock(&m_state.statusLock, true);
    return m_state.settings[kSettingTraverseSpeed];
}

double CQueueCtrl::GetProbingSpeed() {
    CSingleLock lock(&m_state.statusLock, true);
    return m_state.settings[kSettingProbingSpeed];
}

void CQueueCtrl::SetProbingSpeed(double speed) {
    // The command takes two values. Q1 is given as P190 instead of a number, so only Q2 carries a
    // speed from here; SetTraverseSpeed does the reverse with P191.
    QueueCommand("7.0", FormatString("m+*Q1=P190Q2=%lfWL$1400,$120", speed));
    CSingleLock lock(&m_state.statusLock, true);
    // Stored at once, so GetProbingSpeed answers the new speed while the command is still queued.
    // The next settings report overwrites it with the controller's value.
    m_state.settings[kSettingProbingSpeed] = speed;
}

// A negative speed carries the joystick back-off distance; it is queued like any other.
void CQueueCtrl::SetTraverseSpeed(double speed) {
    QueueCommand("10.0", FormatString("m+*Q1=%lfQ2=P191WL$1400,$120", speed));
    CSingleLock lock(&m_state.statusLock, true);
    m_state.settings[kSettingTraverseSpeed] = speed;
}

// The queue lock is held to the end, so the link cannot take up the new command while points,
// records and the hold of the abandoned queue are still in place. Emptying comes first, or the
// command would be thrown out with the rest.
void CQueueCtrl::AbandonQueue(const char* handshake, const char* command) {
    CSingleLock queueLock(&m_state.queue.Lock(), true);
    m_state.queue.Empty();
    QueueCommand(handshake, command);
    CSingleLock statusLock(&m_state.statusLock, true);
    m_state.DeletePoints();
    m_dccRequested = 0;
    // The in-position records go with the queue: a record left behind would hold every later move.
    m_state.inPos.Empty();
    m_state.hold = false;
    m_motionHeld = false;
}

void CQueueCtrl::AbortProgram() { AbandonQueue("3.2", "p+*WL$1400,$12E"); }

void CQueueCtrl::MasterReset() {
    TRACE("MasterReset\n");
    AbandonQueue("3.3", "p+*WL$1400,$12D");
    // Lets each error be reported again. AbortProgram leaves the latches set, so errors already
    // reported stay quiet after an abort.
    ClearLatches();
}

void CQueueCtrl::MotorsOn() { QueueCommand("3.4", "p+*WL$1400,$12F"); }

// Queued in turn behind what is already waiting, unlike the closing sequence, which puts the same
// two lines at the head.
void CQueueCtrl::MotorsOff() {
    m_motionHeld = false;
    QueueCommand(kMotorsOffHandshake, kMotorsOffCommand);
}

void CQueueCtrl::GoHome() { QueueCommand("3.6", "m+*WL$1400,$131"); }

double CQueueCtrl::AskSoftLimit(short code) {
    // Read before the request is queued, so an answer that arrives before the wait begins still
    // counts. The wait blocks the calling thread for up to five seconds.
    const std::uint64_t answers = m_state.softLimitReply.Arrivals();
    m_state.QueueAtHead(kAskSoftLimits);
    m_state.softLimitReply.WaitAfter(answers, kSoftLimitWaitMs);
    CSingleLock lock(&m_state.statusLock, true);
    return m_state.softLimits[code];
}

void CQueueCtrl::StoredPosition(double (&position)[4]) const {
    CSingleLock lock(&m_state.statusLock, true);
    for (int i = 0; i < 4; ++i) position[i] = m_state.values[i];
}

// Does nothing until the head record has fired, so a release that comes too early cannot cancel a
// hold whose move has not arrived. Afterwards the record is deleted and the link may take up the
// queued moves again.
void CQueueCtrl::ReleaseHold() {
    CSingleLock lock(&m_state.statusLock, true);
    const CInPosTag* head = m_state.inPos.Head();
    if (!head || !head->fired) return;
    m_state.inPos.DeleteHead();
    m_state.hold = false;
}

// The zone of these builds' in-position records is fixed; only the client-library build lets it be set.
void CQueueCtrl::SetInPosZoneSize(double) {}

short CQueueCtrl::InterfaceType() { return kInterfaceCommandQueue; }
