// The machine part of the program: the motion primitives (the only calls of the table control's motion
// methods, written to the trace logs), the machine commands (motors, home, single step, motor speed,
// brakes, the controller's own dialogs, joystick vectoring, points at the current position, the point
// dwell), the machine link with the simulated machine the program started, the machine set-up with the
// compensation tools, and the production cell's digital lines with the "Program Ready" window.
#pragma once
#include <cstdint>
#include <memory>
#include <vector>
#include "framework/core/cstring.h"
#include "framework/core/sync.h"
#include "framework/gui/cmdtarget.h"
#include "ornvik/machine/dcctargetdlg.h"
#include "ornvik/machine/digitalio.h"
#include "ornvik/machine/drivetodlg.h"
#include "ornvik/machine/machineforcoordsys.h"
#include "ornvik/machine/machineforrun.h"
#include "ornvik/machine/coordsysformotion.h"
#include "ornvik/machine/motionhost.h"
#include "ornvik/model/machineforeditpoints.h"
#include "ornvik/machine/machinelink.h"
#include "ornvik/machine/machinestate.h"
#include "ornvik/model/machineforprogram.h"
#include "ornvik/machine/machineformeasure.h"
#include "ornvik/model/busyboxforparts.h"
#include "ornvik/model/inspectiondocument.h"
#include "ornvik/machine/machineparthost.h"
#include "ornvik/machine/optodynesetupdlg.h"
#include "ornvik/machine/pmdcontrolpanel.h"
#include "ornvik/machine/programreadydlg.h"
#include "ornvik/machine/setupdlgs.h"
#include "ornvik/probe/machineforprobe.h"

class CMeasureForMachine;
class CPcsTable;
class CProgramForMachine;
class CRunStatus;
class CSettingsForMachine;
class CSignalSounds;
class CSimLauncher;
class CStagera;
class ent_tp;

// The last target commanded through PerformMove, and the last rotary target.
extern double LastMoveTarget[3];
extern double LastRotaryTarget;

