// What the machine part asks of the program around it: the logs, the status window and prompt line, the
// motor bar, the frame's timers, hit entry and the run it may have to stop.
#pragma once
#include "framework/core/cstring.h"
#include "framework/core/types.h"

class C3dComp;
class CFullDroDlg;
class CMotionHost;
class CMotorStatusBar;
class CObList;
class CPmacArray;
class CWnd;
class MainObject;
class Stylus_tp;

class CMachinePartHost {
public:
    enum class Timer { kRunWatchdog, kPointDwell, kSimulatorWatch };

    virtual ~CMachinePartHost() = default;

    virtual void WriteTraceLog(int mask, const CString& message, const CString& source, int command, UINT number) = 0;
    // The command-intercept window's line of a command sent to the table control.
    virtual void InterceptLine(const CString& text) = 0;
    // The command of the measuring session and the hits it requires.
    virtual int SessionCommand() const = 0;
    virtual int RequiredHits() const = 0;

    virtual void ShowPrompt(const CString& text) = 0;
    virtual void SetStatusText(const CString& text) = 0;
    virtual void FlashStatusText(const CString& text, UINT milliseconds) = 0;
    virtual void SetLinkNotice(const CString& text) = 0;
    virtual void InvalidateStatus() = 0;
    virtual void RefreshMotorBar() = 0;
    // The window the part's message boxes belong to.
    virtual CWnd* Frame() = 0;

    virtual void StartTimer(Timer timer, UINT milliseconds) = 0;
    virtual void StopTimer(Timer timer) = 0;
    virtual void PostCommand(UINT command) = 0;
    virtual void StopAutoRun() = 0;

    virtual const Stylus_tp* GetCurrentStylus() const = 0;
    // The prompt flag the measuring code toggles when no point is taken at the read-out.
    virtual void TogglePromptFlag() = 0;

    virtual void SendCommand(UINT command) = 0;
    // May ask the operator to home the machine; false when the machine is not ready for moves.
    virtual void TakeFocus() = 0;
    virtual int ReloadToolBar(UINT barId) = 0;
    // The "Program Ready" window offers the move to the stage, or no longer does.
    virtual void SetStageMoveOffered(bool offered) = 0;
    // The operator's password for the system-administration locks: true when given; the stored form of a
    // password set on the way comes back in storedPassword.
    virtual bool AskSysAdminPassword(CString& storedPassword) = 0;
    // True while the program in slot 1 holds no step.
    virtual bool IsProgramEmpty() const = 0;
    virtual MainObject* GetProgramObject(int slot) const = 0;
    // The path taught since the last feature, owned by the program until a feature takes it.
    virtual CPmacArray*& PendingPath() = 0;
    // The "DCC Settings" / "DCC" setting of the program.
    virtual int DccSetting() const = 0;
    virtual const CMotionHost& Motion() const = 0;
    virtual double GetCurrentStylusRadius() const = 0;
    // The hits of the measuring session, not yet given to a feature.
    virtual const CObList* SessionHits() const = 0;
    virtual void RedrawProfileWindow() = 0;
    // The taught path driven under DCC by the automatic features, its intermediate points alone or whole.
    virtual void DrivePendingPath(bool intermediateOnly) = 0;
    // The hold code that gives the joystick back at the end of a path, for that caller of the joystick mode.
    virtual double JoystickHold(int reason) = 0;
    // "Setup" of the drive-to window: the step and repeat values the operator types; false when cancelled.
    virtual bool EditStepAndRepeat(double step[3]) = 0;
    virtual void FlashIpRecorded() = 0;
    // The frame's read-out and motor bars and the graphics view the read-outs follow.
    virtual CMotorStatusBar& MotorBar() = 0;
    virtual CFullDroDlg& FullDroBar() = 0;
    virtual int ViewPreset() const = 0;
    virtual void InvalidateGraphics() = 0;

    // Settings the frame keeps.
    virtual bool KeyboardIps() const = 0;
    virtual C3dComp& VolumetricComp() = 0;
    // The features of the run under way, or of the last one, out of tolerance.
    virtual int RunOutOfToleranceCount() const = 0;
};
