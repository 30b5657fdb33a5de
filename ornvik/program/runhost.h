// What the automatic run asks of the rest of the program: the feature model and the motion it drives, the
// frame's messages, timers and windows, and the subsystems whose commands a program step replays. The main
// window answers it.
#pragma once
#include "framework/core/cstring.h"
#include "framework/core/types.h"
#include "framework/gui/wintypes.h"
#include "ornvik/program/autooutputs.h"

class CDccTargetDlg;
class CFeatureHost;
class CMotionHost;
class CWnd;
class ent_tp;

class CRunHost {
public:
    virtual ~CRunHost() = default;

    virtual CFeatureHost& Features() = 0;
    virtual CMotionHost& Motion() = 0;
    // The window the run's messages go to and its dialogs belong to.
    virtual CWnd* Window() = 0;
    virtual void PostRunMessage(UINT message) = 0;
    // The feature a rolled-back run restarts at, picked by the operator: its unique id, 0 when none.
    virtual int ChooseJumpFeature() = 0;

    // The machine.
    virtual bool IsDccSelected() const = 0;
    // DCC is available and not switched off: a step's start may wait for the machine.
    virtual bool DccRunsAvailable() const = 0;
    virtual int ActivateModeDCC(int reason) = 0;
    virtual int ActivateModeJOY(int reason) = 0;
    virtual int SwitchMotors(int reason, int on, int wait) = 0;
    virtual int SetReqNoOfHits(int count, int reason) = 0;
    virtual void AbortMachineProgram() = 0;
    virtual const double* MachinePosition() const = 0;
    // The hold move to the robot stage position of step 600 or 601, unless the machine stands there.
    virtual void MoveToStagePosition(int code) = 0;
    // The tip, compensated.
    virtual const double* CurrentPoint() const = 0;
    virtual const double* LastMoveTarget() const = 0;
    virtual void GotoHeadAngles(double a, double b) = 0;
    virtual bool IsOptionEnabled(int option) const = 0;
    // The stylus a hold prompts for.
    virtual void SetPendingStylus(int stylus) = 0;
    virtual int CurrentStylusNumber() const = 0;
    // The change of a step's stylus; the step ends with the change unless the caller ends it.
    virtual void ChangeRunStylus(int stylus, bool force, bool callerEndsStep) = 0;
    virtual INT_PTR RunStylusManager() = 0;
    // The target window that leads the machine to a step's start.
    virtual bool HasRunTarget() const = 0;
    virtual void DestroyRunTarget() = 0;
    virtual CDccTargetDlg& OpenDccTarget() = 0;
    // The positioning window that leads the operator to a recorded vector point; null when it cannot open.
    virtual CWnd* OpenRunVectorDrive(const ent_tp& record) = 0;

    // The frame's timers, bars and windows.
    virtual void StartRunWatchdog(UINT ms) = 0;
    virtual void StopRunWatchdog() = 0;
    virtual void KillRunEndTimer() = 0;
    virtual bool IsSyncMaster() const = 0;
    virtual void ArmSyncStart(UINT ms) = 0;
    virtual void SetRunState(int index, int value) = 0;
    virtual void ClearRunStates() = 0;
    virtual void ShowPromptId(UINT stringId) = 0;
    virtual void ClearHitCount() = 0;
    virtual void RefreshStatusWindow() = 0;
    virtual void SetResultsRedraw(bool redraw) = 0;
    virtual void RedrawGraphics() = 0;
    virtual void RedrawGraphicsWindow() = 0;
    virtual void CloseGenMsgBox() = 0;
    virtual void ForgetEditHistory() = 0;
    // The program's undo of the last action with a caller code; its answer.
    virtual int UndoLastAction(int caller) = 0;
    // Insert mode's arrival at the next feature's path.
    virtual void StitchInsertedPath() = 0;
    // The program-step viewer of a run: opened at its start while "Use Prog Viewer" is set, and each step
    // the run starts selected in it (by the master step's unique id) while it is open.
    virtual void OpenRunStepViewer() = 0;
    virtual void SelectRunStep(int uniqueId) = 0;
    virtual void ResetLastCommand() = 0;
    virtual void InterceptLine(const CString& text) = 0;
    virtual void InterceptSeparator() = 0;
    virtual void InterceptProgramDone() = 0;

    // The results program and the run's outputs.
    virtual ent_tp* AddFeature(ent_tp* record) = 0;
    virtual void OutputFeature(ent_tp* record) = 0;
    // The program step a command records, appended but not output; null for a command without one.
    virtual ent_tp* CreateCommandFeature(UINT command, double value, const CString& text) = 0;
    // Records the command's step, outputs it and, with copy, gives it the master's attributes.
    virtual ent_tp* RecordRunCommand(UINT command, double value, const CString& text, bool copyAttributes) = 0;
    virtual void SaveRecoveryFile() = 0;
    virtual void PrintReport(UINT id) = 0;
    // The ordered report in the order the program stores; nothing without one.
    virtual void PrintOrderedReport() = 0;
    virtual void AddTrackerRecord() = 0;
    virtual CRunHeaderTexts CurrentRunHeader() = 0;
    virtual void StoreRunHeader(const CRunHeaderTexts& texts) = 0;

    // The commands and replays of the subsystems a step hands on to.
    virtual int Measure(UINT command) = 0;
    virtual void CompleteMeasuredFeature() = 0;
    virtual void ReQualify() = 0;
    virtual int MathFunction(UINT command) = 0;
    virtual bool ReplayConstruction(const ent_tp& master) = 0;
    virtual void ReplayOneStepPcs(const ent_tp& master) = 0;
    virtual bool ReplayResultStep(const ent_tp& master, ent_tp* lastFeature) = 0;
    // A step of kind 930: the circle's profile printed on the default printer and the step recorded again.
    virtual void PrintCircularProfile(const ent_tp& step) = 0;
    // A step of kind 494: the plane's feature profile printed and the step recorded again.
    virtual void PrintPlanarProfile(const ent_tp& step) = 0;
    virtual void PcsOrient() = 0;
    virtual void PcsAlign(UINT command) = 0;
    virtual void PcsOrigin(int mode) = 0;
    virtual void PcsIcsToPcs() = 0;
    virtual void ApplyPcsRotateTranslate(const double* values, UINT command) = 0;
    virtual bool ReplayRecallFcs(int fcsNumber) = 0;
    virtual bool ReplayUpdateFcs(const ent_tp& record) = 0;
    virtual void ReplayWcsStep(const ent_tp& record) = 0;
    virtual void RunCadAlignmentStep(const ent_tp& step) = 0;
    virtual int RotateCadModel(int code) = 0;
};
