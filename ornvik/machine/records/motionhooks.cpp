/*
 * Answers the motion records' questions through replaceable function pointers, each with a
 * fallback when unset.
 */
#include "ornvik/machine/records/motionhooks.h"
#include "ornvik/geometry/wcs.h"

namespace {
MotionHooks g_hooks;
}

void SetMotionHooks(const MotionHooks& hooks) { g_hooks = hooks; }

bool MotionWobbleActive() { return g_hooks.wobbleActive ? g_hooks.wobbleActive() : RotaryWcs.active != 0; }

int MotionCurrentStylus() { return g_hooks.currentStylus ? g_hooks.currentStylus() : 0; }

void MotionStylusOffset(double out[3]) {
    out[0] = out[1] = out[2] = 0.0;
    if (g_hooks.stylusOffset) g_hooks.stylusOffset(out);
}

int MotionDisplayPrecision() {
    int p = g_hooks.displayPrecision ? g_hooks.displayPrecision() : 4;
    // Out-of-range values become 1, not the nearest limit: 25 gives 1, not 20.
    return p >= 1 && p <= 20 ? p : 1;
}
