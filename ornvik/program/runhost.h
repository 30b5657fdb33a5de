// What the automatic run asks of the frame: the feature model and the motion it drives, the frame's
// messages, timers and windows, the results program and the run's outputs. The main window answers it;
// the other parts play their own roles for the run.
#pragma once
#include "framework/core/cstring.h"
#include "framework/core/types.h"
#include "framework/gui/wintypes.h"
#include "ornvik/program/autooutputs.h"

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

    // The machine.
    virtual bool IsDccSelected() const = 0;
    // DCC is available and not switched off: a step's start may wait for the machine.
    virtual bool DccRunsAvailable() const = 0;
    virtual void AbortMachineProgram() = 0;
    virtual const double* LastMoveTarget() const = 0;
    virtual void GotoHeadAngles(double a, double b) = 0;
    virtual bool IsOptionEnabled(int option) const = 0;

    // The frame's timers, bars and windows.
    virtual void StartRunWatchdog(UINT ms) = 0;
    virtual void StopRunWatchdog() = 0;
    virtual void KillRunEndTimer() = 0;
    virtual void ArmSyncStart(UINT ms) = 0;
    virtual void SetRunState(int index, int value) = 0;
    virtual void ClearRunStates() = 0;
    virtual void ShowPromptId(UINT stringId) = 0;
    virtual void ClearHitCount() = 0;
    virtual void RefreshStatusWindow() = 0;
    virtual void SetResultsRedraw(bool redraw) = 0;
    virtual void RedrawGraphics() = 0;
    virtual void RedrawGraphicsWindow() = 0;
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
    virtual void SaveRecoveryFile() = 0;
    virtual CRunHeaderTexts CurrentRunHeader() = 0;
    virtual void StoreRunHeader(const CRunHeaderTexts& texts) = 0;

    // A step of kind 930: the circle's profile printed on the default printer and the step recorded again.
    virtual void PrintCircularProfile(const ent_tp& step) = 0;
};
