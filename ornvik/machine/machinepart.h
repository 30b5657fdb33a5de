// The machine part of the program: the motion primitives (the only calls of the table control's motion
// methods, written to the trace logs), the machine commands (motors, home, single step, motor speed,
// brakes, the controller's own dialogs, joystick vectoring, points at the current position, the point
// dwell), and the machine link with the simulated machine the program started.
#pragma once
#include <cstdint>
#include "framework/core/cstring.h"
#include "framework/gui/cmdtarget.h"
#include "ornvik/machine/machinelink.h"
#include "ornvik/machine/machineparthost.h"

class CSimLauncher;
class CStagera;

// The last target commanded through PerformMove, and the last rotary target.
extern double LastMoveTarget[3];
extern double LastRotaryTarget;

class CMachinePart : public CCmdTarget {
public:
    CMachinePart(CMachinePartHost& host, CStagera& stagera) : m_host(host), m_Stagera(stagera) {}

    // Kinds 1 measuring move, 2 and 3 positioning moves, 4 move with hold, 5 rotary move.
    int PerformMove(int kind, double x, double y, double z, double r, double hold, double rec);
    int ActivateModeDCC(int reason);
    int ActivateModeJOY(int reason);
    // Sends the session's required hits; count only goes to the logs.
    int SetReqNoOfHits(int count, int reason);
    int SetProbingSpeed(double speed);
    int SetTraverseSpeed(double speed);
    // 0 when the operator cancels the motor start.
    int SwitchMotors(int reason, int on, int wait);
    bool IsPmacInterface();
    bool SupportsAutoDirection();
    // A negative type asks the table control for its own.
    CString GetInterfaceName(int type);

    // Both say in the status window what they did; the homing says it again once the machine is homed.
    void OnToggleMotors();
    void OnHomeMachine();
    bool m_bHomingShown = false;
    void OnSingleStep();
    void ToggleSingleStep();
    void OnToggleMotorSpeed();
    void OnBrakes(UINT nID);
    void OnInterfaceConfiguration();
    void OnAboutInterface();
    // Joystick vectoring along the axes of the PCS with that number; 0 restores the machine axes. Its callers
    // are the joystick-vectoring dialog and the PCS recall.
    void ApplyJoystickPcsVectoring(int pcsNumber);
    void OnRecordPoint();
    void OnUpdateRecordPoint(CCmdUI* pCmdUI);
    int TakePointAtDRO();
    void StartPointDwell();
    // The busy message box (GenMsgBox) with a text and a second line.
    void OpenGenMsgBox(const CString& text, const CString& second, bool beep, bool autoClose);
    void CloseGenMsgBox();

    // The table control's stock error event: the link to the controller is lost (a failure scode) or back.
    void OnTableError(const CString& description, LONG scode);
    // Homed as the controller says, unless the machine came back from a lost link and no home has
    // completed since.
    bool IsMachineHomed();
    void WatchHomeAfterLinkBack();
    // The simulated machine this program started (null: none), which the part reaps and starts again.
    void SetSimulator(CSimLauncher* simulator) { m_pSimulator = simulator; }
    void WatchSimulator();
    void OnStartSimulator();
    void OnUpdateStartSimulator(CCmdUI* pCmdUI);

    BOOL m_bSingleStep = FALSE;
    bool m_bPointDwell = false;
    BOOL m_bBrakeX = FALSE, m_bBrakeY = FALSE, m_bBrakeZ = FALSE;
    double m_dMachinePosition[3] = {0.0, 0.0, 0.0};  // as the table control last reported it
    double m_dMachineRotary = 0.0;
    double m_dCurrentPoint[3] = {0.0, 0.0, 0.0};  // the tip, compensated

protected:
    DECLARE_MESSAGE_MAP()

private:
    void OnMachineBack();
    // True (and nothing is sent) while the machine must be homed again; a run is stopped.
    bool RefuseUnhomedMove(int kind, double x, double y, double z, double r);

    CMachinePartHost& m_host;
    CStagera& m_Stagera;
    CMachineLink m_link;
    CSimLauncher* m_pSimulator = nullptr;
};
