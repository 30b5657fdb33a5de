/*
 * Runs the laser unit's loop: bring the machine up to date, collect the output that is due, write
 * it, then sleep until the next piece or input from the host. The machine and the laser are shared
 * through m_core, so each use of them holds its mutex, while writing, waiting and reading are done
 * without it.
 */
#include "simlaserline.h"
#include <poll.h>
#include <unistd.h>
#include "framework/core/clock.h"
#include "simcore.h"

void CSimLaserLine::ThreadFunc() {
    char buf[256];
    while (!KillRequested()) {
        CString out;
        std::optional<std::int64_t> due;
        {
            std::lock_guard lock(m_core.mutex);
            const std::int64_t now = CClock::NowMs();
            // The machine moves on first, so that the readings show where the carriage is now.
            m_core.machine.Update(double(now) / 1000.0);
            out = m_core.laser.Service(now, m_core.machine.TruePosition());
            due = m_core.laser.NextDue();
        }
        if (!out.empty()) m_pty.Write(out);
        int events = due ? WaitForDescriptorUntil(m_pty.Fd(), POLLIN, *due, m_wake.Fd())
                         : WaitForDescriptor(m_pty.Fd(), POLLIN, INFINITE, m_wake.Fd());
        if (events < 0) break;
        if (events == 0) continue;
        if (!(events & POLLIN)) {
            // Nobody has the line open: the unit waits for a new host to start it.
            {
                std::lock_guard lock(m_core.mutex);
                m_core.laser.HostGone();
            }
            NapWithoutHost(m_pty);
            continue;
        }
        ssize_t n = ::read(m_pty.Fd(), buf, sizeof buf);
        // Locked only after the read. An "RT" among these bytes takes the position of the last
        // Update as its zero.
        std::lock_guard lock(m_core.mutex);
        for (ssize_t i = 0; i < n; ++i) m_core.laser.Receive(buf[i], m_core.machine.TruePosition());
    }
}
