// SIGTERM, as a log-out or a service stop sends it, turned into a call on the event loop, so that the
// program ends its session as a close does instead of being taken for a crash at the next start.
#pragma once
#include <QObject>
#include <csignal>
#include <functional>
#include <memory>
#include <vector>
#include <QPointer>
#include <QTimer>
#include <QWidget>

class QSocketNotifier;

class CTerminationWatch : public QObject {
public:
    // One watch at a time; onTerminate runs on the thread of the event loop, once the modal windows open
    // at the signal are cancelled and their loops have returned.
    explicit CTerminationWatch(std::function<void()> onTerminate);
    ~CTerminationWatch() override;
    CTerminationWatch(const CTerminationWatch&) = delete;
    CTerminationWatch& operator=(const CTerminationWatch&) = delete;

private:
    static void OnSignal(int);
    void Drain();
    void EndOnceNoModalWindowIsOpen();

    std::function<void()> m_onTerminate;
    std::unique_ptr<QSocketNotifier> m_notifier;
    struct sigaction m_saved {};
    int m_pipe[2] = {-1, -1};
    QTimer m_nextLook;
    std::vector<QPointer<QWidget>> m_cancelled;  // the modal windows cancelled since the signal
};
