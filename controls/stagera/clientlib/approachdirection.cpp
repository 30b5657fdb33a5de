/*
 * Sums the last five position steps in a ring and scales the sum to length one when it is long
 * enough.
 */
#include "approachdirection.h"
#include <cmath>

namespace {
constexpr double kUnitThreshold = 0.005;
}

void CApproachDirection::Clear() { *this = CApproachDirection(); }

void CApproachDirection::Update(double x, double y, double z, double& i, double& j, double& k) {
    const double current[3] = {x, y, z};
    for (int c = 0; c < 3; ++c) {
        // Steps are stored backwards and negated on output: x going from 1 to 3 stores -2 and
        // yields a positive i.
        m_ring[m_index][c] = m_previous[c] - current[c];
        m_previous[c] = current[c];
    }
    m_index = (m_index + 1) % 5;
    double s[3] = {};
    for (const auto& d : m_ring)
        for (int c = 0; c < 3; ++c) s[c] += d[c];
    const double n = std::sqrt(s[0] * s[0] + s[1] * s[1] + s[2] * s[2]);
    if (n > kUnitThreshold)
        for (double& c : s) c /= n;
    i = -s[0];
    j = -s[1];
    k = -s[2];
}
