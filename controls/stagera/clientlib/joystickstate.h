// The computer's joystick as the control reads it: each axis's deflection in counts of 0 to 600, the
// calibration (centre offsets and reversed axes), and which buttons went down since the last poll.
// The communication thread polls it; the calibration and the window's closing read and set it.
#pragma once
#include <mutex>
#include "platform/pmac/protocol/simjoystick.h"
#include "stagerasettings.h"

class CJoystickState {
public:
    // (65535 - position) / 65535 x 600 for X, Y, Z and R.
    static void Counts(const CJoystickPosition& position, double counts[kJoystickAxes]);

    void SetReverse(int axis, bool reverse);
    bool GetReverse(int axis) const;
    void SetOffset(int axis, double offset);
    double GetOffset(int axis) const;
    // The next deflection poll takes the joystick's position as its centre.
    void CaptureCentre();

    // The deflection to send: counts less the centre offsets, times the direction factors.
    void Deflection(const double counts[kJoystickAxes], double deflection[kJoystickAxes]);
    // The buttons (bit 0 is button 1) that are down now and were not at the last poll.
    DWORD Pressed(DWORD buttons);
    // While the command window jogs, the joystick's deflection is not sent.
    void SetJogActive(bool active);
    bool IsJogActive() const;

private:
    mutable std::mutex m_mutex;
    bool m_reverse[kJoystickAxes] = {};
    double m_offset[kJoystickAxes] = {};
    bool m_captureCentre = false;
    DWORD m_down = 0;
    bool m_jogActive = false;
};
