/*
 * Passes lines and replies between the control and the library's calls for one device. Open sets
 * the flag that SendLine and GetBuffer test under the exchange lock, so a line sent before Open or
 * after a successful Close returns false with an empty reply. The three public send methods share
 * SendLine and differ just in whether they write the log and whether they call the activity hook.
 */
#include "pmacdevice.h"
#include "commlog.h"

namespace {
constexpr DWORD kDevice = 0;
}

bool CPmacDevice::Load(CString& message) {
    CString error;
    if (m_library.Load(error)) return true;
    // An empty name means no single function was found missing, so the message speaks of the
    // library as a whole.
    if (m_library.MissingFunction().IsEmpty()) message = "Error in loading PMAC library.";
    else message.Format("Error in loading library function: %s", m_library.MissingFunction().c_str());
    return false;
}

void CPmacDevice::Unload() { m_library.Unload(); }

bool CPmacDevice::Open() {
    CSingleLock lock(&m_exchange, true);
    m_open = IsLoaded() && m_library.OpenPmacDevice(kDevice) != 0;
    return m_open;
}

void CPmacDevice::Close() {
    CSingleLock lock(&m_exchange, true);
    // The flag follows the library's answer: when ClosePmacDevice returns zero, m_open stays true
    // and lines still go out.
    if (IsLoaded()) m_open = !m_library.ClosePmacDevice(kDevice);
}

void CPmacDevice::Configure() {
    if (IsLoaded()) m_library.PmacConfigure(nullptr, kDevice);
}

void CPmacDevice::Flush() {
    CSingleLock lock(&m_exchange, true);
    if (IsLoaded()) m_library.PmacFlush(kDevice);
}

bool CPmacDevice::SendCommand(const CString& command, CString* reply) {
    if (m_log) m_log->Write(LOG_DOWNLOAD_TO_PMAC, "SNT " + command);
    return SendLine(command, reply, true);
}

bool CPmacDevice::Send(const CString& command, CString* reply) { return SendLine(command, reply, true); }

bool CPmacDevice::SendRoutine(const CString& command, CString* reply) {
    if (m_log) m_log->Write(LOG_DOWNLOAD_TO_PMAC, "SNT " + command);
    return SendLine(command, reply, false);
}

bool CPmacDevice::SendLine(const CString& command, CString* reply, bool activity) {
    if (reply) reply->Empty();
    LONG result;
    {
        CSingleLock lock(&m_exchange, true);
        if (!m_open) return false;
        // One byte longer than the size passed on and zero filled, so a reply that fills all 255
        // characters still ends in a null.
        char buffer[kPmacReplySize + 1] = {};
        result = GetResponse(buffer, kPmacReplySize, command.c_str());
        if (reply) *reply = buffer;
    }
    // After the exchange, so that the thread that wakes finds the controller changed.
    if (activity) NoteActivity();
    return result > 0;
}

bool CPmacDevice::GetBuffer(CString& reply) {
    reply.Empty();
    CSingleLock lock(&m_exchange, true);
    if (!m_open) return false;
    char buffer[kPmacReplySize + 1] = {};
    LONG result = GetPending(buffer, kPmacReplySize);
    reply = buffer;
    return result > 0;
}

double CPmacDevice::GetVariableDouble(char type, UINT number, double defaultValue) {
    CSingleLock lock(&m_exchange, true);
    if (!IsLoaded()) return defaultValue;
    return m_library.PmacGetVariableDouble(kDevice, type, number, defaultValue);
}

LONG CPmacDevice::GetResponse(char* reply, UINT size, const char* command) {
    return m_library.PmacGetResponseExA(kDevice, reply, size, command);
}

LONG CPmacDevice::GetPending(char* reply, UINT size) { return m_library.PmacGetBufferA(kDevice, reply, size); }
