// What the program part and its motion-point editor ask of the machine part: the busy message and the
// target window closed, and the moves, modes and motion attributes of a path driven point by point.
#pragma once
#include "framework/core/types.h"

class CPmacAttrib;
class CWnd;

class CMachineForProgram {
public:
    virtual ~CMachineForProgram() = default;
    virtual void CloseGenMsgBox() = 0;
    virtual void CloseDccTarget() = 0;
    // kind 1 measuring, 2 positioning, 5 rotary; the target is x, y, z and rotary.
    virtual void PerformMove(int kind, const double target[4]) = 0;
    virtual int ActivateModeDCC(int reason) = 0;
    virtual int ActivateModeJOY(int reason) = 0;
    // The over-travel and blending settings, and in DCC mode the speeds, of an attribute element.
    virtual void ApplyMotionAttribute(const CPmacAttrib& element) = 0;
    // The target window on the machine position; it posts the arrival message to the owner.
    virtual void OpenTarget(CWnd* owner, const double target[4], UINT textId, double zone, UINT arrival) = 0;
};
