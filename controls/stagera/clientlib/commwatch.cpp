/*
 * Runs the controller through a repeating cycle of request, ready check and read, and spreads each
 * decoded snapshot over the shared table state. ThreadFunc loops on TurnAndWatch, which reports
 * the link around Turn; the third step of Turn goes through ReadStatus to HandleReply. The table
 * state is touched under the queue's lock, while operator messages have a mutex of their own, so
 * that the window can fetch and answer one while the thread waits. CancelOperatorWaits has to come
 * before Stop, or the thread could still be waiting for an OK when it should end.
 */
#include "commwatch.h"
#include <cmath>
#include <cstdlib>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>
#include "controls/stagera/commandqueue.h"
#include "controls/stagera/tablepoint.h"
#include "controls/stagera/stageraids.h"
#include "framework/core/trace.h"
#include "framework/gui/msgbox.h"
#include "framework/gui/wnd.h"
#include "platform/pmac/protocol/statusreply.h"
#include "commlog.h"
#include "joystickstate.h"
#include "pmacdevice.h"
#include "pmacqueue.h"
#include "tablestate.h"

namespace {
constexpr int kShortReply = 25;
constexpr int kPendingReads = 3;
constexpr int kMinimumReply = 50;
// Applied to the thread's own id, which on Linux lowers this thread alone and not the whole
// process.
constexpr int kBelowNormalNice = 5;
constexpr int kEncoderReset = 55;

// Text that reads as a whole number; false for an empty or unreadable reply.
bool ReadInteger(const CString& text, long& value) {
    char* end = nullptr;
    // Reading stops at the first character that is no digit, so "0\r" gives 0 and counts as read.
    // Without any digit, end stays at the start of the text.
    value = std::strtol(text.c_str(), &end, 10);
    return end != text.c_str();
}

// Sets the flag under its lock and wakes whoever waits for it.
void Raise(std::mutex& mutex, std::condition_variable& cv, bool& flag) {
    {
        // Setting the flag under the mutex keeps a waiter from missing it between its test and its
        // sleep. The block ends before the wake-up, so the woken thread finds the mutex free.
        std::lock_guard lock(mutex);
        flag = true;
    }
    cv.notify_all();
}

// The comparison is exact, so the slightest change of an axis counts as something new and keeps
// the thread from resting.
bool SameReading(const CJoystickPosition& a, const CJoystickPosition& b) {
    return a.x == b.x && a.y == b.y && a.z == b.z && a.r == b.r && a.buttons == b.buttons;
}
}  // namespace

// Has to be constructed on the user-interface thread: its id is kept here, and AskOperator chooses
// by it between showing a box itself and going through the window.
CCommWatch::CCommWatch(CPmacDevice& device, CCommLog& log, CCommandQueue& queue, CTableState& state,
                       CPmacQueue& dispatch, CJoystickState& joystick, CWnd& window)
    : m_device(device),
      m_log(log),
      m_queue(queue),
      m_state(state),
      m_dispatch(dispatch),
      m_joystick(joystick),
      m_window(window),
      m_uiThread(std::this_thread::get_id()),
      m_link(&window) {
    m_device.SetActivityHook([this] { Stir(); });
}

CCommWatch::~CCommWatch() {
    // The waits are ended first, since a thread waiting for the operator does not look at the stop
    // request. The hook goes last because the thread itself still sends through the device until
    // it has stopped.
    CancelOperatorWaits();
    Stop();
    m_device.SetActivityHook(nullptr);
}

void CCommWatch::ThreadFunc() {
    ::setpriority(PRIO_PROCESS, id_t(::syscall(SYS_gettid)), kBelowNormalNice);
    while (!KillRequested()) {
        if (TurnAndWatch()) {
            // The handshake is back at 0 only after a whole cycle, so there is no rest between a
            // request and its read.
            if (m_handshake == 0) Pace();
            continue;
        }
        if (!m_link.WaitToRetry(KillEvent())) break;
        // A device that could not be opened when the window was made is opened once the controller is there.
        if (!m_device.IsOpen()) m_device.Open();
    }
}

bool CCommWatch::TurnAndWatch() {
    if (!Turn()) {
        // After a loss, an answered request or ready check is not enough to report the link as
        // back; HandleReply has to take in a readable snapshot first.
        m_snapshotTaken = false;
        m_link.Failed();
        return false;
    }
    // A link that was lost is back once a snapshot of the machine as it is now is in: the window reads
    // motors, home and mode as soon as it hears, and the snapshot before the loss is another machine's.
    if (!m_link.IsLost() || m_snapshotTaken) m_link.Answered();
    return true;
}

