/*
 * Keeps a first-in, first-out queue of moves behind one lock and turns a finished move into a
 * signal. First hands out a copy of the oldest move and leaves it queued, so it stays there until
 * Remove, Complete or Clear drops it. Angles are compared in the one-decimal form in which they
 * are sent.
 */
#include "pivotrahead.h"
#include <algorithm>
#include <cmath>

namespace {
// Angles travel with one decimal: anything within half of that is the same angle.
constexpr double kAngleTolerance = 0.05 + 1e-9;
}  // namespace

// Adding 0.0 turns -0.0 into 0.0, which goes out as "0.0".
double RoundHeadAngle(double angle) { return std::round(angle * 10.0) / 10.0 + 0.0; }

bool SameHeadAngle(double reported, double wanted) {
    return std::fabs(reported - RoundHeadAngle(wanted)) <= kAngleTolerance;
}

CPivotraHead& CPivotraHead::Get() {
    static CPivotraHead head;
    return head;
}

unsigned CPivotraHead::Append(double a, double b) {
    CSingleLock lock(&m_lock, true);
    const unsigned id = m_nextId++;
    m_queue.push_back({id, a, b});
    return id;
}

std::optional<CHeadRequest> CPivotraHead::First() {
    CSingleLock lock(&m_lock, true);
    if (m_queue.empty()) return std::nullopt;
    return m_queue.front();
}

bool CPivotraHead::Holds(unsigned id) {
    CSingleLock lock(&m_lock, true);
    return std::any_of(m_queue.begin(), m_queue.end(), [id](const CHeadRequest& r) { return r.id == id; });
}

bool CPivotraHead::Remove(unsigned id) {
    CSingleLock lock(&m_lock, true);
    auto it = std::find_if(m_queue.begin(), m_queue.end(), [id](const CHeadRequest& r) { return r.id == id; });
    if (it == m_queue.end()) return false;
    m_queue.erase(it);
    return true;
}

void CPivotraHead::Clear() {
    CSingleLock lock(&m_lock, true);
    m_queue.clear();
}

size_t CPivotraHead::Count() {
    CSingleLock lock(&m_lock, true);
    return m_queue.size();
}

void CPivotraHead::Complete(unsigned id) {
    // A request withdrawn meanwhile by its Goto is nobody's success.
    if (!Remove(id)) return;
    // The id is stored before the event is set, so a thread woken by the event already finds
    // IsComplete true for its request.
    m_completed = id;
    m_moveComplete.SetEvent();
}

bool CPivotraHead::At(double a, double b) const { return SameHeadAngle(currentA, a) && SameHeadAngle(currentB, b); }
