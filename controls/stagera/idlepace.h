// The rest of a communication thread between the status reads of an idle machine: one read to each
// event tick on a steady beat of the suite's clock, ended at once by work for the controller, and never
// longer in real time than the silence that tells a lost link, so that a stepped clock may stand still
// and a machine that goes away is still noticed.
#pragma once
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>

class CIdlePace {
public:
    // The control's window reports the position this often on the suite's clock.
    static constexpr std::int64_t kEventTickMs = 200;

    // After a whole cycle: a busy one (it found or did something) runs the next at once; an idle one
    // rests until the next beat, a stir, an end or stop() turning true.
    void Rest(bool busy, const std::function<bool()>& stop);
    // Something was sent or queued for the controller, or the thread is asked to stop: the rest ends
    // and the next cycle runs at once.
    void Stir();
    // Ends every rest, now and later: the window is going away.
    void End();
    bool Resting() const { return m_resting; }
    // Resting until a later time of the suite's clock than the time given: the thread has caught up.
    bool RestingBeyond(std::int64_t nowMs) const { return m_resting && m_dueMs > nowMs; }

private:
    std::mutex m_mutex;
    std::condition_variable m_cv;
    bool m_stirred = false;
    bool m_ended = false;
    // When the next idle read is due; -1 while the machine is busy.
    std::int64_t m_nextMs = -1;
    std::atomic<bool> m_resting{false};
    std::atomic<std::int64_t> m_dueMs{0};
};
