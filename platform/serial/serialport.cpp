/*
 * Runs a terminal device in non-blocking mode and does its waiting in WaitForDescriptor, so that
 * Close can end a wait from another thread. Methods that use the descriptor go through Enter,
 * which refuses a closed or closing port, and Leave. Close waits until the last of them has left
 * before it closes the descriptor, so none is left using a number the system may hand out again.
 */
#include "serialport.h"
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>
#include "framework/core/clock.h"
#include "serialnames.h"

namespace {
// A pseudo-terminal has no modem lines; setting them there is not a failure.
bool NoModemLines(int error) { return error == ENOTTY || error == EINVAL || error == ENOTSUP; }
}  // namespace

CSerialPort::~CSerialPort() { Close(); }

bool CSerialPort::Open(const CString& name) {
    Close();
    m_path = SerialDevicePath(name);
    // O_NONBLOCK keeps the open from waiting for a carrier and lets reads and writes return
    // EAGAIN; O_NOCTTY keeps the device from becoming the controlling terminal.
    int fd = ::open(m_path.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        m_error.Format("Cannot open %s (%s): %s", name.c_str(), m_path.c_str(), std::strerror(errno));
        return false;
    }
    if (!::isatty(fd)) {
        m_error.Format("%s (%s) is not a serial port", name.c_str(), m_path.c_str());
        ::close(fd);
        return false;
    }
    // The lock also holds against a privileged process, which the terminal's own exclusive mode does not.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        m_error.Format("%s (%s) is in use", name.c_str(), m_path.c_str());
        ::close(fd);
        return false;
    }
    ::ioctl(fd, TIOCEXCL);
    termios tio{};
    if (::tcgetattr(fd, &tio) == 0) {
        ::cfmakeraw(&tio);
        tio.c_cflag |= CLOCAL | CREAD;
        tio.c_cc[VMIN] = 0;
        tio.c_cc[VTIME] = 0;
        ::tcsetattr(fd, TCSANOW, &tio);
    }
    {
        std::lock_guard lock(m_mutex);
        m_closing = false;
    }
    // Close leaves its signal standing; without this the first wait on the reopened port would end
    // at once.
    m_closeWake.Clear();
    m_cancelWake.Clear();
    m_error.Empty();
    // Stored last: until then Enter refuses, so no other thread uses a port that is half set up.
    m_fd = fd;
    return true;
}

void CSerialPort::Close() {
    std::unique_lock lock(m_mutex);
    if (m_fd < 0) return;
    // The order matters: the flag stops newcomers, the signal wakes those waiting, and the wait
    // releases the mutex so that they can Leave. A call from between Enter and Leave would wait
    // for itself.
    m_closing = true;
    m_closeWake.Signal();
    m_idle.wait(lock, [this] { return m_busy == 0; });
    int fd = m_fd.exchange(-1);
    // Another open of the device must not find it locked.
    ::ioctl(fd, TIOCNXCL);
    ::close(fd);
    m_closing = false;
}

bool CSerialPort::Enter() {
    std::lock_guard lock(m_mutex);
    if (m_fd < 0 || m_closing) return false;
    ++m_busy;
    return true;
}

void CSerialPort::Leave() {
    std::lock_guard lock(m_mutex);
    if (--m_busy == 0) m_idle.notify_all();
}

// Has to run straight after the failed call, before another one changes errno. It returns false so
// that a caller can pass the result on.
bool CSerialPort::Fail(const char* what) {
    m_error.Format("%s on %s: %s", what, m_path.c_str(), std::strerror(errno));
    return false;
}

bool CSerialPort::Configure(const CSerialConfig& config) {
    if (!Enter()) return false;
    // Leaves on each of the returns below; one missed Leave would make Close wait forever.
    struct Guard {
        CSerialPort* port;
        ~Guard() { port->Leave(); }
    } guard{this};
    termios tio{};
    if (::tcgetattr(m_fd, &tio) != 0) return Fail("Cannot read the line settings");
    if (!ApplySerialConfig(config, tio, m_error)) return false;
    if (::tcsetattr(m_fd, TCSANOW, &tio) != 0) return Fail("Cannot apply the line settings");
    return true;
}

bool CSerialPort::SetModemLine(int line, bool on) {
    if (!Enter()) return false;
    int bits = line;
    bool ok = ::ioctl(m_fd, on ? TIOCMBIS : TIOCMBIC, &bits) == 0 || NoModemLines(errno);
    if (!ok) Fail("Cannot set a modem line");
    Leave();
    return ok;
}

