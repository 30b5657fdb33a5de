// What a long IGES read reports its progress to and asks whether to go on.
#pragma once

class HwProgressTracker {
public:
    virtual ~HwProgressTracker() = default;
    // The share of the read done, 0 to 1; called often, from the reading thread.
    virtual void Progress(double) {}
    // True stops the read at the next point where it can stop.
    virtual bool UserBreak() = 0;
};
