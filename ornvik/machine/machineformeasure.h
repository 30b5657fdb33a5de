// What the measuring code asks of the machine: its DCC and joystick modes, the single step, the point
// dwell after a feature, the position the table control last reported, the hits the controller waits
// for, the busy box, and the insert-mode target and taught path it drives.
#pragma once

class CMachineForMeasure {
public:
    virtual ~CMachineForMeasure() = default;
    // May ask the operator to home; false when the machine is not ready for moves.
    virtual bool CheckDccReady() = 0;
    virtual int ActivateModeDCC(int reason) = 0;
    virtual int ActivateModeJOY(int reason) = 0;
    virtual bool IsPmacInterface() = 0;
    // The table control supports sensing the probing direction itself.
    virtual bool SupportsAutoDirection() = 0;
    // Sends the session's required hits to the controller; count only goes to the logs.
    virtual int SetReqNoOfHits(int count, int reason) = 0;
    virtual bool IsSingleStep() const = 0;
    virtual void ToggleSingleStep() = 0;
    // 1 when it entered a point at the read-out; else it toggled the digitizing pause.
    virtual int TakePointAtDRO() = 0;
    // Machine coordinates, as the table control last reported them.
    virtual void GetMachinePosition(double* out) const = 0;
    // Hits are refused during the dwell after a feature.
    virtual bool IsPointDwell() const = 0;
    virtual void StartPointDwell() = 0;
    virtual void CloseGenMsgBox() = 0;
    // Modify/Insert in DCC: the "Target" window for the last point of the earlier motion path, if any.
    virtual void ShowInsertTarget() = 0;
    // Drives the pending taught path under DCC, as the table control's key does.
    virtual void OnDccPointStart() = 0;
};
