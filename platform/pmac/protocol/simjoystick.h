// The joystick of the client-library table control, read from the simulated machine in the units
// of the computer's joystick interface: each axis 0 to 65535 (centre 32767), a button bit each.
#pragma once
#include "framework/core/types.h"

struct CJoystickPosition {
    DWORD x = 32767, y = 32767, z = 32767, r = 32767;
    DWORD buttons = 0;  // bit 0 is button 1
};

// False when no simulator answers; the position then stays centred.
bool ReadSimJoystick(CJoystickPosition& position);