bool CCommWatch::Turn() {
    bool answered = true;
    switch (m_handshake) {
    case 0:
        {
            CSingleLock lock(&m_queue.Lock(), true);
            // Noted before the request goes out, so HandleReply can tell whether the speed was
            // changed while the snapshot was under way.
            m_speedChangesAtRequest = m_state.speedChanges;
        }
        answered = m_device.SendRoutine(kPmacStatusRequest);
        if (answered) m_handshake = 1;
        break;
    case 1: {
        CString reply;
        answered = m_device.SendRoutine(kPmacStatusHandshake, &reply);
        // A reply of 0 moves on to the read. Another number or an empty reply leaves the handshake
        // at 1, and the next turn asks again. No answer at all goes back to 0 and a fresh request.
        long value = 0;
        if (reply.IsEmpty()) m_log.Write(LOG_DCC_ERRORS, "ERR M752!=0: Wait for status to clear!");
        else if (ReadInteger(reply, value) && value == 0) m_handshake = 2;
        if (!answered) m_handshake = 0;
        break;
    }
    default:
        answered = ReadStatus();
        m_handshake = 0;
        break;
    }
    return answered;
}

bool CCommWatch::ReadStatus() {
    PollJoystick();
    CString reply;
    bool answered;
    {
        // Held over the read and the follow-up reads, so that no other thread's exchange comes
        // between the parts of one reply.
        CSingleLock exchange(&m_device.ExchangeLock(), true);
        answered = m_device.SendRoutine(kPmacStatusRead, &reply);
        m_log.Write(LOG_DCC_ERRORS, "STA Returned Value: " + reply);
        for (int i = 0; i < kPendingReads && answered && reply.GetLength() < kShortReply; ++i) m_device.GetBuffer(reply);
    }
    if (!answered) return false;
    const bool goodLength = reply.GetLength() == kPmacStatusReplyLength;
    // A reply of the wrong length counts as new even when it repeats, so the next cycle follows
    // without a rest.
    if (!goodLength || reply != m_lastReply) m_cycleNew = true;
    m_lastReply = reply;
    if (!goodLength) {
        m_log.Write(LOG_DCC_ERRORS,
                    FormatString("ERR Length Failed(I4=0): Check for 78, Length = %d", reply.GetLength()));
        CSingleLock lock(&m_queue.Lock(), true);
        ++m_state.badLengthCount;
    }
    // The second poll of the cycle catches presses made during the exchange. It still works with
    // the previous snapshot, as this one is taken in afterwards.
    PollJoystick();
    if (goodLength) HandleReply(reply);
    return true;
}

