/*
 * Asks the simulator for its joystick and converts deflections into axis positions.
 */
#include "simjoystick.h"
#include <algorithm>
#include <cmath>
#include <cstdio>
#include "simframe.h"
#include "simlink.h"

namespace {
// Full deflection +1 reads 0, the way the table control turns 65535 - position into deflection.
DWORD AxisPosition(double deflection) {
    // The clamp keeps the result within 0 to 65535. No deflection gives 32768, since 32767.5 is
    // rounded up, one above the default centre.
    double d = std::clamp(deflection, -1.0, 1.0);
    return DWORD(std::lround((1.0 - d) / 2.0 * 65535.0));
}
}  // namespace

bool ReadSimJoystick(CJoystickPosition& position) {
    position = CJoystickPosition();
    // Shared by all calls, so the connection stays open between readings.
    static CSimLink link;
    CString answer;
    if (!link.Request(SIM_FRAME_COMMAND, "joystick", answer)) return false;
    double x, y, z, r;
    unsigned buttons;
    if (std::sscanf(answer.c_str(), "%lf %lf %lf %lf %x", &x, &y, &z, &r, &buttons) != 5) return false;
    position.x = AxisPosition(x);
    position.y = AxisPosition(y);
    position.z = AxisPosition(z);
    position.r = AxisPosition(r);
    position.buttons = buttons;
    return true;
}
