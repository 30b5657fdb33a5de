/*
 * Builds command records and hands them to the controller one by one. The append methods queue a
 * record, log it and call NoteActivity; SendNextRecord takes the first record the present mode
 * allows, copies its code, tag and hold to the shared state, sends it and deletes it. A move with
 * hold then blocks sending until ReleaseHold matches the reported tag or other code clears
 * waitingForRelease. The queue's lock guards the shared state too.
 */
#include "pmacqueue.h"
#include <cmath>
#include <cstdlib>
#include "controls/stagera/commandqueue.h"
#include "platform/pmac/protocol/statusreply.h"
#include "commlog.h"
#include "pmacdevice.h"
#include "tablestate.h"

namespace {
constexpr int kCodeOffset = 256;
constexpr double kTagTolerance = 0.5e-6;

bool IsMove(double code) { return int(code) <= CODE_HOLD_MOVE; }

// The number after the name in the text: the longest run of "+-.0123456789" that follows it.
double NumberAfter(const CString& text, const char* name) {
    // The run ends at the next letter: in "Q1=1.500000Q2=2.000000" the name "Q1=" gives 1.5. A
    // name that is not in the text gives 0.
    int at = text.Find(name);
    if (at < 0) return 0.0;
    return std::atof(text.Mid(at + int(std::char_traits<char>::length(name))).SpanIncluding("+-.0123456789").c_str());
}
}  // namespace

CString CPmacQueue::CodeText(int code) {
    // CODE_HOLD_MOVE (28) becomes 18 + 256 and goes out as "M759=274.000000"; the record itself
    // keeps 28, by which SendNextRecord knows the hold.
    return FormatString("M759=%lf", double((code == CODE_HOLD_MOVE ? CODE_ABSOLUTE_MOVE : code) + kCodeOffset));
}

bool CPmacQueue::TagsMatch(double reported, double expected) { return std::fabs(reported - expected) <= kTagTolerance; }

void CPmacQueue::AppendRecord(int code, double value, const CString& assignments, double hold) {
    const CString text = assignments + " " + CodeText(code);
    m_queue.Append(new CDataCommand(code, value, text, hold));
    m_log.Write(LOG_APPENDED_RECORDS, "QUE AppendRecord: " + text);
    m_device.NoteActivity();
}

void CPmacQueue::AppendCmdRecord(int code, double value) {
    const CString text = CodeText(code);
    m_queue.Append(new CDataCommand(code, value, text));
    m_log.Write(LOG_APPENDED_RECORDS, "QUE AppendCmdRecord: " + text);
    m_device.NoteActivity();
}

void CPmacQueue::AddHeadCmdRecord(int code, double value) {
    const CString text = CodeText(code);
    m_queue.AddHead(new CDataCommand(code, value, text));
    m_log.Write(LOG_APPENDED_RECORDS, "QUE AddHeadCmdRecord: " + text);
    m_device.NoteActivity();
}

void CPmacQueue::SendCode(int code) { m_device.SendCommand(CodeText(code)); }

void CPmacQueue::Empty() {
    CSingleLock lock(&m_queue.Lock(), true);
    m_queue.Empty();
    m_state.points.DeleteAll();
}

void CPmacQueue::SendNextRecord() {
    CSingleLock lock(&m_queue.Lock(), true);
    if (m_queue.IsEmpty() || m_state.waitingForRelease) return;
    const bool dcc = m_state.status.Bit(PMAC_DCC_MODE);
    // A move waits at its place until DCC mode; the commands behind it (DCC mode itself among them) go on.
    int index = -1;
    for (int i = 0; i < m_queue.GetCount(); ++i) {
        // With DCC off and the queue holding codes 18, 34, 16, this picks 34 at index 1. Once the
        // status shows DCC mode, the move at index 0 goes next.
        if (dcc || !IsMove(m_queue.GetAt(i)->m_code)) {
            index = i;
            break;
        }
    }
    if (index < 0) return;
    CDataCommand* record = m_queue.GetAt(index);
    m_state.currentCode = record->m_code;
    m_state.currentTag = record->m_value;
    m_state.currentHold = record->m_hold;
    // DCC mode is already on, so the record is dropped unsent and clear to send stays set.
    if (int(record->m_code) == CODE_DCC_MODE && dcc) {
        m_queue.DeleteAt(index);
        return;
    }
    // Sent with the queue's lock held, so the order is queue lock first, exchange lock second.
    // Taking them the other way round elsewhere could deadlock.
    m_device.SendCommand(record->m_text);
    if (int(record->m_code) == CODE_HOLD_MOVE) {
        m_state.holdX = NumberAfter(record->m_text, "Q1=");
        m_state.holdY = NumberAfter(record->m_text, "Q2=");
        m_state.holdZ = NumberAfter(record->m_text, "Q3=");
        // The tag as the controller got it: six decimals.
        m_state.expectedTag = NumberAfter(record->m_text, "Q5=");
        m_state.waitingForRelease = true;
        m_state.inPositionPending = true;
    }
    // Cleared here without waiting for the controller, so the next record stays back until a
    // status read sets the bit again.
    m_state.status.ClearBit(PMAC_CLEAR_TO_SEND);
    m_queue.DeleteAt(index);
}

bool CPmacQueue::ReleaseHold() {
    CSingleLock lock(&m_queue.Lock(), true);
    if (!m_state.waitingForRelease || !TagsMatch(m_state.tag, m_state.expectedTag)) return false;
    m_state.waitingForRelease = false;
    m_state.inPositionReached = false;
    return true;
}