bool CSerialPort::SetDTR(bool on) { return SetModemLine(TIOCM_DTR, on); }

bool CSerialPort::SetRTS(bool on) { return SetModemLine(TIOCM_RTS, on); }

// Returns as soon as some bytes are there, without filling the buffer. 0 means nothing came in
// time, -1 an error or a closing port.
int CSerialPort::Read(void* data, int size, DWORD timeoutMs) {
    if (size <= 0) return 0;
    if (!Enter()) return -1;
    int result = 0;
    for (;;) {
        ssize_t n = ::read(m_fd, data, size_t(size));
        if (n > 0) {
            result = int(n);
            break;
        }
        // A pseudo-terminal whose other side is gone reads as end of file or EIO: a quiet line.
        if (n < 0 && errno != EAGAIN && errno != EINTR && errno != EIO) {
            result = -1;
            Fail("Cannot read");
            break;
        }
        if (timeoutMs == 0) break;
        int events = WaitForDescriptor(m_fd, POLLIN, timeoutMs, m_closeWake.Fd());
        // A wake-up from Close looks like a time-out, 0, so the flag has to be checked as well.
        if (events < 0 || m_closing || (events & (POLLERR | POLLNVAL))) {
            result = -1;
            break;
        }
        if (!(events & POLLIN)) break;
    }
    Leave();
    return result;
}

int CSerialPort::Write(const void* data, int size, DWORD timeoutMs) {
    if (!Enter()) return -1;
    const char* p = static_cast<const char*>(data);
    int written = 0;
    const bool forever = timeoutMs == INFINITE;
    // One deadline covers the whole write, however many pieces the device takes it in.
    const std::int64_t deadline = forever ? 0 : CClock::NowMs() + timeoutMs;
    while (written < size) {
        ssize_t n = ::write(m_fd, p + written, size_t(size - written));
        if (n > 0) {
            written += int(n);
            continue;
        }
        if (n < 0 && errno != EAGAIN && errno != EINTR) {
            Fail("Cannot write");
            // Bytes already accepted count for more than the error: if 6 of 10 went out, the
            // result is 6, and -1 is kept for none at all.
            if (written == 0) written = -1;
            break;
        }
        DWORD left = INFINITE;
        if (!forever) {
            std::int64_t ms = deadline - CClock::NowMs();
            // Reached only after a write was tried, so a time-out of 0 still sends what fits.
            if (ms <= 0) break;
            left = DWORD(ms);
        }
        int events = WaitForDescriptor(m_fd, POLLOUT, left, m_closeWake.Fd());
        if (events < 0 || m_closing) {
            if (written == 0) written = -1;
            break;
        }
    }
    Leave();
    return written;
}

bool CSerialPort::Purge(DWORD what) {
    if (!Enter()) return false;
    int queue = (what & PURGE_RXCLEAR) && (what & PURGE_TXCLEAR) ? TCIOFLUSH
                : (what & PURGE_RXCLEAR)                        ? TCIFLUSH
                                                                : TCOFLUSH;
    // With no flag set the choice above would land on the output queue, so 0 is caught here and
    // counts as success.
    bool ok = what == 0 || ::tcflush(m_fd, queue) == 0;
    if (!ok) Fail("Cannot purge");
    Leave();
    return ok;
}

int CSerialPort::InputCount() {
    if (!Enter()) return 0;
    int count = 0;
    if (::ioctl(m_fd, FIONREAD, &count) != 0) count = 0;
    Leave();
    return count;
}

// The mask filters only the result: an event outside it still ends the wait and comes back as 0,
// like a time-out or a cancel.
DWORD CSerialPort::WaitEvent(DWORD mask, DWORD timeoutMs) {
    if (!Enter()) return 0;
    DWORD seen = 0;
    int events = WaitForDescriptor(m_fd, POLLIN, timeoutMs, m_closeWake.Fd(), m_cancelWake.Fd());
    if (events < 0 || (events & (POLLERR | POLLNVAL))) seen = EV_ERR;
    else if (events & POLLIN) seen = EV_RXCHAR;
    else if (events & POLLHUP) seen = EV_ERR;
    // Cleared after the wait and not before it, so a CancelWait that comes just ahead of the wait
    // still ends it.
    m_cancelWake.Clear();
    Leave();
    return seen & mask;
}

// Only WaitEvent watches this descriptor, so a Read or Write in progress goes on undisturbed.
void CSerialPort::CancelWait() { m_cancelWake.Signal(); }
