// What the probe side (the probe part, the stylus change and the rack) asks of the machine part: the
// machine's modes, its moves and motors, the point at the read-out and the busy message box.
#pragma once

class CMachineForProbe {
public:
    virtual ~CMachineForProbe() = default;

    virtual int ActivateModeDCC(int reason) = 0;
    virtual int ActivateModeJOY(int reason) = 0;
    // Kinds 1 measuring move, 2 and 3 positioning moves, 4 move with hold, 5 rotary move.
    virtual int PerformMove(int kind, double x, double y, double z, double r, double hold, double rec) = 0;
    // 0 when the operator cancels the motor start.
    virtual int SwitchMotors(int reason, int on, int wait) = 0;
    virtual int TakePointAtDRO() = 0;
    virtual void CloseGenMsgBox() = 0;
    virtual bool IsSingleStepMotion() const = 0;
};
