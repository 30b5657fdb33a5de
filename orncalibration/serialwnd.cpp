/*
 * Runs a serial port for a window: a listener thread waits for events and posts messages, and the
 * window fetches the bytes with Read. Open starts the thread and Close ends it. The two sides
 * share m_bStop and m_bAwaitingRead under m_mutex, and after each receive message the listener
 * sleeps on m_read until Read or Close wakes it.
 */
#include "serialwnd.h"
#include <cerrno>
#include <chrono>
#include "framework/core/paths.h"
#include "framework/gui/registeredmessage.h"
#include "framework/gui/wnd.h"
#include "platform/serial/serialnames.h"

const UINT CSerialWnd::mg_nDefaultComMsg = RegisterWindowMessage("CSerialWnd_DefaultComMsg");

namespace {
constexpr LONG kErrorSuccess = 0;
constexpr LONG kErrorOpenFailed = 2;   // the port does not exist or cannot be opened
constexpr LONG kErrorNotOpen = 6;      // the port is not open
constexpr LONG kErrorWriteFault = 29;
constexpr LONG kErrorBadSetting = 87;
// A line that keeps failing is reported this often, not as fast as the listener can look.
constexpr auto kErrorPause = std::chrono::milliseconds(200);
// A unit that holds the line with XOFF and never lets go must not stop the program for good.
constexpr DWORD kWriteTimeoutMs = 2000;
}  // namespace

CSerialWnd::EPort CSerialWnd::CheckPort(const char* lpszDevice) {
    CSerialPort probe;
    if (probe.Open(lpszDevice)) return EPortAvailable;
    // Any failure to open a device that exists is reported as in use.
    return FileExists(SerialDevicePath(lpszDevice)) ? EPortInUse : EPortNotAvailable;
}

LONG CSerialWnd::Open(const char* lpszDevice, CWnd* pWnd, UINT nComMsg) {
    // Ends an earlier listener first; assigning to a std::thread that is still joinable terminates
    // the program.
    Close();
    if (!pWnd || !m_port.Open(lpszDevice)) return kErrorOpenFailed;
    m_config = CSerialConfig();
    if (!m_port.Configure(m_config)) {
        m_port.Close();
        return kErrorBadSetting;
    }
    m_pWnd = pWnd;
    m_nComMsg = nComMsg ? nComMsg : mg_nDefaultComMsg;
    m_bStop = m_bAwaitingRead = false;
    m_listener = std::thread([this] { Listen(); });
    return kErrorSuccess;
}

LONG CSerialWnd::Setup(EBaudrate baud, EDataBits data, EParity parity, EStopBits stop) {
    if (!IsOpen()) return kErrorNotOpen;
    // Works on a copy, so m_config keeps the last settings the port accepted.
    CSerialConfig config = m_config;
    config.baudRate = baud;
    config.dataBits = data;
    config.parity = parity;
    config.stopBits = stop;
    if (!m_port.Configure(config)) return kErrorBadSetting;
    m_config = config;
    return kErrorSuccess;
}

LONG CSerialWnd::SetupHandshaking(EHandshake handshake) {
    if (!IsOpen()) return kErrorNotOpen;
    CSerialConfig config = m_config;
    config.rtsCts = handshake == EHandshakeHardware;
    config.xonXoff = handshake == EHandshakeSoftware;
    if (!m_port.Configure(config)) return kErrorBadSetting;
    m_config = config;
    return kErrorSuccess;
}

LONG CSerialWnd::Write(const void* data, size_t size, DWORD* pWritten) {
    if (pWritten) *pWritten = 0;
    if (!IsOpen()) return kErrorNotOpen;
    const int n = m_port.Write(data, int(size), kWriteTimeoutMs);
    if (n < 0) return kErrorWriteFault;
    if (pWritten) *pWritten = DWORD(n);
    // A partial write is a fault too: 10 of 16 bytes sets *pWritten to 10 and returns
    // kErrorWriteFault.
    return size_t(n) == size ? kErrorSuccess : kErrorWriteFault;
}

LONG CSerialWnd::Read(void* data, size_t size, DWORD* pRead) {
    if (pRead) *pRead = 0;
    if (!IsOpen()) return kErrorNotOpen;
    const int n = m_port.Read(data, int(size), 0);
    {
        std::lock_guard lock(m_mutex);
        // Cleared after the read, even a failed one; cleared earlier, the listener could announce
        // the same bytes twice, and if it were left set, it would stay asleep.
        m_bAwaitingRead = false;
    }
    m_read.notify_all();
    if (n < 0) return kErrorOpenFailed;
    if (pRead) *pRead = DWORD(n);
    return kErrorSuccess;
}

LONG CSerialWnd::Close() {
    {
        std::lock_guard lock(m_mutex);
        // Set under the lock so that the listener cannot miss it between testing its condition and
        // going to sleep.
        m_bStop = true;
    }
    m_read.notify_all();
    m_port.CancelWait();
    m_port.Close();
    // The join comes before m_pWnd is cleared, because the listener posts through that pointer.
    if (m_listener.joinable()) m_listener.join();
    m_pWnd = nullptr;
    return kErrorSuccess;
}

void CSerialWnd::Listen() {
    for (;;) {
        const DWORD seen = m_port.WaitEvent(EV_RXCHAR | EV_ERR, INFINITE);
        std::unique_lock lock(m_mutex);
        if (m_bStop) return;
        if (seen & EV_ERR) {
            // Posted, not sent: the lock is held, and a window that called Read while handling a
            // sent message would deadlock on it.
            m_pWnd->PostMessage(m_nComMsg, MAKEWPARAM(EEventError, EErrorUnknown), 0);
            m_read.wait_for(lock, kErrorPause, [this] { return m_bStop; });
        } else if (seen & EV_RXCHAR) {
            // The bytes stay in the port until the window reads them; one message until it has.
            m_bAwaitingRead = true;
            m_pWnd->PostMessage(m_nComMsg, MAKEWPARAM(EEventRecv, 0), 0);
            m_read.wait(lock, [this] { return m_bStop || !m_bAwaitingRead; });
        }
    }
}