class CMachinePart : public CCmdTarget,
                     public CMachineForCoordSys,
                     public CMachineForProgram,
                     public CMachineForRun,
                     public CMachineForProbe,
                     public CMachineForMeasure,
                     public CBusyBoxForParts,
                     public CMotionHost,
                     public CMachineForEditPoints,
                     public CDocumentListener {
public:
    // The messages the windows that lead the machine to a target post to the frame.
    enum : UINT { WM_ROBOT_STAGE_START = WM_USER + 4, WM_ROBOT_STAGE_END = WM_USER + 5, WM_DCC_TARGET = WM_USER + 10,
                  WM_DCC_TARGET_EXIT = WM_USER + 11 };

    CMachinePart(CMachinePartHost& host, CStagera& stagera);
    ~CMachinePart() override;

    // The roles of the other parts the machine calls on, handed in once at composition.
    void SetMeasure(CMeasureForMachine& measure) { m_measure = &measure; }
    void SetProgram(CProgramForMachine& program) { m_program = &program; }
    void SetSettings(CSettingsForMachine& settings) { m_settings = &settings; }
    void SetSounds(CSignalSounds& sounds) { m_sounds = &sounds; }
    void SetCoordSys(CCoordSysForMotion& coordSys) { m_coordSys = &coordSys; }
    // Read by the input/output poller too, from its thread.
    void SetRunStatus(const CRunStatus& run) { m_runStatus = &run; }
    // The coordinate systems the read-outs and the drive-to targets are shown in.
    void SetPcs(const CPcsTable& pcs) { m_pcs = &pcs; }
    CSettingsForMachine& Settings() const { return *m_settings; }

    // Kinds 1 measuring move, 2 and 3 positioning moves, 4 move with hold, 5 rotary move.
    int PerformMove(int kind, double x, double y, double z, double r, double hold, double rec) override;
    void PerformMove(int kind, const double target[4]) override;
    int ActivateModeDCC(int reason) override;
    int ActivateModeJOY(int reason) override;
    void ApplyMotionAttribute(const CPmacAttrib& element) override;
    // Sends the session's required hits; count only goes to the logs.
    int SetReqNoOfHits(int count, int reason) override;
    int SetProbingSpeed(double speed) override;
    int SetTraverseSpeed(double speed) override;
    // What motion path execution asks of the machine (machinemotion.cpp).
    bool IsDccMode() const override;
    double GetMachineRotary() const override { return m_dMachineRotary; }
    double GetCurrentStylusRadius() const override;
    void GetStylusTipOffset(int stylus, double out[3]) const override;
    bool WobbleSystemAvailable() const override { return m_coordSys->WobbleSystemAvailable(); }
    void RotateAboutWobbleAxis(double t[3], double degrees) const override {
        m_coordSys->RotateAboutWobbleAxis(t, degrees);
    }
    void RefusePath(UINT messageId) override;
    void UncompensateTarget(double& x, double& y, double& z) const override;
    const view_tp* FindClearanceCs(int number, std::int16_t& slot) const override {
        return m_coordSys->FindClearanceCs(number, slot);
    }
    void SetClearanceCsNumber(int number) override { m_coordSys->SetClearanceCsNumber(number); }
    // What the motion-point editor asks of the machine (machinemotion.cpp).
    int GetClearanceCs() const override { return m_coordSys->ClearanceCsNumber(); }
    void SetClearanceCs(int number) override { m_coordSys->SetClearanceCsNumber(number); }
    int GetCurrentStylus() const override;
    int GetWobbleState() const override;
    void GetMachineTarget(const CPmacPt& point, const CPmacPt* previous, double target[4]) override;
    void ProjectToFeature(CPmacPt& point) override;
    bool IsMotorOn() override;
    INT_PTR EditAttribute(CPmacAttrib& element, CWnd* parent) override;
    // 0 when the operator cancels the motor start.
    int SwitchMotors(int reason, int on, int wait) override;
    bool IsPmacInterface() override;
    bool SupportsAutoDirection() override;
    // A negative type asks the table control for its own.
    CString GetInterfaceName(int type);

    // Both say in the status window what they did; the homing says it again once the machine is homed.
    void OnToggleMotors();
    void OnHomeMachine();
    bool m_bHomingShown = false;
    void OnSingleStep();
    void ToggleSingleStep() override;
    void OnToggleMotorSpeed();
    // The Motor Controls' pause: holds the move under way where it is, or lets it go on to its target.
    void PauseContinueMotion();
    void OnBrakes(UINT nID);
    void OnInterfaceConfiguration();
    void OnAboutInterface();
    // Joystick vectoring along the axes of the PCS with that number; 0 restores the machine axes. Its callers
    // are the joystick-vectoring dialog and the PCS recall.
    void ApplyJoystickPcsVectoring(int pcsNumber) override;
    void OnRecordPoint();
    void OnUpdateRecordPoint(CCmdUI* pCmdUI);
    int TakePointAtDRO() override;
    void StartPointDwell() override;
    // The busy message box (GenMsgBox) with a text and a second line.
    void OpenGenMsgBox(const CString& text, const CString& second, bool beep, bool autoClose) override;
    void CloseGenMsgBox() override;
    bool IsSingleStepMotion() const override { return m_bSingleStep != FALSE; }

    // The table control's stock error event: the link to the controller is lost (a failure scode) or back.
    void OnTableError(const CString& description, LONG scode);
    // Homed as the controller says, unless the machine came back from a lost link and no home has
    // completed since.
    bool IsMachineHomed();
    // Under DCC: the table control is there and the machine homed, the operator asked to home it otherwise.
    bool CheckDccReady() override;
    void WatchHomeAfterLinkBack();
    // The simulated machine this program started (null: none), which the part reaps and starts again.
    void SetSimulator(CSimLauncher* simulator) { m_pSimulator = simulator; }
    void WatchSimulator();
    void OnStartSimulator();
    void OnUpdateStartSimulator(CCmdUI* pCmdUI);

    // Command 181: the motor and homing dialog.
    void OnHomeSystem();
    // The homing of a new inspection: DCC homing, or the manual home of the linear compensation.
    void HomeMachine();
    // Command 40039: the system-administration locks behind their password.
    void OnSystemAdministration();
    CSysAdminDlg::Unlock UnlockSystemAdministration();
    // Opens or closes the laser calibration set-up window (the compensation tool in volumetric mode).
    void ToggleLaserSetup();
    COptoDyneSetupDlg* GetLaserSetup() const { return m_pLaserSetup.get(); }
    // A laser step's hold: false when no laser set-up window takes it.
    bool OnLaserStepReached(double tag);
    // Command 10184: the compensation tool of the mode in force.
    void OnCompensationTool();

    // The production cell's digital lines. The lock guards the board calls of the poller from the
    // window's creation to its close.
    bool DigitalFunctionsActive() const;
    DigitalIOFlags& DigitalIO() { return m_state.digitalIO; }
    const DigitalIOFlags& DigitalIO() const { return m_state.digitalIO; }
    // flag 0 C, 1 E, 2 M.
    void SetHeadState(int flag, bool on) { m_state.headState[flag] = on; }
    void CreateDioLock();
    void ReleaseDioLock();
    void StartDigitalIO();
    void StopWorkerThreads();
    // What the poller reads of the machine: the position and the single-step mode, with the stage position.
    void SyncDigitalCell(bool withStage);
    // Command 4: the program of the input number, through StartProgramByIndex.
    void OnDigitalProgramSelect();
    // 1 when the program under the index was opened and its run requested, else 0.
    int StartProgramByIndex(int index);
    // The commands that announce a state of the cell show its message in the program-ready window.
    void OnProgramReadyCommand(UINT nID);
    // Command 2776: the fixture taken off after a run ends the out-of-tolerance message.
    void OnFixtureRemoved();
    bool m_bOotMessageShown = false;
    // Command 2735: the digital options dialog.
    void OnDigitalOptions();
    // Command 2764: opens or closes the control panel of the digital lines.
    void OnStartPmdControlPanel();
    void ClosePmdControlPanel();
    CPmdControlPanel* GetPmdControlPanel() const { return m_pDioPanel.get(); }
    // Creates, updates or (the standby screen while the digital functions are off) closes the window.
    void ShowProgramReady(UINT messageId);
    void CloseProgramReady();
    CProgramReadyDlg* GetProgramReady() const { return m_pProgramReady.get(); }
    // A run's completion raises the cycle-done output and, with a characteristic out of tolerance, the
    // out-of-tolerance one.
    void OnDocumentChange(const CDocumentEvent& event) override;
    // Digital outputs of the stage moves before and after a run.
    void ResetCycleOutputs();
    void SetCycleDoneOutputs();
    // The hold move to the stage position: code 600 before a run (hold -24), 601 after it (hold -25).
    void MoveToStagePosition(int code) override;
    // Command 2778: up to the safe height, over to the stage and down onto it.
    void OnMoveToStagePosition();
    std::vector<CGDIThread*> m_workerThreads;
    const CDioBoard* m_pDioBoard = &CDioBoard::Library();

    // The windows that lead the machine to a target, and the read-outs.
    void OnRobotStage(UINT nID);
    LRESULT OnRobotStageArrival(UINT message);
    // Closes the Target window and opens a new one, hidden, for the frame's keys.
    // The window posts its arrival to the owner, the frame when none is given.
    CDccTargetDlg& OpenDccTarget(CWnd* owner = nullptr) override;
    void CloseDccTarget() override;
    void OpenTarget(CWnd* owner, const double target[4], UINT textId, double zone, UINT arrival) override;
    CDccTargetDlg* GetDccTarget() const { return CDccTargetDlg::s_pActive; }
    // What each position report shows in the open windows.
    // shown: the tip position as the read-outs show it.
    void UpdateMachineWindows(const double* shown, double r);
    // Command 186 and the motor bar's "Vars".
    void OnDccOptions();
    // The controls of the read-out and motor bars that the bars handle themselves stay enabled.
    void OnUpdateBarControl(CCmdUI* pCmdUI) { pCmdUI->Enable(TRUE); }
    // Insert mode: the Target window leads to the entry point of the motion map at the insertion position,
    // then to the next feature's first stand-off.
    void ShowInsertTarget() override;
    LRESULT OnDccTargetMessage();
    // Command 40051: opens or closes the drive-to window; its DCC move and its IP.
    void OnTargetHoming();
    void CloseDriveTo();
    void DriveToTarget(const double* t, double r);
    void RecordDriveIp(const double* t);
    // The drive-to window's "&MP Point": the capture dialog, and its probe along the line it defines.
    void CaptureDataPoint();
    bool ProbeAlong(const double approach[3], const double end[3]);
    CDriveToDlg* GetDriveTo() const { return m_pDriveTo.get(); }
    // Command 10141 and the read-out window it opens or closes by the DRO flag.
    void OnViewDro();
    void ShowDro();
    bool DroOn() const { return m_state.droOn; }
    void SetDroOn(bool on) { m_state.droOn = on; }
    // Turning the full read-out on closes the small one and stores it as off.
    void GiveWayToFullDro();
    // Command 589: the taught points and the hits not yet given to a feature.
    void OnViewMotionMap();
    // Keys 10 and 1052 of the table control: the taught path's intermediate points under DCC and back to
    // joystick mode; the whole taught path of the current feature under DCC, whose hits complete it.
    void OnDccIpStart();
    void OnDccPointStart() override;
    // The target window of an automatic run while it is open; the run sets and clears it.
    CWnd* m_pTargetDlg = nullptr;
    bool HasRunTarget() const override { return m_pTargetDlg != nullptr; }
    void DestroyRunTarget() override;

    bool IsSingleStep() const override { return m_bSingleStep != FALSE; }
    bool IsPointDwell() const override { return m_bPointDwell; }
    void GetMachinePosition(double* out) const override {
        for (int axis = 0; axis < 3; ++axis) out[axis] = m_dMachinePosition[axis];
    }
    BOOL m_bSingleStep = FALSE;
    bool m_bPointDwell = false;
    BOOL m_bBrakeX = FALSE, m_bBrakeY = FALSE, m_bBrakeZ = FALSE;
    double m_dMachinePosition[3] = {0.0, 0.0, 0.0};  // as the table control last reported it
    double m_dMachineRotary = 0.0;
    double m_dCurrentPoint[3] = {0.0, 0.0, 0.0};  // the tip, compensated
    const double* CurrentPoint() const override { return m_dCurrentPoint; }

protected:
    DECLARE_MESSAGE_MAP()

private:
    // How long the motor switch shows "Turning Motors On..." when a command turns the motors on.
    static constexpr UINT kMotorsOnDisplayMs = 500;

    void OnMachineBack();
    static void ReadStagePosition(double stage[3]);
    double DistanceToStage(const double stage[3]) const;
    // True (and nothing is sent) while the machine must be homed again; a run is stopped.
    bool RefuseUnhomedMove(int kind, double x, double y, double z, double r);

    CMachinePartHost& m_host;
    CMachineState m_state;
    CMeasureForMachine* m_measure = nullptr;
    CProgramForMachine* m_program = nullptr;
    CSettingsForMachine* m_settings = nullptr;
    CSignalSounds* m_sounds = nullptr;
    CCoordSysForMotion* m_coordSys = nullptr;
    const CPcsTable* m_pcs = nullptr;
    const CRunStatus* m_runStatus = nullptr;
    CStagera& m_Stagera;
    CMachineLink m_link;
    CSimLauncher* m_pSimulator = nullptr;
    std::unique_ptr<CDriveToHost> m_pDriveToHost;
    std::unique_ptr<CDriveToDlg> m_pDriveTo;
    std::unique_ptr<COptoDyneHost> m_pLaserSetupHost;
    std::unique_ptr<COptoDyneSetupDlg> m_pLaserSetup;
    CDioCell m_dioCell;
    std::unique_ptr<CPmdControlPanel> m_pDioPanel;
    std::unique_ptr<CProgramReadyDlg> m_pProgramReady;
    std::unique_ptr<CCriticalSection> m_pDioLock;  // guards the digital I/O board calls of the poller
};
