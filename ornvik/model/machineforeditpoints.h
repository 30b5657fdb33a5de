// What the motion-point editor asks of the machine part beyond its moves and target window: the
// clearance system, the stylus and wobble state a taught point takes, the machine target of a point, and
// the motion-attribute dialog.
#pragma once
#include "framework/core/types.h"

class CPmacAttrib;
class CPmacPt;
class CWnd;

class CMachineForEditPoints {
public:
    virtual ~CMachineForEditPoints() = default;
    // The current clearance coordinate system (below 0 none).
    virtual int GetClearanceCs() const = 0;
    virtual void SetClearanceCs(int number) = 0;
    virtual int GetCurrentStylus() const = 0;
    // The wobble state a taught point takes.
    virtual int GetWobbleState() const = 0;
    // The machine target (x, y, z, rotary) of the point with the approach point before it, or none.
    virtual void GetMachineTarget(const CPmacPt& point, const CPmacPt* previous, double target[4]) = 0;
    // An auto-IP point put back on its clearance system from the machine's last or present position.
    virtual void ProjectToFeature(CPmacPt& point) = 0;
    virtual bool IsMotorOn() = 0;
    // The "Motion Attributes" dialog on the element: its answer.
    virtual INT_PTR EditAttribute(CPmacAttrib& element, CWnd* parent) = 0;
};