void CCommWatch::HandleReply(const CString& reply) {
    if (reply.GetLength() < kMinimumReply) return;
    CPmacStatus status;
    const bool readable = ParseStatusReply(reply, status);
    CSingleLock lock(&m_queue.Lock(), true);
    ++m_state.readCounter;
    if (!readable) {
        // A garbled snapshot is dropped: the last good one stands.
        ++m_state.badLengthCount;
        m_log.Write(LOG_DCC_ERRORS, "ERR Unreadable status reply: " + reply);
        return;
    }
    m_state.status.Set(status.status);
    m_state.x = status.x;
    m_state.y = status.y;
    m_state.z = status.z;
    m_state.r = status.r;
    m_state.tag = status.tag;
    m_snapshotTaken = true;
    m_log.Write(LOG_PMAC_STATUS, FormatString("STA Pmac Status information: 0x%X", unsigned(status.status)));
    if (m_log.Wants(LOG_LATCHED_POINTS))
        m_log.Write(LOG_LATCHED_POINTS, FormatString(status.Bit(PMAC_LATCHED_POINT)
                                                         ? "MP: x=%lf, y=%lf, z=%lf, rec=%lf  counter =%d"
                                                         : "POS x=%lf, y=%lf, z=%lf, rec=%lf  counter =%d",
                                                     status.x, status.y, status.z, status.tag, m_state.readCounter));

    // The controller still holds the point latched earlier: clear it again and do not take it twice.
    bool suppressed = false;
    // A point with tag 7 was added and the next snapshot still shows it: it is only cleared again.
    // A different tag, or no latched point, ends the comparison. Tag 0 never counts as a repeat.
    if (m_latched && status.Bit(PMAC_LATCHED_POINT) && status.tag != 0 && status.tag == m_latchedTag) {
        ClearLatch();
        suppressed = true;
    } else {
        m_latched = false;
    }
    // If the counter stood at 4 at the request and is 5 now, the snapshot may predate the change,
    // and the newer speed index is kept.
    if (m_state.speedChanges == m_speedChangesAtRequest)
        m_state.speedIndex = status.Bit(PMAC_SLOW_SPEED) ? 1 : status.Bit(PMAC_EXTRA_SLOW_SPEED) ? 2 : 0;

    if (status.Bit(PMAC_ENCODER_ERROR) || status.Bit(PMAC_PHASING_ERROR) || status.Bit(PMAC_AMPLIFIER_ERROR)) {
        // The operator's messages must not keep the queue locked while they wait.
        lock.Unlock();
        // The state may change while the operator reads. What follows works with the local
        // snapshot and reads the shared state afresh after locking again.
        ShowFaults(status);
        lock.Lock();
    }

    // At most one of the three errors is posted per snapshot, the trip before the limits before
    // the general one. A point latched in such a cycle is neither added nor cleared, so a later
    // cycle can still take it.
    bool errorCycle = true;
    if (status.Bit(PMAC_UNEXPECTED_TRIP)) m_window.PostMessage(WM_STAGERA_TRIP, 0, 1);
    else if (status.Bit(PMAC_EXCEEDS_SOFT_LIMITS)) m_window.PostMessage(WM_STAGERA_LIMITS, 0, 1);
    else if (status.Bit(PMAC_GENERAL_ERROR)) m_window.PostMessage(WM_STAGERA_GENERAL, 0, 1);
    else errorCycle = false;

    if (status.Bit(PMAC_LATCHED_POINT) && !errorCycle && !suppressed) {
        m_latched = true;
        m_latchedTag = status.tag;
        double i = m_state.approachI, j = m_state.approachJ, k = m_state.approachK;
        if (status.Bit(PMAC_DCC_MODE)) m_state.measureDirections.Take(status.tag, i, j, k);
        m_state.points.Add(new CTablePoint(status.x, status.y, status.z, status.r, kPointMeasured, status.tag, i, j, k));
        ClearLatch();
    }

    // The tag has to match first, so that standing near the target under an earlier record does
    // not count as arrival. Offsets of 3, 4 and 0 make a distance of 5, which a zone of 5 still
    // accepts; the rotary position plays no part.
    if (m_state.waitingForRelease && CPmacQueue::TagsMatch(status.tag, m_state.expectedTag)) {
        const double dx = status.x - m_state.holdX, dy = status.y - m_state.holdY, dz = status.z - m_state.holdZ;
        if (std::sqrt(dx * dx + dy * dy + dz * dz) <= m_state.inPosZone) m_state.inPositionReached = true;
    }

    // This reads the shared status and not the local copy, because ClearLatch takes the
    // clear-to-send bit out of the shared one. After a latch was cleared, no record goes out until
    // another snapshot grants it.
    if (m_state.status.Bit(PMAC_CLEAR_TO_SEND)) m_dispatch.SendNextRecord();
}

// Called without the queue's lock, since it may wait for the operator. An encoder error hides a
// phasing error, but an amplifier error gets its own message after either.
void CCommWatch::ShowFaults(const CPmacStatus& status) {
    if (status.Bit(PMAC_ENCODER_ERROR)) {
        AskOperator("Encoder Error on following axis: \n" + FaultAxes() + "\n\nHit OK to Reset the Controller!");
        if (!KillRequested()) m_device.SendCommand(FormatString("m759=%d", kEncoderReset));
    } else if (status.Bit(PMAC_PHASING_ERROR)) {
        AskOperator("The motors must be phased!\nPlease hit Emergency Stop on the joystick to phase the motors.\n"
                    "Remember the crankshaft must be removed to safely phase the motors!");
    }
    if (status.Bit(PMAC_AMPLIFIER_ERROR)) AskOperator("Amplifier Error on following axis: \n" + FaultAxes());
}

CString CCommWatch::FaultAxes() {
    CString reply;
    m_device.SendCommand("p662", &reply);
    // The reply is a sum of axis bits: 5 gives X and Z. An empty reply reads as 0 and names no
    // axis.
    const long axes = std::atol(reply.c_str());
    CString text;
    if (axes & 1) text += " X ";
    if (axes & 2) text += " Y ";
    if (axes & 4) text += " Z ";
    if (axes & 8) text += " R ";
    return text;
}

