// A move's distance over time: accelerate, cruise, decelerate, from rest to rest.
#pragma once

class CSimProfile {
public:
    void Plan(double length, double speed, double acceleration);
    double Duration() const { return 2 * m_rampTime + m_cruiseTime; }
    double Length() const { return m_length; }
    // Distance covered t seconds after the start (clamped to the move).
    double DistanceAt(double t) const;
    // When the distance s is reached.
    double TimeAt(double s) const;

private:
    double m_length = 0, m_peak = 0, m_accel = 1;
    double m_rampTime = 0, m_cruiseTime = 0, m_rampLength = 0;
};
