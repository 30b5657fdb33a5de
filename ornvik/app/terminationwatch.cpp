#include "terminationwatch.h"
#include <QSocketNotifier>
#include <QTimer>
#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <unistd.h>
#include "framework/gui/modal.h"

namespace {
// The write end for the handler, which may do nothing but write.
volatile sig_atomic_t g_signalPipe = -1;
}  // namespace

void CTerminationWatch::OnSignal(int) {
    const int saved = errno;
    const char byte = 1;
    if (g_signalPipe >= 0 && ::write(g_signalPipe, &byte, 1) < 0) {
        // A full pipe already holds a wake-up.
    }
    errno = saved;
}

CTerminationWatch::CTerminationWatch(std::function<void()> onTerminate) : m_onTerminate(std::move(onTerminate)) {
    m_nextLook.setSingleShot(true);
    QObject::connect(&m_nextLook, &QTimer::timeout, this, [this] { EndOnceNoModalWindowIsOpen(); });
    if (::pipe2(m_pipe, O_CLOEXEC | O_NONBLOCK) != 0) return;
    g_signalPipe = m_pipe[1];
    m_notifier = std::make_unique<QSocketNotifier>(m_pipe[0], QSocketNotifier::Read);
    QObject::connect(m_notifier.get(), &QSocketNotifier::activated, this, [this] { Drain(); });
    struct sigaction action {};
    action.sa_handler = &CTerminationWatch::OnSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    ::sigaction(SIGTERM, &action, &m_saved);
}

CTerminationWatch::~CTerminationWatch() {
    if (m_pipe[0] < 0) return;
    ::sigaction(SIGTERM, &m_saved, nullptr);
    g_signalPipe = -1;
    m_notifier.reset();
    ::close(m_pipe[0]);
    ::close(m_pipe[1]);
}

void CTerminationWatch::Drain() {
    char bytes[16];
    bool signalled = false;
    while (::read(m_pipe[0], bytes, sizeof bytes) > 0) signalled = true;
    if (signalled) EndOnceNoModalWindowIsOpen();
}

// A modal window's caller is still on the stack below this call: ending the session under it would leave
// that caller on a closed frame. Each is cancelled, and its caller goes on, before the session ends.
// A Cancel that asks a question runs the question's loop inside the cancel, so the next look is queued
// first: the question is cancelled in turn. A window still open after its cancel is ended without asking
// the second time: the session must end.
void CTerminationWatch::EndOnceNoModalWindowIsOpen() {
    QPointer<QWidget> top = AfxTopModalWindow();
    const bool again = top && std::find(m_cancelled.begin(), m_cancelled.end(), top) != m_cancelled.end();
    if (top && !again) m_cancelled.push_back(top);
    m_nextLook.start(0);
    if (AfxCancelTopModalWindow(again)) return;
    m_nextLook.stop();
    if (m_onTerminate) m_onTerminate();
}
