/*
 * Creates a pseudo-terminal, links its slave side under a port name and moves bytes through the
 * master side. Open starts with Close, so it can be called again on an open line, and its own
 * failure at the link step also goes through Close. Write and WaitForHost both block in poll, but
 * for a limited time.
 */
#include "simpty.h"
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/inotify.h>
#include <termios.h>
#include <unistd.h>
#include "framework/core/paths.h"
#include "platform/serial/serialnames.h"

CSimPty::~CSimPty() { Close(); }

bool CSimPty::Open(const CString& portName, CString& error) {
    Close();
    if (portName.empty() || portName.Find('/') >= 0 || portName[0] == '.') {
        error.Format("\"%s\" is no port name; the simulator links names such as COM1.", portName.c_str());
        return false;
    }
    int master = ::posix_openpt(O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (master < 0 || ::grantpt(master) != 0 || ::unlockpt(master) != 0) {
        error.Format("No pseudo-terminal for %s: %s", portName.c_str(), std::strerror(errno));
        if (master >= 0) ::close(master);
        return false;
    }
    m_master = master;
    m_slave = ::ptsname(master);
    // Until the host configures the line it must not echo what the controller sends.
    int slave = ::open(m_slave.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    // The settings stay with the terminal after this short-lived descriptor is closed. Failing to
    // open it here does not fail Open.
    if (slave >= 0) {
        termios tio{};
        if (::tcgetattr(slave, &tio) == 0) {
            ::cfmakeraw(&tio);
            ::tcsetattr(slave, TCSANOW, &tio);
        }
        ::close(slave);
    }
    // The master side reports a hang-up until a host opens the line and cannot say when one does.
    m_opens = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    // The watch is added after the slave's own open above, which would otherwise count as a host.
    // Without a watch the line still works, and WaitForHost then ends only by the wake descriptor
    // or the time.
    if (m_opens >= 0 && ::inotify_add_watch(m_opens, m_slave.c_str(), IN_OPEN) < 0) {
        ::close(m_opens);
        m_opens = -1;
    }
    CString folder = AfxGetRuntimeFolder();
    AfxEnsureFolder(folder);
    m_link = DefaultSerialDevicePath(portName);
    ::unlink(m_link.c_str());
    if (::symlink(m_slave.c_str(), m_link.c_str()) != 0) {
        error.Format("Cannot link %s to %s: %s", m_link.c_str(), m_slave.c_str(), std::strerror(errno));
        Close();
        return false;
    }
    return true;
}

void CSimPty::Close() {
    if (!m_link.empty()) {
        char target[PATH_MAX];
        // readlink adds no terminator, so the target is built from the returned length. The
        // comparison needs m_slave, which is therefore emptied last.
        ssize_t n = ::readlink(m_link.c_str(), target, sizeof target - 1);
        // Another simulator may have taken the name since.
        if (n > 0 && CString(target, size_t(n)) == m_slave) ::unlink(m_link.c_str());
        m_link.Empty();
    }
    if (m_opens >= 0) ::close(m_opens);
    m_opens = -1;
    if (m_master >= 0) ::close(m_master);
    m_master = -1;
    m_slave.Empty();
}

void CSimPty::Write(std::string_view bytes) {
    while (!bytes.empty() && m_master >= 0) {
        ssize_t n = ::write(m_master, bytes.data(), bytes.size());
        if (n > 0) {
            bytes.remove_prefix(size_t(n));
            continue;
        }
        if (n < 0 && errno == EINTR) continue;
        if (n < 0 && errno != EAGAIN) return;
        // The non-blocking master reports a full buffer as EAGAIN. Each such wait gets its own
        // second, so a slow host that keeps reading still receives everything.
        pollfd p{m_master, POLLOUT, 0};
        if (::poll(&p, 1, 1000) <= 0) return;
    }
}

void CSimPty::WaitForHost(int wakeFd, int ms) {
    pollfd fds[2] = {{wakeFd, POLLIN, 0}, {m_opens, POLLIN, 0}};
    if (::poll(fds, m_opens >= 0 ? 2 : 1, ms) > 0 && (fds[1].revents & POLLIN)) {
        char events[4096];
        // Drains all queued opens, or the next wait would return at once for an old one. The
        // descriptor is non-blocking, so the loop ends when the queue is empty.
        while (::read(m_opens, events, sizeof events) > 0) {
        }
    }
}
