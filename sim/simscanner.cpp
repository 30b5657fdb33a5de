/*
 * Holds the settings of two line sensors and computes their profiles by casting one ray per record
 * into the scene. Set changes the settings and the selection that Read falls back on; Read turns
 * the beam with the head's angles and shapes its output by the sensor's density and axis
 * directions. Noise and garbage bytes draw on the same random generator, so each affects what the
 * other gets next.
 */
#include "simscanner.h"
#include <cmath>

namespace {
constexpr double kDegree = 3.141592653589793 / 180.0;
constexpr int kOk = 0, kBadSensor = 3, kBadParameter = 4, kBadValue = 5;
constexpr int kLongestExposure = 16600;

// The head's turn: A tilts about X, then B turns about the vertical.
CSimVec Turn(const CSimVec& v, double a, double b) {
    const double ca = std::cos(a), sa = std::sin(a), cb = std::cos(b), sb = std::sin(b);
    const CSimVec t{v.x, ca * v.y - sa * v.z, sa * v.y + ca * v.z};
    return {cb * t.x - sb * t.y, sb * t.x + cb * t.y, t.z};
}

// Checks and stores one parameter; a refused value leaves the old setting in place.
int Apply(CSimScanner::CSensor& s, int parameter, int value) {
    auto within = [&](int low, int high, int& slot) {
        if (value < low || value > high) return kBadValue;
        slot = value;
        return kOk;
    };
    switch (parameter) {
    case 3: return within(1, 3, s.peak);
    case 8: return within(0, kLongestExposure, s.exposure);
    case 9: return within(0, kLongestExposure, s.pulse);
    case 10: return within(1, 2, s.horizontal);
    case 11: return within(3, 4, s.vertical);
    case 35: return within(1, 2, s.trigger);
    case 32:
        if (value != 2 && value != 3) return kBadValue;
        s.density = value == 3 ? 480 : 240;
        return kOk;
    default: return kBadParameter;
    }
}
}  // namespace

int CSimScanner::Set(int sensor, int parameter, int value) {
    if (sensor < -1 || sensor >= kSensors) return kBadSensor;
    for (int n = 0; n < kSensors; ++n) {
        if (sensor != -1 && n != sensor) continue;
        // The checks do not depend on the sensor's state, so for -1 a bad value already fails on
        // the first sensor and neither is changed.
        if (const int result = Apply(m_sensors[n], parameter, value); result != kOk) return result;
    }
    if (sensor >= 0) m_selected = sensor;
    return kOk;
}

int CSimScanner::Read(int sensor, const CSimScene& scene, const CPose& pose, double noise,
                      std::vector<CPoint>& profile) {
    if (sensor == 2 || sensor == -1) sensor = m_selected;
    if (sensor < 0 || sensor >= kSensors) return kBadSensor;
    const CSensor& s = m_sensors[sensor];
    // Filled before the blocked test, so a blocked beam still gives a full-length profile, with no
    // readings in it.
    profile.assign(size_t(s.density), CPoint{kNoReading, kNoReading});
    if (m_blocked) return kOk;
    // At A0 B0 the beam points down and the sensor's own x runs along machine -X.
    const double a = pose.a * kDegree, b = pose.b * kDegree;
    // With A 90 and B 0 the beam turns from -Z to +Y; B 90 then swings it to -X.
    const CSimVec down = Turn({0, 0, -1}, a, b), along = Turn({-1, 0, 0}, a, b);
    std::uniform_real_distribution<double> jitter(-noise, noise);
    // The records include both ends of the line: 240 of them span 239 gaps, from -0.75 to 0.75.
    const double pitch = kLineLength / (s.density - 1);
    for (int i = 0; i < s.density; ++i) {
        const double u = -kLineLength / 2 + i * pitch;
        // The ray starts half the range before the middle and runs through the whole range. A
        // surface met at 0.3 gives 0.5 - 0.3 = 0.2, nearer the head than the middle; one met at
        // 0.5 gives 0.
        const CSimVec start = pose.position + along * u - down * kHalfRange;
        const auto t = scene.FirstSurface(start, start + down * (2 * kHalfRange));
        if (!t) continue;
        const double v = kHalfRange - *t + (noise > 0 ? jitter(m_random) : 0.0);
        profile[size_t(i)] = {s.horizontal == 2 ? -u : u, s.vertical == 4 ? -v : v};
    }
    return kOk;
}

std::optional<CString> CSimScanner::TakeGarbage() {
    if (m_garbage <= 0) return std::nullopt;
    std::uniform_int_distribution<int> byte(0, 255);
    CString garbage;
    for (int n = 0; n < m_garbage; ++n) garbage += char(byte(m_random));
    // Garbage is handed out once; the following read gets its profile again.
    m_garbage = 0;
    return garbage;
}

CString CSimScanner::Describe() const {
    CString text;
    text.AppendFormat("selected %d blocked %d\n", m_selected, m_blocked);
    for (int n = 0; n < kSensors; ++n) {
        const CSensor& s = m_sensors[n];
        text.AppendFormat("sensor %d: density %d exposure %d pulse %d horizontal %d vertical %d peak %d trigger %d\n", n,
                          s.density, s.exposure, s.pulse, s.horizontal, s.vertical, s.peak, s.trigger);
    }
    return text;
}
