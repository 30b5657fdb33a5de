/*
 * Plans a trapezoidal speed profile and evaluates it both ways, distance from time and time from
 * distance, out of the figures Plan stored.
 */
#include "simprofile.h"
#include <algorithm>
#include <cmath>

void CSimProfile::Plan(double length, double speed, double acceleration) {
    m_length = std::max(length, 0.0);
    m_accel = acceleration;
    // A short move peaks below the speed: length 1 at acceleration 4 and speed 5 peaks at 2, with
    // two ramps of 0.5 s and 0.5 length and no cruise.
    m_peak = std::min(speed, std::sqrt(m_length * acceleration));
    m_rampTime = m_peak / acceleration;
    m_rampLength = m_peak * m_rampTime / 2;
    m_cruiseTime = m_peak > 0 ? (m_length - 2 * m_rampLength) / m_peak : 0;
}

double CSimProfile::DistanceAt(double t) const {
    if (t <= 0) return 0;
    if (t >= Duration()) return m_length;
    if (t < m_rampTime) return m_accel * t * t / 2;
    if (t < m_rampTime + m_cruiseTime) return m_rampLength + m_peak * (t - m_rampTime);
    double left = Duration() - t;
    return m_length - m_accel * left * left / 2;
}

double CSimProfile::TimeAt(double s) const {
    if (s <= 0) return 0;
    if (s >= m_length) return Duration();
    if (s < m_rampLength) return std::sqrt(2 * s / m_accel);
    if (s < m_length - m_rampLength) return m_rampTime + (s - m_rampLength) / m_peak;
    return Duration() - std::sqrt(2 * (m_length - s) / m_accel);
}
