/*
 * Turns raw joystick positions into calibrated deflections and newly pressed buttons. One mutex
 * guards all the members, so the polling thread and the window can call in at the same time;
 * Counts is static, touches no member and needs no lock.
 */
#include "joystickstate.h"

namespace {
constexpr double kFullScale = 65535.0;
constexpr double kCounts = 600.0;
}

// The scale is inverted: position 0 gives 600 and position 65535 gives 0.
void CJoystickState::Counts(const CJoystickPosition& p, double counts[kJoystickAxes]) {
    const DWORD axes[kJoystickAxes] = {p.x, p.y, p.z, p.r};
    for (int a = 0; a < kJoystickAxes; ++a) counts[a] = (kFullScale - double(axes[a])) / kFullScale * kCounts;
}

void CJoystickState::SetReverse(int axis, bool reverse) {
    std::lock_guard lock(m_mutex);
    m_reverse[axis] = reverse;
}

bool CJoystickState::GetReverse(int axis) const {
    std::lock_guard lock(m_mutex);
    return m_reverse[axis];
}

void CJoystickState::SetOffset(int axis, double offset) {
    std::lock_guard lock(m_mutex);
    m_offset[axis] = offset;
}

double CJoystickState::GetOffset(int axis) const {
    std::lock_guard lock(m_mutex);
    return m_offset[axis];
}

void CJoystickState::CaptureCentre() {
    std::lock_guard lock(m_mutex);
    m_captureCentre = true;
}

void CJoystickState::Deflection(const double counts[kJoystickAxes], double deflection[kJoystickAxes]) {
    std::lock_guard lock(m_mutex);
    // The capture comes before the subtraction, so the poll that takes the centre already returns
    // 0 on each axis.
    if (m_captureCentre) {
        for (int a = 0; a < kJoystickAxes; ++a) m_offset[a] = counts[a];
        m_captureCentre = false;
    }
    for (int a = 0; a < kJoystickAxes; ++a) deflection[a] = (counts[a] - m_offset[a]) * (m_reverse[a] ? -1.0 : 1.0);
}

DWORD CJoystickState::Pressed(DWORD buttons) {
    std::lock_guard lock(m_mutex);
    // With buttons 6 now and 2 at the last poll, 6 & ~2 gives 4: a button held down is reported
    // once.
    DWORD pressed = buttons & ~m_down;
    m_down = buttons;
    return pressed;
}

void CJoystickState::SetJogActive(bool active) {
    std::lock_guard lock(m_mutex);
    m_jogActive = active;
}

bool CJoystickState::IsJogActive() const {
    std::lock_guard lock(m_mutex);
    return m_jogActive;
}
