/*
 * Runs the exchange with the head controller as a numbered state machine: even states have a
 * command to send, odd states wait for its answer. TakeCommand steps from even to odd, and OnReply
 * or OnReplyTimeout decides where to go next, so an undisturbed move passes through 0, 3, 4, 5 and
 * so on up to 11 and back to 0. With no request queued, only the status poll of states 0 and 1
 * runs. A status reply updates the shared head in whatever state it arrives.
 */
#include "headprotocol.h"
#include "framework/core/trace.h"
#include "framework/gui/msgbox.h"

namespace {
constexpr UINT kStop = MB_OK | MB_ICONSTOP;
}  // namespace

std::optional<CString> CHeadProtocol::TakeCommand() {
    switch (m_state) {
    case 0: {
        const std::optional<CHeadRequest> first = m_head.First();
        if (!first) {
            m_state = 1;
            return CString("S\r");
        }
        // Kept as a copy, so that the angles sent and the id completed at the end belong to the
        // same request even if the queue changes meanwhile.
        m_request = *first;
        m_state = 2;
        [[fallthrough]];
    }
    case 2: m_state = 3; return CString(m_reportedH ? "S\r" : "N\r");
    // One decimal goes out: 7.5 is sent as "A7.5" and, in state 6, -90 as "B-90.0", each closed by
    // a carriage return.
    case 4: m_state = 5; return FormatString("A%3.1lf\r", m_request.a);
    case 6: m_state = 7; return FormatString("B%3.1lf\r", m_request.b);
    case 8: m_state = 9; return CString("U\r");
    case 10: m_state = 11; return CString(m_reportedH ? "S\r" : "M\r");
    default: return std::nullopt;
    }
}

void CHeadProtocol::OnReply(const CString& reply) {
    CHeadStatus status;
    const EHeadReply kind = ClassifyHeadReply(reply, status);
    switch (kind) {
    case EHeadReply::Status:
        // An error letter restarts the sequence from any state; the request is still queued and is
        // taken again.
        if (ApplyStatus(status)) m_state = 0;
        else OnStatusInState(status);
        return;
    case EHeadReply::Excessive:
        if (!m_errorShown) {
            ShowOnce("Error: Excessive Force!", kStop);
            m_state = 10;
        }
        return;
    case EHeadReply::J:
    case EHeadReply::T: m_state = 0; return;
    case EHeadReply::Unreadable:
        Unreadable(reply);
        m_state = 0;
        return;
    default: break;
    }
    const bool failed = kind == EHeadReply::Error || kind == EHeadReply::Invalid;
    switch (m_state) {
    case 1:
        if (kind != EHeadReply::Valid) m_state = 10;
        return;
    case 3:
        if (kind == EHeadReply::Complete) m_state = 4;
        else if (failed) m_state = 10;
        return;
    case 5:
    case 7:
        if (kind == EHeadReply::Valid) ++m_state;
        else if (kind == EHeadReply::Invalid)
            Reject(m_state == 5 ? "An invalid A rotation angle was sent to the controler\n"
                                : "An invalid B rotation angle was sent to the controler\n");
        else m_state = 10;
        return;
    case 9:
        // A "V" only acknowledges the command: the state stays 9 until a status tells where the
        // head stands.
        if (kind != EHeadReply::Valid) m_state = 10;
        return;
    case 11:
        if (kind == EHeadReply::Complete) m_state = 0;
        else if (failed) m_state = 10;
        return;
    default: return;
    }
}

void CHeadProtocol::OnReplyTimeout() {
    TRACE("no reply from the head controller in state %d", m_state);
    if (!m_failureShown) {
        m_failureShown = true;
        m_notice("Timed out waiting for read to complete!", kStop);
    }
    m_state = 0;
}

bool CHeadProtocol::ApplyStatus(const CHeadStatus& status) {
    m_head.currentA = status.a;
    m_head.currentB = status.b;
    m_head.flagM = status.moving;
    m_failureShown = false;
    // Returns before the error letters are looked at, so m_errorShown and flagE keep their values.
    // m_reportedH is not cleared again, and later commands use "S".
    if (status.h) {
        m_reportedH = true;
        return false;
    }
    switch (status.error) {
    // True is returned even when ShowOnce stays silent: a lasting error keeps restarting the
    // sequence but shows one message until a clean status.
    case 'F': ShowOnce("Obstruction!", kStop); return true;
    case 'O': ShowOnce("Obstruct Error!", kStop); return true;
    case 'D': ShowOnce("Datum Error!", kStop); return true;
    default:
        m_errorShown = false;
        m_head.flagE = false;
        return false;
    }
}

void CHeadProtocol::OnStatusInState(const CHeadStatus& status) {
    switch (m_state) {
    case 1:
    case 5:
    case 7:
    case 11: m_state = 0; return;
    // The command may have been "S" in place of "N", and its answer is then a status, not a "C".
    case 3: m_state = 4; return;
    case 9:
        if (SameHeadAngle(status.a, m_request.a) && SameHeadAngle(status.b, m_request.b)) {
            m_head.Complete(m_request.id);
        } else {
            // The head stopped elsewhere: waiting on in this state would stall every later move.
            m_head.flagE = true;
            m_head.Remove(m_request.id);
            m_notice("Datum Error", kStop);
        }
        m_state = 10;
        return;
    default: return;
    }
}

void CHeadProtocol::ShowOnce(const char* text, UINT type) {
    if (m_errorShown) return;
    m_errorShown = true;
    m_head.flagE = true;
    m_notice(text, type);
}

void CHeadProtocol::Reject(const char* text) {
    // Without this, state 0 would take the same request again and have it refused again.
    m_head.Remove(m_request.id);
    m_notice(text, MB_OK);
    m_state = 10;
}

void CHeadProtocol::Unreadable(const CString& reply) {
    const CString shown = PrintableHeadReply(reply);
    TRACE("unreadable reply from the head controller: \"%s\"", shown.c_str());
    if (m_failureShown) return;
    m_failureShown = true;
    m_notice(FormatString("The head controller sent a reply that cannot be read: \"%s\"", shown.c_str()), kStop);
}
