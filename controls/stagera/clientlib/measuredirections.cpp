/*
 * Pairs a positioning target with the measuring move after it and queues the unit direction
 * between them until a hit with a matching tag takes it out.
 */
#include "measuredirections.h"
#include <cmath>
#include "pmacqueue.h"

namespace {
constexpr double kShortestMove = 1e-6;
constexpr size_t kMostMoves = 256;
}  // namespace

void CMeasureDirections::Positioned(double x, double y, double z) {
    m_start[0] = x;
    m_start[1] = y;
    m_start[2] = z;
    m_startKnown = true;
}

void CMeasureDirections::Measuring(double tag, double x, double y, double z) {
    if (!m_startKnown) return;
    // The machine stops where it touches, not at the target.
    m_startKnown = false;
    const double d[3] = {x - m_start[0], y - m_start[1], z - m_start[2]};
    const double n = std::sqrt(d[0] * d[0] + d[1] * d[1] + d[2] * d[2]);
    // From (0, 0, 10) to (0, 0, 4) the length is 6 and the direction (0, 0, -1). The negated test
    // also drops a NaN length, which a plain <= would let through.
    if (!(n > kShortestMove)) return;
    // Moves without a hit stay queued until a later Take or Forget, so the oldest gives way at
    // 256.
    if (m_moves.size() >= kMostMoves) m_moves.pop_front();
    m_moves.push_back({tag, d[0] / n, d[1] / n, d[2] / n});
}

void CMeasureDirections::Forget() {
    m_startKnown = false;
    m_moves.clear();
}

bool CMeasureDirections::Take(double tag, double& i, double& j, double& k) {
    while (!m_moves.empty()) {
        const Move move = m_moves.front();
        m_moves.pop_front();
        if (!CPmacQueue::TagsMatch(tag, move.tag)) continue;
        i = move.i;
        j = move.j;
        k = move.k;
        return true;
    }
    return false;
}
