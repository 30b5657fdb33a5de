// The state the machine part keeps between commands; other parts and windows are handed what they read.
#pragma once
#include "ornvik/model/digitalioflags.h"

struct CMachineState {
    // The cell's lines and options; the input/output poller reads and writes it from its own thread, each
    // change one atomic operation on the word.
    DigitalIOFlags digitalIO;
    bool headState[3] = {false, false, false};  // the probe head's status C, E, M as it reported at start
    bool droOn = false;  // the small read-out window is wanted (the full read-out puts it away)
};