void CCommWatch::AskOperator(const CString& text) {
    constexpr UINT kType = MB_OK | MB_ICONSTOP | MB_SYSTEMMODAL;
    // The user-interface thread must not wait below: it is the one that would have to handle the
    // posted message.
    if (std::this_thread::get_id() == m_uiThread) {
        AfxMessageBox(text.c_str(), kType);
        return;
    }
    std::unique_lock lock(m_operatorMutex);
    if (m_operatorCancelled) return;
    m_operatorText = text;
    // Reset before the message is posted, so an OK that arrives before the wait begins is not
    // lost.
    m_operatorAnswered = false;
    // The window takes this mutex to fetch the text, so it is released before posting.
    lock.unlock();
    // Without a posted message no OK would come, so there is nothing to wait for.
    if (!m_window.PostMessage(WM_STAGERA_OPERATOR)) return;
    lock.lock();
    m_operatorCv.wait(lock, [this] { return m_operatorAnswered || m_operatorCancelled; });
}

CString CCommWatch::OperatorMessage() const {
    std::lock_guard lock(m_operatorMutex);
    return m_operatorText;
}

void CCommWatch::OperatorAnswered() { Raise(m_operatorMutex, m_operatorCv, m_operatorAnswered); }

void CCommWatch::CancelOperatorWaits() {
    Raise(m_operatorMutex, m_operatorCv, m_operatorCancelled);
    m_pace.End();
}

void CCommWatch::Stir() { m_pace.Stir(); }

void CCommWatch::Pace() {
    // Records still queued wait for a clear-to-send that only the next snapshots can bring.
    const bool busy = m_cycleNew || !m_queue.IsEmpty();
    // Cleared for the coming cycle after its value was used; a changed reply or joystick reading
    // sets it again.
    m_cycleNew = false;
    m_pace.Rest(busy, [this] { return KillRequested(); });
}

// The caller holds the queue's lock, as the shared status is changed here. Dropping clear-to-send
// locally holds back the next record until a new snapshot has come in.
void CCommWatch::ClearLatch() {
    m_log.Write(LOG_DOWNLOAD_TO_PMAC, "SNT ClearLatch: P723=0");
    m_device.Send("P723=0");
    m_state.status.ClearBit(PMAC_CLEAR_TO_SEND);
}

void CCommWatch::PollJoystick() {
    CJoystickPosition position;
    // Without a joystick there is nothing to read: no button acts and no deflection is sent.
    if (!ReadSimJoystick(position)) return;
    if (!SameReading(position, m_lastJoystick)) m_cycleNew = true;
    m_lastJoystick = position;
    CPmacFlags status;
    {
        // The status is copied, so that the commands below are sent without keeping the queue
        // locked.
        CSingleLock lock(&m_queue.Lock(), true);
        status = m_state.status;
    }
    // Each bit is tested by itself: a value of 5 acts for the first and the third button in one
    // poll.
    const DWORD pressed = m_joystick.Pressed(position.buttons);
    if (pressed & 1u) m_window.PostMessage(WM_STAGERA_KEY1, 0, 1);
    if (pressed & 2u) {
        CSingleLock lock(&m_queue.Lock(), true);
        // The position is the one of the last snapshot, and an intermediate point carries tag 0.
        m_state.points.Add(new CTablePoint(m_state.x, m_state.y, m_state.z, m_state.r, kPointIntermediate, 0.0,
                                           m_state.approachI, m_state.approachJ, m_state.approachK));
    }
    if (pressed & 4u) m_window.PostMessage(WM_STAGERA_KEY3, 0, 1);
    if (pressed & 8u) {
        // The next speed follows from the last snapshot: with neither slow bit set 2 is sent, from
        // slow 4, and from extra slow 0, so repeated presses go round.
        m_device.SendCommand(status.Bit(PMAC_SLOW_SPEED)         ? "M28=4"
                             : status.Bit(PMAC_EXTRA_SLOW_SPEED) ? "M28=0"
                                                                 : "M28=2");
    }
    if (pressed & 16u) m_dispatch.SendCode(status.Bit(PMAC_MOTORS_ON) ? CODE_MOTORS_OFF : CODE_MOTORS_ON);

    // Jogging from the command window writes P910 to P912 as well, so a deflection sent now would
    // overwrite the jog speeds.
    if (status.Bit(PMAC_DCC_MODE) || m_joystick.IsJogActive()) return;
    double counts[kJoystickAxes], d[kJoystickAxes];
    CJoystickState::Counts(position, counts);
    m_joystick.Deflection(counts, d);
    const CString line = FormatString("P910=%lfP911=%lfP912=%lfP913=%lf", d[0], d[1], d[2], d[3]);
    m_device.SendRoutine(line);
    m_log.Write(LOG_JOYSTICK_POLLS, "JOY " + line);
}
