// What the motion records read of the running program: the rotary-axis coordinate system, the stylus in
// use and the display precision. The program points these at its state once at start-up; unset, the
// rotary system is the program's own (RotaryWcs), the stylus is 0 with no offset and the precision is 4.
#pragma once

struct MotionHooks {
    bool (*wobbleActive)() = nullptr;
    int (*currentStylus)() = nullptr;
    // The current stylus's offset from the reference stylus, inches.
    void (*stylusOffset)(double out[3]) = nullptr;
    int (*displayPrecision)() = nullptr;
};

void SetMotionHooks(const MotionHooks& hooks);

bool MotionWobbleActive();
int MotionCurrentStylus();
void MotionStylusOffset(double out[3]);
// Always within 1 to 20.
int MotionDisplayPrecision();
