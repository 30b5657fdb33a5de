/*
 * Turns successive positions into a smoothed direction: each long enough step enters a ring as a
 * unit vector, and the normalised sum is the answer.
 */
#include "displacementring.h"
#include <cmath>

namespace {
constexpr double kMinimumStep = 0.005;
constexpr int kRingSize = 5;
constexpr int kFillLimit = 6;
}  // namespace

void CDisplacementRing::Add(double x, double y, double z) {
    const double p[3] = {x, y, z};
    double d[3];
    for (int c = 0; c < 3; ++c) {
        d[c] = p[c] - m_previous[c];
        // Updated even when the step is too short to count, so a creep of 0.004 per report never
        // enters the ring.
        m_previous[c] = p[c];
    }
    if (!m_started) {
        m_started = true;
        return;
    }
    const double length = std::sqrt(d[0] * d[0] + d[1] * d[1] + d[2] * d[2]);
    if (length > kMinimumStep) {
        // A step of (0.03, 0, 0.04) has length 0.05 and enters as (0.6, 0, 0.8).
        for (int c = 0; c < 3; ++c) m_ring[m_index][c] = d[c] / length;
        if (m_fill < kFillLimit) ++m_fill;
        m_index = (m_index + 1) % kRingSize;
    }
    if (m_fill < kRingSize) return;
    double s[3] = {};
    for (const auto& v : m_ring)
        for (int c = 0; c < 3; ++c) s[c] += v[c];
    const double n = std::sqrt(s[0] * s[0] + s[1] * s[1] + s[2] * s[2]);
    // Steps that cancel out exactly leave the former direction standing.
    if (n > 0)
        for (int c = 0; c < 3; ++c) m_direction[c] = s[c] / n;
}

void CDisplacementRing::Direction(double& i, double& j, double& k) const {
    i = m_direction[0];
    j = m_direction[1];
    k = m_direction[2];
}
