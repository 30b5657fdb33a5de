// What the automatic run asks of the machine: its modes, motors and hit count, where it stands, the robot
// stage move, and the target window that leads it to a step's start. The machine part answers it.
#pragma once

class CDccTargetDlg;
class CWnd;

class CMachineForRun {
public:
    virtual ~CMachineForRun() = default;

    virtual int ActivateModeDCC(int reason) = 0;
    virtual int ActivateModeJOY(int reason) = 0;
    virtual int SwitchMotors(int reason, int on, int wait) = 0;
    virtual int SetReqNoOfHits(int count, int reason) = 0;
    virtual void CloseGenMsgBox() = 0;
    // The hold move to the robot stage position of step 600 or 601, unless the machine stands there.
    virtual void MoveToStagePosition(int code) = 0;
    // The tip, compensated.
    virtual const double* CurrentPoint() const = 0;
    // The target window that leads the machine to a step's start; the window posts to the owner, the
    // frame when none is given.
    virtual bool HasRunTarget() const = 0;
    virtual void DestroyRunTarget() = 0;
    virtual CDccTargetDlg& OpenDccTarget(CWnd* owner) = 0;
};
