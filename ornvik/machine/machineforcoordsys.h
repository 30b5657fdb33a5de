// What the coordinate-system part asks of the machine part: the joystick moved along a system's axes, and
// the hits the table control asks for.
#pragma once

class CMachineForCoordSys {
public:
    virtual ~CMachineForCoordSys() = default;
    // The table control moves along the axes of the PCS with that number.
    virtual void ApplyJoystickPcsVectoring(int pcsNumber) = 0;
    // Sends the session's required hits; count only goes to the logs.
    virtual int SetReqNoOfHits(int count, int reason) = 0;
};
