/*
 * Keeps window timers in one table keyed by a generation number and turns their ticks into
 * WM_TIMER messages. A timer set in real time runs on a QTimer whose timeout calls Deliver
 * directly; one set under the manual clock has its due ticks posted as events to a receiver
 * object, which calls Deliver from the event loop. Both paths look the generation up again, so a
 * tick of a killed or restarted timer is dropped. One mutex guards the table.
 */
#include "wndtimers.h"
#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QTimer>
#include <algorithm>
#include <vector>
#include "framework/core/clock.h"
#include "wndimpl.h"

namespace {
class TimerTickEvent : public QEvent {
public:
    explicit TimerTickEvent(std::uint64_t generation) : QEvent(Type()), m_generation(generation) {}
    static QEvent::Type Type() {
        static const QEvent::Type type = QEvent::Type(QEvent::registerEventType());
        return type;
    }
    std::uint64_t m_generation;
};

class TickReceiver : public QObject {
public:
    bool event(QEvent* e) override {
        if (e->type() != TimerTickEvent::Type()) return QObject::event(e);
        CWndTimers::Instance().Deliver(static_cast<TimerTickEvent*>(e)->m_generation);
        return true;
    }
};
}  // namespace

CWndTimers& CWndTimers::Instance() {
    // Never destroyed: windows that are global objects still kill their timers at exit.
    static CWndTimers* timers = new CWndTimers;
    return *timers;
}

// Called with m_mutex held, as the lazy creation has no lock of its own.
QObject* CWndTimers::Receiver() {
    if (!m_receiver) {
        m_receiver = new TickReceiver;
        if (QCoreApplication::instance()) m_receiver->moveToThread(QCoreApplication::instance()->thread());
    }
    return m_receiver;
}

UINT_PTR CWndTimers::Set(CWnd* wnd, UINT_PTR id, UINT elapse) {
    std::unique_lock lock(m_mutex);
    for (auto it = m_timers.begin(); it != m_timers.end(); ++it) {
        if (it->second.wnd == wnd && it->second.id == id) {
            RemoveLocked(it);
            break;
        }
    }
    Timer t;
    t.wnd = wnd;
    t.id = id;
    // At least 1, so an elapse of 0 cannot leave OnClockAdvanced looping on a due time that never
    // moves.
    t.period = std::max<std::int64_t>(elapse, 1);
    t.manual = CClock::IsManual();
    std::uint64_t generation = m_nextGeneration++;
    QObject* receiver = Receiver();
    if (t.manual) {
        t.nextDue = CClock::NowMs() + t.period;
        if (!m_subscription)
            m_subscription = CClock::Subscribe([this](std::int64_t now) { OnClockAdvanced(now); });
    } else {
        t.qtimer = new QTimer(receiver);
        t.qtimer->setInterval(int(t.period));
        QObject::connect(t.qtimer, &QTimer::timeout, receiver, [this, generation] { Deliver(generation); });
        t.qtimer->start();
    }
    m_timers.emplace(generation, t);
    return id;
}

void CWndTimers::RemoveLocked(std::map<std::uint64_t, Timer>::iterator it) {
    if (it->second.qtimer) {
        it->second.qtimer->stop();
        // A handler may kill its timer from within that timer's own timeout signal, so the QTimer
        // must outlive the call.
        it->second.qtimer->deleteLater();
    }
    m_timers.erase(it);
}

bool CWndTimers::Kill(CWnd* wnd, UINT_PTR id) {
    std::lock_guard lock(m_mutex);
    for (auto it = m_timers.begin(); it != m_timers.end(); ++it) {
        if (it->second.wnd == wnd && it->second.id == id) {
            RemoveLocked(it);
            return true;
        }
    }
    return false;
}

void CWndTimers::KillAll(CWnd* wnd) {
    std::lock_guard lock(m_mutex);
    for (auto it = m_timers.begin(); it != m_timers.end();) {
        // Taken before the erase, which invalidates only the erased iterator.
        auto next = std::next(it);
        if (it->second.wnd == wnd) RemoveLocked(it);
        it = next;
    }
}

void CWndTimers::OnClockAdvanced(std::int64_t now) {
    struct Tick {
        std::int64_t due;
        std::uint64_t generation;
    };
    std::vector<Tick> ticks;
    QObject* receiver = nullptr;
    {
        std::lock_guard lock(m_mutex);
        receiver = m_receiver;
        for (auto& [generation, t] : m_timers) {
            if (!t.manual) continue;
            // One jump of the clock yields each missed tick: periods 10 and 15 set at 0, advanced
            // to 30, give 10, 20, 30 and 15, 30.
            for (; t.nextDue <= now; t.nextDue += t.period) ticks.push_back({t.nextDue, generation});
        }
    }
    if (!receiver) return;
    // Merges the timers' ticks by due time, the earlier set first on a tie.
    std::stable_sort(ticks.begin(), ticks.end(), [](const Tick& a, const Tick& b) {
        return a.due != b.due ? a.due < b.due : a.generation < b.generation;
    });
    for (const Tick& tick : ticks) QCoreApplication::postEvent(receiver, new TimerTickEvent(tick.generation));
}

void CWndTimers::Deliver(std::uint64_t generation) {
    CWnd* wnd = nullptr;
    UINT_PTR id = 0;
    {
        std::lock_guard lock(m_mutex);
        auto it = m_timers.find(generation);
        if (it == m_timers.end()) return;
        wnd = it->second.wnd;
        id = it->second.id;
    }
    // Runs after the lock is released, since a WM_TIMER handler may call Set or Kill, which take
    // the same non-recursive mutex.
    if (wnd->Impl()->m_widget) wnd->Impl()->Dispatch(WM_TIMER, id, 0);
}
