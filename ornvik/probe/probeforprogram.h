// What the program part asks of the probe part: the stylus a restored or undone step was measured with.
#pragma once

class CProbeForProgram {
public:
    virtual ~CProbeForProgram() = default;
    virtual void ChangeStylus(int stylus) = 0;
};
